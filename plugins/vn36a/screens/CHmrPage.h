#pragma once
// What every page of the building manager's sheet adds to the kit's page: its dialog id, tab caption
// and help keyword come from the sheet's table of pages, and the page whose window was made last is
// the one whose Apply stores the shared tables. Every page whose window exists stores on OK and Apply,
// inside the sheet's one store with the shared tables.
//
//     class CHmrTrends : public CHmrPage {
//     public:
//         explicit CHmrTrends(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Trends) {}
//     protected:
//         bool OnInitDialog() override { BuildControls(); return CHmrPage::OnInitDialog(); }
//         bool StorePage() override { ... Image("Trend_Config") ... }
//     };
#include "CHmrPropSheet.h"
#include "CPluginPage.h"

#include <QStringList>

#include <functional>

namespace vn36a {

class CHmrPage : public pluginkit::CPluginPageOf<CHmrPropSheet> {
    Q_OBJECT
public:
    static constexpr int kPageWidth = 640;

    CHmrPage(CHmrPropSheet& sheet, int pageIndex);

    int PageIndex() const { return m_pageIndex; }
    // The window was made: this page becomes the saving page.
    bool OnInitDialog() override;
    // A page of a class that was just applied takes nothing from its members on its next showing.
    bool OnSetActive() override;
    bool OnApply() override;

protected:
    // The just-applied flag of the page's class (one for the whole process); none by default.
    virtual bool* JustApplied() const { return nullptr; }
    // A page reads its images when its window is made: only a page whose window exists stores.
    bool StoresWithoutWindow() const override { return false; }
    // Stores the page's remote points; store gives those it could not write. One box names them
    // (notWritten) and the rest is stored; a write the project refused refuses the whole store
    // (false), which tells it.
    bool StoreRemotePoints(const QString& notWritten, const std::function<QStringList()>& store);

private:
    int m_pageIndex;
};

} // namespace vn36a
