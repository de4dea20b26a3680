/*
 * Edits the analog inputs one at a time: the members hold the input at m_shown, while the point
 * tables, m_setup and the context's unit texts hold the whole set. ShowInput loads the members and
 * StoreInput writes them back, which must happen before another input is shown. A new kind refills
 * the sensor list, a new sensor sets ranges and units, and UpdateRangeUnits derives labels,
 * decimals and enabled fields. StorePage writes the image from a copy in native units and leaves
 * the records to StoreRecords. While m_switching is set, OnCommand ignores selections the page
 * makes itself.
 */
#include "CHmrAnalogInputs.h"

#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CHmrUnitsDlg.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "CComboBox.h"
#include "DataExchange.h"
#include "HmrPageUtilities.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vn36a {

namespace {

constexpr const char* kFV = "Analog_Input_Config";

bool IsKind(const QString& kind, const char* fixed)
{
    return kind.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0;
}

bool IsUnconfiguredSensor(const QString& sensor)
{
    return sensor.compare(ai::kUnconfiguredSensor, Qt::CaseInsensitive) == 0;
}

// Compared with case, unlike the kind and the unconfigured sensor above.
bool IsHumiditySensor(const QString& sensor)
{
    return sensor == QLatin1String("Hum_S4420B") || sensor == QLatin1String("Hum_S4420C");
}

bool IsDigitalSensor(const QString& sensor)
{
    return sensor == QLatin1String("Digital_Active_Open") || sensor == QLatin1String("Digital_Active_Short");
}

} // namespace

CHmrAnalogInputs::CHmrAnalogInputs(CHmrPropSheet& sheet) : CHmrPointPage(sheet, page::AnalogInputs, IDC_NAME, IDC_POINT) {}

bool CHmrAnalogInputs::Metric() const
{
    return Context().m_nUnitsIndex == 1;
}

// The setup is read and converted before ShowInput copies it into the members, and the base page
// is initialised after that. The unit labels, decimals and enabling follow, and the final
// UpdateData writes the fields with them in place.
bool CHmrAnalogInputs::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    auto* selector = AddPointRows(layout, QStringLiteral("Select Input :"), QStringLiteral("Input Name :"), QStringLiteral("AI1"));
    auto* kind = Named(new QComboBox(page), IDC_KIND);
    kind->addItems(ai::Kinds());
    AddLabelled(layout, 2, QStringLiteral("Input Type :"), kind);
    auto* sensor = Named(new QComboBox(page), IDC_SENSOR);
    AddLabelled(layout, 3, QStringLiteral("Select Sensor :"), sensor);

    auto* speed = Named(new QGroupBox(QStringLiteral("Speed"), page), IDC_SPEED_GROUP);
    auto* speedLayout = new QHBoxLayout(speed);
    for (const auto& [id, text] : {std::pair{IDC_SPEED_UNCONFIGURED, "Unconfigured"}, {IDC_SLOW, "Slow"}, {IDC_FAST, "Fast"}})
        speedLayout->addWidget(Named(new QRadioButton(QLatin1String(text), speed), id));
    layout->addWidget(speed, 2, 2, 2, 2);

    auto* ranges = new QGroupBox(QStringLiteral("Range"), page);
    auto* grid = new QGridLayout(ranges);
    // Row, first column, edit id, unit label id and caption. An entry takes three cells, caption,
    // edit and unit, so the right-hand pair starts at column 3 and fills columns 3 to 5.
    const std::tuple<int, int, int, int, const char*> edits[] = {
        {0, 0, IDC_INPUT_LOW, IDC_INPUT_LOW_UNIT, "Input Low :"},
        {0, 3, IDC_INPUT_HIGH, IDC_INPUT_HIGH_UNIT, "Input High :"},
        {1, 0, IDC_OUTPUT_LOW, IDC_OUTPUT_LOW_UNIT, "Output Low :"},
        {1, 3, IDC_OUTPUT_HIGH, IDC_OUTPUT_HIGH_UNIT, "Output High :"}};
    for (const auto& [row, column, id, unitId, text] : edits) {
        // The 0 decimals are a start value; UpdateRangeUnits sets the precision from the unit
        // shown beside the edit.
        auto* edit = Named(new pluginkit::CNumericEdit(0, ranges), id);
        auto* label = new QLabel(QLatin1String(text), ranges);
        label->setBuddy(edit);
        auto* unit = Named(new QLabel(ranges), unitId);
        unit->setMinimumWidth(50);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(unit, row, column + 2);
    }
    layout->addWidget(ranges, 4, 0, 1, 4);

    auto* units = new QGroupBox(QStringLiteral("Engineering Units"), page);
    auto* unitsLayout = new QGridLayout(units);
    auto* measures = Named(new QComboBox(units), IDC_MEASURES);
    measures->addItems(ai::Measures());
    auto* measuresLabel = new QLabel(QStringLiteral("Measures :"), units);
    measuresLabel->setBuddy(measures);
    unitsLayout->addWidget(measuresLabel, 0, 0);
    unitsLayout->addWidget(measures, 0, 1);
    auto* unitText = Named(new QLineEdit(units), IDC_UNITS);
    unitText->setReadOnly(true);
    unitText->setMinimumWidth(140);
    auto* unitLabel = new QLabel(QStringLiteral("Units :"), units);
    unitLabel->setBuddy(unitText);
    unitsLayout->addWidget(unitLabel, 0, 2);
    unitsLayout->addWidget(unitText, 0, 3);
    unitsLayout->addWidget(Named(new QPushButton(QStringLiteral("Advanced..."), units), IDC_ADVANCED), 0, 4);
    layout->addWidget(units, 5, 0, 1, 4);

    auto* network = new QGroupBox(QStringLiteral("Sensor shared across  network for :"), page);
    auto* networkLayout = new QHBoxLayout(network);
    for (const auto& [id, text] : {std::pair{IDC_ROLE_NONE, "None"}, {IDC_ROLE_TEMPERATURE, "Outdoor  Air  Temperature"},
                                   {IDC_ROLE_HUMIDITY, "Outdoor Humidity "}})
        networkLayout->addWidget(Named(new QRadioButton(QLatin1String(text), network), id));
    layout->addWidget(network, 6, 0, 1, 4);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(7, 1);

    // The units record and the sensors go with the images, in their transaction.
    ConfigSheet().AddStoreStep([this] { return StoreRecords(); });
    ai::ReadInputConfig(Context(), Image(QLatin1String(kFV)), m_setup);
    for (const QString& inputName : Context().m_points.m_strAIName)
        selector->addItem(inputName);
    ai::ReadSensorNames(Context(), m_setup.sensor);
    // An input whose kind is unconfigured gets the unconfigured sensor, whatever name was read for
    // it. This has to follow the reading of the names.
    for (int i = 0; i < ai::kInputs; ++i)
        if (IsUnconfigured(ShownKind(Context().m_points.m_strAIKind[std::size_t(i)], kUnconfigured)))
            m_setup.sensor[std::size_t(i)] = ai::kUnconfiguredSensor;
    // From here on m_setup holds the outputs in display units; StorePage turns a copy of them
    // back.
    ai::OutputsToDisplayUnits(Context(), m_setup);
    ShowInput(0);
    const bool result = CHmrPage::OnInitDialog();
    UpdateRangeUnits();
    CorrectOutputUnits();
    const QString u = ai::WithoutDefaultMark(m_strUnits);
    // This has the last word on the button, after ShowInput and UpdateRangeUnits have set it: a
    // measure with a single unit leaves nothing to choose.
    Enable(IDC_ADVANCED, ai::UnitCount(ai::MeasureOfUnit(u)) != 1);
    UpdateData(false);
    // Comes last, so that filling the page does not leave it marked as changed.
    SetModified(false);
    return result;
}

// The measure list is not exchanged here. SelectMeasure and SelectedMeasure work on the control
// directly, so UpdateData neither reads nor restores it.
void CHmrAnalogInputs::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_SELECTOR, m_strSelect);
    dx.ComboText(IDC_KIND, m_strKind);
    dx.Text(IDC_NAME, m_strName, kNameLength);
    dx.Text(IDC_INPUT_HIGH, m_inputHigh);
    dx.Text(IDC_INPUT_LOW, m_inputLow);
    dx.Text(IDC_OUTPUT_HIGH, m_outputHigh);
    dx.Text(IDC_OUTPUT_LOW, m_outputLow);
    dx.Radio({IDC_ROLE_NONE, IDC_ROLE_TEMPERATURE, IDC_ROLE_HUMIDITY}, m_role);
    dx.ComboText(IDC_SENSOR, m_strSensor);
    dx.Radio({IDC_SPEED_UNCONFIGURED, IDC_SLOW, IDC_FAST}, m_speed);
    dx.Text(IDC_UNITS, m_strUnits);
}

// Loads the members from the tables and m_setup. Whatever the members held before is lost, so a
// caller that switches inputs runs StoreInput first. The index must be valid, as it is used
// unchecked.
void CHmrAnalogInputs::ShowInput(int i)
{
    m_shown = i;
    const auto at = std::size_t(i);
    const PointTables& p = Context().m_points;
    m_strName = m_strSelect = p.m_strAIName[at];
    m_strKind = ShownKind(p.m_strAIKind[at], kUnconfigured);
    m_speed = p.m_nAISpeed[at];
    m_strSensor = m_setup.sensor[at];
    m_inputLow = m_setup.inputLow[at];
    m_inputHigh = m_setup.inputHigh[at];
    m_outputLow = m_setup.outputLow[at];
    m_outputHigh = m_setup.outputHigh[at];
    m_role = m_setup.role[at];

    const PointUnitTexts& texts = Context().m_units.m_AIUnits.ElementAt(i);
    // The native unit decides the measure; the British or metric text is merely the one displayed.
    const QString measure = ai::MeasureOfUnit(texts.native);
    SelectMeasure(measure);
    const bool assigned = measure != kNotAssigned;
    if (!assigned) {
        m_strUnits = kNotAssigned;
    } else {
        const QString display = Metric() ? texts.metric : texts.british;
        // The default mark is part of m_strUnits for display, so code that compares or stores the
        // unit strips it with WithoutDefaultMark first.
        m_strUnits = (ai::IsDefaultUnit(display, measure, Metric()) ? ai::kDefaultMark : QString()) + display;
    }
    Enable(IDC_ADVANCED, assigned);
    // Needs m_strKind and m_strSensor set. If the kind's list lacks the sensor, this clears
    // sensor, ranges and units, which is why the range fields below are enabled by m_strSensor and
    // not by m_setup.
    FillSensorList();
    Control<QLabel>(IDC_POINT)->setText(QStringLiteral("AI%1").arg(i + 1));

    if (IsUnconfigured(m_strKind)) {
        EnableSpeed(false);
        Enable(IDC_SENSOR, false);
        for (const int id : {IDC_INPUT_LOW, IDC_INPUT_HIGH, IDC_OUTPUT_LOW, IDC_OUTPUT_HIGH})
            Enable(id, false);
        EnableNetworkRadios(false);
    } else {
        EnableSpeed(true);
        Enable(IDC_SENSOR, true);
        for (const int id : {IDC_INPUT_LOW, IDC_INPUT_HIGH, IDC_OUTPUT_LOW, IDC_OUTPUT_HIGH})
            Enable(id, !IsUnconfiguredSensor(m_strSensor));
        EnableNetworkRadios(true);
        Enable(IDC_FAST, ai::FastEnabled(FastCount(), p.m_nAISpeed[at] == ai::SpeedFast));
    }
}

// The shown input counts by m_speed, since its table entry may be older than the page. With input
// 2 shown and just set to fast, and inputs 0 and 5 fast in the table, the count starts at 1, skips
// index 2 and ends at 3.
int CHmrAnalogInputs::FastCount() const
{
    int count = m_speed == ai::SpeedFast ? 1 : 0;
    for (int i = 0; i < ai::kInputs; ++i)
        if (i != m_shown && Context().m_points.m_nAISpeed[std::size_t(i)] == ai::SpeedFast)
            ++count;
    return count;
}

// Switching on leaves the fast button alone, because whether it is available depends on FastCount;
// callers set it afterwards. Switching off disables it too.
void CHmrAnalogInputs::EnableSpeed(bool on)
{
    for (const int id : {IDC_SPEED_GROUP, IDC_SPEED_UNCONFIGURED, IDC_SLOW})
        Enable(id, on);
    if (!on)
        Enable(IDC_FAST, false);
}

void CHmrAnalogInputs::EnableNetworkRadios(bool byRule)
{
    ai::NetworkRadios radios;
    if (byRule && m_shown >= 0) {
        // A copy of the roles with the pending choice of the shown input put in, so that the rule
        // judges what the page shows and m_setup stays as it is.
        std::array<short, ai::kInputs> roles = m_setup.role;
        roles[std::size_t(m_shown)] = short(m_role);
        radios = ai::NetworkRadiosOf(m_strKind, roles, m_shown);
    }
    Enable(IDC_ROLE_NONE, radios.none);
    Enable(IDC_ROLE_TEMPERATURE, radios.outdoorTemperature);
    Enable(IDC_ROLE_HUMIDITY, radios.outdoorHumidity);
}

void CHmrAnalogInputs::SelectMeasure(const QString& measure)
{
    auto* measures = Control<QComboBox>(IDC_MEASURES);
    // MatchFixedString compares whole texts without regard to case. A measure that is not in the
    // list selects the first entry.
    const int at = measures->findText(measure, Qt::MatchFixedString);
    measures->setCurrentIndex(at >= 0 ? at : 0);
}

QString CHmrAnalogInputs::SelectedMeasure() const
{
    return Control<QComboBox>(IDC_MEASURES)->currentText();
}

// Writes straight into the context's unit record for the shown input. The measure is derived from
// the native unit, so those two cannot disagree.
void CHmrAnalogInputs::SetUnitTexts(const QString& british, const QString& metric, const QString& native)
{
    if (m_shown < 0)
        return;
    PointUnitTexts& texts = Context().m_units.m_AIUnits.ElementAt(m_shown);
    texts.british = british;
    texts.metric = metric;
    texts.native = native;
    texts.measure = ai::MeasureOfUnit(native);
}

// Resets the members, the measure list and the context's unit texts, but not the sensor and ranges
// in m_setup, which follow with StoreInput. The other controls show the change after the caller's
// UpdateData(false).
void CHmrAnalogInputs::ClearSensor()
{
    SelectMeasure(kNotAssigned);
    m_strUnits = kNotAssigned;
    SetUnitTexts(kNotAssigned, kNotAssigned, kNotAssigned);
    m_strSensor = ai::kUnconfiguredSensor;
    m_inputLow = m_inputHigh = m_outputLow = m_outputHigh = 0;
}

void CHmrAnalogInputs::FillSensorList()
{
    auto* list = Control<QComboBox>(IDC_SENSOR);
    // The earlier value is restored at the end instead of false: OnSelectInput gets here through
    // ShowInput with the flag already set and still needs it for its remaining steps.
    const bool switching = m_switching;
    m_switching = true;
    list->clear();
    list->addItems(ai::SensorList(m_strKind));
    // The sensor stays selected if the new list has it; otherwise the first entry is shown and the
    // sensor's values are cleared.
    if (pluginkit::SelectComboString(list, -1, m_strSensor) < 0) {
        list->setCurrentIndex(0);
        ClearSensor();
    }
    m_switching = switching;
    UpdateData(false);
}

// Works from the kind, sensor and unit members, so these must be current. It changes labels,
// decimals and enabling but converts no numbers, and it overrides earlier enabling of the same
// controls.
void CHmrAnalogInputs::UpdateRangeUnits()
{
    const ai::RangeUnitLabels labels = ai::UnitLabels(m_strKind, m_strSensor, m_strUnits, Metric());
    Control<QLabel>(IDC_INPUT_LOW_UNIT)->setText(labels.input);
    Control<QLabel>(IDC_INPUT_HIGH_UNIT)->setText(labels.input);
    Control<QLabel>(IDC_OUTPUT_LOW_UNIT)->setText(labels.output);
    Control<QLabel>(IDC_OUTPUT_HIGH_UNIT)->setText(labels.output);
    const ai::Enabling e = ai::EnablingOf(m_strKind, m_strSensor);
    for (const int id : {IDC_INPUT_LOW, IDC_INPUT_HIGH, IDC_OUTPUT_LOW, IDC_OUTPUT_HIGH})
        Enable(id, e.rangeFields);
    EnableNetworkRadios(e.networkRule);
    Enable(IDC_SENSOR, e.sensorList);
    Enable(IDC_MEASURES, e.measures);
    Enable(IDC_ADVANCED, e.advanced);
    // Inputs and outputs have separate units, so their decimals are looked up separately.
    const int inputDecimals = ai::UnitDecimals(labels.input), outputDecimals = ai::UnitDecimals(labels.output);
    for (const auto& [id, decimals] : {std::pair{IDC_INPUT_LOW, inputDecimals}, {IDC_INPUT_HIGH, inputDecimals},
                                       {IDC_OUTPUT_LOW, outputDecimals}, {IDC_OUTPUT_HIGH, outputDecimals}})
        Control<pluginkit::CNumericEdit>(id)->SetPrecision(decimals);
}

// Must follow UpdateRangeUnits, which sets the output labels by its own rule. Where the input's
// unit differs from that label, the input's unit wins, along with its decimals; an unassigned unit
// leaves the label as it is.
void CHmrAnalogInputs::CorrectOutputUnits()
{
    const QString u = ai::WithoutDefaultMark(m_strUnits);
    if (u == kNotAssigned || u == Control<QLabel>(IDC_OUTPUT_LOW_UNIT)->text())
        return;
    Control<QLabel>(IDC_OUTPUT_LOW_UNIT)->setText(u);
    Control<QLabel>(IDC_OUTPUT_HIGH_UNIT)->setText(u);
    for (const int id : {IDC_OUTPUT_LOW, IDC_OUTPUT_HIGH})
        Control<pluginkit::CNumericEdit>(id)->SetPrecision(ai::UnitDecimals(u));
}

// Checks the members, not the controls, so typed values count after a successful UpdateData(true).
// On failure it reports the range and moves the focus to the field at fault; the caller decides
// what to cancel.
bool CHmrAnalogInputs::ValidateInputRange()
{
    const std::optional<ai::RangeFailure> failure = ai::CheckInputRange(m_strKind, m_strSensor, m_inputLow, m_inputHigh);
    if (!failure)
        return true;
    platform::MessageBox(ai::RangeMessage(*failure));
    if (QWidget* field = GetDlgItem(failure->field))
        field->setFocus(Qt::OtherFocusReason);
    return false;
}

// Writes the members into the tables and m_setup, with the outputs still in display units. The
// name is not written here: PointName gives the base page the table entry itself.
void CHmrAnalogInputs::StoreInput()
{
    if (m_shown < 0)
        return;
    const auto at = std::size_t(m_shown);
    PointTables& p = Context().m_points;
    p.m_strAIKind[at] = KindAfterEdit(p.m_strAIKind[at], m_strKind);
    m_setup.role[at] = short(m_role);
    p.m_nAISpeed[at] = short(m_speed);
    m_setup.inputLow[at] = m_inputLow;
    m_setup.inputHigh[at] = m_inputHigh;
    m_setup.outputLow[at] = m_outputLow;
    m_setup.outputHigh[at] = m_outputHigh;
    m_setup.sensor[at] = m_strSensor;
    const QString measure = SelectedMeasure();
    const QString u = ai::WithoutDefaultMark(m_strUnits);
    // A missing measure or a missing unit is enough to make the whole unit record unassigned.
    if (measure == kNotAssigned || u == kNotAssigned) {
        SetUnitTexts(kNotAssigned, kNotAssigned, kNotAssigned);
        return;
    }
    const QString native = ai::DefaultNativeUnit(measure);
    // The shown unit goes into the text of the system in use, and the other system gets the
    // measure's default. With metric units on, u becomes the metric text and the British text is
    // the default British name.
    if (Metric())
        SetUnitTexts(ai::DefaultUnitName(measure, false), u, native);
    else
        SetUnitTexts(u, ai::DefaultUnitName(measure, true), native);
}

// Takes the old input off the page, then loads the new one. If the old input's fields cannot be
// read or its range is refused, the selector returns to it and nothing is stored.
void CHmrAnalogInputs::OnSelectInput()
{
    auto* selector = Control<QComboBox>(IDC_SELECTOR);
    const int chosen = selector->currentIndex();
    // Set before the selector is moved by code, or those moves would come back through OnCommand
    // as new choices. Both ways out clear it.
    m_switching = true;
    const auto back = [&] {
        selector->setCurrentIndex(m_shown);
        m_switching = false;
    };
    // The list already shows the new input: take the fields of the one shown.
    selector->setCurrentIndex(m_shown);
    if (!UpdateData(true) || !ValidateInputRange())
        return back();
    StoreInput();
    selector->setCurrentIndex(chosen);
    if (chosen >= 0)
        ShowInput(chosen);
    UpdateRangeUnits();
    CorrectOutputUnits();
    // Adjusts what UpdateRangeUnits decided about the measure list; sensors other than these two
    // keep its decision.
    if (m_strSensor == ai::kCustomSensor)
        Enable(IDC_MEASURES, true);
    else if (IsUnconfiguredSensor(m_strSensor))
        Enable(IDC_MEASURES, false);
    // FillSensorList already wrote the fields, but before the new input's units and decimals were
    // set, so they are written again.
    UpdateData(false);
    const QString u = ai::WithoutDefaultMark(m_strUnits).trimmed();
    Enable(IDC_ADVANCED, ai::UnitCount(ai::MeasureOfUnit(u)) != 1 && u != kNotAssigned);
    m_switching = false;
}

void CHmrAnalogInputs::OnKindChanged()
{
    if (!UpdateData(true) || m_shown < 0)
        return;
    const auto at = std::size_t(m_shown);
    FillSensorList();
    if (IsUnconfigured(m_strKind)) {
        EnableSpeed(false);
        Enable(IDC_SENSOR, false);
        // Speed and role are cleared in the table and m_setup at once, not at the next StoreInput,
        // so FastCount and the network rule no longer count this input.
        m_speed = 0;
        m_role = 0;
        m_setup.role[at] = 0;
        Context().m_points.m_nAISpeed[at] = 0;
        ClearSensor();
        UpdateData(false);
        UpdateRangeUnits();
        // Has to come after UpdateRangeUnits, which sets the same radios by its own rule.
        EnableNetworkRadios(false);
        return;
    }
    EnableSpeed(true);
    const bool storedFast = Context().m_points.m_nAISpeed[at] == ai::SpeedFast;
    Enable(IDC_FAST, ai::FastEnabled(FastCount(), storedFast));
    // This kind has its sensor chosen for it. The flag keeps the selection out of OnCommand, so
    // OnSensorChanged is called here by hand and runs once.
    if (IsKind(m_strKind, "20KNTC")) {
        m_switching = true;
        pluginkit::SelectComboString(Control<QComboBox>(IDC_SENSOR), -1, QStringLiteral("Temp_20KNTC"));
        m_switching = false;
        OnSensorChanged();
        // OnSensorChanged sets m_strUnits after its own call of this method, so the labels are
        // derived again from the new unit.
        UpdateRangeUnits();
        return;
    }
    Enable(IDC_SENSOR, true);
    // FillSensorList may have kept a sensor that the new kind also lists; it is cleared all the
    // same, and the user chooses again.
    ClearSensor();
    UpdateData(false);
    UpdateRangeUnits();
}

// Sets the ranges for the new sensor, lets UpdateRangeUnits name its output unit, takes measure
// and unit texts from that label, and then brings the outputs into display units. The later steps
// use what the earlier ones set, so their order matters.
void CHmrAnalogInputs::OnSensorChanged()
{
    if (m_shown < 0)
        return;
    const auto at = std::size_t(m_shown);
    // Kept because UpdateData(true) overwrites m_strSensor with the new selection.
    const QString previous = m_strSensor;
    if (!UpdateData(true))
        return;
    const auto zero = [&] {
        m_setup.inputLow[at] = m_setup.inputHigh[at] = m_setup.outputLow[at] = m_setup.outputHigh[at] = 0;
        m_inputLow = m_inputHigh = m_outputLow = m_outputHigh = 0;
    };
    if (m_strSensor == ai::kCustomSensor) {
        // Choosing the custom sensor again keeps the ranges typed for it; coming from another
        // sensor starts them at zero.
        if (previous != ai::kCustomSensor) {
            SelectMeasure(kNotAssigned);
            m_strUnits = kNotAssigned;
            zero();
            UpdateData(false);
        }
    } else if (IsUnconfiguredSensor(m_strSensor)) {
        m_inputLow = m_inputHigh = m_outputLow = m_outputHigh = 0;
        SelectMeasure(kNotAssigned);
        m_strUnits = kNotAssigned;
        UpdateData(false);
    } else {
        // The input range goes to the members at once. The output range goes to m_setup alone and
        // reaches the members below, after conversion. Without a catalogue entry the ranges stay
        // as they were.
        if (const std::optional<ai::SensorRanges> r = ai::CatalogueSensorRanges(m_strKind, m_strSensor)) {
            m_setup.inputLow[at] = r->inputLow;
            m_setup.inputHigh[at] = r->inputHigh;
            m_setup.outputLow[at] = r->outputLow;
            m_setup.outputHigh[at] = r->outputHigh;
            m_inputLow = r->inputLow;
            m_inputHigh = r->inputHigh;
        }
        UpdateData(false);
    }
    m_setup.sensor[at] = m_strSensor;
    UpdateRangeUnits();

    // The label just set by UpdateRangeUnits is the source here: its unit gives the measure, and
    // the measure gives default texts in both systems, replacing a unit chosen earlier under
    // Advanced.
    const QString t = Control<QLabel>(IDC_OUTPUT_LOW_UNIT)->text();
    if (!t.isEmpty()) {
        const QString measure = ai::MeasureOfUnit(t);
        SelectMeasure(measure);
        SetUnitTexts(ai::DefaultUnitName(measure, false), ai::DefaultUnitName(measure, true),
                     ai::DefaultNativeUnit(measure));
        const bool isDefault = ai::IsDefaultUnit(t, measure, false) || ai::IsDefaultUnit(t, measure, true);
        m_strUnits = (isDefault ? ai::kDefaultMark : QString()) + t;
        Enable(IDC_ADVANCED, !IsHumiditySensor(m_strSensor));
    } else {
        SelectMeasure(kNotAssigned);
        m_strUnits = kNotAssigned;
        Enable(IDC_ADVANCED, false);
    }
    if (m_strSensor != ai::kCustomSensor && !IsDigitalSensor(m_strSensor))
        ai::InputOutputsToDisplayUnits(Context(), m_setup, m_shown);
    // An unconfigured sensor had its members zeroed above while m_setup kept the old outputs;
    // copying them here would bring those back.
    if (!IsUnconfiguredSensor(m_strSensor)) {
        m_outputLow = m_setup.outputLow[at];
        m_outputHigh = m_setup.outputHigh[at];
    }
    UpdateData(false);
}

// Changes the unit, not the numbers: output values keep their figures under the new unit. The text
// of the system not in use stays until StoreInput gives it the measure's default.
void CHmrAnalogInputs::OnMeasureChanged()
{
    const QString measure = SelectedMeasure();
    if (measure == kNotAssigned) {
        m_strUnits = kNotAssigned;
    } else {
        const QString shown = ai::DefaultUnitName(measure, Metric());
        m_strUnits = ai::kDefaultMark + shown;
        if (m_shown >= 0) {
            PointUnitTexts& texts = Context().m_units.m_AIUnits.ElementAt(m_shown);
            (Metric() ? texts.metric : texts.british) = shown;
            texts.native = ai::DefaultNativeUnit(measure);
            texts.measure = measure;
        }
    }
    // Writes this one control instead of calling UpdateData(false), which would overwrite range
    // values typed but not yet read.
    Control<QLineEdit>(IDC_UNITS)->setText(m_strUnits);
    UpdateRangeUnits();
    Enable(IDC_ADVANCED, ai::UnitCount(measure) != 1);
}

void CHmrAnalogInputs::OnAdvanced()
{
    CHmrUnitsDlg dialog(HmrUnitsForm(), Context().m_nUnitsIndex, Window());
    dialog.m_strMeasure = SelectedMeasure();
    dialog.m_strUnit = m_strUnits;
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const QString previous = ai::WithoutDefaultMark(m_strUnits);
    m_strUnits = dialog.m_strUnit;
    // The unit field is part of the data exchange, so it must show the new unit before
    // UpdateData(true) below, which would otherwise read the old one back into m_strUnits.
    Control<QLineEdit>(IDC_UNITS)->setText(m_strUnits);
    const QString chosen = ai::WithoutDefaultMark(m_strUnits);
    // Compared without the default mark. The same unit needs no conversion, and a different one
    // needs the typed outputs read first.
    if (chosen == previous || !UpdateData(true))
        return;
    m_outputLow = ai::ConvertOutput(m_outputLow, previous, chosen);
    m_outputHigh = ai::ConvertOutput(m_outputHigh, previous, chosen);
    UpdateData(false);
    UpdateRangeUnits();
    // UpdateRangeUnits has just set the output labels by its rule, so the chosen unit is put in
    // afterwards. The context's unit texts take it over at the next StoreInput.
    Control<QLabel>(IDC_OUTPUT_LOW_UNIT)->setText(chosen);
    Control<QLabel>(IDC_OUTPUT_HIGH_UNIT)->setText(chosen);
    for (const int id : {IDC_OUTPUT_LOW, IDC_OUTPUT_HIGH})
        Control<pluginkit::CNumericEdit>(id)->SetPrecision(ai::UnitDecimals(chosen));
}

void CHmrAnalogInputs::OnRole(short role)
{
    m_role = role;
    if (m_shown >= 0)
        m_setup.role[std::size_t(m_shown)] = role;
}

// An invalid page stores nothing, and a refused range makes the page invalid. The unit codes come
// after StoreInput because that is what brings the unit texts up to date.
void CHmrAnalogInputs::LeavePage()
{
    if (!PageValid())
        return;
    if (!ValidateInputRange()) {
        SetPageValid(false);
        return;
    }
    StoreInput();
    ai::SetUnitCodes(Context());
}

bool CHmrAnalogInputs::StorePage()
{
    StoreInput();
    // Converted on a copy because the page may stay open: m_setup must remain in display units, or
    // a second store would convert the outputs twice.
    ai::AnalogInputSetup stored = m_setup;
    ai::OutputsToNativeUnits(Context(), stored);
    if (!ai::WriteInputConfig(Context(), Image(QLatin1String(kFV)), stored))
        return false;
    ai::SetUnitCodes(Context());
    // Set once the image is written, so the sheet's store step does nothing for a page that was
    // not stored.
    m_recordsPending = true;
    return true;
}

bool CHmrAnalogInputs::StoreRecords()
{
    if (!m_recordsPending)
        return true;
    // Cleared before writing, so a failed attempt is not repeated until StorePage has run again.
    m_recordsPending = false;
    if (!ai::StoreUnitCodes(Context()))
        return false;
    // A controller made before the project kept its inputs' sensors has no rows for them: nothing to
    // keep, and no reason to refuse the rest.
    ai::WriteSensorNames(Context(), m_setup.sensor);
    return true;
}

void CHmrAnalogInputs::PrintConfiguration(platform::CReportWriter& writer)
{
    ai::PrintConfiguration(Context(), writer);
}

// The base page sees the command first, even while m_switching is set; the flag holds back just
// this page's own handling. A speed click changes m_speed alone and reaches the table with
// StoreInput.
bool CHmrAnalogInputs::OnCommand(int id, int code)
{
    const bool handled = CHmrPointPage::OnCommand(id, code);
    if (m_switching)
        return handled;
    if (code == pluginkit::SEL_CHANGE) {
        switch (id) {
        case IDC_SELECTOR: OnSelectInput(); break;
        case IDC_KIND: OnKindChanged(); break;
        case IDC_SENSOR: OnSensorChanged(); break;
        case IDC_MEASURES: OnMeasureChanged(); break;
        default: break;
        }
    } else if (code == pluginkit::BN_CLICKED) {
        switch (id) {
        case IDC_FAST: m_speed = ai::SpeedFast; break;
        case IDC_SLOW: m_speed = ai::SpeedSlow; break;
        case IDC_SPEED_UNCONFIGURED: m_speed = ai::SpeedUnconfigured; break;
        case IDC_ROLE_NONE: OnRole(ai::NoRole); break;
        case IDC_ROLE_TEMPERATURE: OnRole(ai::OutdoorAirTemperature); break;
        case IDC_ROLE_HUMIDITY: OnRole(ai::OutdoorHumidity); break;
        case IDC_ADVANCED: OnAdvanced(); break;
        default: break;
        }
    }
    return handled;
}

} // namespace vn36a
