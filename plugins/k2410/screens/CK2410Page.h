#pragma once
// What the thermostat's pages add to the kit's page: every page is at least as large as six tabs need,
// its controls are shown again from its members on each showing and after Apply (ShowValues), and
// the sheet's Configuration ID button asks each page with a window for its "nciConfig" fields.
#include "CK2410CSPropSheet.h"
#include "CPluginPage.h"

namespace k2410 {

class CK2410Page : public pluginkit::CPluginPageOf<CK2410CSPropSheet> {
    Q_OBJECT
public:
    CK2410Page(CK2410CSPropSheet& sheet, int dialogId, const QString& caption, QString helpKeyword);

    // Writes the page's "nciConfig" fields into the shared working image (the Configuration ID
    // button asks each page that has a window).
    virtual void StoreConfigFields() {}

    bool OnInitDialog() override;
    bool OnApply() override;

protected:
    void EnterPage() override { ShowValues(); }
    // A page that was never shown stores nothing: its values stay as the project holds them.
    bool StoresWithoutWindow() const override { return false; }
    // The page's controls shown again from its members.
    virtual void ShowValues() { UpdateData(false); }
};

} // namespace k2410
