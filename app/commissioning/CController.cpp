/*
 * Moves a controller's data between its object and its database record and keeps the two in step.
 * SetConfigState and AssignNeuronID write to the project database first, change the object once
 * the write is accepted, and then notify the project's observers. FillControllerData and
 * LoadFromRecord are the two directions of the copy, and PluginRecordOf builds on the first.
 */
#include "CController.h"

#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogStrings.h"
#include "MessageBox.h"
#include "ProjectRecords.h"

#include <algorithm>

QString g_strCurrentNeuronID;
std::uint8_t g_nCurrentControllerType = 0;
std::uint8_t g_nCommissionOperation = 0;
int g_nCommissionOptionDefault = 0;

CController::~CController()
{
    m_bValid = 0;
}

void CController::LoadFromRecord(const ControllerData& record)
{
    m_nNodeID = record.Controller_ID;
    m_nNetworkID = record.Network_ID;
    m_nSubnetID = record.Subnet_ID;
    m_strName = record.Controller_Name;
    m_strNeuronID = record.Neuron_ID;
    m_nControllerType = record.Controller_Type;
    m_nConfigState = record.Config_State;
    m_nLastUpdatedTime = record.Last_UpdatedTime;
    m_nNetworkState = record.Network_State;
    m_nTimeBase = record.TimeBase;
    m_nModelType = record.ModelType;
}

int CController::SetConfigState(std::uint32_t state)
{
    CProject* project = CurrentProject();
    // Done before the write, so the controller becomes the current one even when the database
    // refuses the state. Without a project or a database the state is set in the object alone and
    // the result is 1.
    if (project)
        project->SetCurrentController(this);
    // The project and the object agree: a state the database did not take stays unset here too.
    if (project && project->ProjectDatabase()
        && !project->ProjectDatabase()->SetControllerConfigState(m_nNetworkID, m_nSubnetID, m_nNodeID,
                                                                 std::uint8_t(state)))
        return 0;
    m_nConfigState = int(state);
    NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
    return 1;
}

CEchelonBusAddress CController::NodeAddress() const
{
    CEchelonBusAddress address;
    address.Make_LonBus_Address(m_strNeuronID.toLatin1().constData());
    return address;
}

bool IsValidNeuronID(const QString& neuronID)
{
    if (neuronID.size() != 12)
        return false;
    for (QChar c : neuronID) {
        const char16_t u = c.unicode();
        // Compares plain character ranges because QChar's own digit test also accepts the digits
        // of other scripts.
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
    // Starts as a copy of the object, so the fields not replaced below go to the database with the
    // values the object holds.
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
    // Comes after the new name and ID are in the object, so observers that read the controller
    // when notified find the new values.
    SetConfigState(std::uint32_t(state));
    NotifyProjectObservers([&](IProjectObserver& observer) { observer.ControllerRenamed(oldName, newName); });
    return 1;
}

void FillControllerData(const CController& controller, ControllerData& record)
{
    // Saved over the reset, which would clear it; the caller's key survives and the object's own
    // record ID is not used.
    const int recordId = record.ID;
    record = ControllerData{};
    record.ID = recordId;
    record.Controller_ID = controller.GetNodeID();
    record.Network_ID = controller.GetNetworkID();
    record.Subnet_ID = controller.GetSubnetID();
    record.Controller_Name = controller.GetName();
    record.Neuron_ID = controller.GetNeuronID();
    record.Controller_Type = controller.GetControllerType();
    record.Config_State = controller.GetConfigState();
    // Keeps the low byte: 300 becomes 44.
    record.Last_UpdatedTime = static_cast<unsigned char>(controller.m_nLastUpdatedTime);
    record.Network_State = controller.m_nNetworkState;
    record.TimeBase = controller.m_nTimeBase;
    record.ModelType = controller.GetModelType();
}

ControllerData PluginRecordOf(const CController& controller)
{
    ControllerData record;
    FillControllerData(controller, record);
    // Cleared after the fill, which copies values such as the time base, 1 in a new object.
    record.ID = 0;
    record.Last_UpdatedTime = 0;
    record.Network_State = 0;
    record.TimeBase = 0;
    record.ModelType = 0;
    return record;
}

void SetControllerFromData(CController& controller, const ControllerData& record)
{
    controller.LoadFromRecord(record);
}
