#pragma once
// What every page of the unit-ventilator sheet does alike: a Help button that opens its keyword,
// any click, edit change or selection change marks it modified (Apply), showing it never counts as
// a change, and Apply clears its mark.
#include "CUvContext.h"
#include "PropertyPage.h"

#include <functional>

namespace ventrix {

class CUvPropertySheet;
class IUvImages;

class CUvPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    CUvPage(CUvPropertySheet& sheet, int dialogId, const QString& caption, int helpId);

    CUvContext& Context() const;
    CUvPropertySheet& UvSheet() const { return m_sheet; }
    bool ApplyEnabled() const;

    bool OnSetActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

protected:
    // Before the members go to the controls on each activation: take the shared settings the page
    // shows.
    virtual void EnterPage() {}
    // OK of a page whose values go into the images as one: a page that passed its check stores them
    // and marks the configuration changed, when Apply was enabled.
    void StoreOnOK(const std::function<void(IUvImages&)>& save);

private:
    CUvPropertySheet& m_sheet;
    int m_helpId;
};

} // namespace ventrix
