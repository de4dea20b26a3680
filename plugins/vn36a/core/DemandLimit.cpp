#include "DemandLimit.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CHmrPointUnit.h"
#include "CImageSet.h"
#include "CReportWriter.h"
#include "LoadShedding.h"
#include "LocalPoints.h"
#include "PageUtilities.h"
#include "PointTexts.h"
#include "RemotePoints.h"

namespace vn36a::dlc {

namespace {

constexpr const char* kRuntime = "Demand_Limit_Control_Runtime";
constexpr const char* kConfig = "Demand_Limit_Control_Config";

QString Field(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

// Two digits, as the page writes hours and minutes.
QString TwoDigits(int value)
{
    return (value < 10 ? QStringLiteral("0") : QString()) + QString::number(value);
}

} // namespace

QString TimeCodeText(std::uint16_t code)
{
    const int t = (int(code) + 1) % 65536;
    if (t > kMinutesADay)
        return {};
    int h = t / 60;
    const int m = t % 60;
    QString suffix = QStringLiteral("am");
    if (h > 12) {
        suffix = QStringLiteral("pm");
        h -= 12;
    }
    return TwoDigits(h) + QLatin1Char(':') + TwoDigits(m) + QLatin1Char(' ') + suffix;
}

std::optional<std::uint16_t> TimeCodeFromText(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const qsizetype blank = text.indexOf(QLatin1Char(' '), colon + 1);
    if (blank < 0)
        return std::nullopt;
    bool hourOk = false, minuteOk = false;
    const int h = text.left(colon).trimmed().toInt(&hourOk);
    const int m = text.mid(colon + 1, blank - colon - 1).toInt(&minuteOk);
    const QString suffix = text.mid(blank + 1).trimmed();
    if (!hourOk || !minuteOk || h < 0 || h > 12 || m < 0 || m > 59)
        return std::nullopt;
    if (suffix == QLatin1String("pm"))
        return std::uint16_t(h * 60 + m + 719);
    if (suffix == QLatin1String("am"))
        return std::uint16_t(h * 60 + m - 1);
    return std::nullopt;
}

ShownShed ShowShed(int maxShed, int minShed)
{
    ShownShed shown;
    shown.minShed = minShed;
    if (maxShed == kOffContinuous) {
        shown.method = OffContinuous;
        shown.maxShed = kOffContinuous;
        shown.maxEditable = false;
        return shown;
    }
    if (maxShed == kLastResort) {
        shown.method = LastResort;
        shown.maxShed = kLastResort;
        shown.maxEditable = false;
        return shown;
    }
    shown.maxShed = maxShed < 1 || maxShed > kMaxRotating ? kMaxRotating : maxShed;
    shown.minShed = minShed < 1 || minShed > kMaxRotating ? 1 : minShed;
    return shown;
}

QString ShedMethodText(int maxShed)
{
    if (maxShed == kOffContinuous)
        return QStringLiteral("Off Continuous");
    if (maxShed == kLastResort)
        return QStringLiteral("Last Resort");
    return QStringLiteral("Rotating");
}

RemoteUse OverrideUse(int n)
{
    return {Field("DLC_OVERRIDE_", n), kind::RioAnalogInput, QLatin1String(keyword::DlcOverride)};
}

void ReadDlcRuntime(pluginkit::CImageSet& images, DlcRuntime& r)
{
    const pluginkit::CConfigImage& image = images.Image(kRuntime);
    image.Read(QStringLiteral("Demand_Window_Period"), r.windowPeriod);
    image.Read(QStringLiteral("Staging_Interval"), r.stagingInterval);
    image.Read(QStringLiteral("Start_Sun"), r.startSun);
    image.Read(QStringLiteral("Stop_Sun"), r.stopSun);
    image.Read(QStringLiteral("Start_Mf"), r.startMf);
    image.Read(QStringLiteral("Stop_Mf"), r.stopMf);
    image.Read(QStringLiteral("Start_Sat"), r.startSat);
    image.Read(QStringLiteral("Stop_Sat"), r.stopSat);
    image.Read(QStringLiteral("Peak_Spt"), r.peak);
    image.Read(QStringLiteral("Off_Peak_Spt"), r.offPeak);
    image.Read(QStringLiteral("Peak_Spt_Db"), r.peakDb);
    image.Read(QStringLiteral("Off_Peak_Spt_Db"), r.offPeakDb);
}

void ReadDlcConfig(pluginkit::CImageSet& images, DemandLimit& model)
{
    const pluginkit::CConfigImage& image = images.Image(kConfig);
    for (int n = 1; n <= kLoads; ++n) {
        DlcLoad& load = model.loads[std::size_t(n - 1)];
        image.Read(Field("Min_Sched_Time_", n), load.minShed);
        image.Read(Field("Max_Sched_Time_", n), load.maxShed);
        image.Read(Field("Min_On_Time_", n), load.minOn);
        image.Read(Field("Hi_Disable_", n), load.hi);
        image.Read(Field("Lo_Disable_", n), load.lo);
        image.Read(Field("IoType_In_Fetched_", n), load.override.code);
        load.override.loadedCode = load.override.code;
    }
}

void ReadDemandLimit(pluginkit::CImageSet& images, DemandLimit& model)
{
    ReadDlcRuntime(images, model.runtime);
    ReadDlcConfig(images, model);
}

void WriteDlcRuntime(pluginkit::CImageSet& images, const DlcRuntime& r)
{
    pluginkit::CConfigImage& image = images.Image(kRuntime);
    image.SetByte(QStringLiteral("Demand_Window_Period"), r.windowPeriod);
    image.SetByte(QStringLiteral("Staging_Interval"), r.stagingInterval);
    image.SetWord(QStringLiteral("Start_Sun"), r.startSun);
    image.SetWord(QStringLiteral("Stop_Sun"), r.stopSun);
    image.SetWord(QStringLiteral("Start_Mf"), r.startMf);
    image.SetWord(QStringLiteral("Stop_Mf"), r.stopMf);
    image.SetWord(QStringLiteral("Start_Sat"), r.startSat);
    image.SetWord(QStringLiteral("Stop_Sat"), r.stopSat);
    image.SetWord(QStringLiteral("Peak_Spt"), r.peak);
    image.SetWord(QStringLiteral("Off_Peak_Spt"), r.offPeak);
    image.SetByte(QStringLiteral("Peak_Spt_Db"), r.peakDb);
    image.SetByte(QStringLiteral("Off_Peak_Spt_Db"), r.offPeakDb);
}

void WriteDlcConfig(pluginkit::CImageSet& images, const DemandLimit& model)
{
    pluginkit::CConfigImage& image = images.Image(kConfig);
    for (int n = 1; n <= kLoads; ++n) {
        const DlcLoad& load = model.loads[std::size_t(n - 1)];
        image.SetByte(Field("Min_Sched_Time_", n), load.minShed);
        image.SetByte(Field("Max_Sched_Time_", n), load.maxShed);
        image.SetByte(Field("Min_On_Time_", n), load.minOn);
        image.SetFloat(Field("Hi_Disable_", n), load.hi);
        image.SetFloat(Field("Lo_Disable_", n), load.lo);
        image.SetWord(Field("IoType_In_Fetched_", n), load.override.code);
    }
}

void WriteDemandLimit(pluginkit::CImageSet& images, const DemandLimit& model)
{
    WriteDlcRuntime(images, model.runtime);
    WriteDlcConfig(images, model);
}

QStringList StoreRemoteOverrides(DemandLimit& model)
{
    for (int n = 1; n <= kLoads; ++n)
        ReleaseIfChanged(model.loads[std::size_t(n - 1)].override, OverrideUse(n));
    QStringList refused;
    for (int n = 1; n <= kLoads; ++n) {
        RemoteSlot& slot = model.loads[std::size_t(n - 1)].override;
        const QString text = slot.text;
        if (!AssignIfChanged(slot, OverrideUse(n)))
            refused << text;
    }
    return refused;
}

int OverrideNativeUnit(const CHmrContext& context, const DlcLoad& load)
{
    if (load.override.remote) {
        std::uint8_t unit = 95;
        GetPointEngineeringUnit(context, load.override.text, kind::RioAnalogInput, QLatin1String(keyword::DlcOverride),
                                unit);
        return unit;
    }
    return LocalPointUnit(context, list::AnalogSourcesWithBoth, LocalPointText(context, load.override.code));
}

QString OverrideText(const CHmrContext& context, DlcLoad& load, int n)
{
    const QString local = LocalPointText(context, load.override.code);
    if (!local.isEmpty())
        return local;
    QString text;
    std::uint16_t code = load.override.code;
    CHmrRemotePoints().GetRemotePointText(code, OverrideUse(n).key, text, QLatin1String(keyword::DlcOverride));
    return text;
}

void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    pluginkit::CProjectImages images(context.m_CurrentController);
    DemandLimit model;
    ReadDemandLimit(images, model);
    const DlcRuntime& r = model.runtime;

    writer.WriteHeading(QStringLiteral("Peak Time Schedule"), 1);
    writer.WriteColumnHeadings3(QStringLiteral("Days"), QStringLiteral("Start Time"), QStringLiteral("Stop Time"), 2);
    writer.WriteRow3(QStringLiteral("MON - FRI"), TimeCodeText(r.startMf), TimeCodeText(r.stopMf), 2);
    writer.WriteRow3(QStringLiteral("Saturday"), TimeCodeText(r.startSat), TimeCodeText(r.stopSat), 2);
    writer.WriteRow3(QStringLiteral("Sunday"), TimeCodeText(r.startSun), TimeCodeText(r.stopSun), 2);
    writer.WriteLabelValue(QStringLiteral("Demand Window Period"), QStringLiteral("%1 min").arg(r.windowPeriod), 1);
    writer.WriteLabelValue(QStringLiteral("Staging Interval"), QStringLiteral("%1 sec").arg(r.stagingInterval), 1);
    writer.WriteHeading(QStringLiteral("Setpoints"), 1);
    writer.WriteLabelValue(QStringLiteral("Peak Setpoint"), QStringLiteral("%1 KW").arg(r.peak), 1);
    writer.WriteLabelValue(QStringLiteral("Off Peak Setpoint"), QStringLiteral("%1 KW").arg(r.offPeak), 1);
    writer.WriteLabelValue(QStringLiteral("Peak DeadBand"), QStringLiteral("%1 KW").arg(r.peakDb), 1);
    writer.WriteLabelValue(QStringLiteral("Off Peak DeadBand"), QStringLiteral("%1 KW").arg(r.offPeakDb), 1);

    std::vector<int> shown;
    for (int n = 1; n <= kLoads; ++n)
        if (model.loads[std::size_t(n - 1)].override.code != 0)
            shown.push_back(n);
    if (shown.empty())
        return;

    writer.WriteHeading(QStringLiteral("Shed Order Details"), 1);
    platform::CReportTable table;
    table.SetSize(7, int(shown.size()));
    QStringList headings;
    for (const int n : shown)
        headings << QStringLiteral("Shed No :") + QString::number(n);
    table.SetColumnHeadings(headings);
    table.SetRowHeadings({QStringLiteral("Is Below"), QStringLiteral("Is Above"), QStringLiteral("Min.OnTime"),
                          QStringLiteral("Override If"), QStringLiteral("Shed Method"), QStringLiteral("Min. Time"),
                          QStringLiteral("Max. Time")});
    for (std::size_t c = 0; c < shown.size(); ++c) {
        const int n = shown[c];
        DlcLoad& load = model.loads[std::size_t(n - 1)];
        const QString text = OverrideText(context, load, n);
        load.override.remote = LocalPointText(context, load.override.code).isEmpty() && !text.isEmpty() ? 1 : 0;
        load.override.text = text;
        const CHmrPointUnit unit(load.override.remote, text, OverrideNativeUnit(context, load));
        const auto limit = [&unit](float value) {
            QString unitText;
            unit.ConvertAndRound(value, unitText, 1);
            return QString::asprintf("%g ", double(value)) + unitText;
        };
        const int column = int(c) + 1;
        table.GetRow(1)[column] = limit(load.lo);
        table.GetRow(2)[column] = limit(load.hi);
        table.GetRow(3)[column] = QStringLiteral("%1 Min").arg(load.minOn);
        table.GetRow(4)[column] = text;
        table.GetRow(5)[column] = ShedMethodText(load.maxShed);
        table.GetRow(6)[column] = QStringLiteral("%1 Min").arg(load.minShed);
        table.GetRow(7)[column] = QStringLiteral("%1 Min").arg(load.maxShed);
    }
    writer.WriteTable(table, -1, 0);

    CLoadShedding shedding(context);
    shedding.ReadLoadAssignmentFile(images.Image("Load_Assignment_File"));
    shedding.PrintConfiguration(writer);
}

void PrintSection(CHmrContext& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(QStringLiteral("VN36A Demand Limit Control"), 70);
    PrintConfiguration(context, writer);
    writer.WriteBanner(QStringLiteral("End of VN36A  Demand Limit Control"), 70);
}

} // namespace vn36a::dlc
