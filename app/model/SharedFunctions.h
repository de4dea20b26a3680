#pragma once
// Small functions that several parts of the main program share: controller type and state texts,
// checks of telephone numbers and host names, the serial-port probe, the date text, matching texts
// against string-table ids and the log-file lines. The combo-box fillers are in StringIdCombos.h.
#include <QString>
#include <cstdint>
#include <initializer_list>

class CCommunication;
class CCorvexProjectDatabase;
class CEchelonBusAddress;

void GetControllerTypeName(int type, QString& name);
// Leaves the text unchanged for a state other than 0, 1 and 2.
void GetConfigStateText(std::uint8_t state, QString& text);
// Leaves the type unchanged for a name it does not know.
void GetControllerTypeFromName(int& type, const QString& name);

// Both trim the caller's text first.
int IsValidPhoneNumber(QString& number);
int IsValidHostName(QString& text);

// 0x80 when the network runs on its second domain (domain 0 unused), else 0: the network as the
// library's project database holds it, or as the given one does.
void GetNetworkDomainIndexFlag(int networkId, std::uint8_t& flag);
void GetNetworkDomainIndexFlag(CCorvexProjectDatabase* database, int networkId, std::uint8_t& flag);

// Whether a connection of this kind needs its serial port, and the probe itself: 1 when the
// connection may be opened, 0 after telling the user that the port cannot be used.
bool SerialPortProbeNeeded(int connectionType, int networkInterface);
int CheckSerialPortAvailable(int connectionType, int networkInterface, int portNumber);
// The device that stands for "COM<n>".
QString SerialDeviceForPort(int portNumber);

// Fetches the version NV of the device: text "a.b.c" from bytes 4 to 6; the result is byte 4 (0 also
// when the fetch failed, with the text empty). A value shorter than 7 bytes reads as zeros there.
int FetchVersionNV(CCommunication* comm, CEchelonBusAddress& destination, short nvIndex, QString& text);

// "Date: 03/07/05 Time: 09:05:00 am"
void FormatCurrentDateTime(QString& text);

int MatchesStringId(const QString& text, int id);
int MatchesAnyStringId(const QString& text, std::initializer_list<int> ids);
int MatchesAllStringIds(const QString& text, std::initializer_list<int> ids);

// Appends the text as one line to the named file in the log folder when enabled.
void AppendLineToLogFile(const QString& text, int enabled, const QString& fileName);
