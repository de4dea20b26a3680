#pragma once
// Shared set-up of the flasher's tests: the reporter tracing every level into the test's log
// folder, a simulated flash target on a pseudo-terminal, the connection and a clock of choice.
#include "CErrorReporter.h"
#include "CTWFlasher.h"
#include "Clock.h"
#include "FlashTargetSimulator.h"
#include "Paths.h"
#include "TWireMessages.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace flashertest {

inline QString tracePath()
{
    return platform::logFilePath("FlasherTrace.txt");
}

inline QString traceText()
{
    QFile file(tracePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Real time: the read thread and the simulator run on their own.
inline bool within(int realMs, const std::function<bool()>& pred)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > realMs)
            return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline QByteArray bytesOf(const flasher::TWireMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.Frame()), message.FrameLength());
}

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class FlasherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(target.isOpen());
        flasher::GetErrorReporter()->EnableTrace(tracePath(), 255);
        flasher::RawDownloadMode = false;
    }
    void TearDown() override
    {
        flasher::DeleteFlasherInstance();
        flasher::DeleteErrorReporter();
        m_clock.reset();
    }

    platform::VirtualClock& useVirtualClock()
    {
        m_clock = std::make_unique<platform::VirtualClock>();
        return *m_clock;
    }
    flasher::CTWFlasher& connection() { return *flasher::GetFlasherInstance(); }
    std::uint32_t open() { return connection().OpenConnection(target.devicePath().toLocal8Bit().constData()); }
    std::uint32_t lastError() { return flasher::GetErrorReporter()->GetLastErrorNumber(); }

    flashsim::FlashTargetSimulator target;
    std::unique_ptr<platform::VirtualClock> m_clock;
};

} // namespace flashertest
