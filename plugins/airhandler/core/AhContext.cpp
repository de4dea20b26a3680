#include "AhContext.h"

#include "AhStrings.h"

#include <stdexcept>

namespace airhandler {

TerminalCounts TerminalsOf(const QString& modelText)
{
    if (modelText == LoadString(IDS_P2630A))
        return {6, 0};
    if (modelText == LoadString(IDS_P2630C))
        return {5, 3};
    return {8, 0};
}

void SharedConfig::SetModel(const QString& modelText)
{
    ModelTypeText = modelText;
    const TerminalCounts counts = TerminalsOf(modelText);
    DigitalOutCount = counts.digital;
    AnalogOutCount = counts.analog;
}

CAhContext::CAhContext() : EnumTable(-1, &LoadString) {}

void CAhContext::Begin(const ControllerData& record)
{
    CCallContext::Begin(record);
    Shared = SharedConfig{};
}

CAhContext& CAhContext::Current()
{
    auto* context = dynamic_cast<CAhContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no DEZAD call is running");
    return *context;
}

} // namespace airhandler
