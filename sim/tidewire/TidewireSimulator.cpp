#include "TidewireSimulator.h"

#include "Clock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tidewiresim {

namespace {

constexpr int kMaxLength = 253;
constexpr int kRequestCode = 20;
constexpr std::uint8_t kInTransaction = 0x40;

// Device-local query: a short frame of its own.
bool isLocalIdQuery(const QByteArray& f)
{
    return f.size() == 7 && std::uint8_t(f[4]) == 0x03 && std::uint8_t(f[5]) == 0x83;
}

} // namespace

std::uint8_t frameChecksum(const QByteArray& frame)
{
    if (frame.isEmpty() || std::uint8_t(frame[0]) < 3)
        return 0;
    unsigned sum = 0;
    for (char c : frame)
        sum += std::uint8_t(c);
    return std::uint8_t(-sum);
}

QByteArray makeFrame(const QByteArray& body)
{
    const int length = int(body.size()) + 1;
    QByteArray frame;
    frame.append(char(length));
    frame.append(char(~length));
    frame.append(body);
    frame.append(char(frameChecksum(frame)));
    return frame;
}

TidewireSimulator::TidewireSimulator() : m_neuronId(QByteArray::fromHex("050110a2c300"))
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return;
    char name[128] = {};
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname_r(m_master, name, sizeof name) != 0) {
        close(m_master);
        m_master = -1;
        return;
    }
    m_devicePath = QString::fromLocal8Bit(name);
    m_slaveKeeper = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveKeeper >= 0) {
        // Raw from the start, so nothing the device sends is echoed back before the driver comes.
        struct termios tio {};
        tcgetattr(m_slaveKeeper, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_slaveKeeper, TCSANOW, &tio);
    }
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        close(m_master);
        m_master = -1;
        return;
    }
    m_thread = std::thread(&TidewireSimulator::run, this);
}

TidewireSimulator::~TidewireSimulator()
{
    if (m_thread.joinable()) {
        char c = 0;
        [[maybe_unused]] ssize_t n = write(m_wake[1], &c, 1);
        m_thread.join();
    }
    for (int fd : {m_master, m_slaveKeeper, m_wake[0], m_wake[1]})
        if (fd >= 0)
            close(fd);
}

void TidewireSimulator::setResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void TidewireSimulator::setSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

int TidewireSimulator::nodeState() const
{
    std::lock_guard lock(m_mutex);
    return m_nodeState;
}

void TidewireSimulator::setNodeState(int state)
{
    std::lock_guard lock(m_mutex);
    m_nodeState = state;
}

std::optional<QByteArray> TidewireSimulator::builtInAnswer(const QByteArray& f)
{
    if (isLocalIdQuery(f))
        return QByteArray(1, 0x01) + m_neuronId;
    if (f.size() <= kRequestCode + 1)
        return std::nullopt;
    const std::uint8_t code = std::uint8_t(f[kRequestCode]);
    auto data = [&](int i) { return kRequestCode + 1 + i < f.size() - 1 ? std::uint8_t(f[kRequestCode + 1 + i]) : 0; };
    switch (code) {
    case 0x51: { // query status
        QByteArray answer(1, char(0x31));
        answer.append(QByteArray(10, '\0')); // error counters
        answer.append(char(0x02));           // reset cause
        answer.append(char(nodeState()));
        answer.append(char(0x10));            // version
        answer.append(char(0x00));            // error log
        answer.append(char(0x03));            // model
        return answer;
    }
    case 0x6C: // set node mode; mode 3 changes the state
        if (data(0) == 3)
            setNodeState(data(1));
        return QByteArray(1, char(0x2C));
    case 0x12: // command to the device itself
        return QByteArray(1, char(0x3D));
    default:
        break;
    }
    if (code >= 0x60 && code <= 0x7F)
        return QByteArray(1, char(code - 0x40));
    if (code >= 0x50 && code <= 0x5F)
        return QByteArray(1, char(code - 0x20));
    return std::nullopt;
}

void TidewireSimulator::writeAll(const QByteArray& bytes)
{
    std::lock_guard lock(m_writeMutex);
    int done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += int(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return;
    }
}

void TidewireSimulator::sendRaw(const QByteArray& bytes)
{
    writeAll(bytes);
}

void TidewireSimulator::sendResponse(std::uint8_t transactionByte, const QByteArray& payload)
{
    QByteArray body;
    body.append(char(kLinkByte));
    body.append(char(transactionByte));
    body.append(payload);
    writeAll(makeFrame(body));
}

void TidewireSimulator::sendUnasked(std::uint8_t code, const QByteArray& data, const QByteArray& address)
{
    QByteArray body;
    body.append(char(kLinkByte));
    body.append(char(0x00)); // not part of a transaction
    body.append(QByteArray(2, '\0'));
    body.append(char(0x00)); // header: unacknowledged
    body.append(char(0x08)); // explicit address
    body.append(char(data.size() + 1));
    body.append(address.left(11).leftJustified(11, '\0'));
    body.append(char(code));
    body.append(data);
    writeAll(makeFrame(body));
}

std::vector<ReceivedFrame> TidewireSimulator::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

bool TidewireSimulator::waitForFrames(size_t count, int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return platform::clock().waitFor(m_cv, lock, milliseconds, [&] { return m_frames.size() >= count; });
}

void TidewireSimulator::clearFrames()
{
    std::lock_guard lock(m_mutex);
    m_frames.clear();
}

void TidewireSimulator::handle(const QByteArray& frame)
{
    ReceivedFrame received;
    received.bytes = frame;
    received.tick = platform::clock().tickCount();
    received.checksumOk = std::uint8_t(frame.back()) == frameChecksum(frame.left(frame.size() - 1));
    Responder responder;
    bool silent;
    {
        std::lock_guard lock(m_mutex);
        m_frames.push_back(received);
        responder = m_responder;
        silent = m_silent;
    }
    m_cv.notify_all();
    // The device ignores a frame it cannot trust.
    if (!received.checksumOk || silent)
        return;
    std::optional<QByteArray> answer = responder ? responder(frame) : builtInAnswer(frame);
    if (answer)
        sendResponse(std::uint8_t(frame[3]) | kInTransaction, *answer);
}

void TidewireSimulator::run()
{
    QByteArray pending;
    for (;;) {
        struct pollfd pfd[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(pfd, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (pfd[1].revents)
            return;
        if (!(pfd[0].revents & POLLIN))
            continue;
        char buffer[512];
        ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        pending.append(buffer, int(n));
        // Frames as the device reads them: a length pair sharing a bit, or a length the buffer
        // cannot hold, costs one byte of resynchronisation.
        while (pending.size() >= 2) {
            const std::uint8_t length = std::uint8_t(pending[0]);
            if ((length & std::uint8_t(pending[1])) != 0 || length > kMaxLength) {
                pending.remove(0, 1);
                continue;
            }
            if (pending.size() < length + 2)
                break;
            QByteArray frame = pending.left(length + 2);
            pending.remove(0, length + 2);
            handle(frame);
        }
    }
}

} // namespace tidewiresim
