#pragma once
// The cells last copied in any schedule control of the process, kept by their own row and column so
// that a block copied in one grid pastes into another.
#include "ScheduleSettings.h"

#include <QString>

namespace timegrid {

struct ScheduleCopyBuffer {
    // The copied block; all 0 until the first copy.
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    QString texts[MaxRows][MaxEvents];
    int states[MaxRows][MaxEvents] = {};

    bool HasCopy() const { return firstRow > 0 && firstCol > 0; }
};

ScheduleCopyBuffer& CopyBuffer();

} // namespace timegrid
