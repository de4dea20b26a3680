#pragma once
// The "Digital Inputs" page: the four digital inputs' names and kinds (maintained or momentary
// contacts, counters, pulse meters), their contact, counting speed, a pulse meter's kWh a pulse and
// the occupancy sensor, in "Digital_Input_Config". The alarm silencer is the alarm page's to set.
#include "CHmrPointPage.h"
#include "DigitalInputSetup.h"

namespace vn36a {

class CHmrDigitalInputs : public CHmrPointPage {
    Q_OBJECT
public:
    static constexpr int IDC_NAME = 1217;
    static constexpr int IDC_KIND = 1116;
    static constexpr int IDC_NORMALLY_OPEN = 1225;
    static constexpr int IDC_NORMALLY_CLOSED = 1226;
    static constexpr int IDC_SPEED_GROUP = 1021;
    static constexpr int IDC_SLOW = 1121;
    static constexpr int IDC_FAST = 1122;
    static constexpr int IDC_OCCUPANCY = 1070;
    static constexpr int IDC_SCALE = 1120;
    static constexpr int IDC_POINT = 1119;
    static constexpr int IDC_COUNTER = 1050;
    static constexpr int IDC_OCCUPANCY_TEXT = 1071;
    static constexpr int IDC_SILENCER_TEXT = 1072;

    explicit CHmrDigitalInputs(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    void PrintConfiguration(platform::CReportWriter& writer);

protected:
    void EnterPage() override;
    bool StorePage() override;
    void LeavePage() override;
    bool OnCommand(int id, int code) override;
    bool* JustApplied() const override { return &s_justApplied; }
    QString& PointName(int i) override { return Context().m_points.m_strDIName[std::size_t(i)]; }
    void NameChanged(const QString& name) override { m_strName = m_strSelect = name; }

private:
    void ShowInput(int i);
    void StoreShownInput();
    void UpdateControls();
    void ApplyOccupancyRule();
    void ShowRoleTexts();
    void OnSelchangeInputState();
    void OnSelchangeInput();
    void OnOccupancySensor();

    static inline bool s_justApplied = false;
    di::DigitalInputSetup m_setup;
    QString m_strSelect;
    QString m_strKind;
    QString m_strName;
    float m_scale = 0;
    int m_speed = di::Slow;
    int m_contact = 0;
    bool m_occupancy = false;
    int m_counters = 0;
    int m_pulseMeters = 0;
};

} // namespace vn36a
