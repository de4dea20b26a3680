#pragma once
// The VN36A's eight logic functions as the monitor shows them: which are configured (named in the
// device's user attribute table), their names and units from the project's record 108 or the table,
// and the text of an output.
#include <QString>

#include <array>

namespace monitoring {

inline constexpr int kLogicFunctions = 8;
inline constexpr int kOnOffUnit = 251;

struct LogicFunctionSetup {
    std::array<bool, kLogicFunctions> configured{};
    std::array<QString, kLogicFunctions> name;
    std::array<int, kLogicFunctions> source{95, 95, 95, 95, 95, 95, 95, 95};
    std::array<int, kLogicFunctions> display{95, 95, 95, 95, 95, 95, 95, 95};
};

// Which functions have a name in the table (hex image of "User_Attribute_Name_Table").
std::array<bool, kLogicFunctions> ConfiguredLogicFunctions(const QString& userAttributeTable);
// Names and units: from record 108 when the project's copy is current and the record holds exactly
// eight, the source units then still from the table; else all from the table ("LOGIC_FUNCTION<n>"
// where it names none).
LogicFunctionSetup ReadLogicFunctionSetup(const QString& userAttributeTable, bool projectCopyCurrent, bool metric);
// "Invalid" for no number; an on/off output "ON" above 0, else "OFF"; else converted (absolute)
// to the display unit with its decimals.
QString LogicOutputText(float value, int source, int display);

} // namespace monitoring
