// The device side of the LonMark file transfer: request, position and status NVs, and data packets in
// windows of six, each window closed by a request that the other side answers.
#include "Device.h"

#include <algorithm>

namespace lonsim {

using namespace lonproto;

// Answers a file transfer as the device that holds the file. An open request starts a fresh
// m_transfer and records who asked; a position message sets the byte range, and for a read sends
// the first window at once. From then on a read is driven by onReply, which sends the next window
// or part of the last one again, and a write by onFileData, which passes packets to takeFileData.
// Status changes go through setFileStatus to the node that opened the transfer, addressed by
// toRequester. The fault switches bend single steps of this exchange.
Packet Device::toRequester() const
{
    Packet p;
    p.domain = m_transfer.domain;
    const int d = domainIndexFor(p.domain);
    if (d >= 0) {
        p.srcSubnet = domains[d].subnet;
        p.srcNode = domains[d].node();
    }
    p.format = AddressFormat::SubnetNode;
    p.dstSubnet = m_transfer.request.subnet;
    p.dstNode = m_transfer.request.node & 0x7F;
    return p;
}

// Stores the status in the NV before it decides whether to send, so a poll of the NV finds the new
// status even when quietFileStatus or a request without a subnet keeps the update off the network.
void Device::setFileStatus(std::uint8_t status)
{
    NvEntry* nv = fileStatusNv();
    if (!nv)
        return;
    if (nv->value.empty())
        nv->value.resize(std::max<std::uint8_t>(nv->size, 1), 0);
    nv->value[0] = status;
    if (m_transfer.request.subnet == 0 || faults.quietFileStatus)
        return;
    Packet p = toRequester();
    p.apdu = nvApdu({nv->selector(), false, nv->value});
    sendMessage(p, Service::Unacknowledged);
}

void Device::onFileRequest(const Bytes& value, const Packet& in)
{
    auto r = decodeFileRequest(value);
    if (!r)
        return;
    switch (r->request) {
    case kFileOpenWrite:
    case kFileOpenRead:
    case kFileOpenSequentialWrite: {
        // A new open discards whatever was under way, including an awaited reply and a held
        // packet. The request and domain are set before the first setFileStatus, which takes its
        // destination from them.
        m_transfer = Transfer{};
        m_transfer.request = *r;
        m_transfer.domain = in.domain;
        // Refusing an unknown index here lets the later files[fileIndex] look up an existing file
        // instead of creating one.
        if (!files.count(r->fileIndex)) {
            setFileStatus(kFileClosed);
            return;
        }
        if (r->request == kFileOpenSequentialWrite) {
            m_transfer.mode = Transfer::SequentialWrite;
            // A sequential write needs no position message: it counts as positioned from the
            // start, so takeFileData accepts data right after the open.
            m_transfer.positioned = true;
            m_transfer.length = static_cast<std::uint32_t>(files[r->fileIndex].size());
            setFileStatus(kFilePositioned);
        } else {
            m_transfer.mode = r->request == kFileOpenRead ? Transfer::Read : Transfer::Write;
            setFileStatus(kFileOpen);
        }
        break;
    }
    case kFileClose:
        // The refused close leaves the mode alone, so the transfer stays open and the close can be
        // tried again; an abort does not look at this fault.
        if (faults.refuseClose) {
            setFileStatus(kFileRefused);
            return;
        }
        m_transfer.mode = Transfer::None;
        setFileStatus(kFileClosed);
        break;
    case kFileAbort:
        m_transfer.mode = Transfer::None;
        setFileStatus(kFileClosed);
        break;
    default:
        break;
    }
}

void Device::onFilePosition(const Bytes& value, const Packet&)
{
    auto pos = decodeFilePosition(value);
    if (!pos || m_transfer.mode == Transfer::None)
        return;
    // Counts down, so a value of 2 refuses two positions and accepts the third.
    if (faults.refuseFilePositions > 0) {
        --faults.refuseFilePositions;
        setFileStatus(kFileRefused);
        return;
    }
    m_transfer.offset = pos->offset;
    m_transfer.length = pos->length;
    m_transfer.positioned = true;
    // Every position starts again at window 0, packet 0. Clearing finished matters after a
    // completed write, as takeFileData ignores data while it is set.
    m_transfer.window = 0;
    m_transfer.expectedPacket = 0;
    m_transfer.dropped = false;
    m_transfer.reordered = false;
    m_transfer.finished = false;
    m_transfer.lastSent = false;
    setFileStatus(kFilePositioned);
    if (m_transfer.mode == Transfer::Read)
        sendReadWindow();
}

// Sends the current window from packet number from on; the packets before it are counted in
// windowPackets but not built.
void Device::sendReadWindow(int from)
{
    const Bytes& file = files[m_transfer.request.fileIndex];
    // The range is cut at the end of the file: with 100 bytes, offset 40 and length 200, end is
    // 100 and total 60. The sum is made in size_t before the cut to 32 bits.
    const std::uint32_t end = static_cast<std::uint32_t>(
        std::min<std::size_t>(file.size(), static_cast<std::size_t>(m_transfer.offset) + m_transfer.length));
    const std::uint32_t total = m_transfer.offset < end ? end - m_transfer.offset : 0;
    struct Out {
        Bytes apdu;
        bool closes;
    };
    std::vector<Out> window;
    m_transfer.windowPackets = 0;
    for (int p = 0; p < kFilePacketsPerWindow; ++p) {
        ++m_transfer.windowPackets;
        if (p < from)
            continue;
        // Packets count on across windows: window 2, packet 3 is packet 2 * 6 + 3 = 15 of the
        // transfer.
        const std::uint32_t start = (m_transfer.window * kFilePacketsPerWindow + p) * kFilePacketData;
        if (start > total)
            break;
        const std::uint32_t n = std::min<std::uint32_t>(kFilePacketData, total - start);
        // The second byte holds the window modulo 16 in its high half and the packet in its low
        // half: window 17, packet 3 gives 0x13.
        Bytes apdu{kFileDataCode, static_cast<std::uint8_t>(((m_transfer.window % 16) << 4) | p)};
        apdu.insert(apdu.end(), file.begin() + m_transfer.offset + start, file.begin() + m_transfer.offset + start + n);
        // A short packet marks the end. When total is an exact multiple of kFilePacketData the
        // loop therefore sends one more packet with no data; after six full packets that one opens
        // the next window.
        const bool last = n < kFilePacketData;
        window.push_back({std::move(apdu), last || p == kFilePacketsPerWindow - 1});
        if (last) {
            m_transfer.lastSent = true;
            break;
        }
    }
    if (from > 0) {
        // Sent again from where the reader asked: no faults the second time.
        for (Out& o : window) {
            Packet p = toRequester();
            p.apdu = o.apdu;
            if (o.closes)
                m_transfer.awaitedTransaction = sendMessage(p, Service::Request);
            else
                sendMessage(p, Service::Unacknowledged);
        }
        return;
    }
    if (faults.reorderFilePackets && window.size() > 2)
        std::swap(window[1], window[2]);
    for (Out& o : window) {
        Packet p = toRequester();
        p.apdu = o.apdu;
        // Drops the chosen packet once per window. The closing packet is exempt, since the reply
        // to it is what moves the transfer on.
        if (faults.dropFilePacket == (o.apdu[1] & 0x0F) && !o.closes && !m_transfer.dropped) {
            m_transfer.dropped = true;
            continue;
        }
        if (o.closes)
            m_transfer.awaitedTransaction = sendMessage(p, Service::Request);
        else
            sendMessage(p, Service::Unacknowledged);
    }
}

void Device::onReply(const Packet& in)
{
    if (m_transfer.mode != Transfer::Read || !m_transfer.awaitedTransaction || in.pdu != PduFormat::Session
        || in.transaction != *m_transfer.awaitedTransaction)
        return;
    // Cleared before anything is sent, because sendReadWindow stores the transaction of its own
    // closing packet here. A repeat of the same reply finds nothing awaited.
    m_transfer.awaitedTransaction.reset();
    // The reader answers with the number of packets it has; fewer means "again from there".
    if (in.apdu.size() >= 2 && in.apdu[1] < m_transfer.windowPackets) {
        // After six packets and an answer of 2, packets 2 to 5 go out again; lastSent is set anew
        // if the end is among them.
        m_transfer.lastSent = false;
        sendReadWindow(in.apdu[1]);
        return;
    }
    if (m_transfer.lastSent) {
        m_transfer.finished = true;
        setFileStatus(kFileOpen);
        return;
    }
    ++m_transfer.window;
    m_transfer.dropped = false;
    sendReadWindow();
}

std::optional<Bytes> Device::onFileData(const Packet& in)
{
    const bool writing = m_transfer.mode == Transfer::Write || m_transfer.mode == Transfer::SequentialWrite;
    // Holds back packet 1 once per window until the next packet has been handled, so 0, 1, 2 is
    // taken as 0, 2, 1. Packet 2 is then out of turn and not stored, and the closing answer asks
    // for it again. Requests are not held, as they need their answer now.
    if (writing && in.apdu.size() >= 2 && faults.reorderFilePackets && in.pdu != PduFormat::Session
        && (in.apdu[1] & 0x0F) == 1 && !m_transfer.reordered) {
        m_transfer.reordered = true;
        m_transfer.heldBack = in;
        return std::nullopt;
    }
    std::optional<Bytes> answer = takeFileData(in);
    if (m_transfer.heldBack) {
        const Packet held = *m_transfer.heldBack;
        m_transfer.heldBack.reset();
        takeFileData(held);
    }
    return answer;
}

std::optional<Bytes> Device::takeFileData(const Packet& in)
{
    const bool writing = m_transfer.mode == Transfer::Write || m_transfer.mode == Transfer::SequentialWrite;
    if (!writing || !m_transfer.positioned || m_transfer.finished || in.apdu.size() < 2)
        return std::nullopt;
    const int w = in.apdu[1] >> 4;
    const int p = in.apdu[1] & 0x0F;
    const std::size_t n = std::min<std::size_t>(in.apdu.size() - 2, kFilePacketData);
    // Only the next packet in order is stored. Anything after a gap is ignored, so expectedPacket
    // is both the count received and the place to resume.
    bool take = w == static_cast<int>(m_transfer.window % 16) && p == m_transfer.expectedPacket;
    if (take && p == faults.dropFilePacket && !m_transfer.dropped) {
        m_transfer.dropped = true;
        take = false;
    }
    const bool last = n < kFilePacketData;
    if (take) {
        Bytes& file = files[m_transfer.request.fileIndex];
        const std::size_t at = m_transfer.offset + (m_transfer.window * kFilePacketsPerWindow + p) * kFilePacketData;
        // A write past the end grows the file, with zeros in any gap before the new data.
        if (file.size() < at + n)
            file.resize(at + n, 0);
        std::copy(in.apdu.begin() + 2, in.apdu.begin() + 2 + static_cast<long>(n), file.begin() + static_cast<long>(at));
        ++m_transfer.expectedPacket;
    }
    if (in.pdu != PduFormat::Session)
        return std::nullopt;
    // The answer says how many packets of this window arrived and where to go on from.
    Bytes response{static_cast<std::uint8_t>(m_transfer.expectedPacket), static_cast<std::uint8_t>(m_transfer.expectedPacket)};
    if (take && last) {
        m_transfer.finished = true;
        setFileStatus(m_transfer.mode == Transfer::SequentialWrite ? kFilePositioned : kFileOpen);
    } else if (take && p == kFilePacketsPerWindow - 1) {
        // The response was built before this reset, so it still reports six packets for the full
        // window.
        ++m_transfer.window;
        m_transfer.expectedPacket = 0;
        m_transfer.dropped = false;
        m_transfer.reordered = false;
    }
    return response;
}

} // namespace lonsim
