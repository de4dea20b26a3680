#pragma once
// Extension record 100 of a P2630C: the 0 % and 100 % output currents of its three analog outputs
// (flags F0 to F5, "01" for 0 mA or 22 mA, "00" for 4 mA or 20 mA) and the pending mark, "01" while
// the flags have not been sent to the controller.
#include "AhContext.h"

#include <array>

namespace airhandler {

struct AdvancedOutputSettings {
    std::array<int, 6> choices{};
    // The record as read (or as stored when it was missing).
    QString stored;
};

inline constexpr short kAdvancedOutputRecord = 100;

// A record of other than 14 characters is replaced by the default: six times "00" and "01".
AdvancedOutputSettings LoadAdvancedOutputSettings(const CAhContext& context);
// Stores the choices with the pending mark when they differ from the stored ones, and tells the host
// of a configured controller; true when it stored.
bool SaveAdvancedOutputSettings(const CAhContext& context, AdvancedOutputSettings& settings);

} // namespace airhandler
