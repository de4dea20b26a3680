#pragma once
// The PID page (dialog 340): throttling range, integral and derivative time of the cooling and the
// heating loop; no heating value may lie below its cooling counterpart.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "PidRules.h"

namespace ventrix {

class CPid : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_COOL_KP = 1071,
        IDC_COOL_KI = 1072,
        IDC_COOL_KD = 1073,
        IDC_HEAT_KP = 1074,
        IDC_HEAT_KI = 1075,
        IDC_HEAT_KD = 1076,
        IDC_COOL_KP_UNIT = 1191,
        IDC_HEAT_KP_UNIT = 1192,
    };
    static constexpr int kDialogId = 340;

    explicit CPid(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CPidValues& Values() const { return m_values; }

private:
    CPidValues m_values;
};

} // namespace ventrix
