#include "ThermostatImages.h"

#include "K2410Strings.h"
#include "StoreScope.h"

namespace k2410 {

pluginkit::CConfigImage* ImageToStore(pluginkit::CImageSet& images, const QString& name)
{
    pluginkit::CConfigImage& image = images.Image(name);
    if (image.IsKnown() && image.IsStored())
        return &image;
    pluginkit::RefuseStore(name, image.IsKnown() ? QString::fromLatin1(kNotInProject) : image.Error());
    return nullptr;
}

pluginkit::CConfigImage* HeldImageToStore(pluginkit::CImageSet& images, const ControllerData& thermostat,
                                          const QString& name)
{
    pluginkit::CConfigImage& image = images.Image(name);
    if (image.IsKnown() && !image.IsStored())
        image = pluginkit::CConfigImage::HeldFV(thermostat, name);
    return ImageToStore(images, name);
}

} // namespace k2410
