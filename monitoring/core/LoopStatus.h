#pragma once
// The VN36A's loop status as its loop monitor pages show it: the points of each control loop (0-5)
// and start/stop loop (1-8), and the texts of their status fields. The pages fetch; this decodes.
#include <QString>

#include <array>

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {

// The rows of a control loop's status, in the page's order (the manual occupancy has its own combo).
enum ControlLoopRow {
    EffectiveSetpoint, ControlSensor, ResetAmount, BypassRemaining, LoopControl, EffectiveOccupancy,
    ScheduledOccupancy, SensorOccupancy, SystemMode, DlcStatus, AuxStatus, StagesOrCommand,
    kControlLoopRows
};
enum StartStopRow {
    SSBypassRemaining, SSScheduledOccupancy, SSSystemMode, SSOutput, SSEffectiveOccupancy, SSSensorOccupancy,
    SSDlcStatus, SSLoopControl, kStartStopRows
};

// A loop's status NV and its manual occupancy input with that input's field.
struct LoopPoints {
    QString status;
    QString occupancy;
    QString occupancyField;
};
LoopPoints ControlLoopPoints(int loop);    // loop 0-5
LoopPoints StartStopLoopPoints(int loop);  // loop 1-8: nviManOcc_6 .. _13

// The unit texts of a control loop shown in a display unit (95: none): the set point's and sensor's,
// and the reset amount's difference unit.
struct LoopUnitTexts {
    QString unit;
    QString reset;
};
LoopUnitTexts ControlLoopUnitTexts(int displayUnit);

// kind 1 staged, 2 modulating; the sensor's unit as the device gives it and the shown unit.
std::array<QString, kControlLoopRows> ControlLoopTexts(const pluginkit::CConfigImage& status, int loop, int kind,
                                                        int sensorUnit, int displayUnit);
std::array<QString, kStartStopRows> StartStopTexts(const pluginkit::CConfigImage& status, int loop);

// "Invalid" for 65535, else the minutes with two decimals.
QString BypassText(unsigned minutes);

} // namespace monitoring
