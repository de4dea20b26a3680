#include "VavImages.h"

#include <vector>

namespace flowbox {

pluginkit::CConfigImage& CVavImages::Open(pluginkit::ImageKind kind, const QString& name)
{
    std::unique_ptr<pluginkit::CConfigImage>& image = m_images[name];
    if (!image)
        image = std::make_unique<pluginkit::CConfigImage>(m_controller, kind, name);
    return *image;
}

pluginkit::CConfigImage& CVavImages::Image(const QString& name)
{
    return Open(pluginkit::ImageKind::FV, name);
}

pluginkit::CConfigImage& CVavImages::NVImage(const QString& name)
{
    return Open(pluginkit::ImageKind::NV, name);
}

bool CVavImages::Store(QString* error)
{
    std::vector<pluginkit::CConfigImage*> images;
    for (auto& [name, image] : m_images)
        images.push_back(image.get());
    return pluginkit::StoreImages(images, {}, error);
}

} // namespace flowbox
