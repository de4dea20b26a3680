#include "SUSERIAL.h"

#include "Clock.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace rotavel::SUSERIAL {

using namespace wire;

namespace {

constexpr int kRepetitions = 5;
// However often the drive acknowledges a read without answering, the read ends after this many
// reply time-outs from its first transmission.
constexpr int kReadTimeoutLimit = 6;
// A telegram that the port cannot hand on within this time is given up.
constexpr int kWriteDrainMs = 1000;

DrivePort& port()
{
    return *state().COM_Drivana;
}

void showLinkFailure()
{
    SUGLOBAL::ShowMessage(SUGLOBAL::Text(52), OkOnly, SUGLOBAL::Text(54));
}

// Opens the port with the configured number; failures go to the port dialog and are tried again
// with the number chosen there until the dialog is cancelled.
void openWithRetry()
{
    auto& s = state();
    for (;;) {
        const auto result = port().open(s.ProgramSettings.CommPort);
        if (result == DrivePort::Opened || (result == DrivePort::PortAlreadyOpen && port().isOpen()))
            return;
        if (result == DrivePort::InvalidPortNumber)
            SUGLOBAL::ShowMessage("Invalid port number", OkOnly, SUGLOBAL::Text(53));
        else
            SUGLOBAL::ShowMessage(SUGLOBAL::Text(44) + " " + QString::number(s.ProgramSettings.CommPort) + " "
                                      + SUGLOBAL::Text(45),
                                  OkOnly, SUGLOBAL::Text(53));
        windows().showPortsDialog();
        if (s.PortsDialogCancelled || s.ProgramEnded) {
            s.PortsDialogCancelled = false;
            return;
        }
    }
}

void resetReceiverAndCounters()
{
    auto& s = state();
    s.ReceiverState = 1;
    s.NakCount = True;
    s.TimeoutCount = True;
    s.SequenceNumber = 0;
}

// The wait of an exchange. Returns when the watched status is no longer True; after the last
// time-out it sets 509.
void waitForStatus(std::int16_t& status, std::optional<std::uint64_t> overallLimitMs)
{
    auto& s = state();
    auto& clock = platform::clock();
    const std::uint64_t start = clock.tickCount();
    std::uint64_t deadline = start + std::uint64_t(s.ReplyTimeoutMs);
    int timeouts = 0;
    for (;;) {
        if (status != True || s.ProgramEnded)
            return;
        if (overallLimitMs && clock.tickCount() >= start + *overallLimitMs)
            return;
        DoEvents();
        if (status != True)
            return;
        if (clock.tickCount() <= deadline)
            continue;
        if (overallLimitMs && clock.tickCount() >= start + *overallLimitMs)
            return;
        ++timeouts;
        s.TimeoutCount = std::int16_t(s.TimeoutCount == True ? 0 : s.TimeoutCount + 1);
        // A wait with an overall limit has its own bound.
        const bool readLimit =
            !overallLimitMs && &status == &s.ReadRequest.ReplyStatus && timeouts >= kReadTimeoutLimit;
        if (s.TimeoutCount >= kRepetitions || readLimit) {
            s.NakCount = True;
            s.TimeoutCount = True;
            if (status == True)
                status = kStatusNoAnswer;
            showLinkFailure();
            return;
        }
        SendTelegram(s.RepeatTelegram);
        deadline = clock.tickCount() + std::uint64_t(s.ReplyTimeoutMs);
    }
}

} // namespace

double SecondsOfDay()
{
    const QTime t = platform::clock().now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    port().pollInput();
    auto& s = state();
    if (!port().dataWaiting()) {
        std::mutex mutex;
        std::condition_variable wakeUp;
        std::unique_lock lock(mutex);
        platform::clock().waitFor(wakeUp, lock, s.WaitStepMilliseconds, [] { return port().dataWaiting(); });
    }
    // Timers that fell due while waiting on virtual time run now.
    platform::clock().sleep(0);
}

void PauseMilliseconds(int milliseconds)
{
    auto& clock = platform::clock();
    const std::uint64_t end = clock.tickCount() + std::uint64_t(std::max(0, milliseconds));
    while (clock.tickCount() < end && !state().ProgramEnded)
        DoEvents();
}

void PauseRounded(double seconds)
{
    const double now = SecondsOfDay();
    const double end = std::nearbyint(now + seconds);
    PauseMilliseconds(int(std::lround(std::max(0.0, end - now) * 1000)));
}

void OpenSerialPort()
{
    if (!port().isOpen())
        openWithRetry();
    resetReceiverAndCounters();
}

int ComputeBcc(const DriveTelegram& telegram)
{
    int sum = 0;
    for (int i = 0; i < telegram.Length && i < telegram.Data.size(); ++i)
        sum += std::uint8_t(telegram.Data[i]);
    return sum % 256;
}

std::int16_t SendTelegram(const DriveTelegram& telegram)
{
    auto& s = state();
    s.FirstBlockExpected = true;
    if (!port().isOpen())
        return 0;
    const char bcc = char(ComputeBcc(telegram));
    QByteArray frame;
    frame.append(DLE).append(STX);
    for (int i = 0; i < telegram.Length && i < telegram.Data.size(); ++i) {
        if (telegram.Data[i] == DLE)
            frame.append(DLE);
        frame.append(telegram.Data[i]);
    }
    frame.append(DLE).append(ETX).append(bcc);
    const std::uint64_t giveUp = platform::clock().tickCount() + kWriteDrainMs;
    while (port().bytesToWrite() > 0 && platform::clock().tickCount() < giveUp)
        DoEvents();
    port().write(frame);
    if (s.NakCount == True) {
        s.RepeatTelegram = telegram;
        s.NakCount = 0;
        s.TimeoutCount = 0;
    }
    return 0;
}

void SendAck()
{
    port().write(QByteArray("\x10\x06", 2));
}

void SendNak()
{
    port().write(QByteArray("\x10\x15", 2));
}

void OnAckReceived()
{
    auto& s = state();
    s.NakCount = True;
    s.TimeoutCount = True;
    if (s.WriteRecord.Status == True)
        s.WriteRecord.Status = 0;
}

void OnNakReceived()
{
    auto& s = state();
    if (s.NakCount == True)
        return;
    s.NakCount = std::int16_t(s.NakCount + 1);
    if (s.NakCount < kRepetitions) {
        SendTelegram(s.RepeatTelegram);
        return;
    }
    s.NakCount = True;
    s.TimeoutCount = True;
    if (s.ReadRequest.ReplyStatus == True)
        s.ReadRequest.ReplyStatus = kStatusNakLimit;
    if (s.WriteRecord.Status == True)
        s.WriteRecord.Status = kStatusNakLimit;
    showLinkFailure();
}

std::int16_t ReceiveCharacter(char character)
{
    auto& s = state();
    if (s.ReceiverState < 1 || s.ReceiverState > 5)
        return 0;
    auto& buffer = s.ReceiveBuffer;
    switch (s.ReceiverState) {
    case 1:
        if (character == DLE)
            s.ReceiverState = 2;
        return 0;
    case 2:
        s.ReceiverState = 1;
        if (character == STX) {
            buffer.Data.clear();
            buffer.Length = 0;
            s.ReceiverState = 3;
        } else if (character == ACK) {
            OnAckReceived();
            return 1;
        } else if (character == NAK) {
            OnNakReceived();
            return 1;
        }
        return 0;
    case 3:
        if (character == DLE) {
            s.ReceiverState = 4;
        } else {
            buffer.Data.truncate(buffer.Length);
            buffer.Data.append(character);
            buffer.Length = std::int16_t(buffer.Length + 1);
        }
        return 0;
    case 4:
        switch (character) {
        case DLE:
            buffer.Data.truncate(buffer.Length);
            buffer.Data.append(DLE);
            buffer.Length = std::int16_t(buffer.Length + 1);
            s.ReceiverState = 3;
            return 0;
        case ETX:
            if (s.BlockContinues)
                s.LastContinuationBlock = true;
            s.BlockContinues = false;
            s.ReceiverState = 5;
            return 0;
        case ETB:
            s.BlockContinues = true;
            s.ReceiverState = 5;
            return 0;
        case ACK:
            OnAckReceived();
            s.ReceiverState = 3;
            return 1;
        case NAK:
            OnNakReceived();
            buffer.Length = 0;
            s.ReceiverState = 3;
            return 1;
        default:
            buffer.Length = 0;
            SendNak();
            s.ReceiverState = 1;
            return 1;
        }
    default:
        break;
    }

    // State 5: the check byte.
    s.ReceiverState = 1;
    if (std::uint8_t(character) != ComputeBcc(buffer)) {
        SendNak();
        return 0;
    }
    SendAck();
    const QByteArray payload = buffer.Data.left(buffer.Length);
    if (!s.BlockContinues) {
        DriveTelegram message;
        if (!s.LastContinuationBlock) {
            message.Data = s.ContinuationText + payload;
            message.Length = std::int16_t(s.ContinuationLength + buffer.Length);
        } else {
            s.LastContinuationBlock = false;
            message.Data = s.ContinuationText + payload.mid(2);
            message.Length = std::int16_t(s.ContinuationLength + std::max(0, buffer.Length - 2));
            s.FirstBlockExpected = true;
        }
        s.BlockContinues = false;
        s.ContinuationText.clear();
        s.ContinuationLength = 0;
        s.ReceiveBuffer = message;
        ProcessMessage(message);
        return 1;
    }
    if (s.FirstBlockExpected) {
        s.ContinuationText += payload;
        s.ContinuationLength = std::int16_t(s.ContinuationLength + buffer.Length);
        s.FirstBlockExpected = false;
    } else {
        s.ContinuationText += payload.mid(2);
        s.ContinuationLength = std::int16_t(s.ContinuationLength + std::max(0, buffer.Length - 2));
    }
    return 0;
}

void WaitForAcknowledge()
{
    auto& s = state();
    s.WriteRecord.Status = True;
    waitForStatus(s.WriteRecord.Status, std::nullopt);
}

void WaitForReadReply()
{
    auto& s = state();
    s.ReadRequest.ReplyStatus = True;
    waitForStatus(s.ReadRequest.ReplyStatus, std::nullopt);
}

void WaitForReadReplyLimited()
{
    auto& s = state();
    s.ReadRequest.ReplyStatus = True;
    waitForStatus(s.ReadRequest.ReplyStatus, 2000);
}

bool ReadExchange(const QByteArray& payload, std::int16_t service, std::optional<std::int16_t> index, bool limited)
{
    auto& s = state();
    s.SendBuffer.Data = payload;
    s.SendBuffer.Length = std::int16_t(payload.size());
    s.CurrentService = service;
    s.ReadRequest.Class = 0x40;
    s.ReadRequest.Service = service;
    s.ReadRequest.Index = index.value_or(0);
    s.NakCount = True;
    s.TimeoutCount = True;
    // Awaited from before the first byte goes out, so that a prompt reply is not overwritten.
    s.ReadRequest.ReplyStatus = True;
    s.OpenRead = {true, service, index};
    SendTelegram(s.SendBuffer);
    waitForStatus(s.ReadRequest.ReplyStatus, limited ? std::optional<std::uint64_t>(2000) : std::nullopt);
    s.OpenRead.active = false;
    const std::int16_t status = s.ReadRequest.ReplyStatus;
    return status != True && status != kStatusNakLimit && status != kStatusNoAnswer;
}

bool WriteExchange(const QByteArray& payload, std::int16_t service)
{
    auto& s = state();
    s.SendBuffer.Data = payload;
    s.SendBuffer.Length = std::int16_t(payload.size());
    s.CurrentService = service;
    s.NakCount = True;
    s.TimeoutCount = True;
    s.WriteRecord.Status = True;
    SendTelegram(s.SendBuffer);
    waitForStatus(s.WriteRecord.Status, std::nullopt);
    return s.WriteRecord.Status == 0;
}

void ShowPortsDialog()
{
    auto& s = state();
    windows().showPortsDialog();
    if (port().isOpen()) {
        if (s.MonitoringStarted)
            SuspendMonitoring();
        port().close();
    }
    if (!port().isOpen())
        openWithRetry();
    if (s.MonitoringStarted)
        ResumeMonitoring();
}

} // namespace rotavel::SUSERIAL
