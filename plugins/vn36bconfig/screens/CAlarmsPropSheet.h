#pragma once
// The alarms sheet ("Alarms Configuration"): the "Summary" page of every alarm and the "Configure"
// page of one. The alarm the Summary's Edit button names is shown by the Configure page whenever it
// becomes active.
#include "CSelectPointDlg.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "VN36BRecords.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace pluginkit {
class CComboBox;
class CNumericEdit;
class CSpreadSheet;
class CTreeCtrl;
}

namespace vn36b {

class CAlarmsPropSheet;
class CVN36BConfigData;
class CVN36BContext;

inline constexpr int kAlarmLimit = 500;

class CAlarmConfig : public pluginkit::PropertyPage, public CPointSelectionOwner {
    Q_OBJECT
public:
    CAlarmConfig(CAlarmsPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnNotify(int code) override;
    void OnCreateAlarm();
    void OnDeleteAlarm();
    void OnUpdate();
    void OnResetButton();
    void OnSourceButtonClicked(int col, int row);
    void OnDisplayUnitChanged();
    void EnablePointSave() override;

    QString m_strCurrentAlarm;
    int m_nFieldIndex = 0;
    int m_nDisplayUnit = 95;

private:
    void ClearFields();
    void ShowAlarm(const CAlarmInfo* record);
    void ShowFirstAlarm();
    void FillAlarmTree();
    void UpdateTreeItem(const QString& oldName, const QString& newName);
    void EnableFields(bool on);
    void ShowAnalogLayout();
    void ShowStateLayout(const QStringList& states);
    std::unique_ptr<CAlarmInfo> BuildAlarmFromFields();
    bool ValidateFields(double minimum, double maximum, long pre, long post);
    void OnSelChangedTree(QTreeWidgetItem* item);
    void SetUpdate(bool save, bool enabled);
    // Yes to the discard question, or nothing unsaved to lose.
    bool MayDropEdits() const;
    bool IsStatePoint() const;
    QString Cell(int col) const;
    void SetCell(int col, const QString& text);
    CAlarmInfo* FindAlarm(const QString& name) const;

    CAlarmsPropSheet& m_sheet;
    pluginkit::CTreeCtrl* m_tree = nullptr;
    QLineEdit* m_edName = nullptr;
    QCheckBox* m_btnDisable = nullptr;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    QLineEdit* m_edDefaultUnit = nullptr;
    pluginkit::CComboBox* m_cbDisplayUnit = nullptr;
    QLabel* m_lblMinimum = nullptr;
    QLabel* m_lblMaximum = nullptr;
    pluginkit::CNumericEdit* m_edMinimum = nullptr;
    pluginkit::CNumericEdit* m_edMaximum = nullptr;
    pluginkit::CComboBox* m_cbState = nullptr;
    QLabel* m_stMinUnit = nullptr;
    QLabel* m_stMaxUnit = nullptr;
    QLineEdit* m_edPreDelay = nullptr;
    QLineEdit* m_edPostDelay = nullptr;
    pluginkit::CComboBox* m_cbPriority = nullptr;
    QPushButton* m_btnUpdate = nullptr;
    QPushButton* m_btnCreate = nullptr;
    QPushButton* m_btnDelete = nullptr;
    // The stored priority of the shown alarm, kept when it lies outside 1-8 and is not changed.
    int m_nLoadedPriority = 0;
    bool m_revertingSelection = false;
};

class CAlarmSummary : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    explicit CAlarmSummary(CAlarmsPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnNotify(int code) override;
    void OnSelectAll();
    void OnDelete();
    void OnEditButtonClicked(int col, int row);
    void FillGrid();

    pluginkit::CSpreadSheet* Grid() const { return m_grid; }

private:
    CAlarmsPropSheet& m_sheet;
    QCheckBox* m_btnSelectAll = nullptr;
    pluginkit::CSpreadSheet* m_grid = nullptr;
};

class CAlarmsPropSheet : public pluginkit::PropertySheet {
    Q_OBJECT
public:
    CAlarmsPropSheet(CVN36BConfigData& data, CVN36BContext& context, const QString& caption,
                     QWidget* parent = nullptr, int startPage = 0);
    ~CAlarmsPropSheet() override;

    CVN36BConfigData& Data() const { return m_data; }
    CVN36BContext& Context() const { return m_context; }
    CAlarmSummary* SummaryPage() const { return m_pSummary.get(); }
    CAlarmConfig* ConfigPage() const { return m_pConfig.get(); }
    // The sheet keeps only Close and Help.
    void KeepCloseAndHelp();
    // What a button of a page writes, in one store with the alarms flag (CVN36BConfigData::StoreChange).
    bool StoreAlarms(const std::function<bool()>& writes);

    QString m_strAlarmToShow;

private:
    CVN36BConfigData& m_data;
    CVN36BContext& m_context;
    std::unique_ptr<CAlarmSummary> m_pSummary;
    std::unique_ptr<CAlarmConfig> m_pConfig;
};

} // namespace vn36b
