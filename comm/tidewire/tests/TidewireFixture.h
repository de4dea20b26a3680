#pragma once
// Shared set-up: a reporter tracing every level into the test's log folder, a simulated device
// mapped as COM3, and waits that work on either clock.
#include "CErrorReporter.h"
#include "CSerialDriver.h"
#include "Clock.h"
#include "Paths.h"
#include "Settings.h"
#include "TWireConnectionMgr.h"
#include "TWireMessage.h"
#include "TestSupport.h"
#include "TidewireSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

constexpr int kAllLevels = 63;

// The whole frame as it goes on the line.
inline QByteArray wire(const TWireMessage& m)
{
    return QByteArray(reinterpret_cast<const char*>(m.frame.data()), m.FrameSize());
}

// A frame's bytes, checksum included, add up to zero.
inline bool sumsToZero(const TWireMessage& m)
{
    unsigned sum = 0;
    for (char c : wire(m))
        sum += std::uint8_t(c);
    return sum % 256 == 0;
}

inline QString traceText()
{
    QFile file(platform::logFilePath("TWireTrace.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Polls pred for up to realMs of real time; each pass lets the clock move a little.
inline bool eventually(const std::function<bool()>& pred, int realMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    std::mutex m;
    std::condition_variable cv;
    while (!pred()) {
        if (timer.elapsed() > realMs)
            return pred();
        QCoreApplication::sendPostedEvents();
        std::unique_lock lock(m);
        platform::clock().waitFor(cv, lock, 2, [] { return false; });
    }
    return true;
}

inline bool traceContains(const QString& text)
{
    return eventually([&] { return traceText().contains(text); });
}

// A status query to the local interface, as the interface layer builds it: L = 20.
inline TWireMessage statusQuery(const char* port = "COM3", int transmitTimer = 256, int retry = 3)
{
    static const std::uint8_t frame[] = {0x14, 0xEB, 0xA0, 0x40, 0x00, 0x00, 0x60, 0x08, 0x01, 0x7F, 0x00,
                                         0x03, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x51};
    TWireMessage m;
    std::memcpy(m.frame.data(), frame, sizeof frame);
    m.address.addressingMode = 1;
    m.address.serviceType = 3;
    m.address.transmitTimer = transmitTimer;
    m.address.retryCount = retry;
    m.address.SetPortName(port);
    return m;
}

// Frame around body (link byte, transaction byte, payload...) with a correct checksum.
inline QByteArray deviceFrame(const QByteArray& body)
{
    return tidewiresim::makeFrame(body);
}

class TidewireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CErrorReporter::Instance()->SetTraceFile(platform::logDirectory(), kAllLevels);
        ASSERT_TRUE(sim.isOpen());
        platform::writeSetting(kTWirePortsKey, "COM3", sim.devicePath());
    }
    void TearDown() override
    {
        TWireConnectionMgr::Destroy();
        CErrorReporter::Destroy();
        m_clock.reset();
    }
    // Long waits of the test then run on virtual time, which holds still while the simulated device
    // is at work.
    platform::VirtualClock& useVirtualClock()
    {
        m_clock = std::make_unique<platform::VirtualClock>();
        m_clock->setHold([this] { return sim.busy(); });
        return *m_clock;
    }
    TWireConnectionMgr& manager() { return *TWireConnectionMgr::Instance(); }
    int lastError() const { return CErrorReporter::Instance()->GetLastError(); }

    std::unique_ptr<platform::VirtualClock> m_clock;
    tidewiresim::TidewireSimulator sim;
};
