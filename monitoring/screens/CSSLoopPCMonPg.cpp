/*
 * Shows two start/stop loops side by side, with rows placed by a table that ties each label to a
 * status row. Fetched decides from the sheet's configuration whether a loop is in use, and
 * OnInitDialog greys the columns it rejects. The refresh comes from CLoopPairPage, to which this
 * class gives the loop's points and its status display.
 */
#include "CSSLoopPCMonPg.h"

#include "CMonitorPropSheet.h"
#include "ControllerConfig.h"
#include "PlantLoops.h"
#include "VN36C.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
constexpr int kValueTipOver = 17;

// The rows top down: the label and the status row shown beside it (-1: the manual occupancy combo).
const struct {
    const char* label;
    // Indexes the value ids, the labels and the status texts alike, so the rows can be reordered
    // on screen by moving table entries only.
    int row;
} kRows[] = {{"BypassTime Remaining", SSBypassRemaining}, {"Loop Control", SSLoopControl},
             {"Effective Occupancy", SSEffectiveOccupancy}, {"Scheduled Occupancy", SSScheduledOccupancy},
             {"Sensor Occupancy", SSSensorOccupancy},      {"Manual Occupancy", -1},
             {"System Mode", SSSystemMode},                {"DLC Status", SSDlcStatus},
             {"Out Status", SSOutput}};

QString captionOf(int pageNumber)
{
    return QStringLiteral("SSLoops %1-%2").arg(2 * pageNumber + 1).arg(2 * pageNumber + 2);
}
} // namespace

CSSLoopPCMonPg::CSSLoopPCMonPg(int pageNumber) : CLoopPairPage(kDialogId, captionOf(pageNumber), pageNumber) {}

LoopPoints CSSLoopPCMonPg::PointsOf(int side) const
{
    return PlantStartStopPoints(LoopOf(side));
}

bool CSSLoopPCMonPg::Fetched(int side) const
{
    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    // False also when the page has no sheet or the sheet no configuration. Loops count from 1 and
    // flags from 0, so loop 3 looks at flag 2.
    return config && config->StartStopConfigured()[size_t(LoopOf(side) - 1)];
}

bool CSSLoopPCMonPg::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(458, 256));
    // Collects what is greyed for an unused loop: the box, the row labels and the values. The
    // combo and the "Min" label are left out.
    std::array<std::vector<QWidget*>, 2> column;
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 7 : 232;
        column[size_t(side)].push_back(MakeGroup(side, kGroupIds[side], {x, 4, 218, 162}));
        int y = 16;
        for (const auto& r : kRows) {
            column[size_t(side)].push_back(MakeStatic(page, -1, QLatin1String(r.label), {x + 6, y, 92, 12}));
            if (r.row < 0) {
                MakeOccupancyCombo(side, kComboIds[side], {x + 100, y, 70, 12}, true);
            } else {
                QLabel* value = MakeStatic(page, kValueIds[side][r.row], QString(), {x + 100, y, 70, 12}, true);
                m_value[size_t(side)][size_t(r.row)] = value;
                column[size_t(side)].push_back(value);
                // Kept apart from the column because an unused loop hides it instead of greying
                // it.
                if (r.row == SSBypassRemaining)
                    m_minutes[size_t(side)] = MakeStatic(page, kMinuteIds[side], QStringLiteral("Min"), {x + 174, y, 38, 12});
            }
            y += 16;
        }
    }
    MakeNotice(kNoticeId);
    const bool result = PropertyPage::OnInitDialog();
    for (int side = 0; side < 2; ++side) {
        ShowLoopName(side, models::vn36c::ObjectNameField(models::vn36c::Object::StartStopLoop, LoopOf(side)));
        if (!Fetched(side)) {
            MarkUnconfigured(side, column[size_t(side)]);
            // Relies on kRows having an SSBypassRemaining entry; without one, m_minutes would not
            // be set by the loop above.
            m_minutes[size_t(side)]->hide();
        }
    }
    return EndInitDialog(result);
}

void CSSLoopPCMonPg::ShowStatus(int side, const pluginkit::CConfigImage& status)
{
    const std::array<QString, kStartStopRows> texts = PlantStartStopTexts(status, LoopOf(side));
    // The index is the status row, not the place on screen: "Loop Control" is the second line but
    // gets texts[SSLoopControl].
    for (int row = 0; row < kStartStopRows; ++row)
        SetTextWithTip(m_value[size_t(side)][size_t(row)], texts[size_t(row)], kValueTipOver);
}

bool CSSLoopPCMonPg::OnSetActive()
{
    Refresh();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

} // namespace monitoring
