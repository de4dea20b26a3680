/*
 * Builds the alarms section as a run of tables sent to one writer. PrintAlarms first loads the
 * alarm fields from the images and then the alarm names, and after that prints the analog,
 * digital, DDC and general alarms in that order. One routine serves both point alarm tables, with
 * a flag that picks the entries, the names and the extra rows. The loaded alarms live in a local
 * object for the length of the call, while the names are looked up in the shared context.
 */
#include "AlarmReport.h"

#include "AlarmApplication.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CHmrPointUnit.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "GeneralAlarm.h"
#include "ReportHelpers.h"

#include <vector>

namespace vn36a {

namespace {

constexpr int kTitleWidth = 70;
constexpr int kAnalogPointKind = 3;

QString Seconds(int delay)
{
    return QStringLiteral("%1 sec").arg(delay);
}

QString TrueFalse(int flag)
{
    return flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// With value 72.46, one decimal and unit "F" the result is "72.5 F".
QString Limit(float value, int decimals, const QString& unit)
{
    return QStringLiteral("%1 %2").arg(QString::number(double(value), 'f', decimals), unit);
}

// The source point as the report names it: a remote point's text, else the own point's list text.
QString PointText(CHmrContext& context, const PointAlarm& alarm)
{
    if (alarm.remote)
        return alarm.remoteText;
    const ControllerData& self = context.m_CurrentController;
    return LogPointText(context, alarm.point, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID));
}

void PrintPointAlarms(CHmrContext& context, const CAlarmApplication& alarms, bool analog,
                      platform::CReportWriter& writer)
{
    const auto& entries = analog ? alarms.m_analog : alarms.m_digital;
    const auto& names = analog ? context.m_names.m_strAnalogAlarmName : context.m_names.m_strDigitalAlarmName;
    std::vector<int> listed;
    // An NV index of 0 marks a free slot, for remote points too. The list keeps slot indexes, so
    // the columns are packed while the headings keep the slot number: slots 0 and 4 in use give
    // ANALOG_1 and ANALOG_5 side by side.
    for (int i = 0; i < kAlarmSlots; ++i)
        if (entries[std::size_t(i)].point.nvIndex != 0)
            listed.push_back(i);
    // Without a used slot the whole block is left out, title and end banner included.
    if (listed.empty())
        return;
    // The first entry is the corner cell above the row headings, which is why the table gets one
    // row less than this list: 11 for analog alarms and 8 for digital ones.
    QStringList rows{QString(), QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Pre Delay"),
                     QStringLiteral("Post Delay"), QStringLiteral("Routing"), QStringLiteral("Priority"),
                     QStringLiteral("Suppress")};
    if (analog)
        rows << QStringLiteral("High Limit") << QStringLiteral("Low  Limit") << QStringLiteral("High Warning")
             << QStringLiteral("Low  Warning");
    else
        rows << QStringLiteral("Trigger");
    QStringList columns{QString()};
    for (const int i : listed)
        columns << QStringLiteral("%1_%2").arg(QLatin1String(analog ? "ANALOG" : "DIGITAL")).arg(i + 1);
    platform::CReportTable table;
    table.SetSize(int(rows.size()) - 1, int(listed.size()));
    pluginkit::SetColumnHeadings(table, columns);
    pluginkit::SetRowHeadings(table, rows);
    int column = 1;
    for (const int i : listed) {
        const PointAlarm& alarm = entries[std::size_t(i)];
        const QString value = PointText(context, alarm);
        const QStringList cells{names[std::size_t(i)], value, Seconds(alarm.preDelay), Seconds(alarm.postDelay),
                                RoutingReportText(alarm.routing), QString::number(alarm.priority),
                                TrueFalse(alarm.suppress)};
        // These seven cells fill rows 1 to 7, so the rows that depend on the alarm type start at
        // 8. A new common row must shift the fixed row numbers below.
        for (int r = 0; r < int(cells.size()); ++r)
            table.GetRow(r + 1)[column] = cells[r];
        if (analog) {
            const CHmrPointUnit unit(alarm.remote ? 1 : 0, value, kAnalogPointKind, QLatin1String(kAnalogKeyword));
            // The limits are converted in place through pointers, so they are copied first and the
            // loaded alarm keeps its own values.
            float high = alarm.high, low = alarm.low, highWarning = alarm.highWarning, lowWarning = alarm.lowWarning;
            QString label;
            for (float* limit : {&low, &high, &lowWarning, &highWarning})
                unit.ConvertAndRound(*limit, label, 1);
            // The four limits share one label and one precision, taken after the conversion
            // because the label is the unit they are now in.
            const int p = int(CEngineeringUnit().GetPrecision(label));
            table.GetRow(8)[column] = Limit(high, p, label);
            table.GetRow(9)[column] = Limit(low, p, label);
            table.GetRow(10)[column] = Limit(highWarning, p, label);
            table.GetRow(11)[column] = Limit(lowWarning, p, label);
        } else {
            // Just the value 1 prints TRUE here, whereas the suppress flag above prints TRUE for
            // any nonzero value.
            table.GetRow(8)[column] = TrueFalse(alarm.trigger == 1);
        }
        ++column;
    }
    writer.WriteTitle(QLatin1String(analog ? "Analog Alarms" : "Digital Alarms"), kTitleWidth);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QLatin1String(analog ? "End Analog Alarms" : "End Digital Alarms"), kTitleWidth);
}

void PrintDdcAlarms(CHmrContext& context, const CAlarmApplication& alarms, platform::CReportWriter& writer)
{
    platform::CReportTable table;
    // Unlike the point alarms, the loops are not filtered: each one gets a column, whatever its
    // values are.
    table.SetSize(3, kDdcAlarms);
    QStringList columns{QString()};
    for (int n = 1; n <= kDdcAlarms; ++n)
        columns << QStringLiteral("LOOP_%1").arg(n);
    pluginkit::SetColumnHeadings(table, columns);
    pluginkit::SetRowHeadings(table, {QString(), QStringLiteral("Pre Delay"), QStringLiteral("Post Delay"),
                                      QStringLiteral("Delta")});
    for (int i = 0; i < kDdcAlarms; ++i) {
        const DdcAlarm& loop = alarms.m_ddc[std::size_t(i)];
        // The unit is asked for per loop, so neighbouring columns can show their delta with
        // different labels and decimals.
        const LoopDeltaUnit unit = LoopDeltaUnitOf(context, i);
        table.GetRow(1)[i + 1] = Seconds(loop.preDelay);
        table.GetRow(2)[i + 1] = Seconds(loop.postDelay);
        table.GetRow(3)[i + 1] = Limit(float(unit.Shown(loop.delta)), unit.decimals, unit.label);
    }
    writer.WriteTitle(QStringLiteral("DDC Program Alarms"), kTitleWidth);
    writer.WriteTable(table, -1, 0);
    writer.WriteTitle(QStringLiteral("End DDC Program Alarms"), kTitleWidth);
}

} // namespace

void PrintAlarms(CHmrContext& context, pluginkit::CImageSet& images, platform::CReportWriter& writer)
{
    CAlarmApplication alarms(context);
    alarms.ReadAlarmFields(images);
    AlarmNameSnapshot snapshot;
    // This comes before the first table because PrintPointAlarms takes the Name row from
    // context.m_names.
    ReadAlarmNames(context, snapshot);
    writer.WriteTitle(QStringLiteral("VN36A Controller - Alarms"), kTitleWidth);
    PrintPointAlarms(context, alarms, true, writer);
    PrintPointAlarms(context, alarms, false, writer);
    PrintDdcAlarms(context, alarms, writer);
    PrintGeneralAlarm(context, images, writer);
}

} // namespace vn36a
