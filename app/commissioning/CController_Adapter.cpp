// Commissioning of the devices a remote site dials into, a serial LON adapter or a Tidewire device:
// the node configured, the modem string, the configuration byte, the project's hang-up timer and the
// domain table; no configuration variables.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexProjectDatabase.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommState.h"
#include "CommissioningPrompts.h"
#include "CommissioningStrings.h"
#include "MessageBox.h"
#include "NodeStates.h"
#include "RudeHangupTimer.h"

#include <optional>

namespace {

constexpr unsigned short kConfigurationByte = 0x18;
constexpr unsigned char kConfigRelative = 2;
constexpr int kStateSettleMs = 4000;

// What differs between the two device kinds is held here, so the commissioning routine and both
// install helpers are shared. A change for one kind starts with its constant below, then the
// places that branch on tidewire.
struct AdapterKind {
    bool tidewire;               // the device is a Tidewire device (device-kind flag 1)
    // On a back-end other than this one the question is not asked and the device is addressed by
    // its neuron ID.
    int askedOnBackEnd;          // the back-end on which the direct connection is asked
    const char* modemString;
    unsigned char configurationByte;
    unsigned char writeForm;
};
constexpr AdapterKind kSerialAdapter{false, comm::kBackEndZazaDari, "ATE0V1S0=1&C1&D2!~AT&W0!~", 0xF0, 9};
constexpr AdapterKind kTidewire{true, comm::kBackEndTidewire, "AT", 0x80, 1};

QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

// The install calls the back-end and the direct connection choose.
int InstallModemString(CCommunication& comm, CEchelonBusAddress& address, const AdapterKind& kind, bool direct)
{
    const int device = kind.tidewire ? 1 : 0;
    // The terminating zero is not counted, so "AT" gives 2. The one-byte length limits a modem
    // string to 255 characters.
    const auto length = static_cast<unsigned char>(qstrlen(kind.modemString));
    const int backEnd = comm::connectionState().backEnd;
    // The direct cases come first because there the device kind alone picks the call; the back-end
    // decides only for a remote device.
    if (direct && !kind.tidewire)
        return comm.RUDEInstallModemConfigurationString(address, length, 0, kind.modemString, device);
    // The argument before device is 1 on a direct connection and 0 in the switch below, which is
    // the only difference between the two Tidewire calls.
    if (direct)
        return comm.TidewireInstallModemConfigString(address, length, 0, kind.modemString, 1, device);
    switch (backEnd) {
    case comm::kBackEndZazaDari:
        return comm.RUDEInstallModemConfigurationString(address, length, 0, kind.modemString, device);
    case comm::kBackEndTidewire:
        return comm.TidewireInstallModemConfigString(address, length, 0, kind.modemString, 0, device);
    case comm::kBackEndVN36B:
        return comm.Vireon36BInstallModemCfgStr(address, length, 0, latin1(kind.modemString), device);
    default:
        // The caller takes 0 as a failure, so commissioning over another back-end ends before the
        // configuration byte is read or written.
        return 0;
    }
}

int InstallHangupTimer(CCommunication& comm, CEchelonBusAddress& address, const AdapterKind& kind, bool direct,
                       unsigned char minutes)
{
    const int device = kind.tidewire ? 1 : 0;
    if (direct && !kind.tidewire)
        return comm.RUDEInstallHangupTimer(address, minutes, device);
    if (direct)
        return comm.TidewireInstallHangupTimer(address, minutes, 1, device);
    switch (comm::connectionState().backEnd) {
    case comm::kBackEndZazaDari:
        return comm.RUDEInstallHangupTimer(address, minutes, device);
    case comm::kBackEndTidewire:
        return comm.TidewireInstallHangupTimer(address, minutes, 0, device);
    case comm::kBackEndVN36B:
        return comm.Vireon36BInstallHangupTimer(address, minutes, device);
    default:
        return 1; // a back-end without the command installs no timer
    }
}

// Returns 1 when every step succeeded, -3 without an interface and 0 for other failures. The steps
// run in a fixed order and nothing is rolled back: a failure at the domain table leaves the modem
// string, configuration byte and timer in the device, while the project's config state stays as it
// was.
int CommissionDialInDevice(CController& c, const AdapterKind& kind)
{
    CEchelonBusAddress address;
    bool direct = false;
    if (comm::connectionState().backEnd == kind.askedOnBackEnd) {
        const QString question = latin1(commstr::CONNECTED_DIRECTLY).arg(c.GetName());
        if (platform::MessageBox(question, platform::MB_YESNO) == platform::IDYES) {
            address.Make_LonBus_Address(AddrTypeLocal);
            direct = true;
        }
    }
    if (!direct) {
        // Only the neuron ID path needs an assigned ID; a direct connection uses the local address
        // and skips this check.
        if (c.GetConfigState() == 0) {
            platform::MessageBox(latin1(commstr::ASSIGN_NEURON_ID_FIRST), platform::MB_OK | platform::MB_ICONERROR);
            return 0;
        }
        address.Make_LonBus_Address(c.GetNeuronID().toLatin1().constData());
    }
    g_strCurrentNeuronID = c.GetNeuronID();
    g_nCurrentControllerType = static_cast<std::uint8_t>(c.GetControllerType());

    if (!QueryInterfaceStatus()) {
        platform::MessageBox(latin1(commstr::INTERFACE_NOT_AVAILABLE));
        return -3;
    }
    CCommunication comm;
    unsigned char status[255] = {};
    if (!comm.QueryStatus(address, status, sizeof status))
        return 0;
    // A Tidewire device only has to answer the query. The serial adapter must also be configured
    // and on line before anything is installed, and is put there if it is not.
    if (!kind.tidewire && status[nodestate::kStateByte] != nodestate::kConfiguredOnline) {
        if (!comm.SetNodeState(address, 3, nodestate::kConfiguredOnline))
            return 0;
        // The state is read again only after the device has had four seconds to change, and a
        // second answer with another state ends the run.
        platform::clock().sleep(kStateSettleMs);
        if (!comm.QueryStatus(address, status, sizeof status)
            || status[nodestate::kStateByte] != nodestate::kConfiguredOnline)
            return 0;
    }
    if (!InstallModemString(comm, address, kind, direct))
        return 0;

    unsigned char current = 0;
    if (!comm.Read_Memory(address, kConfigurationByte, 1, kConfigRelative, &current))
        return 0;
    // The byte is written only when it differs: a serial adapter that reads 0xF0 is left alone,
    // one that reads 0x80 gets 0xF0.
    if (current != kind.configurationByte
        && !comm.Write_Memory(address, kConfigurationByte, 1, kConfigRelative, kind.writeForm, &kind.configurationByte))
        return 0;

    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    std::optional<std::uint8_t> minutes;
    if (db)
        minutes = rude::FindHangupTimer(*db, c);
    // The optional is tested, not its value, so a stored timer of 0 minutes is still installed. No
    // project, no database or no timer record ends the run here.
    if (!minutes || !InstallHangupTimer(comm, address, kind, direct, *minutes))
        return 0;
    if (!c.UpdateDomainTable(address))
        return 0;

    if (kind.tidewire) {
        // The database pointer needs no test in either branch, because minutes could only be found
        // through it.
        db->SetNVChangedStatus(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), 0);
        c.SetConfigState(2);
    } else {
        c.SetConfigState(2);
        db->SetNVChangedStatus(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID(), 0);
    }
    return 1;
}

} // namespace

int CController::CommissionRude()
{
    return CommissionDialInDevice(*this, kSerialAdapter);
}

int CController::CommissionTidewire()
{
    return CommissionDialInDevice(*this, kTidewire);
}
