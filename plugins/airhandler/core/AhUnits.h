#pragma once
// The pages' unit factors and their rounding by printing (the kit's): the controller holds inch-pound
// values in whole steps, the pages show them in the project's unit to a set count of decimals.
#include "UnitValues.h"
#include "UnitView.h"

#include <cstdint>

namespace airhandler {

// A page's bounds of a value, both ends included.
using Range = pluginkit::ValueRange;

using pluginkit::Fixed;
using pluginkit::Rounded;
using pluginkit::ToCelsius;
using pluginkit::ToDdc;
using pluginkit::ToDdf;
using pluginkit::ToFahrenheit;

// value x scale: rounded to a whole number, or toward zero, held to the field's range.
std::int64_t RoundedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum);
inline std::int64_t TruncatedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return pluginkit::StepsTowardZero(value, scale, minimum, maximum);
}

// A field the controller holds in whole steps of degrees F (absolute false: of their differences),
// shown in the project's unit at the figures the field tells apart, up to the page's decimals; a
// typed value is stored to the nearest step.
inline pluginkit::StepField InchPoundSteps(double step, bool metric, bool absolute, std::int64_t minimum,
                                           std::int64_t maximum, int decimals)
{
    return pluginkit::StepField::Fahrenheit(step, metric, !absolute, minimum, maximum, decimals);
}

using pluginkit::ShownRange;

} // namespace airhandler
