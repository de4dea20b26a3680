#pragma once
// After a configuration run that changed the schedule assignment, the operator displays that show
// this controller are told through the Keypane2 plug-in's CheckIfNodeConfiguredInKP.
#include "ProjectRecords.h"

#include <QString>

namespace m5100 {

class M5100CallContext;

// The schedule assignment image as the project holds it (hex text; empty when there is none).
QString ReadAssignFile(const ControllerData& controller);
// Images equal but for letter case count as unchanged.
bool AssignmentChanged(const QString& before, const QString& after);
// Calls the display plug-in with the controller, the units, the host's callback and warn 1; a
// missing plug-in or export is passed over without a word.
void CheckOperatorDisplays(const M5100CallContext& context);

} // namespace m5100
