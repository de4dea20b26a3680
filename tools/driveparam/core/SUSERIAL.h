#pragma once
// The drive program's serial module: the telegram link, the payloads and the reply dispatcher, the
// cyclic monitoring and the requests to the drive. Every exchange follows one order: the payload is
// built in SendBuffer, the exchange is marked new, the telegram is sent, the wait runs (processing
// window events, so the receive path runs nested in it), and the status tells the outcome: 508
// after the fifth negative acknowledgement, 509 after the fifth time-out.
#include "RotavelState.h"

#include <optional>

namespace rotavel {

// Control characters on the wire.
namespace wire {
constexpr char DLE = 0x10;
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ETB = 0x17;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
} // namespace wire

namespace SUSERIAL {

// The link.
void OpenSerialPort();
std::int16_t SendTelegram(const DriveTelegram& telegram);
int ComputeBcc(const DriveTelegram& telegram);
std::int16_t ReceiveCharacter(char character);
void SendAck();
void SendNak();
void OnAckReceived();
void OnNakReceived();
void WaitForAcknowledge();
void WaitForReadReply();
void WaitForReadReplyLimited();
void ShowPortsDialog();
// One pass of a wait: window events, then a short sleep on the platform clock unless characters
// came in.
void DoEvents();
// Pauses of the drive requests: until the time of day reaches now + seconds taken to the nearest
// whole second (so between half a second less and half a second more), measured on the monotonic
// clock; the window keeps running.
void PauseRounded(double seconds);
// A pause of exactly so many milliseconds on the monotonic clock.
void PauseMilliseconds(int milliseconds);
// The time of day in seconds, with fractions.
double SecondsOfDay();

// Payloads.
// The class byte of a new telegram: the class plus the sequence number, which then moves on.
char ClassByte(int telegramClass);
void BuildReadTelegram();
void BuildBlockWriteTelegram();
void SendReadRequest();
// A payload of bytes.
QByteArray Payload(std::initializer_list<int> bytes);
// Reads positions 0..last of an area (service 1 or 3) in blocks of 15 into table; false when a
// block got no reply (the rest stays as it was).
bool UploadArea(int service, int last, List16& table);
// One read exchange with a payload assembled by the caller; the reply must name service (and
// index when given). Returns true when the reply came.
bool ReadExchange(const QByteArray& payload, std::int16_t service, std::optional<std::int16_t> index,
                  bool limited = false);
// One write exchange; returns true when it was acknowledged.
bool WriteExchange(const QByteArray& payload, std::int16_t service);
// A command: service, the low 12 bits of the item, the value as a signed 16-bit word; true when the
// drive acknowledged it.
bool CommandTelegram(int service, int item, int value);
std::optional<std::int32_t> ReadDriveValue(std::int16_t service, std::int16_t index);
void WriteValueBlock();
std::int16_t ProcessMessage(const DriveTelegram& message);

// Cyclic monitoring.
void ResetMonitorList();
void AddTrendChannelsToMonitorList();
void AddActualValuesToMonitorList();
void AddOperatingValuesToMonitorList();
bool IsInMonitorList(std::int16_t item);
std::int16_t FindMonitorItemIndex(std::int16_t item);
// The monitored value of an item; nothing when the item is not in the list.
std::optional<std::int16_t> MonitoredValue(std::int16_t item);
void StartMonitoring();
void StopMonitoring();
// The whole rebuild: reset, trend channels, actual values, operating values, start.
void RebuildMonitoring();
// Around a dialog: the connection watchdog off and cyclic monitoring stopped; afterwards the time of
// the last data set to now, the watchdog on and cyclic monitoring started again.
void SuspendMonitoring();
void ResumeMonitoring();
void ParseTrendSamples();

// Requests.
std::int16_t ReadDriveStateItem();
void ReadVersionItems();
void ReadDriveType();
void ReadApplicationInfo();
void WriteActiveApplication(std::int16_t number);
bool PrepareDriveForParameterWrite();
void ReadAndShowFaults();
void ReadActiveFaultCodes();
void ReadFaultHistoryCodes();
void ReadService19Value();
// The application list of the drive (service 7 at 0x0FFF); false without a reply.
bool ReadApplicationList();
// The application information of one number (service 34); false without a reply.
bool ReadApplicationByNumber(int number);

} // namespace SUSERIAL

namespace SUGLOBAL {
std::optional<std::int32_t> ReadItemByArea(int areaBase, int index);
void ClearCommandItem51();
void ClearCommandItem52();
void WriteParameterValue(int firstSelector, int secondSelector);
void WriteSelectorAndUploadValues(std::int16_t selector);
void ReportConnectionLost();
void ShowActiveFaults();
void ShowFaultHistory();
bool ReadDriveLanguageList();
void ReadApplicationLanguageIndex();
// Connecting: the drive's application is found, loaded and its values uploaded.
void ConnectAndLoadApplication();
// The application is loaded anew when none is loaded, the drive runs another one (names compared
// without their last character) or the parameter window is off line.
bool ApplicationNeedsLoading();
bool CheckDriveTypeForDownload();
// False when the drive stopped answering or the set names a parameter the firmware table lacks.
bool DownloadParameterSet();
} // namespace SUGLOBAL

} // namespace rotavel
