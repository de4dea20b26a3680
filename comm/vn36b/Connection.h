#pragma once
// One VN36B controller, by its host name: the HTTPS transport to it, the responses being received
// for the requests in flight, and the read-handler thread that hands every complete response to
// the connection manager's queue. Several users of one controller share it: it counts its opens.
#include "ResponsePacket.h"
#include "WinHttpDriver.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class Connection {
public:
    static constexpr int kMaxHost = 256;
    static constexpr int kStopThreadMs = 15000;
    // No controller answers with more than this; a longer body is cut off as an invalid message.
    static constexpr qsizetype kMaxResponseBody = 256 * 1024 * 1024;

    // Throws the recorded code (11 for an empty host).
    explicit Connection(const QString& host);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int StartConnection(const QString& proxy, const QString& bypass);
    int StartDriver(const QString& proxy, const QString& bypass);
    // A further open: 0 (and one more open counted) when proxy and bypass are those of the first.
    int SetProxyCredentials(const QString& proxy, const QString& bypass);
    void AddReference();
    void ReleaseReference(int* remaining);
    int OpenCount() const;

    // Sends one request; its transaction ID (byte 1) names it when no response can come.
    int SendAdapterMessage(const QByteArray& request, std::uint64_t* requestHandle);
    // From the transport's callback.
    int AddPacketToQueue(std::uint64_t requestHandle, const QByteArray& chunk);
    int SetPacketComplete(std::uint64_t requestHandle);
    // The request ended without a usable response: its sender is woken with code.
    int FailRequest(std::uint64_t requestHandle, int code);
    // The sender gave up: the request is stopped and anything that still comes for it dropped.
    void AbandonRequest(std::uint64_t requestHandle);
    // Some complete response, or none; 0.
    int TakeCompletePacket(std::unique_ptr<ResponsePacket>* response);

    // One user leaves; the last one stops the read handler and closes the transport.
    int CloseConnection(int* remaining);

    const QString& Host() const { return m_host; }
    // 0 while no transport is connected.
    std::uint64_t ConnectHandle() const;
    WinHttpDriver* Transport() { return m_transport.get(); }

private:
    struct Pending {
        int transactionId = 0;
        std::unique_ptr<ResponsePacket> packet;
    };
    int StartReadHandlerThread();
    void DriverReadHandlerThread();
    void CompleteLocked(Pending& pending, int failure);

    QString m_host;
    std::unique_ptr<WinHttpDriver> m_transport;

    mutable std::mutex m_responseMutex;
    std::condition_variable m_responseCv; // a response completed, or stop
    std::map<std::uint64_t, Pending> m_responses;
    bool m_stop = false;

    mutable std::mutex m_countMutex;
    int m_openCount = 1;

    std::thread m_readHandler;
    std::mutex m_threadMutex;
    std::condition_variable m_threadCv;
    bool m_readHandlerRunning = false;
};
