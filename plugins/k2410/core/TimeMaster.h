#pragma once
// The thermostat as the network's time master: the project records it, and its "nvoTime" feeds the
// clock input of every other clock-keeping controller of the network (group 11, acknowledged
// service, tag -302). Becoming the master first removes every binding into those clock inputs.
#include "ProjectRecords.h"

#include <QStringList>

namespace k2410 {

class CK2410Context;

// Whether the project names the thermostat as its network's time master.
bool IsTimeMaster(const ControllerData& thermostat);
// Inside a store: failed gets the controllers whose bind or unbind failed (the loops run to the end
// regardless); false when the store was refused.
bool MakeTimeMaster(CK2410Context& context, QStringList& failed);
bool RemoveTimeMaster(CK2410Context& context, QStringList& failed);

} // namespace k2410
