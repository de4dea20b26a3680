/*
 * Carries the Setpoints page's values between the thermostat's stored images and a plain structure
 * in the project's units, and prints them for the report. Read fills the structure and keeps
 * copies of what it showed; Write compares the setpoints, recovery fields and bump with those
 * copies and skips the unchanged ones. In between, Clamp, Normalise and ApplyRules bring the
 * values within range and in line with the chosen sensors and model. The metric flag has to be
 * right before any of this, because it selects the defaults, the limits and the conversions.
 */
#include "Setpoints.h"

#include "CConfigImage.h"
#include "CK2410Context.h"
#include "EnumLists.h"
#include "K2410Strings.h"
#include "SharedConfig.h"
#include "StoreUndo.h"
#include "ThermostatImages.h"

#include <algorithm>
#include <cmath>

namespace k2410 {

namespace {

const QString kSetpoints = QStringLiteral("nciSetpoints");
const QString kPoints = QStringLiteral("nciConfigPts");
const QString kConfig = QStringLiteral("nciConfig");
const QString kBypass = QStringLiteral("nciBypassTime");
constexpr int kWidth = 70;
// In degrees Fahrenheit; Read raises lower heating values to this when the project is not metric.
constexpr int kBritishHeatMin = 40;

// The order must match the first six entries of SetpointIndex, since Read and Write use one index
// for both.
const char* const kSetpointFields[6] = {"unoccupied_cool", "standby_cool", "occupied_cool",
                                        "unoccupied_heat", "standby_heat", "occupied_heat"};
// The order must match the pointers in Recovery, and the rates must start at entry 4 for IsRate.
const char* const kRecoveryFields[8] = {"clMinODTemp", "htMinODTemp", "clMaxODTemp", "htMaxODTemp",
                                        "clRateMin",   "clRateMax",   "htRateMin",   "htRateMax"};

// Degrees Fahrenheit (or a difference) as the project shows them, and back; whole numbers.
int ToShown(int fahrenheit, bool metric, bool difference)
{
    float value = float(fahrenheit);
    if (metric)
        ConvertTemperatureFloat(&value, true, difference);
    // Rounding to whole degrees lets several Fahrenheit values share one Celsius value: 66 and 67
    // both show as 19.
    return int(std::lround(value));
}

// Undoes ToShown only approximately in a metric project: a stored 67 shows as 19, and 19 comes
// back as 66.2, rounded to 66. Callers therefore have to skip values the user did not change.
int ToStored(int shown, bool metric, bool difference)
{
    float value = float(shown);
    if (metric)
        ConvertTemperatureFloat(&value, false, difference);
    return int(std::lround(value));
}

// Gives the loops in Read and Write access to the recovery members by the index of
// kRecoveryFields. The pointer leads into s itself, so writing through it changes the settings.
// The index is not checked and must be 0 to 7.
int* Recovery(SetpointsSettings& s, int i)
{
    int* fields[8] = {&s.coolOatMin, &s.heatOatMin, &s.coolOatMax, &s.heatOatMax,
                      &s.coolRateMin, &s.coolRateMax, &s.heatRateMin, &s.heatRateMax};
    return fields[i];
}

// Decides two things for a recovery field: a rate is converted as a difference, without the
// 32-degree offset, and is stored as an unsigned byte.
bool IsRate(int i)
{
    return i >= 4;
}

// The bump text as the Fahrenheit difference that goes into the image. In a metric project the
// result is capped at 10 after the conversion, so 6 degrees Celsius, which is 10.8 Fahrenheit,
// gives 10. Text that is not a number counts as 0.
int BumpField(const QString& text, bool metric)
{
    int value = text.toInt();
    if (metric) {
        ConvertTemperature(&value, false, true);
        value = std::min(value, 10);
    }
    return value;
}

} // namespace

// The values follow the member order: rate minimum and maximum, then outdoor temperature minimum
// and maximum. The metric set is the Fahrenheit one rounded, for example 20 degrees per hour to 11
// and -20 degrees to -29.
RecoveryLimits RecoveryLimits::Of(bool metric)
{
    return metric ? RecoveryLimits{0, 11, -29, 38} : RecoveryLimits{0, 20, -20, 100};
}

// Looks at one field alone and does not compare a minimum with its maximum. In Fahrenheit an
// outdoor temperature of 120 becomes 100 and a rate of 25 becomes 20.
void SetpointsSettings::Clamp(RecoveryField field)
{
    const RecoveryLimits l = Limits();
    const auto within = [](int& value, int low, int high) { value = std::clamp(value, low, high); };
    switch (field) {
    case RecoveryField::HeatOatMax: within(heatOatMax, l.oatMin, l.oatMax); break;
    case RecoveryField::HeatOatMin: within(heatOatMin, l.oatMin, l.oatMax); break;
    case RecoveryField::HeatRateMin: within(heatRateMin, l.rateMin, l.rateMax); break;
    case RecoveryField::HeatRateMax: within(heatRateMax, l.rateMin, l.rateMax); break;
    case RecoveryField::CoolRateMax: within(coolRateMax, l.rateMin, l.rateMax); break;
    case RecoveryField::CoolRateMin: within(coolRateMin, l.rateMin, l.rateMax); break;
    case RecoveryField::CoolOatMax: within(coolOatMax, l.oatMin, l.oatMax); break;
    case RecoveryField::CoolOatMin: within(coolOatMin, l.oatMin, l.oatMax); break;
    case RecoveryField::HighLimit: within(highLimit, RecoveryLimits::kHighLimitMin, RecoveryLimits::kHighLimitMax); break;
    }
}

void SetpointsSettings::Normalise()
{
    // Relies on HeatOatMax being the first enumerator and HighLimit the last, with no gaps; a new
    // field has to be placed between them to be clamped here.
    for (int field = int(RecoveryField::HeatOatMax); field <= int(RecoveryField::HighLimit); ++field)
        Clamp(RecoveryField(field));
    setpoints.Normalise();
}

// The outdoor sensor choice comes from the shared configuration, because it is made outside this
// structure. With the Fahrenheit defaults the rise is 85 - 75 = 10 for cooling and 70 - 55 = 15
// for heating.
QString SetpointsSettings::RecoveryText(bool cooling, const CK2410Context& context) const
{
    const bool outdoor = !MatchesStringId(context.m_shared.OutdoorSensorText, IDS_NONE);
    // The namespace prefix is required: inside the class the plain name finds this member and
    // hides the free function.
    if (cooling)
        return k2410::RecoveryText(true, setpoints[CoolUnoccupied] - setpoints[CoolOccupied], coolRateMin,
                                   coolRateMax, outdoor);
    return k2410::RecoveryText(false, setpoints[HeatOccupied] - setpoints[HeatUnoccupied], heatRateMin, heatRateMax,
                               outdoor);
}

// Returns which controls stay usable and also overwrites values that lose their meaning without a
// sensor, so calling it is not a mere query. It has to run again after a change of the humidity
// sensor, outdoor sensor or model.
SetpointsSettings::Controls SetpointsSettings::ApplyRules(const CK2410Context& context)
{
    const SharedConfig& shared = context.m_shared;
    Controls c;
    c.humidity = !MatchesStringId(shared.HumiditySensorText, IDS_NONE);
    if (c.humidity) {
        // The two lists follow their check boxes, so a list is usable only while its box is
        // ticked.
        c.minOnList = minOn;
        c.resetList = reset;
    } else {
        // The boxes minOn and reset keep their state here; only their lists are switched off and
        // the values behind them reset. StoreConfigFields drops the boxes when there is no sensor.
        c.minOnList = c.resetList = false;
        minOnTime = LoadString(IDS_FIVE);
        // The reset temperature is kept but still capped, because Write stores it whether or not a
        // humidity sensor is chosen.
        CapResetTemperature();
        highLimit = 65;
    }
    c.outdoor = !MatchesStringId(shared.OutdoorSensorText, IDS_NONE);
    if (!c.outdoor) {
        // The two minimum ramp rates are left alone, since they apply without an outdoor sensor as
        // well.
        const SetpointsSettings d = Defaults(metric);
        coolOatMin = d.coolOatMin;
        heatOatMin = d.heatOatMin;
        coolOatMax = d.coolOatMax;
        heatOatMax = d.heatOatMax;
        coolRateMax = d.coolRateMax;
        heatRateMax = d.heatRateMax;
    }
    c.reheat = !MatchesStringId(shared.ModelTypeText, IDS_K2410H1017);
    if (!c.reheat)
        reheat = false;
    return c;
}

// Sets the unit flag on both setpoint sets too, because each picks its ranges from its own flag.
// The last two setpoints, the high limit and the texts stay zero or empty until Read or a rule
// fills them.
SetpointsSettings SetpointsSettings::Defaults(bool metric)
{
    SetpointsSettings s;
    s.metric = metric;
    s.setpoints.metric = s.stored.metric = metric;
    if (metric) {
        s.setpoints.values = {29, 26, 24, 13, 19, 21, 0, 0};
        s.coolRateMax = 3, s.coolRateMin = 2, s.heatRateMax = 4, s.heatRateMin = 3;
        // Min and Max refer to the ramp, not to the temperature: cooling ramps slowest at 32
        // degrees and fastest at 21, so coolOatMin is rightly the larger number.
        s.coolOatMax = 21, s.coolOatMin = 32, s.heatOatMax = 4, s.heatOatMin = -18;
    } else {
        s.setpoints.values = {85, 78, 75, 55, 67, 70, 0, 0};
        s.coolRateMax = 6, s.coolRateMin = 3, s.heatRateMax = 8, s.heatRateMin = 5;
        s.coolOatMax = 70, s.coolOatMin = 90, s.heatOatMax = 40, s.heatOatMin = 0;
    }
    return s;
}

// Works through three images in turn and stops at the first that is unknown or not stored; fields
// taken from the earlier ones keep their new values. The boxes minOn, reheat and reset are not
// filled here.
bool SetpointsSettings::Read(const CK2410Context& context)
{
    metric = setpoints.metric = stored.metric = context.Metric();
    const pluginkit::CConfigImage nv = pluginkit::CConfigImage::NV(context.m_CurrentController, kSetpoints);
    if (!nv.IsKnown() || !nv.IsStored())
        return false;
    for (int i = 0; i < 6; ++i) {
        // The words hold hundredths of a degree Celsius, so it is the Fahrenheit project that
        // needs a conversion here: 2388 is 23.88 degrees, which shows as 75.
        float value = float(nv.Word(QLatin1String(kSetpointFields[i]))) * 0.01f;
        if (!metric)
            ConvertTemperatureFloat(&value, false, false);
        int shown = int(std::lround(value));
        if (!metric && i >= HeatUnoccupied && shown < kBritishHeatMin)
            shown = kBritishHeatMin;
        // Both copies take the raised heating value, so the raise by itself does not count as a
        // change in Write.
        setpoints[i] = stored[i] = shown;
    }
    const pluginkit::CConfigImage points = pluginkit::CConfigImage::FV(context.m_CurrentController, kPoints);
    if (!points.IsKnown() || !points.IsStored())
        return false;
    // Unlike the six setpoints above, these two limits are bytes in whole degrees Fahrenheit, so
    // here the metric project converts.
    int minHeat = ToShown(points.Byte(QStringLiteral("setPtMinHeat")), metric, false);
    if (!metric && minHeat < kBritishHeatMin)
        minHeat = kBritishHeatMin;
    setpoints[MinHeatOccupied] = stored[MinHeatOccupied] = minHeat;
    setpoints[MaxCoolOccupied] = stored[MaxCoolOccupied] =
        ToShown(points.Byte(QStringLiteral("setPtMaxCool")), metric, false);
    highLimit = points.Byte(QStringLiteral("humidHighLimit"));
    for (int i = 0; i < 8; ++i) {
        const QString field = QLatin1String(kRecoveryFields[i]);
        // Outdoor temperatures can be below zero and need the signed read: -20 taken as an
        // unsigned byte would be 236.
        const int raw = IsRate(i) ? int(points.Byte(field)) : int(points.SignedByte(field));
        *Recovery(*this, i) = recoveryStored[std::size_t(i)] = ToShown(raw, metric, IsRate(i));
    }
    minOnTime = QString::number(points.Byte(QStringLiteral("humMinOnReset")));
    // Converted as a difference, so 3 degrees Fahrenheit shows as 2 rather than as a temperature
    // below freezing.
    resetTemperature = QString::number(ToShown(points.Byte(QStringLiteral("humTempReset")), metric, true));

    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(context.m_CurrentController, kConfig);
    if (!config.IsKnown() || !config.IsStored())
        return false;
    int bumpValue = config.Bits(QStringLiteral("dLCBump"));
    if (metric)
        ConvertTemperature(&bumpValue, true, true);
    bump = bumpStored = QString::number(bumpValue);
    // The field counts steps of ten seconds: 3 shows as 30. Storing divides by ten and drops the
    // remainder, so 35 would be stored as 3.
    seqStart = QString::number(config.Bits(QStringLiteral("SeqStartDelay")) * 10);
    // The field holds the hours less one, so 0 means one hour; both storing methods subtract the
    // one again.
    overrideHours = QString::number(config.Bits(QStringLiteral("tempOvrdTime")) + 1);
    return true;
}

// Changes only the given image and leaves bumpStored alone, so Write still sees a changed bump as
// changed.
void SetpointsSettings::StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const
{
    config.SetBits(QStringLiteral("dLCBump"), short(BumpField(bump, metric)));
    config.SetBits(QStringLiteral("SeqStartDelay"), short(seqStart.toInt() / 10));
    config.SetBits(QStringLiteral("tempOvrdTime"), short(overrideHours.toInt() - 1));
    const bool humidity = !MatchesStringId(context.m_shared.HumiditySensorText, IDS_NONE);
    // A box that is still ticked is stored as off when no humidity sensor is chosen.
    config.SetBits(QStringLiteral("dehumidMinOn"), humidity && minOn);
    config.SetBits(QStringLiteral("dehumidReheat"), humidity && reheat);
    config.SetBits(QStringLiteral("dehumidReset"), humidity && reset);
}

// The copies are handed to RestoreIfRefused before any of them is overwritten, so that a refused
// store brings back the earlier values. The method returns at the first image it cannot get, with
// the fields of the images before it already set.
bool SetpointsSettings::Write(pluginkit::CImageSet& images)
{
    // Written only when they differ from these; a refused store writes them again.
    pluginkit::RestoreIfRefused(stored);
    pluginkit::RestoreIfRefused(recoveryStored);
    pluginkit::RestoreIfRefused(bumpStored);

    pluginkit::CConfigImage* nv = ImageToStore(images, kSetpoints);
    if (!nv)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (setpoints[i] == stored[i])
            continue;
        float celsius = float(setpoints[i]);
        if (!metric)
            ConvertTemperatureFloat(&celsius, true, false);
        // The cut to whole hundredths does no harm, because Read rounds to whole degrees: 75
        // Fahrenheit is 23.8889 Celsius, stored as 2388 and shown as 75 again.
        nv->SetWord(QLatin1String(kSetpointFields[i]), std::uint16_t(int(celsius * 100.0f)));
        stored[i] = setpoints[i];
    }

    pluginkit::CConfigImage* points = ImageToStore(images, kPoints);
    if (!points)
        return false;
    // The first pair fixes the element type that the braces of the second one are converted to.
    for (const auto& [index, field] : {std::pair{MinHeatOccupied, "setPtMinHeat"}, {MaxCoolOccupied, "setPtMaxCool"}})
        if (setpoints[index] != stored[index]) {
            points->SetByte(QLatin1String(field), std::uint8_t(ToStored(setpoints[index], metric, false)));
            stored[index] = setpoints[index];
        }
    // A percentage has no unit to convert, so it is written without comparing it first.
    points->SetByte(QStringLiteral("humidHighLimit"), std::uint8_t(highLimit));
    for (int i = 0; i < 8; ++i) {
        const int value = *Recovery(*this, i);
        if (value == recoveryStored[std::size_t(i)])
            continue;
        // In a metric project a rate of 5 shows as 3 and returns as 5.4, rounded to 5, but other
        // values shift; the comparison above keeps untouched ones exact.
        const int raw = ToStored(value, metric, IsRate(i));
        const QString field = QLatin1String(kRecoveryFields[i]);
        if (IsRate(i))
            points->SetByte(field, std::uint8_t(raw));
        else
            points->SetSignedByte(field, std::int8_t(raw));
        recoveryStored[std::size_t(i)] = value;
    }
    points->SetByte(QStringLiteral("humMinOnReset"), std::uint8_t(minOnTime.toInt()));
    points->SetByte(QStringLiteral("humTempReset"), std::uint8_t(ToStored(resetTemperature.toInt(), metric, true)));

    pluginkit::CConfigImage* config = ImageToStore(images, kConfig);
    if (!config)
        return false;
    // Compared as text, exactly as Read formatted it. The three dehumidification bits are not set
    // in this method; WriteSharedConfig sets them from the shared configuration.
    if (bump != bumpStored) {
        config->SetBits(QStringLiteral("dLCBump"), short(BumpField(bump, metric)));
        bumpStored = bump;
    }
    config->SetBits(QStringLiteral("SeqStartDelay"), short(seqStart.toInt() / 10));
    config->SetBits(QStringLiteral("tempOvrdTime"), short(overrideHours.toInt() - 1));

    pluginkit::CConfigImage* bypass = ImageToStore(images, kBypass);
    if (!bypass)
        return false;
    // The bypass time repeats the override hours in minutes, so 3 hours give 180 here and 2 in
    // tempOvrdTime; the two must be written together to agree.
    bypass->SetWord(kBypass, std::uint16_t(overrideHours.toInt() * 60));
    return true;
}

void WriteSetpointsSummary(CK2410Context& context, platform::CReportWriter& writer)
{
    SetpointsSettings s = SetpointsSettings::Defaults(context.Metric());
    writer.WriteTitle(QStringLiteral("Setpoints Page"), kWidth);
    // The result is not tested: whatever Read does not reach is printed as Defaults left it.
    s.Read(context);
    const SharedConfig& shared = context.m_shared;
    const QString unit = LoadString(context.Metric() ? IDS_DEG_C : IDS_DEG_F);
    const QString rate = LoadString(context.Metric() ? IDS_C_PER_HOUR : IDS_F_PER_HOUR);
    const auto degrees = [&](int value) { return QStringLiteral("%1 %2").arg(value).arg(unit); };
    const auto perHour = [&](int value) { return QStringLiteral("%1 %2").arg(value).arg(rate); };
    const auto line = [&](const char* label, const QString& value) {
        writer.WriteLabelColonValue(QLatin1String(label), value, 1);
    };
    writer.WriteHeading(QStringLiteral("Setpoints"), 0);
    line("Cool Unoccupied Stpt", degrees(s.setpoints[CoolUnoccupied]));
    line("Cool Stdby Stpt", degrees(s.setpoints[CoolStandby]));
    line("Cool Occupied Stpt", degrees(s.setpoints[CoolOccupied]));
    line("Heat Occupied Stpt", degrees(s.setpoints[HeatOccupied]));
    line("Heat Standby Stpt", degrees(s.setpoints[HeatStandby]));
    line("Heat UnOcc Stpt", degrees(s.setpoints[HeatUnoccupied]));
    line("Min Heat Occupied Stpt", degrees(s.setpoints[MinHeatOccupied]));
    line("Max Cool Occ Limit", degrees(s.setpoints[MaxCoolOccupied]));
    writer.WriteHeading(QStringLiteral("Energy Management"), 0);
    line("Demand Limit Control Bump", QStringLiteral("%1 %2").arg(s.bump, unit));
    line("Power Failure Seq Start", QStringLiteral("%1 Sec").arg(s.seqStart));
    if (!MatchesStringId(shared.HumiditySensorText, IDS_NONE)) {
        const QString notSelected = QStringLiteral("Not Selected");
        writer.WriteHeading(QStringLiteral("Dehumidification"), 0);
        // The second percent sign has no digit after it, so arg leaves it in the text as the unit.
        line("Dehumidification High Limit", QStringLiteral("%1 %").arg(s.highLimit));
        // The three choices come from the shared configuration because Read does not fill the
        // matching boxes in s.
        line("Min On Time", shared.dehumidMinOn ? QStringLiteral("%1 Minutes").arg(s.minOnTime) : notSelected);
        if (!MatchesStringId(shared.ModelTypeText, IDS_K2410H1017))
            line("Reheat", shared.dehumidReheat ? QStringLiteral("Enabled") : notSelected);
        line("Reset Temp Stpt", shared.dehumidReset ? QStringLiteral("%1 %2").arg(s.resetTemperature, unit) : notSelected);
    }
    line("Bypass", QStringLiteral("%1 Hrs").arg(s.overrideHours));
    writer.WriteHeading(QStringLiteral("Recovery"), 0);
    if (!MatchesStringId(shared.OutdoorSensorText, IDS_NONE)) {
        line("Cool OAT@Min Ramp", degrees(s.coolOatMin));
        line("Heat OAT@Min Ramp", degrees(s.heatOatMin));
        line("Cool OAT@Max Ramp", degrees(s.coolOatMax));
        line("Heat OAT@Max Ramp", degrees(s.heatOatMax));
        line("Cool Max Ramp Rate", perHour(s.coolRateMax));
        line("Heat Max Ramp Rate", perHour(s.heatRateMax));
    }
    // Printed without an outdoor sensor too, matching ApplyRules, which keeps the minimum rates in
    // that case.
    line("Cool Min Ramp Rate", perHour(s.coolRateMin));
    line("Heat Min Ramp Rate", perHour(s.heatRateMin));
    writer.WriteBanner(QStringLiteral("End of Setpoints Page"), kWidth);
}

} // namespace k2410
