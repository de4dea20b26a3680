#pragma once
// The Configuration page (dialog 320): model, pressure, box, wall-module and morning warm-up types,
// the flow, reheat and fan types with the optional Aux and Free outputs, the motor times and the PWM
// timing. Its rules are CConfigurationRules; its OK stores its fields and, in the sheet's store, the
// configuration summary.
#include "CPluginPage.h"
#include "CVAV2PropSheet.h"
#include "ConfigurationRules.h"

namespace flowbox {

class CVAV2Configuration : public pluginkit::CPluginPageOf<CVAV2PropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 320;

    explicit CVAV2Configuration(CVAV2PropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    CConfigurationRules& Rules() { return m_rules; }

protected:
    void EnterPage() override { m_rules.OnSetActive(); ShowStates(); }

private:
    void OnSelectionChange(int id);
    // The combo boxes' items and every control's enabled state from the rules.
    void ShowStates();
    void ShowMembers();
    void Tell(const std::optional<Notice>& notice);
    // The summary the pages hand back, the model in the controller's row among it, in the sheet's
    // store after an OK or Apply that reached this page with a change.
    bool StoreSummary();

    CConfigurationRules m_rules;
    bool m_summaryWaits = false;
};

} // namespace flowbox
