#pragma once
// The Economizer page without its window: the enable type (SharedConfig's) and the page's own
// positions, IAQ heat and the enable set point of the type, in the project's unit; the lists by model,
// which set-point fields a type shows, the warnings on leaving, and the report section.
#include "AhContext.h"
#include "AhNVs.h"
#include "AhUnits.h"
#include "KeptSteps.h"

#include <QStringList>

namespace platform {
class CReportWriter;
}

namespace airhandler {

struct EconomizerValues {
    explicit EconomizerValues(bool metric);

    bool metric;
    Range positionRange{0, 100}, outdoorRange, diffRange, enthalpyRange;
    QString type;
    int minPosition = 0, iaqPosition = 80;
    QString useHeatForIaq;
    float outdoorEnable = 70, diffEnable = 4, enthalpyEnable = 25, highLimit = 70; // 1001, 1004, 1005, 1002

    // From the images (the type set first), converted and to two decimals.
    void Load(const CAhContext& context, pluginkit::CImageSet& images);
    bool OutOfRange() const;
    // The answer Yes to string 61474: each value out of range to its default.
    void ResetOutOfRange();
    void Save(const CAhContext& context, pluginkit::CImageSet& images) const;

private:
    pluginkit::CKeptSteps m_kept;
};

// The enable types a model offers, and the type a page shows for the shared one on that model.
QStringList EconomizerTypesFor(const QString& modelText);
QString EconomizerTypeFor(const QString& modelText, const QString& type);

// Which of the overlaid set-point fields a type shows, and the unit texts of 1171, 1172, 1173.
struct SetpointFields {
    bool enableLabel = false, outdoor = false, diff = false, enthalpy = false, highLimit = false;
    QString enableUnit, highLimitUnit, enthalpyUnit;
};
SetpointFields ShowSetpointFields(const QString& type, bool metric);

// The warnings of leaving the page with that type, in one text; empty for "NoLocalEconSensor".
QString EconomizerLeaveWarnings(const SharedConfig& shared, const QString& type);

void WriteEconomizerReport(platform::CReportWriter& writer, CAhContext& context,
                           pluginkit::CImageSet& images);

} // namespace airhandler
