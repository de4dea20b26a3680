#pragma once
// Where a page finds the configuration images it reads and writes: the sheet's (read when it opened,
// stored together on OK and Apply) or, for the documentation and the pre-commission check, the
// project's as they are asked for. Every page changes only its own fields of an image, so pages that
// share an NV add their changes up.
#include "CConfigImage.h"

#include <QString>

#include <map>
#include <memory>

namespace fancoil {

class ImageSource {
public:
    virtual ~ImageSource() = default;
    // The image of the controller's NV of that name.
    virtual pluginkit::CConfigImage& Image(const QString& nvName) = 0;
};

// The project's images of one controller, each read on first use.
class ProjectImages : public ImageSource {
public:
    explicit ProjectImages(const ControllerData& controller) : m_controller(controller) {}
    pluginkit::CConfigImage& Image(const QString& nvName) override;
    // Every image that changed, in one transaction; false when one could not be stored (nothing is).
    bool Store();

private:
    ControllerData m_controller;
    std::map<QString, std::unique_ptr<pluginkit::CConfigImage>> m_images;
};

} // namespace fancoil
