#pragma once
// What the building manager's pages share beyond the point tables: the fixed list of seventeen
// engineering units some pages offer (by the units catalogue's codes, whatever the unit system).
//
//     combo->setCurrentIndex(vn36a::GetUnitComboIndex(storedUnit));      // 62: entry 4
//     const int unit = vn36a::UnitCodeOfEntry(combo->currentIndex());    // 220 for none
#include <array>

namespace vn36a {

// Not assigned, air flow, velocity, pressure, temperature, energy, mass flow, volume, power, voltage,
// percent, current (mA), current (A), concentration, frequency, illuminance, speed.
inline constexpr std::array<int, 17> kUnitListCodes{95, 87, 74, 53, 62, 19, 42, 80, 47, 5, 98, 2, 3, 96, 27, 37, 26};
// What a unit list answers with nothing chosen.
inline constexpr int kNoUnitChosen = 220;

// The code of an entry of the list; kNoUnitChosen outside it (-1: nothing chosen).
int UnitCodeOfEntry(int entry);
// The entry that holds a code; entry 0 (not assigned) for a code the list lacks.
int GetUnitComboIndex(int unitCode);

} // namespace vn36a
