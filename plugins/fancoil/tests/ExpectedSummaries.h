#pragma once
// The configuration summary each module writes for a controller with its model catalogue's images,
// built line by line from the sections as their pages give them, laid out as the plug-ins' report
// writer lays them out (indent 8, width 80, titles and banners 70 wide; a title opens with an empty
// line).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fancoiltest {

// "T|text" title, "B|text" banner, "H<level>|text" heading, "L<level>|label|value" label and value.
inline QByteArray Rendered(const QStringList& lines)
{
    QString out;
    const auto centred = [&](char rule, const QString& text) {
        out += (rule == '=' ? "\n\n" : "\n") + QString(70, QLatin1Char(rule)) + "\n" + QString((70 - text.size()) / 2, QLatin1Char(' ')) + text +
               "\n" + QString(70, QLatin1Char(rule));
    };
    for (const QString& line : lines) {
        const QStringList part = line.split(QLatin1Char('|'));
        const int level = part[0].size() > 1 ? part[0].mid(1).toInt() : 0;
        const QString indent(level * 8, QLatin1Char(' '));
        if (part[0] == "T") {
            centred('=', part[1]);
        } else if (part[0] == "B") {
            centred('*', part[1]);
            out += "\n\n";
        } else if (part[0].startsWith('H')) {
            out += "\n" + indent + part[1] + "\n" + indent + QString(part[1].size(), QLatin1Char('-'));
        } else {
            const int width = 80 / 2 - level * 8 + 5;
            out += "\n" + indent + part[1].leftJustified(width, QLatin1Char(' ')) + " : " + part[2];
        }
    }
    return out.toUtf8();
}

inline const QStringList kFcu = {
    "T|Configuration Summary for FCU_1",
    "T|FCU Outputs", "H0|Types", "L1|FCU Model|P2632D_F", "L1|System|Four Pipe", "H0|Relay Outputs",
    "L1|Fan Configuration|Three Speed", "L1|Relay4|Reheat", "H0|Control Outputs", "L1|Output1 Mode |Heat Mode",
    "L1|Output2 Mode |Cool Mode", "L1|Output1 Type |Floating", "L1|Output2 Type |Floating",
    "B|End of Outputs Page Summary",
    "T|FCU Inputs", "H0|Wall Module", "L1|Space Temperature Sensor|Yes", "L1|Override Button|Bypass Unoccupied",
    "L1|LED/LCD display|LED Override", "L1|Fan Speed Switch|Five Position Switch", "L1|Setpoint Knob|Relative",
    "H1|Setpoint Limits", "L1|Setpoint High Limit|5.00 DDC", "L1|Setpoint Low Limit|-5.00 DDC",
    "H0|Digital Input Points", "L1|Digital Input1|Not Used", "B|End of Inputs Page Summary",
    "T|FCU Equipment Control", "H0|Output1 Settings", "L1|Fan Interlock|No", "L1|Valve Direction|Direct",
    "L1|Min.Stage Off Time|90 sec", "L1|Valve Runtime|150 sec", "H0|Output2 Settings", "L1|Fan Interlock|No",
    "L1|Valve Direction|Direct", "L1|Min.Stage Off Time|90 sec", "L1|Valve Runtime|150 sec",
    "H0|PWM Options (in percentage)", "L1|Zero State|0.00", "L1|Full State|100.00",
    "H0|Reheat Options (in percentage)", "L1|Switch Level|100.00", "L1|Hysteresis|5.00",
    "B|End of FCU Equipment Control Summary Page",
    "T|FCU Fan Settings", "H0|Fan General", "L1|Fan Occupancy|Auto Mode", "L1|Minimun On Time|0 sec",
    "L1|Minimum Off Time|0 sec", "H0|Fan Interlock", "L1|Fan Run-Up Time|0 sec", "L1|Fan Overrun Time|0 sec",
    "B|End of Fan Page Summary",
    "T|FCU Switching Levels", "H0|Fan/Staged Output", "H0|Cooling Options (in percentage)", "L1|First Stage|5",
    "L1|Second Stage|50", "L1|Third Stage|75", "L1|Hysteresis |10", "H0|Heating Options (in percentage)",
    "L1|First Stage|5", "L1|Second Stage|50", "L1|Third Stage|75", "L1|Hysteresis |10",
    "B|End of FCU Switching Levels Summary",
    "T|FCU Pid Settings", "H0|Cooling options", "L1|Proportional Band|20.00 DDC", "L1|Reset Time|250 sec",
    "L1|Derivative Time|0 sec", "L1|Boost Temperature|0.00 DDC", "H0|Heating options",
    "L1|Proportional Band|20.00 DDC", "L1|Reset Time|250 sec", "L1|Derivative Time|0 sec",
    "L1|Boost Temperature|0.00 DDC", "B|End of FCU PID Page Summary",
    "T|FCU Miscellaneous Settings", "L1|Bypass Time|180 min", "L1|Override Priority|Last  Wins",
    "H0|Energy Management", "L1|DLC Setpoint Bump|2.00 DDC", "L1|Cool Rec. Ramp|0.00 DDC/Hr",
    "L1|Heat Rec. Ramp|0.00 DDC/Hr", "B|End of FCU Miscellaneous Page Summary",
    "T|FCU Zone Control Page Summary", "H0|Heating Setpoints(Deg.C)", "L1|Occupied|21.00", "L1|StandBy|19.00",
    "L1|UnOccupied|16.00", "H0|Cooling Setpoints(Deg.C)", "L1|Occupied|23.00", "L1|StandBy|25.00",
    "L1|UnOccupied|28.00", "B|End of Zone Control Page Summary",
};

// What the CHC and the HYD write alike, in the middle of their summaries.
inline QStringList Middle(const char* eqTitle, const char* outputHeading, const char* offLabel, const char* pwmHeading,
                   const char* pwmFormat)
{
    QStringList lines{QString("T|") + eqTitle};
    for (int n = 1; n <= 2; ++n)
        lines << QString("H0|Output%1 %2").arg(n).arg(outputHeading) << "L1|Valve Direction|Direct"
              << QString("L1|%1|90 sec").arg(offLabel) << "L1|Valve Runtime|150 sec";
    lines << QString("H0|") + pwmHeading << QString("L1|Zero State|") + QString::asprintf(pwmFormat, 0.0)
          << QString("L1|Full State|") + QString::asprintf(pwmFormat, 100.0);
    return lines;
}

inline QStringList Pid(const char* title, const char* banner)
{
    QStringList lines{QString("T|") + title};
    for (const char* loop : {"Cooling", "Heating"})
        lines << QString("H0|%1 options").arg(loop) << "L1|Proportional Band|20.00 DDC" << "L1|Reset Time|250 sec"
              << "L1|Derivative Time|0 sec" << "L1|Boost Temperature|0.00 DDC";
    return lines << QString("B|") + banner;
}

inline QStringList Chc()
{
    QStringList lines{"T|Configuration Summary for CHC_1",
                      "T|CHC Outputs Page Summary", "H0|Application", "L1|Safety|Condensation Protection",
                      "L1|System|Four Pipe", "H0|Control Outputs", "L1|Output1 Mode|Heat Mode",
                      "L1|Output2 Mode|Cool Mode", "L1|Output1 Type|Floating", "L1|Output2 Type|Floating",
                      "B|End of Outputs Page Summary",
                      "T|CHC Inputs Page Summary", "H0|Controller/Wall Module", "L1|Space Temperature Sensor|Yes",
                      "L1|Override Button|Bypass Unoccupied", "L1|LED/LCD Display|LED Override",
                      "L1|Setpoint Knob|Relative", "H1|Setpoint Limits", "L1|Setpoint High Limit|5.00 DDC",
                      "L1|Setpoint Low Limit|-5.00 DDC", "H0|Input Points", "L1|Input 1|Not Used",
                      "L1|Input 2|Not Used", "L1|Input 3|Not Used", "B|End of Inputs Page Summary"};
    lines << Middle("CHC Equipment Control Page Summary", "Options", "Min. Stage Off Time",
                    "PWM Options (in percentage)", "%0.2f")
          << "B|End of Equipment Control Page Summary";
    lines << "T|CHC Switching Levels Page Summary" << "H0|Cooling Options(in percentage)" << "L1|First Stage|5"
          << "L1|Second Stage|50" << "L1|Third Stage|75" << "L1|Hysteresis|10" << "H0|Heating Options(in percentage)"
          << "L1|First Stage|5" << "L1|Second Stage|50" << "L1|Third Stage|75" << "L1|Hysteresis|10"
          << "B|End of CHC Switching Levels Page Summary";
    lines << "T|CHC Zone Control Page Summary" << "H0|Heating Options" << "L1|Occupied|21.00 Deg C"
          << "L1|StandBy|19.00 Deg C" << "L1|Unoccupied|16.00 Deg C" << "H0|Cooling Options"
          << "L1|Occupied|23.00 Deg C" << "L1|StandBy|25.00 Deg C" << "L1|Unoccupied|28.00 Deg C"
          << "H0|Dewpoint Setpoints" << "L1|Dewpoint Setpoint|16.00 Deg C" << "L1|Dewpoint Safety|2.00 DDC"
          << "B|End of Zone Control Page Summary";
    lines << Pid("CHC PID Settings Summary", "End of PID Settings Summary");
    lines << "T|CHC Miscellaneous Settings Summary" << "H0|Miscellaneous" << "L1|Bypass Time|180 min"
          << "L1|Override Priority|Last Wins" << "H0|Energy Management" << "L1|DLC Setpoint Bump|2.00 DDC"
          << "L1|Cool Rec. Ramp|0.00 DDC/Hr" << "L1|Heat Rec. Ramp|0.00 DDC/Hr"
          << "B|End of CHC Miscellaneous Settings Summary";
    return lines;
}

inline QStringList Hyd()
{
    QStringList lines{"T|Configuration Summary for HYD_1",
                      "T|Hydronic Outputs", "H0|Types", "L1|HYD Model|P2640B", "L1|System|Four Pipe",
                      "H0|Control Outputs", "L1|Output1 Mode|Heat Mode", "L1|Output2 Mode|Cool Mode",
                      "L1|Output1 Type|Floating", "L1|Output2 Type|Floating", "B|End of Outputs Page Summary",
                      "T|Hydronic Inputs", "H0|Wall Module", "L1|Space Temperature Sensor|Yes",
                      "L1|Override Button|Bypass Unoccupied", "L1|LED/LCD Display|LED Override",
                      "L1|Setpoint Knob|Relative", "H0|", "H1|Setpoint Limits", "L1|Setpoint High Limit|5.00 DDC",
                      "L1|Setpoint Low Limit|-5.00 DDC", "H0|Digital Input Points", "L1|Digital Input 1|Not Used",
                      "B|End of Inputs Page Summary"};
    lines << Middle("Hydronic Equipment Control ", "Settings", "Min. Stage Off Time", "PWM Options",
                    "%0.2f percent");
    lines << "T|Hydronic Switching Levels Page Summary" << "H0|Cooling Options ( in percent)" << "L1|First Stage|5"
          << "L1|Second Stage|50" << "L1|Third Stage|75" << "L1|Hysteresis|10" << "H0|Heating Options ( in percent)"
          << "L1|First Stage|5" << "L1|Second Stage|50" << "L1|Third Stage|75" << "L1|Hysteresis|10"
          << "B|End of Switching Levels Page Summary";
    lines << "T|Hydronic Zone Control Page Summary" << "H0|Cooling Setpoints" << "L1|Occupied|23.00 Deg C"
          << "L1|StandBy|25.00 Deg C" << "L1|Unoccupied|28.00 Deg C" << "H0|Heating Setpoints"
          << "L1|Occupied|21.00 Deg C" << "L1|StandBy|19.00 Deg C" << "L1|Unoccupied|16.00 Deg C"
          << "B|End of Zone Control Page Summary";
    lines << Pid("Hydronic PID Settings", "End of PID Settings Page  Summary");
    lines << "T|Hydronic Miscellaneous Settings Page Summary" << "H0|Miscellaneous" << "L1|Bypass Time|180 min"
          << "L1|Override Priority|Last Wins" << "H0|Energy Management" << "L1|DLC Setpoint Bump|2.00 DDC "
          << "L1|Cool Rec.Ramp|0.00 DDC/Hr" << "L1|Heat Rec.Ramp|0.00 DDC/Hr"
          << "B|End of Miscellaneous Settings Page Summary";
    return lines;
}

// The summary of the model's controller of the fixture (metric units), with the CHC's trailer.
inline QByteArray ExpectedSummary(int model)
{
    if (model == 0)
        return Rendered(kFcu);
    if (model == 1)
        return Rendered(Chc()) + "/" + QByteArray(71, '*') + "/\n";
    return Rendered(Hyd());
}

} // namespace fancoiltest
