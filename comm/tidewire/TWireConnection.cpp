/*
 * Runs one serial port with two threads: the reader takes frames from the driver and queues them,
 * and the checker validates them and hands them to the manager. The threads share the queue under
 * its own mutex, so slow delivery doesn't hold up the line. Stop sets the stop event, waits for
 * the count of running threads to reach 0, joins them and only then stops the driver. The open
 * count is kept apart from all this and starts or stops nothing by itself.
 */
#include "TWireConnection.h"

#include "CErrorReporter.h"
#include "Clock.h"
#include "TWireConnectionMgr.h"
#include "TWireMessage.h"

#include <new>

TWireConnection::TWireConnection(const std::string& name, TWireConnectionMgr* manager)
    : m_name(name), m_manager(manager)
{
}

TWireConnection::~TWireConnection()
{
    Stop();
}

int TWireConnection::Start(const std::string& serialParameters)
{
    if (!m_stop.IsValid()) {
        TWireReport(TWIRE_SYSTEM_ERROR);
        return TWIRE_SYSTEM_ERROR;
    }
    m_driver = std::make_unique<CSerialDriver>(&m_stop);
    int rc = m_driver->ParseParameters(serialParameters);
    // The driver has already reported its own errors, so they are returned here without a second
    // report.
    if (rc == TWIRE_NO_ERROR)
        rc = m_driver->StartDriver();
    if (rc != TWIRE_NO_ERROR) {
        m_driver.reset();
        return rc;
    }
    {
        std::lock_guard lock(m_threadMutex);
        // Set before either thread exists, because each one subtracts itself when it ends. Set
        // later, it could overwrite the decrement of a thread that ended at once, and Stop would
        // wait in vain.
        m_running = 2;
    }
    try {
        m_checker = std::thread(&TWireConnection::CheckerThread, this);
    } catch (const std::system_error&) {
        m_running = 0;
        m_driver.reset();
        TWireReport(TWIRE_SYSTEM_ERROR);
        return TWIRE_SYSTEM_ERROR;
    }
    try {
        m_reader = std::thread(&TWireConnection::ReaderThread, this);
    } catch (const std::system_error&) {
        // The reader never ran, so its share of the count is given back here. Stop then has only
        // the checker to wait for.
        ThreadEnded();
        Stop();
        TWireReport(TWIRE_SYSTEM_ERROR);
        return TWIRE_SYSTEM_ERROR;
    }
    std::lock_guard lock(m_countMutex);
    m_openCount = 1;
    return TWIRE_NO_ERROR;
}

// Must not run on the reader or checker thread: that thread's own count would keep m_running above
// 0 until the wait timed out. A repeat after a successful stop finds nothing left to end.
int TWireConnection::Stop()
{
    m_stop.Set();
    {
        // The empty lock closes a gap: the checker may have found the stop event unset but not yet
        // be asleep. Taking the mutex waits until it sleeps, so the notification below reaches it.
        std::lock_guard lock(m_queueMutex);
    }
    m_queueCv.notify_all();
    {
        std::unique_lock lock(m_threadMutex);
        if (!platform::clock().waitFor(m_threadCv, lock, kStopWaitMs, [this] { return m_running == 0; })) {
            TWireReport(TWIRE_SYSTEM_ERROR);
            return TWIRE_SYSTEM_ERROR;
        }
    }
    if (m_checker.joinable())
        m_checker.join();
    if (m_reader.joinable())
        m_reader.join();
    int rc = TWIRE_NO_ERROR;
    // Comes after the joins because the reader uses the driver's descriptor without a lock.
    if (m_driver)
        rc = m_driver->StopDriver();
    std::lock_guard lock(m_queueMutex);
    m_receiveQueue.clear();
    return rc;
}

int TWireConnection::Write(const std::uint8_t* frame, int length)
{
    if (!m_driver) {
        TWireReport(TWIRE_DRIVER_NOT_STARTED);
        return TWIRE_DRIVER_NOT_STARTED;
    }
    return m_driver->WriteDriver(frame, length);
}

int TWireConnection::CheckParameters(const std::string& serialParameters)
{
    if (!m_driver) {
        TWireReport(TWIRE_DRIVER_NOT_STARTED);
        return TWIRE_DRIVER_NOT_STARTED;
    }
    return m_driver->CheckParameters(serialParameters);
}

int TWireConnection::AddUse()
{
    std::lock_guard lock(m_countMutex);
    return ++m_openCount;
}

// The count doesn't go below 0, and reaching 0 doesn't stop the connection here; that is left to
// the caller.
int TWireConnection::ReleaseUse()
{
    std::lock_guard lock(m_countMutex);
    if (m_openCount > 0)
        --m_openCount;
    return m_openCount;
}

int TWireConnection::OpenCount() const
{
    std::lock_guard lock(m_countMutex);
    return m_openCount;
}

// Each thread calls this once, as its last step. Stop joins after seeing 0, so the object still
// exists while the notification is being sent.
void TWireConnection::ThreadEnded()
{
    {
        std::lock_guard lock(m_threadMutex);
        --m_running;
    }
    m_threadCv.notify_all();
}

void TWireConnection::CheckerThread()
{
    if (!m_manager) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", "Unable to get Connection Mgr ptr\n");
        ThreadEnded();
        return;
    }
    for (;;) {
        std::unique_ptr<TWireMessage> message;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueCv.wait(lock, [this] { return !m_receiveQueue.empty() || m_stop.IsSet(); });
            // A stop wins over queued frames; those still waiting are not delivered, and Stop
            // clears them.
            if (m_stop.IsSet())
                break;
            // The frame is moved out and the lock released before checking and delivery, so the
            // reader can go on queueing meanwhile.
            message = std::move(m_receiveQueue.front());
            m_receiveQueue.pop_front();
        }
        // Shorter than length, complement, link and transaction byte: nothing to deliver.
        if (message->Length() < 3) {
            TWireTrace(TWIRE_TRACE_ERROR, "Frame too short dropped - %s\n",
                       BytesToHex(message->frame.data(), message->FrameSize()).c_str());
            continue;
        }
        if (!twireframe::HasValidChecksum(message->frame.data())) {
            TWireTrace(TWIRE_TRACE_ERROR, "%s", "Recieved Invalid checksum Packet");
            continue;
        }
        // Stamped before the hand-over, since message is moved away in the next step.
        message->address.SetPortName(m_name);
        if (!m_manager->AddIncoming(std::move(message)))
            TWireTrace(TWIRE_TRACE_ERROR, "%s::Unable to Add message to Queue\n", m_name.c_str());
    }
    ThreadEnded();
}

void TWireConnection::ReaderThread()
{
    std::uint8_t buffer[twireframe::kBufferSize];
    while (!m_stop.IsSet()) {
        int count = 0;
        int rc = m_driver->ReadFrame(buffer, &count);
        // An aborted read is the normal way out on a stop, so it is neither traced nor delayed;
        // the loop condition ends the thread.
        if (rc != TWIRE_NO_ERROR && rc != TWIRE_READ_ABORTED) {
            TWireTrace(TWIRE_TRACE_ERROR, "Read File Returned Error, Error Code = %d\n", rc);
            // A line that keeps failing (a hung-up terminal) must not spin.
            m_stop.WaitOnLine(1);
        }
        // A count of 0 with a success code means a corrupted frame was dropped, and the loop just
        // reads the next one.
        if (count > 0) {
            std::unique_ptr<TWireMessage> message;
            try {
                // Built before the queue is locked, so the mutex is held only for the push.
                message = std::make_unique<TWireMessage>();
            } catch (const std::bad_alloc&) {
                TWireReport(TWIRE_NO_MEMORY);
                break;
            }
            message->SetFrame(buffer, count);
            {
                std::lock_guard lock(m_queueMutex);
                m_receiveQueue.push_back(std::move(message));
            }
            m_queueCv.notify_one();
        }
    }
    ThreadEnded();
}
