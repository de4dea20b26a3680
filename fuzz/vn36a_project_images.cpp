// A building manager as a project from outside holds it: its file-variable images and extension
// records of any length and content (fuzz/FuzzImages.h), beside a fan coil it may point at. The
// restore's repair of the plug-in and its configuration report take them without fault.
#include "FuzzImages.h"

#include "CHmrContext.h"
#include "ConfigReport.h"
#include "ControllerModels.h"
#include "GuardedExport.h"
#include "Repair.h"
#include "VN36A.h"

#include <cstdio>

namespace {

fuzzproject::FuzzProject* project = nullptr;
fuzzimages::HostileImages* images = nullptr;
ControllerData manager;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    manager = project->add(10, ctype::VN36A);
    project->add(11, ctype::FCU);
    namespace record = models::vn36a::record;
    images = new fuzzimages::HostileImages(
        *project, manager,
        {record::AnalogInputUnits, record::ExceptionNames, record::RuntimeNames, record::TrendNames,
         record::BypassLogNames, record::DigitalAlarmNames, record::AnalogAlarmNames, record::LogicFunctionUnits,
         record::ControlLoopUnits, record::DigitalInputNames});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 16384)
        return 0;
    images->run(data, size, [&](FILE* report) {
        pluginkit::GuardedExport<vn36a::CHmrContext>({.record = manager}, [&](vn36a::CHmrContext& context) {
            vn36a::DocumentController(context, report);
        });
        pluginkit::GuardedExport<vn36a::CHmrContext>({}, 0, [&](vn36a::CHmrContext& context) {
            return vn36a::RepairRestoredProject(context, QStringLiteral("Fuzz_Restore.log"));
        });
    });
    return 0;
}
