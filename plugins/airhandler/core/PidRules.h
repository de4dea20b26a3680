#pragma once
// The PID page without its window: the six loop values (SharedConfig's, already in the project's
// unit) and the three discharge control bands (the page's own, whole degrees F), their ranges and
// defaults, and the report section.
#include "AhContext.h"
#include "AhNVs.h"
#include "AhUnits.h"
#include "KeptSteps.h"

namespace platform {
class CReportWriter;
}

namespace airhandler {

struct PidValues {
    explicit PidValues(bool metric);

    bool metric;
    Range throttlingRange, integralRange{0, 5000}, derivativeRange{0, 9000}, bandRange;
    float coolKp, heatKp;
    int coolKi = 2050, coolKd = 0, heatKi = 2050, heatKd = 0;
    float heatBand, coolBand, econBand;

    // The bands from nciAux2SetPt, converted and to one decimal.
    void Load(pluginkit::CImageSet& images);
    bool OutOfRange() const;
    void ResetOutOfRange();
    void Save(pluginkit::CImageSet& images) const;
    void Enter(const SharedConfig& shared);
    void Leave(SharedConfig& shared) const;

private:
    pluginkit::CKeptSteps m_kept;
};

void WritePidReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
