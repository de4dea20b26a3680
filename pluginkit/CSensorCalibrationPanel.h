#pragma once
// The controls of the shared sensor calibration screen without a window of their own: the sensor
// list (1005), the reading (1077), the reference value (1079), the offset (1078) with their unit
// labels, and Calibrate (1074) and Refresh. CSensorCalibrationDlg puts them in a dialog with Close
// and Help; a plug-in whose calibration is a page of a sheet puts them on the page.
//
//     auto* panel = new pluginkit::CSensorCalibrationPanel(std::move(screen), page->Window(), 1022);
//     panel->Init();                                        // fills the list, reads the first row
//
// A screen of float inputs (FloatSensorRow) gives floatRows and the float readers and writer instead
// of rows and the raw ones; its values are shown in valueFormat, a value the device did not give as
// nothing and one that is no finite number as "Invalid", and Calibrate is offered only while both
// values of the row were read.
#include "SensorCalibration.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

struct ControllerData;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pluginkit {

class CNumericEdit;

// The resource ids the screen's controls are named by (objectName); 0 leaves a label unnamed. A
// plug-in whose dialog numbers its controls otherwise gives its own.
struct SensorCalibrationIds {
    int list = 1005, inputLabel = 1352;
    int actual = 1077, actualUnit = 1203, actualLabel = 0;
    int editValue = 1079, editUnit = 1206, editLabel = 0;
    int offset = 1078, offsetUnit = 1207, offsetLabel = 0;
    int calibrate = 1074, refresh = 9, close = 8, help = 1036;
};

struct SensorCalibrationScreen {
    QString caption;
    SensorCalibrationIds ids;
    std::vector<SensorRow> rows;
    // Float inputs instead of rows: their values native floats, nothing when the device did not give
    // them (the reader tells why); the writer takes the native offset.
    std::vector<FloatSensorRow> floatRows;
    std::function<std::optional<float>(const FloatSensorRow&)> readValue;
    std::function<std::optional<float>(const FloatSensorRow&)> readOffset;
    std::function<bool(const FloatSensorRow&, float)> writeOffset;
    QString valueFormat = QStringLiteral("%g");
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
    // Told (OK box) when the list has no row, every control of the panel then off; nothing when empty.
    QString noRows;
    // Waited on the platform clock after a write, so that the refresh reads what the device took.
    int settleMilliseconds = 0;
    // The wait as a timer instead of a sleep: Calibrate returns at once, Calibrate and Refresh stay
    // disabled until the refresh at its end.
    bool settleWithoutBlocking = false;
    // The texts beside the reading, the reference value and the offset.
    QString actualLabel = QStringLiteral("Actual value \n(Controller Reading )");
    QString editLabel = QStringLiteral("Edit Value\n(Calibration Source Value)");
    QString offsetLabel = QStringLiteral("Offset");
    QString listLabel = QStringLiteral("List of Sensors");
    QString calibrateText = QStringLiteral("&Calibrate");
    QString closeText = QStringLiteral("Clo&se");
};

// The screen of the controller ("Sensor Calibration Screen for <name>") whose raw values are read by
// the row's reading and offset field and whose raw offset is written by the row's offset field.
using CalibrationFieldReader = std::optional<int> (*)(const ControllerData& controller, const QString& field);
using CalibrationOffsetWriter = bool (*)(const ControllerData& controller, const QString& field, std::int64_t raw);
SensorCalibrationScreen FieldCalibrationScreen(const ControllerData& controller, CalibrationFieldReader readValue,
                                               CalibrationFieldReader readOffset, CalibrationOffsetWriter writeOffset);

class CSensorCalibrationPanel : public QWidget {
    Q_OBJECT
public:
    enum Ids {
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
    };

    // refreshId other than IDC_REFRESH names Refresh instead of the screen's ids.
    CSensorCalibrationPanel(SensorCalibrationScreen screen, QWidget* parent = nullptr, int refreshId = IDC_REFRESH);
    ~CSensorCalibrationPanel() override;

    // Fills the list and reads the first row.
    void Init();
    void OnRefresh();
    void OnSelchangeSensorList(int index);
    void OnCalibrate();
    // Every control of the panel on or off (the list and buttons too).
    void EnableControls(bool enable);

    const SensorCalibrationScreen& Screen() const { return m_screen; }
    int SelectedRow() const { return m_selected; }
    float ActualValue() const { return m_actual; }
    float PreviousOffset() const { return m_previousOffset; }
    // Where the buttons are, for a host that adds its own beside them.
    QHBoxLayout* ButtonRow() const { return m_buttons; }
    // A settle wait still to run.
    bool Settling() const { return m_settleTimer != 0; }

private:
    void RefreshSelectedSensor();
    void RefreshFloatSensor(const FloatSensorRow& row);
    void CalibrateFloatRow(const FloatSensorRow& row);
    void Settle();
    void EnableCalibration(bool enable);
    void ToControls();
    void FromControls();
    const SensorRow* Selected() const;
    const FloatSensorRow* SelectedFloat() const;
    bool FloatRows() const { return !m_screen.floatRows.empty(); }
    int RowCount() const;
    QString ValueText(float value) const;

    SensorCalibrationScreen m_screen;
    int m_selected = -1;
    float m_previousOffset = 0;
    float m_actual = 0;
    float m_offset = 0;
    float m_editValue = 0;
    int m_settleTimer = 0;
    QString m_actualText;
    // A float row's values the device did not give show as nothing.
    bool m_offsetRead = true;
    bool m_actualRead = true;
    QComboBox* m_list;
    QLineEdit* m_actualEdit;
    CNumericEdit* m_editValueEdit;
    QLineEdit* m_offsetEdit;
    QLabel* m_units[3];
    QLabel* m_inputLabel;
    QPushButton* m_refresh;
    QPushButton* m_calibrate;
    QHBoxLayout* m_buttons;
};

} // namespace pluginkit
