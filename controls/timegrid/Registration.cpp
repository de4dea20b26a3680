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

const platform::ControlRegistration registration({pluginkit::QENScheduleClassId, pluginkit::QENScheduleProgId},
                                                 makeControl);
} // namespace

} // namespace timegrid
