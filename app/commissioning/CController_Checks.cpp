// The node is the device the project says, in the state the download needs: program ID, version,
// hardware model, device name, and the node-state changes with their waits.
#include "CController.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CNVUtility.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "CatalogueRecords.h"
#include "Clock.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "NodeStates.h"


using commsteps::ShowStep;
using commsteps::text;
using commsteps::Trace;

namespace {

using namespace nodestate;

// The node-mode pairs sent.
struct NodeMode {
    std::uint8_t mode;
    // Only the pairs with mode 3 carry a meaningful state; the others send 0.
    std::uint8_t state;
};
constexpr NodeMode kAppOffline{0, 0};
constexpr NodeMode kAppOnline{1, 0};
constexpr NodeMode kAppReset{2, 0};
constexpr NodeMode kMakeUnconfigured{3, kUnconfigured};
constexpr NodeMode kMakeConfigured{3, kConfiguredOnline};
// With a wait of one second before each query, a poll count is roughly the number of seconds
// allowed: 25 polls take at least 25 seconds when the state is not reached.
constexpr int kPollWaitMs = 1000;
constexpr int kStateWaitMs = 50;

constexpr int kProgramIdLastByte = 20;
constexpr unsigned char kReadOnlyRelative = 1;


int send(CEchelonBusAddress& address, NodeMode m)
{
    return CCommunication().SetNodeState(address, m.mode, m.state) ? 1 : 0;
}

// The node state, -1 when the node does not answer.
int nodeState(CEchelonBusAddress& address)
{
    unsigned char status[255] = {};
    if (!CCommunication().QueryStatus(address, status, sizeof status))
        return -1;
    // The state is an unsigned byte, 0 to 255, so it cannot be confused with the -1 for a silent
    // node.
    return status[kStateByte];
}

// How polls for a node state ended: reached it, or not; answered: the node answered any of them.
struct PollEnd {
    // The two results are kept apart because callers differ: SetDeviceToOnline insists on the
    // state being reached, while SetControllerState accepts a node that answered at all.
    bool reached = false;
    bool answered = false;
};

// Polls up to count times, a second apart, until accept holds for the node state.
template <typename Accept>
PollEnd pollFor(CEchelonBusAddress& address, int count, Accept accept)
{
    PollEnd end;
    for (int poll = 0; poll < count && !end.reached; ++poll) {
        // The wait comes before the query, so the node also has a second after the command that
        // preceded the polls.
        commsteps::WaitForDevice(kPollWaitMs);
        const int state = nodeState(address);
        end.answered = end.answered || state >= 0;
        // A silent node hands -1 to accept, so a predicate must reject negative values or silence
        // would count as success.
        end.reached = accept(state);
    }
    return end;
}

// The model names a DEZAD reports: ExtendedModelSw 1 and the code of byte 27.
QString dezadModelName(short extended, int code)
{
    if (extended != 1)
        return QStringLiteral("P2630A");
    switch (code) {
    case 0:
        return QStringLiteral("P2630B");
    case 4:
        return QStringLiteral("P2630B Enhanced");
    case 3:
        return QStringLiteral("P2630C");
    default:
        return {};
    }
}

bool dezadMatches(short extended, int code, int projectModel)
{
    // Without the extended value 1, the reported number itself must equal the project's model.
    // With it, codes 0, 4 and 3 stand for project models 1, 2 and 3, so code 4 matches model 2
    // only and an unlisted code matches nothing.
    if (extended != 1)
        return extended == projectModel;
    return (code == 0 && projectModel == 1) || (code == 4 && projectModel == 2) || (code == 3 && projectModel == 3);
}

// A model without a name is named by its number: the box must say what the device reports.
QString vav2ModelName(short model)
{
    switch (model) {
    case 1:
        return QStringLiteral("Smart Actuator");
    case 3:
        return QStringLiteral("Standard/OEM");
    default:
        return QStringLiteral("model %1").arg(model);
    }
}

} // namespace

// Compares the type byte in the node's memory with the project's controller type and returns 1
// only when they are equal. For a VN36A it also fills m_strVersion, which the later steps of the
// run use.
int CController::CheckControllerNodeTypeNumber()
{
    Trace(commstr::TRACE_NODE_TYPE_IN);
    CEchelonBusAddress address = NodeAddress();
    const int type = GetControllerType();
    unsigned char version[32] = {};
    if (type == ctype::VN36A) {
        Trace(commstr::TRACE_NODE_TYPE_LOOKUP);
        NetworkVariableDetails details;
        details.Controller_TypeID = std::uint8_t(type);
        // The index is looked up in the catalogue by name, unlike the fixed index in
        // ReadApplicationVersion.
        details.NV_Name = QStringLiteral("nroPgmVer");
        if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details)) {
            Trace(commstr::TRACE_NODE_TYPE_LOOKUP_FAILED);
            return 0;
        }
        if (!CCommunication().FetchNV(address, short(details.NV_Index), version)) {
            platform::MessageBox(text(commstr::NODE_NOT_RESPONDING));
            return 0;
        }
    }
    // A node that does not give the byte counts as type 0.
    unsigned char programType = 0;
    // A failed read is not reported as such: the byte is 0, and a controller of any other type
    // ends with the type mismatch message.
    if (!CCommunication().Read_Memory(address, kProgramIdLastByte, 1, kReadOnlyRelative, &programType))
        programType = 0;
    // Bytes 4 and 5 are major and minor, so 2 and 10 give "2.10". The text is set before the
    // comparison and therefore stays set after a mismatch.
    if (type == ctype::VN36A)
        m_strVersion = QStringLiteral("%1.%2").arg(int(version[4])).arg(int(version[5]));
    if (programType != type) {
        platform::MessageBox(text(commstr::TYPE_MISMATCH));
        return 0;
    }
    Trace(commstr::TRACE_NODE_TYPE_OUT);
    return 1;
}

int CController::ReadApplicationVersion()
{
    CEchelonBusAddress address = NodeAddress();
    unsigned char value[32] = {};
    // When the fetch fails, m_strVersion keeps its earlier value and the caller shows the message.
    if (!CCommunication().FetchNV(address, 5, value))
        return 0;
    m_strVersion = QStringLiteral("%1.%2").arg(int(value[4])).arg(int(value[5]));
    return 1;
}

int CController::CheckVN36CVersion()
{
    if (!ReadApplicationVersion()) {
        platform::MessageBox(text(commstr::UNABLE_TO_READ));
        return 0;
    }
    // The text is compared as a decimal number: "99.0" passes and "99.1" is refused.
    if (m_strVersion.toDouble() > 99.0) {
        platform::MessageBox(text(commstr::VN36D_NOT_SUPPORTED));
        return 0;
    }
    return 1;
}

// Reads the model from the given bit field of the given network variable and compares it with the
// model stored in the project. Only DEZAD and VAVII controllers can pass; another type returns 0
// without a message.
int CController::CheckControllerModel(const QString& nvName, const QString& fieldName)
{
    const int type = GetControllerType();
    Trace(commstr::TRACE_MODEL_BEFORE);
    NetworkVariableDetails details;
    details.Controller_TypeID = std::uint8_t(type);
    details.NV_Name = nvName;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(details);
    Trace(commstr::TRACE_MODEL_AFTER);

    CEchelonBusAddress address = NodeAddress();
    unsigned char value[32] = {};
    if (!CCommunication().FetchNV(address, short(details.NV_Index), value))
        return 0;
    // Two hex digits for each of the 32 bytes and the terminating zero make 65 characters.
    char hex[2 * sizeof value + 1] = {};
    CNVUtility::convert_byte_to_hex(hex, value, int(sizeof value));
    CNVUtility utility;
    QString nv = nvName;
    QString field = fieldName;
    short reported = 0;
    utility.Init(std::uint8_t(type), nv, hex);
    utility.GetBitfield(field, &reported);

    // Without an open project this stays 0, so only a device whose field reports 0 can match.
    unsigned char projectModel = 0;
    if (CProject* project = CurrentProject(); project && project->ProjectDatabase())
        project->ProjectDatabase()->ReadControllerModelTypeFromProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(),
                                                                       projectModel);
    bool match = false;
    QString deviceModel;
    if (type == ctype::DEZAD) {
        // Only the low three bits hold the code: 0x0C gives 4, the "P2630B Enhanced".
        const int code = value[27] & 0x07;
        deviceModel = dezadModelName(reported, code);
        match = dezadMatches(reported, code, projectModel);
    } else if (type == ctype::VAVII) {
        deviceModel = vav2ModelName(reported);
        match = reported == projectModel;
    } else {
        return 0;
    }
    if (!match) {
        platform::MessageBox(text(commstr::MODEL_MISMATCH).arg(deviceModel));
        return 0;
    }
    return 1;
}

// Nothing is sent from here. The name goes into the project as a hex image marked with state 1, so
// it must be called before the download passes collect what to send. It returns 1 on every path.
int CController::WriteDeviceName()
{
    const int type = GetControllerType();
    if (models::Of(type).Is(models::NoDeviceName))
        return 1;
    const QString hex = QString::fromLatin1(pluginkit::CDeviceAccess::DeviceNameImage(GetName()).toHex());
    if (CProject* project = CurrentProject(); project && project->ProjectDatabase()) {
        CCorvexProjectDatabase& db = *project->ProjectDatabase();
        const QString nv = QStringLiteral("nciDeviceName");
        db.SetNVDataInProjDbs(GetNetworkID(), GetSubnetID(), GetNodeID(), nv, hex);
        db.SetConfigNVState(GetNetworkID(), GetSubnetID(), GetNodeID(), nv, 1);
    }
    return 1;
}

// Target 1 takes the node off line and unconfigured, and target 2 configures it and brings it
// back. The run writes its tables between the two calls. Another target sends nothing and returns
// 1.
int CController::SetControllerState(CEchelonBusAddress& address, int target, std::uint8_t /*type*/)
{
    if (target == 1) {
        ShowStep(commstr::STEP_APP_OFFLINE);
        if (!send(address, kAppOffline))
            return 0;
        // An application off line shows as one of three states; the command goes on after the
        // polls either way.
        pollFor(address, 15, [](int state) { return state == 6 || state == 0x0C || state == 0x8C; });
        if (!send(address, kMakeUnconfigured))
            return 0;
        ShowStep(commstr::STEP_APP_UNCONFIG);
        // The outcome of these polls is not looked at: a return of 1 for target 1 means both
        // commands were sent, not that the state was seen.
        pollFor(address, 5, [](int state) { return state == kUnconfigured; });
        return 1;
    }
    if (target == 2) {
        ShowStep(commstr::STEP_CONFIG_ONLINE);
        // The node is made configured before its application is started, the reverse of the order
        // used for target 1.
        if (!send(address, kMakeConfigured))
            return 0;
        pollFor(address, 5, [](int state) { return state == kConfiguredOnline; });
        ShowStep(commstr::STEP_APP_ONLINE);
        if (!send(address, kAppOnline))
            return 0;
        // A device restarts as it comes on line, and may be slow to answer again: its polls all run.
        // One that answered none of them is not on line as far as anybody can tell.
        return pollFor(address, 25, [](int state) { return state == kConfiguredOnline; }).answered ? 1 : 0;
    }
    return 1;
}

int CController::SetDeviceToOnline()
{
    CEchelonBusAddress address = NodeAddress();
    // A silent node gives -1, which matches neither test below, so the commands are still tried.
    const int state = nodeState(address);
    if (state == kConfiguredOnline)
        return 1;
    // The reset is sent only to a node found with its application off line; other states go
    // straight to the two commands.
    if (state == kApplicationOffline) {
        if (!send(address, kAppReset))
            return 0;
        platform::clock().sleep(kStateWaitMs);
    }
    if (!send(address, kMakeConfigured) || !send(address, kAppOnline))
        return 0;
    // Unlike target 2 of SetControllerState, an answer is not enough here: the node must report
    // configured and on line within five polls, or the user is told.
    if (pollFor(address, 5, [](int s) { return s == kConfiguredOnline; }).reached)
        return 1;
    platform::MessageBox(text(commstr::ONLINE_FAILED));
    return 0;
}

// Direction 0 brings the node on line and 1 takes its application off line; other values send
// nothing and return 1. There is no polling, so 1 means that the commands were sent. The run uses
// direction 0 at the end of pass 0.
int ChangeControllerStateToOnline(CEchelonBusAddress& address, int direction)
{
    if (direction == 0) {
        if (!send(address, kMakeConfigured))
            return 0;
        // The short pause separates the two commands, so the node has time to take the first
        // before the second arrives.
        platform::clock().sleep(kStateWaitMs);
        if (!send(address, kAppOnline))
            return 0;
        platform::clock().sleep(kStateWaitMs);
        return 1;
    }
    if (direction == 1) {
        if (!send(address, kAppOffline))
            return 0;
        platform::clock().sleep(kStateWaitMs);
    }
    return 1;
}
