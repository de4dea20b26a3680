// Datagrams that reach the kit's CN/IP port from the channel's member and from a stranger: data
// packets, status questions and answers, and anything else of any length. The link answers what it
// should, drops the rest, and goes on taking the member's packets in order.
#include "Link.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Socket {
    int fd = -1;
    std::uint16_t port = 0;
    Socket()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) != 0)
            std::abort();
        port = ntohs(a.sin_port);
    }
    void sendTo(std::uint16_t to, const std::uint8_t* data, std::size_t size) const
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(to);
        ::sendto(fd, data, size, 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    void drain() const
    {
        std::uint8_t buffer[2048];
        while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
        }
    }
};

Socket* member = nullptr;
Socket* stranger = nullptr;
lonproto::UdpLink* kitLink = nullptr;
std::mutex mutex;
std::condition_variable heard;
std::uint32_t markers = 0;
const lonproto::Bytes kMarker = {0x7E, 0x5A, 0xA5, 0x7E, 0x00, 0xFF};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    member = new Socket;
    stranger = new Socket;
    kitLink = new lonproto::UdpLink(lonproto::UdpEndpoint{"127.0.0.1", 0},
                                 {lonproto::UdpEndpoint{"127.0.0.1", member->port}}, false, true);
    if (!kitLink->open())
        std::abort();
    kitLink->setReceiver([](const lonproto::Bytes& packet) {
        if (packet != kMarker)
            return;
        std::lock_guard lock(mutex);
        ++markers;
        heard.notify_all();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1500)
        return 0;
    std::uint32_t before;
    {
        std::lock_guard lock(mutex);
        before = markers;
    }
    stranger->sendTo(kitLink->localPort(), data, size);
    member->sendTo(kitLink->localPort(), data, size);
    // Taken in order: once the marker is heard, the input has been handled.
    const lonproto::Bytes marker = lonproto::encodeCnIp(kMarker, 1, 1, 0);
    member->sendTo(kitLink->localPort(), marker.data(), marker.size());
    {
        std::unique_lock lock(mutex);
        if (!heard.wait_for(lock, std::chrono::seconds(10), [&] { return markers != before; }))
            std::abort(); // the link stopped taking the member's packets
    }
    member->drain();
    stranger->drain();
    return 0;
}
