#pragma once
// The check the host runs before it commissions a DEZAD: the node's firmware against the options,
// the LCD wall module and the humidity sensors the configuration uses, the download of a P2630C's
// output currents when they changed, and record 212 brought in line with the stored knob. 1 lets
// commissioning go on, 0 stops it after a message.
#include "AhContext.h"

namespace airhandler {

struct FirmwareVersion {
    int major = 0, minor = 0, revision = 0;
    bool Below(int a, int b, int c) const
    {
        return major != a ? major < a : minor != b ? minor < b : revision < c;
    }
};

// 1 when the firmware runs the stored space sensor on that model.
int CheckLcdWallModuleFirmware(const CAhContext& context, int model, const FirmwareVersion& version);
int PreCommission(CAhContext& context);

// The NVs of the output currents' download: the 8-byte setup whose byte 4 holds the flags, and the
// one-byte mode that is 5 while it is written.
inline constexpr int kOutputSetupNv = 21;
inline constexpr int kModeNv = 33;

} // namespace airhandler
