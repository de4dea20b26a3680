#include "TWireStopEvent.h"

#include "Clock.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

TWireStopEvent::TWireStopEvent() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

TWireStopEvent::~TWireStopEvent()
{
    if (m_fd >= 0)
        close(m_fd);
}

void TWireStopEvent::Set()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_set)
            return;
        m_set = true;
    }
    // Never read back, so the descriptor stays readable: the event is manual-reset.
    if (m_fd >= 0) {
        std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(m_fd, &one, sizeof one);
    }
    m_cv.notify_all();
}

bool TWireStopEvent::IsSet() const
{
    std::lock_guard lock(m_mutex);
    return m_set;
}

bool TWireStopEvent::Wait(int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return platform::clock().waitFor(m_cv, lock, milliseconds, [this] { return m_set; });
}
