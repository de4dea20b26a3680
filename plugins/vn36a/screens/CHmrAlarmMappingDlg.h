#pragma once
// "Alarm Mapping": which VN31 controllers of the network report their alarms to the building manager,
// and the routing, priority and suppress flag of each one's alarms. It edits a CAlarmMapping: read
// from the project, or the one an earlier OK of the same sheet left to store; its OK keeps the edits
// in Mapping() for the page, whose store applies them with the sheet's; Cancel keeps nothing.
#include "AlarmMapping.h"
#include "CDialog.h"

class QCheckBox;
class QLineEdit;

namespace pluginkit {
class CComboBox;
class CConfigImage;
class CItemTipListBox;
class CSpinButtonCtrl;
} // namespace pluginkit

namespace vn36a {

class CHmrAlarmMappingDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum {
        IDD = 289, IDC_UNALLOCATED = 1235, IDC_ALLOCATED = 1362, IDC_ROUTING = 1010, IDC_PRIORITY = 1250,
        IDC_PRIORITY_SPIN = 1353, IDC_SUPPRESS = 1229, IDC_ADD = 1236, IDC_REMOVE = 1237
    };
    static constexpr const char* kHelpKeyword = " VN 31 Alarms Dialog Box";

    CHmrAlarmMappingDlg(CHmrContext& context, pluginkit::CConfigImage& application, QString helpFile,
                        QWidget* parent = nullptr, const CAlarmMapping* pending = nullptr);

    bool OnInitDialog() override;
    void OnAddController();
    void OnRemoveController();
    void OnAllocatedSelChange();
    void OnOK();
    const CAlarmMapping& Mapping() const { return m_mapping; }

private:
    // false, after the range's message, when a typed priority is out of range: nothing is stored.
    bool StoreEntry(const QString& name);
    void LoadEntry(const QString& name);
    void ShowDefaults();
    QString SelectedAllocated() const;

    CHmrContext& m_context;
    pluginkit::CConfigImage& m_application;
    CAlarmMapping m_mapping;
    bool m_pending;
    QString m_strShown; // the allocated name the controls show
    pluginkit::CItemTipListBox* m_unallocated = nullptr;
    pluginkit::CItemTipListBox* m_allocated = nullptr;
    pluginkit::CComboBox* m_routing = nullptr;
    QLineEdit* m_priority = nullptr;
    pluginkit::CSpinButtonCtrl* m_spin = nullptr;
    QCheckBox* m_suppress = nullptr;
};

} // namespace vn36a
