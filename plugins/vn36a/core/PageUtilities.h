#pragma once
// What the building manager's pages share beyond the point tables: the fixed list of seventeen
// engineering units some pages offer (by the units catalogue's codes, whatever the unit system), the
// native unit of another controller's point, and whether an object name is taken.
//
//     combo->setCurrentIndex(vn36a::GetUnitComboIndex(storedUnit));      // 62: entry 4
//     const int unit = vn36a::UnitCodeOfEntry(combo->currentIndex());    // 220 for none
//     std::uint8_t native = 95;
//     if (vn36a::GetPointEngineeringUnit(context, "VAV_1:Space Temp", 3, "FTLOOP_MAIN", native)) ...
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct ControllerData;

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

class CHmrContext;

// The unit of a field of an NV of a controller of the network, by the controller's name: the
// catalogue's, or where it has none (95) the one the controller's unit record keeps for the field.
// 95 when the controller or the field is unknown.
void GetRemotePointNVDetails(const CHmrContext& context, const QString& controller, const QString& nvName,
                             const QString& fieldName, std::uint8_t& unit);
// The unit a polled field of another controller is read in: the one a remote I/O module keeps for
// its fifth or sixth analog input ("AI5FLInput", "AI6FLInput" of "nvoRioAi"), else what
// GetRemotePointNVDetails gives.
std::uint8_t PolledFieldUnit(const CHmrContext& context, const ControllerData& controller, const QString& nvName,
                             const QString& fieldName);
// The unit a remote I/O module's "InputNameInfo" keeps for "AI5FLInput" or "AI6FLInput"; none for
// another field or when the module's names cannot be read.
std::optional<std::uint8_t> RioAnalogInputUnit(const ControllerData& module, const QString& fieldName);
// The native unit of a remote point ("controller:point") taken for a use (a keyword of PointTexts.h);
// kind 3 an analog point, 7 a digital one. 1 and the unit when one was found and the units catalogue
// names its measure's native unit; 0 otherwise (the unit as far as it was found).
int GetPointEngineeringUnit(const CHmrContext& context, const QString& remotePoint, int pointKind,
                            const QString& keyword, std::uint8_t& unit);
// The unit kept beside the first remote I/O module input of that name (letter case counts), in slot
// order; -1 for none.
int GetRioAnalogInputUnit(const CHmrContext& context, const QString& name);
int GetRioDigitalInputUnit(const CHmrContext& context, const QString& name);
// The controller's own name or a name of any of its objects, letter case aside. An empty entry counts,
// so an empty name is in use while any entry is empty.
int IsObjectNameInUse(const CHmrContext& context, const QString& name);

} // namespace vn36a
