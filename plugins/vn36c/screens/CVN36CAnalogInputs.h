#pragma once
// The analog inputs page (dialog 182): one input at a time, chosen or renamed in the name list; its
// kind, input type, sensor, engineering unit and scaling. Kind and type changes go through the point
// index tables, which may ask before a point that loops use goes (IDD 208) and then refuse. The
// records, their storage and report are the core's (AnalogInputs.h); the page edits them in place.
// Shown on its own (a point list's "**New Analog Input**"), its own Close and Help buttons show.
#include "AnalogInputs.h"
#include "CVN36CPage.h"
#include "PlantParts.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pluginkit {
class CComboBox;
class CExactMatchComboBox;
class CRangeNumericEdit;
} // namespace pluginkit

namespace vn36c {

class CVN36CAnalogInputs : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_NAMES = 1003,
        IDC_LABEL = 1114,
        IDC_KIND = 1094,
        IDC_UNIT_GROUP = 222,
        IDC_STATE_LABEL = 223,
        IDC_STATES = 204,
        IDC_MEASURES_LABEL = 220,
        IDC_MEASURES = 217,
        IDC_UNITS_LABEL = 221,
        IDC_UNIT = 218,
        IDC_ADVANCED = 219,
        IDC_SENSOR_GROUP = 224,
        IDC_SENSOR_LABEL = 207,
        IDC_SENSORS = 1363,
        IDC_TYPE_LABEL = 208,
        IDC_TYPES = 205,
        IDC_CLOSE = 1145,
        IDC_CANCEL = 203,
        IDC_HELP = 241,
    };
    // Input low, input high, output low, output high: label, edit and unit label.
    static constexpr int kValueLabels[4] = {209, 210, 211, 212};
    static constexpr int kValueEdits[4] = {1219, 1221, 1220, 1222};
    static constexpr int kValueUnits[4] = {1011, 1012, 1013, 1014};
    static constexpr int kNameLength = 18;

    explicit CVN36CAnalogInputs(CVN36CPropertySheet& sheet);

    AnalogInputs& Data() { return m_data; }
    int CurrentInput() const { return m_current; }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    int RunModal(QWidget* parent) override;
    bool ChangedByModalEdit() const override { return m_closedAlone; }

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnCancel() override;
    bool OnCommand(int id, int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalogInputRecord& Input() { return m_data.m_inputs[std::size_t(m_current)]; }
    AnalogInputUnitNames& Units() { return m_data.m_units[std::size_t(m_current)]; }
    QString SensorText() const;
    int DisplayUnitCode() const;

    void BuildControls();
    void ShowInput(bool detectAndCheck);
    void FillTypeList();
    void FillSensorList();
    void SetupUnitControls();
    void SetRanges();
    void SetPrecisions();
    void ShowValues();
    void SetUnitLabels();
    void DetectSensor();
    void CheckSensorAndType();
    void UnitsFollowSensorOrKind();
    void SetUpAgain();

    void OnKindSelected();
    void OnTypeSelected();
    void OnSensorSelected();
    void OnMeasureSelected();
    void OnStateSelected();
    void OnAdvanced();
    void OnNameSelected();
    void OnClose();
    void HandleNameEdit(bool dropping);

    void TakeOverCurrent();
    void TakeOverType();
    void TakeOverUnit();
    void TakeOverSensor();
    void TakeOverValues();

    int KindIndexChange(short before, short after);
    int TypeIndexChange(short before, short after);
    void SetValueText(int field, float value, bool withPrecision);

    CAnalogInputsPart m_part;
    AnalogInputs& m_data; // the part's
    int m_current = 0;
    bool m_namePending = false;
    bool m_settingValues = false;
    bool m_resetValues = false;
    bool m_closedAlone = false;
    std::array<bool, 4> m_typeInUse{}; // by type; Other unused

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    QLabel* m_label = nullptr;
    pluginkit::CComboBox* m_kinds = nullptr;
    QGroupBox* m_unitGroup = nullptr;
    QLabel* m_stateLabel = nullptr;
    pluginkit::CComboBox* m_states = nullptr;
    QLabel* m_measuresLabel = nullptr;
    pluginkit::CComboBox* m_measures = nullptr;
    QLabel* m_unitsLabel = nullptr;
    QLineEdit* m_unit = nullptr;
    QPushButton* m_advanced = nullptr;
    QGroupBox* m_sensorGroup = nullptr;
    QLabel* m_sensorLabel = nullptr;
    pluginkit::CComboBox* m_sensors = nullptr;
    QLabel* m_typeLabel = nullptr;
    pluginkit::CComboBox* m_types = nullptr;
    std::array<QLabel*, 4> m_valueLabels{};
    std::array<pluginkit::CRangeNumericEdit*, 4> m_values{};
    std::array<QLabel*, 4> m_valueUnits{};
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};

} // namespace vn36c
