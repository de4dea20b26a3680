#include "CUvOutput.h"

#include "CNumericEdit.h"
#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "UvKeys.h"
#include "UvStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ventrix {

namespace {

using pluginkit::Named;

QComboBox* List(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->addItems(items);
    return combo;
}

QLineEdit* DigitsEdit(QWidget* parent, int id)
{
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(3));
    edit->setMaximumWidth(60);
    return edit;
}

QLineEdit* TenthsEdit(QWidget* parent, int id)
{
    auto* edit = Named(new pluginkit::CNumericEdit(1, parent), id);
    edit->setMaximumWidth(80);
    return edit;
}

void ExchangeByte(pluginkit::DataExchange& dx, int id, std::uint8_t& value, int minimum, int maximum)
{
    int number = value;
    dx.Text(id, number);
    dx.MinMaxInt(number, minimum, maximum);
    if (dx.SaveAndValidate() && !dx.Failed())
        value = std::uint8_t(number);
}

} // namespace

CUvOutput::CUvOutput(CUvPropertySheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Output"), LoadString(IDS_HELP_OUTPUT))
{
}

bool CUvOutput::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* outputs = new QGridLayout;
    const auto row = [&](int r, const char* label, QWidget* control) {
        outputs->addWidget(new QLabel(QLatin1String(label), page), r, 0);
        outputs->addWidget(control, r, 1);
    };
    row(0, "Fan Speeds:",
        List(page, IDC_FAN, {keys::FanSpeed1, keys::FanSpeed2, keys::FanSpeed3, keys::NoFan}));
    row(1, "Heating:",
        List(page, IDC_HEATING,
             {keys::HeatingStage1, keys::HeatingStage2, keys::HeatPwmOut, keys::HeatingFloating, keys::NoHeating}));
    row(2, "Cooling:",
        List(page, IDC_COOLING,
             {keys::CoolingStage1, keys::CoolingStage2, keys::CoolPwmOut, keys::CoolingFloating, keys::NoCooling}));
    row(3, "Economizer:", List(page, IDC_ECONOMIZER, {keys::EconoNonePkgd, keys::EconPwmOut, keys::EconoFloating}));
    layout->addLayout(outputs, 0, 0);

    auto* motor = Named(new QGroupBox(QStringLiteral("Motor Speed"), page), IDC_MOTOR_GROUP);
    auto* motorRows = new QGridLayout(motor);
    int r = 0;
    for (int id : {int(IDC_HEAT_MOTOR), int(IDC_COOL_MOTOR), int(IDC_ECON_MOTOR)}) {
        motorRows->addWidget(DigitsEdit(motor, id), r, 0);
        motorRows->addWidget(new QLabel(QStringLiteral("Sec"), motor), r++, 1);
    }
    layout->addWidget(motor, 0, 1);

    auto* optional = new QGroupBox(QStringLiteral("Optional Points"), page);
    auto* optionalRows = new QGridLayout(optional);
    const QStringList points{keys::OccupancyStatus, keys::AuxEcon, keys::Free1, keys::UnusedOut};
    r = 0;
    for (int id : {int(IDC_OPTIONAL1), int(IDC_OPTIONAL2), int(IDC_OPTIONAL3)}) {
        optionalRows->addWidget(new QLabel(QStringLiteral("%1.").arg(r + 1), optional), r, 0);
        optionalRows->addWidget(List(optional, id, points), r++, 1);
    }
    layout->addWidget(optional, 1, 0);

    auto* pwm = Named(new QGroupBox(QStringLiteral("PWM Settings"), page), IDC_PWM_GROUP);
    auto* pwmRows = new QGridLayout(pwm);
    r = 0;
    for (const auto& [id, label] : {std::pair{int(IDC_PERIOD), "Period:"},
                                    {int(IDC_ZERO_SCALE), "Zero Scale:"},
                                    {int(IDC_FULL_SCALE), "Full Scale:"}}) {
        pwmRows->addWidget(new QLabel(QLatin1String(label), pwm), r, 0);
        pwmRows->addWidget(TenthsEdit(pwm, id), r, 1);
        pwmRows->addWidget(new QLabel(QStringLiteral("Sec"), pwm), r++, 2);
    }
    layout->addWidget(pwm, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);

    m_times.Load(Images());
    CheckLoadedRanges();
    m_selections.Reset();
    m_times.RoundToTenths();
    return CPluginPage::OnInitDialog();
}

void CUvOutput::CheckLoadedRanges()
{
    if (m_times.InRange())
        return;
    if (platform::MessageBox(LoadString(IDS_VALUES_OUT_OF_RANGE), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return;
    SetModified(true);
    m_times.SetDefaults();
}

void CUvOutput::EnterPage()
{
    m_remembered = Context().g_OutputTerminals;
    SelectionsFromTerminals(Context().g_OutputTerminals, m_selections);
    EnableOptionalPoints();
    EnableMotorAndPwmEdits();
}

void CUvOutput::DoDataExchange(pluginkit::DataExchange& dx)
{
    ExchangeByte(dx, IDC_COOL_MOTOR, m_times.coolMotor, 20, 240);
    ExchangeByte(dx, IDC_ECON_MOTOR, m_times.econMotor, 20, 240);
    ExchangeByte(dx, IDC_HEAT_MOTOR, m_times.heatMotor, 20, 240);
    dx.ComboText(IDC_COOLING, m_selections.cooling);
    dx.ComboText(IDC_HEATING, m_selections.heating);
    dx.ComboText(IDC_ECONOMIZER, m_selections.economizer);
    dx.ComboText(IDC_OPTIONAL1, m_selections.optional[0]);
    dx.ComboText(IDC_OPTIONAL2, m_selections.optional[1]);
    dx.ComboText(IDC_OPTIONAL3, m_selections.optional[2]);
    dx.Text(IDC_PERIOD, m_times.period);
    dx.MinMaxFloat(m_times.period, 0.1f, 2047.0f);
    dx.Text(IDC_FULL_SCALE, m_times.fullScale);
    dx.Text(IDC_ZERO_SCALE, m_times.zeroScale);
    dx.MinMaxFloat(m_times.zeroScale, 0.1f, m_times.period);
    dx.MinMaxFloat(m_times.zeroScale, 0.1f, m_times.fullScale);
    dx.Text(IDC_FULL_SCALE, m_times.fullScale);
    dx.MinMaxFloat(m_times.fullScale, m_times.zeroScale, m_times.period);
    dx.ComboText(IDC_FAN, m_selections.fan);
}

bool CUvOutput::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE)
        return handled;
    switch (id) {
    case IDC_FAN:
        OnSelectionChange(m_selections.fan, 0);
        return true;
    case IDC_HEATING:
        OnSelectionChange(m_selections.heating, 1);
        return true;
    case IDC_COOLING:
        OnSelectionChange(m_selections.cooling, 1);
        return true;
    case IDC_ECONOMIZER:
        OnSelectionChange(m_selections.economizer, 1);
        return true;
    case IDC_OPTIONAL1:
        OnSelectionChange(m_selections.optional[0], 2);
        return true;
    case IDC_OPTIONAL2:
        OnSelectionChange(m_selections.optional[1], 2);
        return true;
    case IDC_OPTIONAL3:
        OnSelectionChange(m_selections.optional[2], 2);
        return true;
    default:
        return handled;
    }
}

void CUvOutput::OnSelectionChange(QString& member, int kind)
{
    const QString before = member;
    if (!UpdateData(true))
        return;
    if (CountRequiredTerminals(m_selections) > kTerminalCount) {
        member = before;
        CountRequiredTerminals(m_selections);
        platform::MessageBox(LoadString(IDS_NO_PINS));
    } else {
        if (kind == 1)
            EnableMotorAndPwmEdits();
        if (kind == 2) {
            const int point = &member == &m_selections.optional[1] ? 1 : &member == &m_selections.optional[2] ? 2 : 0;
            if (IsDuplicateOptionalPoint(m_selections, point)) {
                platform::MessageBox(QStringLiteral("'") + member + QStringLiteral("' is Duplicate"),
                                     platform::MB_OK | platform::MB_ICONERROR, QStringLiteral("Error"));
                member = before;
            }
            EnableOptionalPoints();
        }
    }
    UpdateData(false);
}

void CUvOutput::Enable(int id, bool enabled)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enabled);
}

void CUvOutput::EnableOptionalPoints()
{
    const OptionalPointStates states = ventrix::EnableOptionalPoints(m_selections);
    Enable(IDC_OPTIONAL2, states.point2Enabled);
    Enable(IDC_OPTIONAL3, states.point3Enabled);
}

void CUvOutput::EnableMotorAndPwmEdits()
{
    CountRequiredTerminals(m_selections);
    const MotorAndPwmStates states = EnableMotorAndPwm(m_selections);
    Enable(IDC_HEAT_MOTOR, states.heatMotor);
    Enable(IDC_COOL_MOTOR, states.coolMotor);
    Enable(IDC_ECON_MOTOR, states.econMotor);
    for (int id : {int(IDC_PERIOD), int(IDC_ZERO_SCALE), int(IDC_FULL_SCALE)})
        Enable(id, states.pwm);
}

bool CUvOutput::OnKillActive()
{
    CUvContext& context = Context();
    CPluginPage::OnKillActive();
    // The terminals are laid out even when a value was refused.
    if (!TerminalsFromSelections(m_selections, context.g_OutputTerminals))
        platform::MessageBox(LoadString(IDS_NO_PINS));
    RestoreTerminalPositions(m_remembered, context.g_OutputTerminals);
    context.g_ModulatingHeatCool = IsModulating(m_selections) ? 1 : 0;
    return PageValid();
}

bool CUvOutput::StorePage()
{
    m_times.Save(Images());
    Context().MarkConfigChanged();
    PluginSheet().SaveSharedSettings();
    return true;
}

} // namespace ventrix
