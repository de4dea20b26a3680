#include "CTWFlasher.h"

#include "CErrorReporter.h"
#include "Clock.h"
#include "PortTable.h"
#include "TWireMessages.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace flasher {

std::atomic<bool> RawDownloadMode{false};

namespace {

CTWFlasher* instance = nullptr;

std::string settingsText(const std::string& port)
{
    return port + " 115200";
}

} // namespace

CTWFlasher* GetFlasherInstance()
{
    if (instance)
        return instance;
    try {
        instance = new CTWFlasher;
    } catch (const std::bad_alloc&) {
        Fail(FL_NO_MEMORY, "Memory not available in GetFlasherInstance()...\n");
    } catch (...) {
        Fail(FL_SYSTEM_ERROR, "Unknown exception in GetFlasherInstance()...\n");
    }
    return instance;
}

void DeleteFlasherInstance()
{
    delete instance;
    instance = nullptr;
}

CTWFlasher::CTWFlasher() : m_reporter(GetErrorReporter())
{
    if (!m_reporter)
        throw "Error in Constructor";
    try {
        m_driver = std::make_unique<CSerialDriver>();
    } catch (...) {
        Fail(FL_NO_MEMORY, "Unable to allocate memory in CTWFlasher()...\n");
        throw "Error in constructor";
    }
}

CTWFlasher::~CTWFlasher()
{
    StopReadThread();
    ClearMessageQueue();
    m_driver->StopDriver();
    m_driver.reset();
    DeleteErrorReporter();
}

std::uint32_t CTWFlasher::OpenConnection(const char* port)
{
    if (!port || !*port)
        return Fail(FL_INVALID_PARAMETER, "Invalid Parameter received in OpenConnection()...\n");
    const std::string settings = settingsText(port);
    std::uint32_t result = m_driver->InitDriver(settings.c_str());
    if (result != FL_SUCCESS) {
        Trace(TRACE_ERROR, "Unable to initialize serial Driver in OpenConnection()...\n");
        return result;
    }
    result = m_driver->OpenDriver();
    if (result != FL_SUCCESS) {
        Trace(TRACE_ERROR, "Unable to Open Serial Driver in OpenConnection()...\n");
        // A port whose set-up failed is still open: give it back, the callers do not.
        m_driver->StopDriver();
        return result;
    }
    result = StartReadThread();
    if (result != FL_SUCCESS) {
        Trace(TRACE_ERROR, "Unable to Start the Read thread in OpenConnection()...\n");
        m_driver->StopDriver();
    }
    return result;
}

std::uint32_t CTWFlasher::CloseConnection()
{
    std::uint32_t result = StopReadThread();
    if (result != FL_SUCCESS) {
        Trace(TRACE_ERROR, "Unable to StopReadThread in CloseConnection()...\n");
        return result;
    }
    result = m_driver->StopDriver();
    if (result != FL_SUCCESS)
        Trace(TRACE_ERROR, "Unable to StopDriver in CloseConnection()...\n");
    return result;
}

std::uint32_t CTWFlasher::SendMessage(TWireMessage* message, int flag)
{
    if (!message)
        return Fail(FL_INVALID_MESSAGE, "Invalid message pointer received in SendMessage()...\n");
    if (!m_driver->IsOpen())
        return Fail(FL_DRIVER_NOT_STARTED, "Attempt to write when the driver has not been started...\n");
    if (!RawDownloadMode && SetFrameHeader(message, 1, flag) != FL_SUCCESS) {
        m_reporter->SetLastErrorNumber(FL_INVALID_MESSAGE);
        m_reporter->TraceErrorText(FL_INVALID_MESSAGE);
        return FL_INVALID_MESSAGE;
    }
    return m_driver->WriteDriver(message->Frame(), message->FrameLength());
}

std::uint32_t CTWFlasher::PopMessage(std::unique_ptr<TWireMessage>* message)
{
    if (!message)
        return FL_NULL_POINTER;
    {
        std::lock_guard lock(m_queueLock);
        if (!m_queue.empty()) {
            *message = std::move(m_queue.front());
            m_queue.pop_front();
            return FL_SUCCESS;
        }
    }
    message->reset();
    std::this_thread::yield();
    return FL_SUCCESS;
}

std::uint32_t CTWFlasher::PushMessage(std::unique_ptr<TWireMessage> message)
{
    {
        std::lock_guard lock(m_queueLock);
        m_queue.push_back(std::move(message));
    }
    m_queueChanged.notify_all();
    return FL_SUCCESS;
}

std::uint32_t CTWFlasher::ClearMessageQueue()
{
    std::lock_guard lock(m_queueLock);
    m_queue.clear();
    return FL_SUCCESS;
}

int CTWFlasher::QueuedMessages() const
{
    std::lock_guard lock(m_queueLock);
    return int(m_queue.size());
}

std::unique_ptr<TWireMessage> CTWFlasher::WaitMessageUntil(std::uint64_t deadlineTick)
{
    platform::Clock& clock = platform::clock();
    std::unique_lock lock(m_queueLock);
    const std::uint64_t now = clock.tickCount();
    if (m_queue.empty() && now < deadlineTick)
        clock.waitFor(m_queueChanged, lock, int(deadlineTick - now), [this] { return !m_queue.empty(); });
    if (m_queue.empty())
        return nullptr;
    std::unique_ptr<TWireMessage> message = std::move(m_queue.front());
    m_queue.pop_front();
    return message;
}

bool CTWFlasher::TakeUnexpectedFrame()
{
    std::unique_ptr<TWireMessage> stray;
    PopMessage(&stray);
    if (!stray)
        return false;
    Fail(FL_INVALID_PACKET, "Received an unexpected packet while doing file download...\n");
    return true;
}

std::uint32_t CTWFlasher::SendDataFrame(TWireMessage* message, std::uint32_t made)
{
    if (made != FL_SUCCESS) {
        Trace(TRACE_ERROR, "Error in SendWindowPacket(), Unable to make the data packet..\n");
        return made;
    }
    const std::uint32_t result = SendMessage(message, 1);
    if (result != FL_SUCCESS)
        Trace(TRACE_ERROR, "Error in Sending Window packet()...\n");
    return result;
}

std::uint32_t CTWFlasher::StartReadThread()
{
    ClearMessageQueue();
    if (!m_exitEvent.IsValid())
        return Fail(FL_SYSTEM_ERROR, "Unable to create the exit event..., GetLastError = %d\n", errno);
    if (m_readThread.joinable())
        return FL_SUCCESS;
    m_exitEvent.Reset();
    try {
        std::lock_guard lock(m_threadLock);
        m_threadRunning = true;
        m_readThread = std::thread(&CTWFlasher::FlasherReadThread, this);
    } catch (const std::system_error& error) {
        m_threadRunning = false;
        return Fail(FL_SYSTEM_ERROR, "Unable to create the exit event..., GetLastError = %d\n", error.code().value());
    }
    return FL_SUCCESS;
}

std::uint32_t CTWFlasher::StopReadThread()
{
    if (m_readThread.joinable()) {
        m_exitEvent.Set();
        bool ended;
        {
            std::unique_lock lock(m_threadLock);
            ended = m_threadEnded.wait_for(lock, std::chrono::milliseconds(kThreadStopMs), [this] { return !m_threadRunning; });
        }
        Trace(TRACE_ERROR, ended ? "Thread Exited...\n" : "Thread Exited problem...\n");
        // The driver's reads end within one slice of the exit event, so the join is bounded.
        m_readThread.join();
    }
    ClearMessageQueue();
    return FL_SUCCESS;
}

void CTWFlasher::FlasherReadThread()
{
    const char* name = m_driver->PortName().c_str();
    for (;;) {
        std::uint8_t buffer[TWireMessage::kBufferSize] = {};
        int length = 0;
        std::uint32_t result = m_driver->ReadFrame(buffer, &length, &m_exitEvent);
        if (result != FL_SUCCESS) {
            Trace(TRACE_ERROR, "Read File Returned Error(%s)...Driver Error = %d, GetLastError() = %d\n", name, int(result),
                  m_driver->LastSystemError());
            // A port that went away answers every read at once: stop instead of spinning.
            if (m_driver->PortLost())
                break;
        } else if (length > 0) {
            Trace(TRACE_DETAIL, "Message received\n");
            auto message = std::make_unique<TWireMessage>();
            std::memcpy(message->Frame(), buffer, size_t(length));
            if (ValidateChecksum(message.get())) {
                Trace(TRACE_DETAIL, "Message added\n");
                PushMessage(std::move(message));
                Trace(TRACE_DETAIL, "Message added into the queue\n");
            } else {
                Trace(TRACE_ERROR, "Recieved Invalid checksum Packet...\n");
            }
        }
        if (m_exitEvent.WaitFor(10))
            break;
    }
    Trace(TRACE_ERROR, "Thread Exit...\n");
    {
        std::lock_guard lock(m_threadLock);
        m_threadRunning = false;
    }
    m_threadEnded.notify_all();
}

std::uint32_t CTWFlasher::DetectTidewire()
{
    // Each detection lists what it found itself.
    FoundPortTable().Clear();
    TWireMessage request;
    TWireAddress& address = request.Address();
    address.addressingMode = 1;
    address.domainIndex = 0;
    address.retryCount = 3;
    address.serviceType = 3;
    address.transmitTimer = 256;
    for (const std::string& port : SystemPortTable().Names()) {
        const std::string settings = settingsText(port);
        std::uint32_t result = m_driver->InitDriver(settings.c_str());
        if (result != FL_SUCCESS) {
            Trace(TRACE_ERROR, "Unable to initialize serial Driver in DetectTidewire()...\n");
            return result;
        }
        if (m_driver->OpenDriver() != FL_SUCCESS) {
            Trace(TRACE_ERROR, "Unable to Open %s in DetectTidewire()...\n", port.c_str());
            m_driver->StopDriver();
            continue;
        }
        const auto giveBack = [this] {
            StopReadThread();
            m_driver->StopDriver();
        };
        if ((result = StartReadThread()) != FL_SUCCESS) {
            Trace(TRACE_ERROR, "Unable to Start the Read thread in DetectTidewire()...\n");
            giveBack();
            return result;
        }
        if ((result = MakeLonQueryStatusMsg(&request)) != FL_SUCCESS) {
            Trace(TRACE_ERROR, "Unable to Make Local Msg in DetectTidewire()...\n");
            giveBack();
            return result;
        }
        FillMsgAddress(&request, &request.Address());
        if ((result = SendMessage(&request, 0)) != FL_SUCCESS) {
            Trace(TRACE_ERROR, "Unable to SendMessage in DetectTidewire()...\n");
            giveBack();
            return result;
        }
        const std::uint64_t deadline = platform::clock().tickCount() + kAnswerWaitMs;
        while (std::unique_ptr<TWireMessage> answer = WaitMessageUntil(deadline)) {
            if (LonMsgRespISQueryStatus(answer.get())) {
                FoundPortTable().Add(port);
                break;
            }
        }
        if ((result = StopReadThread()) != FL_SUCCESS || (result = m_driver->StopDriver()) != FL_SUCCESS)
            return result;
    }
    return FL_SUCCESS;
}

bool CTWFlasher::GetTidewireFirmwareVersion(std::string* version)
{
    if (!version) {
        Trace(TRACE_ERROR, "NULL pointer passed in function GetTidewireFirmwareVersion()\n");
        return false;
    }
    TWireMessage request;
    if (MakeFirmwareVersionMsg(&request) != FL_SUCCESS)
        return false;
    if (SendMessage(&request, 1) != FL_SUCCESS) {
        Trace(TRACE_ERROR, "Unable to SendMessage in GetTidewireFirmwareVersion()...\n");
        return false;
    }
    const std::uint64_t deadline = platform::clock().tickCount() + kAnswerWaitMs;
    for (;;) {
        Trace(TRACE_DETAIL, "Waiting for response...\n");
        std::unique_ptr<TWireMessage> answer = WaitMessageUntil(deadline);
        if (!answer)
            break;
        Trace(TRACE_DETAIL, "Some message received\n");
        if (GetFirmwareVersionFromResp(answer.get(), version))
            return true;
    }
    Trace(TRACE_DETAIL, "Message timed out\n");
    return false;
}

bool CTWFlasher::SendForcedUpgradeRequest()
{
    TWireMessage request;
    request[0] = 2;
    request[1] = 0xFD;
    SendMessage(&request, 1);
    return true;
}

} // namespace flasher
