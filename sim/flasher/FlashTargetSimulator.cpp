#include "FlashTargetSimulator.h"

#include "Clock.h"

namespace flashsim {

namespace {

constexpr std::uint8_t kLinkByte = 0xA0;
constexpr std::uint8_t kUnaskedCode = 0x7F;

bool sumsToZero(const QByteArray& frame)
{
    unsigned sum = 0;
    for (char c : frame)
        sum += std::uint8_t(c);
    return (sum & 0xFF) == 0;
}

std::uint8_t at(const QByteArray& frame, int offset)
{
    return offset < frame.size() ? std::uint8_t(frame[offset]) : 0;
}

// Answers to LonTalk and device commands: link byte, transaction byte, code in frame byte 4.
QByteArray deviceBody(std::uint8_t code, const QByteArray& data = {})
{
    QByteArray body;
    body.append(char(kLinkByte));
    body.append(char(0x40));
    body.append(char(code));
    body.append(data);
    return body;
}

// Answers of the firmware download: the response code in frame byte 2.
QByteArray downloadBody(std::uint8_t code)
{
    return QByteArray(1, char(code)) + QByteArray(2, '\0');
}

} // namespace

FlashTargetSimulator::FlashTargetSimulator()
{
    if (m_terminal.isOpen())
        m_thread = std::thread([this] {
            platform::followClockOnThisThread();
            run();
        });
}

FlashTargetSimulator::~FlashTargetSimulator()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) {
        m_terminal.wake();
        m_thread.join();
    }
}

void FlashTargetSimulator::setVersion(const QString& version)
{
    std::lock_guard lock(m_mutex);
    m_version = version;
}

QString FlashTargetSimulator::version() const
{
    std::lock_guard lock(m_mutex);
    return m_version;
}

void FlashTargetSimulator::setUpgradedVersion(const QString& version)
{
    std::lock_guard lock(m_mutex);
    m_upgradedVersion = version;
}

void FlashTargetSimulator::setAnswer(Request request, Answer answer, int lateMs)
{
    {
        std::lock_guard lock(m_mutex);
        m_answers[request] = {answer, lateMs};
        ++m_answersSet;
    }
    m_cv.notify_all();
}

void FlashTargetSimulator::sendUnaskedAfterPackets(int packets)
{
    std::lock_guard lock(m_mutex);
    m_unaskedAfter = packets;
}

void FlashTargetSimulator::hangUpAfterPackets(int packets)
{
    std::lock_guard lock(m_mutex);
    m_hangUpAfter = packets;
}

void FlashTargetSimulator::hangUp()
{
    {
        std::lock_guard lock(m_mutex);
        m_hangUpNow = true;
        m_stopping = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) {
        m_terminal.wake();
        m_thread.join();
    }
    m_terminal.hangUp();
}

void FlashTargetSimulator::sendRaw(const QByteArray& bytes)
{
    send(bytes);
}

QByteArray FlashTargetSimulator::image() const
{
    std::lock_guard lock(m_mutex);
    return m_image;
}

int FlashTargetSimulator::imageLength() const
{
    std::lock_guard lock(m_mutex);
    return m_imageLength;
}

bool FlashTargetSimulator::imageChecksumMatched() const
{
    std::lock_guard lock(m_mutex);
    return m_checksumMatched;
}

int FlashTargetSimulator::dataPackets() const
{
    std::lock_guard lock(m_mutex);
    return m_packets;
}

int FlashTargetSimulator::forcedUpgradeRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_forced;
}

QByteArray FlashTargetSimulator::modemBuffer() const
{
    std::lock_guard lock(m_mutex);
    return m_modem;
}

int FlashTargetSimulator::modemFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_modemFrames;
}

bool FlashTargetSimulator::modemClosed() const
{
    std::lock_guard lock(m_mutex);
    return m_modemClosed;
}

std::vector<tidewiresim::ReceivedFrame> FlashTargetSimulator::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

bool FlashTargetSimulator::waitForFrames(size_t count, int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return platform::clock().waitFor(m_cv, lock, milliseconds, [&] { return m_frames.size() >= count; });
}

void FlashTargetSimulator::clearFrames()
{
    std::lock_guard lock(m_mutex);
    m_frames.clear();
}

void FlashTargetSimulator::send(const QByteArray& bytes)
{
    std::lock_guard lock(m_writeMutex);
    m_terminal.write(bytes);
}

QByteArray FlashTargetSimulator::versionBody() const
{
    QByteArray digits = m_version.toLatin1();
    digits.replace('.', QByteArray());
    return deviceBody(0x01, digits.leftJustified(6, '0', true));
}

void FlashTargetSimulator::answer(Request request, QByteArray body, int codeIndex)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_answers.find(request);
    const Answer kind = found == m_answers.end() ? Answer::Normal : found->second.first;
    if (kind == Answer::Silent)
        return;
    if (kind == Answer::WrongCode)
        body[codeIndex] = char(0x7E);
    if (kind == Answer::Late) {
        const simpty::PseudoTerminal::Waiting idle(m_terminal);
        const int set = m_answersSet;
        if (platform::clock().waitFor(m_cv, lock, found->second.second,
                                      [this, set] { return m_stopping || m_answersSet != set; }))
            return;
    }
    lock.unlock();
    QByteArray frame = tidewiresim::makeFrame(body);
    if (kind == Answer::CorruptLength)
        frame[1] = frame[0];
    if (kind == Answer::BadChecksum)
        frame[frame.size() - 1] = char(frame[frame.size() - 1] ^ 0xFF);
    // A repeated answer goes in one write: both copies are on the line before the first can be read,
    // never one of them after the program has closed the port and opened it again.
    send(kind == Answer::Twice ? frame + frame : frame);
}

void FlashTargetSimulator::handleDataPacket(const QByteArray& packet)
{
    bool complete = false;
    bool unasked = false;
    {
        std::lock_guard lock(m_mutex);
        m_image.append(packet.mid(2));
        ++m_packets;
        unasked = m_packets == m_unaskedAfter;
        if (m_packets == m_hangUpAfter) {
            m_hangUpNow = true;
            m_terminal.wake();
            return;
        }
        if (m_image.size() >= m_imageLength) {
            m_dataPhase = false;
            complete = true;
            unsigned sum = m_imageChecksum;
            for (char c : m_image)
                sum += std::uint8_t(c);
            m_checksumMatched = m_image.size() == m_imageLength && (sum & 0xFFFF) == 0;
            if (m_checksumMatched)
                m_version = m_upgradedVersion;
        }
    }
    if (unasked)
        send(tidewiresim::makeFrame(deviceBody(kUnaskedCode)));
    if (complete)
        answer(Request::ImageEnd, downloadBody(imageChecksumMatched() ? 0x42 : kRefusal), 0);
}

void FlashTargetSimulator::handle(const QByteArray& frame)
{
    bool dataPhase;
    {
        std::lock_guard lock(m_mutex);
        if (m_hangUpNow)
            return;
        m_frames.push_back({frame, platform::clock().tickCount(), sumsToZero(frame)});
        dataPhase = m_dataPhase;
    }
    m_cv.notify_all();
    // Raw packets carry neither header nor checksum.
    if (dataPhase)
        return handleDataPacket(frame);
    if (!sumsToZero(frame))
        return;
    const int length = std::uint8_t(frame[0]);
    if (length == 2 && at(frame, 2) == 0xB1) {
        std::lock_guard lock(m_mutex);
        ++m_forced;
        return;
    }
    if (length == 20 && at(frame, 20) == 0x51)
        return answer(Request::QueryStatus, deviceBody(0x31, QByteArray(10, '\0') + QByteArray::fromHex("0204100003")), 2);
    if (length == 5 && at(frame, 4) == 0x03 && at(frame, 5) == 0x83) {
        QByteArray body;
        {
            std::lock_guard lock(m_mutex);
            body = versionBody();
        }
        return answer(Request::Version, body, 2);
    }
    if (length == 9 && at(frame, 4) == 0xF1)
        return answer(Request::Alert, downloadBody(0x40), 0);
    if (length == 9 && at(frame, 4) == 0xF2) {
        const int imageLength = at(frame, 6) << 8 | at(frame, 7);
        const bool accepted = imageLength >= 1 && imageLength <= kMaxImage;
        if (accepted) {
            std::lock_guard lock(m_mutex);
            const auto found = m_answers.find(Request::Init);
            // A device that does not accept the init stays out of the data phase.
            const bool answered = found == m_answers.end()
                || (found->second.first != Answer::Silent && found->second.first != Answer::WrongCode);
            m_imageLength = imageLength;
            m_imageChecksum = std::uint16_t(at(frame, 8) << 8 | at(frame, 9));
            m_image.clear();
            m_checksumMatched = false;
            m_packets = 0;
            m_dataPhase = answered;
        }
        return answer(Request::Init, downloadBody(accepted ? 0x41 : kRefusal), 0);
    }
    if (at(frame, 4) == 0x05 && length == 6 && at(frame, 5) == 0xAA && at(frame, 6) == 0xAA) {
        {
            std::lock_guard lock(m_mutex);
            m_modemClosed = true;
        }
        return answer(Request::ModemClose, deviceBody(0x01), 2);
    }
    if (at(frame, 4) == 0x05 && length >= 7) {
        {
            std::lock_guard lock(m_mutex);
            const int offset = at(frame, 5) << 8 | at(frame, 6);
            const QByteArray data = frame.mid(7, length - 6);
            if (m_modem.size() < offset + data.size())
                m_modem.resize(offset + data.size(), '\0');
            m_modem.replace(offset, data.size(), data);
            ++m_modemFrames;
            m_modemClosed = false;
        }
        return answer(Request::ModemData, deviceBody(0x01), 2);
    }
}

void FlashTargetSimulator::run()
{
    QByteArray pending;
    m_terminal.readUntilWoken([&](const QByteArray& bytes) {
        pending.append(bytes);
        // The device resynchronises on a broken length pair one byte at a time.
        while (pending.size() >= 2) {
            const std::uint8_t length = std::uint8_t(pending[0]);
            if (std::uint8_t(pending[1]) != std::uint8_t(length ^ 0xFF) || length == 0) {
                pending.remove(0, 1);
                continue;
            }
            if (pending.size() < length + 2)
                break;
            const QByteArray frame = pending.left(length + 2);
            pending.remove(0, length + 2);
            handle(frame);
        }
    });
    bool hangUp;
    {
        std::lock_guard lock(m_mutex);
        hangUp = m_hangUpNow;
    }
    if (hangUp)
        m_terminal.hangUp();
}

} // namespace flashsim
