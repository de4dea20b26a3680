#include "ConnectionMgr.h"

#include "Clock.h"
#include "Connection.h"
#include "FileLock.h"
#include "Paths.h"
#include "Vireon36BErrorTable.h"
#include "WinHttpDriver.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <string>

namespace {

std::mutex instanceMutex;
std::unique_ptr<ConnectionMgr> instance;
bool postRoutineAdded = false;

int fail(const char* operation, int code)
{
    return ReportDriverError(std::string("ConnectionMgr:") + operation + "()", code);
}

void endAtApplicationExit()
{
    ConnectionMgr::DestroyInstance();
}

} // namespace

ConnectionMgr::ConnectionMgr()
{
    try {
        m_thread = std::thread(&ConnectionMgr::ConnectionMgrThread, this);
    } catch (...) {
        ReportDriverError("ConnectionMgr:CreateMsgReceiveThread()", VN36B_SYSTEM_ERROR);
    }
}

ConnectionMgr::~ConnectionMgr()
{
    {
        std::lock_guard lock(m_queueMutex);
        m_exit = true;
    }
    m_queueCv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Connections still open end here, their read handlers first.
    std::map<QString, std::shared_ptr<Connection>> open;
    {
        std::lock_guard lock(m_connectionMutex);
        open.swap(m_connections);
    }
    for (auto& [host, connection] : open) {
        int remaining = 1;
        while (remaining > 0 && connection->CloseConnection(&remaining) == VN36B_SUCCESS) {
        }
    }
    open.clear();
}

ConnectionMgr* ConnectionMgr::GetCMInstance()
{
    std::lock_guard lock(instanceMutex);
    if (!instance) {
        try {
            instance = std::make_unique<ConnectionMgr>();
        } catch (...) {
            instance.reset();
            WriteDriverLog("ConnectionMgr:GetCMInstance()", "Unhandled Exception when creating Connection Manager",
                           "END");
            return nullptr;
        }
        // No thread of the driver outlives the application object.
        if (!postRoutineAdded && QCoreApplication::instance()) {
            qAddPostRoutine(endAtApplicationExit);
            postRoutineAdded = true;
        }
    }
    return instance.get();
}

void ConnectionMgr::DestroyInstance()
{
    std::unique_ptr<ConnectionMgr> doomed;
    {
        std::lock_guard lock(instanceMutex);
        doomed = std::move(instance);
    }
    doomed.reset();
    WinHttpDriver::StopNetworkThread();
}

QString ConnectionMgr::LockFilePath(const QString& host)
{
    // A digest keeps any host a plain file name; hosts differing in case share one lock.
    const QByteArray digest = QCryptographicHash::hash(host.toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
    return platform::runtimeFilePath(QLatin1String(kLockPrefix) + QString::fromLatin1(digest));
}

int ConnectionMgr::TimeoutFor(int code)
{
    if (code == 27)
        return 600000;
    if (code >= 28 && code <= 35)
        return 300000;
    return 180000;
}

int ConnectionMgr::VN36BOpenAdapter(const QString& host, const QString& proxy, const QString& bypass)
{
    if (host.isEmpty() || host.size() > kMaxHost)
        return fail("VN36BOpenAdapter", VN36B_INVALID_ARGUMENTS);
    FileLock lock(LockFilePath(host));
    switch (lock.Acquire(kOpenLockMs)) {
    case FileLock::Held:
        break;
    case FileLock::TimedOut:
        return fail("VN36BOpenAdapter", VN36B_TIMEOUT);
    default:
        return fail("VN36BOpenAdapter", VN36B_SYSTEM_ERROR);
    }
    std::shared_ptr<Connection> connection;
    int rc;
    {
        std::lock_guard guard(m_connectionMutex);
        auto it = m_connections.find(Key(host));
        if (it != m_connections.end())
            connection = it->second;
    }
    if (connection) {
        rc = connection->SetProxyCredentials(proxy, bypass);
        if (rc != VN36B_SUCCESS)
            fail("VN36BOpenAdapter", rc);
    } else {
        rc = CreateANewConnection(host, proxy, bypass);
    }
    return rc;
}

int ConnectionMgr::CreateANewConnection(const QString& host, const QString& proxy, const QString& bypass)
{
    std::shared_ptr<Connection> connection;
    try {
        connection = std::make_shared<Connection>(host);
    } catch (const std::bad_alloc&) {
        return fail("CreateANewConnection", VN36B_NO_MEMORY);
    } catch (...) {
        return fail("CreateANewConnection", VN36B_EXCEPTION);
    }
    int rc = connection->StartConnection(proxy, bypass);
    if (rc != VN36B_SUCCESS) {
        WriteDriverLog("ConnectionMgr:CreateANewConnection()", "StartConnection() Failed", "END");
        return rc;
    }
    rc = m_transactions.CreateTransactionMap(host);
    if (rc != VN36B_SUCCESS) {
        WriteDriverLog("ConnectionMgr:CreateANewConnection()", "CreateTransactionMap() Failed", "END");
        connection->CloseConnection(nullptr);
        return rc;
    }
    connection->Transport()->SetProxySettings(proxy, bypass);
    std::shared_ptr<Connection> loser;
    {
        std::lock_guard guard(m_connectionMutex);
        auto [it, added] = m_connections.emplace(Key(host), connection);
        if (!added)
            loser = connection;
    }
    if (loser)
        loser->CloseConnection(nullptr);
    return VN36B_SUCCESS;
}

int ConnectionMgr::VN36BCloseAdapter(const QString& host)
{
    if (host.isEmpty() || host.size() > kMaxHost)
        return fail("VN36BCloseAdapter", VN36B_INVALID_ARGUMENTS);
    std::shared_ptr<Connection> connection;
    int rc = GetConnection(host, &connection);
    if (rc != VN36B_SUCCESS)
        return rc;
    // The lock is taken before the connection is touched, so that an open of the same host in
    // another thread or process never joins a connection that is being closed.
    FileLock lock(LockFilePath(host));
    switch (lock.Acquire(kCloseLockMs)) {
    case FileLock::Held:
        break;
    case FileLock::TimedOut:
        return fail("VN36BCloseAdapter", VN36B_UNKNOWN_ERROR);
    default:
        return fail("VN36BCloseAdapter", VN36B_SYSTEM_ERROR);
    }
    int remaining = 0;
    rc = connection->CloseConnection(&remaining);
    if (rc != VN36B_SUCCESS || remaining > 0)
        return rc;
    return ShutDownConnection(host);
}

int ConnectionMgr::ShutDownConnection(const QString& host)
{
    if (host.isEmpty())
        return fail("ShutDownConnection", VN36B_INVALID_ARGUMENTS);
    std::shared_ptr<Connection> doomed;
    {
        std::lock_guard guard(m_connectionMutex);
        auto it = m_connections.find(Key(host));
        if (it == m_connections.end())
            return VN36B_SUCCESS;
    }
    DeleteMessages(host);
    const int rc = m_transactions.DeleteTransactionMap(host);
    if (rc != VN36B_SUCCESS)
        return rc;
    {
        std::lock_guard guard(m_connectionMutex);
        auto it = m_connections.find(Key(host));
        if (it != m_connections.end()) {
            doomed = std::move(it->second);
            m_connections.erase(it);
        }
    }
    return VN36B_SUCCESS;
}

int ConnectionMgr::DeleteMessages(const QString& host)
{
    if (host.isEmpty())
        return fail("DeleteMessages", VN36B_INVALID_ARGUMENTS);
    std::deque<std::unique_ptr<ResponsePacket>> doomed;
    {
        std::lock_guard lock(m_queueMutex);
        for (auto it = m_received.begin(); it != m_received.end();) {
            if ((*it)->host.compare(host, Qt::CaseInsensitive) == 0) {
                doomed.push_back(std::move(*it));
                it = m_received.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (std::size_t i = 0; i < doomed.size(); ++i)
        WriteDriverLog("ConnectionMgr:DeleteMessages()", "Erasing the message from the ConnectionMgr Q", "END");
    return VN36B_SUCCESS;
}

int ConnectionMgr::GetConnection(const QString& host, std::shared_ptr<Connection>* connection)
{
    if (host.isEmpty())
        return fail("GetConnection", VN36B_INVALID_ARGUMENTS);
    {
        std::lock_guard guard(m_connectionMutex);
        auto it = m_connections.find(Key(host));
        if (it != m_connections.end()) {
            *connection = it->second;
            return VN36B_SUCCESS;
        }
    }
    return fail("GetConnection", VN36B_NO_CONNECTION);
}

int ConnectionMgr::FindConnectionByHandle(std::uint64_t connectHandle, std::shared_ptr<Connection>* connection)
{
    std::lock_guard guard(m_connectionMutex);
    for (auto& [host, c] : m_connections) {
        const std::uint64_t handle = c->ConnectHandle();
        if (handle && handle == connectHandle) {
            *connection = c;
            return VN36B_SUCCESS;
        }
    }
    return VN36B_NO_CONNECTION;
}

int ConnectionMgr::OpenCount(const QString& host)
{
    std::lock_guard guard(m_connectionMutex);
    auto it = m_connections.find(Key(host));
    return it == m_connections.end() ? 0 : it->second->OpenCount();
}

int ConnectionMgr::VN36BSendMessage(const QString& host, QByteArray* request, std::unique_ptr<ResponsePacket>* response)
{
    // A detail is of the failure it came with: a later failure of the same code must not show it.
    Vireon36BErrorTable::Instance()->ClearLastErrorDetail();
    if (host.isEmpty())
        return fail("VN36BSendMessage", VN36B_INVALID_ARGUMENTS);
    if (!request || request->size() < ResponsePacket::kHeaderSize || !response)
        return fail("VN36BSendMessage", VN36B_INVALID_POINTER);
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard guard(m_connectionMutex);
        auto it = m_connections.find(Key(host));
        if (it != m_connections.end())
            connection = it->second;
    }
    if (!connection)
        return fail("VN36BSendMessage", VN36B_NO_CONNECTION);

    // A transaction, waited for up to two seconds while all 32 are busy.
    platform::Clock& clock = platform::clock();
    const std::uint64_t start = clock.tickCount();
    int rc;
    for (;;) {
        rc = m_transactions.AssignFreeTransaction(host, request);
        if (rc != VN36B_TOO_MANY_PENDING)
            break;
        const std::uint64_t waited = clock.tickCount() - start;
        if (waited >= std::uint64_t(kAssignRetryMs))
            break;
        m_transactions.WaitForFreeTransaction(host, int(kAssignRetryMs - waited));
    }
    if (rc != VN36B_SUCCESS)
        return rc == VN36B_TOO_MANY_PENDING ? fail("VN36BSendMessage", rc) : rc;

    const int id = std::uint8_t((*request)[1]);
    std::uint64_t requestHandle = 0;
    rc = connection->SendAdapterMessage(*request, &requestHandle);
    if (rc == VN36B_SUCCESS) {
        rc = m_transactions.WaitAndGetResponse(host, id, TimeoutFor(std::uint8_t((*request)[0])), response);
        if (rc == VN36B_SUCCESS && *response && (*response)->failure) {
            rc = fail("VN36BSendMessage", (*response)->failure);
            response->reset();
        }
        if (rc != VN36B_SUCCESS)
            connection->AbandonRequest(requestHandle);
    }
    m_transactions.ReleaseTransaction(host, id);
    return rc;
}

void ConnectionMgr::PushReceived(std::unique_ptr<ResponsePacket> response)
{
    if (!response)
        return;
    {
        std::lock_guard lock(m_queueMutex);
        m_received.push_back(std::move(response));
    }
    m_queueCv.notify_all();
}

std::unique_ptr<ResponsePacket> ConnectionMgr::PopReceived()
{
    std::lock_guard lock(m_queueMutex);
    if (m_received.empty())
        return nullptr;
    std::unique_ptr<ResponsePacket> oldest = std::move(m_received.front());
    m_received.pop_front();
    return oldest;
}

void ConnectionMgr::ConnectionMgrThread()
{
    for (;;) {
        {
            std::unique_lock lock(m_queueMutex);
            m_queueCv.wait(lock, [this] { return m_exit || !m_received.empty(); });
            if (m_exit)
                return;
        }
        std::unique_ptr<ResponsePacket> response = PopReceived();
        if (!response)
            continue;
        const QString host = response->host;
        // Nobody waits for it any more (its transaction was released, or its host shut down).
        if (m_transactions.SetEventSignal(host, response) != VN36B_SUCCESS)
            response.reset();
    }
}
