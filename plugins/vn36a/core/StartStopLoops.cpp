#include "StartStopLoops.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "ControllerModels.h"
#include "LogPoints.h"
#include "PointRecords.h"
#include "PointTexts.h"
#include "ProjectLookups.h"
#include "RemotePoints.h"

namespace vn36a::ssloop {

namespace {

constexpr const char* kRuntime = "Start_Stop_Runtime";
constexpr const char* kSchedules = "Schedule_Assignment_Table";
constexpr const char* kLoads = "Load_Assignment_File";
constexpr int kFirstScheduleValue = 15;
constexpr int kFirstOwnEntry = 7;

QString Field(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

QString ConfigName(int n)
{
    return models::vn36a::LoopConfiguration(models::Loop::StartStop, n);
}

void WriteOwnEntry(pluginkit::CConfigImage& image, const pointrecords::Layout& layout, int n, const CHmrContext& context)
{
    pointrecords::PointRecord record;
    record.subnet = context.m_CurrentController.Subnet_ID;
    record.node = context.m_CurrentController.Controller_ID & 0x7F;
    record.objectId = std::uint16_t(n);
    pointrecords::Write(image, layout, n, record, context.m_byDomainBit);
}

// A module's output goes with its use; another controller's output only when no other use of the
// building manager still takes it.
bool ReleasesOutput(const CHmrContext& context, const QString& text)
{
    const QString controller = SplitPointText(text).first;
    if (const std::optional<ControllerData> remote =
            pluginkit::ControllerNamed(context.m_CurrentController.Network_ID, controller);
        remote && remote->Controller_Type == ctype::RIO)
        return true;
    int found = 0;
    FindRemotePointEntry(context, text, found);
    return found == 0;
}

} // namespace

RemoteUse BypassUse(int n)
{
    return {Field("SSLOOP_BYPASS", n), kind::RioDigitalInput, QLatin1String(keyword::Bypass)};
}

RemoteUse DisableUse(int n)
{
    return {Field("SSLOOP_OFF", n), kind::RioDigitalInput, QLatin1String(keyword::SsloopOff)};
}

RemoteUse OutputUse(int n)
{
    return {Field("SSLOOP_OUT", n), kind::RioDigitalOutput, QLatin1String(keyword::SsloopOut)};
}

int ScheduleOfValue(std::uint16_t value)
{
    const int index = int(value) - kFirstScheduleValue;
    return value != 0 && index >= 0 && index < kNoSchedule ? index : kNoSchedule;
}

std::uint16_t ValueOfSchedule(int schedule)
{
    return schedule < 0 || schedule >= kNoSchedule ? 0 : std::uint16_t(schedule + kFirstScheduleValue);
}

void ReadStartStopLoops(CHmrContext& context, pluginkit::CImageSet& images, StartStopLoops& loops)
{
    const pluginkit::CConfigImage& runtime = images.Image(kRuntime);
    for (int n = 1; n <= kLoops; ++n) {
        StartStopLoop& loop = loops[std::size_t(n - 1)];
        runtime.Read(Field("BypassTime_", n), loop.bypassTime);
        runtime.Read(Field("MinOnTime_", n), loop.minOnTime);
        runtime.Read(Field("MinOffTime_", n), loop.minOffTime);
        runtime.ReadBits(Field("Override_Priority_", n), loop.overridePriority);
        runtime.ReadBits(Field("Direct_Reverse_", n), loop.notDisable);
    }
    const pluginkit::CConfigImage& schedules = images.Image(kSchedules);
    for (int j = 0; j < kLoops; ++j) {
        std::uint16_t value = 0;
        if (schedules.Read(Field("SSLoop_", j), value))
            loops[std::size_t(j)].schedule = ScheduleOfValue(value);
    }
    const pluginkit::CConfigImage& loads = images.Image(kLoads);
    for (int j = 0; j < kLoops; ++j) {
        std::uint8_t load = 0;
        if (loads.Read(Field("SSLoop_", j), load))
            loops[std::size_t(j)].load = load <= 34 ? load : 0;
    }
    for (int n = 1; n <= kLoops; ++n) {
        StartStopLoop& loop = loops[std::size_t(n - 1)];
        const pluginkit::CConfigImage& config = images.Image(ConfigName(n));
        config.Read(QStringLiteral("BypassSS"), loop.bypass.code);
        config.Read(QStringLiteral("DisableSS"), loop.disable.code);
        loop.output.code = context.m_points.m_wSSLoopOutput[std::size_t(n - 1)];
        for (RemoteSlot* slot : {&loop.bypass, &loop.disable, &loop.output})
            slot->loadedCode = slot->code;
    }
}

void WriteStartStopLoops(CHmrContext& context, pluginkit::CImageSet& images, const StartStopLoops& loops)
{
    pluginkit::CConfigImage& runtime = images.Image(kRuntime);
    for (int n = 1; n <= kLoops; ++n) {
        const StartStopLoop& loop = loops[std::size_t(n - 1)];
        runtime.SetWord(Field("BypassTime_", n), loop.bypassTime);
        runtime.SetByte(Field("MinOnTime_", n), loop.minOnTime);
        runtime.SetByte(Field("MinOffTime_", n), loop.minOffTime);
        runtime.SetBits(Field("Override_Priority_", n), loop.overridePriority);
        runtime.SetBits(Field("Direct_Reverse_", n), loop.notDisable);
    }
    pluginkit::CConfigImage& schedules = images.Image(kSchedules);
    for (int j = 0; j < kLoops; ++j) {
        schedules.SetWord(Field("SSLoop_", j), ValueOfSchedule(loops[std::size_t(j)].schedule));
        WriteOwnEntry(schedules, pointrecords::kVN36AScheduleAssignment, j + kFirstOwnEntry, context);
    }
    pluginkit::CConfigImage& loads = images.Image(kLoads);
    for (int j = 0; j < kLoops; ++j) {
        loads.SetByte(Field("SSLoop_", j), loops[std::size_t(j)].load);
        WriteOwnEntry(loads, pointrecords::kVN36ALoadAssignment, j + kFirstOwnEntry, context);
    }
    for (int n = 1; n <= kLoops; ++n) {
        const StartStopLoop& loop = loops[std::size_t(n - 1)];
        pluginkit::CConfigImage& config = images.Image(ConfigName(n));
        config.SetWord(QStringLiteral("BypassSS"), loop.bypass.code);
        config.SetWord(QStringLiteral("DisableSS"), loop.disable.code);
        config.SetWord(QStringLiteral("DigitalOutSS"), loop.output.code);
        context.m_points.m_wSSLoopOutput[std::size_t(n - 1)] = loop.output.code;
    }
}

void LoadRemotePoints(StartStopLoop& loop, int n)
{
    if (loop.detailsLoaded)
        return;
    loop.detailsLoaded = true;
    LoadRemoteSlot(loop.bypass, BypassUse(n));
    LoadRemoteSlot(loop.disable, DisableUse(n));
    LoadRemoteSlot(loop.output, OutputUse(n));
}

QStringList StoreRemotePoints(CHmrContext& context, StartStopLoops& loops)
{
    for (int n = 1; n <= kLoops; ++n) {
        StartStopLoop& loop = loops[std::size_t(n - 1)];
        ReleaseIfChanged(loop.bypass, BypassUse(n));
        ReleaseIfChanged(loop.disable, DisableUse(n));
        RemoteSlot& out = loop.output;
        if (!out.remote)
            out.text.clear();
        if (out.text != out.loadedText && !out.loadedText.isEmpty() && ReleasesOutput(context, out.loadedText)) {
            const RemoteUse use = OutputUse(n);
            CHmrRemotePoints().UnassignRemotePoint(out.loadedCode, out.loadedText, use.key, use.pointKind, use.keyword);
        }
    }
    QStringList refused;
    const auto assign = [&refused](RemoteSlot& slot, const RemoteUse& use) {
        const QString text = slot.text;
        if (!AssignIfChanged(slot, use))
            refused << text;
    };
    for (int n = 1; n <= kLoops; ++n) {
        StartStopLoop& loop = loops[std::size_t(n - 1)];
        assign(loop.bypass, BypassUse(n));
        assign(loop.disable, DisableUse(n));
        assign(loop.output, OutputUse(n));
    }
    return refused;
}

} // namespace vn36a::ssloop
