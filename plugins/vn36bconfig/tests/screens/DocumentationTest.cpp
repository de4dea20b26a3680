// The VN36B's part of the project documentation: the frame through the module, the sections and the
// texts of the codes.
#include "CDlcSheetData.h"
#include "CEngineeringUnit.h"
#include "CVN36BConfigData.h"
#include "ConfigurationSummary.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "VN36BPluginFixture.h"

#include <cstdio>

namespace {

// A slash, fifty asterisks and a slash, 52 characters in all. The frame opens and closes with this
// line, so the tests build both ends of the expected text from it.
const QString kRule = "/" + QString(50, '*') + "/";

// What a writer puts into a file of its own.
template <class Write> QString Written(Write write)
{
    // The writers print to a C FILE, so the output is collected as bytes and decoded as UTF-8
    // before it is compared with QString texts.
    return QString::fromUtf8(testsupport::written(write));
}

// Gives the tests two ways to the text. Document goes through the function the module exports and
// yields the whole document with its frame; Section loads the project data itself and runs one
// writer of CVN36BConfigData, so a test sees that section alone. Both read what a test has stored
// through Db(), so records have to be added before either is called. AddGlobal is the shortcut for
// storing global schedules.
class DocumentationTest : public VN36BTest {
protected:
    QString Document(const ControllerData& record)
    {
        // A function that returns a value cannot use ASSERT, so a failed load or a missing export
        // is noted with EXPECT and the method runs on. The null check inside the writer then keeps
        // it from calling through a null pointer, and the text simply stays empty.
        pluginkit::PluginCall call("vn36bconfig");
        EXPECT_TRUE(call.Load());
        auto document = call.Resolve<DocumentControllerFn>(pluginexports::DocumentController);
        EXPECT_NE(document, nullptr);
        const QString text = Written([&](FILE* file) {
            if (document)
                document(record, 0, file);
        });
        // The function pointer was resolved from the module and is not called after this. The text
        // is a QString of its own by now and outlives the call object.
        call.Free();
        return text;
    }
    // Takes a pointer to member, so any writer with this signature can be passed. Alarms and
    // trends are not loaded here; the test of those two tables loads them itself.
    QString Section(int (vn36b::CVN36BConfigData::*write)(FILE*))
    {
        vn36b::CVN36BConfigData data(context);
        // The loads are chained with &&, so the first one that fails stops those after it and
        // shows up as a single failure.
        EXPECT_TRUE(data.LoadHolidays() && data.LoadTemporaries() && data.LoadWeeklies() &&
                    data.LoadGlobalSchedules() && data.LoadScheduleAssignments());
        return Written([&](FILE* file) { (data.*write)(file); });
    }
    // Stores a global schedule under the given key. The weekly schedules go into the leading
    // slots, all starting on 1 January. A type other than Master follows the schedule with key 0
    // and is shifted by -30, 0 and 15 minutes for Occupied, UnOccupied and StandBy, so key 0 has
    // to be a Master that the test adds as well.
    void AddGlobal(int key, int type, const QString& name, std::initializer_list<int> weeklies = {})
    {
        CGlobalScheduleConfig schedule;
        schedule.nGlobalSchedID = key;
        schedule.szGlobalScheduleName = name;
        schedule.nGlobalSchedType = type;
        int i = 0;
        for (int weekly : weeklies)
            schedule.WeeklyMap[i++] = {weekly, 1, 1};
        if (type != CGlobalScheduleConfig::Master)
            schedule.Shift = {0, -30, 0, 15};
        // ASSERT leaves this helper only, not the test that called it: after a failure here the
        // test goes on and its own checks fail too.
        ASSERT_EQ(Db().AddVN36BGlobalsInfo(context.m_lControllerIndex, &schedule, 0), 1);
    }
};

TEST_F(DocumentationTest, FrameAndEmptySectionsThroughTheModule)
{
    // The record from the fixture is in the project, so the document has the frame and all
    // sections, although the test has stored no alarms, schedules or loads.
    const QString text = Document(vn36b);
    const QString frame = kRule + "\nCONFIGURATION SUMMARY FOR VN36B_1 \n\nNetwork ID\t001\nSubnet ID\t002\n"
                                  "ControllerID\t125\nController Type\tVN36B\n\n";
    // A title is centred by blanks in a width of 70: the text has 28 characters, and (70 - 28) / 2
    // gives the 21 blanks before it.
    const QString title = "\n\n" + QString(70, '=') + "\n" + QString(21, ' ') + "Vireon36B Controller General\n" +
                          QString(70, '=');
    EXPECT_TRUE(text.startsWith(frame + title + "\n\n\nAlarms Information\n")) << text.left(400).toStdString();
    // The closing rule has to be the very end of the text, so nothing may be written after the
    // frame is closed.
    EXPECT_TRUE(text.endsWith("\n" + kRule + "\n"));
    // The sections in their order; no load object: no closing banner.
    qsizetype at = 0;
    for (const char* section : {"Alarms Information", "Trends Information", "Holidays Information",
                                "Temporary Information", "Weekly Information", "Global Schedules Information",
                                "Schedule Assignment Information", "UnScheduled Devices:", "DLC Information",
                                "Configuration Information : ", "Load Assignment Information : "}) {
        // The search starts where the section before was found, and the new position must be
        // greater. A section that comes too early is therefore reported as missing, which is how
        // the order is checked.
        const qsizetype found = text.indexOf(section, at);
        EXPECT_GT(found, at) << section;
        // indexOf gives -1 for a missing section. Keeping the larger value leaves the search at
        // the last good position, so one missing section does not disturb the checks of the
        // following ones.
        at = std::max(at, found);
    }
    EXPECT_FALSE(text.contains("End of DlcInformation"));
}

TEST_F(DocumentationTest, ControllerNotInTheProjectGetsOnlyTheFrame)
{
    // Only the ID is changed, so the frame still shows the name VN36B_1 from the record handed in,
    // and 99 is padded to 099. Comparing the whole text proves that no section title slips in
    // between the two rules.
    ControllerData missing = vn36b;
    missing.Controller_ID = 99;
    EXPECT_EQ(Document(missing), kRule + "\nCONFIGURATION SUMMARY FOR VN36B_1 \n\nNetwork ID\t001\nSubnet ID\t002\n"
                                         "ControllerID\t099\nController Type\tVN36B\n\n\n" + kRule + "\n");
}

TEST_F(DocumentationTest, HolidaysAndTemporarySchedules)
{
    // Starts on 24 December and ends in January on day code 74, which is written as Last Saturday.
    // Follow day 7 is written as Special 1.
    CHolidayConfig holiday = Holiday("Xmas", 12, 24, 1, 74);
    holiday.nFollowDay = 7;
    ASSERT_NE(Db().AddVN36BHolidaysInfo(context.m_lControllerIndex, &holiday, 1), 0);
    // Rebuilds the centred title. Tabs and line breaks count as one character: the name line has
    // 20, so it gets (70 - 20) / 2 = 25 blanks. The line with both dates is longer than 70, and
    // std::max then keeps the indent at 0 where the subtraction would go negative.
    const auto title = [](const QString& text) {
        const QString rule(70, '=');
        return "\n\n" + rule + "\n" + QString(std::max<qsizetype>(0, (70 - text.size()) / 2), ' ') + text + "\n" + rule;
    };
    EXPECT_EQ(Section(&vn36b::CVN36BConfigData::WriteHolidaysSummary),
              "\n\n\nHolidays Information\n" + title("Holiday Name:\t Xmas\t") +
                  title("Select Start Date:\tMonth:\tDecember\t\tDay:\t24\t\nSelect End Date:\tMonth:\t"
                        "January\t\tDay:\tLast Saturday\t\nFollow Schedule Of:\tSpecial 1\t"));

    CTemporaryConfig temporary = Temporary("Audit", 2026, 3, 2, 13);
    // Start times are minutes since midnight: 485 = 8 * 60 + 5, written as " 8: 5", since hour and
    // minute are filled with blanks and not with zeros. Point 0 is left as it is, to show an
    // unused one beside this.
    temporary.Day.Events[1].nStartTime = 485;
    temporary.Day.Events[1].nMode = 1;
    ASSERT_NE(Db().AddVN36BTemporarysInfo(context.m_lControllerIndex, &temporary, 1), 0);
    const QString text = Section(&vn36b::CVN36BConfigData::WriteTemporariesSummary);
    EXPECT_TRUE(text.contains("Select Start Date(MM/DD/YYYY): 3/ 2/2026  Select End Date(MM/DD/YYYY): 3/13/2026\t"));
    // Numbers from 0; a point not in use reads 00:00; each line is underlined.
    const QString first = QString::asprintf("%18d%18s%18s", 0, "00:00", "No Event");
    // Three columns of 18 characters give a line of 54, and the underline is as long as the line
    // itself.
    const QString second = QString::asprintf("%18d%18s%18s", 1, " 8: 5", "Occupied");
    EXPECT_TRUE(text.contains("\n" + first + "\n" + QString(first.size(), '-') + "\n" + second + "\n" +
                              QString(second.size(), '-')))
        << text.toStdString();
}

TEST_F(DocumentationTest, GlobalSchedulesByType)
{
    // Weekly schedules are named by the index the database returns, so this one is stored first
    // and its index is used for the globals below.
    CWeeklyConfig weekly;
    weekly.szWeeklyConfigName = "Office";
    const int index = Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1);
    ASSERT_NE(index, 0);
    AddGlobal(0, CGlobalScheduleConfig::Master, "Bare");
    // No weekly schedule has this index. The slot is filled, yet the schedule has to read like one
    // without any weekly schedule.
    AddGlobal(1, CGlobalScheduleConfig::Master, "Gone", {index + 5});
    AddGlobal(2, CGlobalScheduleConfig::Master, "Main", {index});
    AddGlobal(3, CGlobalScheduleConfig::Shifted, "Late");
    AddGlobal(4, CGlobalScheduleConfig::Follower, "Copy");
    const QString text = Section(&vn36b::CVN36BConfigData::WriteGlobalSchedulesSummary);
    // Cuts out the block of one schedule, from its heading to the next. The second search starts
    // one character further on so that it does not find the same heading again; for the last
    // schedule there is no next one, and a length of -1 takes the rest of the text.
    const auto part = [&](const QString& name) {
        const qsizetype start = text.indexOf("Global Schedule Name:\t " + name);
        const qsizetype end = text.indexOf("Global Schedule Name:\t ", start + 1);
        return text.mid(start, end < 0 ? -1 : end - start);
    };
    EXPECT_EQ(part("Bare").count("*******NIL*******"), 3) << "weekly, holidays and temporary";
    EXPECT_EQ(part("Gone").count("*******NIL*******"), 3) << "a slot naming no weekly schedule writes nothing";
    EXPECT_TRUE(part("Main").contains(QString::asprintf("\n%25s%10s%10s", "Office", "January", "1")));
    // Main has its weekly schedule, so only holidays and temporary schedules are left to be
    // reported as empty, one less than for Bare.
    EXPECT_EQ(part("Main").count("*******NIL*******"), 2);
    EXPECT_TRUE(part("Late").contains("Following Schedule\t:Bare\t\n"));
    EXPECT_TRUE(part("Late").contains("Shift Events by:\tOccupied : -30 min\tUnOccupied : 0 min\t StandBy : 15 min"));
    EXPECT_TRUE(part("Copy").contains("Type:\tFollower\t\n"));
    // AddGlobal stores the same shift values for a Follower as for a Shifted schedule, so their
    // absence here comes from the type and not from empty data.
    EXPECT_FALSE(part("Copy").contains("Shift Events by:"));
}

TEST_F(DocumentationTest, AssignmentsAndLoads)
{
    // T1 is going to be assigned to a schedule and T2 is not, so both device lists have something
    // to show.
    const ControllerData k2410 = Add("T1", ctype::K2410, 5);
    Add("T2", ctype::K2410, 6);
    AddGlobal(0, CGlobalScheduleConfig::Master, "Day");
    AddGlobal(1, CGlobalScheduleConfig::Master, "Night");
    CScheduleAssignList list;
    auto entry = std::make_unique<CScheduleAssignInfo>();
    entry->ushDeviceID = ctype::K2410;
    entry->ushNetworkID = kNetwork;
    entry->ushSubnetID = kSubnet;
    entry->ushNodeID = k2410.Controller_ID;
    list.push_back(std::move(entry));
    int flag = 0;
    // The third argument is the key of the schedule: T1 goes to Day with key 0, and Night with key
    // 1 stays without devices, which gives the Nil line checked below.
    ASSERT_EQ(Db().AddVN36BSchedAssignInfo(context.m_lControllerIndex, &list, 0, flag), 1);
    const QString text = Section(&vn36b::CVN36BConfigData::WriteScheduleAssignmentSummary);
    const qsizetype unscheduled = text.indexOf("UnScheduled Devices:\n--------------------\n");
    ASSERT_GE(unscheduled, 0) << text.toStdString();
    // T1 appears again further down, under the schedule it is assigned to. The list of free
    // devices is therefore cut off at the next schedule heading; a search in the whole text would
    // find T1 in any case.
    const QString free = text.mid(unscheduled, text.indexOf("Global Schedule Name:", unscheduled) - unscheduled);
    EXPECT_TRUE(free.contains("\nT2\n")) << free.toStdString();
    EXPECT_FALSE(free.contains("T1")) << "scheduled";
    EXPECT_FALSE(free.contains("VN36B_1")) << "a type no schedule drives";
    EXPECT_TRUE(text.contains("Scheduled Devices :\n-------------------\nT1\n--"));
    EXPECT_TRUE(text.contains("Scheduled Devices : Nil"));

    {
        // The loads and their objects are saved to files here, and the block ends before Section
        // reads them with data of its own. Both objects have load number 1 and stand for nodes 5
        // and 6, which are T1 and T2, so the name Chiller is expected once for each.
        vn36b::CDlcSheetData sheet(context);
        sheet.m_DlcData.m_aLoads[1].m_nLoadNumber = 1;
        sheet.m_DlcData.m_aLoads[1].m_strLoadName = "Chiller";
        sheet.SaveDlcConfigFile();
        sheet.m_LoadObjects[0] = {1, kSubnet, 5, 0};
        sheet.m_LoadObjects[1] = {1, kSubnet, 6, 0};
        sheet.SaveLoadAssignmentFile();
    }
    const QString dlc = Section(&vn36b::CVN36BConfigData::WriteDlcSummary);
    // The test sets no more than a number and a name for the load, so this value and the "Off
    // Continous" below come from fields left as they were.
    EXPECT_TRUE(dlc.contains("1000 kW"));
    EXPECT_EQ(dlc.count("Chiller"), 2) << "a row per object";
    EXPECT_EQ(dlc.count(" N/A "), 4) << "no override point";
    EXPECT_TRUE(dlc.contains("Off Continous"));
    EXPECT_TRUE(dlc.contains("End of DlcInformation"));
}

TEST_F(DocumentationTest, AlarmsAndTrendsAsTables)
{
    // The monitored device has to be in the project, because the tables show its name, found
    // through subnet and node.
    Add("T1", ctype::K2410, 5);
    CEngineeringUnit units;
    CAlarmInfo alarm;
    alarm.szAlarmName = "HighTemp";
    alarm.nSubnetID = kSubnet;
    alarm.nNodeID = 5;
    alarm.ushNvIndex = 12; // nvoTime, an NV without fields
    alarm.uchPriority = 3;
    // The limits are stored in the system unit, Deg C, and shown in the display unit, Deg F: 20 *
    // 9 / 5 + 32 = 68 and 30 * 9 / 5 + 32 = 86, both with four decimals.
    alarm.fMinimum = 20;
    alarm.fMaximum = 30;
    alarm.nSysUnits = units.GetUnitIndex("Deg C");
    alarm.nDisplayUnit = units.GetUnitIndex("Deg F");
    alarm.nPreDelay = 5;
    alarm.uchDisable = 1;
    ASSERT_EQ(Db().AddVN36BAlarmsInfo(kNetwork, context.m_lControllerIndex, &alarm, 0), 1);

    CTrendInfo trend;
    trend.szTrendName = "Hall";
    trend.lInterval = 120;
    trend.nSamples = 100;
    trend.lStartDate = 46000.5;  // 9 December 2025, noon
    // Index 1 is the second slot, which the table numbers 2. Slot 0 is left unconfigured so that
    // row 1 shows an unused one.
    CTrendPointConfig& point = trend.TrendPoints[1];
    point.nIsConfigured = 1;
    point.ushSubnetID = kSubnet;
    point.ushNodeID = 5;
    point.ushNvIndex = 12;
    ASSERT_EQ(Db().AddVN36BTrendsInfo(kNetwork, context.m_lControllerIndex, &trend, 0), 1);

    // Section does not load alarms and trends, so this test loads the two itself, after both
    // records are stored.
    vn36b::CVN36BConfigData data(context);
    ASSERT_TRUE(data.LoadAlarms() && data.LoadTrends());
    const QString alarms = Written([&](FILE* file) { data.WriteAlarmsSummary(file); });
    const QString trends = Written([&](FILE* file) { data.WriteTrendsSummary(file); });
    const QString nv = NVName(ctype::K2410, 12);
    // Finds the table line that starts with eight blanks and the heading; with the line break in
    // front, a heading inside another line does not match. simplified() folds runs of blanks, so
    // column widths do not matter. A missing row gives an empty text, which equals none of the
    // expected ones.
    const auto row = [](const QString& text, const QString& heading) {
        const qsizetype at = text.indexOf("\n" + QString(8, ' ') + heading);
        return at < 0 ? QString() : text.mid(at + 1, text.indexOf('\n', at + 1) - at - 1).simplified();
    };
    // Limits in the display unit, names resolved from the monitored point.
    const struct {
        // A reference, so alarms and trends must live as long as the table; both are locals of
        // this test.
        const QString& text;
        QString heading;
        QString cells;
    } rows[] = {
        {alarms, "Alarm Name", "| HighTemp"},
        {alarms, "Object", "| T1"},
        {alarms, "NV", "| " + nv},
        {alarms, "Min Alarm Limit", "| 68.0000"},
        {alarms, "Max Alarm Limit", "| 86.0000"},
        {alarms, "Display Engg Unit", "| Deg F"},
        {alarms, "Status", "| Disabled"},
        {trends, "Trend Interval", "|"},  // 120 s is none of the seven
        {trends, "Trend Start Date", "| 12/ 9/2025"},
        {trends, "Trend Start Time", "| 12: 0: 0"},
        {trends, "1 ", "|"},  // a slot not in use shows its number only
        {trends, "2 ", "| T1 " + nv + " year Unassigned"},  // the NV's first field
    };
    // The trailing blank in "1 " and "2 " keeps the search from taking a number such as 10 for
    // slot 1. It is trimmed for the comparison, where a single blank stands between heading and
    // cells: "Alarm Name | HighTemp".
    for (const auto& r : rows)
        EXPECT_EQ(row(r.text, r.heading), (r.heading.trimmed() + " " + r.cells)) << r.text.toStdString();
}

// Needs no project and no fixture, as the results depend on the argument alone.
TEST(DocumentationTexts, Codes)
{
    // From 33 on a code is 33 + 7 * week + weekday, with Sunday as 0: 40 is the second Sunday, 61
    // = 33 + 28 the fifth, and 74 = 33 + 35 + 6 the last Saturday. The list takes values at the
    // edges of these ranges, and 75, just past the end, gives an empty text.
    const struct {
        int code;
        const char* text;
    } days[] = {{31, "31"}, {32, "Last Day Of The Month"}, {33, "First Sunday"}, {39, "First Saturday"},
                {40, "Second Sunday"}, {61, "Fifth Sunday"}, {68, "Last Sunday"}, {74, "Last Saturday"}, {75, ""}};
    for (const auto& d : days)
        EXPECT_EQ(vn36b::GetDayCodeText(d.code), d.text) << d.code;
    EXPECT_EQ(vn36b::GetModeName(3), "No Event");
    // A value outside the known ones gives an empty text and not a neighbouring name; the same
    // holds for month 0 below.
    EXPECT_EQ(vn36b::GetModeName(5), "");
    EXPECT_EQ(vn36b::GetMonthName(0), "");
    EXPECT_EQ(vn36b::GetDayName(9), "Special 3");
    // An interval is given in seconds and has a text only if it is one of those offered: 86400 s
    // is 24 hours, while 120 s has none.
    EXPECT_EQ(vn36b::GetTrendIntervalText(120), "");
    EXPECT_EQ(vn36b::GetTrendIntervalText(86400), "24hr");
}

} // namespace
