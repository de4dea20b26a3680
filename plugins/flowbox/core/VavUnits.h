#pragma once
// The fixed factors by which the VAV II pages show their stored values in the project's units. Each
// is used both ways (back as its inverse), so that a figure shown goes back to the step it came from.
#include "UnitView.h"

namespace flowbox::units {

inline constexpr double kCfmPerLitre = 2.1186;                // l/s to CFM
inline constexpr double kCubicMetresPerHourPerLitre = 3.6;    // l/s to m3/h
inline constexpr double kSquareMetresPerSquareFoot = 0.0929;  // ft2 to m2
inline constexpr double kMetresPerSecondPerFootMinute = 0.00508; // ft/min to m/s

// A flow stored in whole l/s, shown in CFM (English), in l/s or in m3/h: the fewest whole figures
// that give back the step (1200 CFM, not 1199), a typed one stored to the nearest litre.
inline pluginkit::StepField FlowSteps(bool metric, bool litres, long long minimum = 0, long long maximum = 65535)
{
    const double factor = !metric ? kCfmPerLitre : litres ? 1.0 : kCubicMetresPerHourPerLitre;
    return pluginkit::StepField{1, factor, 0, 0, minimum, maximum};
}

// A temperature difference stored in steps of degrees F in a byte, shown in DDF or K.
inline pluginkit::StepField DifferenceSteps(double step, bool metric)
{
    return pluginkit::StepField::Fahrenheit(step, metric, true, 0, 255);
}

} // namespace flowbox::units
