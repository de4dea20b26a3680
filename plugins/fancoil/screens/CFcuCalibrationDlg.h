#pragma once
// The room-temperature calibration dialog of the family (1538, the CHC's 1564): the reading of the
// controller (1077), the offset (1078) and the value the engineer measured (1079), Calibrate, Clear,
// Close and Help, refreshed from the device every 10 s.
#include "CDialog.h"
#include "FamilyContext.h"
#include "RefreshTimer.h"
#include "RoomCalibration.h"

class QLabel;
class QLineEdit;

namespace pluginkit {
class CNumericEdit;
}

namespace fancoil {

class CFcuCalibrationDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDC_SENSOR = 1077,
        IDC_OFFSET = 1078,
        IDC_MEASURED = 1079,
        IDC_SENSOR_UNIT = 1203,
        IDC_OFFSET_UNIT = 1207,
        IDC_MEASURED_UNIT = 1206,
        IDC_CALIBRATE = 1074,
        IDC_CLOSE = 8,
        IDC_HELP = 1036,
    };
    static constexpr int kRefreshMs = 10000;

    explicit CFcuCalibrationDlg(FamilyContext& context, QWidget* parent = nullptr);

    // The opening; when no room sensor is connected the dialog ends at once (result 1).
    int Run();
    void OnCalibrate();
    void OnClear();
    void OnTimer();
    void OnHelp();
    const CRoomCalibration& Calibration() const { return m_calibration; }
    const pluginkit::CRefreshTimer& Timer() const { return m_timer; }

protected:
    bool OnInitDialog() override;
    void done(int result) override;

private:
    void ToControls();
    void FromControls();

    FamilyContext& m_context;
    CRoomCalibration m_calibration;
    pluginkit::CRefreshTimer m_timer;
    QLineEdit* m_sensor;
    QLineEdit* m_offset;
    pluginkit::CNumericEdit* m_measured;
    QLabel* m_units[3];
};

} // namespace fancoil
