#include "CExitEvent.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace flasher {

CExitEvent::CExitEvent() : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CExitEvent::~CExitEvent()
{
    if (m_fd >= 0)
        close(m_fd);
}

void CExitEvent::Set()
{
    // The counter only grows while set, so the descriptor stays readable.
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_fd, &one, sizeof one);
}

void CExitEvent::Reset()
{
    std::uint64_t value = 0;
    [[maybe_unused]] ssize_t n = read(m_fd, &value, sizeof value);
}

bool CExitEvent::IsSet() const
{
    return WaitFor(0);
}

bool CExitEvent::WaitFor(int milliseconds) const
{
    struct pollfd pfd = {m_fd, POLLIN, 0};
    for (;;) {
        int n = poll(&pfd, 1, milliseconds);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && (pfd.revents & POLLIN);
    }
}

} // namespace flasher
