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
