#include "RioContext.h"

#include "PluginRules.h"

#include <stdexcept>

namespace remoteio {

void CRioContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    DeriveNodeAddressFlag(record.Network_ID);
}

void CRioContext::DeriveNodeAddressFlag(int networkId)
{
    m_NodeAddressFlag = pluginkit::DeriveNodeAddressFlag(networkId);
}

CRioContext& CRioContext::Current()
{
    auto* context = dynamic_cast<CRioContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no remote I/O call is running");
    return *context;
}

} // namespace remoteio
