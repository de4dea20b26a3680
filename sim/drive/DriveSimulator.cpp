/*
 * Plays a drive at the far end of a pseudo-terminal, with two threads. The reader thread decodes
 * frames byte by byte, records good payloads, acknowledges them, and applies a write or answers a
 * read. The ticker thread sends data telegrams as the last monitoring definition asks. Setters,
 * queries and both threads share the drive's state under m_mutex, while m_writeMutex keeps the
 * bytes of one send together on the line. The reply functions lock m_mutex themselves, so it has
 * to be released before they are called.
 */
#include "DriveSimulator.h"

#include "Clock.h"

namespace drivesim {

namespace {
constexpr char DLE = 0x10, STX = 0x02, ETX = 0x03, ETB = 0x17, ACK = 0x06, NAK = 0x15;

// High byte first: 01 2C is 300. A word that is not wholly there reads as 0, so callers can take
// fields from a short telegram without checking its length.
int word(const QByteArray& p, int n)
{
    return n + 1 < p.size() ? std::uint8_t(p[n]) * 256 + std::uint8_t(p[n + 1]) : 0;
}
// Keeps the low 16 bits, so a negative value travels in two's complement: -2 becomes FF FE.
void appendWord(QByteArray& p, int value)
{
    p.append(char((value >> 8) & 0xFF));
    p.append(char(value & 0xFF));
}
} // namespace

DriveSimulator::DriveSimulator()
{
    // The four tables answer to services 0 to 3 by the same number, and their sizes bound what a
    // write can reach.
    m_areas[0].assign(100, 0);
    m_areas[1].assign(200, 0);
    m_areas[2].assign(92, 0);
    m_areas[3].assign(300, 0);
    // Without an open terminal no thread starts, which is why the joins elsewhere test joinable
    // first.
    if (!m_terminal.isOpen())
        return;
    m_reader = std::thread([this] {
        platform::followClockOnThisThread();
        readLoop();
    });
    m_ticker = std::thread([this] {
        platform::followClockOnThisThread();
        dataLoop();
    });
}

DriveSimulator::~DriveSimulator()
{
    {
        // Set under the lock so that a thread between its test of m_stop and its sleep cannot miss
        // the notification.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    // After hangUp the reader has already been woken and joined, so there is nobody left to wake.
    if (!m_hungUp)
        m_terminal.wake();
    if (m_reader.joinable())
        m_reader.join();
    if (m_ticker.joinable())
        m_ticker.join();
}

// A DLE in the payload is doubled so that it cannot pass for the end, but counts once in the sum.
// Payload 41 10 becomes 10 02 41 10 10 10 03 51. A continued frame ends in ETB instead of ETX.
QByteArray DriveSimulator::frame(const QByteArray& payload, bool continued, bool badCheck)
{
    QByteArray bytes("\x10\x02", 2);
    int sum = 0;
    for (char c : payload) {
        sum += std::uint8_t(c);
        if (c == DLE)
            bytes.append(DLE);
        bytes.append(c);
    }
    bytes.append(DLE).append(continued ? ETB : ETX).append(char((sum + (badCheck ? 1 : 0)) & 0xFF));
    return bytes;
}

void DriveSimulator::readLoop()
{
    m_terminal.readUntilWoken([this](const QByteArray& chunk) {
        for (char c : chunk)
            feed(c);
    });
}

// A state machine, so a frame may be split over any number of chunks. State 1 waits for a DLE, 2
// follows that DLE, 3 collects the payload, 4 follows a DLE inside it, and 5 (the default branch)
// takes the check byte. It runs on the reader thread alone, so m_state and m_frame need no lock.
void DriveSimulator::feed(char c)
{
    switch (m_state) {
    case 1:
        if (c == DLE)
            m_state = 2;
        return;
    case 2:
        m_state = 1;
        if (c == STX) {
            m_frame.clear();
            m_state = 3;
        } else if (c == ACK) {
            std::lock_guard lock(m_mutex);
            ++m_acks;
        } else if (c == NAK) {
            // The frames are copied under the lock and sent after it is released, so a slow write
            // does not hold up the other users of the state. Before the first reply there is
            // nothing to repeat.
            QByteArray again;
            {
                std::lock_guard lock(m_mutex);
                ++m_naks;
                again = m_lastSent;
            }
            if (!again.isEmpty())
                sendRaw(again);
        }
        return;
    case 3:
        if (c == DLE)
            m_state = 4;
        else
            m_frame.append(c);
        return;
    case 4:
        if (c == DLE) {
            m_frame.append(DLE);
            m_state = 3;
        } else if (c == ETX) {
            m_state = 5;
        } else {
            // Any other character after the DLE, ETB included, drops the frame: telegrams to the
            // drive must fit in one.
            m_state = 1;
        }
        return;
    default: {
        m_state = 1;
        int sum = 0;
        for (char b : m_frame)
            sum += std::uint8_t(b);
        // The check byte is the low eight bits of the payload's sum, taken after doubled DLEs were
        // reduced to one. It is not doubled itself, so a check byte of 10 arrives as a single
        // byte.
        const bool good = (sum & 0xFF) == std::uint8_t(c);
        bool silent, nak;
        // The top two bits of the first byte give the class, the low four a sequence number. The
        // size test also guarantees the service byte that applyWrite reads.
        const bool write = m_frame.size() > 1 && (std::uint8_t(m_frame[0]) & 0xC0) == 0x80;
        {
            std::lock_guard lock(m_mutex);
            silent = m_faults.silent || (write && m_faults.ignoreWrites);
            // A frame with a bad check is refused anyway and does not use up one of the ordered
            // refusals.
            nak = good && m_faults.naks > 0;
            if (nak)
                --m_faults.naks;
            // Good frames are recorded even if they are then ignored or refused by a fault
            // setting, so a sender's repeats can be counted.
            if (good)
                m_payloads.push_back({m_frame, platform::clock().tickCount()});
        }
        m_cv.notify_all();
        // Silence comes before the check result: a silent drive does not refuse a bad frame
        // either.
        if (silent)
            return;
        if (!good || nak) {
            sendRaw(QByteArray("\x10\x15", 2));
            return;
        }
        // A write takes effect before it is acknowledged; a read is acknowledged, then answered.
        if (write)
            handle(m_frame);
        sendRaw(QByteArray("\x10\x06", 2));
        if (!write)
            handle(m_frame);
    }
    }
}

// The low four bits count telegrams: class 0x80 at sequence 3 gives 0x83, and 15 is followed by 0.
// Replies and data telegrams share the counter, so the caller must hold m_mutex.
char DriveSimulator::classByte(int telegramClass)
{
    const char value = char(telegramClass + m_sequence);
    m_sequence = (m_sequence + 1) % 16;
    return value;
}

// A value set for the item itself wins over the tables. Otherwise the top four bits name the table
// and the low twelve the entry: 0x2005 is entry 5 of table 2. Items outside the tables read as 0.
// The caller holds m_mutex.
std::int16_t DriveSimulator::itemValue(std::int16_t item) const
{
    auto it = m_monitored.find(item);
    if (it != m_monitored.end())
        return it->second;
    const int area = (std::uint16_t(item) >> 12) & 0xF;
    const int index = item & 0x0FFF;
    if (area > 3 || index >= int(m_areas[size_t(area)].size()))
        return 0;
    return m_areas[size_t(area)][size_t(index)];
}

// Classes other than write (0x80) and read (0x40) end here with no more than their
// acknowledgement. applyWrite takes the lock itself, whereas answerRead expects it to be held.
void DriveSimulator::handle(const QByteArray& payload)
{
    if (payload.size() < 2)
        return;
    const int telegramClass = std::uint8_t(payload[0]) & 0xC0;
    if (telegramClass == 0x80) {
        applyWrite(payload);
        return;
    }
    if (telegramClass != 0x40)
        return;
    std::optional<QByteArray> reply;
    {
        std::lock_guard lock(m_mutex);
        if (m_faults.ackWithoutReply)
            return;
        reply = answerRead(payload);
    }
    // Sent outside the block above, because sendReply takes m_mutex again.
    if (reply)
        sendReply(*reply);
}

// Builds class byte, service and then the data of that service. An unknown service gives nothing,
// so the read is acknowledged and stays unanswered.
std::optional<QByteArray> DriveSimulator::answerRead(const QByteArray& p)
{
    const int service = std::uint8_t(p[1]);
    const int index = word(p, 2);
    QByteArray r;
    r.append(classByte(0xC0));
    r.append(char(m_faults.otherService ? (service == 1 ? 3 : 1) : service));
    // The two wrong-answer faults change the header alone; the data still belongs to the service
    // and index asked for.
    const int replyIndex = m_faults.otherIndex ? index + 1 : index;
    switch (service) {
    case 0:
    case 2:
    case 1:
    case 3: {
        const auto& table = m_areas[size_t(service)];
        // Services 1 and 3 can ask for several entries in byte 4, where 0 counts as 1. Entries
        // past the end are sent as 0: four from index 298 of a table of 300 are two values and two
        // zeros.
        const int count = service == 1 || service == 3 ? std::max(1, int(p.size() > 4 ? std::uint8_t(p[4]) : 1)) : 1;
        appendWord(r, replyIndex);
        for (int i = 0; i < count; ++i)
            appendWord(r, index + i < int(table.size()) ? std::uint16_t(table[size_t(index + i)]) : 0);
        return r;
    }
    case 14:
        appendWord(r, replyIndex);
        appendWord(r, index == 2 ? m_languageIndex : std::uint16_t(m_activeApplication));
        return r;
    case 7: {
        std::vector<std::pair<int, QString>> list;
        if (index == 0x0FFF)
            for (const auto& a : m_applications)
                list.emplace_back(a.number, a.listText);
        else if (index == m_languageAddress)
            for (int i = 0; i < m_languages.size(); ++i)
                list.emplace_back(i, m_languages[i]);
        // All numbers come before all texts, so a reader needs the count to find the first text:
        // with two entries it starts four bytes after the zero word. An index that names no list
        // gives a count of 0.
        appendWord(r, int(list.size()));
        appendWord(r, 0);
        for (const auto& [value, text] : list)
            appendWord(r, value);
        for (const auto& [value, text] : list)
            r.append(text.toLatin1()).append('\0');
        return r;
    }
    case 15:
        r.append(QByteArray(8, '\0'));
        // Tells the reader where to find the languages: the index at which service 7 answers with
        // their list, with the top four bits set.
        appendWord(r, 0xF000 | m_languageAddress);
        return r;
    case 19:
        r.append(QByteArray(4, '\0'));
        appendWord(r, m_service19);
        return r;
    case 30:
        appendWord(r, 2);
        appendWord(r, m_powerCode);
        appendWord(r, m_voltageCode);
        return r;
    // The name takes exactly eight characters, padded or cut, so the word after it has a fixed
    // place. A number not in the list is answered with FF FE alone.
    case 34:
        for (const auto& a : m_applications)
            if (a.number == index) {
                appendWord(r, a.number);
                r.append(a.name.leftJustified(8, ' ', true).toLatin1());
                appendWord(r, a.number2);
                r.append(a.text.toLatin1()).append('\0');
                return r;
            }
        appendWord(r, 0xFFFE);
        return r;
    case 37: {
        const int code = p.size() > 3 ? std::uint8_t(p[3]) : 0;
        auto it = m_faultTexts.find(code);
        // A code without a text of its own still gets one, such as "Fault 12".
        r.append((it == m_faultTexts.end() ? QString("Fault %1").arg(code) : it->second).toLatin1());
        return r;
    }
    case 43: {
        r.append('\0');
        auto it = m_files.find(index);
        if (it != m_files.end() && !it->second.isEmpty())
            r.append(it->second.leftJustified(8, ' ', true).toLatin1());
        return r;
    }
    case 44:
        r.append(m_typeCode.toLatin1());
        return r;
    case 64:
        for (const auto& [code, kind] : m_activeFaults) {
            // Each fault takes an eight-byte record with the code in byte 0, the kind in byte 3
            // and zeros elsewhere.
            QByteArray record(8, '\0');
            record[0] = char(code);
            record[3] = char(kind);
            r.append(record);
        }
        return r;
    case 65:
        for (int code : m_history)
            r.append(char(code));
        return r;
    default:
        return std::nullopt;
    }
}

// Runs before the acknowledgement goes out, so once the sender has that, a query here sees the new
// value.
void DriveSimulator::applyWrite(const QByteArray& p)
{
    std::lock_guard lock(m_mutex);
    const int service = std::uint8_t(p[1]);
    const int index = word(p, 2);
    switch (service) {
    case 1:
    case 2:
    case 3: {
        auto& table = m_areas[size_t(service)];
        // One word per entry from byte 4 on, so a payload of eight bytes writes two entries.
        // Entries past the end are dropped and do not enlarge the table, as setArea would.
        for (int k = 4, i = index; k + 1 < p.size(); k += 2, ++i)
            if (i < int(table.size()))
                table[size_t(i)] = std::int16_t(word(p, k));
        // Writing 1 to entry 44 clears the fault history to zeros but keeps its length, so service
        // 65 goes on sending the same number of bytes.
        if (service == 2 && index == 44 && word(p, 4) == 1)
            m_history.assign(m_history.size(), 0);
        break;
    }
    case 13:
        if (index < int(m_areas[2].size()))
            m_areas[2][size_t(index)] = std::int16_t(word(p, 4));
        break;
    case 14:
        if (index == 0)
            m_activeApplication = std::int16_t(word(p, 4));
        else if (index == 2)
            m_languageIndex = word(p, 4);
        break;
    case 22: {
        MonitoringDefinition d;
        const int count = word(p, 2);
        d.requestNumber = word(p, 4);
        d.interval = word(p, 6);
        // The announced count is cut to the items really present. The whole definition is
        // replaced, so a telegram without items ends the data telegrams.
        for (int i = 0; i < count && 9 + 2 * i < p.size(); ++i)
            d.items.push_back(std::int16_t(word(p, 8 + 2 * i)));
        m_monitoring = d;
        break;
    }
    case 45:
        m_files[6] = QString::fromLatin1(p.mid(2));
        break;
    default:
        break;
    }
    m_cv.notify_all();
}

void DriveSimulator::sendReply(QByteArray reply)
{
    int delay;
    {
        std::lock_guard lock(m_mutex);
        delay = m_faults.replyDelayMs;
    }
    if (delay > 0) {
        const simpty::PseudoTerminal::Waiting idle(m_terminal);
        // The delay holds up the reader thread, so nothing more is decoded meanwhile. It ends
        // early on a stop, and the reply is then dropped.
        std::unique_lock lock(m_mutex);
        platform::clock().waitFor(m_cv, lock, delay, [this] { return m_stop; });
        if (m_stop)
            return;
    }
    writeFrames(reply);
}

void DriveSimulator::writeFrames(const QByteArray& payload)
{
    int frames;
    bool bad;
    {
        std::lock_guard lock(m_mutex);
        frames = std::max(1, m_faults.replyFrames);
        bad = m_faults.badChecks > 0;
        if (bad)
            --m_faults.badChecks;
    }
    // Later frames repeat the two header bytes.
    const QByteArray header = payload.left(2);
    const QByteArray body = payload.mid(2);
    // Rounded up so that the frames hold the whole body: 10 bytes in 3 frames go as 4, 4 and 2.
    // With more frames than bytes, the last ones carry the header alone.
    const int chunk = std::max(1, int((body.size() + frames - 1) / frames));
    QByteArray bytes, good;
    for (int f = 0; f < frames; ++f) {
        const QByteArray framePayload = header + body.mid(f * chunk, chunk);
        const bool last = f == frames - 1;
        // A bad check goes into the last frame of a reply, and one is used up per reply, however
        // many frames it has.
        bytes += frame(framePayload, !last, bad && last);
        good += frame(framePayload, !last, false);
    }
    {
        // A negative acknowledgement gets the frames again, with a good check byte.
        std::lock_guard lock(m_mutex);
        m_lastSent = good;
    }
    sendRaw(bytes);
}

void DriveSimulator::sendRaw(const QByteArray& bytes)
{
    // Both threads and outside callers send, and this lock keeps their bytes from mixing. hangUp
    // takes it too, so the terminal is not closed in the middle of a write.
    std::lock_guard lock(m_writeMutex);
    if (!m_hungUp)
        m_terminal.write(bytes);
}

void DriveSimulator::sendFrame(const QByteArray& payload)
{
    sendRaw(frame(payload));
}

// Uses the sequence counter, the definition and the item values, so the caller holds m_mutex.
// Another request number can be given to send a telegram that does not match the definition.
QByteArray DriveSimulator::dataTelegram(std::optional<int> requestNumber)
{
    QByteArray p;
    p.append(classByte(0x80));
    p.append(char(28));
    appendWord(p, requestNumber.value_or(m_monitoring.requestNumber));
    for (std::int16_t item : m_monitoring.items)
        appendWord(p, std::uint16_t(itemValue(item)));
    return p;
}

void DriveSimulator::sendDataTelegram(std::optional<int> requestNumber)
{
    QByteArray p;
    {
        std::lock_guard lock(m_mutex);
        p = dataTelegram(requestNumber);
    }
    sendFrame(p);
}

void DriveSimulator::dataLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        const bool active = !m_monitoring.items.empty() && m_monitoring.interval > 0 && !m_dataPaused
            && !m_faults.silent && !m_hungUp;
        // Remembered because the wait below releases the lock and a new definition can arrive
        // meanwhile. The interval counts tenths of a second: 5 waits 500 ms.
        const int generation = m_monitoring.requestNumber;
        // Only a drive that sends data waits on the platform clock: an idle one must not move virtual
        // time on by itself.
        if (active)
            platform::clock().waitFor(m_cv, lock, m_monitoring.interval * 100, [this] { return m_stop; });
        else
            m_cv.wait_for(lock, std::chrono::milliseconds(5), [this] { return m_stop; });
        if (m_stop)
            return;
        // Everything is tested again after the wait. If the request number has changed, the loop
        // starts over, so the new definition gets its full interval before its first telegram.
        if (!active || m_monitoring.items.empty() || m_dataPaused || m_faults.silent || m_hungUp
            || generation != m_monitoring.requestNumber)
            continue;
        const QByteArray p = dataTelegram(std::nullopt);
        // Released while the frame is written, so the setters and the reader thread are not held
        // up by the line.
        lock.unlock();
        sendFrame(p);
        lock.lock();
    }
}

std::int16_t DriveSimulator::area(int a, int index) const
{
    std::lock_guard lock(m_mutex);
    const auto& t = m_areas[size_t(a)];
    return index >= 0 && index < int(t.size()) ? t[size_t(index)] : 0;
}

// An index past the end enlarges the table with zeros, which also opens the new entries to reads
// and writes over the line.
void DriveSimulator::setArea(int a, int index, std::int16_t value)
{
    std::lock_guard lock(m_mutex);
    auto& t = m_areas[size_t(a)];
    if (index >= int(t.size()))
        t.resize(size_t(index + 1), 0);
    t[size_t(index)] = value;
}

std::vector<std::int16_t> DriveSimulator::areaValues(int a) const
{
    std::lock_guard lock(m_mutex);
    return m_areas[size_t(a)];
}

// Takes the place of the table entry in data telegrams until the values are cleared; reads of the
// table itself still give the entry.
void DriveSimulator::setMonitoredValue(std::int16_t item, std::int16_t value)
{
    std::lock_guard lock(m_mutex);
    m_monitored[item] = value;
}

void DriveSimulator::clearMonitoredValues()
{
    std::lock_guard lock(m_mutex);
    m_monitored.clear();
}

void DriveSimulator::setApplications(const std::vector<Application>& applications)
{
    std::lock_guard lock(m_mutex);
    m_applications = applications;
}

void DriveSimulator::setActiveApplication(std::int16_t number)
{
    std::lock_guard lock(m_mutex);
    m_activeApplication = number;
}

std::int16_t DriveSimulator::activeApplication() const
{
    std::lock_guard lock(m_mutex);
    return m_activeApplication;
}

void DriveSimulator::setLanguages(const QStringList& names, int listAddress)
{
    std::lock_guard lock(m_mutex);
    m_languages = names;
    m_languageAddress = listAddress;
}

int DriveSimulator::languageIndex() const
{
    std::lock_guard lock(m_mutex);
    return m_languageIndex;
}

void DriveSimulator::setService19Value(int value)
{
    std::lock_guard lock(m_mutex);
    m_service19 = value;
}

void DriveSimulator::setDriveType(int powerCode, int voltageCode)
{
    std::lock_guard lock(m_mutex);
    m_powerCode = powerCode;
    m_voltageCode = voltageCode;
}

void DriveSimulator::setActiveFaults(const std::array<std::pair<int, int>, 3>& codesAndKinds)
{
    std::lock_guard lock(m_mutex);
    m_activeFaults = codesAndKinds;
}

void DriveSimulator::setFaultHistory(const std::vector<int>& codes)
{
    std::lock_guard lock(m_mutex);
    m_history = codes;
}

std::vector<int> DriveSimulator::faultHistory() const
{
    std::lock_guard lock(m_mutex);
    return m_history;
}

void DriveSimulator::setFaultText(int code, const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_faultTexts[code] = text;
}

void DriveSimulator::setTypeCode(const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_typeCode = text;
}

void DriveSimulator::setFile(int number, const QString& name)
{
    std::lock_guard lock(m_mutex);
    m_files[number] = name;
}

QString DriveSimulator::file(int number) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_files.find(number);
    return it == m_files.end() ? QString() : it->second;
}

void DriveSimulator::setFaults(const Faults& faults)
{
    std::lock_guard lock(m_mutex);
    m_faults = faults;
}

Faults DriveSimulator::faults() const
{
    std::lock_guard lock(m_mutex);
    return m_faults;
}

void DriveSimulator::setDataTelegramsPaused(bool paused)
{
    std::lock_guard lock(m_mutex);
    m_dataPaused = paused;
}

// The order matters: the flag stops new sends, the reader is woken and joined so that it no longer
// uses the terminal, and then the terminal is closed. The ticker thread runs on without sending
// until destruction. A second call does nothing.
void DriveSimulator::hangUp()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_hungUp)
            return;
        m_hungUp = true;
    }
    m_cv.notify_all();
    m_terminal.wake();
    if (m_reader.joinable())
        m_reader.join();
    std::lock_guard lock(m_writeMutex);
    m_terminal.hangUp();
}

MonitoringDefinition DriveSimulator::monitoring() const
{
    std::lock_guard lock(m_mutex);
    return m_monitoring;
}

std::vector<ReceivedPayload> DriveSimulator::payloads() const
{
    std::lock_guard lock(m_mutex);
    return m_payloads;
}

// Compares the service byte alone, so reads and writes of the same service number come back
// together, in the order received.
std::vector<QByteArray> DriveSimulator::payloadsOfService(int service) const
{
    std::lock_guard lock(m_mutex);
    std::vector<QByteArray> result;
    for (const auto& p : m_payloads)
        if (p.payload.size() > 1 && std::uint8_t(p.payload[1]) == service)
            result.push_back(p.payload);
    return result;
}

// The count is the total since the last clearPayloads, not the number still to come.
bool DriveSimulator::waitForPayloads(size_t count, int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return platform::clock().waitFor(m_cv, lock, milliseconds, [&] { return m_payloads.size() >= count; });
}

// Payloads and acknowledgement counts start again together, so they describe the same stretch of
// traffic.
void DriveSimulator::clearPayloads()
{
    std::lock_guard lock(m_mutex);
    m_payloads.clear();
    m_acks = 0;
    m_naks = 0;
}

int DriveSimulator::acknowledgementsReceived() const
{
    std::lock_guard lock(m_mutex);
    return m_acks;
}

int DriveSimulator::negativeAcknowledgementsReceived() const
{
    std::lock_guard lock(m_mutex);
    return m_naks;
}

} // namespace drivesim
