/*
 * Writes the text documentation of one controller into a report file the caller has already
 * opened. DocumentController is the entry: it prints the summary header, loads the output table
 * and the shared name and unit tables into the context, then has WriteAllSections print the
 * sections in turn. Each section makes its own SectionWriter on the same FILE and either reads
 * stored images itself or hands the writer to a Print function of its subject. Optional values
 * carry a missing image or field through to an empty text, so the line still appears with its
 * label. The static Format functions turn stored codes into words.
 */
#include "ConfigReport.h"

#include "AlarmMapping.h"
#include "AlarmReport.h"
#include "AnalogInputSetup.h"
#include "AnalogOutputSetup.h"
#include "BypassLogSetup.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "CommonConfiguration.h"
#include "DateCodes.h"
#include "DemandLimit.h"
#include "DialReport.h"
#include "DigitalInputSetup.h"
#include "DigitalOutputSetup.h"
#include "EntryNames.h"
#include "LocalPoints.h"
#include "LogicFunctions.h"
#include "LoopReport.h"
#include "MasterRoles.h"
#include "NVOutputTable.h"
#include "PointTexts.h"
#include "RemotePoints.h"
#include "ReportHelpers.h"
#include "RunTimesSetup.h"
#include "ScheduleAssignment.h"
#include "TrendReport.h"
#include "VN36A.h"

#include <optional>

namespace vn36a {

namespace {

constexpr int kIndent = 8;
constexpr int kLineWidth = 80;
constexpr int kTitleWidth = 70;
using models::vn36a::kExceptions;
using models::vn36a::kSchedules;
using models::vn36a::kStartStopLoops;
constexpr int kEvents = 6;
constexpr int kSpareCommandKind = 23;

const QString kInvalid = QStringLiteral("Invalid");

// A section's own writer on the report file. Every section writes its texts as they stand, so that
// names and units reach the report as typed and the columns are counted on what is printed.
class SectionWriter : public platform::CReportWriter {
public:
    explicit SectionWriter(FILE* report) : CReportWriter(report, kIndent, kLineWidth, platform::ReportVariant::Program)
    {
    }
};

// How a field is read: the catalogue gives most of these fields no size of their own.
enum class Width { Byte, Word, Native };

// A field of an image the project holds; none when the project lacks the image or the catalogue the
// field.
std::optional<int> Int(const pluginkit::CConfigImage& image, const QString& field, Width width = Width::Byte)
{
    // Both tests come before any read. The caller gets an empty optional in either case, and
    // prints a blank or falls back with value_or.
    if (!image.IsStored() || !image.HasField(field))
        return std::nullopt;
    // Byte is the default, so a field that can exceed 255, such as a point code or a bypass time,
    // has to be asked for as Word.
    switch (width) {
    case Width::Byte:
        return image.Byte(field);
    case Width::Word:
        return image.Word(field);
    case Width::Native:
        break;
    }
    // Native reaches this line through the break and takes the size the catalogue gives the field,
    // narrowed to int.
    return int(image.Number(field));
}

std::optional<QString> Text(const pluginkit::CConfigImage& image, const QString& field)
{
    // Same presence rule as Int, so a missing text and a stored empty one stay distinct until the
    // caller applies value_or.
    if (!image.IsStored() || !image.HasField(field))
        return std::nullopt;
    return image.Text(field);
}

// The text of a present value, empty for a missing one.
template <class T, class Format> QString Shown(const std::optional<T>& value, Format format)
{
    // The formatter runs on a present value alone, so formatters need no case for missing data.
    return value ? format(*value) : QString();
}

QString YesNo(bool flag)
{
    return flag ? QStringLiteral("YES") : QStringLiteral("NO");
}

// The joined date of three fields; empty when one is missing.
QString JoinedDate(const pluginkit::CConfigImage& image, const QString& day, const QString& month,
                   const QString& year)
{
    // All three parts are needed: a date with one part missing prints as nothing rather than in
    // pieces. Unlike FormatDate there is no special case for day 0, which goes through
    // FormatDayCode like other codes.
    const std::optional<int> d = Int(image, day), m = Int(image, month), y = Int(image, year);
    if (!d || !m || !y)
        return {};
    // The mask keeps the low byte, so a byte that came back as -1 would be looked up as 255.
    return QStringLiteral("%1,  %2,  %3")
        .arg(CHmrConfigReport::FormatDayCode(*d & 0xFF), CHmrConfigReport::FormatMonthCode(*m & 0xFF),
             CHmrConfigReport::FormatYearCode(*y & 0xFF));
}

// Builds the field names from a stem and the exception number: Start_Date_ with n = 4 reads
// Start_Date_4. Day 0 comes out as "Not Assigned" through FormatDate, while a missing part gives
// an empty text.
QString ExceptionDate(const pluginkit::CConfigImage& image, const char* day, const char* month, const char* year,
                      int n)
{
    const std::optional<int> d = Int(image, QLatin1String(day) + QString::number(n));
    const std::optional<int> m = Int(image, QLatin1String(month) + QString::number(n));
    const std::optional<int> y = Int(image, QLatin1String(year) + QString::number(n));
    if (!d || !m || !y)
        return {};
    return CHmrConfigReport::FormatDate(*d & 0xFF, *m & 0xFF, *y & 0xFF);
}

QString Minutes(int value)
{
    return QString::asprintf("%d Min", value);
}

} // namespace

// Keeps a reference and a raw file pointer and owns neither: the context and the open file must
// outlive the report object, and nothing here closes the file.
CHmrConfigReport::CHmrConfigReport(CHmrContext& context, FILE* report) : m_context(context), m_report(report) {}

void CHmrConfigReport::WriteAllSections()
{
    // The order of these calls is the order on paper. No section is handed a result of another, so
    // one can be moved or called alone once the context's tables are loaded.
    WriteGeneralSection();
    WriteAnalogInputsSection();
    WriteAnalogOutputsSection();
    WriteDigitalInputsSection();
    WriteDigitalOutputsSection();
    WriteStartStopSection();
    WriteSchedulesSection();
    WriteExceptionsSection();
    WriteScheduleAssignSection();
    WriteControlLoopsSection();
    WriteDemandLimitSection();
    WriteLogicFunctionsSection();
    WriteDialingSection();
    WriteLogsAndAlarmsSection();
}

void CHmrConfigReport::WriteGeneralSection()
{
    const pluginkit::CConfigImage clock = m_context.NV(QStringLiteral("nciRTCConfig"));
    // Two separate images feed this page, so one group of lines can be blank while the other
    // prints. The UTC offset from this one is a signed byte of quarter hours: a stored 0xEC is -20
    // and prints as -300 minutes.
    const pluginkit::CConfigImage site = m_context.FV(QStringLiteral("Dial_mysite_Config"));
    SectionWriter writer(m_report);
    writer.WriteTitle(QStringLiteral("VN36A Controller - General"), kTitleWidth);
    writer.WriteLabelColonValue(QStringLiteral("GMT Reference"),
                                Shown(Int(clock, QStringLiteral("TimeReference")), [](int v) { return YesNo(v != 0); }),
                                1);
    // The master roles are asked of the context, not of the clock image, so these two lines show
    // YES or NO even when that image is missing.
    writer.WriteLabelColonValue(QStringLiteral("Time Master"), YesNo(IsTimeMaster(m_context)), 1);
    writer.WriteLabelColonValue(QStringLiteral("Power Master"), YesNo(IsPowerMaster(m_context)), 1);
    writer.WriteLabelColonValue(
        QStringLiteral("Line Frequency"),
        Shown(Int(clock, QStringLiteral("linefreq")), [](int v) { return QString::asprintf("%d Hzs", v == 0 ? 60 : 50); }),
        1);
    // "Not defined" is for a stored code other than 0 and 1; a missing field prints an empty value
    // instead.
    writer.WriteLabelColonValue(QStringLiteral("Time Base"), Shown(Int(clock, QStringLiteral("TimeBase")), [](int v) {
                                    return v == 0   ? QStringLiteral("Line Frequency")
                                           : v == 1 ? QStringLiteral("Internal Crystal")
                                                    : QStringLiteral("Not defined");
                                }),
                                1);
    // A signed count of quarter hours.
    writer.WriteLabelColonValue(QStringLiteral("UTC Offset"),
                                Shown(Int(site, QStringLiteral("UTC_offset")),
                                      [](int v) { return QString::asprintf("%d minutes", int(std::int8_t(v)) * 15); }),
                                1);
    // The stored flag is inverted: 0 means daylight saving is on. A missing field prints an empty
    // value and counts as not enabled, which also drops the block of dates and hours below.
    const std::optional<int> saving = Int(clock, QStringLiteral("DaylightSavings"));
    const bool enabled = saving && (*saving & 0xFF) == 0;
    writer.WriteLabelColonValue(QStringLiteral("Day Light Savings"),
                                saving ? (enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled")) : QString(),
                                1);
    if (enabled) {
        writer.WriteHeading(QStringLiteral("Day Light Savings - Start/End Dates"), 0);
        writer.WriteLabelColonValue(QStringLiteral("Start Date"),
                                    JoinedDate(clock, QStringLiteral("DST_startDay"), QStringLiteral("DST_startMonth"),
                                               QStringLiteral("DST_startYear")),
                                    2);
        writer.WriteLabelColonValue(QStringLiteral("Stop Date"),
                                    JoinedDate(clock, QStringLiteral("DST_stopDay"), QStringLiteral("DST_stopMonth"),
                                               QStringLiteral("DST_stopYear")),
                                    2);
        const auto hour = [](int v) { return QString::number(v & 0xFF); };
        writer.WriteLabelColonValue(QStringLiteral("Start Hour"), Shown(Int(clock, QStringLiteral("DST_startHour")), hour), 2);
        writer.WriteLabelColonValue(QStringLiteral("Stop Hour"), Shown(Int(clock, QStringLiteral("DST_stopHour")), hour), 2);
    }
    writer.WriteBanner(QStringLiteral("End of General Page - VN36A  Controller"), kTitleWidth);
}

void CHmrConfigReport::WriteAnalogInputsSection()
{
    SectionWriter writer(m_report);
    ai::PrintConfiguration(m_context, writer);
}

void CHmrConfigReport::WriteAnalogOutputsSection()
{
    SectionWriter writer(m_report);
    ao::PrintConfiguration(m_context, writer);
}

void CHmrConfigReport::WriteDigitalInputsSection()
{
    SectionWriter writer(m_report);
    di::PrintConfiguration(m_context, writer);
}

void CHmrConfigReport::WriteDigitalOutputsSection()
{
    SectionWriter writer(m_report);
    dout::PrintConfiguration(m_context, writer);
}

void CHmrConfigReport::WriteStartStopSection()
{
    // A loop's data is spread over these four shared records and one configuration image of its
    // own. The shared ones are fetched once, before the loop.
    const pluginkit::CConfigImage runtime = m_context.FV(QStringLiteral("Start_Stop_Runtime"));
    const pluginkit::CConfigImage names = m_context.FV(QStringLiteral("Object_Name_Table"));
    const pluginkit::CConfigImage schedules = m_context.FV(QStringLiteral("Schedule_Assignment_Table"));
    const pluginkit::CConfigImage loads = m_context.FV(QStringLiteral("Load_Assignment_File"));
    SectionWriter writer(m_report);
    writer.WriteTitle(QStringLiteral("VN36A Controller - Start/Stop Loops"), kTitleWidth);
    for (int n = 1; n <= kStartStopLoops; ++n) {
        const QString number = QString::number(n);
        writer.WriteHeading(QStringLiteral("StartStop_Loop_") + number, 0);
        const pluginkit::CConfigImage config = m_context.FV(models::vn36a::LoopConfiguration(models::Loop::StartStop, n));
        // The output's point code decides whether the loop is documented. A missing image or field
        // becomes 0 through value_or and is printed as "Unconfigured", just like a stored 0.
        const std::optional<int> output = Int(config, QLatin1String(models::vn36a::kStartStopOutputField), Width::Word);
        if (output.value_or(0) == 0) {
            writer.WriteLine(QStringLiteral("Unconfigured"), 1);
            writer.WriteHeading(QString(), 0);
            continue;
        }
        // Loops count from 1 and object name fields from 0, hence n - 1.
        writer.WriteLabelColonValue(QStringLiteral("Loop Name"),
                                    Text(names, models::vn36a::ObjectNameField(models::vn36a::Object::StartStopLoop, n - 1)).value_or(QString()), 1);
        writer.WriteHeading(QStringLiteral("Minimum On/Off Settings"), 1);
        // The bypass time is read as a word and may exceed 255 minutes; the two minimum times
        // below are bytes.
        writer.WriteLabelColonValue(QStringLiteral("Bypass Time"), Shown(Int(runtime, "BypassTime_" + number, Width::Word), Minutes), 2);
        writer.WriteLabelColonValue(QStringLiteral("Minimum On Time"), Shown(Int(runtime, "MinOnTime_" + number), Minutes),
                                    2);
        writer.WriteLabelColonValue(QStringLiteral("Minimum Off Time"),
                                    Shown(Int(runtime, "MinOffTime_" + number), Minutes), 2);
        writer.WriteLabelColonValue(QStringLiteral("Occupancy Override Priority"),
                                    Shown(Int(runtime, "Override_Priority_" + number, Width::Native),
                                          [](int v) {
                                              return v == 0 ? QStringLiteral("Network Wins")
                                                            : QStringLiteral("Last_One_Wins");
                                          }),
                                    1);
        // Loop 1 reads SSLoop_0. The word is 0 for no schedule, otherwise 15 plus the schedule's
        // index: 17 gives index 2, the third schedule, whose name is then looked up.
        writer.WriteLabelColonValue(QStringLiteral("Schedule Assignment"),
                                    Shown(Int(schedules, QStringLiteral("SSLoop_%1").arg(n - 1), Width::Word),
                                          [&](int v) {
                                              if (v == 0)
                                                  return QStringLiteral("UnConfigured");
                                              return Text(names, models::vn36a::ObjectNameField(models::vn36a::Object::Schedule, v - 15))
                                                  .value_or(QString());
                                          }),
                                    1);
        // The field has the same name as in the schedule table but sits in the load record. It is
        // a byte holding the load number itself, so no offset is taken off.
        writer.WriteLabelColonValue(QStringLiteral("DLC Load Assignment"),
                                    Shown(Int(loads, QStringLiteral("SSLoop_%1").arg(n - 1)),
                                          [](int v) {
                                              return v == 0 ? QStringLiteral("UnConfigured") : QString::number(v);
                                          }),
                                    1);
        writer.WriteHeading(QStringLiteral("I/O Configurations"), 1);
        // Turns a point field of this loop into its text. A missing field gives an empty value,
        // while a stored 0 still goes through GetPointText and prints that code's text.
        const auto point = [&](const char* field, const QString& defaultName, const char* keyword) {
            const std::optional<int> code = Int(config, QLatin1String(field), Width::Word);
            return code ? GetPointText(std::uint16_t(*code), defaultName, QLatin1String(keyword)) : QString();
        };
        writer.WriteLabelColonValue(QStringLiteral("Bypass"), point("BypassSS", "SSLOOP_BYPASS" + number, keyword::Bypass),
                                    1);
        writer.WriteLabelColonValue(QStringLiteral("Disable Loop"),
                                    point("DisableSS", "SSLOOP_OFF" + number, keyword::SsloopOff), 1);
        // A spare command output's row is kept under the loops' common name.
        const QString outputName =
            (*output & 0xFF) == kSpareCommandKind ? QStringLiteral("SSLOOP_OUT") : QStringLiteral("SSLOOP_OUT") + number;
        // Looked up under the outputName chosen above from the low byte of the output code: for
        // loop 2 that is SSLOOP_OUT2, unless the kind is the spare command one.
        writer.WriteLabelColonValue(QStringLiteral("Start/Stop Output"),
                                    point("DigitalOutSS", outputName, keyword::SsloopOut), 1);
        writer.WriteHeading(QString(), 0);
    }
    writer.WriteBanner(QStringLiteral("End of Start/Stop Loops -  VN36A Controller"), kTitleWidth);
}

void CHmrConfigReport::WriteSchedulesSection()
{
    // The field stems and the printed labels run in parallel: entry k of one belongs to entry k of
    // the other, and both need the twelve entries the row loop below counts on.
    static const char* const kRowFields[] = {"Sun_", "Mon_", "Tue_", "Wed_", "Thu_", "Fri_",
                                             "Sat_", "SP1_", "SP2_", "SP3_", "TMP1_", "TMP2_"};
    static const char* const kRowLabels[] = {"Sun ", "Mon ", "Tue ", "Wed ", "Thu ", "Fri ",
                                             "Sat ", "Spl1", "Spl2", "Spl3", "Tmp1", "Tmp2"};
    const pluginkit::CConfigImage days = m_context.FV(QStringLiteral("Time_Of_Day_Schedule"));
    const pluginkit::CConfigImage names = m_context.FV(QStringLiteral("Object_Name_Table"));
    SectionWriter writer(m_report);
    writer.WriteTitle(QStringLiteral("VN36A Controller - Schedules"), kTitleWidth);
    // The heading keeps the pitch of the rows. A row is 5 characters of label and then 12 for each
    // event: 2 blanks, 7 of time, 3 of state. The heading is 8 blanks, 7 characters, then 12 for
    // each further event. With the 2 closing blanks both come to 77 characters, so a change in one
    // width must be made in the other.
    QString columns = QString(8, QLatin1Char(' ')) + QStringLiteral("Event 1");
    for (int e = 2; e <= kEvents; ++e)
        columns += QString(5, QLatin1Char(' ')) + QStringLiteral("Event %1").arg(e);
    columns += QStringLiteral("  ");
    for (int s = 1; s <= kSchedules; ++s) {
        writer.WriteHeading(QStringLiteral("Schedule_%1").arg(s), 0);
        // The name is the test of use: a schedule without one prints as "UnConfigured" even if its
        // record holds events, and its rows and temporary days are skipped.
        const QString name = Text(names, models::vn36a::ObjectNameField(models::vn36a::Object::Schedule, s - 1)).value_or(QString());
        if (name.isEmpty()) {
            writer.WriteHeading(QStringLiteral("UnConfigured"), 1);
            continue;
        }
        writer.WriteHeading(QStringLiteral("Schedule Name") + QStringLiteral(" = ") + name, 0);
        writer.WriteHeading(columns, 0);
        for (int row = 0; row < 12; ++row) {
            QString line = QLatin1String(kRowLabels[row]) + QLatin1Char(':');
            for (int e = 1; e <= kEvents; ++e) {
                // Row, event and schedule together name the fields: Sunday, event 1, schedule 3
                // reads Sun_1_Hour_3, Sun_1_Minute_3 and Sun_1_state_3. A missing field counts as
                // 0.
                const QString stem = QLatin1String(kRowFields[row]) + QString::number(e);
                const int hour = Int(days, stem + QStringLiteral("_Hour_%1").arg(s)).value_or(0) & 0xFF;
                const int minute = Int(days, stem + QStringLiteral("_Minute_%1").arg(s)).value_or(0) & 0xFF;
                const int state = Int(days, stem + QStringLiteral("_state_%1").arg(s)).value_or(0) & 0xFF;
                QString mark = QStringLiteral("   ");
                // A time of 0:00 stands for an unused event, so its state stays blank together
                // with the time that FormatEventTime blanks. Both keep their width, and the later
                // columns stay in line.
                if (hour + minute != 0)
                    mark = state == 0   ? QStringLiteral(" OC")
                           : state == 1 ? QStringLiteral(" UO")
                           : state == 3 ? QStringLiteral(" SB")
                                        : QStringLiteral(" UC");
                line += QStringLiteral("  ") + FormatEventTime(hour, minute) + mark;
            }
            writer.WriteHeading(line, 0);
        }
        for (int t = 1; t <= 2; ++t) {
            const QString tempday = QStringLiteral("Tempday %1 ").arg(t);
            const QString stem = QStringLiteral("TMP%1").arg(t);
            // Temporary day 1 of schedule 3 reads names such as TMP1_Start_Day_3. One missing part
            // empties the whole date.
            const auto date = [&](const char* day, const char* month, const char* year) {
                const std::optional<int> d = Int(days, stem + QLatin1String(day) + QString::number(s));
                const std::optional<int> m = Int(days, stem + QLatin1String(month) + QString::number(s));
                const std::optional<int> y = Int(days, stem + QLatin1String(year) + QString::number(s));
                return d && m && y ? FormatDate(*d & 0xFF, *m & 0xFF, *y & 0xFF) : QString();
            };
            writer.WriteLabelColonValue(tempday + QStringLiteral("Start Date "),
                                        date("_Start_Day_", "_Start_Month_", "_Start_Year_"), 1);
            writer.WriteLabelColonValue(tempday + QStringLiteral("Stop Date"),
                                        date("_End_Day_", "_End_Month_", "_End_Year_"), 1);
        }
    }
    writer.WriteTitle(QStringLiteral("OC = Occupied  \tUO = Unoccupied  \tSB = Standby  \t UC = Unconfigured"),
                      kTitleWidth);
    writer.WriteBanner(QStringLiteral("End of Schedules - VN36A Controller"), kTitleWidth);
}

void CHmrConfigReport::WriteExceptionsSection()
{
    SectionWriter writer(m_report);
    writer.WriteTitle(QStringLiteral("VN36A Controller - Exceptions and Holidays"), kTitleWidth);
    const pluginkit::CConfigImage exceptions = m_context.FV(QStringLiteral("Exception_Holidays_Schedule"));
    // The names are read into the context again here, so this section does not depend on an
    // earlier read of them.
    ReadExceptionNames(m_context);
    writer.WriteHeading(QStringLiteral("Exception Name"), 0);
    for (int n = 1; n <= kExceptions; ++n) {
        const QString number = QString::number(n);
        writer.WriteLabelColonValue(QStringLiteral("EXCEPTION_") + number,
                                    m_context.m_names.m_strExceptionName[std::size_t(n - 1)], 1);
        writer.WriteLabelColonValue(QStringLiteral("Start Date "),
                                    ExceptionDate(exceptions, "Start_Date_", "Start_Month_", "Start_Year_", n), 1);
        writer.WriteLabelColonValue(QStringLiteral("Stop Date"),
                                    ExceptionDate(exceptions, "End_Date_", "End_Month_", "End_Year_", n), 1);
        writer.WriteLabelColonValue(QStringLiteral("Applies To Schedules ->"),
                                    Shown(Int(exceptions, "Sched_List_" + number), FormatScheduleList), 1);
        writer.WriteLabelColonValue(QStringLiteral("Schedule Used for the Day"),
                                    Shown(Int(exceptions, "Sched_Day_" + number), FormatScheduleDay), 1);
        writer.WriteHeading(QString(), 0);
    }
    writer.WriteBanner(QStringLiteral("End of VN36A Exceptions and Holidays"), kTitleWidth);
}

void CHmrConfigReport::WriteScheduleAssignSection()
{
    SectionWriter writer(m_report);
    writer.WriteTitle(QStringLiteral("Schedule Assign "), kTitleWidth);
    writer.WriteHeading(QStringLiteral("Scheduled Controller"), 0);
    CScheduleAssignment assignment(m_context);
    const pluginkit::CConfigImage table = m_context.FV(QStringLiteral("Schedule_Assignment_Table"));
    QStringList texts, schedules;
    // Without the stored table both lists stay empty, and the section prints the same line as for
    // a table that yields no assignments.
    if (table.IsStored()) {
        assignment.Read(table);
        assignment.AssignmentsForReport(texts, schedules);
    }
    if (texts.isEmpty()) {
        writer.WriteLine(QStringLiteral("No Schedule is assigned to Controller"), 0);
    } else {
        writer.WriteLabelValue(QStringLiteral("Controller"), QStringLiteral("Schedule "), 1);
        // The lists pair up by index; stopping at the shorter one keeps both accesses in range.
        for (qsizetype i = 0; i < texts.size() && i < schedules.size(); ++i)
            writer.WriteLabelValue(texts[i], schedules[i], 1);
    }
    writer.WriteBanner(QStringLiteral("End of  Schedule Assign"), kTitleWidth);
}

void CHmrConfigReport::WriteControlLoopsSection()
{
    SectionWriter writer(m_report);
    PrintControlLoopSection(m_context, writer);
}

void CHmrConfigReport::WriteDemandLimitSection()
{
    SectionWriter writer(m_report);
    dlc::PrintSection(m_context, writer);
}

void CHmrConfigReport::WriteLogicFunctionsSection()
{
    SectionWriter writer(m_report);
    logic::PrintSection(m_context, writer);
}

void CHmrConfigReport::WriteDialingSection()
{
    SectionWriter writer(m_report);
    PrintDialSection(m_context, writer);
}

void CHmrConfigReport::WriteLogsAndAlarmsSection()
{
    SectionWriter writer(m_report);
    PrintRunTimesConfiguration(m_context, writer);
    PrintTrendConfiguration(m_context, writer);
    // One image set serves both the alarm list and the alarm mapping, so it has to live until the
    // second of them has printed.
    pluginkit::CProjectImages images(m_context.m_CurrentController);
    PrintAlarms(m_context, images, writer);
    PrintAlarmMapping(m_context, images.Image("Alarm_Application"), writer);
    PrintBypassLogConfiguration(m_context, writer);
}

QString CHmrConfigReport::FormatDayCode(int code)
{
    // An empty text is the table's answer for a code it does not hold; it is turned into a visible
    // word so that a bad code is not mistaken for a missing field.
    const QString text = datecodes::DayText(code);
    return text.isEmpty() ? kInvalid : text;
}

QString CHmrConfigReport::FormatMonthCode(int code)
{
    const QString text = datecodes::MonthText(code);
    return text.isEmpty() ? kInvalid : text;
}

QString CHmrConfigReport::FormatYearCode(int code)
{
    // There is no "Invalid" fallback here: the text of YearText is returned as it comes.
    return datecodes::YearText(code);
}

QString CHmrConfigReport::FormatDate(int day, int month, int year)
{
    // Day 0 is tested first, so the month and year codes of an unassigned date do not matter and
    // cannot print as "Invalid".
    if (day == 0)
        return QStringLiteral("Not Assigned");
    return QStringLiteral("%1  ,  %2,  %3").arg(FormatDayCode(day), FormatMonthCode(month), FormatYearCode(year));
}

QString CHmrConfigReport::FormatEventTime(int hour, int minute)
{
    // Turns a 24-hour time into a text of seven characters: 17:45 loses 12 hours and gives
    // "05:45pm", 0:30 gives "00:30am". The blank text for 0:00 has the same width, which the
    // schedule table relies on.
    const bool pm = hour > 12;
    if (pm)
        hour -= 12;
    if (hour + minute == 0)
        return QString(7, QLatin1Char(' '));
    return QString::asprintf("%02d:%02d", hour, minute) + (pm ? QStringLiteral("pm") : QStringLiteral("am"));
}

QString CHmrConfigReport::FormatScheduleList(int schedules)
{
    // Bit 0 stands for schedule 1: a mask of 0x05 has bits 0 and 2 set and gives "  1  3". A mask
    // of 0 gives an empty text, and bits above the eighth are ignored.
    QString text;
    for (int k = 0; k < 8; ++k)
        if (schedules & (1 << k))
            text += QStringLiteral("  %1").arg(k + 1);
    return text;
}

QString CHmrConfigReport::FormatScheduleDay(int index)
{
    static const char* const kDays[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                        "FRIDAY", "SATURDAY", "SP1",    "SP2",       "SP3"};
    // The range test guards the array, since the index comes straight from a stored byte. Index 0
    // is Sunday and index 7 the first special day.
    return index >= 0 && index < 10 ? QLatin1String(kDays[index]) : kInvalid;
}

QString CHmrConfigReport::GetPointText(std::uint16_t code, const QString& defaultName, const QString& keyword) const
{
    // The own point's text goes in first because the remote lookup works on the same variable. The
    // lookup's result is not tested: where it leaves the text alone, the local one stands.
    QString text = LocalPointText(m_context, code);
    CHmrRemotePoints().GetRemotePointText(code, defaultName, text, keyword);
    return text;
}

void DocumentController(CHmrContext& context, FILE* report)
{
    // Without a file the function ends before it loads anything into the context.
    if (!report)
        return;
    pluginkit::WriteSummaryHeader(report, context.m_CurrentController, QStringLiteral("HMR"));
    // Both loads come before the sections, which receive nothing but the context and the file. The
    // snapshot is there because the read needs one to fill; it is dropped on return.
    LoadNVOutputTable(context);
    AlarmNameSnapshot snapshot;
    ReadCommonConfiguration(context, snapshot);
    CHmrConfigReport(context, report).WriteAllSections();
    pluginkit::WriteSummaryFooter(report);
}

} // namespace vn36a
