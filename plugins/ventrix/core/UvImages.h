#pragma once
// Where the plug-in's rules find a controller's configuration images by name: the sheet's images
// while it is open (stored together on OK and Apply), or CUvImages, opened on first use, for the
// exports that run without a sheet (documentation, pre-commission, the screens' own stores).
#include "CConfigImage.h"

#include <QString>

#include <map>
#include <memory>

namespace ventrix {

// nciSetpoints and nciApplVer are network variables; every other image is a file variable.
pluginkit::ImageKind KindOf(const QString& name);

class IUvImages {
public:
    virtual ~IUvImages() = default;
    virtual pluginkit::CConfigImage& Image(const QString& name) = 0;
};

class CUvImages : public IUvImages {
public:
    explicit CUvImages(const ControllerData& controller) : m_controller(controller) {}
    pluginkit::CConfigImage& Image(const QString& name) override;
    // Stores every image that changed in one transaction; false, with error, when none could be.
    bool Store(QString* error = nullptr);

private:
    ControllerData m_controller;
    std::map<QString, std::unique_ptr<pluginkit::CConfigImage>> m_images;
};

} // namespace ventrix
