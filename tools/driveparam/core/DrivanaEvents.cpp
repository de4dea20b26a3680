#include "DrivanaEvents.h"

#include "Clock.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"

namespace rotavel::DrivanaEvents {

namespace {

QString eventText(int code)
{
    switch (code) {
    case EventSend: return " MSCOMM_EV_SEND ";
    case EventCts: return " MSCOMM_EV_CTS ";
    case EventDsr: return " MSCOMM_EV_DSR ";
    case EventCd: return " MSCOMM_EV_CD ";
    case EventRing: return " MSCOMM_EV_RING ";
    case EventEof: return " MSCOMM_EV_EOF ";
    case ErrorBreak: return " MSCOMM_ER_BREAK ";
    case ErrorCtsTimeout: return " MSCOMM_ER_CTSTO ";
    case ErrorDsrTimeout: return " MSCOMM_ER_DSRTO ";
    case ErrorFrame: return " MSCOMM_ER_FRAME ";
    case ErrorOverrun: return " MSCOMM_ER_OVERRUN ";
    case ErrorCdTimeout: return " MSCOMM_ER_CDTO ";
    case ErrorReceiveOverflow: return " MSCOMM_ER_RXOVER ";
    case ErrorParity: return " MSCOMM_ER_RXPARITY ";
    case ErrorTransmitFull: return " MSCOMM_ER_TXFULL ";
    default: return {};
    }
}

QString characterText(char c)
{
    switch (c) {
    case wire::STX: return " STX ";
    case wire::ETX: return " ETX ";
    case wire::ACK: return " ACK ";
    case wire::DLE: return " DLE ";
    case wire::NAK: return " NAK ";
    case wire::ETB: return " ETB ";
    default: return " " + QString::number(std::uint8_t(c)) + " ";
    }
}

void capture(const QString& text)
{
    auto& s = state();
    if (s.CaptureFile && s.CaptureFile->isOpen())
        s.CaptureFile->write(text.toLatin1());
}

QString statusText()
{
    const auto& s = state();
    return QString::number(float(SUSERIAL::SecondsOfDay()), 'g', 7) + "  " + QString::number(s.ReceivedCharCount, 'g', 15)
        + "  " + QString::number(s.COM_Drivana->inputCount()) + "  ";
}

} // namespace

void Install()
{
    auto& s = state();
    s.COM_Drivana->onReceive = [] { COM_Drivana_OnComm(Receive); };
    s.COM_Drivana->onEvent = [](int code) { COM_Drivana_OnComm(code); };
    s.TIM_Connection.onTimer = TIM_Connection_Timer;
    s.TIM_Drivana.onTimer = TIM_Drivana_Timer;
}

bool OpenCapture(const QString& path)
{
    auto& s = state();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        s.CaptureOn = false;
        return false;
    }
    s.CaptureFile = std::move(file);
    s.CaptureOn = true;
    s.ReceivedCharCount = 0;
    return true;
}

void CloseCapture()
{
    auto& s = state();
    if (s.CaptureFile)
        s.CaptureFile->close();
    s.CaptureOn = false;
}

void COM_Drivana_OnComm(int eventCode)
{
    auto& s = state();
    DrivePort& port = *s.COM_Drivana;
    switch (eventCode) {
    case Receive:
        // The characters are taken one at a time; a receive event that runs nested inside the
        // handling of one of them goes on with the next, so the order stays.
        while (port.inputCount() >= 1) {
            const char c = port.takeCharacter();
            s.ReceivedCharCount += 1;
            if (s.CaptureOn) {
                capture(characterText(c));
                if (s.TelegramEnded) {
                    capture("\r\n" + statusText());
                    s.TelegramEnded = false;
                }
                if (c == wire::ETX || c == wire::ETB)
                    s.TelegramEnded = true;
                if (s.CaptureFile)
                    s.CaptureFile->flush();
            }
            SUSERIAL::ReceiveCharacter(c);
        }
        return;
    case ErrorBreak:
        if (s.CaptureOn)
            capture(eventText(eventCode));
        if (port.inputCount() >= 1) {
            s.ReceivedCharCount += 1;
            SUSERIAL::ReceiveCharacter(port.takeCharacter());
        }
        return;
    case ErrorReceiveOverflow:
        port.clearInput();
        if (s.CaptureOn)
            capture(eventText(eventCode));
        return;
    default:
        if (!eventText(eventCode).isEmpty()) {
            if (s.CaptureOn)
                capture(eventText(eventCode));
            return;
        }
        SUGLOBAL::ShowMessage(SUGLOBAL::Text(57) + " " + QString::number(eventCode), OkOnly, SUGLOBAL::Text(53));
    }
}

void TIM_Connection_Timer()
{
    auto& s = state();
    // Measured on the monotonic clock, so midnight does not hide a lost link.
    const bool silent = platform::clock().tickCount() > s.LastDataTick + 5000;
    const bool windowNeedsData = s.ParameterWindowLoaded || s.ActualWindowActive || s.OperatingWindowActive
        || (s.TrendWindowActive && s.TrendRunning);
    if (!silent || s.FaultDetected || !windowNeedsData)
        return;
    SUGLOBAL::ReportConnectionLost();
    windows().setModeCaption(SUGLOBAL::Text(10));
}

void TIM_Drivana_Timer()
{
    auto& s = state();
    if (!s.OfflineRequested && s.ReadRequest.ReplyStatus != kStatusNoAnswer && s.WriteRecord.Status != kStatusNoAnswer)
        return;
    s.OfflineRequested = false;
    windows().goOffline();
}

} // namespace rotavel::DrivanaEvents
