#pragma once
// Dialog 156 "Staging Selection": the four stage outputs of one output group of a control loop, the
// stage timing and the lead/lag rule. A stage choice moves its field and reference at once and, while
// the loop is in use, configures or unconfigures the stage's own point (asking; a refusal puts every
// stage back as it was at opening). OK stores the timing and brings the group's analog output point in
// line, a refusal keeping the dialog open; Cancel puts stages, their points and the timing back. The
// rules themselves are the core's (LoopStaging, LoopOutputRules.h).
#include "CVN36CLoopDialog.h"

#include <array>

class QComboBox;
class QGroupBox;

namespace vn36c {

class CPointComboBox;

class CVN36CStagingDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 156;
    enum {
        IDC_HELP = 3,
        IDC_MIN_OFF = 1146,
        IDC_MIN_ON = 1147,
        IDC_INTERSTAGE_OFF = 1148,
        IDC_INTERSTAGE_ON = 1149,
        IDC_STAGE1 = 1154,
        IDC_LEAD_LAG = 1160,
        IDC_GROUP = 1169,
    };
    // Run over another loop dialog (parent) for group 0 EPID .. 3 Seq3 of the page's current loop.
    CVN36CStagingDlg(QWidget* parent, CVN36CFlexLoops& page, int group, int loop);

    CPointComboBox* StageList(int stage) const { return m_stages[std::size_t(stage)]; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    FlexLoopConfig& GroupConfig() { return LoopConfigs()[std::size_t(m_loopIndex)]; }
    FlexLoopParams& GroupParams() { return LoopParameters()[std::size_t(m_loopIndex)]; }
    std::uint16_t& StageField(int stage) { return GroupConfig().DO_Index[std::size_t(4 * m_group + stage)]; }
    bool InUse() { return GroupConfig().SensorIndex != 0; }
    void Refresh();
    // Every stage back to its point at opening, and while the loop is in use its own point with it.
    void PutStagesBack();
    void OnPointChosen(int controlId, quint16 code);

    int m_group;
    int m_loopIndex;
    std::array<CPointComboBox*, 4> m_stages{};
    std::array<pluginkit::CRangeNumericEdit*, 4> m_times{}; // off, on, interstage off, interstage on
    QComboBox* m_leadLag = nullptr;
    QGroupBox* m_box = nullptr;
    FlexLoopParams m_keptParams;
};

} // namespace vn36c
