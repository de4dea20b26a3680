#pragma once
// The Equipment Control page's rules: cascade, fan, fan-on-heat and smoke settings, the fan fail time
// and the filter pressure set point (in. wc, or Pa in a metric project, to tenths), which controls the
// other pages' sensors and outputs enable, and the report section.
#include "CUvContext.h"
#include "CImageSet.h"
#include "UvUnits.h"

#include <cstdint>

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CEquipmentValues {
    explicit CEquipmentValues(bool metric) : metric(metric), filterMaximum(metric ? 1245.0f : 5.0f) {}

    bool metric;
    float filterMaximum;
    QString cascade = QStringLiteral("No");
    QString fanMode = QStringLiteral("ContinuousFan");
    QString fanOnHeat = QStringLiteral("On");
    QString smoke = QStringLiteral("FanOnDamperClosed");
    std::uint8_t fanFailTime = 10;
    float filter = 0.5f;
    QString cycle = QStringLiteral("Cycle3");

    // The stored fields, the filter set point converted and to tenths.
    void Load(pluginkit::CImageSet& images);
    void Save(pluginkit::CImageSet& images) const;

private:
    CKeptSteps m_kept;
};

struct CEquipmentStates {
    bool cascade = true;
    bool fanFailTime = true;
    bool filter = true;
};
// Cascade control needs a discharge sensor and a modulating output; the fan fail time an air-flow
// proof input; the filter set point a filter pressure sensor.
CEquipmentStates EnableEquipmentControls(const CUvContext& context);

void DocumentEquipmentPage(platform::CReportWriter& report, CUvContext& context,
                           pluginkit::CImageSet& images);

} // namespace ventrix
