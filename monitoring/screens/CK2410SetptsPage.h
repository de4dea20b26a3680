#pragma once
// The K2410's set point and override page (dialog 157, "Setpoints/Override"): the six occupancy set
// points with their spins, the range stops read from the thermostat, and the manual occupancy,
// system switch, fan switch and control-delay overrides. A change that breaks a rule is corrected at
// once and told under the set point for three seconds (timer 1 on the platform clock) while the set
// point that caused it is highlighted. Apply writes the page to the thermostat; leaving the page
// with the delays off asks to put them back.
#include "CatalogueRecords.h"
#include "K2410Setpoints.h"
#include "ProjectRecords.h"
#include "CMonitorPage.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pluginkit {
class CSpinButtonCtrl;
}

namespace monitoring {

class CK2410SetptsPage : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 157;
    static constexpr int kStatusId = 1027;
    static constexpr int kWarningTimerId = 1;
    static constexpr int kWarningMs = 3000;
    enum Combo { IDC_MANUAL_OCC = 1016, IDC_SYSTEM_SWITCH = 1017, IDC_FAN_SWITCH = 1018, IDC_DISABLE_DELAYS = 1019 };

    CK2410SetptsPage(TabInfo& tab, int networkId, std::uint8_t subnetId, std::uint8_t controllerId);
    ~CK2410SetptsPage() override;

    // 1 when the device was read, else 0 (the controls disabled).
    int Refresh();

    const K2410SetpointModel& Model() const { return m_model; }
    const OverrideTexts& Texts() const { return m_texts; }
    int HighlightedItem() const { return m_highlighted; }
    bool WarningTimerRunning() const { return m_warningTimer != 0; }
    QLineEdit* Edit(int setpoint) const { return m_edits[std::size_t(setpoint)]; }
    pluginkit::CSpinButtonCtrl* Spin(int setpoint) const { return m_spins[std::size_t(setpoint)]; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

private:
    void MoveToControls();
    void MoveFromControls();
    // The rule of the set point after its new value; its warnings shown.
    void RunRule(int setpoint);
    void Warn(const SetpointWarning& warning);
    void ClearWarnings();
    void OnWarningTimer();
    void OnEditLeft(int setpoint);
    void OnSpin(int setpoint, int delta);
    void PaintHighlight();
    void ShowFailed();
    void EnableControls(bool enabled);
    void TellFailures(const WriteBackResult& result);

    TabInfo& m_tab;
    ControllerData m_controller;
    K2410SetpointModel m_model;
    OverrideTexts m_texts;
    std::array<bool, kSetpointCount> m_flags{};
    int m_highlighted = 0;
    int m_warningTimer = 0;
    int m_lastChanged = 0;
    bool m_filling = false; // the page moves its values into the controls: no change of the user's

    std::array<QLineEdit*, kSetpointCount> m_edits{};
    std::array<pluginkit::CSpinButtonCtrl*, kSetpointCount> m_spins{};
    std::array<QLabel*, kSetpointCount> m_warnings{};
    std::array<QComboBox*, 4> m_combos{};
    QLineEdit* m_minHeat = nullptr;
    QLineEdit* m_maxCool = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace monitoring
