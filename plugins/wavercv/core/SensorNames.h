#pragma once
// The rules of a sensor's name in the receiver's grid.
#include <QString>
#include <QStringList>

namespace wavercv {

// Not empty once trimmed, and only letters and digits (of the Latin alphabet), '_' and blanks.
bool IsValidSensorName(const QString& name);
// Another row's trimmed name equals this row's trimmed name (letter case counts).
bool IsDuplicateSensorName(const QStringList& rowNames, int row);
// "K2470CWallModule<k>" with the smallest k from 1 that no name holds.
QString MakeDefaultSensorName(const QStringList& names);

} // namespace wavercv
