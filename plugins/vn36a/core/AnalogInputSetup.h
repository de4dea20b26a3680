#pragma once
// The building manager's eight analog inputs as the "Analog Inputs" page keeps them: the ranges, roles
// and speeds of "Analog_Input_Config", the sensor each input takes (the project's sensor names
// table) and the units record of the inputs; and the page's rules: which sensors a kind offers, the
// limits of the input range, the unit labels beside the ranges and which controls a kind and sensor
// enable. Names, kinds, speeds and units are the shared tables (PointTables.h, PointUnits.h).
//
//     vn36a::ai::AnalogInputSetup setup;
//     vn36a::ai::ReadInputConfig(context, context.FV("Analog_Input_Config"), setup);
//     if (auto failure = vn36a::ai::CheckInputRange(kind, sensor, low, high))
//         platform::MessageBox(vn36a::ai::RangeMessage(*failure));
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

namespace ai {

inline constexpr int kInputs = models::vn36a::kAnalogInputs;
inline const QString kUnconfiguredSensor = QStringLiteral("UNCONFIGURED");
inline const QString kCustomSensor = QStringLiteral("CUSTOM");
// The units text of a unit that is the project's default of its measure starts with the mark.
inline const QString kDefaultMark = QStringLiteral("[default] ");
// The ids of the two input range fields, which a failed range check focuses.
inline constexpr int IDC_INPUT_LOW = 1219;
inline constexpr int IDC_INPUT_HIGH = 1221;

// The page's kinds, in the list's order.
QStringList Kinds();

enum Role : short { NoRole = 0, OutdoorAirTemperature = 1, OutdoorHumidity = 2 };
enum Speed : short { SpeedUnconfigured = 0, SpeedSlow = 1, SpeedFast = 2 };

// What the page keeps of each input besides the shared tables. The outputs are in the input's native
// unit as stored, in its display unit while the page shows them.
struct AnalogInputSetup {
    std::array<short, kInputs> role{};
    std::array<float, kInputs> inputLow{};
    std::array<float, kInputs> inputHigh{};
    std::array<float, kInputs> outputLow{};
    std::array<float, kInputs> outputHigh{};
    std::array<QString, kInputs> sensor;
};

// Speed<n> into the shared speeds, Type<n> and the four ranges into the setup.
void ReadInputConfig(CHmrContext& context, const pluginkit::CConfigImage& image, AnalogInputSetup& setup);
// Kind<n> (a kind the enumeration lacks is left as stored), Type<n>, Speed<n> and the ranges; false
// when a field refused.
bool WriteInputConfig(const CHmrContext& context, pluginkit::CConfigImage& image, const AnalogInputSetup& setup);

// The sensors of the project's sensor names table, in table order (as they were when it has none).
void ReadSensorNames(const CHmrContext& context, std::array<QString, kInputs>& sensors);
// The names and sensors into the table; false when the project refuses (it holds no rows).
bool WriteSensorNames(const CHmrContext& context, const std::array<QString, kInputs>& sensors);
// "UNCONFIGURED", "CUSTOM" and the catalogue's sensors of the kind.
QStringList SensorList(const QString& kind);
struct SensorRanges {
    float inputLow = 0, inputHigh = 0, outputLow = 0, outputHigh = 0;
};
// The catalogue's ranges of a sensor of the kind (outputs in the native unit of its measure).
std::optional<SensorRanges> CatalogueSensorRanges(const QString& kind, const QString& sensor);

// The limits of the input range; none for an unconfigured kind or sensor.
struct RangeLimits {
    float minimum = 0;
    float maximum = 0;
};
std::optional<RangeLimits> InputRangeLimits(const QString& kind, const QString& sensor);
// Low first: the word, the field to focus and the limits of the first bound outside them.
struct RangeFailure {
    QString word;
    int field = 0;
    RangeLimits limits;
};
std::optional<RangeFailure> CheckInputRange(const QString& kind, const QString& sensor, float low, float high);
QString RangeMessage(const RangeFailure& failure);

// The labels beside the input and output ranges; unitsText is the page's units text (with or without
// its mark).
struct RangeUnitLabels {
    QString input;
    QString output;
};
RangeUnitLabels UnitLabels(const QString& kind, const QString& sensor, const QString& unitsText, bool metric);
// The project's default unit of a measure in its unit system; empty when it names none.
QString DefaultUnitName(const QString& measure, bool metric);
// The measures a unit can be chosen in: "Not Assigned", then the units catalogue's.
QStringList Measures();
// The measure of a unit by its name; "Not Assigned" for none.
QString MeasureOfUnit(const QString& unit);
QString DefaultNativeUnit(const QString& measure);
// How many units the catalogue holds of the measure, in either system.
int UnitCount(const QString& measure);
// The unit is the project's default of the measure in that system.
bool IsDefaultUnit(const QString& unit, const QString& measure, bool metric);
// A value from one unit into another by their names (the catalogue's conversion, rounded to the
// target's decimals).
float ConvertOutput(float value, const QString& from, const QString& to);
// The decimals of a unit by its name; 0 for none.
int UnitDecimals(const QString& unit);
QString WithoutDefaultMark(const QString& unitsText);

// Which controls the kind and sensor enable; the network radios then follow NetworkRadios.
struct Enabling {
    bool rangeFields = false;
    bool networkRule = false;
    bool sensorList = false;
    bool measures = false;
    bool advanced = false;
};
Enabling EnablingOf(const QString& kind, const QString& sensor);
struct NetworkRadios {
    bool none = false;
    bool outdoorTemperature = false;
    bool outdoorHumidity = false;
};
// roles: every input's current role (the shown one by its radio).
NetworkRadios NetworkRadiosOf(const QString& kind, const std::array<short, kInputs>& roles, int shown);
// "Fast" stays open to at most two inputs, and to an input stored as Fast.
bool FastEnabled(int fastCount, bool shownStoredFast);

// The units of input i: its display unit (the metric text in a metric project), and its outputs
// converted between the native and the display unit.
QString DisplayUnit(const CHmrContext& context, int i);
void OutputsToDisplayUnits(const CHmrContext& context, AnalogInputSetup& setup);
void OutputsToNativeUnits(const CHmrContext& context, AnalogInputSetup& setup);
void InputOutputsToDisplayUnits(const CHmrContext& context, AnalogInputSetup& setup, int i);

// Item i of the units record: "name~measure~british~metric~native", the British or metric code -1
// where it is the measure's default; "Analog Input <i + 1>~Not Assigned~95~95~95" for an
// unconfigured input.
QString UnitItem(const CHmrContext& context, int i);
// Every input's unit code from its native unit text.
void SetUnitCodes(CHmrContext& context);
// The same, then the units record; false when refused.
bool StoreUnitCodes(CHmrContext& context);

// The "Analog Inputs" section: nothing without a configured input.
void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer);

} // namespace ai
} // namespace vn36a
