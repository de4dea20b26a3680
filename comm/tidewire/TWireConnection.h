#pragma once
// One open port: its serial driver, the queue of frames read from it, and the reader and checker
// threads that fill the queue and pass good frames on to the connection manager.
#include "CSerialDriver.h"
#include "TWireStopEvent.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class TWireConnectionMgr;
class TWireMessage;

class TWireConnection {
public:
    enum Kind { Serial = 1, Ethernet = 2 };
    static constexpr int kStopWaitMs = 15000;

    TWireConnection(const std::string& name, TWireConnectionMgr* manager);
    ~TWireConnection();
    TWireConnection(const TWireConnection&) = delete;
    TWireConnection& operator=(const TWireConnection&) = delete;

    // Starts the driver with the serial parameters and the two threads; the open count becomes 1.
    int Start(const std::string& serialParameters);
    // Ends the threads (waiting up to 15000 ms) and the driver and frees the frames not yet passed on.
    int Stop();

    int Write(const std::uint8_t* frame, int length);
    int CheckParameters(const std::string& serialParameters);

    int AddUse();
    // Returns the uses left.
    int ReleaseUse();
    int OpenCount() const;

    const std::string& Name() const { return m_name; }
    Kind ConnectionKind() const { return m_kind; }
    CSerialDriver* Driver() const { return m_driver.get(); }

private:
    void CheckerThread();
    void ReaderThread();
    void ThreadEnded();

    std::string m_name;
    Kind m_kind = Serial;
    TWireConnectionMgr* m_manager;
    mutable std::mutex m_countMutex;
    int m_openCount = 0;
    TWireStopEvent m_stop;
    std::unique_ptr<CSerialDriver> m_driver;

    std::mutex m_queueMutex;
    std::condition_variable m_queueCv;
    std::deque<std::unique_ptr<TWireMessage>> m_receiveQueue;

    std::mutex m_threadMutex;
    std::condition_variable m_threadCv;
    int m_running = 0;
    std::thread m_checker;
    std::thread m_reader;
};
