#include "UvImages.h"

#include "UvKeys.h"

#include <vector>

namespace ventrix {

pluginkit::ImageKind KindOf(const QString& name)
{
    return name == QLatin1String(fv::Setpoints) || name == QLatin1String(fv::ApplVer) ? pluginkit::ImageKind::NV
                                                                                       : pluginkit::ImageKind::FV;
}

pluginkit::CConfigImage& CUvImages::Image(const QString& name)
{
    std::unique_ptr<pluginkit::CConfigImage>& image = m_images[name];
    if (!image)
        image = std::make_unique<pluginkit::CConfigImage>(m_controller, KindOf(name), name);
    return *image;
}

bool CUvImages::Store(QString* error)
{
    std::vector<pluginkit::CConfigImage*> images;
    for (auto& [name, image] : m_images)
        images.push_back(image.get());
    return pluginkit::StoreImages(images, {}, error);
}

} // namespace ventrix
