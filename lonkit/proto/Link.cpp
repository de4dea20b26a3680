// Link layer: CN/IP framing, the in-process channel and the UDP carrier.
#include "Link.h"

#include "Clock.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <random>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace lonproto {

namespace {

void put16(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v >> 16));
    put16(out, static_cast<std::uint16_t>(v));
}

std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
std::uint32_t get32(const std::uint8_t* p) { return (static_cast<std::uint32_t>(get16(p)) << 16) | get16(p + 2); }

std::optional<sockaddr_in> resolve(const UdpEndpoint& e)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(e.port);
    if (inet_pton(AF_INET, e.host.c_str(), &a.sin_addr) == 1)
        return a;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(e.host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    a.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return a;
}

std::vector<std::uint8_t> image(const sockaddr_in& a)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&a);
    return {p, p + sizeof a};
}

} // namespace

namespace {

Bytes header(std::uint8_t packetType, std::size_t payloadSize, std::uint32_t session, std::uint32_t sequence,
             std::uint32_t timeStamp)
{
    Bytes out;
    out.reserve(kCnIpHeaderSize + payloadSize);
    put16(out, static_cast<std::uint16_t>(kCnIpHeaderSize + payloadSize));
    out.push_back(1); // version
    out.push_back(packetType);
    out.push_back(0); // no extended header
    out.push_back(0); // ISO/IEC 14908-1 payload
    put16(out, 0);    // vendor code
    put32(out, session);
    put32(out, sequence);
    put32(out, timeStamp);
    return out;
}

} // namespace

Bytes encodeCnIp(const Bytes& lonPacket, std::uint32_t session, std::uint32_t sequence, std::uint32_t timeStamp)
{
    Bytes out = header(0x01, lonPacket.size(), session, sequence, timeStamp);
    out.insert(out.end(), lonPacket.begin(), lonPacket.end());
    return out;
}

Bytes encodeCnIpControl(std::uint8_t packetType, std::uint32_t session, std::uint32_t sequence,
                        std::uint32_t timeStamp)
{
    return header(packetType, 0, session, sequence, timeStamp);
}

std::optional<Bytes> decodeCnIp(const std::uint8_t* data, std::size_t size, CnIpHeader* header)
{
    if (size < kCnIpHeaderSize)
        return std::nullopt;
    CnIpHeader h;
    h.length = get16(data);
    h.version = data[2];
    h.packetType = data[3];
    h.extendedHeaderSize = data[4];
    h.protocolFlags = data[5];
    h.vendorCode = get16(data + 6);
    h.session = get32(data + 8);
    h.sequence = get32(data + 12);
    h.timeStamp = get32(data + 16);
    if (h.length != size || h.version != 1 || h.packetType != 0x01 || h.protocolFlags != 0)
        return std::nullopt;
    const std::size_t start = kCnIpHeaderSize + 4u * h.extendedHeaderSize;
    if (start >= size)
        return std::nullopt;
    if (header)
        *header = h;
    return Bytes(data + start, data + size);
}

void Link::setReceiver(Receiver receiver)
{
    std::lock_guard lock(m_receiverMutex);
    m_receiver = receiver ? std::make_shared<Receiver>(std::move(receiver)) : nullptr;
}

void Link::deliver(const Bytes& packet)
{
    std::shared_ptr<Receiver> receiver;
    {
        std::lock_guard lock(m_receiverMutex);
        receiver = m_receiver;
    }
    if (receiver)
        (*receiver)(packet);
}

// ---------------------------------------------------------------------------------------------------

class InProcessChannel::Port : public Link {
public:
    explicit Port(InProcessChannel* channel) : m_channel(channel) {}
    ~Port() override
    {
        if (m_channel)
            m_channel->detach(this);
    }
    void send(const Bytes& packet) override
    {
        if (m_channel)
            m_channel->carry(this, packet);
    }
    void hear(const Bytes& packet) { deliver(packet); }
    InProcessChannel* m_channel;
};

InProcessChannel::InProcessChannel() = default;

InProcessChannel::~InProcessChannel()
{
    std::lock_guard lock(m_mutex);
    for (Port* p : m_ports)
        p->m_channel = nullptr;
}

std::unique_ptr<Link> InProcessChannel::createPort()
{
    auto port = std::make_unique<Port>(this);
    std::lock_guard lock(m_mutex);
    m_ports.push_back(port.get());
    return port;
}

void InProcessChannel::carry(Port* from, const Bytes& packet)
{
    std::vector<Port*> ports;
    {
        std::lock_guard lock(m_mutex);
        ports = m_ports;
    }
    ++m_packets;
    for (Port* p : ports)
        if (p != from)
            p->hear(packet);
}

void InProcessChannel::detach(Port* port)
{
    std::lock_guard lock(m_mutex);
    m_ports.erase(std::remove(m_ports.begin(), m_ports.end(), port), m_ports.end());
}

// ---------------------------------------------------------------------------------------------------

std::vector<UdpEndpoint> parseEndpoints(const std::string& text)
{
    std::vector<UdpEndpoint> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(";,", start);
        if (end == std::string::npos)
            end = text.size();
        std::string item = text.substr(start, end - start);
        item.erase(std::remove_if(item.begin(), item.end(), [](char c) { return c == ' ' || c == '\t'; }), item.end());
        if (!item.empty()) {
            UdpEndpoint e;
            const auto colon = item.rfind(':');
            if (colon != std::string::npos) {
                e.host = item.substr(0, colon);
                const long port = std::strtol(item.c_str() + colon + 1, nullptr, 10);
                if (port > 0 && port < 65536)
                    e.port = static_cast<std::uint16_t>(port);
            } else {
                e.host = item;
            }
            out.push_back(e);
        }
        start = end + 1;
    }
    return out;
}

UdpLink::UdpLink(UdpEndpoint bind, std::vector<UdpEndpoint> members, bool learnMembers, bool callerReceives)
    : m_bind(std::move(bind)), m_configured(std::move(members)), m_learn(learnMembers), m_callerReceives(callerReceives)
{
    std::random_device rd;
    m_session = rd();
}

UdpLink::~UdpLink() { close(); }

bool UdpLink::open(std::string* error)
{
    auto fail = [&](const std::string& text) {
        if (error)
            *error = text + ": " + std::strerror(errno);
        close();
        return false;
    };
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return fail("socket");
    auto bindAddress = resolve(m_bind);
    if (!bindAddress)
        return fail("address " + m_bind.host);
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&*bindAddress), sizeof *bindAddress) != 0)
        return fail("bind " + m_bind.host + ":" + std::to_string(m_bind.port));
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&bound), &len);
    m_localPort = ntohs(bound.sin_port);
    for (const auto& e : m_configured)
        if (auto a = resolve(e))
            m_members.push_back(image(*a));
    if (m_callerReceives) {
        m_poll = ::epoll_create1(EPOLL_CLOEXEC);
        m_stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event socketEvent{}, stopEvent{};
        socketEvent.events = EPOLLIN;
        socketEvent.data.fd = m_socket;
        stopEvent.events = EPOLLIN;
        stopEvent.data.fd = m_stop;
        if (m_poll < 0 || m_stop < 0 || ::epoll_ctl(m_poll, EPOLL_CTL_ADD, m_socket, &socketEvent) != 0
            || ::epoll_ctl(m_poll, EPOLL_CTL_ADD, m_stop, &stopEvent) != 0)
            return fail("epoll");
        // A caller waits in one receive at a time, never longer than this, and then looks at the time.
        const timeval step{0, 1000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &step, sizeof step);
    }
    m_stopping = false;
    m_thread = std::thread([this] { m_callerReceives ? pollLoop() : receiveLoop(); });
    return true;
}

void UdpLink::close()
{
    if (m_thread.joinable()) {
        // Shutting the socket down wakes the receive waiting in the kernel, the stop event the wait
        // for the socket; the thread then sees the stop.
        m_stopping = true;
        if (m_stop >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
        } else {
            ::shutdown(m_socket, SHUT_RDWR);
        }
        m_thread.join();
    }
    for (int* fd : {&m_socket, &m_poll, &m_stop}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void UdpLink::send(const Bytes& packet)
{
    if (m_socket < 0)
        return;
    const auto stamp = static_cast<std::uint32_t>(platform::clock().tickCount());
    sendToMembers(encodeCnIp(packet, m_session, ++m_sequence, stamp));
}

void UdpLink::sendToMembers(const Bytes& frame)
{
    std::vector<std::vector<std::uint8_t>> members;
    {
        std::lock_guard lock(m_membersMutex);
        members = m_members;
    }
    for (const auto& m : members)
        sendTo(frame, m);
}

void UdpLink::sendTo(const Bytes& frame, const std::vector<std::uint8_t>& member)
{
    ::sendto(m_socket, frame.data(), frame.size(), 0, reinterpret_cast<const sockaddr*>(member.data()),
             static_cast<socklen_t>(member.size()));
}

bool UdpLink::probe(int milliseconds)
{
    if (m_socket < 0)
        return false;
    {
        std::lock_guard lock(m_probeMutex);
        m_answered = false;
    }
    const auto stamp = static_cast<std::uint32_t>(platform::clock().tickCount());
    sendToMembers(encodeCnIpControl(kCnIpStatusRequest, m_session, ++m_sequence, stamp));
    std::unique_lock lock(m_probeMutex);
    return platform::clock().waitFor(m_probeAnswer, lock, milliseconds, [this] { return m_answered; });
}

bool UdpLink::handleControl(const std::uint8_t* data, std::size_t size, const sockaddr_in& from)
{
    if (size < kCnIpHeaderSize || data[2] != 1 || get16(data) != size)
        return false;
    if (data[3] == kCnIpStatusRequest) {
        const auto stamp = static_cast<std::uint32_t>(platform::clock().tickCount());
        sendTo(encodeCnIpControl(kCnIpStatusResponse, m_session, get32(data + 12), stamp), image(from));
        return true;
    }
    if (data[3] == kCnIpStatusResponse) {
        {
            std::lock_guard lock(m_probeMutex);
            m_answered = true;
        }
        m_probeAnswer.notify_all();
        return true;
    }
    return false;
}

bool UdpLink::isMember(const sockaddr_in& from)
{
    std::lock_guard lock(m_membersMutex);
    for (const auto& m : m_members) {
        sockaddr_in member{};
        std::memcpy(&member, m.data(), std::min(m.size(), sizeof member));
        if (member.sin_addr.s_addr == from.sin_addr.s_addr && member.sin_port == from.sin_port)
            return true;
    }
    return false;
}

void UdpLink::handleDatagram(const std::uint8_t* data, std::size_t size, const sockaddr_in& from)
{
    // Anyone on the network can send to our port: a stranger's packet must neither reach a request
    // that waits nor pass for the channel's answer to the status question.
    if (!m_learn && !isMember(from)) {
        ++m_strangers;
        return;
    }
    if (handleControl(data, size, from))
        return;
    auto packet = decodeCnIp(data, size);
    if (!packet) {
        ++m_malformed;
        return;
    }
    if (m_learn) {
        auto img = image(from);
        std::lock_guard lock(m_membersMutex);
        if (std::find(m_members.begin(), m_members.end(), img) == m_members.end())
            m_members.push_back(std::move(img));
    }
    deliver(*packet);
}

void UdpLink::receiveLoop()
{
    // One blocking receive a datagram: each packet costs the kernel one call on its way in.
    std::uint8_t buffer[2048];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (m_stopping)
            return;
        if (n > 0)
            handleDatagram(buffer, static_cast<std::size_t>(n), from);
    }
}

void UdpLink::pollLoop()
{
    std::uint8_t buffer[2048];
    for (;;) {
        epoll_event events[2];
        const int ready = ::epoll_wait(m_poll, events, 2, -1);
        if (m_stopping)
            return;
        if (ready <= 0)
            continue;
        {
            std::lock_guard lock(m_readerMutex);
            // A caller took the socket after this wait began: what arrived is its to read.
            if (m_callerReads)
                continue;
            m_threadReads = true;
        }
        for (;;) {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(m_socket, buffer, sizeof buffer, MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0)
                break;
            if (n > 0)
                handleDatagram(buffer, static_cast<std::size_t>(n), from);
        }
        std::lock_guard lock(m_readerMutex);
        m_threadReads = false;
    }
}

bool UdpLink::takeSocket()
{
    std::lock_guard lock(m_readerMutex);
    if (!m_callerReceives || m_socket < 0 || m_callerReads || m_threadReads)
        return false;
    epoll_event none{};
    none.data.fd = m_socket;
    if (::epoll_ctl(m_poll, EPOLL_CTL_MOD, m_socket, &none) != 0)
        return false;
    m_callerReads = true;
    return true;
}

void UdpLink::giveSocketBack()
{
    std::lock_guard lock(m_readerMutex);
    epoll_event readable{};
    readable.events = EPOLLIN;
    readable.data.fd = m_socket;
    // Whatever is still waiting in the socket wakes the link's thread now.
    ::epoll_ctl(m_poll, EPOLL_CTL_MOD, m_socket, &readable);
    m_callerReads = false;
}

void UdpLink::sendAndAwait(const Bytes& packet, std::chrono::microseconds window, const std::function<bool()>& done)
{
    // Taken before the request goes: its answer cannot reach the link's thread first.
    const bool reading = takeSocket();
    send(packet);
    if (!reading)
        return;
    const auto until = std::chrono::steady_clock::now() + window;
    std::uint8_t buffer[2048];
    while (!done() && std::chrono::steady_clock::now() < until) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n > 0)
            handleDatagram(buffer, static_cast<std::size_t>(n), from);
    }
    giveSocketBack();
}

} // namespace lonproto
