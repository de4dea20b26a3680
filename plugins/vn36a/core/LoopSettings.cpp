/*
 * Fills a loop's records from the project's configuration images and converts their values between
 * the stored unit and the unit shown. The readers take a loop index counted from 0 and build image
 * and field names from it; most values sit in one runtime image shared by the loops, the rest in
 * other images. A LoopSensor settles its units once, in its constructor, and Shown and Stored then
 * convert in either direction. KeptValues serves the way back: while an edit still shows what it
 * opened with, the value first read is returned, so rounding for display does not shift it.
 */
#include "LoopSettings.h"

#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "KeptSteps.h"
#include "LocalPoints.h"
#include "PointTexts.h"
#include "TrendTable.h"
#include "UnitView.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vn36a {

using pluginkit::CConfigImage;

namespace {

constexpr const char* kRuntime = "Flex_ThermSt_Runtime";

// The caller picks the base of n: the runtime fields count loops from 1, the load assignment from
// 0.
QString Field(const char* stem, int n)
{
    return CConfigImage::Indexed(QLatin1String(stem), n);
}
const CConfigImage& Runtime(pluginkit::CImageSet& images)
{
    return images.Image(QLatin1String(kRuntime));
}
// LoopConfiguration numbers the loops from 1, hence the + 1 on the index.
const CConfigImage& Config(pluginkit::CImageSet& images, int loopIndex)
{
    return images.Image(models::vn36a::LoopConfiguration(models::Loop::Control, loopIndex + 1));
}
// Reads through a short and then narrows to T, so T must be wide enough for the field: 300 would
// come out of a std::uint8_t as 44. A field the read leaves untouched gives 0.
template <class T> T Bits(const CConfigImage& image, const QString& field)
{
    short bits = 0;
    image.ReadBits(field, bits);
    return T(bits);
}

} // namespace

// The bit fields are assigned whatever the read does, while the others are read straight into the
// record, so one that Read does not fill keeps the value p came in with.
void ReadFlexParameters(CHmrContext& context, pluginkit::CImageSet& images, int loopIndex, FlexLoopParameters& p)
{
    const int n = loopIndex + 1;
    const CConfigImage& runtime = Runtime(images);
    p.auxOutput = Bits<std::uint8_t>(runtime, Field("AuxDO_", n));
    runtime.Read(Field("FlexThrng_", n), p.throttlingRange);
    runtime.Read(Field("FlexIGain_", n), p.integralGain);
    runtime.Read(Field("FlexDGain_", n), p.derivativeGain);
    runtime.Read(Field("MinOnTime_", n), p.minOnTime);
    runtime.Read(Field("MinOffTime_", n), p.minOffTime);
    p.overridePriority = Bits<std::uint8_t>(runtime, Field("OverridePrio_", n));
    p.disableInput = Bits<std::uint8_t>(runtime, Field("DirRevDisableDi_", n));
    const CConfigImage& config = Config(images, loopIndex);
    p.directReverse = Bits<std::uint8_t>(config, QStringLiteral("DirectReverse"));
    p.zeroFifty = Bits<std::uint8_t>(config, QStringLiteral("ZeroFifty"));
    // Both points start out equal, so a later difference between them is an edit. Without a point
    // from the project, edited keeps what the caller had in it.
    if (ReadSystemSwitchPoint(context, images, n, p.stored))
        p.edited = p.stored;
    p.loaded = true;
}

void ReadThermostatParameters(pluginkit::CImageSet& images, int loopIndex, ThermostatParameters& p)
{
    const int n = loopIndex + 1;
    const CConfigImage& runtime = Runtime(images);
    p.auxOutput = Bits<std::uint8_t>(runtime, Field("AuxDO_", n));
    runtime.Read(Field("MinOnTime_", n), p.minOnTime);
    runtime.Read(Field("MinOffTime_", n), p.minOffTime);
    p.overridePriority = Bits<std::uint8_t>(runtime, Field("OverridePrio_", n));
    p.disableInput = Bits<std::uint8_t>(runtime, Field("DirRevDisableDi_", n));
    const CConfigImage& config = Config(images, loopIndex);
    p.reversingValve = Bits<std::uint8_t>(config, QStringLiteral("rValve"));
    // Stored as cycles per hour; a stored 0 or 1 reads as the first entry.
    p.heatCycles = std::uint8_t(std::max(0, Bits<int>(config, QStringLiteral("CyclesHeat")) - 2));
    // The subtraction is done in int, so a small value goes below zero and is caught by max
    // instead of wrapping in the unsigned byte: 6 gives entry 4, 2 gives 0, and 1 gives -1 and so
    // 0.
    p.coolCycles = std::uint8_t(std::max(0, Bits<int>(config, QStringLiteral("CyclesCool")) - 2));
    p.fanOnOff = Bits<std::uint8_t>(config, QStringLiteral("FanOnOff"));
    p.loaded = true;
}

// Leaves the loaded flag alone; ReadFlexResetParameters sets it on the same record, so a complete
// record takes both calls. The image name counts loops from 0, unlike the runtime fields.
void ReadFlexSetpoints(pluginkit::CImageSet& images, int loopIndex, FlexLoopSetpoints& s)
{
    const CConfigImage& nv = images.Image(QStringLiteral("nciFlexSetPt_%1").arg(loopIndex));
    nv.Read(QStringLiteral("FlexSetPtOcc"), s.occupied);
    nv.Read(QStringLiteral("FlexSetPtStby"), s.standby);
    nv.Read(QStringLiteral("FlexSetPtUnOcc"), s.unoccupied);
}

void ReadFlexResetParameters(pluginkit::CImageSet& images, int loopIndex, FlexLoopSetpoints& s)
{
    const int n = loopIndex + 1;
    const CConfigImage& runtime = Runtime(images);
    runtime.Read(Field("FlexMaxResetSensor_", n), s.maxResetSensor);
    runtime.Read(Field("FlexZeroResetSensor_", n), s.zeroResetSensor);
    runtime.Read(Field("FlexResetMaxAmount_", n), s.maxResetAmount);
    // Read as the 16-bit integer it is stored as and converted afterwards; a float holds each such
    // value exactly.
    std::uint16_t bypass = 0;
    runtime.Read(Field("BypassTime_", n), bypass);
    s.bypassTime = float(bypass);
    s.offWhenUnoccupied = Bits<std::uint16_t>(runtime, Field("OnOffUnOcc_", n));
    s.loaded = true;
}

// Fills only the six set points. The loaded flag comes from ReadThermostatResetParameters, as with
// the flexible loop's pair of readers.
void ReadThermostatSetpoints(pluginkit::CImageSet& images, int loopIndex, ThermostatSetpoints& s)
{
    const CConfigImage& nv = images.Image(QStringLiteral("nciTempSetPts_%1").arg(loopIndex));
    // Each field name is tied to the member it fills, so the order of the rows is free but the two
    // halves of a row must stay together.
    const std::pair<const char*, float*> fields[] = {
        {"OccHeatStPt", &s.occupiedHeat}, {"StbyHeatStPt", &s.standbyHeat}, {"UnOccHeatStPt", &s.unoccupiedHeat},
        {"OccCoolStPt", &s.occupiedCool}, {"StbyCoolStPt", &s.standbyCool}, {"UnOccCoolStPt", &s.unoccupiedCool}};
    for (const auto& [field, value] : fields) {
        std::int16_t hundredths = 0;
        // A stored 2150 becomes 21.5. The test matters here: without it a failed read would
        // overwrite the set point with 0 degrees, which looks like a real value.
        if (nv.Read(QLatin1String(field), hundredths))
            *value = float(hundredths * 0.01);
    }
}

void ReadThermostatResetParameters(pluginkit::CImageSet& images, int loopIndex, ThermostatSetpoints& s)
{
    const int n = loopIndex + 1;
    const CConfigImage& runtime = Runtime(images);
    // The stems end in an underscore because Field adds the loop number, counted from 1, to them.
    const std::pair<const char*, float*> fields[] = {
        {"ThermHeatMaxResetSensor_", &s.heatMaxResetSensor}, {"ThermHeatZeroResetSensor_", &s.heatZeroResetSensor},
        {"ThermHeatResetMaxAmount_", &s.heatMaxResetAmount}, {"ThermCoolMaxResetSensor_", &s.coolMaxResetSensor},
        {"ThermCoolZeroResetSensor_", &s.coolZeroResetSensor}, {"ThermCoolResetMaxAmount_", &s.coolMaxResetAmount}};
    for (const auto& [stem, value] : fields)
        runtime.Read(Field(stem, n), *value);
    std::uint16_t bypass = 0;
    runtime.Read(Field("BypassTime_", n), bypass);
    s.bypassTime = bypass;
    s.loaded = true;
}

void ReadFlexRecovery(pluginkit::CImageSet& images, int loopIndex, FlexLoopRecovery& r)
{
    const int n = loopIndex + 1;
    const CConfigImage& runtime = Runtime(images);
    runtime.Read(Field("FlexRecMinSensor_", n), r.minRampSensor);
    runtime.Read(Field("FlexRecMinRamp_", n), r.minRamp);
    runtime.Read(Field("FlexRecMaxSensor_", n), r.maxRampSensor);
    runtime.Read(Field("FlexRecMaxRamp_", n), r.maxRamp);
    runtime.Read(Field("FlexSetBckRamp_", n), r.setbackRamp);
    r.loaded = true;
}

void ReadThermostatRecovery(pluginkit::CImageSet& images, int loopIndex, ThermostatRecovery& r)
{
    const int n = loopIndex + 1;
    const CConfigImage& runtime = Runtime(images);
    // Heat and cool ramps have the same five fields each; a row that pairs a heat stem with a cool
    // member would compile and go unnoticed.
    const std::pair<const char*, float*> fields[] = {
        {"ThermHeatMaxRamp_", &r.heatMaxRamp},         {"ThermHeatMinRamp_", &r.heatMinRamp},
        {"ThermHeatMaxSensor_", &r.heatMaxRampSensor}, {"ThermHeatMinSensor_", &r.heatMinRampSensor},
        {"ThermHeatSetBckRamp_", &r.heatSetbackRamp},  {"ThermCoolMaxRamp_", &r.coolMaxRamp},
        {"ThermCoolMinRamp_", &r.coolMinRamp},         {"ThermCoolMaxSensor_", &r.coolMaxRampSensor},
        {"ThermCoolMinSensor_", &r.coolMinRampSensor}, {"ThermCoolSetBckRamp_", &r.coolSetbackRamp}};
    for (const auto& [stem, value] : fields)
        runtime.Read(Field(stem, n), *value);
    r.loaded = true;
}

// The two fields count differently: for loop index 2 the bump is number 3 in the runtime image and
// the load is number 2 in the load assignment.
void ReadDlcSettings(pluginkit::CImageSet& images, int loopIndex, LoopDlcSettings& d)
{
    Runtime(images).Read(Field("DlcBump_", loopIndex + 1), d.bump);
    images.Image(QStringLiteral("Load_Assignment_File")).Read(Field("FTLoop_", loopIndex), d.load);
    d.loaded = true;
}

QString DifferenceText(int displayUnit, const QString& unitName)
{
    return GetDeltaUnitText(displayUnit, unitName);
}

// Goes through text so that the number equals the one displayed: 3.14159 at 2 decimals gives 3.14.
// A negative precision is raised to 0, since printf rules would take it as not given and print 6
// decimals. Infinity and NaN pass through unchanged.
float RoundedTo(float value, int precision)
{
    if (!std::isfinite(value))
        return value;
    return QString::asprintf("%.*f", std::max(0, precision), double(value)).toFloat();
}

// Settles name, units and decimals in that order, because the unit depends on whether the name
// stands for a configured point. An early return leaves m_converts false, and Shown and Stored
// then hand values through unchanged.
LoopSensor::LoopSensor(CHmrContext& context, const LoopIOPoints& points, LoopPoint which, bool thermostat)
{
    const auto s = std::size_t(which);
    // Only these three sensors have a unit code kept with the points; another point starts without
    // a unit.
    m_storedUnit = which == MainSensor       ? points.controlUnit
                   : which == RecoverySensor ? points.recoveryUnit
                   : which == ResetSensor    ? points.resetUnit
                                             : unitcode::None;
    const bool remote = points.editedRemote[s] != 0;
    m_name = remote ? points.editedName[s] : LocalPointText(context, points.editedCode[s]);
    if (m_name.isEmpty())
        m_name = kUnconfiguredPoint;
    // An empty name was replaced just above, so this one test covers both a missing point and one
    // whose text spells the placeholder in any case.
    m_unconfigured = m_name.compare(kUnconfiguredPoint, Qt::CaseInsensitive) == 0;
    const bool metric = context.m_nUnitsIndex == 1;
    CEngineeringUnit units;
    // Must come before the general test for an unconfigured sensor, which would return without a
    // unit and leave the thermostat's degrees unconverted.
    if (thermostat && m_unconfigured) {
        m_storedUnit = unitcode::None;
        // The project's temperature unit; the values kept in degrees C.
        m_nativeUnit = unitcode::Celsius;
        // A first choice that the project's own default for temperatures replaces where there is
        // one.
        m_displayUnit = pluginkit::ProjectDisplayUnit(unitcode::Celsius, metric);
        if (const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(
                QStringLiteral("Temperature")))
            m_displayUnit = metric ? defaults->metric : defaults->british;
        // Without a usable display unit the sensor behaves like one with no unit: values stay in
        // degrees C, with no unit text and the default 4 decimals.
        m_converts = units.IsValidIndex(m_displayUnit) && m_displayUnit != unitcode::None;
        if (!m_converts) {
            m_displayUnit = unitcode::None;
            return;
        }
        m_unitText = units.GetUnitName(m_displayUnit);
        m_decimals = int(units.GetPrecision(unsigned(m_displayUnit)));
        return;
    }
    // A sensor not configured has no unit, whatever unit code its loop keeps for it.
    if (m_unconfigured) {
        m_storedUnit = unitcode::None;
        return;
    }
    const CHmrPointUnit unit(remote ? 1 : 0, m_name, m_storedUnit);
    if (!unit.IsValid() || unit.GetDisplayUnit() == unitcode::None)
        return;
    m_converts = true;
    m_nativeUnit = unit.GetNativeUnit();
    unit.GetUnitName(m_unitText);
    // The display unit is looked up again by its name, so that code and text agree; the
    // descriptor's own code serves where the lookup finds no positive index.
    m_displayUnit = units.GetUnitIndex(m_unitText);
    if (m_displayUnit <= 0)
        m_displayUnit = unit.GetDisplayUnit();
    m_decimals = unit.Decimals();
}

// With absolute set, 20 degrees C show as 68 degrees F; as a difference the same 20 show as 36,
// because the offset of 32 is left out.
float LoopSensor::Shown(float stored, bool absolute) const
{
    if (!m_converts)
        return stored;
    const pluginkit::UnitView view{.native = m_nativeUnit, .display = m_displayUnit, .precision = m_decimals,
                                   .asDifference = !absolute};
    return RoundedTo(float(view.Shown(stored)), m_decimals);
}

// Must get the same absolute flag as the Shown call it reverses, or the unit's offset is added or
// removed once too often.
float LoopSensor::Stored(float shown, bool absolute) const
{
    if (!m_converts)
        return shown;
    const pluginkit::UnitView view{.native = m_nativeUnit, .display = m_displayUnit, .precision = m_decimals,
                                   .asDifference = !absolute};
    return float(view.Native(shown));
}

// Take the decimals for a ramp from this result and not from Decimals(): they belong to the
// per-hour view.
PerHourUnit LoopSensor::PerHour() const
{
    if (!m_converts)
        return {};
    const pluginkit::UnitView view =
        pluginkit::UnitView{.native = m_nativeUnit, .display = m_displayUnit, .precision = m_decimals}.PerHour();
    return {view.Label(), view.precision};
}

// A second call with the same id replaces the earlier entry.
void KeptValues::Keep(int id, float stored, float shown, int decimals)
{
    m_kept[id] = Kept{stored, shown, decimals};
}

// An id that was not kept, or was forgotten, has nothing to go back to and takes the converted
// value.
float KeptValues::Stored(int id, float shown, float converted) const
{
    const auto kept = m_kept.find(id);
    if (kept == m_kept.end())
        return converted;
    // NaN compares unequal to itself, so such a value cannot go through the comparison of shown
    // numbers below. It stays as stored until the edit holds a finite number.
    if (!std::isfinite(kept->second.shown))
        return std::isfinite(shown) ? converted : kept->second.stored;
    pluginkit::CKeptSteps steps;
    // The helper works on integers, so both floats travel as their 32-bit patterns (1.0 as
    // 0x3F800000) and are cast back unchanged. A numeric conversion here would cut off the
    // fraction.
    steps.Keep(QString(), std::bit_cast<std::uint32_t>(kept->second.stored), kept->second.shown, kept->second.decimals);
    return std::bit_cast<float>(
        std::uint32_t(steps.Raw(QString(), shown, std::bit_cast<std::uint32_t>(converted))));
}

} // namespace vn36a
