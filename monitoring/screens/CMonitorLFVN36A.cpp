/*
 * Builds eight boxes for the logic functions and fills them from two output network variables,
 * each carrying four functions. OnInitDialog creates the controls, loads m_setup, greys the
 * unconfigured boxes and only then calls Refresh, which formats values with the source and display
 * unit kept in m_setup. Later refreshes come from OnSetActive and from the sheet, and reuse that
 * setup without reading it again.
 */
#include "CMonitorLFVN36A.h"

#include "CConfigImage.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "CatalogueRecords.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "DialogUnits.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace monitoring {

namespace {
// The index of nvoLogicOutput_0; Refresh adds the variable's number, so nvoLogicOutput_1 is
// fetched at 359.
constexpr int kFirstOutputNv = 358;

} // namespace

CMonitorLFVN36A::CMonitorLFVN36A() : CMonitorPage(kDialogId, QStringLiteral("Logic Loops 1-8"))
{
    SetHasHelp(true);
}

// Called by the sheet before the page has a window. The flags are kept, and stay in force if
// OnInitDialog finds no configuration or controller to read the setup from.
bool CMonitorLFVN36A::CheckConfiguration(const QString& userAttributeTable)
{
    m_configured = ConfiguredLogicFunctions(userAttributeTable);
    for (bool on : m_configured)
        if (on)
            return true;
    return false;
}

bool CMonitorLFVN36A::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(470, 256));
    for (int k = 0; k < kLogicFunctions; ++k) {
        // Functions 1-4 in the left column, 5-8 in the right.
        const int x = k < 4 ? 7 : 240;
        // For example k = 5 gives x = 240 and y = 5 + 1 * 56 = 61, the second box of the right
        // column.
        const int y = 5 + (k % 4) * 56;
        Row& row = m_rows[size_t(k)];
        row.group = new QGroupBox(QStringLiteral("Loop%1").arg(k + 1), page);
        row.group->setObjectName(QString::number(kGroupIds[k]));
        pluginkit::PlaceInDialogUnits(row.group, {x, y, 225, 50});
        MakeStatic(page, kNameLabelIds[k], QStringLiteral("Name"), {x + 8, y + 12, 40, 12});
        row.name = MakeStatic(page, kNameIds[k], QString(), {x + 50, y + 12, 165, 12}, true);
        MakeStatic(page, kOutputLabelIds[k], QStringLiteral("Output"), {x + 8, y + 30, 40, 12});
        row.value = MakeStatic(page, kValueIds[k], QString(), {x + 50, y + 30, 100, 12}, true);
        row.unit = MakeStatic(page, kUnitIds[k], QString(), {x + 155, y + 30, 60, 12});
    }
    m_notice = MakeStatic(page, kNoticeId, LoadString(IDS_REFRESHING), StatusLinePlace(), true);
    m_notice->hide();
    const bool result = PropertyPage::OnInitDialog();
    CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    if (config && g_pMonitoredController) {
        m_setup = ReadLogicFunctionSetup(config->UserAttributeTable(), config->IsProjectCopyCurrent(),
                                         g_pMonitoredController->Metric());
        m_configured = m_setup.configured;
    }
    for (int k = 0; k < kLogicFunctions; ++k) {
        const Row& row = m_rows[size_t(k)];
        row.name->setText(m_setup.name[size_t(k)]);
        const int display = m_setup.display[size_t(k)];
        // For display 95 and for kOnOffUnit the unit label stays blank.
        row.unit->setText(display == 95 || display == kOnOffUnit ? QString() : PointAccess::UnitText(display));
        // The labels are children of the page, not of the group box, so disabling the box alone
        // would leave them enabled. They are found by lying wholly inside the box's rectangle; a
        // label placed across its edge would be missed.
        if (!m_configured[size_t(k)]) {
            // The box and everything in it.
            for (QWidget* w : page->findChildren<QWidget*>())
                if (row.group->geometry().contains(w->geometry()) && w != row.group)
                    w->setEnabled(false);
            row.group->setEnabled(false);
        }
    }
    Refresh();
    SetModified(false);
    return result;
}

// Texts are collected for both variables before any label changes, so a failure on the second
// leaves all the old values standing rather than a mix of old and new.
int CMonitorLFVN36A::Refresh()
{
    if (!HasWindow() || !g_pMonitoredController)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_notice);
    PointAccess access(*g_pMonitoredController);
    std::array<QString, kLogicFunctions> texts;
    for (int c = 0; c < 2; ++c) {
        const QString nvName = QStringLiteral("nvoLogicOutput_%1").arg(c);
        QList<MonitorNVInfo> entries(1);
        entries[0].NVName = nvName;
        entries[0].NVIndex = kFirstOutputNv + c;
        if (!access.FetchTabValues(entries)) {
            m_notice->hide();
            return 0;
        }
        const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(ctype::VN36A, nvName);
        // Limits the image to the bytes really fetched, even if the catalogue gives a larger size.
        // With no catalogue entry the size is 0 and the image is built from no bytes.
        const int size = std::min(nv ? int(nv->NV_Size) : 0, int(entries[0].Value.size()));
        const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::NV, nvName,
            QByteArray(reinterpret_cast<const char*>(entries[0].Value.data()), size));
        // The field numbers run on across both variables: c = 1 reads LogicFunc_Out5 to
        // LogicFunc_Out8 into texts[4] to texts[7].
        for (int n = 4 * c + 1; n <= 4 * c + 4; ++n) {
            const size_t k = size_t(n - 1);
            texts[k] = LogicOutputText(image.Float(QStringLiteral("LogicFunc_Out%1").arg(n)), m_setup.source[k],
                                       m_setup.display[k]);
        }
    }
    for (int k = 0; k < kLogicFunctions; ++k)
        if (m_configured[size_t(k)])
            m_rows[size_t(k)].value->setText(texts[size_t(k)]);
    m_notice->hide();
    return 1;
}

bool CMonitorLFVN36A::OnSetActive()
{
    Refresh();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

bool CMonitorLFVN36A::OnApply()
{
    return ApplyNothing();
}

void CMonitorLFVN36A::OnOK()
{
    OnOKStoppingPoll();
}

} // namespace monitoring
