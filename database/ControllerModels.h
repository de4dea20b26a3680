#pragma once
// What each controller model is, by its type number: names, plug-in, catalogue, picture, limits per
// network and the roles the program asks about. Code asks this table for a role; it names a model
// (ctype::...) only where a behaviour belongs to that one model.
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

enum Role : std::uint32_t {
    BuildingManager = 1u << 0, // the VN36A: general poll, remote points, schedule, shed and alarm lists
    SerialAdapter = 1u << 1,   // the serial LON adapter (RUDE)
    TidewireDevice = 1u << 2,  // the Tidewire serial remote interface
    VN36BDevice = 1u << 3,     // reached over HTTPS, node number fixed
    ScheduleMaster = 1u << 4,  // its outputs drive schedules; may be the network's time master
    VN31Row = 1u << 5,         // its controller row carries the "VN31" mark
    InUseLock = 1u << 6,       // has an nviInUse that commissioning claims
    NoDevice = 1u << 7,        // a placeholder row: no images, object or tree item
    CalibrationScreen = 1u << 8, // its plug-in has a calibration screen (delivered or not)
    TestScreen = 1u << 9,      // its plug-in has a test (controller diagnostics) screen
    PointSource = 1u << 10,    // its outputs can be chosen as a VN36B's points
    Schedulable = 1u << 11,    // a VN36B schedule can drive it
};

// The model bytes a controller of the type may carry, and the one a value outside them becomes.
struct ModelBytes {
    std::array<std::uint8_t, 4> accepted{};
    int count = 0; // 0: any byte is kept
    std::uint8_t fallback = 0;
};

struct ControllerModel {
    int type;
    const char* name;         // display name ("UNKNOWN" for a number not in the table)
    bool nameGivesType;       // the display name maps back to this type
    const char* acronym;      // short name in texts
    const char* namePrefix;   // New Controller's suggested name; null when the dialog does not offer it
    const char* plugin;       // plug-in deliverable in "CONTROLLERDLLS"; null for none
    bool pluginDelivered;     // false: this product does not ship it (the host calls it like the others)
    const char* catalogue;    // catalogue file in "Database"; null for none
    int bitmap;               // picture resource of the network view and the palette drag; 0 none
    int networkLimit;         // at most this many in one network; 0 no limit
    std::uint32_t limitShared; // counted with every model of these roles; 0 the type alone
    std::uint32_t roles;
    int fixedNode;            // node number every controller of the model gets; 0 from the allocator
    ModelBytes modelBytes;
    int inUseNvIndex;         // catalogue index of nviInUse the file-index download renews; -1 none
    const char* fileStatusNv; // the file-transfer status NV

    bool Is(Role role) const { return (roles & role) != 0; }
    QString Name() const { return QString::fromLatin1(name); }
};

// Every model of the table, in type order.
std::span<const ControllerModel> All();
// The model of a type number; a model named "UNKNOWN" with no plug-in, catalogue or role for a
// number the table does not hold.
const ControllerModel& Of(int type);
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

} // namespace models
