#pragma once
// The Wiring page without its window: the eight pins of the summary rearranged on the kit's terminal
// pool ("Unused DO" marks a free pin), which pins the model's buttons reach, and the report section.
#include "TerminalPool.h"
#include "VavContext.h"

namespace platform {
class CReportWriter;
}

namespace flowbox {

// The pool over the summary's pins: a waiting output is placed, when the page is left, on the first
// free pin the model has; one that finds none is dropped.
pluginkit::CTerminalPoolRule MakeWiringPool(const CVavContext& context);
QStringList PinTexts(const CVavContext& context);
void SetPinTexts(CVavContext& context, const QStringList& pins);
// The "<" and ">" buttons of a pin (0-based): pins 5 to 8 only on a Standard/OEM box.
bool PinButtonsEnabled(const CVavContext& context, int pin);

int WriteWiringReport(const CVavContext& context, platform::CReportWriter& writer);

} // namespace flowbox
