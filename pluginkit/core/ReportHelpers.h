#pragma once
// What a plug-in's part of the project documentation shares with the others: the frame around a
// controller's summary, table headings with their corner, and the calendar and schedule-mode names
// (the screens use the same names).
//
//     void DocumentController(const ControllerData& controller, FILE* report)
//     {
//         pluginkit::WriteSummaryHeader(report, controller, "FCU");   // rule, title, identity lines
//         ... the plug-in's sections through platform::CReportWriter
//         pluginkit::WriteSummaryFooter(report);                       // blank line, rule, flush
//     }
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace platform {
class CReportTable;
}

namespace pluginkit {

// The rule lines of the documentation: a slash, that many asterisks, a slash and a line end.
inline constexpr int kShortRule = 50;
inline constexpr int kLongRule = 71;
QByteArray RuleLine(int asterisks = kShortRule);

// "CONFIGURATION SUMMARY FOR " and the controller's name, for a plug-in that centres it as a title.
inline constexpr const char* kSummaryTitle = "CONFIGURATION SUMMARY FOR";
QString SummaryTitle(const QString& controllerName);

// Written straight to the file:
//   rule
//   "CONFIGURATION SUMMARY FOR <name> " and an empty line
//   "Network ID\t001", "Subnet ID\t002", "ControllerID\t003" (three digits each)
//   "Controller Type\t<typeText>" and an empty line
void WriteSummaryHeader(FILE* report, const ControllerData& controller, const QString& typeText,
                        int asterisks = kShortRule);
// The parts of the header on their own.
void WriteRule(FILE* report, int asterisks = kShortRule);
void WriteSummaryTitleLine(FILE* report, const QString& controllerName);
void WriteIdentityLines(FILE* report, const ControllerData& controller, const QString& typeText);
// An empty line, the rule, and the file flushed (not closed).
void WriteSummaryFooter(FILE* report, int asterisks = kShortRule);

// Headings of a report table with the corner cell first: the first text goes into the corner, the
// rest along the first column (row headings) or the first row (column headings).
void SetRowHeadings(platform::CReportTable& table, QStringList headings);
void SetColumnHeadings(platform::CReportTable& table, QStringList headings);

// 1 "January" ... 12 "December"; empty otherwise.
QString MonthName(int month);
QStringList MonthNames();
// 0 "Sunday" ... 6 "Saturday"; empty otherwise.
QString WeekdayName(int day);
QStringList WeekdayNames();
// The event modes of a schedule by code: 0 and 3 "No Event", 1 "Occupied", 2 "UnOccupied",
// 4 "StandBy"; empty otherwise.
QString ScheduleModeName(int mode);

} // namespace pluginkit
