#pragma once
// Where the plug-in's rules find the controller's configuration images by name: the sheet's images
// while it is open (stored together on OK and Apply), or CM5100Images, opened on first use, for the
// work done without a sheet.
#include "CConfigImage.h"

#include <QString>

#include <map>
#include <memory>

namespace m5100 {

// nciSetpoints is a configuration network variable; every other image is a file variable.
pluginkit::ImageKind KindOf(const QString& name);

class IM5100Images {
public:
    virtual ~IM5100Images() = default;
    virtual pluginkit::CConfigImage& Image(const QString& name) = 0;
};

class CM5100Images : public IM5100Images {
public:
    explicit CM5100Images(const ControllerData& controller) : m_controller(controller) {}
    pluginkit::CConfigImage& Image(const QString& name) override;
    // Stores every image that changed in one transaction; false, with error, when they could not be.
    bool Store(QString* error = nullptr);

private:
    ControllerData m_controller;
    std::map<QString, std::unique_ptr<pluginkit::CConfigImage>> m_images;
};

} // namespace m5100
