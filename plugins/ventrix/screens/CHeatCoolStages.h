#pragma once
// The H/C Stages page (dialog 339): heating and cooling side by side, the minimum on/off setting,
// cycles per hour, OAT lockout, ramp and fan run-on time of each.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "StagesRules.h"

namespace ventrix {

class CHeatCoolStages : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_HEAT_CPH = 1000,
        IDC_HEAT_MIN = 1003,
        IDC_COOL_MIN = 1151,
        IDC_COOL_CPH = 1152,
        IDC_HEAT_LOCKOUT = 1153,
        IDC_COOL_LOCKOUT = 1154,
        IDC_HEAT_RAMP = 1159,
        IDC_COOL_RAMP = 1160,
        IDC_HEAT_RUN_ON = 1161,
        IDC_COOL_RUN_ON = 1162,
        IDC_HEAT_LOCKOUT_UNIT = 1175,
        IDC_COOL_LOCKOUT_UNIT = 1181,
        IDC_HEAT_RAMP_UNIT = 1182,
        IDC_COOL_RAMP_UNIT = 1183,
    };
    static constexpr int kDialogId = 339;

    explicit CHeatCoolStages(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CStagesValues& Values() const { return m_values; }

private:
    CStagesValues m_values;
};

} // namespace ventrix
