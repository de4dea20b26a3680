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
#include <QProcess>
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

// Waits for what the read thread and the simulator do on their own, on real time; the bound of 10 s
// only ends the test when it never comes.
inline bool eventually(const std::function<bool()>& pred)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > 10000)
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

// An ELF firmware file made with binutils: the header at 0x02020000 carries the identity texts, the
// program runs from the begin marker (the header's address) to the end marker, and two bytes after
// it are not part of the image. Returns the path, or an empty one when binutils fail.
inline QString makeFirmwareElf(const QString& dir, const QByteArray& identities = "\"Velmora Inc\\0Tidewire\\0\"",
                               int programBytes = 1000)
{
    const QByteArray source = "    .section .text\n"
                              "    .globl __self_program_begin_marker\n"
                              "    .globl __self_program_end_marker\n"
                              "__self_program_begin_marker:\n"
                              "    .ascii \"HDR0\"\n"
                              "    .ascii " + identities + "\n"
                              "    .fill 128 - (. - __self_program_begin_marker), 1, 0xAA\n"
                              "    .fill " + QByteArray::number(programBytes - 128) + ", 1, 0x5C\n"
                              "__self_program_end_marker:\n"
                              "    .byte 0xEE, 0xEE\n";
    QFile s(dir + "/fw.s"), script(dir + "/fw.ld");
    if (!s.open(QIODevice::WriteOnly) || !script.open(QIODevice::WriteOnly))
        return {};
    s.write(source);
    script.write("SECTIONS { . = 0x02020000; .text : { *(.text) } /DISCARD/ : { *(.note*) *(.comment) } }\n");
    s.close();
    script.close();
    const QString elf = dir + "/firmware.elf";
    for (const QStringList& step : {QStringList{"as", "-o", dir + "/fw.o", dir + "/fw.s"},
                                    QStringList{"ld", "-T", dir + "/fw.ld", "-o", elf, dir + "/fw.o"}}) {
        QProcess tool;
        tool.start(step[0], step.mid(1));
        if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
            return {};
    }
    return elf;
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
    }

    platform::VirtualClock& useVirtualClock()
    {
        // The old clock goes first, so that the new one does not restore it when it goes.
        m_clock.reset();
        m_clock = std::make_unique<platform::VirtualClock>();
        // Time stands while a frame or an answer is under way, so a prompt answer comes first however
        // slow the machine.
        m_clock->setQuantum(5);
        m_clock->setHold([this] { return target.busy(); });
        return *m_clock;
    }
    flasher::CTWFlasher& connection() { return *flasher::GetFlasherInstance(); }
    std::uint32_t open() { return connection().OpenConnection(target.devicePath().toLocal8Bit().constData()); }
    std::uint32_t lastError() { return flasher::GetErrorReporter()->GetLastErrorNumber(); }

    // The clock outlives the simulated target: the target's thread reads it until the target is gone.
    std::unique_ptr<platform::VirtualClock> m_clock;
    flashsim::FlashTargetSimulator target;
};

} // namespace flashertest
