#include "Deltas.h"

#include "CConfigImage.h"
#include "SensorCalibration.h"

#include <QString>

#include <cmath>

namespace remoteio {

namespace {

const QString kDelta = QStringLiteral("nciDelta");

double Rounded(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

std::uint16_t Raw(double value, double scale)
{
    return std::uint16_t(std::int16_t(pluginkit::ScaleTowardZero(value, scale)));
}

} // namespace

DeltaRange DeltaRanges(int units)
{
    if (units == 0)
        return {100, 5, 2, 10, 5000, 20};
    if (units == 1)
        return {55.6, 1.245, 2, 10, 5000, 20};
    return {255, 5, 2, 255, 32767, 163};
}

void CRioDeltas::Load(const ControllerData& module, int units)
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(module, kDelta);
    for (int n = 0; n < 4; ++n)
        temperature[size_t(n)] = image.SignedWord(QStringLiteral("deltatemp[%1]").arg(n)) / 128.0;
    humidity = image.Word(QStringLiteral("deltahum")) / 200;
    pressure = image.SignedWord(QStringLiteral("deltapres")) / 1024.0;
    voltage = image.SignedWord(QStringLiteral("deltavolt")) / 1024.0;
    current = image.SignedWord(QStringLiteral("deltacurrent")) / 128.0;
    co2 = image.Word(QStringLiteral("deltaCO2"));
    if (units == 1) {
        for (double& t : temperature)
            t = t * 5 / 9;
        pressure *= 0.2491;
    }
    for (double& t : temperature)
        t = Rounded(t, 1);
    voltage = Rounded(voltage, 1);
    current = Rounded(current, 1);
    pressure = Rounded(pressure, 3);
}

bool CRioDeltas::Save(const ControllerData& module, int units) const
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(module, kDelta);
    for (int n = 0; n < 4; ++n) {
        const double t = units == 1 ? temperature[size_t(n)] * 9 * 0.2 : temperature[size_t(n)];
        image.SetWord(QStringLiteral("deltatemp[%1]").arg(n), Raw(t, 128));
    }
    image.SetWord(QStringLiteral("deltahum"), std::uint16_t(humidity * 200));
    image.SetWord(QStringLiteral("deltapres"), Raw(units == 1 ? pressure * 4.014 : pressure, 1024));
    image.SetWord(QStringLiteral("deltavolt"), Raw(voltage, 1024));
    image.SetWord(QStringLiteral("deltacurrent"), Raw(current, 128));
    image.SetWord(QStringLiteral("deltaCO2"), std::uint16_t(co2));
    return image.Store();
}

} // namespace remoteio
