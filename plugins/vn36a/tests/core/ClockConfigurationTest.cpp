// The building manager's clock configuration and UTC offset as the General page reads and stores
// them: the quarter-hour offset, the inverted daylight-saving field, the line frequency, the date
// lines and today's date for a date never set.
#include "ClockConfiguration.h"
#include "HmrFixture.h"

namespace {

class ClockConfigurationTest : public HmrTest {
protected:
    std::uint8_t ClockByte(const char* field)
    {
        std::uint8_t value = 0xEE;
        context().NV("nciRTCConfig").Read(QLatin1String(field), value);
        return value;
    }
    std::int8_t StoredOffset()
    {
        std::int8_t value = 99;
        context().FV("Dial_mysite_Config").Read("UTC_offset", value);
        return value;
    }
};

TEST(UtcOffset, QuarterHoursTruncatedTowardZero)
{
    const struct {
        int minutes;
        int stored;
    } cases[] = {{-7, 0}, {7, 0}, {-15, -1}, {-29, -1}, {14, 0}, {15, 1}, {1905, 127}, {-1905, -127}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::StoredUtcOffset(c.minutes), c.stored) << c.minutes;
    EXPECT_EQ(vn36a::UtcOffsetMinutes(-8), -120);
    EXPECT_EQ(vn36a::UtcOffsetMinutes(127), 1905);
}

TEST(DateLines, CodesShowTheirTextsAndAnUnsetStartDayEmptiesBoth)
{
    const struct {
        int day, month, year;
        const char* start;
    } cases[] = {
        {68, 0, 98, "Start Date :   LAST_SUN  ,  EveryMonth,  1998"},
        {75, 12, 5, "Start Date :   ALL_DAYS  ,  December,  2005"},
        {12, 3, 100, "Start Date :   12  ,  March,  EVERY_YEAR"},
        {40, 3, 24, "Start Date :   SECOND_SUN  ,  March,  2024"},
        {32, 13, 100, "Start Date :     ,  ,  EVERY_YEAR"},
    };
    for (const auto& c : cases) {
        vn36a::ClockConfiguration clock;
        clock.startDay = std::uint8_t(c.day);
        clock.startMonth = std::uint8_t(c.month);
        clock.startYear = std::uint8_t(c.year);
        clock.stopDay = 33;
        clock.stopMonth = 11;
        clock.stopYear = 100;
        EXPECT_EQ(vn36a::StartDateLine(clock), QLatin1String(c.start)) << c.day;
        EXPECT_EQ(vn36a::StopDateLine(clock), QStringLiteral("Stop Date :   FIRST_SUN  ,  November,  EVERY_YEAR"));
    }
    vn36a::ClockConfiguration unset;
    unset.stopDay = 33;
    EXPECT_EQ(vn36a::StartDateLine(unset), QString());
    EXPECT_EQ(vn36a::StopDateLine(unset), QString());
}

TEST_F(ClockConfigurationTest, TheShippedClockReadsBackAsStoredAndTheOffsetOpensInMinutes)
{
    // 0 in "DaylightSavings" means enabled.
    vn36a::ClockConfiguration clock = vn36a::ReadClockConfiguration(context(), QDate(2026, 1, 5));
    EXPECT_EQ(clock.daylightSaving, 1);
    EXPECT_EQ(clock.startDay, 40);
    EXPECT_EQ(clock.stopMonth, 11);

    ASSERT_TRUE(StoreFV("Dial_mysite_Config", "f8" + QString(26, '0')));
    EXPECT_EQ(vn36a::ReadClockConfiguration(context(), QDate()).utcOffsetMinutes, -120);

    clock.daylightSaving = 0;
    clock.timeBase = 1;
    clock.gmtReference = 1;
    clock.utcOffsetMinutes = -15;
    ASSERT_TRUE(vn36a::WriteClockConfiguration(context(), clock));
    EXPECT_EQ(ClockByte("DaylightSavings"), 1);
    EXPECT_EQ(ClockByte("TimeBase"), 1);
    EXPECT_EQ(ClockByte("TimeReference"), 1);
    EXPECT_EQ(StoredOffset(), -1);
    const vn36a::ClockConfiguration again = vn36a::ReadClockConfiguration(context(), QDate());
    EXPECT_EQ(again.daylightSaving, 0);
    EXPECT_EQ(again.utcOffsetMinutes, -15);
}

TEST_F(ClockConfigurationTest, TheLineFrequencyBitFollowsTheProject)
{
    for (const auto& [index, bit] : {std::pair{0, 1}, std::pair{1, 0}}) {
        Begin(0, index); // the project's first choice is 50 Hz
        ASSERT_TRUE(vn36a::WriteClockConfiguration(context(), vn36a::ClockConfiguration{}));
        EXPECT_EQ(ClockByte("linefreq"), bit) << index;
    }
}

TEST_F(ClockConfigurationTest, ADateLeftAllZeroIsTodayInUtc)
{
    ASSERT_TRUE(vn36a::WriteClockConfiguration(context(), vn36a::ClockConfiguration{}));
    const vn36a::ClockConfiguration clock = vn36a::ReadClockConfiguration(context(), QDate(2024, 7, 9));
    EXPECT_EQ(std::vector<int>({clock.startDay, clock.startMonth, clock.startYear}), std::vector<int>({9, 7, 24}));
    EXPECT_EQ(std::vector<int>({clock.stopDay, clock.stopMonth, clock.stopYear}), std::vector<int>({9, 7, 24}));
    EXPECT_EQ(vn36a::ReadClockConfiguration(context(), QDate(1999, 2, 3)).startYear, 99);
}

TEST_F(ClockConfigurationTest, TheSiteIdIsTheNetworks)
{
    NetworkData network;
    network.Network_ID = Hmr().Network_ID;
    ASSERT_TRUE(Db().Get_Network(network));
    network.SiteID = 517;
    ASSERT_TRUE(Db().Update_nw_to_database(network));
    ASSERT_TRUE(vn36a::WriteClockConfiguration(context(), vn36a::ClockConfiguration{}));
    std::uint16_t site = 0;
    ASSERT_TRUE(context().FV("Dial_mysite_Config").Read("Site_id", site));
    EXPECT_EQ(site, 517);
}

} // namespace
