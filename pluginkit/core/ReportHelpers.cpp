#include "ReportHelpers.h"

#include "CReportTable.h"

namespace pluginkit {

namespace {
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QStringList Texts(const char* const* texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromLatin1(texts[i]);
    return list;
}
} // namespace

QByteArray RuleLine(int asterisks)
{
    return '/' + QByteArray(asterisks, '*') + "/\n";
}

QString SummaryTitle(const QString& controllerName)
{
    return QString::fromLatin1(kSummaryTitle) + QLatin1Char(' ') + controllerName;
}

void WriteRule(FILE* report, int asterisks)
{
    std::fputs(RuleLine(asterisks).constData(), report);
}

void WriteSummaryTitleLine(FILE* report, const QString& controllerName)
{
    std::fprintf(report, "%s %s \n\n", kSummaryTitle, controllerName.toUtf8().constData());
}

void WriteIdentityLines(FILE* report, const ControllerData& controller, const QString& typeText)
{
    std::fprintf(report, "Network ID\t%03d\n", controller.Network_ID);
    std::fprintf(report, "Subnet ID\t%03d\n", controller.Subnet_ID);
    std::fprintf(report, "ControllerID\t%03d\n", controller.Controller_ID);
    std::fprintf(report, "Controller Type\t%s\n\n", typeText.toUtf8().constData());
}

void WriteSummaryHeader(FILE* report, const ControllerData& controller, const QString& typeText, int asterisks)
{
    WriteRule(report, asterisks);
    WriteSummaryTitleLine(report, controller.Controller_Name);
    WriteIdentityLines(report, controller, typeText);
}

void WriteSummaryFooter(FILE* report, int asterisks)
{
    std::fputs("\n", report);
    WriteRule(report, asterisks);
    std::fflush(report);
}

void SetRowHeadings(platform::CReportTable& table, QStringList headings)
{
    if (headings.isEmpty())
        return;
    table.GetRow(0)[0] = headings.takeFirst();
    table.SetRowHeadings(headings);
}

void SetColumnHeadings(platform::CReportTable& table, QStringList headings)
{
    if (headings.isEmpty())
        return;
    table.GetRow(0)[0] = headings.takeFirst();
    table.SetColumnHeadings(headings);
}

QString MonthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

QStringList MonthNames()
{
    return Texts(kMonths, 12);
}

QString WeekdayName(int day)
{
    return day >= 0 && day < 7 ? QString::fromLatin1(kWeekdays[day]) : QString();
}

QStringList WeekdayNames()
{
    return Texts(kWeekdays, 7);
}

QString ScheduleModeName(int mode)
{
    switch (mode) {
    case 0:
    case 3: return QStringLiteral("No Event");
    case 1: return QStringLiteral("Occupied");
    case 2: return QStringLiteral("UnOccupied");
    case 4: return QStringLiteral("StandBy");
    }
    return {};
}

} // namespace pluginkit
