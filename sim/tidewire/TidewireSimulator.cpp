#include "TidewireSimulator.h"

#include "Clock.h"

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
    if (m_terminal.isOpen())
        m_thread = std::thread(&TidewireSimulator::run, this);
}

TidewireSimulator::~TidewireSimulator()
{
    if (m_thread.joinable()) {
        m_terminal.wake();
        m_thread.join();
    }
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
    bool handled = false;
    std::optional<QByteArray> fromNetwork = networkAnswer(f, handled);
    if (handled)
        return fromNetwork;
    if (std::optional<QByteArray> fromNode = nodeAnswer(f))
        return fromNode;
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
        recordModemCommand(f);
        return QByteArray(1, char(0x3D));
    default:
        break;
    }
    if (code == 0x7D)
        recordModemCommand(f);
    if (code >= 0x60 && code <= 0x7F)
        return QByteArray(1, char(code - 0x40));
    if (code >= 0x50 && code <= 0x5F)
        return QByteArray(1, char(code - 0x20));
    return std::nullopt;
}

void TidewireSimulator::recordModemCommand(const QByteArray& f)
{
    const int count = std::uint8_t(f[8]) - 1;
    const QByteArray data = f.mid(kRequestCode + 1, count);
    if (data.size() < 3 || data[0] != 1)
        return;
    std::lock_guard lock(m_fileMutex);
    m_modem.code = std::uint8_t(f[kRequestCode]);
    m_modem.address = f.mid(9, 11);
    if (data[1] == 10 && data.size() >= 4) {
        m_modem.configLength = std::uint8_t(data[2]);
        m_modem.configString = data.mid(4);
    } else if (data[1] == 13) {
        m_modem.hangupTimer = std::uint8_t(data[2]);
    }
}

TidewireSimulator::ModemSettings TidewireSimulator::modemSettings() const
{
    std::lock_guard lock(m_fileMutex);
    return m_modem;
}

void TidewireSimulator::writeAll(const QByteArray& bytes)
{
    std::lock_guard lock(m_writeMutex);
    const QByteArray sent = m_lineFault ? m_lineFault(bytes) : bytes;
    if (!sent.isEmpty())
        m_terminal.write(sent);
}

void TidewireSimulator::setLineFault(LineFault fault)
{
    std::lock_guard lock(m_writeMutex);
    m_lineFault = std::move(fault);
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
    if (frame.size() > 6 && (std::uint8_t(frame[3]) & 0x80) && handleMultiPacket(frame))
        return;
    std::optional<QByteArray> answer = responder ? responder(frame) : builtInAnswer(frame);
    if (answer)
        sendResponse(std::uint8_t(frame[3]) | kInTransaction, *answer);
}

TidewireSimulator::Node TidewireSimulator::node() const
{
    std::lock_guard lock(m_fileMutex);
    return m_node;
}

void TidewireSimulator::setNode(const Node& node)
{
    std::lock_guard lock(m_fileMutex);
    m_node = node;
}

std::vector<TidewireSimulator::NetworkNode> TidewireSimulator::networkNodes() const
{
    std::lock_guard lock(m_fileMutex);
    return m_network;
}

void TidewireSimulator::setNetworkNodes(const std::vector<NetworkNode>& nodes)
{
    std::lock_guard lock(m_fileMutex);
    m_network = nodes;
}

void TidewireSimulator::pressServicePin(const NetworkNode& node)
{
    sendUnasked(0x7F, node.neuronId.leftJustified(6, '\0', true) + node.programId.leftJustified(8, '\0', true));
}

std::optional<QByteArray> TidewireSimulator::networkAnswer(const QByteArray& f, bool& handled)
{
    handled = false;
    const std::uint8_t code = std::uint8_t(f[kRequestCode]);
    const std::uint8_t type = std::uint8_t(f[9]);
    const QByteArray target = type == 2 ? f.mid(14, 6) : QByteArray();
    const int first = kRequestCode + 1 < f.size() - 1 ? std::uint8_t(f[kRequestCode + 1]) : 0;
    std::lock_guard lock(m_fileMutex);
    if (m_network.empty())
        return std::nullopt;
    NetworkNode* addressed = nullptr;
    for (NetworkNode& n : m_network)
        if (!target.isEmpty() && n.neuronId == target)
            addressed = &n;
    switch (code) {
    case 0x62: // respond to query: every node by broadcast, one by its Neuron ID
        for (NetworkNode& n : m_network)
            if (type == 3 || &n == addressed)
                n.respondsToQuery = first != 0;
        handled = type == 3 || addressed;
        return QByteArray(1, char(0x22));
    case 0x61: // query ID
        handled = type == 3;
        if (first == 1)
            for (const NetworkNode& n : m_network)
                if (n.respondsToQuery)
                    return QByteArray(1, char(0x21)) + n.neuronId + n.programId;
        return std::nullopt;
    case 0x51: { // query status of a node
        if (!addressed)
            return std::nullopt;
        handled = true;
        QByteArray answer(1, char(0x31));
        answer.append(QByteArray(10, '\0'));
        answer.append(char(0x02));
        answer.append(char(addressed->nodeState));
        answer.append(char(0x10));
        answer.append(char(0x00));
        answer.append(char(0x03));
        return answer;
    }
    case 0x6A: // query domain of a node
        if (!addressed)
            return std::nullopt;
        handled = true;
        return QByteArray(1, char(0x2A)) + (first == 0 ? addressed->domain : QByteArray(15, '\0'));
    case 0x6D: { // read memory of a node: its read-only data (Neuron ID at 0, program ID at 13)
        if (!addressed || first != 1)
            return std::nullopt;
        handled = true;
        const int count = std::uint8_t(f[8]) - 1;
        const QByteArray data = f.mid(kRequestCode + 1, count);
        const int at = data.size() >= 4 ? (std::uint8_t(data[1]) << 8) | std::uint8_t(data[2]) : 0;
        const int length = data.size() >= 4 ? std::uint8_t(data[3]) : 0;
        QByteArray readOnly = addressed->neuronId.leftJustified(13, '\0', true) + addressed->programId;
        return QByteArray(1, char(0x2D)) + readOnly.leftJustified(at + length, '\0').mid(at, length);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> TidewireSimulator::nodeAnswer(const QByteArray& f)
{
    const std::uint8_t code = std::uint8_t(f[kRequestCode]);
    const int count = std::uint8_t(f[8]) - 1;
    if (count < 0 || kRequestCode + 1 + count > f.size() - 1)
        return std::nullopt;
    const QByteArray data = f.mid(kRequestCode + 1, count);
    auto at = [&](int i) { return i < data.size() ? int(std::uint8_t(data[i])) : 0; };
    std::lock_guard lock(m_fileMutex);
    Node& n = m_node;
    if (code & 0x80) { // NV update by selector
        n.bySelector[((code & 0x3F) << 8) | at(0)] = data.mid(1);
        return QByteArray(1, '\0');
    }
    switch (code) {
    case 0x73: { // fetch NV
        auto it = n.nvValues.find(at(0));
        if (it == n.nvValues.end())
            return QByteArray(1, char(0x13));
        return QByteArray(1, char(0x33)) + char(at(0)) + it->second;
    }
    case 0x68: { // query NV configuration
        auto it = n.nvConfigs.find(at(0));
        QByteArray entry = it == n.nvConfigs.end() ? QByteArray() : it->second;
        if (entry.isEmpty()) {
            const int selector = 0x3FFF - at(0);
            entry = QByteArray(1, char(selector >> 8)) + char(selector) + char(0x0F);
        }
        return QByteArray(1, char(0x28)) + entry;
    }
    case 0x6B: // update NV configuration
        n.nvConfigs[at(0)] = data.mid(1, 3);
        return QByteArray(1, char(0x2B));
    case 0x6A: // query domain
        if (at(0) > 1)
            return QByteArray(1, char(0x0A));
        return QByteArray(1, char(0x2A)) + n.domains[at(0)];
    case 0x63: // update domain
        if (data.size() < 16 || at(0) > 1)
            return QByteArray(1, char(0x03));
        n.domains[at(0)] = data.mid(1, 15);
        return QByteArray(1, char(0x23));
    case 0x67: { // query address
        auto it = n.addresses.find(at(0));
        return QByteArray(1, char(0x27)) + (it == n.addresses.end() ? QByteArray(5, '\0') : it->second);
    }
    case 0x66: // update address
        n.addresses[at(0)] = data.mid(1, 5);
        return QByteArray(1, char(0x26));
    case 0x6D: { // read memory
        const int address = (at(1) << 8) | at(2);
        return QByteArray(1, char(0x2D)) + n.memory.mid(address, at(3));
    }
    case 0x6E: { // write memory
        const int address = (at(1) << 8) | at(2);
        const QByteArray bytes = data.mid(5, at(3));
        n.memory.replace(address, bytes.size(), bytes);
        return QByteArray(1, char(0x2E));
    }
    default:
        return std::nullopt;
    }
}

void TidewireSimulator::setFile(int index, const QByteArray& content)
{
    std::lock_guard lock(m_fileMutex);
    m_files[index] = content;
}

QByteArray TidewireSimulator::file(int index) const
{
    std::lock_guard lock(m_fileMutex);
    auto it = m_files.find(index);
    return it == m_files.end() ? QByteArray() : it->second;
}

void TidewireSimulator::setFileFaults(const FileFaults& faults)
{
    std::lock_guard lock(m_fileMutex);
    m_fileFaults = faults;
}

int TidewireSimulator::fileTransfers() const
{
    std::lock_guard lock(m_fileMutex);
    return m_fileTransfers;
}

std::vector<std::pair<int, int>> TidewireSimulator::clearedSelectors() const
{
    std::lock_guard lock(m_fileMutex);
    return m_cleared;
}

namespace {

constexpr int kPacket = 192;
constexpr int kWindowsPerBlock = 8;

int packetOffset(int block, int window, int packet)
{
    return block * kWindowsPerBlock * 2 * kPacket + window * 2 * kPacket + packet * kPacket;
}

int word(const QByteArray& f, int at)
{
    return (std::uint8_t(f[at]) << 8) | std::uint8_t(f[at + 1]);
}

} // namespace

void TidewireSimulator::sendMultiPacket(std::uint8_t service, std::uint8_t flags, const QByteArray& data, bool last)
{
    QByteArray body;
    body.append(char(kLinkByte));
    body.append(char(m_transfer.txn | kInTransaction | (last ? 0x20 : 0)));
    body.append(char(service));
    body.append(char(flags));
    body.append(data);
    writeAll(makeFrame(body));
}

void TidewireSimulator::sendUploadPacket(int block, int window, int packet, bool stray)
{
    const QByteArray& content = m_files[m_transfer.file];
    const int at = packetOffset(block, window, packet);
    const int rest = m_transfer.length - at;
    const bool last = rest <= kPacket;
    const int n = last ? std::max(rest, 0) : kPacket;
    QByteArray data = stray ? QByteArray(n, char(0xEE)) : content.mid(int(m_transfer.offset) + at, n);
    data = data.leftJustified(n, '\0');
    const bool ask = packet == 1 || last;
    sendMultiPacket(std::uint8_t(m_transfer.kind << 4), std::uint8_t((ask ? 0x80 : 0) | (window << 3) | packet), data);
}

void TidewireSimulator::sendUploadWindow(int from)
{
    for (int p = from; p < 2; ++p) {
        sendUploadPacket(m_transfer.block, m_transfer.window, p);
        if (m_transfer.length - packetOffset(m_transfer.block, m_transfer.window, p) <= kPacket)
            break;
    }
}

bool TidewireSimulator::handleMultiPacket(const QByteArray& f)
{
    std::lock_guard lock(m_fileMutex);
    const std::uint8_t service = std::uint8_t(f[4]);
    const std::uint8_t flags = std::uint8_t(f[5]);
    if ((service & 0x0F) == 1 && (service >> 4) >= 1 && (service >> 4) <= 4 && f.size() > 22) {
        if (service == 0x41) { // clear selectors
            m_transfer = Transfer{};
            m_transfer.kind = 4;
            m_transfer.txn = std::uint8_t(f[3]) & 0x9F;
            const int first = word(f, 22), last = word(f, 24);
            m_cleared.emplace_back(first, last);
            const int middle = (first + last) / 2;
            sendMultiPacket(0x40, 0x00, QByteArray(1, '\0') + char(middle >> 8) + char(middle));
            sendMultiPacket(0x40, 0x00, QByteArray(1, char(0xFF)) + char(last >> 8) + char(last), true);
            return true;
        }
        if (f.size() < 68)
            return false;
        if (m_fileFaults.silentInit)
            return true;
        m_transfer = Transfer{};
        m_transfer.kind = service >> 4;
        m_transfer.txn = std::uint8_t(f[3]) & 0x9F;
        m_transfer.file = std::uint8_t(f[27]);
        m_transfer.offset = std::uint32_t(word(f, 56)) << 16 | std::uint32_t(word(f, 58));
        m_transfer.length = word(f, 60);
        const bool known = m_files.count(m_transfer.file) != 0;
        const bool ok = known && !m_fileFaults.failInit;
        sendMultiPacket(std::uint8_t(m_transfer.kind << 4), 0xC0, QByteArray(1, char(ok ? 0 : 1)));
        if (!ok) {
            m_transfer.done = true;
            return true;
        }
        ++m_fileTransfers;
        QByteArray& content = m_files[m_transfer.file];
        if (m_transfer.kind == 1 && content.size() < int(m_transfer.offset) + m_transfer.length)
            content = content.leftJustified(int(m_transfer.offset) + m_transfer.length, '\0');
        if (m_transfer.kind != 1)
            sendUploadWindow(0);
        return true;
    }
    if (m_transfer.done || m_transfer.kind == 0)
        return false;
    auto closePacket = [&] {
        m_transfer.done = true;
        if (!m_fileFaults.noClose)
            sendMultiPacket(std::uint8_t(m_transfer.kind << 4), 0x00,
                            QByteArray(1, char(m_fileFaults.failClose ? 0x20 : 0x10)));
    };
    if (m_transfer.kind == 1 && service == 0x10 && flags != 0xC0) { // download data
        const int w = (flags >> 3) & 7, p = flags & 7;
        const bool ask = flags & 0x80;
        const int n = std::uint8_t(f[0]) - 5;
        const int previous = (m_transfer.window + kWindowsPerBlock - 1) % kWindowsPerBlock;
        bool take = w == m_transfer.window && p == m_transfer.expected;
        if (take && m_fileFaults.dropPacket && !m_transfer.dropped && m_transfer.block == 0 && w == 1 && p == 0) {
            m_transfer.dropped = true;
            take = false;
        }
        const int at = packetOffset(m_transfer.block, w, p);
        bool last = false;
        if (take) {
            QByteArray& content = m_files[m_transfer.file];
            const int n2 = std::min(n, m_transfer.length - at);
            content.replace(int(m_transfer.offset) + at, n2, f.mid(6, n2));
            ++m_transfer.expected;
            last = at + n >= m_transfer.length;
        }
        if (!ask)
            return true;
        if (!take && w == previous && m_transfer.expected == 0) {
            sendMultiPacket(0x10, 0xC0, QByteArray(1, char(2))); // answer lost: the window is in
            return true;
        }
        sendMultiPacket(0x10, 0xC0, QByteArray(1, char(m_transfer.expected)));
        if (last) {
            closePacket();
        } else if (m_transfer.expected == 2) {
            m_transfer.expected = 0;
            if (++m_transfer.window == kWindowsPerBlock) {
                m_transfer.window = 0;
                ++m_transfer.block;
            }
        }
        return true;
    }
    if ((m_transfer.kind == 2 || m_transfer.kind == 3) && service == (m_transfer.kind << 4) && flags == 0xC0) {
        const int number = std::uint8_t(f[6]);
        const int start = packetOffset(m_transfer.block, m_transfer.window, 0);
        const bool lastWindow = m_transfer.length - start <= 2 * kPacket;
        const int count = lastWindow ? (m_transfer.length - start > kPacket ? 2 : 1) : 2;
        if (number < count) {
            sendUploadWindow(number);
            return true;
        }
        if (lastWindow) {
            if (m_transfer.kind == 2)
                closePacket();
            m_transfer.done = true;
            return true;
        }
        const int acked = m_transfer.window;
        if (++m_transfer.window == kWindowsPerBlock) {
            m_transfer.window = 0;
            ++m_transfer.block;
        }
        if (m_fileFaults.repeatWindow && !m_transfer.repeated && acked == 1 && m_transfer.block == 0) {
            m_transfer.repeated = true;
            sendUploadPacket(0, 0, 0);
            sendUploadPacket(0, 0, 1);
        }
        if (m_fileFaults.strayWindow)
            sendUploadPacket(m_transfer.block, (m_transfer.window + 1) % kWindowsPerBlock, 0, true);
        sendUploadWindow(0);
        return true;
    }
    return false;
}

void TidewireSimulator::run()
{
    QByteArray pending;
    m_terminal.readUntilWoken([&](const QByteArray& bytes) {
        pending.append(bytes);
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
    });
}

} // namespace tidewiresim
