#pragma once
// The Miscellaneous page (dialog 341, "Misc"): the DLC set-point bump, the wall-module settings, the
// bypass time, the discharge air set points and the knob kind; a new knob kind sets the knob limits.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "MiscRules.h"

namespace ventrix {

class CMiscllaneous : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_BUMP = 1144,
        IDC_OVERRIDE_TYPE = 1145,
        IDC_PRIORITY = 1146,
        IDC_BYPASS_TIME = 1147,
        IDC_MAX_DISCHARGE = 1148,
        IDC_MIN_DISCHARGE = 1149,
        IDC_KNOB = 1150,
        IDC_USE_WALL_MODULE = 1151,
        IDC_BUMP_UNIT = 1188,
        IDC_MAX_DISCHARGE_UNIT = 1189,
        IDC_MIN_DISCHARGE_UNIT = 1190,
    };
    static constexpr int kDialogId = 341;

    explicit CMiscllaneous(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CMiscValues& Values() const { return m_values; }

protected:
    void EnterPage() override;

private:
    void UpdateControlStates();

    CMiscValues m_values;
};

} // namespace ventrix
