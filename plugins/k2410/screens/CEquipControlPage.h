#pragma once
// The sheet's "Equip Control" page: fan operation, cycling rates, lockouts, limits and loop tuning.
#include "CK2410Page.h"
#include "EquipControl.h"

namespace k2410 {

class CEquipControlPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2005;
    enum ControlId {
        IDC_FAN_ON_HEAT = 2116, IDC_EXTEND_HEAT = 2117, IDC_HEAT_RATE = 2118, IDC_HEAT_LOCKOUT_ON = 2119,
        IDC_HEAT_LOCKOUT = 2120, IDC_HI_LIMIT_ON = 2121, IDC_HI_LIMIT = 2122, IDC_EXTEND_COOL = 2123,
        IDC_COOL_RATE = 2124, IDC_COOL_LOCKOUT_ON = 2125, IDC_COOL_LOCKOUT = 2126, IDC_LO_LIMIT_ON = 2127,
        IDC_LO_LIMIT = 2128, IDC_HEAT_BAND = 2129, IDC_COOL_BAND = 2130, IDC_HEAT_INTEGRAL = 2131,
        IDC_COOL_INTEGRAL = 2132, IDC_HEAT_DERIV = 2133, IDC_COOL_DERIV = 2134, IDC_ANTICIPATOR = 2139,
        IDC_HEAT_ONLY = 2144,
    };
    explicit CEquipControlPage(CK2410CSPropSheet& sheet);

    EquipControlSettings& Settings() { return m_settings; }
    void StoreConfigFields() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void LeavePage() override;
    bool StorePage() override;

private:
    void UpdateControlStates();
    void Clamp(int id);

    EquipControlSettings m_settings;
};

} // namespace k2410
