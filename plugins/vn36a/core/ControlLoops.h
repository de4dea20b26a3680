#pragma once
// The six control loops of the building manager as the Control Loops page and its dialogs edit them:
// per loop its schedule, type and output kind, and the records of its parameters, recovery, demand
// limit, set points and points. Read from the images when the page opens (the test screen reads the
// types alone), edited in place, written back when the sheet is accepted: only loops marked changed,
// and of a loop's records only those marked changed.
//
//     vn36a::ControlLoops loops;
//     vn36a::ReadLoopAssignments(context, images, loops);
//     loops[1].type = vn36a::looptype::PidSlow;
//     loops[1].changed = true;
//     vn36a::ApplyThermostatDefaults(loops);
//     vn36a::WriteLoopConfiguration(context, images, loops);   // then the images stored
#include "PointTables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace pluginkit {
class CImageSet;
}

namespace vn36a {

class CHmrContext;

// The loop type of "Type" in a control loop's configuration.
namespace looptype = models::vn36a::looptype;

bool IsFlexibleLoop(int type);
bool IsThermostatLoop(int type);
bool IsFastLoop(int type);
// The point kind a loop's outputs are asked for: "FTLOOP_MOD" for a flexible loop with a modulating
// output, else "FTLOOP_STAGE".
QString LoopOutputKeyword(int type, int modStage);

// The schedule index of a loop that follows none.
inline constexpr int kNoSchedule = 8;
inline constexpr int kLoopPoints = 10;
// The ten points of a loop in record order.
enum LoopPoint {
    MainSensor, BypassSensor, ResetSensor, RecoverySensor, OccupancySensor, Output1, Output2, Output3, Output4,
    AuxiliaryOutput
};
inline constexpr int kFirstOutput = Output1;

// The loop's disable input: a local point code, or a remote point by its text.
struct SwitchPoint {
    std::uint16_t code = 0;
    QString name;
    std::uint8_t remote = 0;
    bool operator==(const SwitchPoint&) const = default;
};

struct FlexLoopParameters {
    float throttlingRange = 0, integralGain = 0, derivativeGain = 0;
    std::uint8_t auxOutput = 0, minOnTime = 0, minOffTime = 0, directReverse = 0, zeroFifty = 0, disableInput = 0;
    SwitchPoint edited, stored;
    bool loaded = false;
    std::uint8_t overridePriority = 0;
    bool changed = false;
};

struct ThermostatParameters {
    std::uint8_t auxOutput = 0, minOnTime = 0, minOffTime = 0, overridePriority = 0, reversingValve = 0;
    // Cycles per hour less 2.
    std::uint8_t heatCycles = 0, coolCycles = 0;
    std::uint8_t fanOnOff = 0, disableInput = 0;
    SwitchPoint edited, stored;
    bool loaded = false, changed = false;
};

struct FlexLoopRecovery {
    float maxRamp = 0, minRamp = 0, maxRampSensor = 0, minRampSensor = 0, setbackRamp = 0;
    bool loaded = false, changed = false;
};

struct ThermostatRecovery {
    float heatMaxRamp = 0, heatMinRamp = 0, heatMaxRampSensor = 0, heatMinRampSensor = 0, heatSetbackRamp = 0;
    float coolMaxRamp = 0, coolMinRamp = 0, coolMaxRampSensor = 0, coolMinRampSensor = 0, coolSetbackRamp = 0;
    bool loaded = false, changed = false;
};

struct LoopDlcSettings {
    float bump = 0;
    std::uint8_t load = 0; // 0 none, 1-34
    bool loaded = false, changed = false;
};

struct FlexLoopSetpoints {
    float maxResetSensor = 0, zeroResetSensor = 0, maxResetAmount = 0, bypassTime = 0;
    float unoccupied = 0, standby = 0, occupied = 0;
    std::uint16_t offWhenUnoccupied = 0;
    bool loaded = false, changed = false;
};

// Set points in degrees C.
struct ThermostatSetpoints {
    float heatMaxResetSensor = 0, heatZeroResetSensor = 0, heatMaxResetAmount = 0;
    float coolMaxResetSensor = 0, coolZeroResetSensor = 0, coolMaxResetAmount = 0;
    std::int32_t bypassTime = 0;
    float occupiedHeat = 0, standbyHeat = 0, unoccupiedHeat = 0;
    float occupiedCool = 0, standbyCool = 0, unoccupiedCool = 0;
    bool loaded = false, changed = false;
};

// The ten points as edited and as stored: a remote point by its text ("controller:point").
struct LoopIOPoints {
    std::array<QString, kLoopPoints> editedName, storedName;
    std::array<std::uint8_t, kLoopPoints> editedRemote{}, storedRemote{};
    std::array<std::uint16_t, kLoopPoints> editedCode{}, storedCode{};
    bool loaded = false, changed = false;
    std::uint8_t controlUnit = 95, recoveryUnit = 95, resetUnit = 95;
};

// The groups of thermostat defaults, each with its snapshot of the loop type.
enum DefaultGroup { RecoveryDefaults, SetpointDefaults, DlcDefaults, ParameterDefaults, kDefaultGroups };

struct ControlLoop {
    std::uint16_t schedule = kNoSchedule;
    std::uint16_t type = looptype::Unconfigured;
    QString outputKeyword;
    std::array<std::uint16_t, kDefaultGroups> snapshots{};
    std::uint16_t modStage = 0;       // a flexible loop's output: 0 modulating, 1 staged
    std::uint16_t thermostatKind = 0; // 0 standard, 1 heat pump
    std::uint32_t readType = 0;       // the type as read
    bool changed = false;

    FlexLoopParameters flexParameters;
    ThermostatParameters thermostatParameters;
    FlexLoopRecovery flexRecovery;
    ThermostatRecovery thermostatRecovery;
    LoopDlcSettings dlc;
    FlexLoopSetpoints flexSetpoints;
    ThermostatSetpoints thermostatSetpoints;
    LoopIOPoints io;
};
using ControlLoops = std::array<ControlLoop, models::vn36a::kControlLoops>;

// "FTLoop_<i>" of the schedule assignment (0 none, else schedule index + 15), "Type" and "ModStage"
// of each loop's configuration and its disable input. A type outside 0-6 is kept as read.
void ReadLoopAssignments(CHmrContext& context, pluginkit::CImageSet& images, ControlLoops& loops);
// "SysOff" of loop n (1-6), and the text of the remote point stored for it; false, the point left,
// when the image lacks the field.
bool ReadSystemSwitchPoint(CHmrContext& context, pluginkit::CImageSet& images, int n, SwitchPoint& point);

// The loop into the shared tables the other pages read: its type and output kind (the type alone for
// an unconfigured loop), and the unit texts of its control input (a remote input by its unit code, a
// local input, loop output or logic output as that point's; any other point leaves them).
void PublishLoopSummary(CHmrContext& context, int loopIndex, const ControlLoop& loop);
void PublishControlSensorUnit(CHmrContext& context, int loopIndex, const LoopIOPoints& points);

// The remote-point usage and the point kind of each of a loop's points (loop number n from 1).
QString LoopPointUsage(LoopPoint point, int n);
QString LoopPointKind(LoopPoint point, bool firstOutputModulating);
// The keyword the Remote Point dialog offers a point's candidates by.
QString LoopPointDialogKeyword(LoopPoint point, bool firstOutputModulating);
QString SystemSwitchUsage(int n);

// A loop's points as its configuration stores them, with the text of each remote one; the control
// unit also goes into the shared table of the loops' control units. The record comes back loaded.
LoopIOPoints ReadLoopIO(CHmrContext& context, pluginkit::CImageSet& images, int loopIndex, bool firstOutputModulating);

// Frees an output the page clears: a local analog or digital output its in-use flag, a remote one its
// place among the outputs newly given to other controllers.
void ReleaseLoopPoint(CHmrContext& context, std::uint16_t code, const QString& name);
void ReleaseRemoteOutput(CHmrContext& context, const QString& text);

// The records of a loop that became a thermostat since their snapshot, filled with the thermostat's
// defaults and marked changed; every snapshot then takes the loop's type.
void ApplyThermostatDefaults(ControlLoops& loops);
inline constexpr float kThermostatDlcBump = 1.67f;

inline const QString kParametersNotWritten =
    QStringLiteral("Remote point selected in Control Loop Parameters Configuration not written to database");
inline const QString kPointsNotWritten =
    QStringLiteral("Some remote point selections made in Control Loop I/O Configuration not written to database");
// The loops into the images (not stored), the remote points they use assigned and released, and the
// loops' unit record. A refused remote point is told, clears the sheet's page-valid mark (through
// pageInvalid) and leaves its stored slot cleared for the next accept. 1.
int WriteLoopConfiguration(CHmrContext& context, pluginkit::CImageSet& images, ControlLoops& loops,
                           const std::function<void()>& pageInvalid = {});
// Record 109: per loop "name~measure~british~metric~native" from the shared unit texts.
bool WriteLoopUnitRecords(CHmrContext& context);

} // namespace vn36a
