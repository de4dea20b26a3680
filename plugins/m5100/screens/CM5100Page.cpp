#include "CM5100Page.h"

#include "CM5100PropertySheet.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "M5100Strings.h"

namespace m5100 {

pluginkit::CConfigImage& CM5100Page::SheetImages::Image(const QString& name)
{
    if (pluginkit::CConfigImage* image = m_sheet.FindImage(name))
        return *image;
    return KindOf(name) == pluginkit::ImageKind::NV ? m_sheet.AddNV(name) : m_sheet.AddFV(name);
}

CM5100Page::CM5100Page(CM5100PropertySheet& sheet, int dialogId, const QString& caption, int helpId)
    : CConfigPage(sheet, dialogId, caption), m_sheet(sheet), m_helpId(helpId)
{
    SetHasHelp(true);
}

M5100CallContext& CM5100Page::Context() const
{
    return m_sheet.Context();
}

IM5100Images& CM5100Page::Images()
{
    return m_images;
}

bool CM5100Page::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    const bool result = CConfigPage::OnInitDialog();
    SetModified(false);
    return result;
}

bool CM5100Page::OnSetActive()
{
    const bool modified = IsModified();
    const bool result = CConfigPage::OnSetActive();
    SetModified(modified);
    return result;
}

bool CM5100Page::OnApply()
{
    const bool result = CConfigPage::OnApply();
    if (result)
        SetModified(false);
    return result;
}

bool CM5100Page::IsChange(int, int code) const
{
    return code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE || code == pluginkit::EN_CHANGE;
}

bool CM5100Page::OnCommand(int id, int code)
{
    if (id == pluginkit::ID_HELP) {
        platform::showHelp(Context().m_strHelpFile, LoadString(m_helpId));
        return true;
    }
    if (IsChange(id, code))
        SetModified(true);
    return CConfigPage::OnCommand(id, code);
}

} // namespace m5100
