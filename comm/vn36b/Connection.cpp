#include "Connection.h"

#include "Clock.h"
#include "ConnectionMgr.h"
#include "Vireon36BErrorTable.h"

#include <stdexcept>

Connection::Connection(const QString& host) : m_host(host)
{
    if (host.isEmpty() || host.size() > kMaxHost) {
        const int code = host.isEmpty() ? VN36B_INVALID_POINTER : VN36B_INVALID_ARGUMENTS;
        ReportDriverError("Connection:Ctor()", code);
        throw std::invalid_argument("VN36B host");
    }
}

Connection::~Connection()
{
    {
        std::lock_guard lock(m_responseMutex);
        m_stop = true;
    }
    m_responseCv.notify_all();
    if (m_readHandler.joinable())
        m_readHandler.join();
    m_transport.reset();
}

int Connection::StartConnection(const QString& proxy, const QString& bypass)
{
    const int rc = StartDriver(proxy, bypass);
    if (rc != VN36B_SUCCESS)
        WriteDriverLog("Connection:StartConnection()", "StartDriver() Failed ", "END");
    return rc;
}

int Connection::StartDriver(const QString& proxy, const QString& bypass)
{
    if (!m_transport) {
        try {
            m_transport = std::make_unique<WinHttpDriver>();
        } catch (...) {
            return ReportDriverError("Connection:StartDriver()", VN36B_EXCEPTION);
        }
    }
    int rc = m_transport->InitializeDriver(proxy, bypass);
    if (rc == VN36B_SUCCESS)
        rc = m_transport->Connect(m_host);
    if (rc == VN36B_SUCCESS)
        rc = StartReadHandlerThread();
    if (rc != VN36B_SUCCESS)
        m_transport.reset();
    return rc;
}

int Connection::StartReadHandlerThread()
{
    try {
        std::lock_guard lock(m_threadMutex);
        m_readHandlerRunning = true;
        m_readHandler = std::thread(&Connection::DriverReadHandlerThread, this);
    } catch (...) {
        m_readHandlerRunning = false;
        return ReportDriverError("Connection:StartReadHandlerThread()", VN36B_SYSTEM_ERROR);
    }
    return VN36B_SUCCESS;
}

int Connection::SetProxyCredentials(const QString& proxy, const QString& bypass)
{
    if (!m_transport)
        return RecordDriverError(VN36B_DRIVER_NOT_STARTED);
    const int rc = m_transport->CheckProxySettings(&proxy, &bypass);
    if (rc == VN36B_SUCCESS)
        AddReference();
    return rc;
}

void Connection::AddReference()
{
    std::lock_guard lock(m_countMutex);
    ++m_openCount;
}

void Connection::ReleaseReference(int* remaining)
{
    std::lock_guard lock(m_countMutex);
    if (m_openCount > 0)
        --m_openCount;
    if (remaining)
        *remaining = m_openCount;
}

int Connection::OpenCount() const
{
    std::lock_guard lock(m_countMutex);
    return m_openCount;
}

std::uint64_t Connection::ConnectHandle() const
{
    std::lock_guard lock(m_responseMutex);
    std::uint64_t handle = 0;
    if (m_transport && m_transport->GetConnectHandle(&handle) != VN36B_SUCCESS)
        return 0;
    return handle;
}

int Connection::SendAdapterMessage(const QByteArray& request, std::uint64_t* requestHandle)
{
    if (request.size() < ResponsePacket::kHeaderSize)
        return ReportDriverError("Connection:SendAdapterMessage()", VN36B_INVALID_POINTER);
    // Held across the send, so that the first chunk of the answer finds its entry.
    std::lock_guard lock(m_responseMutex);
    if (!m_transport)
        return ReportDriverError("Connection:SendAdapterMessage()", VN36B_DRIVER_NOT_STARTED);
    std::uint64_t handle = 0;
    const int rc = m_transport->SendData(request, &handle);
    if (rc != VN36B_SUCCESS)
        return rc;
    m_responses[handle].transactionId = std::uint8_t(request[1]);
    if (requestHandle)
        *requestHandle = handle;
    return VN36B_SUCCESS;
}

int Connection::AddPacketToQueue(std::uint64_t requestHandle, const QByteArray& chunk)
{
    if (!requestHandle)
        return ReportDriverError("Connection:AddPacketToQueue()", VN36B_INVALID_ARGUMENTS);
    if (chunk.isEmpty())
        return ReportDriverError("Connection:AddPacketToQueue()", VN36B_INVALID_POINTER);
    std::lock_guard lock(m_responseMutex);
    auto it = m_responses.find(requestHandle);
    if (it == m_responses.end())
        return VN36B_ENTRY_NOT_FOUND; // given up by its sender
    Pending& pending = it->second;
    if (!pending.packet)
        pending.packet = std::make_unique<ResponsePacket>();
    if (pending.packet->complete)
        return VN36B_SUCCESS;
    pending.packet->AddBodyBytes(chunk.constData(), chunk.size());
    if (pending.packet->ReceivedPayload() > kMaxResponseBody) {
        if (m_transport)
            m_transport->FreeRequestContext(requestHandle);
        CompleteLocked(pending, VN36B_INVALID_MESSAGE);
        WriteDriverLog("Connection:AddPacketToQueue()", "Response too long, cut off", "END");
    }
    return VN36B_SUCCESS;
}

int Connection::SetPacketComplete(std::uint64_t requestHandle)
{
    if (!requestHandle)
        return ReportDriverError("Connection:SetPacketComplete()", VN36B_INVALID_ARGUMENTS);
    std::lock_guard lock(m_responseMutex);
    auto it = m_responses.find(requestHandle);
    if (it == m_responses.end())
        return VN36B_ENTRY_NOT_FOUND;
    Pending& pending = it->second;
    if (pending.packet && pending.packet->complete)
        return VN36B_SUCCESS;
    // A body without its whole header, or whose length field disagrees with what came, is no
    // response: the sender learns it at once.
    int failure = VN36B_SUCCESS;
    if (!pending.packet || pending.packet->headerBytes < ResponsePacket::kHeaderSize ||
        pending.packet->ReceivedPayload() != qsizetype(pending.packet->PayloadLength()))
        failure = VN36B_INVALID_MESSAGE;
    CompleteLocked(pending, failure);
    return VN36B_SUCCESS;
}

int Connection::FailRequest(std::uint64_t requestHandle, int code)
{
    std::lock_guard lock(m_responseMutex);
    auto it = m_responses.find(requestHandle);
    if (it == m_responses.end())
        return VN36B_ENTRY_NOT_FOUND;
    CompleteLocked(it->second, code);
    return VN36B_SUCCESS;
}

void Connection::CompleteLocked(Pending& pending, int failure)
{
    if (!pending.packet)
        pending.packet = std::make_unique<ResponsePacket>();
    ResponsePacket& packet = *pending.packet;
    packet.failure = failure;
    if (failure) // no header of the controller to go by: it belongs to the request's transaction
        packet.header[1] = std::uint8_t(pending.transactionId);
    packet.complete = true;
    m_responseCv.notify_all();
}

void Connection::AbandonRequest(std::uint64_t requestHandle)
{
    std::lock_guard lock(m_responseMutex);
    m_responses.erase(requestHandle);
    if (m_transport)
        m_transport->FreeRequestContext(requestHandle);
}

int Connection::TakeCompletePacket(std::unique_ptr<ResponsePacket>* response)
{
    std::lock_guard lock(m_responseMutex);
    // Any complete response goes on: one that never completes must not hold up the others.
    for (auto it = m_responses.begin(); it != m_responses.end(); ++it) {
        if (it->second.packet && it->second.packet->complete) {
            *response = std::move(it->second.packet);
            m_responses.erase(it);
            return VN36B_SUCCESS;
        }
    }
    response->reset();
    return VN36B_SUCCESS;
}

void Connection::DriverReadHandlerThread()
{
    ConnectionMgr* manager = ConnectionMgr::GetCMInstance();
    if (!manager)
        ReportDriverError("Thread:DriverReadHandlerThread()", VN36B_SYSTEM_ERROR);
    while (manager) {
        std::unique_ptr<ResponsePacket> response;
        {
            std::unique_lock lock(m_responseMutex);
            m_responseCv.wait(lock, [this] {
                if (m_stop)
                    return true;
                for (const auto& [handle, pending] : m_responses)
                    if (pending.packet && pending.packet->complete)
                        return true;
                return false;
            });
            if (m_stop)
                break;
        }
        TakeCompletePacket(&response);
        if (response) {
            response->host = m_host;
            manager->PushReceived(std::move(response));
        }
    }
    std::lock_guard lock(m_threadMutex);
    m_readHandlerRunning = false;
    m_threadCv.notify_all();
}

int Connection::CloseConnection(int* remaining)
{
    if (!m_transport)
        return ReportDriverError("Connection:CloseConnection()", VN36B_DRIVER_NOT_STARTED);
    int left = 0;
    ReleaseReference(&left);
    if (remaining)
        *remaining = left;
    if (left > 0)
        return VN36B_SUCCESS;
    try {
        if (!m_readHandler.joinable())
            return ReportDriverError("Connection:CloseConnection()", VN36B_SYSTEM_ERROR);
        {
            std::lock_guard lock(m_responseMutex);
            m_stop = true;
        }
        m_responseCv.notify_all();
        bool ended;
        {
            std::unique_lock lock(m_threadMutex);
            ended = platform::clock().waitFor(m_threadCv, lock, kStopThreadMs, [this] { return !m_readHandlerRunning; });
        }
        if (!ended)
            return ReportDriverError("Connection:CloseConnection()", VN36B_SYSTEM_ERROR);
        m_readHandler.join();
        m_transport->CloseDriver();
        std::unique_ptr<WinHttpDriver> closed;
        std::lock_guard lock(m_responseMutex);
        m_responses.clear();
        closed = std::move(m_transport);
    } catch (...) {
        SetLastDriverError(VN36B_EXCEPTION);
        WriteDriverLog("Connection:CloseConnection", "Unhandled Exception in CloseConnection()", "END");
        return VN36B_EXCEPTION;
    }
    return VN36B_SUCCESS;
}
