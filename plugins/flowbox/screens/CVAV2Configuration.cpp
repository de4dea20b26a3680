#include "CVAV2Configuration.h"

#include "CNumericEdit.h"
#include "CVAV2PropSheet.h"
#include "ConfigSummary.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VavStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace flowbox {

namespace {

using pluginkit::Named;

QComboBox* List(QWidget* parent, int id)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->setMaxVisibleItems(12);
    combo->setMinimumContentsLength(18);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

QLineEdit* DigitsEdit(QWidget* parent, int id)
{
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(3));
    edit->setMaximumWidth(70);
    return edit;
}

QLineEdit* TenthsEdit(QWidget* parent, int id)
{
    auto* edit = Named(new pluginkit::CNumericEdit(1, parent), id);
    edit->setMaximumWidth(70);
    return edit;
}

void ExchangeUnsigned(pluginkit::DataExchange& dx, int id, unsigned& value, int minimum, int maximum)
{
    int number = int(value);
    dx.Text(id, number);
    dx.MinMaxInt(number, minimum, maximum);
    if (dx.SaveAndValidate() && !dx.Failed())
        value = unsigned(number);
}

void ExchangeFloat(pluginkit::DataExchange& dx, int id, float& value, float minimum, float maximum)
{
    float number = value;
    dx.Text(id, number);
    dx.MinMaxFloat(number, minimum, maximum);
    if (dx.SaveAndValidate() && !dx.Failed())
        value = number;
}

} // namespace

CVAV2Configuration::CVAV2Configuration(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Configuration"), LoadString(IDS_HELP_CONFIGURATION)),
      m_rules(sheet.Context())
{
}

bool CVAV2Configuration::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* general = new QGroupBox(QStringLiteral("General Configuration"), page);
    auto* generalRows = new QGridLayout(general);
    int r = 0;
    const auto row = [](QGridLayout* grid, int at, const QString& label, QWidget* control) {
        grid->addWidget(new QLabel(label, control->parentWidget()), at, 0);
        grid->addWidget(control, at, 1);
    };
    row(generalRows, r++, QStringLiteral("Controller Type :"), List(general, IDC_MODEL));
    row(generalRows, r++, QStringLiteral("PressureType :"), List(general, IDC_PRESSURE));
    row(generalRows, r++, QStringLiteral("BoxType :"), List(general, IDC_BOX));
    row(generalRows, r++, QStringLiteral("Wall Module Type :"), List(general, IDC_WALL_MODULE));
    row(generalRows, r++, QStringLiteral("Morning Warmup Type :\n[Warm Supply Air]"), List(general, IDC_MORNING_WARMUP));
    generalRows->addWidget(Named(new QCheckBox(QStringLiteral("Modulate Reheat Flow"), general), IDC_MODULATE_REHEAT),
                           r++, 0, 1, 2);
    layout->addWidget(general, 0, 0, 2, 1);

    auto* outputs = new QGroupBox(QStringLiteral("Output Settings"), page);
    auto* outputRows = new QGridLayout(outputs);
    r = 0;
    row(outputRows, r++, QStringLiteral("Flow Type :"), List(outputs, IDC_FLOW));
    row(outputRows, r++, QStringLiteral("Reheat Type :"), List(outputs, IDC_REHEAT));
    row(outputRows, r++, QStringLiteral("Fan Type :"), List(outputs, IDC_FAN));
    auto* optional = new QGroupBox(QStringLiteral("Optional Output"), outputs);
    auto* optionalRows = new QGridLayout(optional);
    row(optionalRows, 0, QStringLiteral("Aux"), List(optional, IDC_AUX));
    row(optionalRows, 1, QStringLiteral("Free"), List(optional, IDC_FREE));
    outputRows->addWidget(optional, r++, 0, 1, 2);
    layout->addWidget(outputs, 0, 1, 2, 1);

    auto* motor = new QGroupBox(QStringLiteral("Motor Speed"), page);
    auto* motorRows = new QGridLayout(motor);
    const auto timed = [](QGridLayout* grid, int at, const QString& label, QWidget* edit) {
        grid->addWidget(new QLabel(label, edit->parentWidget()), at, 0);
        grid->addWidget(edit, at, 1);
        grid->addWidget(new QLabel(QStringLiteral("s"), edit->parentWidget()), at, 2);
    };
    timed(motorRows, 0, QStringLiteral("Dmpr Mtr Spd:"), DigitsEdit(motor, IDC_DAMPER_MOTOR));
    timed(motorRows, 1, QStringLiteral("Reheat Mtr Spd:"), DigitsEdit(motor, IDC_REHEAT_MOTOR));
    layout->addWidget(motor, 2, 0);

    auto* pwm = new QGroupBox(QStringLiteral("PWM Settings"), page);
    auto* pwmRows = new QGridLayout(pwm);
    timed(pwmRows, 0, QStringLiteral("PMW Period:"), TenthsEdit(pwm, IDC_PWM_PERIOD));
    timed(pwmRows, 1, QStringLiteral("PMW Zero:"), TenthsEdit(pwm, IDC_PWM_ZERO));
    timed(pwmRows, 2, QStringLiteral("PMW Full:"), TenthsEdit(pwm, IDC_PWM_FULL));
    layout->addWidget(pwm, 2, 1);

    auto* oem = Named(new QCheckBox(QStringLiteral("OEM Preconfigured"), page), IDC_OEM_PRECONFIGURED);
    layout->addWidget(oem, 3, 0);
    oem->hide();
    layout->setRowStretch(4, 1);

    m_rules.ReadFromDatabase(Images());
    m_rules.FillModelList();
    m_rules.FillPressureTypeList();
    m_rules.FillOptionalOutputLists();
    m_rules.RoundPwmValues();
    m_rules.ValidateRanges();
    m_rules.KeepLoadedValues();
    ShowStates();
    // Before the images are taken: the summary goes into them.
    ConfigSheet().AddStoreStep([this] { return StoreSummary(); },
                               pluginkit::CConfigSheet::StepPlace::BeforeImages);
    return CPluginPage::OnInitDialog();
}

void CVAV2Configuration::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_AUX, m_rules.m_strAuxOutput);
    dx.ComboText(IDC_FREE, m_rules.m_strFreeOutput);
    ExchangeUnsigned(dx, IDC_DAMPER_MOTOR, m_rules.m_nDamperMotorTime, int(kMotorTimeMin), int(kMotorTimeMax));
    ExchangeFloat(dx, IDC_PWM_PERIOD, m_rules.m_fPwmPeriod, 0.1f, 600.0f);
    ExchangeFloat(dx, IDC_PWM_ZERO, m_rules.m_fPwmZero, 0.1f, m_rules.m_fPwmPeriod);
    ExchangeFloat(dx, IDC_PWM_FULL, m_rules.m_fPwmFull, m_rules.m_fPwmZero, m_rules.m_fPwmPeriod);
    ExchangeUnsigned(dx, IDC_REHEAT_MOTOR, m_rules.m_nReheatMotorTime, int(kMotorTimeMin), int(kMotorTimeMax));
    int oem = 0;
    dx.Check(IDC_OEM_PRECONFIGURED, oem);
    dx.ComboText(IDC_BOX, m_rules.m_strBoxType);
    dx.ComboText(IDC_FAN, m_rules.m_strFanType);
    dx.ComboText(IDC_FLOW, m_rules.m_strFlowType);
    dx.ComboText(IDC_PRESSURE, m_rules.m_strPressureType);
    dx.ComboText(IDC_REHEAT, m_rules.m_strReheatType);
    dx.ComboText(IDC_MODEL, m_rules.m_strModelType);
    dx.ComboText(IDC_WALL_MODULE, m_rules.m_strWallModuleType);
    dx.ComboText(IDC_MORNING_WARMUP, m_rules.m_strMornWarmType);
    dx.Check(IDC_MODULATE_REHEAT, m_rules.m_nModulateReheat);
}

void CVAV2Configuration::ShowStates()
{
    for (const auto& [id, state] : m_rules.m_combos) {
        auto* combo = Control<QComboBox>(id);
        if (!combo)
            continue;
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (shown != state.items) {
            const QSignalBlocker quiet(combo);
            const QString current = combo->currentText();
            combo->clear();
            combo->addItems(state.items);
            combo->setCurrentIndex(int(state.items.indexOf(current)));
        }
        combo->setEnabled(state.enabled);
    }
    const auto enable = [&](int id, bool enabled) {
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(enabled);
    };
    enable(IDC_REHEAT_MOTOR, m_rules.m_bReheatMotorEnabled);
    for (int id : {int(IDC_PWM_PERIOD), int(IDC_PWM_ZERO), int(IDC_PWM_FULL)})
        enable(id, m_rules.m_bPwmEnabled);
    enable(IDC_MODULATE_REHEAT, m_rules.m_bModulateReheatEnabled);
}

void CVAV2Configuration::ShowMembers()
{
    ShowStates();
    UpdateData(false);
}

void CVAV2Configuration::Tell(const std::optional<Notice>& notice)
{
    if (notice)
        platform::MessageBox(notice->text, notice->type, notice->caption);
}

bool CVAV2Configuration::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code == pluginkit::BN_CLICKED && id == IDC_OEM_PRECONFIGURED) {
        UpdateData(true);
        return true;
    }
    if (code != pluginkit::SEL_CHANGE)
        return handled;
    switch (id) {
    case IDC_MODEL:
    case IDC_PRESSURE:
    case IDC_BOX:
    case IDC_REHEAT:
    case IDC_FLOW:
    case IDC_WALL_MODULE:
    case IDC_FAN:
    case IDC_AUX:
    case IDC_FREE:
        OnSelectionChange(id);
        return true;
    default:
        return handled;
    }
}

void CVAV2Configuration::OnSelectionChange(int id)
{
    CConfigurationRules& r = m_rules;
    const QString oldFlow = r.m_strFlowType, oldReheat = r.m_strReheatType, oldFan = r.m_strFanType,
                  oldAux = r.m_strAuxOutput, oldFree = r.m_strFreeOutput;
    if (!UpdateData(true))
        return;
    switch (id) {
    case IDC_MODEL:
        r.OnSelchangeModel();
        break;
    case IDC_PRESSURE:
        r.OnSelchangePressureType();
        break;
    case IDC_BOX:
        r.OnSelchangeBoxType();
        break;
    case IDC_FLOW:
        Tell(r.OnSelchangeFlowType(oldFlow));
        break;
    case IDC_REHEAT:
        Tell(r.OnSelchangeReheatType(oldReheat));
        break;
    case IDC_FAN:
        Tell(r.OnSelchangeFanType(oldFan));
        break;
    case IDC_AUX:
        Tell(r.OnSelchangeAux(oldAux, oldFree));
        break;
    case IDC_FREE:
        Tell(r.OnSelchangeFree(oldAux, oldFree));
        break;
    case IDC_WALL_MODULE:
        r.ApplyWallModuleType();
        return;
    default:
        return;
    }
    ShowMembers();
}

bool CVAV2Configuration::OnKillActive()
{
    if (!CPluginPage::OnKillActive())
        return false;
    std::optional<Notice> notice;
    const bool valid = m_rules.OnKillActive(notice);
    Tell(notice);
    SetPageValid(valid);
    return valid;
}

bool CVAV2Configuration::StorePage()
{
    m_rules.WriteToDatabase(Images());
    m_summaryWaits = true;
    return true;
}

bool CVAV2Configuration::StoreSummary()
{
    if (!pluginkit::TakeMark(m_summaryWaits))
        return true;
    // The export tells the host of a change only once the store is kept.
    pluginkit::WhenKept([&context = Context()] {
        context.ConfigurationSaved = 1;
        context.MarkConfigChanged();
    });
    return PluginSheet().SaveConfiguration();
}

} // namespace flowbox
