#pragma once
// A manual-reset event that a port read can poll beside its file descriptor.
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
    // True when the event is set within milliseconds of real time: only the threads that serve
    // the line wait on it, and they must not move the platform clock, which belongs to the
    // callers' time-outs.
    bool WaitOnLine(int milliseconds);
    // Readable once the event is set.
    int PollDescriptor() const { return m_fd; }

private:
    mutable std::mutex m_mutex;
    bool m_set = false;
    int m_fd = -1;
};
