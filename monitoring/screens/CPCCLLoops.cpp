/*
 * Shows the status of one control loop as two columns of labels, fed by a single fetched status
 * image. OnInitDialog builds the rows from a table, sets the unit texts from the loop's
 * configuration and calls Refresh. Refresh fetches the image, passes it to ShowStatus, updates the
 * manual occupancy list and lets MarkUnconfigured overwrite what the loop does not use. The
 * configuration comes from the sheet and may be absent, so LoopConfig can return null and its
 * callers allow for that. The occupancy list is the one control whose content OnApply writes to
 * the controller.
 */
#include "CPCCLLoops.h"

#include "CConfigImage.h"
#include "CLoopPairPage.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "DialogUnits.h"
#include "LocalInputs.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "VN36C.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
// Both columns use these: row n starts at 16 + 14 * n, so the Manual Occupancy row (n = 7) lies at
// 114.
constexpr int kRowStep = 14;
constexpr int kFirstRow = 16;

// The left group's rows top down: the label, the status row (-1: the manual occupancy combo) and the
// unit beside it (an index of kUnitIds, -2 for "%", -1 none).
const struct {
    const char* label;
    int row;
    int unit;
} kRows[] = {{"Effective Setpoint", FLEffectiveSetpoint, 0},     {"Control Sensor", FLControlSensor, 1},
             {"Reset Amount", FLResetAmount, 2},                 {"Bypass Time Remaining", FLBypassRemaining, 3},
             {"Effective Occupancy", FLEffectiveOccupancy, -1},  {"Scheduled Occupancy", FLScheduledOccupancy, -1},
             {"Sensor Occupancy", FLSensorOccupancy, -1},        {"Manual Occupancy", -1, -1},
             {"Loop Control", FLLoopControl, -1},                {"System Mode", FLSystemMode, -1},
             {"DLC Status", FLDlcStatus, -1},                    {"Primary Command", FLPrimaryCommand, -2},
             {"Seq1 Command", FLSeq1Command, -2},                {"Seq2 Command", FLSeq2Command, -2},
             {"Seq3 Command", FLSeq3Command, -2},                {"Aux Status", FLAuxStatus, -1}};

// Maps a sequence index, with 0 for the primary, to the row of its command. MarkUnconfigured
// relies on this order matching the flags in FlexibleLoopUnconfigured::command.
constexpr FlexibleLoopRow kCommandRows[kFlexibleLoopSequences] = {FLPrimaryCommand, FLSeq1Command, FLSeq2Command,
                                                                  FLSeq3Command};

// Four stages belong to each sequence, and the first four are the primary's. Stage 3 gives
// "Primary Stage 4"; stage 5 gives 5 / 4 = 1 and 5 % 4 + 1 = 2, so "Seq1 Stage2".
QString stageLabel(int stage)
{
    const int sequence = stage / 4;
    const int k = stage % 4 + 1;
    return sequence == 0 ? QStringLiteral("Primary Stage %1").arg(k) : QStringLiteral("Seq%1 Stage%2").arg(sequence).arg(k);
}

// The loop counts from 0 but the name fields count from 1, hence loop + 1. A missing sheet,
// configuration or field gives an empty caption, which is also how the default constructor's loop
// -1 with a null sheet ends up.
QString captionOf(int loop, const CMonitorPropSheet* sheet)
{
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    const QString field = models::vn36c::ObjectNameField(models::vn36c::Object::ControlLoop, loop + 1);
    if (!config || field.isEmpty())
        return {};
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FromHex(
        ctype::VN36C, pluginkit::ImageKind::FV, QStringLiteral("Object_Name_Table"), config->ObjectNameTable());
    return names.HasField(field) ? names.Text(field) : QString();
}

QGroupBox* makeGroup(QWidget* page, int id, const QString& title, const QRect& units)
{
    auto* group = new QGroupBox(title, page);
    group->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(group, units);
    return group;
}
} // namespace

CPCCLLoops::CPCCLLoops(int loop, const CMonitorPropSheet* sheet)
    : CMonitorPage(kDialogId, captionOf(loop, sheet)), m_loop(loop)
{
    SetHasHelp(true);
}

// The range check comes before the index is converted to size_t, where -1 would turn into a huge
// number. The pointer refers into the sheet's configuration, so it is fetched anew for each use
// and not kept.
const FlexibleLoopConfig* CPCCLLoops::LoopConfig() const
{
    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    if (!config || m_loop < 0 || m_loop >= models::vn36c::kControlLoops)
        return nullptr;
    return &config->FlexibleLoops()[size_t(m_loop)];
}

bool CPCCLLoops::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(414, 268));
    // Sixteen rows give 16 + 16 * 14 = 240 units, which both groups share. The notice then starts
    // at 250 and ends at 262, inside the page's 268. A further row would need a taller page.
    const int rowsHeight = kFirstRow + 16 * kRowStep;
    makeGroup(page, kGroupIds[0], QStringLiteral("Configuration Parameters"), {7, 4, 232, rowsHeight});
    makeGroup(page, kGroupIds[1], QStringLiteral("Stages"), {246, 4, 161, rowsHeight});
    int y = kFirstRow;
    for (const auto& r : kRows) {
        MakeStatic(page, -1, QLatin1String(r.label), {13, y, 92, 12});
        // The table row with -1 becomes the occupancy list, so it has no label in m_value.
        if (r.row < 0) {
            m_occupancy = MakeOccupancyList(page, kComboId, {107, y, 80, 12}, true);
        } else {
            m_value[size_t(r.row)] = MakeStatic(page, kValueIds[r.row], QString(), {107, y, 80, 12}, true);
            // Only unit 3, the minutes, has a fixed text here; units 0 to 2 are filled in once the
            // configuration has been looked up. The "%" labels never change, so no pointer to them
            // is kept.
            if (r.unit >= 0)
                m_unit[size_t(r.unit)] = MakeStatic(page, kUnitIds[r.unit], r.unit == 3 ? QStringLiteral("Min") : QString(),
                                                    {191, y, 44, 12});
            else if (r.unit == -2)
                MakeStatic(page, -1, QStringLiteral("%"), {191, y, 44, 12});
        }
        y += kRowStep;
    }
    y = kFirstRow;
    for (int s = 0; s < kFlexibleLoopStages; ++s) {
        MakeStatic(page, kStageLabelIds[s], stageLabel(s), {252, y, 74, 12});
        m_stage[size_t(s)] = MakeStatic(page, kStageValueIds[s], QString(), {328, y, 72, 12}, true);
        y += kRowStep;
    }
    m_notice = MakeStatic(page, kNoticeId, LoadString(IDS_REFRESHING), {7, rowsHeight + 10, 300, 12}, true);
    m_notice->hide();
    const bool result = PropertyPage::OnInitDialog();

    const FlexibleLoopConfig* config = LoopConfig();
    // Set point and sensor share one unit text, while the reset amount has its own. They are set
    // once here; Refresh does not touch them. Without a configuration they are derived from
    // kNoUnit.
    const LoopUnitTexts units = ControlLoopUnitTexts(config ? config->unit : pluginkit::UnitView::kNoUnit);
    m_unit[0]->setText(units.unit);
    m_unit[1]->setText(units.unit);
    m_unit[2]->setText(units.reset);
    Refresh();
    SetModified(false);
    return result;
}

// Fetches the status before changing any value, so a failed read leaves the page's readings as
// they were. Loop -1 stops at the first check.
int CPCCLLoops::Refresh()
{
    if (!HasWindow() || !g_pMonitoredController || m_loop < 0)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_notice);
    PointAccess access(*g_pMonitoredController);
    const LoopPoints points = PlantControlLoopPoints(m_loop);
    const std::optional<pluginkit::CConfigImage> status = FetchNamedNV(access, ctype::VN36C, points.status);
    if (!status) {
        // The early return has to hide the notice too, or it would stay on the page after a failed
        // read.
        m_notice->hide();
        return 0;
    }
    ShowStatus(*status);
    ShowManualOccupancy(access, ctype::VN36C, points, m_occupancy);
    m_notice->hide();
    // Has to follow ShowStatus, which writes a text into every row and stage. In the opposite
    // order the "Unconfigured" marks would be overwritten at once.
    if (const FlexibleLoopConfig* config = LoopConfig())
        MarkUnconfigured(*config);
    return 1;
}

// Fills all rows and stages, including those the loop does not use. The sensor's unit and the
// loop's unit are passed separately, and both fall back to kNoUnit without a configuration.
void CPCCLLoops::ShowStatus(const pluginkit::CConfigImage& status)
{
    const FlexibleLoopConfig* config = LoopConfig();
    const int sensorUnit = config ? config->sensorUnit : pluginkit::UnitView::kNoUnit;
    const int unit = config ? config->unit : pluginkit::UnitView::kNoUnit;
    const FlexibleLoopTexts texts = PlantControlLoopTexts(status, m_loop, sensorUnit, unit);
    // The texts and the labels are both indexed by FlexibleLoopRow, so a new row has to be added
    // to the enumeration, kValueIds and kRows together.
    for (int row = 0; row < kFlexibleLoopRows; ++row)
        m_value[size_t(row)]->setText(texts.rows[size_t(row)]);
    for (int s = 0; s < kFlexibleLoopStages; ++s)
        m_stage[size_t(s)]->setText(texts.stages[size_t(s)]);
}

void CPCCLLoops::MarkUnconfigured(const FlexibleLoopConfig& config)
{
    const QString unconfigured = QStringLiteral("Unconfigured");
    const FlexibleLoopUnconfigured left = UnconfiguredOf(config);
    for (int s = 0; s < kFlexibleLoopStages; ++s) {
        if (left.stage[size_t(s)]) {
            m_stage[size_t(s)]->setEnabled(false);
            m_stage[size_t(s)]->setText(unconfigured);
        }
    }
    // Sequence j is not itself a row number; kCommandRows translates it, so j = 2 marks the
    // FLSeq2Command label.
    for (int j = 0; j < kFlexibleLoopSequences; ++j) {
        if (left.command[size_t(j)]) {
            m_value[size_t(kCommandRows[j])]->setEnabled(false);
            m_value[size_t(kCommandRows[j])]->setText(unconfigured);
        }
    }
    QLabel* aux = m_value[size_t(FLAuxStatus)];
    aux->setEnabled(!left.auxiliary);
    if (left.auxiliary)
        aux->setText(unconfigured);
}

bool CPCCLLoops::OnSetActive()
{
    Refresh();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

bool CPCCLLoops::OnApply()
{
    // The points are derived from m_loop just as in Refresh, so the occupancy goes to the loop
    // whose values are shown. Without a window there is no list to read from, and the write is
    // skipped.
    if (HasWindow() && g_pMonitoredController && m_loop >= 0) {
        PointAccess access(*g_pMonitoredController);
        WriteManualOccupancy(access, PlantControlLoopPoints(m_loop), m_occupancy);
    }
    // The poll goes on: only OK, Cancel and Exit stop it.
    return ApplyNothing();
}

void CPCCLLoops::OnOK()
{
    OnOKStoppingPoll();
}

bool CPCCLLoops::OnCommand(int id, int code)
{
    // A new selection in the occupancy list marks the page modified. Other commands go on to the
    // base class.
    if (id == kComboId && code == pluginkit::SEL_CHANGE) {
        SetModified(true);
        return true;
    }
    return CMonitorPage::OnCommand(id, code);
}

} // namespace monitoring
