/*
 * Gathers stateless helpers for texts, input checks, the serial port and version reading. Several
 * are thin wrappers that supply the application's own string table or project database to a more
 * general function. Most answer through a reference parameter, with 1 or 0 as the result where a
 * call can fail.
 */
#include "SharedFunctions.h"

#include "CCommunication.h"

#include "CCorvexProjectDatabase.h"
#include "CommonUtilities.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "SerialDevices.h"
#include "strings.h"

#include <QSerialPort>

namespace {

// The index is the state number, so the order must not change.
const char* const configStates[] = {"Not Assigned", "Not Commissioned", "Commissioned"};

// A plus sign is not included, so "+49 30" is refused while "0049 30" passes.
const QString phoneCharacters = QStringLiteral("0123456789#,. *");
const QString hostCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz.-_");

bool onlyCharactersOf(const QString& text, const QString& allowed)
{
    // Empty text passes, so a caller that needs content must test for it, as IsValidPhoneNumber
    // does and IsValidHostName does not.
    for (QChar c : text)
        if (!allowed.contains(c))
            return false;
    return true;
}

} // namespace

void GetControllerTypeName(int type, QString& name)
{
    name = models::Of(type).Name();
}

void GetConfigStateText(std::uint8_t state, QString& text)
{
    // The bound check keeps a state such as 3 from reading past the array.
    if (state < std::size(configStates))
        text = QString::fromLatin1(configStates[state]);
}

void GetControllerTypeFromName(int& type, const QString& name)
{
    models::TypeFromName(name, type);
}

int IsValidPhoneNumber(QString& number)
{
    number = number.trimmed();
    return !number.isEmpty() && onlyCharactersOf(number, phoneCharacters) ? 1 : 0;
}

int IsValidHostName(QString& text)
{
    text = text.trimmed();
    return onlyCharactersOf(text, hostCharacters) ? 1 : 0;
}

void GetNetworkDomainIndexFlag(int networkId, std::uint8_t& flag)
{
    GetNetworkDomainIndexFlag(m_pDLLProjDbsPtr, networkId, flag);
}

void GetNetworkDomainIndexFlag(CCorvexProjectDatabase* database, int networkId, std::uint8_t& flag)
{
    NetworkData network;
    network.Network_ID = networkId;
    // Set before the lookup, so a missing database or an unknown network gives 0.
    flag = 0;
    if (database && database->Get_Network(network) && network.Domain_0_Length <= 0)
        flag = 0x80;
}

bool SerialPortProbeNeeded(int connectionType, int networkInterface)
{
    // For example, a direct connection (0) is probed with interface 0 and not with 1, while a
    // remote one (2) skips the probe for both.
    switch (connectionType) {
    case 1: return false;                                       // modem
    case 0: return networkInterface == 0;                       // direct: the serial LON adapter
    case 2: return networkInterface != 0 && networkInterface != 1; // remote
    default: return true;
    }
}

QString SerialDeviceForPort(int portNumber)
{
    return platform::serialDevicePath(QStringLiteral("COM%1").arg(portNumber));
}

int CheckSerialPortAvailable(int connectionType, int networkInterface, int portNumber)
{
    // Here 1 means that no probe was needed, not that the port was tried.
    if (!SerialPortProbeNeeded(connectionType, networkInterface))
        return 1;
    // Opening the port is the test itself; it is closed again at once so that the real connection
    // can open it.
    QSerialPort port(SerialDeviceForPort(portNumber));
    if (!port.open(QIODevice::ReadWrite)) {
        platform::MessageBox(
            QStringLiteral("COM%1 does not exist or is being used by another application, Failed to start "
                           "communication.")
                .arg(portNumber),
            platform::MB_OK | platform::MB_ICONINFORMATION);
        return 0;
    }
    port.close();
    return 1;
}

void FormatCurrentDateTime(QString& text)
{
    platform::FormatCurrentDateTime(text);
}

int MatchesStringId(const QString& text, int id)
{
    return platform::MatchesStringId(appStrings(), text, id);
}

int MatchesAnyStringId(const QString& text, std::initializer_list<int> ids)
{
    return platform::MatchesAnyStringId(appStrings(), text, ids);
}

int MatchesAllStringIds(const QString& text, std::initializer_list<int> ids)
{
    return platform::MatchesAllStringIds(appStrings(), text, ids);
}

void AppendLineToLogFile(const QString& text, int enabled, const QString& fileName)
{
    platform::AppendLineToLogFile(text, enabled, fileName);
}

int FetchVersionNV(CCommunication* comm, CEchelonBusAddress& destination, short nvIndex, QString& text)
{
    // Cleared up front, so the text is empty after a failure. That tells a failed fetch from a
    // version whose first number is 0, as both return 0.
    text.clear();
    // Cleared first: a shorter value leaves the version bytes 0.
    unsigned char value[32] = {};
    if (!comm || !comm->FetchNV(destination, nvIndex, value))
        return 0;
    // Bytes 3, 1 and 12 at positions 4 to 6 give "3.1.12" and the result 3.
    text = QStringLiteral("%1.%2.%3").arg(value[4]).arg(value[5]).arg(value[6]);
    return value[4];
}
