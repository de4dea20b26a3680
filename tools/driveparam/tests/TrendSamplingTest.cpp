#include "DriveTestSupport.h"
#include "SUSERIAL.h"
#include "TrendRecorder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace rotavel {
namespace {

class TrendSampling : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& d = state().MonitorDefinition;
        d.ItemCount = 4;
        d.Items[2] = 0x200A;
        d.Items[3] = 0x200C;
    }
    void sample(std::int16_t first, std::int16_t second, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            state().MonitorValues[2] = first;
            state().MonitorValues[3] = second;
            SUSERIAL::ParseTrendSamples();
        }
    }
    TrendChannel& channel(int c) { return state().TrendChannels[size_t(c)]; }
};

TEST_F(TrendSampling, PointsRedrawsAndTheAnimation)
{
    channel(0) = {};
    channel(0).SignalIndex = 1;
    channel(0).ItemCode = 0x200A;
    state().TrendScaleMax = 500.5;
    channel(1) = {};
    channel(1).SignalIndex = 2;
    channel(1).ItemCode = 0x200C;
    auto& windows = test::testWindows();
    for (int i = 1; i <= 9; ++i) {
        sample(std::int16_t(10 * i), 7);
        EXPECT_EQ(windows.redraws.size(), size_t(i / 3)) << "redrawn at the 3rd, 6th and 9th point only";
    }
    EXPECT_EQ(channel(0).Samples[99], 90);
    EXPECT_EQ(channel(0).Samples[100], 90);
    EXPECT_EQ(channel(0).Samples[98], 80);
    EXPECT_EQ(windows.redraws.front(), 500) << "with the scale maximum taken to a whole number, halves to even";
    EXPECT_EQ(channel(1).RedrawCounter, 3) << "a channel not on view waits for its turn";
    state().CurrentTrendChannel = 1;
    sample(1, 8);
    EXPECT_EQ(windows.redraws.size(), 4u) << "redrawn at its first point after it came on view";
    EXPECT_EQ(windows.trendFrames, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
}

TEST_F(TrendSampling, DivisorsUnsignedValuesAndTheFileLine)
{
    auto& s = state();
    channel(0) = {};
    channel(0).SignalIndex = 1;
    channel(0).ItemCode = 0x200A;
    channel(0).PointDivisor = 4;
    channel(0).DecimalsCode = 1;
    channel(2) = {};
    channel(2).SignalIndex = 1;
    channel(2).ItemCode = 0x200C;
    channel(2).PointDivisor = 0; // taken as 1
    channel(2).DecimalsCode = 162;
    const QString path = test::userDirectory() + "/t.trd";
    s.TrendFile = std::make_unique<QFile>(path);
    ASSERT_TRUE(s.TrendFile->open(QIODevice::WriteOnly));
    s.TrendFileOpen = true;
    sample(10, -2, 4);
    s.TrendFile->close();
    EXPECT_EQ(channel(0).Samples[99], 10) << "the picture takes the mean";
    EXPECT_EQ(channel(2).Samples[99], 65534) << "decimals code 162: unsigned";
    EXPECT_EQ(test::readFile(path), "2; 655.34; \r\n2; 655.34; \r\n2; 655.34; \r\n0; 4.0; \r\n2; 655.34; \r\n")
        << "the file takes the sum, scaled by the channel's own decimals";
}

TEST_F(TrendSampling, AnItemMissingFromTheListFeedsNoSample)
{
    channel(0) = {};
    channel(0).SignalIndex = 1;
    channel(0).ItemCode = 0x2077;
    sample(10, 10, 5);
    EXPECT_EQ(channel(0).PointCount, 0);
    EXPECT_EQ(channel(0).Samples[99], 0);
}

TEST(TrendTimes, SpansDivisorsAndAges)
{
    struct Case {
        int code;
        std::int32_t hours, minutes, seconds;
        int divisor;
        QString half;
    };
    for (const Case& c : std::vector<Case>{{3, 0, 0, 30, 1, "00:00:15"},
                                           {3, 0, 5, 0, 10, "00:02:30"},
                                           {12, 0, 5, 0, 2, "00:02:30"},
                                           {3, 23, 59, 30, 2879, "11:59:45"},
                                           {3, 0, 1, 30, 3, "00:00:45"},
                                           {0, 0, 0, 30, 1, "00:00:15"}}) {
        auto& s = state();
        s.ProgramSettings.MInterval = std::int16_t(c.code);
        s.TrendTimeHours = c.hours;
        s.TrendTimeMinutes = c.minutes;
        s.TrendTimeSeconds = c.seconds;
        EXPECT_EQ(SUGLOBAL::TrendPointDivisor(SUGLOBAL::TrendTimeInSeconds()), c.divisor) << c.code << " " << c.minutes;
        EXPECT_EQ(SUGLOBAL::FormatTrendTime(), c.half);
    }
    state().TrendTimeHours = 0;
    state().TrendTimeMinutes = 5;
    state().TrendTimeSeconds = 0;
    EXPECT_EQ(SUGLOBAL::TrendPointAge(50), "00:02:30");
    EXPECT_EQ(SUGLOBAL::TrendPointAge(99), "00:00:03");
    EXPECT_EQ(SUGLOBAL::TrendPointAge(0), "00:05:00");

    for (auto [code, text] : std::vector<std::pair<int, QString>>{
             {3, "00:00:30"}, {6, "00:01:00"}, {9, "00:01:30"}, {12, "00:02:00"}, {0, "00:00:30"}}) {
        state().ProgramSettings.MInterval = std::int16_t(code);
        EXPECT_EQ(SUGLOBAL::SetDefaultTrendTime(), text);
        EXPECT_EQ(state().TrendChannels[2].TimeSpanText, text);
        EXPECT_EQ(SUGLOBAL::TrendPointDivisor(SUGLOBAL::TrendTimeInSeconds()), 1) << "ten intervals: one value a point";
    }
}

} // namespace
} // namespace rotavel
