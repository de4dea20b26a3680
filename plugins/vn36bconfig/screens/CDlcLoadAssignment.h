#pragma once
// The demand-limit sheet's "Load Assignment" page (108): one of the 50 loads at a time, with its
// name, shed method and times, the controllers and objects it sheds and its override condition. The
// shown load goes into the sheet's data whenever the page is left or another load is shown (the
// override limits typed into its grid too); the load-object table, shed counts and shed bindings
// follow when the sheet's changes are stored.
#include "CSelectPointDlg.h"
#include "PropertyPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pluginkit {
class CComboBox;
class CListBox;
class CSpinButtonCtrl;
class CSpreadSheet;
}

namespace vn36b {

class CDlcPropertySheet;

class CDlcLoadAssignment : public pluginkit::PropertyPage, public CPointSelectionOwner {
    Q_OBJECT
public:
    explicit CDlcLoadAssignment(CDlcPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    int OnNotify(int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    void OnLoadNumberChanged();
    void OnShedMethodChanged();
    void OnMinShedChanged();
    void OnSelectLoadObject();
    void OnDeleteObjects();
    void OnEnableOverride();
    void OnClearLoad();
    void OnOverrideButton(int col, int row, int buttonDown);

    // Stores the shown controls into load position p; 0 when a check fails (the page keeps the load).
    int SaveControlsToLoad(int p);
    void LoadLoadToControls(int p);

    // CPointSelectionOwner
    void MarkOverrideModified() override;
    int OverrideUnit() const override { return m_nDisplayUnit; }
    void SetOverrideUnit(int unit) override { m_nDisplayUnit = unit; }

    QString m_strLoadName;
    QString m_strShedMethod;
    int m_nLoadNumber = 1;
    int m_nMaxShedTime = 0;
    int m_nMinOnTime = 0;
    int m_nMinShedTime = 0;
    int m_nOverride = 0;
    int m_bEnumeration = 0;
    int m_nDisplayUnit = 95;
    int m_bCleared = 0;

    pluginkit::CSpreadSheet* OverrideGrid() const { return m_grid; }
    pluginkit::CListBox* ObjectList() const { return m_lbObjects; }

private:
    void ResetControls();
    void FillObjectList(int p);
    int ValidateLoad(int p);
    void ShowMembers();
    void ShowEnumerationColumns(bool enumeration);
    QString Cell(int col) const;
    void SetCell(int col, const QString& text);
    // A limit column's number into limit when the user typed another one there; false otherwise.
    bool TakeTypedLimit(int col, float& limit) const;
    void SetLoadNumberText(int number);
    // The sheet's store step: the load objects' entries, shed counts and bindings and
    // "Load_Assignment_File", when the page's OK took a change.
    bool StoreLoadObjects();

    CDlcPropertySheet& m_sheet;
    pluginkit::CListBox* m_lbObjects = nullptr;
    pluginkit::CComboBox* m_cbShedMethod = nullptr;
    pluginkit::CSpinButtonCtrl* m_spinLoad = nullptr;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    QLineEdit* m_edLoadNumber = nullptr;
    QLineEdit* m_edMaxShed = nullptr;
    QLabel* m_stMaxShed = nullptr;
    QLabel* m_stMaxShedUnit = nullptr;
    QPushButton* m_btnDelete = nullptr;
    bool m_loading = false;
    bool m_bApplyWasEnabled = false;
    bool m_bStoreWaits = false;
};

} // namespace vn36b
