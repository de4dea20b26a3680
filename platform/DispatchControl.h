#pragma once
// What a hosted control offers a host that knows it only by class identifier: its methods and
// properties called by dispatch id. Events are the control's signals, connected by name.
#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace platform {

class DispatchControl {
public:
    virtual ~DispatchControl() = default;
    // Runs the member with that dispatch id; false when the call failed (unknown id, missing or
    // unfit arguments). The member's result, if any, goes to result.
    virtual bool Invoke(int dispId, const QVariantList& args, QVariant* result = nullptr) = 0;
};

// The control's dispatch interface, or null when the object has none.
inline DispatchControl* dispatchOf(QObject* control);

} // namespace platform

#define LUMETRA_DISPATCH_CONTROL_IID "Lumetra.platform.DispatchControl/1.0"
Q_DECLARE_INTERFACE(platform::DispatchControl, LUMETRA_DISPATCH_CONTROL_IID)

inline platform::DispatchControl* platform::dispatchOf(QObject* control)
{
    return qobject_cast<platform::DispatchControl*>(control);
}
