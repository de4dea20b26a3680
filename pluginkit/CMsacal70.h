#pragma once
// The calendar of the date dialogs: a day, a month and a year, each 0 while no date is chosen.
// Setting a part to 0 clears the date; a day beyond the month's end is taken as its last day.
#include <QWidget>

class QCalendarWidget;

namespace pluginkit {

inline constexpr const char* CalendarClassId = "{8E27C92B-1264-101C-8A2F-040224009C02}";

namespace calendardispid {
inline constexpr int Year = 15;
inline constexpr int Month = 16;
inline constexpr int Day = 17;
} // namespace calendardispid

class CMsacal70 : public QWidget {
    Q_OBJECT
public:
    explicit CMsacal70(QWidget* parent = nullptr);

    short GetDay() const;
    short GetMonth() const;
    short GetYear() const;
    void SetDay(short day);
    void SetMonth(short month);
    void SetYear(short year);
    // All three at once; any 0 clears the date.
    void SetDate(short day, short month, short year);
    bool HasDate() const { return m_hasDate; }

    QCalendarWidget* Calendar() const { return m_calendar; }

signals:
    // The shown month changed (by the user or the program).
    void MonthChanged(short month, short year);
    void DateClicked(short day, short month, short year);

private:
    void Show(short day, short month, short year);

    QCalendarWidget* m_calendar;
    bool m_hasDate = false;
    short m_day = 0, m_month = 0, m_year = 0;
};

} // namespace pluginkit
