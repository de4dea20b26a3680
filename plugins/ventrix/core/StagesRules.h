#pragma once
// The H/C Stages page's rules: for heating and for cooling the minimum on/off setting, the cycles
// per hour, the OAT lockout, the ramp and the fan run-on time, in the unit shown; the ranges by unit
// system and the three-column report section.
#include "CUvContext.h"
#include "UvUnits.h"
#include "CImageSet.h"

#include <cstdint>

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CStagesValues {
    explicit CStagesValues(bool metric);

    bool metric;
    CRange ramp;
    CRange lockout;
    std::uint8_t coolCph = 3;
    std::uint8_t heatCph = 6;
    float coolRamp = 3.0f;
    float heatRamp = 8.0f;
    float coolLockout = 50.0f;
    float heatLockout = 70.0f;
    QString coolMin = QStringLiteral("MinCoolOff");
    QString heatMin = QStringLiteral("MinHeatOff");
    std::uint8_t coolRunOn = 0;
    std::uint8_t heatRunOn = 0;

    // nciConfig, then nciAux1SetPt; lockouts and ramps converted and to hundredths.
    void Load(pluginkit::CImageSet& images);
    void Save(pluginkit::CImageSet& images) const;

private:
    CKeptSteps m_kept;
};

void DocumentStagesPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images);

} // namespace ventrix
