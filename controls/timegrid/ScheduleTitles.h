#pragma once
// The row and column titles that every schedule control of the process shares: a title one control
// sets shows in all.
#include <QString>

namespace timegrid::titles {

// Rows 1 to 10: "Sun" to "Sat", "Sp1" to "Sp3".
QString RowTitle(int row);
void SetRowTitle(int row, const QString& title);
// Columns 1 to 6 of a schedule type.
QString ColTitle(int scheduleType, int col);
// Types 0 and 1 only; the K2410 titles stay.
void SetColTitle(int col, const QString& title);
// Temporary days 1 and 2: "Temp1", "Temp2".
QString TempRowTitle(int row);
void SetTempRowTitle(int row, const QString& title);

} // namespace timegrid::titles
