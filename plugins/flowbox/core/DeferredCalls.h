#pragma once
// Steps that follow after a wait on platform::clock() without holding up the thread: each call runs
// once when its time is up, on the thread that asked for it; the ones still waiting go with the
// object (or CancelAll).
//
//     m_later.After(2000, [this] { ReadModeAgain(); });
#include <functional>
#include <set>

namespace flowbox {

class CDeferredCalls {
public:
    CDeferredCalls() = default;
    ~CDeferredCalls();
    CDeferredCalls(const CDeferredCalls&) = delete;
    CDeferredCalls& operator=(const CDeferredCalls&) = delete;

    void After(int milliseconds, std::function<void()> call);
    void CancelAll();
    bool Pending() const { return !m_ids.empty(); }

private:
    std::set<int> m_ids;
};

} // namespace flowbox
