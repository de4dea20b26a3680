#pragma once
// The Equipment Control page (dialog 336): cascade control, fan control, fan during heating, smoke
// control, fan fail time, filter pressure set point and the ASHRAE cycle the Economizer page follows;
// three controls editable only with the sensors and outputs the Input and Output pages configured.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "EquipmentRules.h"

namespace ventrix {

class CEquipmentCtrl : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_CASCADE = 1127,
        IDC_FAN_MODE = 1129,
        IDC_FAN_ON_HEAT = 1130,
        IDC_SMOKE = 1131,
        IDC_FAN_FAIL_TIME = 1132,
        IDC_FILTER = 1133,
        IDC_CYCLE = 1134,
        IDC_FAN_FAIL_UNIT = 1173,
        IDC_FILTER_UNIT = 1174,
    };
    static constexpr int kDialogId = 336;

    explicit CEquipmentCtrl(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CEquipmentValues& Values() const { return m_values; }

protected:
    void EnterPage() override;

private:
    void EnableControls();

    CEquipmentValues m_values;
};

} // namespace ventrix
