#include "AhImages.h"

#include <vector>

namespace airhandler {

pluginkit::CConfigImage& CAhImages::Image(const QString& name)
{
    std::unique_ptr<pluginkit::CConfigImage>& image = m_images[name];
    if (!image)
        image = std::make_unique<pluginkit::CConfigImage>(m_controller, pluginkit::ImageKind::NV, name);
    return *image;
}

bool CAhImages::Store(QString* error)
{
    std::vector<pluginkit::CConfigImage*> images;
    for (auto& [name, image] : m_images)
        images.push_back(image.get());
    return pluginkit::StoreImages(images, {}, error);
}

} // namespace airhandler
