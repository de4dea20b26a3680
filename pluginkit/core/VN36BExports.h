#pragma once
// The exports of the VN36B plug-in whose records only the VN36B and the host's VN36B commissioning
// know: kept out of the header that every module includes.
#include "PluginExports.h"
#include "VN36BRecords.h"

// The VN36B's schedule bindings brought in line with its stored assignments: before holds the
// assignments as they were (the callee empties it); the callback is used only with useCallback
// non-zero; the targets whose binding was refused are appended to failed. Returns 1.
using CreateScheduleBindingsFn = int (*)(ControllerData vn36b, CScheduleAssignMap* before,
                                         ControllerChangedCallback callback, int useCallback, QStringList* failed);
