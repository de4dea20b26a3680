#include "CM5100Placeholders.h"

#include "M5100Strings.h"

#include <QLabel>
#include <QVBoxLayout>

namespace m5100 {

namespace {
void NotAvailable(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QLatin1String(kNotYetAvailable), page);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch(1);
}
} // namespace

CM5100SchedulesPage::CM5100SchedulesPage(CM5100PropertySheet& sheet)
    : CM5100Page(sheet, IDD, QStringLiteral("Schedules"), IDS_HELP_SCHEDULES)
{
}

bool CM5100SchedulesPage::OnInitDialog()
{
    NotAvailable(Window());
    return CM5100Page::OnInitDialog();
}

CM5100ScheduleAssignPage::CM5100ScheduleAssignPage(CM5100PropertySheet& sheet)
    : CM5100Page(sheet, IDD, QStringLiteral("Schedule Assign"), IDS_HELP_ASSIGN)
{
}

bool CM5100ScheduleAssignPage::OnInitDialog()
{
    NotAvailable(Window());
    return CM5100Page::OnInitDialog();
}

} // namespace m5100
