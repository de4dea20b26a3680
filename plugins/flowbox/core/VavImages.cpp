#include "VavImages.h"

#include <vector>

namespace flowbox {

pluginkit::CConfigImage& CVavImages::Image(const QString& name)
{
    std::unique_ptr<pluginkit::CConfigImage>& image = m_images[name];
    if (!image)
        image = std::make_unique<pluginkit::CConfigImage>(m_controller, pluginkit::ImageKind::FV, name);
    return *image;
}

bool CVavImages::Store(QString* error)
{
    std::vector<pluginkit::CConfigImage*> images;
    for (auto& [name, image] : m_images)
        images.push_back(image.get());
    return pluginkit::StoreImages(images, {}, error);
}

} // namespace flowbox
