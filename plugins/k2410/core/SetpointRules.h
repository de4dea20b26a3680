#pragma once
// The rules that keep the thermostat's eight setpoints consistent while they are edited: each
// setpoint's absolute range, then the rules against the others with the message that names the
// limiting setpoint and the edit to highlight; the normalisation applied when the page is left; the
// recovery lead-time text; and the cap of the dehumidification reset temperature.
#include <QString>

#include <array>

namespace k2410 {

enum SetpointIndex {
    CoolUnoccupied, CoolStandby, CoolOccupied, HeatUnoccupied, HeatStandby, HeatOccupied, MinHeatOccupied,
    MaxCoolOccupied, kSetpointCount
};
// The setpoint's edit and its warning static.
int SetpointEdit(int index);
int SetpointWarningStatic(int index);

struct SetpointRanges {
    int coolMin, coolMax, heatMin, heatMax, heatUnoccupiedMin, maxCoolMax;
    int gap; // between a heat setpoint and the cool one of the same occupancy
    static SetpointRanges Of(bool metric);
};

// What a limit check did besides the values.
struct LimitOutcome {
    bool limited = false;    // a rule against another setpoint applied
    int messageId = 0;       // the last such rule's message
    int highlightedEdit = 0; // the edit of the setpoint that limited the entry
    bool coolRecovery = false, heatRecovery = false, resetCap = false; // what to refresh afterwards
};

struct SetpointValues {
    std::array<int, kSetpointCount> values{};
    bool metric = false;

    int& operator[](int index) { return values[std::size_t(index)]; }
    int operator[](int index) const { return values[std::size_t(index)]; }
    SetpointRanges Ranges() const { return SetpointRanges::Of(metric); }

    // The setpoint at index holds the new entry.
    LimitOutcome CheckLimits(int index);
    // The setpoints in range and in order, without a message (the recovery clamps run before).
    void Normalise();
};

// rise: unoccupied - occupied (cooling) or occupied - unoccupied (heating), rates in degrees per hour.
QString RecoveryText(bool cooling, int rise, int minRate, int maxRate, bool outdoorSensor);
// The reset-temperature text within what the standby and occupied gaps allow.
QString LimitResetTemperature(const QString& text, const SetpointValues& setpoints);

} // namespace k2410
