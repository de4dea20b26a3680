/*
 * Converts the nine deltas between the steps of the stored image and the values a page shows. Load
 * scales, converts and rounds, and for the signed fields also keeps the raw step behind each shown
 * value. Write consults those kept steps before it uses a newly computed one, and Save is Write
 * followed by a store of its own. Load and the later Write or Save need the same units index,
 * since the kept values are in shown units.
 */
#include "Deltas.h"

#include "CImageSet.h"

#include "CConfigImage.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace remoteio {

namespace {

const QString kDelta = QStringLiteral("nciDelta");

double Rounded(double value, int decimals)
{
    // Goes through decimal text, so the result is the double closest to the digits shown.
    return QString::number(value, 'f', decimals).toDouble();
}

// A temperature difference in delta F and a pressure in in. wc; with metric units delta C and kPa.
constexpr double kKpaPerInchWc = 0.2491;

double TemperatureShown(double fahrenheit, int units)
{
    // A difference converts without the offset of 32: 9 delta F is 5 delta C.
    return units == 1 ? fahrenheit * 5 / 9 : fahrenheit;
}

double TemperatureStored(double shown, int units)
{
    return units == 1 ? shown * 9 / 5 : shown;
}

double PressureShown(double inches, int units)
{
    return units == 1 ? inches * kKpaPerInchWc : inches;
}

double PressureStored(double shown, int units)
{
    return units == 1 ? shown / kKpaPerInchWc : shown;
}

// The nearest step of a signed word.
std::uint16_t Raw(double value, double scale)
{
    // Clamped before the casts: 300 * 128 = 38400 becomes 32767 instead of wrapping to a negative
    // step.
    return std::uint16_t(std::int16_t(std::clamp(std::llround(value * scale), -32768LL, 32767LL)));
}

QString TemperatureField(int n)
{
    return QStringLiteral("deltatemp[%1]").arg(n);
}

} // namespace

DeltaRange DeltaRanges(int units)
{
    if (units == 0)
        return {100, 5, 2, 10, 5000, 20};
    // The inch-pound limits converted: 100 * 5 / 9 is 55.6, and 5 in. wc is about 1.245 kPa.
    if (units == 1)
        return {55.6, 1.245, 2, 10, 5000, 20};
    // 255 * 128 and 163 * 200 both still fit a signed word.
    return {255, 5, 2, 255, 32767, 163};
}

void CRioDeltas::Load(const ControllerData& module, int units)
{
    // Steps kept from an earlier load must not answer for this module's values.
    m_kept.Clear();
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(module, kDelta);
    const auto load = [&](const QString& field, double scale, double (*shown)(double, int), int decimals) {
        const std::int16_t raw = image.SignedWord(field);
        const double value = Rounded(shown(raw / scale, units), decimals);
        // Raw 95 at scale 128 is 0.742 and shows as 0.7, which alone would go back as step 90. The
        // kept step brings back 95.
        m_kept.Keep(field, raw, float(value), decimals);
        return value;
    };
    const auto plain = [](double value, int) { return value; };
    for (int n = 0; n < 4; ++n)
        temperature[size_t(n)] = load(TemperatureField(n), 128, TemperatureShown, 1);
    humidity = image.Word(QStringLiteral("deltahum")) / 200;
    pressure = load(QStringLiteral("deltapres"), 1024, PressureShown, 3);
    voltage = load(QStringLiteral("deltavolt"), 1024, plain, 1);
    current = load(QStringLiteral("deltacurrent"), 128, plain, 1);
    co2 = image.Word(QStringLiteral("deltaCO2"));
}

bool CRioDeltas::Save(const ControllerData& module, int units) const
{
    pluginkit::CProjectImages images(module);
    Write(images, units);
    return images.Store();
}

void CRioDeltas::Write(pluginkit::CImageSet& images, int units) const
{
    pluginkit::CConfigImage& image = images.Image(kDelta);
    const auto save = [&](const QString& field, double value, double stored, double scale) {
        // The value is narrowed to float just as Load did when keeping it; otherwise an untouched
        // value might not compare equal.
        image.SetWord(field, std::uint16_t(m_kept.Raw(field, float(value), std::int16_t(Raw(stored, scale)))));
    };
    for (int n = 0; n < 4; ++n)
        save(TemperatureField(n), temperature[size_t(n)], TemperatureStored(temperature[size_t(n)], units), 128);
    image.SetWord(QStringLiteral("deltahum"), std::uint16_t(humidity * 200));
    save(QStringLiteral("deltapres"), pressure, PressureStored(pressure, units), 1024);
    save(QStringLiteral("deltavolt"), voltage, voltage, 1024);
    save(QStringLiteral("deltacurrent"), current, current, 128);
    image.SetWord(QStringLiteral("deltaCO2"), std::uint16_t(co2));
}

} // namespace remoteio
