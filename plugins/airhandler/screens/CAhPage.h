#pragma once
// What every page of the DEZAD sheet does alike: showing a page takes what it mirrors of SharedConfig
// and never changes the Apply state; leaving it keeps the check's result for the sheet; it stores only
// while that result holds and Apply is enabled; a click, edit or selection marks it modified; Help
// opens its keyword.
#include "AhContext.h"
#include "PropertyPage.h"

namespace airhandler {

class CCVAHUPropSheet;
class IAhImages;

class CAhPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    CAhPage(CCVAHUPropSheet& sheet, int dialogId, const QString& caption, int helpId);

    CAhContext& Context() const;
    CCVAHUPropSheet& AhSheet() const { return m_sheet; }
    IAhImages& Images() const;
    bool ApplyEnabled() const;
    int HelpId() const { return m_helpId; }

    bool OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

protected:
    // Before the members go to the controls on each activation: take what the page mirrors.
    virtual void EnterPage() {}
    // After the check on leaving: give back what the page mirrors, adjust other pages, warn.
    virtual void LeavePage() {}
    // OK or Apply with the page valid and Apply enabled: the page's own fields into the images.
    virtual void StorePage() {}
    void Enable(int id, bool enabled);

private:
    CCVAHUPropSheet& m_sheet;
    int m_helpId;
};

} // namespace airhandler
