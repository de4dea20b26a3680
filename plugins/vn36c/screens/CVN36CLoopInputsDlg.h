#pragma once
// Dialog 139 "Control Loop Input Selection": the seven input points of a loop (main sensor, bypass,
// reset, recovery, occupancy, loop disable, limit analog input). OK with no main sensor asks before
// the loop is unconfigured; the loop's outputs are then brought in line, and the sensors' units with
// its sensors.
#include "CVN36CLoopPointDialog.h"

namespace vn36c {

class CVN36CLoopInputsDlg : public CVN36CLoopPointDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 139;
    enum {
        IDC_MAIN_SENSOR = 1045,
        IDC_BYPASS = 1046,
        IDC_RECOVERY = 1047,
        IDC_OCCUPANCY = 1048,
        IDC_RESET = 1049,
        IDC_HELP = 1050,
        IDC_DISABLE = 1056,
        IDC_LIMIT = 1057,
    };
    explicit CVN36CLoopInputsDlg(CVN36CFlexLoops& page);
    // Only held.
    void SetSetpointRecords(std::array<FlexLoopSetpoints, kFlexLoops>* setpoints) { m_setpoints = setpoints; }
    // The loop's unit indexes from its main, reset and recovery sensors.
    void UpdateSensorUnits();

protected:
    void OnOK() override;

private:
    std::array<FlexLoopSetpoints, kFlexLoops>* m_setpoints = nullptr;
};

} // namespace vn36c
