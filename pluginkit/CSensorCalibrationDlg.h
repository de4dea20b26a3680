#pragma once
// The sensor calibration screen several controllers share: a list of the inputs that can be
// calibrated, the controller's reading of the chosen one (1077, "Invalid" outside its range), the
// reference value the engineer measured (1079) and the offset the controller holds (1078), with
// Calibrate, Refresh, Close and Help. The plug-in gives the rows (SensorCalibration.h) and how a raw
// reading and a raw offset are read from the device and a raw offset written; the screen does the
// arithmetic and asks the two range questions.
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
#include "ProjectRecords.h"
#include "SensorCalibration.h"

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pluginkit {

class CNumericEdit;

struct SensorCalibrationScreen {
    QString caption;
    std::vector<SensorRow> rows;
    // How many rows the list shows (all when negative); the screen shows row 0 even with none listed.
    int listed = -1;
    // A temperature row's offset is a difference: its unit text becomes that of the difference.
    QString degreesC = QStringLiteral("Deg C"), degreesF = QStringLiteral("Deg F");
    QString differenceC = QStringLiteral("DDC"), differenceF = QStringLiteral("DDF");
    // The raw values of a row from the device; nothing when they could not be read (the reader tells
    // why, if anyone): the value counts as 0, or keeps what the screen showed with keepOnFailedRead.
    std::function<std::optional<int>(const SensorRow&)> readRaw;
    std::function<std::optional<int>(const SensorRow&)> readRawOffset;
    bool keepOnFailedRead = false;
    // The new raw offset to the project and the device; false when it did not get there.
    std::function<bool(const SensorRow&, std::int64_t)> writeRawOffset;
    std::function<void()> help;
    CalibrationQuestions questions;
    // Told (OK box) when a row that cannot be calibrated is chosen; nothing when empty.
    QString notCalibratable;
    // Waited on the platform clock after a write, so that the refresh reads what the device took.
    int settleMilliseconds = 0;
    // The texts beside the reading, the reference value and the offset.
    QString actualLabel = QStringLiteral("Actual value \n(Controller Reading )");
    QString editLabel = QStringLiteral("Edit Value\n(Calibration Source Value)");
    QString offsetLabel = QStringLiteral("Offset");
};

// The screen of the controller ("Sensor Calibration Screen for <name>") whose raw values are read by
// the row's reading and offset field and whose raw offset is written by the row's offset field.
using CalibrationFieldReader = std::optional<int> (*)(const ControllerData& controller, const QString& field);
using CalibrationOffsetWriter = bool (*)(const ControllerData& controller, const QString& field, std::int64_t raw);
SensorCalibrationScreen FieldCalibrationScreen(const ControllerData& controller, CalibrationFieldReader readValue,
                                               CalibrationFieldReader readOffset, CalibrationOffsetWriter writeOffset);

class CSensorCalibrationDlg : public CDialog {
    Q_OBJECT
public:
    enum Ids {
        IDD_SENSOR_CALIBRATION = 1538,
        IDC_SENSOR_LIST = 1005,
        IDC_ACTUAL = 1077,
        IDC_OFFSET = 1078,
        IDC_EDIT_VALUE = 1079,
        IDC_ACTUAL_UNIT = 1203,
        IDC_EDIT_UNIT = 1206,
        IDC_OFFSET_UNIT = 1207,
        IDC_INPUT_LABEL = 1352,
        IDC_CALIBRATE = 1074,
        IDC_REFRESH = 9,
        IDC_CLOSE = 8,
        IDC_HELP = 1036,
    };

    explicit CSensorCalibrationDlg(SensorCalibrationScreen screen, int dialogId = IDD_SENSOR_CALIBRATION,
                                   QWidget* parent = nullptr);

    void OnRefresh();
    void OnSelchangeSensorList(int index);
    void OnCalibrate();

    int SelectedRow() const { return m_selected; }
    float ActualValue() const { return m_actual; }
    float PreviousOffset() const { return m_previousOffset; }

protected:
    bool OnInitDialog() override;

private:
    void RefreshSelectedSensor();
    void EnableCalibration(bool enable);
    void ToControls();
    void FromControls();
    const SensorRow* Selected() const;

    SensorCalibrationScreen m_screen;
    int m_selected = -1;
    float m_previousOffset = 0;
    float m_actual = 0;
    float m_offset = 0;
    float m_editValue = 0;
    QString m_actualText;
    QComboBox* m_list;
    QLineEdit* m_actualEdit;
    CNumericEdit* m_editValueEdit;
    QLineEdit* m_offsetEdit;
    QLabel* m_units[3];
    QLabel* m_inputLabel;
    QWidget* m_refresh;
    QWidget* m_calibrate;
};

} // namespace pluginkit
