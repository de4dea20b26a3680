#pragma once
// The thermostat's configuration sheet: it fills the shared configuration before the first page is
// made, offers a "Configuration ID" button that shows the working configuration image, ends on OK
// only when the last page check passed and the store was kept, and asks before Cancel, Escape or the
// close box throw away what Apply would store. Every page that was shown stores on OK and Apply, in
// page order, inside the sheet's one store: into the sheet's images, read afresh for each store, and
// the bindings and records the pages make.
#include "CConfigSheet.h"
#include "CK2410Context.h"

class QPushButton;

namespace k2410 {

class CK2410Page;

class CK2410CSPropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    static constexpr int IDC_CONFIGURATION_ID = 20000;

    CK2410CSPropSheet(CK2410Context& context, const QString& caption, QWidget* parent = nullptr, int firstPage = 0);
    ~CK2410CSPropSheet() override;

    CK2410Context& Context() const { return m_context; }
    void AddK2410Page(CK2410Page* page);
    QPushButton* ConfigurationIdButton() const { return m_configurationId; }

    int ReadSharedConfig();
    // Into the sheet's images, inside the store that runs.
    int WriteSharedConfig();

    void OnConfigurationId();

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;
    bool ApplyAll() override;

private:
    CK2410Context& m_context;
    QList<CK2410Page*> m_k2410Pages;
    QPushButton* m_configurationId = nullptr;
};

// ShowConfigurationScreen: the sheet with its six pages, run modally.
void RunConfigurationScreen(CK2410Context& context);

} // namespace k2410
