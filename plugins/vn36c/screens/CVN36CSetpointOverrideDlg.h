#pragma once
// Dialog 142 "Setpoint Override Configuration": four overrides of a loop's setpoint, each a digital
// input and the analog point whose value becomes the setpoint while that input is TRUE.
#include "CVN36CLoopPointDialog.h"

namespace vn36c {

class CVN36CSetpointOverrideDlg : public CVN36CLoopPointDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 142;
    enum {
        IDC_INPUT_2 = 1068,
        IDC_INPUT_3 = 1069,
        IDC_INPUT_4 = 1070,
        IDC_INPUT_1 = 1071,
        IDC_SETPOINT_1 = 1072,
        IDC_SETPOINT_2 = 1073,
        IDC_SETPOINT_3 = 1074,
        IDC_SETPOINT_4 = 1075,
        IDC_HELP = 1076,
    };
    static constexpr int kInputIds[kLoopOverrides] = {IDC_INPUT_1, IDC_INPUT_2, IDC_INPUT_3, IDC_INPUT_4};
    static constexpr int kSetpointIds[kLoopOverrides] = {IDC_SETPOINT_1, IDC_SETPOINT_2, IDC_SETPOINT_3,
                                                         IDC_SETPOINT_4};

    explicit CVN36CSetpointOverrideDlg(CVN36CFlexLoops& page);

protected:
    void OnOK() override;
};

} // namespace vn36c
