#pragma once
// The test screen (dialog 337): the module's live inputs and output commands, read when it opens and
// on Refresh; closing it offers to put a module in manual mode back to automatic.
#include "CDialog.h"
#include "RioContext.h"
#include "TestMode.h"

namespace remoteio {

class CRioTestDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 337;
    static constexpr int kAnalogLabels[6] = {1381, 1382, 1383, 1384, 1385, 1386};
    static constexpr int kAnalogValues[6] = {1399, 1400, 1401, 1402, 1403, 1404};
    static constexpr int kAnalogUnits[6] = {1001, 1004, 1005, 1006, 1007, 1008};
    static constexpr int kDigitalLabels[4] = {1387, 1388, 1389, 1390};
    static constexpr int kDigitalValues[4] = {1111, 1112, 1113, 1114};
    static constexpr int kOutputLabels[8] = {1391, 1392, 1393, 1394, 1395, 1396, 1397, 1398};
    static constexpr int kOutputValues[8] = {1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110};
    static constexpr int IDC_REFRESH = 1002, IDC_HELP = 1003;

    explicit CRioTestDlg(CRioContext& context, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // Close and Escape: the question while the module is in manual mode, then the end.
    void reject() override;
    void OnRefresh();
    bool ManualMode() const { return m_manual; }

private:
    void Show();

    CRioContext& m_context;
    CRioTestModel m_model;
    bool m_manual = false;
};

} // namespace remoteio
