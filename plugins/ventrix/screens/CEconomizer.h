#pragma once
// The Economizer page (dialog 338): the enable type and the set point each type keeps while the page
// is open, the high limit, IAQ and OAQ set points, damper positions and the mixed-air set point; what
// is editable follows the enable type, the ASHRAE cycle and the voltage inputs' kinds. Loaded values
// out of range are offered for their defaults once.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "EconomizerRules.h"

namespace ventrix {

class CEconomizer : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_ENABLE_SETPOINT = 1001,
        IDC_HIGH_LIMIT = 1002,
        IDC_ENABLE_TYPE = 1003,
        IDC_MIXED_AIR = 1004,
        IDC_MIXED_AIR_NOTE = 1005,
        IDC_IAQ_CO2 = 1006,
        IDC_OAQ = 1007,
        IDC_MIN_POSITION_NOTE = 1008,
        IDC_IAQ_POSITION = 1142,
        IDC_USE_HEAT = 1143,
        IDC_MIN_POSITION = 1144,
        IDC_ENABLE_UNIT = 1171,
        IDC_HIGH_LIMIT_UNIT = 1172,
        IDC_MIXED_AIR_UNIT = 1173,
        IDC_HIGH_LIMIT_CAPTION = 1201,
        IDC_ENABLE_CAPTION = 1202,
        IDC_MIXED_AIR_CAPTION = 1203,
    };
    static constexpr int kDialogId = 338;

    explicit CEconomizer(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CEconomizerValues& Values() const { return m_values; }

protected:
    void EnterPage() override;

private:
    void ApplyEnableType(const QString& before);
    void Enable(int id, bool enabled);

    CEconomizerValues m_values;
};

} // namespace ventrix
