#include "EnumLists.h"

#include <initializer_list>
#include <utility>

namespace fancoil {

namespace {

using Pairs = std::initializer_list<std::pair<S, int>>;

struct Definer {
    const FamilyStrings& strings;
    pluginkit::CEnumStringTable& table;
    void operator()(const char* list, Pairs pairs) const
    {
        for (const auto& [key, value] : pairs)
            table.AddEntry(QLatin1String(list), strings.Id(key), value);
    }
};

const Pairs kValveCount = {{S::TwoPipe, 1}, {S::FourPipe, 2}};
const Pairs kOutputMode = {{S::CoolMode, 0}, {S::HeatMode, 1}, {S::ChangeoverMode, 2}, {S::ModeNotUsed, -1}};
const Pairs kOutputType = {{S::Floating, 0}, {S::OneStage, 1}, {S::TwoStage, 2}, {S::ThreeStage, 3},
                           {S::Pwm, 4},      {S::Thermal, 5},  {S::FloatingMid, 6}};
const Pairs kFanType = {{S::NoFan, 0}, {S::OneSpeed, 1}, {S::TwoSpeed, 2}, {S::ThreeSpeed, 3}};
const Pairs kReheatType = {{S::Reheat, 0}, {S::FreeUse, 1}, {S::RelNotUsed, -1}};
const Pairs kTempSensor = {{S::SensorNo, 0}, {S::NtcLinearized, 1}, {S::SensorYes, 2}};
const Pairs kDisplay = {{S::LedOverride, 0}, {S::LedOccupancy, 1}, {S::LcdDisplay, 2}};
const Pairs kOverrideType = {{S::NoButton, 0}, {S::BypassUnoccupied, 1}, {S::Bypass, 2}};
const Pairs kValveDirection = {{S::Direct, 0}, {S::Reverse, 1}};
const Pairs kOverridePriority = {{S::LastWins, 0}, {S::NetworkWins, 1}};
const Pairs kOverrideButton = {{S::Normal, 0}, {S::Pressed, 1}};
const Pairs kLevDisc = {{S::LevOff, 0},    {S::LevSpeed1, 1}, {S::LevSpeed2, 2},
                        {S::LevSpeed3, 3}, {S::LevAuto, 4},   {S::LevNul, -1}};
const Pairs kOccupancy = {{S::OccNul, -1}, {S::Occupied, 0}, {S::Unoccupied, 1}, {S::OccBypass, 2}, {S::Standby, 3}};
const Pairs kCtlMode = {{S::CtlCool, 0},       {S::CtlHeat, 1},         {S::CtlPressurize, 2},
                        {S::CtlDepressurize, 3}, {S::CtlManual, 4},     {S::CtlFactory, 5},
                        {S::CtlFloatingOutSync, 6}, {S::CtlFanSwitchOff, 7}, {S::CtlStartUpWait, 8},
                        {S::CtlDisabled, -1}};
const Pairs kHvacMode = {{S::HvacNul, -1},     {S::HvacAuto, 0},       {S::HvacHeat, 1},
                         {S::HvacMorningWarmUp, 2}, {S::HvacCool, 3},  {S::HvacNightPurge, 4},
                         {S::HvacPreCool, 5},  {S::HvacOff, 6},        {S::HvacTest, 7},
                         {S::HvacEmergencyHeat, 8}, {S::HvacFanOnly, 9}};

const Pairs kFcuDi = {{S::WindowClosed, 0},     {S::OccupiedSensor, 1}, {S::Airflow, 2},  {S::ChangeoverCool, 3},
                      {S::WindowOpen, 4},       {S::UnoccupiedSensor, 5}, {S::NoAirflow, 6}, {S::ChangeoverHeat, 7},
                      {S::Movement, 8},         {S::NoMovement, 9},     {S::DiNotUsed, -1}};
const Pairs kChcDi = {{S::WindowClosed, 0},  {S::OccupiedSensor, 1}, {S::ChangeoverCool, 3}, {S::WindowOpen, 4},
                      {S::UnoccupiedSensor, 5}, {S::ChangeoverHeat, 7}, {S::Condensation, 8}, {S::NoCondensation, 9},
                      {S::Movement, 10},     {S::NoMovement, 11},    {S::ColdWater, 12},     {S::DiNotUsed, -1}};
const Pairs kChcAi2 = {{S::ColdWater, 0},     {S::WindowClosed, 1},     {S::OccupiedSensor, 2},
                       {S::ChangeoverCool, 4}, {S::WindowOpen, 5},      {S::UnoccupiedSensor, 6},
                       {S::ChangeoverHeat, 8}, {S::Condensation, 9},    {S::NoCondensation, 10},
                       {S::Movement, 11},      {S::NoMovement, 12},     {S::Ai2NotUsed, -1}};
const Pairs kChcAi3 = {{S::Humidity, 0}, {S::Ai3NotUsed, -1}};
const Pairs kHydDi = {{S::WindowClosed, 0},     {S::OccupiedSensor, 1}, {S::ChangeoverCool, 3},
                      {S::WindowOpen, 4},       {S::UnoccupiedSensor, 5}, {S::ChangeoverHeat, 7},
                      {S::Movement, 8},         {S::NoMovement, 9},     {S::DiNotUsed, -1}};
const Pairs kChcKnob = {{S::Relative, 0}, {S::AbsoluteMiddle, 2}, {S::NoKnob, 1}};

} // namespace

pluginkit::EnumTextLoader TextLoader(const Variant& variant)
{
    const FamilyStrings* strings = &variant.Strings();
    return [strings](int id) { return strings->TextOfId(id); };
}

void DefineConfigEnumLists(const Variant& variant, pluginkit::CEnumStringTable& table)
{
    const Definer add{variant.Strings(), table};
    switch (variant.model) {
    case Model::Fcu:
        add(lists::ModelType, {{S::ModelP2632DF, 0}, {S::ModelP2632EGJ, 1}, {S::ModelP2650K, 2}});
        add(lists::ValveCount, kValveCount);
        add(lists::FanType, kFanType);
        add(lists::OutputMode, kOutputMode);
        add(lists::OutputType, kOutputType);
        add(lists::ReheatType, kReheatType);
        add(lists::SetPntKnob, {{S::Relative, 0}, {S::NoKnob, 1}, {S::AbsoluteMiddle, 2}});
        add(lists::TempSensorType, kTempSensor);
        add(lists::DisplayType, kDisplay);
        add(lists::FanSwitchConfig, {{S::NoFanSwitch, 0},
                                     {S::ThreePositionSwitch, 1},
                                     {S::FourPositionSwitch, 2},
                                     {S::FivePositionSwitch, 3}});
        add(lists::DiInput, kFcuDi);
        add(lists::OverrideType, kOverrideType);
        add(lists::FanMode, {{S::ContinuousMode, 0}, {S::AutoMode, 1}});
        add(lists::Boolean, {{S::BoolNo, 0}, {S::BoolYes, 1}});
        add(lists::FanInterlock, {{S::InterlockEnabled, 0}, {S::InterlockDisabled, 1}});
        add(lists::ValveDirection, kValveDirection);
        add(lists::OverridePriority, kOverridePriority);
        break;
    case Model::Chc:
        add(lists::SafetyType, {{S::CondensationProtection, 1}, {S::NoCondensationProtection, 0}});
        add(lists::ValveCount, kValveCount);
        add(lists::OutputMode, kOutputMode);
        add(lists::OutputType, kOutputType);
        add(lists::SetPntKnob, kChcKnob);
        add(lists::TempSensorType, kTempSensor);
        add(lists::DisplayType, kDisplay);
        add(lists::DiInput, kChcDi);
        add(lists::Ai2Input, kChcAi2);
        add(lists::Ai3Input, kChcAi3);
        add(lists::OverrideType, kOverrideType);
        add(lists::ValveDirection, kValveDirection);
        add(lists::OverridePriority, kOverridePriority);
        break;
    case Model::Hyd:
        add(lists::ModelType, {{S::ModelP2640A, 1}, {S::ModelP2640B, 0}});
        add(lists::ValveCount, kValveCount);
        add(lists::OutputMode, kOutputMode);
        add(lists::OutputType, kOutputType);
        add(lists::SetPntKnob, kChcKnob);
        add(lists::TempSensorType, kTempSensor);
        add(lists::DisplayType, kDisplay);
        add(lists::DiInput, kHydDi);
        add(lists::OverrideType, kOverrideType);
        add(lists::ValveDirection, kValveDirection);
        add(lists::OverridePriority, kOverridePriority);
        break;
    }
}

void DefineDiagnosisEnumLists(const Variant& variant, pluginkit::CEnumStringTable& table)
{
    const Definer add{variant.Strings(), table};
    switch (variant.model) {
    case Model::Fcu:
        add(lists::DiInput, kFcuDi);
        add(lists::OutputMode, kOutputMode);
        add(lists::OverrideButton, kOverrideButton);
        add(lists::OutputType, kOutputType);
        add(lists::ReheatType, kReheatType);
        add(lists::LevDisc, kLevDisc);
        add(lists::OverrideType, kOverrideType);
        add(lists::FcuStatus, {{S::RelayOff, 0}, {S::RelayOn, 4}, {S::NoRelay, -1}});
        add(lists::RelayType, {{S::RelayOff, 1}, {S::RelayOn, 4}, {S::NoRelay, -1}});
        add(lists::FanSpeed, {{S::FanOff, 1},
                              {S::FanSpeedOne, 2},
                              {S::FanSpeedTwo, 3},
                              {S::FanSpeedThree, 5},
                              {S::FanAuto, -2},
                              {S::FanNul, -1}});
        add(lists::FanType, kFanType);
        add(lists::Occupancy, kOccupancy);
        add(lists::CtlMode, kCtlMode);
        add(lists::HvacMode, kHvacMode);
        add(lists::DisplayType, kDisplay);
        break;
    case Model::Chc:
        add(lists::DiInput, kChcDi);
        add(lists::Ai2Input, kChcAi2);
        add(lists::Ai3Input, kChcAi3);
        add(lists::OutputMode, kOutputMode);
        add(lists::OutputType, kOutputType);
        add(lists::OverrideButton, kOverrideButton);
        add(lists::CondensationState, {{S::NoCondensation, 1}, {S::Condensation, 0}});
        add(lists::LevDisc, kLevDisc);
        add(lists::OverrideType, kOverrideType);
        add(lists::Occupancy, kOccupancy);
        add(lists::CtlMode, kCtlMode);
        add(lists::HvacMode, kHvacMode);
        break;
    case Model::Hyd:
        add(lists::DiInput, kHydDi);
        add(lists::OutputMode, kOutputMode);
        add(lists::OutputType, kOutputType);
        add(lists::OverrideButton, kOverrideButton);
        add(lists::LevDisc, kLevDisc);
        add(lists::OverrideType, kOverrideType);
        add(lists::Occupancy, kOccupancy);
        add(lists::CtlMode, kCtlMode);
        add(lists::HvacMode, kHvacMode);
        break;
    }
}

} // namespace fancoil
