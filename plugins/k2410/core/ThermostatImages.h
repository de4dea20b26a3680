#pragma once
// The thermostat's images as a store writes them: the image set of the store (the sheet's, or one of
// the caller's) finds each by name, and the store takes every one that changed. An image the project
// does not hold refuses the store, naming it, rather than dropping what was to be written into it.
#include "CImageSet.h"

namespace k2410 {

// The image to write into; null, the store that runs refused, when the project holds none of that
// name for the thermostat.
pluginkit::CConfigImage* ImageToStore(pluginkit::CImageSet& images, const QString& name);
// The same for a file variable that an older project may lack: the project is given the catalogue's
// default first, inside the store, so that what is written into it is kept.
pluginkit::CConfigImage* HeldImageToStore(pluginkit::CImageSet& images, const ControllerData& thermostat,
                                          const QString& name);

} // namespace k2410
