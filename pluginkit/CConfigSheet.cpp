#include "CConfigSheet.h"

#include "CCallContext.h"
#include "MessageBox.h"

namespace pluginkit {

CConfigSheet::CConfigSheet(const ControllerData& controller, QString caption, QWidget* parent)
    : PropertySheet(std::move(caption), parent), m_images(controller)
{
}

CConfigSheet::~CConfigSheet() = default;

CConfigImage& CConfigSheet::AddNV(const QString& name)
{
    return m_images.Open(ImageKind::NV, name);
}

CConfigImage& CConfigSheet::AddFV(const QString& name)
{
    return m_images.Open(ImageKind::FV, name);
}

bool CConfigSheet::Store(QString* error)
{
    const bool changed = m_images.AnyChanged();
    if (!m_images.Store(m_options, m_steps, error))
        return false;
    if (changed && m_context)
        m_context->MarkConfigChanged();
    return true;
}

bool CConfigSheet::StoreImages()
{
    QString error;
    if (Store(&error))
        return true;
    if (!error.isEmpty())
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
    return false;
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

} // namespace pluginkit
