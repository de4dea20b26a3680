#pragma once
// The plug-in's application: the context every export call runs in. The host frees the module after
// each call, so the call's end is the application's exit, and the exit empties the configuration
// model before anything else goes.
//
//     pluginkit::GuardedExport<keypane2::CKeypane2App>({.record = record}, 0, [](keypane2::CKeypane2App& app) {
//         return keypane2::UpdateKeypaneDatabase(app);
//     });
#include "CKeypaneContext.h"

namespace keypane2 {

class CKeypane2App : public CKeypaneContext {
public:
    CKeypane2App() = default;
    ~CKeypane2App() override { ExitInstance(); }

    // The model's devices, objects, groups, sources and the splash rows' links are gone.
    int ExitInstance();
};

} // namespace keypane2
