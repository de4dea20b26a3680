#include "ControllerModels.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace models {

namespace {

constexpr std::uint32_t lock = InUseLock;
constexpr std::uint32_t vn31 = VN31Row | InUseLock;
constexpr std::uint32_t screens = CalibrationScreen | TestScreen;
// Its outputs are a VN36B's points and a VN36B schedule can drive it.
constexpr std::uint32_t points = PointSource | Schedulable;
constexpr std::uint32_t serialInterfaces = SerialAdapter | TidewireDevice;
constexpr ModelBytes anyModel{};
constexpr const char* fileStatus = "nvoFileStatus";

// clang-format off
constexpr ControllerModel table[] = {
    //type                name                               back   acronym     prefix       plug-in             shipped catalogue             bitmap limit shared            roles                                              node model bytes           in-use status
    {ctype::VAV1,        "VAV1",                            false, "VAV1",     nullptr,     nullptr,            false, nullptr,              0,   0, 0,                lock,                                              0,   anyModel,             -1, fileStatus},
    {ctype::DEZAD,       "VN31 DEZAD",                      true,  "DEZAD",    "RERIV_",    "Airhandler",       true,  "RERIVGeneric.mdb",   233, 0, 0,                vn31 | screens | points,                           0,   anyModel,             -1, fileStatus},
    {ctype::FCU1,        "FCU1",                            false, "FCU1",     nullptr,     nullptr,            false, nullptr,              0,   0, 0,                vn31,                                              0,   anyModel,             -1, fileStatus},
    {ctype::VAVII,       "VN31 VAV II",                     true,  "VAV II",   "VAV II_",   "Flowbox",          true,  "VAV2Generic.mdb",    239, 0, 0,                vn31 | screens | points,                           0,   {{1, 3}, 2, 3},       -1, fileStatus},
    {ctype::TKVFD,       "TK Variable Frequency Converter", true,  "TK VFD",   "TKVFD_",    "TKVFD_Controller", true,  "Vfd_TK_generic.mdb", 384, 0, 0,                TestScreen | PointSource,                          0,   anyModel,             -1, fileStatus},
    {ctype::VN36A,       "VN36A Building Manager",          true,  "VN36A",    "VN36A_",    "HMRDLL",           true,  "VN36AGeneric.mdb",   230, 4, 0,                BuildingManager | ScheduleMaster | lock | screens, 0,   anyModel,             11, fileStatus},
    {ctype::RIO,         "VN31 RIO",                        true,  "RIO",      "RIO_",      "Remoteio",         true,  "RioGeneric.mdb",     232, 0, 0,                vn31 | screens | points,                           0,   anyModel,             -1, fileStatus},
    {ctype::Keypane,     "VN36 Keypane",                    true,  "Keypane",  "KP_",       "Keypane",          false, "KPGeneric.mdb",      299, 0, 0,                lock | TestScreen,                                 0,   anyModel,             -1, fileStatus},
    {ctype::FCU,         "VN31 FCU2",                       true,  "FCU",      "FCU_",      "Fancoil",          true,  "fcuGeneric.mdb",     238, 0, 0,                vn31 | screens | points,                           0,   {{4, 5, 6, 7}, 4, 4}, -1, fileStatus},
    {ctype::HYD,         "VN31 HYD",                        true,  "HYD",      "HYD_",      "Hydrix",           true,  "HydGeneric.mdb",     367, 0, 0,                vn31 | screens | points,                           0,   {{1, 2}, 2, 2},       -1, fileStatus},
    {ctype::KQRS1,       "KQRS1",                           false, "KQRS1",    nullptr,     "kqrs1dll",         false, nullptr,              231, 0, 0,                lock | screens,                                    0,   anyModel,             -1, fileStatus},
    {ctype::UnitVent,    "VN31 UnitVent",                   true,  "UnitVent", "UV_",       "Ventrix",          true,  "UVGeneric.mdb",      326, 0, 0,                vn31 | screens | points,                           0,   anyModel,             -1, fileStatus},
    {ctype::KQRS2,       "KQRS2",                           false, "KQRS2",    nullptr,     "kqrs2dll",         false, nullptr,              301, 0, 0,                lock | screens,                                    0,   anyModel,             -1, fileStatus},
    {ctype::CHC,         "VN31 CHC1",                       true,  "CHC",      "CHC_",      "Chillceil",        true,  "CHCGeneric.mdb",     369, 0, 0,                vn31 | screens | points,                           0,   {{3, 4, 5}, 3, 3},    -1, fileStatus},
    {ctype::M5100,       "M5100",                           true,  "M5100",    "M5100_",    "M5100dll",         true,  "M5100Generic.mdb",   329, 0, 0,                ScheduleMaster | vn31 | points,                    0,   anyModel,             -1, fileStatus},
    {ctype::VN36C,       "VN36C Plant Controller",          true,  "VN36C",    "VN36C_",    "VN36CController",  true,  "VN36CGeneric.mdb",   333, 0, 0,                vn31 | screens | points,                           0,   anyModel,             8,  fileStatus},
    {ctype::M5170,       "Wireless Receiver",               true,  "M5170",    "M5170A_",   "Wavercv",          true,  "M5170Ageneric.mdb",  353, 0, 0,                0,                                                 0,   anyModel,             -1, fileStatus},
    {ctype::Keypane2,    "VN36 Keypane2",                   true,  "Keypane2", "KP2_",      "Keypane2",         true,  "KP2Generic.mdb",     352, 0, 0,                lock,                                              0,   anyModel,             -1, fileStatus},
    {ctype::Tidewire,    "Tidewire",                        true,  "Tidewire", "TIDEWIRE_", "TWireConfig",      false, "TWireGeneric.mdb",   378, 6, serialInterfaces, TidewireDevice | lock,                             0,   anyModel,             -1, fileStatus},
    {ctype::VN36B,       "VN36B",                           true,  "VN36B",    "VN36B_",    "vn36bconfig",      true,  "vn36bgeneric.mdb",   380, 1, 0,                VN36BDevice | lock,                                125, anyModel,             -1, fileStatus},
    {ctype::K2410,       "K2410 thermostat",                true,  "K2410",    "K2410_",    "K2410CSdll",       true,  "K2410CSgeneric.mdb", 390, 0, 0,                ScheduleMaster | vn31 | screens | points,          0,   {{3, 4}, 2, 3},       -1, "nvoFileStat"},
    {ctype::VFD,         "Variable Frequency Drive",        true,  "VFD",      "VFD_",      "Drivecfg",         true,  "VFDGeneric.mdb",     354, 0, 0,                TestScreen,                                        0,   anyModel,             -1, fileStatus},
    {ctype::RUDE,        "RUDE",                            true,  "RUDE",     "RUDE_",     "ADAPTCFG",         true,  "RUDEGeneric.mdb",    298, 6, serialInterfaces, SerialAdapter | lock,                              0,   anyModel,             -1, fileStatus},
    {ctype::Placeholder, "UNKNOWN",                         false, "",         nullptr,     nullptr,            false, "Generic.mdb",        0,   0, 0,                NoDevice,                                          0,   anyModel,             -1, fileStatus},
};
// clang-format on

constexpr ControllerModel unknown{-1, "UNKNOWN", false, "", nullptr, nullptr, false, nullptr, 0, 0, 0, lock, 0, anyModel, -1,
                                  fileStatus};

// What tests put in place of shipped rows; the rows stay where they are until dropped.
std::atomic<bool> overridden{false};
std::mutex overrideMutex;
std::map<int, ControllerModel>& overrides()
{
    static std::map<int, ControllerModel> rows;
    return rows;
}

} // namespace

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

std::span<const ControllerModel> All()
{
    return table;
}

const ControllerModel& Of(int type)
{
    if (overridden) {
        std::lock_guard lock(overrideMutex);
        const auto row = overrides().find(type);
        if (row != overrides().end())
            return row->second;
    }
    for (const ControllerModel& model : table)
        if (model.type == type)
            return model;
    return unknown;
}

bool TypeFromName(const QString& name, int& type)
{
    for (const ControllerModel& model : table)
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

} // namespace models
