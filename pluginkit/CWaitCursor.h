#pragma once
// Shows the wait cursor for the lifetime of the object (nested guards stack); without a GUI
// application (an export run headless) it does nothing.
namespace pluginkit {

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows it again after something (a message box) put the arrow back.
    void Restore();

private:
    bool m_shown;
};

} // namespace pluginkit
