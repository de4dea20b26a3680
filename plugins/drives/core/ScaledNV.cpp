#include "ScaledNV.h"

#include "CConfigImage.h"

#include <algorithm>
#include <cmath>

namespace drives {

double ReadScaledNV(const ControllerData& controller, const QString& nv, int factor, bool isSigned)
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(controller, nv);
    const double raw = isSigned ? double(image.SignedWord(nv)) : double(image.Word(nv));
    return factor ? raw / factor : raw;
}

long ScaledRaw(double value, int factor)
{
    const double product = value * factor;
    // A typed decimal is never exact in binary: a product within a hair of a whole step is that step.
    const double nearest = std::round(product);
    if (std::fabs(product - nearest) < 1e-6 * std::max(1.0, std::fabs(nearest)))
        return long(nearest);
    return long(std::trunc(product));
}

bool WriteScaledNV(const ControllerData& controller, const QString& nv, double value, int factor, bool isSigned)
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(controller, nv);
    const long raw = ScaledRaw(value, factor);
    // A value the image does not take keeps it from being stored: the store says why.
    if (isSigned)
        image.SetSignedWord(nv, std::int16_t(std::clamp(raw, -32768L, 32767L)));
    else
        image.SetWord(nv, std::uint16_t(std::clamp(raw, 0L, 65535L)));
    return image.Store();
}

} // namespace drives
