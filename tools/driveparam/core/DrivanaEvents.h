#pragma once
// The main window's serial-port event, its debug capture of the serial traffic and its two timers:
// the connection watchdog and the off-line switch.
#include <QString>

namespace rotavel::DrivanaEvents {

// Event codes of the serial port.
enum PortEvent {
    Receive = 2,
    EventSend = 1,
    EventCts = 3,
    EventDsr = 4,
    EventCd = 5,
    EventRing = 6,
    EventEof = 7,
    ErrorBreak = 1001,
    ErrorCtsTimeout = 1002,
    ErrorDsrTimeout = 1003,
    ErrorFrame = 1004,
    ErrorOverrun = 1006,
    ErrorCdTimeout = 1007,
    ErrorReceiveOverflow = 1008,
    ErrorParity = 1009,
    ErrorTransmitFull = 1010,
};

// Connects the port's events and the timers of the main window to their handlers.
void Install();
void COM_Drivana_OnComm(int eventCode);
void TIM_Connection_Timer();
void TIM_Drivana_Timer();

// Opens (replacing) the capture file; false when it cannot be created, which leaves capture off.
bool OpenCapture(const QString& path);
void CloseCapture();

} // namespace rotavel::DrivanaEvents
