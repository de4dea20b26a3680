#include "CCLoopMonPg.h"

#include "CMonitorPropSheet.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "MonitorLibrary.h"
#include "VN36A.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
// Longer texts also show as tool tips.
constexpr int kValueTipOver = 12;
constexpr int kUnitTipOver = 13;
constexpr int kResetTipOver = 10;

const char* const kRowLabels[] = {"Effective Setpoint", "Control Sensor",      "Reset Amount",
                                  "Bypass Time Remaining", "Loop Control",      "Effective Occupancy",
                                  "Scheduled Occupancy",   "Sensor Occupancy",  "Manual Occupancy",
                                  "System Mode",           "DLC Status",        "Aux Status",
                                  "# Active Stages"};
constexpr int kManualRow = 8;
constexpr int kRows = 13;

// The status row shown on a dialog row (the manual occupancy row has none).
int statusRowOf(int dialogRow)
{
    return dialogRow < kManualRow ? dialogRow : dialogRow - 1;
}
// The unit static of a status row: 0-3 for the set point to the bypass time, 4 the last row.
int unitOf(int statusRow)
{
    return statusRow <= BypassRemaining ? statusRow : statusRow == StagesOrCommand ? 4 : -1;
}

QString captionOf(int pageNumber)
{
    return QStringLiteral("Control Loops %1-%2").arg(2 * pageNumber + 1).arg(2 * pageNumber + 2);
}
} // namespace

CCLoopMonPg::CCLoopMonPg(int pageNumber) : CLoopPairPage(kDialogId, captionOf(pageNumber), pageNumber) {}

int CCLoopMonPg::KindOf(int side) const
{
    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    return config ? config->LoopKinds()[size_t(LoopOf(side))] : 0;
}

bool CCLoopMonPg::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(458, 256));
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 7 : 232;
        MakeGroup(side, kGroupIds[side], {x, 4, 218, 226});
        for (int r = 0; r < kRows; ++r) {
            const int y = 16 + r * 16;
            QLabel* label = MakeStatic(page, r == kRows - 1 ? kLastLabelIds[side] : -1, QLatin1String(kRowLabels[r]),
                                       {x + 6, y, 92, 12});
            m_greyed[size_t(side)].push_back(label);
            if (r == kRows - 1)
                m_lastLabel[size_t(side)] = label;
            if (r == kManualRow) {
                MakeOccupancyCombo(side, kComboIds[side], {x + 100, y, 70, 12}, true);
                continue;
            }
            const int row = statusRowOf(r);
            m_value[size_t(side)][size_t(row)] = MakeStatic(page, kValueIds[side][row], QString(), {x + 100, y, 70, 12}, true);
            if (const int u = unitOf(row); u >= 0) {
                m_unit[size_t(side)][size_t(u)] = MakeStatic(page, kUnitIds[side][u], QString(), {x + 174, y, 38, 12});
                m_greyed[size_t(side)].push_back(m_unit[size_t(side)][size_t(u)]);
            }
        }
        m_unit[size_t(side)][BypassRemaining]->setText(QStringLiteral("Min"));
    }
    MakeNotice(kNoticeId);
    const bool result = PropertyPage::OnInitDialog();

    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    for (int side = 0; side < 2; ++side) {
        const int loop = LoopOf(side);
        ShowLoopName(side, models::vn36a::ObjectNameField(models::vn36a::Object::ControlLoop, loop));
        // A loop that is not configured has no sensor, so no unit either.
        const bool configured = KindOf(side) != 0;
        const LoopUnitTexts units = ControlLoopUnitTexts(configured ? config->LoopUnits()[size_t(loop)] : 95);
        for (int u : {0, 1})
            SetTextWithTip(m_unit[size_t(side)][size_t(u)], units.unit, kUnitTipOver);
        SetTextWithTip(m_unit[size_t(side)][2], units.reset, kResetTipOver);
        // Its labels, units and manual occupancy; the values stay empty.
        if (!configured)
            MarkUnconfigured(side, m_greyed[size_t(side)]);
    }
    return EndInitDialog(result);
}

void CCLoopMonPg::ShowStatus(int side, const pluginkit::CConfigImage& status)
{
    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    if (!config)
        return;
    const int loop = LoopOf(side);
    const int kind = KindOf(side);
    const std::array<QString, kControlLoopRows> texts =
        ControlLoopTexts(status, loop, kind, config->LoopSourceUnits()[size_t(loop)], config->LoopUnits()[size_t(loop)]);
    for (int row = 0; row < kControlLoopRows; ++row)
        SetTextWithTip(m_value[size_t(side)][size_t(row)], texts[size_t(row)], kValueTipOver);
    if (kind == 1) {
        m_lastLabel[size_t(side)]->setText(QStringLiteral("No Of Active Stages"));
        m_unit[size_t(side)][4]->setText(QStringLiteral(" "));
    } else if (kind == 2) {
        m_lastLabel[size_t(side)]->setText(QStringLiteral("Command Percent"));
        m_unit[size_t(side)][4]->setText(QStringLiteral("%"));
    }
}

bool CCLoopMonPg::OnSetActive()
{
    Refresh();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

} // namespace monitoring
