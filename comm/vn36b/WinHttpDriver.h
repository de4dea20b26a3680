#pragma once
// The HTTPS transport to one VN36B controller: every request is the body of its own POST to the
// controller's proxy page, and the response body comes back in chunks to the connection that owns
// this transport. Built on QNetworkAccessManager, which runs on the driver's one network thread;
// its signals play the role of the asynchronous status callback.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QObject;
class QThread;

// One request in flight, from SendData to the end of its response (or an error).
struct RequestContext {
    std::uint64_t connectHandle = 0;
    std::uint64_t requestHandle = 0;
    qint64 available = 0;
};

class WinHttpDriver {
public:
    static constexpr const char* kUserAgent = "HttpDriver/1.0";
    static constexpr const char* kObjectName = "proxy/CHTTPProxy.nsp";
    static constexpr int kPort = 443;
    static constexpr int kTransferTimeoutMs = 600000;
    static constexpr const char* kSettingsKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm\\VN36B";

    // What the status callback reports for a request.
    enum Status { DataAvailable, EndOfBody, RequestError };

    WinHttpDriver();
    virtual ~WinHttpDriver();
    WinHttpDriver(const WinHttpDriver&) = delete;
    WinHttpDriver& operator=(const WinHttpDriver&) = delete;

    int InitializeDriver(const QString& proxy, const QString& bypass);
    int Connect(const QString& serverName);
    // Queues one POST of the request bytes; the handle names the request in the callbacks.
    int SendData(const QByteArray& request, std::uint64_t* requestHandle);
    int GetConnectHandle(std::uint64_t* handle) const;
    int CloseDriver();
    // Stops a request and forgets it: nothing more is reported for it.
    void FreeRequestContext(std::uint64_t requestHandle);
    int CheckProxySettings(const QString* proxy, const QString* bypass) const;
    void SetProxySettings(const QString& proxy, const QString& bypass);

    // The status callback: finds the connection of the connect handle and hands it the event. With
    // a request error, data may hold the failure's own words (a refused certificate, an HTTP status).
    static void AsyncCallback(const RequestContext& context, Status status, const QByteArray& data, int error);

    // Tests reach the loopback simulator on its own port; 0 restores 443.
    static void SetPortForTests(int port);
    // Tests and fuzz targets answer every request in place of a controller, on the network thread:
    // the response body in the pieces it comes in, or nothing for a transfer that fails. An empty
    // function restores the network.
    using Responder = std::function<std::optional<QList<QByteArray>>(const QByteArray& request)>;
    static void SetResponderForTests(Responder responder);
    static int Port();
    // Stops the network thread; the drivers must be closed before.
    static void StopNetworkThread();

    class Worker;

private:
    mutable std::mutex m_mutex;
    Worker* m_worker = nullptr; // lives on the network thread
    std::uint64_t m_connectHandle = 0;
    QString m_serverName;
    QString m_proxy;
    QString m_bypass;
    int m_port = kPort;
};
