#pragma once
// Shows the wait cursor for the lifetime of the object (nested guards stack).
namespace pluginkit {

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows it again after something (a message box) put the arrow back.
    void Restore();
};

} // namespace pluginkit
