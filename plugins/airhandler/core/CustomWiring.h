#pragma once
// Extension record 100 of a P2630C: the 0 % and 100 % output currents of its three analog outputs
// (flags F0 to F5, "01" for 0 mA or 22 mA, "00" for 4 mA or 20 mA) and the pending mark, "01" while
// the flags have not been sent to the controller.
#include "AhContext.h"
#include "TerminalPool.h"

#include <array>

namespace platform {
class CReportWriter;
}

namespace airhandler {

struct AdvancedOutputSettings {
    std::array<int, 6> choices{};
    // The record as read (the default when it was missing).
    QString stored;
};

inline constexpr short kAdvancedOutputRecord = 100;

// The record as stored; one that is missing or of other than 14 characters reads as the default, six
// times "00" and "01" (nothing is stored: the default goes in with the first change of the currents).
AdvancedOutputSettings PeekAdvancedOutputSettings(const CAhContext& context);
// Stores the choices with the pending mark, in the store that runs, when they differ from the stored
// ones, and then tells the host of a configured controller once the store is kept; false when the
// project refused them.
bool SaveAdvancedOutputSettings(const CAhContext& context, AdvancedOutputSettings& settings);

// The Custom Wiring page's pool over the eight terminals, free key "Unused Out". On a "P2630C" an
// analog-output name goes by hand only onto terminals 6 to 8 and any other name only onto 1 to 5; the
// waiting functions are placed on the lowest free terminal the same rule allows (an analog-output
// name only on 6 to 8 on every model); a function with no such terminal is dropped.
pluginkit::CTerminalPoolRule MakeWiringRule(const QString& model);
QStringList ToList(const std::array<QString, 8>& terminals);
std::array<QString, 8> FromList(const QStringList& terminals);

// The "Custom Wiring" report section of the terminals as SharedConfig holds them and, on a
// "P2630C", the output currents of record 100 (the default when there is none; nothing is stored).
void WriteCustomWiringReport(platform::CReportWriter& writer, const CAhContext& context);

} // namespace airhandler
