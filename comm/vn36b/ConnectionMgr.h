#pragma once
// The one object of the process through which every VN36B request passes: the open connections by
// host, the opening and closing of a host's connection under its cross-process lock, the sending of
// a request with its transaction and time-out, and the thread that hands received responses to the
// transactions waiting for them.
#include "ResponsePacket.h"
#include "TransactionMgr.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class Connection;

class ConnectionMgr {
public:
    static constexpr const char* kLockPrefix = "Velmora.PZRA.DMWT.vn36b.Driver.Mutex.";
    static constexpr int kOpenLockMs = 10000;
    static constexpr int kCloseLockMs = 30000;
    static constexpr int kAssignRetryMs = 2000;
    static constexpr int kMaxHost = 256;

    ConnectionMgr();
    ~ConnectionMgr();
    ConnectionMgr(const ConnectionMgr&) = delete;
    ConnectionMgr& operator=(const ConnectionMgr&) = delete;

    // The manager of the process, made on the first call; null when making it failed (the next
    // call tries again).
    static ConnectionMgr* GetCMInstance();
    // Ends the manager with every connection and the driver's threads (application exit, tests).
    static void DestroyInstance();

    int VN36BOpenAdapter(const QString& host, const QString& proxy, const QString& bypass);
    int VN36BCloseAdapter(const QString& host);
    // One request and its response; the response then belongs to the caller.
    int VN36BSendMessage(const QString& host, QByteArray* request, std::unique_ptr<ResponsePacket>* response);

    int GetConnection(const QString& host, std::shared_ptr<Connection>* connection);
    int FindConnectionByHandle(std::uint64_t connectHandle, std::shared_ptr<Connection>* connection);
    int CreateANewConnection(const QString& host, const QString& proxy, const QString& bypass);
    int ShutDownConnection(const QString& host);
    int DeleteMessages(const QString& host);

    void PushReceived(std::unique_ptr<ResponsePacket> response);
    std::unique_ptr<ResponsePacket> PopReceived();

    TransactionMgr& Transactions() { return m_transactions; }
    // The response time-out of a request code.
    static int TimeoutFor(int code);
    static QString LockFilePath(const QString& host);
    int OpenCount(const QString& host);

private:
    void ConnectionMgrThread();
    static QString Key(const QString& host) { return host.toLower(); }

    std::mutex m_connectionMutex;
    std::map<QString, std::shared_ptr<Connection>> m_connections;

    std::mutex m_queueMutex;
    std::condition_variable m_queueCv;
    std::deque<std::unique_ptr<ResponsePacket>> m_received;
    bool m_exit = false; // the thread-exit event, guarded by the queue lock

    TransactionMgr m_transactions;
    std::thread m_thread;
};
