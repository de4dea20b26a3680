// The node actions of the online device status: reset of the subnet/node address, configured and
// on line, clear status and the reset of the domain, address and NV configuration tables. Every
// request addresses the node by its row's Neuron ID.
#include "COnlineDeviceStatus.h"

#include "CCommunication.h"
#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CNetwork.h"
#include "CatalogueRecords.h"
#include "Clock.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "DeviceStatusStrings.h"
#include "MessageBox.h"
#include "NodeStates.h"
#include "SharedFunctions.h"

#include <array>

using commsteps::text;

namespace {

constexpr int kResetWaitMs = 50;
constexpr int kPollWaitMs = 1000;
constexpr int kOnlinePolls = 5;
constexpr int kAddressEntries = 15;
constexpr unsigned char kNoAddressEntry = 15;

CEchelonBusAddress addressOf(const QString& neuronID)
{
    CEchelonBusAddress address;
    address.Make_LonBus_Address(neuronID.toLatin1().constData());
    return address;
}

// The two domain entries of a node taken out of the network: entry 0 subnet 1 node 1 in the
// zero-length domain, entry 1 unused. The key is all zero in both: no key of ours is ever given away.
using DomainMessage = std::array<unsigned char, 16>;
DomainMessage domainEntry0()
{
    DomainMessage m{};
    m[0] = 0;
    m[1 + 6] = 1;    // subnet
    m[1 + 7] = 0x81; // node 1
    m[1 + 8] = 0;    // length
    return m;
}
DomainMessage domainEntry1()
{
    DomainMessage m{};
    m[0] = 1;
    m[1] = 0x2C;
    m[1 + 6] = 0;
    m[1 + 7] = 0x80;
    m[1 + 8] = 1;
    return m;
}

bool queryNodeState(CEchelonBusAddress& address, unsigned char& state)
{
    unsigned char status[255] = {};
    if (!CCommunication().QueryStatus(address, status, sizeof status))
        return false;
    state = status[nodestate::kStateByte];
    return true;
}

} // namespace

COnlineDeviceStatus::Reach COnlineDeviceStatus::Reachable(int index, bool emptyEndsWalk) const
{
    const DeviceRow& row = Row(index);
    if (emptyEndsWalk && row.strNeuronID.isEmpty())
        return Reach::EndWalk;
    if (row.strType == QLatin1String(devstr::UNKNOWN) || row.strNeuronID == QLatin1String(devstr::NO_NEURON_ID) ||
        row.strNeuronID == QLatin1String(devstr::UNAVAILABLE) || row.strDomainID == QLatin1String(devstr::UNAVAILABLE) ||
        row.strSubnetNode == QLatin1String("0/0")) {
        platform::MessageBox(text(devstr::ROW_REFUSED).arg(row.strDeviceName, text(commstr::NODE_NOT_RESPONDING)));
        return Reach::No;
    }
    return Reach::Yes;
}

void COnlineDeviceStatus::ForEachReachable(
    const std::vector<int>& rows, const std::function<void(int index, DeviceRow& row, CEchelonBusAddress& address)>& act)
{
    m_unanswered = {};
    for (int index : rows) {
        const Reach reach = Reachable(index, true);
        if (reach == Reach::EndWalk)
            break;
        if (reach == Reach::No)
            continue;
        DeviceRow& row = m_rows[std::size_t(index)];
        CEchelonBusAddress address = addressOf(row.strNeuronID);
        m_reading = row.strDeviceName;
        act(index, row, address);
    }
}

bool COnlineDeviceStatus::ResetDomainEntries(CEchelonBusAddress& address)
{
    const DomainMessage first = domainEntry0();
    const DomainMessage second = domainEntry1();
    return CCommunication().UpdateDomainTable(address, first.data()) &&
           CCommunication().UpdateDomainTable(address, second.data());
}

void COnlineDeviceStatus::MarkNotCommissioned(int index)
{
    CNetwork* network = Network();
    CController* controller = network ? network->FindController(Row(index).strDeviceName) : nullptr;
    if (!controller || controller->GetConfigState() != 2)
        return;
    if (controller->SetConfigState(1))
        GetConfigStateText(1, m_rows[std::size_t(index)].strStatus);
}

void COnlineDeviceStatus::OnResetSubnetNodeID(const std::vector<int>& rows)
{
    ForEachReachable(rows, [this](int index, DeviceRow& row, CEchelonBusAddress& address) {
        unsigned char entry[15] = {};
        // A node that did not take both entries keeps its state in the project.
        if (!ResetDomainEntries(address) || !CCommunication().QueryDomainTable(address, 1, entry)) {
            platform::MessageBox(text(devstr::RESET_NOT_TAKEN).arg(row.strDeviceName));
            return;
        }
        row.strSubnetNode = QStringLiteral("%1/%2").arg(entry[6]).arg(entry[7] & 0x7F);
        MarkNotCommissioned(index);
    });
}

void COnlineDeviceStatus::OnSetConfigOnline(const std::vector<int>& rows)
{
    using namespace nodestate;
    ForEachReachable(rows, [](int, DeviceRow& row, CEchelonBusAddress& address) {
        unsigned char state = 0;
        queryNodeState(address, state);
        if ((state & 0x0F) == kConfiguredOnline)
            return;
        CCommunication comm;
        if ((state & 0x0F) == kApplicationOffline) {
            if (!comm.SetNodeState(address, 2, 0))
                return;
            platform::clock().sleep(kResetWaitMs);
        }
        if (!comm.SetNodeState(address, 3, kConfiguredOnline) || !comm.SetNodeState(address, 1, 0))
            return;
        bool online = false;
        for (int poll = 0; poll < kOnlinePolls && !online; ++poll) {
            const bool answered = queryNodeState(address, state);
            online = answered && (state & 0x0F) == kConfiguredOnline;
            if (!online)
                platform::clock().sleep(kPollWaitMs);
        }
        if (!online)
            platform::MessageBox(text(commstr::ONLINE_FAILED));
        row.strNodeState = GetNodeStateText(state);
    });
}

void COnlineDeviceStatus::OnClearStatus(const std::vector<int>& rows)
{
    ForEachReachable(rows, [this](int, DeviceRow& row, CEchelonBusAddress& address) {
        CCommunication().ClearStatus(address);
        unsigned char status[255] = {};
        const bool read = CCommunication().QueryStatus(address, status, sizeof status) != 0;
        NoteRead(read, devstr::STATUS_UNREAD);
        row.strErrorLog = read ? GetErrorLogText(status[13]) : text(devstr::UNAVAILABLE);
    });
}

bool COnlineDeviceStatus::OnResetNetworkImage(const std::vector<int>& rows)
{
    if (platform::MessageBox(text(devstr::RESET_IMAGE_QUESTION), platform::MB_YESNO) != platform::IDYES)
        return false;
    m_unanswered = {};
    for (int index : rows) {
        if (Reachable(index, false) != Reach::Yes)
            continue;
        if (ResetNetworkImage(index))
            MarkNotCommissioned(index);
        else
            platform::MessageBox(text(devstr::RESET_NOT_TAKEN).arg(Row(index).strDeviceName));
    }
    return true;
}

bool COnlineDeviceStatus::ResetNetworkImage(int index)
{
    const DeviceRow& row = Row(index);
    CEchelonBusAddress address = addressOf(row.strNeuronID);
    NotifyProgressObservers([](IProgressObserver& o) { o.CreateProgress(); });
    NotifyProgressObservers([](IProgressObserver& o) { o.OperationText(text(devstr::RESETTING_NODE)); });
    WriteTraceLine(text(devstr::RESETTING_NODE));
    int type = -1;
    GetControllerTypeFromName(type, row.strType);
    const auto modelType = std::uint8_t(type);
    bool taken = CController::SetControllerState(address, 1, modelType) != 0;
    if (taken) {
        commsteps::ShowStep(commstr::STEP_DOMAIN_TABLE);
        taken = ResetDomainEntries(address);
    }
    if (taken) {
        commsteps::ShowStep(commstr::STEP_ADDRESS_TABLE);
        for (unsigned char entry = 0; entry < kAddressEntries && taken; ++entry) {
            const unsigned char message[6] = {entry, 0, 0, 0, 0, 0};
            taken = CCommunication().UpdateAddressTable(address, message) != 0;
        }
    }
    QList<unsigned short> indexes;
    if (taken && type >= 0 && m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetAllNVIndexesFromGenDbs(modelType, indexes);
    for (unsigned short nvIndex : taken ? indexes : QList<unsigned short>{}) {
        NetworkVariableDetails details;
        details.Controller_TypeID = modelType;
        details.NV_Index = nvIndex;
        if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(details))
            continue;
        platform::clock().sleep(kResetWaitMs);
        commsteps::ShowStep(text(devstr::UNBINDING_SELECTOR).arg(nvIndex), false);
        if (CCommunication().UpdateNV_Config(address, short(nvIndex), details.Direction, short(0x3FFF - nvIndex), 0,
                                             details.Service_Type, kNoAddressEntry))
            continue;
        commsteps::ShowStep(text(devstr::UNBINDING_SELECTOR_ERROR).arg(nvIndex), true);
        platform::MessageBox(text(devstr::SELECTOR_DOWNLOAD_ERROR));
        taken = false;
    }
    // Back on line whatever was taken: a node left unconfigured would answer nothing else.
    const bool online = CController::SetControllerState(address, 2, modelType) != 0;
    NotifyProgressObservers([](IProgressObserver& o) { o.RemoveProgress(); });
    return taken && online;
}
