#pragma once
// The VN36C's local inputs as its monitor page shows them: eight analog and eight digital inputs with
// names, units and digital-input sources from its user attribute table, and the texts of their
// values. A unit code from 221 to 254 is a two-state unit: its input shows a state text.
#include "LocalInputs.h"

#include <QString>

#include <array>

namespace monitoring {

class ControllerConfig;

inline constexpr int kPlantInputs = 8;

struct PlantInputSetup {
    // The names the table gives, or for an input it names not "Analog Input n" / "Digital Input n":
    // every input is shown, as the building manager's page shows its own.
    std::array<QString, kPlantInputs> analogName;
    std::array<QString, kPlantInputs> digitalName;
    // The input's own code ("EUI_1".."EUI_8"): whether it shows a number or a state.
    std::array<int, kPlantInputs> analogCode{};
    // The two-state unit whose texts it shows then: the unit the project gives it when that is one
    // (the table holds one code for every two-state unit), else its own code.
    std::array<int, kPlantInputs> analogStateUnit{};
    // The unit static's text (empty for an input the table leaves without name and unit); unchanged
    // where analogUnitSet is false (a two-state code).
    std::array<QString, kPlantInputs> analogUnit;
    std::array<bool, kPlantInputs> analogUnitSet{};
    std::array<int, kPlantInputs> analogFrom{}; // value conversion: from this unit ...
    std::array<int, kPlantInputs> analogTo{};   // ... to this one
    std::array<int, kPlantInputs> digitalUnit{}; // the project's record 208, else "EUI_9".."EUI_16"
    std::array<DigitalInputUse, kPlantInputs> digitalSource{};
};

// 34 the input's own state, 184 and 185 the counters, 290 power; anything else nothing (the page
// then shows the input's own state too).
DigitalInputUse PlantDigitalSourceOf(unsigned nvIndex);
bool IsTwoStateUnit(int code);
// From the hex image of the VN36C's "User_Attribute_Name_Table"; the analog and digital units from
// the project's records when the configuration took them from there.
PlantInputSetup ReadPlantInputSetup(const QString& userAttributeTable, const ControllerConfig& config, bool metric);
// The text of a two-state unit for a state: before its "/" for 0, after it otherwise; a unit with no
// two texts ("Unassigned", a code that is no two-state unit) reads "False"/"True".
QString StateText(int unitCode, int state);
// An analog input's value: the state text for a two-state code, else "Invalid" for no number or the
// value converted (absolute) with the target unit's decimals.
QString PlantAnalogText(float value, const PlantInputSetup& setup, int input);

} // namespace monitoring
