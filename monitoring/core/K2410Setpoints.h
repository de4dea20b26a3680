#pragma once
// The K2410 set point and override page without its window: the six occupancy set points in whole
// degrees of the display unit with the rules that keep them apart and inside the range stops, what
// the page reads of the thermostat (its tab's NVs and the range stops of "nciConfigPts") and what
// Apply writes back.
//
//     monitoring::K2410SetpointModel model(metric);
//     model.value[monitoring::kCO] = 71;
//     for (const monitoring::SetpointWarning& w : model.ApplyRule(monitoring::kCO).warnings)
//         ... show w.textId in w.staticId for three seconds, highlight w.cause
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace pluginkit {
class CEnumStringTable;
}

namespace monitoring {

class PointAccess;

// The set points by their number (the order of "last changed").
enum SetpointNumber { kCU = 0, kCS, kCO, kHU, kHS, kHO, kSetpointCount };

// The dialog items of a set point: its edit, spin, unit label and warning static, and its field of
// "nciSetpoints".
struct SetpointItems {
    int edit, spin, unit, warning;
    const char* field;
};
const SetpointItems& ItemsOf(int setpoint);
// The range stops' read-only edits, unit labels and warning statics.
inline constexpr int kMinHeatOccEdit = 2071, kMinHeatOccUnit = 2074, kMinHeatOccWarning = 2073;
inline constexpr int kMaxCoolOccEdit = 2075, kMaxCoolOccUnit = 2078, kMaxCoolOccWarning = 2077;

struct SetpointLimits {
    int coolMin, coolMax, heatUnoccupiedMin, heatMin, heatMax;
    static SetpointLimits Of(bool metric);
};

// A rule's correction: the text in the set point's warning static, and the item that caused it.
struct SetpointWarning {
    int setpoint;
    int textId;
    int staticId;
    int cause;
};

class K2410SetpointModel {
public:
    explicit K2410SetpointModel(bool metric);

    bool metric;
    SetpointLimits limits;
    std::array<int, kSetpointCount> value{};
    int maxCoolOccupied; // range stops
    int minHeatOccupied;

    struct Outcome {
        std::vector<SetpointWarning> warnings; // in the order raised
        bool cleared = false;                  // the set point's highlight flag is cleared
    };
    // The rule of the set point, on the value it holds now; the other set points as they stand.
    Outcome ApplyRule(int setpoint);
};

// Whether the set-point edit is drawn highlighted: it caused the last correction and a flag of a
// set point it limits is set.
bool IsHighlighted(int editId, int highlightedItem, const std::array<bool, kSetpointCount>& flags);

// Degrees F to C ((v - 32) x 0.5555556) and back (v x 1.8 + 32); a difference without the 32.
float ConvertDegrees(float value, bool toCelsius, bool difference);
// Hundredths of a degree C as the page shows them: "%.1f" of the display unit, its integer part.
int SetpointFromRaw(std::uint16_t raw, bool metric);
// Whole degrees of the display unit as hundredths of a degree C, cut toward zero.
std::uint16_t SetpointToRaw(int value, bool metric);
// The fan switch's value of "nviFanAuto": 1 (AUTO) for state 1 with a value of 2 to 201, else 0.
int FanSwitchValue(int state, int value);
// A range stop of "nciConfigPts" (whole degrees F) in the display unit; the minimum heat stop is at
// least 40 in degrees F.
int RangeStopFromDevice(int degreesF, bool metric, bool minimumHeat);

// The four override lists of the library's table, filled once per table.
void DefineOverrideLists(pluginkit::CEnumStringTable& table);
QString ManualOccList();
QString SystemSwitchList();
QString FanSwitchList();
QString DisableDelaysList();

struct OverrideTexts {
    QString manualOcc, systemSwitch, fanSwitch, disableDelays;
};

// The set points and overrides from the tab's fetched values; false when an NV is missing from the
// tab or cannot be decoded (what was read before it is kept).
bool ReadSetpointValues(const QList<MonitorNVInfo>& entries, int controllerType, const pluginkit::CEnumStringTable& table,
                        K2410SetpointModel& model, OverrideTexts& texts);

// The range stops from the thermostat's "nciConfigPts" by file transfer; the message ids to tell
// (none when read). With the data read, the stops are taken even when the claim could not be
// released.
QList<int> ReadRangeStops(const ControllerData& controller, K2410SetpointModel& model);

// What Apply writes: every image is made first; a missing NV entry or an image that cannot be made
// sends nothing and gives message 62. Each is then sent in turn (a failed send is told by its
// message and the rest still go); "nciSetpoints" goes into the project after a good send, in one store
// whose refusal is told among the failures.
struct WriteBackResult {
    bool made = false;    // false: message 62, nothing sent
    QStringList failures; // the sends' messages, in order
};
enum class WriteBackScope { All, DelayRequestOnly };
WriteBackResult WriteSetpointValues(PointAccess& access, QList<MonitorNVInfo>& entries, const ControllerData& controller,
                                    const pluginkit::CEnumStringTable& table, const K2410SetpointModel& model,
                                    const OverrideTexts& texts, WriteBackScope scope = WriteBackScope::All);

} // namespace monitoring
