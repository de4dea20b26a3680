#pragma once
// The demo project ("Lumetra --make-demo"): made once in the user's data folder through the same calls
// as New Project, New Network, Add Subnet, New Controller and the Neuron ID assignment, so that it
// holds what a project made by hand holds. Its devices are those of sim/sites/demo.site.
#include "ControllerModels.h"

#include <QString>

#include <cstdint>

class CTestApp;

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

} // namespace demo

// 0 when the demo project is there afterwards (made now or before); 1 after the step that failed was
// written to the error output.
int RunMakeDemo(CTestApp& app);
