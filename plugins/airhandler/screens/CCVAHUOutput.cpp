#include "CCVAHUOutput.h"

#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "CNumericEdit.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SharedConfigStore.h"
#include "StoreScope.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace airhandler {

namespace {

using pluginkit::Named;

QComboBox* List(QWidget* parent, int id)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumContentsLength(16);
    return combo;
}

QLineEdit* SecondsEdit(QWidget* parent, int id)
{
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(3));
    edit->setMaximumWidth(60);
    return edit;
}

void ExchangeMotor(pluginkit::DataExchange& dx, int id, int& value)
{
    dx.Text(id, value);
    dx.MinMaxInt(value, 20, 240);
}

} // namespace

CCVAHUOutput::CCVAHUOutput(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Outputs"), LoadString(IDS_HELP_OUTPUTS))
{
}

bool CCVAHUOutput::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* choices = new QGridLayout;
    int r = 0;
    const auto row = [&](QLabel* label, int id) {
        choices->addWidget(label, r, 0);
        choices->addWidget(List(page, id), r++, 1);
    };
    row(new QLabel(QStringLiteral("HW Type"), page), IDC_MODEL);
    row(new QLabel(QStringLiteral("Eq. Type"), page), IDC_EQUIPMENT);
    row(Named(new QLabel(LoadString(IDS_HEATING), page), IDC_HEATING_LABEL), IDC_HEATING);
    row(Named(new QLabel(LoadString(IDS_COOLING), page), IDC_COOLING_LABEL), IDC_COOLING);
    row(new QLabel(QStringLiteral("Economizer:"), page), IDC_ECONOMIZER);
    row(new QLabel(QStringLiteral("C/O Relay:"), page), IDC_CHANGEOVER);
    layout->addLayout(choices, 0, 0);

    auto* motor = new QGroupBox(LoadString(IDS_MOTOR_SPEED), page);
    auto* motorRows = new QGridLayout(motor);
    r = 0;
    for (const auto& [id, label] : {std::pair{int(IDC_HEAT_MOTOR), "Heating:"},
                                    {int(IDC_COOL_MOTOR), "Cooling:"},
                                    {int(IDC_ECON_MOTOR), "Economizer:"}}) {
        motorRows->addWidget(new QLabel(QLatin1String(label), motor), r, 0);
        motorRows->addWidget(SecondsEdit(motor, id), r, 1);
        motorRows->addWidget(new QLabel(QStringLiteral("Sec"), motor), r++, 2);
    }
    layout->addWidget(motor, 0, 1);

    auto* optional = new QGroupBox(QStringLiteral("Optional Points"), page);
    auto* optionalRows = new QGridLayout(optional);
    r = 0;
    for (int id : {int(IDC_OPTIONAL1), int(IDC_OPTIONAL2), int(IDC_OPTIONAL3)}) {
        optionalRows->addWidget(new QLabel(QStringLiteral("%1.").arg(r + 1), optional), r, 0);
        optionalRows->addWidget(List(optional, id), r++, 1);
    }
    layout->addWidget(optional, 1, 0);

    auto* pwm = new QGroupBox(QStringLiteral("PWM Settings"), page);
    auto* pwmRows = new QGridLayout(pwm);
    r = 0;
    for (const auto& [id, label] : {std::pair{int(IDC_PERIOD), "Period:"},
                                    {int(IDC_ZERO_SCALE), "Zero Scale:"},
                                    {int(IDC_FULL_SCALE), "Full Scale:"}}) {
        pwmRows->addWidget(new QLabel(QLatin1String(label), pwm), r, 0);
        auto* edit = Named(new pluginkit::CNumericEdit(1, pwm), id);
        edit->setMaximumWidth(80);
        pwmRows->addWidget(edit, r, 1);
        pwmRows->addWidget(new QLabel(QStringLiteral("Sec"), pwm), r++, 2);
    }
    layout->addWidget(pwm, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);

    CAhContext& context = Context();
    StartOutputs(context, Images(), m_choices);
    const auto fill = [&](int id, const QStringList& texts) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
            combo->addItems(texts);
    };
    fill(IDC_MODEL, {LoadString(IDS_P2630A), LoadString(IDS_P2630B), LoadString(IDS_P2630B_ENHANCED),
                     LoadString(IDS_P2630C)});
    fill(IDC_EQUIPMENT, {LoadString(IDS_CONVENTIONAL), LoadString(IDS_HEAT_PUMP)});
    fill(IDC_CHANGEOVER, {LoadString(IDS_NO), LoadString(IDS_YES)});
    FillChoiceCombos();
    UpdateStageLabels();
    UpdateMotorAndPwmControls();
    const bool result = CPluginPage::OnInitDialog();
    CheckValueRanges();
    return result;
}

void CCVAHUOutput::FillChoiceCombos()
{
    const ChoiceLists lists = ChoicesFor(m_choices);
    FitToLists(m_choices, lists);
    const auto refill = [&](int id, const QStringList& texts) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id))) {
            const QSignalBlocker block(combo);
            combo->clear();
            combo->addItems(texts);
        }
    };
    refill(IDC_HEATING, lists.heating);
    refill(IDC_COOLING, lists.cooling);
    refill(IDC_ECONOMIZER, lists.economizer);
    for (int id : {int(IDC_OPTIONAL1), int(IDC_OPTIONAL2), int(IDC_OPTIONAL3)})
        refill(id, lists.optional);
}

void CCVAHUOutput::UpdateMotorAndPwmControls()
{
    const OutputEnables e = UpdateMotorAndPwm(m_choices);
    Enable(IDC_HEAT_MOTOR, e.heatMotor);
    Enable(IDC_COOL_MOTOR, e.coolMotor);
    Enable(IDC_ECON_MOTOR, e.econMotor);
    for (int id : {int(IDC_PERIOD), int(IDC_ZERO_SCALE), int(IDC_FULL_SCALE)})
        Enable(id, e.pwm);
    Enable(IDC_OPTIONAL2, e.optional2);
    Enable(IDC_OPTIONAL3, e.optional3);
}

void CCVAHUOutput::UpdateStageLabels()
{
    const bool heatPump = m_choices.HeatPump();
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_HEATING_LABEL)))
        label->setText(LoadString(heatPump ? IDS_COMPRESSOR_STAGES : IDS_HEATING));
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_COOLING_LABEL)))
        label->setText(LoadString(heatPump ? IDS_AUX_HEAT_STAGES : IDS_COOLING));
}

void CCVAHUOutput::CheckValueRanges()
{
    if (TimesInRange(m_choices))
        return;
    if (!Ask(IDS_VALUES_OUT_OF_RANGE, 0))
        return;
    PutTimesInRange(m_choices);
    UpdateData(false);
}

bool CCVAHUOutput::Ask(int stringId, unsigned icon)
{
    return platform::MessageBox(LoadString(stringId), platform::MB_YESNO | icon) == platform::IDYES;
}

void CCVAHUOutput::EnterPage()
{
    m_choices.previousHeating = m_choices.heating;
    m_choices.previousCooling = m_choices.cooling;
}

void CCVAHUOutput::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_MODEL, m_choices.model);
    dx.ComboText(IDC_EQUIPMENT, m_choices.equipment);
    dx.ComboText(IDC_HEATING, m_choices.heating);
    dx.ComboText(IDC_COOLING, m_choices.cooling);
    dx.ComboText(IDC_ECONOMIZER, m_choices.economizer);
    dx.ComboText(IDC_CHANGEOVER, m_choices.changeover);
    dx.ComboText(IDC_OPTIONAL1, m_choices.optional[0]);
    dx.ComboText(IDC_OPTIONAL2, m_choices.optional[1]);
    dx.ComboText(IDC_OPTIONAL3, m_choices.optional[2]);
    ExchangeMotor(dx, IDC_HEAT_MOTOR, m_choices.heatMotor);
    ExchangeMotor(dx, IDC_COOL_MOTOR, m_choices.coolMotor);
    ExchangeMotor(dx, IDC_ECON_MOTOR, m_choices.econMotor);
    // Each PWM value between its neighbours: 0 <= zero <= full <= period <= 128.
    dx.Text(IDC_PERIOD, m_choices.period);
    dx.Text(IDC_FULL_SCALE, m_choices.fullScale);
    dx.Text(IDC_ZERO_SCALE, m_choices.zeroScale);
    dx.MinMaxDouble(m_choices.zeroScale, 0, std::min(m_choices.fullScale, m_choices.period));
    dx.Text(IDC_FULL_SCALE, m_choices.fullScale);
    dx.MinMaxDouble(m_choices.fullScale, m_choices.zeroScale, m_choices.period);
    dx.Text(IDC_PERIOD, m_choices.period);
    dx.MinMaxDouble(m_choices.period, m_choices.fullScale, 128);
}

bool CCVAHUOutput::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE)
        return handled;
    const COutputChoices before = m_choices;
    switch (id) {
    case IDC_MODEL:
        OnModelChange(before.model);
        return true;
    case IDC_EQUIPMENT:
        OnEquipmentChange(before.equipment);
        return true;
    case IDC_HEATING:
        OnModulatingChange(m_choices.heating, before.heating);
        return true;
    case IDC_COOLING:
        OnCoolingChange(before.cooling);
        return true;
    case IDC_ECONOMIZER:
        OnModulatingChange(m_choices.economizer, before.economizer);
        return true;
    case IDC_OPTIONAL1:
    case IDC_OPTIONAL2:
    case IDC_OPTIONAL3:
        OnOptionalChange(id - IDC_OPTIONAL1, before.optional[size_t(id - IDC_OPTIONAL1)]);
        return true;
    default:
        return handled;
    }
}

void CCVAHUOutput::OnModelChange(const QString& before)
{
    if (!UpdateData(true) || m_choices.model == before)
        return;
    if (!Ask(IDS_MODEL_CHANGE, platform::MB_ICONQUESTION)) {
        m_choices.model = before;
    } else {
        FillChoiceCombos();
        FitChoicesToModel(Context(), m_choices);
        UpdateMotorAndPwmControls();
    }
    UpdateData(false);
}

void CCVAHUOutput::OnEquipmentChange(const QString& before)
{
    if (!UpdateData(true) || m_choices.equipment == before)
        return;
    if (!Ask(IDS_EQUIPMENT_CHANGE, platform::MB_ICONQUESTION)) {
        m_choices.equipment = before;
    } else {
        m_choices.changeover = LoadString(m_choices.HeatPump() ? IDS_YES : IDS_NO);
        FillChoiceCombos();
        FitChoicesToModel(Context(), m_choices);
        UpdateMotorAndPwmControls();
        UpdateStageLabels();
    }
    UpdateData(false);
}

void CCVAHUOutput::OnModulatingChange(QString& member, const QString& before)
{
    if (!UpdateData(true))
        return;
    AssignOutputs(Context(), m_choices, false);
    if (const int message = CheckPins(Context().Shared)) {
        platform::MessageBox(LoadString(message));
        member = before;
        AssignOutputs(Context(), m_choices, false);
    } else {
        UpdateMotorAndPwmControls();
    }
    UpdateData(false);
}

void CCVAHUOutput::OnCoolingChange(const QString& before)
{
    const QString economizer = m_choices.economizer;
    if (!UpdateData(true))
        return;
    const bool staged = m_choices.cooling.startsWith(QLatin1String("Cool")) && m_choices.cooling.size() == 5;
    if (economizer == QLatin1String("EconPackaged") && !staged) {
        if (!Ask(IDS_COOLING_CHANGES_ECON, platform::MB_ICONERROR)) {
            m_choices.cooling = before;
            UpdateData(false);
            return;
        }
        m_choices.economizer = QStringLiteral("EconNone");
    }
    AssignOutputs(Context(), m_choices, false);
    if (const int message = CheckPins(Context().Shared)) {
        platform::MessageBox(LoadString(message));
        m_choices.cooling = before;
        m_choices.economizer = economizer;
        AssignOutputs(Context(), m_choices, false);
    } else {
        UpdateMotorAndPwmControls();
    }
    // "EconPackaged" is offered beside staged cooling only.
    FillChoiceCombos();
    UpdateData(false);
}

void CCVAHUOutput::OnOptionalChange(int index, const QString& before)
{
    if (!UpdateData(true))
        return;
    QString& point = m_choices.optional[size_t(index)];
    const OptionalCheck check = ValidateOptionalPoint(point, m_choices.optional[size_t((index + 1) % 3)],
                                                      m_choices.optional[size_t((index + 2) % 3)]);
    if (!check.message.isEmpty())
        platform::MessageBox(check.message,
                             platform::MB_OK | (check.error ? platform::MB_ICONERROR : platform::MB_ICONINFORMATION),
                             QStringLiteral("Error"));
    if (!check.accepted) {
        point = before;
    } else {
        AssignOutputs(Context(), m_choices, false);
        if (const int message = CheckPins(Context().Shared)) {
            platform::MessageBox(LoadString(message));
            point = before;
            AssignOutputs(Context(), m_choices, false);
        }
    }
    UpdateMotorAndPwmControls();
    UpdateData(false);
}

void CCVAHUOutput::LeavePage()
{
    // A pulse output drives nothing without its partner: the page is not left with one alone.
    if (const QString unpaired = UnpairedPulseMessage(m_choices); PageValid() && !unpaired.isEmpty()) {
        platform::MessageBox(unpaired, platform::MB_OK | platform::MB_ICONERROR, QStringLiteral("Error"));
        SetPageValid(false);
        return;
    }
    const QString warning = LeaveOutputsPage(Context(), m_choices);
    if (!warning.isEmpty())
        platform::MessageBox(warning);
}

bool CCVAHUOutput::StorePage()
{
    SaveOutputs(Images(), m_choices);
    // The export tells the host of a change only once the store is kept.
    pluginkit::WhenKept([&context = Context()] { context.MarkConfigChanged(); });
    return WriteSharedConfig(Context(), Images());
}

} // namespace airhandler
