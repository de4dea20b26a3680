#pragma once
// The states a schedule event can have: index (as the hosts see it), menu text, colour in the grid
// and code in the schedule string.
#include <QColor>
#include <QString>
#include <array>

namespace timegrid {

enum StateIndex { Unconfigured = 0, Occupied = 1, Unoccupied = 2, Standby = 3, Bypass = 4 };
inline constexpr int StateCount = 5;
inline constexpr int UnconfiguredCode = 255;
inline constexpr int K2410UnconfiguredCode = 7;

struct ScheduleState {
    QString menuText;
    QColor color;
    int code;
};

class ScheduleStateTable {
public:
    ScheduleStateTable();

    const ScheduleState& operator[](int index) const { return m_states[size_t(index)]; }
    QColor Color(int index) const { return m_states[size_t(index)].color; }
    int Code(int index) const { return m_states[size_t(index)].code; }
    void SetUnconfiguredCode(int code) { m_states[0].code = code; }
    // A code that is not in the table gives the unconfigured state.
    int IndexOfCode(int code) const;
    // The state of that colour among the states first to last; -1 for none.
    int IndexOfColor(const QColor& color, int first = 0, int last = StateCount - 1) const;

private:
    std::array<ScheduleState, StateCount> m_states;
};

// The order in which states are offered after the unconfigured one: 1, 2, 3, 4, then 0.
int OfferedState(int position, int count);

} // namespace timegrid
