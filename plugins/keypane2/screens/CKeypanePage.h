#pragma once
// What every page of the Keypane's sheet is: a kit page whose dialog id, tab caption and help keyword
// come from the sheet's table of pages (KeypanePages.h), with the call's configuration model in
// reach through Context().
//
//     class CKevGroup : public CKeypanePage {
//     public:
//         explicit CKevGroup(CKPPropertySheet& sheet) : CKeypanePage(sheet, page::Groups) {}
//         bool OnInitDialog() override;      // builds its controls, loads Context()'s model
//     };
#include "CPluginPage.h"

namespace keypane2 {

class CKPPropertySheet;

class CKeypanePage : public pluginkit::CPluginPageOf<CKPPropertySheet> {
    Q_OBJECT
public:
    // Every page is as large as the largest, so that the sheet keeps its size from page to page.
    static constexpr int kPageWidth = 600;
    static constexpr int kPageHeight = 400;

    CKeypanePage(CKPPropertySheet& sheet, int pageIndex);

    int PageIndex() const { return m_pageIndex; }
    bool OnInitDialog() override;

private:
    int m_pageIndex;
};

} // namespace keypane2
