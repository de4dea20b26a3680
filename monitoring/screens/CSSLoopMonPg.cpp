/*
 * Lays out two start/stop loops side by side and writes their status texts into the labels. The
 * page number alone decides which loops these are, and LoopOf turns it and a side into a loop
 * number. CLoopPairPage supplies the refresh, for which this class provides the points and
 * ShowStatus. Both loops are fetched even when greyed, so their labels still receive texts.
 */
#include "CSSLoopMonPg.h"

#include "CMonitorPropSheet.h"
#include "ControllerConfig.h"
#include "VN36A.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
// Longer texts also show as tool tips.
constexpr int kValueTipOver = 17;

// Apart from "Manual Occupancy" at kManualRow, these labels must stand in the order of the
// StartStopRow values, since a label's position selects the value shown beside it.
const char* const kRowLabels[] = {"BypassTime Remaining", "Scheduled Occupancy", "System Mode",
                                  "Output",               "Effective Occupancy", "Sensor Occupancy",
                                  "Manual Occupancy",     "DLC Status",          "Loop Control"};
constexpr int kManualRow = 6;
constexpr int kRows = 9;

QString captionOf(int pageNumber)
{
    // Pages count from 0 and loops from 1: page 1 gives "StartStop Loops 3-4".
    return QStringLiteral("StartStop Loops %1-%2").arg(2 * pageNumber + 1).arg(2 * pageNumber + 2);
}
} // namespace

CSSLoopMonPg::CSSLoopMonPg(int pageNumber) : CLoopPairPage(kDialogId, captionOf(pageNumber), pageNumber) {}

bool CSSLoopMonPg::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(458, 256));
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 7 : 232;
        MakeGroup(side, kGroupIds[side], {x, 4, 218, 162});
        for (int r = 0; r < kRows; ++r) {
            const int y = 16 + r * 16;
            MakeStatic(page, -1, QLatin1String(kRowLabels[r]), {x + 6, y, 92, 12});
            if (r == kManualRow) {
                MakeOccupancyCombo(side, kComboIds[side], {x + 100, y, 70, 12}, false);
                continue;
            }
            // The manual row holds a combo and has no status text, so later rows move up by one:
            // "DLC Status" at r = 7 uses status row 6 and "Loop Control" at r = 8 uses row 7.
            const int row = r < kManualRow ? r : r - 1;
            m_value[size_t(side)][size_t(row)] = MakeStatic(page, kValueIds[side][row], QString(), {x + 100, y, 70, 12}, true);
            if (row == SSBypassRemaining)
                MakeStatic(page, -1, QStringLiteral("Min"), {x + 174, y, 38, 12});
        }
    }
    MakeNotice(kNoticeId);
    const bool result = PropertyPage::OnInitDialog();

    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    for (int side = 0; side < 2; ++side) {
        const int loop = LoopOf(side);
        ShowLoopName(side, models::vn36a::ObjectNameField(models::vn36a::Object::StartStopLoop, loop - 1));
        // The configured flags are indexed from 0: page 2, right column, is loop 6 and flag 5.
        // Without a sheet or configuration both columns are treated as unconfigured.
        if (!config || !config->StartStopConfigured()[size_t(loop - 1)]) {
            // The box, its values and its combo; the labels stay as they are.
            std::vector<QWidget*> greyed{Group(side)};
            greyed.insert(greyed.end(), m_value[size_t(side)].begin(), m_value[size_t(side)].end());
            MarkUnconfigured(side, greyed);
        }
    }
    return EndInitDialog(result);
}

void CSSLoopMonPg::ShowStatus(int side, const pluginkit::CConfigImage& status)
{
    const std::array<QString, kStartStopRows> texts = StartStopTexts(status, LoopOf(side));
    // Texts and labels share the status row as index; the combo is not touched here.
    for (int row = 0; row < kStartStopRows; ++row)
        SetTextWithTip(m_value[size_t(side)][size_t(row)], texts[size_t(row)], kValueTipOver);
}

bool CSSLoopMonPg::OnSetActive()
{
    Refresh();
    return PropertyPage::OnSetActive();
}

} // namespace monitoring
