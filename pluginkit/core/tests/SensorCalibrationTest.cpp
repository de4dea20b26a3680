// The arithmetic of a sensor calibration: readings and offsets from raw values, the new offset of
// the two-decimal values shown, the two questions and the raw offset toward zero.
#include "SensorCalibration.h"

#include <gtest/gtest.h>

using pluginkit::SensorRow;

namespace {

SensorRow Row(int divisor, float addend, float factor, float minimum, float maximum, float offsetLow,
              float offsetHigh, int offsetScale)
{
    SensorRow row;
    row.divisor = divisor;
    row.addend = addend;
    row.factor = factor;
    row.minimum = minimum;
    row.maximum = maximum;
    row.offsetLow = offsetLow;
    row.offsetHigh = offsetHigh;
    row.offsetScale = offsetScale;
    return row;
}

const SensorRow kBritishSpace = Row(128, 0, 1, 40, 100, -5, 5, 128);
const SensorRow kMetricSpace = Row(128, -17.7778f, 0.5556f, 4.444f, 37.778f, -2.778f, 2.778f, 128);
const SensorRow kHundredths = Row(100, 0, 1, -50, 150, -5, 5, 100);

TEST(SensorCalibrationTest, ReadingsAndOffsetsFromRawValues)
{
    EXPECT_FLOAT_EQ(kBritishSpace.Reading(72 * 128), 72.0f);
    EXPECT_FLOAT_EQ(kBritishSpace.Offset(64), 0.5f);
    EXPECT_FLOAT_EQ(kMetricSpace.Reading(0), -17.78f) << "to hundredths";
    EXPECT_FLOAT_EQ(kHundredths.Reading(-2135), -21.35f);
    EXPECT_TRUE(kBritishSpace.InRange(100));
    EXPECT_FALSE(kBritishSpace.InRange(100.01f));
}

TEST(SensorCalibrationTest, NewOffsetsAndTheirRawValues)
{
    const struct {
        const SensorRow* row;
        float reference, reading, previous;
        std::int64_t raw;
    } cases[] = {
        {&kBritishSpace, 73.00f, 72.00f, 0.50f, 192},
        {&kMetricSpace, 22.50f, 22.00f, 0.28f, 179},
        {&kMetricSpace, 21.22f, 22.00f, 0.00f, -179}, // toward zero
        {&kHundredths, 70.10f, 70.00f, 0.00f, 10},    // not the single-precision 0.0999985
        {&kHundredths, 21.36f, 21.35f, 0.00f, 1},
        {&kHundredths, 21.00f, 21.01f, 0.00f, -1},
        {&kHundredths, 26.00f, 21.00f, 0.00f, 500},
    };
    for (const auto& c : cases) {
        int asked = 0;
        const auto ask = [&](const QString&) { return ++asked, false; };
        EXPECT_EQ(pluginkit::Calibrate(*c.row, c.reference, c.reading, c.previous, ask), c.raw)
            << c.reference << " against " << c.reading;
        EXPECT_EQ(asked, 0);
    }
}

// A reading shown in degrees C whose offset the device keeps in delta degrees F: the shown offset and
// the raw one each go through their own factor.
TEST(SensorCalibrationTest, AnOffsetKeptInAnotherUnitThanTheReading)
{
    SensorRow metric = Row(100, 0, 1, -255, 327, -8.3f, 8.3f, 128);
    metric.offsetFactor = 5.0f / 9.0f;
    metric.storeFactor = 1.8f;
    EXPECT_FLOAT_EQ(metric.Offset(576), 2.5f) << "576 / 128 DDF";
    EXPECT_EQ(pluginkit::Calibrate(metric, 22.5f, 21.0f, 0, {}), 345) << "1.5 x 1.8 x 128 = 345.6, toward zero";
    SensorRow british = Row(100, 32, 1.8f, -427, 620.6f, -15, 15, 128);
    british.offsetFactor = 1;
    EXPECT_FLOAT_EQ(british.Reading(2111), 70.0f);
    EXPECT_FLOAT_EQ(british.Offset(320), 2.5f) << "the offset is not scaled as the reading is";
    EXPECT_EQ(pluginkit::Calibrate(british, 72.5f, 70.0f, 0, {}), 320);
}

TEST(SensorCalibrationTest, OutOfRangeValuesAskFirst)
{
    QStringList asked;
    bool answer = false;
    const auto ask = [&](const QString& text) { return asked << text, answer; };
    float offset = 0;
    EXPECT_EQ(pluginkit::Calibrate(kHundredths, 200, 21, 0, ask, &offset), std::nullopt);
    EXPECT_EQ(asked, QStringList{"Edit Value(200.00) should be within -50.00 and 150.00 Range. Do you want to "
                                 "continue the calibration?"});
    asked.clear();
    EXPECT_EQ(pluginkit::Calibrate(kHundredths, 26.01f, 21, 0, ask, &offset), std::nullopt);
    EXPECT_FLOAT_EQ(offset, 5.01f);
    EXPECT_EQ(asked, QStringList{"OffSet Value(5.01) should be within -5.00 and 5.00 Range. Do you want to continue "
                                 "the calibration?"});
    answer = true;
    EXPECT_EQ(pluginkit::Calibrate(kHundredths, 26.01f, 21, 0, ask), 501) << "Yes goes on with the value";
}

// Float inputs: the reading converts as a value, the offset and its native range as differences, the
// question speaks in the shown unit and the write takes the native offset.
TEST(SensorCalibrationTest, FloatRowsWorkInTheShownUnitAndWriteTheNativeOffset)
{
    constexpr int kDegC = 62, kDegF = 64, kNone = pluginkit::UnitView::kNoUnit;
    pluginkit::FloatSensorRow british;
    british.view = pluginkit::UnitView::Between(kDegC, kDegF);
    EXPECT_DOUBLE_EQ(british.Reading(20.0f), 68.0);
    EXPECT_NEAR(british.Offset(1.0f), 1.8, 1e-6);
    EXPECT_NEAR(british.ShownOffsetLow(), -90.0, 1e-4);
    EXPECT_NEAR(british.ShownOffsetHigh(), 90.0, 1e-4);
    pluginkit::FloatSensorRow same;
    same.view = pluginkit::UnitView::Between(kNone, kNone);

    QStringList asked;
    bool answer = false;
    const auto ask = [&](const QString& text) { return asked << text, answer; };
    const struct {
        const pluginkit::FloatSensorRow* row;
        double reference, reading, previous;
        bool answer;
        std::optional<float> native;
        const char* question; // nullptr: none asked
    } cases[] = {
        {&same, 22.0, 20.0, 1.0, false, 3.0f, nullptr},
        {&same, 20.0, 20.0, 1.0, false, 1.0f, nullptr}, // the reference is the reading: the offset stays
        {&same, 69.0, 20.0, 1.0, true, 50.0f, nullptr}, // on the limit
        {&same, 79.0, 20.0, 1.0, false, std::nullopt,
         "OffSet Value(60) should be within -50 and 50 Range. Do you want to continue the calibration?"},
        {&same, 79.0, 20.0, 1.0, true, 60.0f,
         "OffSet Value(60) should be within -50 and 50 Range. Do you want to continue the calibration?"},
        {&british, 71.6, 68.0, 1.8, false, 3.0f, nullptr}, // 5.4 DDF are 3 DDK
        {&british, 168.0, 68.0, 0.0, false, std::nullopt,
         "OffSet Value(100) should be within -90 and 90 Range. Do you want to continue the calibration?"},
    };
    pluginkit::CalibrationQuestions questions;
    questions.offsetOutOfRange = QStringLiteral(
        "OffSet Value(%g) should be within %g and %g Range. Do you want to continue the calibration?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        asked.clear();
        answer = c.answer;
        double offset = 0;
        const std::optional<float> native =
            pluginkit::CalibrateFloat(*c.row, c.reference, c.reading, c.previous, ask, &offset, questions);
        ASSERT_EQ(native.has_value(), c.native.has_value());
        if (native) {
            EXPECT_NEAR(*native, *c.native, 1e-5);
        }
        EXPECT_NEAR(offset, c.reference - c.reading + c.previous, 1e-9);
        EXPECT_EQ(asked, c.question ? QStringList{QLatin1String(c.question)} : QStringList());
    }
}

TEST(SensorCalibrationTest, DifferenceUnitTexts)
{
    const struct {
        int unit;
        const char* text;
    } cases[] = {{62, "DDK"}, {63, "DDK"}, {64, "DDF"}, {125, "DKJ/kg"}, {148, "DBTU/lb"}, {95, ""}, {98, "%"}};
    for (const auto& c : cases)
        EXPECT_EQ(pluginkit::DifferenceUnitText(c.unit, QStringLiteral("%")), QLatin1String(c.text)) << c.unit;
}

} // namespace
