#include "CHMRLocalInputPage.h"

#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"

#include <QLabel>

namespace monitoring {

namespace {
// A text longer than this also shows as a tool tip.
constexpr int kTipOver = 19;
constexpr int kRowHeight = 17;

void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(text.size() > kTipOver ? text : QString());
}

bool replacesLabel(const QString& name)
{
    return !name.isEmpty() && name.size() <= kLocalInputNameMax;
}
} // namespace

CHMRLocalInputPage::CHMRLocalInputPage() : CMonitorPage(kDialogId, QStringLiteral("Local  Input"))
{
    SetHasHelp(true);
}

bool CHMRLocalInputPage::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(400, 256));
    for (int k = 0; k < kLocalAnalogInputs; ++k) {
        const int y = 7 + k * kRowHeight;
        m_analog[size_t(k)] = {MakeStatic(page, kAnalogLabelIds[k], QStringLiteral("AI Sensor %1").arg(k + 1), {7, y, 120, 12}),
                               MakeStatic(page, kAnalogValueIds[k], QString(), {135, y, 110, 12}, true),
                               MakeStatic(page, kAnalogUnitIds[k], QString(), {252, y, 110, 12})};
    }
    for (int i = 0; i < kLocalDigitalInputs; ++i) {
        const int y = 7 + (kLocalAnalogInputs + i) * kRowHeight + 6;
        m_digital[size_t(i)] = {
            MakeStatic(page, kDigitalLabelIds[i], QStringLiteral("Digital Input %1 On/Off").arg(i + 1), {7, y, 120, 12}),
            MakeStatic(page, kDigitalValueIds[i], QString(), {135, y, 110, 12}, true),
            MakeStatic(page, kDigitalUnitIds[i], QString(), {252, y, 110, 12})};
    }
    // The counters show in the rows of the inputs assigned to them; their own rows stay hidden.
    const int hiddenIds[][2] = {{1048, 1051}, {1050, 1052}};
    for (int c = 0; c < 2; ++c) {
        MakeStatic(page, hiddenIds[c][0], QStringLiteral("Counter Value %1").arg(c + 1), {7, 0, 120, 12})->hide();
        MakeStatic(page, hiddenIds[c][1], QString(), {135, 0, 110, 12})->hide();
    }
    m_notice = MakeStatic(page, kNoticeId, QString(), StatusLinePlace(), true);
    m_notice->hide();
    const bool result = PropertyPage::OnInitDialog();
    SetModified(false);
    return result;
}

void CHMRLocalInputPage::LoadNamesAndUnits()
{
    CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    if (!config || !g_pMonitoredController)
        return;
    m_setup = ReadLocalInputSetup(config->UserAttributeTable(), *config, g_pMonitoredController->Metric());
    for (int k = 0; k < kLocalAnalogInputs; ++k) {
        if (replacesLabel(m_setup.analogName[size_t(k)]))
            m_analog[size_t(k)].label->setText(m_setup.analogName[size_t(k)]);
        setText(m_analog[size_t(k)].unit, m_setup.analogUnit[size_t(k)]);
    }
    for (int i = 0; i < kLocalDigitalInputs; ++i) {
        if (replacesLabel(m_setup.digitalName[size_t(i)]))
            m_digital[size_t(i)].label->setText(m_setup.digitalName[size_t(i)]);
        if (m_setup.digitalUse[size_t(i)] == DigitalInputUse::Power)
            m_digital[size_t(i)].unit->setText(LoadString(IDS_KW));
    }
}

int CHMRLocalInputPage::Refresh()
{
    if (!HasWindow() || !g_pMonitoredController)
        return 0;
    pluginkit::CWaitCursor wait;
    if (!m_namesLoaded) {
        LoadNamesAndUnits();
        m_notice->setText(LoadString(IDS_REFRESHING));
        m_namesLoaded = true;
    }
    ShowRefreshNotice(m_notice);
    const bool read = RefreshAnalogInputs() && RefreshDigitalInputs();
    m_notice->hide();
    return read ? 1 : 0;
}

bool CHMRLocalInputPage::RefreshAnalogInputs()
{
    PointAccess access(*g_pMonitoredController);
    for (int k = 0; k < kLocalAnalogInputs; ++k) {
        const QString nv = QStringLiteral("nvoAISensor_%1").arg(k);
        const std::optional<pluginkit::CConfigImage> image = FetchNamedNV(access, ctype::VN36A, nv);
        if (!image)
            return false;
        const float value = image->Float(QStringLiteral("AISensor_%1").arg(k));
        setText(m_analog[size_t(k)].value, AnalogInputText(value, m_setup, k));
    }
    return true;
}

bool CHMRLocalInputPage::RefreshDigitalInputs()
{
    PointAccess access(*g_pMonitoredController);
    const std::optional<pluginkit::CConfigImage> states = FetchNamedNV(access, ctype::VN36A, QStringLiteral("nvoDISensor"));
    if (!states)
        return false;
    for (int i = 0; i < kLocalDigitalInputs; ++i) {
        QLabel* value = m_digital[size_t(i)].value;
        switch (m_setup.digitalUse[size_t(i)]) {
        case DigitalInputUse::OnOff: {
            // The state's name; its number where the catalogue names none.
            const QString field = QStringLiteral("on_off[%1]").arg(i + 1);
            const QString name = states->BitsEnumName(field);
            setText(value, name.isEmpty() ? QString::number(states->Bits(field)) : name);
            break;
        }
        case DigitalInputUse::Counter1:
        case DigitalInputUse::Counter2: {
            const int c = m_setup.digitalUse[size_t(i)] == DigitalInputUse::Counter1 ? 0 : 1;
            if (const auto counter = FetchNamedNV(access, ctype::VN36A, QStringLiteral("nvoCounter_%1").arg(c)))
                setText(value, QString::number(counter->Word(QStringLiteral("Counter_Out%1").arg(c + 1))));
            break;
        }
        case DigitalInputUse::Power: {
            const auto out = FetchNamedNV(access, ctype::VN36A, QStringLiteral("nvoCascadeOut"));
            if (!out)
                break;
            const std::optional<NVFieldDetails> inField =
                pluginkit::CatalogueField(ctype::VN36A, QStringLiteral("nviCascadeIn"), QStringLiteral("PowerIn"));
            const int precision =
                int(CEngineeringUnit().GetPrecision(unsigned(inField ? inField->Engg_Units : pluginkit::UnitView::kNoUnit)));
            const auto in = FetchNamedNV(access, ctype::VN36A, QStringLiteral("nviCascadeIn"));
            if (!in)
                break;
            const double power = PowerShown(out->Word(QStringLiteral("PowerOut")), in->Word(QStringLiteral("PowerIn")));
            setText(value, QString::asprintf("%0.*f", precision, power));
            break;
        }
        case DigitalInputUse::Nothing:
            break;
        }
    }
    return true;
}

bool CHMRLocalInputPage::OnSetActive()
{
    Refresh();
    SetModified(false);
    return PropertyPage::OnSetActive();
}

bool CHMRLocalInputPage::OnApply()
{
    return ApplyNothing();
}

void CHMRLocalInputPage::OnOK()
{
    OnOKStoppingPoll();
}

} // namespace monitoring
