/*
 * Edits a control loop's parameters in two dialogs, one for PID and non-linear loops and one for
 * thermostat loops, on a common base that handles the loop-disable input. Each constructor places
 * the base's SwitchRow in its layout. Each OnInitDialog reads its record if it is not loaded yet,
 * passes the disable input to ShowSwitch and copies the other values to members, which
 * DoDataExchange moves to and from the controls. Each OnOK stops unless UpdateData and
 * RemoteChosen both succeed, then writes the page's record of the loop and marks it changed.
 */
#include "CHmrLoopParametersDlg.h"

#include "CHmrContext.h"
#include "CHmrLocalPointCombo.h"
#include "CHmrRemotePointDlg.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "HmrStrings.h"
#include "LocalPoints.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36a {

using pluginkit::Named;

namespace {

// A pair of radios in a group box.
QGroupBox* RadioPair(QWidget* parent, const QString& title, int firstId, const QString& first, int secondId,
                     const QString& second, int groupId = 0)
{
    auto* box = new QGroupBox(title, parent);
    // Only a box that has to be found again gets an id; 0 leaves it unnamed.
    if (groupId)
        Named(box, groupId);
    auto* rows = new QVBoxLayout(box);
    // The button group is a child of the box, so it is deleted with it, and it ties just these two
    // radios together.
    auto* group = new QButtonGroup(box);
    for (const auto& [id, text] : {std::pair{firstId, first}, std::pair{secondId, second}}) {
        auto* radio = Named(new QRadioButton(text, box), id);
        group->addButton(radio);
        rows->addWidget(radio);
    }
    return box;
}

// A whole-minute edit with its caption.
QLineEdit* MinutesRow(QGridLayout* grid, int row, const QString& caption, int id)
{
    // The grid must already be set on a widget, since parentWidget() supplies the parent for the
    // labels and the edit.
    QWidget* owner = grid->parentWidget();
    grid->addWidget(new QLabel(caption, owner), row, 0);
    auto* edit = Named(new QLineEdit(owner), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(3));
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * 8);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Min"), owner), row, 2);
    return edit;
}

// The record stores the position in this list, not the count: index 0 is 2 cycles, index 4 is 6
// and index 10 is 12. Another first entry would give stored values a different meaning.
QStringList CyclesTexts()
{
    QStringList texts;
    for (int cycles = 2; cycles <= 12; ++cycles)
        texts << QStringLiteral("%1 CYCLES PER HOUR").arg(cycles);
    return texts;
}

} // namespace

// The derived class passes the id of its Remote tick because SwitchRow, called from the derived
// constructor, needs it to name the control.
CHmrSwitchPointDialog::CHmrSwitchPointDialog(int dialogId, int remoteCheckId, CHmrContext& context,
                                             pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                                             QWidget* parent)
    : CHmrLoopDialog(dialogId, context, images, loop, loopIndex, parent), m_remoteCheckId(remoteCheckId)
{
}

// Creates the controls behind m_switch, m_remoteText, m_remoteCheck and m_remote, so it has to run
// before ShowSwitch, RemoteChosen or an OnOK uses them. The NOT tick has no member of its own; the
// derived dialogs exchange it by IDC_NOT.
QWidget* CHmrSwitchPointDialog::SwitchRow(QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Loop Disable Input"), parent);
    auto* row = new QHBoxLayout(box);
    m_switch = Named(new CHmrLocalPointCombo(box), IDC_SWITCH);
    m_switch->setMinimumContentsLength(20);
    m_remoteText = Named(new QLineEdit(box), IDC_REMOTE_TEXT);
    m_remoteText->setReadOnly(true);
    m_remoteText->setMinimumWidth(m_remoteText->fontMetrics().averageCharWidth() * 28);
    m_remoteCheck = Named(new QCheckBox(QStringLiteral("Remote"), box), m_remoteCheckId);
    m_remote = Named(new QPushButton(QStringLiteral("Remote..."), box), IDC_REMOTE);
    row->addWidget(Named(new QCheckBox(QStringLiteral("NOT"), box), IDC_NOT));
    row->addWidget(m_switch, 1);
    row->addWidget(m_remoteText, 1);
    row->addWidget(m_remoteCheck);
    row->addWidget(m_remote);
    connect(m_remoteCheck, &QCheckBox::clicked, this, [this] { OnRemoteCheck(); });
    connect(m_remote, &QPushButton::clicked, this, [this] { OnRemote(); });
    return box;
}

void CHmrSwitchPointDialog::ShowSwitch(const SwitchPoint& point)
{
    m_remoteCheck->setChecked(point.remote != 0);
    m_remoteText->setText(point.name);
    m_switch->Initialize(list::OnOffSources, point.code, std::uint8_t(m_index), LocalPointOwner::ControlLoop, -1);
    // setChecked does not emit clicked, so the visibility has to be brought in line with the
    // record by hand.
    OnRemoteCheck();
}

// Changes the display only: the list choice and the remote text both survive a change of the tick.
void CHmrSwitchPointDialog::OnRemoteCheck()
{
    const bool remote = m_remoteCheck->isChecked();
    m_switch->setVisible(!remote);
    m_remoteText->setVisible(remote);
    m_remote->setEnabled(remote);
}

void CHmrSwitchPointDialog::OnRemote()
{
    CHmrRemotePointDlg dialog(this, QLatin1String(keyword::FtloopSysSwitch), m_remoteText->text());
    if (dialog.DoModal() == QDialog::Accepted)
        m_remoteText->setText(dialog.m_strSelection);
}

// Returns false, after a message, just when Remote is ticked with no point chosen. Both OnOK
// methods ask it before they write, so a refusal leaves the record as it was and the dialog open.
bool CHmrSwitchPointDialog::RemoteChosen()
{
    if (!m_remoteCheck->isChecked() || !m_remoteText->text().isEmpty())
        return true;
    platform::MessageBox(LoadString(IDS_LOOP_SWITCH_NOT_SELECTED));
    return false;
}

CHmrLoopParametersDlg::CHmrLoopParametersDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop,
                                             int loopIndex, bool nonLinear, QWidget* parent)
    : CHmrSwitchPointDialog(IDD, IDC_REMOTE_CHECK, context, images, loop, loopIndex, parent), m_nonLinear(nonLinear)
{
    setWindowTitle(QStringLiteral("Control Loop Parameters"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SwitchRow(this));

    auto* middle = new QHBoxLayout;
    auto* gains = new QGroupBox(QStringLiteral("Main Control"), this);
    auto* grid = new QGridLayout(gains);
    ValueRow(grid, 0, 0, QStringLiteral("Throttling Range"), IDC_THROTTLING, IDC_THROTTLING_UNIT);
    // This caption and the next are labels with ids of their own, and ValueRow gets an empty text,
    // because OnInitDialog rewords them for a non-linear loop.
    grid->addWidget(Named(new QLabel(QStringLiteral("Integral Time"), gains), IDC_INTEGRAL_CAPTION), 1, 0);
    ValueRow(grid, 1, 0, QString(), IDC_INTEGRAL, IDC_INTEGRAL_UNIT);
    grid->addWidget(Named(new QLabel(QStringLiteral("Derivative Time"), gains), IDC_DERIVATIVE_CAPTION), 2, 0);
    // One unit label serves both uses of this edit: seconds for a derivative time, the sensor's
    // unit for a dead band.
    ValueRow(grid, 2, 0, QString(), IDC_DERIVATIVE, IDC_DEAD_BAND_UNIT);
    SetText(IDC_INTEGRAL_UNIT, QStringLiteral("Sec"));
    SetText(IDC_DEAD_BAND_UNIT, QStringLiteral("Sec"));
    middle->addWidget(gains, 1);
    auto* radios = new QVBoxLayout;
    radios->addWidget(RadioPair(this, QStringLiteral("Action"), IDC_DIRECT, QStringLiteral("Direct"), IDC_REVERSE,
                                QStringLiteral("Reverse")));
    radios->addWidget(RadioPair(this, QStringLiteral("Bias"), IDC_BIAS_0, QStringLiteral("0%"), IDC_BIAS_50,
                                QStringLiteral("50%")));
    middle->addLayout(radios);
    layout->addLayout(middle);

    auto* lower = new QHBoxLayout;
    auto* aux = new QGroupBox(QStringLiteral("Auxiliary Output"), this);
    auto* auxRows = new QGridLayout(aux);
    auxRows->addWidget(RadioPair(aux, QString(), IDC_CONTINUOUS, QStringLiteral("Continuous"), IDC_INTERMITTENT,
                                 QStringLiteral("Intermittent")),
                       0, 0, 1, 3);
    MinutesRow(auxRows, 1, QStringLiteral("Min. On Time"), IDC_MIN_ON);
    MinutesRow(auxRows, 2, QStringLiteral("Min. Off Time"), IDC_MIN_OFF);
    lower->addWidget(aux, 1);
    lower->addWidget(RadioPair(this, QStringLiteral("Occupancy Override Priority"), IDC_NETWORK_WINS,
                               QStringLiteral("Network Wins"), IDC_LAST_WINS, QStringLiteral("Last One Wins")));
    layout->addLayout(lower);
    AddButtons(9, LoadString(IDS_HELP_LOOP_PARAMETERS));
}

bool CHmrLoopParametersDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // PID and non-linear loops share the three value edits and the record's fields. For a
    // non-linear loop integralGain holds the motor travel in percent and derivativeGain the dead
    // band, hence the other captions, units and decimals.
    SetPrecision(IDC_INTEGRAL, m_nonLinear ? 3 : 1);
    SetPrecision(IDC_DERIVATIVE, 1);
    if (m_nonLinear) {
        SetText(IDC_INTEGRAL_CAPTION, QStringLiteral("Max Motor Travel Time\nPer Controller Cycle"));
        SetText(IDC_DERIVATIVE_CAPTION, QStringLiteral("Dead Band"));
        SetText(IDC_INTEGRAL_UNIT, QStringLiteral("%"));
    }
    FlexLoopParameters& record = m_loop.flexParameters;
    if (!record.loaded)
        ReadFlexParameters(m_context, m_images, m_index, record);
    m_values = record;
    ShowSwitch(record.edited);

    // The throttling range and the dead band are differences of the controlled value.
    const LoopSensor control(m_context, m_loop.io, MainSensor);
    // A value shown without conversion gets four decimals; with one, the sensor gives the number.
    const int decimals = control.Converts() ? control.Decimals() : 4;
    m_throttling = control.Shown(m_values.throttlingRange, false);
    // Keep ties the stored value to the shown one under the control's id. OnOK hands Stored the
    // same id with the value read back and its conversion.
    m_kept.Keep(IDC_THROTTLING, m_values.throttlingRange, m_throttling, decimals);
    SetText(IDC_THROTTLING_UNIT, control.UnitText());
    SetPrecision(IDC_THROTTLING, decimals);
    m_integral = m_values.integralGain;
    m_derivative = m_values.derivativeGain;
    if (m_nonLinear) {
        // A dead band is converted like the throttling range and gets its own pairing, while a
        // derivative time is taken as it is. OnOK has to branch on m_nonLinear in the same way.
        m_derivative = control.Shown(m_values.derivativeGain, false);
        m_kept.Keep(IDC_DERIVATIVE, m_values.derivativeGain, m_derivative, decimals);
        SetText(IDC_DEAD_BAND_UNIT, control.UnitText());
        SetPrecision(IDC_DERIVATIVE, decimals);
    }
    m_aux = m_values.auxOutput;
    m_action = m_values.directReverse;
    m_bias = m_values.zeroFifty;
    m_override = m_values.overridePriority;
    m_minOn = m_values.minOnTime;
    m_minOff = m_values.minOffTime;
    m_not = m_values.disableInput != 0;
    UpdateData(false);
    return true;
}

// Serves both directions: UpdateData(false) fills the controls after OnInitDialog has set the
// members, and UpdateData(true) reads them back at the start of OnOK.
void CHmrLoopParametersDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Check(IDC_NOT, m_not);
    dx.Radio({IDC_CONTINUOUS, IDC_INTERMITTENT}, m_aux);
    dx.Text(IDC_MIN_ON, m_minOn);
    // Follows the Text call so that it checks the number just read. The bound of 255 also lets
    // OnOK cast to std::uint8_t, where 300 would become 44.
    dx.MinMaxInt(m_minOn, 0, 255);
    dx.Text(IDC_MIN_OFF, m_minOff);
    dx.MinMaxInt(m_minOff, 0, 255);
    dx.Radio({IDC_NETWORK_WINS, IDC_LAST_WINS}, m_override);
    ExchangeValue(dx, IDC_THROTTLING, m_throttling);
    ExchangeValue(dx, IDC_INTEGRAL, m_integral);
    ExchangeValue(dx, IDC_DERIVATIVE, m_derivative);
    dx.Radio({IDC_DIRECT, IDC_REVERSE}, m_action);
    dx.Radio({IDC_BIAS_0, IDC_BIAS_50}, m_bias);
}

void CHmrLoopParametersDlg::OnOK()
{
    if (!UpdateData(true) || !RemoteChosen())
        return;
    // On the values as shown, the first failure told.
    const struct {
        bool failed;
        int text;
    } checks[] = {{m_throttling <= 0, IDS_THROTTLING_RANGE}, {m_integral < 0, IDS_INTEGRAL_GAIN},
                  {m_derivative < 0, IDS_DERIVATIVE_GAIN}};
    // A throttling range of 0 is refused, while the other two values may be 0. The checks precede
    // the first write, so a failure leaves the record unchanged.
    for (const auto& check : checks)
        if (check.failed) {
            platform::MessageBox(LoadString(check.text));
            return;
        }
    pluginkit::CWaitCursor wait;
    FlexLoopParameters& record = m_loop.flexParameters;
    const LoopSensor control(m_context, m_loop.io, MainSensor);
    record.throttlingRange = m_kept.Stored(IDC_THROTTLING, m_throttling, control.Stored(m_throttling, false));
    record.integralGain = m_integral;
    record.derivativeGain =
        m_nonLinear ? m_kept.Stored(IDC_DERIVATIVE, m_derivative, control.Stored(m_derivative, false)) : m_derivative;
    // A negative index is stored as 0; the cast alone would turn -1 into 255. The other radio
    // pairs below are treated alike.
    record.auxOutput = std::uint8_t(std::max(0, m_aux));
    record.minOnTime = std::uint8_t(m_minOn);
    record.minOffTime = std::uint8_t(m_minOff);
    record.directReverse = std::uint8_t(std::max(0, m_action));
    record.zeroFifty = std::uint8_t(std::max(0, m_bias));
    record.disableInput = m_not ? 1 : 0;
    record.overridePriority = std::uint8_t(std::max(0, m_override));
    record.edited.code = std::uint16_t(m_switch->GetSelectedPoint());
    // An empty text means a local point, as RemoteChosen has already ruled out a tick without a
    // text. With a text the tick still decides remote, so a name can stay in the record with
    // remote 0.
    if (m_remoteText->text().isEmpty()) {
        record.edited.name.clear();
        record.edited.remote = 0;
    } else {
        record.edited.name = m_remoteText->text();
        record.edited.remote = m_remoteCheck->isChecked() ? 1 : 0;
    }
    record.changed = true;
    accept();
}

CHmrThermostatParamsDlg::CHmrThermostatParamsDlg(CHmrContext& context, pluginkit::CImageSet& images,
                                                 ControlLoop& loop, int loopIndex, bool standard, QWidget* parent)
    : CHmrSwitchPointDialog(IDD, IDC_REMOTE_CHECK, context, images, loop, loopIndex, parent), m_standard(standard)
{
    setWindowTitle(QStringLiteral("Thermostat Control Parameters"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SwitchRow(this));

    auto* cycles = new QGroupBox(QStringLiteral("Cycles per Hour"), this);
    auto* cycleRows = new QGridLayout(cycles);
    const struct {
        const char* caption;
        int id;
    } combos[] = {{"Heating", IDC_HEAT_CYCLES}, {"Cooling", IDC_COOL_CYCLES}};
    for (int row = 0; row < 2; ++row) {
        cycleRows->addWidget(new QLabel(QLatin1String(combos[row].caption), cycles), row, 0);
        auto* combo = Named(new QComboBox(cycles), combos[row].id);
        combo->addItems(CyclesTexts());
        cycleRows->addWidget(combo, row, 1);
    }
    cycleRows->addWidget(Named(new QCheckBox(QStringLiteral("Fan Always On with Heat"), cycles), IDC_FAN), 2, 0, 1, 2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(cycles, 1);
    // The one pair that gets a group id, by which OnInitDialog finds the box to hide it.
    middle->addWidget(RadioPair(this, QStringLiteral("Reversing Valve Energized with"), IDC_HEATING,
                                QStringLiteral("Heating"), IDC_COOLING, QStringLiteral("Cooling"), IDC_VALVE_GROUP));
    layout->addLayout(middle);

    auto* lower = new QHBoxLayout;
    auto* aux = new QGroupBox(QStringLiteral("Auxiliary Output"), this);
    auto* auxRows = new QGridLayout(aux);
    auxRows->addWidget(RadioPair(aux, QString(), IDC_CONTINUOUS, QStringLiteral("Continuous"), IDC_INTERMITTENT,
                                 QStringLiteral("Intermittent")),
                       0, 0, 1, 3);
    MinutesRow(auxRows, 1, QStringLiteral("Min. On Time"), IDC_MIN_ON);
    MinutesRow(auxRows, 2, QStringLiteral("Min. Off Time"), IDC_MIN_OFF);
    lower->addWidget(aux, 1);
    lower->addWidget(RadioPair(this, QStringLiteral("Occupancy Override Priority"), IDC_NETWORK_WINS,
                               QStringLiteral("Network Wins"), IDC_LAST_WINS, QStringLiteral("Last One Wins")));
    layout->addLayout(lower);
    AddButtons(9, LoadString(IDS_HELP_LOOP_PARAMETERS));
}

bool CHmrThermostatParamsDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    ThermostatParameters& record = m_loop.thermostatParameters;
    if (!record.loaded)
        ReadThermostatParameters(m_images, m_index, record);
    ShowSwitch(record.edited);
    // No value here depends on the sensor's unit, so the fields go to the members without a
    // LoopSensor or Keep.
    m_aux = record.auxOutput;
    m_minOn = record.minOnTime;
    m_minOff = record.minOffTime;
    m_override = record.overridePriority;
    m_valve = record.reversingValve;
    m_heatCycles = record.heatCycles;
    m_coolCycles = record.coolCycles;
    m_fan = record.fanOnOff != 0;
    m_not = record.disableInput != 0;
    // Hiding the box takes both radios with it. findChild goes by object name, the id as decimal
    // text, so the constructor has to pass IDC_VALVE_GROUP to RadioPair.
    if (m_standard)
        findChild<QWidget*>(QString::number(IDC_VALVE_GROUP))->hide();
    // While the snapshot differs from the loop's type, the lists show defaults instead of the
    // record's values: index 4 is 6 cycles for heating and index 1 is 3 for cooling. This must
    // come before UpdateData, which puts them in the lists, and they reach the record only on OK.
    if (IsThermostatLoop(m_loop.type) && m_loop.snapshots[ParameterDefaults] != m_loop.type) {
        m_heatCycles = 4;
        m_coolCycles = 1;
    }
    UpdateData(false);
    return true;
}

void CHmrThermostatParamsDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Check(IDC_NOT, m_not);
    dx.Radio({IDC_CONTINUOUS, IDC_INTERMITTENT}, m_aux);
    dx.Text(IDC_MIN_ON, m_minOn);
    dx.MinMaxInt(m_minOn, 0, 255);
    dx.Text(IDC_MIN_OFF, m_minOff);
    dx.MinMaxInt(m_minOff, 0, 255);
    dx.Radio({IDC_NETWORK_WINS, IDC_LAST_WINS}, m_override);
    dx.Radio({IDC_HEATING, IDC_COOLING}, m_valve);
    dx.ComboIndex(IDC_HEAT_CYCLES, m_heatCycles);
    dx.ComboIndex(IDC_COOL_CYCLES, m_coolCycles);
    dx.Check(IDC_FAN, m_fan);
}

void CHmrThermostatParamsDlg::OnOK()
{
    if (!UpdateData(true) || !RemoteChosen())
        return;
    pluginkit::CWaitCursor wait;
    ThermostatParameters& record = m_loop.thermostatParameters;
    record.auxOutput = std::uint8_t(std::max(0, m_aux));
    record.minOnTime = std::uint8_t(m_minOn);
    record.minOffTime = std::uint8_t(m_minOff);
    record.overridePriority = std::uint8_t(std::max(0, m_override));
    // A standard thermostat's hidden valve keeps its stored value.
    record.reversingValve = std::uint8_t(std::max(0, m_valve));
    // List positions go to the record as they are, matching OnInitDialog; -1 becomes 0, which
    // stands for 2 cycles per hour.
    record.heatCycles = std::uint8_t(std::max(0, m_heatCycles));
    record.coolCycles = std::uint8_t(std::max(0, m_coolCycles));
    record.fanOnOff = m_fan ? 1 : 0;
    record.disableInput = m_not ? 1 : 0;
    if (m_remoteText->text().isEmpty()) {
        record.edited.code = std::uint16_t(m_switch->GetSelectedPoint());
        record.edited.name.clear();
        record.edited.remote = 0;
    } else {
        record.edited.name = m_remoteText->text();
        record.edited.remote = m_remoteCheck->isChecked() ? 1 : 0;
    }
    record.changed = true;
    // With the snapshot equal to the type, the next opening shows the record's cycles. If the loop
    // changes to another thermostat type, the two differ again and the defaults come back.
    m_loop.snapshots[ParameterDefaults] = m_loop.type;
    accept();
}

} // namespace vn36a
