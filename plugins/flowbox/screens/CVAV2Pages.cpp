#include "CVAV2Pages.h"

#include "CTerminalPool.h"
#include "CVAV2PropSheet.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "VavControls.h"
#include "VavStrings.h"
#include "WiringRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace flowbox {

namespace {

using pluginkit::Named;

QComboBox* List(QWidget* parent, int id)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->setMinimumContentsLength(18);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

QLabel* Unit(QWidget* parent, int id = 0)
{
    auto* label = new QLabel(parent);
    return id ? Named(label, id) : label;
}

void Row(QGridLayout* grid, int at, const QString& label, QWidget* control, QWidget* unit = nullptr)
{
    grid->addWidget(new QLabel(label, control->parentWidget()), at, 0);
    grid->addWidget(control, at, 1);
    if (unit)
        grid->addWidget(unit, at, 2);
}

void ShowCombo(QComboBox* combo, const ComboState& state)
{
    if (!combo)
        return;
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    if (shown != state.items) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(state.items);
    }
    combo->setEnabled(state.enabled);
}

void FillCombo(QComboBox* combo, const QStringList& items)
{
    if (!combo)
        return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    QStringList sorted = items;
    sorted.sort(Qt::CaseInsensitive);
    combo->addItems(sorted);
}

void Exchange(pluginkit::DataExchange& dx, int id, int& value, int minimum, int maximum)
{
    dx.Text(id, value);
    dx.MinMaxInt(value, minimum, maximum);
}

void Exchange(pluginkit::DataExchange& dx, int id, float& value, float minimum, float maximum)
{
    dx.Text(id, value);
    dx.MinMaxFloat(value, minimum, maximum);
}

} // namespace

// ---- Input ----

CVAV2Input::CVAV2Input(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Input"), LoadString(IDS_HELP_INPUT)),
      m_rules(sheet.Context())
{
}

bool CVAV2Input::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* analog = new QGroupBox(QStringLiteral("Analog Inputs"), page);
    auto* analogRows = new QGridLayout(analog);
    analogRows->addWidget(Named(new QLabel(LoadString(IDS_ANALOG1_LABEL), analog), IDC_INPUT_ANALOG1_LABEL), 0, 0);
    analogRows->addWidget(List(analog, IDC_INPUT_ANALOG1), 0, 1);
    Row(analogRows, 1, QStringLiteral("Analog 2 :"), List(analog, IDC_INPUT_ANALOG2));
    layout->addWidget(analog);
    auto* digital = new QGroupBox(QStringLiteral("Digital Inputs"), page);
    auto* digitalRows = new QGridLayout(digital);
    Row(digitalRows, 0, QStringLiteral("Digital 1 :"), List(digital, IDC_INPUT_DIGITAL1));
    Row(digitalRows, 1, QStringLiteral("Digital 2 :"), List(digital, IDC_INPUT_DIGITAL2));
    Row(digitalRows, 2, QStringLiteral("Digital 3 :"), List(digital, IDC_INPUT_DIGITAL3));
    layout->addWidget(digital);
    layout->addStretch(1);
    m_rules.FillDigitalInputLists();
    return CPluginPage::OnInitDialog();
}

void CVAV2Input::ShowControls()
{
    for (const auto& [id, state] : m_rules.m_combos)
        ShowCombo(Control<QComboBox>(id), state);
    if (auto* label = Control<QLabel>(IDC_INPUT_ANALOG1_LABEL))
        label->setText(m_rules.m_strAnalog1Label);
}

void CVAV2Input::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_INPUT_ANALOG1, m_rules.m_strAnalog1);
    dx.ComboText(IDC_INPUT_ANALOG2, m_rules.m_strAnalog2);
    dx.ComboText(IDC_INPUT_DIGITAL1, m_rules.m_strDigital1);
    dx.ComboText(IDC_INPUT_DIGITAL2, m_rules.m_strDigital2);
    dx.ComboText(IDC_INPUT_DIGITAL3, m_rules.m_strDigital3);
}

bool CVAV2Input::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE)
        return handled;
    QString old;
    switch (id) {
    case IDC_INPUT_ANALOG1:
        old = m_rules.m_strAnalog1;
        break;
    case IDC_INPUT_ANALOG2:
        old = m_rules.m_strAnalog2;
        break;
    case IDC_INPUT_DIGITAL1:
        old = m_rules.m_strDigital1;
        break;
    case IDC_INPUT_DIGITAL2:
        old = m_rules.m_strDigital2;
        break;
    case IDC_INPUT_DIGITAL3:
        old = m_rules.m_strDigital3;
        break;
    default:
        return handled;
    }
    UpdateData(true);
    if (const std::optional<Notice> notice = m_rules.OnSelchange(id, old)) {
        platform::MessageBox(notice->text, notice->type, notice->caption);
        UpdateData(false);
    }
    return true;
}

bool CVAV2Input::OnKillActive()
{
    const bool valid = CPluginPage::OnKillActive();
    m_rules.GiveShared();
    return valid;
}

// ---- Wiring ----

CCustomWiring::CCustomWiring(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Wiring"), LoadString(IDS_HELP_WIRING),
                    LoadString(IDS_PLACE_SELECTED_OUTPUTS))
{
}

pluginkit::CTerminalPoolRule CCustomWiring::WiringRule()
{
    return MakeWiringPool(Context());
}

bool CCustomWiring::OnInitDialog()
{
    const bool result = CCustomWiringPage::OnInitDialog();
    connect(Pool(), &pluginkit::CTerminalPool::Changed, this, [this] { SetModified(true); });
    return result;
}

void CCustomWiring::EnterPage()
{
    if (!Pool())
        return;
    Pool()->Rule() = WiringRule();
    Pool()->SetTerminals(PinTexts(Context()));
    const int takeOff[] = {1364, 1008, 1009, 1010, 1011, 1012, 1013, 1014};
    const int putOn[] = {1365, 1023, 1024, 1025, 1026, 1027, 1028, 1029};
    for (int pin = 0; pin < 8; ++pin)
        for (int id : {takeOff[pin], putOn[pin]})
            Enable(id, PinButtonsEnabled(Context(), pin));
}

void CCustomWiring::LeavePage()
{
    SetPinTexts(Context(), Pool()->Terminals());
}

// ---- Misc Parameters ----

CVAV2Misc::CVAV2Misc(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Misc Parameters"), LoadString(IDS_HELP_MISC)),
      m_values(sheet.Context())
{
}

bool CVAV2Misc::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* positions = Named(new QGroupBox(m_values.PositionGroupCaption(), page), IDC_MISC_POSITION_GROUP);
    auto* positionRows = new QGridLayout(positions);
    const std::pair<const char*, int> positionEdits[] = {
        {"Window", IDC_MISC_WINDOW},   {"Reheat", IDC_MISC_REHEAT},   {"Minimum", IDC_MISC_MINIMUM},
        {"Maximum", IDC_MISC_MAXIMUM}, {"StandBy", IDC_MISC_STANDBY}, {"Press", IDC_MISC_PRESS},
        {"Depress", IDC_MISC_DEPRESS}, {"Purge", IDC_MISC_PURGE},     {"Warmup", IDC_MISC_WARMUP}};
    int r = 0;
    for (const auto& [label, id] : positionEdits) {
        const int column = r < 5 ? 0 : 3;
        positionRows->addWidget(new QLabel(QLatin1String(label), positions), r % 5, column);
        positionRows->addWidget(DigitsEdit(positions, id, 3), r % 5, column + 1);
        ++r;
    }
    positionRows->setColumnMinimumWidth(2, 24);
    layout->addWidget(positions, 0, 0, 1, 2);

    auto* other = new QGroupBox(QStringLiteral("Settings"), page);
    auto* otherRows = new QGridLayout(other);
    Row(otherRows, 0, QStringLiteral("Periph Minimum Pos"), DigitsEdit(other, IDC_MISC_PERIPH, 3),
        new QLabel(QStringLiteral("%"), other));
    Row(otherRows, 1, QStringLiteral("Demand Limit Offset"), NumberEdit(other, IDC_MISC_DLC, 2),
        Unit(other, IDC_MISC_DLC_UNIT));
    Row(otherRows, 2, QStringLiteral("Temp Ramp Rate"), NumberEdit(other, IDC_MISC_RAMP, 2),
        Unit(other, IDC_MISC_RAMP_UNIT));
    Row(otherRows, 3, QStringLiteral("Fan Flow Setpoint"), DigitsEdit(other, IDC_MISC_FAN_FLOW, 6),
        Unit(other, IDC_MISC_FAN_UNIT));
    Row(otherRows, 4, QStringLiteral("Fresh Air Required"), DigitsEdit(other, IDC_MISC_FRESH_AIR, 6),
        Unit(other, IDC_MISC_FRESH_UNIT));
    layout->addWidget(other, 1, 0);

    auto* bypass = new QGroupBox(QStringLiteral("Bypass Settings"), page);
    auto* bypassRows = new QGridLayout(bypass);
    Row(bypassRows, 0, QStringLiteral("Time"), DigitsEdit(bypass, IDC_MISC_BYPASS_TIME, 4),
        new QLabel(QStringLiteral("Min"), bypass));
    Row(bypassRows, 1, QStringLiteral("Type"), List(bypass, IDC_MISC_OVERRIDE));
    Row(bypassRows, 2, QStringLiteral("Priority"), List(bypass, IDC_MISC_PRIORITY));
    layout->addWidget(bypass, 1, 1);
    layout->setRowStretch(2, 1);

    m_values.ReadFromDatabase(Images());
    FillCombo(Control<QComboBox>(IDC_MISC_PRIORITY), {LoadString(IDS_PRIORITY_LAST), LoadString(IDS_PRIORITY_NET)});
    m_values.ToDisplay();
    if (auto* unit = Control<QLabel>(IDC_MISC_DLC_UNIT))
        unit->setText(m_values.DlcUnit());
    if (auto* unit = Control<QLabel>(IDC_MISC_RAMP_UNIT))
        unit->setText(m_values.RampUnit());
    return CPluginPage::OnInitDialog();
}

void CVAV2Misc::ShowControls()
{
    if (const std::optional<QStringList> types = m_values.OverrideTypes())
        FillCombo(Control<QComboBox>(IDC_MISC_OVERRIDE), *types);
    const bool bypass = m_values.BypassEnabled();
    for (int id : {int(IDC_MISC_OVERRIDE), int(IDC_MISC_PRIORITY), int(IDC_MISC_BYPASS_TIME)})
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(bypass);
    for (const auto& [id, enabled] : m_values.EnableDamperControls())
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(enabled);
    if (auto* group = Control<QGroupBox>(IDC_MISC_POSITION_GROUP))
        group->setTitle(m_values.PositionGroupCaption());
    for (int id : {int(IDC_MISC_FAN_UNIT), int(IDC_MISC_FRESH_UNIT)})
        if (auto* unit = Control<QLabel>(id))
            unit->setText(m_values.FlowUnit());
}

void CVAV2Misc::DoDataExchange(pluginkit::DataExchange& dx)
{
    using P = CMiscValues::Position;
    auto& p = m_values.m_positions;
    Exchange(dx, IDC_MISC_WINDOW, p[P::Window], 0, 100);
    dx.Text(IDC_MISC_MAXIMUM, p[P::Maximum]);
    dx.Text(IDC_MISC_REHEAT, p[P::Reheat]);
    dx.Text(IDC_MISC_MINIMUM, p[P::Minimum]);
    dx.MinMaxInt(p[P::Minimum], 0, p[P::Reheat]);
    dx.MinMaxInt(p[P::Minimum], 0, p[P::Maximum]);
    dx.MinMaxInt(p[P::Minimum], 0, 100);
    dx.Text(IDC_MISC_REHEAT, p[P::Reheat]);
    dx.MinMaxInt(p[P::Reheat], 0, p[P::Maximum]);
    dx.MinMaxInt(p[P::Reheat], 0, 100);
    dx.Text(IDC_MISC_MAXIMUM, p[P::Maximum]);
    dx.MinMaxInt(p[P::Maximum], p[P::Reheat], 100);
    const std::pair<int, P> rest[] = {{IDC_MISC_STANDBY, P::Standby}, {IDC_MISC_PRESS, P::Press},
                                      {IDC_MISC_DEPRESS, P::Depress}, {IDC_MISC_PURGE, P::Purge},
                                      {IDC_MISC_WARMUP, P::Warmup},   {IDC_MISC_PERIPH, P::Periph}};
    for (const auto& [id, position] : rest)
        Exchange(dx, id, p[position], 0, 100);
    Exchange(dx, IDC_MISC_DLC, m_values.m_fDlcOffset, m_values.m_fDlcMin, m_values.m_fDlcMax);
    Exchange(dx, IDC_MISC_RAMP, m_values.m_fRampRate, m_values.m_fRampMin, m_values.m_fRampMax);
    dx.ComboText(IDC_MISC_OVERRIDE, m_values.m_strOverrideType);
    dx.ComboText(IDC_MISC_PRIORITY, m_values.m_strPriority);
    Exchange(dx, IDC_MISC_BYPASS_TIME, m_values.m_nBypassTime, 0, 1080);
    const int limit = int(m_values.m_fFlowLimit);
    Exchange(dx, IDC_MISC_FAN_FLOW, m_values.m_nFanFlow, 0, limit);
    Exchange(dx, IDC_MISC_FRESH_AIR, m_values.m_nFreshAir, 0, limit);
}

bool CVAV2Misc::OnKillActive()
{
    const bool valid = CPluginPage::OnKillActive();
    Context().Summary.OverrideTypeText = m_values.m_strOverrideType;
    return valid;
}

bool CVAV2Misc::StorePage()
{
    m_values.WriteToDatabase(Images());
    UpdateData(true);
    return true;
}

// ---- PID ----

CVAV2Pid::CVAV2Pid(CVAV2PropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("PID"), LoadString(IDS_HELP_PID)),
      m_values(sheet.Context().Metric())
{
}

bool CVAV2Pid::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QHBoxLayout(page);
    const auto loop = [&](const QString& caption, int tr, int it, int dt, int unitId) {
        auto* group = new QGroupBox(caption, page);
        auto* rows = new QGridLayout(group);
        auto* unit = Unit(group, unitId);
        unit->setText(m_values.Unit());
        Row(rows, 0, QStringLiteral("Throttling Range"), NumberEdit(group, tr, 0), unit);
        Row(rows, 1, QStringLiteral("Integral Action"), DigitsEdit(group, it, 4), new QLabel(QStringLiteral("s"), group));
        Row(rows, 2, QStringLiteral("Derivative Action"), DigitsEdit(group, dt, 3),
            new QLabel(QStringLiteral("s"), group));
        rows->setRowStretch(3, 1);
        layout->addWidget(group);
    };
    loop(QStringLiteral("Cooling"), IDC_PID_COOL_TR, IDC_PID_COOL_IT, IDC_PID_COOL_DT, IDC_PID_COOL_UNIT);
    loop(QStringLiteral("Heating"), IDC_PID_HEAT_TR, IDC_PID_HEAT_IT, IDC_PID_HEAT_DT, IDC_PID_HEAT_UNIT);
    m_values.ReadFromDatabase(Images());
    m_values.ToDisplay();
    return CPluginPage::OnInitDialog();
}

void CVAV2Pid::ShowControls()
{
    for (const auto& [id, enabled] : m_values.EnableControls(Context()))
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(enabled);
}

void CVAV2Pid::DoDataExchange(pluginkit::DataExchange& dx)
{
    CPidValues& v = m_values;
    Exchange(dx, IDC_PID_COOL_DT, v.m_nCoolDt, 0, 255);
    Exchange(dx, IDC_PID_COOL_IT, v.m_nCoolIt, 0, 5000);
    Exchange(dx, IDC_PID_COOL_TR, v.m_fCoolTr, v.m_fTrMin, v.m_fTrMax);
    Exchange(dx, IDC_PID_HEAT_DT, v.m_nHeatDt, 0, 255);
    Exchange(dx, IDC_PID_HEAT_IT, v.m_nHeatIt, 0, 5000);
    Exchange(dx, IDC_PID_HEAT_TR, v.m_fHeatTr, v.m_fTrMin, v.m_fTrMax);
}

bool CVAV2Pid::StorePage()
{
    m_values.WriteToDatabase(Images());
    UpdateData(true);
    return true;
}

} // namespace flowbox
