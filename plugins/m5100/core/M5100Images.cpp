#include "M5100Images.h"

#include <vector>

namespace m5100 {

pluginkit::ImageKind KindOf(const QString& name)
{
    return name == QLatin1String("nciSetpoints") ? pluginkit::ImageKind::NV : pluginkit::ImageKind::FV;
}

pluginkit::CConfigImage& CM5100Images::Image(const QString& name)
{
    auto found = m_images.find(name);
    if (found == m_images.end())
        found = m_images.emplace(name, std::make_unique<pluginkit::CConfigImage>(m_controller, KindOf(name), name)).first;
    return *found->second;
}

bool CM5100Images::Store(QString* error)
{
    std::vector<pluginkit::CConfigImage*> images;
    for (auto& [name, image] : m_images)
        images.push_back(image.get());
    return pluginkit::StoreImages(images, {}, error);
}

} // namespace m5100
