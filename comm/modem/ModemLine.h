#pragma once
// Dial-up lines over Hayes modems, offering what the communication library needs of a telephony
// interface: the modems with their ports, calls whose states arrive asynchronously on the thread
// that runs the message loop, the open port of a connected call, drop, deallocate and close.
// Modems are the values of the settings key "...\\Comm\\Modems": name "COMn", value the device path.
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace modemline {

extern const char* const kModemsKey;

enum LineMessage : int { LINE_CALLSTATE = 2, LINE_CLOSE = 3, LINE_LINEDEVSTATE = 8, LINE_REPLY = 12 };

enum CallState : int {
    LINECALLSTATE_IDLE = 0x1,
    LINECALLSTATE_ACCEPTED = 0x4,
    LINECALLSTATE_DIALTONE = 0x8,
    LINECALLSTATE_DIALING = 0x10,
    LINECALLSTATE_BUSY = 0x40,
    LINECALLSTATE_SPECIALINFO = 0x80,
    LINECALLSTATE_CONNECTED = 0x100,
    LINECALLSTATE_PROCEEDING = 0x200,
    LINECALLSTATE_DISCONNECTED = 0x4000,
};

enum DisconnectMode : int {
    LINEDISCONNECTMODE_NORMAL = 1,
    LINEDISCONNECTMODE_UNKNOWN = 2,
    LINEDISCONNECTMODE_REJECT = 4,
    LINEDISCONNECTMODE_PICKUP = 8,
    LINEDISCONNECTMODE_FORWARDED = 16,
    LINEDISCONNECTMODE_BUSY = 32,
    LINEDISCONNECTMODE_NOANSWER = 64,
    LINEDISCONNECTMODE_BADADDRESS = 128,
    LINEDISCONNECTMODE_UNREACHABLE = 256,
    LINEDISCONNECTMODE_CONGESTION = 512,
    LINEDISCONNECTMODE_INCOMPATIBLE = 1024,
    LINEDISCONNECTMODE_NODIALTONE = 4096,
};

enum DevState : int { LINEDEVSTATE_RINGING = 0x4, LINEDEVSTATE_REINIT = 0x40000 };

// Results: 0 success, negative failure.
enum Result : int {
    kOk = 0,
    kInvalidDevice = -1,
    kInvalidLine = -2,
    kInvalidCall = -3,
    kPortFailed = -4,
    kNotReady = -5,
    kInvalidNumber = -6,
};

// Whether number may follow "ATDT": digits, blanks, full stops and the dial modifiers *#,+WTP-()
// only. Anything else (a line end, ';', 'S', '&') would be a command of its own to the modem.
bool IsDialString(const QString& number);

struct CallParams {
    int bearerMode = 1;      // voice
    int minRate = 9600;
    int maxRate = 115200;
    int mediaMode = 16;      // data modem
};

// device: the call (LINE_CALLSTATE) or the line; param1 the state, param2 its detail.
using LineCallback = std::function<void(std::uintptr_t device, int message, std::uintptr_t instance,
                                        std::uintptr_t param1, std::uintptr_t param2, std::uintptr_t param3)>;

class ModemLineApp {
public:
    static constexpr int kDialTimeoutMs = 60000;
    static constexpr int kCommandTimeoutMs = 5000;
    static constexpr int kGuardTimeMs = 1000;

    ModemLineApp();
    ~ModemLineApp();
    ModemLineApp(const ModemLineApp&) = delete;
    ModemLineApp& operator=(const ModemLineApp&) = delete;

    int Initialize(LineCallback callback, const QString& appName, int* deviceCount);
    int Shutdown();
    // Runs the callbacks on the calling thread until PostQuit. A quit is kept once posted, also one
    // posted before the loop (or Initialize) ran: the loop then ends as soon as it starts.
    void RunMessageLoop();
    bool PostQuit();

    int NegotiateVersion(int device, std::uint32_t low, std::uint32_t high, std::uint32_t* version);
    int Open(int device, int privileges, int mediaModes, int* line);
    int Close(int line);
    // The "COMn" name of the line's modem port.
    int GetPortName(int line, QString* name);
    // Dials number; the call's states follow through the callback. A number that is not a dial
    // string is refused before anything reaches the modem.
    int MakeCall(int line, const QString& number, const CallParams& params, int* call);
    // A descriptor of the connected call's port; the caller closes it.
    int GetCallPort(int call, int* fd);
    int GetCallLine(int call, int* line);
    int Drop(int call);
    int Deallocate(int call);

private:
    struct Call;
    struct Device {
        QString name;
        QString path;
    };
    void post(std::function<void()> f);
    void dial(std::shared_ptr<Call> call, QString number);
    void callState(int call, int state, int detail);
    // The call, taken out of the table when remove is set; nullptr for an unknown id.
    std::shared_ptr<Call> findCall(int callId, bool remove = false);

    LineCallback m_callback;
    std::vector<Device> m_devices;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_queue;
    bool m_quit = false;
    bool m_running = false;
    std::map<int, int> m_lines; // line -> device
    std::map<int, std::shared_ptr<Call>> m_calls;
    int m_nextLine = 1;
    int m_nextCall = 1;
};

// Waits (platform clock) until fd has bytes to read or stop is set; false on time-out.
bool waitReadable(int fd, int milliseconds, const std::function<bool()>& stop = {});

} // namespace modemline
