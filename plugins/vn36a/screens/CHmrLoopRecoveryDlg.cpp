/*
 * Shows the recovery and setback values of a loop in the display units of its sensors and writes
 * the edited ones back to the loop's record. The constructors lay out rows from index tables, and
 * the same indexes drive loading, exchange and storing, so the tables must stay in step. On
 * opening, the stored values are converted, registered with m_kept and put into the edits; on OK
 * they are read back, converted the other way and passed through m_kept into the record. The
 * thermostat version also holds limits and presets, and remembers in the loop's snapshots that its
 * presets were taken.
 */
#include "CHmrLoopRecoveryDlg.h"

#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vn36a {

namespace {

// The index here is also the index into kRamp and into the flexible dialog's edits, units and
// fields. The thermostat has two entries per caption, so it uses half its index. Reordering one
// table means reordering them all.
constexpr const char* kCaptions[] = {"Min. Recovery Sensor Value", "Min. Recovery Ramp Rate",
                                     "Max. Recovery Sensor Value", "Max. Recovery Ramp Rate", "Ramp Rate"};
// Which of the five values are ramps (of the control sensor, per hour).
constexpr bool kRamp[] = {false, true, false, true, true};

// The two groups of a recovery dialog, its values (or pairs) in the order of kCaptions.
void BuildGroups(QWidget* dialog, QVBoxLayout* layout, const std::function<void(QGridLayout*, int, int)>& row,
                 bool headings)
{
    auto* recovery = new QGroupBox(QStringLiteral("Intelligent Recovery"), dialog);
    auto* setback = new QGroupBox(QStringLiteral("Intelligent Setback"), dialog);
    QGridLayout* grids[] = {new QGridLayout(recovery), new QGridLayout(setback)};
    for (QGridLayout* grid : grids)
        if (headings) {
            grid->addWidget(new QLabel(QStringLiteral("Heating"), grid->parentWidget()), 0, 1);
            grid->addWidget(new QLabel(QStringLiteral("Cooling"), grid->parentWidget()), 0, 4);
        }
    for (int v = 0; v < 5; ++v)
        row(grids[v < 4 ? 0 : 1], v < 4 ? v + 1 : 1, v);
    layout->addWidget(recovery);
    layout->addWidget(setback);
}

} // namespace

CHmrLoopRecoveryDlg::CHmrLoopRecoveryDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop,
                                         int loopIndex, QWidget* parent)
    : CHmrLoopDialog(IDD, context, images, loop, loopIndex, parent)
{
    setWindowTitle(QStringLiteral("Control Loop Recovery/Setback"));
    auto* layout = new QVBoxLayout(this);
    BuildGroups(this, layout, [this](QGridLayout* grid, int line, int v) {
        ValueRow(grid, line, 0, QLatin1String(kCaptions[v]), kEdits[v], kUnits[v]);
    }, false);
    AddButtons(9, LoadString(IDS_HELP_LOOP_RECOVERY));
}

namespace {

// Member pointers let loading and storing run the same loop; their order has to match kEdits.
float FlexLoopRecovery::*const kFlexFields[CHmrLoopRecoveryDlg::kValues] = {
    &FlexLoopRecovery::minRampSensor, &FlexLoopRecovery::minRamp, &FlexLoopRecovery::maxRampSensor,
    &FlexLoopRecovery::maxRamp, &FlexLoopRecovery::setbackRamp};

} // namespace

// Fills the edits from the record. A record already loaded is not read from the images again, so
// values taken by an earlier OK reappear instead of being overwritten.
bool CHmrLoopRecoveryDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    FlexLoopRecovery& record = m_loop.flexRecovery;
    if (!record.loaded)
        ReadFlexRecovery(m_images, m_index, record);
    const LoopSensor main(m_context, m_loop.io, MainSensor);
    const LoopSensor recovery(m_context, m_loop.io, RecoverySensor);
    const PerHourUnit perHour = main.PerHour();
    for (int v = 0; v < kValues; ++v) {
        const float stored = record.*kFlexFields[v];
        float& shown = m_values[std::size_t(v)];
        int decimals = recovery.Decimals();
        if (kRamp[v]) {
            decimals = perHour.precision;
            // A ramp is a difference, so it converts without the unit's zero offset: 5 degrees
            // Celsius per hour is 9 Fahrenheit, not 41. It is rounded to the same decimals the
            // edit gets; without a conversion the stored value is shown as it is.
            shown = main.Converts() ? RoundedTo(main.Shown(stored, false), decimals) : stored;
            SetText(kUnits[v], perHour.name);
        } else {
            shown = recovery.Shown(stored, true);
            SetText(kUnits[v], recovery.UnitText());
        }
        SetPrecision(kEdits[v], decimals);
        m_kept.Keep(kEdits[v], stored, shown, decimals);
    }
    UpdateData(false);
    return true;
}

void CHmrLoopRecoveryDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int v = 0; v < kValues; ++v)
        ExchangeValue(dx, kEdits[v], m_values[std::size_t(v)]);
}

// When the exchange fails, the dialog stays open and the record is untouched, because nothing is
// written before this check.
void CHmrLoopRecoveryDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    pluginkit::CWaitCursor wait;
    const LoopSensor main(m_context, m_loop.io, MainSensor);
    const LoopSensor recovery(m_context, m_loop.io, RecoverySensor);
    FlexLoopRecovery& record = m_loop.flexRecovery;
    for (int v = 0; v < kValues; ++v) {
        const float shown = m_values[std::size_t(v)];
        // The flags mirror those used on loading: ramps go through the control sensor as
        // differences, the others through the recovery sensor as absolute values.
        const float converted = kRamp[v] ? main.Stored(shown, false) : recovery.Stored(shown, true);
        record.*kFlexFields[v] = m_kept.Stored(kEdits[v], shown, converted);
    }
    // Set on every accepted OK, even if no value was edited.
    record.changed = true;
    accept();
}

namespace {

// The thermostat's values in the dialog's order (heating, cooling of each row).
float ThermostatRecovery::*const kThermostatFields[CHmrThermostatRecoveryDlg::kValues] = {
    &ThermostatRecovery::heatMinRampSensor, &ThermostatRecovery::coolMinRampSensor, &ThermostatRecovery::heatMinRamp,
    &ThermostatRecovery::coolMinRamp,       &ThermostatRecovery::heatMaxRampSensor, &ThermostatRecovery::coolMaxRampSensor,
    &ThermostatRecovery::heatMaxRamp,       &ThermostatRecovery::coolMaxRamp,       &ThermostatRecovery::heatSetbackRamp,
    &ThermostatRecovery::coolSetbackRamp};
// Entries come in heating and cooling pairs, so half the index selects the row: 6 and 7 give row
// 3, a ramp; 4 and 5 give row 2, a sensor value.
bool IsRamp(int v)
{
    return kRamp[v / 2];
}
// The values checked on OK, in the order they are checked: the sensor values, then the ramps.
constexpr int kSensorChecks[] = {0, 1, 4, 5};
// Both lists run heating minimum, cooling minimum, heating maximum, cooling maximum, the order of
// the preset arrays. The setback ramps, 8 and 9, are in neither list, so the ranges do not apply
// to them.
constexpr int kRampChecks[] = {2, 3, 6, 7};

} // namespace

CHmrThermostatRecoveryDlg::CHmrThermostatRecoveryDlg(CHmrContext& context, pluginkit::CImageSet& images,
                                                     ControlLoop& loop, int loopIndex, QWidget* parent)
    : CHmrLoopDialog(IDD, context, images, loop, loopIndex, parent)
{
    setWindowTitle(QStringLiteral("Thermostat Recovery/Setback"));
    auto* layout = new QVBoxLayout(this);
    // Each caption covers two entries on one line: v = 3 places entries 6 and 7, the second
    // without a caption of its own.
    BuildGroups(this, layout, [this](QGridLayout* grid, int line, int v) {
        ValueRow(grid, line, 0, QLatin1String(kCaptions[v]), kEdits[2 * v], kUnits[2 * v]);
        ValueRow(grid, line, 3, QString(), kEdits[2 * v + 1], kUnits[2 * v + 1]);
    }, true);
    AddButtons(9, LoadString(IDS_HELP_LOOP_RECOVERY));
}

// The order matters: limits first, then the converted values, then replacements for those out of
// range, and last the presets of a new thermostat, which override everything before them.
bool CHmrThermostatRecoveryDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    const LoopSensor main(m_context, m_loop.io, MainSensor, true);
    const LoopSensor recovery(m_context, m_loop.io, RecoverySensor, true);
    // The two sensors may have different display units, so ramps and sensor values each choose
    // their own limits and presets.
    const bool rampsInF = main.DisplayUnit() == unitcode::Fahrenheit;
    const bool sensorsInF = recovery.DisplayUnit() == unitcode::Fahrenheit;
    // Only absolute sensor values get this offset, making the Kelvin minimum -17.78 + 273 =
    // 255.22. Ramps are differences and need none.
    const float kelvin = recovery.DisplayUnit() == unitcode::Kelvin ? 273.0f : 0.0f;
    m_rampMin = 0;
    m_rampMax = rampsInF ? 20.0f : 11.11f;
    m_sensorMin = (sensorsInF ? 0.0f : -17.78f) + kelvin;
    m_sensorMax = (sensorsInF ? 100.0f : 82.22f) + kelvin;
    // Heating and cooling minimum, then maximum; the cooling sensor values pair as the presets do.
    const std::array<float, 4> sensorValues = sensorsInF ? std::array<float, 4>{0, 90, 40, 70}
                                                         : std::array<float, 4>{-17.78f, 32.22f, 4.44f, 21.11f};
    // The second set is the Fahrenheit one divided by 1.8 without the offset of 32: 3 becomes 1.67
    // and 8 becomes 4.44.
    const std::array<float, 4> ramps = rampsInF ? std::array<float, 4>{3, 2, 8, 6}
                                                : std::array<float, 4>{1.67f, 1.11f, 4.44f, 3.33f};
    const int sensorDecimals = recovery.Converts() ? int(recovery.Decimals()) : 4;
    const PerHourUnit perHour = main.PerHour();
    ThermostatRecovery& record = m_loop.thermostatRecovery;
    if (!record.loaded)
        ReadThermostatRecovery(m_images, m_index, record);
    for (int v = 0; v < kValues; ++v) {
        const bool ramp = IsRamp(v);
        const float stored = record.*kThermostatFields[v];
        float& shown = m_values[std::size_t(v)];
        const int decimals = ramp ? perHour.precision : sensorDecimals;
        shown = ramp ? (main.Converts() ? RoundedTo(main.Shown(stored, false), decimals) : stored)
                     : recovery.Shown(stored, true);
        SetPrecision(kEdits[v], decimals);
        SetText(kUnits[v], ramp ? perHour.name : recovery.UnitText());
        m_kept.Keep(kEdits[v], stored, shown, decimals);
    }
    // A value outside its range takes its replacement.
    for (int c = 0; c < 4; ++c) {
        float& sensor = m_values[std::size_t(kSensorChecks[c])];
        // Written as a negated test so that a NaN, which fails every comparison, is replaced too.
        if (!(sensor >= m_sensorMin && sensor <= m_sensorMax)) {
            sensor = sensorValues[std::size_t(c)] + kelvin;
            // The remembered pair belongs to the rejected value, not to the replacement now shown.
            m_kept.Forget(kEdits[kSensorChecks[c]]);
        }
        float& ramp = m_values[std::size_t(kRampChecks[c])];
        if (!(ramp >= m_rampMin && ramp <= m_rampMax)) {
            ramp = ramps[std::size_t(c)];
            m_kept.Forget(kEdits[kRampChecks[c]]);
        }
    }
    // OnOK records the loop type in this snapshot, so the presets are offered until they are
    // accepted; after Cancel they appear again.
    if (IsThermostatLoop(m_loop.type) && m_loop.snapshots[RecoveryDefaults] != m_loop.type) {
        // A loop that just became a thermostat.
        const float setback = rampsInF ? 10.0f : 5.56f;
        for (int c = 0; c < 4; ++c) {
            m_values[std::size_t(kSensorChecks[c])] = sensorValues[std::size_t(c)] + kelvin;
            m_values[std::size_t(kRampChecks[c])] = ramps[std::size_t(c)];
        }
        m_values[8] = m_values[9] = setback;
        for (int id : kEdits)
            m_kept.Forget(id);
    }
    UpdateData(false);
    return true;
}

void CHmrThermostatRecoveryDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int v = 0; v < kValues; ++v)
        ExchangeValue(dx, kEdits[v], m_values[std::size_t(v)]);
}

void CHmrThermostatRecoveryDlg::OnOK()
{
    // The exchange writes straight into m_values, so a failure part way could leave a mix of old
    // and new values without this copy.
    const std::array<float, kValues> held = m_values;
    if (!UpdateData(true)) {
        m_values = held;
        return;
    }
    // Stops at the first value outside the range, reports the limits, moves the focus to its edit
    // and returns true. A NaN counts as outside.
    const auto outside = [&](const int (&checks)[4], float minimum, float maximum) {
        for (int v : checks) {
            const float value = m_values[std::size_t(v)];
            if (value >= minimum && value <= maximum)
                continue;
            platform::MessageBox(LoadString(IDS_RECOVERY_OUT_OF_RANGE)
                                     .arg(QString::number(double(minimum), 'g', 6), QString::number(double(maximum), 'g', 6)));
            // Edits are looked up by object name, which is the control number as text, such as
            // "1272".
            if (QWidget* edit = findChild<QWidget*>(QString::number(kEdits[v])))
                edit->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    };
    const auto checked = [](int unit) { return unit == unitcode::Celsius || unit == unitcode::None; };
    const LoopSensor main(m_context, m_loop.io, MainSensor, true);
    const LoopSensor recovery(m_context, m_loop.io, RecoverySensor, true);
    // Sensor values are checked before ramps, and the first failure ends the test, so at most one
    // message appears. A sensor whose stored unit is neither Celsius nor none skips its check.
    if ((checked(recovery.StoredUnit()) && outside(kSensorChecks, m_sensorMin, m_sensorMax)) ||
        (checked(main.StoredUnit()) && outside(kRampChecks, m_rampMin, m_rampMax))) {
        m_values = held;
        return;
    }
    pluginkit::CWaitCursor wait;
    ThermostatRecovery& record = m_loop.thermostatRecovery;
    for (int v = 0; v < kValues; ++v) {
        const float shown = m_values[std::size_t(v)];
        const float converted = IsRamp(v) ? main.Stored(shown, false) : recovery.Stored(shown, true);
        record.*kThermostatFields[v] = m_kept.Stored(kEdits[v], shown, converted);
    }
    record.changed = true;
    // Marks the presets as dealt with for this loop type, so the next opening shows the record's
    // values.
    m_loop.snapshots[RecoveryDefaults] = m_loop.type;
    accept();
}

} // namespace vn36a
