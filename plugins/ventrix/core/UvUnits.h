#pragma once
// The pages' fixed unit factors, their rounding by printing, and the stored steps a page keeps: the
// device holds British values in whole steps (halves, quarters, 1/32, 1/128 ...), the pages may show
// them converted, and a value shown as it was loaded goes back as the step it came from.
#include "KeptSteps.h"

#include <QString>

#include <cstdint>

namespace ventrix {

// A page's bounds of a value, both ends included.
struct CRange {
    float minimum = 0;
    float maximum = 0;
    bool Holds(float value) const { return value >= minimum && value <= maximum; }
};

// Temperatures and their differences.
float ToCelsius(float fahrenheit);
float ToFahrenheit(float celsius);
float ToDdc(float ddf);
float ToDdf(float ddc);
// A temperature (absolute) or a difference, by the flag, to the unit in force.
float ToShownUnit(float british, bool metric, bool absolute);
float ToBritishUnit(float shown, bool metric, bool absolute);

// The value printed with the decimals and read back (halves away from zero).
float Rounded(float value, int decimals);
// "%.<decimals>f" of the rounded value.
QString Fixed(float value, int decimals);

// value x scale toward zero, held to the field's range.
std::int64_t Steps(double value, double scale, std::int64_t minimum, std::int64_t maximum);

// The raw values of the fields a page loaded, with the value it showed for each.
using pluginkit::CKeptSteps;

} // namespace ventrix
