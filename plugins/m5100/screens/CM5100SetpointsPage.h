#pragma once
// The "Set points" page (dialog 102): the six heat/cool set points and limits in the project's
// units, the dead bands, offsets and DLC bump as lists, the minimum times and the bypass time. It
// checks the ranges and the order of the set points when it is left, and its verdict decides
// whether the sheet's OK may close.
#include "CM5100PropertySheet.h"
#include "CPluginPage.h"
#include "Setpoints.h"

namespace m5100 {

class CM5100SetpointsPage : public pluginkit::CPluginPageOf<CM5100PropertySheet> {
    Q_OBJECT
public:
    static constexpr int IDD = 102;
    enum ControlId {
        IDC_COOL_OCC = 1005,
        IDC_HEAT_OCC = 1006,
        IDC_HEAT_UNOCC = 1007,
        IDC_COOL_UNOCC = 1008,
        IDC_MAX_HEAT = 1009,
        IDC_MIN_COOL = 1011,
        IDC_MIN_ON_TIME = 1015,
        IDC_MIN_COMP_OFF_TIME = 1016,
        IDC_MIN_HEAT_OFF_TIME = 1017,
        IDC_FIRST_UNIT_LABEL = 1018, // 1018-1028: the temperature fields' unit labels
        IDC_BYPASS_TIME = 1031,
        IDC_TOD_OFFSET = 1032,
        IDC_INTER_STAGE = 1033,
        IDC_DEAD_BAND = 1034,
        IDC_DLC_BUMP = 1035,
        IDC_SENSOR_OFFSET = 1036,
        IDC_TOD_LABEL = 1037,
    };

    explicit CM5100SetpointsPage(CM5100PropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const Setpoints& Values() const { return m_values; }

protected:
    void ReadImages() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    Setpoints m_values;
    SetpointRange m_range{};
};

} // namespace m5100
