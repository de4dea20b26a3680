#pragma once
// What every page of the DEZAD sheet does alike, beyond the kit's sheet page (Help, the modified mark,
// showing a page never changes the Apply state): showing a page takes what it mirrors of SharedConfig;
// leaving it keeps the check's result for the sheet; it stores only while that result holds and Apply
// is enabled.
#include "AhContext.h"
#include "CSheetPage.h"

namespace airhandler {

class CCVAHUPropSheet;
class IAhImages;

class CAhPage : public pluginkit::CSheetPage {
    Q_OBJECT
public:
    CAhPage(CCVAHUPropSheet& sheet, int dialogId, const QString& caption, int helpId);

    CAhContext& Context() const;
    CCVAHUPropSheet& AhSheet() const { return m_sheet; }
    IAhImages& Images() const;
    int HelpId() const { return m_helpId; }

    bool OnKillActive() override;
    void OnOK() override;

protected:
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
