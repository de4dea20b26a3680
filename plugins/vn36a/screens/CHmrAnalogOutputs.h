#pragma once
// The "Analog Outputs" page: the two analog outputs' names, kinds and, for a modulated output, the
// currents at 0 and at 100 percent (4 to 20 mA) of "Analog_Output_Config".
#include "AnalogOutputSetup.h"
#include "CHmrPointPage.h"

namespace vn36a {

class CHmrAnalogOutputs : public CHmrPointPage {
    Q_OBJECT
public:
    static constexpr int IDC_NAME = 1008;
    static constexpr int IDC_KIND = 1118;
    static constexpr int IDC_AT_ZERO = 1218;
    static constexpr int IDC_AT_HUNDRED = 1219;
    static constexpr int IDC_POINT = 1115;
    static constexpr int IDC_UNITS = 1095;

    explicit CHmrAnalogOutputs(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    // The section of the report, without a window.
    void PrintConfiguration(platform::CReportWriter& writer);

protected:
    bool StorePage() override;
    void LeavePage() override;
    bool OnCommand(int id, int code) override;
    bool* JustApplied() const override { return &s_justApplied; }
    QString& PointName(int i) override { return Context().m_points.m_strAOName[std::size_t(i)]; }
    void NameChanged(const QString& name) override { m_strName = m_strSelect = name; }

private:
    void ShowOutput(int i);
    void StoreOutput();
    void ApplyFieldRule();
    void OnSelectOutput();
    void OnKindChanged();

    static inline bool s_justApplied = false;
    ao::AnalogOutputSetup m_setup;
    QString m_strSelect;
    QString m_strKind;
    QString m_strName;
    float m_atZero = ao::kLowestCurrent;
    float m_atHundred = ao::kHighestCurrent;
};

} // namespace vn36a
