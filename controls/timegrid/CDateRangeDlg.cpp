#include "CDateRangeDlg.h"

#include "CMsacal70.h"
#include "Clock.h"
#include "MessageBox.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace timegrid {

using pluginkit::CMsacal70;

namespace {
constexpr int FirstYear = 1997;
constexpr int LastYear = 2096;

// A recurring or incomplete code has no day on a calendar: today stands for it.
void showDate(CMsacal70* calendar, const DateCodes& date)
{
    const bool concrete = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 && date.yearCode <= 99;
    if (concrete) {
        calendar->SetDate(short(date.day), short(date.month), short(YearFromCode(date.yearCode)));
        return;
    }
    const QDate today = platform::clock().now().date();
    calendar->SetDate(short(today.day()), short(today.month()), short(today.year()));
}

bool complete(const CMsacal70* calendar)
{
    return calendar->GetDay() != 0 && calendar->GetMonth() != 0 && calendar->GetYear() != 0;
}

bool inRange(const CMsacal70* calendar)
{
    return calendar->GetYear() >= FirstYear && calendar->GetYear() <= LastYear;
}

DateCodes codesOf(const CMsacal70* calendar)
{
    return {YearCode(calendar->GetYear()), calendar->GetMonth(), calendar->GetDay()};
}

QDate dateOf(const CMsacal70* calendar)
{
    return QDate(calendar->GetYear(), calendar->GetMonth(), calendar->GetDay());
}
} // namespace

CDateRangeDlg::CDateRangeDlg(QWidget* parent, const TempDates& dates)
    : QDialog(parent), m_dates(dates), m_start(new CMsacal70(this)), m_stop(new CMsacal70(this))
{
    setObjectName(QString::number(IDD_DATE_RANGE));
    setWindowTitle(QStringLiteral("Select Start/Stop Dates"));
    m_start->setObjectName(QString::number(IDC_START_CALENDAR));
    m_stop->setObjectName(QString::number(IDC_STOP_CALENDAR));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Start Date"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Stop Date "), this), 0, 1);
    layout->addWidget(m_start, 1, 0);
    layout->addWidget(m_stop, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &CDateRangeDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showDate(m_start, dates.start);
    showDate(m_stop, dates.stop);
}

void CDateRangeDlg::OnOK()
{
    const auto refuse = [](int id) { platform::MessageBox(LoadString(id)); };
    if (!complete(m_start))
        return refuse(IDS_SELECT_START_DATE);
    if (!inRange(m_start))
        return refuse(IDS_START_YEAR_RANGE);
    if (!complete(m_stop))
        return refuse(IDS_SELECT_STOP_DATE);
    if (!inRange(m_stop))
        return refuse(IDS_STOP_YEAR_RANGE);
    if (dateOf(m_stop) < dateOf(m_start))
        return refuse(IDS_STOP_BEFORE_START);
    m_dates = {codesOf(m_start), codesOf(m_stop)};
    accept();
}

} // namespace timegrid
