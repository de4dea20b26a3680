#pragma once
// SharedConfig to and from the project: the model type, nciIoSelect (terminals, inputs, line
// frequency), nciConfig (wall module, override, knob, economizer enable, main sensor), nciAux2SetPt
// (knob limits and the six loop gains) and extension record 212, the knob's range.
#include "AhContext.h"
#include "AhImages.h"

namespace airhandler {

// The sheet's defaults (the units decide the throttling ranges).
void InitSharedDefaults(CAhContext& context);
void ReadSharedConfig(CAhContext& context, IAhImages& images);
// Every image is changed from what the project holds, so fields SharedConfig lacks keep their values;
// a text its list does not hold leaves its field as stored.
void WriteSharedConfig(CAhContext& context, IAhImages& images);
// Record 212 from the knob text; true when stored or when the text names neither knob kind (nothing
// is written then).
bool WriteKnobRangeRecord(const CAhContext& context);

// The text of an 8-bit or bit field through its list.
QString FieldText(const CAhContext& context, const pluginkit::CConfigImage& image, const QString& field,
                  const char* list, bool bits);
// Writes the value of the text in its list; false, and the field as it was, when the list lacks it.
bool SetFieldText(const CAhContext& context, pluginkit::CConfigImage& image, const QString& field, const char* list,
                  const QString& text, bool bits);
// The value rounded to that many decimals as the pages show it (halves away from zero).
double Printed(double value, int decimals);

} // namespace airhandler
