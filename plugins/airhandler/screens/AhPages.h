#pragma once
// The sheet's pages after Outputs and Inputs (Custom Wiring has its own header): each keeps its values
// in its rules' struct, exchanges them with its controls, mirrors SharedConfig on activation and
// leaving, and stores its own fields on OK.
#include "CCVAHUPropSheet.h"
#include "CPluginPage.h"
#include "EconomizerRules.h"
#include "EquipmentRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "StagesRules.h"
#include "ZoneRules.h"

namespace airhandler {

class CCVAHUHeatCool : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_HEAT_MIN_ON_OFF = 1003, IDC_COOL_MIN_ON_OFF = 1151,
        IDC_HEAT_CYCLES = 1000, IDC_COOL_CYCLES = 1152,
        IDC_HEAT_LOCKOUT = 1153, IDC_COOL_LOCKOUT = 1154,
        IDC_HEAT_MIN_RAMP = 1155, IDC_COOL_MIN_RAMP = 1010,
        IDC_HEAT_OD_MIN_RAMP = 1156, IDC_COOL_OD_MIN_RAMP = 1157,
        IDC_HEAT_MAX_RAMP = 1158, IDC_COOL_MAX_RAMP = 1015,
        IDC_HEAT_OD_MAX_RAMP = 1159, IDC_COOL_OD_MAX_RAMP = 1160,
        IDC_HEAT_FAN_RUN_ON = 1161, IDC_COOL_FAN_RUN_ON = 1162,
    };
    static constexpr int kDialogId = 153;
    explicit CCVAHUHeatCool(CCVAHUPropSheet& sheet);
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const StagesValues& Values() const { return m_values; }

protected:
    bool StorePage() override;

private:
    StagesValues m_values;
};

class CCVAHUEconomizer : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_TYPE = 1003, IDC_MIN_POSITION = 1000, IDC_IAQ_POSITION = 1142, IDC_IAQ_HEAT = 1143,
        IDC_OUTDOOR = 1001, IDC_DIFF = 1004, IDC_ENTHALPY = 1005, IDC_HIGH_LIMIT = 1002,
        IDC_ENABLE_UNIT = 1171, IDC_HIGH_LIMIT_UNIT = 1172, IDC_ENTHALPY_UNIT = 1173,
        IDC_ENABLE_LABEL = 1202, IDC_HIGH_LIMIT_LABEL = 1201,
    };
    static constexpr int kDialogId = 152;
    explicit CCVAHUEconomizer(CCVAHUPropSheet& sheet);
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const EconomizerValues& Values() const { return m_values; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    void ShowSetpointFields();
    EconomizerValues m_values;
};

class CCVAHUEqCtrl : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_MAIN_SENSOR = 1126, IDC_CASCADE = 1127, IDC_COR_MODE = 1128, IDC_FAN_CONTROL = 1129,
        IDC_FAN_HEATING = 1130, IDC_SMOKE = 1131, IDC_FAN_FAIL = 1132, IDC_FILTER = 1133,
        IDC_FAN_FAIL_UNIT = 1173, IDC_FILTER_UNIT = 1174,
    };
    static constexpr int kDialogId = 211;
    explicit CCVAHUEqCtrl(CCVAHUPropSheet& sheet);
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const EquipmentValues& Values() const { return m_values; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    EquipmentValues m_values;
};

class CCVAHUZoneOption : public CAhPage<> {
    Q_OBJECT
public:
    // The set points in the order of ZoneSlot, then the two limits.
    static constexpr int kIds[8] = {1000, 1134, 1135, 1136, 1137, 1138, 1140, 1141};
    static constexpr int kUnitIds[8] = {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200};
    static constexpr int kDialogId = 151;
    explicit CCVAHUZoneOption(CCVAHUPropSheet& sheet);
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const ZoneValues& Values() const { return m_values; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    ZoneValues m_values;
};

class CCVAHUMisc : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_CO2 = 1000, IDC_BUMP = 1144, IDC_USE_WALL = 1151, IDC_OVERRIDE_TYPE = 1145,
        IDC_OVERRIDE_PRIORITY = 1146, IDC_BYPASS = 1147, IDC_MAX_DA = 1148, IDC_MIN_DA = 1149,
        IDC_SETPOINT_DEFAULT = 1150, IDC_BUMP_UNIT = 1188, IDC_MAX_DA_UNIT = 1189, IDC_MIN_DA_UNIT = 1190,
    };
    static constexpr int kDialogId = 154;
    explicit CCVAHUMisc(CCVAHUPropSheet& sheet);
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const MiscValues& Values() const { return m_values; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    MiscValues m_values;
};

class CCVAHUPid : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_COOL_KP = 1071, IDC_COOL_KI = 1072, IDC_COOL_KD = 1073,
        IDC_HEAT_KP = 1074, IDC_HEAT_KI = 1075, IDC_HEAT_KD = 1076,
        IDC_HEAT_BAND = 1151, IDC_COOL_BAND = 1152, IDC_ECON_BAND = 1153,
    };
    static constexpr int kDialogId = 1537;
    explicit CCVAHUPid(CCVAHUPropSheet& sheet);
    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const PidValues& Values() const { return m_values; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    PidValues m_values;
};

// The answer to string 61474 "Some of the setpoint values are exceeding the range...".
bool AskDefaults();

} // namespace airhandler
