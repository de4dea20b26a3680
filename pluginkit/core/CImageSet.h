#pragma once
// The configuration images of one controller found by name, each opened once: what a plug-in's rules
// read and write. A configuration sheet is one (its images stored together on OK and Apply); the
// exports that run without a sheet (documentation, pre-commission, a screen's own store) use
// CProjectImages, which reads each image from the project on first use. A name is opened as the file
// variable the model's catalogue lists by it, else as its network variable.
//
//     pluginkit::CProjectImages images(context.m_CurrentController);
//     images.Image("nciConfig").SetByte("mode", 2);
//     QString error;
//     if (!images.Store(&error))                       // every changed image in one transaction
//         ... error says why; nothing was stored
//
// Pages of one sheet that change fields of one image share it, so their changes add up.
#include "CConfigImage.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace pluginkit {

class CImageSet {
public:
    virtual ~CImageSet() = default;
    // The image of that name, opened on first use; the same object afterwards.
    virtual CConfigImage& Image(const QString& name) = 0;
    CConfigImage& Image(const char* name) { return Image(QLatin1String(name)); }
    // Stores every image that changed in one transaction; false, with error saying why, when they could
    // not be (nothing is stored then).
    virtual bool Store(QString* error = nullptr) = 0;
};

// How the model keeps a configuration image of that name: as the file variable its catalogue lists by
// the name (even when an NV has the name too), else as its network variable.
ImageKind CatalogueKind(int controllerType, const QString& name);

// What a store runs besides the images, inside their store; false fails the store (why: RefuseStore,
// or the engine's error) and nothing of it is kept.
using StoreStep = std::function<bool()>;

class CProjectImages : public CImageSet {
public:
    explicit CProjectImages(const ControllerData& controller);
    ~CProjectImages() override;

    const ControllerData& Controller() const { return m_controller; }
    using CImageSet::Image;
    CConfigImage& Image(const QString& name) override;
    // Opened as that kind whatever the catalogue says; added again, a name gives the image it has.
    CConfigImage& Open(ImageKind kind, const QString& name);
    // The image of that name when it was opened; else null.
    CConfigImage* Find(const QString& name) const;
    // Reads every opened image from the project again.
    void Reload();

    bool Store(QString* error = nullptr) override;
    // The same with the store's options, the steps run in the images' transaction after them; a step
    // that fails or throws a database error keeps nothing, the images stay changed.
    bool Store(const StoreOptions& options, const std::vector<StoreStep>& steps, QString* error);
    // The same with steps before the images too (they may change them).
    bool Store(const StoreOptions& options, const StoreSteps& steps, QString* error);
    // An image changed since it was read or last stored.
    bool AnyChanged() const;

private:
    ControllerData m_controller;
    std::vector<std::unique_ptr<CConfigImage>> m_images; // in the order they were opened
};

} // namespace pluginkit
