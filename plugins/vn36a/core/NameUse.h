#pragma once
// Whether a name the engineer types for a loop, schedule or entry is taken: by the controller's own
// name or by any name the plug-in holds (loops, schedules, exceptions, logs, trends, alarms), letter
// case aside, blanks at the ends aside.
#include <QString>

namespace vn36a {

class CHmrContext;

bool IsObjectNameInUse(const CHmrContext& context, const QString& name);

} // namespace vn36a
