// The module registers the schedule control under its class identifier and its program id while it
// is loaded.
#include "CQENScheduleCtrl.h"
#include "ControlRegistry.h"
#include "QENScheduleIds.h"
#include "WidgetControl.h"

namespace timegrid {

namespace {
const platform::ControlRegistration registration({pluginkit::QENScheduleClassId,
                                                  pluginkit::QENScheduleProgId},
                                                 pluginkit::MakeWidgetControl<CQENScheduleCtrl>);
} // namespace

} // namespace timegrid
