#pragma once
// The "Analog Inputs" page: the eight analog inputs' names, kinds, speeds, network roles, sensors,
// input and output ranges and units, in "Analog_Input_Config", the project's sensor names table and
// the inputs' units record. The outputs are shown in each input's display unit and stored in its
// native unit.
#include "AnalogInputSetup.h"
#include "CHmrPointPage.h"

namespace vn36a {

class CHmrAnalogInputs : public CHmrPointPage {
    Q_OBJECT
public:
    static constexpr int IDC_NAME = 1217;
    static constexpr int IDC_KIND = 1094;
    static constexpr int IDC_SPEED_GROUP = 1026;
    static constexpr int IDC_SPEED_UNCONFIGURED = 1023;
    static constexpr int IDC_SLOW = 1024;
    static constexpr int IDC_FAST = 1025;
    static constexpr int IDC_MEASURES = 1069;
    static constexpr int IDC_UNITS = 1072;
    static constexpr int IDC_ADVANCED = 1070;
    static constexpr int IDC_SENSOR = 1363;
    static constexpr int IDC_INPUT_LOW = ai::IDC_INPUT_LOW;
    static constexpr int IDC_INPUT_HIGH = ai::IDC_INPUT_HIGH;
    static constexpr int IDC_OUTPUT_LOW = 1220;
    static constexpr int IDC_OUTPUT_HIGH = 1222;
    static constexpr int IDC_INPUT_LOW_UNIT = 1011;
    static constexpr int IDC_INPUT_HIGH_UNIT = 1012;
    static constexpr int IDC_OUTPUT_LOW_UNIT = 1013;
    static constexpr int IDC_OUTPUT_HIGH_UNIT = 1014;
    static constexpr int IDC_ROLE_NONE = 1218;
    static constexpr int IDC_ROLE_TEMPERATURE = 1099;
    static constexpr int IDC_ROLE_HUMIDITY = 1100;
    static constexpr int IDC_POINT = 1114;

    explicit CHmrAnalogInputs(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    void PrintConfiguration(platform::CReportWriter& writer);

protected:
    bool StorePage() override;
    void LeavePage() override;
    bool OnCommand(int id, int code) override;
    bool* JustApplied() const override { return &s_justApplied; }
    QString& PointName(int i) override { return Context().m_points.m_strAIName[std::size_t(i)]; }
    void NameChanged(const QString& name) override
    {
        m_strName = m_strSelect = name;
        UpdateRangeUnits();
    }

private:
    bool Metric() const;
    void ShowInput(int i);
    void StoreInput();
    void FillSensorList();
    void UpdateRangeUnits();
    bool ValidateInputRange();
    void CorrectOutputUnits();
    void EnableSpeed(bool on);
    void EnableNetworkRadios(bool byRule);
    void SelectMeasure(const QString& measure);
    QString SelectedMeasure() const;
    int FastCount() const;
    void SetUnitTexts(const QString& british, const QString& metric, const QString& native);
    void ClearSensor();

    void OnSelectInput();
    void OnKindChanged();
    void OnSensorChanged();
    void OnMeasureChanged();
    void OnAdvanced();
    void OnRole(short role);
    // The units record and the sensor names of the last store, inside the images' transaction.
    bool StoreRecords();

    static inline bool s_justApplied = false;
    ai::AnalogInputSetup m_setup;
    QString m_strSelect;
    QString m_strKind;
    QString m_strName;
    float m_inputLow = 0, m_inputHigh = 0, m_outputLow = 0, m_outputHigh = 0;
    int m_role = 0;
    QString m_strSensor;
    int m_speed = 0;
    QString m_strUnits;
    bool m_recordsPending = false;
};

} // namespace vn36a
