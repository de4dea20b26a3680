#pragma once
// The demo project ("Lumetra --make-demo"): made once in the user's data folder through the same calls
// as New Project, New Network, Add Subnet, New Controller and the Neuron ID assignment, so that it
// holds what a project made by hand holds. Its devices are those of sim/sites/demo.site.
#include <QString>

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

} // namespace demo

// 0 when the demo project is there afterwards (made now or before); 1 after the step that failed was
// written to the error output.
int RunMakeDemo(CTestApp& app);
