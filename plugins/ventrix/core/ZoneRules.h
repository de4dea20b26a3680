#pragma once
// The Zone Options page's rules: the six room set points (°F, or °C in a metric project; stored in
// hundredths of a degree Celsius) and the knob's two limits from the sheet, their bounds by unit
// system and knob kind, the silent default rule of every activation, the checks in their order and
// the report section.
#include "CUvContext.h"
#include "CImageSet.h"
#include "UvUnits.h"

#include <array>
#include <vector>

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CZoneValues {
    enum SetPoint { CoolOccupied, CoolStandby, CoolUnoccupied, HeatOccupied, HeatStandby, HeatUnoccupied, kCount };

    // The start values, with the default rule applied.
    explicit CZoneValues(bool metric);

    bool metric;
    std::array<float, kCount> setPoints{23, 25, 28, 21, 19, 16};
    float maximumLimit = 85.0f;
    float minimumLimit = 55.0f;
    CRange bounds;
    CRange limitBounds{-9.0f, 90.0f};

    // nciSetpoints into the set points, in the unit shown.
    void Load(pluginkit::CImageSet& images);
    // The set points in hundredths of °C (a value still as loaded as it was), and nciApplVer's
    // ApplicationType 0.
    void Save(pluginkit::CImageSet& images) const;
    // The limit bounds of the knob kind.
    void SetLimitBounds(const QString& knob);
    // A set point out of bounds to its default, the order mended, a limit out of bounds to its bound.
    void ApplyDefaults();
    void RoundValues();
    // On activation: the limits of the sheet, their bounds, the default rule and the rounding.
    void Activate(const CUvContext& context);

    // One check of the page's validation: the value within the bounds.
    struct Check {
        int setPoint; // kCount + 0 the minimum limit, kCount + 1 the maximum
        float value;
        CRange range;
    };
    // Every check in the page's order; the first that fails is the one the user is told.
    std::vector<Check> Checks() const;

private:
    CKeptSteps m_kept;
};

// The unit statics of the two limits: degrees for the absolute knob, their difference otherwise.
QString LimitUnit(const QString& knob, bool metric);

void DocumentZonePage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images);

} // namespace ventrix
