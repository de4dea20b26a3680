#pragma once
// "View Flow Linearisation Values" (dialog 130): for one VAV II, the pickup table entered in the
// project, the linearisation worked out of it, the values the device holds, its factory and field
// calibration and its zero-flow correction, read once when it opens (CFlowLinearisationView), all
// read-only; Export writes them to a text file, a report for ".txt" and fixed-width columns else.
#include "CDialog.h"
#include "FlowLinearisationView.h"

#include <memory>

class QLabel;
class QLineEdit;
class QGroupBox;

namespace pluginkit {
class CSpreadSheet;
}

namespace flowbox {

enum FlowLinearisationIds {
    IDD_FLOW_LINEARISATION = 130,
    IDC_FL_FLOW_VOLT_ZERO = 1040,
    IDC_FL_FLOW_VOLT_HIGH = 1041,
    IDC_FL_FLOW_VOLT_MID = 1042,
    IDC_FL_FLOW_OFFSET_CAL = 1043,
    IDC_FL_CAL_ACTUAL_LOW = 1044,
    IDC_FL_EXPORT = 1045,
    IDC_FL_HELP = 1046,
    IDC_FL_ENTERED_GRID = 1047,
    IDC_FL_DEVICE_GRID = 1048,
    IDC_FL_CAL_APPARENT_LOW = 1049,
    IDC_FL_CALCULATED_GRID = 1050,
    IDC_FL_CLOSE = 1051,
    IDC_FL_CAL_ACTUAL_MID = 1052,
    IDC_FL_CAL_APPARENT_MID = 1053,
    IDC_FL_CAL_ACTUAL_HIGH = 1054,
    IDC_FL_CAL_APPARENT_HIGH = 1055,
    IDC_FL_ZERO_FLOW = 1056,
    IDC_FL_VOLTS_UNIT = 1087, // 1087 to 1089
    IDC_FL_ZERO_FLOW_UNIT = 1091,
    IDC_FL_CALIBRATION_GROUP = 1092,
};

class CFlowLinearisationDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    explicit CFlowLinearisationDlg(CVavContext& context, QWidget* parent = nullptr);
    ~CFlowLinearisationDlg() override;

    const CFlowLinearisationView& View() const { return m_view; }
    void OnExport();
    void OnHelp();

protected:
    bool OnInitDialog() override;

private:
    void FillGrid(pluginkit::CSpreadSheet* grid, const CFlowLinearisationView::Grid& values);
    void ShowValues();

    CVavContext& m_context;
    CFlowLinearisationView m_view;
    pluginkit::CSpreadSheet* m_grids[3] = {};
    QGroupBox* m_calibration = nullptr;
};

// ViewVavFlowSensorValues: the dialog run modally.
void RunFlowLinearisationViewer(CVavContext& context);

} // namespace flowbox
