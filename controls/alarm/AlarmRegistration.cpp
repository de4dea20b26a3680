// While the library is loaded, hosts create the control by its class id or ProgID, and the property
// page by its own.
#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CAlarmPropPage.h"
#include "ControlRegistry.h"
#include "WidgetControl.h"

namespace alarmctl {

namespace {
QObject* makePropPage(QObject* parent)
{
    return new CAlarmPropPage(parent);
}

const platform::ControlRegistration controls({ControlClassId, ControlProgId},
                                             pluginkit::MakeWidgetControl<CAlarmCtrl>);
const platform::ControlRegistration pages({PropPageClassId, PropPageProgId}, makePropPage);
} // namespace

} // namespace alarmctl
