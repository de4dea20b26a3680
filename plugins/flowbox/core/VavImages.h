#pragma once
// Where the plug-in's rules find a controller's configuration images by name: the sheet's images
// while it is open (stored together on OK and Apply), or CVavImages, opened on first use, for the
// exports that run without a sheet (documentation) and for tests. Every VAV II configuration image
// but the set points is a file variable of its memory file, "nciConfig" and "nciIoSelect" too.
#include "CConfigImage.h"

#include <QString>

#include <map>
#include <memory>

namespace flowbox {

namespace fv {
inline constexpr const char* Config = "nciConfig";
inline constexpr const char* IoSelect = "nciIoSelect";
inline constexpr const char* Misc = "Vav2Miscellaneous";
} // namespace fv

class IVavImages {
public:
    virtual ~IVavImages() = default;
    virtual pluginkit::CConfigImage& Image(const QString& name) = 0;
    pluginkit::CConfigImage& Image(const char* name) { return Image(QLatin1String(name)); }
    // A configuration network variable's image ("nciSetpoints"), stored with the others.
    virtual pluginkit::CConfigImage& NVImage(const QString& name) = 0;
    pluginkit::CConfigImage& NVImage(const char* name) { return NVImage(QLatin1String(name)); }
};

class CVavImages : public IVavImages {
public:
    explicit CVavImages(const ControllerData& controller) : m_controller(controller) {}
    using IVavImages::Image;
    using IVavImages::NVImage;
    pluginkit::CConfigImage& Image(const QString& name) override;
    pluginkit::CConfigImage& NVImage(const QString& name) override;
    // Stores every image that changed in one transaction; false, with error, when none could be.
    bool Store(QString* error = nullptr);

private:
    pluginkit::CConfigImage& Open(pluginkit::ImageKind kind, const QString& name);

    ControllerData m_controller;
    std::map<QString, std::unique_ptr<pluginkit::CConfigImage>> m_images;
};

} // namespace flowbox
