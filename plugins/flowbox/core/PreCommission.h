#pragma once
// Before the host commissions a VAV II: the device's firmware and the project's model against the
// chosen options (a morning warm-up the firmware lacks is changed, an LCD wall module the device
// cannot take stops the commissioning), then the images the download needs: the flow linearisation
// of the pickup table with the device's factory calibration, the send and heartbeat times, the device
// name, the application type, the line frequency, and the knob's unit record.
#include "VavContext.h"

namespace flowbox {

struct FirmwareVersion {
    int major = 0, minor = 0, build = 0;
    bool OlderThan(int otherMajor, int otherMinor, int otherBuild) const;
};

// 0 stops the commissioning (after the message that says why); else whether the knob record was stored.
int PreCommission(CVavContext& context);

} // namespace flowbox
