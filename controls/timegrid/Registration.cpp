// The module registers the schedule control under its class identifier and its program id while it
// is loaded.
#include "CQENScheduleCtrl.h"
#include "ControlRegistry.h"
#include "QENScheduleIds.h"

namespace timegrid {

namespace {
QObject* makeControl(QObject* parent)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    if (parent && !widget)
        return nullptr;
    return new CQENScheduleCtrl(widget);
}

struct Registration {
    Registration()
    {
        platform::registerControl(QString::fromLatin1(pluginkit::QENScheduleClassId), makeControl);
        platform::registerControl(QString::fromLatin1(pluginkit::QENScheduleProgId), makeControl);
    }
    ~Registration()
    {
        platform::unregisterControl(QString::fromLatin1(pluginkit::QENScheduleClassId));
        platform::unregisterControl(QString::fromLatin1(pluginkit::QENScheduleProgId));
    }
};
const Registration registration;
} // namespace

} // namespace timegrid
