#include "CDateRangeDlg.h"

#include "CMsacal70.h"
#include "Clock.h"
#include "DayCodes.h"
#include "MessageBox.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace timegrid {

using pluginkit::CMsacal70;

namespace {
using pluginkit::daycodes::kAllDays;
using pluginkit::daycodes::kEveryYear;
using pluginkit::daycodes::kFirstWeekdayCode;
using pluginkit::daycodes::kFirstYear;
using pluginkit::daycodes::kLastYear;

bool recurringDay(int day)
{
    return day >= kFirstWeekdayCode && day <= kAllDays;
}

// Either a day of the month or a recurring code in every part, with a valid year code.
bool readable(const DateCodes& date)
{
    return date.day != 0 && (recurringDay(date.day) || date.day <= 31) && date.month >= 0 && date.month <= 12 &&
           date.yearCode >= 0 && date.yearCode <= kEveryYear;
}

using Picked = CDateRangeDlg::Picked;

// Every part either recurs or was picked on the calendar.
bool complete(const Picked& date)
{
    return date.day != 0 && date.month != Picked::Missing && date.year != Picked::Missing;
}

bool inRange(const Picked& date)
{
    return date.year == Picked::Every || (date.year >= kFirstYear && date.year <= kLastYear);
}

// By year, then month, then day; a part that recurs on either side compares as equal, and so do
// weekday codes.
bool stopBeforeStart(const Picked& start, const Picked& stop)
{
    if (start.year != Picked::Every && stop.year != Picked::Every && start.year != stop.year)
        return stop.year < start.year;
    if (start.month != Picked::Every && stop.month != Picked::Every && start.month != stop.month)
        return stop.month < start.month;
    return !recurringDay(start.day) && !recurringDay(stop.day) && stop.day < start.day;
}

DateCodes codesOf(const Picked& date)
{
    return {date.year == Picked::Every ? kEveryYear : YearCode(date.year), date.month == Picked::Every ? 0 : date.month,
            date.day};
}
} // namespace

CDateRangeDlg::DateControls CDateRangeDlg::MakeDateControls(int calendarId, int dayId, int monthId, int yearId)
{
    DateControls controls;
    controls.calendar = new CMsacal70(this);
    controls.calendar->setObjectName(QString::number(calendarId));
    controls.day = new QComboBox(this);
    controls.day->setObjectName(QString::number(dayId));
    controls.day->addItem(QStringLiteral("Day on the calendar"), 0);
    for (int code = kFirstWeekdayCode; code <= kAllDays; ++code)
        controls.day->addItem(SpecialDayName(code), code);
    controls.month = new QComboBox(this);
    controls.month->setObjectName(QString::number(monthId));
    controls.month->addItem(QStringLiteral("Month on the calendar"), -1);
    controls.month->addItem(MonthName(0), 0);
    controls.year = new QComboBox(this);
    controls.year->setObjectName(QString::number(yearId));
    controls.year->addItem(QStringLiteral("Year on the calendar"), -1);
    controls.year->addItem(YearCodeName(kEveryYear), kEveryYear);
    return controls;
}

void CDateRangeDlg::Show(const DateControls& controls, const DateCodes& date)
{
    // A date that is not set, or holds codes of neither kind, opens on today with nothing recurring.
    const QDate today = platform::clock().now().date();
    const bool set = readable(date);
    const int year = set && date.yearCode != kEveryYear ? YearFromCode(date.yearCode) : today.year();
    const int month = set && date.month != 0 ? date.month : today.month();
    const int day = set && !recurringDay(date.day) ? date.day : today.day();
    const QDate shown(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
    controls.calendar->SetDate(short(shown.day()), short(shown.month()), short(shown.year()));
    controls.day->setCurrentIndex(set && recurringDay(date.day) ? date.day - kFirstWeekdayCode + 1 : 0);
    controls.month->setCurrentIndex(set && date.month == 0 ? 1 : 0);
    controls.year->setCurrentIndex(set && date.yearCode == kEveryYear ? 1 : 0);
}

CDateRangeDlg::Picked CDateRangeDlg::Chosen(const DateControls& controls)
{
    const CMsacal70* calendar = controls.calendar;
    const auto fromCalendar = [](int part) { return part != 0 ? part : Picked::Missing; };
    Picked date;
    date.day = controls.day->currentIndex() > 0 ? controls.day->currentData().toInt() : calendar->GetDay();
    date.month = controls.month->currentIndex() > 0 ? Picked::Every : fromCalendar(calendar->GetMonth());
    date.year = controls.year->currentIndex() > 0 ? Picked::Every : fromCalendar(calendar->GetYear());
    return date;
}

CDateRangeDlg::CDateRangeDlg(QWidget* parent, const TempDates& dates)
    : QDialog(parent)
    , m_dates(dates)
    , m_start(MakeDateControls(IDC_START_CALENDAR, IDC_START_DAY_REPEAT, IDC_START_MONTH_REPEAT, IDC_START_YEAR_REPEAT))
    , m_stop(MakeDateControls(IDC_STOP_CALENDAR, IDC_STOP_DAY_REPEAT, IDC_STOP_MONTH_REPEAT, IDC_STOP_YEAR_REPEAT))
{
    setObjectName(QString::number(IDD_DATE_RANGE));
    setWindowTitle(QStringLiteral("Select Start/Stop Dates"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Start Date"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Stop Date "), this), 0, 1);
    int column = 0;
    for (const DateControls* controls : {&m_start, &m_stop}) {
        layout->addWidget(controls->calendar, 1, column);
        auto* repeat = new QFormLayout;
        repeat->addRow(QStringLiteral("Day:"), controls->day);
        repeat->addRow(QStringLiteral("Month:"), controls->month);
        repeat->addRow(QStringLiteral("Year:"), controls->year);
        layout->addLayout(repeat, 2, column);
        ++column;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 3, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &CDateRangeDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Show(m_start, dates.start);
    Show(m_stop, dates.stop);
}

void CDateRangeDlg::OnOK()
{
    const auto refuse = [](int id) { platform::MessageBox(LoadString(id)); };
    const Picked start = Chosen(m_start), stop = Chosen(m_stop);
    if (!complete(start))
        return refuse(IDS_SELECT_START_DATE);
    if (!inRange(start))
        return refuse(IDS_START_YEAR_RANGE);
    if (!complete(stop))
        return refuse(IDS_SELECT_STOP_DATE);
    if (!inRange(stop))
        return refuse(IDS_STOP_YEAR_RANGE);
    if (stopBeforeStart(start, stop))
        return refuse(IDS_STOP_BEFORE_START);
    m_dates = {codesOf(start), codesOf(stop)};
    accept();
}

} // namespace timegrid
