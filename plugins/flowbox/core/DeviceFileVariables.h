#pragma once
// The VAV II's own values on the device rather than in the project: file variables of its memory
// file at the place the catalogue of its model gives them (found through the file-directory NV 2),
// and the firmware version of NV 20. Nothing is shown; the callers tell the user.
//
//     pluginkit::CDeviceAccess device(context.m_CurrentController);
//     QString hex;
//     int length = 0;
//     if (ReadDeviceFileVariable(device, "nciFld3PtCal", hex, length) && !hex.isEmpty())
//         ... the device's 12 bytes
#include "CDeviceAccess.h"

#include <QByteArray>
#include <QString>

namespace flowbox {

// The index of the NV whose bytes 4, 5 and 6 are the firmware's major, minor and build number.
inline constexpr int kFirmwareVersionNv = 20;

// The file variable's bytes on the device as hex text (two lower-case digits a byte) and their
// count. 0 when the catalogue does not list it (the device is not asked); else 1, also when the
// device did not answer: hex and length then keep what they held, so callers start them empty.
int ReadDeviceFileVariable(pluginkit::CDeviceAccess& device, const QString& name, QString& hex, int& length);
// The same, decoded by the catalogue's layout; a file variable that was not read decodes as empty
// (its fields read 0).
pluginkit::CConfigImage ReadDeviceImage(pluginkit::CDeviceAccess& device, const QString& name, bool* read = nullptr);
// The bytes into the device at the file variable's place: 1 when the device took them. 0 when the
// catalogue does not list it or data is not as long as the catalogue says (nothing is sent), or when
// the device refused.
int WriteDeviceFileVariable(pluginkit::CDeviceAccess& device, const QString& name, const QByteArray& data);
// The firmware version; 0, the outputs untouched, when the device did not answer or gave too few bytes.
int ReadFirmwareVersion(pluginkit::CDeviceAccess& device, int& major, int& minor, int& build);

} // namespace flowbox
