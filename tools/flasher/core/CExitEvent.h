#pragma once
// A manual-reset event that a port read polls beside the port: set, it stays set until reset.
namespace flasher {

class CExitEvent {
public:
    CExitEvent();
    ~CExitEvent();
    CExitEvent(const CExitEvent&) = delete;
    CExitEvent& operator=(const CExitEvent&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    void Set();
    void Reset();
    bool IsSet() const;
    // Real time: the read thread's pause must not move the platform clock of the waiting callers.
    bool WaitFor(int milliseconds) const;
    // Readable while the event is set.
    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};

} // namespace flasher
