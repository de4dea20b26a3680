#pragma once
// The trends dialog (214): the VN36B's trends in a tree and the form of one: name, interval, samples,
// start date and time, the disable flag and up to ten points chosen in the point selection. Save,
// Update and Delete go straight to the project database.
#include "CDialog.h"
#include "CSelectPointDlg.h"
#include "VN36BRecords.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTreeWidgetItem;

namespace pluginkit {
class CSpreadSheet;
class CTreeCtrl;
}

namespace vn36b {

class CVN36BConfigData;
class CVN36BContext;

inline constexpr int kTrendLimit = 100;
// The seven intervals, in the order of the list.
inline constexpr std::array<int, 7> kTrendIntervals = {15, 30, 60, 900, 1800, 3600, 86400};

class CTrendsDlg : public pluginkit::CDialog, public CPointSelectionOwner {
    Q_OBJECT
public:
    CTrendsDlg(CVN36BConfigData& data, CVN36BContext& context, QWidget* parent = nullptr);
    ~CTrendsDlg() override;

    void OnUpdateOrSave();
    void OnCreate();
    void OnDelete();
    void OnReset();
    void OnHelp();
    void OnIntervalChanged();
    void OnStartDateChanged();
    void OnSelectAll();
    void OnDeletePoints();
    void OnGridButtonClicked(int col, int row);
    void reject() override;

    void EnablePointSave() override { EnableUpdate(true); }

    QString m_strLoadedName;
    std::array<int, CTrendInfo::kPoints> m_anFieldIndex{};
    std::array<int, CTrendInfo::kPoints> m_anSystemUnit{};

protected:
    bool OnInitDialog() override;

private:
    void FillTrendTree();
    void ResetForm();
    void LoadTrend(const CTrendInfo* record);
    CTrendInfo* FindTrendByName(const QString& name) const;
    int EnableControls(bool enable);
    std::unique_ptr<CTrendInfo> BuildTrendFromForm() const;
    bool ValidateTrendForm();
    bool UpdateTrendInDatabase();
    // What a button writes, in one store with the trends flag (CVN36BConfigData::StoreChange).
    bool StoreTrends(const std::function<bool()>& writes);
    void UpdateTrendTree(const QString& oldName, const QString& newName);
    void OnSelchangedTree(QTreeWidgetItem* item, QTreeWidgetItem* previous, int action);
    void FillIntervals();
    void SetUpdateCaption(bool save);
    bool IsSaveMode() const;
    void EnableUpdate(bool enable);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    CVN36BConfigData& m_data;
    CVN36BContext& m_context;
    pluginkit::CTreeCtrl* m_tree = nullptr;
    QLineEdit* m_edName = nullptr;
    QComboBox* m_cbInterval = nullptr;
    QLineEdit* m_edSamples = nullptr;
    QDateEdit* m_dtStartDate = nullptr;
    QTimeEdit* m_dtStartTime = nullptr;
    QCheckBox* m_btnDisable = nullptr;
    QCheckBox* m_btnSelectAll = nullptr;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    QPushButton* m_btnUpdate = nullptr;
    QPushButton* m_btnCreate = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnDeletePoints = nullptr;
    // The interval of the loaded trend, kept when it is none of the seven.
    int m_nLoadedInterval = 0;
    bool m_revertingSelection = false;
};

} // namespace vn36b
