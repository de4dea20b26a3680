#include "AhUnits.h"

#include "PrecisionRounding.h"
#include "SensorCalibration.h"

#include <algorithm>

namespace airhandler {

float ToCelsius(float fahrenheit)
{
    return (fahrenheit - 32.0f) * 0.5555556f;
}

float ToFahrenheit(float celsius)
{
    return celsius * 1.8f + 32.0f;
}

float ToDdc(float ddf)
{
    return ddf * 0.5555556f;
}

float ToDdf(float ddc)
{
    return ddc * 1.8f;
}

float Rounded(float value, int decimals)
{
    return engineering::RoundToPrecision(value, decimals);
}

QString Fixed(float value, int decimals)
{
    return QString::asprintf("%.*f", decimals, double(Rounded(value, decimals)));
}

std::int64_t RoundedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return std::clamp(std::int64_t(Rounded(float(value * scale), 0)), minimum, maximum);
}

std::int64_t TruncatedSteps(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return std::clamp(pluginkit::ScaleTowardZero(value, scale), minimum, maximum);
}

} // namespace airhandler
