#pragma once
// The VN36A's local inputs as its monitor page shows them: names, units and digital-input uses from
// its user attribute table (or the project's analog-input records), and the value rules.
#include <QString>

#include <array>
#include <optional>

namespace monitoring {

class ControllerConfig;

inline constexpr int kLocalAnalogInputs = 8;
inline constexpr int kLocalDigitalInputs = 4;
// Longest name that replaces a label's own text.
inline constexpr int kLocalInputNameMax = 20;

enum class DigitalInputUse { Nothing = 0, Counter1 = 1, Counter2 = 2, Power = 3, OnOff = 4 };

struct LocalInputSetup {
    std::array<QString, kLocalAnalogInputs> analogName;  // empty: the label keeps its own text
    std::array<QString, kLocalAnalogInputs> analogUnit;  // the unit static's text
    std::array<int, kLocalAnalogInputs> analogFrom{};    // value conversion: from this unit ...
    std::array<int, kLocalAnalogInputs> analogTo{};      // ... to this one
    std::array<QString, kLocalDigitalInputs> digitalName;
    std::array<DigitalInputUse, kLocalDigitalInputs> digitalUse{};
};

// The NV index a digital input is assigned to gives its use: 27 on/off, 218 and 219 the counters,
// 289 power; anything else nothing.
DigitalInputUse DigitalInputUseOf(unsigned nvIndex);
// From the hex image of the VN36A's "User_Attribute_Name_Table"; the analog names and units from the
// project's records when the configuration has them.
LocalInputSetup ReadLocalInputSetup(const QString& userAttributeTable, const ControllerConfig& config, bool metric);
// "Invalid" for a value that is no number, else the value converted (absolute) to its display unit
// with that unit's decimals.
QString AnalogInputText(float value, const LocalInputSetup& setup, int input);
// The power an input shows: the output less the input when both are set and the input is not
// larger, else the output; tenths of a kW.
double PowerShown(unsigned powerOut, unsigned powerIn);

} // namespace monitoring

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {
class PointAccess;
// One NV of the controller fetched by its catalogue name and decoded; nothing when the catalogue
// lacks it or the device did not give it.
std::optional<pluginkit::CConfigImage> FetchNamedNV(PointAccess& access, int controllerType, const QString& nvName);
} // namespace monitoring
