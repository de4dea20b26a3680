#pragma once
// The Equip Control page's values without its window: fan and cycling choices, the outdoor-air
// lockouts, the discharge-air limits and the loop tuning, with their limits per unit system, the
// enable rules, the clamps on leaving a field, the spin steps of the loop times, and the store.
#include "CReportWriter.h"

#include <QString>

namespace pluginkit {
class CConfigImage;
class CImageSet;
}

namespace k2410 {

class CK2410Context;

// Defaults and limits in the project's units.
struct EquipLimits {
    int heatLockoutDefault, hiLimitDefault, coolLockoutDefault, loLimitDefault;
    int lockoutMin, lockoutMax, hiLimitMin, hiLimitMax, loLimitMin, loLimitMax, bandMin, bandMax;
    static EquipLimits Of(bool metric);
};

struct EquipControlSettings {
    QString fanOnHeat, extendFanHeat, heatResponse, extendFanCool, coolResponse;
    bool heatLockoutOn = false, hiLimitOn = false, coolLockoutOn = false, loLimitOn = false;
    bool heatOnly = false; // anticipator authority applied to heat only
    int anticAuthority = 0;
    int heatLockout = 0, hiLimit = 0, coolLockout = 0, loLimit = 0; // project units
    int heatBand = 0, coolBand = 0, heatIntegral = 0, coolIntegral = 0, heatDeriv = 0, coolDeriv = 0;
    // The four temperatures as read or last written, so an unchanged one is not converted back.
    int heatLockoutStored = 0, hiLimitStored = 0, coolLockoutStored = 0, loLimitStored = 0;
    bool metric = false;

    // "nciConfig" and "nciConfigPts" of the project; false (the rest as it was) when one cannot be read.
    bool Read(const CK2410Context& context);
    // The shared bands, times, fan text and the four flags (entering the page).
    void TakeShared(const CK2410Context& context);
    // Leaving the page: the flags, bands, times and fan text into the shared configuration.
    void Publish(CK2410Context& context) const;

    // What the rules leave enabled; values and flags the rules reset change in place.
    struct Controls {
        bool lockoutBoxes = true, heatLockoutEdit = true, coolLockoutEdit = true;
        bool limitBoxes = true, hiLimitEdit = true, loLimitEdit = true;
        bool heatRate = true, coolRate = true;
        bool ratesRuled = false; // the model rules the two rate lists; else they keep their state
    };
    Controls ApplyRules(const CK2410Context& context);

    // The clamps of leaving each field, all of them in the page's order.
    void ValidateAll();
    static int ClampIntegral(int value);
    static int ClampDerivative(int value);
    int ClampRange(int value, int low, int high) const { return value < low ? low : value > high ? high : value; }
    // The step a spin of a loop time applies from value (delta +1 or -1).
    static int IntegralStep(int value, int delta);
    static int DerivativeStep(int value, int delta);

    // The page's "nciConfig" fields into an image.
    void StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const;
    // "nciConfig" then "nciConfigPts" (changed temperatures only, derivative times always) into the
    // images of the store that runs; false when it was refused. The temperatures' stored copies come
    // back with a refused store.
    bool Write(const CK2410Context& context, pluginkit::CImageSet& images);

    EquipLimits Limits() const { return EquipLimits::Of(metric); }
};

void WriteEquipControlSummary(CK2410Context& context, platform::CReportWriter& writer);

} // namespace k2410
