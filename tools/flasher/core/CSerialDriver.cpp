#include "CSerialDriver.h"

#include "CErrorReporter.h"
#include "CExitEvent.h"
#include "HexText.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace flasher {

namespace {

constexpr int kWriteWaitMs = 10000;

const struct {
    std::uint32_t baud;
    speed_t speed;
} kSpeeds[] = {
    {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},
    {38400, B38400},   {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800},
    {921600, B921600},
};

// Blanks, commas and tabs part the words.
std::vector<std::string> tokens(const char* text)
{
    std::vector<std::string> out;
    for (const QString& word : QString::fromLocal8Bit(text).split(QRegularExpression("[ ,\t]"), Qt::SkipEmptyParts))
        out.push_back(word.toStdString());
    return out;
}

// A device path: absolute, under /dev/, without "." or ".." steps or doubled separators.
bool isDevicePath(const std::string& path)
{
    // "=" would be the handle form, which is not offered.
    if (path.size() <= 5 || path.size() > size_t(CSerialDriver::kMaxPortName) || path.rfind("/dev/", 0) != 0
        || path.find('=') != std::string::npos)
        return false;
    const QString text = QString::fromStdString(path);
    return QDir::cleanPath(text) == text && text.startsWith("/dev/");
}

// The errors after which the port is gone, not merely failing.
bool meansPortLost(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

} // namespace

bool MarkedInput::Take(const std::uint8_t* raw, int count, std::uint8_t* out, int* outCount)
{
    *outCount = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t byte = raw[i];
        if (m_marks == 0) {
            if (byte == 0xFF)
                m_marks = 1;
            else
                out[(*outCount)++] = byte;
        } else if (m_marks == 1) {
            if (byte == 0x00) {
                m_marks = 2;
            } else {
                m_marks = 0;
                out[(*outCount)++] = byte;
            }
        } else {
            m_marks = 0;
            return false;
        }
    }
    return true;
}

CSerialDriver::CSerialDriver() : m_reporter(GetErrorReporter())
{
    if (!m_reporter)
        throw "Err in Constructor";
}

CSerialDriver::~CSerialDriver() = default;

bool CSerialDriver::IsAllDigits(const char* text)
{
    if (!text)
        return true;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

std::uint32_t CSerialDriver::InitDriver(const char* settings)
{
    if (!settings || !*settings)
        return Fail(FL_NULL_POINTER, "Invalid pointer is passed...\n");
    const std::vector<std::string> parts = tokens(settings);
    const bool nameOk = !parts.empty() && isDevicePath(parts[0]);
    const std::string baud = parts.size() > 1 ? parts[1] : std::string();
    const bool baudOk = !baud.empty() && baud.size() <= 9 && IsAllDigits(baud.c_str()) && std::stoul(baud) != 0;
    if (!nameOk || !baudOk)
        return Fail(FL_INVALID_PARAMETER, "Invalid parameter is passed...\n");
    m_portName = parts[0];
    m_baudRate = std::uint32_t(std::stoul(baud));
    return FL_SUCCESS;
}

void CSerialDriver::NoteFailure(int error)
{
    m_lastSystemError = error;
    if (meansPortLost(error))
        m_portLost = true;
}

std::uint32_t CSerialDriver::OpenDriver()
{
    std::lock_guard lock(m_lock);
    if (m_portName.empty())
        return Fail(FL_NO_PORT_NAME, "Class CSerialDriver Initialization failed...\n");
    if (m_port >= 0)
        return FL_SUCCESS;
    const char* name = m_portName.c_str();
    int port = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (port < 0) {
        NoteFailure(errno);
        if (errno == EBUSY)
            return Fail(FL_PORT_IN_USE, "The specified port(%s) is in use by another application..\n", name);
        return Fail(FL_PORT_OPEN_FAILED, "Failed in Opening port(%s)..., GetLastError = %d\n", name, errno);
    }
    // Another program that holds the port holds its lock.
    if (flock(port, LOCK_EX | LOCK_NB) != 0) {
        close(port);
        return Fail(FL_PORT_IN_USE, "The specified port(%s) is in use by another application..\n", name);
    }
    m_port = port;
    m_portLost = false;
    return SetUpPort();
}

std::uint32_t CSerialDriver::SetUpPort()
{
    const char* name = m_portName.c_str();
    if (tcgetattr(m_port, &m_savedState) != 0) {
        NoteFailure(errno);
        return Fail(FL_PORT_OPERATION_FAILED, "GetCommState() failed for port(%s)..., GetLastError = %d\n", name, errno);
    }
    auto speed = std::find_if(std::begin(kSpeeds), std::end(kSpeeds), [&](const auto& s) { return s.baud == m_baudRate; });
    struct termios state = m_savedState;
    cfmakeraw(&state);
    state.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
    state.c_cflag |= CS8 | CLOCAL | CREAD;
    state.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    // Line errors and breaks are marked in the input, so that a read can abort at them.
    state.c_iflag &= ~tcflag_t(IGNPAR | IGNBRK | BRKINT | ISTRIP);
    state.c_iflag |= PARMRK;
    // One byte at least per read: a read of nothing is then "would block", and 0 means hung up.
    state.c_cc[VMIN] = 1;
    state.c_cc[VTIME] = 0;
    if (speed == std::end(kSpeeds) || cfsetspeed(&state, speed->speed) != 0 || tcsetattr(m_port, TCSANOW, &state) != 0) {
        NoteFailure(errno);
        return Fail(FL_PORT_OPERATION_FAILED, "SetCommState() failed for port(%s)..., GetLastError = %d\n", name, errno);
    }
    // DTR and RTS off; a terminal without modem lines (a pseudo-terminal) has none to clear.
    int lines = TIOCM_DTR | TIOCM_RTS;
    if (ioctl(m_port, TIOCMBIC, &lines) != 0 && errno != ENOTTY && errno != EINVAL) {
        NoteFailure(errno);
        return Fail(FL_PORT_OPERATION_FAILED, "SetCommState() failed for port(%s)..., GetLastError = %d\n", name, errno);
    }
    // What the device sent before the port was ours is stale.
    tcflush(m_port, TCIFLUSH);
    m_input.Reset();
    return FL_SUCCESS;
}

std::uint32_t CSerialDriver::StopDriver()
{
    std::lock_guard lock(m_lock);
    if (m_port < 0)
        return FL_SUCCESS;
    // A port that went away has nothing left to restore.
    if (!m_portLost) {
        // The last frame written (the forced-upgrade request before a close) must reach the device:
        // the output is drained, only the input purged.
        tcdrain(m_port);
        if (tcflush(m_port, TCIFLUSH) != 0) {
            NoteFailure(errno);
            return Fail(FL_PORT_OPERATION_FAILED, "Error in StopDriver (PurgeComm failed...) GetLastError() = %d\n", errno);
        }
        if (tcsetattr(m_port, TCSANOW, &m_savedState) != 0) {
            NoteFailure(errno);
            return Fail(FL_PORT_OPERATION_FAILED, "Error in StopDriver (SetCommState failed...) GetLastError() = %d\n", errno);
        }
    }
    close(m_port);
    m_port = -1;
    return FL_SUCCESS;
}

void CSerialDriver::Purge()
{
    if (m_port >= 0)
        tcflush(m_port, TCIOFLUSH);
    m_input.Reset();
}

bool CSerialDriver::InputOverflowed() const
{
    int waiting = 0;
    return ioctl(m_port, FIONREAD, &waiting) == 0 && waiting > kQueueSize;
}

int CSerialDriver::OutputRoom()
{
    for (int waited = 0;; ++waited) {
        int queued = 0;
        if (ioctl(m_port, TIOCOUTQ, &queued) != 0)
            return kQueueSize;
        if (queued < kQueueSize || waited >= kWriteWaitMs)
            return kQueueSize - queued;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::uint32_t CSerialDriver::ReadFrame(std::uint8_t* buffer, int* length, const CExitEvent* exitEvent)
{
    if (!buffer || !length || !exitEvent)
        return Fail(FL_INVALID_PARAMETER, "Null Pointers passed\n");
    *length = 0;
    m_exitEvent = exitEvent;
    const char* name = m_portName.c_str();
    bool valid = false;
    std::uint32_t result = ReadLengthDataAndValidateLength(buffer, &valid);
    if (result == kExitEventSet)
        return FL_SUCCESS;
    if (result != FL_SUCCESS)
        return Fail(FL_READ_FAILED, "ReadLengthDataAndValidateLength() failed for port(%s)..., GetLastError = %d\n", name,
                    m_lastSystemError.load());
    if (!valid) {
        const std::string pair = HexString(buffer, 2);
        Trace(TRACE_SERIAL_IN, "Serialin, Length-Not Length corruption - = %s\n", pair.c_str());
        Trace(TRACE_SERIAL_IN, "Serial In - %s\n", pair.c_str());
        return Drain();
    }
    const int frameLength = buffer[0];
    result = ReadExactly(buffer + 2, frameLength);
    if (result == kExitEventSet)
        return FL_SUCCESS;
    if (result != FL_SUCCESS)
        return Fail(FL_READ_FAILED, "Reading data at port(%s) failed...\n", name);
    *length = frameLength + 2;
    Trace(TRACE_SERIAL_IN, "Serial In - %s\n", HexString(buffer, *length).c_str());
    return FL_SUCCESS;
}

std::uint32_t CSerialDriver::Drain()
{
    std::vector<std::uint8_t> waiting(kDrainSize);
    int count = 0;
    std::uint32_t result = ReadAvailable(waiting.data(), &count, kDrainSize, kInterByteMs);
    if (count > 0)
        Trace(TRACE_SERIAL_IN, "Serial In - %s\n", HexString(waiting.data(), count).c_str());
    if (result == kExitEventSet)
        return FL_SUCCESS;
    return result == FL_SUCCESS ? FL_SUCCESS : FL_READ_FAILED;
}

std::uint32_t CSerialDriver::ReadLengthDataAndValidateLength(std::uint8_t* pair, bool* valid)
{
    if (!pair || !valid)
        return FL_NULL_POINTER;
    *valid = false;
    std::uint32_t result = ReadExactly(pair, 2);
    if (result != FL_SUCCESS)
        return result;
    // The second byte is the complement of the first; a length the 255-byte buffer cannot hold,
    // or one without room for a checksum, is corruption too.
    *valid = pair[1] == std::uint8_t(pair[0] ^ 0xFF) && pair[0] >= 1 && pair[0] <= kMaxLength;
    return FL_SUCCESS;
}

std::uint32_t CSerialDriver::ReadExactly(std::uint8_t* buffer, int wanted)
{
    int done = 0;
    while (done < wanted) {
        int count = 0;
        std::uint32_t result = ReadDataAtPort(buffer + done, &count, wanted - done);
        if (result != FL_SUCCESS)
            return result;
        done += count;
    }
    return FL_SUCCESS;
}

std::uint32_t CSerialDriver::ReadDataAtPort(std::uint8_t* buffer, int* bytesRead, int wanted)
{
    if (!buffer || !bytesRead) {
        Trace(TRACE_ERROR, "Null Pointer passed, In  ReadDataAtPort()");
        return FL_NULL_POINTER;
    }
    if (wanted <= 0) {
        Trace(TRACE_ERROR, "Length to read is not valid,In ReadDataAtPort()\n");
        return FL_INVALID_PARAMETER;
    }
    return ReadAvailable(buffer, bytesRead, wanted, -1);
}

std::uint32_t CSerialDriver::ReadAvailable(std::uint8_t* buffer, int* bytesRead, int wanted, int firstByteMs)
{
    *bytesRead = 0;
    const char* name = m_portName.c_str();
    auto lost = [&](int error) {
        NoteFailure(error);
        Purge();
        Trace(TRACE_ERROR, "GetOverLappedResult returned false(%s), GetLastError() = %d\n", name, error);
        return FL_READ_FAILED;
    };
    // A line error or an overflow: what waits is thrown away and the read fails.
    auto aborted = [&] {
        NoteFailure(ECANCELED);
        Purge();
        Trace(TRACE_ERROR, "GetOverLappedResult returned false(%s), GetLastError() = %d\n", name, ECANCELED);
        return FL_READ_FAILED;
    };
    if (m_port < 0 || m_portLost)
        return lost(m_port < 0 ? EBADF : EIO);
    // The first byte: wait in slices, so that the exit event is seen while nothing comes.
    int left = firstByteMs;
    for (;;) {
        const int slice = left < 0 ? kExitSliceMs : std::min(left, kExitSliceMs);
        struct pollfd pfd[2] = {{m_port, POLLIN, 0}, {m_exitEvent ? m_exitEvent->Descriptor() : -1, POLLIN, 0}};
        int n = poll(pfd, 2, slice);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            NoteFailure(errno);
            Trace(TRACE_ERROR, "ReadFile returned false,GetLastError()= %d\n", errno);
            return FL_READ_FAILED;
        }
        if (pfd[1].revents & POLLIN)
            return kExitEventSet;
        if (pfd[0].revents & POLLIN) {
            if (InputOverflowed())
                return aborted();
            break;
        }
        if (pfd[0].revents & (POLLHUP | POLLERR | POLLNVAL))
            return lost(EIO);
        if (left >= 0 && (left -= slice) <= 0)
            return FL_SUCCESS;
    }
    // Then what follows within the inter-byte time.
    std::vector<std::uint8_t> raw(static_cast<size_t>(wanted));
    while (*bytesRead < wanted) {
        ssize_t n = read(m_port, raw.data(), size_t(wanted - *bytesRead));
        if (n > 0) {
            int taken = 0;
            const bool clean = m_input.Take(raw.data(), int(n), buffer + *bytesRead, &taken);
            *bytesRead += taken;
            if (!clean || InputOverflowed())
                return aborted();
            continue;
        }
        if (n == 0)
            return lost(EIO);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return lost(errno);
        struct pollfd pfd = {m_port, POLLIN, 0};
        if (poll(&pfd, 1, kInterByteMs) <= 0 || !(pfd.revents & POLLIN))
            break;
    }
    return FL_SUCCESS;
}

std::uint32_t CSerialDriver::WriteDriver(const std::uint8_t* bytes, int count)
{
    if (!bytes || count <= 0)
        return Fail(FL_INVALID_PARAMETER, "Invalid parameter is passed in WriteDriver()...\n");
    std::lock_guard lock(m_lock);
    const char* name = m_portName.c_str();
    if (m_port < 0 || m_portLost)
        return Fail(FL_WRITE_FAILED, "Writing data at port(%s) failed...\n", name);
    // The device needs the gap between frames in real time, whatever clock the callers wait on.
    std::this_thread::sleep_until(m_lastWriteEnd + std::chrono::milliseconds(kFrameGapMs));
    Trace(TRACE_SERIAL_OUT, "(%s)Serial Out - %s\n", name, HexString(bytes, count).c_str());
    int done = 0;
    while (done < count) {
        const int room = std::max(1, std::min(count - done, OutputRoom()));
        ssize_t n = write(m_port, bytes + done, size_t(room));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            NoteFailure(errno);
            Purge();
            return Fail(FL_WRITE_FAILED, "Writing data at port(%s) failed...\n", name);
        }
        struct pollfd pfd = {m_port, POLLOUT, 0};
        if (poll(&pfd, 1, kWriteWaitMs) <= 0 || !(pfd.revents & POLLOUT)) {
            Trace(TRACE_ERROR, "Less bytes written");
            return Fail(FL_WRITE_FAILED,
                        "Writing data at port(%s) failed, length to write is not equal to bytes written...\n", name);
        }
    }
    m_lastWriteEnd = std::chrono::steady_clock::now();
    return FL_SUCCESS;
}

} // namespace flasher
