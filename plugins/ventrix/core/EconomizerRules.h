#pragma once
// The Economizer page's rules without its widgets: the enable type with one set point per type (the
// outdoor temperature, the differential and the enthalpy), the high limit, the IAQ and OAQ set
// points, the damper positions and the mixed-air set point, in the unit shown; the ranges by unit
// system, the loaded values out of range and their defaults, what an enable type shows, and the
// report section.
#include "CUvContext.h"
#include "CImageSet.h"
#include "UvUnits.h"

#include <QString>

#include <cstdint>

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CEconomizerRanges {
    CRange outdoorTemperature; // also the high limit
    CRange differential;
    CRange enthalpy;
    CRange mixedAir;
    explicit CEconomizerRanges(bool metric);
};

// What edit 1001 and its neighbours show for an enable type.
struct CEnableTypeView {
    // One of the three types with a set point; nothing else of the view applies otherwise.
    bool withSetPoint = false;
    QString caption;
    QString unit;
    CRange range;
    bool highLimitEnabled = false;
    bool co2Enabled = false;
};

struct CEconomizerValues {
    explicit CEconomizerValues(bool metric) : metric(metric), ranges(metric), edit1001Range(ranges.differential) {}

    bool metric;
    CEconomizerRanges ranges;
    CRange edit1001Range;
    QString enableType = QStringLiteral("OdTemp");
    std::uint8_t iaqPosition = 0;
    float edit1001 = 0;
    QString useHeat = QStringLiteral("Yes");
    int iaqCo2 = 0;
    int oaq = 0;
    float mixedAir = 40.0f;
    float highLimit = 0;
    unsigned minPosition = 0;
    float differential = 0;
    float enthalpy = 0;
    float outdoorTemperature = 0;

    // The stored fields in the unit shown, rounded to hundredths; edit 1001 takes the differential.
    void Load(pluginkit::CImageSet& images);
    // Back to the stored steps; a value still as loaded is stored as it was.
    void Save(pluginkit::CImageSet& images) const;
    // The loaded values the page checks: IAQ position, both ppm set points, the differential, the
    // mixed-air set point and the high limit.
    bool InRange() const;
    // Each of those out of range to its default (80 %, 800 ppm, 0 ppm, the lower bounds).
    void SetDefaults();
    // The set point of the type: outdoor temperature, differential or (any other) enthalpy.
    float SetPointOf(const QString& type) const;
    // Edit 1001 kept in the set point of the type (nothing for a type without one).
    void KeepEdit(const QString& type);
    // Edit 1001 kept under the type shown before, then the view of the type now chosen (edit 1001
    // takes its set point and range).
    CEnableTypeView ApplyEnableType(const QString& before, const QString& voltage1, const QString& voltage2);

private:
    CKeptSteps m_kept;
};

// The Economizer section of the documentation, with the enable type of the shared settings.
void DocumentEconomizerPage(platform::CReportWriter& report, CUvContext& context,
                            pluginkit::CImageSet& images);

} // namespace ventrix
