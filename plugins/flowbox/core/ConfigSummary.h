#pragma once
// The configuration summary to and from the project: the model-type byte, "nciConfig" (pressure,
// reheat, flow control, override, wall-module set point, line frequency), "nciIoSelect" (inputs
// and the eight output pins) and "Vav2Miscellaneous" (the metric flow unit), with the texts derived
// from them at load (box, wall module, fan, Aux and Free types, the pin counts).
#include "VavContext.h"
#include "VavFVs.h"

namespace flowbox {

// Every summary field to its default; 8 pins, 6 of them used. The metric flow unit stays.
void SetDefaultConfigTexts(CVavContext& context);
// Reads the summary and derives the dependent texts; returns 1.
int LoadConfiguration(CVavContext& context, pluginkit::CImageSet& images);
// Writes the summary into the images (each changed from what the project holds, so fields the
// summary lacks keep their values) and the model byte, in the store that runs. A field whose text is
// still the one loaded keeps its stored value, and a text its list lacks leaves the field as stored.
// False when the model could not be stored.
bool SaveConfiguration(CVavContext& context, pluginkit::CImageSet& images);

void DeriveBoxType(CVavContext& context);
void DeriveWallModuleType(CVavContext& context);
void DeriveFanType(CVavContext& context);
void CountDigitalOutputs(CVavContext& context);
void DeriveAuxOutputTypes(CVavContext& context);

} // namespace flowbox
