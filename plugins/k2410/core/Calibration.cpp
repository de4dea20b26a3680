#include "Calibration.h"

#include "DatabaseUtility.h"
#include "K2410Strings.h"
#include "StoreScope.h"
#include "ThermostatImages.h"

#include <algorithm>
#include <cmath>

namespace k2410 {

namespace {
constexpr double kBritishOffsets[8] = {0, 1, 2, 3, -4, -3, -2, -1};
constexpr double kMetricOffsets[8] = {0.0, 0.6, 1.1, 1.7, -2.2, -1.7, -1.1, -0.6};
constexpr const char* kRoundingMessage =
    "Offset between the measured value and expected value should be a multiple of 1 degF/0.6 degC only. If not, it "
    "shall be rounded off to the nearest multiple of 1 degF/0.6 degC. Current offset value is not accepted as it is "
    "rounded off to the previous value.";
const QString kConfig = QStringLiteral("nciConfig");
const QString kOffsetField = QStringLiteral("tempDispOffSet");
} // namespace

std::optional<QByteArray> StoreOffsetCode(const ControllerData& thermostat, int code)
{
    pluginkit::CProjectImages images(thermostat);
    QByteArray stored;
    const bool kept = pluginkit::StoreProject(thermostat.Controller_Name, [&] {
        const StoringScope storing{QString::fromLatin1(kOffsetWhat)};
        pluginkit::CConfigImage* config = ImageToStore(images, kConfig);
        if (!config)
            return false;
        if (!config->SetBits(kOffsetField, short(code)))
            return pluginkit::RefuseStore(kConfig, config->Error());
        stored = config->Bytes();
        return images.Store();
    });
    if (!kept)
        return std::nullopt;
    return stored;
}

double RoundToTenth(double value)
{
    return QString::asprintf("%.1f", value).toDouble();
}

SpaceSensorCalibration SpaceSensorCalibration::For(bool metric)
{
    if (metric)
        return {true, -169.54, 164.26, -2.2, 1.7};
    return {false, -273.17, 327.66, -4.0, 3.0};
}

double SpaceSensorCalibration::OffsetOfCode(int code) const
{
    if (code < 0 || code > 7)
        return 0;
    return metric ? kMetricOffsets[code] : kBritishOffsets[code];
}

int SpaceSensorCalibration::CodeOfOffset(double fahrenheit)
{
    const int degrees = int(std::clamp(std::round(fahrenheit), -4.0, 3.0)); // std::round: halves away from 0
    return degrees >= 0 ? degrees : 8 + degrees;
}

double SpaceSensorCalibration::Measured(int raw) const
{
    const double celsius = raw / 100.0;
    return metric ? celsius : celsius * 1.8 + 32;
}

SpaceSensorCalibration::Outcome SpaceSensorCalibration::Calibrate(double expected, double measured,
                                                                  double current) const
{
    Outcome out;
    if (!InRange(expected)) {
        out.messages << QString::asprintf("Expected Value(%.1f) should be within %.1f and %.1f range.", expected, lowest,
                                          highest);
        return out;
    }
    double offset = RoundToTenth(expected - measured + current);
    const double high = RoundToTenth(offsetHigh), low = RoundToTenth(offsetLow);
    bool limited = false;
    if (offset > high) {
        out.messages << QString::asprintf("Space Temp. sensor can be calibrated to a maximum of %0.1f. Offset value "
                                          "will be set to %0.1f",
                                          high, high);
        offset = high;
        limited = true;
    } else if (offset < low) {
        out.messages << QString::asprintf("Space Temp. sensor can be calibrated to a minimum of %0.1f. Offset value "
                                          "will be set to %0.1f",
                                          low, low);
        offset = low;
        limited = true;
    }
    const int code = CodeOfOffset(metric ? offset * 1.8 : offset);
    if (std::lround(OffsetOfCode(code) * 10) == std::lround(current * 10)) {
        if (!limited)
            out.messages << QLatin1String(kRoundingMessage);
        return out;
    }
    out.code = code;
    return out;
}

ExpectedEntry CheckExpectedText(const QString& text)
{
    ExpectedEntry entry;
    if (text != text.trimmed()) {
        entry.message = QStringLiteral("Spaces are invalid characters.Please enter valid number");
        return entry;
    }
    for (const QChar c : text)
        if (!QStringLiteral("0123456789.-").contains(c)) {
            entry.message = QStringLiteral("Only Positive/negative decimal/integer values are allowed");
            entry.stop = true;
            return entry;
        }
    entry.value = text.toDouble();
    return entry;
}

} // namespace k2410
