#pragma once
// The pages' fixed unit factors, their rounding by printing (both the kit's), and the stored steps a
// page keeps: the device holds British values in whole steps (halves, quarters, 1/32, 1/128 ...), the
// pages may show them converted, and a value shown as it was loaded goes back as the step it came from.
#include "KeptSteps.h"
#include "UnitValues.h"
#include "UnitView.h"

#include <cstdint>

namespace ventrix {

// A page's bounds of a value, both ends included.
using CRange = pluginkit::ValueRange;

// Temperatures and their differences.
using pluginkit::ToCelsius;
using pluginkit::ToDdc;
using pluginkit::ToDdf;
using pluginkit::ToFahrenheit;
// A temperature (absolute) or a difference, by the flag, to the unit in force.
float ToShownUnit(float british, bool metric, bool absolute);
float ToBritishUnit(float shown, bool metric, bool absolute);

// The value printed with the decimals and read back (halves away from zero), and its text.
using pluginkit::Fixed;
using pluginkit::Rounded;

// value x scale toward zero, held to the field's range.
inline std::int64_t Steps(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return pluginkit::StepsTowardZero(value, scale, minimum, maximum);
}

// The raw values of the fields a page loaded, with the value it showed for each.
using pluginkit::CKeptSteps;

// A field the device holds in degrees F (or, absolute false, their differences) in whole steps, as
// a page shows it in the unit in force: the figures the field holds, a typed value stored to the
// nearest step.
inline pluginkit::StepField BritishSteps(double step, bool metric, bool absolute, std::int64_t minimum,
                                         std::int64_t maximum, int decimals = 2)
{
    return pluginkit::StepField::Fahrenheit(step, metric, !absolute, minimum, maximum, decimals);
}

using pluginkit::ShownRange;

} // namespace ventrix
