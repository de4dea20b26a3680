#pragma once
// What each controller model is, by its type number: names, plug-in, catalogue, picture, limits per
// network, the NVs the host reaches by number and the roles the program asks about. Code asks this
// table for a role or a column; it names a model (ctype::...) only where a behaviour belongs to that
// one model, and keeps no list of type numbers of its own. Adding a model is a row here and its
// catalogue SQL in database/catalogue/.
#include <QString>

#include <array>
#include <cstdint>
#include <span>

// The shared controller type numbers.
namespace ctype {
inline constexpr int VAV1 = 0;
inline constexpr int DEZAD = 1;
inline constexpr int FCU1 = 2;
inline constexpr int VAVII = 3;
inline constexpr int TKVFD = 4;
inline constexpr int VN36A = 5;
inline constexpr int RIO = 6;
inline constexpr int Keypane = 8;
inline constexpr int FCU = 10;
inline constexpr int HYD = 11;
inline constexpr int KQRS1 = 18;
inline constexpr int UnitVent = 19;
inline constexpr int KQRS2 = 21;
inline constexpr int CHC = 22;
inline constexpr int M5100 = 23;
inline constexpr int VN36C = 30;
inline constexpr int M5170 = 34;
inline constexpr int Keypane2 = 35;
inline constexpr int Tidewire = 42;
inline constexpr int VN36B = 43;
inline constexpr int K2410 = 46;
inline constexpr int VFD = 66;
inline constexpr int RUDE = 201;
// A row that stands for no device: no images, no object, no tree item.
inline constexpr int Placeholder = 255;
} // namespace ctype

namespace models {

enum Role : std::uint64_t {
    BuildingManager = 1ull << 0,  // the VN36A: general poll, remote points, schedule, shed and alarm lists
    SerialAdapter = 1ull << 1,    // the serial LON adapter (RUDE)
    TidewireDevice = 1ull << 2,   // the Tidewire serial remote interface
    VN36BDevice = 1ull << 3,      // reached over HTTPS, node number fixed
    ScheduleMaster = 1ull << 4,   // its outputs drive schedules
    VN31Row = 1ull << 5,          // its controller row carries the "VN31" mark
    InUseLock = 1ull << 6,        // has an nviInUse that commissioning claims (at inUseNvIndex)
    NoDevice = 1ull << 7,         // a placeholder row: no images, object or tree item
    CalibrationScreen = 1ull << 8, // its plug-in has a calibration screen (delivered or not)
    TestScreen = 1ull << 9,       // its plug-in has a test (controller diagnostics) screen
    PointSource = 1ull << 10,     // the VN36B's alarms, trends and load overrides may take its points
    Schedulable = 1ull << 11,     // a VN36B global schedule may be assigned to it
    Sheddable = 1ull << 12,       // a VN36B demand-limit load may shed it whole
    NoApplicationVersion = 1ull << 13, // carries no nciApplVer stamp of the commission
    RestoreRepair = 1ull << 14,   // its plug-in's RepairRestoredProject is called after a restore
    LogReader = 1ull << 15,       // its plug-in reads its logs for the logs library
    OperatorDisplay = 1ull << 16, // a display that shows other controllers' points; nothing to upload
    Monitored = 1ull << 17,       // the monitoring library shows it
    Documented = 1ull << 18,      // its plug-in writes a section of the project documentation
    NamedPoints = 1ull << 19,     // names its points and loops in "User_Attribute_Name_Table" and "Object_Name_Table"
    NoDeviceName = 1ull << 20,    // the tool neither reads nor writes the device's nciDeviceName
    NoAlarms = 1ull << 21,        // keeps no alarms of its own to read
    NoAssignmentCounts = 1ull << 22, // the restore leaves its schedule and shed counts alone
    NoMonitorEntry = 1ull << 23,  // Monitor is not offered for it
    NoDiagnosticsListing = 1ull << 24, // the controller choosers of diagnostics and calibration leave it out
    NoDiagnosticsEntry = 1ull << 25, // Controller Diagnostics is not offered for it
    NoCalibrateEntry = 1ull << 26, // Calibrate is not offered for it
    NetworkGroupMember = 1ull << 27, // a network group may hold its points
    SelectiveUpload = 1ull << 28, // the upload asks whether to choose the file variables it reads
    NoManagerListMember = 1ull << 29, // never a member of a building manager's schedule or shed lists
    UnknownToEarlyVN36B = 1ull << 30, // a VN36B of version 02.01.00 or earlier does not take it
    SpeedDrive = 1ull << 31,      // a variable-speed drive: its speed limits are shown as they are read
    RemoteCommanded = 1ull << 32, // a building manager's remote point commands it (through nvoRemoteCmd) rather than reads it
    WirelessReceiver = 1ull << 33, // feeds wall modules' readings to controllers; its "nvoAlarm" tells of low batteries
    NoBypassLogChoice = 1ull << 34, // a building manager's bypass log does not offer it by name (a VN36C: by its loops)
    RemotelyFed = 1ull << 35,     // another controller's remote points may be bound into its bindable inputs
    UploadChecked = 1ull << 36,   // its plug-in says whether it reads what an upload brought before it is kept
};
// The interfaces through which the program reaches a network.
inline constexpr std::uint64_t Interface = SerialAdapter | TidewireDevice | VN36BDevice;

// How a model's file variables travel ("HasFileVariables" of its catalogue says the same).
enum class FileTransfer : std::uint8_t { None = 0, LonFileTransfer = 1, MemoryFiles = 2, Both = 3 };

// The NVs the commission writes the project's times into, by catalogue index: the refresh time into
// the first two, the failure-detect time into the third. All 0: the model takes none.
struct ProjectTimeNvs {
    short refreshA = 0, refreshB = 0, failure = 0;
    bool Any() const { return refreshA != 0 || refreshB != 0 || failure != 0; }
};

// A file variable holding one time in tenths of a second that the commission refreshes.
struct HeartbeatImage {
    const char* fileVariable;
    const char* field;
    bool failureDetectTime; // else the refresh time
};

// A file that the full download writes whole, and its size in bytes.
struct WholeFile {
    int fileIndex;
    int size;
};

// The clock of a model that keeps time for the network: the input that sets it (which the time
// master's binding feeds) and the output it is read from.
struct NetworkClock {
    const char* input = nullptr;
    short inputIndex = -1;
    short outputIndex = -1;
    bool Any() const { return input != nullptr; }
};

// What a time master binds to the clocks of the network.
struct TimeMasterOutput {
    const char* output = nullptr;
    int explicitBinding = 0;
};

// Where a model reports its hardware model, and the values an upload accepts (0, 0: any).
struct HardwareModel {
    const char* nv = nullptr;
    const char* field = nullptr;
    bool checkedBeforeCommission = false;
    int uploadLow = 0, uploadHigh = 0;
};

// The plug-in's check before anything is downloaded.
enum class PreCommissionCheck : std::uint8_t { None, Optional, Required /* a plug-in without it ends the run */ };

// How the counters and run times of a model are reset.
enum class CounterReset : std::uint8_t { None, ByNV /* the shell's dialog */, VN36CDialog, PluginScreen };

// The model bytes a controller of the type may carry, and the one a value outside them becomes.
struct ModelBytes {
    std::array<std::uint8_t, 4> accepted{};
    int count = 0; // 0: any byte is kept
    std::uint8_t fallback = 0;
};

// The palette button of the project toolbar that drags the model: its command id (a resource
// number, like the picture's); command 0: none.
struct PaletteButton {
    int command = 0;
    int position = 0; // place on the toolbar, from 0
};

// The monitoring library's sheet of a model: its caption (the help keyword of its pages; none: no
// sheet) and which tabs model pages take instead of the template page.
enum class MonitorPages : std::uint8_t {
    Template,         // a template page per tab
    BuildingManager,  // tab 1: local inputs and error log
    RemoteIO,         // the remote I/O page after the tabs
    PlantController,  // tab 0: local inputs and error log
    WirelessReceiver, // tab 1: the wireless sensor page
    Thermostat,       // by each tab's template type
};
struct MonitorSheet {
    const char* caption = nullptr;
    MonitorPages pages = MonitorPages::Template;
    // The catalogue tab whose place a model page takes; -1 when every tab is a template page (a
    // thermostat's tabs choose by their template types).
    int ModelPageTab() const
    {
        switch (pages) {
        case MonitorPages::BuildingManager:
        case MonitorPages::WirelessReceiver:
            return 1;
        case MonitorPages::PlantController:
            return 0;
        default:
            return -1;
        }
    }
};

// What a wireless receiver's wall module may feed on a model: its place among the controllers a
// sensor may be assigned to (from 1; 0: none of the model) and the input its occupancy command goes
// to (the space temperature and set point go to "nviSpaceTemp" and "nviSetPoint").
struct WirelessSensorTarget {
    int order = 0;
    const char* occupancyInput = "nviManOcc";
    bool Any() const { return order != 0; }
};

struct ControllerModel {
    int type = -1;
    const char* name = "UNKNOWN";    // display name ("UNKNOWN" for a number not in the table)
    bool nameGivesType = false;      // the display name maps back to this type
    const char* acronym = "";        // short name in texts
    const char* namePrefix = nullptr; // suggested name of a new or found controller; null when none is offered
    const char* plugin = nullptr;    // plug-in deliverable in "CONTROLLERDLLS"; null for none
    bool pluginDelivered = false;    // false: this product does not ship it (the host calls it like the others)
    const char* catalogue = nullptr; // catalogue file in "Database"; null for none
    int bitmap = 0;                  // picture resource of the network view and the palette drag; 0 none
    int networkLimit = 0;            // at most this many in one network; 0 no limit
    std::uint64_t limitShared = 0;   // counted with every model of these roles; 0 the type alone
    std::uint64_t roles = 0;
    int fixedNode = 0;               // node number every controller of the model gets; 0 from the allocator
    ModelBytes modelBytes{};
    int inUseNvIndex = -1;           // catalogue index of nviInUse (InUseLock); -1 none
    const char* fileStatusNv = "nvoFileStatus"; // the file-transfer status NV
    FileTransfer fileTransfer = FileTransfer::None;
    ProjectTimeNvs projectTimes{};
    std::span<const HeartbeatImage> heartbeats{};
    NetworkClock clock{};
    TimeMasterOutput timeMaster{};
    const char* scheduleInput = nullptr; // the input a VN36B global schedule binds; null: "nviTodEvent"
    HardwareModel hardwareModel{};
    PreCommissionCheck preCommission = PreCommissionCheck::None;
    // The application version from which a full download writes whole file indices; null: never,
    // "": any version.
    const char* wholeFileIndicesFrom = nullptr;
    // Those files with their sizes; the catalogue's file map of each lies over it without gap or
    // overlap (database/catalogue/checks.sql holds the catalogue to it).
    std::span<const WholeFile> wholeFiles{};
    CounterReset counterReset = CounterReset::None;
    PaletteButton palette{};
    MonitorSheet monitor{};
    WirelessSensorTarget wirelessSensor{};
    // The output a building manager's alarm mapping binds to its "nviAlarm".
    const char* alarmOutput = "nvoAlarm";

    bool Is(std::uint64_t role) const { return (roles & role) != 0; }
    QString Name() const { return QString::fromLatin1(name); }
    QString Plugin() const { return QString::fromLatin1(plugin); }
    QString ScheduleInput() const
    {
        return QString::fromLatin1(scheduleInput ? scheduleInput : "nviTodEvent");
    }
    // The size of a file the model's download writes whole; 0 for any other file.
    int WholeFileSize(int fileIndex) const
    {
        for (const WholeFile& file : wholeFiles)
            if (file.fileIndex == fileIndex)
                return file.size;
        return 0;
    }
};

// Every model of the table, in type order.
std::span<const ControllerModel> All();
// The model of a type number; a model named "UNKNOWN" with no plug-in, catalogue or role but the
// in-use lock for a number the table does not hold.
const ControllerModel& Of(int type);
// Whether the table has a row of the number.
bool Holds(int type);
// The type whose display name is exactly the name (letter case counts), when the name maps back.
bool TypeFromName(const QString& name, int& type);
// Tests only: a row that answers in place of its type's (the test says which stand-in plug-in serves
// the type) until the overrides are dropped. Of() gives it; All() keeps the shipped rows.
void OverrideForTests(const ControllerModel& row);
void DropOverridesForTests();
// Brings a model byte into the range of the type.
std::uint8_t CheckedModelByte(int type, std::uint8_t model);
// Whether one more controller of the type fits in a network that already holds countOfType(t)
// controllers of each type t.
template <class CountOfType> bool LimitAllows(int type, CountOfType countOfType)
{
    const ControllerModel& model = Of(type);
    if (model.networkLimit == 0)
        return true;
    int count = 0;
    if (model.limitShared == 0) {
        count = countOfType(type);
    } else {
        for (const ControllerModel& other : All())
            if (other.roles & model.limitShared)
                count += countOfType(other.type);
    }
    return count < model.networkLimit;
}

// A row that stands in for the table's row of its type, or joins the table when the type has none,
// for as long as the object lives: the seam through which a test adds a model by its row alone.
// Scopes end in the reverse order of their start, on the thread that uses the table.
class ScopedModel {
public:
    explicit ScopedModel(const ControllerModel& row);
    ~ScopedModel();
    ScopedModel(const ScopedModel&) = delete;
    ScopedModel& operator=(const ScopedModel&) = delete;

private:
    ControllerModel m_previous;
    bool m_added = false;
};

} // namespace models
