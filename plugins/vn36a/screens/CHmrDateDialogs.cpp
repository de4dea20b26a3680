/*
 * Runs two modal dialogs that let the user pick a start and a stop date, one on calendars and one
 * from lists of days and months. The caller sets the public-style day, month and year members
 * beforehand; OnInitDialog replaces values the dialog cannot show and selects the rest. OnOK
 * checks the choice and writes the members only when it passes, so after Cancel or a refused
 * choice no new selection has been taken over. Days, months and years travel as codes, which the
 * datecodes functions translate to and from text and calendar years.
 */
#include "CHmrDateDialogs.h"

#include "CMsacal70.h"
#include "Clock.h"
#include "DateCodes.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

namespace dc = datecodes;

namespace {

constexpr const char* kDatesHelp = "Set Start/Stop Dates";

// Connects Cancel and Help but returns the OK button unconnected, so that each dialog can check
// its input before it closes. The help file name is captured by value, because the click comes
// long after the constructor's argument is gone.
QPushButton* AddButtons(QDialog* dialog, QBoxLayout* layout, const QString& helpFile)
{
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(dialog);
    QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(row.help, &QPushButton::clicked, dialog,
                     [helpFile] { platform::showHelp(helpFile, QLatin1String(kDatesHelp)); });
    layout->addWidget(row.box);
    return row.ok;
}

bool InYears(int year)
{
    // Both end years are accepted.
    return year >= dc::kFirstYear && year <= dc::kLastYear;
}

} // namespace

// --- Select Start/Stop Dates

CHmrSelectDatesDlg::CHmrSelectDatesDlg(QString helpFile, QWidget* parent) : CDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Select Start/Stop Dates"));
    auto* layout = new QVBoxLayout(this);
    auto* calendars = new QHBoxLayout;
    auto* startBox = new QGroupBox(QStringLiteral("Start Date"), this);
    auto* stopBox = new QGroupBox(QStringLiteral("Stop Date"), this);
    m_start = pluginkit::Named(new pluginkit::CMsacal70(startBox), IDC_START);
    m_stop = pluginkit::Named(new pluginkit::CMsacal70(stopBox), IDC_STOP);
    (new QVBoxLayout(startBox))->addWidget(m_start);
    (new QVBoxLayout(stopBox))->addWidget(m_stop);
    calendars->addWidget(startBox);
    calendars->addWidget(stopBox);
    layout->addLayout(calendars);
    QPushButton* ok = AddButtons(this, layout, helpFile);
    connect(ok, &QPushButton::clicked, this, &CHmrSelectDatesDlg::OnOK);
}

bool CHmrSelectDatesDlg::OnInitDialog()
{
    const QDate today = platform::clock().now().toUTC().date();
    // A day such as 0, or a code above 31, cannot be placed on a calendar. Day, month and year are
    // then replaced together by today's, never just one of them. Start and stop are tested
    // separately, so a usable start date survives an unusable stop date.
    const auto known = [](int day, int month) { return day >= 1 && day <= 31 && month >= 1 && month <= 12; };
    if (!known(m_nStartDay, m_nStartMonth)) {
        m_nStartDay = today.day();
        m_nStartMonth = today.month();
        m_nStartYear = dc::YearCode(today.year());
    }
    if (!known(m_nStopDay, m_nStopMonth)) {
        m_nStopDay = today.day();
        m_nStopMonth = today.month();
        m_nStopYear = dc::YearCode(today.year());
    }
    // A date of every year has no year of its own to show: the calendar opens on this year.
    const auto yearOf = [&today](int code) { return code == dc::kEveryYear ? today.year() : dc::YearOfCode(code); };
    m_start->SetDate(short(m_nStartDay), short(m_nStartMonth), short(yearOf(m_nStartYear)));
    m_stop->SetDate(short(m_nStopDay), short(m_nStopMonth), short(yearOf(m_nStopYear)));
    return true;
}

void CHmrSelectDatesDlg::OnOK()
{
    // A part equal to 0 counts as no selection. Each failed check shows its message and returns
    // with the dialog still open and the members unchanged.
    const int startDay = m_start->GetDay(), startMonth = m_start->GetMonth(), startYear = m_start->GetYear();
    if (startDay == 0 || startMonth == 0 || startYear == 0) {
        platform::MessageBox(QStringLiteral("Please Select A Start Date"));
        return;
    }
    if (!InYears(startYear)) {
        platform::MessageBox(QStringLiteral("Select an Year between 1997 and 2096"));
        return;
    }
    const int stopDay = m_stop->GetDay(), stopMonth = m_stop->GetMonth(), stopYear = m_stop->GetYear();
    if (stopDay == 0 || stopMonth == 0 || stopYear == 0) {
        platform::MessageBox(QStringLiteral("Please select a stop date"));
        return;
    }
    if (!InYears(stopYear)) {
        platform::MessageBox(QStringLiteral("Please select an year between 1997 and 2096"));
        return;
    }
    // Only a stop before the start is refused: 5 March to 5 March of one year passes, as a range
    // of a single day.
    if (QDate(stopYear, stopMonth, stopDay) < QDate(startYear, startMonth, startDay)) {
        platform::MessageBox(QStringLiteral("Error: Stop date has to be later than the start date."));
        return;
    }
    m_nStartDay = startDay;
    m_nStartMonth = startMonth;
    // The calendar gives a full year while the member holds a year code, the form OnInitDialog
    // expects when the dialog is opened again.
    m_nStartYear = dc::YearCode(startYear);
    m_nStopDay = stopDay;
    m_nStopMonth = stopMonth;
    m_nStopYear = dc::YearCode(stopYear);
    accept();
}

// --- the recurring dates

CHmrRecurringDateDlg::CHmrRecurringDateDlg(int mode, int hourFields, QString helpFile, QWidget* parent)
    : CDialog(IDD, parent), m_mode(mode), m_hourFields(hourFields)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The lists are created empty, since their contents depend on the mode; OnInitDialog fills
    // them. Each is named by its id, which is how the other methods find it.
    const auto combo = [this](int id) {
        auto* box = pluginkit::Named(new QComboBox(this), id);
        box->setMinimumWidth(140);
        return box;
    };
    grid->addWidget(new QLabel(QStringLiteral("Start Day"), this), 0, 0);
    grid->addWidget(combo(IDC_START_DAY), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Start Month"), this), 0, 2);
    grid->addWidget(combo(IDC_START_MONTH), 0, 3);
    grid->addWidget(pluginkit::Named(new QLabel(QStringLiteral("Start Hour"), this), IDC_START_HOUR_LABEL), 0, 4);
    grid->addWidget(pluginkit::Named(new QLineEdit(this), IDC_START_HOUR), 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Stop Day"), this), 1, 0);
    grid->addWidget(combo(IDC_STOP_DAY), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Stop Month"), this), 1, 2);
    grid->addWidget(combo(IDC_STOP_MONTH), 1, 3);
    grid->addWidget(pluginkit::Named(new QLabel(QStringLiteral("Stop Hour"), this), IDC_STOP_HOUR_LABEL), 1, 4);
    grid->addWidget(pluginkit::Named(new QLineEdit(this), IDC_STOP_HOUR), 1, 5);
    layout->addLayout(grid);
    QPushButton* ok = AddButtons(this, layout, helpFile);
    connect(ok, &QPushButton::clicked, this, &CHmrRecurringDateDlg::OnOK);
}

bool CHmrRecurringDateDlg::OnInitDialog()
{
    setWindowTitle(m_mode == DayOfWeekOfMonth ? QStringLiteral("Select Start/Stop Day Of Week Of the Month")
                                              : QStringLiteral("Select Start/Stop Recurring Dates"));
    if (m_mode == DayOfWeekOfMonth) {
        // A day of the month or every day is no week-and-weekday: today's takes its place.
        const QDate today = platform::clock().now().date();
        // Here days of the month are the codes below 32, and weekday codes lie above them. With
        // day 15 and month 3 given, both are replaced, because today's week-and-weekday belongs
        // with today's month.
        if (m_nStartDay < 32 || m_nStartDay == dc::kAllDays) {
            m_nStartDay = dc::WeekdayCodeOf(today);
            m_nStartMonth = today.month();
        }
        if (m_nStopDay < 32 || m_nStopDay == dc::kAllDays) {
            m_nStopDay = dc::WeekdayCodeOf(today);
            m_nStopMonth = today.month();
        }
    }
    // The lists must be filled before anything is selected, as the selection looks for a matching
    // text among the items.
    FillDayCombo(IDC_START_DAY);
    FillDayCombo(IDC_STOP_DAY);
    FillMonthCombo(IDC_START_MONTH);
    FillMonthCombo(IDC_STOP_MONTH);
    SelectDayText(IDC_START_DAY, m_nStartDay);
    SelectDayText(IDC_STOP_DAY, m_nStopDay);
    SelectMonthText(IDC_START_MONTH, m_nStartMonth);
    SelectMonthText(IDC_STOP_MONTH, m_nStopMonth);
    // The labels are hidden along with their fields, and the size is adjusted afterwards so that
    // the dialog fits what is left.
    if (m_hourFields == kHideHours)
        for (int id : {IDC_START_HOUR, IDC_STOP_HOUR, IDC_START_HOUR_LABEL, IDC_STOP_HOUR_LABEL})
            findChild<QWidget*>(QString::number(id))->hide();
    adjustSize();
    return true;
}

void CHmrRecurringDateDlg::FillDayCombo(int id)
{
    auto* box = findChild<QComboBox*>(QString::number(id));
    box->clear();
    // Cleared first so that a repeated call does not double the items. The flag passed on is true
    // only in the recurring-date mode, and the month list follows the same pattern.
    box->addItems(dc::DayList(m_mode == RecurringDate));
}

void CHmrRecurringDateDlg::FillMonthCombo(int id)
{
    auto* box = findChild<QComboBox*>(QString::number(id));
    box->clear();
    box->addItems(dc::MonthList(m_mode == RecurringDate));
}

void CHmrRecurringDateDlg::SelectDayText(int id, int day)
{
    // In the week-and-weekday mode a day of the month or "every day" has no entry, so the list is
    // left without a choice. The same happens when the text is not found, as findText then gives
    // -1.
    const bool dayOfMonth = (day >= 1 && day <= 31) || day == dc::kAllDays;
    const QString text = dayOfMonth && m_mode == DayOfWeekOfMonth ? QString() : dc::DayText(day);
    auto* box = findChild<QComboBox*>(QString::number(id));
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
}

void CHmrRecurringDateDlg::SelectMonthText(int id, int month)
{
    // Month 0 is shown as no choice in the week-and-weekday mode; in the other mode it has a text
    // of its own to look for.
    const QString text = month == 0 && m_mode == DayOfWeekOfMonth ? QString() : dc::MonthText(month);
    auto* box = findChild<QComboBox*>(QString::number(id));
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
}

void CHmrRecurringDateDlg::OnOK()
{
    const auto text = [this](int id) { return findChild<QComboBox*>(QString::number(id))->currentText(); };
    const QString startDay = text(IDC_START_DAY), startMonth = text(IDC_START_MONTH);
    const QString stopDay = text(IDC_STOP_DAY), stopMonth = text(IDC_STOP_MONTH);
    const bool startValid = dc::IsDayValidForMonth(startMonth, startDay);
    const bool stopValid = dc::IsDayValidForMonth(stopMonth, stopDay);
    if (!startValid || !stopValid) {
        platform::MessageBox(QStringLiteral("Please select a valid date for the month"));
        // The focus goes to the day that needs correcting; when both are invalid, to the start day
        // first.
        findChild<QWidget*>(QString::number(startValid ? IDC_STOP_DAY : IDC_START_DAY))->setFocus();
        return;
    }
    // Reached only with both pairs valid, so start and stop are taken over together.
    m_nStartDay = dc::ParseDayText(startDay);
    m_nStopDay = dc::ParseDayText(stopDay);
    // A month list left without a choice keeps the month it was given.
    if (const int month = dc::ParseMonthText(startMonth); month >= 0)
        m_nStartMonth = month;
    if (const int month = dc::ParseMonthText(stopMonth); month >= 0)
        m_nStopMonth = month;
    accept();
}

} // namespace vn36a
