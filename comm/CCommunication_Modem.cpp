// Dial-up: the process's modem line (its own message thread, the call states, the remote
// detection, hang-up) and the commands that set up the modem functions of serial adapters and
// Tidewire devices.
#include "CCommunication.h"

#include "Clock.h"
#include "CommState.h"
#include "KitRequest.h"
#include "ModemLine.h"
#include "TWireFileTransfer.h"

#include <QDebug>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <termios.h>
#include <thread>
#include <unistd.h>

using comm::connectionState;
using namespace modemline;

namespace comm {

// An event as the modem line and OpenComm share it: set, reset, waited on through the clock.
class LineEvent {
public:
    LineEvent(std::mutex& mutex, std::condition_variable& cv, bool manual) : m_mutex(mutex), m_cv(cv), m_manual(manual) {}
    void Set()
    {
        {
            std::lock_guard lock(m_mutex);
            m_set = true;
        }
        m_cv.notify_all();
    }
    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_set = false;
    }
    bool IsSetLocked() const { return m_set; }
    void ConsumeLocked()
    {
        if (!m_manual)
            m_set = false;
    }

private:
    std::mutex& m_mutex;
    std::condition_variable& m_cv;
    bool m_manual;
    bool m_set = false;
};

struct ModemSide {
    std::mutex mutex;
    std::condition_variable cv;
    LineEvent connected{mutex, cv, false};
    LineEvent failed{mutex, cv, false};
    LineEvent ready{mutex, cv, true};
    bool eventsOpen = false;
    std::thread thread;

    // 0 connected, 1 failed, -1 time-out.
    int WaitConnectedOrFailed(int ms)
    {
        std::unique_lock lock(mutex);
        if (!platform::clock().waitFor(cv, lock, ms, [&] { return connected.IsSetLocked() || failed.IsSetLocked(); }))
            return -1;
        const int which = connected.IsSetLocked() ? 0 : 1;
        connected.ConsumeLocked();
        failed.ConsumeLocked();
        return which;
    }
    bool WaitReady(int ms)
    {
        std::unique_lock lock(mutex);
        if (ms < 0) {
            cv.wait(lock, [&] { return ready.IsSetLocked() || !eventsOpen; });
            return ready.IsSetLocked();
        }
        return platform::clock().waitFor(cv, lock, ms, [&] { return ready.IsSetLocked(); });
    }
};

} // namespace comm

namespace {

constexpr int kDialWaitMs = 80000;
constexpr const char* kAppName = "Lumetra";
constexpr int kDetectWindowMs = 3000;
constexpr int kDetectReadMs = 1000;
constexpr int kDetectMaxBytes = 255;
constexpr int kAckWriteWaitMs = 175;

void trace(const QString& text)
{
    CCommunication::WriteCommTrace({text});
}

const char* stateName(int state)
{
    switch (state) {
    case LINECALLSTATE_IDLE: return "LINECALLSTATE_IDLE";
    case LINECALLSTATE_ACCEPTED: return "LINECALLSTATE_ACCEPTED";
    case LINECALLSTATE_DIALTONE: return "LINECALLSTATE_DIALTONE";
    case LINECALLSTATE_DIALING: return "LINECALLSTATE_DIALING";
    case LINECALLSTATE_PROCEEDING: return "LINECALLSTATE_PROCEEDING";
    case LINECALLSTATE_BUSY: return "LINECALLSTATE_BUSY";
    case LINECALLSTATE_SPECIALINFO: return "LINECALLSTATE_SPECIALINFO";
    case LINECALLSTATE_CONNECTED: return "LINECALLSTATE_CONNECTED";
    case LINECALLSTATE_DISCONNECTED: return "LINECALLSTATE_DISCONNECTED";
    default: return "LINECALLSTATE_UNKNOWN";
    }
}

QString disconnectText(int mode)
{
    switch (mode) {
    case 1: return QStringLiteral("Remote site disconnected the call.");
    case 4: return QStringLiteral("Remote site rejected the call");
    case 8: return QStringLiteral("Disconnected: Local phone picked up");
    case 16: return QStringLiteral("Disconnected: Call has been forwarded");
    case 32: return QStringLiteral("Disconnected: Remote site is busy");
    case 64: return QStringLiteral("Disconnected: No Answer from the remote site");
    case 128: return QStringLiteral("Disconnected: Bad Address for the call");
    case 256: return QStringLiteral("Disconnected: Remote site is Unreachable");
    case 512: return QStringLiteral("Disconnected: The network is congested");
    case 1024: return QStringLiteral("Disconnected: The remote site is incompatible with the type of call requested");
    case 4096: return QStringLiteral("Disconnected: No Dial Tone was detected");
    default: return QStringLiteral("Disconnected: Reason is unknown");
    }
}

int baudOf(int fd)
{
    struct termios tio {};
    if (tcgetattr(fd, &tio) != 0)
        return 115200;
    switch (cfgetospeed(&tio)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    default: return 115200;
    }
}

} // namespace

// The process's one modem line.
class CTapiLine {
public:
    explicit CTapiLine(CCommunication* owner) : m_owner(owner) {}
    virtual ~CTapiLine() = default;

    virtual void OnLineMessage(std::uintptr_t device, int message, std::uintptr_t param1, std::uintptr_t param2);
    virtual void OnCallState(int call, int state, int detail);
    virtual int HangupCall(int call, const QString& reason = {});

    void LineCallback(std::uintptr_t device, int message, std::uintptr_t instance, std::uintptr_t p1,
                      std::uintptr_t p2, std::uintptr_t p3);
    void ThreadMain();
    int DialNumber(const QString& number, int device);
    void OnCallConnected(int call);
    int DetectRemoteNetworkInterface();
    int DisconnectLine(bool closeAdapter);
    void ShowLineStatus(const QString& text);

    ModemLineApp m_app;
    int m_devices = 0;
    std::uintptr_t m_last[6] = {};
    int m_call = 0;
    int m_line = 0;
    int m_port = -1;
    CallParams m_params;
    QString m_status;
    CCommunication* m_owner;
    bool m_hangingUp = false;
    int m_lastResult = 0;
};

namespace {

CTapiLine* g_line = nullptr;
std::recursive_mutex g_lineLock;
bool g_lineClosed = false;

} // namespace

void CTapiLine::ShowLineStatus(const QString& text)
{
    std::lock_guard lock(g_lineLock);
    m_status = text;
    qDebug().noquote() << text;
}

void CTapiLine::LineCallback(std::uintptr_t device, int message, std::uintptr_t instance, std::uintptr_t p1,
                             std::uintptr_t p2, std::uintptr_t p3)
{
    {
        std::lock_guard lock(g_lineLock);
        const std::uintptr_t values[6] = {device, std::uintptr_t(message), instance, p1, p2, p3};
        std::memcpy(m_last, values, sizeof values);
    }
    OnLineMessage(device, message, p1, p2);
}

void CTapiLine::OnLineMessage(std::uintptr_t device, int message, std::uintptr_t param1, std::uintptr_t param2)
{
    switch (message) {
    case LINE_CALLSTATE:
        trace(QStringLiteral("LINE_CALLSTATE"));
        OnCallState(int(device), int(param1), int(param2));
        break;
    case LINE_CLOSE:
        trace(QStringLiteral("LINE_CLOSE"));
        ShowLineStatus(QStringLiteral("LINE_CLOSED..."));
        {
            std::lock_guard lock(g_lineLock);
            g_lineClosed = true;
        }
        HangupCall(m_call);
        break;
    case LINE_LINEDEVSTATE:
        trace(QStringLiteral("LINE_LINEDEVSTATE"));
        if (param1 == LINEDEVSTATE_RINGING)
            ShowLineStatus(QStringLiteral("LINEDEVSTATE_RINGING..."));
        else if (param1 == LINEDEVSTATE_REINIT)
            ShowLineStatus(QStringLiteral("LINEDEVSTATE_REINIT..."));
        break;
    case LINE_REPLY:
        trace(QStringLiteral("LINE_REPLY"));
        ShowLineStatus(QStringLiteral("Line Reply..."));
        break;
    default:
        break;
    }
}

void CTapiLine::OnCallState(int call, int state, int detail)
{
    trace(QString::fromLatin1(stateName(state)));
    switch (state) {
    case LINECALLSTATE_DIALTONE:
        ShowLineStatus(QStringLiteral("Dial Tone..."));
        ShowLineStatus(QStringLiteral("Dial Tone Detected..."));
        break;
    case LINECALLSTATE_DIALING:
        ShowLineStatus(QStringLiteral("Dialing..."));
        ShowLineStatus(QStringLiteral("Dialing is Proceeding..."));
        break;
    case LINECALLSTATE_PROCEEDING:
        ShowLineStatus(QStringLiteral("Dialing is Proceeding..."));
        break;
    case LINECALLSTATE_BUSY:
        ShowLineStatus(QStringLiteral("Line busy, shutting down..."));
        HangupCall(call);
        break;
    case LINECALLSTATE_SPECIALINFO:
        ShowLineStatus(QStringLiteral("Special Info, probably couldn't dial number..."));
        HangupCall(call);
        break;
    case LINECALLSTATE_CONNECTED:
        ShowLineStatus(QStringLiteral("Line Conncted..."));
        ShowLineStatus(QStringLiteral("Line Connected"));
        OnCallConnected(call);
        break;
    case LINECALLSTATE_DISCONNECTED: {
        const QString text = disconnectText(detail);
        ShowLineStatus(text);
        HangupCall(call, text);
        break;
    }
    default:
        break;
    }
}

void CTapiLine::OnCallConnected(int call)
{
    ShowLineStatus(QStringLiteral("Hey I am connected!"));
    int port = -1;
    if (m_app.GetCallPort(call, &port) != kOk) {
        HangupCall(call);
        return;
    }
    {
        std::lock_guard lock(g_lineLock);
        int line = 0;
        m_app.GetCallLine(call, &line);
        m_line = line;
        m_call = call;
        m_port = port;
    }
    if (port < 0) {
        trace(QStringLiteral("LineCallStateConnected: Could not get the port handle"));
        HangupCall(call);
        return;
    }
    if (DetectRemoteNetworkInterface()) {
        if (m_owner->m_modem)
            m_owner->m_modem->connected.Set();
        trace(QStringLiteral("LineStateConnected: Detected Remote interface"));
    } else {
        DisconnectLine(false);
        if (m_owner->m_modem)
            m_owner->m_modem->failed.Set();
    }
}

int CTapiLine::DetectRemoteNetworkInterface()
{
    int port;
    {
        std::lock_guard lock(g_lineLock);
        port = m_port;
    }
    if (port < 0) {
        trace(QStringLiteral("Creation of overlapped event failed in DetectRemoteNetworkInterface"));
        return 0;
    }
    QByteArray received;
    const std::uint64_t end = platform::clock().tickCount() + kDetectWindowMs;
    bool tidewire = false;
    while (!tidewire && received.size() < kDetectMaxBytes && platform::clock().tickCount() < end) {
        if (!waitReadable(port, kDetectReadMs)) {
            trace(QStringLiteral("Wait_TimeOut in ReadFile"));
            continue;
        }
        char buffer[10];
        const int room = std::min<int>(int(sizeof buffer), kDetectMaxBytes - int(received.size()));
        const ssize_t n = read(port, buffer, size_t(room));
        if (n < 0) {
            trace(QStringLiteral("Error in ReadFile"));
            tcflush(port, TCIFLUSH);
            continue;
        }
        trace(QStringLiteral("ReadFile succeeded"));
        received.append(buffer, int(n));
        tidewire = received.contains("TWIRE");
    }
    if (tidewire) {
        m_owner->m_nOwnBackEnd = comm::kBackEndTidewire;
        static const char ack[] = "TWIRE_ACK"; // with its terminator: 10 bytes
        ssize_t written = write(port, ack, sizeof ack);
        if (written >= 0 && written < ssize_t(sizeof ack)) {
            // The rest when the port takes it.
            platform::clock().sleep(kAckWriteWaitMs);
            const ssize_t more = write(port, ack + written, sizeof ack - size_t(written));
            if (more > 0)
                written += more;
            trace(written == ssize_t(sizeof ack) ? QStringLiteral("Lumetra sent out TWIRE_ACK message")
                                                 : QStringLiteral("Lumetra unable to write TWIRE_ACK message 1"));
        } else if (written == ssize_t(sizeof ack)) {
            trace(QStringLiteral("Lumetra sent out TWIRE_ACK message"));
        } else {
            trace(QStringLiteral("Unable to send out TWIRE_ACK message"));
        }
        platform::clock().sleep(100);
        trace(QStringLiteral("Remote Interface detected is Tidewire"));
    } else {
        m_owner->m_nOwnBackEnd = comm::kBackEndZazaDari;
        trace(QStringLiteral("Remote Interface detected is RUDE"));
    }
    tcflush(port, TCIFLUSH);
    return 1;
}

int CTapiLine::HangupCall(int call, const QString& reason)
{
    trace(QStringLiteral("HangupCall"));
    {
        std::lock_guard lock(g_lineLock);
        int line = 0;
        if (call && m_app.GetCallLine(call, &line) == kOk)
            m_line = line;
        if (call)
            m_call = call;
        m_hangingUp = true;
    }
    if (!reason.isEmpty())
        ShowLineStatus(reason);
    trace(QStringLiteral("HangupCall: Before calling DisconnectLine"));
    const int result = DisconnectLine(true);
    trace(QStringLiteral("HangupCall: After calling DisconnectLine"));
    return result;
}

int CTapiLine::DisconnectLine(bool closeAdapter)
{
    std::lock_guard lock(g_lineLock);
    if (m_port >= 0) {
        if (closeAdapter) {
            trace(QStringLiteral("DisconnectLine: Called by HangupCall"));
            trace(QStringLiteral("Before calling CloseComm"));
            if (connectionState().open)
                m_owner->CloseComm(1);
            trace(QStringLiteral("After calling CloseComm"));
        }
        close(m_port);
        m_port = -1;
    }
    if (m_call) {
        m_lastResult = m_app.Drop(m_call);
        ShowLineStatus(QStringLiteral("Call Dropped..."));
        trace(QStringLiteral("LineDrop in DisconnectLine"));
        m_lastResult = m_app.Deallocate(m_call);
        m_call = 0;
        trace(QStringLiteral("Call Deallocate in DisconnectLine"));
        ShowLineStatus(QStringLiteral("Call deallocated..."));
    }
    if (m_line) {
        m_lastResult = m_app.Close(m_line);
        if (m_lastResult != kOk)
            trace(QStringLiteral("lineClose in DisconnectLine failed"));
        ShowLineStatus(QStringLiteral("Line Closed..."));
        m_line = 0;
        trace(QStringLiteral("LineClose in DisconnectLine"));
    }
    if (closeAdapter && m_owner->m_modem)
        m_owner->m_modem->failed.Set();
    m_hangingUp = false;
    trace(QStringLiteral("Leaving DisconnectLine"));
    return m_lastResult;
}

int CTapiLine::DialNumber(const QString& number, int device)
{
    auto failed = [&] {
        std::lock_guard lock(g_lineLock);
        if (m_owner->m_modem)
            m_owner->m_modem->failed.Set();
        return 0;
    };
    std::uint32_t version = 0;
    int line = 0;
    if (m_app.NegotiateVersion(device, 0x20000, 0x20000, &version) != kOk || m_app.Open(device, 4, 16, &line) != kOk)
        return failed();
    {
        std::lock_guard lock(g_lineLock);
        m_line = line;
        m_params = CallParams();
    }
    int call = 0;
    if (m_app.MakeCall(line, number, m_params, &call) != kOk) {
        m_app.Close(line);
        std::lock_guard lock(g_lineLock);
        m_line = 0;
        return failed();
    }
    std::lock_guard lock(g_lineLock);
    m_call = call;
    return 1;
}

void CTapiLine::ThreadMain()
{
    const int rc = m_app.Initialize(
        [this](std::uintptr_t d, int m, std::uintptr_t i, std::uintptr_t a, std::uintptr_t b, std::uintptr_t c) {
            LineCallback(d, m, i, a, b, c);
        },
        QString::fromLatin1(kAppName), &m_devices);
    ShowLineStatus(rc == kOk ? QStringLiteral("Tapi initialized...") : QStringLiteral("Tapi error..."));
    for (int device = 0; rc == kOk && device < m_devices; ++device) {
        std::uint32_t version = 0;
        int line = 0;
        QString name;
        if (m_app.NegotiateVersion(device, 0x20000, 0x20000, &version) != kOk || m_app.Open(device, 1, 16, &line) != kOk)
            continue;
        if (m_app.GetPortName(line, &name) == kOk) {
            std::lock_guard lock(g_lineLock);
            m_owner->m_modemPorts.insert(name, device);
        }
        m_app.Close(line);
    }
    {
        std::lock_guard lock(g_lineLock);
        if (m_owner->m_modem)
            m_owner->m_modem->ready.Set();
    }
    m_app.RunMessageLoop();
}

int CCommunication::InitializeTAPI()
{
    std::lock_guard lock(g_lineLock);
    if (g_line)
        return 1;
    m_modem = std::make_shared<comm::ModemSide>();
    m_modem->eventsOpen = true;
    g_line = new CTapiLine(this);
    g_lineClosed = false;
    m_modem->thread = std::thread(&CTapiLine::ThreadMain, g_line);
    TWireInitialize();
    return 1;
}

int CCommunication::UnInitializeTAPI()
{
    CTapiLine* line;
    {
        std::lock_guard lock(g_lineLock);
        line = g_line;
        if (m_modem) {
            std::lock_guard events(m_modem->mutex);
            m_modem->eventsOpen = false;
        }
        if (m_modem)
            m_modem->cv.notify_all();
    }
    if (line) {
        line->DisconnectLine(false);
        line->m_app.Shutdown();
        while (!line->m_app.PostQuit())
            platform::clock().sleep(1000);
        if (m_modem && m_modem->thread.joinable())
            m_modem->thread.join();
        std::lock_guard lock(g_lineLock);
        delete g_line;
        g_line = nullptr;
    }
    m_modem.reset();
    TWireShutdown();
    return 1;
}

int CCommunication::Check_If_TAPI_Init_Done()
{
    if (!m_modem || !m_modem->eventsOpen)
        return 1;
    return m_modem->WaitReady(10) ? 1 : 0;
}

int CCommunication::GetModemComPorts(QStringList& ports)
{
    if (!m_modem || !m_modem->eventsOpen || !m_modem->WaitReady(-1))
        return 0;
    std::lock_guard lock(g_lineLock);
    QStringList names = m_modemPorts.keys();
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        ports.prepend(*it);
    return 1;
}

int CCommunication::DialForConnection(const QString& phoneNumber, QString* adapter)
{
    if (phoneNumber.isEmpty() || !m_modem)
        return 0;
    int device = -1;
    CTapiLine* line = nullptr;
    {
        std::lock_guard lock(g_lineLock);
        m_modem->connected.Reset();
        m_modem->failed.Reset();
        device = m_modemPorts.value(QStringLiteral("COM%1").arg(Parameters().m_nCommPortNo), -1);
        line = g_line;
        if (device < 0 || !line || line->m_hangingUp)
            return 0;
    }
    auto resetEvents = [&] {
        std::lock_guard lock(g_lineLock);
        m_modem->connected.Reset();
        m_modem->failed.Reset();
    };
    if (!line->DialNumber(phoneNumber, device)) {
        resetEvents();
        return 0;
    }
    const int outcome = m_modem->WaitConnectedOrFailed(kDialWaitMs);
    resetEvents();
    if (outcome == -1) {
        // Nobody answered in time: no call is left half made.
        line->HangupCall(0);
        resetEvents();
        return 0;
    }
    if (outcome != 0)
        return 0;
    comm::ConnectionState& state = connectionState();
    state.backEnd = m_nOwnBackEnd;
    int port;
    {
        std::lock_guard lock(g_lineLock);
        port = line->m_port;
    }
    if (state.backEnd == comm::kBackEndTidewire) {
        state.connectionName = QStringLiteral("COM%1").arg(Parameters().m_nCommPortNo);
        *adapter = QStringLiteral("Serial %1=%2 115200 NOINIT").arg(state.connectionName).arg(port);
    } else {
        *adapter = QStringLiteral("RUDE COM1=%1 %2 modem noinit").arg(port).arg(baudOf(port));
    }
    return 1;
}

void CCommunication::DisconnectModemLine()
{
    std::lock_guard lock(g_lineLock);
    if (g_line)
        g_line->DisconnectLine(false);
}

// Serial-adapter and Tidewire device commands.
namespace {

using Msg = TLonMessage*;

// Data byte 0 is 1, byte 1 the sub-command, then its bytes.
QByteArray commandBytes(unsigned char subcommand, const QByteArray& rest = {})
{
    QByteArray data;
    data.append(char(1));
    data.append(char(subcommand));
    data.append(rest);
    return data;
}

struct RudeResult {
    bool sent = false;
    TLonAnyMsg response{};
};

RudeResult sendRude(CEchelonBusAddress& address, const QByteArray& data, unsigned char code = 0x7D,
                    unsigned txTimer = 0)
{
    RudeResult r;
    if (connectionState().backEnd != comm::kBackEndZazaDari || data.size() > LON_MAX_DATA)
        return r;
    Msg msg = ZAZADARI_CALL(LonNewAnyMsg, Msg(nullptr), code, reinterpret_cast<const unsigned char*>(data.constData()),
                            int(data.size()));
    TLonAddress& lon = address.LonForm();
    const unsigned saved = lon.nTxTimer;
    if (txTimer)
        lon.nTxTimer = txTimer;
    comm::KitExchange x = comm::kitExchange(msg, lon, LON_SERVICE_REQUEST, comm::kRetryAsSet);
    lon.nTxTimer = saved;
    r.sent = x.sent;
    r.response = x.response;
    return r;
}

int successful(const RudeResult& r)
{
    return r.sent && r.response.nCode == 0x3D ? 1 : 0;
}

int answered(const RudeResult& r)
{
    return r.sent ? 1 : 0;
}

int copyResponse(const RudeResult& r, unsigned char* out, int bufferSize)
{
    if (!successful(r) || r.response.nLength > bufferSize)
        return 0;
    if (out)
        std::memcpy(out, r.response.abData, r.response.nLength);
    return 1;
}

QByteArray text(const char* t)
{
    return t ? QByteArray(t) : QByteArray();
}

} // namespace

int CCommunication::RUDEProductQuery(CEchelonBusAddress& address, unsigned char* out, int bufferSize)
{
    return copyResponse(sendRude(address, commandBytes(1)), out, bufferSize);
}

int CCommunication::RUDESendModemString(CEchelonBusAddress& address, int, const char* t)
{
    return successful(sendRude(address, commandBytes(1, text(t))));
}

int CCommunication::RUDEModemStatusReadback(CEchelonBusAddress& address, unsigned char)
{
    return successful(sendRude(address, commandBytes(3)));
}

int CCommunication::RUDEModemResponseQuery(CEchelonBusAddress& address, unsigned char which, unsigned char* out,
                                           int bufferSize)
{
    return copyResponse(sendRude(address, commandBytes(4, QByteArray(1, char(which)))), out, bufferSize);
}

int CCommunication::RUDEConnectionStatusQuery(CEchelonBusAddress& address, int)
{
    return successful(sendRude(address, commandBytes(5)));
}

int CCommunication::RUDEInstallDirectoryEntry(CEchelonBusAddress& address, unsigned char entry, unsigned char length,
                                              unsigned char third, const char* t)
{
    const QByteArray body = text(t);
    // The entry carries length bytes of the text; a shorter text cannot fill it.
    if (body.size() < length)
        return 0;
    QByteArray rest;
    rest.append(char(entry));
    rest.append(char(length));
    rest.append(char(third));
    rest.append(body.left(length));
    return successful(sendRude(address, commandBytes(6, rest)));
}

int CCommunication::RUDEDialFromDirectory(CEchelonBusAddress& address, int mode, unsigned char entry)
{
    QByteArray rest;
    rest.append(char(mode));
    rest.append(char(entry));
    return successful(sendRude(address, commandBytes(7, rest)));
}

int CCommunication::RUDEHangUp(CEchelonBusAddress& address, int value)
{
    return answered(sendRude(address, commandBytes(8, QByteArray(1, char(value & 0xFF)))));
}

int CCommunication::RUDEInstallPassword(CEchelonBusAddress& address, const char* t)
{
    const QByteArray password = text(t);
    if (password.size() > 6)
        return 0;
    return answered(sendRude(address, commandBytes(9, password + QByteArray(1, '\0')), 0x7D, 2048));
}

int CCommunication::RUDEInstallModemConfigurationString(CEchelonBusAddress& address, unsigned char a,
                                                        unsigned char b, const char* t, int tidewireCode)
{
    QByteArray rest;
    rest.append(char(a));
    rest.append(char(b));
    rest.append(text(t));
    const RudeResult r = sendRude(address, commandBytes(10, rest), tidewireCode ? 0x12 : 0x7D, 768);
    char error[256] = {};
    ZAZADARI_CALL(LonGetLastErrorString, (void)0, error, 255);
    return answered(r);
}

int CCommunication::RUDEInstallHangupString(CEchelonBusAddress& address, unsigned char a, unsigned char b,
                                            const char* t)
{
    QByteArray rest;
    rest.append(char(a));
    rest.append(char(b));
    rest.append(text(t));
    return answered(sendRude(address, commandBytes(11, rest)));
}

int CCommunication::RUDEInstallDialPrefix(CEchelonBusAddress& address, unsigned char a, unsigned char b, const char* t)
{
    QByteArray rest;
    rest.append(char(a));
    rest.append(char(b));
    rest.append(text(t));
    return answered(sendRude(address, commandBytes(12, rest)));
}

int CCommunication::RUDEInstallHangupTimer(CEchelonBusAddress& address, unsigned char timer, int tidewireCode)
{
    return answered(sendRude(address, commandBytes(13, QByteArray(1, char(timer))), tidewireCode ? 0x12 : 0x7D));
}

int CCommunication::RUDEConfigureModem(CEchelonBusAddress& address)
{
    return sendRude(address, commandBytes(14)).sent ? 1 : 0;
}

int CCommunication::RUDERequestRelease(CEchelonBusAddress& address, int value)
{
    return answered(sendRude(address, commandBytes(15, QByteArray(1, char(value & 0xFF)))));
}

int CCommunication::RUDEClearEepromPool(CEchelonBusAddress& address)
{
    return sendRude(address, commandBytes(16)).sent ? 1 : 0;
}

namespace {

// The raw message of a device command through the Tidewire driver, as a request.
int tidewireRaw(CEchelonBusAddress& address, unsigned char code, const QByteArray& data)
{
    if (data.size() > TWireNVValue::kRequestDataSize)
        return 0;
    TWireNVValue value;
    value.index = code;
    value.length = int(data.size());
    std::memcpy(value.data, data.constData(), size_t(data.size()));
    std::unique_ptr<TWireMessage, decltype(&TWireMsgFree)> msg(TWireNewAnyMsg(&value), &TWireMsgFree);
    if (!msg)
        return 0;
    TWireAddress a = address.TWireForm();
    a.serviceType = 3;
    a.transmitTimer = 768;
    if (!TWireMsgSend(msg.get(), &a))
        return 0;
    return msg->response && msg->response->frame[twireframe::kResponseCode] == 0x3D ? 1 : 0;
}

} // namespace

int CCommunication::TidewireInstallModemConfigString(CEchelonBusAddress& address, unsigned char a, unsigned char b,
                                                     const char* t, int driverCommand, int code12)
{
    const QByteArray body = text(t);
    if (driverCommand) {
        TWireSettingString setting;
        if (body.size() >= TWireSettingString::kTextSize)
            return 0;
        setting.length = a;
        setting.index = b;
        std::memcpy(setting.text, body.constData(), size_t(body.size()));
        return TWireInstallModemConfigString(&address.TWireForm(), &setting) ? 1 : 0;
    }
    QByteArray rest;
    rest.append(char(a));
    rest.append(char(b));
    rest.append(body);
    return tidewireRaw(address, code12 ? 0x12 : 0x7D, commandBytes(10, rest));
}

int CCommunication::TidewireInstallHangupTimer(CEchelonBusAddress& address, unsigned char timer, int driverCommand,
                                               int code12)
{
    if (driverCommand)
        return TWireInstallHangupTimer(&address.TWireForm(), timer) ? 1 : 0;
    return tidewireRaw(address, code12 ? 0x12 : 0x7D, commandBytes(13, QByteArray(1, char(timer))));
}

int CCommunication::TidewireClearSelectors(CEchelonBusAddress& address, int firstSelector, int lastSelector)
{
    return TWireClearSelectors(&address.TWireForm(), firstSelector, lastSelector) ? 1 : 0;
}
