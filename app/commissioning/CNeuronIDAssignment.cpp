#include "CNeuronIDAssignment.h"

#include "CCommunication.h"
#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "CommissioningPrompts.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DeviceStatusStrings.h"
#include "MessageBox.h"
#include "PluginHost.h"
#include "ProjectReport.h"
#include "SharedFunctions.h"

namespace {

constexpr int kProgramIdLastByte = 20;
constexpr unsigned char kReadOnlyRelative = 1;
// The program ID every Tidewire interface sends.
constexpr const char* kTidewireProgramId = "90000c010203042a";

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

CNetwork* currentNetwork()
{
    CProject* project = CurrentProject();
    return project ? project->CurrentNetwork() : nullptr;
}

} // namespace

void CNeuronIDAssignment::LoadControllers()
{
    m_rows.clear();
    CProject* project = CurrentProject();
    CNetwork* network = currentNetwork();
    if (!project || !network || !project->ProjectDatabase())
        return;
    QStringList names;
    project->ProjectDatabase()->GetControllersInNetworkFromProjectDatabaseExcludeVN36B(network->GetNetworkID(), names);
    for (const QString& name : names) {
        CController* controller = nullptr;
        if (!FindControllerByName(name, &controller) || !controller)
            continue;
        AssignIDRow row;
        row.name = controller->GetName();
        GetConfigStateText(std::uint8_t(controller->GetConfigState()), row.state);
        row.neuronID = controller->GetNeuronID();
        GetControllerTypeName(controller->GetControllerType(), row.typeName);
        m_rows.push_back(row);
    }
}

int CNeuronIDAssignment::SelectCurrentController()
{
    m_nSelectedRow = -1;
    if (m_nMode == 1) {
        CProject* project = CurrentProject();
        const CController* current = project ? project->CurrentController() : nullptr;
        for (std::size_t i = 0; current && i < m_rows.size(); ++i)
            if (m_rows[i].name == current->GetName()) {
                m_nSelectedRow = int(i);
                break;
            }
    } else if (!m_rows.empty()) {
        m_nSelectedRow = 0;
    }
    return m_nSelectedRow;
}

void CNeuronIDAssignment::DiscardServiceMessages()
{
    char neuronId[13] = {};
    char programId[64] = {};
    while (CCommunication().GetServiceMessage(neuronId, programId)) {
    }
}

int CNeuronIDAssignment::StartServicePinWait()
{
    if (!QueryInterfaceStatus()) {
        platform::MessageBox(text(commstr::INTERFACE_NOT_AVAILABLE));
        return 0;
    }
    m_bWaiting = true;
    m_nTicks = 0;
    DiscardServiceMessages();
    CCommunication().SendWinkMsg();
    return 1;
}

CNeuronIDAssignment::Tick CNeuronIDAssignment::OnTick()
{
    Tick tick;
    if (!m_bWaiting)
        return tick;
    ++m_nTicks;
    char neuronId[13] = {};
    char programId[64] = {};
    if (CCommunication().GetServiceMessage(neuronId, programId)) {
        tick.received = true;
        m_bWaiting = false;
        m_nTicks = 0;
        m_strReceivedID = QString::fromLatin1(neuronId, 12);
        if (CController* controller = SelectedController();
            controller && AcceptsDevice(*controller, QString::fromLatin1(programId))) {
            tick.accepted = true;
            tick.assigned = AssignToSelectedController(m_strReceivedID) == 1;
            DiscardServiceMessages();
        }
    }
    if (m_bWaiting && m_nTicks >= kMaxTicks) {
        m_bWaiting = false;
        m_nTicks = 0;
        tick.timedOut = true;
        platform::MessageBox(text(devstr::PIN_NOT_PRESSED), platform::MB_OK | platform::MB_ICONWARNING);
    }
    return tick;
}

bool CNeuronIDAssignment::AcceptsDevice(CController& controller, const QString& programID)
{
    if (controller.GetControllerType() == ctype::RUDE) {
        if (programID == QLatin1String("RUDE") || programID == QLatin1String("RUDE10"))
            return true;
        platform::MessageBox(text(devstr::NOT_A_RUDE));
        return false;
    }
    if (controller.GetControllerType() == ctype::Tidewire) {
        if (programID == QLatin1String(kTidewireProgramId))
            return true;
        platform::MessageBox(text(devstr::NOT_A_TIDEWIRE));
        return false;
    }
    return CheckServicePinDevice(m_strReceivedID) == 1;
}

CController* CNeuronIDAssignment::SelectedController() const
{
    if (m_nSelectedRow < 0 || m_nSelectedRow >= int(m_rows.size()))
        return nullptr;
    CController* controller = nullptr;
    FindControllerByName(m_rows[std::size_t(m_nSelectedRow)].name, &controller);
    return controller;
}

int CNeuronIDAssignment::CheckServicePinDevice(const QString& neuronID)
{
    CController* controller = SelectedController();
    if (!controller)
        return 0;
    CEchelonBusAddress address;
    address.Make_LonBus_Address(neuronID.toLatin1().constData());
    unsigned char model = 0;
    if (!CCommunication().Read_Memory(address, kProgramIdLastByte, 1, kReadOnlyRelative, &model))
        model = 0;
    if (model == controller->GetControllerType())
        return 1;
    QString selectedName, deviceName;
    GetControllerTypeNameFromGenericDB(controller->GetControllerType(), selectedName);
    GetControllerTypeNameFromGenericDB(model, deviceName);
    if (deviceName.isEmpty())
        deviceName = text(devstr::UNKNOWN);
    platform::MessageBox(text(devstr::WRONG_DEVICE).arg(selectedName, deviceName));
    return 0;
}

int CNeuronIDAssignment::AssignToSelectedController(const QString& neuronID)
{
    CController* controller = SelectedController();
    CProject* project = CurrentProject();
    CNetwork* network = currentNetwork();
    if (!controller || !project || !network || !project->ProjectDatabase())
        return 0;
    project->SetCurrentController(controller);
    CCorvexProjectDatabase& db = *project->ProjectDatabase();
    const QString name = controller->GetName();
    if (!db.CheckDuplicateNeuronID(neuronID, name, network->GetNetworkID())) {
        platform::MessageBox(text(devstr::DUPLICATE_NEURON_ID));
        return 0;
    }
    if (!controller->AssignNeuronID(name, name, neuronID))
        return 0;
    AssignIDRow& row = m_rows[std::size_t(m_nSelectedRow)];
    row.neuronID = controller->GetNeuronID();
    GetConfigStateText(std::uint8_t(controller->GetConfigState()), row.state);
    if (controller->GetControllerType() == ctype::VN36A) {
        // The next commission downloads the whole configuration to the new node.
        db.SetConfigNVsState(controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID(), 1);
        db.SetFVChangedStatus(controller->GetNetworkID(), controller->GetSubnetID(), controller->GetNodeID(), 1);
    }
    return 1;
}
