#pragma once
// The PID page's rules: throttling range, integral and derivative time of the cooling and the heating
// loop, the ranges in DDF or DDC shown as whole numbers, the rule that no heating value lies below its
// cooling counterpart, and the report section.
#include "CUvContext.h"
#include "CImageSet.h"
#include "UvUnits.h"

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CPidValues {
    explicit CPidValues(bool metric)
        : metric(metric), throttlingRange(metric ? CRange{1.1f, 16.7f} : CRange{2.0f, 30.0f})
    {
    }

    bool metric;
    CRange throttlingRange;
    float coolKp = 5.0f;
    int coolKi = 2050;
    int coolKd = 0;
    float heatKp = 5.0f;
    int heatKi = 2050;
    int heatKd = 0;

    // nciAux2SetPt; the throttling ranges converted and to whole numbers.
    void Load(pluginkit::CImageSet& images);
    void Save(pluginkit::CImageSet& images) const;
    // Each cooling value at most its heating one (equal values pass).
    bool HeatingAboveCooling() const;

private:
    CKeptSteps m_kept;
};

void DocumentPidPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images);

} // namespace ventrix
