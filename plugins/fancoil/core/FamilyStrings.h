#pragma once
// The string tables of the three modules. The family's code names a text by its key; each module's
// table gives the key its string id and its text (the ids differ between the modules where their
// string tables differ, and a few texts differ in their blanks). Enumeration lists and combo boxes go
// by id, as the modules' resources did; a text the modules never numbered gets an id of its own.
#include "StringTable.h"

#include <QString>

#include <memory>

namespace fancoil {

enum class Model { Fcu, Chc, Hyd };

enum class S : int {
    // Models and system
    ModelP2632DF, ModelP2632EGJ, ModelP2650K, ModelP2650, ModelP2640A, ModelP2640B,
    TwoPipe, FourPipe, CondensationProtection, NoCondensationProtection,
    // Fan, output modes and types, relay 4
    NoFan, OneSpeed, TwoSpeed, ThreeSpeed,
    CoolMode, HeatMode, ChangeoverMode, ModeNotUsed,
    Floating, OneStage, TwoStage, ThreeStage, Pwm, Thermal, FloatingMid,
    Reheat, FreeUse, RelNotUsed,
    // Wall module and inputs
    Relative, NoKnob, AbsoluteMiddle,
    SensorNo, NtcLinearized, SensorYes,
    LedOverride, LedOccupancy, LcdDisplay,
    NoFanSwitch, ThreePositionSwitch, FourPositionSwitch, FivePositionSwitch,
    WindowClosed, OccupiedSensor, Airflow, ChangeoverCool, WindowOpen, UnoccupiedSensor, NoAirflow,
    ChangeoverHeat, Movement, NoMovement, Condensation, NoCondensation, ColdWater, DiNotUsed,
    Ai2NotUsed, Humidity, Ai3NotUsed,
    NoButton, BypassUnoccupied, Bypass,
    ContinuousMode, AutoMode, BoolNo, BoolYes, InterlockEnabled, InterlockDisabled,
    Direct, Reverse, LastWins, NetworkWins,
    // Diagnosis lists
    Normal, Pressed,
    LevOff, LevSpeed1, LevSpeed2, LevSpeed3, LevAuto, LevNul,
    RelayOff, RelayOn, NoRelay,
    FanOff, FanSpeedOne, FanSpeedTwo, FanSpeedThree, FanAuto, FanNul,
    OccNul, Occupied, Unoccupied, OccBypass, Standby,
    CtlCool, CtlHeat, CtlPressurize, CtlDepressurize, CtlManual, CtlFactory, CtlFloatingOutSync,
    CtlFanSwitchOff, CtlStartUpWait, CtlDisabled,
    HvacNul, HvacAuto, HvacHeat, HvacMorningWarmUp, HvacCool, HvacNightPurge, HvacPreCool, HvacOff,
    HvacTest, HvacEmergencyHeat, HvacFanOnly,
    // Units
    UnitDDC, UnitDDF, UnitDegF, UnitDegC, UnitDDFh, UnitDDCh,
    // Sheet, help and messages
    DiscardQuestion,
    HelpOutputs, HelpInputs, HelpEqCtrl, HelpFan, HelpSwitching, HelpZone, HelpMisc, HelpPid, HelpWiring,
    HelpCalibration, HelpDiagnostics,
    SetpointQuestion, Invalid, ClosingQuestion, Interlock1Changed, Interlock2Changed,
    // Cycle-time captions of the Equipment Control page
    CapNotUsed, CapValveRuntime, CapPwmPeriod, CapMinStageOn, CapValvePwm, CapValveMinOn, CapPwmValve,
    CapPwmMinOn, CapMinOnValve, CapMinOnPwm,
    // Report titles and banners
    ReportTitle, OutputsTitle, OutputsBanner, InputsTitle, InputsBanner, SpaceTempSensorLabel,
    EqTitle, EqBanner, FanTitle, FanBanner, SwitchTitle, SwitchBanner, ZoneTitle, ZoneBanner,
    MiscTitle, MiscBanner, PidTitle, PidBanner,
    // What a refused store names
    StoreSetpointRecord,
    Count
};

class FamilyStrings {
public:
    explicit FamilyStrings(Model model);
    ~FamilyStrings();
    FamilyStrings(const FamilyStrings&) = delete;
    FamilyStrings& operator=(const FamilyStrings&) = delete;

    Model ModelOf() const { return m_model; }
    // The key's string id in this module; every key has one.
    int Id(S key) const;
    // The key's text; empty for a key this module has no text for.
    QString Text(S key) const;
    QString TextOfId(int id) const { return m_table->text(id); }
    bool Has(S key) const;
    const platform::StringTable& Table() const { return *m_table; }
    // 1 when the text equals the string of that id exactly.
    int MatchesStringId(int id, const QString& text) const { return TextOfId(id) == text ? 1 : 0; }
    bool Is(const QString& text, S key) const { return Has(key) && Text(key) == text; }

private:
    Model m_model;
    std::unique_ptr<platform::StringTable> m_table;
    int m_ids[int(S::Count)] = {};
};

// The tables of the three modules, made once.
const FamilyStrings& StringsOf(Model model);

} // namespace fancoil
