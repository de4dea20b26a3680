#pragma once
// What the pages of a plug-in's configuration sheet commonly do alike: Help opens the page's keyword
// in the call's help file; a click, an edit's change or a selection change marks the page modified
// (Apply); showing the page again moves its members into the controls and never changes the Apply
// state; Apply clears the page's mark.
//
//     class COutputPage : public pluginkit::CSheetPage {
//     public:
//         explicit COutputPage(CFcuSheet& sheet)
//             : CSheetPage(sheet.Context(), IDD_OUTPUTS, "Outputs", LoadString(IDS_HELP_OUTPUTS)), m_sheet(sheet) {}
//     protected:
//         void EnterPage() override { m_mode = m_sheet.Context().fanMode; }   // before each showing
//     };
#include "PropertyPage.h"

namespace pluginkit {

class CCallContext;

class CSheetPage : public PropertyPage {
    Q_OBJECT
public:
    CSheetPage(const CCallContext& context, int dialogId, QString caption, QString helpKeyword);

    // The sheet's Apply button is enabled (false outside a sheet).
    bool ApplyEnabled() const;

    bool OnSetActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

protected:
    // Before the members go to the controls on each showing: take what the page mirrors.
    virtual void EnterPage() {}

private:
    const CCallContext& m_context;
    QString m_helpKeyword;
};

} // namespace pluginkit
