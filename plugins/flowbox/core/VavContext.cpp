#include "VavContext.h"

#include "ConfigSummary.h"
#include "VavStrings.h"

#include <stdexcept>

namespace flowbox {

CVavContext::CVavContext() : EnumTable(-1, &LoadString) {}

void CVavContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    ConfigurationSaved = 0;
    Summary = ConfigSummary{};
    SetDefaultConfigTexts(*this);
    Loaded = Summary;
}

CVavContext& CVavContext::Current()
{
    auto* context = dynamic_cast<CVavContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no VAV II call is running");
    return *context;
}

} // namespace flowbox
