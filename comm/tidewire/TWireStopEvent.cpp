/*
 * Keeps the stop state twice: as a flag under the mutex for IsSet, and as an eventfd that poll can
 * wait on.
 */
#include "TWireStopEvent.h"

#include <cstdint>
#include <poll.h>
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
}

bool TWireStopEvent::IsSet() const
{
    std::lock_guard lock(m_mutex);
    return m_set;
}

bool TWireStopEvent::WaitOnLine(int milliseconds)
{
    if (m_fd < 0)
        return IsSet();
    struct pollfd pfd {m_fd, POLLIN, 0};
    // IsSet also catches a poll that failed and the moment when Set has raised the flag but not
    // yet written the descriptor.
    return poll(&pfd, 1, milliseconds) > 0 || IsSet();
}
