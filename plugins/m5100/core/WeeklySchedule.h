#pragma once
// The weekly schedule between "SchedFile" and the schedule control: the control's text is the header
// "0001000004" and seven rows of four 3-byte cells; the file keeps each day's events as occupied 1,
// occupied 2, unoccupied 1, unoccupied 2, the control shows them as occupied 1, unoccupied 1,
// occupied 2, unoccupied 2 (columns 1 and 2 exchanged, both ways).
#include "ProjectRecords.h"

#include <QString>

namespace m5100 {

inline constexpr const char* kScheduleHeader = "0001000004";
inline constexpr int kScheduleHexLength = 168;

// The image as the project holds it (hex text, possibly short; empty when there is none).
QString ReadSchedFile(const ControllerData& controller);
// The header and the text's cells with columns 1 and 2 of each row exchanged; a cell beyond the end
// of the text is left out.
QString ReorderSchedule(const QString& headerAndCells);
// The control's text for a stored image, and the image (its rightmost 168 digits) for a control's text.
QString ControlTextOf(const QString& image);
QString ImageOf(const QString& controlText);

} // namespace m5100
