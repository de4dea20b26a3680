#pragma once
// The point selection of a plug-in: a controller or a VN36C's control object of the network, one of
// its output variables and a field, with the unit to show it in. Three modes: an alarm point, a trend
// point (with a display unit) and an override point, which also takes a state (an enumerated field)
// or two override limits. The caller sets the mode and the presets, runs it and reads the results;
// while it runs it tells the caller of changes through the owner interface. The titles, help topics
// and messages are the plug-in's (PointSelectionTexts).
//
//     pluginkit::CPointSelectionDlg select(context, this, texts, parent);
//     select.m_nMode = pluginkit::CPointSelectionDlg::TrendPoint;
//     if (select.DoModal() == 1)
//         ... select.m_strObject, m_strNV, m_strField, m_strDisplayUnit
#include "CDialog.h"
#include "CatalogueRecords.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace models {
class VN36CObjectTable;
}

namespace pluginkit {

using models::VN36CObjectTable;

class CCallContext;
class CItemTipListBox;
class CNumericEdit;

// What the dialog reaches in its caller: the Save button of an alarm page or a trends dialog, and in
// the override mode the page's changed mark and the unit in which it holds the limits.
class CPointSelectionOwner {
public:
    virtual ~CPointSelectionOwner() = default;
    virtual void EnablePointSave() {}
    virtual void MarkOverrideModified() {}
    virtual int OverrideUnit() const { return 95; }
    virtual void SetOverrideUnit(int) {}
};

// The plug-in's words, per mode (alarm, trend, override) where there are three.
struct PointSelectionTexts {
    QString titles[3];
    QString helpTopics[3];
    QString selectField;      // OK without a field
    QString aboveOutOfRange;  // the override limits' faults
    QString belowOutOfRange;
    QString aboveBelowBelow;
    QString notAssigned;      // the unit name that stands for none
};

class CPointSelectionDlg : public CDialog {
    Q_OBJECT
public:
    enum Mode { AlarmPoint = 1, TrendPoint = 2, OverridePoint = 3 };
    // The VN36C object table of a controller by name; null when it has none.
    using ObjectTables = std::function<const VN36CObjectTable*(const QString& controllerName)>;

    // Without object tables the dialog reads each VN36C's once.
    CPointSelectionDlg(CCallContext& context, CPointSelectionOwner* owner, PointSelectionTexts texts,
                       QWidget* parent = nullptr, ObjectTables objectTables = {});
    ~CPointSelectionDlg() override;

    void FillNvList();
    void FillFieldList();
    void OnFieldSelected();
    void OnUnitChanged();
    void OnOK();
    void OnHelp();
    void reject() override;

    CItemTipListBox* ObjectList() const { return m_lbObjects; }
    CItemTipListBox* NvList() const { return m_lbNVs; }
    CItemTipListBox* FieldList() const { return m_lbFields; }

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
    void SelectText(CItemTipListBox* list, const QString& text);
    void Changed();
    const VN36CObjectTable* ObjectTable(const QString& controllerName);

    CCallContext& m_context;
    CPointSelectionOwner* m_owner;
    PointSelectionTexts m_texts;
    ObjectTables m_objectTables;
    std::map<QString, std::unique_ptr<VN36CObjectTable>> m_ownTables;
    CItemTipListBox* m_lbObjects = nullptr;
    CItemTipListBox* m_lbNVs = nullptr;
    CItemTipListBox* m_lbFields = nullptr;
    QLineEdit* m_edDefaultUnit = nullptr;
    QComboBox* m_cbDisplayUnit = nullptr;
    QComboBox* m_cbState = nullptr;
    CNumericEdit* m_edAbove = nullptr;
    CNumericEdit* m_edBelow = nullptr;
    QLabel* m_lblAbove = nullptr;
    QLabel* m_lblBelow = nullptr;
    QLabel* m_lblDisplayUnit = nullptr;
    QLabel* m_stAboveUnit = nullptr;
    QLabel* m_stBelowUnit = nullptr;
    bool m_loading = false;
};

} // namespace pluginkit
