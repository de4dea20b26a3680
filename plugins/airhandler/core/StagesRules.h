#pragma once
// The H/C Stages page without its window: for heating and cooling the minimum on/off choice, cycles
// per hour, the outdoor lockout, the recovery ramps with their outdoor temperatures and the fan run-on
// time, in the project's unit; the ranges and defaults, and the report section.
#include "AhContext.h"
#include "AhNVs.h"
#include "AhUnits.h"
#include "KeptSteps.h"

#include <QStringList>

#include <array>

namespace platform {
class CReportWriter;
}

namespace airhandler {

// One column of the page: [0] heating, [1] cooling.
struct StageColumn {
    QString minOnOff;
    int cycles = 0;
    float lockout = 0, minRamp = 0, odTempMinRamp = 0, maxRamp = 0, odTempMaxRamp = 0;
    int fanRunOn = 0;
};

struct StagesValues {
    explicit StagesValues(bool metric);

    bool metric;
    Range cyclesRange{2, 12}, lockoutRange, rampRange, odTempRange, fanRunOnRange{0, 120};
    std::array<StageColumn, 2> columns;

    // From the images, converted and to two decimals.
    void Load(const CAhContext& context, pluginkit::CImageSet& images);
    bool OutOfRange() const;
    void ResetOutOfRange();
    void Save(const CAhContext& context, pluginkit::CImageSet& images) const;
    static StageColumn Defaults(bool metric, int column);

private:
    pluginkit::CKeptSteps m_kept;
};

// The sorted "Min. On/Off" lists of heating and cooling.
QStringList MinOnOffTexts(int column);

void WriteStagesReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
