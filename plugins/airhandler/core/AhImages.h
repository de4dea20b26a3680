#pragma once
// Where the plug-in's rules find a controller's configuration NV images by name: the sheet's images
// while it is open (stored together on OK and Apply), or CAhImages, opened on first use, for the
// exports that run without a sheet (documentation, pre-commission).
#include "CConfigImage.h"

#include <QString>

#include <map>
#include <memory>

namespace airhandler {

namespace nv {
inline constexpr const char* IoSelect = "nciIoSelect";
inline constexpr const char* Config = "nciConfig";
inline constexpr const char* Aux1SetPt = "nciAux1SetPt";
inline constexpr const char* Aux2SetPt = "nciAux2SetPt";
inline constexpr const char* TempSetPts = "nciTempSetPts";
} // namespace nv

class IAhImages {
public:
    virtual ~IAhImages() = default;
    virtual pluginkit::CConfigImage& Image(const QString& name) = 0;
    pluginkit::CConfigImage& Image(const char* name) { return Image(QLatin1String(name)); }
};

class CAhImages : public IAhImages {
public:
    explicit CAhImages(const ControllerData& controller) : m_controller(controller) {}
    using IAhImages::Image;
    pluginkit::CConfigImage& Image(const QString& name) override;
    // Stores every image that changed in one transaction; false, with error, when none could be.
    bool Store(QString* error = nullptr);

private:
    ControllerData m_controller;
    std::map<QString, std::unique_ptr<pluginkit::CConfigImage>> m_images;
};

} // namespace airhandler
