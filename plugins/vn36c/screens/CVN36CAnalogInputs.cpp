/*
 * Runs an editing page that shows one analog input record at a time and changes it in place.
 * m_part loads and stores the records, m_data refers to them, and m_current picks the one that
 * Input() and Units() return. Control events arrive through OnCommand, OnUserMessage and
 * eventFilter; the handlers change the record and refill the controls from it. The TakeOver
 * methods go the other way, from controls to record, and run before a choice in the name list
 * moves m_current and before the page is left. BuildControls must come first, since the handlers
 * and fill methods use its widgets directly.
 */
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
#include "StoreUndo.h"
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


// m_data is a reference into m_part, so m_part has to exist first. That holds because the class
// declares m_part ahead of m_data, and members are initialised in declaration order.
CVN36CAnalogInputs::CVN36CAnalogInputs(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::AnalogInputs), m_part(sheet), m_data(m_part.Data())
{
}

int CVN36CAnalogInputs::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CAnalogInputs::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

void CVN36CAnalogInputs::RegisterPointReferences()
{
    m_part.RegisterPointReferences();
}

// Stores the records as they stand. Text still sitting in the controls gets into them only through
// the TakeOver methods, for instance from OnKillActive.
int CVN36CAnalogInputs::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

void CVN36CAnalogInputs::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

// Reads the control, not the record, so a new choice is visible here before TakeOverSensor has
// stored it. OnSensorSelected relies on that to see whether the sensor changed.
QString CVN36CAnalogInputs::SensorText() const
{
    return m_sensors->currentText();
}

int CVN36CAnalogInputs::DisplayUnitCode() const
{
    return UnitCodeOfShownName(m_data.DisplayUnitName(m_current));
}

// Creates and lays out the widgets without putting any record data in them; OnInitDialog fills
// them afterwards.
void CVN36CAnalogInputs::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();
    m_names = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, w),
                    IDC_NAMES);
    // The combo has a line edit only once it is editable, so this must come before ApplyNameRule
    // and the connections on lineEdit() below.
    m_names->setEditable(true);
    // Without NoInsert, Enter would add the typed text as a new item, and the list position would
    // no longer equal the index into m_inputs.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    ApplyNameRule(m_names->lineEdit(), kNameLength);
    m_names->setMinimumContentsLength(kNameLength + 2);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label = Named(new QLabel(QStringLiteral("AI_1"), w), IDC_LABEL);
    m_kinds = Named(new pluginkit::CComboBox(w), IDC_KIND);
    // Kinds are added in value order starting at Unconfigured, because OnKindSelected and
    // TakeOverCurrent cast the list position straight to a kind.
    for (short kind = aikind::Unconfigured; kind <= aikind::DigitalActiveOpen; ++kind)
        m_kinds->AddString(KindListText(kind));

    m_sensorGroup = Named(new QGroupBox(QStringLiteral("Sensor"), w), IDC_SENSOR_GROUP);
    m_sensorLabel = Named(new QLabel(QStringLiteral("Select Sensor:"), m_sensorGroup), IDC_SENSOR_LABEL);
    m_sensors = Named(new pluginkit::CComboBox(m_sensorGroup), IDC_SENSORS);
    m_typeLabel = Named(new QLabel(QStringLiteral("Input Type:"), m_sensorGroup), IDC_TYPE_LABEL);
    m_types = Named(new pluginkit::CComboBox(m_sensorGroup), IDC_TYPES);
    for (pluginkit::CComboBox* list : {m_sensors, m_types, m_kinds}) {
        list->setMinimumContentsLength(20);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* sensor = new QGridLayout(m_sensorGroup);
    sensor->addWidget(m_sensorLabel, 0, 0);
    sensor->addWidget(m_sensors, 0, 1, 1, 2);
    const char* const labels[4] = {"Input Low:", "Input High:", "Output Low:", "Output High:"};
    for (int i = 0; i < 4; ++i) {
        m_valueLabels[i] = Named(new QLabel(QLatin1String(labels[i]), m_sensorGroup), kValueLabels[i]);
        // Two decimals and -10 to 10 are only the starting setup; OnInitDialog calls SetRanges and
        // SetPrecisions right after the controls are built.
        m_values[i] = Named(new pluginkit::CRangeNumericEdit(2, -10, 10, m_sensorGroup), kValueEdits[i]);
        m_valueLabels[i]->setBuddy(m_values[i]); // names the field in its messages
        m_values[i]->setMaxLength(kValueLength);
        m_values[i]->setMinimumWidth(m_values[i]->fontMetrics().horizontalAdvance(QStringLiteral("-836580.56WW")));
        m_valueUnits[i] = Named(new QLabel(m_sensorGroup), kValueUnits[i]);
        m_valueUnits[i]->setMinimumWidth(m_valueUnits[i]->fontMetrics().horizontalAdvance(QStringLiteral("Deg F/hrWW")));
        // Row 0 holds the sensor, so the four values take rows 1 to 4 (i = 3 gives row 4) and the
        // input type follows in row 5.
        sensor->addWidget(m_valueLabels[i], i + 1, 0);
        sensor->addWidget(m_values[i], i + 1, 1);
        sensor->addWidget(m_valueUnits[i], i + 1, 2);
    }
    // Only the two input fields are watched, as eventFilter restores the stored value on Escape
    // for these two and not for the outputs.
    m_values[InputLow]->installEventFilter(this);
    m_values[InputHigh]->installEventFilter(this);
    sensor->addWidget(m_typeLabel, 5, 0);
    sensor->addWidget(m_types, 5, 1, 1, 2);
    sensor->setColumnStretch(2, 1);

    m_unitGroup = Named(new QGroupBox(QStringLiteral("Engineering Unit"), w), IDC_UNIT_GROUP);
    m_measuresLabel = Named(new QLabel(QStringLiteral("Measures"), m_unitGroup), IDC_MEASURES_LABEL);
    m_measures = Named(new pluginkit::CComboBox(m_unitGroup), IDC_MEASURES);
    // In a sorted list the position says nothing about which entry it is, so the handlers go by
    // the text of this list and of m_states.
    m_measures->SetSorted(true);
    m_unitsLabel = Named(new QLabel(QStringLiteral("Units"), m_unitGroup), IDC_UNITS_LABEL);
    m_unit = Named(new QLineEdit(m_unitGroup), IDC_UNIT);
    m_unit->setReadOnly(true);
    m_unit->setMinimumWidth(m_unit->fontMetrics().horizontalAdvance(kDefaultMark + QStringLiteral("Deg F/hr WWW")));
    m_advanced = Named(new QPushButton(QStringLiteral("Advanced..."), m_unitGroup), IDC_ADVANCED);
    m_stateLabel = Named(new QLabel(QStringLiteral("Engineering Unit:"), m_unitGroup), IDC_STATE_LABEL);
    m_states = Named(new pluginkit::CComboBox(m_unitGroup), IDC_STATES);
    m_states->SetSorted(true);
    for (pluginkit::CComboBox* list : {m_measures, m_states}) {
        list->setMinimumContentsLength(22);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* unit = new QGridLayout(m_unitGroup);
    unit->addWidget(m_measuresLabel, 0, 0);
    unit->addWidget(m_measures, 0, 1, 1, 2);
    unit->addWidget(m_unitsLabel, 1, 0);
    unit->addWidget(m_unit, 1, 1);
    unit->addWidget(m_advanced, 1, 2);
    unit->addWidget(m_stateLabel, 2, 0);
    unit->addWidget(m_states, 2, 1, 1, 2);
    unit->setRowStretch(3, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(m_names);
    top->addWidget(m_label);
    top->addSpacing(12);
    top->addWidget(m_kinds);
    top->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(m_sensorGroup, 3);
    groups->addWidget(m_unitGroup, 2);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addStretch();
    layout->addWidget(MakeAloneButtonRow(IDC_CLOSE, IDC_CANCEL, IDC_HELP));

    // textEdited fires for typing but not for setText, so filling the name from code never marks a
    // rename as pending.
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_namePending = true;
        SetModified(true);
    });
    m_names->installEventFilter(this);
    m_names->lineEdit()->installEventFilter(this);
}

// Needs the controls first, then the unit codes in the project's system, and only then shows the
// record. Names are added in record order, so a list position is also an input index.
bool CVN36CAnalogInputs::OnInitDialog()
{
    BuildControls();
    SetRanges();
    SetPrecisions();
    m_data.ConvertUnitCodesToProjectSystem();
    for (const AnalogInputRecord& input : m_data.m_inputs)
        m_names->addItem(input.name);
    m_names->setCurrentIndex(m_current);
    m_kinds->setCurrentIndex(Input().kind);
    FillTypeList();
    SetupUnitControls();
    FillSensorList();
    ShowValues();
    DetectSensor();
    m_label->setText(InputLabel(m_current));
    return CVN36CPage::OnInitDialog();
}

// Refills the controls from the record at m_current, which the caller must have set already. With
// detectAndCheck false, as after a typed name that belongs to another input, sensor detection and
// the sensor and type check are skipped.
void CVN36CAnalogInputs::ShowInput(bool detectAndCheck)
{
    m_label->setText(InputLabel(m_current));
    m_kinds->setCurrentIndex(Input().kind);
    FillTypeList();
    SetupUnitControls();
    FillSensorList();
    ShowValues();
    if (!detectAndCheck)
        return;
    DetectSensor();
    CheckSensorAndType();
}

// Offers Other, then this input's own type, then the types that no input holds. If another input
// has OdTemp and this one DischargeTemp, the list starts with Other and DischargeTemp, and OdTemp
// is left out.
void CVN36CAnalogInputs::FillTypeList()
{
    m_types->clear();
    const AnalogInputRecord& input = Input();
    if (!aikind::IsAnalog(input.kind)) {
        m_types->setEnabled(false);
        return;
    }
    m_types->setEnabled(true);
    // This only adds marks and never removes one, so a handler that frees a type must clear
    // m_typeInUse before calling here.
    for (const AnalogInputRecord& other : m_data.m_inputs)
        if (other.type > aitype::Other && other.type <= aitype::DischargeTemp)
            m_typeInUse[std::size_t(other.type)] = true;
    m_types->AddString(TypeText(aitype::Other));
    for (short type = aitype::OdTemp; type <= aitype::DischargeTemp; ++type)
        if (m_typeInUse[std::size_t(type)] && input.type == type)
            m_types->AddString(TypeText(type));
    for (short type = aitype::OdTemp; type <= aitype::DischargeTemp; ++type)
        if (!m_typeInUse[std::size_t(type)])
            m_types->AddString(TypeText(type));
    // An input with the enthalpy sensor or an unconfigured sensor has no type to choose, so the
    // list just built is emptied and disabled again.
    const QString& sensor = input.sensorName;
    if (sensor == SensorName(sensorrow::Enthalpy) || sensor == kUnconfiguredSensor) {
        m_types->clear();
        m_types->setEnabled(false);
        return;
    }
    m_types->setCurrentIndex(m_types->FindStringExact(-1, TypeText(input.type)));
}

// Rebuilds the choices from the record's kind and reselects the record's sensor. The record must
// therefore hold the new kind and sensor name before the call, or the user's choice is lost with
// the clear.
void CVN36CAnalogInputs::FillSensorList()
{
    m_sensors->clear();
    const AnalogInputRecord& input = Input();
    switch (input.kind) {
    case aikind::Resistive:
        for (const QString& item : {kUnconfiguredSensor, kCustomSensor, SensorName(sensorrow::Pt3000)})
            m_sensors->AddString(item);
        break;
    case aikind::Voltage:
        for (const QString& item : {kUnconfiguredSensor, kCustomSensor, SensorName(sensorrow::HumS4420B),
                                    SensorName(sensorrow::HumS4420C), SensorName(sensorrow::Enthalpy)})
            m_sensors->AddString(item);
        break;
    // This kind has exactly one sensor, which is selected at once and cannot be changed.
    case aikind::Ntc20K:
        m_sensors->AddString(SensorName(sensorrow::Ntc20K));
        m_sensors->setCurrentIndex(0);
        m_sensors->setEnabled(false);
        return;
    default:
        m_sensors->setEnabled(false);
        return;
    }
    m_sensors->setEnabled(true);
    const int item = ItemStartingWith(m_sensors, input.sensorName);
    // A sensor name that the list for this kind does not offer is shown as the custom sensor.
    m_sensors->setCurrentIndex(item >= 0 ? item : m_sensors->FindStringExact(-1, kCustomSensor));
}

bool CVN36CAnalogInputs::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (code == SEL_CHANGE) {
        switch (id) {
        case IDC_KIND: OnKindSelected(); return true;
        case IDC_TYPES: OnTypeSelected(); return true;
        case IDC_SENSORS: OnSensorSelected(); return true;
        case IDC_MEASURES: OnMeasureSelected(); return true;
        case IDC_STATES: OnStateSelected(); return true;
        case IDC_NAMES: OnNameSelected(); return true;
        default: break;
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_ADVANCED: OnAdvanced(); return true;
        default: break;
        }
    }
    for (int i = 0; i < 4; ++i)
        if (id == kValueEdits[i] && code == EN_CHANGE) {
            // The text was set by code and not by the user, so neither the page nor the
            // configuration counts as changed.
            if (m_settingValues)
                return true;
            SetModified(true);
            if (m_values[i]->IsModified())
                m_data.m_bConfigChanged = true;
            return true;
        }
    // The unit field is read-only and its text changes only from code, so the notification is
    // consumed without marking anything.
    if (id == IDC_UNIT && code == EN_CHANGE)
        return true;
    return CVN36CPage::OnCommand(id, code);
}

long CVN36CAnalogInputs::OnUserMessage(int message, long wParam, long lParam)
{
    if (message != pluginkit::WM_NUMERIC_EDIT_DONE)
        return CVN36CPage::OnUserMessage(message, wParam, lParam);
    for (int i = 0; i < 4; ++i)
        if (kValueEdits[i] == wParam && m_values[i]->IsModified())
            SetModified(true);
    return 1;
}

// Handles three events ahead of the widgets: focus leaving the name field, a mouse press on the
// name list, and Escape in an input value field. The first two are passed on afterwards; Escape is
// consumed.
bool CVN36CAnalogInputs::eventFilter(QObject* watched, QEvent* event)
{
    const bool names = watched == m_names || watched == m_names->lineEdit();
    // Opening the drop-down also takes the focus away, with the popup reason, and must not count
    // as leaving the field. The hasFocus test covers focus moving between the combo and its own
    // line edit.
    if (names && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_names->hasFocus()) {
        const int shown = m_current;
        HandleNameEdit(false);
        // The input shown again keeps what was typed into its fields.
        if (m_current == shown)
            TakeOverValues();
        // HandleNameEdit may have moved m_current to another input, so the setup runs for
        // whichever input is current now.
        SetUpAgain();
    }
    // A typed name is taken before the list drops down, without the message of a name in use.
    if (watched == m_names && event->type() == QEvent::MouseButtonPress)
        HandleNameEdit(true);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        for (int field : {InputLow, InputHigh})
            if (watched == m_values[field]) {
                // The flag makes OnCommand ignore the change notification from SetValueText, so
                // restoring the stored value does not mark the page modified.
                m_settingValues = true;
                const float stored = field == InputLow ? Input().inputLow : Input().inputHigh;
                SetValueText(field, stored, Input().kind == aikind::Voltage);
                m_settingValues = false;
                // Swallows the key, since a Qt dialog that receives Escape closes as if cancelled.
                return true;
            }
    }
    return CVN36CPage::eventFilter(watched, event);
}

// Moves the input's entry between the analog and digital index tables when its kind changes. Going
// from Resistive to a digital kind clears the analog entry at m_current and then sets the digital
// one; Resistive to Voltage touches neither. Declined tells the caller to put the old kind back.
int CVN36CAnalogInputs::KindIndexChange(short before, short after)
{
    CIndexData analog(Context(), table::AnalogPoints);
    CIndexData digital(Context(), table::DigitalPoints);
    const auto configure = [&](short newKind) {
        if (aikind::IsAnalog(newKind))
            return analog.SetConfigured(category::AnalogInputs, m_current, 1, 1);
        if (aikind::IsDigital(newKind))
            return digital.SetConfigured(category::AnalogDigitalInputs, m_current, 1, 1);
        return int(status::Success);
    };
    if (before == aikind::Unconfigured)
        return configure(after);
    const bool analogBefore = aikind::IsAnalog(before);
    // Unconfigured is not analog either, so without the second test a change from digital to
    // Unconfigured would pass as staying in one table, and the digital entry would remain set.
    if (analogBefore == aikind::IsAnalog(after) && after != aikind::Unconfigured)
        return status::Success; // within the same table
    const int unconfigured = analogBefore ? analog.SetConfigured(category::AnalogInputs, m_current, 0, 1)
                                          : digital.SetConfigured(category::AnalogDigitalInputs, m_current, 0, 1);
    // The old entry is released first, so a refusal returns before anything has been set for the
    // new kind.
    if (unconfigured == status::Declined)
        return status::Declined;
    return configure(after);
}

// Only the two outdoor types have index entries: OdTemp at point 0 and OdHum at point 1. A change
// from OdTemp to OdHum clears point 0 and then sets point 1; one from DischargeTemp to Other
// changes nothing.
int CVN36CAnalogInputs::TypeIndexChange(short before, short after)
{
    CIndexData analog(Context(), table::AnalogPoints);
    const auto point = [](short type) { return type == aitype::OdTemp ? 0 : 1; };
    const bool outdoorBefore = before == aitype::OdTemp || before == aitype::OdHum;
    const bool outdoorAfter = after == aitype::OdTemp || after == aitype::OdHum;
    if (before == after)
        return status::Success;
    if (outdoorBefore &&
        analog.SetConfigured(category::OutdoorPoints, point(before), 0, 1) == status::Declined)
        return status::Declined;
    if (outdoorAfter)
        analog.SetConfigured(category::OutdoorPoints, point(after), 1, 1);
    return status::Success;
}

void CVN36CAnalogInputs::OnKindSelected()
{
    AnalogInputRecord& input = Input();
    const short before = input.kind;
    input.kind = short(m_kinds->currentIndex());
    // The record already holds the new kind here, so a refusal has to restore both the record and
    // the list.
    if (KindIndexChange(before, input.kind) == status::Declined) {
        input.kind = before;
        m_kinds->setCurrentIndex(before);
    } else {
        if (before != input.kind) {
            // Unit, type and scaling belong to the old kind, so a real change of kind resets them
            // all. Choosing the same kind again keeps them.
            input.nativeUnit = std::uint8_t(NoUnitCode());
            Units() = {NotAssigned(), NotAssigned(), NotAssigned()};
            input.type = aitype::Other;
            // The type the input gave up is offered again.
            m_typeInUse = {};
            input.inputLow = input.inputHigh = input.outputLow = input.outputHigh = 0;
            if (input.kind == aikind::Resistive || input.kind == aikind::Voltage)
                m_resetValues = true;
        }
        input.sensorName = kCustomSensor;
        UnitsFollowSensorOrKind();
    }
    SetupUnitControls();
    FillSensorList();
    ShowValues();
    FillTypeList();
    CheckSensorAndType();
    // The unit field is read only after the refill above, so the code comes from the text shown
    // for the new kind.
    if (input.kind == aikind::Ntc20K)
        input.displayUnit = std::uint8_t(UnitCodeOfShownName(m_unit->text()));
    m_data.m_bConfigChanged = true;
    SetModified(true);
}

void CVN36CAnalogInputs::OnTypeSelected()
{
    m_data.m_bConfigChanged = true;
    AnalogInputRecord& input = Input();
    const short before = input.type;
    const short type = TypeOfText(m_types->currentText());
    if (type >= 0) {
        // Drops the marks so that the type given up becomes free; the next FillTypeList collects
        // them again from the records.
        m_typeInUse = {};
        input.type = type;
    }
    if (TypeIndexChange(before, input.type) == status::Declined) {
        input.type = before;
        FillTypeList();
    }
    CheckSensorAndType();
    SetModified(true);
}

void CVN36CAnalogInputs::OnSensorSelected()
{
    AnalogInputRecord& input = Input();
    const QString text = SensorText();
    if (text != input.sensorName) {
        input.inputLow = input.inputHigh = input.outputLow = input.outputHigh = 0;
        if (text == kCustomSensor)
            m_resetValues = true;
    }
    // Must come before FillSensorList, which clears the list and selects again from
    // input.sensorName, and before FillTypeList, which tests the same name.
    TakeOverSensor();
    UnitsFollowSensorOrKind();
    TakeOverValues();
    FillSensorList();
    FillTypeList();
    SetupUnitControls();
    ShowValues();
    CheckSensorAndType();
    input.displayUnit = std::uint8_t(UnitCodeOfShownName(m_unit->text()));
    m_data.m_bConfigChanged = true;
    SetModified(true);
}

void CVN36CAnalogInputs::OnMeasureSelected()
{
    const QString measure = m_measures->currentText();
    if (measure != NotAssigned()) {
        // With a single unit in the measure there is nothing to pick in the units dialog, so the
        // button stays disabled.
        m_advanced->setEnabled(UnitCount(measure) != 1);
        m_data.SetDefaultUnitsOfMeasure(m_current, measure);
        m_unit->setText(MarkedDefaultUnit(measure, m_data.IsMetric()));
    } else {
        m_advanced->setEnabled(false);
        m_data.SetDefaultUnitsOfMeasure(m_current, NotAssigned());
        m_unit->setText(NotAssigned());
    }
    Input().displayUnit = std::uint8_t(UnitCodeOfShownName(m_unit->text()));
    SetUnitLabels();
    SetPrecisions();
    // The native unit changed: the stored outputs must be written in it.
    m_data.m_bConfigChanged = true;
    SetModified(true);
}

void CVN36CAnalogInputs::OnStateSelected()
{
    TakeOverUnit();
    m_data.m_bConfigChanged = true;
    SetModified(true);
}

void CVN36CAnalogInputs::OnAdvanced()
{
    // Takes typed values into the record first, because the conversion below works on the record
    // and ShowValues then overwrites the fields.
    TakeOverValues();
    // The shown text may carry the mark of a default unit. It is stripped here and from the
    // dialog's result, so the comparison below sees a changed unit and not a changed mark.
    const QString remembered = WithoutMark(m_unit->text());
    const int rememberedCode = UnitCodeOfShownName(remembered);
    pluginkit::CUnitsDlg units(VN36CUnitsForm(), Context().IsMetric(), Window());
    units.m_strMeasure = CatalogueMeasure(m_measures->currentText());
    units.m_strUnit = m_unit->text();
    if (units.DoModal() != QDialog::Accepted)
        return;
    m_unit->setText(units.m_strUnit);
    const QString name = WithoutMark(units.m_strUnit);
    if (m_data.IsMetric())
        Units().metric = name;
    else
        Units().british = name;
    Input().displayUnit = std::uint8_t(UnitCodeOfShownName(name));
    if (name != remembered) {
        // Only the outputs are converted, since they are expressed in the engineering unit; the
        // inputs keep their values. The old code had to be saved before the dialog replaced the
        // shown unit.
        Input().outputLow = pluginkit::Converted(Input().outputLow, rememberedCode, Input().displayUnit);
        Input().outputHigh = pluginkit::Converted(Input().outputHigh, rememberedCode, Input().displayUnit);
        ShowValues();
        SetUnitLabels();
    }
    SetModified(true);
}

void CVN36CAnalogInputs::OnNameSelected()
{
    const int selected = m_names->currentIndex();
    // The combo now shows the chosen entry, not a typed name. Cleared before TakeOverCurrent,
    // which hands this flag to CommitTypedName, so the choice is not taken as a rename of the
    // input being left.
    m_namePending = false;
    // Must run while m_current is still the input being left; after the next assignment its field
    // contents would land in the chosen input's record.
    TakeOverCurrent();
    if (selected < 0)
        return;
    m_current = selected;
    m_names->setCurrentIndex(selected);
    ShowInput(true);
}

// Commits a typed name with one of two effects here: the name of another input switches the page
// to that input, and a new name marks the names as changed. Callers must not rely on m_current
// staying the same.
void CVN36CAnalogInputs::HandleNameEdit(bool dropping)
{
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_names, m_current, Input().name, kAnalogInputCount,
        [this](int i) { return m_data.m_inputs[std::size_t(i)].name; }, dropping);
    if (typed.outcome == pluginkit::TypedName::Other) {
        // Another input by its name: shown, the one left is not taken over.
        m_current = typed.other;
        m_names->setCurrentIndex(typed.other);
        ShowInput(false);
    } else if (typed.outcome == pluginkit::TypedName::Renamed) {
        m_data.m_bNamesChanged = true;
        SetModified(true);
    }
}

// Copies the controls into the current record. The name goes first because it can switch inputs
// and refill the controls, and the kind goes next because the methods after it branch on
// input.kind. A list without a selection gives -1, which becomes 0.
void CVN36CAnalogInputs::TakeOverCurrent()
{
    HandleNameEdit(false);
    Input().kind = short(std::max(0, m_kinds->currentIndex()));
    TakeOverType();
    TakeOverUnit();
    TakeOverSensor();
    TakeOverValues();
}

void CVN36CAnalogInputs::TakeOverType()
{
    AnalogInputRecord& input = Input();
    const QString sensor = SensorText();
    if (input.kind == aikind::Unconfigured || sensor == SensorName(sensorrow::Enthalpy) ||
        sensor == kUnconfiguredSensor) {
        input.type = aitype::Other;
        return;
    }
    // Text that matches no type gives a negative value; neither branch below then runs, and the
    // record keeps its type.
    const short type = TypeOfText(m_types->currentText());
    if (type > aitype::Other) {
        m_typeInUse[std::size_t(type)] = true;
        input.type = type;
    } else if (type == aitype::Other) {
        m_typeInUse[std::size_t(input.type)] = false;
        input.type = aitype::Other;
    }
}

void CVN36CAnalogInputs::TakeOverUnit()
{
    AnalogInputRecord& input = Input();
    if (input.kind == aikind::Unconfigured) {
        input.nativeUnit = std::uint8_t(NoUnitCode());
    } else if (aikind::IsDigital(input.kind)) {
        const int code = CDigitalEnggUnits().GetIndex(m_states->currentText());
        // A state text that is not found leaves the stored unit code as it was.
        if (code >= 0)
            input.nativeUnit = std::uint8_t(code);
        QString onOff;
        CDigitalEnggUnits().GetString(kOnOff, onOff);
        Units() = {m_states->currentText(), m_states->currentText(), onOff};
    } else {
        input.nativeUnit = std::uint8_t(UnitCodeOfShownName(Units().native));
    }
}

void CVN36CAnalogInputs::TakeOverSensor()
{
    AnalogInputRecord& input = Input();
    input.sensorName = aikind::IsAnalog(input.kind) ? SensorText() : kCustomSensor;
}

// Reads the four fields in the order of kValueEdits. An empty field counts as 0, and an
// unconfigured input gets zeros whatever the fields show.
void CVN36CAnalogInputs::TakeOverValues()
{
    AnalogInputRecord& input = Input();
    if (input.kind == aikind::Unconfigured) {
        input.inputLow = input.inputHigh = input.outputLow = input.outputHigh = 0;
        return;
    }
    float* targets[4] = {&input.inputLow, &input.inputHigh, &input.outputLow, &input.outputHigh};
    for (int i = 0; i < 4; ++i)
        *targets[i] = m_values[i]->text().isEmpty() ? 0.0f : pluginkit::GetEditFloat(m_values[i]);
}

bool CVN36CAnalogInputs::CloseAlone()
{
    Context().m_bConfigChanged = 1;
    SetModified(true);
    TakeOverCurrent();
    return true;
}

// Keeps the page active when a value fails validation. A page that never had a window has no
// controls to read, so it goes straight to the base class.
bool CVN36CAnalogInputs::OnKillActive()
{
    if (HasWindow()) {
        TakeOverCurrent();
        ShowValues();
        for (pluginkit::CRangeNumericEdit* edit : m_values)
            if (!edit->Validate())
                return false;
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CAnalogInputs::OnApply()
{
    SetModified(false);
    // The host hears of it only when the store the apply is part of is kept.
    pluginkit::RestoreIfRefused(Context().m_bConfigChanged);
    // Set only after RestoreIfRefused has been given the flag, so that the value it can put back
    // is the one from before this apply.
    Context().m_bConfigChanged = 1;
    return CVN36CPage::OnApply();
}

// Silences the range messages first, so that discarding the edits does not bring up a complaint
// about a value that is being thrown away.
void CVN36CAnalogInputs::OnCancel()
{
    if (HasWindow())
        for (pluginkit::CRangeNumericEdit* edit : m_values)
            edit->SuppressRangeMessage();
    CVN36CPage::OnCancel();
}

} // namespace vn36c
