#pragma once
// The arithmetic of a sensor calibration screen, without its window: a sensor's reading and offset
// from their raw values, the new offset from a reference value, the two range questions, and the raw
// offset to write. The screens read the raw values from the device and write the result themselves.
//
//     pluginkit::SensorRow row;                   // reading = raw / 128, offset = raw offset / 128
//     row.divisor = row.offsetScale = 128;
//     row.minimum = 40; row.maximum = 100; row.offsetLow = -5; row.offsetHigh = 5;
//     const float reading = row.Reading(rawReading), previous = row.Offset(rawOffset);
//     if (std::optional<std::int64_t> raw = pluginkit::Calibrate(row, edit, reading, previous, askYesNo))
//         ... write *raw to the offset field
//
// A device that keeps its reading and offset as floats in the reading's native unit has a
// FloatSensorRow instead: the reading is shown converted as a value, the offset as a difference.
//
//     pluginkit::FloatSensorRow row;
//     row.view = pluginkit::UnitView::Between(62, 64);          // Deg C on the device, Deg F shown
//     const double shown = row.Reading(21.5f), offset = row.Offset(0.5f);    // 70.7, 0.9
//     if (std::optional<float> native = pluginkit::CalibrateFloat(row, edit, shown, offset, askYesNo))
//         ... write *native to the offset field
#include "UnitView.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace pluginkit {

// One input that can be calibrated.
struct SensorRow {
    QString listText;     // what the screen's list shows
    QString readingNv;    // the NV that carries the reading, for a plug-in that reads more than one
    QString readingField; // the raw reading's field
    QString offsetField;  // the raw offset's field
    QString unitText;
    QString inputLabel;   // the input's name beside the list; empty for none
    bool calibratable = true; // false: the screen shows the row but offers no reading or calibration
    int divisor = 1;      // reading = raw / divisor x factor + addend
    float addend = 0.0f;
    float factor = 1.0f;  // into the shown unit; also scales the offset
    float minimum = 0.0f, maximum = 0.0f;      // of the reading and of the reference value
    float offsetLow = 0.0f, offsetHigh = 0.0f; // of the offset
    int offsetScale = 1;  // offset = raw offset / offset scale x factor
    // Where the offset's unit is not the reading's factor away from the raw one: the shown offset is
    // raw offset / offset scale x offsetFactor (0: factor), the raw offset is offset x storeFactor x
    // offset scale (0: offset / offsetFactor x offset scale).
    float offsetFactor = 0.0f;
    float storeFactor = 0.0f;

    // The shown reading and offset, to hundredths.
    float Reading(int raw) const;
    float Offset(int rawOffset) const;
    bool InRange(float value) const { return value >= minimum && value <= maximum; }
    bool OffsetInRange(float offset) const { return offset >= offsetLow && offset <= offsetHigh; }
    // offset scale x offset / factor (or as storeFactor says), toward zero (a product on a whole step
    // but for single precision gives that step).
    std::int64_t RawOffset(float offset) const;
};

// The value printed with two decimals and read back.
float ToHundredths(float value);

// reference - reading + previous offset, of the two-decimal values the screen shows, to hundredths
// (70.10 against 70.00 is 0.10, not the single-precision 0.0999985).
float NewOffset(float reference, float reading, float previousOffset);

// x scale toward zero, but a product that lies on a whole step but for single precision gives it.
std::int64_t ScaleTowardZero(double value, double scale);

// The questions of a calibration, formatted with the value and the range ("%.2f" each).
struct CalibrationQuestions {
    QString referenceOutOfRange =
        QStringLiteral("Edit Value(%.2f) should be within %.2f and %.2f Range. Do you want to continue the calibration?");
    QString offsetOutOfRange = QStringLiteral(
        "OffSet Value(%.2f) should be within %.2f and %.2f Range. Do you want to continue the calibration?");
};

// The calibration of one row: a reference value out of the row's range asks first, then a new offset
// out of the offset range; a No ends it with nothing. Otherwise the raw offset to write. newOffset
// receives the offset computed (also when the second question was declined).
std::optional<std::int64_t> Calibrate(const SensorRow& row, float reference, float reading, float previousOffset,
                                      const std::function<bool(const QString&)>& askYesNo,
                                      float* newOffset = nullptr, const CalibrationQuestions& questions = {});

// One input of a device that keeps its reading and its offset as floats in the reading's native
// unit. The screen shows the reading in the view's display unit as a value and the offset in it as a
// difference; the offset's range is native too.
struct FloatSensorRow {
    QString listText;
    QString inputLabel;    // beside the list; empty for none
    QString readingNv, readingField;
    QString offsetNv, offsetField;
    UnitView view;         // native to display, as a value
    QString unitText;      // beside the reading and the reference value
    QString offsetUnitText; // beside the offset (DifferenceUnitText)
    float offsetLow = -50.0f, offsetHigh = 50.0f; // native, as a difference
    // false: the row is listed but nothing of it is read or calibrated (an input without a unit).
    bool calibratable = true;

    double Reading(float native) const;
    double Offset(float nativeOffset) const;
    float NativeOffset(double shownOffset) const;
    // The offset's range as shown, lowest first.
    double ShownOffsetLow() const;
    double ShownOffsetHigh() const;
};

// reference - reading + previous offset, all as shown. A new offset outside the shown range asks
// (offsetOutOfRange with the offset and the range); a No ends it with nothing. Otherwise the native
// offset to write. newOffset receives the offset computed (also when the question was declined).
std::optional<float> CalibrateFloat(const FloatSensorRow& row, double reference, double reading, double previousOffset,
                                    const std::function<bool(const QString&)>& askYesNo, double* newOffset = nullptr,
                                    const CalibrationQuestions& questions = {});

// The text beside an offset shown in the unit of that code: "DDK" for Deg C and K, "DDF" for Deg F,
// "DKJ/kg" and "DBTU/lb" for the enthalpies, nothing for no unit (95), else the unit's own text.
QString DifferenceUnitText(int displayUnit, const QString& displayText);

} // namespace pluginkit
