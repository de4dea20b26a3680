#include "M5100Report.h"

#include "CConfigImage.h"
#include "M5100CallContext.h"
#include "CImageSet.h"
#include "M5100Strings.h"
#include "ScheduleAssignment.h"
#include "Setpoints.h"
#include "SystemConfig.h"

namespace m5100 {

namespace {

// Database and string-table texts go in as arguments only.
void Print(FILE* out, const char* format)
{
    std::fputs(format, out);
}
void Print(FILE* out, const char* format, const QString& a)
{
    std::fprintf(out, format, a.toLatin1().constData());
}
void Print(FILE* out, const char* format, const QString& a, const QString& b)
{
    std::fprintf(out, format, a.toLatin1().constData(), b.toLatin1().constData());
}
void Print(FILE* out, const char* format, const QString& a, const QString& b, const QString& c)
{
    std::fprintf(out, format, a.toLatin1().constData(), b.toLatin1().constData(), c.toLatin1().constData());
}

void R1(FILE* out)
{
    Print(out, "\n/***********************************************************************/\n");
}
void R2(FILE* out)
{
    Print(out, "\t-----------------------------------\n");
}

QString S(int id)
{
    return LoadString(id);
}
QString SetReset(int value)
{
    return S(value ? IDS_IS_SET : IDS_IS_RESET);
}
QString Pick(int value, std::initializer_list<int> ids)
{
    return value >= 0 && value < int(ids.size()) ? S(*(ids.begin() + value)) : QString();
}
QString Fixed(double value)
{
    return QString::asprintf("%0.2f", value);
}

const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace

QString ReportTime(int hours, int minutes)
{
    if (hours == 0 && minutes == 0)
        return QString(7, QLatin1Char(' '));
    // Noon is pm and midnight am, at twelve.
    const bool pm = hours >= 12;
    int h = hours % 12;
    if (h == 0)
        h = 12;
    return QString::asprintf("%02d:%02d", h, minutes) + QLatin1String(pm ? "pm" : "am");
}

void WriteReport(const M5100CallContext& context, FILE* out)
{
    if (!out)
        return;
    const ControllerData& c = context.m_CurrentController;
    const bool metric = context.Metric();
    const QString unit = S(metric ? IDS_DEG_C : IDS_DEG_F);
    pluginkit::CProjectImages images(c);
    const pluginkit::CConfigImage& config = images.Image(QStringLiteral("nciConfig"));
    const auto bits = [&](const char* field) { return int(config.Bits(QLatin1String(field))); };

    R1(out);
    Print(out, "\n%s ", S(IDS_SUMMARY_FOR));
    Print(out, "%s\n\n", S(IDS_M5100));
    Print(out, "%s\t%s\n", S(IDS_SUBNET_ID), QString::asprintf("%03d", int(c.Subnet_ID)));
    Print(out, "%s\t%s\n\n", S(IDS_CONTROLLER_ID), QString::asprintf("%03d", int(c.Controller_ID)));

    R2(out);
    Print(out, "\t%s\n", S(IDS_R_KEYBOARD_PAGE));
    R2(out);
    Print(out, "\t%s\t\t: %s\n", S(IDS_R_DISPLAY_TEMPERATURE), S(bits("NoTempDisplay") ? IDS_IS_RESET : IDS_IS_SET));
    Print(out, "\t%s\t: %s\n", S(IDS_R_SUPPRESS), SetReset(bits("NoHeatCoolDsply")));
    Print(out, "\t%s\t\t: %s\n", S(IDS_R_LOCKOUT_INSTALLER), SetReset(bits("LockOutInstaller")));
    Print(out, "\t%s\t\t\t\t: %s\n", S(IDS_R_FAN_KEY), S(bits("FanKeyDisabled") ? IDS_R_DISABLE : IDS_R_ENABLE));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_TIME_DISPLAY), S(bits("Format24Hr") ? IDS_R_24_HRS : IDS_R_12_HRS));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_DISPLAY_UNITS), S(bits("DegCTemp") ? IDS_DEG_C : IDS_DEG_F));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_KEYBOARD),
          Pick(bits("KeyBdLockOut"), {IDS_R_ENABLED, IDS_R_PARTIAL_LOCKOUT, IDS_R_LOCK_PROGRAM_KEYS}));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_SYSTEM_SWITCH),
          Pick(bits("SystemSw"), {IDS_R_AUTO_MANUAL, IDS_R_MANUAL_ONLY, IDS_R_AUTO_ONLY}));

    Print(out, "\n\t-----------------------------------\n");
    Print(out, "\t%s\n", S(IDS_R_SETPOINTS_PAGE));
    R2(out);
    Print(out, "\n\t%s\n\n", S(IDS_R_HEATCOOL));
    const auto temperature = [&](std::uint16_t count) {
        const double celsius = count * 0.01;
        return Fixed(metric ? celsius : celsius * 1.8 + 32);
    };
    const pluginkit::CConfigImage& setpoints = images.Image(QStringLiteral("nciSetpoints"));
    const auto word = [&](const pluginkit::CConfigImage& image, const char* field) {
        return image.Word(QLatin1String(field));
    };
    Print(out, "\t%s\t: %s %s", S(IDS_R_HEAT_OCC), temperature(word(setpoints, "occupied_heat")), unit);
    Print(out, "\t%s\t: %s %s\n", S(IDS_R_HEAT_UNOCC), temperature(word(setpoints, "unoccupied_heat")), unit);
    Print(out, "\t%s\t: %s %s", S(IDS_R_COOL_OCC), temperature(word(setpoints, "occupied_cool")), unit);
    Print(out, "\t%s\t: %s %s\n", S(IDS_R_COOL_UNOCC), temperature(word(setpoints, "unoccupied_cool")), unit);
    Print(out, "\t%s\t: %s %s", S(IDS_R_MAX_HEAT),
          temperature(word(images.Image(QStringLiteral("nciUpSPHeat")), "nciUpSPHeat")), unit);
    Print(out, "\t%s\t: %s %s\n", S(IDS_R_MIN_COOL),
          temperature(word(images.Image(QStringLiteral("nciLrSPCool")), "nciLrSPCool")), unit);

    Print(out, "\n\t%s\n\n", S(IDS_R_OFFSETS));
    const int dlc = config.Byte(QStringLiteral("sbDlcBumpTempS2"));
    Print(out, "\t%s\t\t\t: %s %s\n", S(IDS_R_DLC_BUMP), Fixed(metric ? dlc * 0.25 : dlc * 0.25 * 1.8), unit);
    const auto difference = [&](int degreesF) { return Fixed(metric ? degreesF * 5.0 / 9.0 : degreesF); };
    Print(out, "\t%s\t\t: %s %s\n", S(IDS_R_DEAD_BAND), difference(bits("DeadBand")), unit);
    const int code = bits("SensorOffsetCal");
    const QString offset = metric ? Pick(code, {IDS_P0_00, IDS_P0_56, IDS_P1_11, IDS_P1_67, IDS_M0_56, IDS_M1_11, IDS_M1_67})
                                  : Pick(code, {IDS_0, IDS_1, IDS_2, IDS_3, IDS_M1, IDS_M2, IDS_M3});
    Print(out, "\t%s\t\t: %s %s\n", S(IDS_R_SENSOR_OFFSET), offset, unit);
    Print(out, "\t%s\t\t: %s %s\n", S(IDS_R_INTER_STAGE), difference(bits("InterStgDeadBand")), unit);

    Print(out, "\n\t%s\n\n", S(IDS_R_TIMES));
    const QString minutes = S(IDS_R_MIN);
    Print(out, "\t%s\t\t\t: %s %s\n", S(IDS_R_MIN_ON), QString::number(bits("MinOnTime")), minutes);
    Print(out, "\t%s\t\t: %s %s\n", S(IDS_R_MIN_HEAT_OFF), QString::number(bits("MinHeatOffTime")), minutes);
    Print(out, "\t%s\t: %s %s\n", S(IDS_R_MIN_COMP_OFF), QString::number(bits("MinCompOffTime")), minutes);
    Print(out, "\t%s\t\t\t: %s %s\n", S(IDS_R_BYPASS),
          QString::number(word(images.Image(QStringLiteral("nciBypassTime")), "nciBypassTime")), minutes);

    Print(out, "\n\t-----------------------------------\n");
    Print(out, "\t%s\n", S(IDS_R_SYSTEM_PAGE));
    R2(out);
    Print(out, "\t%s\t\t: %s\n", S(IDS_R_SENSOR_MODE), SensorText(bits("TempSensor")));
    Print(out, "\t%s\t\t\t\t: %s\n", S(IDS_R_OB_MODE), S(bits("OBMode") ? IDS_R_OB_HEAT : IDS_R_OB_COOL));
    Print(out, "\t%s\t: %s\n", S(IDS_R_FACTORY_DEFAULTS), SetReset(bits("SetFactDefault")));
    Print(out, "\t%s\t\t: %s\n", S(IDS_R_DUCT_TEMP), SetReset(bits("DuctTempEnable")));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_FAN_ON_HEAT), SetReset(bits("FanOnHeat")));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_FAN_RUN_ON_HEAT), SetReset(bits("FanRunonHeat")));
    Print(out, "\t%s\t\t\t: %s\n", S(IDS_R_FAN_RUN_ON_COOL), SetReset(bits("FanRunonCool")));
    Print(out, "\n\t%s\t\t\t: %s\n", S(IDS_R_AUX_CONTACTOR),
          S(bits("AuxContactorMode") ? IDS_R_ECONOMIZER : IDS_R_TIME_OF_DAY));
    Print(out, "\t%s\t\t: %s\n", S(IDS_R_FAN_MODE),
          Pick(bits("FanMode"), {IDS_R_AUTO_FAN, IDS_R_CONTINUOUS_OCC, IDS_R_CONTINUOUS_RECOVERY}));
    const int stageLabels[] = {IDS_R_STAGE_1, IDS_R_STAGE_2, IDS_R_STAGE_3};
    const auto stages = [&](bool heat) {
        Print(out, "\n\t%s\n", S(heat ? IDS_R_HEAT : IDS_R_COOL));
        const int count = bits(heat ? "NrHeatStages" : "NrCoolStages");
        Print(out, "\t%s\t: %s\n", S(heat ? IDS_R_HEAT_STAGES : IDS_R_COOL_STAGES),
              heat ? Pick(count, {IDS_NO_HEATING, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE})
                   : Pick(count, {IDS_NO_COOLING, IDS_ONE_STAGE, IDS_TWO_STAGE, IDS_THREE_STAGE}));
        for (int n = 1; n <= std::min(count, 3); ++n)
            Print(out, "\t%s\t\t: %s %s\n", S(stageLabels[n - 1]),
                  QString::number(bits(((heat ? "HeatCph" : "CoolCph") + std::to_string(n)).c_str())),
                  S(IDS_R_CYCLES));
    };
    stages(true);
    stages(false);

    Print(out, "\n\t-----------------------------------\n");
    Print(out, "\t%s\n", S(IDS_R_SCHEDULES_PAGE));
    Print(out, "\t-----------------------------------");
    Print(out, "\n\t%-9s\t%s", QStringLiteral("Day"),
          QStringLiteral("Occupied1   UnOccupied1   Occupied2   UnOccupied2"));
    const pluginkit::CConfigImage& schedule = images.Image(QStringLiteral("SchedFile"));
    for (int d = 0; d < 7; ++d) {
        QString first, second;
        for (int e = 1; e <= 4; ++e) {
            const QString prefix = QLatin1String(kDays[d]);
            const int h = schedule.Byte(prefix + QStringLiteral("_hours_%1").arg(e));
            const int m = schedule.Byte(prefix + QStringLiteral("_minutes_%1").arg(e));
            (e % 2 ? first : second) += ReportTime(h, m) + QStringLiteral("     ");
        }
        Print(out, "\n\t%-9s\t %s  %s", S(IDS_R_SUNDAY + d), first, second);
    }

    Print(out, "\n\n\t-----------------------------------\n");
    Print(out, "\t%s\n", S(IDS_R_ASSIGN_PAGE));
    R2(out);
    Print(out, "\t%s :\n", S(IDS_R_SCHEDULED));
    CScheduleAssignment assignment(c);
    assignment.Load();
    const QStringList targets = assignment.ScheduledNames();
    for (const QString& target : targets)
        Print(out, "\t\t%s\n", target);
    if (targets.isEmpty())
        Print(out, "\t\t%s\n", S(IDS_R_NIL));
    R1(out);
    std::fflush(out);
}

} // namespace m5100
