/*
 * Keeps the heating and cooling setpoints within their ranges and apart from each other, and
 * derives the recovery text and the reset temperature's limit from them. CheckLimits serves a
 * single edit: it corrects that value against its neighbours and tells the caller what to show and
 * recompute. Normalise repairs a whole set without messages, in an order where later steps build
 * on earlier ones. Both take the ranges and the gap between heating and cooling from the unit
 * system in use.
 */
#include "SetpointRules.h"

#include "K2410Strings.h"

#include <algorithm>

namespace k2410 {

namespace {

// Control ids by setpoint index, as are those below: a change in the order of the setpoints must
// be made in both tables. The lookups do not check the index.
constexpr int kEdits[kSetpointCount] = {2045, 2047, 2049, 2061, 2053, 2051, 2071, 2075};
constexpr int kStatics[kSetpointCount] = {2057, 2060, 2063, 2067, 2065, 2064, 2073, 2077};

int Clamp(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

} // namespace

int SetpointEdit(int index)
{
    return kEdits[index];
}

int SetpointWarningStatic(int index)
{
    return kStatics[index];
}

SetpointRanges SetpointRanges::Of(bool metric)
{
    if (metric)
        return {7, 37, 4, 32, 4, 37, 1};
    return {45, 99, 40, 90, 40, 99, 2};
}

LimitOutcome SetpointValues::CheckLimits(int index)
{
    const SetpointRanges r = Ranges();
    SetpointValues& s = *this;
    int& value = s[index];
    // The range comes first and sets no message; only a limit by another setpoint does. The test
    // after this one needs the cooling setpoints to have the lowest indices.
    if (index == MaxCoolOccupied)
        value = Clamp(value, r.coolMin, r.maxCoolMax);
    else if (index <= CoolOccupied)
        value = Clamp(value, r.coolMin, r.coolMax);
    else
        value = Clamp(value, r.heatMin, r.heatMax);

    LimitOutcome out;
    const auto limit = [&](int to, int messageId, int limitingIndex) {
        value = to;
        out.limited = true;
        out.messageId = messageId;
        out.highlightedEdit = SetpointEdit(limitingIndex);
    };
    const bool british = !metric;
    switch (index) {
    case CoolUnoccupied:
        if (value < s[CoolOccupied])
            limit(s[CoolOccupied], IDS_LIMITED_COOL_OCC, CoolOccupied);
        // Standby gives way to the corrected value. With occupied at 75 and standby at 82, an
        // entry of 70 is raised to 75 and standby then drops to 75.
        if (s[CoolStandby] > value)
            s[CoolStandby] = value;
        out.coolRecovery = true;
        break;
    case CoolStandby:
        if (value > s[CoolUnoccupied])
            limit(s[CoolUnoccupied], IDS_LIMITED_COOL_UNOCC, CoolUnoccupied);
        else if (value < s[HeatStandby] + r.gap)
            limit(s[HeatStandby] + r.gap, british ? IDS_LIMITED_HEAT_STBY_2 : IDS_LIMITED_HEAT_STBY_1, HeatStandby);
        // LimitResetTemperature works from the standby and occupied spans, so an edit of one of
        // these setpoints asks for a new cap, limited or not.
        out.resetCap = true;
        break;
    case CoolOccupied:
        if (value < s[HeatOccupied] + r.gap)
            limit(s[HeatOccupied] + r.gap, british ? IDS_LIMITED_HEAT_OCC_2 : IDS_LIMITED_HEAT_OCC_1, HeatOccupied);
        else if (value > s[CoolUnoccupied])
            limit(s[CoolUnoccupied], IDS_LIMITED_COOL_UNOCC, CoolUnoccupied);
        // Not an else: the range stop also applies to a value just limited, and its message
        // replaces the earlier one. With unoccupied at 85 and the stop at 80, an entry of 90
        // becomes 85, then 80.
        if (value > s[MaxCoolOccupied])
            limit(s[MaxCoolOccupied], IDS_LIMITED_MAX_COOL_OCC, MaxCoolOccupied);
        out.coolRecovery = out.resetCap = true;
        break;
    case HeatUnoccupied:
        if (value > s[HeatOccupied])
            limit(s[HeatOccupied], IDS_LIMITED_HEAT_OCC, HeatOccupied);
        if (s[HeatStandby] < value)
            s[HeatStandby] = value;
        out.heatRecovery = true;
        break;
    case HeatStandby:
        if (value > s[CoolStandby] - r.gap)
            limit(s[CoolStandby] - r.gap, british ? IDS_LIMITED_COOL_STBY_2 : IDS_LIMITED_COOL_STBY_1, CoolStandby);
        else if (value < s[HeatUnoccupied])
            limit(s[HeatUnoccupied], IDS_LIMITED_HEAT_UNOCC, HeatUnoccupied);
        out.resetCap = true;
        break;
    case HeatOccupied:
        if (value > s[CoolOccupied] - r.gap)
            limit(s[CoolOccupied] - r.gap, british ? IDS_LIMITED_COOL_OCC_2 : IDS_LIMITED_COOL_OCC_1, CoolOccupied);
        else if (value < s[HeatUnoccupied])
            limit(s[HeatUnoccupied], IDS_LIMITED_HEAT_UNOCC, HeatUnoccupied);
        if (value < s[MinHeatOccupied])
            limit(s[MinHeatOccupied], IDS_LIMITED_MIN_HEAT_OCC, MinHeatOccupied);
        out.heatRecovery = out.resetCap = true;
        break;
    case MinHeatOccupied:
        if (value > s[HeatOccupied])
            limit(s[HeatOccupied], IDS_LIMITED_HEAT_OCC, HeatOccupied);
        break;
    case MaxCoolOccupied:
        if (value < s[CoolOccupied])
            limit(s[CoolOccupied], IDS_LIMITED_COOL_OCC, CoolOccupied);
        break;
    default:
        break;
    }
    return out;
}

void SetpointValues::Normalise()
{
    const SetpointRanges r = Ranges();
    SetpointValues& s = *this;
    for (int i : {HeatUnoccupied, HeatStandby, HeatOccupied})
        s[i] = Clamp(s[i], r.heatMin, r.heatMax);
    for (int i : {CoolUnoccupied, CoolStandby, CoolOccupied})
        s[i] = Clamp(s[i], r.coolMin, r.coolMax);
    // Unoccupied yields to standby, then occupied is raised to unoccupied: 70, 65 and 60 for
    // unoccupied, standby and occupied all become 65.
    s[HeatUnoccupied] = std::min(s[HeatUnoccupied], s[HeatStandby]);
    s[HeatOccupied] = std::max(s[HeatOccupied], s[HeatUnoccupied]);
    s[MinHeatOccupied] = std::min(s[MinHeatOccupied], s[HeatOccupied]);
    // Heat occupied gives way first. With a gap of 2 and both occupied setpoints at 74, it drops
    // to 72 if heat unoccupied is 72 or less; if that is 74, both heat setpoints drop to 72. Cool
    // occupied is raised only when heat unoccupied is already at its minimum.
    if (s[HeatOccupied] > s[CoolOccupied] - r.gap) {
        if (s[CoolOccupied] - r.gap >= s[HeatUnoccupied]) {
            s[HeatOccupied] = s[CoolOccupied] - r.gap;
            // The range stop never stays above the setpoint it bounds.
            s[MinHeatOccupied] = std::min(s[MinHeatOccupied], s[HeatOccupied]);
        } else if (s[HeatUnoccupied] > r.heatUnoccupiedMin) {
            // Heat occupied comes down with heat unoccupied: left above cool occupied it would heat and
            // cool at once.
            s[HeatUnoccupied] = s[CoolOccupied] - r.gap;
            s[HeatOccupied] = s[HeatUnoccupied];
            s[MinHeatOccupied] = std::min(s[MinHeatOccupied], s[HeatUnoccupied]);
        } else {
            s[CoolOccupied] = std::max(s[HeatOccupied] + r.gap, r.coolMin);
        }
    }
    s[CoolOccupied] = std::min(s[CoolOccupied], r.coolMax);
    // Follows the last change to cool occupied, so the stop and unoccupied are measured against
    // its final value.
    s[MaxCoolOccupied] = std::max(s[MaxCoolOccupied], s[CoolOccupied]);
    s[CoolUnoccupied] = std::max(s[CoolUnoccupied], s[CoolOccupied]);
    s[CoolStandby] = std::max(s[CoolStandby], s[HeatStandby] + r.gap);
    s[CoolStandby] = std::max(s[CoolStandby], r.coolMin);
    // Cool unoccupied wins over the gap. With it at 80 and heat standby at 80, cool standby is
    // first raised to 82, then cut to 80, and heat standby drops to 78.
    if (s[CoolStandby] > s[CoolUnoccupied]) {
        s[CoolStandby] = s[CoolUnoccupied];
        if (s[HeatStandby] > s[CoolUnoccupied] - r.gap) {
            // Two degrees in both unit systems, as the thermostat's own rule has it.
            s[HeatStandby] = s[CoolUnoccupied] - 2;
            s[HeatUnoccupied] = std::min(s[HeatUnoccupied], s[HeatStandby]);
        }
    }
}

QString RecoveryText(bool cooling, int rise, int minRate, int maxRate, bool outdoorSensor)
{
    // The zero tests must precede the division. It is a whole-number one, so a rise smaller than
    // minRate also counts as a step change.
    if (minRate == 0 || maxRate == 0 || rise / minRate == 0)
        return LoadString(cooling ? IDS_COOL_STEP_CHANGE : IDS_HEAT_STEP_CHANGE);
    // The slowest rate gives the earliest start: a rise of 10 at rates 2 and 5 gives 5.17 and 2.17
    // hours. Without an outdoor sensor only the earliest is shown.
    const float atMin = float(rise) / float(minRate) + 0.17f;
    const float atMax = float(rise) / float(maxRate) + 0.17f;
    const QString side = cooling ? QStringLiteral("Cool") : QStringLiteral("Heat");
    if (!outdoorSensor || minRate == maxRate)
        return QString::asprintf("%s Ramp starts %.2f hours before OCC", qPrintable(side), double(atMin));
    return QString::asprintf("%s Ramp starts %.2f to %0.2f hours before OCC", qPrintable(side), double(atMax),
                             double(atMin));
}

QString LimitResetTemperature(const QString& text, const SetpointValues& s)
{
    // The smaller span decides: 10 in standby and 4 in occupied give a limit of 4, so "5" becomes
    // "3" and "3" stays.
    const int limit = std::min(s[CoolStandby] - s[HeatStandby], s[CoolOccupied] - s[HeatOccupied]);
    QString result = text;
    if (text.toInt() >= limit)
        result = QString::number(limit - 1);
    // A limit of 1, possible with the metric gap, would leave 0; "1" is given instead, whatever
    // the text was.
    if (limit - 1 == 0)
        result = QStringLiteral("1");
    return result;
}

} // namespace k2410
