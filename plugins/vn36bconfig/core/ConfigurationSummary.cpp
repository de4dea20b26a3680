// The VN36B's configuration summary in the project documentation: a title and eight sections
// (alarms, trends, holidays, temporary, weekly and global schedules, their assignment, demand-limit
// control), each through its own report writer on the host's file.
#include "ConfigurationSummary.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDlcSheetData.h"
#include "CEngineeringUnit.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "ControllerModels.h"
#include "OleDate.h"
#include "ReportHelpers.h"
#include "ScheduleBindings.h"
#include "ScheduleRules.h"
#include "UnitView.h"
#include "VN36BPointSelection.h"

#include <QDateTime>


namespace vn36b {

using pluginkit::SetColumnHeadings;
using pluginkit::SetRowHeadings;

namespace {
// kIndent and kLineWidth go to the constructor of the report writer. kTitleWidth goes with single
// titles and with the closing banner, while other titles pass 0 in its place.
constexpr int kIndent = 8;
constexpr int kLineWidth = 80;
constexpr int kTitleWidth = 70;
// Stands in for a list in which no key names a record, so that an empty assignment can be told
// from one that was left out.
const QString kNil = QStringLiteral("*******NIL*******");

// Fixes the layout arguments in one place. Each section builds its own Writer on the same FILE, so
// nothing kept in a writer object passes from one section to the next; only the position in the
// file does.
class Writer : public platform::CReportWriter {
public:
    explicit Writer(FILE* report) : CReportWriter(report, kIndent, kLineWidth, platform::ReportVariant::Plugin) {}
};

// "%2d:%2d" of a start time; "00:00" for a switch point not in use.
QString EventTime(int minutes)
{
    // The marker for an unused switch point has to be caught before the division below, which
    // would turn it into a meaningless hour and minute.
    if (minutes == kNoStartTime)
        return QStringLiteral("00:00");
    // Hours and minutes are padded with blanks, not zeros: 485 minutes is 485 / 60 = 8 and 485 %
    // 60 = 5, printed as " 8: 5".
    return QString::asprintf("%2d:%2d", minutes / 60, minutes % 60);
}

// One row of an event list in three right-aligned columns of 18 characters, the width that the
// callers' heading texts are spaced for. The number is the caller's loop index, so the first event
// is 0.
QString EventLine(int number, const CScheduleEvent& event)
{
    // QString::asprintf reads %s as UTF-8, hence toUtf8(). The temporary byte arrays live until
    // the end of the full expression, so their constData() pointers stay valid for the call.
    return QString::asprintf("%18d%18s%18s", number, EventTime(event.nStartTime).toUtf8().constData(),
                             GetModeName(event.nMode).toUtf8().constData());
}

// The label brings its own tab, and a blank and the name follow it: "Holiday Name:\t" with "X"
// gives the label, a tab, a blank, X and a closing tab. The label is read as Latin-1, so keep it
// plain ASCII.
QString NameTitle(const char* label, const QString& name)
{
    return QString::fromLatin1(label) + QLatin1Char(' ') + name + QLatin1Char('\t');
}

// The first record whose array index is the key; null for a key that names none.
template <class Map, class Index> const typename Map::mapped_type::element_type* ByIndex(const Map& map, Index index, int key)
{
    // A negative key stands for no record. Refusing it here also keeps it from matching a record
    // whose own index is still negative.
    if (key < 0)
        return nullptr;
    // The maps are not keyed by this index, so the search walks through the records and skips null
    // ones. If two records carried the same index, the first in map order would be taken.
    for (const auto& [name, record] : map)
        if (record && (*record).*index == key)
            return record.get();
    return nullptr;
}

// Names of the keys that name a record; "*******NIL*******" when none does.
template <class Map, class Index, class Name>
void WriteKeyedNames(Writer& writer, const Map& map, Index index, Name name, const int32_t* keys, int count)
{
    // Stays false while no key has matched, whether the slots are unused or name records that are
    // gone. Both cases end in the same NIL line.
    bool any = false;
    // Keys without a record are passed over without a trace: for the keys 3, -1 and 7 with only
    // record 3 loaded, one name is written and no NIL line.
    for (int i = 0; i < count; ++i)
        if (const auto* record = ByIndex(map, index, keys[i])) {
            writer.WriteLine((*record).*name, 0);
            any = true;
        }
    if (!any)
        writer.WriteHeading(kNil, 0);
}

// The name of an object within a VN36C, or an empty text for another controller type, for object 0
// (the controller as a whole) and for a controller without an object table. Callers add the colon
// and the name only when the text is not empty, so a plain controller name stays as it is.
QString ObjectName(const QString& controllerName, int type, int object, CVN36BContext& context)
{
    if (type != ctype::VN36C || object == 0)
        return {};
    const VN36CObjectTable* table = context.ObjectTable(controllerName);
    return table ? table->GetObjectName(object) : QString();
}

void WriteTable(Writer& writer, const platform::CReportTable& table)
{
    writer.WriteTable(table, 0, 1);
}
} // namespace

QString GetMonthName(int month)
{
    return pluginkit::MonthName(month);
}

QString GetDayName(int day)
{
    // The range is tested before at(), which must not be given an index outside the list. A stored
    // day that is out of range thus prints as a blank.
    return day >= 0 && day < kWeeklyDays ? DayNames().at(day) : QString();
}

// Turns the day code of holidays and of weekly assignments into text. Codes below 32 are printed
// as they stand, with no lower limit, so 0 gives "0".
QString GetDayCodeText(int code)
{
    static const char* const ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth", "Last"};
    if (code < 32)
        return QString::asprintf("%d", code);
    if (code == 32)
        return QStringLiteral("Last Day Of The Month");
    // Six ordinals times seven weekdays make 42 codes, 33 to 74. Code 75 would give 42 / 7 = 6,
    // one past the last ordinal, so this test protects the array access below.
    if (code > 74)
        return {};
    // The quotient by seven picks the ordinal and the remainder the weekday, counted from Sunday
    // as 0. Code 50 gives n = 17, so 17 / 7 = 2 is "Third" and 17 % 7 = 3 is Wednesday; code 74
    // gives n = 41, "Last" and Saturday.
    const int n = code - 33;
    return QString::fromLatin1(ordinals[n / 7]) + QLatin1Char(' ') + pluginkit::WeekdayName(n % 7);
}

QString GetModeName(int mode)
{
    return pluginkit::ScheduleModeName(mode);
}

QString GetTrendIntervalText(int seconds)
{
    // Matches exact values only. An interval between them, such as 120, falls through to the empty
    // text and leaves its cell in the trend table blank.
    switch (seconds) {
    case 15: return QStringLiteral("15Sec");
    case 30: return QStringLiteral("30Sec");
    case 60: return QStringLiteral("1Min");
    case 900: return QStringLiteral("15Min");
    case 1800: return QStringLiteral("30Min");
    case 3600: return QStringLiteral("1hr");
    case 86400: return QStringLiteral("24hr");
    }
    return {};
}

QString GetShedMethodText(int method)
{
    switch (method) {
    case 0: return QStringLiteral("Off Continous");
    case 1: return QStringLiteral("Rotating");
    case 2: return QStringLiteral("Last Resort");
    }
    return {};
}

void WriteControllerDocumentation(CVN36BContext& context, FILE* report)
{
    const bool found = context.FindControllerIndex();
    pluginkit::WriteSummaryHeader(report, context.m_CurrentController, QStringLiteral("VN36B"));
    // The result of the summary is not passed on: when its data cannot be loaded, the report still
    // gets its header and footer with nothing between them.
    if (found) {
        CVN36BConfigData data(context);
        data.WriteConfigurationSummary(report);
    }
    pluginkit::WriteSummaryFooter(report);
}

int CVN36BConfigData::WriteConfigurationSummary(FILE* report)
{
    // Everything is loaded before the first line is written, so a failed load leaves no half
    // summary in the report. The sections also lean on each other's maps: the global schedules
    // name weekly, temporary and holiday records, and the demand-limit section looks up a global
    // schedule.
    if (!LoadHolidays() || !LoadTemporaries() || !LoadWeeklies() || !LoadGlobalSchedules() ||
        !LoadScheduleAssignments() || !LoadTrends() || !LoadAlarms())
        return 0;
    Writer(report).WriteTitle(QStringLiteral("Vireon36B Controller General"), kTitleWidth);
    WriteAlarmsSummary(report);
    WriteTrendsSummary(report);
    WriteHolidaysSummary(report);
    WriteTemporariesSummary(report);
    WriteWeekliesSummary(report);
    WriteGlobalSchedulesSummary(report);
    WriteScheduleAssignmentSummary(report);
    WriteDlcSummary(report);
    return 1;
}

// Writes the alarms as a table turned on its side: the properties run down the rows and each alarm
// takes one column, with column 0 holding the headings.
int CVN36BConfigData::WriteAlarmsSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Alarms Information"), 0);
    // Without alarms the section is its title alone; a table with no value column is not built.
    if (m_mapAlarms.empty())
        return 1;
    platform::CReportTable table;
    // The sizes do not count the heading row and column: 10 here means rows 0 to 10, which hold
    // the eleven headings below, and columns run from 0 to the number of alarms.
    table.SetSize(10, int(m_mapAlarms.size()));
    SetRowHeadings(table, {"Alarm Name", "Object", "NV", "Field", "Priority", "Min Alarm Limit", "Max Alarm Limit",
                          "Pre-Delay", "Post-Delay", "Display Engg Unit", "Status"});
    CEngineeringUnit units;
    int column = 1;
    // The column number advances only for records that exist. A null record therefore leaves no
    // gap between alarms, but an unused column at the right, as the table was sized by the whole
    // map.
    for (const auto& [key, alarm] : m_mapAlarms) {
        if (!alarm)
            continue;
        // Node 0 means that no point is assigned, and the names stay as they were loaded.
        // Otherwise they are looked up afresh from the address and kept in the record.
        if (alarm->nNodeID != 0) {
            const PointNames names = ResolvePointNames(m_context.m_CurrentController.Network_ID, alarm->nSubnetID,
                                                  alarm->nNodeID, alarm->ushNvIndex, alarm->ushNvFieldIndex);
            alarm->strDeviceName = names.controller;
            alarm->strNVName = names.nv;
            alarm->strFieldName = names.field;
        }
        // Converts in place: from here on the record holds its limits in the display unit while
        // nSysUnits still names the unit before. Converting the same record again without a fresh
        // load would apply the conversion twice.
        for (float* limit : {&alarm->fMinimum, &alarm->fMaximum})
            *limit = pluginkit::Converted(*limit, alarm->nSysUnits, alarm->nDisplayUnit);
        // The order must follow the row headings above, because the loop below pairs them by
        // position alone. A new property needs a heading, a cell, a larger table size and a higher
        // loop limit.
        const QString cells[] = {alarm->szAlarmName,
                                 alarm->strDeviceName,
                                 alarm->strNVName,
                                 alarm->strFieldName,
                                 QString::asprintf("%d", alarm->uchPriority),
                                 QString::asprintf("%.4f", double(alarm->fMinimum)),
                                 QString::asprintf("%.4f", double(alarm->fMaximum)),
                                 QString::asprintf("%d", alarm->nPreDelay),
                                 QString::asprintf("%d", alarm->nPostDelay),
                                 units.GetUnitName(alarm->nDisplayUnit),
                                 alarm->uchDisable == 1 ? QStringLiteral("Disabled") : QStringLiteral("Enabled")};
        for (int row = 0; row < 11; ++row)
            table.GetRow(row)[column] = cells[row];
        ++column;
    }
    WriteTable(writer, table);
    return 1;
}

// Gives each trend two tables, first its general settings in a single value column and then its
// points, one row to a slot.
int CVN36BConfigData::WriteTrendsSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Trends Information"), kTitleWidth);
    writer.WriteHeading(QString(), 0);
    CEngineeringUnit units;
    for (const auto& [key, trend] : m_mapTrends) {
        if (!trend)
            continue;
        const QDateTime start = FromOleDate(trend->lStartDate);
        platform::CReportTable general;
        // Seven rows besides row 0, so eight headings and eight values. "Parameter" and "Values"
        // in row 0 act as the titles of the two columns.
        general.SetSize(7, 1);
        SetRowHeadings(general, {"Parameter", "Trend Name ", "Trend Type", "Disable This Trend", "Trend Interval",
                                "Samples", "Trend Start Date", "Trend Start Time"});
        // Paired with the headings by position. Date and time parts are padded with blanks: 3 July
        // 2024 prints as " 7/ 3/2024".
        const QString values[] = {
            QStringLiteral("Values"),
            trend->szTrendName,
            QStringLiteral("User Defined"),
            trend->nDisabled == 1 ? QStringLiteral("YES") : QStringLiteral("NO"),
            GetTrendIntervalText(trend->lInterval),
            QString::asprintf("%d", trend->nSamples),
            QString::asprintf("%2d/%2d/%4d", start.date().month(), start.date().day(), start.date().year()),
            QString::asprintf("%2d:%2d:%2d", start.time().hour(), start.time().minute(), start.time().second())};
        for (int row = 0; row < 8; ++row)
            general.GetRow(row)[1] = values[row];
        WriteTable(writer, general);

        writer.WriteHeading(QStringLiteral("Trend Points Information : "), 0);
        platform::CReportTable points;
        points.SetSize(CTrendInfo::kPoints, 5);
        // The third column has an empty heading and gets no text below; the cells written further
        // down skip from index 1 to index 3. Keep the indexes in step with this list.
        SetColumnHeadings(points, {"No.", "Object", "", "NV", "Field", "Engg. Unit"});
        // Slots count from 1 because row 0 holds the headings, while TrendPoints counts from 0:
        // slot 1 is TrendPoints[0].
        for (int slot = 1; slot <= CTrendInfo::kPoints; ++slot) {
            QStringList& row = points.GetRow(slot);
            // Written before the test for a configured point, so that unused slots still show
            // their number and the table keeps its full length.
            row[0] = QString::asprintf("%d", slot);
            CTrendPointConfig& point = trend->TrendPoints[slot - 1];
            if (point.nIsConfigured != 1)
                continue;
            // Names that were loaded with the point are kept; only missing ones are looked up. As
            // point is a reference, the names found stay in the trend record.
            if (point.ushNodeID != 0 && point.strNVName.isEmpty()) {
                const PointNames names = ResolvePointNames(m_context.m_CurrentController.Network_ID, point.ushSubnetID,
                                                      point.ushNodeID, point.ushNvIndex, point.ushNvFieldIndex);
                point.strDeviceName = names.controller;
                point.strNVName = names.nv;
                point.strFieldName = names.field;
            }
            // The point stores only an address, yet ObjectName needs the controller type to decide
            // whether the object has a name of its own, so the controller's row is read for it.
            ControllerData controller;
            controller.Network_ID = m_context.m_CurrentController.Network_ID;
            controller.Subnet_ID = static_cast<unsigned char>(point.ushSubnetID);
            controller.Controller_ID = static_cast<unsigned char>(point.ushNodeID);
            if (m_pDLLProjDbsPtr)
                m_pDLLProjDbsPtr->Get_controller(controller);
            QString object = point.strDeviceName;
            const QString objectName =
                ObjectName(point.strDeviceName, controller.Controller_Type, point.ushObjectId, m_context);
            if (!objectName.isEmpty())
                object += QLatin1Char(':') + objectName;
            QString unit = units.GetUnitName(point.nDisplayUnit);
            if (unit.isEmpty())
                unit = QStringLiteral("Not Assigned");
            // A configured point whose network variable could not be named shows its slot number
            // and nothing else, rather than a row of half-filled cells.
            if (!point.strNVName.isEmpty()) {
                row[1] = object;
                row[3] = point.strNVName;
                row[4] = point.strFieldName;
                row[5] = unit;
            }
        }
        WriteTable(writer, points);
    }
    return 1;
}

int CVN36BConfigData::WriteHolidaysSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Holidays Information"), 0);
    for (const auto& [key, holiday] : m_mapHolidays) {
        if (!holiday)
            continue;
        writer.WriteTitle(NameTitle("Holiday Name:\t", holiday->szHolidayName), kTitleWidth);
        // Both dates go out as one title, with tabs and line breaks as its layout. A day may be a
        // rule instead of a number: month 11 with code 58 gives 58 - 33 = 25, 25 / 7 = 3 and 25 %
        // 7 = 4, so "November" and "Fourth Thursday". A code without a text leaves its place
        // blank.
        writer.WriteTitle(QStringLiteral("Select Start Date:\tMonth:\t") + GetMonthName(holiday->nStartMonth) +
                              QStringLiteral("\t\tDay:\t") + GetDayCodeText(holiday->nStartDay) +
                              QStringLiteral("\t\nSelect End Date:\tMonth:\t") + GetMonthName(holiday->nEndMonth) +
                              QStringLiteral("\t\tDay:\t") + GetDayCodeText(holiday->nEndDay) +
                              QStringLiteral("\t\nFollow Schedule Of:\t") + GetDayName(holiday->nFollowDay) +
                              QLatin1Char('\t'),
                          kTitleWidth);
    }
    return 1;
}

int CVN36BConfigData::WriteTemporariesSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Temporary Information"), 0);
    for (const auto& [key, temporary] : m_mapTemporaries) {
        if (!temporary)
            continue;
        writer.WriteTitle(NameTitle("Temporary Name:\t", temporary->szTemporaryName), kTitleWidth);
        // Unlike holidays, temporary schedules carry a year and plain day numbers, so the dates
        // are printed directly and no day codes are involved.
        const QString start =
            QString::asprintf("%2d/%2d/%4d", temporary->nStartMonth, temporary->nStartDay, temporary->nStartYear);
        const QString end = QString::asprintf("%2d/%2d/%4d", temporary->nEndMonth, temporary->nEndDay, temporary->nEndYear);
        writer.WriteHeading(QStringLiteral("Select Start Date(MM/DD/YYYY):") + start +
                                QStringLiteral("  Select End Date(MM/DD/YYYY):") + end + QLatin1Char('\t'),
                            0);
        writer.WriteLine(QStringLiteral("\nSummary Of Events:\n"), 0);
        writer.WriteTitle(QStringLiteral("EventNo           Start Time        Mode\n"), kTitleWidth);
        // Writes all event slots, used or not; one without a start time shows "00:00". The
        // numbering starts at 0.
        for (int i = 0; i < CDailyConfig::kEvents; ++i)
            writer.WriteHeading(EventLine(i, temporary->Day.Events[i]), 0);
    }
    return 1;
}

int CVN36BConfigData::WriteWeekliesSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Weekly Information"), 0);
    for (const auto& [key, weekly] : m_mapWeeklies) {
        if (!weekly)
            continue;
        writer.WriteTitle(NameTitle("Weekly Name:\t", weekly->szWeeklyConfigName), kTitleWidth);
        // Each day has its own full list of events, so the length of the section depends on the
        // number of weekly records and not on how many events are in use.
        for (int day = 0; day < CWeeklyConfig::kDays; ++day) {
            writer.WriteTitle(QStringLiteral("\nSummary Of Events for ") + GetDayName(day), kTitleWidth);
            writer.WriteLine(QStringLiteral("\t\tEventNo           Start Time        Mode"), 0);
            for (int i = 0; i < CDailyConfig::kEvents; ++i)
                writer.WriteLine(EventLine(i, weekly->Days[day].Events[i]), 0);
        }
    }
    return 1;
}

// Writes one block for each global schedule, its content chosen by type: a master lists weekly
// schedules, holidays and temporaries, a shifted one its master, its shifts and temporaries, a
// follower its master and temporaries. A type outside these three gets the name line alone.
int CVN36BConfigData::WriteGlobalSchedulesSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Global Schedules Information"), 0);
    for (const auto& entry : m_mapGlobalSchedules) {
        // An ordinary reference instead of a structured binding, because the lambdas below capture
        // it and older C++ standards do not let a lambda capture a structured binding.
        const auto& global = entry.second;
        if (!global)
            continue;
        writer.WriteTitle(NameTitle("Global Schedule Name:\t", global->szGlobalScheduleName), kTitleWidth);
        // Shared by the three types, since temporaries are assigned to a schedule itself and are
        // not taken over from its master.
        const auto temporaries = [&] {
            writer.WriteHeading(QStringLiteral("\nAssigned Temporary"), 0);
            WriteKeyedNames(writer, m_mapTemporaries, &CTemporaryConfig::nTempArrayIndex,
                            &CTemporaryConfig::szTemporaryName, global->nTemporaryArrayIndex,
                            CGlobalScheduleConfig::kTemporaryKeys);
        };
        // Names the schedule that a shifted or following one refers to. When the stored key names
        // no loaded schedule, the line is left out without a NIL in its place.
        const auto followed = [&] {
            if (const CGlobalScheduleConfig* master =
                    ByIndex(m_mapGlobalSchedules, &CGlobalScheduleConfig::nGlobalSchedID, global->Shift.nMasterSchedID))
                writer.WriteHeading(QStringLiteral("Following Schedule\t:") + master->szGlobalScheduleName +
                                        QStringLiteral("\t\n"),
                                    0);
        };
        switch (global->nGlobalSchedType) {
        case CGlobalScheduleConfig::Master: {
            writer.WriteHeading(QStringLiteral("Type:\tMaster\t\t\t") +
                                    (global->bMultipleWeeks == 1 ? QStringLiteral("Uses Multiple Weekly Schedules : YES")
                                                                 : QStringLiteral("Uses Multiple Weekly Schedules : NO")),
                                0);
            writer.WriteTitle(QStringLiteral("Weekly Assignment Details"), kTitleWidth);
            writer.WriteHeading(QStringLiteral("Weekly Configuration Name       Start Month    Start Day"), 0);
            // The same rule as in WriteKeyedNames, written out here because each line also carries
            // the month and day from which the weekly schedule applies.
            bool any = false;
            for (const CWeeklyMapEntry& entry : global->WeeklyMap)
                if (const CWeeklyConfig* weekly = ByIndex(m_mapWeeklies, &CWeeklyConfig::WeeklyConfigArrayIndex,
                                                          entry.nWeeklyArrayIndex)) {
                    // The widths are minimums: a longer text, such as the 21 characters of "Last
                    // Day Of The Month" in a column of 10, is not cut but pushes the line out to
                    // the right.
                    writer.WriteLine(QString::asprintf("\n%25s%10s%10s", weekly->szWeeklyConfigName.toUtf8().constData(),
                                                       GetMonthName(entry.nStartMonth).toUtf8().constData(),
                                                       GetDayCodeText(entry.nStartDay).toUtf8().constData()),
                                     0);
                    any = true;
                }
            if (!any)
                writer.WriteHeading(kNil, 0);
            writer.WriteHeading(QStringLiteral("\nAssigned Holidays"), 0);
            WriteKeyedNames(writer, m_mapHolidays, &CHolidayConfig::nHolidayArrayIndex, &CHolidayConfig::szHolidayName,
                            global->nHolidayArrayIndex, CGlobalScheduleConfig::kHolidayKeys);
            temporaries();
            break;
        }
        case CGlobalScheduleConfig::Shifted:
            writer.WriteHeading(QStringLiteral("Type:\tShifted\t\n"), 0);
            followed();
            // The three shifts are minutes, one for each kind of event, and are printed with their
            // sign if negative.
            writer.WriteLine(QString::asprintf("Shift Events by:\tOccupied : %d min\tUnOccupied : %d min\t StandBy : %d min",
                                               global->Shift.nOccShift, global->Shift.nUnOccShift,
                                               global->Shift.nStandByShift),
                             0);
            temporaries();
            break;
        case CGlobalScheduleConfig::Follower:
            writer.WriteHeading(QStringLiteral("Type:\tFollower\t\n"), 0);
            followed();
            temporaries();
            break;
        }
    }
    return 1;
}

// Collects what can still be given a schedule from three sources in turn: the project's list of
// unscheduled controllers, VN36Cs not scheduled as a whole, and single objects of VN36Cs. The
// order of the list is the order in the report.
void CVN36BConfigData::GetUnscheduledDevices(QStringList& devices)
{
    // Cleared before the database is tested, so a caller without an open project gets an empty
    // list and not its former content.
    devices.clear();
    if (!m_pDLLProjDbsPtr)
        return;
    const int network = m_context.m_CurrentController.Network_ID;
    QStringList names;
    m_pDLLProjDbsPtr->Get_List_of_unscheduled_controllers(network, names);
    for (const QString& name : std::as_const(names)) {
        unsigned char type = 0;
        // A controller whose type cannot be read is dropped along with the types that take no
        // schedule.
        if (m_pDLLProjDbsPtr->GetControllerTypeFromControllerName(network, name, type) && IsSchedulableType(type))
            devices << name;
    }
    // The project's list leaves VN36Cs out; a VN36C that no schedule holds as a whole is offered too.
    QStringList plants;
    m_pDLLProjDbsPtr->GetListOfControllersOfType(network, ctype::VN36C, plants);
    for (const QString& name : std::as_const(plants)) {
        ControllerData plant;
        // The contains() test keeps a VN36C from appearing twice should the first list name it
        // after all.
        if (m_pDLLProjDbsPtr->GetControllerDetailsFromName(network, name, plant) &&
            !m_pDLLProjDbsPtr->IsControllerScheduled(network, plant.Subnet_ID, plant.Controller_ID) &&
            !devices.contains(name))
            devices << name;
    }
    // Only the network and the scheduled flag are set, to ask for the unscheduled objects of the
    // whole network. The owning controller is then looked up for each object.
    CObjectData filter;
    filter.Network_ID = network;
    filter.Scheduled = 0;
    CObjectDataList objects;
    m_pDLLProjDbsPtr->GetObjectDetails(filter, objects);
    for (const auto& object : objects) {
        if (!object)
            continue;
        ControllerData controller;
        controller.Network_ID = object->Network_ID;
        controller.Subnet_ID = object->Subnet_ID;
        controller.Controller_ID = object->Controller_ID;
        // Only a VN36C's objects are schedule targets of their own; an object entry of any other
        // controller would schedule, and mark, the whole controller.
        if (!m_pDLLProjDbsPtr->Get_controller(controller) || controller.Controller_Type != ctype::VN36C)
            continue;
        // Objects exist in the project whether or not they are in use, so the object table decides
        // which of them are offered. A controller without a table offers none.
        const VN36CObjectTable* table = m_context.ObjectTable(controller.Controller_Name);
        if (!table || !table->IsObjectConfigured(object->Object_ID))
            continue;
        // The form "controller:object". The two-argument arg() fills both places in one pass, so a
        // percent sign followed by a digit in a controller name is not taken for a placeholder.
        devices << QStringLiteral("%1:%2").arg(controller.Controller_Name, object->Object_Name);
    }
}

int CVN36BConfigData::WriteScheduleAssignmentSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("Schedule Assignment Information"), 0);
    QStringList unscheduled;
    GetUnscheduledDevices(unscheduled);
    writer.WriteHeading(QStringLiteral("UnScheduled Devices:"), 0);
    for (const QString& device : std::as_const(unscheduled))
        writer.WriteLine(device, 0);
    for (const auto& entry : m_mapGlobalSchedules) {
        const auto& global = entry.second;
        if (!global)
            continue;
        writer.WriteTitle(NameTitle("Global Schedule Name:\t", global->szGlobalScheduleName), kTitleWidth);
        // Assignments are filed under the schedule's name, not its number, so the name here must
        // be spelled exactly as in the assignment map for its devices to be found.
        const auto assigned = m_mapScheduleAssignments.find(global->szGlobalScheduleName);
        if (assigned == m_mapScheduleAssignments.end()) {
            writer.WriteHeading(QStringLiteral("Scheduled Devices : Nil"), 0);
            continue;
        }
        writer.WriteHeading(QStringLiteral("Scheduled Devices :"), 0);
        for (const auto& entry : assigned->second) {
            // A controller the project no longer knows gives no line.
            const QString text = entry ? ScheduleTargetText(*entry) : QString();
            if (!text.isEmpty() && !text.startsWith(QLatin1Char(':')))
                writer.WriteHeading(text, 0);
        }
    }
    return 1;
}

// Loads its own sheet data instead of using the maps of this class, except for the global
// schedule, whose name is taken from the map loaded earlier. The settings come first, then one row
// for each object that is shed.
int CVN36BConfigData::WriteDlcSummary(FILE* report)
{
    Writer writer(report);
    writer.WriteTitle(QStringLiteral("DLC Information"), kTitleWidth);
    writer.WriteHeading(QString(), 0);
    CDlcSheetData sheet(m_context);
    sheet.LoadDlcData(false, false);
    const CDlcConfigData& data = sheet.m_DlcData;
    writer.WriteHeading(QStringLiteral("Configuration Information : "), 0);

    const int network = m_context.m_CurrentController.Network_ID;
    // The key is unsigned while the records count in int. A key above INT32_MAX is taken as no
    // schedule before the cast, and its cell stays empty.
    const CGlobalScheduleConfig* schedule =
        data.m_nGlobalScheduleKey > uint32_t(INT32_MAX)
            ? nullptr
            : ByIndex(m_mapGlobalSchedules, &CGlobalScheduleConfig::nGlobalSchedID, int(data.m_nGlobalScheduleKey));
    QString pulseMeter;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetControllerNameFromID(network, data.m_nPulseMeterSubnet, data.m_nPulseMeterNode, pulseMeter);
    platform::CReportTable configuration;
    configuration.SetSize(10, 1);
    SetRowHeadings(configuration, {"Parameter", "Global Schedule Name ", "Pulse Meter Input Device",
                                  "Occupied Peak Setpoint", "UnOccupied Peak Setpoint", "StandBy Peak Setpoint",
                                  "Occupied DeadBand", "UnOccupied DeadBand", "StandBy DeadBand",
                                  "Demand Window Period", "Staging Interval"});
    const QString values[] = {QStringLiteral("Values"),
                              schedule ? schedule->szGlobalScheduleName : QString(),
                              pulseMeter,
                              QString::asprintf("%u kW", data.m_nOccupiedPeakSetpoint),
                              QString::asprintf("%u kW", data.m_nUnOccupiedPeakSetpoint),
                              QString::asprintf("%u kW", data.m_nStandByPeakSetpoint),
                              QString::asprintf("%u kW", data.m_nOccupiedDeadBand),
                              QString::asprintf("%u kW", data.m_nUnOccupiedDeadBand),
                              QString::asprintf("%u kW", data.m_nStandByDeadBand),
                              QString::asprintf("%u Mins", data.m_nDemandWindowPeriod),
                              QString::asprintf("%u Sec", data.m_nStagingInterval)};
    for (int row = 0; row < 11; ++row)
        configuration.GetRow(row)[1] = values[row];
    WriteTable(writer, configuration);

    writer.WriteHeading(QStringLiteral("Load Assignment Information : "), 0);
    // With no object assigned, the section ends after its heading; neither the load table nor the
    // closing banner is written.
    if (sheet.m_listAssignedObjects.isEmpty())
        return 1;
    platform::CReportTable loads;
    loads.SetSize(int(sheet.m_listAssignedObjects.size()), 9);
    SetColumnHeadings(loads, {"No.", "Load No.", "Load Name", "Object Name", "Shed Method", "Min Shed Time",
                             "Max Shed Time", "Min On Time", "Override Point", "Override"});
    // Counts table rows across all loads, not within one. Two objects on load 1 and one on load 3
    // give rows 1, 2 and 3 with load numbers 1, 1 and 3; a load without objects has no row.
    int row = 1;
    for (int n = 0; n < kDlcLoads; ++n) {
        // A copy, because the sheet data is const here and the names found below are wanted for
        // printing only.
        CDlcLoadEntry load = data.m_aLoads[n];
        CDlcOverridePoint& point = load.m_Override;
        QString pointCell = QStringLiteral(" N/A "), overrideCell = QStringLiteral(" N/A ");
        // Node 0 means that the load has no override point, and both cells keep their N/A text.
        if (point.m_nNode != 0) {
            const PointNames names =
                ResolvePointNames(network, point.m_nSubnet, point.m_nNode, point.m_nNvIndex, point.m_nFieldIndex);
            if (point.m_strNVName.isEmpty()) {
                point.m_strNVName = names.nv;
                point.m_strFieldName = names.field;
                point.m_strPointText = names.controller;
                const QString objectName = ObjectName(names.controller, names.type, point.m_nObjectId, m_context);
                if (!objectName.isEmpty())
                    point.m_strPointText += QLatin1Char(':') + objectName;
            }
            pointCell = point.m_strPointText + QStringLiteral(" : ") + point.m_strFieldName;
            overrideCell = point.m_bEnabled ? QStringLiteral("Enable") : QStringLiteral("Disable");
        }
        for (const QString& object : std::as_const(load.m_listObjects)) {
            // The rows were counted from the sheet's list of assigned objects, but are filled from
            // the lists of the single loads. Should those hold more, the surplus is left out
            // instead of running past the table. The row count includes the heading row, hence the
            // - 1.
            if (row > loads.GetRowCount() - 1)
                break;
            // Replaces the whole row, so the ten values must match the ten column headings in
            // number and order. Loads are stored from 0 and shown from 1.
            loads.GetRow(row) = QStringList{QString::asprintf("%d", row),
                                            QString::asprintf("%d", n + 1),
                                            load.m_strLoadName,
                                            object,
                                            GetShedMethodText(load.m_nShedMethod),
                                            QString::asprintf("%d Mins", load.m_nMinShedTime),
                                            QString::asprintf("%d Mins", load.m_nMaxShedTime),
                                            QString::asprintf("%d Mins", load.m_nMinOnTime),
                                            pointCell,
                                            overrideCell};
            ++row;
        }
    }
    WriteTable(writer, loads);
    writer.WriteBanner(QStringLiteral("End of DlcInformation"), kTitleWidth);
    return 1;
}

} // namespace vn36b
