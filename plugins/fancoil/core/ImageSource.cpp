#include "ImageSource.h"

#include <vector>

namespace fancoil {

pluginkit::CConfigImage& ProjectImages::Image(const QString& nvName)
{
    auto found = m_images.find(nvName);
    if (found == m_images.end())
        found = m_images
                    .emplace(nvName, std::make_unique<pluginkit::CConfigImage>(
                                         pluginkit::CConfigImage::NV(m_controller, nvName)))
                    .first;
    return *found->second;
}

bool ProjectImages::Store()
{
    std::vector<pluginkit::CConfigImage*> images;
    for (auto& [name, image] : m_images)
        images.push_back(image.get());
    return images.empty() || pluginkit::StoreImages(images);
}

} // namespace fancoil
