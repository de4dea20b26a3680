#include "GeneralSummary.h"

#include "CK2410Context.h"
#include "GeneralSettings.h"
#include "K2410Strings.h"
#include "SharedConfig.h"

namespace k2410 {

namespace {

constexpr int kWidth = 70;

} // namespace

void WriteGeneralSummary(CK2410Context& context, platform::CReportWriter& writer)
{
    const GeneralSettings s = GeneralSettings::Load(context, false);
    const SharedConfig& shared = context.m_shared;
    const bool h1017 = MatchesStringId(s.model, IDS_K2410H1017);
    const bool standard = MatchesStringId(s.equipment, IDS_STANDARD);
    writer.WriteTitle(QStringLiteral("Summary Report : General Page"), kWidth);
    writer.WriteLabelColonValue(QStringLiteral("Model Type"), s.model, 1);
    if (!h1017)
        writer.WriteLabelColonValue(QStringLiteral("Equipment Type"), s.equipment, 1);

    writer.WriteHeading(QStringLiteral("Outputs"), 0);
    if (standard) {
        writer.WriteLabelColonValue(QLatin1String(kHeatStages), shared.HeatStagesText, 1);
        writer.WriteLabelColonValue(QLatin1String(kCoolStages), shared.CoolStagesText, 1);
    } else {
        writer.WriteLabelColonValue(QLatin1String(kAuxHeatStages), shared.AuxHeatStagesText, 1);
        writer.WriteLabelColonValue(QLatin1String(kCompressorStages), shared.CoolStagesText, 1);
    }
    writer.WriteLabelColonValue(QStringLiteral("Aux"), s.aux, 1);
    if (MatchesStringId(s.equipment, IDS_HEAT_PUMP))
        writer.WriteLabelColonValue(QLatin1String(kHeatPumpRevValve), s.reversingValve, 1);
    if (h1017) {
        writer.WriteLabelColonValue(QLatin1String(kHeatAction), s.heatAction, 1);
        writer.WriteLabelColonValue(QStringLiteral("Cool Action"), s.coolAction, 1);
    }

    writer.WriteHeading(QStringLiteral("Inputs"), 0);
    const auto input = [&](const char* label, const QString& value, int which) {
        QString shown = value;
        int warning = 0;
        if (which >= 0 && MatchesStringId(value, IDS_NETWORK)) {
            const SensorInputSpec& spec = InputSpec(which);
            QString source;
            const SourceResult found =
                FindNetworkSource(context.m_CurrentController, QLatin1String(spec.nv), source, spec.tag);
            if (found == SourceFound)
                shown = QStringLiteral("Network(%1)").arg(source);
            else if (found == SourceGone)
                warning = spec.warningId;
        }
        writer.WriteLabelColonValue(QLatin1String(label), shown, 1);
        if (warning)
            writer.WriteLine(LoadString(warning), 1);
    };
    input("Room Temp", s.roomTemperature, RoomTempInput);
    input("Room Humidity", s.humidity, HumidityInput);
    input("Discharge Air Temp", s.discharge, -1);
    input("Outdoor Air Temp", s.outdoor, OutdoorInput);
    input("Occupancy Sensor", s.occupancy, OccupancyInput);

    writer.WriteLabelColonValue(QStringLiteral("Network Time Master"),
                                s.timeMaster ? QStringLiteral("Yes") : QStringLiteral("No"), 1);
    writer.WriteLabelColonValue(QStringLiteral("Day Light Savings"),
                                s.daylight.enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"), 1);
    if (s.daylight.enabled) {
        writer.WriteLabelColonValue(QStringLiteral("Start Month"), s.daylight.startMonth, 1);
        writer.WriteLabelColonValue(QStringLiteral("Start Day"), s.daylight.startDay, 1);
        writer.WriteLabelColonValue(QStringLiteral("Stop Month"), s.daylight.endMonth, 1);
        writer.WriteLabelColonValue(QStringLiteral("Stop Day"), s.daylight.endDay, 1);
    }
    writer.WriteBanner(QStringLiteral("End of the General Page Summary"), kWidth);
}

} // namespace k2410
