#pragma once
// What a plug-in's writers store in the project besides its images, inside the store that runs: each
// writes nothing that is already so, and refuses the store, saying what and why, when it cannot.
//
//     return pluginkit::StoreModelType(controller, model) &&
//            pluginkit::StoreExtensionText(controller, kKnobRecord, text);
#include "ProjectRecords.h"

#include <QString>

#include <cstdint>

namespace pluginkit {

// The controller's model type (ModelType of its row in Controllers).
bool StoreModelType(const ControllerData& controller, std::uint8_t model);
// The controller's extension record of that type holds text: a record that holds it already is not
// written again under new ids.
bool StoreExtensionText(const ControllerData& controller, short type, const QString& text);

} // namespace pluginkit
