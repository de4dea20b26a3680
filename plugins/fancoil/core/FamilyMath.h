#pragma once
// The family's number rules: the single-precision unit factors, the rounding through a printed text,
// and the integers stored for a shown value.
#include "SensorCalibration.h"
#include "UnitView.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace fancoil {

inline constexpr float kToFahrenheit = 1.8f;
inline constexpr float kFromFahrenheit = 0.5555556f;
inline constexpr float kFahrenheitZero = 32.0f;

// An absolute temperature or a difference, between °C (K) and the display unit.
inline float CelsiusToShown(float c, bool british) { return british ? c * kToFahrenheit + kFahrenheitZero : c; }
inline float ShownToCelsius(float v, bool british) { return british ? (v - kFahrenheitZero) * kFromFahrenheit : v; }
inline float DeltaToShown(float k, bool british) { return british ? k * kToFahrenheit : k; }
inline float ShownToDelta(float v, bool british) { return british ? v * kFromFahrenheit : v; }

// floor(x + 0.5).
inline std::int64_t NearestInteger(double x) { return std::int64_t(std::floor(x + 0.5)); }

// A difference held in hundredths of a kelvin, shown in DDF at the fewest figures (up to decimals)
// that give back its step: 10 DDF typed reads back as 10, not 10.01.
inline float DeltaStepShown(float k, bool british, int decimals)
{
    if (!british)
        return k;
    return float(pluginkit::StepField::Celsius(0.01, false, true, -32768, 65535, decimals)
                     .Shown(NearestInteger(double(k) * 100)));
}

// The value printed with the format ("%.2f", "%.1f", "%.0f") and read back.
inline float RoundThroughText(float value, const char* format)
{
    return QString::asprintf(format, double(value)).toFloat();
}

// value x scale to the nearest whole step: a value typed is rounded once, where it is stored.
inline std::int64_t ScaledToNearest(float value, double scale) { return NearestInteger(double(value) * scale); }

// value x scale toward zero; a product on a whole step but for single precision gives that step.
inline std::int64_t ScaledToward0(float value, double scale)
{
    return pluginkit::ScaleTowardZero(double(value), scale);
}

} // namespace fancoil
