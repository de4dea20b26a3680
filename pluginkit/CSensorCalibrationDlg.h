#pragma once
// The sensor calibration screen several controllers share: a list of the inputs that can be
// calibrated, the controller's reading of the chosen one (1077, "Invalid" outside its range), the
// reference value the engineer measured (1079) and the offset the controller holds (1078), with
// Calibrate, Refresh, Close and Help. The plug-in gives the rows (SensorCalibration.h) and how a raw
// reading and a raw offset are read from the device and a raw offset written; the screen does the
// arithmetic and asks the two range questions. Its controls are a CSensorCalibrationPanel, named by
// the screen's ids (the Ids below unless the plug-in gives its own).
//
//     pluginkit::SensorCalibrationScreen screen;
//     screen.caption = QStringLiteral("Sensor Calibration Screen for %1").arg(name);
//     screen.rows = BuildRows(...);
//     screen.readRaw = [&](const pluginkit::SensorRow& row) { return ReadReading(row.readingField); };
//     screen.readRawOffset = [&](const pluginkit::SensorRow& row) { return ReadOffset(row.offsetField); };
//     screen.writeRawOffset = [&](const pluginkit::SensorRow& row, std::int64_t raw) { return Write(row, raw); };
//     pluginkit::CSensorCalibrationDlg(std::move(screen)).DoModal();
//
// A plug-in whose readers and writer take the controller and a field name starts from
//     auto screen = pluginkit::FieldCalibrationScreen(record, ReadValue, ReadOffset, Write);
#include "CDialog.h"
#include "CSensorCalibrationPanel.h"

namespace pluginkit {

class CSensorCalibrationDlg : public CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDD_SENSOR_CALIBRATION = 1538,
        IDC_SENSOR_LIST = CSensorCalibrationPanel::IDC_SENSOR_LIST,
        IDC_ACTUAL = CSensorCalibrationPanel::IDC_ACTUAL,
        IDC_OFFSET = CSensorCalibrationPanel::IDC_OFFSET,
        IDC_EDIT_VALUE = CSensorCalibrationPanel::IDC_EDIT_VALUE,
        IDC_ACTUAL_UNIT = CSensorCalibrationPanel::IDC_ACTUAL_UNIT,
        IDC_EDIT_UNIT = CSensorCalibrationPanel::IDC_EDIT_UNIT,
        IDC_OFFSET_UNIT = CSensorCalibrationPanel::IDC_OFFSET_UNIT,
        IDC_INPUT_LABEL = CSensorCalibrationPanel::IDC_INPUT_LABEL,
        IDC_CALIBRATE = CSensorCalibrationPanel::IDC_CALIBRATE,
        IDC_REFRESH = CSensorCalibrationPanel::IDC_REFRESH,
        IDC_CLOSE = 8,
        IDC_HELP = 1036,
    };

    explicit CSensorCalibrationDlg(SensorCalibrationScreen screen, int dialogId = IDD_SENSOR_CALIBRATION,
                                   QWidget* parent = nullptr);

    void OnRefresh() { m_panel->OnRefresh(); }
    void OnSelchangeSensorList(int index) { m_panel->OnSelchangeSensorList(index); }
    void OnCalibrate() { m_panel->OnCalibrate(); }

    int SelectedRow() const { return m_panel->SelectedRow(); }
    float ActualValue() const { return m_panel->ActualValue(); }
    float PreviousOffset() const { return m_panel->PreviousOffset(); }
    CSensorCalibrationPanel& Panel() const { return *m_panel; }

protected:
    bool OnInitDialog() override;

private:
    CSensorCalibrationPanel* m_panel;
};

} // namespace pluginkit
