#pragma once
// The remote I/O module's page rules: the unit of an analog input that a sensor kind gives, the
// command channel an output selection drives and the texts an output shows for its command.
#include "RemoteIOSlots.h"

#include <QString>

#include <array>

namespace monitoring {

inline constexpr int kRioAnalogInputs = models::rioslots::kAnalogInputs;
inline constexpr int kRioDigitalInputs = models::rioslots::kDigitalInputs;
inline constexpr int kRioOutputs = models::rioslots::kOutputs;
// The selection of an input or output that is not used.
inline constexpr int kRioUnused = 255;
// A command the module has no value for.
inline constexpr int kRioNoCommand = 32767;
// Inputs 1 to 4 measure in this unit.
inline constexpr int kRioTemperatureUnit = 62;

// The unit code of an analog input 5 or 6 whose sensor kind has this enumeration text; 95 (none) for
// a kind outside the table.
int RioSensorUnit(const QString& sensorKind);
// The command channel (0-7) of an output selection; -1 for 0, which names none.
int RioCommandChannel(int selection);
// An output fetches a command unless it is unused (255) or names no channel (0).
bool RioOutputFetched(int selection);

struct RioOutputShown {
    QString value;
    QString unit;
};
// What output shows for a command of its channel: "Invalid" for 32767; for selections 1-8 "ON"/"OFF";
// 9-24 the percentage with three decimals; any other the float-close text of the output whose
// selection is channel + 17.
RioOutputShown RioOutputText(int selection, int raw, const std::array<int, kRioOutputs>& selections,
                             const std::array<QString, kRioOutputs>& names);

} // namespace monitoring
