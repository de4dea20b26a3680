#pragma once
// The correction of a thermostat's configuration just uploaded from the device: every field of the
// image checked against the catalogue's limits and enumerations (an invalid value takes the
// catalogue's default), the rules between sensors, outputs and stages that the pages keep while
// editing applied, the result stored over the upload, and the user told once when anything changed.
#include <QString>

#include <optional>

namespace k2410 {

class CK2410Context;

// The uploaded image corrected, and in corrected whether anything changed; nothing when the image or
// the catalogue's default cannot be decoded.
std::optional<QString> CorrectUploadedImage(CK2410Context& context, const QString& fvName,
                                            const QString& uploadedHex, bool& corrected);
// 1 when the corrected image was stored, 0 when a read, a decode or the store failed.
int PostUpload(CK2410Context& context, const QString& fvName, const QString& uploadedHex);

} // namespace k2410
