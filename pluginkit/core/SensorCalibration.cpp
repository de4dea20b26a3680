/*
 * Converts a sensor's stored reading and offset into shown figures, works out a new offset in the
 * shown unit and converts that back for storing. Raw integers go through SensorRow and Calibrate,
 * which round to hundredths on the way; native floats go through FloatSensorRow and
 * CalibrateFloat, which add no rounding of their own. Nothing here keeps state, and the caller
 * writes the result.
 */
#include "SensorCalibration.h"

#include <algorithm>
#include <cmath>

namespace pluginkit {

namespace {

QString Formatted(const QString& format, float value, float low, float high)
{
    // The text serves as a printf format, so it must take three doubles in this order.
    return QString::asprintf(format.toLatin1().constData(), double(value), double(low), double(high));
}

} // namespace

float ToHundredths(float value)
{
    // Both calls use the C locale, so a decimal comma in the user's settings cannot break the
    // round trip.
    return QString::asprintf("%.2f", double(value)).toFloat();
}

std::int64_t ScaleTowardZero(double value, double scale)
{
    const double product = value * scale;
    const double step = std::round(product);
    // 0.29f times 100 is 28.9999992, which plain truncation would make 28; within the tolerance it
    // gives 29. The relative part lets the tolerance grow with the product, as single-precision
    // error does.
    if (std::fabs(product - step) <= 1e-4 + 1e-6 * std::fabs(product))
        return std::int64_t(step);
    return std::int64_t(std::trunc(product));
}

float SensorRow::Reading(int raw) const
{
    // The divisor's sign is ignored and 0 counts as 1. Raw 2752 with divisor 128, factor 1.8 and
    // addend 32 gives 21.5, then 70.70.
    const int d = divisor < 0 ? -divisor : divisor;
    return ToHundredths(float(double(raw) / double(d ? d : 1)) * factor + addend);
}

float SensorRow::Offset(int rawOffset) const
{
    // The addend stays out because an offset is a difference: raw 64 at scale 128 and factor 1.8
    // is 0.90.
    const float shownFactor = offsetFactor != 0.0f ? offsetFactor : factor;
    return ToHundredths(float(double(rawOffset) / double(offsetScale ? offsetScale : 1)) * shownFactor);
}

std::int64_t SensorRow::RawOffset(float offset) const
{
    if (storeFactor != 0.0f)
        return ScaleTowardZero(double(offset) * double(storeFactor), double(offsetScale));
    // Reverses Offset: 0.90 / 1.8 x 128 is 64. The factor must not be 0 when offsetFactor is 0.
    return ScaleTowardZero(double(offset) / double(offsetFactor != 0.0f ? offsetFactor : factor), double(offsetScale));
}

float NewOffset(float reference, float reading, float previousOffset)
{
    return ToHundredths(ToHundredths(reference) - ToHundredths(reading) + ToHundredths(previousOffset));
}

std::optional<std::int64_t> Calibrate(const SensorRow& row, float reference, float reading, float previousOffset,
                                      const std::function<bool(const QString&)>& askYesNo, float* newOffset,
                                      const CalibrationQuestions& questions)
{
    // Without a question function the answer counts as No.
    const auto ask = [&](const QString& text) { return askYesNo && askYesNo(text); };
    if (!row.InRange(reference) &&
        !ask(Formatted(questions.referenceOutOfRange, reference, row.minimum, row.maximum)))
        return std::nullopt;
    const float offset = NewOffset(reference, reading, previousOffset);
    // A No to the first question returns before this, leaving the caller's variable untouched.
    if (newOffset)
        *newOffset = offset;
    if (!row.OffsetInRange(offset) && !ask(Formatted(questions.offsetOutOfRange, offset, row.offsetLow, row.offsetHigh)))
        return std::nullopt;
    return row.RawOffset(offset);
}

namespace {

UnitView AsDifference(UnitView view)
{
    view.asDifference = true;
    return view;
}

} // namespace

double FloatSensorRow::Reading(float native) const
{
    UnitView value = view;
    // A reading needs the unit's zero shift even if the row's view is marked as a difference.
    value.asDifference = false;
    return value.Shown(double(native));
}

double FloatSensorRow::Offset(float nativeOffset) const
{
    return AsDifference(view).Shown(double(nativeOffset));
}

float FloatSensorRow::NativeOffset(double shownOffset) const
{
    return float(AsDifference(view).Native(shownOffset));
}

double FloatSensorRow::ShownOffsetLow() const
{
    // Ordered after conversion, since limits given high first or a unit of opposite sign would
    // swap the ends.
    return std::min(Offset(offsetLow), Offset(offsetHigh));
}

double FloatSensorRow::ShownOffsetHigh() const
{
    return std::max(Offset(offsetLow), Offset(offsetHigh));
}

std::optional<float> CalibrateFloat(const FloatSensorRow& row, double reference, double reading, double previousOffset,
                                    const std::function<bool(const QString&)>& askYesNo, double* newOffset,
                                    const CalibrationQuestions& questions)
{
    // The reference itself is not checked, as this row has no reading limits.
    const double offset = reference - reading + previousOffset;
    if (newOffset)
        *newOffset = offset;
    const double low = row.ShownOffsetLow(), high = row.ShownOffsetHigh();
    if ((offset < low || offset > high) &&
        !(askYesNo && askYesNo(QString::asprintf(questions.offsetOutOfRange.toLatin1().constData(), offset, low, high))))
        return std::nullopt;
    return row.NativeOffset(offset);
}

QString DifferenceUnitText(int displayUnit, const QString& displayText)
{
    // By the units catalogue's codes: Deg C and K, Deg F, kJ/kg, BTU/lb.
    static constexpr struct {
        int unit;
        const char* text;
    } kDifferences[] = {{62, "DDK"}, {63, "DDK"}, {64, "DDF"}, {125, "DKJ/kg"}, {148, "DBTU/lb"}};
    for (const auto& d : kDifferences)
        if (d.unit == displayUnit)
            return QLatin1String(d.text);
    // Reached only for codes the table lacks.
    return displayUnit == UnitView::kNoUnit ? QString() : displayText;
}

} // namespace pluginkit
