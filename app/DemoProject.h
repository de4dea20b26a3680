#pragma once
// The demo project ("Lumetra --make-demo"): made once in the user's data folder through the same calls
// as New Project, New Network, Add Subnet, New Controller and the Neuron ID assignment, so that it
// holds what a project made by hand holds, its building manager, plant controller and operator display
// then set as their configuration screens set them (app/demo/). Its devices are those of
// sim/sites/demo.site.
#include "ControllerModels.h"

#include <QString>

#include <cstdint>

class CTestApp;
namespace pluginkit {
struct CallEntry;
}

namespace demo {

inline constexpr const char* kProject = "DEMO";
inline constexpr const char* kNetwork = "BUILDING_A";

struct DemoController {
    int subnet;
    const char* name;
    int type;
    const char* neuronId;
};

// The subnets in the order they are made (their numbers follow from the counters: 1, 2, ...).
inline constexpr const char* kSubnets[] = {"PLANT_ROOM", "FLOOR_1"};

// A controller of every model the palette offers, each with its device in sim/sites/demo.site, by
// subnet (1 PLANT_ROOM, 2 FLOOR_1).
inline constexpr DemoController kControllers[] = {
    {1, "VN36A_MAIN", ctype::VN36A, "04A5C1000101"},
    {1, "VN36C_PLANT", ctype::VN36C, "04A5C1000202"},
    {1, "AHU_1", ctype::DEZAD, "04A5C1000303"},
    {1, "VN36B_1", ctype::VN36B, "04A5C1000606"},
    {1, "RIO_1", ctype::RIO, "04A5C1000707"},
    {1, "M5100_1", ctype::M5100, "04A5C1000708"},
    {1, "VFD_1", ctype::VFD, "04A5C100070E"},
    {1, "TKVFD_1", ctype::TKVFD, "04A5C1000712"},
    {1, "TIDEWIRE_1", ctype::Tidewire, "04A5C1000711"},
    {2, "FCU_101", ctype::FCU, "04A5C1000404"},
    {2, "ADAPTER_1", ctype::RUDE, "04A5C1000505"},
    {2, "KP_1", ctype::Keypane, "04A5C1000709"},
    {2, "UV_1", ctype::UnitVent, "04A5C100070A"},
    {2, "VAV_1", ctype::VAVII, "04A5C100070B"},
    {2, "KP2_1", ctype::Keypane2, "04A5C100070C"},
    {2, "RX_1", ctype::M5170, "04A5C100070D"},
    {2, "CHC_1", ctype::CHC, "04A5C100070F"},
    {2, "HYD_1", ctype::HYD, "04A5C1000710"},
    {2, "K2410_1", ctype::K2410, "04A5C1000713"},
};

// What the engineer sets in a configuration screen before a model will commission, stored as that
// screen stores it: the drives refuse to commission without a nominal speed (300 to 20000 rpm).
struct DemoSetting {
    const char* controller;
    const char* nv;
    const char* field;
    std::uint16_t value;
};

inline constexpr DemoSetting kSettings[] = {
    {"VFD_1", "nciNmlSpeed", "nciNmlSpeed", 1450},
    {"TKVFD_1", "nciNmlSpeed", "nciNmlSpeed", 1450},
};

// What the building manager, the plant controller and the operator display are set to, by the names
// their configuration screens and the logs, monitor and display show.
inline constexpr const char* kBuildingManager = "VN36A_MAIN";
inline constexpr const char* kPlantController = "VN36C_PLANT";
inline constexpr const char* kDisplay = "KP2_1";
inline constexpr const char* kMappedController = "FCU_101";

// The building manager: two air temperatures, the supply air valve and fan, two schedules with a
// holiday and an exception, a control loop on the supply air, the two fans' start/stop loops, an
// analog alarm and the fan coil's alarms mapped to it, two trends and the fans' run times.
inline constexpr const char* kSupplyAirTemp = "Supply Air Temp";
inline constexpr const char* kReturnAirTemp = "Return Air Temp";
inline constexpr const char* kSupplyAirValve = "Supply Air Valve";
inline constexpr const char* kSupplyFanRelay = "Supply Fan Relay";
inline constexpr const char* kExhaustFanRelay = "Exhaust Fan Relay";
inline constexpr const char* kSupplyFan = "Supply Fan";
inline constexpr const char* kExhaustFan = "Exhaust Fan";
inline constexpr const char* kOfficeHours = "Office Hours";
inline constexpr const char* kPlantHours = "Plant Hours";
inline constexpr const char* kNewYear = "New Year";
inline constexpr const char* kYearEndShutdown = "Year End Shutdown";
inline constexpr const char* kSupplyAirLoop = "Supply Air";
inline constexpr const char* kSupplyAirAlarm = "Supply Air Limits";
inline constexpr const char* kSupplyAirTrend = "Supply Air Trend";
inline constexpr const char* kReturnAirTrend = "Return Air Trend";
inline constexpr const char* kSupplyFanHours = "Supply Fan Hours";
inline constexpr const char* kExhaustFanHours = "Exhaust Fan Hours";

// The plant controller: the hot water supply and the outdoor air, the pump's override switch, the
// boiler's two stages and the pump's relay, a frost limit, and a control loop, a logic loop and a
// start/stop loop on them.
inline constexpr const char* kHotWaterTemp = "HW Supply Temp";
inline constexpr const char* kOutdoorAirTemp = "Outdoor Air Temp";
inline constexpr const char* kPumpOverride = "Pump Override";
inline constexpr const char* kBoilerStage1 = "Boiler Stage 1";
inline constexpr const char* kBoilerStage2 = "Boiler Stage 2";
inline constexpr const char* kHotWaterPumpRelay = "HW Pump Relay";
inline constexpr const char* kFrostLimit = "Frost Limit";
inline constexpr const char* kHotWaterLoop = "HW Supply";
inline constexpr const char* kFrostLoop = "Frost Protect";
inline constexpr const char* kHotWaterPump = "HW Pump";

// The operator display: one group with the building manager, its supply air loop and the plant's
// hot water loop and pump.
inline constexpr const char* kDisplayGroup = "Plant Room";

// Each configured as its configuration screen's OK stores it, through the plug-in's own core, with
// the settings the host hands the screen; empty when done, else what could not be set.
QString ConfigureBuildingManager(const pluginkit::CallEntry& entry);
QString ConfigurePlantController(const pluginkit::CallEntry& entry);
QString ConfigureDisplay(const pluginkit::CallEntry& entry);

} // namespace demo

// 0 when the demo project is there afterwards (made now or before); 1 after the step that failed was
// written to the error output.
int RunMakeDemo(CTestApp& app);
