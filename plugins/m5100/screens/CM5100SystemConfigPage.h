#pragma once
// The "System Configuration" page (dialog 103): sensor mode, O/B mode, factory defaults, duct
// temperature, fan options, auxiliary contactor, fan mode, and the heating and cooling stages with
// their cycles per hour; the override priority is kept but not shown.
#include "CM5100PropertySheet.h"
#include "CPluginPage.h"
#include "SystemConfig.h"

namespace m5100 {

class CM5100SystemConfigPage : public pluginkit::CPluginPageOf<CM5100PropertySheet> {
    Q_OBJECT
public:
    static constexpr int IDD = 103;
    enum ControlId {
        IDC_SENSOR_MODE = 1000,
        IDC_COOL_STAGES = 1001,
        IDC_FAN_ON_HEAT = 1010,
        IDC_AUTO_FAN = 1013,
        IDC_FAN_RUN_ON_HEAT = 1014,
        IDC_FAN_RUN_ON_COOL = 1015,
        IDC_HEAT_STAGES = 1016,
        IDC_LAST_WINS = 1017,
        IDC_NETWORK_WINS = 1018,
        IDC_AUX_TIME_OF_DAY = 1023,
        IDC_AUX_ECONOMIZER = 1024,
        IDC_OB_COOL = 1030,
        IDC_OB_HEAT = 1031,
        IDC_HEAT_CPH1 = 1033, // 1033-1035
        IDC_COOL_CPH1 = 1036, // 1036-1038
        IDC_FACTORY_DEFAULTS = 1039,
        IDC_DUCT_TEMP = 1040,
        IDC_HEAT_STAGE_LABEL1 = 1046, // 1046-1048
        IDC_COOL_STAGE_LABEL1 = 1049, // 1049-1051
        IDC_HEAT_UNIT_LABEL1 = 1052,  // 1052-1054
        IDC_COOL_UNIT_LABEL1 = 1055,  // 1055-1057
        IDC_OVERRIDE_GROUP = 1058,
        IDC_CONTINUOUS_FAN_OCC = 1072,
        IDC_CONTINUOUS_FAN_RECOVERY = 1073,
    };

    explicit CM5100SystemConfigPage(CM5100PropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const SystemConfig& Values() const { return m_values; }

protected:
    void ReadImages() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    // The stage rule on the values, then the stages' controls enabled to match.
    void ApplyStageRule(bool heat);

    SystemConfig m_values;
    QString m_heatStagesText, m_coolStagesText;
};

} // namespace m5100
