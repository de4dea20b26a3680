#include "ReceiverReport.h"

#include "CReportWriter.h"
#include "CWirelessReceiver.h"
#include "WavercvStrings.h"

namespace wavercv {

namespace {
constexpr int kIndent = 8;
constexpr int kLineWidth = 80;
constexpr int kTitleWidth = 70;
} // namespace

void WriteReceiverReport(FILE* report, const CWirelessReceiver& receiver, const QString& name)
{
    if (!report)
        return;
    platform::CReportWriter writer(report, kIndent, kLineWidth, platform::ReportVariant::Plugin, &Strings());
    writer.WriteTitle(LoadString(IDS_REPORT_TITLE) + name, kTitleWidth);
    writer.WriteHeading(QString(), 1);
    writer.WriteLabelColonValue(LoadString(IDS_REFRESH_RATE), LoadString(IDS_HOURS).arg(receiver.RefreshRate()), 1);

    std::vector<int> used;
    for (int i = 0; i < kSensorSlots; ++i)
        if (receiver.Slot(i).Used())
            used.push_back(i);
    if (!used.empty()) {
        platform::CReportTable table;
        table.SetSize(4, int(used.size()));
        QStringList headings;
        for (int i : used)
            headings << QStringLiteral("Sensor%1").arg(i + 1);
        table.SetColumnHeadings(headings);
        table.SetRowHeadings({QStringLiteral("Name"), QStringLiteral("Addresss"),
                              QStringLiteral("Assigned VN31"), QStringLiteral("Alarm VN36A")});
        for (int c = 0; c < int(used.size()); ++c) {
            const SensorSlot& slot = receiver.Slot(used[std::size_t(c)]);
            const RFControllerEntry* entry = FirstEntryAt(receiver.Candidate().entries, slot);
            table.GetRow(1)[c + 1] = slot.name;
            table.GetRow(2)[c + 1] = slot.address;
            table.GetRow(3)[c + 1] = entry ? entry->name : QString();
            table.GetRow(4)[c + 1] = entry ? entry->alarmManager : QString();
        }
        writer.WriteTitle(LoadString(IDS_SENSORS_INFORMATION), kTitleWidth);
        writer.WriteTable(table, -1, 0);
        writer.WriteBanner(LoadString(IDS_END_SENSORS_INFORMATION), kTitleWidth);
    }
    std::fflush(report);
}

} // namespace wavercv
