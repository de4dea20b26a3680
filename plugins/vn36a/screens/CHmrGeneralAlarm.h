#pragma once
// "General Alarm": the annunciator's silence input and output (own points or another controller's),
// the buffer level that starts a dial-out, and the routing, priority and suppress flag of the general
// alarm. Its OK checks them and keeps them for the page, whose store writes them with the sheet's
// (GeneralAlarm.h); Cancel puts back the shared tables the point lists changed.
#include "CDialog.h"
#include "CHmrLocalPointCombo.h"
#include "GeneralAlarm.h"
#include "CHmrContext.h"
#include "PointTables.h"

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pluginkit {
class CComboBox;
class CImageSet;
class CSpinButtonCtrl;
} // namespace pluginkit

namespace vn36a {

class CHmrGeneralAlarm : public pluginkit::CDialog, public ILocalPointPage {
    Q_OBJECT
public:
    enum {
        IDD = 286, IDC_SILENCE = 1366, IDC_SILENCE_TEXT = 1001, IDC_SILENCE_REMOTE = 1349, IDC_SILENCE_PICK = 1364,
        IDC_OUTPUT = 1365, IDC_OUTPUT_TEXT = 1002, IDC_OUTPUT_REMOTE = 1350, IDC_OUTPUT_PICK = 1023,
        IDC_PERCENT = 1008, IDC_PERCENT_SPIN = 1009, IDC_ROUTING = 1367, IDC_PRIORITY = 1251,
        IDC_PRIORITY_SPIN = 1359, IDC_SUPPRESS = 1230
    };
    static constexpr const char* kHelpKeyword = "General Alarms Dialog Box";

    // pending: the values an earlier OK of the same sheet left to store, shown instead of the project's.
    CHmrGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images, QString helpFile, QWidget* parent = nullptr,
                     const GeneralAlarm* pending = nullptr);

    bool OnInitDialog() override;
    bool IsGeneralAlarmPage() const override { return true; }
    void OnSilenceRemote();
    void OnOutputRemote();
    void OnPickSilence();
    void OnPickOutput();
    void OnOK();
    void OnCancel();

    // After OK: the values and the own points chosen, for the page's store (StoreGeneralAlarm).
    const GeneralAlarm& Values() const { return m_values; }
    const ChosenPoints& Chosen() const { return m_chosen; }

private:
    void ShowPoints();
    void PullControls();

    CHmrContext& m_context;
    pluginkit::CImageSet& m_images;
    GeneralAlarm m_values;
    ChosenPoints m_chosen;
    bool m_pending = false;
    std::array<std::uint8_t, kLocalInputFlags> m_localInputs{};
    std::vector<AssignedRemoteOutputs> m_remoteOutputs;
    CHmrLocalPointCombo* m_silence = nullptr;
    CHmrLocalPointCombo* m_output = nullptr;
    QLineEdit* m_silenceText = nullptr;
    QLineEdit* m_outputText = nullptr;
    QCheckBox* m_silenceRemote = nullptr;
    QCheckBox* m_outputRemote = nullptr;
    QPushButton* m_silencePick = nullptr;
    QPushButton* m_outputPick = nullptr;
    QLineEdit* m_percent = nullptr;
    pluginkit::CSpinButtonCtrl* m_percentSpin = nullptr;
    pluginkit::CComboBox* m_routing = nullptr;
    QLineEdit* m_priority = nullptr;
    pluginkit::CSpinButtonCtrl* m_prioritySpin = nullptr;
    QCheckBox* m_suppress = nullptr;
};

} // namespace vn36a
