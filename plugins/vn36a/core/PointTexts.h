#pragma once
// What the building manager's point codes name and how the pages show them: the kinds of its own
// points, the fixed texts, the suffixes of a control loop's outputs by the loop's type, the list types
// of the local point lists with the kinds a chosen text is matched against, and the keywords by which
// a page asks the catalogue for the points other controllers may serve.
//
//     const char* suffix = vn36a::StageSuffix(loopType, outputKind, stage);   // "_FAN", or null
//     for (int k : vn36a::MatchedKinds(listType)) ...                        // kind::DigitalInput, ...
// The kinds themselves are in PointCodes.h.
#include "PointCodes.h"

#include <QString>

#include <span>

namespace vn36a {

inline const QString kUnconfiguredPoint = QStringLiteral("UNCONFIGURED");
inline const QString kNetworkOdAirTemp = QStringLiteral("Network  OD Air Temp");
inline const QString kNetworkOdHumidity = QStringLiteral("Network OD Humidity");
// After a start/stop loop's or a logic function's name.
inline const QString kOutputSuffix = QStringLiteral("_OUT");
inline const QString kModulatingSuffix = QStringLiteral("_MODOUT");

inline constexpr int kLoopStages = 6;
inline constexpr int kAuxiliaryStage = 5;

// The suffix of stage 0-5 of a loop of that type (0 none, 1-4 modulating types, kHeatCoolLoop,
// kHeatPumpLoop) and output kind (0 modulating, 1 staged); null where the stage has none.
const char* StageSuffix(int loopType, int outputKind, int stage);
// The stage a suffix names whatever the loop's type ("_COMP1", "_HEAT1" and "_OUT1" stage 1; "_FAN"
// and "_AUXOUT" 5); -1 for none. Letter case counts.
int StageOfSuffix(const QString& suffix);
// Stage 1-5 of a configured loop of a staged type or kind, or its auxiliary stage: an on/off value.
bool IsOnOffLoopOutput(int loopType, int outputKind, int stage);

// The list types of a local point list.
namespace list {
inline constexpr int AnalogInputs = 0;
inline constexpr int DigitalInputs = 1;
inline constexpr int AnalogOutputs = 2;
inline constexpr int OnOffOutputs = 3;
inline constexpr int OnOffSources = 4;
inline constexpr int AnalogSources = 5;
inline constexpr int ModulatingOutputs = 6;
inline constexpr int AnalogSourcesWithOdTemp = 7;
inline constexpr int AnalogSourcesWithOdHumidity = 8;
inline constexpr int AnalogSourcesWithBoth = 9;
inline constexpr int kCount = 10;
} // namespace list

// The kinds a text chosen in a list of that type is matched against, in order; none outside 0-9.
std::span<const int> MatchedKinds(int listType);
// The list types that offer analog sources (5, 7, 8 and 9).
bool IsAnalogSourceList(int listType);

// A point another controller may serve, by its use.
namespace keyword {
inline constexpr const char* FtloopMain = "FTLOOP_MAIN";
inline constexpr const char* FtloopRecovery = "FTLOOP_RECOVERY";
inline constexpr const char* FtloopReset = "FTLOOP_RESET";
inline constexpr const char* FtloopSysSwitch = "FTLOOP_SYSSWITCH";
inline constexpr const char* FtloopMod = "FTLOOP_MOD";
inline constexpr const char* FtloopStage = "FTLOOP_STAGE";
inline constexpr const char* FtloopAux = "FTLOOP_AUX";
// In place of the stage and auxiliary keywords for a controller that is no remote I/O module.
inline constexpr const char* FtloopDigOut = "FTLOOP_DIG_OUT";
inline constexpr const char* Occupancy = "OCCUPANCY";
inline constexpr const char* Bypass = "BYPASS";
inline constexpr const char* SsloopOut = "SSLOOP_OUT";
inline constexpr const char* SsloopOff = "SSLOOP_OFF";
inline constexpr const char* LogicAnalog = "LOGIC_ANALOG";
inline constexpr const char* LogicDigital = "LOGIC_DIGITAL";
inline constexpr const char* AlarmAnnunOutput = "ALARMANNUNOUTPUT";
inline constexpr const char* AlarmAnnunSilence = "ALARMANNUNSILENCE";
inline constexpr const char* AlarmAnalog = "ALARM_ANALOG";
inline constexpr const char* AlarmDigital = "ALARM_DIGITAL";
inline constexpr const char* Trend = "TREND";
inline constexpr const char* Runtime = "RUNTIME";
inline constexpr const char* DlcOverride = "DLCOVERRIDE";
} // namespace keyword

} // namespace vn36a
