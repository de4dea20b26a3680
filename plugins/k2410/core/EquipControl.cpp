#include "EquipControl.h"

#include "CConfigImage.h"
#include "CK2410Context.h"
#include "EnumLists.h"
#include "K2410Strings.h"
#include "SharedConfig.h"
#include "StoreUndo.h"
#include "ThermostatImages.h"

#include <cmath>

namespace k2410 {

namespace {

const QString kConfig = QStringLiteral("nciConfig");
const QString kPoints = QStringLiteral("nciConfigPts");
constexpr int kWidth = 70;

// A stored whole degree Fahrenheit as the project shows it.
int Shown(int fahrenheit, bool metric)
{
    float value = float(fahrenheit);
    if (metric)
        ConvertTemperatureFloat(&value, true, false);
    return int(std::lround(value));
}

int Stored(int shown, bool metric)
{
    float value = float(shown);
    if (metric)
        ConvertTemperatureFloat(&value, false, false);
    return int(std::lround(value));
}

QString List(int id)
{
    return LoadString(id);
}

} // namespace

EquipLimits EquipLimits::Of(bool metric)
{
    if (metric)
        return {21, 43, 2, 7, -40, 49, 18, 60, 3, 16, 1, 17};
    return {70, 110, 35, 45, -40, 120, 65, 140, 35, 60, 1, 30};
}

bool EquipControlSettings::Read(const CK2410Context& context)
{
    metric = context.Metric();
    const pluginkit::CEnumStringTable& table = context.EnumTable();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(context.m_CurrentController, kConfig);
    if (!config.IsKnown() || !config.IsStored())
        return false;
    const auto text = [&](const char* field, int list) {
        return table.GetTextFromValue(config.Bits(QLatin1String(field)), List(list));
    };
    fanOnHeat = text("fanOnHeat", IDS_LIST_FAN_OPERATION);
    extendFanHeat = text("extendFanHeat", IDS_LIST_EXTEND_HEAT);
    heatResponse = text("heatResponse", IDS_LIST_HEAT_CYCLING);
    extendFanCool = text("extendFanCool", IDS_LIST_COOL_EXT_FAN);
    coolResponse = text("coolResponse", IDS_LIST_COOL_CYCLING);
    heatOnly = config.Bits(QStringLiteral("antAuthHeatAndCool")) == 0;
    anticAuthority = config.Bits(QStringLiteral("anticAuthority"));

    const pluginkit::CConfigImage points = pluginkit::CConfigImage::FV(context.m_CurrentController, kPoints);
    if (!points.IsKnown() || !points.IsStored())
        return false;
    heatLockout = heatLockoutStored = Shown(points.SignedByte(QStringLiteral("heatLockOutTemp")), metric);
    hiLimit = hiLimitStored = Shown(points.Byte(QStringLiteral("dischAirHiTempLmt")), metric);
    coolLockout = coolLockoutStored = Shown(points.SignedByte(QStringLiteral("coolLockOutTemp")), metric);
    loLimit = loLimitStored = Shown(points.Byte(QStringLiteral("dischAirLoTempLmt")), metric);
    heatDeriv = points.Word(QStringLiteral("heatDerivTime"));
    coolDeriv = points.Word(QStringLiteral("coolDerivTime"));
    return true;
}

void EquipControlSettings::TakeShared(const CK2410Context& context)
{
    const SharedConfig& shared = context.m_shared;
    heatBand = shared.heatControlBand;
    coolBand = shared.coolControlBand;
    fanOnHeat = shared.FanOnHeatText;
    heatIntegral = shared.heatIntegralTime;
    coolIntegral = shared.cooIIntegralTime;
    heatLockoutOn = shared.heatLockout != 0;
    hiLimitOn = shared.enableDAHiLimit != 0;
    coolLockoutOn = shared.coolLockout != 0;
    loLimitOn = shared.enableDALoLimit != 0;
}

void EquipControlSettings::Publish(CK2410Context& context) const
{
    SharedConfig& shared = context.m_shared;
    shared.heatLockout = heatLockoutOn;
    shared.enableDAHiLimit = hiLimitOn;
    shared.coolLockout = coolLockoutOn;
    shared.enableDALoLimit = loLimitOn;
    shared.heatControlBand = heatBand;
    shared.coolControlBand = coolBand;
    shared.heatIntegralTime = heatIntegral;
    shared.cooIIntegralTime = coolIntegral;
    shared.FanOnHeatText = fanOnHeat;
}

EquipControlSettings::Controls EquipControlSettings::ApplyRules(const CK2410Context& context)
{
    const SharedConfig& shared = context.m_shared;
    const EquipLimits limits = Limits();
    Controls c;
    const bool outdoor = !MatchesStringId(shared.OutdoorSensorText, IDS_NONE);
    if (!outdoor)
        heatLockoutOn = coolLockoutOn = false;
    c.lockoutBoxes = outdoor;
    c.heatLockoutEdit = outdoor && heatLockoutOn;
    if (!c.heatLockoutEdit)
        heatLockout = limits.heatLockoutDefault;
    c.coolLockoutEdit = outdoor && coolLockoutOn;
    if (!c.coolLockoutEdit)
        coolLockout = limits.coolLockoutDefault;
    const bool discharge = !MatchesStringId(shared.DischargeSensorText, IDS_NONE);
    if (!discharge)
        hiLimitOn = loLimitOn = false;
    c.limitBoxes = discharge;
    c.hiLimitEdit = discharge && hiLimitOn;
    if (!c.hiLimitEdit)
        hiLimit = limits.hiLimitDefault;
    c.loLimitEdit = discharge && loLimitOn;
    if (!c.loLimitEdit)
        loLimit = limits.loLimitDefault;
    if (MatchesStringId(shared.ModelTypeText, IDS_K2410H1009)) {
        c.ratesRuled = true;
        const bool noHeat = (MatchesStringId(shared.EquipmentTypeText, IDS_STANDARD) &&
                             MatchesStringId(shared.HeatStagesText, IDS_NONE)) ||
                            (MatchesStringId(shared.EquipmentTypeText, IDS_HEAT_PUMP) &&
                             MatchesStringId(shared.AuxHeatStagesText, IDS_NONE));
        c.heatRate = !noHeat;
        if (noHeat)
            heatResponse = LoadString(IDS_MED_6_CPH);
        c.coolRate = !MatchesStringId(shared.CoolStagesText, IDS_NONE);
        if (!c.coolRate)
            coolResponse = LoadString(IDS_STD_3_CPH);
    }
    return c;
}

int EquipControlSettings::ClampIntegral(int value)
{
    if (value < 0)
        return 0;
    if ((value >= 1 && value <= 99) || value > 5000)
        return 100;
    return value;
}

int EquipControlSettings::ClampDerivative(int value)
{
    if (value < 0)
        return 0;
    if ((value >= 1 && value <= 9) || value > 3000)
        return 10;
    return value;
}

int EquipControlSettings::IntegralStep(int value, int delta)
{
    if (delta > 0)
        return value == 0 ? 100 : 1;
    return value == 100 ? -100 : -1;
}

int EquipControlSettings::DerivativeStep(int value, int delta)
{
    if (delta > 0)
        return value == 0 ? 10 : 1;
    return value == 10 ? -10 : -1;
}

void EquipControlSettings::ValidateAll()
{
    const EquipLimits l = Limits();
    anticAuthority = ClampRange(anticAuthority, 2, 15);
    loLimit = ClampRange(loLimit, l.loLimitMin, l.loLimitMax);
    coolLockout = ClampRange(coolLockout, l.lockoutMin, l.lockoutMax);
    hiLimit = ClampRange(hiLimit, l.hiLimitMin, l.hiLimitMax);
    heatLockout = ClampRange(heatLockout, l.lockoutMin, l.lockoutMax);
    heatBand = ClampRange(heatBand, l.bandMin, l.bandMax);
    coolBand = ClampRange(coolBand, l.bandMin, l.bandMax);
    coolIntegral = ClampIntegral(coolIntegral);
    heatIntegral = ClampIntegral(heatIntegral);
    heatDeriv = ClampDerivative(heatDeriv);
    coolDeriv = ClampDerivative(coolDeriv);
}

void EquipControlSettings::StoreConfigFields(pluginkit::CConfigImage& config, const CK2410Context& context) const
{
    const pluginkit::CEnumStringTable& table = context.EnumTable();
    const SharedConfig& shared = context.m_shared;
    const auto set = [&](const char* field, const QString& text, int list) {
        config.SetBits(QLatin1String(field), short(table.GetValueFromText(text, List(list))));
    };
    set("fanOnHeat", shared.FanOnHeatText, IDS_LIST_FAN_OPERATION);
    set("extendFanHeat", extendFanHeat, IDS_LIST_EXTEND_HEAT);
    set("heatResponse", heatResponse, IDS_LIST_HEAT_CYCLING);
    set("extendFanCool", extendFanCool, IDS_LIST_COOL_EXT_FAN);
    set("coolResponse", coolResponse, IDS_LIST_COOL_CYCLING);
    const bool outdoor = !MatchesStringId(shared.OutdoorSensorText, IDS_NONE);
    const bool discharge = !MatchesStringId(shared.DischargeSensorText, IDS_NONE);
    config.SetBits(QStringLiteral("heatLockout"), outdoor && heatLockoutOn);
    config.SetBits(QStringLiteral("coolLockout"), outdoor && coolLockoutOn);
    config.SetBits(QStringLiteral("enableDAHiLimit"), discharge && hiLimitOn);
    config.SetBits(QStringLiteral("enableDALoLimit"), discharge && loLimitOn);
    config.SetBits(QStringLiteral("antAuthHeatAndCool"), heatOnly ? 0 : 1);
    config.SetBits(QStringLiteral("anticAuthority"), short(anticAuthority));
}

bool EquipControlSettings::Write(const CK2410Context& context, pluginkit::CImageSet& images)
{
    const pluginkit::CEnumStringTable& table = context.EnumTable();
    pluginkit::CConfigImage* config = ImageToStore(images, kConfig);
    if (!config)
        return false;
    const auto set = [&](const char* field, const QString& text, int list) {
        config->SetBits(QLatin1String(field), short(table.GetValueFromText(text, List(list))));
    };
    set("fanOnHeat", fanOnHeat, IDS_LIST_FAN_OPERATION);
    set("extendFanHeat", extendFanHeat, IDS_LIST_EXTEND_HEAT);
    set("heatResponse", heatResponse, IDS_LIST_HEAT_CYCLING);
    set("extendFanCool", extendFanCool, IDS_LIST_COOL_EXT_FAN);
    set("coolResponse", coolResponse, IDS_LIST_COOL_CYCLING);
    config->SetBits(QStringLiteral("antAuthHeatAndCool"), heatOnly ? 0 : 1);
    config->SetBits(QStringLiteral("anticAuthority"), short(anticAuthority));

    pluginkit::CConfigImage* points = ImageToStore(images, kPoints);
    if (!points)
        return false;
    // An unchanged temperature is left as stored, so a Fahrenheit value never drifts through Celsius.
    const auto temperature = [&](const char* field, bool isSigned, int value, int& stored) {
        if (value == stored)
            return;
        const int raw = Stored(value, metric);
        if (isSigned)
            points->SetSignedByte(QLatin1String(field), std::int8_t(raw));
        else
            points->SetByte(QLatin1String(field), std::uint8_t(raw));
        pluginkit::RestoreIfRefused(stored);
        stored = value;
    };
    temperature("heatLockOutTemp", true, heatLockout, heatLockoutStored);
    temperature("dischAirHiTempLmt", false, hiLimit, hiLimitStored);
    temperature("coolLockOutTemp", true, coolLockout, coolLockoutStored);
    temperature("dischAirLoTempLmt", false, loLimit, loLimitStored);
    points->SetWord(QStringLiteral("heatDerivTime"), std::uint16_t(heatDeriv));
    points->SetWord(QStringLiteral("coolDerivTime"), std::uint16_t(coolDeriv));
    return true;
}

void WriteEquipControlSummary(CK2410Context& context, platform::CReportWriter& writer)
{
    EquipControlSettings s;
    s.Read(context);
    const SharedConfig& shared = context.m_shared;
    const QString unit = LoadString(context.Metric() ? IDS_DEG_C : IDS_DEG_F);
    const auto degrees = [&](int value) { return QStringLiteral("%1 %2").arg(value).arg(unit); };
    const auto seconds = [](int value) { return QStringLiteral("%1 Sec").arg(value); };
    writer.WriteTitle(QStringLiteral("Equip Control Page"), kWidth);
    writer.WriteHeading(QStringLiteral("Heating Selections"), 0);
    writer.WriteLabelColonValue(QStringLiteral("Fan On with Heat"), s.fanOnHeat, 1);
    writer.WriteLabelColonValue(QStringLiteral("Extended Fan Operation for Heat"), s.extendFanHeat, 1);
    writer.WriteLabelColonValue(QStringLiteral("Heating Response"), s.heatResponse, 1);
    if (shared.heatLockout)
        writer.WriteLabelColonValue(QStringLiteral("Heating OAT Lockout"), degrees(s.heatLockout), 1);
    if (shared.enableDAHiLimit)
        writer.WriteLabelColonValue(QStringLiteral("Heating DAT HiLimit"), degrees(s.hiLimit), 1);
    writer.WriteHeading(QStringLiteral("Cooling Selections"), 0);
    writer.WriteLabelColonValue(QStringLiteral("Extended Fan Operation For Cool"), s.extendFanCool, 1);
    writer.WriteLabelColonValue(QStringLiteral("Cooling Response"), s.coolResponse, 1);
    if (shared.coolLockout)
        writer.WriteLabelColonValue(QStringLiteral("Cooling OAT Lockout"), degrees(s.coolLockout), 1);
    if (shared.enableDALoLimit)
        writer.WriteLabelColonValue(QStringLiteral("Cooling DAT Lo Limit"), degrees(s.loLimit), 1);
    writer.WriteHeading(QStringLiteral("Loop Tuning"), 0);
    writer.WriteLabelColonValue(QStringLiteral("Heat Throttling Range"), degrees(shared.heatControlBand), 1);
    writer.WriteLabelColonValue(QStringLiteral("Cool Throttling Range"), degrees(shared.coolControlBand), 1);
    writer.WriteLabelColonValue(QStringLiteral("Heat Integral Time"), seconds(shared.heatIntegralTime), 1);
    writer.WriteLabelColonValue(QStringLiteral("Cool Integral Time"), seconds(shared.cooIIntegralTime), 1);
    writer.WriteLabelColonValue(QStringLiteral("Heat Derivative Time"), seconds(s.heatDeriv), 1);
    writer.WriteLabelColonValue(QStringLiteral("Cool Derivative Time"), seconds(s.coolDeriv), 1);
    writer.WriteLabelColonValue(QStringLiteral("Anticipator Authority"), QString::number(s.anticAuthority), 1);
    writer.WriteHeading(s.heatOnly ? QStringLiteral("Anticipatory Authority is applied to Heat only.")
                                   : QStringLiteral("Anticipatory Authority is applied to both Heat and Cool."),
                        0);
    writer.WriteBanner(QStringLiteral("End of Equip Control Page"), kWidth);
}

} // namespace k2410
