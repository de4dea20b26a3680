#pragma once
// A drive's configuration value: one NV of the controller in the project whose only field carries
// the NV's name and holds a 16-bit big-endian integer, shown divided by a factor.
#include "ProjectRecords.h"

#include <QString>

namespace pluginkit {
class CConfigImage;
}

namespace drives {

// The stored integer divided by the factor; a missing image reads as 0.
double ReadScaledNV(const ControllerData& controller, const QString& nv, int factor, bool isSigned);
// value × factor, truncated toward zero, stored with its changed mark when it differs. A decimal
// entry that lies on a step stores that step: the product is formed so that binary rounding cannot
// take it just below (1.15 × 200 gives 230). Values outside the field's range are clamped to it.
// false when it could not be stored: the store that runs is then refused.
bool WriteScaledNV(const ControllerData& controller, const QString& nv, double value, int factor, bool isSigned);
// The integer WriteScaledNV stores for the value.
long ScaledRaw(double value, int factor);

} // namespace drives
