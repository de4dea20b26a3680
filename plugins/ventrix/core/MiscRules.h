#pragma once
// The Miscellaneous page's rules: the override priority, the DLC set-point bump, the bypass time and
// the two discharge air set points (British stored, shown converted in a metric project), with the
// wall-module, override and knob settings of the sheet; the limits a new knob kind sets, which
// controls the settings enable, and the report section.
#include "CUvContext.h"
#include "CImageSet.h"
#include "UvUnits.h"

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CMiscValues {
    explicit CMiscValues(bool metric);

    bool metric;
    CRange bumpRange;
    CRange maximumRange;
    CRange minimumRange;
    QString overrideType = QStringLiteral("Normal");
    QString priority = QStringLiteral("Net");
    QString useWallModule = QStringLiteral("YesUse");
    float bump = 3.0f;
    int bypassTime = 180;
    float maximumDischarge = 100.0f;
    float minimumDischarge = 45.0f;
    QString knob = QStringLiteral("AbsoluteMiddle");

    // nciConfig's priority, nciAux1SetPt's bump and discharge set points, nciBypassTime; converted and
    // to hundredths.
    void Load(pluginkit::CImageSet& images);
    void Save(pluginkit::CImageSet& images) const;
    // The shared settings the page shows.
    void TakeShared(const CUvContext& context);
    // Leaving the page: a knob kind other than the sheet's sets the limits of the new kind; the
    // settings go to the sheet.
    void GiveShared(CUvContext& context) const;

private:
    CKeptSteps m_kept;
};

struct CMiscStates {
    bool discharge = true;
    bool priority = true;
};
// The discharge set points need a discharge sensor; the priority an override other than "None".
CMiscStates EnableMiscControls(const CUvContext& context, const QString& overrideType);

void DocumentMiscPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images);

} // namespace ventrix
