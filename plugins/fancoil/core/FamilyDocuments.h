#pragma once
// The module's whole-controller operations without windows: its section of the project
// documentation, and the model check before commissioning.
#include "FamilyContext.h"
#include "CImageSet.h"
#include "PageCore.h"

#include <cstdio>
#include <memory>

namespace fancoil {

// The page core of that kind (none for the WIRING page).
std::unique_ptr<PageCore> MakePageCore(PageKind kind, FamilyContext& context);

// The controller's configuration summary: the title, the shared selections, each page's section in
// the module's order, the CHC's closing line.
void WriteDocumentation(FamilyContext& context, FILE* report);
void WriteDocumentation(FamilyContext& context, FILE* report, pluginkit::CImageSet& images);

// The device's hardware code (nvoSensor.ub_hard_config) against the project's model byte; on a
// match the set-point record from the project's knob. 1 go on, 0 stop (after its message).
int PreCommission(FamilyContext& context);

// The name of the model the device's code stands for, as the mismatch message gives it.
QString ModelNameOfCode(const Variant& variant, int code);

} // namespace fancoil
