#pragma once
// The set points of the M5100 and their limits, dead bands, offsets, minimum times and bypass time.
// The device keeps temperatures in degrees C (hundredths, the DLC bump in quarters) and differences
// in whole degrees F; the values here are in the project's units, as the page shows them.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pluginkit {
class CImageSet;
}

namespace m5100 {

// The drop-down lists of the page and the string ids of their entries in each unit system.
enum class SetpointList { Bypass, DeadBand, TodOffset, InterStage, SensorOffset, DlcBump };
std::vector<int> ListEntries(SetpointList list, bool metric);

// Set points are entered between these (10-35 degrees C, 50-95 degrees F).
struct SetpointRange {
    float minimum;
    float maximum;
};
SetpointRange SetpointLimits(bool metric);

// To one decimal as the page shows a converted set point: the hundredths digit above 5 rounds up,
// else it is dropped (69.998 shows 70.0).
float RoundToTenth(float value);
// A converted offset to whole degrees F: up when the fraction is above one half, else down.
int RoundOffset(float value);
// The sensor offset code: 0-3 for 0 to +3 degrees F, 4-6 for -1 to -3.
int SensorOffsetDegrees(int code);
int SensorOffsetCode(int degrees);

struct Setpoints {
    // The six set points and limits, in the project's units.
    float heatOcc = 0, heatUnocc = 0, coolOcc = 0, coolUnocc = 0, maxHeat = 0, minCool = 0;
    int minOnTime = 0, minHeatOffTime = 0, minCompOffTime = 0;
    // The lists' texts; empty when the stored value lies outside the list's range.
    QString dlcBump, deadBand, sensorOffset, interStage, todOffset, bypassTime;

    // Fills everything from the images.
    void Read(pluginkit::CImageSet& images, bool metric);
    // Writes everything back; a list still showing what was read writes the stored value as it was
    // read. False when a field could not be written.
    bool Write(pluginkit::CImageSet& images, bool metric) const;

    // What was read, for the lists the user leaves alone.
    struct Stored {
        std::uint16_t bypass = 0;
        std::uint8_t dlcBump = 0;
        short deadBand = 0, todOffset = 0, interStage = 0, sensorCode = 0;
        QString dlcText, deadBandText, sensorText, interStageText, todText;
    } stored;
};

// The order the set points must keep: heating unoccupied < heating occupied < cooling occupied <
// cooling unoccupied. The first rule broken, with its message and the set point to correct.
enum class SetpointField { HeatOcc, HeatUnocc, CoolOcc, CoolUnocc };
struct OrderFault {
    int stringId;
    SetpointField field;
};
std::optional<OrderFault> CheckOrder(const Setpoints& values);

} // namespace m5100
