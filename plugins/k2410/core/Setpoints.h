#pragma once
// The Setpoints page's values without its window: the eight setpoints ("nciSetpoints" and the two
// range stops of "nciConfigPts"), energy management and the temporary override ("nciConfig",
// "nciBypassTime"), dehumidification and the adaptive recovery, in the project's units, with copies
// of what was read so that unchanged temperatures are never converted back.
#include "CReportWriter.h"
#include "SetpointRules.h"

#include <QString>

namespace pluginkit {
class CConfigImage;
class CImageSet;
}

namespace k2410 {

class CK2410Context;

// The adaptive recovery's limits in the project's units (ramp rates in degrees per hour) and the
// dehumidification high limit's range in percent.
struct RecoveryLimits {
    int rateMin, rateMax, oatMin, oatMax;
    static constexpr int kHighLimitMin = 10, kHighLimitMax = 90;
    static RecoveryLimits Of(bool metric);
};

// The fields clamped when they are left, in the order the normalisation clamps them.
enum class RecoveryField {
    HeatOatMax, HeatOatMin, HeatRateMin, HeatRateMax, CoolRateMax, CoolRateMin, CoolOatMax, CoolOatMin, HighLimit
};

struct SetpointsSettings {
    SetpointValues setpoints;
    SetpointValues stored;
    int highLimit = 0; // percent
    // Recovery: outdoor-air temperatures at the minimum and maximum ramp, and the ramp rates.
    int coolOatMin = 0, heatOatMin = 0, coolOatMax = 0, heatOatMax = 0;
    int coolRateMin = 0, coolRateMax = 0, heatRateMin = 0, heatRateMax = 0;
    std::array<int, 8> recoveryStored{};
    QString minOnTime, resetTemperature, bump, bumpStored, seqStart, overrideHours;
    bool minOn = false, reheat = false, reset = false;
    bool metric = false;

    // The page's defaults in the project's units.
    static SetpointsSettings Defaults(bool metric);
    RecoveryLimits Limits() const { return RecoveryLimits::Of(metric); }

    // Leaving a recovery or dehumidification field: its value within its range.
    void Clamp(RecoveryField field);
    // Leaving or applying the page: every field clamped, then the setpoints put in order.
    void Normalise();
    // The lead-time text of one side from the setpoints and ramp rates.
    QString RecoveryText(bool cooling, const CK2410Context& context) const;
    // The reset-temperature text within what the setpoints allow.
    void CapResetTemperature() { resetTemperature = LimitResetTemperature(resetTemperature, setpoints); }

    // What the sensors leave of the page; the values the rules reset change in place.
    struct Controls {
        bool humidity = true;   // high limit and the three dehumidification boxes
        bool minOnList = true, resetList = true;
        bool outdoor = true;    // the outdoor-air temperatures and the maximum ramp rates
        bool reheat = true;     // not on a K2410H1017
    };
    Controls ApplyRules(const CK2410Context& context);
    // From the project; false (the rest as it was) when a value cannot be read.
    bool Read(const CK2410Context& context);
    // The page's "nciConfig" fields into an image.
    void StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const;
    // "nciSetpoints", "nciConfigPts", "nciConfig", "nciBypassTime" into the images of the store that
    // runs; false when it was refused. The last-stored copies come back with a refused store.
    bool Write(pluginkit::CImageSet& images);
};

void WriteSetpointsSummary(CK2410Context& context, platform::CReportWriter& writer);

} // namespace k2410
