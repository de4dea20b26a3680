#pragma once
// Dialog 295, "Select Start/Stop Dates": a start and a stop date of a temporary day, each on a
// calendar with three choices below it that make its day, month or year recur: a weekday of a week of
// the month or every day, every month, every year. What recurs comes from the choice, the rest from
// the calendar; concrete years run from 1997 to 2096.
#include "TempDates.h"

#include <QDialog>

class QComboBox;

namespace pluginkit {
class CMsacal70;
}

namespace timegrid {

class CDateRangeDlg : public QDialog {
    Q_OBJECT
public:
    CDateRangeDlg(QWidget* parent, const TempDates& dates = {{98, 1, 1}, {98, 1, 1}});

    // The chosen dates as codes, once OK went through; the given ones before.
    TempDates Dates() const { return m_dates; }
    // Checks the chosen dates and closes; a refused date keeps the dialog open.
    void OnOK();

    pluginkit::CMsacal70* StartCalendar() const { return m_start.calendar; }
    pluginkit::CMsacal70* StopCalendar() const { return m_stop.calendar; }
    // The recurring choices: entry 0 takes the calendar's part; then, for the day, "FIRST_Sun" (code
    // 33) to "LAST_Sat" (74) and "ALL_DAYS" (75); for the month "Every Month"; for the year
    // "EVERY_YEAR".
    QComboBox* DayRepeat(bool stop) const { return (stop ? m_stop : m_start).day; }
    QComboBox* MonthRepeat(bool stop) const { return (stop ? m_stop : m_start).month; }
    QComboBox* YearRepeat(bool stop) const { return (stop ? m_stop : m_start).year; }

    // A date as chosen: day as its code (0 when the calendar has none), month and full year, or that
    // they recur, or that the calendar has none.
    struct Picked {
        static constexpr int Every = 0;
        static constexpr int Missing = -1;
        int day = 0;
        int month = Missing;
        int year = Missing;
    };

private:
    struct DateControls {
        pluginkit::CMsacal70* calendar = nullptr;
        QComboBox* day = nullptr;
        QComboBox* month = nullptr;
        QComboBox* year = nullptr;
    };
    DateControls MakeDateControls(int calendarId, int dayId, int monthId, int yearId);
    static void Show(const DateControls& controls, const DateCodes& date);
    static Picked Chosen(const DateControls& controls);

    TempDates m_dates;
    DateControls m_start;
    DateControls m_stop;
};

} // namespace timegrid
