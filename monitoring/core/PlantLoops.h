#pragma once
// The VN36C's loop status as its loop monitor pages show it: the points of start/stop loop n (1-8),
// logic loop i (0-31) and flexible control loop m (0-9), and the texts of their status fields. A state
// reads as its name where the catalogue names it, else as its number; an on/off field as "On"/"Off".
#include "LoopStatus.h"

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {

struct FlexibleLoopConfig;

// "nvoStStpStatus_<n - 1>", "nviManOcc_<n + 9>" with field "nviManOcc<n + 10>".
LoopPoints PlantStartStopPoints(int loop);
std::array<QString, kStartStopRows> PlantStartStopTexts(const pluginkit::CConfigImage& status, int loop);

// Logic loop i's "nvoLLStatus_<i>"; its fields end in i.
QString PlantLogicStatusNV(int loop);
struct PlantLogicTexts {
    QString loopControl;
    QString digitalOutput;
    QString analogOutput;
};
// The analog output converted from the unit the device gives it in to the display unit.
PlantLogicTexts PlantLogicStatusTexts(const pluginkit::CConfigImage& status, int loop, int sourceUnit, int displayUnit);
// The rows of a flexible control loop's status in the page's order (the manual occupancy has its
// own combo); its sixteen stages are counted apart: primary output stages 1-4, then those of
// sequences 1 to 3.
enum FlexibleLoopRow {
    FLEffectiveSetpoint, FLControlSensor, FLResetAmount, FLBypassRemaining, FLEffectiveOccupancy,
    FLScheduledOccupancy, FLSensorOccupancy, FLLoopControl, FLSystemMode, FLDlcStatus, FLPrimaryCommand,
    FLSeq1Command, FLSeq2Command, FLSeq3Command, FLAuxStatus, kFlexibleLoopRows
};
inline constexpr int kFlexibleLoopStages = 16;
inline constexpr int kFlexibleLoopSequences = 4;

struct FlexibleLoopTexts {
    std::array<QString, kFlexibleLoopRows> rows;
    std::array<QString, kFlexibleLoopStages> stages;
};

// "nvoFTStatus_<m>", "nviManOcc_<m>" with field "nviManOcc<m + 1>".
LoopPoints PlantControlLoopPoints(int loop);
// The status in the page's texts: the set point and sensor converted from the sensor's unit to the
// display unit, the reset amount as a difference, each with the display unit's decimals; the bypass
// minutes with two decimals, the commands with three ("Invalid" for the device's no-value marks).
FlexibleLoopTexts PlantControlLoopTexts(const pluginkit::CConfigImage& status, int loop, int sensorUnit,
                                        int displayUnit);

// What a loop's configuration leaves out: a stage without its digital output; a sequence's command
// when the sequence drives stages or has no analog output; the auxiliary output when not set.
struct FlexibleLoopUnconfigured {
    std::array<bool, kFlexibleLoopStages> stage{};
    std::array<bool, kFlexibleLoopSequences> command{};
    bool auxiliary = false;
};
FlexibleLoopUnconfigured UnconfiguredOf(const FlexibleLoopConfig& config);

// A status field as the VN36C's loop pages show it, by its catalogue kind: a state by its name, an
// on/off bit as "On"/"Off", a number in the view's unit and decimals, "Invalid" for the no-value marks.
// Empty for a field the catalogue lacks.
QString PlantValueText(const pluginkit::CConfigImage& image, const QString& field, int sensorUnit = 95,
                       int displayUnit = 95, bool asDifference = false);

// The state name of a bit field or byte enumeration; its number where the catalogue names none.
QString StateName(const pluginkit::CConfigImage& image, const QString& field);
// "On" for a set bit field or a non-zero byte, else "Off".
QString OnOffText(const pluginkit::CConfigImage& image, const QString& field);

} // namespace monitoring
