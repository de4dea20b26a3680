#pragma once
// The "Bypass Log" page: one of the twenty bypass logs at a time, by name, and the object it watches,
// a VN31 controller or a VN36C's loop, or "UNCONFIGURED". Choices stay in the page until OK or Apply
// writes "TOD_Bypass_History_Log_Setup" and the general-poll entries behind it.
#include "BypassLogSetup.h"
#include "CHmrPage.h"

namespace pluginkit {
class CComboBox;
}
class QPlainTextEdit;

namespace vn36a {

class CHmrNameCombo;

class CHmrBypassLog : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId { IDC_LOG_LABEL = 1024, IDC_NAME = 1025, IDC_OBJECT_LABEL = 1026, IDC_OBJECT = 1027, IDC_HELP_TEXT = 1028 };

    explicit CHmrBypassLog(CHmrPropSheet& sheet);
    ~CHmrBypassLog() override;

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

    const BypassEntries& Entries() const { return m_entries; }
    int Shown() const { return m_shown; }
    // The name list picked another bypass log.
    void OnEntrySelected();
    void OnObjectSelected();

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    void BuildControls();
    void FillObjectCombo();
    void ShowEntry(int i);

    BypassEntries m_entries;
    QStringList m_objects;
    int m_shown = 0;
    bool m_busy = false;
    CHmrNameCombo* m_names = nullptr;
    pluginkit::CComboBox* m_object = nullptr;
    QPlainTextEdit* m_help = nullptr;
};

} // namespace vn36a
