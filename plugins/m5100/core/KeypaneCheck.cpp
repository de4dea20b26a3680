#include "KeypaneCheck.h"

#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "M5100CallContext.h"
#include "PluginCall.h"
#include "PluginExports.h"

namespace m5100 {

QString ReadAssignFile(const ControllerData& controller)
{
    QString text;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetFVDataFromProjDbs(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID,
                                               QStringLiteral("AssignFile"), text);
    return text;
}

bool AssignmentChanged(const QString& before, const QString& after)
{
    return before.compare(after, Qt::CaseInsensitive) != 0;
}

void CheckOperatorDisplays(const M5100CallContext& context)
{
    pluginkit::PluginCall call = pluginkit::PluginCall::ForControllerType(ctype::Keypane2);
    if (!call.TryLoad())
        return;
    auto check = reinterpret_cast<CheckIfNodeConfiguredInKPFn>(call.Find(pluginexports::CheckIfNodeConfiguredInKP));
    if (!check)
        return;
    ControllerData record = context.m_CurrentController;
    check(record, context.m_nUnitsIndex, context.m_pfnControllerChanged, 1);
}

} // namespace m5100
