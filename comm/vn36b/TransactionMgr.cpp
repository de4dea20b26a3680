#include "TransactionMgr.h"

#include "Clock.h"
#include "Vireon36BErrorTable.h"

#include <string>

namespace {

bool validId(int id)
{
    return id >= 0 && id < TransactionMap::kEntries;
}

int fail(const char* operation, int code)
{
    return ReportDriverError(std::string("TransactionMgr:") + operation + "()", code);
}

bool validHost(const QString& host)
{
    return !host.isEmpty() && host.size() <= TransactionMgr::kMaxHost;
}

} // namespace

int TransactionMap::AssignFreeTransaction(QByteArray* request)
{
    if (!request || request->size() < ResponsePacket::kHeaderSize)
        return fail("AssignFreeTransaction", VN36B_INVALID_POINTER);
    std::lock_guard lock(m_mutex);
    for (int i = 1; i <= kEntries; ++i) {
        const int id = (m_lastId + i) % kEntries;
        Entry& e = m_entries[id];
        if (e.inUse)
            continue;
        e = Entry();
        e.inUse = true;
        e.assignedAt = platform::clock().tickCount();
        m_lastId = id;
        (*request)[1] = char(id);
        return VN36B_SUCCESS;
    }
    return VN36B_TOO_MANY_PENDING;
}

int TransactionMap::WaitAndGetResponse(int id, int timeoutMs, std::unique_ptr<ResponsePacket>* response)
{
    if (!validId(id))
        return fail("WaitAndGetResponse", VN36B_INVALID_ARGUMENTS);
    std::unique_lock lock(m_mutex);
    Entry& e = m_entries[id];
    if (!e.inUse) {
        SetLastDriverError(VN36B_UNKNOWN_ERROR);
        return VN36B_SYSTEM_ERROR;
    }
    // The lock is let go while the wait lasts.
    if (!platform::clock().waitFor(m_cv, lock, timeoutMs, [&e] { return e.signalled || !e.inUse; }))
        return fail("WaitAndGetResponse", VN36B_TIMEOUT);
    if (!e.inUse) {
        SetLastDriverError(VN36B_UNKNOWN_ERROR);
        return VN36B_SYSTEM_ERROR;
    }
    e.signalled = false;
    if (response)
        *response = std::move(e.response);
    return VN36B_SUCCESS;
}

int TransactionMap::SetEventSignal(std::unique_ptr<ResponsePacket>& response)
{
    if (!response)
        return fail("SetEventSignal", VN36B_INVALID_POINTER);
    const int id = response->TransactionId();
    if (!validId(id))
        return fail("SetEventSignal", VN36B_INVALID_MESSAGE);
    {
        std::lock_guard lock(m_mutex);
        Entry& e = m_entries[id];
        if (e.inUse) {
            // Stored and signalled together: a release cannot come between them.
            e.response = std::move(response);
            e.signalled = true;
            m_cv.notify_all();
            return VN36B_SUCCESS;
        }
    }
    WriteDriverLog("Transaction Manager:SetEventSignal()", "Unknown - Transaction has been released ...", "END");
    return VN36B_UNKNOWN_ERROR;
}

int TransactionMap::ReleaseTransaction(int id)
{
    if (!validId(id))
        return fail("ReleaseTransaction", VN36B_INVALID_ARGUMENTS);
    std::lock_guard lock(m_mutex);
    m_entries[id] = Entry();
    m_cv.notify_all();
    return VN36B_SUCCESS;
}

void TransactionMap::WaitForFreeEntry(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    platform::clock().waitFor(m_cv, lock, timeoutMs, [this] {
        for (const Entry& e : m_entries)
            if (!e.inUse)
                return true;
        return false;
    });
}

int TransactionMap::InUseCount() const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const Entry& e : m_entries)
        n += e.inUse ? 1 : 0;
    return n;
}

int TransactionMap::LastId() const
{
    std::lock_guard lock(m_mutex);
    return m_lastId;
}

bool TransactionMap::InUse(int id) const
{
    std::lock_guard lock(m_mutex);
    return validId(id) && m_entries[id].inUse;
}

int TransactionMgr::CreateTransactionMap(const QString& host)
{
    if (!validHost(host))
        return fail("CreateTransactionMap", VN36B_INVALID_ARGUMENTS);
    auto map = std::make_shared<TransactionMap>();
    std::lock_guard lock(m_mutex);
    if (!m_maps.emplace(Key(host), std::move(map)).second)
        return fail("CreateTransactionMap", VN36B_INTERNAL_ERROR);
    return VN36B_SUCCESS;
}

int TransactionMgr::DeleteTransactionMap(const QString& host)
{
    if (!validHost(host))
        return fail("DeleteTransactionMap", VN36B_INVALID_ARGUMENTS);
    std::shared_ptr<TransactionMap> doomed;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_maps.find(Key(host));
        if (it == m_maps.end())
            return fail("DeleteTransactionMap", VN36B_ENTRY_NOT_FOUND);
        doomed = std::move(it->second);
        m_maps.erase(it);
    }
    return VN36B_SUCCESS;
}

std::shared_ptr<TransactionMap> TransactionMgr::Find(const QString& host, const char* operation)
{
    {
        std::lock_guard lock(m_mutex);
        auto it = m_maps.find(Key(host));
        if (it != m_maps.end())
            return it->second;
    }
    fail(operation, VN36B_ENTRY_NOT_FOUND);
    return nullptr;
}

int TransactionMgr::AssignFreeTransaction(const QString& host, QByteArray* request)
{
    if (!validHost(host))
        return fail("AssignFreeTransaction", VN36B_INVALID_ARGUMENTS);
    if (!request)
        return fail("AssignFreeTransaction", VN36B_INVALID_POINTER);
    auto map = Find(host, "AssignFreeTransaction");
    return map ? map->AssignFreeTransaction(request) : VN36B_ENTRY_NOT_FOUND;
}

int TransactionMgr::WaitAndGetResponse(const QString& host, int id, int timeoutMs,
                                       std::unique_ptr<ResponsePacket>* response)
{
    if (!validHost(host) || !validId(id))
        return fail("WaitAndGetResponse", VN36B_INVALID_ARGUMENTS);
    auto map = Find(host, "WaitAndGetResponse");
    return map ? map->WaitAndGetResponse(id, timeoutMs, response) : VN36B_ENTRY_NOT_FOUND;
}

int TransactionMgr::SetEventSignal(const QString& host, std::unique_ptr<ResponsePacket>& response)
{
    if (!validHost(host))
        return fail("SetEventSignal", VN36B_INVALID_ARGUMENTS);
    if (!response)
        return fail("SetEventSignal", VN36B_INVALID_POINTER);
    std::shared_ptr<TransactionMap> map;
    {
        // A response for a host that has been shut down: not an error of anybody's request.
        std::lock_guard lock(m_mutex);
        auto it = m_maps.find(Key(host));
        if (it == m_maps.end())
            return VN36B_ENTRY_NOT_FOUND;
        map = it->second;
    }
    return map->SetEventSignal(response);
}

int TransactionMgr::ReleaseTransaction(const QString& host, int id)
{
    if (!validHost(host) || !validId(id))
        return fail("ReleaseTransaction", VN36B_INVALID_ARGUMENTS);
    auto map = Find(host, "ReleaseTransaction");
    return map ? map->ReleaseTransaction(id) : VN36B_ENTRY_NOT_FOUND;
}

void TransactionMgr::WaitForFreeTransaction(const QString& host, int timeoutMs)
{
    std::shared_ptr<TransactionMap> map;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_maps.find(Key(host));
        if (it == m_maps.end())
            return;
        map = it->second;
    }
    map->WaitForFreeEntry(timeoutMs);
}

int TransactionMgr::InUseCount(const QString& host)
{
    std::lock_guard lock(m_mutex);
    auto it = m_maps.find(Key(host));
    return it == m_maps.end() ? 0 : it->second->InUseCount();
}
