#include "VN36BHttpsServer.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace vn36bsim {

namespace {

constexpr const char* kPage = "/proxy/CHTTPProxy.nsp";

void putU32(QByteArray& out, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char(v >> (8 * i));
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QByteArray responseRecord(std::uint8_t status, std::uint8_t id, const QByteArray& payload, qint64 lengthField)
{
    QByteArray record(10, '\0');
    record[0] = char(status);
    record[1] = char(id);
    putU32(record, 6, std::uint32_t(lengthField >= 0 ? lengthField : payload.size()));
    return record + payload;
}

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key == name.toLower())
            return value;
    return {};
}

class VN36BHttpsServer::Impl : public QObject {
public:
    Impl(VN36BHttpsServer* owner, const Identity& identity, QSsl::SslProtocol protocol, quint16 port,
         bool demandCertificate)
        : m_owner(owner), m_identity(identity), m_protocol(protocol), m_port(port),
          m_demandCertificate(demandCertificate)
    {
    }

    quint16 start()
    {
        QFile certFile(m_identity.certificate), keyFile(m_identity.key);
        if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            return 0;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
        ssl.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem));
        ssl.setProtocol(m_protocol);
        ssl.setPeerVerifyMode(m_demandCertificate ? QSslSocket::VerifyPeer : QSslSocket::VerifyNone);
        // A missing certificate ends the handshake with the protocol's alert, as a web server does.
        ssl.setMissingCertificateIsFatal(m_demandCertificate);
        m_server = new QSslServer(this);
        m_server->setSslConfiguration(ssl);
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (m_server->hasPendingConnections())
                adopt(static_cast<QSslSocket*>(m_server->nextPendingConnection()));
        });
        if (!m_server->listen(QHostAddress::LocalHost, m_port))
            return 0;
        return m_server->serverPort();
    }

    void shutDown()
    {
        if (m_server)
            m_server->close();
        for (QPointer<QSslSocket>& s : m_sockets)
            if (s)
                s->abort();
        m_sockets.clear();
    }

private:
    void adopt(QSslSocket* socket)
    {
        m_sockets.push_back(socket);
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            while (takeRequest(socket, *buffer)) {
            }
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }

    // One whole request off the front of the buffer, answered; false when none is whole yet.
    bool takeRequest(QSslSocket* socket, QByteArray& buffer)
    {
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        RecordedRequest r;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        r.version = first.value(2);
        qsizetype length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            r.headers.append({name, value});
            if (name == "content-length")
                length = value.toLongLong();
        }
        if (buffer.size() < end + 4 + length)
            return false;
        r.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        r.protocol = socket->sessionProtocol();
        const bool ours = r.method == "POST" && r.path == kPage;
        const QByteArray body = r.body;
        m_owner->record(std::move(r));
        if (!ours) {
            Answer notFound;
            notFound.httpStatus = 404;
            send(socket, notFound);
            return true;
        }
        Answer a = m_owner->answer(body);
        if (a.silent)
            return true;
        QPointer<QSslSocket> target(socket);
        QTimer::singleShot(std::chrono::milliseconds(std::max(0, a.delayMs)), this, [this, target, a] {
            if (target)
                send(target, a);
        });
        return true;
    }

    void send(QSslSocket* socket, const Answer& a)
    {
        if (a.closeBeforeAnswer) {
            socket->disconnectFromHost();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.httpStatus) + " " + reason(a.httpStatus) +
                          "\r\nContent-Type: application/octet-stream\r\n";
        if (a.chunks.empty()) {
            head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n\r\n";
            if (a.closeAfterBodyBytes >= 0) {
                socket->write(head + a.body.left(a.closeAfterBodyBytes));
                socket->flush();
                socket->disconnectFromHost();
                return;
            }
            socket->write(head + a.body);
            return;
        }
        socket->write(head + "Transfer-Encoding: chunked\r\n\r\n");
        sendChunks(QPointer<QSslSocket>(socket), a, 0, 0);
    }

    void sendChunks(QPointer<QSslSocket> socket, Answer a, std::size_t next, qsizetype offset)
    {
        if (!socket)
            return;
        if (a.closeAfterBodyBytes >= 0 && offset >= a.closeAfterBodyBytes) {
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
        const qsizetype size = next < a.chunks.size() ? a.chunks[next] : a.body.size() - offset;
        const QByteArray piece = a.body.mid(offset, size);
        if (!piece.isEmpty())
            socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        offset += piece.size();
        if (offset >= a.body.size() && next >= a.chunks.size()) {
            socket->write("0\r\n\r\n");
            return;
        }
        socket->flush();
        QTimer::singleShot(std::chrono::milliseconds(a.pauseMs), this,
                           [this, socket, a, next, offset] { sendChunks(socket, a, next + 1, offset); });
    }

    VN36BHttpsServer* m_owner;
    Identity m_identity;
    QSsl::SslProtocol m_protocol;
    quint16 m_port;
    bool m_demandCertificate;
    QSslServer* m_server = nullptr;
    std::vector<QPointer<QSslSocket>> m_sockets;
};

VN36BHttpsServer::VN36BHttpsServer(const Identity& identity, QSsl::SslProtocol protocol, quint16 port,
                                   bool demandCertificate)
{
    m_thread = new QThread;
    m_thread->setObjectName("VN36B simulator");
    m_impl = new Impl(this, identity, protocol, port, demandCertificate);
    m_impl->moveToThread(m_thread);
    m_thread->start();
    quint16 listening = 0;
    QMetaObject::invokeMethod(m_impl, [&] { listening = m_impl->start(); }, Qt::BlockingQueuedConnection);
    m_port = listening;
}

VN36BHttpsServer::~VN36BHttpsServer()
{
    shutDown();
    m_impl->deleteLater();
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void VN36BHttpsServer::shutDown()
{
    Impl* impl = m_impl;
    QMetaObject::invokeMethod(impl, [impl] { impl->shutDown(); }, Qt::BlockingQueuedConnection);
}

void VN36BHttpsServer::setResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void VN36BHttpsServer::record(RecordedRequest request)
{
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_cv.notify_all();
}

Answer VN36BHttpsServer::answer(const QByteArray& body)
{
    Responder responder;
    {
        std::lock_guard lock(m_mutex);
        responder = m_responder;
    }
    if (responder)
        return responder(body);
    Answer a;
    a.body = responseRecord(0, body.size() > 1 ? std::uint8_t(body[1]) : 0);
    return a;
}

std::vector<RecordedRequest> VN36BHttpsServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t VN36BHttpsServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

bool VN36BHttpsServer::waitForRequests(std::size_t count, int milliseconds) const
{
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return m_requests.size() >= count; });
}

} // namespace vn36bsim
