// The kit's hosted controls are created by class id: the grid under both ids its hosts use, the
// calendar and the forms command button. Registered while the library is loaded.
#include "CCommandButton.h"
#include "CMsacal70.h"
#include "CSpreadSheet.h"
#include "ControlRegistry.h"
#include "SpreadIds.h"
#include "WidgetControl.h"

namespace pluginkit {

namespace {
const platform::ControlRegistration grids({SpreadSheetClassId, SpreadSheetClassIdVN36B},
                                          MakeWidgetControl<CSpreadSheet>);
const platform::ControlRegistration calendars({CalendarClassId}, MakeWidgetControl<CMsacal70>);
const platform::ControlRegistration commandButtons({CommandButtonClassId}, MakeWidgetControl<CCommandButton>);
} // namespace

} // namespace pluginkit
