/*
 * Builds the trend section in two passes over the trend table: the first counts the configured
 * trends to size the table, the second fills one column for each. The printing entry point loads
 * the trend table, derives its flags and point texts in a fixed order, and hands it to the table
 * builder. Deltas are converted for display on a copy, so the loaded table keeps native units.
 */
#include "TrendReport.h"

#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CHmrPointUnit.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "EntryNames.h"
#include "SensorCalibration.h"
#include "TrendTable.h"
#include "TrendTimes.h"

namespace vn36a {

namespace {

// Data cells start at 1, because index 0 of a row or column holds its heading. The order must
// match the row headings set in TrendReportTable.
enum Row { Name = 1, Point, Type, Rate, Samples, Delta, Continuous, StartDate, StartTime, StopDate, StopTime };

QString TypeText(int type)
{
    // A stored type above 2 also reads as UNCONFIGURED, yet it still gets a column, since the
    // table leaves out type 0 alone.
    return type == trendtype::Periodic ? QStringLiteral("PERIODIC")
           : type == trendtype::Delta  ? QStringLiteral("DELTA")
                                       : QStringLiteral("UNCONFIGURED");
}

} // namespace

QString FormatDelta(const QString& pointText, float& delta, bool remote)
{
    QString unitName;
    const CHmrPointUnit unit(remote ? 1 : 0, pointText, 3, QLatin1String(kTrendKeyword));
    unit.ConvertAndRound(delta, unitName, 0);
    if (unitName.isEmpty())
        unitName = QStringLiteral("Not Assigned");
    return pluginkit::DifferenceUnitText(CEngineeringUnit().GetUnitIndex(unitName), unitName);
}

platform::CReportTable TrendReportTable(CHmrContext& context, CTrendTable& trends)
{
    platform::CReportTable table;
    QStringList columns;
    for (int i = 0; i < models::vn36a::kTrends; ++i)
        if (trends[i].type != trendtype::Unconfigured)
            columns << QStringLiteral("TREND_%1").arg(i + 1);
    if (columns.isEmpty())
        return table;
    table.SetSize(11, int(columns.size()));
    table.SetColumnHeadings(columns);
    table.SetRowHeadings({"Name", "Trend Point", "Type", "Sample Rate", "No Of Samples", "Delta", "Continuous",
                          "Start Date", "Start Time", "Stop Date", "Stop Time"});
    int c = 0;
    // The skip test must stay the same as in the counting loop above, or c runs past the sized
    // columns. With trends 2 and 7 configured, they fill columns 1 and 2.
    for (int i = 0; i < models::vn36a::kTrends; ++i) {
        const TrendEntry& e = trends[i];
        if (e.type == trendtype::Unconfigured)
            continue;
        ++c;
        auto cell = [&](int row) -> QString& { return table.GetRow(row)[c]; };
        const QString point = trends.PointText(i);
        cell(Name) = context.m_names.m_strTrendName[std::size_t(i)];
        cell(Point) = point;
        cell(Type) = TypeText(e.type);
        if (e.type == trendtype::Periodic)
            cell(Rate) = SampleRateText(e.sampleRate);
        // A periodic trend with a stop time is bounded by its span, not by a sample count, so its
        // cell stays empty.
        if ((e.type == trendtype::Periodic && e.continuous) || e.type == trendtype::Delta)
            cell(Samples) = QString::number(e.maxSamples);
        if (e.type == trendtype::Delta) {
            // A copy, because FormatDelta overwrites its argument with the converted value.
            float delta = e.delta;
            const QString unit = FormatDelta(point, delta, e.remote);
            cell(Delta) = QString::asprintf("%g ", double(delta)) + unit;
        }
        cell(Continuous) = e.continuous ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        cell(StartDate) = TrendDateText(e.start);
        cell(StartTime) = TrendClockText(e.start);
        if (!e.continuous) {
            cell(StopDate) = TrendDateText(e.stop);
            cell(StopTime) = TrendClockText(e.stop);
        }
    }
    return table;
}

void PrintTrendConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    CTrendTable trends(context);
    trends.ReadTrendConfig(context.FV(QLatin1String(kTrendConfigFV)));
    // Remote flags come first: InitLocalPointTexts skips remote trends, and PointText picks
    // between the two texts by the flag. The names must be read before the table is built, which
    // takes them from the context.
    trends.MarkRemotePoints();
    trends.InitContinuousFlags();
    trends.InitLocalPointTexts();
    ReadTrendNames(context);
    const platform::CReportTable table = TrendReportTable(context, trends);
    if (table.GetColumnCount() == 0)
        return;
    writer.WriteTitle(QStringLiteral("VN36A Controller - Trends"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End of Trends"), 70);
}

} // namespace vn36a
