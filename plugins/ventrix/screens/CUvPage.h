#pragma once
// What every page of the unit-ventilator sheet does alike: the kit's sheet page (a Help button that
// opens its keyword, any click, edit change or selection change marks it modified, showing it never
// counts as a change, Apply clears its mark), and OK storing the page's values as one.
#include "CSheetPage.h"
#include "CUvContext.h"

#include <functional>

namespace ventrix {

class CUvPropertySheet;
class IUvImages;

class CUvPage : public pluginkit::CSheetPage {
    Q_OBJECT
public:
    CUvPage(CUvPropertySheet& sheet, int dialogId, const QString& caption, int helpId);

    CUvContext& Context() const;
    CUvPropertySheet& UvSheet() const { return m_sheet; }

protected:
    // OK of a page whose values go into the images as one: a page that passed its check stores them
    // and marks the configuration changed, when Apply was enabled.
    void StoreOnOK(const std::function<void(IUvImages&)>& save);

private:
    CUvPropertySheet& m_sheet;
};

} // namespace ventrix
