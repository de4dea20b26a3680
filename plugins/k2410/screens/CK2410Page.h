#pragma once
// What every page of the thermostat's sheet does alike: activation keeps the sheet's Apply state,
// leaving records the page's check in the context's page-valid flag and publishes the page's shared
// choices, apply clears the page's mark, and the page stores itself only while the last check passed
// and Apply is enabled. Help opens the page's keyword.
#include "CK2410Context.h"
#include "PropertyPage.h"

namespace k2410 {

class CK2410CSPropSheet;

class CK2410Page : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    CK2410Page(CK2410CSPropSheet& sheet, int dialogId, const QString& caption, QString helpKeyword);

    CK2410Context& Context() const;
    CK2410CSPropSheet& K2410Sheet() const { return m_sheet; }
    bool ApplyEnabled() const;

    // Writes the page's "nciConfig" fields into the shared working image (the Configuration ID
    // button asks each page that has a window).
    virtual void StoreConfigFields() {}

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    int OnNotify(int code) override;

protected:
    // Leaving the page: its shared choices into the shared configuration.
    virtual void PublishShared() {}
    // The page's own values into the project; called only while the page may store.
    virtual void Store() {}
    // The page's controls shown again from its members.
    virtual void ShowValues() { UpdateData(false); }

private:
    CK2410CSPropSheet& m_sheet;
    QString m_helpKeyword;
};

} // namespace k2410
