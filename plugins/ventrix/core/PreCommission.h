#pragma once
// Before the host commissions a UnitVent: the device's firmware must support the LCD wall module and
// the S4431/32 humidity sensors when the stored configuration uses them.
#include "CUvContext.h"

#include <cstdint>

namespace ventrix {

struct ProgramVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t bug = 0;
};

// Older than 1.0.10.
bool IsOlderThan1010(const ProgramVersion& version);
// nroPgmVer of the device; false, after "Failed to read ProgramVersion from Controller", when it
// does not answer. A field the catalogue lacks keeps its value.
bool ReadProgramVersion(const ControllerData& controller, ProgramVersion& version);
// 1 lets the commissioning go on, 0 stops it after the message that says why.
int PreCommission(CUvContext& context);

} // namespace ventrix
