#pragma once
// The sheet's "Setpoints" page: occupancy setpoints, range stops, energy management,
// dehumidification, adaptive recovery and the override time. An entry that another setpoint limits
// is corrected at once, with a warning under the entry and the limiting setpoint's edit highlighted
// for three seconds (on the platform clock), until the next edit or spin step.
#include "CK2410Page.h"
#include "Setpoints.h"

#include <QRgb>

#include <array>

class QLabel;
class QLineEdit;

namespace k2410 {

class CSetpointsPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2003;
    static constexpr int kWarningMilliseconds = 3000;
    enum ControlId {
        IDC_HIGH_LIMIT = 2083, IDC_MIN_ON = 2085, IDC_MIN_ON_TIME = 2086, IDC_MIN_ON_LABEL = 2087,
        IDC_REHEAT = 2088, IDC_RESET = 2089, IDC_RESET_TEMP = 2090, IDC_RESET_UNIT = 2091,
        IDC_BUMP = 2079, IDC_SEQ_START = 2080, IDC_OVERRIDE = 2108,
        IDC_COOL_OAT_MIN = 2092, IDC_HEAT_OAT_MIN = 2093, IDC_COOL_RATE_MIN = 2096, IDC_HEAT_RATE_MIN = 2097,
        IDC_COOL_OAT_MAX = 2100, IDC_HEAT_OAT_MAX = 2101, IDC_COOL_RATE_MAX = 2104, IDC_HEAT_RATE_MAX = 2105,
        IDC_COOL_RECOVERY = 2109, IDC_HEAT_RECOVERY = 2110, IDC_PERCENT = 2115,
    };
    // The warning statics' colours, and the highlighted edit's background.
    static constexpr QRgb kWarningBackground = 0xFFFF00, kWarningText = 0x0000FF;

    explicit CSetpointsPage(CK2410CSPropSheet& sheet);
    ~CSetpointsPage() override;

    SetpointsSettings& Settings() { return m_settings; }
    void StoreConfigFields() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    // The warning state, for the screen's tests.
    bool WarningShown(int index) const { return m_warning[std::size_t(index)]; }
    int HighlightedEdit() const { return m_highlightedEdit; }
    bool WarningTimerRunning() const { return m_timerId != 0; }

protected:
    bool StorePage() override;

private:
    // A setpoint entry (already in its value) against its range and the others.
    void CheckSetpointLimits(int index);
    void ClearLimitWarnings();
    void OnWarningTimer();
    // Every setpoint edit and warning static drawn as the warnings stand.
    void UpdateControlColours();
    void NormaliseSetpoints();
    void UpdateRecoveryText(int side);
    void LimitResetTemperature();
    void UpdateControlStates();
    void StepSetpoint(int index, int delta);
    // Leaving a setpoint edit: a changed text becomes the value and is checked.
    void TakeSetpointEdit(int index);
    void ClampOnLeaving(int id);
    void ShowDehumidLists();
    void ReheatWarning();
    void Transfer() { UpdateData(false); }
    QLineEdit* Edit(int id) const;

    SetpointsSettings m_settings;
    QString m_coolRecovery, m_heatRecovery;
    std::array<bool, kSetpointCount> m_warning{};
    int m_lastIndex = 0;
    int m_highlightedEdit = 0;
    int m_timerId = 0;
};

} // namespace k2410
