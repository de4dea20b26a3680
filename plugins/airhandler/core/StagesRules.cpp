#include "StagesRules.h"

#include "AhStrings.h"
#include "CReportWriter.h"
#include "SharedConfigStore.h"

namespace airhandler {

namespace {

struct Fields {
    const char *minOnOff, *list, *cycles, *lockout, *minRamp, *odMin, *maxRamp, *odMax, *fanRunOn;
};
constexpr Fields kFields[2] = {
    {"DisableMinHeatTime", "HEAT_MIN_ON_OFF", "HeatCyclesPerHour", "OdHeatLockOutTemp", "MinHeatRamp",
     "OdTempMinHeatRamp", "MaxHeatRamp", "OdTempMaxHeatRamp", "FanRunOnHeat"},
    {"DisableMinCoolTime", "COOL_MIN_ON_OFF", "CoolCyclesPerHour", "OdCoolLockOutTemp", "MinCoolRamp",
     "OdTempMinCoolRamp", "MaxCoolRamp", "OdTempMaxCoolRamp", "FanRunOnCool"},
};

// The five floats of a column with their field, whether they are temperatures and their range.
template <typename Column, typename Fn>
void EachFloat(Column& c, const Fields& f, const StagesValues& v, Fn fn)
{
    fn(f.lockout, c.lockout, true, v.lockoutRange);
    fn(f.minRamp, c.minRamp, false, v.rampRange);
    fn(f.odMin, c.odTempMinRamp, true, v.odTempRange);
    fn(f.maxRamp, c.maxRamp, false, v.rampRange);
    fn(f.odMax, c.odTempMaxRamp, true, v.odTempRange);
}

// Whole degrees F (or DDF an hour), shown to hundredths.
pluginkit::StepField StageSteps(bool metric, bool temperature)
{
    return InchPoundSteps(1, metric, temperature, 0, 255, 2);
}

} // namespace

// Lockouts of 0 to 90 F, ramps of 0 to 20 DDF an hour at outdoor temperatures of 0 to 100 F.
StagesValues::StagesValues(bool metric)
    : metric(metric), lockoutRange(ShownRange(StageSteps(metric, true), 0, 90)),
      rampRange(ShownRange(StageSteps(metric, false), 0, 20)), odTempRange(ShownRange(StageSteps(metric, true), 0, 100)),
      columns{Defaults(metric, 0), Defaults(metric, 1)}
{
}

StageColumn StagesValues::Defaults(bool metric, int column)
{
    StageColumn c;
    const auto temperature = [metric](int fahrenheit) { return float(StageSteps(metric, true).Shown(fahrenheit)); };
    const auto ramp = [metric](int ddf) { return float(StageSteps(metric, false).Shown(ddf)); };
    if (column == 0) {
        c.cycles = 6;
        c.lockout = temperature(70);
        c.minRamp = ramp(3);
        c.odTempMinRamp = temperature(0);
        c.maxRamp = ramp(8);
        c.odTempMaxRamp = temperature(40);
    } else {
        c.cycles = 3;
        c.lockout = temperature(50);
        c.minRamp = ramp(2);
        c.odTempMinRamp = temperature(90);
        c.maxRamp = ramp(6);
        c.odTempMaxRamp = temperature(70);
    }
    return c;
}

void StagesValues::Load(const CAhContext& context, pluginkit::CImageSet& images)
{
    m_kept.Clear();
    const pluginkit::CConfigImage& config = images.Image(nv::Config);
    const pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    for (int n = 0; n < 2; ++n) {
        const Fields& f = kFields[n];
        StageColumn& c = columns[size_t(n)];
        c.minOnOff = config.FieldText(f.minOnOff, context.EnumTable, QLatin1String(f.list), true);
        c.cycles = config.Byte(QLatin1String(f.cycles));
        c.fanRunOn = config.Byte(QLatin1String(f.fanRunOn));
        EachFloat(c, f, *this, [&](const char* field, float& value, bool temperature, const Range&) {
            const int raw = aux1.Byte(QLatin1String(field));
            value = float(StageSteps(metric, temperature).Shown(raw));
            m_kept.Keep(QLatin1String(field), raw, value, 2);
        });
    }
}

bool StagesValues::OutOfRange() const
{
    bool out = false;
    for (int n = 0; n < 2; ++n) {
        StageColumn c = columns[size_t(n)];
        out = out || !cyclesRange.Holds(float(c.cycles)) || !fanRunOnRange.Holds(float(c.fanRunOn));
        EachFloat(c, kFields[n], *this,
                  [&](const char*, float& value, bool, const Range& range) { out = out || !range.Holds(value); });
    }
    return out;
}

void StagesValues::ResetOutOfRange()
{
    for (int n = 0; n < 2; ++n) {
        StageColumn& c = columns[size_t(n)];
        StageColumn d = Defaults(metric, n);
        if (!cyclesRange.Holds(float(c.cycles)))
            c.cycles = d.cycles;
        if (!fanRunOnRange.Holds(float(c.fanRunOn)))
            c.fanRunOn = d.fanRunOn;
        std::array<float, 5> defaults{};
        size_t i = 0;
        EachFloat(d, kFields[n], *this, [&](const char*, float& value, bool, const Range&) { defaults[i++] = value; });
        i = 0;
        EachFloat(c, kFields[n], *this, [&](const char*, float& value, bool, const Range& range) {
            if (!range.Holds(value))
                value = defaults[i];
            ++i;
        });
    }
}

void StagesValues::Save(const CAhContext& context, pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& config = images.Image(nv::Config);
    pluginkit::CConfigImage& aux1 = images.Image(nv::Aux1SetPt);
    for (int n = 0; n < 2; ++n) {
        const Fields& f = kFields[n];
        StageColumn c = columns[size_t(n)];
        config.SetFieldText(f.minOnOff, context.EnumTable, QLatin1String(f.list), c.minOnOff, true);
        config.SetByte(QLatin1String(f.cycles), std::uint8_t(c.cycles));
        config.SetByte(QLatin1String(f.fanRunOn), std::uint8_t(c.fanRunOn));
        EachFloat(c, f, *this, [&](const char* field, float& value, bool temperature, const Range&) {
            aux1.SetByte(QLatin1String(field),
                         std::uint8_t(m_kept.Raw(QLatin1String(field), value, StageSteps(metric, temperature).Raw(value))));
        });
    }
}

QStringList MinOnOffTexts(int column)
{
    QStringList texts = column == 0 ? QStringList{LoadString(IDS_MIN_HEAT_ON), LoadString(IDS_MIN_HEAT_OFF)}
                                    : QStringList{LoadString(IDS_MIN_COOL_ON), LoadString(IDS_MIN_COOL_OFF)};
    texts.sort();
    return texts;
}

void WriteStagesReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images)
{
    StagesValues v(context.Metric());
    v.Load(context, images);
    const StageColumn& h = v.columns[0];
    const StageColumn& c = v.columns[1];
    const QString degrees = LoadString(v.metric ? IDS_DEG_C : IDS_DEG_F);
    const QString ramp = LoadString(v.metric ? IDS_DEG_C_HR : IDS_DEG_F_HR);
    const auto with = [](float value, const QString& unit) { return Fixed(value, 2) + QLatin1Char(' ') + unit; };
    const auto seconds = [](int value) { return QStringLiteral("%1 Sec").arg(value); };
    writer.WriteTitle(LoadString(IDS_STAGES_TITLE), 70);
    writer.WriteColumnHeadings3(QStringLiteral("Properties"), QStringLiteral("Heating"), QStringLiteral("Cooling"), 1);
    writer.WriteResRow3(IDS_MIN_ON_OFF, h.minOnOff, c.minOnOff, 1);
    writer.WriteResRow3(IDS_CYCLES_PER_HOUR, QString::number(h.cycles), QString::number(c.cycles), 1);
    writer.WriteResRow3(IDS_OAT_LOCKOUT, with(h.lockout, degrees), with(c.lockout, degrees), 1);
    writer.WriteResRow3(IDS_MIN_REC_RAMP, with(h.minRamp, ramp), with(c.minRamp, ramp), 1);
    writer.WriteResRow3(IDS_OA_TEMP_MIN_RAMP, with(h.odTempMinRamp, degrees), with(c.odTempMinRamp, degrees), 1);
    writer.WriteResRow3(IDS_MAX_REC_RAMP, with(h.maxRamp, ramp), with(c.maxRamp, ramp), 1);
    writer.WriteResRow3(IDS_OA_TEMP_MAX_RAMP, with(h.odTempMaxRamp, degrees), with(c.odTempMaxRamp, degrees), 1);
    writer.WriteResRow3(IDS_FAN_RUN_ON, seconds(h.fanRunOn), seconds(c.fanRunOn), 1);
    writer.WriteBanner(LoadString(IDS_STAGES_END), 70);
}

} // namespace airhandler
