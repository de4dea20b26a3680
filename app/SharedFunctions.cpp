/*
 * Turns controller types, configuration states and the clock into text, checks typed phone numbers
 * and host names, probes the serial port, edits combo boxes by string-table ids, appends log lines
 * and reads a version from a controller. The functions hold no state of their own; results go out
 * through reference arguments or the return value. The combo functions find their box through
 * findCombo and walk the ids through forEachId, as the matching functions do, so a 0 ends a list
 * in each of them.
 */
#include "SharedFunctions.h"

#include "CCommunication.h"

#include "CCorvexProjectDatabase.h"
#include "Clock.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "Paths.h"
#include "strings.h"

#include <QComboBox>
#include <QFile>
#include <QSerialPort>
#include <QWidget>

namespace {

// The position is the state number, so the order must stay: state 2 reads "Commissioned".
const char* const configStates[] = {"Not Assigned", "Not Commissioned", "Commissioned"};

const QString phoneCharacters = QStringLiteral("0123456789#,. *");
const QString hostCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz.-_");

// An empty text passes, so a caller that needs some input must test for that itself.
bool onlyCharactersOf(const QString& text, const QString& allowed)
{
    for (QChar c : text)
        if (!allowed.contains(c))
            return false;
    return true;
}

// findChild also searches nested children by default, so the box may sit inside a group or page of
// the dialog.
QComboBox* findCombo(QWidget* dialog, int comboId)
{
    if (!dialog)
        return nullptr;
    return dialog->findChild<QComboBox*>(QString::number(comboId));
}

// The ids of a list up to its terminating 0.
template <class F> void forEachId(std::initializer_list<int> ids, F f)
{
    for (int id : ids) {
        if (id == 0)
            break;
        f(id);
    }
}

// Skips a text the box already shows, including one added by an earlier id of the same list. The
// result is 1 even when nothing was added.
int addIds(QComboBox* combo, std::initializer_list<int> ids)
{
    forEachId(ids, [combo](int id) {
        QString text = LoadString(id);
        if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo->addItem(text);
    });
    return 1;
}

} // namespace

void GetControllerTypeName(int type, QString& name)
{
    name = models::Of(type).Name();
}

// A state of 3 or more leaves the text as the caller passed it.
void GetConfigStateText(std::uint8_t state, QString& text)
{
    if (state < std::size(configStates))
        text = QString::fromLatin1(configStates[state]);
}

void GetControllerTypeFromName(int& type, const QString& name)
{
    models::TypeFromName(name, type);
}

// Trims the caller's string in place, even when the answer is 0. Inner spaces are allowed, so "
// 555 0100 " becomes "555 0100" and passes.
int IsValidPhoneNumber(QString& number)
{
    number = number.trimmed();
    return !number.isEmpty() && onlyCharactersOf(number, phoneCharacters) ? 1 : 0;
}

// Trims in place as well, but an empty name is accepted: "  " becomes "" and gives 1.
int IsValidHostName(QString& text)
{
    text = text.trimmed();
    return onlyCharactersOf(text, hostCharacters) ? 1 : 0;
}

void GetNetworkDomainIndexFlag(int networkId, std::uint8_t& flag)
{
    NetworkData network;
    network.Network_ID = networkId;
    // Set before the lookup, so no database, an unknown network and a positive domain length all
    // give 0; 0x80 needs a network that was found with length 0 or less.
    flag = 0;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_Network(network) && network.Domain_0_Length <= 0)
        flag = 0x80;
}

bool SerialPortProbeNeeded(int connectionType, int networkInterface)
{
    switch (connectionType) {
    case 1: return false;                                       // modem
    case 0: return networkInterface == 0;                       // direct: the serial LON adapter
    case 2: return networkInterface != 0 && networkInterface != 1; // remote
    default: return true;
    }
}

// Port numbers count from 1 and the devices from 0: port 3 is /dev/ttyS2.
QString SerialDeviceForPort(int portNumber)
{
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

// A result of 1 means the port could be opened or that this connection needs no probe; 0 comes
// only after the user has seen the message.
int CheckSerialPortAvailable(int connectionType, int networkInterface, int portNumber)
{
    if (!SerialPortProbeNeeded(connectionType, networkInterface))
        return 1;
    QSerialPort port(SerialDeviceForPort(portNumber));
    if (!port.open(QIODevice::ReadWrite)) {
        platform::MessageBox(
            QStringLiteral("COM%1 does not exist or is being used by another application, Failed to start "
                           "communication.")
                .arg(portNumber),
            platform::MB_OK | platform::MB_ICONINFORMATION);
        return 0;
    }
    // Opening was only the test; the port is released at once so that it can be opened again for
    // the communication.
    port.close();
    return 1;
}

void FormatCurrentDateTime(QString& text)
{
    // Date and time come from one reading, so they cannot fall on different sides of midnight.
    const QDateTime now = platform::clock().now();
    const QDate d = now.date();
    const QTime t = now.time();
    // Hours 0 and 12 both leave 0 and are shown as 12: 00:05 becomes 12:05 am, 13:05 becomes 01:05
    // pm.
    int hour = t.hour() % 12;
    if (hour == 0)
        hour = 12;
    QString date = QString::asprintf("%02d/%02d/%02d", d.month(), d.day(), d.year() % 100);
    QString time = QString::asprintf("%02d:%02d:%02d %s", hour, t.minute(), t.second(), t.hour() < 12 ? "am" : "pm");
    text = QStringLiteral("Date: %1 Time: %2").arg(date, time);
}

int FillComboFromStringIds(QWidget* dialog, int comboId, std::initializer_list<int> ids)
{
    QComboBox* combo = findCombo(dialog, comboId);
    if (!combo)
        return 0;
    combo->clear();
    return addIds(combo, ids);
}

int AddStringIdsToCombo(QWidget* dialog, int comboId, std::initializer_list<int> ids)
{
    QComboBox* combo = findCombo(dialog, comboId);
    return combo ? addIds(combo, ids) : 0;
}

// Each id takes out at most one entry, the first whose text matches with case; a text not in the
// box is passed over.
int RemoveStringIdsFromCombo(QWidget* dialog, int comboId, std::initializer_list<int> ids)
{
    QComboBox* combo = findCombo(dialog, comboId);
    if (!combo)
        return 0;
    forEachId(ids, [combo](int id) {
        int index = combo->findText(LoadString(id), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->removeItem(index);
    });
    return 1;
}

int ClearCombo(QWidget* dialog, int comboId)
{
    QComboBox* combo = findCombo(dialog, comboId);
    if (!combo)
        return 0;
    combo->clear();
    return 1;
}

int MatchesStringId(const QString& text, int id)
{
    return text == LoadString(id) ? 1 : 0;
}

// An empty list, or one that starts with 0, matches nothing and gives 0.
int MatchesAnyStringId(const QString& text, std::initializer_list<int> ids)
{
    int found = 0;
    forEachId(ids, [&](int id) { found |= MatchesStringId(text, id); });
    return found;
}

// An empty list gives 1, since no id contradicts the text.
int MatchesAllStringIds(const QString& text, std::initializer_list<int> ids)
{
    int all = 1;
    forEachId(ids, [&](int id) { all &= MatchesStringId(text, id); });
    return all;
}

void AppendLineToLogFile(const QString& text, int enabled, const QString& fileName)
{
    // Only a plain name: the file always lands in the log folder.
    if (!enabled || !platform::isPlainFileName(fileName))
        return;
    QFile file(platform::logFilePath(fileName));
    if (!file.open(QIODevice::Append))
        return;
    // The line is written as UTF-8, and the file is closed when the local QFile goes out of scope.
    file.write(text.toUtf8() + '\n');
}

// Bytes 4 to 6 of the variable form the version: 3, 1, 12 give the text "3.1.12" and the result 3.
// A failed read also returns 0, as a first number of 0 does; only the empty text tells the failure
// apart.
int FetchVersionNV(CCommunication* comm, CEchelonBusAddress& destination, short nvIndex, QString& text)
{
    text.clear();
    // Cleared first: a shorter value leaves the version bytes 0.
    unsigned char value[32] = {};
    if (!comm || !comm->FetchNV(destination, nvIndex, value))
        return 0;
    text = QStringLiteral("%1.%2.%3").arg(value[4]).arg(value[5]).arg(value[6]);
    return value[4];
}
