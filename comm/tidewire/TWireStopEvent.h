#pragma once
// A manual-reset event that threads can wait on through the platform clock and that a port read
// can poll beside its file descriptor.
#include <condition_variable>
#include <mutex>

class TWireStopEvent {
public:
    TWireStopEvent();
    ~TWireStopEvent();
    TWireStopEvent(const TWireStopEvent&) = delete;
    TWireStopEvent& operator=(const TWireStopEvent&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    void Set();
    bool IsSet() const;
    // True when the event is set within milliseconds.
    bool Wait(int milliseconds);
    // Readable once the event is set.
    int PollDescriptor() const { return m_fd; }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_set = false;
    int m_fd = -1;
};
