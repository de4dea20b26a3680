/*
 * Shows the controller's digital and analog inputs side by side, each with a name, a value and a
 * unit. LoadSetup reads from the configuration what each input is used for and keeps it in
 * m_setup; the names and units are shown once from there. Refresh then fetches the values, digital
 * inputs first, and uses m_setup to choose the variable to read and the way to format it.
 * LoadSetup therefore has to run before the first Refresh.
 */
#include "CPCLocalInputsPg.h"

#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "CatalogueFields.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "DialogUnits.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"

#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
// Input k is placed at 14 + 17 * k in both groups, so k = 3 lies at 65. The groups' height is
// computed from the same step.
constexpr int kRowHeight = 17;

// The full text goes into the tip only when it is longer than kTipLength. Otherwise the tip is set
// empty, which clears one left by an earlier text.
void setText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(text.size() > kTipLength ? text : QString());
}
} // namespace

CPCLocalInputsPg::CPCLocalInputsPg() : CMonitorPage(kDialogId, QStringLiteral("Local Inputs"))
{
    SetHasHelp(true);
}

bool CPCLocalInputsPg::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(520, 256));
    // The boxes are owned by the page and no pointer to them is kept, since nothing changes them
    // later.
    auto group = [page](int id, const QString& title, const QRect& units) {
        auto* box = new QGroupBox(title, page);
        box->setObjectName(QString::number(id));
        pluginkit::PlaceInDialogUnits(box, units);
    };
    const int height = 12 + kPlantInputs * kRowHeight;
    group(kAnalogGroupId, QStringLiteral("Analog Inputs "), {4, 2, 256, height});
    group(kDigitalGroupId, QStringLiteral("Digital Inputs"), {264, 2, 252, height});
    for (int k = 0; k < kPlantInputs; ++k) {
        const int y = 14 + k * kRowHeight;
        // The order in the braces is name, value, unit, and the rest of the code relies on it
        // through the members of those names.
        m_analog[size_t(k)] = {MakeStatic(page, kAnalogNameIds[k], QString(), {10, y, 100, 12}),
                               MakeStatic(page, kAnalogValueIds[k], QString(), {114, y, 80, 12}, true),
                               MakeStatic(page, kAnalogUnitIds[k], QString(), {198, y, 58, 12})};
        m_digital[size_t(k)] = {MakeStatic(page, kDigitalNameIds[k], QString(), {270, y, 100, 12}),
                                MakeStatic(page, kDigitalValueIds[k], QString(), {374, y, 100, 12}, true),
                                MakeStatic(page, kDigitalUnitIds[k], QString(), {478, y, 34, 12})};
    }
    m_notice = MakeStatic(page, kNoticeId, LoadString(IDS_REFRESHING), StatusLinePlace(), true);
    m_notice->hide();
    const bool result = PropertyPage::OnInitDialog();
    // Every time the window is made, not once a run as the other pages.
    if (CMonitorPropSheet* sheet = MonitorSheetOf(*this))
        sheet->SetPollTimer();
    // Refresh picks each digital input's variable and each analog format from m_setup, so the
    // setup has to be loaded first.
    LoadSetup();
    Refresh();
    SetModified(false);
    return result;
}

// Without a configuration or a controller it returns early, leaving m_setup as it was and the name
// and unit labels empty.
void CPCLocalInputsPg::LoadSetup()
{
    CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    if (!config || !g_pMonitoredController)
        return;
    m_setup = ReadPlantInputSetup(config->UserAttributeTable(), *config, g_pMonitoredController->Metric());
    for (int k = 0; k < kPlantInputs; ++k) {
        setText(m_analog[size_t(k)].name, m_setup.analogName[size_t(k)]);
        setText(m_digital[size_t(k)].name, m_setup.digitalName[size_t(k)]);
        // An analog unit is shown only where the setup marks one as set; otherwise the label keeps
        // its empty text.
        if (m_setup.analogUnitSet[size_t(k)])
            setText(m_analog[size_t(k)].unit, m_setup.analogUnit[size_t(k)]);
        // Among the digital inputs only those used for power get a unit.
        if (m_setup.digitalSource[size_t(k)] == DigitalInputUse::Power)
            m_digital[size_t(k)].unit->setText(LoadString(IDS_KW));
    }
}

int CPCLocalInputsPg::Refresh()
{
    if (!HasWindow() || !g_pMonitoredController)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_notice);
    PointAccess access(*g_pMonitoredController);
    // The && stops at the first failure: when the digital read fails, the analog inputs are not
    // fetched and keep their old texts. The notice is hidden either way.
    const bool read = RefreshDigitalInputs(access) && RefreshAnalogInputs(access);
    m_notice->hide();
    return read ? 1 : 0;
}

// Only a failed read of the shared state variable makes this return false. When a counter or power
// variable can't be read, that input keeps its previous text and the loop goes on.
bool CPCLocalInputsPg::RefreshDigitalInputs(PointAccess& access)
{
    const std::optional<pluginkit::CConfigImage> states = FetchNamedNV(access, ctype::VN36C, QStringLiteral("nvoDISensor"));
    if (!states)
        return false;
    for (int k = 0; k < kPlantInputs; ++k) {
        QLabel* value = m_digital[size_t(k)].value;
        switch (m_setup.digitalSource[size_t(k)]) {
        // An input without a use is still shown with its state, in the same way as an on/off
        // input.
        case DigitalInputUse::Nothing:
        case DigitalInputUse::OnOff: {
            // The catalogue gives the state a whole byte where it has no bit field.
            const QString field = QStringLiteral("on_off[%1]").arg(k + 1);
            short state = 0;
            if (!states->ReadBits(field, state))
                state = states->Byte(field);
            setText(value, StateText(m_setup.digitalUnit[size_t(k)], state));
            break;
        }
        case DigitalInputUse::Counter1:
        case DigitalInputUse::Counter2: {
            // The variable's number counts from 0 and its field's from 1: Counter2 gives c = 1, so
            // nvoCounter_1 and its field Counter_Out2.
            const int c = m_setup.digitalSource[size_t(k)] == DigitalInputUse::Counter1 ? 0 : 1;
            if (const auto counter = FetchNamedNV(access, ctype::VN36C, QStringLiteral("nvoCounter_%1").arg(c)))
                setText(value, QString::number(counter->Word(QStringLiteral("Counter_Out%1").arg(c + 1))));
            break;
        }
        case DigitalInputUse::Power: {
            const auto out = FetchNamedNV(access, ctype::VN36C, QStringLiteral("nvoCascadeOut"));
            // The second variable is fetched only after the first was read, so testing in alone is
            // enough before out is used below.
            const auto in = out ? FetchNamedNV(access, ctype::VN36C, QStringLiteral("nviCascadeIn")) : std::nullopt;
            if (!in)
                break;
            const std::optional<NVFieldDetails> inField =
                pluginkit::CatalogueField(ctype::VN36C, QStringLiteral("nviCascadeIn"), QStringLiteral("PowerIn"));
            // The number of decimals follows the catalogue's unit for PowerIn, with unit 0
            // standing in when the field is not found. With a precision of 1, a power of 12.34
            // reads "12.3".
            const int precision = int(CEngineeringUnit().GetPrecision(unsigned(inField ? inField->Engg_Units : 0)));
            const double power = PowerShown(out->Word(QStringLiteral("PowerOut")), in->Word(QStringLiteral("PowerIn")));
            setText(value, QString::asprintf("%0.*f", precision, power));
            break;
        }
        }
    }
    return true;
}

// Each analog input has its own variable, and both variable and field count from 0: k = 2 reads
// AISensor_2 from nvoAISensor_2. A failure at input k ends the loop, so the inputs before it show
// new values and the rest keep their old ones.
bool CPCLocalInputsPg::RefreshAnalogInputs(PointAccess& access)
{
    for (int k = 0; k < kPlantInputs; ++k) {
        const std::optional<pluginkit::CConfigImage> image =
            FetchNamedNV(access, ctype::VN36C, QStringLiteral("nvoAISensor_%1").arg(k));
        if (!image)
            return false;
        setText(m_analog[size_t(k)].value, PlantAnalogText(image->Float(QStringLiteral("AISensor_%1").arg(k)), m_setup, k));
    }
    return true;
}

bool CPCLocalInputsPg::OnSetActive()
{
    Refresh();
    return PropertyPage::OnSetActive();
}

bool CPCLocalInputsPg::OnApply()
{
    return ApplyNothing();
}

void CPCLocalInputsPg::OnOK()
{
    OnOKStoppingPoll();
}

} // namespace monitoring
