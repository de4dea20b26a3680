/*
 * Keeps one controller's configuration images, opening each name once and storing them together.
 * Lookups go through Find, so callers of one name share one object and its unsaved changes. The
 * Store overloads all end in the last one, which hands plain pointers to StoreImages while this
 * set keeps ownership.
 */
#include "CImageSet.h"

#include "CCorvexGenericDatabase.h"

#include <algorithm>

namespace pluginkit {

ImageKind CatalogueKind(int controllerType, const QString& name)
{
    unsigned char type = static_cast<unsigned char>(controllerType);
    QString fvName = name;
    int downloadable = 0;
    // Without a catalogue the answer is NV for every name.
    const bool fv = m_pDLLGenDbsPtr && m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, fvName, downloadable);
    return fv ? ImageKind::FV : ImageKind::NV;
}

CProjectImages::CProjectImages(const ControllerData& controller) : m_controller(controller) {}

CProjectImages::~CProjectImages() = default;

CConfigImage& CProjectImages::Image(const QString& name)
{
    if (CConfigImage* image = Find(name))
        return *image;
    return Open(CatalogueKind(m_controller.Controller_Type, name), name);
}

CConfigImage& CProjectImages::Open(ImageKind kind, const QString& name)
{
    // An image already open is returned as it is, even when its kind differs from the one asked
    // for.
    if (CConfigImage* image = Find(name))
        return *image;
    // Held by pointer, so references handed out earlier survive the vector's growth.
    m_images.push_back(std::make_unique<CConfigImage>(m_controller, kind, name));
    m_images.back()->ReadAgainIfRefused();
    return *m_images.back();
}

CConfigImage* CProjectImages::Find(const QString& name) const
{
    for (const auto& image : m_images)
        if (image->Name() == name)
            return image.get();
    return nullptr;
}

void CProjectImages::Reload()
{
    // Assigned in place, so references to the images stay valid; changes not yet stored are lost.
    for (auto& image : m_images)
        *image = CConfigImage(m_controller, image->Kind(), image->Name());
}

bool CProjectImages::Store(QString* error)
{
    return Store({}, StoreSteps{}, error);
}

bool CProjectImages::Store(const StoreOptions& options, const std::vector<StoreStep>& steps, QString* error)
{
    return Store(options, StoreSteps{{}, steps}, error);
}

bool CProjectImages::Store(const StoreOptions& given, const StoreSteps& steps, QString* error)
{
    StoreOptions options = given;
    if (options.owner.isEmpty())
        options.owner = m_controller.Controller_Name;
    std::vector<CConfigImage*> images;
    const auto take = [this, &images] {
        images.clear();
        for (const auto& image : m_images)
            images.push_back(image.get());
        // Returns true because it also serves as a store step, where false would fail the store.
        return true;
    };
    if (steps.before.empty()) {
        take();
        return StoreImages(images, options, steps, error);
    }
    // The steps before the images may open more of them: the list is taken after they ran.
    StoreSteps withTake = steps;
    // Added last, it runs after the caller's steps and fills the list that StoreImages was given
    // empty.
    withTake.before.push_back(take);
    return StoreImages(images, options, withTake, error);
}

bool CProjectImages::AnyChanged() const
{
    return std::any_of(m_images.begin(), m_images.end(),
                       [](const std::unique_ptr<CConfigImage>& image) { return image->IsChanged(); });
}

} // namespace pluginkit
