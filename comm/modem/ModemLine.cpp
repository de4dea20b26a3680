#include "ModemLine.h"

#include "Clock.h"
#include "Settings.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace modemline {

const char* const kModemsKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm\\Modems";

namespace {

constexpr std::uint32_t kVersion = 0x20000;
constexpr int kSlice = 10;

bool readable(int fd)
{
    struct pollfd pfd {fd, POLLIN, 0};
    return poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLIN | POLLHUP | POLLERR));
}

bool configure(int fd)
{
    struct termios tio {};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tio.c_cflag |= CLOCAL | CREAD;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

bool writeText(int fd, const QByteArray& text)
{
    int done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.constData() + done, size_t(text.size() - done));
        if (n > 0)
            done += int(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
    }
    return true;
}

} // namespace

bool waitReadable(int fd, int milliseconds, const std::function<bool()>& stop)
{
    std::mutex m;
    std::condition_variable cv;
    std::unique_lock lock(m);
    const std::uint64_t end = platform::clock().tickCount() + std::uint64_t(std::max(milliseconds, 0));
    for (;;) {
        if (readable(fd))
            return true;
        if (stop && stop())
            return false;
        const std::uint64_t now = platform::clock().tickCount();
        if (now >= end)
            return false;
        const int slice = int(std::min<std::uint64_t>(kSlice, end - now));
        platform::clock().waitFor(cv, lock, slice, [&] { return readable(fd); });
    }
}

struct ModemLineApp::Call {
    int id = 0;
    int line = 0;
    int fd = -1;
    int state = LINECALLSTATE_IDLE;
    bool stop = false;
    std::mutex mutex;
    std::thread thread;
};

ModemLineApp::ModemLineApp() = default;

ModemLineApp::~ModemLineApp()
{
    Shutdown();
}

int ModemLineApp::Initialize(LineCallback callback, const QString&, int* deviceCount)
{
    std::lock_guard lock(m_mutex);
    m_callback = std::move(callback);
    m_devices.clear();
    QStringList names = platform::settingNames(kModemsKey);
    names.sort();
    for (const QString& name : names)
        m_devices.push_back({name, platform::readSetting(kModemsKey, name).toString()});
    // A quit posted before the thread got here stays posted: the loop it is about to run ends at once.
    if (deviceCount)
        *deviceCount = int(m_devices.size());
    return kOk;
}

int ModemLineApp::Shutdown()
{
    std::map<int, std::shared_ptr<Call>> calls;
    {
        std::lock_guard lock(m_mutex);
        calls.swap(m_calls);
        m_lines.clear();
        m_callback = nullptr;
    }
    for (auto& [id, call] : calls) {
        {
            std::lock_guard lock(call->mutex);
            call->stop = true;
        }
        if (call->thread.joinable())
            call->thread.join();
        if (call->fd >= 0)
            close(call->fd);
    }
    return kOk;
}

void ModemLineApp::post(std::function<void()> f)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(f));
    }
    m_cv.notify_all();
}

void ModemLineApp::RunMessageLoop()
{
    std::unique_lock lock(m_mutex);
    m_running = true;
    for (;;) {
        m_cv.wait(lock, [&] { return m_quit || !m_queue.empty(); });
        if (m_queue.empty() && m_quit)
            break;
        auto f = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        f();
        lock.lock();
    }
    m_running = false;
}

bool ModemLineApp::PostQuit()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_cv.notify_all();
    return true;
}

int ModemLineApp::NegotiateVersion(int device, std::uint32_t low, std::uint32_t high, std::uint32_t* version)
{
    std::lock_guard lock(m_mutex);
    if (device < 0 || device >= int(m_devices.size()))
        return kInvalidDevice;
    if (low > kVersion || high < kVersion)
        return kInvalidDevice;
    if (version)
        *version = kVersion;
    return kOk;
}

int ModemLineApp::Open(int device, int, int, int* line)
{
    std::lock_guard lock(m_mutex);
    if (device < 0 || device >= int(m_devices.size()))
        return kInvalidDevice;
    // The port must be there to be a line at all.
    const int fd = open(m_devices[size_t(device)].path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return kPortFailed;
    close(fd);
    const int id = m_nextLine++;
    m_lines[id] = device;
    if (line)
        *line = id;
    return kOk;
}

int ModemLineApp::Close(int line)
{
    std::lock_guard lock(m_mutex);
    return m_lines.erase(line) ? kOk : kInvalidLine;
}

int ModemLineApp::GetPortName(int line, QString* name)
{
    std::lock_guard lock(m_mutex);
    auto it = m_lines.find(line);
    if (it == m_lines.end())
        return kInvalidLine;
    if (name)
        *name = m_devices[size_t(it->second)].name;
    return kOk;
}

void ModemLineApp::callState(int call, int state, int detail)
{
    post([this, call, state, detail] {
        LineCallback cb;
        {
            std::lock_guard lock(m_mutex);
            cb = m_callback;
        }
        if (cb)
            cb(std::uintptr_t(call), LINE_CALLSTATE, 0, std::uintptr_t(state), std::uintptr_t(detail), 0);
    });
}

bool IsDialString(const QString& number)
{
    static const QString kModifiers = QStringLiteral(" .*#,+WTPwtp-()");
    if (number.trimmed().isEmpty())
        return false;
    for (const QChar c : number)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !kModifiers.contains(c))
            return false;
    return true;
}

int ModemLineApp::MakeCall(int line, const QString& number, const CallParams&, int* callId)
{
    if (!IsDialString(number))
        return kInvalidNumber;
    auto call = std::make_shared<Call>();
    QString path;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_lines.find(line);
        if (it == m_lines.end())
            return kInvalidLine;
        path = m_devices[size_t(it->second)].path;
        call->id = m_nextCall++;
        call->line = line;
    }
    call->fd = open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (call->fd < 0 || !configure(call->fd)) {
        if (call->fd >= 0)
            close(call->fd);
        return kPortFailed;
    }
    {
        std::lock_guard lock(m_mutex);
        m_calls[call->id] = call;
    }
    if (callId)
        *callId = call->id;
    {
        // The dial waits for its thread to be stored: a quick answer's callback may drop and free the
        // call on that thread, which must then find its own thread there to detach.
        std::lock_guard lock(call->mutex);
        call->thread = std::thread(&ModemLineApp::dial, this, call, number);
    }
    return kOk;
}

void ModemLineApp::dial(std::shared_ptr<Call> call, QString number)
{
    { std::lock_guard stored(call->mutex); }
    auto stopped = [&] {
        std::lock_guard lock(call->mutex);
        return call->stop;
    };
    // One byte at a time: what follows the result line belongs to the call.
    auto readLine = [&](int timeout, QByteArray* line) {
        const std::uint64_t end = platform::clock().tickCount() + std::uint64_t(timeout);
        line->clear();
        for (;;) {
            const std::uint64_t now = platform::clock().tickCount();
            if (now >= end || !waitReadable(call->fd, int(end - now), stopped))
                return false;
            char c = 0;
            const ssize_t n = read(call->fd, &c, 1);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (n != 1)
                continue;
            if (c == '\r' || c == '\n') {
                if (!line->trimmed().isEmpty())
                    return true;
                line->clear();
                continue;
            }
            line->append(c);
        }
    };
    auto finish = [&](int state, int detail) {
        {
            std::lock_guard lock(call->mutex);
            call->state = state;
        }
        callState(call->id, state, detail);
    };

    QByteArray line;
    bool ready = writeText(call->fd, "ATE0V1\r");
    while (ready && readLine(kCommandTimeoutMs, &line) && line.trimmed() != "OK")
        if (line.trimmed() == "ERROR")
            ready = false;
    if (!ready || line.trimmed() != "OK") {
        if (!stopped())
            finish(LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_UNREACHABLE);
        return;
    }
    if (!writeText(call->fd, "ATDT" + number.toLatin1() + "\r")) {
        finish(LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_UNKNOWN);
        return;
    }
    finish(LINECALLSTATE_DIALING, 0);
    finish(LINECALLSTATE_PROCEEDING, 0);
    for (;;) {
        if (!readLine(kDialTimeoutMs, &line)) {
            if (!stopped())
                finish(LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_NOANSWER);
            return;
        }
        const QByteArray result = line.trimmed().toUpper();
        if (result.startsWith("CONNECT")) {
            finish(LINECALLSTATE_CONNECTED, 0);
            return;
        }
        if (result == "BUSY") {
            finish(LINECALLSTATE_BUSY, 0);
            return;
        }
        if (result == "NO DIALTONE" || result == "NO DIAL TONE") {
            finish(LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_NODIALTONE);
            return;
        }
        if (result == "NO ANSWER" || result == "NO CARRIER") {
            finish(LINECALLSTATE_DISCONNECTED, LINEDISCONNECTMODE_NOANSWER);
            return;
        }
        if (result == "ERROR" || result == "DELAYED" || result == "BLACKLISTED") {
            finish(LINECALLSTATE_SPECIALINFO, 0);
            return;
        }
        // Anything else ("RING", echoes) is passed over.
    }
}

std::shared_ptr<ModemLineApp::Call> ModemLineApp::findCall(int callId, bool remove)
{
    std::lock_guard lock(m_mutex);
    auto it = m_calls.find(callId);
    if (it == m_calls.end())
        return nullptr;
    std::shared_ptr<Call> call = it->second;
    if (remove)
        m_calls.erase(it);
    return call;
}

int ModemLineApp::GetCallPort(int callId, int* fd)
{
    std::shared_ptr<Call> call = findCall(callId);
    if (!call)
        return kInvalidCall;
    std::lock_guard lock(call->mutex);
    if (call->state != LINECALLSTATE_CONNECTED || call->fd < 0)
        return kNotReady;
    const int copy = fcntl(call->fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return kPortFailed;
    // The taker reads with blocking calls.
    fcntl(copy, F_SETFL, fcntl(copy, F_GETFL) & ~O_NONBLOCK);
    if (fd)
        *fd = copy;
    return kOk;
}

int ModemLineApp::GetCallLine(int callId, int* line)
{
    std::lock_guard lock(m_mutex);
    auto it = m_calls.find(callId);
    if (it == m_calls.end())
        return kInvalidCall;
    if (line)
        *line = it->second->line;
    return kOk;
}

int ModemLineApp::Drop(int callId)
{
    std::shared_ptr<Call> call = findCall(callId);
    if (!call)
        return kInvalidCall;
    int state;
    {
        std::lock_guard lock(call->mutex);
        call->stop = true;
        state = call->state;
    }
    if (call->thread.joinable() && call->thread.get_id() != std::this_thread::get_id())
        call->thread.join();
    if (call->fd >= 0) {
        if (state == LINECALLSTATE_CONNECTED) {
            // Back to command mode between guard times, then hang up.
            platform::clock().sleep(kGuardTimeMs);
            writeText(call->fd, "+++");
            platform::clock().sleep(kGuardTimeMs);
        }
        writeText(call->fd, "\rATH0\r");
    }
    {
        std::lock_guard lock(call->mutex);
        call->state = LINECALLSTATE_IDLE;
    }
    callState(callId, LINECALLSTATE_IDLE, 0);
    return kOk;
}

int ModemLineApp::Deallocate(int callId)
{
    std::shared_ptr<Call> call = findCall(callId, true);
    if (!call)
        return kInvalidCall;
    {
        std::lock_guard lock(call->mutex);
        call->stop = true;
    }
    if (call->thread.joinable() && call->thread.get_id() != std::this_thread::get_id())
        call->thread.join();
    else if (call->thread.joinable())
        call->thread.detach();
    if (call->fd >= 0)
        close(call->fd);
    return kOk;
}

} // namespace modemline
