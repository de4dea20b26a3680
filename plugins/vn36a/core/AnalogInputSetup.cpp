/*
 * Moves the analog input settings between the configuration image, the project database and the
 * page, and answers the page's questions about ranges, units and controls. Speeds, kinds and names
 * stay in the context's shared point tables, while the rest travels in an AnalogInputSetup. Output
 * ranges are read in native units, converted for display, and have to be converted back before
 * WriteInputConfig. Nothing records which unit the setup is in, so a conversion run twice changes
 * the values twice. Unit texts come from the context's unit list, which may hold fewer entries
 * than there are inputs.
 */
#include "AnalogInputSetup.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "ControllerModels.h"
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "ExtensionLists.h"
#include "HmrStrings.h"
#include "PointTables.h"
#include "PointUnits.h"
#include "UnitView.h"

namespace vn36a::ai {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;

namespace {

constexpr unsigned char kType = ctype::VN36A;

// Compares exactly, case included, unlike IsKind and IsUnconfiguredSensor. A kind spelled
// "voltage" passes IsKind but fails here.
bool Is(const QString& text, const char* fixed)
{
    return text == QLatin1String(fixed);
}

bool IsUnconfiguredSensor(const QString& sensor)
{
    return sensor.compare(kUnconfiguredSensor, Qt::CaseInsensitive) == 0;
}

bool IsKind(const QString& kind, const char* fixed)
{
    return kind.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0;
}

bool IsDigitalSensor(const QString& sensor)
{
    return Is(sensor, "Digital_Active_Open") || Is(sensor, "Digital_Active_Short");
}

int UnitCode(const QString& name)
{
    return CEngineeringUnit().GetUnitIndex(name);
}

float Convert(float value, const QString& from, const QString& to)
{
    // Equal names return the value untouched, without a catalogue lookup or rounding. This also
    // covers an input whose units are both "Not Assigned".
    if (from == to)
        return value;
    return pluginkit::Converted(value, UnitCode(from), UnitCode(to));
}

QString NativeUnit(const CHmrContext& context, int i)
{
    return context.m_units.m_AIUnits.ElementAt(i).native;
}

// Has to be asked before ElementAt, since the unit list can be shorter than the number of inputs.
bool HasUnitEntry(const CHmrContext& context, int i)
{
    return i < context.m_units.m_AIUnits.GetSize();
}

QString Fixed(float value, int decimals)
{
    return QString::asprintf("%.*f", decimals, double(value));
}

} // namespace

QStringList Kinds()
{
    return {kUnconfigured, QStringLiteral("Resistive"), QStringLiteral("Voltage"), QStringLiteral("20KNTC")};
}

// The speed goes straight into the shared point tables, so a call changes the context as well as
// the setup. The kind is not read here; the other functions take it from m_strAIKind.
void ReadInputConfig(CHmrContext& context, const CConfigImage& image, AnalogInputSetup& setup)
{
    for (int i = 0; i < kInputs; ++i) {
        const auto at = std::size_t(i);
        image.ReadBits(PointField("Speed", i), context.m_points.m_nAISpeed[at]);
        image.ReadBits(PointField("Type", i), setup.role[at]);
        image.Read(PointField("atod_input_low", i), setup.inputLow[at]);
        image.Read(PointField("atod_input_high", i), setup.inputHigh[at]);
        image.Read(PointField("atod_output_low", i), setup.outputLow[at]);
        image.Read(PointField("atod_output_high", i), setup.outputHigh[at]);
    }
}

bool WriteInputConfig(const CHmrContext& context, CConfigImage& image, const AnalogInputSetup& setup)
{
    // The &= operator does not short-circuit, so a refused field does not stop the later ones. On
    // a false result the image can therefore already hold some of the new values.
    bool ok = true;
    const PointTables& p = context.m_points;
    for (int i = 0; i < kInputs; ++i) {
        const auto at = std::size_t(i);
        // An empty kind is one the enumeration lacks: it stays as stored.
        if (!p.m_strAIKind[at].isEmpty())
            ok &= image.SetBitsEnumName(PointField("Kind", i), p.m_strAIKind[at]);
        ok &= image.SetBits(PointField("Type", i), setup.role[at]);
        ok &= image.SetBits(PointField("Speed", i), p.m_nAISpeed[at]);
        ok &= image.SetFloat(PointField("atod_input_low", i), setup.inputLow[at]);
        ok &= image.SetFloat(PointField("atod_input_high", i), setup.inputHigh[at]);
        ok &= image.SetFloat(PointField("atod_output_low", i), setup.outputLow[at]);
        ok &= image.SetFloat(PointField("atod_output_high", i), setup.outputHigh[at]);
    }
    return ok;
}

void ReadSensorNames(const CHmrContext& context, std::array<QString, kInputs>& sensors)
{
    const ControllerData& c = context.m_CurrentController;
    // Reading into a temporary array keeps the caller's sensors intact when the project has no
    // data, and lets an empty name leave the former entry in place.
    std::array<QString, kInputs> read;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->ReadHMRSensorsData(c.Network_ID, c.Subnet_ID, c.Controller_ID,
                                                                 read.data()))
        for (std::size_t i = 0; i < read.size(); ++i)
            if (!read[i].isEmpty())
                sensors[i] = read[i];
}

bool WriteSensorNames(const CHmrContext& context, const std::array<QString, kInputs>& sensors)
{
    const ControllerData& c = context.m_CurrentController;
    // The input names are taken from the shared tables and just the sensors from the argument, so
    // an edited name must be in m_strAIName before this call.
    return m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->UpdateHMRSensorsData(c.Network_ID, c.Subnet_ID, c.Controller_ID,
                                                                      context.m_points.m_strAIName.data(),
                                                                      sensors.data()) != 0;
}

QStringList SensorList(const QString& kind)
{
    // The two fixed entries come first and do not depend on the database, so the list still offers
    // them when the catalogue is absent or has nothing for the kind.
    QStringList names{kUnconfiguredSensor, kCustomSensor};
    QStringList catalogue;
    if (m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetSensorNames(kType, kind, catalogue))
        names += catalogue;
    return names;
}

std::optional<SensorRanges> CatalogueSensorRanges(const QString& kind, const QString& sensor)
{
    SensorRanges r;
    // On a refused lookup the local ranges are dropped, so a caller gets either the full set or
    // nothing.
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetSensorDataForHmrAI(kType, kind, sensor, r.inputLow, r.inputHigh,
                                                                    r.outputLow, r.outputHigh))
        return std::nullopt;
    return r;
}

std::optional<RangeLimits> InputRangeLimits(const QString& kind, const QString& sensor)
{
    if (IsUnconfigured(kind) || IsUnconfiguredSensor(sensor))
        return std::nullopt;
    // A digital or custom sensor on a resistive input is limited to 6500, other resistive sensors
    // to 8000.
    if (Is(kind, "Resistive"))
        return IsDigitalSensor(sensor) || sensor == kCustomSensor ? RangeLimits{0, 6500} : RangeLimits{0, 8000};
    if (Is(kind, "Voltage"))
        return RangeLimits{0, 10};
    if (Is(kind, "20KNTC"))
        return RangeLimits{683.23f, 836581};
    // Reached by a kind that is configured but matches none of the three names exactly. It gets
    // the widest upper limit and a minimum of 0.
    return RangeLimits{0, 836581};
}

std::optional<RangeFailure> CheckInputRange(const QString& kind, const QString& sensor, float low, float high)
{
    const std::optional<RangeLimits> limits = InputRangeLimits(kind, sensor);
    // No limits means there is nothing to check, so an unconfigured kind or sensor passes with
    // whatever values it has.
    if (!limits)
        return std::nullopt;
    // The limits themselves are allowed. On a "Voltage" input 0 and 10 pass, while a high of 10.5
    // is reported as "High" with limits 0 and 10.
    const auto outside = [&](float value) { return value < limits->minimum || value > limits->maximum; };
    if (outside(low))
        return RangeFailure{QStringLiteral("Low"), IDC_INPUT_LOW, *limits};
    if (outside(high))
        return RangeFailure{QStringLiteral("High"), IDC_INPUT_HIGH, *limits};
    return std::nullopt;
}

QString RangeMessage(const RangeFailure& failure)
{
    // The message text takes three arguments in this order: the word, the minimum and the maximum.
    // For "20KNTC" the limits read 683.23 and 836581.00.
    return LoadString(IDS_AI_RANGE)
        .arg(failure.word, QString::asprintf("%.2f", double(failure.limits.minimum)),
             QString::asprintf("%.2f", double(failure.limits.maximum)));
}

QStringList Measures()
{
    QStringList names;
    CEngineeringUnit().GetMeasurementTypes(names);
    return QStringList{kNotAssigned} + names;
}

QString MeasureOfUnit(const QString& unit)
{
    if (unit.isEmpty() || unit == kNotAssigned)
        return kNotAssigned;
    const QString measure = CEngineeringUnit().GetGroupName(unit);
    // A unit the catalogue has no group for counts as not assigned, so callers do not get an empty
    // measure.
    return measure.isEmpty() ? kNotAssigned : measure;
}

QString DefaultNativeUnit(const QString& measure)
{
    return measure == kNotAssigned ? kNotAssigned : CEngineeringUnit().GetDefaultNativeUnit(measure);
}

int UnitCount(const QString& measure)
{
    if (measure == kNotAssigned)
        return 0;
    CEngineeringUnit units;
    QStringList names;
    units.GetUnitsByGroup(6, units.GetGroupIndex(measure), names);
    return int(names.size());
}

bool IsDefaultUnit(const QString& unit, const QString& measure, bool metric)
{
    const std::optional<pluginkit::DefaultUnits> units = pluginkit::ProjectDefaultUnits(measure);
    // Compares unit codes rather than names. A measure without project defaults gives false in
    // both systems.
    return units && UnitCode(unit) == (metric ? units->metric : units->british);
}

float ConvertOutput(float value, const QString& from, const QString& to)
{
    return Convert(value, from, to);
}

QString DefaultUnitName(const QString& measure, bool metric)
{
    const std::optional<pluginkit::DefaultUnits> units = pluginkit::ProjectDefaultUnits(measure);
    if (!units)
        return {};
    return CEngineeringUnit().GetUnitName(metric ? units->metric : units->british);
}

QString WithoutDefaultMark(const QString& unitsText)
{
    // "[default] psi" becomes "psi"; a text without the mark is returned as it is.
    return unitsText.startsWith(kDefaultMark) ? unitsText.mid(kDefaultMark.size()) : unitsText;
}

int UnitDecimals(const QString& unit)
{
    if (unit.isEmpty() || unit == kNotAssigned)
        return 0;
    const long decimals = CEngineeringUnit().GetPrecision(unit);
    // A precision outside 0 to 6 falls back to 0, so the result can be used directly as a printf
    // precision.
    return decimals >= 0 && decimals <= 6 ? int(decimals) : 0;
}

RangeUnitLabels UnitLabels(const QString& kind, const QString& sensor, const QString& unitsText, bool metric)
{
    const QString ohm = QStringLiteral("Ohm"), volt = QStringLiteral("V");
    // The named sensors are tested before the kind, because each of them fixes its own input unit
    // and measure.
    if (Is(sensor, "Temp_20KNTC") || Is(sensor, "Temp_PT3000"))
        return {ohm, DefaultUnitName(QStringLiteral("Temperature"), metric)};
    if (Is(sensor, "Hum_S4420B") || Is(sensor, "Hum_S4420C"))
        return {volt, DefaultUnitName(QStringLiteral("Percentage"), metric)};
    if (Is(sensor, "Enthalpy_S4410"))
        return {volt, DefaultUnitName(QStringLiteral("Enthalpy"), metric)};
    // A digital sensor has an input unit but no output label. The input label stays empty for a
    // kind other than "Resistive" or "Voltage".
    if (IsDigitalSensor(sensor))
        return {Is(kind, "Resistive") ? ohm : Is(kind, "Voltage") ? volt : QString(), {}};
    if (sensor == kCustomSensor) {
        const QString input = Is(kind, "Resistive") || Is(kind, "20KNTC") ? ohm : Is(kind, "Voltage") ? volt : QString();
        if (input.isEmpty())
            return {};
        // The mark has to go before the comparison and the return, otherwise it would show up in
        // the label beside the output range.
        const QString unit = WithoutDefaultMark(unitsText);
        return {input, unit == kNotAssigned ? QString() : unit};
    }
    return {};
}

Enabling EnablingOf(const QString& kind, const QString& sensor)
{
    if (IsUnconfigured(kind))
        return {};
    // Tested before the custom sensor, so a "20KNTC" input gets neither range fields nor a sensor
    // list, even with "CUSTOM" stored as its sensor.
    if (IsKind(kind, "20KNTC"))
        return {.networkRule = true, .advanced = true};
    // The custom sensor is the one case that opens the range fields and the measures; for the
    // others both stay false.
    if (sensor == kCustomSensor)
        return {true, true, true, true, true};
    if (IsUnconfiguredSensor(sensor) || Is(sensor, "Hum_S4420B") || Is(sensor, "Hum_S4420C"))
        return {.networkRule = true, .sensorList = true};
    // What remains is a configured kind with another sensor from the list. Members not named here
    // keep their default of false.
    return {.networkRule = true, .sensorList = true, .advanced = true};
}

NetworkRadios NetworkRadiosOf(const QString& kind, const std::array<short, kInputs>& roles, int shown)
{
    if (!IsKind(kind, "Resistive") && !IsKind(kind, "Voltage") && !IsKind(kind, "20KNTC"))
        return {};
    // Each outdoor role belongs to one input at a time. With role 1 on input index 2, the outdoor
    // temperature radio is closed while index 0 is shown and open while index 2 is shown, because
    // the shown input is skipped.
    const auto freeFor = [&](short role) {
        for (int i = 0; i < kInputs; ++i)
            if (i != shown && roles[std::size_t(i)] == role)
                return false;
        return true;
    };
    return {true, freeFor(OutdoorAirTemperature), freeFor(OutdoorHumidity)};
}

bool FastEnabled(int fastCount, bool shownStoredFast)
{
    // With two fast inputs counted, an input stored as Slow cannot choose Fast, but one stored as
    // Fast can still return to it after a change on the page.
    return fastCount < 2 || shownStoredFast;
}

QString DisplayUnit(const CHmrContext& context, int i)
{
    if (!HasUnitEntry(context, i))
        return kNotAssigned;
    const PointUnitTexts& texts = context.m_units.m_AIUnits.ElementAt(i);
    // Index 1 selects the metric text; any other value gives the British one.
    return context.m_nUnitsIndex == 1 ? texts.metric : texts.british;
}

namespace {

// Input i's outputs between its native and its display unit; none without a sensor.
void ConvertOutputs(const CHmrContext& context, AnalogInputSetup& setup, int i, bool toDisplay)
{
    const auto at = std::size_t(i);
    // The outputs are set to zero in both directions, so the values read from the image are lost
    // from the setup, and a later WriteInputConfig stores the zeros.
    if (IsUnconfiguredSensor(setup.sensor[at]) || !HasUnitEntry(context, i)) {
        setup.outputLow[at] = setup.outputHigh[at] = 0;
        return;
    }
    QString from = NativeUnit(context, i), to = DisplayUnit(context, i);
    // The same two units serve both directions. For the way back to native units they just change
    // places.
    if (!toDisplay)
        std::swap(from, to);
    // Each conversion rounds to the target unit's decimals, so a value taken to display units and
    // back need not match the stored one exactly.
    setup.outputLow[at] = Convert(setup.outputLow[at], from, to);
    setup.outputHigh[at] = Convert(setup.outputHigh[at], from, to);
}

} // namespace

void InputOutputsToDisplayUnits(const CHmrContext& context, AnalogInputSetup& setup, int i)
{
    ConvertOutputs(context, setup, i, true);
}

void OutputsToDisplayUnits(const CHmrContext& context, AnalogInputSetup& setup)
{
    for (int i = 0; i < kInputs; ++i)
        InputOutputsToDisplayUnits(context, setup, i);
}

void OutputsToNativeUnits(const CHmrContext& context, AnalogInputSetup& setup)
{
    for (int i = 0; i < kInputs; ++i)
        ConvertOutputs(context, setup, i, false);
}

QString UnitItem(const CHmrContext& context, int i)
{
    const auto at = std::size_t(i);
    if (IsUnconfigured(context.m_points.m_strAIKind[at]) || !HasUnitEntry(context, i))
        return extlists::UnitItem{QStringLiteral("Analog Input %1").arg(i + 1), kNotAssigned, 95, 95, 95}.Text();
    const PointUnitTexts& texts = context.m_units.m_AIUnits.ElementAt(i);
    CEngineeringUnit units;
    // The measure is found through the British unit name and then used for the defaults of both
    // systems.
    const QString measure = units.GetGroupName(texts.british);
    const int british = UnitCode(texts.british), metric = UnitCode(texts.metric);
    const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(measure);
    extlists::UnitItem item{extlists::RecordSafeText(context.m_points.m_strAIName[at]),
                            measure.isEmpty() ? kNotAssigned : measure, british, metric, UnitCode(texts.native)};
    // -1 replaces the code when the unit is the project's default. If the British code is the
    // default and the metric one is not, the item carries -1 and the real metric code. The native
    // code is kept as it is.
    if (defaults && british == defaults->british)
        item.british = -1;
    if (defaults && metric == defaults->metric)
        item.metric = -1;
    return item.Text();
}

void SetUnitCodes(CHmrContext& context)
{
    // Stops at the first input without a unit entry; the codes from there on keep their former
    // values.
    for (int i = 0; i < kInputs && HasUnitEntry(context, i); ++i)
        context.m_points.m_byAIUnit[std::size_t(i)] = std::uint8_t(UnitCode(NativeUnit(context, i)));
}

bool StoreUnitCodes(CHmrContext& context)
{
    // The shared codes are updated before the record is stored, so they stay changed even when
    // Store refuses.
    SetUnitCodes(context);
    extlists::ExtensionList list(context.m_CurrentController, vn::record::AnalogInputUnits, kInputs);
    // The loop covers the full input count, so inputs without units are written as placeholder
    // items and the record keeps one item per input.
    for (int i = 0; i < kInputs; ++i)
        list.SetItem(i, UnitItem(context, i));
    return list.Store();
}

void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    AnalogInputSetup setup;
    // Reading also overwrites the shared speeds with those of this image, so printing is not free
    // of side effects. The Speed row below relies on it.
    ReadInputConfig(context, context.FV(QStringLiteral("Analog_Input_Config")), setup);
    // The setup starts with empty sensor texts, so an input without a name in the project prints
    // an empty Sensor cell.
    ReadSensorNames(context, setup.sensor);
    const PointTables& p = context.m_points;
    std::vector<int> configured;
    for (int i = 0; i < kInputs; ++i)
        if (!IsUnconfigured(p.m_strAIKind[std::size_t(i)]))
            configured.push_back(i);
    if (configured.empty())
        return;

    static const char* const kSpeeds[] = {"Unconfigured", "Slow", "Fast"};
    static const char* const kRoles[] = {"None", "Outdoor Temp", "Outdoor Hum"};
    // Values 0 to 2 index the texts, so speed 2 prints "Fast". Anything else prints as its number
    // instead of reading past the array.
    const auto pick = [](const char* const* texts, short value) {
        return value >= 0 && value <= 2 ? QLatin1String(texts[value]) : QString::number(value);
    };
    platform::CReportTable table;
    // The ten rows must match the row headings and the cells list below in count and order.
    table.SetSize(10, int(configured.size()));
    QStringList headings;
    for (const int i : configured)
        headings << QStringLiteral("INPUT_%1").arg(i + 1);
    table.SetColumnHeadings(headings);
    table.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Speed"),
                          QStringLiteral("Network Sensor"), QStringLiteral("Input Low"), QStringLiteral("Input High"),
                          QStringLiteral("Output Low"), QStringLiteral("Output High"), QStringLiteral("Engg Unit"),
                          QStringLiteral("Sensor")});
    for (std::size_t c = 0; c < configured.size(); ++c) {
        const int i = configured[c];
        const auto at = std::size_t(i);
        const QString& kind = p.m_strAIKind[at];
        const QString inputUnit = Is(kind, "Resistive") || Is(kind, "20KNTC") ? QStringLiteral("Ohm")
                                  : Is(kind, "Voltage")                       ? QStringLiteral("V")
                                                                              : QString();
        const int inputDecimals = UnitDecimals(inputUnit);
        // Must run once per input and before its cells are built, as the outputs are printed
        // beside the display unit. The setup is local, so the converted values do not reach the
        // page.
        InputOutputsToDisplayUnits(context, setup, i);
        const QString display = DisplayUnit(context, i);
        const int outputDecimals = UnitDecimals(display);
        const QStringList cells{p.m_strAIName[at],
                                kind,
                                pick(kSpeeds, p.m_nAISpeed[at]),
                                pick(kRoles, setup.role[at]),
                                Fixed(setup.inputLow[at], inputDecimals) + QLatin1Char(' ') + inputUnit,
                                Fixed(setup.inputHigh[at], inputDecimals) + QLatin1Char(' ') + inputUnit,
                                Fixed(setup.outputLow[at], outputDecimals) + QLatin1Char(' ') + display,
                                Fixed(setup.outputHigh[at], outputDecimals) + QLatin1Char(' ') + display,
                                display,
                                setup.sensor[at]};
        // Row 0 and column 0 belong to the headings, hence the shift by one in both directions.
        for (int r = 0; r < cells.size(); ++r)
            table.GetRow(r + 1)[int(c) + 1] = cells[r];
    }
    writer.WriteTitle(QStringLiteral("Analog Inputs"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End Analog Inputs"), 70);
}

} // namespace vn36a::ai
