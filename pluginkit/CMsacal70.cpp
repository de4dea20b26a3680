#include "CMsacal70.h"

#include "Clock.h"
#include "PickerRules.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

namespace pluginkit {

CMsacal70::CMsacal70(QWidget* parent) : QWidget(parent), m_calendar(new QCalendarWidget(this))
{
    m_calendar->setObjectName(QStringLiteral("calendar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    TellRefusedKeys(m_calendar);
    const QDate today = platform::clock().now().date();
    m_calendar->setSelectedDate(today);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this,
            [this](int year, int month) { emit MonthChanged(short(month), short(year)); });
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        m_hasDate = true;
        m_day = short(date.day());
        m_month = short(date.month());
        m_year = short(date.year());
        emit DateClicked(m_day, m_month, m_year);
    });
}

short CMsacal70::GetDay() const
{
    return m_hasDate ? m_day : 0;
}

short CMsacal70::GetMonth() const
{
    return m_hasDate ? m_month : 0;
}

short CMsacal70::GetYear() const
{
    return m_hasDate ? m_year : 0;
}

void CMsacal70::SetDay(short day)
{
    SetDate(day, m_month, m_year);
}

void CMsacal70::SetMonth(short month)
{
    SetDate(m_day, month, m_year);
}

void CMsacal70::SetYear(short year)
{
    SetDate(m_day, m_month, year);
}

void CMsacal70::SetDate(short day, short month, short year)
{
    m_day = day;
    m_month = month;
    m_year = year;
    Show(day, month, year);
}

void CMsacal70::Show(short day, short month, short year)
{
    if (day <= 0 || month <= 0 || month > 12 || year <= 0) {
        m_hasDate = false;
        return;
    }
    const QDate first(year, month, 1);
    const QDate date(year, month, std::min<int>(day, first.daysInMonth()));
    m_day = short(date.day());
    m_hasDate = true;
    m_calendar->setSelectedDate(date);
    m_calendar->setCurrentPage(year, month);
}

} // namespace pluginkit
