#pragma once
// The flasher's one connection to the device: the serial driver, a read thread that queues the
// frames it receives, and the operations on them.
#include "CExitEvent.h"
#include "CSerialDriver.h"
#include "TWireMessage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace flasher {

class CErrorReporter;

// While set, SendMessage writes the frame unchanged (raw firmware data packets).
extern std::atomic<bool> RawDownloadMode;

class CTWFlasher {
public:
    static constexpr int kAnswerWaitMs = 2048;
    static constexpr int kThreadStopMs = 60000;

    // Throws a text when the reporter or the driver cannot be had.
    CTWFlasher();
    virtual ~CTWFlasher();
    CTWFlasher(const CTWFlasher&) = delete;
    CTWFlasher& operator=(const CTWFlasher&) = delete;

    std::uint32_t OpenConnection(const char* port);
    std::uint32_t CloseConnection();
    // flag 1 for the device's own commands, 0 for the LonTalk query status.
    std::uint32_t SendMessage(TWireMessage* message, int flag);
    // The oldest received message, or none.
    std::uint32_t PopMessage(std::unique_ptr<TWireMessage>* message);
    std::uint32_t PushMessage(std::unique_ptr<TWireMessage> message);
    std::uint32_t ClearMessageQueue();
    // Waits (platform clock) until a message is queued or the tick passes; then pops it.
    std::unique_ptr<TWireMessage> WaitMessageUntil(std::uint64_t deadlineTick);
    // For the download engines, whose frames the device does not answer one by one: true (error 18)
    // when a frame came anyway; it is dropped.
    bool TakeUnexpectedFrame();
    // Sends a data frame that a maker built (made: the maker's result) as a device command; the
    // error of either, traced.
    std::uint32_t SendDataFrame(TWireMessage* message, std::uint32_t made);
    std::uint32_t StartReadThread();
    std::uint32_t StopReadThread();

    // The ports of SystemPortTable where the device answers go to FoundPortTable.
    std::uint32_t DetectTidewire();
    bool GetTidewireFirmwareVersion(std::string* version);
    bool SendForcedUpgradeRequest();

    CSerialDriver& Driver() { return *m_driver; }
    int QueuedMessages() const;

private:
    void FlasherReadThread();

    std::thread m_readThread;
    std::deque<std::unique_ptr<TWireMessage>> m_queue;
    mutable std::mutex m_queueLock;
    std::condition_variable m_queueChanged;
    CErrorReporter* m_reporter = nullptr;
    std::unique_ptr<CSerialDriver> m_driver;
    CExitEvent m_exitEvent;
    std::mutex m_threadLock;
    std::condition_variable m_threadEnded;
    bool m_threadRunning = false;
};

// The single instance, created on first use; none when it cannot be made (error 19 or 21).
CTWFlasher* GetFlasherInstance();
// Deletes it (and with it the process-wide error reporter).
void DeleteFlasherInstance();

} // namespace flasher
