/*
 * Shows a loop's set points, set-point reset values and bypass time in display units and takes the
 * edited ones back into the loop's record. Opening reads the record if it is not yet loaded,
 * converts each value through the sensor it follows, registers stored and shown values with m_kept
 * and fills the edits. OK reverses this: exchange, conversion back, m_kept, record. The flexible
 * loop's values are named members handled one by one, while the thermostat's sit in an array
 * driven by parallel tables. A thermostat also gets presets until an OK notes its loop type in the
 * snapshots.
 */
#include "CHmrLoopSetpointsDlg.h"

#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "HmrStrings.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace vn36a {

using pluginkit::Named;

namespace {

// Builds the bypass line shared by both dialogs. The range of the time is not set here but checked
// in each DoDataExchange.
QLineEdit* BypassRow(QWidget* parent, QBoxLayout* layout, int id)
{
    // The row has no parent until addLayout hands it to the dialog's layout; its widgets belong to
    // the dialog from the start.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Bypass Time"), parent));
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::WholeNumberRule(4));
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * 8);
    row->addWidget(edit);
    row->addWidget(new QLabel(QStringLiteral("Min"), parent));
    row->addStretch(1);
    layout->addLayout(row);
    return edit;
}

// The thermostat's values in record order, with the sensor each follows.
struct ThermostatValue {
    float ThermostatSetpoints::*field;
    bool reset;    // of the reset sensor, else of the main sensor
    bool absolute; // else a difference
};
// The position of an entry is also its index in kEdits, kUnits and m_values. Even entries are
// heating and odd ones cooling, which the constructor relies on when it places pairs.
constexpr ThermostatValue kThermostatValues[CHmrThermostatSetpointsDlg::kValues] = {
    {&ThermostatSetpoints::occupiedHeat, false, true},        {&ThermostatSetpoints::occupiedCool, false, true},
    {&ThermostatSetpoints::standbyHeat, false, true},         {&ThermostatSetpoints::standbyCool, false, true},
    {&ThermostatSetpoints::unoccupiedHeat, false, true},      {&ThermostatSetpoints::unoccupiedCool, false, true},
    {&ThermostatSetpoints::heatZeroResetSensor, true, true},  {&ThermostatSetpoints::coolZeroResetSensor, true, true},
    {&ThermostatSetpoints::heatMaxResetSensor, true, true},   {&ThermostatSetpoints::coolMaxResetSensor, true, true},
    {&ThermostatSetpoints::heatMaxResetAmount, true, false},  {&ThermostatSetpoints::coolMaxResetAmount, true, false}};
// These split the table into set points (0 to 5), reset sensor values (6 to 9) and reset amounts
// (10 and 11). They must move if entries are added or reordered.
constexpr int kFirstResetSensor = 6, kFirstResetAmount = 10;

} // namespace

CHmrLoopSetpointsDlg::CHmrLoopSetpointsDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop,
                                           int loopIndex, QWidget* parent)
    : CHmrLoopDialog(IDD, context, images, loop, loopIndex, parent)
{
    setWindowTitle(QStringLiteral("Control Loop Setpoints"));
    auto* layout = new QVBoxLayout(this);
    auto* setpoints = new QGroupBox(QStringLiteral("Setpoint"), this);
    auto* grid = new QGridLayout(setpoints);
    ValueRow(grid, 0, 0, QStringLiteral("Occupied"), IDC_OCCUPIED, IDC_OCCUPIED_UNIT);
    ValueRow(grid, 1, 0, QStringLiteral("Stand By"), IDC_STANDBY, IDC_STANDBY_UNIT);
    ValueRow(grid, 2, 0, QStringLiteral("Unoccupied"), IDC_UNOCCUPIED, IDC_UNOCCUPIED_UNIT);
    layout->addWidget(setpoints);
    auto* reset = new QGroupBox(QStringLiteral("SetPoint Reset"), this);
    auto* resetGrid = new QGridLayout(reset);
    ValueRow(resetGrid, 0, 0, QStringLiteral("Zero Reset Sensor Value"), IDC_ZERO_RESET, IDC_ZERO_RESET_UNIT);
    ValueRow(resetGrid, 1, 0, QStringLiteral("Max. Reset Sensor Value"), IDC_MAX_RESET, IDC_MAX_RESET_UNIT);
    ValueRow(resetGrid, 2, 0, QStringLiteral("Max. Reset Amount"), IDC_RESET_AMOUNT, IDC_RESET_AMOUNT_UNIT);
    layout->addWidget(reset);
    BypassRow(this, layout, IDC_BYPASS);
    layout->addWidget(Named(new QCheckBox(QStringLiteral("Disable in UnOccupied Mode"), this), IDC_OFF_UNOCCUPIED));
    AddButtons(IDC_HELP, LoadString(IDS_HELP_LOOP_SETPOINTS));
}

// Loads the record on first use only, with the set points and the reset parameters coming from two
// separate reads. A record that is already loaded keeps what an earlier OK put there.
bool CHmrLoopSetpointsDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    FlexLoopSetpoints& record = m_loop.flexSetpoints;
    if (!record.loaded) {
        ReadFlexSetpoints(m_images, m_index, record);
        ReadFlexResetParameters(m_images, m_index, record);
    }
    const LoopSensor main(m_context, m_loop.io, MainSensor);
    const LoopSensor reset(m_context, m_loop.io, ResetSensor);
    // Converts one value into its member, remembers the stored and shown pair, and gives the edit
    // the same number of decimals. OnOK must pass the same sensor and absolute flag for each
    // control, or the value would not convert back to where it started.
    const auto show = [&](const LoopSensor& sensor, int id, float stored, bool absolute, float& shown) {
        shown = sensor.Shown(stored, absolute);
        m_kept.Keep(id, stored, shown, sensor.Decimals());
        SetPrecision(id, sensor.Decimals());
    };
    show(main, IDC_OCCUPIED, record.occupied, true, m_occupied);
    show(main, IDC_STANDBY, record.standby, true, m_standby);
    show(main, IDC_UNOCCUPIED, record.unoccupied, true, m_unoccupied);
    // The amount shifts a set point, so it follows the main sensor and converts as a difference: 2
    // degrees Celsius is 3.6 Fahrenheit, not 35.6.
    show(main, IDC_RESET_AMOUNT, record.maxResetAmount, false, m_amount);
    show(reset, IDC_ZERO_RESET, record.zeroResetSensor, true, m_zeroReset);
    show(reset, IDC_MAX_RESET, record.maxResetSensor, true, m_maxReset);
    for (int id : {IDC_OCCUPIED_UNIT, IDC_STANDBY_UNIT, IDC_UNOCCUPIED_UNIT})
        SetText(id, main.UnitText());
    // The unit text is derived for a difference here, unlike the plain unit beside the absolute
    // values.
    SetText(IDC_RESET_AMOUNT_UNIT, DifferenceText(main.DisplayUnit(), main.UnitText()));
    SetText(IDC_ZERO_RESET_UNIT, reset.UnitText());
    SetText(IDC_MAX_RESET_UNIT, reset.UnitText());
    // The record holds the time as a float, and converting a NaN or an infinity to int is
    // undefined, so those become 0. A fraction is dropped: 90.7 shows as 90.
    m_bypass = std::isfinite(record.bypassTime) ? int(std::trunc(record.bypassTime)) : 0;
    m_off = record.offWhenUnoccupied != 0;
    UpdateData(false);
    return true;
}

// Runs in both directions: UpdateData(false) fills the controls from the members and
// UpdateData(true) reads them back.
void CHmrLoopSetpointsDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    ExchangeValue(dx, IDC_OCCUPIED, m_occupied);
    ExchangeValue(dx, IDC_STANDBY, m_standby);
    ExchangeValue(dx, IDC_UNOCCUPIED, m_unoccupied);
    dx.Text(IDC_BYPASS, m_bypass);
    // Follows the exchange of the same member because it tests the value just read. The upper
    // limit of 1080 minutes is 18 hours.
    dx.MinMaxInt(m_bypass, 0, 1080);
    ExchangeValue(dx, IDC_ZERO_RESET, m_zeroReset);
    ExchangeValue(dx, IDC_MAX_RESET, m_maxReset);
    ExchangeValue(dx, IDC_RESET_AMOUNT, m_amount);
    dx.Check(IDC_OFF_UNOCCUPIED, m_off);
}

// Nothing reaches the record until the whole exchange has succeeded, so a refused entry leaves it
// as it was and the dialog open.
void CHmrLoopSetpointsDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    pluginkit::CWaitCursor wait;
    const LoopSensor main(m_context, m_loop.io, MainSensor);
    const LoopSensor reset(m_context, m_loop.io, ResetSensor);
    // The reverse of the lambda in OnInitDialog. What goes into the record is the answer of
    // m_kept, which gets both the shown value and its conversion.
    const auto stored = [&](const LoopSensor& sensor, int id, float shown, bool absolute) {
        return m_kept.Stored(id, shown, sensor.Stored(shown, absolute));
    };
    FlexLoopSetpoints& record = m_loop.flexSetpoints;
    record.occupied = stored(main, IDC_OCCUPIED, m_occupied, true);
    record.standby = stored(main, IDC_STANDBY, m_standby, true);
    record.unoccupied = stored(main, IDC_UNOCCUPIED, m_unoccupied, true);
    record.maxResetAmount = stored(main, IDC_RESET_AMOUNT, m_amount, false);
    record.zeroResetSensor = stored(reset, IDC_ZERO_RESET, m_zeroReset, true);
    record.maxResetSensor = stored(reset, IDC_MAX_RESET, m_maxReset, true);
    // The time goes back as whole minutes, so a fraction dropped on opening is not restored.
    record.bypassTime = float(m_bypass);
    // Any nonzero flag was shown as checked; it is stored as 1.
    record.offWhenUnoccupied = m_off ? 1 : 0;
    record.changed = true;
    accept();
}

CHmrThermostatSetpointsDlg::CHmrThermostatSetpointsDlg(CHmrContext& context, pluginkit::CImageSet& images,
                                                       ControlLoop& loop, int loopIndex, QWidget* parent)
    : CHmrLoopDialog(IDD, context, images, loop, loopIndex, parent)
{
    setWindowTitle(QStringLiteral("Thermostat Setpoints"));
    auto* layout = new QVBoxLayout(this);
    const char* const captions[] = {"Occupied", "Stand By", "Unoccupied", "Zero Reset Sensor Value",
                                    "Max. Reset Sensor Value", "Max. Reset Amount"};
    auto* setpoints = new QGroupBox(QStringLiteral("Setpoint"), this);
    auto* reset = new QGroupBox(QStringLiteral("SetPoint Reset"), this);
    QGridLayout* grids[] = {new QGridLayout(setpoints), new QGridLayout(reset)};
    for (QGridLayout* grid : grids) {
        grid->addWidget(new QLabel(QStringLiteral("Heating"), grid->parentWidget()), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Cooling"), grid->parentWidget()), 0, 4);
    }
    for (int row = 0; row < kValues / 2; ++row) {
        QGridLayout* grid = grids[row < 3 ? 0 : 1];
        const int line = row % 3 + 1;
        ValueRow(grid, line, 0, QLatin1String(captions[row]), kEdits[2 * row], kUnits[2 * row]);
        ValueRow(grid, line, 3, QString(), kEdits[2 * row + 1], kUnits[2 * row + 1]);
    }
    layout->addWidget(setpoints);
    layout->addWidget(reset);
    BypassRow(this, layout, IDC_BYPASS);
    AddButtons(IDC_HELP, LoadString(IDS_HELP_LOOP_SETPOINTS));
}

// Converts the record's values first and then, for a loop new to this thermostat type, replaces
// all of them with presets. The edits are filled only at the end, so they show whichever set won.
bool CHmrThermostatSetpointsDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    ThermostatSetpoints& record = m_loop.thermostatSetpoints;
    if (!record.loaded) {
        ReadThermostatSetpoints(m_images, m_index, record);
        ReadThermostatResetParameters(m_images, m_index, record);
    }
    const LoopSensor main(m_context, m_loop.io, MainSensor, true);
    const LoopSensor reset(m_context, m_loop.io, ResetSensor, true);
    // Without a unit conversion the edits get four decimals instead of the sensor's own number.
    const int mainDecimals = main.Converts() ? main.Decimals() : 4;
    const int resetDecimals = reset.Converts() ? reset.Decimals() : 4;
    for (int v = 0; v < kValues; ++v) {
        const ThermostatValue& value = kThermostatValues[v];
        const LoopSensor& sensor = value.reset ? reset : main;
        const float stored = record.*value.field;
        m_values[std::size_t(v)] = sensor.Shown(stored, value.absolute);
        const bool ofMain = v < kFirstResetSensor || v >= kFirstResetAmount;
        SetPrecision(kEdits[v], ofMain ? mainDecimals : resetDecimals);
        m_kept.Keep(kEdits[v], stored, m_values[std::size_t(v)], sensor.Decimals());
        SetText(kUnits[v], v >= kFirstResetAmount ? DifferenceText(main.DisplayUnit(), main.UnitText())
                           : ofMain           ? main.UnitText()
                                              : reset.UnitText());
    }
    // This record's time goes into the int member directly, without the finite check and
    // truncation of the flexible dialog.
    m_bypass = record.bypassTime;
    // The snapshot holds the type for which the presets were last accepted. Cancel does not change
    // it, so the presets come up again next time.
    if (IsThermostatLoop(m_loop.type) && m_loop.snapshots[SetpointDefaults] != m_loop.type) {
        // A loop that just became a thermostat: its presets in the main sensor's unit.
        const bool fahrenheit = main.DisplayUnit() == unitcode::Fahrenheit;
        const float offset = main.DisplayUnit() == unitcode::Kelvin ? 273.0f : 0.0f;
        // In heating and cooling pairs for occupied, standby and unoccupied. Both sets are the
        // same temperatures: 21 Celsius is 69.8 Fahrenheit and 28 is 82.4. A unit other than
        // Fahrenheit starts from the Celsius set.
        const std::array<float, 6> presets = fahrenheit ? std::array<float, 6>{69.8f, 73.4f, 66.2f, 77.0f, 60.8f, 82.4f}
                                                        : std::array<float, 6>{21, 23, 19, 25, 16, 28};
        for (int v = 0; v < kValues; ++v) {
            // Set points take a preset plus the offset, reset sensor values the offset alone, and
            // amounts zero. With Kelvin, occupied heating becomes 21 + 273 = 294, the reset sensor
            // values 273 and the amounts 0.
            const float preset = v < kFirstResetSensor ? presets[std::size_t(v)] + offset
                                 : v < kFirstResetAmount ? offset
                                                         : 0.0f;
            m_values[std::size_t(v)] = preset;
            // The pair remembered above belongs to the record's value, which the preset has just
            // replaced.
            m_kept.Forget(kEdits[v]);
        }
        // Three hours, in place of the record's time.
        m_bypass = 180;
    }
    UpdateData(false);
    return true;
}

void CHmrThermostatSetpointsDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int v = 0; v < kValues; ++v)
        ExchangeValue(dx, kEdits[v], m_values[std::size_t(v)]);
    dx.Text(IDC_BYPASS, m_bypass);
    dx.MinMaxInt(m_bypass, 0, 1080);
}

// Stores the values only after a successful exchange, through the sensor and absolute flag that
// kThermostatValues gives for each entry, the same ones used on opening.
void CHmrThermostatSetpointsDlg::OnOK()
{
    // The values held before the exchange stay when it fails; the edits keep what was typed.
    const std::array<float, kValues> held = m_values;
    const int heldBypass = m_bypass;
    if (!UpdateData(true)) {
        m_values = held;
        m_bypass = heldBypass;
        return;
    }
    pluginkit::CWaitCursor wait;
    const LoopSensor main(m_context, m_loop.io, MainSensor, true);
    const LoopSensor reset(m_context, m_loop.io, ResetSensor, true);
    ThermostatSetpoints& record = m_loop.thermostatSetpoints;
    for (int v = 0; v < kValues; ++v) {
        const ThermostatValue& value = kThermostatValues[v];
        const float shown = m_values[std::size_t(v)];
        record.*value.field =
            m_kept.Stored(kEdits[v], shown, (value.reset ? reset : main).Stored(shown, value.absolute));
    }
    record.bypassTime = m_bypass;
    record.changed = true;
    // From now on the presets count as accepted for this type, and reopening shows the record. A
    // later change of the loop's type to another thermostat type makes the two differ and brings
    // the presets back.
    m_loop.snapshots[SetpointDefaults] = m_loop.type;
    accept();
}

} // namespace vn36a
