#include "CConfigSheet.h"

#include "CCallContext.h"
#include "MessageBox.h"

#include <stdexcept>

namespace pluginkit {

CConfigSheet::CConfigSheet(const ControllerData& controller, QString caption, QWidget* parent)
    : PropertySheet(std::move(caption), parent), m_controller(controller)
{
}

CConfigSheet::~CConfigSheet() = default;

CConfigImage& CConfigSheet::AddNV(const QString& name)
{
    return Add(ImageKind::NV, name);
}

CConfigImage& CConfigSheet::AddFV(const QString& name)
{
    return Add(ImageKind::FV, name);
}

CConfigImage& CConfigSheet::Add(ImageKind kind, const QString& name)
{
    if (CConfigImage* image = FindImage(name))
        return *image;
    m_images.push_back(std::make_unique<CConfigImage>(m_controller, kind, name));
    return *m_images.back();
}

CConfigImage* CConfigSheet::FindImage(const QString& name) const
{
    for (const auto& image : m_images)
        if (image->Name() == name)
            return image.get();
    return nullptr;
}

CConfigImage& CConfigSheet::Image(const QString& name) const
{
    CConfigImage* image = FindImage(name);
    if (!image)
        throw std::logic_error(("no configuration image " + name).toStdString());
    return *image;
}

void CConfigSheet::LoadImages()
{
    for (auto& image : m_images)
        *image = CConfigImage(m_controller, image->Kind(), image->Name());
}

bool CConfigSheet::StoreImages()
{
    std::vector<CConfigImage*> images;
    bool changed = false;
    for (const auto& image : m_images) {
        images.push_back(image.get());
        changed = changed || image->IsChanged();
    }
    QString error;
    if (!pluginkit::StoreImages(images, m_options, &error)) {
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    if (changed && m_context)
        m_context->MarkConfigChanged();
    return true;
}

bool CConfigSheet::OnInitDialog()
{
    LoadImages();
    return PropertySheet::OnInitDialog();
}

bool CConfigSheet::OnPagesApplied()
{
    return StoreImages();
}

CConfigPage::CConfigPage(CConfigSheet& sheet, int dialogId, QString caption)
    : PropertyPage(dialogId, std::move(caption)), m_sheet(sheet)
{
}

bool CConfigPage::OnInitDialog()
{
    ReadImages();
    return PropertyPage::OnInitDialog();
}

bool CConfigPage::OnApply()
{
    return WriteImages() && PropertyPage::OnApply();
}

} // namespace pluginkit
