#pragma once
// The module's list texts (the catalogue's enumeration names of its selection fields), the unit
// codes the inputs carry and the rules of the lists that need no window.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace remoteio {

inline constexpr const char* kUnusedRai = "UNUSED_RAI";
inline constexpr const char* kUnusedVai = "UNUSED_VAI";
inline constexpr const char* kUnusedDi = "UNUSED_DI";
inline constexpr const char* kUnusedOut = "UNUSED_OUT";

inline constexpr std::uint8_t kNoUnit = 95;
inline constexpr std::uint8_t kResistiveUnit = 62; // degrees of the four resistive inputs

// The items of the lists in the order the page shows them.
const QStringList& ResistiveTypes(); // AI1 to AI4
const QStringList& VoltageTypes();   // AI5, AI6: sorted
const QStringList& DigitalStates();  // active state
const QStringList& DigitalModes();   // maintained or momentary

// The unit code of a voltage input's type; 95 (no unit) for a text that is none of the sensors.
std::uint8_t VoltageInputUnitCode(const QString& type);
// An input that gives no point: its unused key, or no type at all.
bool IsUnusedInput(const QString& type);
// The index of the first item that begins with the text, letter case ignored; -1 when none.
int FindByPrefix(const QStringList& items, const QString& text);

} // namespace remoteio
