#include "SummaryList.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"

namespace monitoring {

bool StoreSummaryList(const ControllerData& controller, int templateType, const QStringList& items)
{
    return m_pDLLProjDbsPtr
        && m_pDLLProjDbsPtr->AddExtensionRecord(controller.Network_ID, std::uint8_t(controller.Subnet_ID),
                                                std::uint8_t(controller.Controller_ID), short(templateType),
                                                items.join(QLatin1Char(':')), 0, 0) != 0;
}

void ReadSummaryListOf(const ControllerData& source, int controllerType, TabInfo& tab)
{
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetListOfMonitorPointsFromGenericDatabase(static_cast<unsigned char>(controllerType), &tab);
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->UpdateTabInfoFromExtRecIfAny(source, &tab);
}

} // namespace monitoring
