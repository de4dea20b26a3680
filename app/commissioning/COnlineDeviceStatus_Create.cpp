// Create Network: the found nodes the engineer ticked become controllers of the open network, within
// the limits of building managers and serial interfaces per network and of controllers per subnet,
// and Neuron IDs moved between rows go to their controllers.
#include "COnlineDeviceStatus.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DeviceStatusStrings.h"
#include "DialogStrings.h"
#include "MessageBox.h"
#include "ObjectChecks.h"
#include "SharedFunctions.h"

#include <algorithm>

namespace {

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

bool isType(const DeviceRow& row, const char* typeText)
{
    return row.strType == QLatin1String(typeText);
}

// The types Create Network adds: those New Controller offers.
bool isOfferedType(const QString& typeText)
{
    int type = 0;
    return models::TypeFromName(typeText, type) && models::Of(type).namePrefix != nullptr;
}

// What New Controller's type list gives for a name it does not offer: the first type.
int typeOfNameByModels(const QString& typeText)
{
    int type = ctype::VAV1;
    GetControllerTypeFromName(type, typeText);
    return type;
}

} // namespace

const char* COnlineDeviceStatus::TickRefusal(const DeviceRow& row) const
{
    if (isType(row, devstr::UNKNOWN))
        return devstr::UNKNOWN_TYPE_TICKED;
    if (isType(row, devstr::TYPE_VN36A) && m_nVN36ACount >= models::Of(ctype::VN36A).networkLimit)
        return devstr::TOO_MANY_VN36A;
    // The adapters and the Tidewire devices share one limit.
    if ((isType(row, devstr::TYPE_RUDE) || isType(row, devstr::TYPE_TIDEWIRE)) &&
        m_nRudeCount + m_nTidewireCount >= models::Of(ctype::RUDE).networkLimit)
        return devstr::TOO_MANY_INTERFACES;
    return nullptr;
}

void COnlineDeviceStatus::CountTick(const DeviceRow& row, int delta)
{
    if (isType(row, devstr::TYPE_VN36A))
        m_nVN36ACount += delta;
    else if (isType(row, devstr::TYPE_RUDE))
        m_nRudeCount += delta;
    else if (isType(row, devstr::TYPE_TIDEWIRE))
        m_nTidewireCount += delta;
}

bool COnlineDeviceStatus::Tick(int index, bool ticked)
{
    DeviceRowMarks& marks = m_marks[std::size_t(index)];
    const DeviceRow& row = Row(index);
    if (marks.ticked == ticked)
        return true;
    if (ticked) {
        if (const char* refusal = TickRefusal(row)) {
            platform::MessageBox(text(refusal));
            return false;
        }
    }
    marks.ticked = ticked;
    CountTick(row, ticked ? 1 : -1);
    return true;
}

bool COnlineDeviceStatus::SelectAllNewDevices(bool checked)
{
    CProject* project = CurrentProject();
    CNetwork* network = Network();
    if (project && network && project->ProjectDatabase()) {
        CCorvexProjectDatabase& db = *project->ProjectDatabase();
        m_nVN36ACount = db.GetNumberOfControllersOfType(network->GetNetworkID(), ctype::VN36A);
        m_nRudeCount = db.GetNumberOfControllersOfType(network->GetNetworkID(), ctype::RUDE);
        m_nTidewireCount = db.GetNumberOfControllersOfType(network->GetNetworkID(), ctype::Tidewire);
    }
    bool anyUnlocked = false;
    for (int i = 0; i < RowCount(); ++i) {
        DeviceRowMarks& marks = m_marks[std::size_t(i)];
        if (marks.addLocked)
            continue;
        anyUnlocked = true;
        const DeviceRow& row = Row(i);
        marks.ticked = checked && row.strNeuronID != QLatin1String(devstr::NO_NEURON_ID) && !TickRefusal(row);
        if (marks.ticked)
            CountTick(row, 1);
    }
    return anyUnlocked && checked;
}

void COnlineDeviceStatus::SetDeviceName(int index, const QString& name)
{
    m_rows[std::size_t(index)].strDeviceName = name;
}

void COnlineDeviceStatus::UpdateNetwork(const std::vector<int>& gridOrder)
{
    CNetwork* network = Network();
    if (!network)
        return;
    for (int index : gridOrder) {
        DeviceRowMarks& marks = m_marks[std::size_t(index)];
        DeviceRow& row = m_rows[std::size_t(index)];
        if (marks.ticked && !marks.addLocked) {
            if (row.strNeuronID == QLatin1String(devstr::NO_NEURON_ID)) {
                platform::MessageBox(text(devstr::UNASSIGNED_DEVICE).arg(row.strDeviceName));
                continue;
            }
            if (network->Subnets().empty())
                CreateDefaultSubnet();
            else
                network->SetCurrentSubnet(network->Subnets().front());
            if (AddFoundDeviceAsController(index)) {
                marks.addLocked = marks.nameLocked = true;
                row.strDeviceName = row.strDeviceName.trimmed();
                row.strInitialNeuronID = row.strNeuronID;
            }
        } else if (marks.addLocked && row.strNeuronID != row.strInitialNeuronID) {
            CController* controller = network->FindController(row.strDeviceName);
            // The controller's row takes the ID and its state (0 without an ID, else 1) at once.
            if (controller && controller->AssignNeuronID(row.strDeviceName, row.strDeviceName, row.strNeuronID)) {
                row.strInitialNeuronID = row.strNeuronID;
                GetConfigStateText(std::uint8_t(controller->GetConfigState()), row.strStatus);
            }
        }
    }
}

int COnlineDeviceStatus::AddFoundDeviceAsController(int index)
{
    const DeviceRow& row = Row(index);
    const QString name = row.strDeviceName.trimmed();
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), objchk::IsNameCharacter)) {
        platform::MessageBox(text(devstr::INVALID_NAME));
        return 0;
    }
    CNetwork* network = Network();
    if (!network || network->FindController(name))
        return 0;
    if (!isOfferedType(row.strType)) {
        platform::MessageBox(text(devstr::UNSUPPORTED_TYPE).arg(name, row.strType));
        return 0;
    }
    if (!CheckSubnetCapacity())
        return 0;
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(m_typeOfName ? m_typeOfName(row.strType) : typeOfNameByModels(row.strType));
    controller->SetNeuronID(row.strNeuronID);
    controller->StoreConfigState(1);
    CSubnet* subnet = network->CurrentSubnet();
    if (!subnet || !subnet->AddController(controller, 1, 0)) {
        platform::MessageBox(text(devstr::UNABLE_TO_ADD).arg(name));
        delete controller;
        return 0;
    }
    return 1;
}

int COnlineDeviceStatus::CheckSubnetCapacity()
{
    CNetwork* network = Network();
    if (!network)
        return 0;
    if (!network->CurrentSubnet() && !network->Subnets().empty())
        network->SetCurrentSubnet(network->Subnets().front());
    CSubnet* subnet = network->CurrentSubnet();
    if (!subnet)
        return 0;
    // Counted without regard to a VN36B: Create Network fills a subnet up to 120.
    const objchk::SubnetRoom room = objchk::CheckSubnetRoom(subnet->GetNoOfControllers(), 0, false);
    if (room.messageId)
        platform::MessageBox(dlgstr::text(room.messageId));
    return room.full ? 0 : 1;
}

int COnlineDeviceStatus::CreateDefaultSubnet()
{
    CProject* project = CurrentProject();
    CNetwork* network = Network();
    if (!project || !network || !project->ProjectDatabase())
        return 0;
    unsigned char subnetId = 0;
    if (!project->ProjectDatabase()->GetUniqueSubnetID(subnetId, network->GetNetworkID()))
        return 0;
    QString name;
    for (int n = 1;; ++n) {
        name = text(devstr::DEFAULT_SUBNET).arg(n);
        const auto& subnets = network->Subnets();
        if (std::none_of(subnets.begin(), subnets.end(), [&](const CSubnet* s) { return s->GetName() == name; }))
            break;
    }
    auto* subnet = new CSubnet;
    subnet->SetName(name);
    subnet->SetSubnetID(subnetId);
    if (!network->AddSubnet(subnet)) {
        delete subnet;
        return 0;
    }
    network->SetCurrentSubnet(subnet);
    return 1;
}
