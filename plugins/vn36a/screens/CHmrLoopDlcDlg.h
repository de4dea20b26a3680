#pragma once
// "Loop Demand Limit Control": the set-point bump demand-limit control gives the loop (a difference in
// the unit of its control sensor) and the demand-limit load the loop is on (1-34, or none). OK takes
// them into the page's record of the loop; Cancel leaves it.
#include "CHmrLoopDialog.h"

namespace vn36a {

class CHmrLoopDlcDlg : public CHmrLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 300;
    enum ControlId { IDC_BUMP = 1300, IDC_LOAD = 1020, IDC_BUMP_UNIT = 1036 };
    // The load list's last entry, "UNCONFIGURED": load 0.
    static constexpr int kNoLoad = 34;

    CHmrLoopDlcDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                   QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

private:
    float m_bump = 0; // as shown
    int m_loadIndex = -1;
};

} // namespace vn36a
