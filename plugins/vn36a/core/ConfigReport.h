#pragma once
// The building manager's part of the project documentation: the summary header, its sections in a
// fixed order (general, the four I/O pages, start/stop loops, schedules, exceptions, scheduled
// controllers, control loops, demand limit, logic functions, dialing, logs and alarms) and the
// closing rule, appended to the host's open report file. Nothing is read from the device; a record
// or field the project or the catalogue lacks leaves its line with an empty value.
//
//     vn36a::DocumentController(context, report);   // the host's file, written at its end, flushed
#include <QString>

#include <cstdint>
#include <cstdio>

namespace platform {
class CReportWriter;
}

namespace vn36a {

class CHmrContext;

class CHmrConfigReport {
public:
    CHmrConfigReport(CHmrContext& context, FILE* report);

    // Every section in the documentation's order.
    void WriteAllSections();

    void WriteGeneralSection();
    void WriteAnalogInputsSection();
    void WriteAnalogOutputsSection();
    void WriteDigitalInputsSection();
    void WriteDigitalOutputsSection();
    void WriteStartStopSection();
    void WriteSchedulesSection();
    void WriteExceptionsSection();
    void WriteScheduleAssignSection();
    void WriteControlLoopsSection();
    void WriteDemandLimitSection();
    void WriteLogicFunctionsSection();
    void WriteDialingSection();
    void WriteLogsAndAlarmsSection();

    // The texts of one date part: "Invalid" for a code outside its table.
    static QString FormatDayCode(int code);   // "1".."31", "FIRST_SUN".."LAST_SAT", "ALL_DAYS"
    static QString FormatMonthCode(int code); // "EveryMonth", "January".."December"
    static QString FormatYearCode(int code);  // "EVERY_YEAR", 1997-1999, 2000 + code
    // "day  ,  month,  year"; "Not Assigned" for day code 0.
    static QString FormatDate(int day, int month, int year);
    // "05:45pm", "12:00am"; 7 blanks when the hour (after losing 12 above 12) and the minute are 0.
    static QString FormatEventTime(int hour, int minute);
    // Two blanks and the schedule number for each set bit, lowest first.
    static QString FormatScheduleList(int schedules);
    // "SUNDAY".."SATURDAY", "SP1".."SP3"; "Invalid" beyond.
    static QString FormatScheduleDay(int index);
    // The point of a code as the pages show it: a remote point's "controller:point", else the own
    // point's entry ("UNCONFIGURED" for 0).
    QString GetPointText(std::uint16_t code, const QString& defaultName, const QString& keyword) const;

private:
    CHmrContext& m_context;
    FILE* m_report;
};

// The whole summary of the context's controller, as the export writes it.
void DocumentController(CHmrContext& context, FILE* report);

} // namespace vn36a
