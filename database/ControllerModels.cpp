#include "ControllerModels.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <map>
#include <mutex>
#include <vector>

namespace models {

namespace {

constexpr std::uint64_t lock = InUseLock;
constexpr std::uint64_t vn31 = VN31Row | InUseLock;
constexpr std::uint64_t screens = CalibrationScreen | TestScreen;
// What the VN36B offers of a VN31 controller: its points, its schedule, its shedding.
constexpr std::uint64_t vn36bTarget = PointSource | Schedulable | Sheddable;
// The menus offer no monitoring, diagnostics or calibration of interfaces and operator displays.
constexpr std::uint64_t noToolEntries = NoMonitorEntry | NoDiagnosticsListing | NoDiagnosticsEntry | NoCalibrateEntry;
constexpr std::uint64_t serialInterfaces = SerialAdapter | TidewireDevice;
constexpr auto lonFiles = FileTransfer::LonFileTransfer;
constexpr auto memoryFiles = FileTransfer::MemoryFiles;
constexpr auto bothWays = FileTransfer::Both;
constexpr auto optionalCheck = PreCommissionCheck::Optional;

constexpr HeartbeatImage kUnitVentHeartbeats[] = {
    {"nciRcvHrtBt", "RcvHrtBt", true}, {"nciSndHrtBt", "SndHrtBt", false}, {"nciNodeSendT", "NodeObjSendT", false}};
constexpr HeartbeatImage kM5100Heartbeats[] = {
    {"nciRcvHrtBt", "nciRcvHrtBt", true}, {"nciSndHrtBt", "nciSndHrtBt", false}, {"nciNodeSendT", "nciNodeSendT", false}};
constexpr HeartbeatImage kM5170Heartbeats[] = {
    {"NciRFNodeTimeout", "NciRFNodeTimeout", true}, {"NciSendHrtBt", "NciSendHrtBt", false}};

constexpr WholeFile kVN36AWholeFiles[] = {{1, 7714}, {8, 3303}};
constexpr WholeFile kVN36CWholeFiles[] = {{1, 7734}, {3, 5118}};

// Rows are in type order.
constexpr ControllerModel kTable[] = {
    {.type = ctype::VAV1, .name = "VAV1", .acronym = "VAV1", .roles = lock},
    {.type = ctype::DEZAD, .name = "VN31 DEZAD", .nameGivesType = true, .acronym = "DEZAD", .namePrefix = "RERIV_",
     .plugin = "Airhandler", .pluginDelivered = true, .catalogue = "RERIVGeneric.mdb", .bitmap = 233,
     .roles = RemotelyFed | vn31 | screens | vn36bTarget | RestoreRepair | Monitored | Documented |
              NetworkGroupMember,
     .inUseNvIndex = 8, .projectTimes = {2, 17, 16}, .scheduleInput = "nviTodEvent",
     .hardwareModel = {"nvoIO", "ExtendedModelSw", true}, .preCommission = optionalCheck,
     .palette = {32843, 1},
     .monitor = {"DEZAD Monitoring"}, .wirelessSensor = {1}},
    {.type = ctype::FCU1, .name = "FCU1", .acronym = "FCU1", .roles = vn31},
    {.type = ctype::VAVII, .name = "VN31 VAV II", .nameGivesType = true, .acronym = "VAV II", .namePrefix = "VAV II_",
     .plugin = "Flowbox", .pluginDelivered = true, .catalogue = "VAV2Generic.mdb", .bitmap = 239,
     .roles = RemotelyFed | vn31 | screens | vn36bTarget | RestoreRepair | Monitored | Documented |
              NetworkGroupMember,
     .modelBytes = {{1, 3}, 2, 3}, .inUseNvIndex = 11, .fileTransfer = memoryFiles, .scheduleInput = "nviTodEvent",
     .hardwareModel = {"nvoIO", "Model", true}, .preCommission = optionalCheck, .palette = {32917, 8},
     .monitor = {"Vireon 31 VAV II Monitoring"}, .wirelessSensor = {3}},
    {.type = ctype::TKVFD, .name = "TK Variable Frequency Converter", .nameGivesType = true, .acronym = "TK VFD",
     .namePrefix = "TKVFD_", .plugin = "TKVFD_Controller", .pluginDelivered = true, .catalogue = "Vfd_TK_generic.mdb",
     .bitmap = 384,
     .roles = RemotelyFed | RemoteCommanded | TestScreen | PointSource | NoApplicationVersion | Monitored |
              Documented | NoDeviceName | NoAlarms | NoAssignmentCounts | NoCalibrateEntry | NetworkGroupMember |
              UnknownToEarlyVN36B | SpeedDrive,
     .preCommission = PreCommissionCheck::Required, .counterReset = CounterReset::PluginScreen,
     .palette = {32975, 17},
     .monitor = {"TKVFD Monitoring"}},
    {.type = ctype::VN36A, .name = "VN36A Building Manager", .nameGivesType = true, .acronym = "VN36A",
     .namePrefix = "VN36A_", .plugin = "HMRDLL", .pluginDelivered = true, .catalogue = "VN36AGeneric.mdb",
     .bitmap = 230, .networkLimit = 4,
     .roles = RemotelyFed | BuildingManager | ScheduleMaster | lock | screens | RestoreRepair | LogReader |
              Monitored | Documented | NamedPoints | SelectiveUpload | UploadChecked | NoAssignmentCounts |
              NoManagerListMember,
     .inUseNvIndex = 11, .fileTransfer = lonFiles, .projectTimes = {2, 4, 3}, .clock = {"nviTimeIn", 9, 10},
     .timeMaster = {"nvoTimeOut", -100}, .scheduleInput = "nviTodEvent", .preCommission = optionalCheck,
     .wholeFileIndicesFrom = "2.4", .wholeFiles = kVN36AWholeFiles, .counterReset = CounterReset::ByNV,
     .palette = {32844, 2},
     .monitor = {"Vireon 36A Building Manager Monitoring", MonitorPages::BuildingManager}},
    {.type = ctype::RIO, .name = "VN31 RIO", .nameGivesType = true, .acronym = "RIO", .namePrefix = "RIO_",
     .plugin = "Remoteio", .pluginDelivered = true, .catalogue = "RioGeneric.mdb", .bitmap = 232,
     .roles = vn31 | screens | vn36bTarget | RestoreRepair | Monitored | Documented | NoAssignmentCounts |
              NetworkGroupMember | NoManagerListMember | NoBypassLogChoice,
     .inUseNvIndex = 31, .fileTransfer = memoryFiles, .projectTimes = {2, 28, 27}, .scheduleInput = "nviTodEvent",
     .palette = {32838, 0},
     .monitor = {"RIO Monitoring", MonitorPages::RemoteIO}},
    {.type = ctype::Keypane, .name = "VN36 Keypane", .nameGivesType = true, .acronym = "Keypane", .namePrefix = "KP_",
     .plugin = "Keypane", .catalogue = "KPGeneric.mdb", .bitmap = 299,
     .roles = lock | TestScreen | RestoreRepair | OperatorDisplay | Documented | NoAlarms | NoAssignmentCounts |
              noToolEntries | NetworkGroupMember,
     .inUseNvIndex = 0, .palette = {32842, 5}},
    {.type = ctype::FCU, .name = "VN31 FCU2", .nameGivesType = true, .acronym = "FCU", .namePrefix = "FCU_",
     .plugin = "Fancoil", .pluginDelivered = true, .catalogue = "fcuGeneric.mdb", .bitmap = 238,
     .roles = RemotelyFed | RemoteCommanded | vn31 | screens | vn36bTarget | RestoreRepair | Monitored |
              Documented | NetworkGroupMember,
     .modelBytes = {{4, 5, 6, 7}, 4, 4}, .inUseNvIndex = 11, .projectTimes = {2, 20, 21},
     .scheduleInput = "nviTodEvent", .hardwareModel = {"nvoSensor", "ub_hard_config", false, 4, 8},
     .preCommission = optionalCheck, .palette = {32879, 12},
     .monitor = {"FCU2 Monitoring"}, .wirelessSensor = {6, "nviManOccCmd"}},
    {.type = ctype::HYD, .name = "VN31 HYD", .nameGivesType = true, .acronym = "HYD", .namePrefix = "HYD_",
     .plugin = "Hydrix", .pluginDelivered = true, .catalogue = "HydGeneric.mdb", .bitmap = 367,
     .roles = RemotelyFed | RemoteCommanded | vn31 | screens | vn36bTarget | RestoreRepair | Monitored |
              Documented | NetworkGroupMember,
     .modelBytes = {{1, 2}, 2, 2}, .inUseNvIndex = 11, .projectTimes = {2, 20, 21}, .scheduleInput = "nviTodEvent",
     .hardwareModel = {"nvoSensor", "ub_hard_config", false, 1, 2}, .preCommission = optionalCheck,
     .palette = {32940, 14},
     .monitor = {"HYD2 Monitoring"}, .wirelessSensor = {5, "nviManOccCmd"}},
    {.type = ctype::KQRS1, .name = "KQRS1", .acronym = "KQRS1", .plugin = "kqrs1dll", .bitmap = 231,
     .roles = lock | screens | RestoreRepair},
    {.type = ctype::UnitVent, .name = "VN31 UnitVent", .nameGivesType = true, .acronym = "UnitVent", .namePrefix = "UV_",
     .plugin = "Ventrix", .pluginDelivered = true, .catalogue = "UVGeneric.mdb", .bitmap = 326,
     .roles = RemotelyFed | vn31 | screens | vn36bTarget | RestoreRepair | Monitored | Documented |
              NetworkGroupMember,
     .inUseNvIndex = 11, .fileTransfer = memoryFiles, .heartbeats = kUnitVentHeartbeats,
     .scheduleInput = "nviTodEvent", .preCommission = optionalCheck, .palette = {32882, 6},
     .monitor = {"Unit Ventilator Monitoring"}, .wirelessSensor = {2, "nviOccManCmd"}},
    {.type = ctype::KQRS2, .name = "KQRS2", .acronym = "KQRS2", .plugin = "kqrs2dll", .bitmap = 301,
     .roles = lock | screens | RestoreRepair},
    {.type = ctype::CHC, .name = "VN31 CHC1", .nameGivesType = true, .acronym = "CHC", .namePrefix = "CHC_",
     .plugin = "Chillceil", .pluginDelivered = true, .catalogue = "CHCGeneric.mdb", .bitmap = 369,
     .roles = RemotelyFed | RemoteCommanded | vn31 | screens | vn36bTarget | RestoreRepair | Monitored |
              Documented | NetworkGroupMember,
     .modelBytes = {{3, 4, 5}, 3, 3}, .inUseNvIndex = 11, .projectTimes = {2, 20, 21}, .scheduleInput = "nviTodEvent",
     .preCommission = optionalCheck, .palette = {32941, 13},
     .monitor = {"CHC Monitoring"}, .wirelessSensor = {4, "nviManOccCmd"}},
    {.type = ctype::M5100, .name = "M5100", .nameGivesType = true, .acronym = "M5100", .namePrefix = "M5100_",
     .plugin = "M5100dll", .pluginDelivered = true, .catalogue = "M5100Generic.mdb", .bitmap = 329,
     .roles = ScheduleMaster | vn31 | vn36bTarget | RestoreRepair | Monitored | Documented | NoDiagnosticsListing |
              NoDiagnosticsEntry | NoCalibrateEntry | NetworkGroupMember,
     .inUseNvIndex = 8, .fileTransfer = lonFiles, .heartbeats = kM5100Heartbeats, .clock = {"nviTime", 18, 23},
     .scheduleInput = "nviOccSchedule", .palette = {32900, 4},
     .monitor = {"M5100 Monitoring"}},
    {.type = ctype::VN36C, .name = "VN36C Plant Controller", .nameGivesType = true, .acronym = "VN36C",
     .namePrefix = "VN36C_", .plugin = "VN36CController", .pluginDelivered = true, .catalogue = "VN36CGeneric.mdb",
     .bitmap = 333,
     .roles = RemotelyFed | vn31 | screens | vn36bTarget | RestoreRepair | LogReader | Monitored |
              Documented | NamedPoints | SelectiveUpload | UploadChecked | NoManagerListMember | NoBypassLogChoice,
     .inUseNvIndex = 8, .fileTransfer = lonFiles, .projectTimes = {2, 4, 3}, .scheduleInput = "nviTodEvent",
     .wholeFileIndicesFrom = "", .wholeFiles = kVN36CWholeFiles, .counterReset = CounterReset::VN36CDialog,
     .palette = {32905, 7},
     .monitor = {"Vireon 36C Plant Controller Monitoring", MonitorPages::PlantController}},
    {.type = ctype::M5170, .name = "Wireless Receiver", .nameGivesType = true, .acronym = "M5170",
     .namePrefix = "M5170A_", .plugin = "Wavercv", .pluginDelivered = true, .catalogue = "M5170Ageneric.mdb",
     .bitmap = 353,
     .roles = WirelessReceiver | NoApplicationVersion | Monitored | Documented | NoAssignmentCounts |
              NoDiagnosticsEntry | NoCalibrateEntry | NetworkGroupMember,
     .fileTransfer = memoryFiles, .heartbeats = kM5170Heartbeats, .palette = {32936, 10},
     .monitor = {"M5170A RF Monitoring", MonitorPages::WirelessReceiver}},
    {.type = ctype::Keypane2, .name = "VN36 Keypane2", .nameGivesType = true, .acronym = "Keypane2",
     .namePrefix = "KP2_", .plugin = "Keypane2", .pluginDelivered = true, .catalogue = "KP2Generic.mdb", .bitmap = 352,
     .roles = lock | RestoreRepair | OperatorDisplay | Documented | NoAlarms | NoAssignmentCounts | noToolEntries |
              NetworkGroupMember,
     .inUseNvIndex = 0, .fileTransfer = memoryFiles, .palette = {32919, 9}},
    {.type = ctype::Tidewire, .name = "Tidewire", .nameGivesType = true, .acronym = "Tidewire",
     .namePrefix = "TIDEWIRE_", .plugin = "TWireConfig", .catalogue = "TWireGeneric.mdb", .bitmap = 378,
     .networkLimit = 6, .limitShared = serialInterfaces,
     .roles = TidewireDevice | lock | Documented | NoDeviceName | NoAlarms | NoAssignmentCounts | noToolEntries,
     .inUseNvIndex = 0, .palette = {32946, 15}},
    {.type = ctype::VN36B, .name = "VN36B", .nameGivesType = true, .acronym = "VN36B", .namePrefix = "VN36B_",
     .plugin = "vn36bconfig", .pluginDelivered = true, .catalogue = "vn36bgeneric.mdb", .bitmap = 380,
     .networkLimit = 1, .roles = VN36BDevice | lock | Documented | NoAlarms | NoAssignmentCounts | noToolEntries,
     .fixedNode = 125, .inUseNvIndex = 0, .fileTransfer = lonFiles, .palette = {32960, 16}},
    {.type = ctype::K2410, .name = "K2410 thermostat", .nameGivesType = true, .acronym = "K2410", .namePrefix = "K2410_",
     .plugin = "K2410CSdll", .pluginDelivered = true, .catalogue = "K2410CSgeneric.mdb", .bitmap = 390,
     .roles = ScheduleMaster | vn31 | screens | vn36bTarget | Monitored | Documented | NetworkGroupMember |
              UnknownToEarlyVN36B,
     .modelBytes = {{3, 4}, 2, 3}, .inUseNvIndex = 4, .fileStatusNv = "nvoFileStat", .fileTransfer = lonFiles,
     .projectTimes = {18, 18, 21}, .clock = {"nviTimeSet", 3, 12}, .timeMaster = {"nvoTime", -302},
     .scheduleInput = "nviOccSchedule", .hardwareModel = {"nvoData1", "subBaseType", false, 3, 4},
     .preCommission = optionalCheck, .palette = {32978, 18},
     .monitor = {"K2410 Monitoring", MonitorPages::Thermostat}, .alarmOutput = "nvoAlarmH"},
    {.type = ctype::VFD, .name = "Variable Frequency Drive", .nameGivesType = true, .acronym = "VFD",
     .namePrefix = "VFD_", .plugin = "Drivecfg", .pluginDelivered = true, .catalogue = "VFDGeneric.mdb", .bitmap = 354,
     .roles = RemotelyFed | RemoteCommanded | TestScreen | NoApplicationVersion | Monitored | Documented |
              NoDeviceName | NoAlarms | NoAssignmentCounts | NoCalibrateEntry | NetworkGroupMember | SpeedDrive,
     .preCommission = PreCommissionCheck::Required, .counterReset = CounterReset::PluginScreen,
     .palette = {32938, 11},
     .monitor = {"VFD Monitoring"}},
    {.type = ctype::RUDE, .name = "RUDE", .nameGivesType = true, .acronym = "RUDE", .namePrefix = "RUDE_",
     .plugin = "ADAPTCFG", .pluginDelivered = true, .catalogue = "RUDEGeneric.mdb", .bitmap = 298, .networkLimit = 6,
     .limitShared = serialInterfaces,
     .roles = SerialAdapter | lock | RestoreRepair | Documented | NoAlarms | NoAssignmentCounts | noToolEntries,
     .inUseNvIndex = 0, .palette = {32876, 3}},
    {.type = ctype::Placeholder, .name = "UNKNOWN", .catalogue = "Generic.mdb", .roles = NoDevice},
};

constexpr ControllerModel kUnknown{.roles = lock};

// The rows in use: the table, with what test scopes put in. Room is kept so that a row a scope adds
// never makes the vector grow.
std::vector<ControllerModel>& rows()
{
    static std::vector<ControllerModel> table = [] {
        std::vector<ControllerModel> all;
        all.reserve(std::size(kTable) + 16);
        all.assign(std::begin(kTable), std::end(kTable));
        return all;
    }();
    return table;
}

// What tests put in place of rows (the stand-in plug-in that serves a type); the rows stay where
// they are until dropped.
std::atomic<bool> overridden{false};
std::mutex overrideMutex;
std::map<int, ControllerModel>& overrides()
{
    static std::map<int, ControllerModel> rows;
    return rows;
}

ControllerModel* find(int type)
{
    for (ControllerModel& model : rows())
        if (model.type == type)
            return &model;
    return nullptr;
}

} // namespace

std::span<const ControllerModel> All()
{
    return rows();
}

void OverrideForTests(const ControllerModel& row)
{
    std::lock_guard lock(overrideMutex);
    overrides().insert_or_assign(row.type, row);
    overridden = true;
}

void DropOverridesForTests()
{
    std::lock_guard lock(overrideMutex);
    overridden = false;
    overrides().clear();
}

const ControllerModel& Of(int type)
{
    if (overridden) {
        std::lock_guard lock(overrideMutex);
        const auto row = overrides().find(type);
        if (row != overrides().end())
            return row->second;
    }
    const ControllerModel* model = find(type);
    return model ? *model : kUnknown;
}

bool Holds(int type)
{
    return find(type) != nullptr;
}

bool TypeFromName(const QString& name, int& type)
{
    for (const ControllerModel& model : rows())
        if (model.nameGivesType && name == QLatin1String(model.name)) {
            type = model.type;
            return true;
        }
    return false;
}

std::uint8_t CheckedModelByte(int type, std::uint8_t model)
{
    const ModelBytes& bytes = Of(type).modelBytes;
    if (bytes.count == 0)
        return model;
    const auto end = bytes.accepted.begin() + bytes.count;
    return std::find(bytes.accepted.begin(), end, model) != end ? model : bytes.fallback;
}

ScopedModel::ScopedModel(const ControllerModel& row) : m_previous(row)
{
    if (ControllerModel* existing = find(row.type)) {
        m_previous = *existing;
        *existing = row;
        return;
    }
    std::vector<ControllerModel>& all = rows();
    assert(all.size() < all.capacity());
    // Type order is kept: a row joins before the first row of a higher number.
    const auto at = std::find_if(all.begin(), all.end(), [&](const ControllerModel& m) { return m.type > row.type; });
    all.insert(at, row);
    m_added = true;
}

ScopedModel::~ScopedModel()
{
    std::vector<ControllerModel>& all = rows();
    if (m_added) {
        all.erase(std::find_if(all.begin(), all.end(),
                               [&](const ControllerModel& m) { return m.type == m_previous.type; }));
        return;
    }
    if (ControllerModel* existing = find(m_previous.type))
        *existing = m_previous;
}

} // namespace models
