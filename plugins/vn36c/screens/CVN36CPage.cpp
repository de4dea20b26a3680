#include "CVN36CPage.h"

#include "CVN36CPropertySheet.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QLineEdit>

namespace vn36c {

namespace {

bool IsNameCharacter(QChar c)
{
    return c != QLatin1Char(':');
}

} // namespace

pluginkit::TextRule NameFieldRule(int length)
{
    return {&IsNameCharacter, false, length, LoadString(IDS_NAME_TAKES)};
}

void ApplyNameRule(QLineEdit* edit, int length)
{
    if (edit)
        pluginkit::ApplyTextRule(edit, NameFieldRule(length));
}

CVN36CPage::CVN36CPage(CVN36CPropertySheet& sheet, int pageIndex)
    : CPluginPageOf(sheet, SheetPageAt(pageIndex).dialogId, QLatin1String(SheetPageAt(pageIndex).caption),
                    LoadString(SheetPageAt(pageIndex).helpKeyword)),
      m_pageIndex(pageIndex)
{
    SetHasHelp(true);
}

pluginkit::TypedName CVN36CPage::CommitTypedName(bool& pending, QComboBox* list, int current, QString& name,
                                                 int count, const std::function<QString(int)>& nameAt, bool quiet)
{
    if (!pending)
        return {};
    pending = false;
    return pluginkit::CommitTypedName(
        list, current, name, count, nameAt, [this](const QString& text) { return Context().NameRefusal(text); },
        quiet);
}

bool CVN36CPage::OnInitDialog()
{
    Window()->setMinimumSize(kPageWidth, kPageHeight);
    return CPluginPage::OnInitDialog();
}

bool CVN36CPage::TakeRefusal()
{
    const bool refused = m_refused;
    m_refused = false;
    return refused;
}

bool CVN36CPage::OnSetActive()
{
    const bool active = CPluginPage::OnSetActive();
    // The points other nodes took away while loops use them are resolved before a program page is
    // worked on, once per sheet.
    if (active && SheetPageAt(m_pageIndex).programPage)
        Context().ShowExternallyUnconfiguredPoints();
    return active;
}

} // namespace vn36c
