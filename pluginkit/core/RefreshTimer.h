#pragma once
// The periodic refresh of a device screen on platform::clock(): the tick runs every period, never
// inside itself and never while the screen holds it (a Calibrate or Set with its waits, a message
// box that lets time run): a tick that falls due then is put off by one period. Stopped by Stop()
// or with the object.
//
//     pluginkit::CRefreshTimer timer;
//     timer.Start(10000, [this] { RefreshValues(); });
//     ...
//     void OnCalibrate() { pluginkit::CRefreshTimer::Hold hold(timer); ... write, wait, refresh ... }
#include <functional>

namespace pluginkit {

class CRefreshTimer {
public:
    CRefreshTimer() = default;
    ~CRefreshTimer();
    CRefreshTimer(const CRefreshTimer&) = delete;
    CRefreshTimer& operator=(const CRefreshTimer&) = delete;

    void Start(int periodMilliseconds, std::function<void()> tick);
    void Stop();
    bool IsRunning() const { return m_id != 0; }
    // Ticks that ran so far.
    int Ticks() const { return m_ticks; }

    // While one lives, the ticks wait.
    class Hold {
    public:
        explicit Hold(CRefreshTimer& timer) : m_timer(timer) { ++m_timer.m_holds; }
        ~Hold() { --m_timer.m_holds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        CRefreshTimer& m_timer;
    };

private:
    void Arm();
    void Due();

    std::function<void()> m_tick;
    int m_period = 0;
    int m_id = 0;
    int m_holds = 0;
    int m_ticks = 0;
};

} // namespace pluginkit
