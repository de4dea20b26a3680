#include "UnitValues.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "PrecisionRounding.h"
#include "SensorCalibration.h"
#include "UnitView.h"

#include <algorithm>

namespace pluginkit {

namespace {
constexpr int kFahrenheit = 64; // the units catalogue's Deg F
} // namespace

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

QString ProjectTemperatureUnit(bool metric)
{
    unsigned char british = kFahrenheit, metricUnit = kFahrenheit;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetDefaultUnits(QStringLiteral("Temperature"), british, metricUnit);
    return CEngineeringUnit().GetUnitName(metric ? metricUnit : british);
}

float FromFahrenheit(float value, const QString& unitName)
{
    if (unitName == QLatin1String("Deg F"))
        return value;
    return Converted(value, kFahrenheit, CEngineeringUnit().GetUnitIndex(unitName));
}

float Rounded(float value, int decimals)
{
    return engineering::RoundToPrecision(value, decimals);
}

QString Fixed(float value, int decimals)
{
    return QString::asprintf("%.*f", decimals, double(Rounded(value, decimals)));
}

std::int64_t StepsTowardZero(double value, double scale, std::int64_t minimum, std::int64_t maximum)
{
    return std::clamp(ScaleTowardZero(value, scale), minimum, maximum);
}

} // namespace pluginkit
