#include "FamilyStrings.h"

#include <initializer_list>
#include <vector>

namespace fancoil {

namespace {

struct Row {
    S key;
    int id; // 0: a text the module never numbered
    const char* text;
};
using Rows = std::initializer_list<Row>;

// Ids given to texts without one of their own: above every id of the modules' tables.
constexpr int kUnnumberedBase = 62000;

// The same id and text in all three modules.
const Rows kCommon = {
    {S::TwoPipe, 61347, "Two Pipe"},
    {S::FourPipe, 61346, "Four Pipe"},
    {S::Pwm, 61328, "PWM"},
    {S::Thermal, 61329, "Thermal"},
    {S::FloatingMid, 61345, "Floating Mid"},
    {S::AbsoluteMiddle, 61340, "Absolute Middle"},
    {S::SensorNo, 61342, "No"},
    {S::NtcLinearized, 61406, "NTC Linearized"},
    {S::SensorYes, 61343, "Yes"},
    {S::LedOverride, 61467, "LED Override"},
    {S::LedOccupancy, 61468, "LED Occupancy"},
    {S::LcdDisplay, 61469, "LCD Display"},
    {S::WindowClosed, 61352, "Window Closed"},
    {S::OccupiedSensor, 61400, "Occupied Sensor"},
    {S::ChangeoverCool, 61402, "Changeover Cool"},
    {S::WindowOpen, 61405, "Window Open"},
    {S::UnoccupiedSensor, 61353, "Unoccupied Sensor"},
    {S::ChangeoverHeat, 61355, "Changeover Heat"},
    {S::Movement, 61404, "Movement"},
    {S::NoMovement, 61403, "No Movement"},
    {S::DiNotUsed, 61356, "Not Used"},
    {S::NoButton, 61365, "No Button"},
    {S::BypassUnoccupied, 61366, "Bypass Unoccupied"},
    {S::Bypass, 61367, "Bypass"},
    {S::Direct, 61370, "Direct"},
    {S::Reverse, 61371, "Reverse"},
    {S::NetworkWins, 61373, "Network Wins"},
    {S::LevNul, 61438, "Nul"},
    {S::OccNul, 61439, "Occ Nul"},
    {S::Occupied, 61440, "Occupied"},
    {S::Unoccupied, 61441, "Unoccupied"},
    {S::OccBypass, 61442, "Bypass"},
    {S::Standby, 61443, "Standby"},
    {S::CtlCool, 61444, "Ctl Cool"},
    {S::CtlHeat, 61445, "Ctl Heat"},
    {S::CtlPressurize, 61446, "Ctl Pressurize"},
    {S::CtlDepressurize, 61447, "Ctl Depressurize"},
    {S::CtlFloatingOutSync, 61450, "Ctl Floating Out Sync"},
    {S::CtlFanSwitchOff, 61451, "Ctl Fan Switch Off"},
    {S::CtlStartUpWait, 61452, "Ctl Start Up Wait"},
    {S::CtlDisabled, 61453, "Ctl Disabled"},
    {S::HvacNul, 61454, "Hvac Nul"},
    {S::HvacAuto, 61455, "Hvac Auto"},
    {S::HvacHeat, 61456, "Hvac Heat"},
    {S::HvacMorningWarmUp, 61457, "Hvac Morning Warm Up"},
    {S::HvacCool, 61458, "Hvac Cool"},
    {S::HvacNightPurge, 61459, "Hvac Night Purge"},
    {S::HvacPreCool, 61460, "Hvac PreCool"},
    {S::HvacOff, 61461, "Hvac Off"},
    {S::HvacTest, 61462, "Hvac Test"},
    {S::HvacEmergencyHeat, 61463, "Hvac Emergency Heat"},
    {S::HvacFanOnly, 61464, "Havc Fan Only"},
    {S::UnitDDC, 61357, "DDC"},
    {S::UnitDDF, 61358, "DDF"},
    {S::UnitDegF, 61359, "\xC2\xB0" "F"},
    {S::UnitDegC, 61360, "\xC2\xB0" "C"},
    {S::UnitDDFh, 61363, "DDF/h"},
    {S::UnitDDCh, 61364, "DDC/h"},
    {S::DiscardQuestion, 61294,
     "Closing the property sheet will cause all the changes to be discarded. Do you want to proceed ?."},
    {S::ClosingQuestion, 0, "One or more outputs are put to manual mode.Do you want to put them to auto mode?"},
    {S::SetpointQuestion, 0,
     "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?"},
    {S::InputsBanner, 0, "End of Inputs Page Summary"},
    {S::OutputsBanner, 0, "End of Outputs Page Summary"},
    {S::ZoneBanner, 0, "End of Zone Control Page Summary"},
    {S::Invalid, 0, "Invalid"},
    {S::StoreSetpointRecord, 0, "the set point knob's record"},
};

const Rows kFcu = {
    {S::ModelP2632DF, 61319, "P2632D_F"},
    {S::ModelP2632EGJ, 61320, "P2632E_G_J"},
    {S::ModelP2650K, 61523, "P2650K"},
    {S::ModelP2650, 61524, "P2650"},
    {S::NoFan, 61504, "No Fan"},
    {S::OneSpeed, 61505, "One Speed"},
    {S::TwoSpeed, 61506, "Two Speed"},
    {S::ThreeSpeed, 61507, "Three Speed"},
    {S::CoolMode, 61413, "Cool Mode"},
    {S::HeatMode, 61414, "Heat Mode"},
    {S::ChangeoverMode, 61415, "Changeover Mode"},
    {S::ModeNotUsed, 61416, "Not Used"},
    {S::Floating, 61425, "Floating"},
    {S::OneStage, 61426, "One Stage"},
    {S::TwoStage, 61428, "Two Stage"},
    {S::ThreeStage, 61427, "Three Stage"},
    {S::Reheat, 61336, "Reheat"},
    {S::FreeUse, 61417, "Free Use"},
    {S::RelNotUsed, 61418, "Rel Not Used"},
    {S::Relative, 61419, "Relative"},
    {S::NoKnob, 61420, "No Knob"},
    {S::NoFanSwitch, 61421, "No Fan Switch"},
    {S::ThreePositionSwitch, 61422, "Three Position Switch"},
    {S::FourPositionSwitch, 61423, "Four Position Switch"},
    {S::FivePositionSwitch, 61424, "Five Position Switch"},
    {S::Airflow, 61401, "Airflow"},
    {S::NoAirflow, 61354, "No Airflow"},
    {S::ContinuousMode, 61368, "Continuous Mode"},
    {S::AutoMode, 61369, "Auto Mode"},
    {S::BoolNo, 61361, "No"},
    {S::BoolYes, 61362, "Yes"},
    {S::InterlockEnabled, 61465, "Enabled"},
    {S::InterlockDisabled, 61466, "Disabled"},
    {S::LastWins, 61372, "Last  Wins"},
    {S::Normal, 61500, "Normal"},
    {S::Pressed, 61501, "Pressed"},
    {S::LevOff, 61433, "Fan Off"},
    {S::LevSpeed1, 61434, "Speed1"},
    {S::LevSpeed2, 61435, "Speed2"},
    {S::LevSpeed3, 61436, "Speed3"},
    {S::LevAuto, 61437, "Auto"},
    {S::RelayOff, 61383, "Relay Off"},
    {S::RelayOn, 61382, "Relay On"},
    {S::NoRelay, 61385, "No Relay"},
    {S::FanOff, 61407, "Fan Off"},
    {S::FanSpeedOne, 61408, "Fan Speed One"},
    {S::FanSpeedTwo, 61409, "Fan Speed Two"},
    {S::FanSpeedThree, 61410, "Fan Speed Three"},
    {S::FanAuto, 61411, "Fan Auto"},
    {S::FanNul, 61412, "Fan Nul"},
    {S::CtlManual, 61448, "Ctl Mode Manual"},
    {S::CtlFactory, 61449, "Ctl Mode Factory Set"},
    {S::HelpEqCtrl, 61509, "Configuring FCU2 Equipment Control"},
    {S::HelpFan, 61510, "Configuring FCU2 Fan"},
    {S::HelpInputs, 61511, "Configuring FCU2 Inputs"},
    {S::HelpMisc, 61512, "Configuring FCU2 Miscellaneous"},
    {S::HelpOutputs, 61513, "Configuring FCU2 Outputs"},
    {S::HelpPid, 61514, "Configuring FCU2 PID"},
    {S::HelpSwitching, 61515, "Configuring FCU2 Switching Levels"},
    {S::HelpWiring, 61516, "Configuring FCU2 Wiring"},
    {S::HelpZone, 61517, "Configuring FCU2 Zone Control"},
    {S::HelpCalibration, 61508, "FCU2 Calibration"},
    {S::HelpDiagnostics, 61518, "FCU2 Diagnostics"},
    {S::Invalid, 61502, "Invalid"},
    {S::ClosingQuestion, 61519, "One or more outputs are put to manual mode.Do you want to put them to auto mode?"},
    {S::Interlock1Changed, 61520,
     "The diagnostic screen configuration no longer holds good, as there was a change in the configuration. "
     "Possible reasons could be: \n1. Fan interlock was configured previously and the fan output has been "
     "unconfigured.\n2. Fan interlock option for the output 1 has been set and the fan is not put in manual "
     "mode.\nThe outptus will be put back to auto mode."},
    {S::Interlock2Changed, 61521,
     "The diagnostic screen configuration no longer holds good, as there was a change in the configuration. "
     "Possible reasons could be: \n1. Fan interlock was configured previously and the fan output has been "
     "unconfigured.\n2. Fan interlock option for the output 2 has been set and the fan is not put in manual "
     "mode.\nThe outptus will be put back to auto mode."},
    {S::SetpointQuestion, 61522,
     "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?"},
    {S::CapNotUsed, 61489, "Not Used"},
    {S::CapValveRuntime, 61490, "Valve Runtime"},
    {S::CapPwmPeriod, 61491, "PWM Period"},
    {S::CapMinStageOn, 61492, "Min Stage On Time"},
    {S::CapValvePwm, 61493, "Valve Run  / PWM Per"},
    {S::CapValveMinOn, 61494, "Valve Run /  Min On"},
    {S::CapPwmValve, 61495, "PWM Per / Valve Run"},
    {S::CapPwmMinOn, 61496, "PWM Per / Min St On"},
    {S::CapMinOnValve, 61497, "Min On / Valve Run"},
    {S::CapMinOnPwm, 61498, "Min St On / PWM Per"},
    {S::ReportTitle, 61325, "Configuration Summary for "},
    {S::OutputsTitle, 61326, "FCU Outputs"},
    {S::OutputsBanner, 61327, "End of Outputs Page Summary"},
    {S::InputsTitle, 61324, "FCU Inputs"},
    {S::SpaceTempSensorLabel, 61330, "Space Temperature Sensor"},
    {S::InputsBanner, 61331, "End of Inputs Page Summary"},
    {S::FanTitle, 61332, "FCU Fan Settings"},
    {S::FanBanner, 61333, "End of Fan Page Summary"},
    {S::PidTitle, 61334, "FCU Pid Settings"},
    {S::EqTitle, 61335, "FCU Equipment Control"},
    {S::MiscTitle, 61337, "FCU Miscellaneous Settings"},
    {S::SwitchTitle, 61338, "FCU Switching Levels"},
    {S::ZoneTitle, 61339, "FCU Zone Control Page Summary"},
    {S::ZoneBanner, 61341, "End of Zone Control Page Summary"},
    {S::SwitchBanner, 61344, "End of FCU Switching Levels Summary"},
    {S::MiscBanner, 61348, "End of FCU Miscellaneous Page Summary"},
    {S::PidBanner, 61349, "End of FCU PID Page Summary"},
    {S::EqBanner, 61350, "End of FCU Equipment Control Summary Page"},
};

// What the chilled-ceiling and hydronic modules share beyond the common rows.
const Rows kChcHyd = {
    {S::CoolMode, 61422, "Cool Mode"},
    {S::HeatMode, 61423, "Heat Mode"},
    {S::ChangeoverMode, 61420, "Changeover Mode"},
    {S::ModeNotUsed, 61421, "Not Used"},
    {S::Floating, 61324, "Floating"},
    {S::OneStage, 61325, "One Stage"},
    {S::TwoStage, 61326, "Two Stage"},
    {S::ThreeStage, 61327, "Three Stage"},
    {S::Relative, 61339, "Relative"},
    {S::NoKnob, 61341, "No Knob"},
    {S::LastWins, 61372, "Last Wins"},
    {S::Normal, 61490, "Normal"},
    {S::Pressed, 61491, "Pressed"},
    {S::LevOff, 61433, "Off"},
    {S::LevSpeed1, 61434, "Low"},
    {S::LevSpeed2, 61435, "Med"},
    {S::LevSpeed3, 61436, "High"},
    {S::LevAuto, 61437, "On"},
    {S::CtlManual, 61448, "Ctl Manual Mode"},
    {S::CtlFactory, 61449, "Ctl Mode Factory Test"},
    {S::CapNotUsed, 0, "Not Used"},
    {S::CapValveRuntime, 0, "Valve Runtime"},
    {S::CapPwmPeriod, 0, "PWM Period"},
    {S::CapMinStageOn, 0, "Min Stage On Time"},
    {S::CapValvePwm, 0, "Valve Run  / PWM Per"},
    {S::CapValveMinOn, 0, "Valve Run /  Min On"},
    {S::CapPwmValve, 0, "PWM Per / Valve Run"},
    {S::CapPwmMinOn, 0, "PWM Per / Min St On"},
    {S::CapMinOnValve, 0, "Min On / Valve Run"},
    {S::CapMinOnPwm, 0, "Min St On / PWM Per"},
};

const Rows kChc = {
    {S::CondensationProtection, 61492, "Condensation Protection"},
    {S::NoCondensationProtection, 61493, "No Condensation Protection"},
    {S::Condensation, 61498, "Condensation"},
    {S::NoCondensation, 61499, "No Condensation"},
    {S::ColdWater, 61496, "Cold Water"},
    {S::Ai2NotUsed, 61494, "Not Used"},
    {S::Humidity, 61497, "Humidity"},
    {S::Ai3NotUsed, 61495, "Not Used"},
    {S::HelpEqCtrl, 61511, "Configuring CHC Equipment Control"},
    {S::HelpInputs, 61512, "Configuring CHC Inputs"},
    {S::HelpMisc, 61513, "Configuring CHC Miscellaneous"},
    {S::HelpOutputs, 61514, "Configuring CHC Outputs"},
    {S::HelpPid, 61515, "Configuring CHC PID"},
    {S::HelpSwitching, 61516, "Configuring CHC Switching Levels"},
    {S::HelpWiring, 61518, "Configuring CHC Wiring"},
    {S::HelpZone, 61519, "Configuring CHC Zone Control"},
    {S::HelpCalibration, 0, "CHC Calibration"},
    {S::HelpDiagnostics, 61517, "CHC Diagnostics"},
    {S::ClosingQuestion, 61520, "One or more outputs are put to manual mode.Do you want to put them to auto mode?"},
    {S::SetpointQuestion, 61521,
     "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?"},
    {S::ReportTitle, 61508, "Configuration Summary for "},
    {S::OutputsTitle, 61330, "CHC Outputs Page Summary"},
    {S::OutputsBanner, 61427, "End of Outputs Page Summary"},
    {S::InputsTitle, 61509, "CHC Inputs Page Summary"},
    {S::EqTitle, 0, "CHC Equipment Control Page Summary"},
    {S::EqBanner, 0, "End of Equipment Control Page Summary"},
    {S::SwitchTitle, 0, "CHC Switching Levels Page Summary"},
    {S::SwitchBanner, 0, "End of CHC Switching Levels Page Summary"},
    {S::ZoneTitle, 61506, "CHC Zone Control Page Summary"},
    {S::ZoneBanner, 61507, "End of Zone Control Page Summary"},
    {S::PidTitle, 61331, "CHC PID Settings Summary"},
    {S::PidBanner, 61428, "End of PID Settings Summary"},
    {S::MiscTitle, 61487, "CHC Miscellaneous Settings Summary"},
    {S::MiscBanner, 61503, "End of CHC Miscellaneous Settings Summary"},
};

const Rows kHyd = {
    {S::ModelP2640A, 61319, "P2640A"},
    {S::ModelP2640B, 61320, "P2640B"},
    {S::HelpEqCtrl, 61499, "Configuring HYD2 Equipment Control"},
    {S::HelpInputs, 61500, "Configuring HYD2 Inputs"},
    {S::HelpMisc, 61501, "Configuring HYD2 Miscellaneous"},
    {S::HelpOutputs, 61502, "Configuring HYD2 Outputs"},
    {S::HelpPid, 61503, "Configuring HYD2 PID"},
    {S::HelpSwitching, 61504, "Configuring HYD2 Switching Levels"},
    {S::HelpWiring, 61506, "Configuring HYD2 Wiring"},
    {S::HelpZone, 61507, "Configuring HYD2 Zone Control"},
    {S::HelpCalibration, 0, "HYD2 Calibration"},
    {S::HelpDiagnostics, 61505, "HYD2 Diagnostics"},
    {S::ClosingQuestion, 61508, "One or more outputs are put to manual mode.Do you want to put them to auto mode?"},
    {S::SetpointQuestion, 61509,
     "Some of the setpoint values are exceeding the range. Do you want to put them to default value ?"},
    {S::ReportTitle, 61494, "Configuration Summary for "},
    {S::OutputsTitle, 61425, "Hydronic Outputs"},
    {S::OutputsBanner, 61426, "End of Outputs Page Summary"},
    {S::InputsTitle, 61330, "Hydronic Inputs"},
    {S::InputsBanner, 61354, "End of Inputs Page Summary"},
    {S::EqTitle, 0, "Hydronic Equipment Control "},
    {S::SwitchTitle, 0, "Hydronic Switching Levels Page Summary"},
    {S::SwitchBanner, 0, "End of Switching Levels Page Summary"},
    {S::ZoneTitle, 61493, "Hydronic Zone Control Page Summary"},
    {S::ZoneBanner, 61497, "End of Zone Control Page Summary"},
    {S::PidTitle, 61427, "Hydronic PID Settings"},
    {S::PidBanner, 61428, "End of PID Settings Page  Summary"},
    {S::MiscTitle, 61495, "Hydronic Miscellaneous Settings Page Summary"},
    {S::MiscBanner, 61486, "End of Miscellaneous Settings Page Summary"},
};

} // namespace

FamilyStrings::FamilyStrings(Model model) : m_model(model)
{
    std::vector<Rows> parts{kCommon};
    if (model == Model::Fcu)
        parts.push_back(kFcu);
    else
        parts.push_back(kChcHyd);
    if (model == Model::Chc)
        parts.push_back(kChc);
    if (model == Model::Hyd)
        parts.push_back(kHyd);
    // A later part's row replaces an earlier one of the same key.
    std::vector<std::pair<int, QString>> entries;
    QString texts[int(S::Count)];
    for (const Rows& part : parts)
        for (const Row& row : part) {
            const int k = int(row.key);
            m_ids[k] = row.id ? row.id : kUnnumberedBase + k;
            texts[k] = QString::fromUtf8(row.text);
        }
    for (int k = 0; k < int(S::Count); ++k)
        if (m_ids[k])
            entries.emplace_back(m_ids[k], texts[k]);
    m_table = std::make_unique<platform::StringTable>(entries);
}

FamilyStrings::~FamilyStrings() = default;

int FamilyStrings::Id(S key) const
{
    const int id = m_ids[int(key)];
    // A key without a text still names a string that loads as an empty text.
    return id ? id : kUnnumberedBase + int(key);
}

QString FamilyStrings::Text(S key) const
{
    return m_ids[int(key)] ? m_table->text(m_ids[int(key)]) : QString();
}

bool FamilyStrings::Has(S key) const
{
    return m_ids[int(key)] != 0;
}

const FamilyStrings& StringsOf(Model model)
{
    static const FamilyStrings fcu(Model::Fcu), chc(Model::Chc), hyd(Model::Hyd);
    return model == Model::Fcu ? fcu : model == Model::Chc ? chc : hyd;
}

} // namespace fancoil
