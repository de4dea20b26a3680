#pragma once
// The drive program's windows name Windows fonts ("Courier", "Courier New", "Arial") and measure
// texts in twips with them; on Linux the metric-compatible faces stand in for them.
namespace rotavel {

void installFontSubstitutions();

} // namespace rotavel
