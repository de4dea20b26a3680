#pragma once
// The pages' unit factors and their rounding by printing: the controller holds inch-pound values in
// whole steps, the pages show them in the project's unit to a set count of decimals.
#include <QString>

#include <cstdint>

namespace airhandler {

// A page's bounds of a value, both ends included.
struct Range {
    float minimum = 0;
    float maximum = 0;
    bool Holds(float value) const { return value >= minimum && value <= maximum; }
};

float ToCelsius(float fahrenheit);   // (t - 32) x 0.5555556
float ToFahrenheit(float celsius);   // t x 1.8 + 32
float ToDdc(float ddf);              // x 0.5555556
float ToDdf(float ddc);              // x 1.8

// The value printed with the decimals and read back (halves away from zero).
float Rounded(float value, int decimals);
// "%.<decimals>f" of the value.
QString Fixed(float value, int decimals);
// value x scale: rounded to a whole number, or toward zero, held to the field's range.
std::int64_t RoundedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum);
std::int64_t TruncatedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum);

} // namespace airhandler
