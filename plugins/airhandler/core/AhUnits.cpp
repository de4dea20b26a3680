#include "AhUnits.h"

#include <algorithm>

namespace airhandler {

std::int64_t RoundedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return std::clamp(std::int64_t(Rounded(float(value * scale), 0)), minimum, maximum);
}

} // namespace airhandler
