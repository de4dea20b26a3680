#include "ScheduleStates.h"

namespace timegrid {

ScheduleStateTable::ScheduleStateTable()
    : m_states{{
          {QStringLiteral("Un&Con"), QColor(192, 192, 192), UnconfiguredCode},
          {QStringLiteral("&Occ"), QColor(0, 255, 0), 0},
          {QStringLiteral("&UnOcc"), QColor(255, 255, 255), 1},
          {QStringLiteral("&StndBy"), QColor(255, 255, 0), 3},
          {QStringLiteral("&ByPass"), QColor(255, 0, 0), 2},
      }}
{
}

int ScheduleStateTable::IndexOfCode(int code) const
{
    for (int i = 0; i < StateCount; ++i)
        if (m_states[size_t(i)].code == code)
            return i;
    return Unconfigured;
}

int ScheduleStateTable::IndexOfColor(const QColor& color, int first, int last) const
{
    for (int i = first; i <= last; ++i)
        if (m_states[size_t(i)].color.rgb() == color.rgb())
            return i;
    return -1;
}

int OfferedState(int position, int count)
{
    return position + 1 < count ? position + 1 : Unconfigured;
}

} // namespace timegrid
