#include "UvUnits.h"

namespace ventrix {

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

} // namespace ventrix
