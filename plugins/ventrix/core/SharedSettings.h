#pragma once
// The settings the pages share through the sheet: loaded from nciIoSelect, nciConfig and nciAux2SetPt
// when the sheet opens (and for the documentation and the pre-commission check, which use no sheet),
// saved with the node settings (device name, send and heartbeat times) when the Output page applies.
#include "CUvContext.h"
#include "CImageSet.h"

namespace ventrix {

// A value the image does not give (no such field, no key for it) leaves the setting as it was.
// nciAux1SetPt is neither read nor written here. The knob limits are held in the unit shown (Celsius
// or its differences in a metric project); a limit still as loaded is stored as it was.
void LoadSharedSettings(CUvContext& context, pluginkit::CImageSet& images);
// A key that a field's enumeration does not list leaves that field as it was.
void SaveSharedSettings(CUvContext& context, pluginkit::CImageSet& images);

// Writes the key into an enumerated field (a bit field when bits) when its enumeration lists it;
// false, and the image unchanged, when it does not.
bool SetListedKey(pluginkit::CConfigImage& image, const QString& field, const QString& key, bool bits);

} // namespace ventrix
