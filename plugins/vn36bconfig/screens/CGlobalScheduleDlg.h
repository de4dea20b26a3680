#pragma once
// The global schedule editor (227): a name and a type, and the form of that type. A Master takes its
// weekly schedules from start dates in a grid (one row, or twenty with multiple weekly schedules) and
// holiday and temporary schedules from the selection dialogs; a Shifted schedule follows a Master with
// its events moved by a number of minutes per mode; a Follower follows one unchanged. Both add
// temporary schedules of their own. Save, Update and Delete each store in one store of the project.
#include "CScheduleEditor.h"
#include "VN36BRecords.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

namespace pluginkit {
class CListBox;
class CSpreadSheet;
}

namespace vn36b {

class CSelectScheduleDlg;

class CGlobalScheduleDlg : public CScheduleEditor {
    Q_OBJECT
public:
    CGlobalScheduleDlg(CGlobalSchedule& page, QWidget* parent);
    ~CGlobalScheduleDlg() override;

    int LoadByName(const QString& name) override;
    int EnableControls(bool enable) override;
    void OnInitDialog() override;

    void OnUpdateOrSave() override;
    void OnDelete() override;
    void OnSelchangeType();
    void OnMultiWeekly();
    void OnSelectAll();
    void OnDeleteRows();
    void OnAssignHoliday();
    void OnAssignTemporary();
    void OnAssignFollowTemporary();
    void OnUnassign(pluginkit::CListBox* list);
    void OnGridComboSelChange(int col, int row);

    // The checks of the commands, with the message of a refusal.
    bool ValidateForm();
    static bool IsValidStartDate(const QString& month, const QString& day);
    bool IsMasterFollowed(const QString& name) const;
    bool IsAssignedToDevices(const QString& name) const;
    bool IsUsedByDemandLimit(const QString& name);

    int m_nLoadedType = -1;
    int m_bDlcRefused = 0;

private:
    void ResetForm() override;
    void LoadRecord(const CGlobalScheduleConfig* record);
    std::unique_ptr<CGlobalScheduleConfig> BuildRecordFromForm() const;
    void ShowTypeForm(int type);
    void FillShiftCombos();
    void FillFollowMasterCombo();
    void SetGridRows(int rows);
    void FillGridColumns();
    void SelectCell(int col, int row, int index);
    QString CellText(int col, int row) const;
    void AssignThrough(CSelectScheduleDlg& dialog, pluginkit::CListBox* list);
    // After the delete of the schedule the demand-limit control named while it was off; false when
    // its configuration could not be stored.
    bool ForgetDemandLimitSchedule(int deletedKey) const;
    ScheduleKind<CGlobalScheduleConfig> Kind() const;
    const CGlobalScheduleConfig* FindGlobalByName(const QString& name) const;
    const CGlobalScheduleConfig* FindGlobalByKey(int key) const;

    QComboBox* m_cbType = nullptr;
    QWidget* m_masterGroup = nullptr;
    QWidget* m_followGroup = nullptr;
    QWidget* m_shiftRow = nullptr;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    QCheckBox* m_btnSelectAll = nullptr;
    QCheckBox* m_btnMultiWeekly = nullptr;
    QPushButton* m_btnDeleteRows = nullptr;
    pluginkit::CListBox* m_lbHolidays = nullptr;
    pluginkit::CListBox* m_lbTemporaries = nullptr;
    pluginkit::CListBox* m_lbFollowTemporaries = nullptr;
    QPushButton* m_btnAssignHoliday = nullptr;
    QPushButton* m_btnAssignTemporary = nullptr;
    QComboBox* m_cbFollowMaster = nullptr;
    QComboBox* m_cbOccShift = nullptr;
    QComboBox* m_cbUnOccShift = nullptr;
    QComboBox* m_cbStandByShift = nullptr;
};

} // namespace vn36b
