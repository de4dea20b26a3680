#include "CController.h"

#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogStrings.h"
#include "MessageBox.h"
#include "ProjectRecords.h"

#include <algorithm>

void CController::SetConfigState(std::uint32_t state)
{
    CProject* project = CurrentProject();
    if (project)
        project->SetCurrentController(this);
    m_nConfigState = int(state);
    if (project && project->ProjectDatabase())
        project->ProjectDatabase()->SetControllerConfigState(m_nNetworkID, m_nSubnetID, m_nNodeID,
                                                             std::uint8_t(state));
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
}

bool IsValidNeuronID(const QString& neuronID)
{
    if (neuronID.size() != 12)
        return false;
    for (QChar c : neuronID) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

int CController::AssignNeuronID(const QString& oldName, const QString& newName, const QString& newNeuronID)
{
    // Checked before anything changes, so a refused ID leaves the old name in place too.
    if (!IsValidNeuronID(newNeuronID)) {
        platform::MessageBox(dlgstr::text(dlgstr::NEURON_ID_DIGITS));
        return 0;
    }
    const int state = std::any_of(newNeuronID.begin(), newNeuronID.end(), [](QChar c) { return c != u'0'; }) ? 1 : 0;
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    ControllerData record;
    FillControllerData(*this, record);
    record.Controller_Name = newName;
    record.Neuron_ID = newNeuronID;
    record.Config_State = state;
    if (!db || !db->Edit_controller_in_database(record)) {
        platform::MessageBox(dlgstr::text(dlgstr::CONTROLLER_NOT_UPDATED).arg(oldName));
        return 0;
    }
    m_strName = newName;
    m_strNeuronID = newNeuronID;
    SetConfigState(std::uint32_t(state));
    NotifyProjectObservers([&](IProjectObserver& observer) { observer.ControllerRenamed(oldName, newName); });
    return 1;
}

void FillControllerData(const CController& controller, ControllerData& record)
{
    record = ControllerData{};
    record.Controller_ID = controller.GetNodeID();
    record.Network_ID = controller.GetNetworkID();
    record.Subnet_ID = controller.GetSubnetID();
    record.Controller_Name = controller.GetName();
    record.Neuron_ID = controller.GetNeuronID();
    record.Controller_Type = controller.GetControllerType();
    record.Config_State = controller.GetConfigState();
    record.ModelType = controller.GetModelType();
}
