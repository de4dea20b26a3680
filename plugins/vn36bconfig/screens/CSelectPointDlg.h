#pragma once
// The point selection (215) of an alarm (mode 1), a trend (mode 2) and a load override (mode 3): a
// controller or a VN36C's control object, one of its output variables and a field, with the unit to
// show it in; mode 3 also takes a state or two override limits. The caller sets the mode and the
// presets, runs it and reads the results; while it runs it tells the caller of changes through the
// owner interface.
#include "CDialog.h"
#include "CatalogueRecords.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pluginkit {
class CItemTipListBox;
class CNumericEdit;
}

namespace vn36b {

class CVN36BContext;

// What the dialog reaches in its caller: the Save button of the alarm page or the trends dialog, and
// in mode 3 the load page's changed mark and the unit in which it holds the limits.
class CPointSelectionOwner {
public:
    virtual ~CPointSelectionOwner() = default;
    virtual void EnablePointSave() {}
    virtual void MarkOverrideModified() {}
    virtual int OverrideUnit() const { return 95; }
    virtual void SetOverrideUnit(int) {}
};

class CSelectPointDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Mode { AlarmPoint = 1, TrendPoint = 2, OverridePoint = 3 };

    CSelectPointDlg(CVN36BContext& context, CPointSelectionOwner* owner, QWidget* parent = nullptr);
    ~CSelectPointDlg() override;

    void FillNvList();
    void FillFieldList();
    void OnFieldSelected();
    void OnUnitChanged();
    void OnOK();
    void OnHelp();
    void reject() override;

    pluginkit::CItemTipListBox* ObjectList() const { return m_lbObjects; }
    pluginkit::CItemTipListBox* NvList() const { return m_lbNVs; }
    pluginkit::CItemTipListBox* FieldList() const { return m_lbFields; }

    int m_nMode = AlarmPoint;
    // Presets in, results out.
    QString m_strObject;
    QString m_strNV;
    QString m_strField;
    QString m_strDefaultUnit;
    QString m_strDisplayUnit;
    QString m_strState;
    float m_fOverrideAbove = 0;
    float m_fOverrideBelow = 0;
    int m_nFieldIndex = -1;

protected:
    bool OnInitDialog() override;

private:
    void FillObjectList();
    void FillUnits();
    void FillPresetUnits();
    // The units of the default unit's kind, the display unit chosen as the rules say.
    void FillUnitsOfDefault(int defaultUnit);
    void ShowStateForm(const QStringList& states, const QString& selected);
    void ShowLimitForm();
    void ShowOverrideUnit(const QString& unit);
    // The chosen entry's controller name, type and object number.
    bool ChosenController(QString& name, int& type, int& object) const;
    bool FieldDetails(NVFieldDetails& field) const;
    void SelectText(pluginkit::CItemTipListBox* list, const QString& text);
    void Changed();

    CVN36BContext& m_context;
    CPointSelectionOwner* m_owner;
    pluginkit::CItemTipListBox* m_lbObjects = nullptr;
    pluginkit::CItemTipListBox* m_lbNVs = nullptr;
    pluginkit::CItemTipListBox* m_lbFields = nullptr;
    QLineEdit* m_edDefaultUnit = nullptr;
    QComboBox* m_cbDisplayUnit = nullptr;
    QComboBox* m_cbState = nullptr;
    pluginkit::CNumericEdit* m_edAbove = nullptr;
    pluginkit::CNumericEdit* m_edBelow = nullptr;
    QLabel* m_lblAbove = nullptr;
    QLabel* m_lblBelow = nullptr;
    QLabel* m_lblDisplayUnit = nullptr;
    QLabel* m_stAboveUnit = nullptr;
    QLabel* m_stBelowUnit = nullptr;
    bool m_loading = false;
};

} // namespace vn36b
