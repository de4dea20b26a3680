#pragma once
// Loopback UDP ports for a test's simulators and channels. Header only. A port is never picked and
// let go before its user binds it: another process could take it meanwhile. Simulators bind port 0
// and say which port they got; a port that must stay silent is held for the test's lifetime.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QString>

#include <cstdint>

namespace testsupport {

// A loopback port that this process holds bound and never reads: nobody answers what is sent there.
class SilentUdpPort {
public:
    SilentUdpPort()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            socklen_t len = sizeof a;
            if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &len) == 0)
                m_port = ntohs(a.sin_port);
        }
    }
    ~SilentUdpPort()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentUdpPort(const SilentUdpPort&) = delete;
    SilentUdpPort& operator=(const SilentUdpPort&) = delete;

    std::uint16_t port() const { return m_port; }

private:
    int m_socket = -1;
    std::uint16_t m_port = 0;
};

// The port of lonsim's "listening on HOST:PORT" line in what it printed; 0 before the line came.
inline int lonsimListeningPort(const QString& output)
{
    static const QRegularExpression line(QStringLiteral("listening on [^\\s:]+:(\\d+)\\n"));
    const QRegularExpressionMatch m = line.match(output);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace testsupport
