#pragma once
// SharedConfig to and from the project: the model type, nciIoSelect (terminals, inputs, line
// frequency), nciConfig (wall module, override, knob, economizer enable, main sensor), nciAux2SetPt
// (knob limits and the six loop gains) and extension record 212, the knob's range.
#include "AhContext.h"
#include "AhNVs.h"

namespace airhandler {

// The sheet's defaults (the units decide the throttling ranges).
void InitSharedDefaults(CAhContext& context);
void ReadSharedConfig(CAhContext& context, pluginkit::CImageSet& images);
// Every image is changed from what the project holds, so fields SharedConfig lacks keep their values;
// a text its list does not hold leaves its field as stored. The model and record 212 go in the store
// that runs; false when it was refused.
bool WriteSharedConfig(CAhContext& context, pluginkit::CImageSet& images);
// Record 212 from the knob text; true when stored or when the text names neither knob kind (nothing
// is written then).
bool WriteKnobRangeRecord(const CAhContext& context);

// The value rounded to that many decimals as the pages show it (halves away from zero).
double Printed(double value, int decimals);

} // namespace airhandler
