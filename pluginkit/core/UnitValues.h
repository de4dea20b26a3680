#pragma once
// Values in their units as the plug-ins' screens show them: the fixed factors between inch-pound and
// metric temperatures, the project's temperature unit, and the rounding of a value as a page prints
// it. A controller holds inch-pound values in whole steps (halves, quarters, 1/32, 1/128 ...), its
// screens show them in the project's unit to a set count of decimals.
//
//     const float shown = pluginkit::Rounded(metric ? pluginkit::ToCelsius(raw / 2.0f) : raw / 2.0f, 1);
//     edit->setText(pluginkit::Fixed(shown, 1));
//     const std::int64_t raw = pluginkit::StepsTowardZero(pluginkit::ToFahrenheit(typed), 2, 80, 200);
#include <QString>

#include <cstdint>

namespace pluginkit {

// A page's bounds of a value, both ends included.
struct ValueRange {
    float minimum = 0;
    float maximum = 0;
    bool Holds(float value) const { return value >= minimum && value <= maximum; }
};

float ToCelsius(float fahrenheit); // (t - 32) x 0.5555556
float ToFahrenheit(float celsius); // t x 1.8 + 32
float ToDdc(float ddf);            // x 0.5555556
float ToDdf(float ddc);            // x 1.8

// The name of the project's default temperature unit of the unit system (degrees F when the project
// names none).
QString ProjectTemperatureUnit(bool metric);
// A temperature in degrees F in the unit of that name, by the units catalogue (as it is for "Deg F").
float FromFahrenheit(float value, const QString& unitName);

// The value printed with the decimals and read back (halves away from zero).
float Rounded(float value, int decimals);
// "%.<decimals>f" of the rounded value.
QString Fixed(float value, int decimals);
// value x scale toward zero (ScaleTowardZero), held to the field's range.
std::int64_t StepsTowardZero(double value, double scale, std::int64_t minimum, std::int64_t maximum);

} // namespace pluginkit
