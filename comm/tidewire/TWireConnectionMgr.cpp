#include "TWireConnectionMgr.h"

#include "CErrorReporter.h"
#include "CSerialDriver.h"
#include "Clock.h"
#include "Paths.h"
#include "TWireConnection.h"
#include "TWireMessage.h"
#include "TWirePortLock.h"
#include "TWireTransactionTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <new>

namespace {

std::mutex instanceMutex;
std::unique_ptr<TWireConnectionMgr> instance;

constexpr int kDispatcherStopMs = 15000;
constexpr std::uint8_t kServicePinCode = 0x7F;
constexpr int kLastApplicationCode = 62;
constexpr std::uint8_t kQueryIdCode = 0x61;

int kindIndex(int kind)
{
    return kind - TWireConnectionMgr::Application;
}

std::string hexOf(const TWireMessage& message)
{
    return BytesToHex(message.frame.data(), std::min(message.FrameSize(), int(message.frame.size())));
}

bool sameName(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// A connection name also names the per-port lock file, so it must stay a plain name.
bool validConnectionName(const std::string& name)
{
    return !name.empty() && name.size() <= size_t(TWireConnectionMgr::kMaxConnectionName) &&
           platform::isPlainFileName(QString::fromStdString(name));
}

int fail(int code)
{
    TWireReport(code);
    return code;
}

} // namespace

QEvent::Type TWireCommandEvent::EventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

TWireCommandEvent::TWireCommandEvent(quint32 w, qintptr l) : QEvent(EventType()), wParam(w), lParam(l)
{
}

bool TWireConnectionMgr::NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
}

TWireConnectionMgr::TWireConnectionMgr()
{
    m_dispatcherRunning = true;
    m_dispatcher = std::thread(&TWireConnectionMgr::DispatcherThread, this);
}

TWireConnectionMgr::~TWireConnectionMgr()
{
    {
        std::lock_guard lock(m_incomingMutex);
        m_stopping = true;
    }
    m_incomingCv.notify_all();
    bool ended;
    {
        std::unique_lock lock(m_threadMutex);
        ended = platform::clock().waitFor(m_threadCv, lock, kDispatcherStopMs, [this] { return !m_dispatcherRunning; });
    }
    if (ended)
        m_dispatcher.join();
    else {
        TWireReport(TWIRE_SYSTEM_ERROR);
        m_dispatcher.detach();
    }
    // Connections still open end here: their threads hand frames to this object.
    std::map<std::string, ConnectionPtr, NoCaseLess> connections;
    {
        std::lock_guard lock(m_connectionMutex);
        connections.swap(m_connections);
    }
    for (auto& [name, connection] : connections)
        connection->Stop();
    connections.clear();
    {
        std::lock_guard lock(m_incomingMutex);
        m_incoming.clear();
    }
    {
        std::lock_guard lock(m_clientMutex);
        m_clients.clear();
        m_clientCount = 0;
    }
    std::lock_guard lock(m_tableMutex);
    m_tables.clear();
}

TWireConnectionMgr* TWireConnectionMgr::Instance()
{
    std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = std::make_unique<TWireConnectionMgr>();
    return instance.get();
}

TWireConnectionMgr* TWireConnectionMgr::Existing()
{
    std::lock_guard lock(instanceMutex);
    return instance.get();
}

int TWireConnectionMgr::Destroy()
{
    std::unique_ptr<TWireConnectionMgr> doomed;
    {
        std::lock_guard lock(instanceMutex);
        doomed = std::move(instance);
    }
    doomed.reset();
    return TWIRE_NO_ERROR;
}

TWireConnectionMgr::ConnectionPtr TWireConnectionMgr::FindConnection(const std::string& name) const
{
    std::lock_guard lock(m_connectionMutex);
    auto it = m_connections.find(name);
    return it == m_connections.end() ? nullptr : it->second;
}

TWireConnectionMgr::TablePtr TWireConnectionMgr::FindTable(const std::string& name) const
{
    std::lock_guard lock(m_tableMutex);
    auto it = m_tables.find(name);
    return it == m_tables.end() ? nullptr : it->second;
}

int TWireConnectionMgr::OpenCount(const std::string& name) const
{
    ConnectionPtr connection = FindConnection(name);
    return connection ? connection->OpenCount() : 0;
}

int TWireConnectionMgr::Open(const char* name, const char* adapter)
{
    if (!name || !adapter || !validConnectionName(name))
        return fail(TWIRE_INVALID_PARAMETERS);
    TWirePortLock portLock(name);
    int rc = portLock.Acquire(kOpenLockMs, TWIRE_TIMED_OUT);
    if (rc != TWIRE_NO_ERROR)
        return fail(rc);

    std::string serialParameters;
    rc = ParseAdapterString(adapter, &serialParameters);
    if (ConnectionPtr existing = FindConnection(name)) {
        if (rc == TWIRE_NO_ERROR && existing->ConnectionKind() != TWireConnection::Serial)
            rc = TWIRE_CONNECTION_EXISTS;
        if (rc == TWIRE_NO_ERROR)
            rc = existing->CheckParameters(serialParameters);
        else
            TWireReport(rc);
        if (rc == TWIRE_NO_ERROR)
            existing->AddUse();
        return rc;
    }
    if (rc != TWIRE_NO_ERROR)
        return fail(rc);

    TWireTrace(TWIRE_TRACE_CONNECTION, "%s", "Creating new connection\n");
    ConnectionPtr connection;
    TablePtr table;
    try {
        connection = std::make_shared<TWireConnection>(name, this);
        table = std::make_shared<TWireTransactionTable>();
    } catch (const std::bad_alloc&) {
        return fail(TWIRE_NO_MEMORY);
    }
    rc = connection->Start(serialParameters);
    if (rc != TWIRE_NO_ERROR)
        return rc;
    {
        std::lock_guard lock(m_tableMutex);
        m_tables[name] = table;
    }
    std::lock_guard lock(m_connectionMutex);
    m_connections[name] = connection;
    return TWIRE_NO_ERROR;
}

int TWireConnectionMgr::Close(const char* name)
{
    if (!name)
        return fail(TWIRE_INVALID_PARAMETERS);
    // The lock is held for the whole close: an open that came between the last use ending and the
    // removal would otherwise join a stopped connection.
    TWirePortLock portLock(name);
    int rc = portLock.Acquire(kCloseLockMs, TWIRE_UNKNOWN_ERROR);
    if (rc != TWIRE_NO_ERROR)
        return fail(rc);
    ConnectionPtr connection = FindConnection(name);
    if (!connection)
        return fail(TWIRE_NO_CONNECTION);
    int left = connection->ReleaseUse();
    if (left == 0) {
        rc = connection->Stop();
        if (rc == TWIRE_SYSTEM_ERROR) {
            connection->AddUse();
            return rc;
        }
    }
    TWireTrace(TWIRE_TRACE_CONNECTION, "%s", "Closing connection\n");
    if (left > 0)
        return TWIRE_NO_ERROR;
    return RemoveConnection(name);
}

int TWireConnectionMgr::RemoveConnection(const std::string& name)
{
    {
        std::lock_guard lock(m_incomingMutex);
        std::erase_if(m_incoming, [&](const std::unique_ptr<TWireMessage>& m) {
            return sameName(m->address.PortName(), name);
        });
    }
    Deletemessages(name);
    {
        std::lock_guard lock(m_handlerMutex);
        if (m_multiPacketHandler)
            m_multiPacketHandler->RemoveHandlers(name);
    }
    {
        std::lock_guard lock(m_tableMutex);
        m_tables.erase(name);
    }
    ConnectionPtr connection;
    {
        std::lock_guard lock(m_connectionMutex);
        auto it = m_connections.find(name);
        if (it != m_connections.end()) {
            connection = it->second;
            m_connections.erase(it);
        }
    }
    return TWIRE_NO_ERROR;
}

int TWireConnectionMgr::SendAndWait(TWireMessage* message)
{
    return Send(message, true);
}

int TWireConnectionMgr::SendDeviceCommand(TWireMessage* message)
{
    return Send(message, false);
}

int TWireConnectionMgr::Send(TWireMessage* message, bool traceFailedResponse)
{
    if (!message)
        return fail(TWIRE_INVALID_POINTER);
    const std::string name = message->address.PortName();
    ConnectionPtr connection = FindConnection(name);
    TablePtr table = FindTable(name);
    if (!connection || !table)
        return fail(TWIRE_NO_CONNECTION);

    if (message->Length() > twireframe::kMaxLength)
        return fail(TWIRE_INVALID_MESSAGE);
    const int frameSize = message->FrameSize();
    if (message->TransactionByte() & twireframe::kMultiPacket) {
        message->frame[message->Length() + 1] = twireframe::Checksum(message->frame.data());
        // The transfer took the slot beforehand and collects its answers itself.
        int rc = table->Attach(message->Slot(), message);
        if (rc != TWIRE_NO_ERROR)
            return fail(rc);
        return connection->Write(message->frame.data(), frameSize);
    }

    int slot = 0;
    int rc = table->Take(message, &slot, kSlotRetryMs);
    if (rc != TWIRE_NO_ERROR)
        return fail(rc);
    // The slot number is part of the frame, so the checksum is made only now.
    message->frame[message->Length() + 1] = twireframe::Checksum(message->frame.data());
    rc = connection->Write(message->frame.data(), frameSize);
    if (rc != TWIRE_NO_ERROR) {
        table->Release(slot);
        return rc;
    }
    TWireAddress& address = message->address;
    if (address.transmitTimer < kMinTransmitTimer)
        address.transmitTimer = kMinTransmitTimer;
    if (address.retryCount == 0)
        address.retryCount = kDefaultRetry;
    rc = table->Wait(slot, (address.retryCount + 5) * address.transmitTimer);
    table->Release(slot);
    if (rc == TWIRE_TIMED_OUT) {
        TWireReport(rc);
        TWireTrace(TWIRE_TRACE_ERROR, "Timed out waiting on transaction = %d\n", slot);
        TWireTrace(TWIRE_TRACE_ERROR, "Failed request message - %s\n", hexOf(*message).c_str());
        return rc;
    }
    if (rc != TWIRE_NO_ERROR)
        return fail(rc);
    // Released first: no late duplicate can touch the response while it is read here.
    if (traceFailedResponse && message->response) {
        const int code = message->response->frame[twireframe::kResponseCode];
        const bool failed = code < 32 && code != 0 && !(code == 1 && message->frame[twireframe::kRequestCode] != kQueryIdCode);
        if (failed) {
            TWireTrace(TWIRE_TRACE_ERROR, "%s", "Failed response code\n");
            TWireTrace(TWIRE_TRACE_ERROR, "\t Request - %s\n", hexOf(*message).c_str());
            TWireTrace(TWIRE_TRACE_ERROR, "\t Response - %s\n", hexOf(*message->response).c_str());
        }
    }
    return TWIRE_NO_ERROR;
}

int TWireConnectionMgr::TakeMultiPacketSlot(const std::string& name, int* slot)
{
    TablePtr table = FindTable(name);
    if (!table)
        return fail(TWIRE_NO_CONNECTION);
    int rc = table->TakeMulti(slot);
    return rc == TWIRE_NO_ERROR ? rc : fail(rc);
}

int TWireConnectionMgr::AttachToSlot(const std::string& name, int slot, TWireMessage* message)
{
    TablePtr table = FindTable(name);
    if (!table)
        return fail(TWIRE_NO_CONNECTION);
    int rc = table->Attach(slot, message);
    return rc == TWIRE_NO_ERROR ? rc : fail(rc);
}

int TWireConnectionMgr::WaitOnSlot(const std::string& name, int slot, int milliseconds)
{
    TablePtr table = FindTable(name);
    if (!table)
        return fail(TWIRE_NO_CONNECTION);
    int rc = table->Wait(slot, milliseconds);
    return rc == TWIRE_NO_ERROR ? rc : fail(rc);
}

int TWireConnectionMgr::ReleaseSlot(const std::string& name, int slot)
{
    TablePtr table = FindTable(name);
    if (!table)
        return fail(TWIRE_NO_CONNECTION);
    int rc = table->Release(slot);
    return rc == TWIRE_NO_ERROR ? rc : fail(rc);
}

bool TWireConnectionMgr::DeliverToSlot(const std::string& name, int slot, std::unique_ptr<TWireMessage>& message)
{
    TablePtr table = FindTable(name);
    return table && table->Deliver(slot, message);
}

void TWireConnectionMgr::SetMultiPacketHandler(TWireMultiPacketHandler* handler)
{
    std::lock_guard lock(m_handlerMutex);
    m_multiPacketHandler = handler;
}

bool TWireConnectionMgr::AddIncoming(std::unique_ptr<TWireMessage> message)
{
    if (!message)
        return false;
    {
        std::lock_guard lock(m_incomingMutex);
        if (m_stopping)
            return false;
        m_incoming.push_back(std::move(message));
    }
    m_incomingCv.notify_one();
    return true;
}

void TWireConnectionMgr::DispatcherThread()
{
    for (;;) {
        std::unique_ptr<TWireMessage> message;
        {
            std::unique_lock lock(m_incomingMutex);
            m_incomingCv.wait(lock, [this] { return m_stopping || !m_incoming.empty(); });
            if (m_stopping)
                break;
            message = std::move(m_incoming.front());
            m_incoming.pop_front();
        }
        Dispatch(std::move(message));
    }
    {
        std::lock_guard lock(m_threadMutex);
        m_dispatcherRunning = false;
    }
    m_threadCv.notify_all();
}

void TWireConnectionMgr::Dispatch(std::unique_ptr<TWireMessage> message)
{
    const std::uint8_t txn = message->TransactionByte();
    const int slot = txn & twireframe::kSlotMask;
    if (!(txn & twireframe::kInTransaction)) {
        Distribute(std::move(message));
        return;
    }
    if (txn & twireframe::kMultiPacket) {
        std::lock_guard lock(m_handlerMutex);
        if (m_multiPacketHandler && m_multiPacketHandler->Deliver(message))
            return;
        TWireTrace(TWIRE_TRACE_ERROR, "Received unallocated multi txn packet - %d\n", slot);
        return;
    }
    TablePtr table = FindTable(message->address.PortName());
    if (table && table->Deliver(slot, message))
        return;
    TWireTrace(TWIRE_TRACE_ERROR, "Received unallocated single txn response - %d\n", slot);
}

void TWireConnectionMgr::Distribute(std::unique_ptr<TWireMessage> message)
{
    const std::uint8_t code = message->frame[twireframe::kRequestCode];
    int kind;
    if (code == kServicePinCode)
        kind = ServicePin;
    else if (code <= kLastApplicationCode)
        kind = Application;
    else if (code & 0x80)
        kind = NetworkVariable;
    else {
        TWireReport(TWIRE_UNSUPPORTED_MESSAGE);
        return;
    }
    std::vector<TWireWindow> windows;
    {
        std::lock_guard lock(m_clientMutex);
        for (const auto& [window, entry] : m_clients)
            windows.push_back(window);
    }
    for (TWireWindow window : windows) {
        std::unique_ptr<TWireMessage> copy;
        try {
            copy = std::make_unique<TWireMessage>(*message);
        } catch (const std::bad_alloc&) {
            TWireTrace(TWIRE_TRACE_ERROR, "%s", "Received Invalid message ptr\n");
            TWireReport(TWIRE_NO_MEMORY);
            continue;
        }
        if (StoreMessage(window, kind, std::move(copy)) != TWIRE_NO_ERROR)
            continue;
        std::shared_ptr<TWireClientEntry> entry = FindClient(window);
        QObject* target = entry ? entry->window.data() : nullptr;
        if (!target) {
            TWireTrace(TWIRE_TRACE_ERROR, "%s", "Failure in PostMessage\n");
            TWireReport(TWIRE_SYSTEM_ERROR);
            continue;
        }
        QCoreApplication::postEvent(target, new TWireCommandEvent(quint32(kind) * 65536u + kNotificationId, 0));
    }
}

std::shared_ptr<TWireClientEntry> TWireConnectionMgr::FindClient(TWireWindow window) const
{
    std::lock_guard lock(m_clientMutex);
    for (const auto& [w, entry] : m_clients)
        if (w == window)
            return entry;
    return nullptr;
}

int TWireConnectionMgr::AddnewClienttoMap(TWireWindow window)
{
    if (!window)
        return fail(TWIRE_INVALID_HANDLE);
    try {
        std::lock_guard lock(m_clientMutex);
        for (const auto& [w, entry] : m_clients)
            if (w == window)
                return TWIRE_NO_ERROR;
        auto entry = std::make_shared<TWireClientEntry>();
        entry->window = window;
        m_clients.emplace_back(window, std::move(entry));
        ++m_clientCount;
    } catch (const std::exception&) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Received exception in STL in AddnewClienttoMap()");
        return fail(TWIRE_UNKNOWN_EXCEPTION);
    }
    return TWIRE_NO_ERROR;
}

int TWireConnectionMgr::StoreMessage(TWireWindow window, int kind, std::unique_ptr<TWireMessage> message)
{
    if (kind < Application || kind > NetworkVariable)
        return fail(TWIRE_INVALID_PARAMETERS);
    std::shared_ptr<TWireClientEntry> entry = FindClient(window);
    if (!entry)
        return fail(TWIRE_CLIENT_NOT_REGISTERED);
    try {
        TWireClientEntry::Store& store = entry->stores[kindIndex(kind)];
        std::lock_guard lock(store.mutex);
        store.messages.push_back(std::move(message));
    } catch (const std::exception&) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Received exception in STL in StoreMessage()");
        return fail(TWIRE_UNKNOWN_EXCEPTION);
    }
    return TWIRE_NO_ERROR;
}

int TWireConnectionMgr::GetMessage(TWireWindow window, int kind, std::unique_ptr<TWireMessage>* message)
{
    if (!message)
        return fail(TWIRE_INVALID_POINTER);
    if (kind < Application || kind > NetworkVariable) {
        TWireReport(TWIRE_INTERNAL_ERROR);
        return TWIRE_INVALID_PARAMETERS;
    }
    std::shared_ptr<TWireClientEntry> entry = FindClient(window);
    if (!entry)
        return fail(TWIRE_CLIENT_NOT_REGISTERED);
    TWireClientEntry::Store& store = entry->stores[kindIndex(kind)];
    std::lock_guard lock(store.mutex);
    if (store.messages.empty())
        return fail(TWIRE_NO_INCOMING_MESSAGES);
    *message = std::move(store.messages.front());
    store.messages.pop_front();
    return TWIRE_NO_ERROR;
}

int TWireConnectionMgr::Deletemessages(const std::string& name)
{
    if (name.empty()) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Received empty connection name");
        return fail(TWIRE_INVALID_PARAMETERS);
    }
    std::vector<std::shared_ptr<TWireClientEntry>> entries;
    {
        std::lock_guard lock(m_clientMutex);
        for (const auto& [w, entry] : m_clients)
            entries.push_back(entry);
    }
    for (auto& entry : entries)
        for (TWireClientEntry::Store& store : entry->stores) {
            std::lock_guard lock(store.mutex);
            // The whole name: "COM1" must not take the messages of "COM12".
            std::erase_if(store.messages, [&](const std::unique_ptr<TWireMessage>& m) {
                return sameName(m->address.PortName(), name);
            });
        }
    return TWIRE_NO_ERROR;
}
