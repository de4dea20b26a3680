// An operator display as a project from outside holds it: the records its memory files are made of
// (device list, objects, groups, splash rows, pass codes, units status), any length and content
// (fuzz/FuzzImages.h), beside the controllers it may show. Its load, the restore's update and units
// status repair, the follow-up when a shown controller changes, and its configuration summary take
// them without fault.
#include "FuzzImages.h"

#include "CKeypane2App.h"
#include "ControllerModels.h"
#include "GuardedExport.h"
#include "HostChecks.h"
#include "KeypaneReport.h"

#include <cstdio>

namespace {

fuzzproject::FuzzProject* project = nullptr;
fuzzimages::HostileImages* images = nullptr;
ControllerData display;
ControllerData manager;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    display = project->add(20, ctype::Keypane2);
    manager = project->add(10, ctype::VN36A);
    project->add(12, ctype::VN36C);
    project->add(14, ctype::M5100);
    project->add(15, ctype::K2410);
    images = new fuzzimages::HostileImages(*project, display, {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 32768)
        return 0;
    using keypane2::CKeypane2App;
    images->run(data, size, [&](FILE* report) {
        pluginkit::GuardedExport<CKeypane2App>({.record = display}, [&](CKeypane2App& kp) {
            keypane2::WriteConfigurationSummary(kp, report);
        });
        pluginkit::GuardedExport<CKeypane2App>({.record = display}, 0,
                                               [](CKeypane2App& kp) { return keypane2::UpdateUnitStatusImages(kp); });
        pluginkit::GuardedExport<CKeypane2App>({.record = display}, 0,
                                               [](CKeypane2App& kp) { return keypane2::UpdateKeypaneDatabase(kp); });
        pluginkit::GuardedExport<CKeypane2App>({.record = manager}, 0, [&](CKeypane2App& kp) {
            return keypane2::CheckIfNodeConfigured(kp, manager, 0, nullptr, false);
        });
    });
    return 0;
}
