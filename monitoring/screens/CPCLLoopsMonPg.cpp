/*
 * Shows a block of eight logic loops, each in its own box with a mode, a digital output and an
 * analog output. OnInitDialog lays out the boxes, then takes names, units and the configured state
 * from the sheet's configuration, and Refresh fetches one status image per configured loop.
 * Configured is the gate for both: it decides which boxes are greyed and which loops are fetched.
 * Positions k run from 0 to 7 within the page, and LoopAt turns them into loop numbers.
 */
#include "CPCLLoopsMonPg.h"

#include "CConfigImage.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "DialogUnits.h"
#include "LocalInputs.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PlantLoops.h"
#include "PointValues.h"
#include "VN36C.h"

#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
const char* const kRowLabels[CPCLLoopsMonPg::kRows] = {"Loop Control", "Digital Output", "Analog Output"};
// The pitch is the box height plus a gap of 2 units. The fourth box of a column starts at 2 + 3 *
// 58 = 176 and ends at 232.
constexpr int kBoxHeight = 56;
constexpr int kBoxPitch = 58;

// Loops are shown counting from 1: block 1 gives first = 8 * 1 + 1 = 9 and the caption "Logic
// Loops 9-16".
QString captionOf(int block)
{
    const int first = CPCLLoopsMonPg::kLoopsPerPage * block + 1;
    return QStringLiteral("Logic Loops %1-%2").arg(first).arg(first + CPCLLoopsMonPg::kLoopsPerPage - 1);
}

const ControllerConfig* configOf(const pluginkit::PropertyPage& page)
{
    const CMonitorPropSheet* sheet = MonitorSheetOf(page);
    return sheet ? sheet->Config() : nullptr;
}
} // namespace

CPCLLoopsMonPg::CPCLLoopsMonPg(int block) : CMonitorPage(kDialogId, captionOf(block)), m_block(block)
{
    SetHasHelp(true);
}

// The tests for a configuration and a valid loop number come before the array access. A true
// result also implies that the sheet has a configuration, which lets OnInitDialog use its pointer
// without a further test.
bool CPCLLoopsMonPg::Configured(int k) const
{
    const ControllerConfig* config = configOf(*this);
    const int loop = LoopAt(k);
    return config && loop >= 0 && loop < models::vn36c::kLogicLoops && config->LogicConfigured()[size_t(loop)];
}

bool CPCLLoopsMonPg::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(458, 256));
    for (int k = 0; k < kLoopsPerPage; ++k) {
        Box& box = m_boxes[size_t(k)];
        // Fills the left column first, then the right: k = 5 gives x = 232 and top = 2 + 1 * 58 =
        // 60.
        const int x = k < 4 ? 7 : 232;
        const int top = 2 + (k % 4) * kBoxPitch;
        box.group = new QGroupBox(page);
        box.group->setObjectName(QString::number(kGroupIds[k]));
        pluginkit::PlaceInDialogUnits(box.group, {x, top, 218, kBoxHeight});
        for (int row = 0; row < kRows; ++row) {
            const int y = top + 12 + row * 14;
            box.label[size_t(row)] = MakeStatic(page, kLabelIds[k][row], QLatin1String(kRowLabels[row]), {x + 6, y, 70, 12});
            box.value[size_t(row)] = MakeStatic(page, kValueIds[k][row], QString(), {x + 80, y, 90, 12}, true);
        }
        // The unit stands beside the analog output, the row with index 2, so it lies at top + 12 +
        // 28.
        box.unit = MakeStatic(page, kUnitIds[k], QString(), {x + 174, top + 12 + AnalogOutput * 14, 40, 12});
    }
    m_notice = MakeStatic(page, kNoticeId, LoadString(IDS_REFRESHING), StatusLinePlace(), true);
    m_notice->hide();
    const bool result = PropertyPage::OnInitDialog();

    const ControllerConfig* config = configOf(*this);
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FromHex(
        ctype::VN36C, pluginkit::ImageKind::FV, QStringLiteral("Object_Name_Table"), config ? config->ObjectNameTable() : QString());
    for (int k = 0; k < kLoopsPerPage; ++k) {
        Box& box = m_boxes[size_t(k)];
        // Name fields count from 1 while LoopAt counts from 0, so the last position of block 3,
        // loop 31, looks up object 32.
        const QString field = models::vn36c::ObjectNameField(models::vn36c::Object::LogicLoop, LoopAt(k) + 1);
        box.group->setTitle(names.HasField(field) ? names.Text(field) : QString());
        if (Configured(k)) {
            box.unit->setText(PointAccess::UnitText(config->LogicUnits()[size_t(LoopAt(k))]));
            continue;
        }
        box.group->setEnabled(false);
        box.group->setTitle(box.group->title() + QStringLiteral("  Unconfigured"));
        // The labels are children of the page, not of the group box, so disabling the box does not
        // grey them. Each one is disabled on its own.
        for (int row = 0; row < kRows; ++row) {
            box.label[size_t(row)]->setEnabled(false);
            box.value[size_t(row)]->setEnabled(false);
        }
    }
    Refresh();
    SetModified(false);
    return result;
}

// A configuration is required here as well as a controller, because the units for the texts are
// read from it for each loop.
int CPCLLoopsMonPg::Refresh()
{
    const ControllerConfig* config = configOf(*this);
    if (!HasWindow() || !g_pMonitoredController || !config)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_notice);
    PointAccess access(*g_pMonitoredController);
    for (int k = 0; k < kLoopsPerPage; ++k) {
        if (!Configured(k))
            continue;
        const int loop = LoopAt(k);
        const std::optional<pluginkit::CConfigImage> status = FetchNamedNV(access, ctype::VN36C, PlantLogicStatusNV(loop));
        if (!status) {
            // Leaving in the middle of the loop has to hide the notice as well. Boxes before this
            // position already show new values.
            m_notice->hide();
            return 0;
        }
        // The loop's source unit and its output unit are separate settings, and the status texts
        // are made from both.
        const PlantLogicTexts texts = PlantLogicStatusTexts(*status, loop, config->LogicSourceUnits()[size_t(loop)],
                                                            config->LogicUnits()[size_t(loop)]);
        Box& box = m_boxes[size_t(k)];
        box.value[AnalogOutput]->setText(texts.analogOutput);
        box.value[LoopControl]->setText(texts.loopControl);
        box.value[DigitalOutput]->setText(texts.digitalOutput);
    }
    m_notice->hide();
    return 1;
}

bool CPCLLoopsMonPg::OnSetActive()
{
    // Values are read again each time the page becomes active, before the base class handles the
    // activation.
    Refresh();
    return PropertyPage::OnSetActive();
}

bool CPCLLoopsMonPg::OnApply()
{
    // Nothing to write; the sheet's poll goes on.
    return ApplyNothing();
}

void CPCLLoopsMonPg::OnOK()
{
    OnOKStoppingPoll();
}

} // namespace monitoring
