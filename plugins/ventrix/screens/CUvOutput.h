#pragma once
// The Output page (dialog 328): fan speeds, heating, cooling, economizer and three optional output
// functions laid out on the eight terminals, the motor times of floating outputs and the PWM timing.
// Its OK stores its times and, with them, the sheet's shared settings.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "OutputRules.h"

namespace ventrix {

class CUvOutput : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_FAN = 1381,
        IDC_HEATING = 1101,
        IDC_COOLING = 1102,
        IDC_ECONOMIZER = 1103,
        IDC_HEAT_MOTOR = 1000,
        IDC_COOL_MOTOR = 1001,
        IDC_ECON_MOTOR = 1002,
        IDC_OPTIONAL1 = 1110,
        IDC_OPTIONAL2 = 1111,
        IDC_OPTIONAL3 = 1112,
        IDC_PERIOD = 1107,
        IDC_ZERO_SCALE = 1108,
        IDC_FULL_SCALE = 1109,
        IDC_MOTOR_GROUP = 1213,
        IDC_PWM_GROUP = 1212,
    };
    static constexpr int kDialogId = 328;

    explicit CUvOutput(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const COutputSelections& Selections() const { return m_selections; }
    const CMotorAndPwm& Times() const { return m_times; }

protected:
    void EnterPage() override;

private:
    // kind 0 fan speeds, 1 heating, cooling or economizer, 2 an optional point.
    void OnSelectionChange(QString& member, int kind);
    void EnableOptionalPoints();
    void EnableMotorAndPwmEdits();
    void CheckLoadedRanges();
    void Enable(int id, bool enabled);

    COutputSelections m_selections;
    CMotorAndPwm m_times;
    Terminals m_remembered;
};

} // namespace ventrix
