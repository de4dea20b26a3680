#include "UvUnits.h"

#include "PrecisionRounding.h"
#include "SensorCalibration.h"

#include <algorithm>

namespace ventrix {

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

float ToShownUnit(float british, bool metric, bool absolute)
{
    if (!metric)
        return british;
    return absolute ? ToCelsius(british) : ToDdc(british);
}

float ToBritishUnit(float shown, bool metric, bool absolute)
{
    if (!metric)
        return shown;
    return absolute ? ToFahrenheit(shown) : ToDdf(shown);
}

float Rounded(float value, int decimals)
{
    return engineering::RoundToPrecision(value, decimals);
}

QString Fixed(float value, int decimals)
{
    return QString::asprintf("%.*f", decimals, double(Rounded(value, decimals)));
}

std::int64_t Steps(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return std::clamp(pluginkit::ScaleTowardZero(value, scale), minimum, maximum);
}

} // namespace ventrix
