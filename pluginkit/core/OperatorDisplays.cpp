#include "OperatorDisplays.h"

#include "ControllerModels.h"
#include "PluginCall.h"
#include "PluginExports.h"

namespace pluginkit {

bool CheckOperatorDisplays(const CCallContext& context)
{
    PluginCall call = PluginCall::ForControllerType(ctype::Keypane2);
    if (!call.TryLoad())
        return false;
    auto check = reinterpret_cast<CheckIfNodeConfiguredInKPFn>(call.Find(pluginexports::CheckIfNodeConfiguredInKP));
    if (!check)
        return false;
    ControllerData record = context.m_CurrentController;
    check(record, context.m_nUnitsIndex, context.m_pfnControllerChanged, 1);
    return true;
}

} // namespace pluginkit
