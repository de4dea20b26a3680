#include "DeferredCalls.h"

#include "Clock.h"

#include <memory>

namespace flowbox {

CDeferredCalls::~CDeferredCalls()
{
    CancelAll();
}

void CDeferredCalls::After(int milliseconds, std::function<void()> call)
{
    // The id is known only once the timer is started; the call finds it through the shared slot.
    auto id = std::make_shared<int>(0);
    *id = platform::clock().startTimer(milliseconds, [this, id, call = std::move(call)] {
        m_ids.erase(*id);
        call();
    });
    m_ids.insert(*id);
}

void CDeferredCalls::CancelAll()
{
    const std::set<int> ids = std::move(m_ids);
    m_ids.clear();
    for (int id : ids)
        platform::clock().cancelTimer(id);
}

} // namespace flowbox
