#include "LogSources.h"

#include "BuildingManagers.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDigitalEnggUnits.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "VN36A.h"

namespace qenlogs {

namespace {
constexpr int noUnit = 95;
constexpr int unitFromMeasureType = 48;
constexpr int commissioned = 2;
} // namespace

std::optional<int> ProjectUnitSystem()
{
    ProjectData project;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_project(project))
        return project.Engg_Units;
    return std::nullopt;
}

std::vector<ControllerData> CommissionedLogReaders(int network)
{
    std::vector<ControllerData> readers;
    if (!m_pDLLProjDbsPtr)
        return readers;
    QStringList names;
    for (const models::ControllerModel& model : models::All())
        if (model.Is(models::LogReader))
            m_pDLLProjDbsPtr->GetListOfControllersOfType(network, model.type, names);
    for (const QString& name : names) {
        ControllerData controller;
        if (m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, controller)
            && controller.Config_State == commissioned)
            readers.push_back(controller);
    }
    return readers;
}

QStringList LogKindsOf(int controllerType)
{
    QStringList kinds;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetLogTypeForControllerName(controllerType, kinds);
    return kinds;
}

TrendPointController TrendPointControllerOf(const ControllerData& caller, const QString& controllerName)
{
    TrendPointController found;
    if (!m_pDLLProjDbsPtr)
        return found;
    found.node = m_pDLLProjDbsPtr->Get_controllerID_in_database(caller.Network_ID, caller.Subnet_ID, controllerName);
    NetworkData network;
    network.Network_ID = caller.Network_ID;
    m_pDLLProjDbsPtr->Get_Network(network);
    found.type = m_pDLLProjDbsPtr->GetControllerType(network.Network_Name, controllerName);
    return found;
}

bool IsDigitalSwitchPoint(const QString& pointName, int controllerType)
{
    if (controllerType != ctype::VN36C)
        return false;
    const models::BuildingManagerModel& model = *models::BuildingManagerOf(controllerType);
    const models::UserDefinedPoints& inputs = *model.UserDefinedPointsOf(model.digitalInputNames);
    for (int n = 1; n <= inputs.count; ++n)
        if (pointName == QString::fromLatin1(inputs.alias).arg(n))
            return true;
    return false;
}

QString DigitalStateText(const ControllerData& caller, const QString& pointName, int nodeId)
{
    QString text;
    NVFieldDetails field;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVFieldDetailsFromAliasName(ctype::VN36C, pointName, field) ||
        !m_pDLLProjDbsPtr)
        return text;
    const extlists::ExtensionReference reference = extlists::ExtensionReference::Decode(field.CAREFID);
    ControllerData source = caller;
    source.Controller_ID = std::uint8_t(nodeId);
    const QStringList entries =
        extlists::StoredItems(*m_pDLLProjDbsPtr, source, short(reference.record)).value_or(QStringList());
    if (entries.isEmpty() || reference.item >= entries.size())
        return text;
    // A VN36A's logic-function units are never state texts.
    if (caller.Controller_Type == ctype::VN36A
        && reference.record == models::vn36a::record::LogicFunctionUnits)
        return text;
    // The reference's top byte says whether the item is a name with a state unit.
    if (reference.take != extlists::ExtensionReference::State)
        return text;
    const std::optional<extlists::StateItem> state = extlists::StateItem::Parse(entries.at(reference.item));
    if (!state)
        return text;
    const int unit = state->code;
    if (unit != noUnit && unit != unitFromMeasureType) {
        QString states;
        if (CDigitalEnggUnits().GetString(unit, states))
            text = states;
    }
    return text;
}

} // namespace qenlogs
