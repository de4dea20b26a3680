#include "EquipmentRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "SharedConfigStore.h"

#include <algorithm>

namespace airhandler {

namespace {

constexpr float kToKpa = 0.2491f;

// The filter set point in 1/32 in. wc, shown to tenths (of kPa in a metric project).
pluginkit::StepField FilterSteps(bool metric)
{
    return pluginkit::StepField{1.0 / 32, metric ? double(kToKpa) : 1.0, 0, 1, 0, 255};
}

template <size_t N>
bool AnyOf(const std::array<QString, N>& texts, std::initializer_list<const char*> names, size_t count = N)
{
    for (size_t i = 0; i < std::min(count, N); ++i)
        for (const char* name : names)
            if (texts[i] == QLatin1String(name))
                return true;
    return false;
}

} // namespace

EquipmentValues::EquipmentValues(bool metric)
    : metric(metric), filterRange(metric ? Range{0, 1.2455f} : Range{0, 5}), mainSensor(LoadString(IDS_SPACE_TEMPERATURE)),
      cascade(LoadString(IDS_NO)), corMode(LoadString(IDS_COR_ON_COOL)), fanControl(LoadString(IDS_AUTO_FAN)),
      fanHeating(LoadString(IDS_ON)), smoke(LoadString(IDS_SMOKE_OFF_CLOSE)), filter(metric ? 0.12455f : 0.5f)
{
}

void EquipmentValues::Load(const CAhContext& context, pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& io = images.Image(nv::IoSelect);
    const pluginkit::CConfigImage& config = images.Image(nv::Config);
    corMode = io.FieldText(QStringLiteral("CORMode"), context.EnumTable, "COR_ON_MODE", false);
    cascade = config.FieldText(QStringLiteral("CascadeControl"), context.EnumTable, "YES_NO", true);
    fanControl = config.FieldText(QStringLiteral("FanMode"), context.EnumTable, "FAN_MODE", false);
    fanHeating = config.FieldText(QStringLiteral("FanOnHeatMode"), context.EnumTable, "ON_OFF", true);
    smoke = config.FieldText(QStringLiteral("SmokeControl"), context.EnumTable, "SMOKE_CONTROL", false);
    fanFailTime = config.Byte(QStringLiteral("FanFailTime"));
    const int raw = images.Image(nv::Aux2SetPt).Byte(QStringLiteral("FilterPressStPt"));
    filter = float(FilterSteps(metric).Shown(raw));
    m_kept.Keep(QStringLiteral("FilterPressStPt"), raw, filter, 1);
}

bool EquipmentValues::OutOfRange() const
{
    return !filterRange.Holds(filter) || !fanFailRange.Holds(float(fanFailTime));
}

void EquipmentValues::ResetOutOfRange()
{
    const EquipmentValues defaults(metric);
    if (!filterRange.Holds(filter))
        filter = defaults.filter;
    if (!fanFailRange.Holds(float(fanFailTime)))
        fanFailTime = defaults.fanFailTime;
}

void EquipmentValues::RoundValues()
{
    filter = Rounded(filter, 1);
}

void EquipmentValues::Save(const CAhContext& context, pluginkit::CImageSet& images) const
{
    images.Image(nv::IoSelect).SetFieldText(QStringLiteral("CORMode"), context.EnumTable, "COR_ON_MODE",
                                            corMode, false);
    pluginkit::CConfigImage& config = images.Image(nv::Config);
    config.SetFieldText(QStringLiteral("CascadeControl"), context.EnumTable, "YES_NO", cascade, true);
    config.SetFieldText(QStringLiteral("FanMode"), context.EnumTable, "FAN_MODE", fanControl, false);
    config.SetFieldText(QStringLiteral("FanOnHeatMode"), context.EnumTable, "ON_OFF", fanHeating, true);
    config.SetFieldText(QStringLiteral("SmokeControl"), context.EnumTable, "SMOKE_CONTROL", smoke, false);
    config.SetByte(QStringLiteral("FanFailTime"), std::uint8_t(fanFailTime));
    images.Image(nv::Aux2SetPt)
        .SetByte(QStringLiteral("FilterPressStPt"),
                 std::uint8_t(m_kept.Raw(QStringLiteral("FilterPressStPt"), filter, FilterSteps(metric).Raw(filter))));
}

std::array<QStringList, 6> EquipmentLists()
{
    std::array<QStringList, 6> lists = {
        QStringList{LoadString(IDS_SPACE_TEMPERATURE), LoadString(IDS_RETURN_AIR_TEMPERATURE)},
        QStringList{LoadString(IDS_NO), LoadString(IDS_YES)},
        QStringList{LoadString(IDS_COR_ON_HEAT), LoadString(IDS_COR_ON_COOL)},
        QStringList{LoadString(IDS_AUTO_FAN), LoadString(IDS_CONTINUOUS_FAN)},
        QStringList{LoadString(IDS_OFF), LoadString(IDS_ON)},
        QStringList{LoadString(IDS_SMOKE_OFF_CLOSE), LoadString(IDS_SMOKE_ON_OPEN), LoadString(IDS_SMOKE_ON_CLOSE)},
    };
    for (QStringList& list : lists)
        list.sort();
    return lists;
}

EquipmentEnables UpdateControlStates(const SharedConfig& s, EquipmentValues& v)
{
    const bool returnSensor = AnyOf(s.ResistiveInText, {"RtnTempPT3000", "RtnTemp20KNTC"});
    const bool discharge = AnyOf(s.ResistiveInText, {"DschgTempPT3000", "DschgTemp20KNTC"});
    const size_t digital = size_t(std::clamp(s.DigitalOutCount, 0, 8));
    bool modulating = AnyOf(s.DigitalOutText,
                            {"HeatOpen", "HeatClose", "HeatPwm", "CoolOpen", "CoolClose", "CoolPwm", "HeatPwmRev",
                             "CoolPwmRev", "HeatAO", "CoolAO", "HeatAORev", "CoolAORev"},
                            digital);
    if (s.RequiredAnalogOuts != 0)
        for (size_t i = 5; i < 8; ++i)
            for (const char* name : {"HeatAO", "CoolAO", "HeatAORev", "CoolAORev"})
                modulating = modulating || s.DigitalOutText[i] == QLatin1String(name);
    EquipmentEnables e;
    e.cascade = discharge && modulating;
    if (!e.cascade)
        v.cascade = LoadString(IDS_NO);
    e.corMode = AnyOf(s.DigitalOutText, {"ChangeOvrRly"}, digital);
    e.fanFail = AnyOf(s.DigitalInText, {"ProofAirFlow"});
    e.filter = AnyOf(s.VoltageInText, {"FilterPress"});
    e.mainSensor = returnSensor;
    return e;
}

void WriteEquipmentReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    EquipmentValues v(context.Metric());
    v.Load(context, images);
    writer.WriteTitle(LoadString(IDS_EQUIPMENT_TITLE), 70);
    writer.WriteResLabelColonValue(IDS_MAIN_SENSOR, context.Shared.MainSensorText, 1);
    writer.WriteResLabelColonValue(IDS_CASCADE_CONTROL, v.cascade, 1);
    writer.WriteResLabelColonValue(IDS_COR_MODE, v.corMode, 1);
    writer.WriteResLabelColonValue(IDS_FAN_CONTROL, v.fanControl, 1);
    writer.WriteResLabelColonValue(IDS_FAN_HEATING, v.fanHeating, 1);
    writer.WriteResLabelColonValue(IDS_SMOKE_CONTROL, v.smoke, 1);
    writer.WriteResLabelColonValue(IDS_FAN_FAIL_TIME, QStringLiteral("%1 Sec").arg(v.fanFailTime), 1);
    writer.WriteResLabelColonValue(IDS_FILTER_PRESSURE,
                                   Fixed(v.filter, 1) + QLatin1Char(' ') +
                                       LoadString(v.metric ? IDS_UNIT_KPA : IDS_UNIT_IN_H2O),
                                   1);
    writer.WriteBanner(LoadString(IDS_EQUIPMENT_END), 70);
}

} // namespace airhandler
