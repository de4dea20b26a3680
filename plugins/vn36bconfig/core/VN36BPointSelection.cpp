#include "VN36BPointSelection.h"

#include "VN36BStrings.h"

namespace vn36b {

int CheckOverrideLimits(double above, double below)
{
    switch (pluginkit::CheckOverrideLimits(above, below)) {
    case pluginkit::OverrideLimitFault::AboveOutOfRange: return IDS_OVERRIDE_ABOVE_RANGE;
    case pluginkit::OverrideLimitFault::BelowOutOfRange: return IDS_OVERRIDE_BELOW_RANGE;
    case pluginkit::OverrideLimitFault::AboveBelowBelow: return IDS_OVERRIDE_ORDER;
    case pluginkit::OverrideLimitFault::None: break;
    }
    return 0;
}

} // namespace vn36b
