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

} // namespace
