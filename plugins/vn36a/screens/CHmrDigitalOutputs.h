#pragma once
// The "Digital Outputs" page: the eight digital outputs' names and kinds, the energised state of a
// plain output, the period and pulse widths of a pulse-width modulated one and the speed of a floating
// actuator's outputs, all in "Digital_Output_Config" (times in tenths of a second, shown in seconds).
#include "CHmrPointPage.h"
#include "DigitalOutputSetup.h"

namespace vn36a {

class CHmrDigitalOutputs : public CHmrPointPage {
    Q_OBJECT
public:
    static constexpr int IDC_NAME = 1071;
    static constexpr int IDC_KIND = 1117;
    static constexpr int IDC_ENERGIZED_ON = 1222;
    static constexpr int IDC_ENERGIZED_OFF = 1223;
    static constexpr int IDC_PERIOD = 1107;
    static constexpr int IDC_AT_ZERO = 1221;
    static constexpr int IDC_AT_HUNDRED = 1220;
    static constexpr int IDC_SPEED = 1108;
    static constexpr int IDC_POINT = 1119;

    explicit CHmrDigitalOutputs(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    void PrintConfiguration(platform::CReportWriter& writer);

protected:
    bool StorePage() override;
    void LeavePage() override;
    bool OnCommand(int id, int code) override;
    bool* JustApplied() const override { return &s_justApplied; }
    QString& PointName(int i) override { return Context().m_points.m_strDOName[std::size_t(i)]; }
    void NameChanged(const QString& name) override { m_strName = m_strSelect = name; }

private:
    void ShowOutput(int i);
    void StoreShownOutput();
    void EnableForKind(const QString& kind);
    void ShowFloatPartnerSpeed(int i);
    // 1 when the floating outputs pair up, else 0 after telling why.
    int CheckFloatPairs();
    void OnSelchangeOutput();
    void OnSelchangeOutputState();

    static inline bool s_justApplied = false;
    dout::DigitalOutputSetup m_setup;
    QString m_strSelect;
    QString m_strKind;
    QString m_strName;
    int m_energized = 0; // 0 on, 1 off
    double m_period = 0;
    double m_atZero = 0;
    double m_atHundred = 0;
    double m_speed = dout::kShownSpeed;
};

} // namespace vn36a
