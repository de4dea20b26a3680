// The analog inputs page's units, ranges, precisions and values as shown, and the sensor they follow.
#include "CVN36CAnalogInputs.h"

#include "AnalogInputFields.h"
#include "CComboBox.h"
#include "CDigitalEnggUnits.h"
#include "CEngineeringUnit.h"
#include "CExactMatchComboBox.h"
#include "CIndexData.h"
#include "CRangeNumericEdit.h"
#include "CSelectEnggUnitDlg.h"
#include "CUnitsDlg.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "SheetIds.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36CStrings.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vn36c {

using namespace aifields;

// Rebuilds the unit group for the current input's kind: state texts for a digital input, measure
// and unit for the others. An unconfigured input keeps the measure and unit controls visible but
// disabled. Everything is cleared first, so nothing of the previous input remains.
void CVN36CAnalogInputs::SetupUnitControls()
{
    const short kind = Input().kind;
    const bool digital = aikind::IsDigital(kind);
    m_stateLabel->setVisible(digital);
    m_states->setVisible(digital);
    m_states->setEnabled(digital);
    for (QWidget* control : {static_cast<QWidget*>(m_measuresLabel), static_cast<QWidget*>(m_unitsLabel),
                             static_cast<QWidget*>(m_measures), static_cast<QWidget*>(m_unit),
                             static_cast<QWidget*>(m_advanced)})
        control->setVisible(!digital);
    m_unitGroup->setVisible(true);
    for (QWidget* control : {static_cast<QWidget*>(m_measuresLabel), static_cast<QWidget*>(m_unitsLabel),
                             static_cast<QWidget*>(m_unitGroup)})
        control->setEnabled(kind != aikind::Unconfigured);

    m_measures->clear();
    m_unit->clear();
    m_states->clear();
    if (aikind::IsAnalog(kind)) {
        m_states->setEnabled(false);
        // The user picks the measure only for a custom sensor. Other sensors bring their own, and
        // so does the Ntc20K kind; see UnitsFollowSensorOrKind.
        m_measures->setEnabled(Input().sensorName == kCustomSensor && kind != aikind::Ntc20K);
        m_unit->setEnabled(true);
        m_advanced->setEnabled(true);
        for (const QString& measure : ShownMeasures())
            m_measures->AddString(measure);
        // The measure is derived from the native unit. An unassigned unit is looked up under the
        // catalogue's name for the no-unit, which differs from the text shown on the page.
        const QString catalogueMeasure = CEngineeringUnit().GetGroupName(
            Units().native == NotAssigned() ? CEngineeringUnit().GetUnitName(NoUnitCode()) : Units().native);
        QString measure = catalogueMeasure;
        if (measure.isEmpty() || CatalogueMeasure(NotAssigned()) == measure)
            measure = NotAssigned();
        m_measures->setCurrentIndex(m_measures->FindStringExact(-1, measure));
        const QString shown = m_data.DisplayUnitName(m_current);
        const QString marked = MarkedDefaultUnit(measure, m_data.IsMetric());
        // The default mark is shown only if the displayed unit really is the measure's default:
        // the two are compared without the mark, and any other unit appears plain.
        m_unit->setText(!marked.isEmpty() && WithoutMark(marked) == shown ? marked : shown);
        // No measure, or a measure with a single unit, leaves nothing to choose from.
        if (measure == NotAssigned() || UnitCount(measure) == 1)
            m_advanced->setEnabled(false);
    } else if (digital) {
        m_measures->setEnabled(false);
        m_unit->setEnabled(false);
        m_advanced->setEnabled(false);
        // The code is written back because ShowDigitalStates may have replaced an unknown one by
        // its fallback; the record then agrees with the state on screen. Merely showing an input
        // can therefore change its record.
        Input().nativeUnit = std::uint8_t(ShowDigitalStates(m_states, Input().nativeUnit));
    } else {
        m_measures->setEnabled(false);
        m_unit->setEnabled(false);
        m_advanced->setEnabled(false);
        m_states->setEnabled(false);
    }
    SetPrecisions();
}

// Output values may be anything up to kLargest either way, while input values are bounded by what
// is measured: a resistive input accepts 0 to 6500, a voltage input 0 to 10, other kinds the same
// wide range as the outputs. An unconfigured input keeps the ranges set before, as its fields are
// emptied and disabled anyway.
void CVN36CAnalogInputs::SetRanges()
{
    const short kind = Input().kind;
    if (kind == aikind::Unconfigured)
        return;
    m_values[OutputLow]->SetRange(-kLargest, kLargest);
    m_values[OutputHigh]->SetRange(-kLargest, kLargest);
    const float low = kind == aikind::Resistive || kind == aikind::Voltage ? 0 : -kLargest;
    const float high = kind == aikind::Resistive ? 6500 : kind == aikind::Voltage ? 10 : kLargest;
    m_values[InputLow]->SetRange(low, high);
    m_values[InputHigh]->SetRange(low, high);
}

// Input fields take their decimals from the kind: 2 for a voltage, 0 for the rest. Output fields
// take them from the display unit, unless the sensor needs a finer scale than its unit: 2 for
// Ntc20K and 3 for the enthalpy sensor, whatever the unit says.
void CVN36CAnalogInputs::SetPrecisions()
{
    const short kind = Input().kind;
    if (kind != aikind::Unconfigured) {
        const short decimals = kind == aikind::Voltage ? 2 : 0;
        m_values[InputLow]->SetPrecision(decimals);
        m_values[InputHigh]->SetPrecision(decimals);
    }
    short decimals = short(CEngineeringUnit().GetPrecision(unsigned(DisplayUnitCode())));
    if (SensorText() == SensorName(sensorrow::Ntc20K))
        decimals = 2;
    else if (SensorText() == SensorName(sensorrow::Enthalpy))
        decimals = 3;
    m_values[OutputLow]->SetPrecision(decimals);
    m_values[OutputHigh]->SetPrecision(decimals);
}

// The output label repeats the text of the unit field without the default mark, so that field must
// be filled before this runs. Kinds measured neither in ohms nor in volts get an empty input
// label, and an unconfigured sensor blanks all four.
void CVN36CAnalogInputs::SetUnitLabels()
{
    const short kind = Input().kind;
    const QString input = kind == aikind::Resistive || kind == aikind::Ntc20K ? QStringLiteral("Ohms")
                          : kind == aikind::Voltage                           ? QStringLiteral("Volts")
                                                                              : QString();
    const QString output = aikind::IsDigital(kind) || kind == aikind::Unconfigured ? QString() : WithoutMark(m_unit->text());
    const bool unconfigured = SensorText() == kUnconfiguredSensor;
    m_valueUnits[InputLow]->setText(unconfigured ? QString() : input);
    m_valueUnits[InputHigh]->setText(unconfigured ? QString() : input);
    m_valueUnits[OutputLow]->setText(unconfigured ? QString() : output);
    m_valueUnits[OutputHigh]->setText(unconfigured ? QString() : output);
}

// Without precision the value is cut toward zero, not rounded: 12.7 shows as "12" and -0.5 as "0".
// With it, the field formats the value itself, so SetPrecisions has to come first.
void CVN36CAnalogInputs::SetValueText(int field, float value, bool withPrecision)
{
    if (withPrecision)
        m_values[field]->SetValue(value);
    else
        m_values[field]->setText(QString::asprintf("%d", int(value)));
}

// Brings labels, ranges and precisions up to date before any value is written, then fills the four
// fields according to kind and sensor. It is more than display: a sensor from the table overwrites
// the record's four values, and a pending reset zeroes them.
void CVN36CAnalogInputs::ShowValues()
{
    SetUnitLabels();
    SetRanges();
    SetPrecisions();
    m_settingValues = true; // the page's own texts are no user's change
    for (int i = 0; i < 4; ++i) {
        m_values[i]->setMaxLength(kValueLength);
        m_values[i]->setEnabled(true);
        m_valueLabels[i]->setEnabled(true);
    }
    for (QWidget* control : {static_cast<QWidget*>(m_sensorLabel), static_cast<QWidget*>(m_typeLabel),
                             static_cast<QWidget*>(m_sensorGroup)})
        control->setEnabled(true);
    AnalogInputRecord& input = Input();
    const auto disableValues = [this](bool labelsToo) {
        for (int i = 0; i < 4; ++i) {
            m_values[i]->setEnabled(false);
            if (labelsToo)
                m_valueLabels[i]->setEnabled(false);
        }
    };
    if (input.kind == aikind::Unconfigured) {
        for (pluginkit::CRangeNumericEdit* edit : m_values)
            edit->clear();
        disableValues(true);
        for (QWidget* control : {static_cast<QWidget*>(m_sensorLabel), static_cast<QWidget*>(m_typeLabel),
                                 static_cast<QWidget*>(m_sensorGroup)})
            control->setEnabled(false);
        // Each way out from here on has to clear the flag, or later edits by the user would pass
        // for the page's own.
        m_settingValues = false;
        return;
    }
    const QString sensor = SensorText();
    const int row = SensorRowOf(input.kind, sensor);
    // The kind is set but no sensor is chosen yet: the values are emptied and locked, while the
    // sensor controls stay enabled so that one can be picked.
    if (sensor == kUnconfiguredSensor && !aikind::IsDigital(input.kind)) {
        for (pluginkit::CRangeNumericEdit* edit : m_values)
            edit->clear();
        disableValues(false);
        m_settingValues = false;
        return;
    }
    // A listed sensor has fixed scaling, so the table's values replace those in the record. A
    // negative row means that the table has no entry, and the record's values are shown as they
    // are.
    if (sensor != kCustomSensor && row >= 0) {
        const AnalogSensor& values = AnalogSensorTable()[std::size_t(row)];
        input.inputLow = values.inputLow;
        input.inputHigh = values.inputHigh;
        input.outputLow = values.outputLow;
        input.outputHigh = values.outputHigh;
        // The record holds outputs in the display unit, so the table's are converted to it; an
        // output unit of 0 marks values taken unconverted. As each call starts again from the
        // table, repeated calls do not add up rounding errors.
        if (values.outputUnit != 0) {
            input.outputLow = pluginkit::Converted(input.outputLow, values.outputUnit, DisplayUnitCode());
            input.outputHigh = pluginkit::Converted(input.outputHigh, values.outputUnit, DisplayUnitCode());
        }
    }
    // Values of any sensor but the custom one can be read but not edited. They are shown as whole
    // numbers except for Ntc20K and enthalpy, whose fractions would otherwise be cut off.
    if (sensor != kCustomSensor) {
        const bool precise = input.kind == aikind::Ntc20K || sensor == SensorName(sensorrow::Enthalpy);
        SetValueText(InputLow, input.inputLow, precise);
        SetValueText(InputHigh, input.inputHigh, precise);
        SetValueText(OutputLow, input.outputLow, precise);
        SetValueText(OutputHigh, input.outputHigh, precise);
        disableValues(false);
    } else {
        // The reset works once: the flag is dropped with the zeroing, so values the user then
        // enters survive the next call.
        if (m_resetValues) {
            input.inputLow = input.inputHigh = input.outputLow = input.outputHigh = 0;
            m_resetValues = false;
        }
        const bool preciseInputs = input.kind == aikind::Voltage;
        const bool preciseOutputs = CEngineeringUnit().GetPrecision(unsigned(DisplayUnitCode())) != 0;
        SetValueText(InputLow, input.inputLow, preciseInputs);
        SetValueText(InputHigh, input.inputHigh, preciseInputs);
        SetValueText(OutputLow, input.outputLow, preciseOutputs);
        SetValueText(OutputHigh, input.outputHigh, preciseOutputs);
    }
    m_settingValues = false;
}

// Works the other way round from ShowValues: it finds the sensor whose table row matches the
// record's scaling and selects it in the list. The native unit decides which rows are compared at
// all, and a record that fits none counts as a custom sensor.
void CVN36CAnalogInputs::DetectSensor()
{
    AnalogInputRecord& input = Input();
    const int native = UnitCodeOfShownName(Units().native);
    // The outputs are passed in rather than read from the record, so that the caller can first
    // convert them to the unit the row is compared in.
    const auto rowEquals = [&input](int row, float outputLow, float outputHigh) {
        const AnalogSensor& s = AnalogSensorTable()[std::size_t(row)];
        return Same(input.inputLow, s.inputLow) && Same(input.inputHigh, s.inputHigh) && Same(outputLow, s.outputLow) &&
               Same(outputHigh, s.outputHigh);
    };
    QString detected;
    bool ntc = false;
    // Only the input range is compared here. A match is stored in the record at once, and
    // ShowValues then replaces the record's outputs by the table's.
    if (native == 2 || native == 3) {
        const AnalogSensor& enthalpy = AnalogSensorTable()[sensorrow::Enthalpy];
        if (Same(input.inputLow, enthalpy.inputLow) && Same(input.inputHigh, enthalpy.inputHigh)) {
            detected = SensorName(sensorrow::Enthalpy);
            input.sensorName = detected;
            SelectStartingWith(m_sensors, detected);
            ShowValues();
        }
    }
    if (native == 98 && rowEquals(sensorrow::HumS4420B, input.outputLow, input.outputHigh)) {
        // Both humidity sensors scale alike: the one the input names stays.
        detected = input.sensorName == SensorName(sensorrow::HumS4420C) ? input.sensorName
                                                                          : SensorName(sensorrow::HumS4420B);
    }
    // The record's outputs are in the display unit and are converted back to unit 62 first;
    // otherwise a project showing another unit would never match.
    if (native == 62) {
        const float low = pluginkit::Converted(input.outputLow, DisplayUnitCode(), 62);
        const float high = pluginkit::Converted(input.outputHigh, DisplayUnitCode(), 62);
        if (rowEquals(sensorrow::Pt3000, low, high))
            detected = SensorName(sensorrow::Pt3000);
        if (rowEquals(sensorrow::Ntc20K, low, high)) {
            detected = SensorName(sensorrow::Ntc20K);
            ntc = true;
        }
    }
    // A custom sensor stays editable, so this returns before the fields are locked.
    if (detected.isEmpty()) {
        SelectStartingWith(m_sensors, kCustomSensor);
        return;
    }
    SelectStartingWith(m_sensors, detected);
    m_states->setEnabled(false);
    for (pluginkit::CRangeNumericEdit* edit : m_values)
        edit->setEnabled(false);
    // What gets locked depends on the match: for Ntc20K the sensor list, with the measure list
    // left as it was; for the other sensors the measure list, with the sensor list left open.
    if (!ntc)
        m_measures->setEnabled(false);
    else
        m_sensors->setEnabled(false);
}

// Some sensors cannot serve some types: Pt3000 and the Ntc20K kind exclude OdHum, and the humidity
// sensors exclude OdTemp and DischargeTemp. After the message the type falls back to Other and is
// taken over through TakeOverType, so the refused choice does not remain. With no type selected
// there is nothing to check.
void CVN36CAnalogInputs::CheckSensorAndType()
{
    if (m_types->currentIndex() < 0)
        return;
    const QString sensor = SensorText();
    const short type = TypeOfText(m_types->currentText());
    const bool humidity = sensor == SensorName(sensorrow::HumS4420B) || sensor == SensorName(sensorrow::HumS4420C);
    const bool rules[] = {sensor == SensorName(sensorrow::Pt3000) && type == aitype::OdHum,
                          Input().kind == aikind::Ntc20K && type == aitype::OdHum,
                          humidity && (type == aitype::OdTemp || type == aitype::DischargeTemp)};
    bool mismatch = false;
    for (bool rule : rules)
        if (rule) {
            platform::MessageBox(LoadString(IDS_SENSOR_TYPE_MISMATCH), platform::MB_OK);
            mismatch = true;
        }
    if (!mismatch)
        return;
    m_types->setCurrentIndex(m_types->FindStringExact(-1, TypeText(aitype::Other)));
    TakeOverType();
}

// Works from the record, not from the lists, so a new sensor or kind must be stored before the
// call. The kind is tested after the sensor and therefore wins: an unconfigured input ends without
// a unit even if its record still names Pt3000. If no rule applies, as for a custom sensor on a
// voltage input, the units stay unchanged.
void CVN36CAnalogInputs::UnitsFollowSensorOrKind()
{
    const QString sensor = Input().sensorName;
    const short kind = Input().kind;
    if (sensor == SensorName(sensorrow::Pt3000))
        m_data.SetDefaultUnitsOfMeasure(m_current, QStringLiteral("Temperature"));
    if (sensor == SensorName(sensorrow::HumS4420B) || sensor == SensorName(sensorrow::HumS4420C))
        m_data.SetDefaultUnitsOfMeasure(m_current, QStringLiteral("Percentage"));
    if (sensor == SensorName(sensorrow::Enthalpy))
        m_data.SetDefaultUnitsOfMeasure(m_current, QStringLiteral("Current"));
    if (kind == aikind::Ntc20K)
        m_data.SetDefaultUnitsOfMeasure(m_current, QStringLiteral("Temperature"));
    if (kind == aikind::Unconfigured)
        m_data.SetDefaultUnitsOfMeasure(m_current, NotAssigned());
}

// The order matters: ShowValues takes the output label from the unit field that SetupUnitControls
// fills, and its values from the sensor, so both come before it. It also sets the precisions
// again, now with the refilled sensor list.
void CVN36CAnalogInputs::SetUpAgain()
{
    // The kind's number serves directly as the row, so the kinds list must keep the order of the
    // kind values and stay unsorted.
    m_kinds->setCurrentIndex(Input().kind);
    SetupUnitControls();
    FillSensorList();
    ShowValues();
    FillTypeList();
}

} // namespace vn36c
