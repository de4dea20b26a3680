// The building manager's configuration summary as the documentation export writes it: the header and
// trailer, the general, start/stop and schedule sections byte for byte, the texts of date parts,
// event times and schedule lists, and what a record the project lacks leaves.
#include "ConfigReport.h"
#include "HmrFixture.h"
#include "LocalPoints.h"
#include "PointTables.h"
#include "ScheduleAssignment.h"
#include "TestSupport.h"

namespace {

using pluginkit::ImageKind;
using vn36a::CHmrConfigReport;

// One label line as every section writes it: the line end first, the label padded to column 45 of
// the line, " : " and the value.
QByteArray Colon(int level, const QString& label, const QString& value)
{
    // The padding is counted in characters before the conversion to UTF-8, and leftJustified cuts
    // nothing, so a longer label pushes its value to the right. At level 1 "Time Master" takes 8 +
    // 11 = 19 characters and gets 26 more blanks before " : ".
    return "\n" + (QString(8 * level, ' ') + label).leftJustified(45).toUtf8() + " : " + value.toUtf8();
}

// The dashes are as long as the text and share its indent, so trailing blanks in the text are
// underlined too. The result ends without a line end, because the piece that follows brings its
// own.
QByteArray Heading(const QByteArray& text, int level = 0)
{
    const QByteArray indent(8 * level, ' ');
    return "\n" + indent + text + "\n" + indent + QByteArray(text.size(), '-');
}

// Half of the free width goes in front of the text, rounded down: "VN36A Controller - General" has
// 26 characters and gets (70 - 26) / 2 = 22 blanks. Nothing is added behind the text.
QByteArray Title(const QByteArray& text)
{
    const QByteArray rule(70, '=');
    return "\n\n" + rule + "\n" + QByteArray((70 - int(text.size())) / 2, ' ') + text + "\n" + rule;
}

// Unlike the other helpers this one closes its last line and adds an empty one, so a section that
// ends with a banner leaves the next one to start on a fresh line.
QByteArray Banner(const QByteArray& text)
{
    const QByteArray rule(70, '*');
    return "\n" + rule + "\n" + QByteArray((70 - int(text.size())) / 2, ' ') + text + "\n" + rule + "\n\n";
}

// The tests build the expected bytes from the helpers above and compare them with what a section
// method writes. Since the pieces are simply joined with +, a difference of one blank or one line
// end makes an exact comparison fail.
class ConfigReportTest : public HmrTest {
protected:
    // A section as the export writes it, after the names are read.
    QByteArray Section(void (CHmrConfigReport::*write)())
    {
        // The names are read again on each call, so a test may change the name table between two
        // sections and the second one shows the new names.
        vn36a::ReadObjectNameTable(context());
        // The section is passed as a member pointer, hence the brackets around the temporary
        // report and ->*. The report lives just for this one call, so nothing carries over from
        // one section to the next except what the context holds.
        return testsupport::written([&](std::FILE* file) { (CHmrConfigReport(context(), file).*write)(); });
    }
    // Changes the stored image and then begins the context again. A test that stores in another
    // way, such as with StoreFV, has to call Begin() itself before it writes a section.
    void Edit(ImageKind kind, const QString& name, const std::function<void(pluginkit::CConfigImage&)>& edit)
    {
        EditStored(Hmr(), kind, name, edit);
        Begin();
    }
};

// The ids come from the record the context was begun with, not from a stored image: 5, 1 and 9
// appear as 005, 001 and 009. The whole export runs here, so the checks below look at pieces of
// each section and not at the full text.
TEST_F(ConfigReportTest, TheHeaderCarriesTheIdsInThreeDigitsAndTheFileEndsWithTheRule)
{
    ControllerData record = Hmr();
    record.Network_ID = 5;
    record.Subnet_ID = 1;
    record.Controller_ID = 9;
    m_context.Begin(plugintest::HostEntry(record));
    // Nothing of this address is in the project: every section still writes its lines.
    const QByteArray summary =
        testsupport::written([&](std::FILE* file) { vn36a::DocumentController(context(), file); });
    // The blanks, tabs and empty lines are part of the expected text, as are the blank after the
    // name and "ControllerID" in one word.
    EXPECT_TRUE(summary.startsWith("/**************************************************/\n"
                                   "CONFIGURATION SUMMARY FOR VN36A_1 \n\n"
                                   "Network ID\t005\nSubnet ID\t001\nControllerID\t009\nController Type\tHMR\n\n"))
        << summary.left(300).toStdString();
    EXPECT_TRUE(summary.endsWith("\n/**************************************************/\n"));
    // Without the clock record the two lines differ: the GMT reference has an empty value after "
    // : ", while the time master falls to "NO".
    EXPECT_TRUE(summary.contains(Colon(1, "GMT Reference", "") + Colon(1, "Time Master", "NO")));
    // The banner follows the daylight saving line directly, so with an empty value the start and
    // end dates are left out.
    EXPECT_TRUE(summary.contains(Colon(1, "Day Light Savings", "") + Banner("End of General Page - VN36A  Controller")));
    // Loop 8 is the last one, which shows that the loops are gone through to the end although none
    // has a record.
    EXPECT_TRUE(summary.contains(Heading("StartStop_Loop_8") + "\n        Unconfigured"));
    EXPECT_TRUE(summary.contains("No Schedule is assigned to Controller"));
}

// The section is written twice: once with daylight saving disabled, where the dates are left out,
// and once with it enabled, where the block of dates and hours follows.
TEST_F(ConfigReportTest, TheGeneralSectionShowsTheClockAndTheDaylightSavingDates)
{
    // The offset is a signed byte in steps of 15 minutes: 0xEC is 236 unsigned but -20 signed, and
    // -20 * 15 gives the "-300 minutes" expected below.
    Edit(ImageKind::FV, "Dial_mysite_Config", [](pluginkit::CConfigImage& site) { site.SetByte("UTC_offset", 0xEC); });
    // The codes chosen are those of "YES", "50 Hzs", "Internal Crystal" and "Disabled". Time
    // master and power master are not set and therefore show "NO".
    Edit(ImageKind::NV, "nciRTCConfig", [](pluginkit::CConfigImage& clock) {
        clock.SetByte("TimeReference", 1);
        clock.SetByte("linefreq", 1);
        clock.SetByte("TimeBase", 1);
        clock.SetByte("DaylightSavings", 2);
    });
    // These lines are shared by both halves of the test, so the second half has to state just what
    // its own edit changes.
    const QByteArray head = Title("VN36A Controller - General") + Colon(1, "GMT Reference", "YES") +
                            Colon(1, "Time Master", "NO") + Colon(1, "Power Master", "NO") +
                            Colon(1, "Line Frequency", "50 Hzs") + Colon(1, "Time Base", "Internal Crystal") +
                            Colon(1, "UTC Offset", "-300 minutes");
    const QByteArray banner = Banner("End of General Page - VN36A  Controller");
    EXPECT_EQ(Section(&CHmrConfigReport::WriteGeneralSection), head + Colon(1, "Day Light Savings", "Disabled") + banner);

    // This edit works on the image the first one stored, so the reference, the line frequency and
    // the UTC offset stay as they were. Daylight saving is enabled by 0 and disabled by 2, and the
    // time base 7 has no text of its own.
    Edit(ImageKind::NV, "nciRTCConfig", [](pluginkit::CConfigImage& clock) {
        clock.SetByte("DaylightSavings", 0);
        clock.SetByte("TimeBase", 7);
        // The codes from 33 on name a weekday within the month, seven to a week beginning with
        // Sunday. The fifth week starts at 33 + 4 * 7 = 61, which is FIFTH_SUN.
        clock.SetByte("DST_startDay", 61);
        clock.SetByte("DST_startMonth", 3);
        clock.SetByte("DST_startYear", 100);
        clock.SetByte("DST_startHour", 2);
        clock.SetByte("DST_stopDay", 32); // in no table: its own text, never the start's
        clock.SetByte("DST_stopMonth", 13);
        // A two-digit year: 98 reads as 1998, while 100 above stands for every year.
        clock.SetByte("DST_stopYear", 98);
        clock.SetByte("DST_stopHour", 3);
    });
    QByteArray enabled = head;
    enabled.replace("Internal Crystal", "Not defined");
    // The date lines have no blanks before the first comma, unlike the texts of FormatDate, and an
    // invalid day does not turn the line into "Not Assigned". The heading stands at level 0
    // although the lines below it are indented by two levels.
    enabled += Colon(1, "Day Light Savings", "Enabled") + Heading("Day Light Savings - Start/End Dates") +
               Colon(2, "Start Date", "FIFTH_SUN,  March,  EVERY_YEAR") +
               Colon(2, "Stop Date", "Invalid,  Invalid,  1998") + Colon(2, "Start Hour", "2") +
               Colon(2, "Stop Hour", "3") + banner;
    EXPECT_EQ(Section(&CHmrConfigReport::WriteGeneralSection), enabled);
}

// One code is given to the three functions in turn, so a row holds its meaning as day, as month
// and as year. Most rows sit at the edge of a range, where an error of one would show.
TEST_F(ConfigReportTest, DatePartsHaveATextForEveryCode)
{
    // As a day, 1 to 31 are plain numbers, 33 to 74 weekdays of the first to the last week and 75
    // all days; 0, 32 and 76 are invalid. As a month, 0 means every month and 13 is already
    // invalid. As a year, the rows up to 76 count from 2000, 97 and 99 from 1900.
    const struct {
        int code;
        const char *day, *month, *year;
    } cases[] = {
        {0, "Invalid", "EveryMonth", "2000"}, {1, "1", "January", "2001"},     {12, "12", "December", "2012"},
        {13, "13", "Invalid", "2013"},        {31, "31", "Invalid", "2031"},   {32, "Invalid", "Invalid", "2032"},
        {33, "FIRST_SUN", "Invalid", "2033"}, {39, "FIRST_SAT", "Invalid", "2039"}, {61, "FIFTH_SUN", "Invalid", "2061"},
        {68, "LAST_SUN", "Invalid", "2068"},  {74, "LAST_SAT", "Invalid", "2074"}, {75, "ALL_DAYS", "Invalid", "2075"},
        {76, "Invalid", "Invalid", "2076"},   {97, "Invalid", "Invalid", "1997"}, {99, "Invalid", "Invalid", "1999"},
        {100, "Invalid", "Invalid", "EVERY_YEAR"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CHmrConfigReport::FormatDayCode(c.code), c.day) << c.code;
        EXPECT_EQ(CHmrConfigReport::FormatMonthCode(c.code), c.month) << c.code;
        EXPECT_EQ(CHmrConfigReport::FormatYearCode(c.code), c.year) << c.code;
    }
    // The last week starts at 68 with Sunday, so 70 is two days later, LAST_TUE. The day is
    // followed by two blanks before its comma, the month is not.
    EXPECT_EQ(CHmrConfigReport::FormatDate(70, 0, 100), "LAST_TUE  ,  EveryMonth,  EVERY_YEAR");
    // The day alone decides: with day 0 the date counts as not assigned, even though March and
    // 2005 would be valid.
    EXPECT_EQ(CHmrConfigReport::FormatDate(0, 3, 5), "Not Assigned");
    EXPECT_EQ(CHmrConfigReport::FormatDate(4, 7, 5), "4  ,  July,  2005");
}

TEST_F(ConfigReportTest, EventTimesScheduleListsAndDays)
{
    // Hour and minute both 0 mean that there is no event and give seven blanks, the width of
    // "05:45pm", so that the columns stay in line. The row 0:07 shows that hour 0 by itself is not
    // enough for that. Afternoon hours lose 12, as in 17 - 12 = 5.
    const struct {
        int hour, minute;
        const char* text;
    } times[] = {
        {17, 45, "05:45pm"}, {0, 0, "       "}, {12, 0, "12:00am"}, {13, 5, "01:05pm"},
        {8, 30, "08:30am"},  {0, 7, "00:07am"}, {23, 59, "11:59pm"},
    };
    for (const auto& t : times)
        EXPECT_EQ(CHmrConfigReport::FormatEventTime(t.hour, t.minute), t.text) << t.hour << ":" << t.minute;
    // Bit n stands for schedule n + 1, and each number has two blanks before it: 0x05 has bits 0
    // and 2 set, so schedules 1 and 3 are listed.
    EXPECT_EQ(CHmrConfigReport::FormatScheduleList(0x05), "  1  3");
    EXPECT_EQ(CHmrConfigReport::FormatScheduleList(0), "");
    EXPECT_EQ(CHmrConfigReport::FormatScheduleList(0xFF), "  1  2  3  4  5  6  7  8");
    // 0x180 has bits 7 and 8 set; bit 7 gives schedule 8 and bit 8 is dropped.
    EXPECT_EQ(CHmrConfigReport::FormatScheduleList(0x180), "  8"); // only the low 8 bits count
    // The codes 0 to 6 are the weekdays from Sunday, the special days follow up to 9, and 10 is
    // the first code without a day.
    EXPECT_EQ(CHmrConfigReport::FormatScheduleDay(0), "SUNDAY");
    EXPECT_EQ(CHmrConfigReport::FormatScheduleDay(6), "SATURDAY");
    EXPECT_EQ(CHmrConfigReport::FormatScheduleDay(9), "SP3");
    EXPECT_EQ(CHmrConfigReport::FormatScheduleDay(10), "Invalid");
}

// Two ways of counting meet here: SchedName_1 is the name of the report's Schedule_2, because
// names count from 0, while the fields of the day table that end in _2 belong to Schedule_2
// itself. A printf format made from the name would turn "50%%" into "50%".
TEST_F(ConfigReportTest, ANamedScheduleGetsItsRowsAndTemporaryDatesAnUnnamedOneNone)
{
    // The name reaches the report as typed, its doubled sign and all.
    Edit(ImageKind::FV, "Object_Name_Table",
         [](pluginkit::CConfigImage& names) { names.SetText("SchedName_1", "Office 50%%"); });
    Edit(ImageKind::FV, "Time_Of_Day_Schedule", [](pluginkit::CConfigImage& days) {
        // Puts the field names together from row, event and schedule: "Mon_" and 1 give
        // Mon_1_Hour_2, Mon_1_Minute_2 and Mon_1_state_2.
        const auto event = [&](const char* row, int e, int hour, int minute, int state) {
            const QString stem = QString(row) + QString::number(e);
            days.SetByte(stem + "_Hour_2", std::uint8_t(hour));
            days.SetByte(stem + "_Minute_2", std::uint8_t(minute));
            days.SetByte(stem + "_state_2", std::uint8_t(state));
        };
        // The Monday events cover the states: 0 prints OC, 1 UO, 3 SB, and 9, which is none of
        // these, UC. Event 2 has state 3 but the time 0:00, and its column must stay blank, state
        // included.
        event("Mon_", 1, 17, 45, 1);
        event("Mon_", 2, 0, 0, 3);
        event("Mon_", 3, 12, 0, 3);
        event("Mon_", 4, 8, 30, 0);
        event("Mon_", 5, 9, 0, 9);
        // Sits in the last column with five empty events before it, so a column that was skipped
        // instead of left blank would show.
        event("TMP2_", 6, 6, 15, 0);
        // The first temporary day gets both dates, the second none. The day of the second
        // therefore reads 0 and its two lines say "Not Assigned", although it has an event.
        days.SetByte("TMP1_Start_Day_2", 24);
        days.SetByte("TMP1_Start_Month_2", 12);
        days.SetByte("TMP1_Start_Year_2", 26);
        days.SetByte("TMP1_End_Day_2", 75);
        days.SetByte("TMP1_End_Month_2", 1);
        days.SetByte("TMP1_End_Year_2", 27);
    });
    // The width of one event column: two blanks, seven characters of time, a blank and two of
    // state, which is also the distance between the titles "Event 1" and "Event 2".
    const QByteArray empty(12, ' ');
    QByteArray rows;
    // The labels are four characters wide, the short ones filled with a blank, so that the colon
    // stands in the same column in each row.
    for (const char* label : {"Sun ", "Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat ", "Spl1", "Spl2", "Spl3", "Tmp1", "Tmp2"}) {
        QByteArray row = QByteArray(label) + ":";
        if (QByteArray(label) == "Mon ")
            row += "  05:45pm UO" + empty + "  12:00am SB  08:30am OC  09:00am UC" + empty;
        else if (QByteArray(label) == "Tmp2")
            row += empty.repeated(5) + "  06:15am OC";
        else
            row += empty.repeated(6);
        // Each row is underlined over its full length, blank columns included: 5 characters of
        // label and colon and 6 * 12 of events make 77 dashes.
        rows += Heading(row);
    }
    // A schedule without a name gets the "UnConfigured" heading and neither rows nor dates. The
    // trailing blank in "Tempday 1 Start Date " cannot be seen in the output, since the label is
    // padded anyway.
    const QByteArray expected =
        Title("VN36A Controller - Schedules") + Heading("Schedule_1") + Heading("UnConfigured", 1) +
        Heading("Schedule_2") + Heading("Schedule Name = Office 50%%") +
        Heading("        Event 1     Event 2     Event 3     Event 4     Event 5     Event 6  ") + rows +
        Colon(1, "Tempday 1 Start Date ", "24  ,  December,  2026") +
        Colon(1, "Tempday 1 Stop Date", "ALL_DAYS  ,  January,  2027") +
        Colon(1, "Tempday 2 Start Date ", "Not Assigned") + Colon(1, "Tempday 2 Stop Date", "Not Assigned");
    const QByteArray section = Section(&CHmrConfigReport::WriteSchedulesSection);
    EXPECT_TRUE(section.startsWith(expected)) << section.left(3000).toStdString();
    // The start and the end are compared separately, which leaves out the unnamed schedules
    // between 2 and 8. In the legend a tab counts as one character when the line is centred: 67
    // characters leave (70 - 67) / 2 = 1 blank in front.
    EXPECT_TRUE(section.endsWith(Heading("Schedule_8") + Heading("UnConfigured", 1) +
                                 Title("OC = Occupied  \tUO = Unoccupied  \tSB = Standby  \t UC = Unconfigured") +
                                 Banner("End of Schedules - VN36A Controller")))
        << section.right(600).toStdString();
}

// Exceptions count from 1 in the table and in the report alike, so the fields ending in _3 appear
// under EXCEPTION_3. The name record gives the same name to the twenty exceptions.
TEST_F(ConfigReportTest, AnExceptionShowsItsNameDatesSchedulesAndDay)
{
    StoreNameRecord(102, Joined(QStringList(20, QStringLiteral("Holiday"))));
    Edit(ImageKind::FV, "Exception_Holidays_Schedule", [](pluginkit::CConfigImage& table) {
        table.SetByte("Start_Date_3", 70);
        table.SetByte("Start_Month_3", 0);
        table.SetByte("Start_Year_3", 100);
        // Day 0 makes the whole stop date "Not Assigned", whatever month and year hold.
        table.SetByte("End_Date_3", 0);
        table.SetByte("Sched_List_3", 0xFF);
        // Code 8 is the second special day, SP2. Exception 4 gets 12, which is beyond the last day
        // and has to read "Invalid" while its other lines stay empty.
        table.SetByte("Sched_Day_3", 8);
        table.SetByte("Sched_Day_4", 12);
    });
    const QByteArray section = Section(&CHmrConfigReport::WriteExceptionsSection);
    EXPECT_TRUE(section.startsWith(Title("VN36A Controller - Exceptions and Holidays") + Heading("Exception Name") +
                                   Colon(1, "EXCEPTION_1", "Holiday")));
    // The expected piece runs on to the name of exception 4, so it also fixes the empty lines
    // between two exceptions.
    EXPECT_TRUE(section.contains(Colon(1, "EXCEPTION_3", "Holiday") +
                                 Colon(1, "Start Date ", "LAST_TUE  ,  EveryMonth,  EVERY_YEAR") +
                                 Colon(1, "Stop Date", "Not Assigned") +
                                 Colon(1, "Applies To Schedules ->", "  1  2  3  4  5  6  7  8") +
                                 Colon(1, "Schedule Used for the Day", "SP2") + "\n\n" + Colon(1, "EXCEPTION_4", "Holiday")))
        << section.toStdString();
    EXPECT_TRUE(section.contains(Colon(1, "Applies To Schedules ->", "") +
                                 Colon(1, "Schedule Used for the Day", "Invalid")));
    // Exception 20 was never set. Its day code 0 still reads as "SUNDAY", so that line alone does
    // not tell whether an exception is in use; the dates and the empty list do.
    EXPECT_TRUE(section.endsWith(Colon(1, "EXCEPTION_20", "Holiday") + Colon(1, "Start Date ", "Not Assigned") +
                                 Colon(1, "Stop Date", "Not Assigned") + Colon(1, "Applies To Schedules ->", "") +
                                 Colon(1, "Schedule Used for the Day", "SUNDAY") + "\n\n" +
                                 Banner("End of VN36A Exceptions and Holidays")));
}

// The section is written twice, first with an empty assignment table and then with one entry, and
// title and banner have to be the same both times.
TEST_F(ConfigReportTest, TheScheduleAssignmentListsEachScheduledControllerOrSaysThereIsNone)
{
    const QByteArray head = Title("Schedule Assign ") + Heading("Scheduled Controller");
    const QByteArray banner = Banner("End of  Schedule Assign");
    EXPECT_EQ(Section(&CHmrConfigReport::WriteScheduleAssignSection),
              head + "\nNo Schedule is assigned to Controller" + banner);

    // The entry stored below holds just an address. The controller has to be in the project at
    // node 20 for the report to find the name VAV_7.
    ASSERT_NE(Add("VAV_7", ctype::VAVII, 20), nullptr);
    Edit(ImageKind::FV, "Object_Name_Table",
         [](pluginkit::CConfigImage& names) { names.SetText("SchedName_2", "Night"); });
    Edit(ImageKind::FV, "Schedule_Assignment_Table", [](pluginkit::CConfigImage& table) {
        // Entry 15 stands well behind the start of the table, so the search must go past empty
        // entries. Schedule ids begin at 15 for the name with index 0, which makes 17 the name
        // SchedName_2, "Night".
        table.SetByte("SubnetID_15", 1);
        table.SetByte("NodeID_15", 20);
        table.SetWord("ScheduleID_15", 17);
    });
    // The lines of this section are two columns without the " : " between them, so Colon does not
    // fit.
    const auto label = [](const QString& a, const QString& b) {
        return "\n" + (QString(8, ' ') + a).leftJustified(45).toUtf8() + b.toUtf8();
    };
    EXPECT_EQ(Section(&CHmrConfigReport::WriteScheduleAssignSection).toStdString(),
              (head + label("Controller", "Schedule ") + label("VAV_7", "Night") + banner).toStdString());
}

// The fields of loop 2 are numbered in two ways: SSLoopName_1 and SSLoop_1 count from 0,
// Start_Stop_Config2 and the runtime fields ending in _2 count from 1. A mix-up would put a value
// under a neighbouring loop, which the comparison of the full section catches.
TEST_F(ConfigReportTest, AStartStopLoopWithAnOutputShowsItsSettingsAndPoints)
{
    Edit(ImageKind::FV, "Object_Name_Table", [](pluginkit::CConfigImage& names) {
        names.SetText("SSLoopName_1", "Fan 2");
        names.SetText("SchedName_2", "Night");
    });
    // The output is what makes the loop count as configured. The other seven have none and are
    // written as "Unconfigured", without settings.
    Edit(ImageKind::FV, "Start_Stop_Config2", [](pluginkit::CConfigImage& loop) {
        loop.SetWord("DigitalOutSS", 0x0015);
        loop.SetWord("BypassSS", 0x0106);
    });
    Edit(ImageKind::FV, "Start_Stop_Runtime", [](pluginkit::CConfigImage& runtime) {
        // 300 does not fit into a byte, so the bypass time is stored as a word, unlike the two
        // minimum times.
        runtime.SetWord("BypassTime_2", 300);
        runtime.SetByte("MinOnTime_2", 5);
        runtime.SetByte("MinOffTime_2", 7);
        runtime.SetBits("Override_Priority_2", 1);
    });
    Edit(ImageKind::FV, "Schedule_Assignment_Table",
         [](pluginkit::CConfigImage& table) { table.SetWord("SSLoop_1", 17); });
    Edit(ImageKind::FV, "Load_Assignment_File", [](pluginkit::CConfigImage& loads) { loads.SetByte("SSLoop_1", 4); });
    // The digital inputs and outputs and their names are read into the context first, because the
    // point texts are made from them. Section() does not read them, so it is not used here.
    const QByteArray section = testsupport::written([&](std::FILE* file) {
        vn36a::ReadDigitalInputConfig(context());
        vn36a::ReadDigitalOutputConfig(context());
        vn36a::ReadDigitalInputNames(context());
        vn36a::ReadDigitalOutputNames(context());
        CHmrConfigReport(context(), file).WriteStartStopSection();
    });
    // The expected texts come from the same function and context state the points were prepared
    // for, which ties the test to the loop's lines and not to the wording. The two asserts keep an
    // empty text from passing unnoticed.
    const QString output = vn36a::LocalPointText(context(), 0x0015), bypass = vn36a::LocalPointText(context(), 0x0106);
    ASSERT_FALSE(output.isEmpty());
    ASSERT_FALSE(bypass.isEmpty());
    const QByteArray loop2 = Heading("StartStop_Loop_2") + Colon(1, "Loop Name", "Fan 2") +
                             Heading("Minimum On/Off Settings", 1) + Colon(2, "Bypass Time", "300 Min") +
                             Colon(2, "Minimum On Time", "5 Min") + Colon(2, "Minimum Off Time", "7 Min") +
                             Colon(1, "Occupancy Override Priority", "Last_One_Wins") +
                             Colon(1, "Schedule Assignment", "Night") + Colon(1, "DLC Load Assignment", "4") +
                             Heading("I/O Configurations", 1) + Colon(1, "Bypass", bypass) +
                             Colon(1, "Disable Loop", "UNCONFIGURED") + Colon(1, "Start/Stop Output", output) + "\n\n";
    // An unconfigured loop ends with an empty line, as a configured one does, so the next heading
    // keeps its distance.
    const QByteArray unconfigured = "\n        Unconfigured\n\n";
    EXPECT_EQ(section, Title("VN36A Controller - Start/Stop Loops") + Heading("StartStop_Loop_1") + unconfigured +
                           loop2 + Heading("StartStop_Loop_3") + unconfigured + Heading("StartStop_Loop_4") +
                           unconfigured + Heading("StartStop_Loop_5") + unconfigured + Heading("StartStop_Loop_6") +
                           unconfigured + Heading("StartStop_Loop_7") + unconfigured + Heading("StartStop_Loop_8") +
                           unconfigured + Banner("End of Start/Stop Loops -  VN36A Controller"));
}

// Loop 1 needs an output first, or it would be written as "Unconfigured" and its settings would
// not appear.
TEST_F(ConfigReportTest, AShortImageReadsTheCataloguesDefaultForWhatItLacks)
{
    Edit(ImageKind::FV, "Start_Stop_Config1", [](pluginkit::CConfigImage& loop) { loop.SetWord("DigitalOutSS", 0x0015); });
    // The image is cut to its first two bytes, high byte first: 0x0078 is a bypass time of 120.
    // The minimum times and the priority lie behind the end and have to come out as 0, which for
    // the priority reads "Network Wins".
    ASSERT_TRUE(StoreFV("Start_Stop_Runtime", "0078"));
    Begin();
    const QByteArray section = Section(&CHmrConfigReport::WriteStartStopSection);
    EXPECT_TRUE(section.contains(Colon(2, "Bypass Time", "120 Min") + Colon(2, "Minimum On Time", "0 Min") +
                                 Colon(2, "Minimum Off Time", "0 Min") +
                                 Colon(1, "Occupancy Override Priority", "Network Wins")))
        << section.toStdString();
}

} // namespace
