#pragma once
// The "Run Times" page: one of the fifteen runtimes at a time, by name, and the point whose running
// hours it counts, an own point from the log point list or another controller's through the remote
// point dialog. Edits stay in the page until OK or Apply writes "Runtime_History_Log_Setup".
#include "CHmrPage.h"
#include "RunTimesSetup.h"

class QCheckBox;
class QLineEdit;

namespace vn36a {

class CHmrLogPointCombo;
class CHmrNameCombo;

class CHmrRunTimes : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_NAME = 1356, IDC_POINT_LABEL = 1363, IDC_POINT = 1364, IDC_REMOTE_FIELD = 1365, IDC_REMOTE_CHECK = 1357,
        IDC_REMOTE = 1231
    };

    explicit CHmrRunTimes(CHmrPropSheet& sheet);
    ~CHmrRunTimes() override;

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const RuntimeEntries& Entries() const { return m_entries; }
    int Shown() const { return m_shown; }
    // The name list picked another runtime.
    void OnEntrySelected();

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    void BuildControls();
    void ShowEntry(int i);
    void ShowPoint(bool remote);
    void LoadLocalPointCombo();
    // The controls into the runtime on view.
    void StoreCurrentEntry();
    void OnRemoteCheck();
    void OnRemotePointButton();

    RuntimeEntries m_entries;
    LogPointRecord m_edit;
    int m_shown = 0;
    bool m_busy = false;
    CHmrNameCombo* m_names = nullptr;
    CHmrLogPointCombo* m_point = nullptr;
    QLineEdit* m_remoteField = nullptr;
    QCheckBox* m_remoteCheck = nullptr;
};

} // namespace vn36a
