#include "RunTimesSetup.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CReportWriter.h"
#include "EntryNames.h"
#include "PageUtilities.h"
#include "PointRecords.h"
#include "PointTables.h"
#include "PointTexts.h"

namespace vn36a {

namespace {

const pointrecords::Layout& Layout() { return pointrecords::kVN36ARuntime; }

std::uint8_t OwnSubnet(const CHmrContext& context) { return std::uint8_t(context.m_CurrentController.Subnet_ID); }
std::uint8_t OwnNode(const CHmrContext& context) { return std::uint8_t(context.m_CurrentController.Controller_ID); }

} // namespace

RuntimeEntries ReadRuntimeSetup(CHmrContext& context, const pluginkit::CConfigImage& image)
{
    RuntimeEntries entries;
    const PointTables& p = context.m_points;
    for (int i = 0; i < models::vn36a::kRuntimes; ++i) {
        RuntimeEntry& e = entries[std::size_t(i)];
        if (const std::optional<LogPointRecord> read = pointrecords::Read(image, Layout(), i + 1))
            e.point = *read;
        e.point.subnet = p.m_byRuntimeSubnet[std::size_t(i)];
        e.point.node = p.m_byRuntimeNode[std::size_t(i)];
        if (!IsRemoteRecord(e.point, OwnSubnet(context), OwnNode(context)))
            continue;
        // A point that no longer resolves shows as an own, unconfigured one.
        if (GetPointTextFromNVField(context, &e.point, e.remoteText, QLatin1String(kRuntimeKeyword))) {
            e.remote = true;
        } else {
            e.point = LogPointRecord{};
            e.remoteText.clear();
        }
    }
    return entries;
}

bool WriteRuntimeSetup(CHmrContext& context, pluginkit::CConfigImage& image, const RuntimeEntries& entries)
{
    bool ok = image.SetWord(QStringLiteral("NumOfRunTimeObjects"), models::vn36a::kRuntimes);
    PointTables& p = context.m_points;
    for (int i = 0; i < models::vn36a::kRuntimes; ++i) {
        const RuntimeEntry& e = entries[std::size_t(i)];
        LogPointRecord record = e.point;
        if (e.remote && !ResolvePointNVFieldDetails(context, e.remoteText, &record, QLatin1String(kRuntimeKeyword)))
            record = LogPointRecord{};
        ok = pointrecords::Write(image, Layout(), i + 1, record, context.m_byDomainBit) && ok;
        p.m_byRuntimeSubnet[std::size_t(i)] = record.subnet;
        p.m_byRuntimeNode[std::size_t(i)] = record.node;
    }
    return ok;
}

bool ResetUnconfiguredRuntimeNames(CHmrContext& context, const RuntimeEntries& entries)
{
    const QStringList defaults = models::vn36a::DefaultNames(models::vn36a::record::RuntimeNames);
    bool changed = false;
    for (int i = 0; i < models::vn36a::kRuntimes; ++i) {
        const RuntimeEntry& e = entries[std::size_t(i)];
        QString& name = context.m_names.m_strRuntimeName[std::size_t(i)];
        if (e.remote || e.point.subnet != 0 || e.point.node != 0)
            continue;
        if (name.compare(defaults[i], Qt::CaseInsensitive) != 0 && !IsObjectNameInUse(context, defaults[i])) {
            name = defaults[i];
            changed = true;
        }
    }
    return changed;
}

QString RuntimePointText(CHmrContext& context, const RuntimeEntry& entry)
{
    if (entry.remote)
        return entry.remoteText;
    const QString text = LogPointText(context, entry.point, OwnSubnet(context), OwnNode(context));
    return text.isEmpty() ? kUnconfiguredPoint : text;
}

void PrintRunTimesConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    ReadRuntimeLogTargets(context);
    const RuntimeEntries entries = ReadRuntimeSetup(context, context.FV(QLatin1String(kRuntimeSetupFV)));
    writer.WriteTitle(QStringLiteral("VN36A Controller - RunTimes Configuration"), 70);
    writer.WriteColumnHeadings3(QStringLiteral("Runtime No."), QStringLiteral("Name"), QStringLiteral("Point"), 0);
    ReadRuntimeNames(context);
    for (int i = 0; i < models::vn36a::kRuntimes; ++i)
        writer.WriteRow3(QString::number(i + 1), context.m_names.m_strRuntimeName[std::size_t(i)],
                         RuntimePointText(context, entries[std::size_t(i)]), 0);
}

} // namespace vn36a
