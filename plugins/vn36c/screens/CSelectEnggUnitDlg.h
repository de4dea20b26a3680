#pragma once
// Dialog 211 "Select Engineering Unit": a measure and its unit for an analog point (the project's
// default unit of the measure unless "Advanced..." chooses another), or the state texts of a digital
// point. The unit's code after "&Close"; the no-unit until then.
//
//     CSelectEnggUnitDlg dialog(context, table::AnalogPoints, this);
//     if (dialog.DoModal() == QDialog::Accepted)
//         unit = dialog.m_nUnitCode;       // a catalogue unit, or a state unit 221-254 (-1: none chosen)
#include "CDialog.h"
#include "CUnitsDlg.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pluginkit {
class CComboBox;
}

namespace vn36c {

class CVN36CContext;

// The VN36C's form of the kit's Units dialog.
pluginkit::UnitsDialogForm VN36CUnitsForm();

// The digital units' states into the list, the one of the unit code chosen (On/Off for a code the
// table lacks); the code chosen.
int ShowDigitalStates(pluginkit::CComboBox* list, int unitCode);

class CSelectEnggUnitDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDD = 211,
        IDC_STATE_UNITS = 213,
        IDC_STATE_LABEL = 214,
        IDC_MEASURES = 225,
        IDC_MEASURES_LABEL = 226,
        IDC_UNIT = 227,
        IDC_ADVANCED = 228,
        IDC_UNIT_LABEL = 230,
        IDC_HELP = 248,
    };

    // 5001 (the analog points) opens the analog layout, any other table the digital one.
    CSelectEnggUnitDlg(CVN36CContext& context, int pointTable, QWidget* parent = nullptr);

    int m_nUnitCode;

    pluginkit::CComboBox* Measures() const { return m_measures; }
    pluginkit::CComboBox* StateUnits() const { return m_states; }
    QLineEdit* UnitEdit() const { return m_unit; }
    void OnMeasureChange();
    void OnAdvanced();
    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    bool Analog() const;

    CVN36CContext& m_context;
    int m_pointTable;
    QLabel* m_measuresLabel;
    QLabel* m_unitLabel;
    QLabel* m_stateLabel;
    pluginkit::CComboBox* m_measures;
    QLineEdit* m_unit;
    QPushButton* m_advanced;
    pluginkit::CComboBox* m_states;
};

} // namespace vn36c
