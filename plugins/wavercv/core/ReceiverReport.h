#pragma once
// The receiver's section of the project documentation: its alarm refresh rate and a table of its
// used sensor slots with their names, addresses, controllers and alarm managers.
#include <QString>

#include <cstdio>

namespace wavercv {

class CWirelessReceiver;

// The receiver loaded (candidates, then sensors).
void WriteReceiverReport(FILE* report, const CWirelessReceiver& receiver, const QString& name);

} // namespace wavercv
