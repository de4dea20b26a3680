#pragma once
// A repeating window timer that runs on the platform clock, so that tests drive it on virtual time.
#include <functional>
#include <memory>

namespace rotavel {

class ClockTimer {
public:
    explicit ClockTimer(int intervalMilliseconds = 1000) : m_interval(intervalMilliseconds) {}
    ~ClockTimer();
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    std::function<void()> onTimer;

private:
    void arm();
    void disarm();

    int m_interval;
    bool m_enabled = false;
    int m_timerId = -1;
    bool m_running = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace rotavel
