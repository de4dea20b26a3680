#pragma once
// The Miscellaneous page without its window: the IAQ CO2 set point, the DLC bump, the discharge-air
// limits and the bypass time (the page's own), the wall-module choices (SharedConfig's), the knob
// limits a new set-point default resets, which controls the configuration allows, and the report.
#include "AhContext.h"
#include "AhNVs.h"
#include "AhUnits.h"
#include "KeptSteps.h"

#include <QStringList>

namespace platform {
class CReportWriter;
}

namespace airhandler {

struct MiscValues {
    explicit MiscValues(bool metric);

    bool metric;
    Range co2Range{0, 2000}, bumpRange, maxDaRange, minDaRange, bypassRange{0, 1080};
    int co2 = 0, bypass = 0;
    float bump = 0, maxDa = 0, minDa = 0;
    QString useWallModule, overrideType, overridePriority, setpointDefault;

    // The page's own fields from the images, converted and to one decimal.
    void Load(const CAhContext& context, pluginkit::CImageSet& images);
    bool OutOfRange() const;
    // The answer Yes: CO2 800, bypass 180, a float to the low end of its range.
    void ResetOutOfRange();
    void Save(const CAhContext& context, pluginkit::CImageSet& images) const;

    // Activation: the wall-module choices from SharedConfig.
    void Enter(const SharedConfig& shared);
    // Leaving: a changed set-point default resets the knob limits (degrees F); the choices go back.
    void Leave(SharedConfig& shared) const;

private:
    pluginkit::CKeptSteps m_kept;
};

struct MiscEnables {
    bool priority = false, bypass = false, discharge = false, co2 = false, setpointDefault = false;
};
MiscEnables MiscControlStates(const SharedConfig& shared, const MiscValues& values);

void WriteMiscReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
