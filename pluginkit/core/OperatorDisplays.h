#pragma once
// The operator displays that show a controller are brought in step after its configuration changed
// what they show (its schedule's followers, its schedule assignment): the Keypane2 plug-in's
// CheckIfNodeConfiguredInKP is called with the controller, the units, the host's callback and warn 1.
//
//     if (followersChanged)
//         pluginkit::CheckOperatorDisplays(context);
#include "CCallContext.h"

namespace pluginkit {

// False, with nothing called or shown, when the plug-in or its export is missing.
bool CheckOperatorDisplays(const CCallContext& context);

} // namespace pluginkit
