// A plant controller as a project from outside holds it: its file-variable images and extension
// records of any length and content (fuzz/FuzzImages.h), beside a building manager and a remote I/O
// module it may name. The restore's blanking of unassociated remote I/O entries and the configuration
// report (every page of the sheet read without a window) take them without fault.
#include "FuzzImages.h"
#include "GuiApplication.h"

#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "DocumentController.h"
#include "GuardedExport.h"
#include "Replication.h"
#include "VN36C.h"

#include <cstdio>

namespace {

fuzzproject::FuzzProject* project = nullptr;
fuzzimages::HostileImages* images = nullptr;
ControllerData plant;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::StartGuiApplication(argc, argv);
    project = new fuzzproject::FuzzProject;
    plant = project->add(12, ctype::VN36C);
    project->add(10, ctype::VN36A);
    project->add(13, ctype::RIO);
    namespace record = models::vn36c::record;
    images = new fuzzimages::HostileImages(
        *project, plant,
        {record::AnalogInputUnits, record::GeneralPollUnits, record::SetpointUnits, record::MathFunctionUnits,
         record::NetworkMathNames, record::LogicLoopUnits, record::NetworkPointUnits, record::MainSensorUnits,
         record::DigitalInputNames, record::ResetSensorUnits, record::RecoverySensorUnits});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    images->run(data, size, [&](FILE* report) {
        pluginkit::GuardedExport<vn36c::CVN36CContext>({.record = plant}, [&](vn36c::CVN36CContext& context) {
            vn36c::DocumentController(context, report);
        });
        pluginkit::GuardedExport<vn36c::CVN36CContext>({.record = plant}, 0, [&](vn36c::CVN36CContext& context) {
            return vn36c::BlankOutUnassociatedRioEntries(context);
        });
    });
    return 0;
}
