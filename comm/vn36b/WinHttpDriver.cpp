#include "WinHttpDriver.h"

#include "CertificateTrust.h"
#include "Connection.h"
#include "ConnectionMgr.h"
#include "Settings.h"
#include "Vireon36BErrorTable.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <string>
#include <map>

namespace {

std::atomic<int> portOverride{0};
std::atomic<std::uint64_t> nextHandle{0};

std::mutex responderMutex;
WinHttpDriver::Responder responderForTests;

WinHttpDriver::Responder installedResponder()
{
    std::lock_guard lock(responderMutex);
    return responderForTests;
}

// The one network thread of the process, and an object living on it to run calls there.
struct NetworkThread {
    std::mutex mutex;
    QThread* thread = nullptr;
    QObject* context = nullptr;
};

NetworkThread& network()
{
    static NetworkThread n;
    return n;
}

// The thread's context object, starting the thread on first use.
QObject* networkContext()
{
    NetworkThread& n = network();
    std::lock_guard lock(n.mutex);
    if (!n.thread) {
        n.thread = new QThread;
        n.thread->setObjectName(QStringLiteral("VN36B network"));
        n.context = new QObject;
        n.context->moveToThread(n.thread);
        n.thread->start();
    }
    return n.context;
}

// Runs f on the network thread and waits for it; at once when the thread is gone.
void onNetworkThread(const std::function<void()>& f)
{
    QObject* context = networkContext();
    if (QThread::currentThread() == context->thread())
        f();
    else
        QMetaObject::invokeMethod(context, f, Qt::BlockingQueuedConnection);
}

bool parseProxy(const QString& text, QNetworkProxy* proxy)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || port <= 0 || port > 65535)
        return false;
    *proxy = QNetworkProxy(QNetworkProxy::HttpProxy, text.left(colon), quint16(port));
    return true;
}

// A failure on the way to a web proxy: Qt names some only in its text.
bool isProxyFailure(QNetworkReply::NetworkError error, const QString& errorText)
{
    switch (error) {
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return true;
    default:
        return errorText.contains(QLatin1String("proxy"), Qt::CaseInsensitive);
    }
}

// The client errors and the driver codes they become (a refused certificate is told apart before).
int driverCode(QNetworkReply::NetworkError error, const QString& errorText, bool viaProxy)
{
    // A web proxy that cannot be reached is a server that cannot be connected to, whatever Qt calls it.
    if (viaProxy && isProxyFailure(error, errorText))
        return VN36B_CANNOT_CONNECT;
    // The server's alert that it wants a client certificate; it may come only after the handshake,
    // on the first read. Over TLS 1.2 the server ends with a plain handshake failure instead, which
    // says no more than a failed protocol agreement.
    if (errorText.contains(QLatin1String("certificate required"), Qt::CaseInsensitive))
        return VN36B_CLIENT_CERTIFICATE;
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return VN36B_NAME_NOT_RESOLVED;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyTimeoutError:
        return VN36B_CANNOT_CONNECT;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return VN36B_CONNECTION_RESET;
    case QNetworkReply::SslHandshakeFailedError:
        // The peers found no common protocol (or a TLS 1.2 server wanted a client certificate).
        return VN36B_CONNECTION_RESET;
    case QNetworkReply::ProtocolUnknownError:
        return VN36B_INVALID_URL;
    default:
        return VN36B_UNKNOWN_ERROR;
    }
}

// What failed, in words, where the code alone does not say which peer nor why (a refused
// certificate has its own words); empty where the code's text says it all.
QByteArray failureDetail(const QNetworkReply* reply, const QNetworkProxy& proxy)
{
    const QUrl url = reply->url();
    const QString device = QStringLiteral("%1:%2").arg(url.host()).arg(url.port(443));
    QString detail;
    if (proxy.type() != QNetworkProxy::NoProxy && isProxyFailure(reply->error(), reply->errorString())) {
        detail = QStringLiteral("The web proxy at %1:%2 failed: %3. \"Proxy IP Address\" names a web proxy between "
                                "this PC and the VN36B; 0.0.0.0 connects to the VN36B directly.")
                     .arg(proxy.hostName())
                     .arg(proxy.port())
                     .arg(reply->errorString());
    } else if (reply->error() == QNetworkReply::ConnectionRefusedError) {
        detail = QStringLiteral("The VN36B at %1 refused the connection.").arg(device);
    } else if (reply->error() == QNetworkReply::HostNotFoundError) {
        detail = QStringLiteral("The name %1 could not be resolved.").arg(url.host());
    } else if (reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError) {
        detail = QStringLiteral("The VN36B at %1 did not answer.").arg(device);
    }
    return detail.toUtf8();
}

// A client or server error status: the body is the web server's page, never a response record.
int httpErrorStatus(const QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 400 && status <= 599 ? status : 0;
}

} // namespace

class WinHttpDriver::Worker : public QObject {
public:
    ~Worker() override
    {
        for (auto& [handle, reply] : replies)
            drop(reply);
    }

    void Post(const RequestContext& context, const QByteArray& body)
    {
        if (const Responder respond = installedResponder()) {
            const std::optional<QList<QByteArray>> pieces = respond(body);
            if (!pieces) {
                WinHttpDriver::AsyncCallback(context, RequestError, {}, VN36B_CANNOT_CONNECT);
                return;
            }
            for (const QByteArray& piece : *pieces)
                if (!piece.isEmpty())
                    WinHttpDriver::AsyncCallback(context, DataAvailable, piece, 0);
            WinHttpDriver::AsyncCallback(context, EndOfBody, {}, 0);
            return;
        }
        if (!url.isValid() || url.host().isEmpty()) {
            WinHttpDriver::AsyncCallback(context, RequestError, {}, VN36B_INVALID_URL);
            return;
        }
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
        request.setSslConfiguration(ssl);
        request.setTransferTimeout(kTransferTimeoutMs);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        QNetworkReply* reply = manager->post(request, body);
        replies[context.requestHandle] = reply;
        // Why the peer's certificate was refused, when it was.
        auto refusal = std::make_shared<QString>();
        connect(reply, &QNetworkReply::readyRead, this, [context, reply] {
            const QByteArray data = reply->readAll();
            if (!data.isEmpty() && !httpErrorStatus(reply))
                WinHttpDriver::AsyncCallback(context, DataAvailable, data, 0);
        });
        connect(reply, &QNetworkReply::sslErrors, this, [this, reply, refusal](const QList<QSslError>& errors) {
            *refusal = trust.Refusal(url.host(), reply->sslConfiguration().peerCertificate(), errors);
            if (refusal->isEmpty())
                reply->ignoreSslErrors(errors);
        });
        connect(reply, &QNetworkReply::finished, this, [this, context, reply, refusal] {
            replies.erase(context.requestHandle);
            reply->deleteLater();
            if (const int status = httpErrorStatus(reply)) {
                const QByteArray reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
                const QByteArray text = "HTTP status " + QByteArray::number(status) +
                                        (reason.isEmpty() ? QByteArray() : " " + reason);
                WinHttpDriver::AsyncCallback(context, RequestError, text, VN36B_UNKNOWN_ERROR);
                return;
            }
            const QNetworkReply::NetworkError error = reply->error();
            if (error != QNetworkReply::NoError) {
                if (!refusal->isEmpty()) {
                    WinHttpDriver::AsyncCallback(context, RequestError, refusal->toUtf8(), VN36B_UNKNOWN_ERROR);
                    return;
                }
                const QNetworkProxy proxy = manager->proxy();
                WinHttpDriver::AsyncCallback(context, RequestError, failureDetail(reply, proxy),
                                             driverCode(error, reply->errorString(),
                                                        proxy.type() != QNetworkProxy::NoProxy));
                return;
            }
            const QByteArray rest = reply->readAll();
            if (!rest.isEmpty())
                WinHttpDriver::AsyncCallback(context, DataAvailable, rest, 0);
            WinHttpDriver::AsyncCallback(context, EndOfBody, {}, 0);
        });
    }

    void Abort(std::uint64_t handle)
    {
        auto it = replies.find(handle);
        if (it == replies.end())
            return;
        drop(it->second);
        replies.erase(it);
    }

    static void drop(QPointer<QNetworkReply>& reply)
    {
        if (!reply)
            return;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }

    QNetworkAccessManager* manager = nullptr;
    QSslConfiguration ssl;
    CertificateTrust trust;
    QUrl url;
    std::map<std::uint64_t, QPointer<QNetworkReply>> replies;
};

WinHttpDriver::WinHttpDriver() = default;

WinHttpDriver::~WinHttpDriver()
{
    CloseDriver();
}

void WinHttpDriver::SetPortForTests(int port)
{
    portOverride = port;
}

void WinHttpDriver::SetResponderForTests(Responder responder)
{
    std::lock_guard lock(responderMutex);
    responderForTests = std::move(responder);
}

int WinHttpDriver::Port()
{
    const int port = portOverride;
    if (port > 0)
        return port;
    // The proxy page's port: 443 unless the "Port" setting names another (a device behind a port
    // forward, the simulated controller of the demo).
    bool ok = false;
    const int configured =
        platform::readSetting(kSettingsKey, "Port", kPort, platform::Hive::LocalMachine).toInt(&ok);
    return ok && configured > 0 && configured <= 65535 ? configured : kPort;
}

int WinHttpDriver::InitializeDriver(const QString& proxy, const QString& bypass)
{
    std::lock_guard lock(m_mutex);
    if (m_worker)
        return VN36B_SUCCESS;
    QNetworkProxy named(QNetworkProxy::NoProxy);
    if (!proxy.isEmpty() && !parseProxy(proxy, &named))
        return ReportDriverError("WinHttpDriver:InitializeDriver()", VN36B_SYSTEM_ERROR);
    m_proxy = proxy;
    m_bypass = bypass;

    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString protocols =
        platform::readSetting(kSettingsKey, "SecureProtocols", {}, platform::Hive::LocalMachine).toString();
    if (protocols == QLatin1String("TLSv1.3")) {
        ssl.setProtocol(QSsl::TlsV1_3OrLater);
    } else {
        ssl.setProtocol(QSsl::TlsV1_2OrLater);
        if (!protocols.isEmpty() && protocols != QLatin1String("TLSv1.2"))
            WriteDriverLog("WinHttpDriver:InitializeDriver()", "SecureProtocols not known, TLS 1.2 and later used: ",
                           protocols.toStdString(), "END");
    }
    // Only the system's authorities sign: a device's certificate the user trusts is a pin, which
    // never vouches for another.
    ssl.setCaCertificates(QSslConfiguration::systemCaCertificates());

    auto* worker = new Worker;
    worker->ssl = ssl;
    worker->trust = CertificateTrust::FromSettings();
    worker->moveToThread(networkContext()->thread());
    onNetworkThread([worker, named] {
        worker->manager = new QNetworkAccessManager(worker);
        worker->manager->setProxy(named);
    });
    m_worker = worker;
    return VN36B_SUCCESS;
}

int WinHttpDriver::Connect(const QString& serverName)
{
    std::lock_guard lock(m_mutex);
    if (serverName.isEmpty() || !m_worker)
        return ReportDriverError("WinHttpDriver:Connect()", VN36B_INVALID_ARGUMENTS);
    if (m_connectHandle)
        return VN36B_SUCCESS;
    m_serverName = serverName;
    m_port = Port();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(serverName);
    url.setPort(m_port);
    url.setPath(QLatin1Char('/') + QLatin1String(kObjectName));
    Worker* worker = m_worker;
    onNetworkThread([worker, url] { worker->url = url; });
    m_connectHandle = ++nextHandle;
    return VN36B_SUCCESS;
}

int WinHttpDriver::SendData(const QByteArray& request, std::uint64_t* requestHandle)
{
    if (request.isEmpty())
        return ReportDriverError("WinHttpDriver:SendData()", VN36B_INVALID_POINTER);
    std::lock_guard lock(m_mutex);
    if (!m_connectHandle || !m_worker)
        return ReportDriverError("WinHttpDriver:SendData()", VN36B_INVALID_ARGUMENTS);
    RequestContext context;
    context.connectHandle = m_connectHandle;
    context.requestHandle = ++nextHandle;
    if (requestHandle)
        *requestHandle = context.requestHandle;
    Worker* worker = m_worker;
    if (!QMetaObject::invokeMethod(worker, [worker, context, request] { worker->Post(context, request); },
                                   Qt::QueuedConnection))
        return ReportDriverError("WinHttpDriver:SendData()", VN36B_SYSTEM_ERROR);
    return VN36B_SUCCESS;
}

int WinHttpDriver::GetConnectHandle(std::uint64_t* handle) const
{
    std::lock_guard lock(m_mutex);
    if (!m_connectHandle)
        return RecordDriverError(VN36B_INVALID_ARGUMENTS);
    if (handle)
        *handle = m_connectHandle;
    return VN36B_SUCCESS;
}

int WinHttpDriver::CloseDriver()
{
    Worker* worker;
    {
        std::lock_guard lock(m_mutex);
        worker = m_worker;
        m_worker = nullptr;
        m_connectHandle = 0;
    }
    if (worker)
        onNetworkThread([worker] { delete worker; }); // the call's context is the thread's, not the worker
    return VN36B_SUCCESS;
}

void WinHttpDriver::FreeRequestContext(std::uint64_t requestHandle)
{
    std::lock_guard lock(m_mutex);
    if (Worker* worker = m_worker)
        QMetaObject::invokeMethod(worker, [worker, requestHandle] { worker->Abort(requestHandle); },
                                  Qt::QueuedConnection);
}

int WinHttpDriver::CheckProxySettings(const QString* proxy, const QString* bypass) const
{
    std::lock_guard lock(m_mutex);
    if ((proxy && *proxy != m_proxy) || (bypass && *bypass != m_bypass))
        return RecordDriverError(VN36B_INVALID_ARGUMENTS);
    return VN36B_SUCCESS;
}

void WinHttpDriver::SetProxySettings(const QString& proxy, const QString& bypass)
{
    std::lock_guard lock(m_mutex);
    m_proxy = proxy;
    m_bypass = bypass;
}

void WinHttpDriver::AsyncCallback(const RequestContext& context, Status status, const QByteArray& data, int error)
{
    ConnectionMgr* manager = ConnectionMgr::GetCMInstance();
    if (!manager) {
        SetLastDriverError(VN36B_SYSTEM_ERROR);
        return;
    }
    std::shared_ptr<Connection> connection;
    if (manager->FindConnectionByHandle(context.connectHandle, &connection) != VN36B_SUCCESS)
        return;
    switch (status) {
    case DataAvailable:
        connection->AddPacketToQueue(context.requestHandle, data);
        break;
    case EndOfBody:
        connection->SetPacketComplete(context.requestHandle);
        break;
    case RequestError:
        if (data.isEmpty())
            ReportDriverError("Thread:AsyncCallback()", error);
        else
            ReportDriverError("Thread:AsyncCallback()", error, std::string_view(data.constData(), size_t(data.size())));
        connection->FailRequest(context.requestHandle, error);
        break;
    }
}

void WinHttpDriver::StopNetworkThread()
{
    NetworkThread& n = network();
    std::lock_guard lock(n.mutex);
    if (!n.thread)
        return;
    // Deferred deletions are carried out as the thread finishes.
    n.context->deleteLater();
    n.thread->quit();
    n.thread->wait();
    delete n.thread;
    n.thread = nullptr;
    n.context = nullptr;
}
