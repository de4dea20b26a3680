#pragma once
// The thermostat's sensor calibration screen (2026): the space temperature the device measures and
// the display offset it applies, the temperature the user expects to see, and Calibrate, which
// writes the offset that gives it into the device's "nciConfig" and the project.
#include "CDeviceAccess.h"
#include "CDialog.h"
#include "Calibration.h"

class QLineEdit;

namespace k2410 {

class CK2410Context;

class CSensorCalibrationDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDD = 2026, IDC_MEASURED = 2217, IDC_EXPECTED = 2218, IDC_OFFSET = 2219, IDC_SPIN = 2094,
        IDC_CALIBRATE = 2222, IDC_REFRESH = 2223, IDC_HELP = 2225, IDC_CLOSE = 2,
    };
    // What the screen waits before it reads the device.
    static constexpr int kReadWaitMilliseconds = 2000;

    explicit CSensorCalibrationDlg(CK2410Context& context, QWidget* parent = nullptr);

    void OnCalibrate();
    void OnRefresh();
    // A step of the expected value's spin (up: the up arrow).
    void OnSpin(bool up);

protected:
    bool OnInitDialog() override;

private:
    void Read();
    void Show();
    void OnExpectedChanged(const QString& text);
    // The code into the project's "nciConfig", then the device's; false when the project refused it.
    bool Write(int code);

    CK2410Context& m_context;
    pluginkit::CDeviceAccess m_device;
    SpaceSensorCalibration m_sensor;
    double m_measured = 0, m_expected = 0, m_current = 0, m_calculated = 0;
    bool m_measuredValid = false;
    int m_lowerClicks = 0, m_raiseClicks = 0;
    bool m_showing = false;
    QLineEdit *m_measuredEdit, *m_expectedEdit, *m_offsetEdit;
};

} // namespace k2410
