#pragma once
// The "Units" dialog: every unit of one measurement type, in both unit systems, with the project's
// default unit of the project's system marked "[default] ". The caller gives the measure and the unit
// it shows (marked or not), runs it and, on OK, reads the unit back. The plug-ins that use it differ
// in a few points, which the form gives: the help button's id and keyword, a sorted list, and what OK
// with nothing chosen leaves.
//
//     pluginkit::CUnitsDlg dialog({.helpKeyword = LoadString(IDS_HELP_UNITS)}, context.m_nUnitsIndex, this);
//     dialog.m_strMeasure = QStringLiteral("Temperature");
//     dialog.m_strUnit = current;                            // "[default] Deg F" or "K"
//     if (dialog.DoModal() == QDialog::Accepted)
//         current = dialog.m_strUnit;                         // with its mark, if any
//     const int code = CEngineeringUnit().GetUnitIndex(pluginkit::CUnitsDlg::WithoutDefaultMark(current));
#include "CDialog.h"

#include <QString>

class QLabel;

namespace pluginkit {

class CComboBox;

struct UnitsDialogForm {
    int helpId = 9;
    QString helpKeyword;
    bool sorted = false;
    // OK with no unit chosen: an empty unit, else the unit as it was given.
    bool noChoiceEmptiesUnit = false;
};

class CUnitsDlg : public CDialog {
    Q_OBJECT
public:
    enum Ids { IDD_UNITS = 152, IDC_MEASURE = 1073, IDC_UNIT_LIST = 1074 };

    static inline const QString kDefaultMark = QStringLiteral("[default] ");
    // The unit's name without a leading mark.
    static QString WithoutDefaultMark(const QString& unit);

    // unitsIndex: 0 British, 1 metric; any other marks no unit.
    CUnitsDlg(UnitsDialogForm form, int unitsIndex, QWidget* parent = nullptr);

    QString m_strMeasure;
    QString m_strUnit;

    CComboBox* UnitList() const { return m_units; }
    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    UnitsDialogForm m_form;
    int m_unitsIndex;
    QLabel* m_measure;
    CComboBox* m_units;
};

} // namespace pluginkit
