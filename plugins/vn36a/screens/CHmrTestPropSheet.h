#pragma once
// The building manager's test screen: its control loops and start/stop loops driven by hand, one page
// each, on the kit's test-screen frame. "Set" sends the shown page's choices; "Close" (and the close
// box) hands the loops back to automatic operation when the engineer agrees.
#include "CDeviceAccess.h"
#include "CTestScreenFrame.h"
#include "LoopTests.h"

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace pluginkit {
class CNumericEdit;
}

namespace vn36a {

class CHmrContext;

class CTestCloops : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDD = 4477;
    enum ControlId {
        IDC_LOOP = 4476, IDC_AUTO = 1052, IDC_DISABLE = 1053, IDC_MANUAL = 1031, IDC_PERCENT = 4522,
        IDC_AUX = 4475, IDC_AUX_LABEL = 4470
    };
    static constexpr int kStageCombos[kStages] = {4467, 4466, 4465, 4464};
    static constexpr int kStageLabels[kStages] = {4471, 4472, 4473, 4474};

    CTestCloops(CHmrContext& context, pluginkit::CDeviceAccess& device, QWidget* parent);

    void Open();
    void OnLoopChosen();
    void OnMode();
    bool Set();
    void Leave(const std::function<bool(const QString&)>& askYesNo);

private:
    int Mode() const;
    void EnableOutputs();

    CHmrContext& m_context;
    CControlLoopTest m_test;
    std::array<TestedLoop, models::vn36a::kControlLoops> m_loops{};
    int m_loop = -1;
    QComboBox* m_loopCombo;
    QButtonGroup* m_modes;
    pluginkit::CNumericEdit* m_percent;
    std::array<QComboBox*, kControlLoopOutputs> m_outputs{};
    std::array<QLabel*, kControlLoopOutputs> m_labels{};
};

class CTestSSLoops : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDD = 4478;
    static constexpr int kLoops = models::vn36a::kStartStopLoops;
    static constexpr int kAuto[kLoops] = {4486, 4485, 4484, 4483, 4482, 4481, 4480, 4479};
    static constexpr int kDisable[kLoops] = {4488, 4489, 4490, 4491, 4492, 4493, 4494, 4495};
    static constexpr int kManual[kLoops] = {4513, 4514, 4515, 4516, 4517, 4518, 4519, 4520};
    static constexpr int kOutput[kLoops] = {4504, 4503, 4502, 4501, 4500, 4499, 4498, 4487};
    static constexpr int kGroup[kLoops] = {4512, 4511, 4510, 4509, 4508, 4507, 4506, 4505};

    CTestSSLoops(CHmrContext& context, pluginkit::CDeviceAccess& device, QWidget* parent);

    // Read when the page is first shown; Shown() from then on.
    void Open();
    bool Shown() const { return m_shown; }
    void OnMode(int i);
    bool Set();
    void Leave(const std::function<bool(const QString&)>& askYesNo);

private:
    int Mode(int i) const;
    void ShowOutput(int i);

    CHmrContext& m_context;
    CStartStopTest m_test;
    bool m_shown = false;
    std::array<QButtonGroup*, kLoops> m_modes{};
    std::array<QComboBox*, kLoops> m_outputs{};
    std::array<QGroupBox*, kLoops> m_groups{};
};

class CHmrTestPropSheet : public pluginkit::CTestScreenFrame {
    Q_OBJECT
public:
    static constexpr int IDD = 4400;
    enum ControlId { IDC_TABS = 12320, IDC_SET = 12321, IDC_HELP = 9, IDC_CLOSE = 2 };

    CHmrTestPropSheet(CHmrContext& context, const QString& caption, QWidget* parent = nullptr);
    ~CHmrTestPropSheet() override;

    CTestCloops& LoopPage() { return *m_loops; }
    CTestSSLoops& StartStopPage() { return *m_startStop; }

protected:
    bool OnInitDialog() override;
    bool FromControls() override { return true; }
    void ToControls() override {}
    void WriteDevice() override;
    void ReadDevice() override {}
    void LeaveDevice(const std::function<bool(const QString&)>& askYesNo) override;

private:
    CHmrContext& m_context;
    pluginkit::CDeviceAccess m_device;
    QTabWidget* m_tabs;
    CTestCloops* m_loops;
    CTestSSLoops* m_startStop;
};

// The export's steps: the device asked first ("Node may be either offline ..." when it does not
// answer, nothing opened), then the sheet.
void RunTestScreen(CHmrContext& context);

} // namespace vn36a
