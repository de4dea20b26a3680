#include "KeypaneCheck.h"

#include "CCorvexProjectDatabase.h"
#include "M5100CallContext.h"
#include "OperatorDisplays.h"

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
    pluginkit::CheckOperatorDisplays(context);
}

} // namespace m5100
