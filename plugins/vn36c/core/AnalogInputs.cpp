/*
 * Moves a controller's analog inputs between the project database and the records the program
 * works on, and passes them on to the point tables, the user attribute table and the report.
 * Reading takes names and unit codes first, then resolves the units, then loads the configuration
 * image, whose output limits are converted from native to display units at the end. From then on
 * the output limits in m_inputs are in display units; a write turns them to native units for the
 * image and back again. Units are kept twice, as codes in m_inputs and as shown names in m_units,
 * and the conversions go by the names. Unit settings are saved on each write, the configuration
 * and sensor names when the configuration is marked as changed.
 */
#include "AnalogInputs.h"

#include "AttributeEntries.h"
#include "CAnalogEnggUnits.h"
#include "CCorvexProjectDatabase.h"
#include "CDigitalEnggUnits.h"
#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CImageSet.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CVN36CContext.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "StoreUndo.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36CStrings.h"
#include "VN36C.h"

#include <QStringList>

#include <cmath>

namespace vn36c {

namespace {

constexpr int kOnOff = 251;
// Codes from 221 to 254 may name a state pair of a digital input instead of a measured unit;
// IsStateUnit also requires that the code has a name.
constexpr int kFirstStateUnit = 221;
constexpr int kLastStateUnit = 254;
// Input i is written with NV index 18 + i, so the first input has 18 and the second 19.
constexpr int kFirstSensorNv = 18;
const QString kConfig = QStringLiteral("Analog_Input_Config");

// The sensorrow constants index this table, so rows must keep their order. The two unnamed rows
// serve the digital kinds and mirror each other: the input range runs from 0 to 8000 in one and
// from 8000 to 0 in the other, with the same 0 to 1 output.
constexpr AnalogSensor kSensors[] = {
    {"Temp_PT3000", 2922.0f, 4348.0f, -40.0f, 125.0f, 62},
    {"Hum_S4420B", 2.0f, 10.0f, 0.0f, 100.0f, 0},
    {"Hum_S4420C", 2.0f, 10.0f, 0.0f, 100.0f, 0},
    {"Enthalpy_S4410", 2.0f, 10.0f, 0.004f, 0.02f, 3},
    {"Temp_20KNTC", 836580.5625f, 683.23f, -40.0f, 115.56f, 62},
    {"", 0.0f, 8000.0f, 0.0f, 1.0f, 0},
    {"", 8000.0f, 0.0f, 0.0f, 1.0f, 0},
};

// Indexed by the input kind, as is kReportKinds below; a new kind needs its text at the same place
// in both, and the range checks on DigitalActiveOpen moved along.
const char* const kKindTexts[] = {"Unconfigured",         "Resistive",          "Voltage",
                                  "20KNTC",               "Digital Active Short", "Digital Active Open"};
const char* const kReportKinds[] = {"", "Resistive", "Voltage", "20KNTC", "DigitalActiveShort", "DigitalActiveOpen"};
// Indexed by the input type and searched the other way by TypeOfText, so the texts must stay
// distinct.
const char* const kTypeTexts[] = {"Other", "ODTemp", "ODHum", "Discharge Temp"};

// The name stays empty when the catalogue supplies none, which IsStateUnit takes as "not a state
// unit".
QString StateUnitName(int code)
{
    QString name;
    CDigitalEnggUnits().GetString(code, name);
    return name;
}

bool IsStateUnit(int code)
{
    return code >= kFirstStateUnit && code <= kLastStateUnit && !StateUnitName(code).isEmpty();
}

// The catalogue's name of a shown unit: the no-unit is shown as "Not Assigned".
QString CatalogueUnitName(const QString& shown)
{
    // The default mark belongs to the display, and the catalogue is asked for the bare name.
    const QString name = shown.startsWith(kDefaultMark) ? shown.mid(kDefaultMark.size()) : shown;
    return name == NotAssigned() ? CEngineeringUnit().GetUnitName(NoUnitCode()) : name;
}

QString Numbered(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

// %g keeps six significant digits, so 836580.5625 is written as 836581. An empty unit still leaves
// the blank after the number.
QString ValueWithUnit(float value, const QString& unit)
{
    return QString::asprintf("%g %s", double(value), unit.toLocal8Bit().constData());
}

} // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const AnalogSensor> AnalogSensorTable()
{
    return kSensors;
}

// Resistive and voltage inputs need a sensor name from the table that fits the kind; a custom
// name, or a humidity sensor on a resistive input, gives -1. The 20KNTC and digital kinds have one
// row each and ignore the name.
int SensorRowOf(short kind, const QString& sensorName)
{
    switch (kind) {
    case aikind::Resistive:
        return sensorName == QLatin1String(kSensors[sensorrow::Pt3000].name) ? sensorrow::Pt3000 : -1;
    case aikind::Voltage:
        for (int row : {sensorrow::HumS4420B, sensorrow::HumS4420C, sensorrow::Enthalpy})
            if (sensorName == QLatin1String(kSensors[row].name))
                return row;
        return -1;
    case aikind::Ntc20K:
        return sensorrow::Ntc20K;
    case aikind::DigitalActiveShort:
        return sensorrow::DigitalActiveShort;
    case aikind::DigitalActiveOpen:
        return sensorrow::DigitalActiveOpen;
    default:
        return -1;
    }
}

QString KindListText(short kind)
{
    return kind >= 0 && kind <= aikind::DigitalActiveOpen ? QLatin1String(kKindTexts[kind]) : QString();
}

QString TypeText(short type)
{
    return type >= 0 && type <= aitype::DischargeTemp ? QLatin1String(kTypeTexts[type]) : QString();
}

// The match is exact, including case: "ODHum" gives 2, "odhum" gives -1. Callers must check for -1
// before using the result as a type.
short TypeOfText(const QString& text)
{
    for (short type = aitype::Other; type <= aitype::DischargeTemp; ++type)
        if (text == QLatin1String(kTypeTexts[type]))
            return type;
    return -1;
}

QString InputLabel(int index)
{
    return QStringLiteral("AI_%1").arg(index + 1);
}

QString DefaultInputName(int index)
{
    return QStringLiteral("Analog_Input_%1").arg(index + 1);
}

// Gives names and units a usable state before any read, which is also what remains of them when
// there is no database.
AnalogInputs::AnalogInputs(CVN36CContext& context) : m_context(context)
{
    for (int i = 0; i < kAnalogInputCount; ++i) {
        m_inputs[i].name = DefaultInputName(i);
        m_units[i] = {NotAssigned(), NotAssigned(), NotAssigned()};
    }
}

// The context is asked at each call. The answer must not change between ConvertToDisplayUnits and
// ConvertToNativeUnits, or the output limits would be converted back from a unit they are not in.
bool AnalogInputs::IsMetric() const
{
    return m_context.IsMetric() != 0;
}

const QString& AnalogInputs::DisplayUnitName(int index) const
{
    return IsMetric() ? m_units[index].metric : m_units[index].british;
}

// The order matters: ReadConfiguration ends by converting the output limits with the unit names
// that ReadUserAttributes has loaded.
int AnalogInputs::ReadFromDatabase(pluginkit::CImageSet& images)
{
    ReadUserAttributes();
    ReadConfiguration(images);
    ReadSensorNames();
    return 1;
}

void AnalogInputs::ReadUserAttributes()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (db) {
        nametables::UserAttributeTable table(*db, m_context.m_CurrentController);
        for (int i = 0; i < kAnalogInputCount; ++i) {
            AnalogInputRecord& input = m_inputs[i];
            // Table entries count from 1, the inputs from 0.
            const std::optional<AttributeEntry> entry = table.Entry(i + 1);
            QString name = entry ? entry->name.trimmed() : QString();
            // A name that holds ':' would break the ':'-joined records it goes into.
            if (name.contains(QLatin1Char(':'))) {
                // The user is told of the replaced name here; the default takes its place in
                // m_inputs, and the database is not touched by the read.
                platform::MessageBox(LoadString(IDS_AI_NAME_RESET).arg(InputLabel(i), name, DefaultInputName(i)),
                                     platform::MB_OK | platform::MB_ICONWARNING);
                name.clear();
            }
            input.name = name.isEmpty() ? DefaultInputName(i) : name;
            // An entry that names no NV was never written (a new controller's table is zeros): no unit.
            input.nativeUnit = entry && entry->nvIndex != 0 ? entry->unit : std::uint8_t(NoUnitCode());
            input.snvtType = entry ? entry->snvtType : 0;
        }
    }
    // Must follow the loop, since the native unit code just read is the fallback for inputs
    // without saved unit settings.
    LoadUnitSettings();
}

// Changes the unit names alone: the output limits and unit codes in m_inputs stay as they are, and
// the configuration is not marked as changed. A measure without project defaults leaves the
// British and metric names as they were.
void AnalogInputs::SetDefaultUnitsOfMeasure(int index, const QString& measure)
{
    AnalogInputUnitNames& units = m_units[index];
    if (measure == NotAssigned()) {
        units = {NotAssigned(), NotAssigned(), NotAssigned()};
        return;
    }
    if (const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(measure)) {
        units.british = ShownUnitName(defaults->british);
        units.metric = ShownUnitName(defaults->metric);
    }
    const QString native = CEngineeringUnit().GetDefaultNativeUnit(measure);
    units.native = native.isEmpty() ? NotAssigned() : ShownUnitName(CEngineeringUnit().GetUnitIndex(native));
}

// Resolves the three unit names of each input from two sources: its item in the saved list or,
// without one, its native unit code. The first loop sets the starting state, so a name that
// neither source supplies stays "Not Assigned".
void AnalogInputs::LoadUnitSettings()
{
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const int code = m_inputs[i].nativeUnit;
        m_units[i] = {NotAssigned(), NotAssigned(), code == NoUnitCode() ? NotAssigned() : ShownUnitName(code)};
    }
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    const extlists::ExtensionList record = extlists::ExtensionList::Read(
        *db, m_context.m_CurrentController, models::vn36c::record::AnalogInputUnits, kAnalogInputCount,
        extlists::ReadMode::ItemByItem);
    CEngineeringUnit catalogue;
    for (int i = 0; i < kAnalogInputCount; ++i) {
        AnalogInputRecord& input = m_inputs[i];
        AnalogInputUnitNames& units = m_units[i];
        // Decided input by input, so some can come from the saved list and others from their unit
        // code.
        if (record.Has(i)) {
            const std::optional<extlists::UnitItem> item = record.Unit(i);
            if (!item) {
                // An item that does not split has no unit; the input keeps its name.
                input.nativeUnit = std::uint8_t(NoUnitCode());
                units = {NotAssigned(), NotAssigned(), NotAssigned()};
                continue;
            }
            // The counterpart of SaveUnitSettings, which stores a digital input's code as both its
            // British and its metric unit and kOnOff as the native one; that is why the code is
            // taken back from the British field.
            if (item->measure == kDigitalMeasure) {
                CDigitalEnggUnits states;
                states.GetString(item->native, units.native);
                states.GetString(item->british, units.british);
                states.GetString(item->metric, units.metric);
                input.nativeUnit = std::uint8_t(item->british);
                continue;
            }
            const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item->measure);
            units.native = ShownUnitName(item->native);
            // -1 stands for "the project's default unit" and is resolved now, so such an input
            // follows a later change of the default. If the measure has no defaults, the name
            // stays "Not Assigned".
            if (item->british != -1)
                units.british = ShownUnitName(item->british);
            else if (defaults)
                units.british = ShownUnitName(defaults->british);
            if (item->metric != -1)
                units.metric = ShownUnitName(item->metric);
            else if (defaults)
                units.metric = ShownUnitName(defaults->metric);
            // Comes last because DisplayUnitName picks from the names resolved just above.
            input.displayUnit = std::uint8_t(UnitCodeOfShownName(DisplayUnitName(i)));
            continue;
        }
        // No item for the input: its units follow its unit code.
        const int code = input.nativeUnit;
        if (code == NoUnitCode())
            continue;
        // Takes the same units as a saved digital input has: the state pair of its own code twice,
        // and kOnOff.
        if (IsStateUnit(code)) {
            units = {StateUnitName(code), StateUnitName(code), StateUnitName(kOnOff)};
            continue;
        }
        const int type = catalogue.GetUnitType(std::uint8_t(code));
        unsigned char british = 0, metric = 0;
        const bool defaults = db->GetDefaultUnits(std::uint8_t(type), british, metric) != 0;
        // The code belongs to one of the two systems and names that side; the other side gets the
        // project's default for the same unit type, or stays unassigned when there is none.
        if (catalogue.IsBritish(code)) {
            units.british = ShownUnitName(code);
            if (defaults)
                units.metric = ShownUnitName(metric);
        } else {
            units.metric = ShownUnitName(code);
            if (defaults)
                units.british = ShownUnitName(british);
        }
        // Without a default native unit the type keeps the name the first loop made from the unit
        // code.
        const QString native = catalogue.GetDefaultNativeUnit(type);
        if (!native.isEmpty())
            units.native = ShownUnitName(catalogue.GetUnitIndex(native));
        input.displayUnit = std::uint8_t(UnitCodeOfShownName(DisplayUnitName(i)));
    }
}

// Keeps values from outside the known ranges out of m_inputs. WriteReport relies on this, as it
// indexes kReportKinds by the kind without a check of its own.
bool IsKnownAnalogInput(const pluginkit::CConfigImage& config, int n)
{
    const short kind = config.Bits(Numbered("Kind", n));
    const short type = config.Bits(Numbered("Type", n));
    return kind >= aikind::Unconfigured && kind <= aikind::DigitalActiveOpen && type >= aitype::Other &&
           type <= aitype::DischargeTemp;
}

void AnalogInputs::ReadConfiguration(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const int n = i + 1;
        AnalogInputRecord& input = m_inputs[i];
        // One bad field discards the whole input: limits read under an unknown kind or type could
        // not be interpreted. The user is told, and the remaining inputs are still read.
        if (!IsKnownAnalogInput(config, n)) {
            platform::MessageBox(LoadString(IDS_AI_UNKNOWN_KIND).arg(InputLabel(i)),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            input.kind = aikind::Unconfigured;
            input.type = aitype::Other;
            input.inputLow = input.inputHigh = input.outputLow = input.outputHigh = 0;
            continue;
        }
        input.kind = config.Bits(Numbered("Kind", n));
        input.type = config.Bits(Numbered("Type", n));
        input.inputLow = config.Float(Numbered("atod_input_low", n));
        input.inputHigh = config.Float(Numbered("atod_input_high", n));
        input.outputLow = config.Float(Numbered("atod_output_low", n));
        input.outputHigh = config.Float(Numbered("atod_output_high", n));
    }
    // Must run once per read; a second run would convert values that are already in display units.
    ConvertToDisplayUnits();
}

// Inputs without a stored name become custom, and without a database that is all of them.
void AnalogInputs::ReadSensorNames()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    QString names[kAnalogInputCount];
    const ControllerData& self = m_context.m_CurrentController;
    if (db)
        db->ReadHMRSensorsData(self.Network_ID, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID), names);
    // An empty name is what a custom scaling was written as before "CUSTOM" was written for it.
    for (int i = 0; i < kAnalogInputCount; ++i)
        m_inputs[i].sensorName = names[i].isEmpty() ? kCustomSensor : names[i];
}

int AnalogInputs::WriteToDatabase(pluginkit::CImageSet& images)
{
    m_context.SetDataWritten(1);
    // Comes before the change mark is taken: if the settings are refused, the method returns 0
    // with the mark still set, and a later write will include the configuration.
    if (!SaveUnitSettings())
        return 0;
    if (!pluginkit::TakeMark(m_bConfigChanged))
        return 1;
    m_context.SetDataWritten(1);
    WriteConfiguration(images);
    WriteSensorNames();
    return 1;
}

// Without a database there is nothing to store, and that counts as success, so WriteToDatabase
// goes on.
bool AnalogInputs::SaveUnitSettings()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return true;
    CEngineeringUnit catalogue;
    extlists::ExtensionList record(*db, m_context.m_CurrentController, models::vn36c::record::AnalogInputUnits,
                                   kAnalogInputCount);
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const AnalogInputRecord& input = m_inputs[i];
        const AnalogInputUnitNames& units = m_units[i];
        extlists::UnitItem item;
        // The item's fields are joined by ':', so the stored copy of the name loses any it has;
        // the name in m_inputs is left alone.
        item.name = QString(input.name).remove(QLatin1Char(':'));
        if (aikind::IsDigital(input.kind)) {
            item.measure = kDigitalMeasure;
            item.british = item.metric = input.nativeUnit;
            item.native = kOnOff;
        } else {
            const QString british = CatalogueUnitName(units.british);
            const QString metric = CatalogueUnitName(units.metric);
            // The measure is derived from the British unit's group and decides which project
            // defaults the two units are compared with.
            item.measure = catalogue.GetGroupName(british);
            const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item.measure);
            item.british = catalogue.GetUnitIndex(british);
            item.metric = catalogue.GetUnitIndex(metric);
            // A unit equal to the default is stored as -1 and not by its code. If the British unit
            // is the default and the metric one was chosen, the item holds -1 and the metric code.
            if (defaults && item.british == defaults->british)
                item.british = -1;
            if (defaults && item.metric == defaults->metric)
                item.metric = -1;
            // The native unit is stored by its code even when it is the usual one;
            // LoadUnitSettings does not look for -1 there.
            item.native = catalogue.GetUnitIndex(CatalogueUnitName(units.native));
        }
        record.SetItem(i, item.Text());
    }
    return record.Store();
}

// The image holds output limits in native units, while the input limits are written as they stand.
void AnalogInputs::WriteConfiguration(pluginkit::CImageSet& images)
{
    // Converted there and back for the write: a refused store leaves the values as the page had them.
    pluginkit::RestoreIfRefused(m_inputs);
    ConvertToNativeUnits();
    pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const int n = i + 1;
        const AnalogInputRecord& input = m_inputs[i];
        config.SetBits(Numbered("Kind", n), input.kind);
        config.SetBits(Numbered("Type", n), input.type);
        config.SetFloat(Numbered("atod_input_low", n), input.inputLow);
        config.SetFloat(Numbered("atod_input_high", n), input.inputHigh);
        config.SetFloat(Numbered("atod_output_low", n), input.outputLow);
        config.SetFloat(Numbered("atod_output_high", n), input.outputHigh);
    }
    // Returns the output limits to display units, which the report and the next write expect to
    // find in m_inputs.
    ConvertToDisplayUnits();
}

void AnalogInputs::WriteSensorNames()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    QString names[kAnalogInputCount];
    QString sensors[kAnalogInputCount];
    for (int i = 0; i < kAnalogInputCount; ++i) {
        names[i] = m_inputs[i].name;
        // Writes the custom marker for an empty name, so that the empty form ReadSensorNames still
        // accepts is not written again.
        sensors[i] = m_inputs[i].sensorName.isEmpty() ? kCustomSensor : m_inputs[i].sensorName;
    }
    const ControllerData& self = m_context.m_CurrentController;
    db->UpdateHMRSensorsData(self.Network_ID, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID), names,
                             sensors);
}

// Converts the output limits alone; the input limits are the electrical side, volts or ohms, and
// have no display unit. This and ConvertToNativeUnits must be called in turn, as nothing records
// which units the values are in.
void AnalogInputs::ConvertToDisplayUnits()
{
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const int from = UnitCodeOfShownName(m_units[i].native);
        const int to = UnitCodeOfShownName(DisplayUnitName(i));
        m_inputs[i].outputLow = pluginkit::Converted(m_inputs[i].outputLow, from, to);
        m_inputs[i].outputHigh = pluginkit::Converted(m_inputs[i].outputHigh, from, to);
    }
}

void AnalogInputs::ConvertToNativeUnits()
{
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const int from = UnitCodeOfShownName(DisplayUnitName(i));
        const int to = UnitCodeOfShownName(m_units[i].native);
        m_inputs[i].outputLow = pluginkit::Converted(m_inputs[i].outputLow, from, to);
        m_inputs[i].outputHigh = pluginkit::Converted(m_inputs[i].outputHigh, from, to);
    }
}

// Exchanges the unit codes alone; the names in m_units and the output limits do not follow. A code
// for which the lookup fails is kept.
void AnalogInputs::ConvertUnitCodesToProjectSystem()
{
    for (AnalogInputRecord& input : m_inputs) {
        CAnalogEnggUnits units;
        units.SetEnggUnitIndex(input.nativeUnit);
        int code = input.nativeUnit;
        if (IsMetric() ? units.GetMetricIndex(code) : units.GetBritishIndex(code))
            input.nativeUnit = std::uint8_t(code);
    }
}

// Both tables receive all inputs, flagged 1 where the kind fits and 0 otherwise. An input changed
// from analog to digital thereby loses its flag in the analog table instead of staying selectable
// in both.
void AnalogInputs::RegisterOutputPoints()
{
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    for (int i = 0; i < kAnalogInputCount; ++i) {
        AnalogInputRecord& input = m_inputs[i];
        analog.SetPoint(category::AnalogInputs, i, &input.name, aikind::IsAnalog(input.kind) ? 1 : 0,
                        &input.nativeUnit, &input.displayUnit);
        digital.SetPoint(category::AnalogDigitalInputs, i, &input.name, aikind::IsDigital(input.kind) ? 1 : 0,
                         &input.nativeUnit, nullptr);
    }
}

// Marks the outdoor points that some input supplies: temperature is point 0, humidity point 1.
// Other types mark nothing, and no mark is removed here.
void AnalogInputs::RegisterPointReferences()
{
    CIndexData analog(m_context, table::AnalogPoints);
    for (const AnalogInputRecord& input : m_inputs) {
        if (input.type == aitype::OdTemp)
            analog.SetConfigured(category::OutdoorPoints, 0, 1, 1);
        else if (input.type == aitype::OdHum)
            analog.SetConfigured(category::OutdoorPoints, 1, 1, 1);
    }
}

// The caller's running index moves on by kAnalogInputCount whatever the inputs hold. Unconfigured
// inputs clear their entry instead of skipping it, so the entries after them keep their places.
int AnalogInputs::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    for (int i = 0; i < kAnalogInputCount; ++i, ++next) {
        const AnalogInputRecord& input = m_inputs[i];
        if (input.kind != aikind::Unconfigured)
            SetUserAttributeEntry(m_context, next, input.name, table, QStringLiteral("nvoAISensor_%1").arg(i),
                                  QStringLiteral("AISensor_%1").arg(i), input.nativeUnit, kFirstSensorNv + i);
        else
            ClearUserAttributeEntry(next, table, 1);
    }
    return 1;
}

// Lists the configured inputs and writes nothing, not even a title, when there are none. The
// output limits are printed as they stand, in display units.
void AnalogInputs::WriteReport(platform::CReportWriter& writer) const
{
    QStringList rows;
    std::vector<int> shown;
    for (int i = 0; i < kAnalogInputCount; ++i)
        if (m_inputs[i].kind != aikind::Unconfigured) {
            shown.push_back(i);
            rows << QStringLiteral("ANALOG_INPUT_%1").arg(i + 1);
        }
    if (shown.empty())
        return;
    platform::CReportTable table;
    table.SetSize(int(shown.size()), 9);
    table.SetColumnHeadings({"Name", "Kind", "Input Type", "Selected Sensor", "Input Low", "Input High", "Output Low",
                             "Output High", "Engineering Unit"});
    table.SetRowHeadings(rows);
    for (int r = 0; r < int(shown.size()); ++r) {
        // Table rows are packed: with the first and fourth inputs configured, row 0 shows input 0
        // and row 1 shows input 3, headed ANALOG_INPUT_4.
        const int i = shown[std::size_t(r)];
        const AnalogInputRecord& input = m_inputs[i];
        const bool digital = aikind::IsDigital(input.kind);
        const QString inputUnit = input.kind == aikind::Voltage ? QStringLiteral("V")
                                  : digital                     ? QString()
                                                                : QStringLiteral("Ohms");
        const QString unit = DisplayUnitName(i);
        // An unassigned unit is left off the output values but still appears as text in the last
        // column.
        const QString outputUnit = digital || unit == NotAssigned() ? QString() : unit;
        // Row 0 and cell 0 belong to the headings, so the data starts at row r + 1 and cell 1.
        QStringList& cells = table.GetRow(r + 1);
        cells[1] = input.name;
        cells[2] = QLatin1String(kReportKinds[input.kind]);
        cells[3] = digital ? QString() : TypeText(input.type);
        cells[4] = digital ? QString() : input.sensorName;
        cells[5] = ValueWithUnit(input.inputLow, inputUnit);
        cells[6] = ValueWithUnit(input.inputHigh, inputUnit);
        cells[7] = ValueWithUnit(input.outputLow, outputUnit);
        cells[8] = ValueWithUnit(input.outputHigh, outputUnit);
        cells[9] = unit;
    }
    writer.WriteTitle(QStringLiteral("VN36C Analog Inputs"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Analog Inputs"), 70);
}

} // namespace vn36c
