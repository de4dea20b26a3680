#pragma once
// Link layer: how LonTalk packets get from one node to the others. Two carriers share one interface:
// an in-process channel (every member hears every packet at once, on the caller's thread) and
// ISO/IEC 14908-4 data packets over UDP.
#include "Network.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sockaddr_in;

namespace lonproto {

// CN/IP data packet: 20-byte big-endian header, then the LonTalk packet without CRC.
constexpr std::size_t kCnIpHeaderSize = 20;
constexpr std::uint16_t kCnIpDefaultPort = 1628;
struct CnIpHeader {
    std::uint16_t length = 0; // whole packet, header included
    std::uint8_t version = 1;
    std::uint8_t packetType = 0x01; // data
    std::uint8_t extendedHeaderSize = 0;
    std::uint8_t protocolFlags = 0; // 0: ISO/IEC 14908-1
    std::uint16_t vendorCode = 0;
    std::uint32_t session = 0;
    std::uint32_t sequence = 0;
    std::uint32_t timeStamp = 0;
};
Bytes encodeCnIp(const Bytes& lonPacket, std::uint32_t session, std::uint32_t sequence, std::uint32_t timeStamp);
// The status/health/statistics request and response: a header of that type without a payload. The
// kit's link asks it of the channel's members when it opens; every UDP link answers it.
constexpr std::uint8_t kCnIpStatusRequest = 0x60;
constexpr std::uint8_t kCnIpStatusResponse = 0x70;
Bytes encodeCnIpControl(std::uint8_t packetType, std::uint32_t session, std::uint32_t sequence,
                        std::uint32_t timeStamp);
// The LonTalk packet of a well-formed data packet; nullopt for anything else.
std::optional<Bytes> decodeCnIp(const std::uint8_t* data, std::size_t size, CnIpHeader* header = nullptr);

class Link {
public:
    using Receiver = std::function<void(const Bytes& packet)>;
    virtual ~Link() = default;
    virtual void send(const Bytes& packet) = 0;
    // Sends a request, and where the link can, lets the calling thread itself take what arrives
    // for it, up to window of real time or until done() holds: an answer then reaches its caller
    // without a hand-over between threads. Every packet taken goes to the receiver as usual.
    virtual void sendAndAwait(const Bytes& packet, std::chrono::microseconds window, const std::function<bool()>& done)
    {
        (void)window;
        (void)done;
        send(packet);
    }
    // Called for every packet another member sent; on the link's own thread for UDP.
    void setReceiver(Receiver receiver);

protected:
    void deliver(const Bytes& packet);

private:
    std::mutex m_receiverMutex;
    std::shared_ptr<Receiver> m_receiver;
};

// All ports of one channel hear each other synchronously: a reply sent from inside a receiver reaches
// the original sender before its send() returns, which makes unit tests deterministic.
class InProcessChannel {
public:
    InProcessChannel();
    ~InProcessChannel();
    std::unique_ptr<Link> createPort();
    std::uint64_t packetsCarried() const { return m_packets; }

private:
    class Port;
    friend class Port;
    void carry(Port* from, const Bytes& packet);
    void detach(Port* port);
    std::mutex m_mutex;
    std::vector<Port*> m_ports;
    std::atomic<std::uint64_t> m_packets{0};
};

struct UdpEndpoint {
    std::string host = "127.0.0.1";
    std::uint16_t port = kCnIpDefaultPort;
    bool operator==(const UdpEndpoint& o) const { return host == o.host && port == o.port; }
};
// "127.0.0.1:1628;10.0.0.5" (a missing port is 1628).
std::vector<UdpEndpoint> parseEndpoints(const std::string& text);

// CN/IP over UDP. Each packet goes to every member; with learnMembers every sender heard becomes a
// member too (the simulator answers whoever talks to it). Without it, what comes from anyone but a
// member is dropped unread: data, status questions and status answers alike.
// With callerReceives, a caller of sendAndAwait reads the socket itself while it waits (the link's
// thread then leaves the socket alone); without it, the link's thread alone receives, one blocking
// receive a datagram, as a simulator that only answers needs.
class UdpLink : public Link {
public:
    UdpLink(UdpEndpoint bind, std::vector<UdpEndpoint> members, bool learnMembers, bool callerReceives = false);
    ~UdpLink() override;
    bool open(std::string* error = nullptr);
    void close();
    void send(const Bytes& packet) override;
    void sendAndAwait(const Bytes& packet, std::chrono::microseconds window, const std::function<bool()>& done) override;
    // Sends the status request to every member and waits for a response from any of them, at most
    // the time given (on the platform clock); false when none came.
    bool probe(int milliseconds);
    std::uint16_t localPort() const { return m_localPort; }
    std::uint64_t malformedPackets() const { return m_malformed; }
    std::uint64_t strangerPackets() const { return m_strangers; }

private:
    void receiveLoop();
    void pollLoop();
    void handleDatagram(const std::uint8_t* data, std::size_t size, const sockaddr_in& from);
    // The socket for the calling thread alone (the link's thread stops watching it); false when the
    // link's thread is reading or another caller holds it.
    bool takeSocket();
    void giveSocketBack();
    // The status request answered, the response noted; false for anything else.
    bool handleControl(const std::uint8_t* data, std::size_t size, const sockaddr_in& from);
    void sendTo(const Bytes& frame, const std::vector<std::uint8_t>& member);
    bool isMember(const sockaddr_in& from);
    // Every member known when it is called.
    void sendToMembers(const Bytes& frame);
    UdpEndpoint m_bind;
    std::vector<UdpEndpoint> m_configured;
    bool m_learn;
    bool m_callerReceives;
    int m_socket = -1;
    int m_poll = -1; // epoll of the socket and the stop event, with callerReceives
    int m_stop = -1;
    std::mutex m_readerMutex;
    bool m_callerReads = false;
    bool m_threadReads = false;
    std::atomic<bool> m_stopping{false};
    std::uint16_t m_localPort = 0;
    std::uint32_t m_session = 0;
    std::atomic<std::uint32_t> m_sequence{0};
    std::atomic<std::uint64_t> m_malformed{0};
    std::atomic<std::uint64_t> m_strangers{0};
    std::mutex m_membersMutex;
    std::vector<std::vector<std::uint8_t>> m_members; // sockaddr_in images
    std::thread m_thread;
    std::mutex m_probeMutex;
    std::condition_variable m_probeAnswer;
    bool m_answered = false;
};

} // namespace lonproto
