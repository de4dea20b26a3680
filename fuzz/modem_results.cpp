// What a modem answers while the line dials: the answer to its set-up command and the result of the
// dial, as any bytes on the line (echoes, noise, lines without end, long lines, unknown results).
// Every call reaches a final state; a dial never hangs the line. The first result line the input
// leaves unfinished is ended by the answers the harness puts behind it.
#include "MessageBox.h"
#include "ModemLine.h"
#include "Paths.h"
#include "Settings.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using namespace modemline;

ModemLineApp* line = nullptr;
int master = -1;
// Our own hold on the line's side: what one input left unread is discarded before the next.
int slave = -1;
std::mutex mutex;
std::condition_variable ended;
bool finished = false;

void drain()
{
    char buffer[4096];
    while (::read(master, buffer, sizeof buffer) > 0) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir work;
    platform::setSettingsFilePath(work.filePath("registry.ini"));
    platform::setLogDirectory(work.filePath("logs"));
    static platform::VirtualClock clock;
    clock.setQuantum(100000);
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        std::abort();
    char name[128] = {};
    if (::ptsname_r(master, name, sizeof name) != 0)
        std::abort();
    slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (slave < 0)
        std::abort();
    platform::writeSetting(kModemsKey, "COM5", QString::fromLocal8Bit(name));
    line = new ModemLineApp;
    int devices = 0;
    const auto callback = [](std::uintptr_t, int message, std::uintptr_t, std::uintptr_t state, std::uintptr_t,
                             std::uintptr_t) {
        if (message != LINE_CALLSTATE)
            return;
        if (state == LINECALLSTATE_CONNECTED || state == LINECALLSTATE_DISCONNECTED || state == LINECALLSTATE_BUSY ||
            state == LINECALLSTATE_SPECIALINFO) {
            std::lock_guard lock(mutex);
            finished = true;
            ended.notify_all();
        }
    };
    if (line->Initialize(callback, "fuzz", &devices) != kOk || devices != 1)
        std::abort();
    std::thread([] { line->RunMessageLoop(); }).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What the line holds at once: the terminal's buffer takes it whole.
    if (size > 2048)
        return 0;
    drain();
    // A dial that ended early leaves the rest of its input on the line: it must neither reach the
    // next input nor fill the line's buffer over many.
    ::tcflush(slave, TCIFLUSH);
    // Behind the input, the answers that end both steps: a line that never says how it ended would
    // otherwise hold each call to its time-outs, and a fuzzer to a run a minute.
    static const char kEnd[] = "\r\nOK\r\nNO CARRIER\r\n";
    if ((size && ::write(master, data, size) != ssize_t(size)) || ::write(master, kEnd, sizeof kEnd - 1) < 0)
        std::abort();
    int lineId = 0, call = 0;
    if (line->Open(0, 4, 16, &lineId) != kOk)
        std::abort();
    {
        std::lock_guard lock(mutex);
        finished = false;
    }
    if (line->MakeCall(lineId, QStringLiteral("5551234"), CallParams(), &call) == kOk) {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(20), [] { return finished; }))
            std::abort(); // a dial that never ends
    }
    line->Drop(call);
    line->Deallocate(call);
    line->Close(lineId);
    drain();
    return 0;
}
