#include "SUSERIAL.h"

#include "Clock.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "TextNumbers.h"
#include "TrendRecorder.h"

#include <cmath>

namespace rotavel::SUSERIAL {

namespace {

constexpr std::int16_t kFaultIndicatorA = 0x2000 + 41;
constexpr std::int16_t kFaultIndicatorB = 0x2000 + 53;
constexpr int kListSize = 31;

void append(std::int16_t item)
{
    auto& d = state().MonitorDefinition;
    if (d.ItemCount >= kListSize)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    d.Items[size_t(d.ItemCount)] = item;
    d.ItemCount = std::int16_t(d.ItemCount + 1);
}

void appendIfNew(std::int16_t item)
{
    if (!IsInMonitorList(item))
        append(item);
}

QByteArray definitionTelegram(const MonitorRequest& d)
{
    QByteArray payload;
    payload.append(ClassByte(0x80));
    payload.append(char(22));
    for (int value : {int(d.ItemCount), int(d.RequestNumber), int(d.Interval)}) {
        payload.append(char((value >> 8) & 0xFF));
        payload.append(char(value & 0xFF));
    }
    for (int i = 0; i < d.ItemCount; ++i) {
        const int item = std::uint16_t(d.Items[size_t(i)]);
        payload.append(char(item >> 8));
        payload.append(char(item & 0xFF));
    }
    return payload;
}

using MonitorSnapshot = std::array<std::int16_t, 31>;

void sampleOnce(const MonitorSnapshot& values)
{
    auto& s = state();
    for (int channel = 0; channel < 3; ++channel) {
        TrendChannel& c = s.TrendChannels[size_t(channel)];
        if (c.SignalIndex > 0) {
            c.PointDivisor = std::max<std::int16_t>(1, c.PointDivisor);
            if (c.PointCount != c.PointDivisor) {
                // An item missing from the list gives no value for the point.
                const int position = FindMonitorItemIndex(c.ItemCode);
                if (position < 30) {
                    double v = values[size_t(position)];
                    if (c.DecimalsCode == 162 && v < 0)
                        v += 65536;
                    c.PointSum = float(c.PointSum + v);
                    c.PointCount = std::int16_t(c.PointCount + 1);
                }
            }
            if (c.PointCount == c.PointDivisor) {
                const float point = c.PointSum / float(c.PointDivisor);
                SUGLOBAL::WriteTrendSampleLine(channel, c);
                c.Samples[100] = point;
                c.PointSum = 0;
                for (int i = 0; i < 100; ++i)
                    c.Samples[size_t(i)] = c.Samples[size_t(i + 1)];
                DoEvents();
                if (c.RedrawCounter < 3)
                    c.RedrawCounter = std::int16_t(c.RedrawCounter + 1);
                if (channel == s.CurrentTrendChannel && c.RedrawCounter == 3) {
                    c.RedrawCounter = 0;
                    windows().redrawTrend(roundHalfEven(s.TrendScaleMax));
                }
                c.PointCount = 0;
            }
        }
        DoEvents();
    }
    SUGLOBAL::AnimateTrendIcon();
}

} // namespace

void ResetMonitorList()
{
    auto& s = state();
    StopMonitoring();
    s.MonitorRequestNumber = s.MonitorRequestNumber == 32767 ? 0 : std::int16_t(s.MonitorRequestNumber + 1);
    s.MonitorDefinition.Items[0] = kFaultIndicatorA;
    s.MonitorDefinition.Items[1] = kFaultIndicatorB;
    s.MonitorDefinition.ItemCount = 2;
}

void AddTrendChannelsToMonitorList()
{
    auto& s = state();
    s.TrendItemCount = 0;
    try {
        for (const TrendChannel& c : s.TrendChannels)
            if (c.SignalIndex > 0 && !IsInMonitorList(c.ItemCode)) {
                append(c.ItemCode);
                s.TrendItemCount = std::int16_t(s.TrendItemCount + 1);
            }
    } catch (const RuntimeError&) {
    }
}

void AddActualValuesToMonitorList()
{
    auto& s = state();
    const List16& choice = s.App.ActualValueChoice;
    s.MaxActualValues = std::int16_t(std::clamp<int>(valueOr(choice, 0), 0, 5));
    try {
        for (int r = 0; r < s.MaxActualValues; ++r) {
            const ActualValueSlot& slot = s.ActualValueSlots[size_t(r)];
            const int code = std::uint16_t(valueOr(choice, slot.EntryNumber));
            if (code < 0x1000)
                continue;
            appendIfNew(slot.ItemCode);
            const Table16& definitions =
                kindOf(code) == kind::FirmwareMonitorValue ? s.Firmware.FirmwareValueInfo : s.App.ActualValueDefs;
            if (definitions.valueOr(indexOf12(code), 3) != 0)
                appendIfNew(slot.DecimalsItem);
        }
    } catch (const RuntimeError&) {
        // The list is full.
    }
}

void AddOperatingValuesToMonitorList()
{
    auto& s = state();
    const List16& items = s.App.OperatingMonitorItems;
    try {
        int p = 0;
        const int blocks = at(items, p++);
        for (int b = 0; b < blocks; ++b, p += 5) {
            appendIfNew(at(items, p));
            for (int k = 1; k <= 3; ++k)
                if (at(items, p + k) > 0)
                    appendIfNew(at(items, p + k));
            appendIfNew(at(items, p + 4));
        }
        for (int section = 0; section < 2; ++section) {
            const int count = at(items, p++);
            for (int i = 0; i < count; ++i)
                appendIfNew(at(items, p++));
        }
        for (int index : {0, 1, 6, 5, 7})
            appendIfNew(std::int16_t(0x2000 + index));
    } catch (const RuntimeError&) {
        // A list beyond its 31 items, or a table that ends early: the watchdog is not started.
        return;
    }
    s.TIM_Connection.setEnabled(true);
}

bool IsInMonitorList(std::int16_t item)
{
    const auto& d = state().MonitorDefinition;
    for (int i = 0; i < d.ItemCount && i < kListSize; ++i)
        if (d.Items[size_t(i)] == item)
            return true;
    return false;
}

std::int16_t FindMonitorItemIndex(std::int16_t item)
{
    // Only the items of the list in use count: entries beyond it belong to an older list.
    const auto& d = state().MonitorDefinition;
    for (int i = 0; i < d.ItemCount && i < 30; ++i)
        if (d.Items[size_t(i)] == item)
            return std::int16_t(i);
    return 30;
}

std::optional<std::int16_t> MonitoredValue(std::int16_t item)
{
    const int position = FindMonitorItemIndex(item);
    if (position >= 30)
        return std::nullopt;
    return state().MonitorValues[size_t(position)];
}

void StartMonitoring()
{
    auto& s = state();
    auto& d = s.MonitorDefinition;
    d.RequestNumber = s.MonitorRequestNumber;
    d.Interval = s.ProgramSettings.MInterval;
    d.Service = 22;
    // The flags follow the drive: only an acknowledged definition is running.
    if (WriteExchange(definitionTelegram(d), 22)) {
        s.MonitoringStarted = true;
        s.MonitoringRunning = true;
    }
}

void StopMonitoring()
{
    auto& s = state();
    QByteArray payload;
    payload.append(ClassByte(0x80));
    payload.append(char(22));
    payload.append(QByteArray(8, '\0'));
    WriteExchange(payload, 22);
    s.MonitoringRunning = false;
}

void RebuildMonitoring()
{
    ResetMonitorList();
    AddTrendChannelsToMonitorList();
    AddActualValuesToMonitorList();
    AddOperatingValuesToMonitorList();
    StartMonitoring();
}

void SuspendMonitoring()
{
    state().TIM_Connection.setEnabled(false);
    StopMonitoring();
}

void ResumeMonitoring()
{
    auto& s = state();
    s.LastDataTime = std::int32_t(std::lround(SecondsOfDay()));
    s.LastDataTick = platform::clock().tickCount();
    s.TIM_Connection.setEnabled(true);
    StartMonitoring();
}

void HandleDataTelegram(const DriveTelegram& message)
{
    auto& s = state();
    const QByteArray m = message.Data.left(std::max<int>(0, message.Length));
    auto byte = [&](int n) { return n < m.size() ? int(std::uint8_t(m[n])) : -1; };
    s.LastDataTime = std::int32_t(std::lround(SecondsOfDay()));
    s.LastDataTick = platform::clock().tickCount();
    // Bytes 0 and 1 go to fields of their own: a data telegram never ends the wait of a write.
    s.WriteRecord.DataClass = std::int16_t(byte(0));
    s.WriteRecord.DataService = std::int16_t(byte(1));
    if (byte(1) != 28 || m.size() < 4)
        return;
    s.ReceivedRequestNumber = toInt16(byte(2) * 256 + byte(3));
    if (s.ReceivedRequestNumber != s.MonitorRequestNumber)
        return;
    const int count = std::clamp<int>(s.MonitorDefinition.ItemCount, 0, 31);
    if (m.size() < 4 + 2 * count)
        return; // a telegram shorter than the definition changes nothing
    for (int k = 0; k < count; ++k)
        s.MonitorValues[size_t(k)] = toInt16(byte(4 + 2 * k) * 256 + byte(5 + 2 * k));
    if (s.TrendRunning)
        ParseTrendSamples();

    const auto a = MonitoredValue(kFaultIndicatorA).value_or(0);
    const auto b = MonitoredValue(kFaultIndicatorB).value_or(0);
    if ((a == 1 || b == 1) && !s.FaultsShown) {
        s.TrendRunning = false;
        s.FaultDetected = true;
        s.TIM_Connection.setEnabled(false);
        windows().onFaultIndication();
        ReadAndShowFaults();
    }
    if (a == 0 && b == 0)
        s.FaultsShown = false;
}

void ParseTrendSamples()
{
    auto& s = state();
    // The step never runs nested: the values of telegrams that come while it waits are taken after it.
    s.TrendSampleQueue.push_back(s.MonitorValues);
    if (s.TrendStepRunning)
        return;
    s.TrendStepRunning = true;
    while (!s.TrendSampleQueue.empty()) {
        const MonitorSnapshot values = s.TrendSampleQueue.front();
        s.TrendSampleQueue.pop_front();
        sampleOnce(values);
    }
    s.TrendStepRunning = false;
}

} // namespace rotavel::SUSERIAL
