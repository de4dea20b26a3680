#pragma once
// What every page of the VAV II sheet does alike: a Help button that opens its keyword, any click,
// edit change or selection change marks it modified (Apply), showing it never counts as a change,
// and Apply clears its mark.
#include "PropertyPage.h"
#include "VavContext.h"

#include <functional>

namespace flowbox {

class CVAV2PropSheet;

class CVavPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    CVavPage(CVAV2PropSheet& sheet, int dialogId, const QString& caption, int helpId);

    CVavContext& Context() const;
    CVAV2PropSheet& VavSheet() const { return m_sheet; }
    bool ApplyEnabled() const;

    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

protected:
    // A page's OK: only after a valid page, and with changes to store: write (the members into the
    // sheet's images), then the members taken from the controls again; then the base's OK.
    void StoreOnOK(const std::function<void()>& write);
    // Before the members go to the controls on each activation.
    virtual void EnterPage() {}
    // After the members went to the controls on each activation.
    virtual void ShowPage() {}

private:
    CVAV2PropSheet& m_sheet;
    int m_helpId;
};

} // namespace flowbox
