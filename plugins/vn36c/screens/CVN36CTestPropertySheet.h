#pragma once
// The plant controller's test screen (ShowTestScreen): its control loops, start/stop loops and logic
// loops read from the live controller and put into automatic, disabled or manual mode with manual
// values, one page each, on the kit's test-screen frame. Each page reads its loops when first shown
// and sends with its own "Set"; "Close" (Esc and the close box too) asks to put loops left in manual
// or disabled mode back to automatic (TestScreenLoops.h).
#include "CTestScreenFrame.h"
#include "TestScreenLoops.h"

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace pluginkit {
class CRangeNumericEdit;
}

namespace vn36c {

class CVN36CContext;

// The control-loop and logic-loop pages: a list of the loops the screen tests, the chosen loop's mode
// as the controller reports it, and its manual values, which take input in manual mode only. "Set"
// sends the mode, then in manual mode the values.
class CVN36CTestChosenLoopPage : public QWidget {
    Q_OBJECT
public:
    void Open();
    void OnLoopChosen();
    void OnMode();
    void OnSet();
    // Leaving the sheet: a box left out of its range says nothing as the focus goes.
    virtual void SuppressRangeMessages() = 0;

protected:
    struct Ids {
        int page, loop, automatic, disable, manual, text, set, help;
    };
    // Puts in the list and the mode box; the page adds its values, then FinishLayout.
    CVN36CTestChosenLoopPage(CLoopTester& tester, TestSheetData& data, TestedKind kind,
                             const QString& selectorFailed, const Ids& ids, const QString& choose, QWidget* parent);
    // The text under the values, Set and Help.
    void FinishLayout(const QString& text);
    QVBoxLayout* Layout() const { return m_layout; }
    int Mode() const;
    int Loop() const;

    CLoopTester& m_tester;
    TestSheetData& m_data;

private:
    virtual std::vector<int> Listed() const = 0;
    virtual QString Name(int loop) const = 0;
    // Each value as before a read: 0, no stage on or off.
    virtual void ClearValues() = 0;
    // The mode is read: the manual values (and what they need) follow.
    virtual void ReadValues(int loop) = 0;
    virtual void SetRanges() = 0;
    virtual void EnableManual(bool enable) = 0;
    // Each box within its range, or told.
    virtual bool ValuesSendable() = 0;
    virtual void WriteValues(int loop) = 0;

    TestedKind m_kind;
    QString m_selectorFailed;
    Ids m_ids;
    std::vector<int> m_listed;
    QVBoxLayout* m_layout;
    QComboBox* m_list;
    QButtonGroup* m_modes;
    QPushButton* m_set = nullptr;
};

class CVN36CTestCLoopPage : public CVN36CTestChosenLoopPage {
    Q_OBJECT
public:
    static constexpr int IDD = 4477;
    enum ControlId {
        IDC_LOOP = 4468, IDC_AUTO = 1052, IDC_DISABLE = 1053, IDC_MANUAL = 1031, IDC_AUX_ON = 245, IDC_AUX_OFF = 246,
        IDC_SET = 4523, IDC_TEXT = 4469, IDC_HELP = 9
    };
    static constexpr int kPercent[4] = {210, 211, 212, 213};
    // On and Off of stage s of output j at 4j + s.
    static constexpr int kStageOn[16] = {209, 215, 217, 219, 221, 223, 225, 227, 229, 231, 233, 235, 237, 239, 241, 243};
    static constexpr int kStageOff[16] = {214, 216, 218, 220, 222, 224, 226, 228, 230, 232, 234, 236, 238, 240, 242, 244};

    CVN36CTestCLoopPage(CLoopTester& tester, TestSheetData& data, QWidget* parent);

    void SuppressRangeMessages() override;

private:
    std::vector<int> Listed() const override;
    QString Name(int loop) const override;
    void ClearValues() override;
    void ReadValues(int loop) override;
    void SetRanges() override;
    void EnableManual(bool enable) override;
    bool ValuesSendable() override;
    void WriteValues(int loop) override;

    std::array<pluginkit::CRangeNumericEdit*, 4> m_percent{};
    std::array<QRadioButton*, 16> m_on{}, m_off{};
    QRadioButton* m_auxOn;
    QRadioButton* m_auxOff;
};

class CVN36CTestSSLoopPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDD = 4478;
    static constexpr int kLoops = models::vn36c::kStartStopLoops;
    static constexpr int kGroup[kLoops] = {4512, 4511, 4510, 4509, 4508, 4507, 4506, 4505};
    static constexpr int kAuto[kLoops] = {4486, 4485, 4484, 4483, 4482, 4481, 4480, 4479};
    static constexpr int kDisable[kLoops] = {4488, 4489, 4490, 4491, 4492, 4493, 4494, 4495};
    static constexpr int kManual[kLoops] = {4513, 4514, 4515, 4516, 4517, 4518, 4519, 4520};
    static constexpr int kOn[kLoops] = {224, 211, 212, 210, 213, 226, 227, 228};
    static constexpr int kOff[kLoops] = {229, 230, 231, 232, 233, 234, 235, 236};
    enum ControlId { IDC_SET = 4521, IDC_TEXT = 238, IDC_HELP = 9 };

    CVN36CTestSSLoopPage(CLoopTester& tester, TestSheetData& data, QWidget* parent);

    void Open();
    void OnMode(int loop);
    void OnSet();

private:
    int Mode(int loop) const;

    CLoopTester& m_tester;
    TestSheetData& m_data;
    std::array<QGroupBox*, kLoops> m_groups{};
    std::array<QButtonGroup*, kLoops> m_modes{};
    std::array<QRadioButton*, kLoops> m_on{}, m_off{};
    QPushButton* m_set;
};

class CVN36CTestLLoopPage : public CVN36CTestChosenLoopPage {
    Q_OBJECT
public:
    static constexpr int IDD = 209;
    enum ControlId {
        IDC_LOOP = 239, IDC_TEXT = 240, IDC_AUTO = 242, IDC_DISABLE = 243, IDC_MANUAL = 244, IDC_DO_ON = 247,
        IDC_DO_OFF = 248, IDC_AO = 249, IDC_AO_UNIT = 250, IDC_SET = 251, IDC_HELP = 9
    };

    CVN36CTestLLoopPage(CLoopTester& tester, TestSheetData& data, bool metric, const ControllerData& controller,
                        QWidget* parent);

    void SuppressRangeMessages() override;

private:
    std::vector<int> Listed() const override;
    QString Name(int loop) const override;
    void ClearValues() override;
    void ReadValues(int loop) override;
    void SetRanges() override;
    void EnableManual(bool enable) override;
    bool ValuesSendable() override;
    void WriteValues(int loop) override;

    bool m_metric;
    ControllerData m_controller;
    std::optional<std::array<LogicUnit, models::vn36c::kLogicLoops>> m_units;
    QRadioButton* m_on;
    QRadioButton* m_off;
    pluginkit::CRangeNumericEdit* m_value;
    QLabel* m_unit;
};

class CVN36CTestPropertySheet : public pluginkit::CTestScreenFrame {
    Q_OBJECT
public:
    static constexpr int IDD = 4400;
    enum ControlId { IDC_TABS = 12320, IDC_CLOSE = 2 };

    CVN36CTestPropertySheet(CVN36CContext& context, const QString& caption, QWidget* parent = nullptr);
    ~CVN36CTestPropertySheet() override;

    CVN36CTestCLoopPage& ControlPage() { return *m_control; }
    CVN36CTestSSLoopPage& StartStopPage() { return *m_startStop; }
    CVN36CTestLLoopPage& LogicPage() { return *m_logic; }
    TestSheetData& Data() { return m_data; }

protected:
    bool OnInitDialog() override;
    bool FromControls() override { return true; }
    void ToControls() override {}
    void WriteDevice() override {}
    void ReadDevice() override {}
    void LeaveDevice(const std::function<bool(const QString&)>& askYesNo) override;

private:
    void OpenPage(int index);

    TestSheetData m_data;
    CLoopTester m_tester;
    QTabWidget* m_tabs;
    CVN36CTestCLoopPage* m_control;
    CVN36CTestSSLoopPage* m_startStop;
    CVN36CTestLLoopPage* m_logic;
    std::array<bool, 3> m_opened{};
};

// The export's steps: the node asked first ("Node may be either offline or not responding, Aborting
// the operation." when it does not answer, nothing opened), then the sheet "Test Screen of <name>".
void RunTestScreen(CVN36CContext& context);

} // namespace vn36c
