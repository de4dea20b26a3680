#include "DialReport.h"

#include "BindingEffects.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "DialConfig.h"

#include <map>

namespace vn36a {

namespace {

const char* const kContactLines[] = {"Primary Workstation", "Backup1 Workstation", "Backup2 Workstation"};

QString IdText(std::uint16_t id)
{
    return id == 0 ? QString() : QString::number(id);
}

} // namespace

void PrintDialConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    std::map<QString, pluginkit::CConfigImage> images;
    const dial::DialConfig config = dial::ReadDialConfig([&](const QString& name) -> pluginkit::CConfigImage& {
        auto found = images.find(name);
        if (found == images.end())
            found = images.emplace(name, context.FV(name)).first;
        return found->second;
    });
    const dial::SiteRecord& alarms = config.sites[0];
    writer.WriteHeading(QStringLiteral("Details of Dialout Sites"), 1);
    const QString type = alarms.selector == dial::kNoWorkstationSelector ? QStringLiteral("No Guaranteed Receptor")
                         : alarms.selector == dial::kLocalSelector       ? QStringLiteral("Local")
                                                                         : QStringLiteral("Remote");
    writer.WriteLabelColonValue(QStringLiteral("Work Station Type"), type, 1);
    if (alarms.selector == dial::kLocalSelector) {
        writer.WriteLabelColonValue(QStringLiteral("Primary Workstation") + QStringLiteral(" ID"),
                                    QString::number(alarms.siteId[0]), 1);
        writer.WriteHeading(QString(), 0);
        return;
    }
    if (alarms.selector == dial::kNoWorkstationSelector) {
        writer.WriteHeading(QString(), 0);
        return;
    }
    if (alarms.type == 0) {
        ControllerData interface;
        const bool found = m_pDLLProjDbsPtr && pluginkit::ControllerByNode(*m_pDLLProjDbsPtr,
                                                                           context.m_CurrentController.Network_ID,
                                                                           alarms.subnet, alarms.node, interface);
        writer.WriteLabelColonValue(QStringLiteral("Network Interface"),
                                    found ? interface.Controller_Name : QStringLiteral("No Interface selected"), 1);
    }
    writer.WriteLabelColonValue(QStringLiteral("Status Reporting"),
                                config.statusReportDays > 0
                                    ? QString::asprintf("Every %d day(s)", config.statusReportDays)
                                    : QStringLiteral("Unconfigured"),
                                1);
    if (alarms.scheduleType[0] == 0) {
        platform::CReportTable table;
        table.SetSize(dial::kContacts, 2);
        table.SetColumnHeadings({QStringLiteral("Phone Number"), QStringLiteral("Work Station ID")});
        table.SetRowHeadings({QLatin1String(kContactLines[0]), QLatin1String(kContactLines[1]),
                              QLatin1String(kContactLines[2])});
        for (int k = 0; k < dial::kContacts; ++k) {
            table.GetRow(k + 1)[1] = config.directory[std::size_t(k)];
            table.GetRow(k + 1)[2] = IdText(alarms.siteId[std::size_t(k)]);
        }
        writer.WriteTable(table, -1, 0);
        writer.WriteHeading(QStringLiteral("Dialing Schedule for Alarms"), 1);
        writer.WriteLine(QStringLiteral("No Schedule Configured."), 0);
    } else {
        writer.WriteHeading(QString(), 1);
        for (int k = 0; k < dial::kContacts; ++k)
            writer.WriteLabelColonValue(QLatin1String(kContactLines[k]), IdText(alarms.siteId[std::size_t(k)]), 1);
        writer.WriteHeading(QString(), 1);
        writer.WriteHeading(QStringLiteral("Dialing Schedule for Alarms"), 1);
        writer.WriteLabelValue(QStringLiteral("Time Period"), QStringLiteral("Dialing Order"), 1);
        writer.WriteLabelColonValue(QStringLiteral("-----------"), QStringLiteral("--------------"), 1);
        const dial::Schedule& schedule = config.schedules[0];
        for (int p = 0; p < dial::kPeriods; ++p) {
            const dial::Period& period = schedule[std::size_t(p)];
            const dial::Slot& start = period[std::size_t(p)];
            writer.WriteLabelColonValue(QString::asprintf("%02d:%02d", start.hour, start.minute),
                                        dial::WorkstationName(period[0].workstation), 1);
            writer.WriteLabelColonValue(QString(), dial::WorkstationName(period[1].workstation), 1);
            writer.WriteLabelColonValue(QString(), dial::WorkstationName(period[2].workstation), 1);
        }
    }
    writer.WriteHeading(QString(), 1);
    writer.WriteHeading(QStringLiteral("Dial Out Parameters"), 1);
    writer.WriteLabelColonValue(QStringLiteral("Redial Interval"), QString::asprintf("%d Min", config.redialInterval), 1);
    writer.WriteLabelColonValue(QStringLiteral("Number of Redials"), QString::asprintf("%d ", config.redials), 1);
    writer.WriteLabelColonValue(QStringLiteral("Number of Loops"), QString::asprintf("%d ", config.loops), 1);
    writer.WriteLabelColonValue(QStringLiteral("Status Report Every"),
                                QString::asprintf("%d Days", config.statusReportDays), 1);
}

void PrintDialSection(CHmrContext& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(QStringLiteral("VN36A  General Dialing"), 70);
    PrintDialConfiguration(context, writer);
    writer.WriteBanner(QStringLiteral("End of VN36A General Dialing"), 70);
}

} // namespace vn36a
