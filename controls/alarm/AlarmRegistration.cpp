// While the library is loaded, hosts create the control by its class id or ProgID, and the property
// page by its own.
#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CAlarmPropPage.h"
#include "ControlRegistry.h"

namespace alarmctl {

namespace {
QObject* makeControl(QObject* parent)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    if (parent && !widget)
        return nullptr;
    return new CAlarmCtrl(widget);
}

QObject* makePropPage(QObject* parent)
{
    return new CAlarmPropPage(parent);
}

const platform::ControlRegistration controls({ControlClassId, ControlProgId}, makeControl);
const platform::ControlRegistration pages({PropPageClassId, PropPageProgId}, makePropPage);
} // namespace

} // namespace alarmctl
