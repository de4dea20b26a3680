#pragma once
// Transactions of the requests in flight to each VN36B host: 32 IDs per host, handed out in
// rotation, each with the event its sender waits on and the response delivered to it.
#include "ResponsePacket.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

class TransactionMap {
public:
    static constexpr int kEntries = 32;

    // 0 with the ID written into byte 1 of the request; 18 (not recorded) when all are in use.
    int AssignFreeTransaction(QByteArray* request);
    // 0 with the response, 24 when timeoutMs pass first (0: at once).
    int WaitAndGetResponse(int id, int timeoutMs, std::unique_ptr<ResponsePacket>* response);
    // Hands the response to the transaction its byte 1 names. 17 (not recorded) when that
    // transaction has been released: the response then stays with the caller.
    int SetEventSignal(std::unique_ptr<ResponsePacket>& response);
    int ReleaseTransaction(int id);
    // Returns once an ID is free, or after timeoutMs.
    void WaitForFreeEntry(int timeoutMs);

    int LastId() const;
    bool InUse(int id) const;
    int InUseCount() const;

private:
    struct Entry {
        bool inUse = false;
        std::uint64_t assignedAt = 0;
        bool signalled = false; // the auto-reset event: a signal before the wait is kept
        std::unique_ptr<ResponsePacket> response;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    Entry m_entries[kEntries];
    int m_lastId = 0;
};

class TransactionMgr {
public:
    static constexpr int kMaxHost = 256;

    int CreateTransactionMap(const QString& host);
    int DeleteTransactionMap(const QString& host);
    int AssignFreeTransaction(const QString& host, QByteArray* request);
    int WaitAndGetResponse(const QString& host, int id, int timeoutMs, std::unique_ptr<ResponsePacket>* response);
    int SetEventSignal(const QString& host, std::unique_ptr<ResponsePacket>& response);
    int ReleaseTransaction(const QString& host, int id);
    void WaitForFreeTransaction(const QString& host, int timeoutMs);
    int InUseCount(const QString& host);

private:
    // The map is used after the lock is left: a shutdown that removes it meanwhile leaves the
    // operation working on its own reference.
    std::shared_ptr<TransactionMap> Find(const QString& host, const char* operation);
    static QString Key(const QString& host) { return host.toLower(); }

    std::mutex m_mutex;
    std::map<QString, std::shared_ptr<TransactionMap>> m_maps;
};
