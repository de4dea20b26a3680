/*
 * Turns adapter text into port settings, opens and configures a serial line, and moves
 * length-prefixed frames over it with poll loops. Parameters have to be parsed before StartDriver,
 * which stores the descriptor that reading, writing and stopping share. A mutex serialises set-up,
 * writes and shutdown but not reads, so one thread can sit in a read while another sends. A read
 * waits on both the line and the stop event, which is how a blocked reader is woken. Failures come
 * back as TWIRE_ codes, and a corrupted frame counts as success with a count of 0.
 */
#include "CSerialDriver.h"

#include "CErrorReporter.h"
#include "Clock.h"
#include "SerialDevices.h"
#include "Settings.h"
#include "TWireMessage.h"
#include "TWireStopEvent.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

const char* const kTWirePortsKey = platform::kSerialPortsKey;

namespace {

constexpr int kReadStepMs = 512;
// A read ends when the line falls silent this long after the first byte.
constexpr int kReadIntervalMs = 30;
// Writes may take this long per byte before they count as failed.
constexpr int kWriteMsPerByte = 10000;

bool isSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t';
}

// Runs of separators collapse and no empty word is returned: "COM3, 115200" gives "COM3" and
// "115200".
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (isSeparator(c)) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it to push it, so it is added here.
    if (!word.empty())
        words.push_back(word);
    return words;
}

bool allDigits(const std::string& s)
{
    // The empty check matters because all_of is true for an empty range, which would let "COM"
    // pass as a port name.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool equalsNoCase(const std::string& a, const char* b)
{
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// "COM" in any case, then at least one digit and nothing else; stored in upper case.
bool parsePortWord(const std::string& word, std::string* portName)
{
    // At least four characters for "COM" plus a digit, at most kMaxPortName, which leaves room for
    // seven digits. The check also comes before substr(3), which throws on a word shorter than
    // three characters.
    if (word.size() < 4 || word.size() > size_t(CSerialDriver::kMaxPortName))
        return false;
    if (!equalsNoCase(word.substr(0, 3), "COM") || !allDigits(word.substr(3)))
        return false;
    *portName = "COM" + word.substr(3);
    return true;
}

// Zero passes here, so a caller that can't use it has to test for it, as Parse does for the baud
// rate.
bool parsePositive(const std::string& word, int* value)
{
    // Nine digits at most, so the largest value is 999999999. That fits a 32-bit int, and stoi
    // can't throw out_of_range.
    if (!allDigits(word) || word.size() > 9)
        return false;
    *value = std::stoi(word);
    return true;
}

// termios takes B constants, which need not equal the rate they stand for, hence the table. A rate
// must match an entry exactly; nothing is rounded to the nearest one.
speed_t speedFor(int baud, bool* ok)
{
    static const std::pair<int, speed_t> speeds[] = {
        {50, B50},         {75, B75},         {110, B110},       {134, B134},     {150, B150},
        {200, B200},       {300, B300},       {600, B600},       {1200, B1200},   {1800, B1800},
        {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200}, {38400, B38400},
        {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800},
        {921600, B921600},
    };
    for (auto [value, code] : speeds)
        if (value == baud) {
            *ok = true;
            return code;
        }
    *ok = false;
    // B0 is a real termios value that asks for a hang-up, so callers must test ok before they use
    // the result.
    return B0;
}

} // namespace

// The output is written only on success. "Serial  COM3,115200" gives "COM3 115200". "Serial" alone
// also succeeds, with an empty result that ParseParameters then rejects.
int ParseAdapterString(const char* adapter, std::string* serialParameters)
{
    if (!adapter || !serialParameters)
        return TWIRE_INVALID_PARAMETERS;
    std::vector<std::string> words = splitWords(adapter);
    if (words.empty())
        return TWIRE_INVALID_PARAMETERS;
    if (equalsNoCase(words[0], "ethernet"))
        return TWIRE_DRIVER_NOT_SUPPORTED;
    if (!equalsNoCase(words[0], "serial"))
        return TWIRE_INVALID_PARAMETERS;
    std::string joined;
    for (size_t i = 1; i < words.size(); ++i) {
        if (i > 1)
            joined += ' ';
        joined += words[i];
    }
    *serialParameters = joined;
    return TWIRE_NO_ERROR;
}

CSerialDriver::CSerialDriver(TWireStopEvent* stopEvent) : m_stopEvent(stopEvent)
{
}

// During destruction the call resolves to this class's StopDriver, not to an override. After an
// earlier successful start and stop it does nothing, because m_started is already false.
CSerialDriver::~CSerialDriver()
{
    StopDriver();
}

// Fills a local Parameters and copies it out at the end, so a rejected string leaves the caller's
// values alone. For "COM3=412 115200 NOINIT" the part before the sign gives the port, 412 becomes
// the handle, ownPort turns false, and words holds "115200" and "NOINIT".
int CSerialDriver::Parse(const std::string& parameters, Parameters* out)
{
    Parameters p;
    std::vector<std::string> words;
    size_t eq = parameters.find('=');
    if (eq != std::string::npos) {
        // A second equals sign is refused wherever it stands, even among the trailing words.
        if (parameters.find('=', eq + 1) != std::string::npos)
            return TWIRE_INVALID_PARAMETERS;
        std::vector<std::string> before = splitWords(parameters.substr(0, eq));
        std::vector<std::string> after = splitWords(parameters.substr(eq + 1));
        // Two words are needed after the sign, handle and baud rate. This also guarantees that
        // words[0] exists further down; the other branch does the same with its own size check.
        if (before.size() != 1 || after.size() < 2 || !parsePortWord(before[0], &p.portName))
            return TWIRE_INVALID_PARAMETERS;
        if (!parsePositive(after[0], &p.handle))
            return TWIRE_INVALID_PARAMETERS;
        p.ownPort = false;
        words.assign(after.begin() + 1, after.end());
    } else {
        std::vector<std::string> all = splitWords(parameters);
        if (all.size() < 2 || !parsePortWord(all[0], &p.portName))
            return TWIRE_INVALID_PARAMETERS;
        words.assign(all.begin() + 1, all.end());
    }
    // Words after the baud rate are the interface layer's (NOINIT).
    if (!parsePositive(words[0], &p.baud) || p.baud == 0)
        return TWIRE_INVALID_PARAMETERS;
    *out = p;
    return TWIRE_NO_ERROR;
}

// Only stores the settings; the port isn't touched until StartDriver. A rate missing from the
// speed table, such as 12345, is accepted here and makes StartDriver fail for a port the driver
// opens itself.
int CSerialDriver::ParseParameters(const std::string& parameters)
{
    Parameters p;
    int rc = Parse(parameters, &p);
    if (rc != TWIRE_NO_ERROR) {
        TWireReport(rc);
        return rc;
    }
    m_portName = p.portName;
    m_handle = p.handle;
    m_baud = p.baud;
    m_ownPort = p.ownPort;
    return TWIRE_NO_ERROR;
}

int CSerialDriver::CheckParameters(const std::string& parameters)
{
    Parameters p;
    int rc = Parse(parameters, &p);
    if (rc == TWIRE_NO_ERROR) {
        bool samePort = m_portName.compare(0, p.portName.size(), p.portName) == 0;
        if (!samePort || p.baud != m_baud || (!p.ownPort && p.handle != m_handle))
            rc = TWIRE_INVALID_PARAMETERS;
    }
    if (rc != TWIRE_NO_ERROR)
        TWireReport(rc);
    return rc;
}

QString CSerialDriver::DevicePath(const std::string& portName)
{
    return platform::serialDevicePath(QString::fromStdString(portName));
}

int CSerialDriver::StartDriver()
{
    // An empty name means no successful ParseParameters has run, since a parsed name has at least
    // four characters.
    if (m_portName.empty()) {
        TWireReport(TWIRE_INTERNAL_ERROR);
        return TWIRE_INTERNAL_ERROR;
    }
    if (m_ownPort) {
        QString path = DevicePath(m_portName);
        if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
            TWireReport(TWIRE_SYSTEM_ERROR);
            return TWIRE_SYSTEM_ERROR;
        }
        // O_NONBLOCK keeps open from waiting for a carrier and makes read and write return EAGAIN,
        // which the poll loops below rely on. O_NOCTTY stops the line from becoming the process's
        // controlling terminal, and O_CLOEXEC keeps the descriptor out of programs started later.
        int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            int rc = (errno == EACCES || errno == EPERM || errno == EBUSY) ? TWIRE_PORT_IN_USE : TWIRE_SYSTEM_ERROR;
            TWireReport(rc);
            return rc;
        }
        // Not shared: a second opener, in this process or another, finds the port in use.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // The code is worked out before close, which may overwrite errno.
            int rc = errno == EWOULDBLOCK ? TWIRE_PORT_IN_USE : TWIRE_SYSTEM_ERROR;
            close(fd);
            TWireReport(rc);
            return rc;
        }
        m_handle = fd;
    }
    int rc = Configure();
    if (rc != TWIRE_NO_ERROR) {
        // Closing also drops the flock, so a later start can take the port again. A handed-over
        // descriptor stays open because it wasn't opened here.
        if (m_ownPort) {
            close(m_handle);
            m_handle = -1;
        }
        TWireReport(rc);
        return rc;
    }
    m_started = true;
    return TWIRE_NO_ERROR;
}

// Takes m_lock itself, so the caller must not hold it; std::mutex can't be locked twice by one
// thread. It reports nothing and leaves that and the closing to StartDriver.
int CSerialDriver::Configure()
{
    std::lock_guard lock(m_lock);
    struct termios tio {};
    if (tcgetattr(m_handle, &tio) != 0)
        return TWIRE_SYSTEM_ERROR;
    // Saved before the first change, so that StopDriver can put the line back as it was found.
    m_savedState = tio;
    m_stateSaved = true;
    // Binary line: no echo, no line editing, no character translation; 8 data bits, no parity,
    // one stop bit.
    tio.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | INPCK);
    tio.c_oflag &= ~tcflag_t(OPOST);
    tio.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB);
    tio.c_cflag |= CS8 | CREAD;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    // Speed and flow control are set only on a port opened here; a handed-over one keeps those it
    // came with. With IXON or IXOFF left on, the bytes 0x11 and 0x13 could be taken as flow
    // control and lost from binary frames.
    if (m_ownPort) {
        bool ok = false;
        speed_t speed = speedFor(m_baud, &ok);
        if (!ok || cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0)
            return TWIRE_SYSTEM_ERROR;
        tio.c_cflag &= ~tcflag_t(CRTSCTS);
        tio.c_cflag |= CLOCAL;
        tio.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    }
    if (tcsetattr(m_handle, TCSANOW, &tio) != 0)
        return TWIRE_SYSTEM_ERROR;
    if (m_ownPort) {
        // DTR and RTS stay low; a pseudo-terminal has no modem lines, which is fine.
        int lines = TIOCM_DTR | TIOCM_RTS;
        ioctl(m_handle, TIOCMBIC, &lines);
    }
    return TWIRE_NO_ERROR;
}

// A handed-over descriptor is left open, and a driver that isn't running returns success. The
// reading thread must have ended first, because reads use m_handle without the lock.
int CSerialDriver::StopDriver()
{
    if (!m_ownPort || m_handle < 0 || !m_started)
        return TWIRE_NO_ERROR;
    int rc = TWIRE_NO_ERROR;
    std::lock_guard lock(m_lock);
    // A failed flush or restore is noted in rc but doesn't end the method, so the descriptor is
    // closed in every case from here on.
    if (tcflush(m_handle, TCIOFLUSH) != 0) {
        TWireTrace(TWIRE_TRACE_ERROR, "Error in StopDriver (PurgeComm failed...) GetLastError() = %d\n", errno);
        rc = TWIRE_SYSTEM_ERROR;
    }
    if (m_stateSaved && tcsetattr(m_handle, TCSANOW, &m_savedState) != 0) {
        TWireTrace(TWIRE_TRACE_ERROR, "Error in StopDriver (SetCommState failed...) GetLastError() = %d\n", errno);
        rc = TWIRE_SYSTEM_ERROR;
    }
    close(m_handle);
    m_handle = -1;
    m_started = false;
    if (rc != TWIRE_NO_ERROR)
        TWireReport(rc);
    return rc;
}

// Drops unread input and unsent output alike. Callers copy errno before calling, since tcflush can
// change it.
void CSerialDriver::PurgeAndClear()
{
    tcflush(m_handle, TCIOFLUSH);
}

// Blocks until the whole frame has been handed to the line or the write has failed. The lock is
// held through the pause as well, so frames from several threads neither mix nor follow each other
// too closely.
int CSerialDriver::WriteDriver(const std::uint8_t* buffer, int length)
{
    if (!buffer || length <= 0) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Invalid arguments,In WriteDriver()");
        TWireReport(TWIRE_INTERNAL_ERROR);
        return TWIRE_INTERNAL_ERROR;
    }
    std::lock_guard lock(m_lock);
    platform::Clock& clock = platform::clock();
    std::uint64_t now = clock.tickCount();
    // If the clock has gone backwards, the unsigned difference below would wrap to a huge value
    // and the pause would be skipped. Moving the mark to now gives a full pause instead.
    if (now < m_lastWriteEnd)
        m_lastWriteEnd = now;
    // The device needs this pause between frames.
    const std::uint64_t pause = m_ownPort ? kDirectLinePause : kModemLinePause;
    // The clock is read again after each sleep, in case it ended early. On an own port with the
    // last write ending at 1000 and now at 1020, the loop sleeps 30 ms to complete the 50.
    while ((now = clock.tickCount()) - m_lastWriteEnd < pause)
        clock.sleep(int(pause - (now - m_lastWriteEnd)));

    TWireTrace(TWIRE_TRACE_SERIAL_OUT, "Serial Out - %s\n", BytesToHex(buffer, length).c_str());
    int written = 0;
    int waited = 0;
    // The allowance grows with the frame: 10 bytes get 100000 ms.
    const int limit = kWriteMsPerByte * length;
    while (written < length) {
        ssize_t n = write(m_handle, buffer + written, size_t(length - written));
        if (n > 0) {
            // write may take only part of the data, so the next round carries on from the first
            // byte not yet taken.
            written += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waited < limit) {
            // The output queue is full: wait for the line to drain it.
            struct pollfd pfd {m_handle, POLLOUT, 0};
            int r = poll(&pfd, 1, kReadStepMs);
            if (r >= 0) {
                waited += kReadStepMs;
                continue;
            }
            int error = errno;
            PurgeAndClear();
            TWireTrace(TWIRE_TRACE_ERROR,
                       "GetOverlapped failed while waiting for WriteFile to finish, ClearCommError = %d\n", error);
            TWireReport(TWIRE_SEND_FAILED);
            return TWIRE_SEND_FAILED;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            int error = errno;
            PurgeAndClear();
            TWireTrace(TWIRE_TRACE_ERROR, "WriteFile returned error in WriteDriver, CommError = %d\n", error);
            TWireReport(TWIRE_SEND_FAILED);
            return TWIRE_SEND_FAILED;
        }
        // Reached when write took nothing without an error, or when the queue was still full once
        // the allowance was used up. Both end as a short write below.
        break;
    }
    if (written < length) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Less bytes written");
        TWireReport(TWIRE_SEND_FAILED);
        return TWIRE_SEND_FAILED;
    }
    m_lastWriteEnd = clock.tickCount();
    return TWIRE_NO_ERROR;
}

// Returns success once the buffer is full or the line has been silent for kReadIntervalMs after at
// least one byte. If 6 bytes arrive for a length of 4100, the count is 6. Before the first byte
// there is no overall time limit; the stop event ends the wait.
int CSerialDriver::ReadDataAtPort(std::uint8_t* buffer, int length, int* count)
{
    if (count)
        *count = 0;
    if (!buffer || !count) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Null Pointer passed, In  ReadDataAtPort()");
        return TWIRE_INVALID_POINTER;
    }
    if (length <= 0) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Length to read is not valid,In ReadDataAtPort()");
        return TWIRE_INVALID_PARAMETERS;
    }
    if (!m_stopEvent || !m_stopEvent->IsValid()) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "CreateEvent() failed in ReadDataAtPort() function");
        return TWIRE_SYSTEM_ERROR;
    }
    int got = 0;
    for (;;) {
        struct pollfd pfd[2] = {{m_handle, POLLIN, 0}, {m_stopEvent->PollDescriptor(), POLLIN, 0}};
        int r = poll(pfd, 2, got == 0 ? kReadStepMs : kReadIntervalMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            int error = errno;
            PurgeAndClear();
            TWireTrace(TWIRE_TRACE_ERROR, "GetOverlappedFailed while waiting for ReadFile, ClearCommError = %d\n",
                       error);
            return TWIRE_RECEIVE_FAILED;
        }
        // Tested ahead of the data, so a stop wins over bytes that are already waiting. Bytes
        // gathered so far are given up and the count stays 0.
        if (pfd[1].revents & POLLIN) {
            TWireTrace(TWIRE_TRACE_CONNECTION, "%s", "Stopping Driver\n");
            return TWIRE_READ_ABORTED;
        }
        if (r == 0) {
            if (got > 0) {
                *count = got;
                return TWIRE_NO_ERROR;
            }
            continue;
        }
        // Error and hang-up events go through read as well, so that its result supplies the error
        // number to trace.
        if (pfd[0].revents & (POLLIN | POLLERR | POLLHUP | POLLNVAL)) {
            ssize_t n = read(m_handle, buffer + got, size_t(length - got));
            if (n > 0) {
                got += int(n);
                if (got == length) {
                    *count = got;
                    return TWIRE_NO_ERROR;
                }
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            // A read of 0 bytes sets no errno, so EIO stands in for it.
            int error = n < 0 ? errno : EIO;
            PurgeAndClear();
            TWireTrace(TWIRE_TRACE_ERROR, "ReadFile returned false,GetLastError()= %d\n", error);
            return TWIRE_RECEIVE_FAILED;
        }
    }
}

// ReadDataAtPort may return short after a gap, so the rest is asked for again: with 5 wanted and 3
// received, the second call asks for 2. Failures other than a stop become TWIRE_RECEIVE_FAILED,
// which leaves TWIRE_INVALID_PARAMETERS free to mean a bad length pair.
int CSerialDriver::ReadExactly(std::uint8_t* buffer, int length)
{
    int got = 0;
    while (got < length) {
        int n = 0;
        int rc = ReadDataAtPort(buffer + got, length - got, &n);
        if (rc == TWIRE_READ_ABORTED)
            return rc;
        if (rc != TWIRE_NO_ERROR)
            return TWIRE_RECEIVE_FAILED;
        got += n;
    }
    return TWIRE_NO_ERROR;
}

// The buffer needs two bytes. The pair 05 FA passes, as 0x05 & 0xFA is 0; 05 07 is refused, as the
// result is 0x05.
int CSerialDriver::ReadLengthDataAndValidateLength(std::uint8_t* buffer)
{
    if (!buffer) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Null Pointer passed, In ReadLengthDataAndValidateLength() ");
        return TWIRE_INTERNAL_ERROR;
    }
    int rc = ReadExactly(buffer, 2);
    if (rc != TWIRE_NO_ERROR)
        return rc;
    // The second byte should be the complement; sharing no set bit is all the check asks.
    return (buffer[0] & buffer[1]) == 0 ? TWIRE_NO_ERROR : TWIRE_INVALID_PARAMETERS;
}

// On success the buffer holds the two length bytes followed by the number of bytes they announce,
// so a length of 5 gives a count of 7. Callers must look at the count as well as the code, because
// a dropped frame returns success with 0.
int CSerialDriver::ReadFrame(std::uint8_t* buffer, int* count)
{
    if (!buffer || !count) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Null Pointers passed");
        return TWIRE_INTERNAL_ERROR;
    }
    *count = 0;
    std::uint8_t pair[2] = {};
    int rc = ReadLengthDataAndValidateLength(pair);
    // Line failures and stops leave here; a corrupted pair goes on to the resynchronising below.
    if (rc == TWIRE_READ_ABORTED || rc == TWIRE_RECEIVE_FAILED)
        return rc;
    const std::string pairHex = BytesToHex(pair, 2);
    const int length = pair[0];
    if (rc != TWIRE_NO_ERROR || length > twireframe::kMaxLength) {
        if (rc != TWIRE_NO_ERROR)
            TWireTrace(TWIRE_TRACE_ERROR, "Length-Not Length corruption - = %s\n", pairHex.c_str());
        else
            // Never copied: it would run past the frame buffer.
            TWireTrace(TWIRE_TRACE_ERROR, "Frame longer than the receive buffer dropped - = %s\n", pairHex.c_str());
        TWireTrace(TWIRE_TRACE_SERIAL_IN, "Serial In - %s\n", pairHex.c_str());
        // Resynchronise: whatever the line delivers now is dropped.
        std::vector<std::uint8_t> discard(kDiscardSize);
        int n = 0;
        // One read collects everything up to the next silence or kDiscardSize bytes, so that the
        // next frame read starts after a gap and not in the middle of old data.
        rc = ReadDataAtPort(discard.data(), kDiscardSize, &n);
        if (rc == TWIRE_READ_ABORTED)
            return rc;
        if (n > 0)
            TWireTrace(TWIRE_TRACE_SERIAL_IN, "Serial In - %s\n", BytesToHex(discard.data(), n).c_str());
        // A read failure during the discard isn't passed on; the count is still 0 and the caller
        // simply reads again.
        return TWIRE_NO_ERROR;
    }
    buffer[0] = pair[0];
    buffer[1] = pair[1];
    rc = ReadExactly(buffer + 2, length);
    if (rc != TWIRE_NO_ERROR)
        return rc;
    *count = length + 2;
    TWireTrace(TWIRE_TRACE_SERIAL_IN, "Serial In - %s\n", BytesToHex(buffer, *count).c_str());
    return TWIRE_NO_ERROR;
}
