#pragma once
// The "Schedule Assignment" page (225) of the schedules sheet: the devices of the network that no
// schedule holds yet ("All Devices:") and those that follow the chosen global schedule ("Assigned to
// Devices:"), moved between the two lists and stored with Save, which also makes and removes the
// schedule bindings of what moved. A device is a controller's name, or "controller:object".
#include "PropertyPage.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace pluginkit {
class CItemTipListBox;
}

namespace vn36b {

class CGlobalSchedule;
class CVN36BConfigData;
class CVN36BContext;

// The most entries all global schedules of one VN36B may hold together.
inline constexpr int kAssignmentLimit = 2160;

class CScheduleAssignment : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    CScheduleAssignment(CVN36BConfigData& data, CVN36BContext& context, CGlobalSchedule& configurePage);
    ~CScheduleAssignment() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void OnCancel() override;
    int OnNotify(int code) override;

    void OnSelchangeGlobalSchedule();
    void OnAdd();
    void OnRemove();
    void OnAddAll();
    void OnRemoveAll();
    void OnDblclkAllDevices();
    void OnDblclkAssignedDevices();
    void OnSave();

    pluginkit::CItemTipListBox* AllDevices() const { return m_lbAllDevices; }
    pluginkit::CItemTipListBox* AssignedDevices() const { return m_lbAssigned; }
    bool HasPendingChanges() const;

    int m_nNetworkId = 0;
    QStringList m_listStoredEntries;
    QStringList m_listCurrentEntries;

private:
    void FillGlobalScheduleCombo();
    void FillAllDevicesList();
    // The lists of the chosen schedule as stored; nothing pending.
    void LoadAssignments();
    bool CheckAssignmentLimit(const QString& name, int count);
    // The combo's name, or a warning (127) when none is chosen.
    bool HasSchedule();
    void SetPending(bool pending);

    CVN36BConfigData& m_data;
    CVN36BContext& m_context;
    CGlobalSchedule& m_configurePage;
    QComboBox* m_cbGlobal = nullptr;
    QLabel* m_stType = nullptr;
    pluginkit::CItemTipListBox* m_lbAllDevices = nullptr;
    pluginkit::CItemTipListBox* m_lbAssigned = nullptr;
    QPushButton* m_btnSave = nullptr;
    // The schedule whose entries the lists show: a refused change of the combo goes back to it.
    int m_nShownIndex = -1;
};

} // namespace vn36b
