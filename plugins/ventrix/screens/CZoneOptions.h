#pragma once
// The Zone Options page (dialog 342): the six room set points and the knob's two limits, which the
// page takes from the sheet and gives back; the limits editable only while the wall module's set
// point is used, bounded by the knob kind.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "ZoneRules.h"

namespace ventrix {

class CZoneOptions : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_COOL_OCCUPIED = 1000,
        IDC_COOL_STANDBY = 1134,
        IDC_COOL_UNOCCUPIED = 1135,
        IDC_HEAT_OCCUPIED = 1136,
        IDC_HEAT_STANDBY = 1137,
        IDC_HEAT_UNOCCUPIED = 1138,
        IDC_USE_WALL_MODULE = 1139,
        IDC_MIN_LIMIT = 1140,
        IDC_MAX_LIMIT = 1141,
        IDC_FIRST_UNIT = 1193, // to 1198 for the set points, then 1199 and 1200 for the limits
        IDC_MIN_LIMIT_UNIT = 1199,
        IDC_MAX_LIMIT_UNIT = 1200,
    };
    static constexpr int kDialogId = 342;

    explicit CZoneOptions(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CZoneValues& Values() const { return m_values; }

protected:
    void EnterPage() override;

private:
    CZoneValues m_values;
};

} // namespace ventrix
