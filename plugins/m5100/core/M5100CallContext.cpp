#include "M5100CallContext.h"

#include "PluginHelp.h"

#include <stdexcept>

namespace m5100 {

M5100CallContext::M5100CallContext()
{
    m_strHelpFile = pluginkit::HelpFilePath();
}

void M5100CallContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    m_strHelpFile = pluginkit::HelpFilePath();
    g_SetpointsAccepted = true;
}

M5100CallContext& M5100CallContext::Current()
{
    auto* context = dynamic_cast<M5100CallContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no M5100 call is running");
    return *context;
}

} // namespace m5100
