// The trend table: times and intervals, the memory budget, "Trend_Config" read and written (own and
// remote points), the repairs of what the page could not show, and the report section.
#include "CReportWriter.h"
#include "Clock.h"
#include "HmrFixture.h"
#include "HmrStrings.h"
#include "PointTexts.h"
#include "TestSupport.h"
#include "TrendReport.h"
#include "TrendTable.h"
#include "TrendTimes.h"

#include <cstdlib>
#include <ctime>

namespace {

using vn36a::TrendEntry;
namespace trendtype = vn36a::trendtype;

std::uint32_t At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // value() throws for a date that cannot be represented, so a mistyped date in a test fails it
    // instead of passing as 0.
    return vn36a::TrendTimeOf(year, month, day, hour, minute, second).value();
}

// The process's zone for one scope; the one before comes back at its end.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        // getenv may return a pointer into the environment, which setenv can invalidate, so the
        // text is copied before the change. A null result is remembered apart from an empty
        // string.
        const char* before = std::getenv("TZ");
        m_had = before != nullptr;
        if (m_had)
            m_before = before;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope()
    {
        // A variable that was not set is removed again, as an empty TZ is not the same as none.
        // tzset makes the C library take up the change.
        if (m_had)
            ::setenv("TZ", m_before.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_had = false;
    std::string m_before;
};

TEST(TrendTimes, DatesAreCountedOnTheCalendarWhateverTheHostsZone)
{
    // The last row is the largest value 32 bits hold. With a conversion through the host's zone,
    // the row of 8 March would shift under the EST5EDT rule.
    const struct {
        int year, month, day, hour, minute, second;
        std::uint32_t seconds;
    } cases[] = {
        {1970, 1, 1, 0, 0, 0, 0},
        {1971, 1, 1, 0, 0, 0, 31536000},
        {2000, 1, 1, 0, 0, 0, 0x386D4380},
        {2005, 1, 15, 8, 30, 0, 1105777800},
        {2024, 2, 29, 23, 59, 59, 1709251199},
        {2026, 3, 8, 2, 30, 0, 1772937000}, // no such hour where the clocks go forward that night
        {2106, 2, 7, 6, 28, 15, 0xFFFFFFFF},
    };
    // In POSIX zone strings the sign is reversed, so IST-5:30 lies east of Greenwich. EST5EDT and
    // the New Zealand zone also change their clocks, in opposite seasons.
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "IST-5:30", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        ZoneScope scope(zone);
        for (const auto& c : cases) {
            EXPECT_EQ(vn36a::TrendTimeOf(c.year, c.month, c.day, c.hour, c.minute, c.second), c.seconds)
                << zone << " " << c.year;
            EXPECT_EQ(vn36a::TrendClockOf(c.seconds),
                      (vn36a::TrendClock{c.year, c.month, c.day, c.hour, c.minute, c.second}))
                << zone << " " << c.year;
        }
        // The controller's clock is the local time the platform clock gives, to the minute.
        platform::VirtualClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 42)));
        // The 42 seconds of the virtual clock are dropped, and the local wall time is counted as
        // it stands, without a zone offset.
        EXPECT_EQ(vn36a::TrendTimeNow(), At(2026, 1, 5, 9, 0)) << zone;
    }
    // One second past the 32-bit maximum, a time before 1970 and 29 February of a common year give
    // no value rather than a wrapped or corrected one.
    EXPECT_FALSE(vn36a::TrendTimeOf(2106, 2, 7, 6, 28, 16));
    EXPECT_FALSE(vn36a::TrendTimeOf(1969, 12, 31, 23, 59));
    EXPECT_FALSE(vn36a::TrendTimeOf(2023, 2, 29, 0, 0));
}

TEST(TrendTimes, TheGridsTextsBothWays)
{
    const std::uint32_t start = At(2005, 1, 15, 8, 30);
    EXPECT_EQ(vn36a::TrendDateText(start), "01/15/05");
    EXPECT_EQ(vn36a::TrendClockText(start), "08:30");
    EXPECT_EQ(vn36a::TrendDateText(At(1999, 12, 31, 23, 5)), "12/31/99");
    // 0 means "not set", so 1 January 1970 at 00:00 cannot be shown as a date.
    EXPECT_EQ(vn36a::TrendDateText(0), "");
    EXPECT_EQ(vn36a::TrendClockText(0), "");

    // Two-digit years 71 to 99 are in the 1900s and 00 to 35 in the 2000s. The years between, like
    // text that does not parse, give 0. Leading zeros may be left out, but a four-digit year is
    // refused.
    const struct {
        const char* date;
        const char* time;
        std::uint32_t seconds;
    } cases[] = {
        {"01/15/05", "08:30", start},
        {"1/15/5", "8:30", start},
        {"12/31/35", "23:59", At(2035, 12, 31, 23, 59)},
        {"01/01/71", "00:00", At(1971, 1, 1)},
        {"01/15/50", "08:30", 0}, // 36 to 70: not set
        {"01/15/36", "08:30", 0},
        {"01/15/70", "08:30", 0},
        {"02/30/05", "08:30", 0}, // no such day
        {"01/15/05", "24:00", 0},
        {"01/15/2005", "08:30", 0},
        {"", "08:30", 0},
        {"01/15/05", "", 0},
        {"today", "now", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::GridTrendTime(c.date, c.time), c.seconds) << c.date << " " << c.time;
}

TEST(TrendTimes, IntervalsShownInTheLargestUnitThatDividesThem)
{
    // A rate counts tens of seconds: 36 is 360 s or 6 minutes, while 25 is 250 s, no whole number
    // of minutes, and stays in seconds. 0 is shown as 0 hours.
    const struct {
        std::uint16_t rate;
        vn36a::TrendInterval shown;
    } shown[] = {{36, {6, "Min"}}, {25, {250, "Sec"}}, {0, {0, "Hour"}}, {360, {1, "Hour"}}, {1, {10, "Sec"}},
                 {6, {1, "Min"}},  {1080, {3, "Hour"}}};
    for (const auto& c : shown)
        EXPECT_EQ(vn36a::ShownInterval(c.rate), c.shown) << c.rate;

    // Seconds are rounded down to tens, so 15 s becomes 1 and 5 s becomes 0. An unknown unit gives
    // no value, nor does 32767 hours, whose 11796120 would not fit 16 bits.
    const struct {
        int number;
        const char* unit;
        std::optional<std::uint16_t> rate;
    } stored[] = {{7, "Min", 42}, {15, "Sec", 1}, {5, "Sec", 0}, {2, "Hour", 720},
                  {10, "Days", std::nullopt}, {32767, "Hour", std::nullopt}};
    for (const auto& c : stored)
        EXPECT_EQ(vn36a::StoredSampleRate(c.number, c.unit), c.rate) << c.number << c.unit;
    EXPECT_EQ(vn36a::SampleRateText(30), "5 Min");
}

// The helpers build an entry on an own point and store a whole table through the image, so a test
// can check the stored fields and the table read back from them.
class TrendTableTest : public HmrTest {
protected:
    static constexpr std::uint8_t kSubnet = 1;

    // An own point that the log point list offers.
    TrendEntry Own(std::uint8_t type)
    {
        TrendEntry e;
        e.type = type;
        // Both the record and localText are filled. The memory count goes by the text, whereas
        // writing the table goes by the record's address, so a test that clears one of them
        // exercises a different path.
        vn36a::FillLogPointRecord(context(), vn36a::kNetworkOdAirTemp, kSubnet, kNode, e.point);
        e.headerSubnet = kSubnet;
        e.headerNode = kNode;
        e.localText = vn36a::kNetworkOdAirTemp;
        return e;
    }
    pluginkit::CConfigImage Image() { return context().FV(vn36a::kTrendConfigFV); }
    void Store(const vn36a::CTrendTable& trends)
    {
        // A failing ASSERT here leaves this helper but not the calling test, which goes on and
        // then compares old data.
        pluginkit::CConfigImage image = Image();
        ASSERT_TRUE(trends.WriteTrendConfig(image));
        ASSERT_TRUE(image.Store()) << image.Error().toStdString();
    }
    QStringList Messages() { return messages().texts(); }
};

TEST_F(TrendTableTest, EachTrendNeedsItsSamplesAndAHeader)
{
    vn36a::CTrendTable trends(context());
    // maxSamples is set to 500 to show that a periodic trend with a stop ignores it: its samples
    // come from the span and the rate.
    const auto periodic = [&](int rate, std::uint32_t start, std::uint32_t stop) {
        TrendEntry e = Own(trendtype::Periodic);
        e.sampleRate = std::uint16_t(rate);
        e.start = start;
        e.stop = stop;
        e.maxSamples = 500;
        return e;
    };
    // stop stays 0 here, so the memory has to come from the sample count.
    const auto continuous = [&](std::uint8_t type, int samples) {
        TrendEntry e = Own(type);
        e.continuous = true;
        e.maxSamples = std::uint16_t(samples);
        e.start = At(2026, 1, 5);
        return e;
    };
    TrendEntry unconfiguredPoint = periodic(1, At(2026, 1, 5), At(2026, 1, 5, 1));
    unconfiguredPoint.localText = "unconfigured";
    // localText is still filled, but with remote set the empty remoteText is what counts, so the
    // trend has no point.
    TrendEntry remoteWithoutPoint = periodic(1, At(2026, 1, 5), At(2026, 1, 5, 1));
    remoteWithoutPoint.remote = true;
    TrendEntry delta = Own(trendtype::Delta);
    delta.maxSamples = 500;
    // A configured trend takes 26 bytes plus its samples, at 4 bytes for periodic and 8 for delta.
    // An hour at 10 s is 360 * 4 + 26 = 1466, and 500 delta samples are 4026. Partial intervals
    // are dropped: 125 s at 100 s give one sample, 30 bytes, and 60 s give none, leaving the 26.
    const struct {
        const char* what;
        TrendEntry entry;
        int bytes;
    } cases[] = {
        {"10 s from 00:00 to 01:00", periodic(1, At(2026, 1, 5), At(2026, 1, 5, 1)), 1466},
        {"100 s over 125 s", periodic(10, At(2026, 1, 5), At(2026, 1, 5, 0, 2, 5)), 30},
        {"a span shorter than the interval", periodic(10, At(2026, 1, 5), At(2026, 1, 5, 0, 1)), 26},
        {"continuous periodic, 500 samples", continuous(trendtype::Periodic, 500), 2026},
        {"delta, 500 samples", delta, 4026},
        {"continuous periodic of 28 samples", continuous(trendtype::Periodic, 28), 138},
        {"no point", unconfiguredPoint, 0},
        {"remote without a point", remoteWithoutPoint, 0},
        {"rate 0", periodic(0, At(2026, 1, 5), At(2026, 1, 5, 1)), 0},
        {"unconfigured type", [&] { TrendEntry e = periodic(1, At(2026, 1, 5), At(2026, 1, 5, 1));
                                     e.type = 0; return e; }(), 0},
        {"unconfigured type, continuous", continuous(trendtype::Unconfigured, 500), 0},
        {"delta without samples", continuous(trendtype::Delta, 0), 0},
    };
    // The same slot is overwritten for each case, so a result must not depend on the entry before.
    // None of the cases may raise a message, including those that need 0 bytes.
    for (const auto& c : cases) {
        trends[3] = c.entry;
        EXPECT_EQ(trends.ComputeTrendMemory(3), c.bytes) << c.what;
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
}

TEST_F(TrendTableTest, AStopBeforeItsStartIsSetToNowAndNeedsNothing)
{
    // The clock is fixed so that "now" is known: 09:12, with the 30 seconds dropped.
    platform::VirtualClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 12, 30)));
    vn36a::CTrendTable trends(context());
    trends[0] = Own(trendtype::Periodic);
    trends[0].sampleRate = 1;
    trends[0].start = At(2026, 1, 5, 10);
    trends[0].stop = At(2026, 1, 5, 9);
    // The call does more than count: it tells the user and changes the entry's start and stop.
    EXPECT_EQ(trends.ComputeTrendMemory(0), 0);
    EXPECT_EQ(Messages(), QStringList{vn36a::LoadString(vn36a::IDS_TREND_STOP_BEFORE_START)});
    EXPECT_EQ(trends[0].start, At(2026, 1, 5, 9, 12));
    EXPECT_EQ(trends[0].stop, At(2026, 1, 5, 9, 12));
}

TEST_F(TrendTableTest, TheBudgetRefusesGrowthPastWhatTheOthersLeave)
{
    vn36a::CTrendTable trends(context());
    // A successful check also books the bytes for that trend. A refused one shows the message and
    // leaves the trend's memory as it was, here 0.
    EXPECT_FALSE(trends.CheckMemoryBudget(4026, 0));
    EXPECT_EQ(Messages(), QStringList{"Exceeded memory limit"});
    EXPECT_EQ(trends[0].memory, 0u);

    ASSERT_TRUE(trends.CheckMemoryBudget(1466, 0));
    ASSERT_TRUE(trends.CheckMemoryBudget(1466, 1));
    EXPECT_EQ(trends.Used(), 2932);
    // The budget is 3072 bytes: 2932 used and 140 left.
    EXPECT_EQ(trends.Left(), 140);
    EXPECT_EQ(trends.UsedText(), "Total Memory Used    :   2932 Bytes");
    EXPECT_EQ(trends.LeftText(), "Total Memory Left       :   140 Bytes");
    // 141 is one byte more than what is left and is refused. The 138 after it are booked and leave
    // 2.
    EXPECT_FALSE(trends.CheckMemoryBudget(141, 2));
    EXPECT_TRUE(trends.CheckMemoryBudget(138, 2));
    EXPECT_EQ(trends.Left(), 2);
    // Growing a trend counts only what it adds.
    EXPECT_TRUE(trends.CheckMemoryBudget(140, 2));
    // Trend 2 went from 138 to 140, which adds 2 bytes and fits exactly. Counting the full 140
    // anew would have refused it.
    EXPECT_EQ(trends.Left(), 0);

    // A trend may always shrink, even past a budget overrun it was read with.
    trends[5].memory = 4000;
    // Replacing 4000 by 100 still leaves 3172 bytes in use, over the 3072, yet it is accepted
    // because the trend gets smaller.
    EXPECT_TRUE(trends.CheckMemoryBudget(100, 5));
    EXPECT_EQ(trends.Used(), 2932 + 140 + 100);
}

TEST_F(TrendTableTest, UnconfiguredTrendsAreWrittenAsTheDefaultImage)
{
    // The stored image is zeroed first, so the defaults found afterwards must have come from the
    // write and not from the new controller's image.
    const QString defaults = FV(vn36a::kTrendConfigFV);
    ASSERT_TRUE(StoreFV(vn36a::kTrendConfigFV, QString(defaults.size(), QLatin1Char('0'))));
    Store(vn36a::CTrendTable(context()));
    const pluginkit::CConfigImage image = Image();
    // Table index 0 is section 1 in the field names, so the loop runs from 1 to 16.
    EXPECT_EQ(image.Byte("NumSections"), 16);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(image.Word(QStringLiteral("Sample_Rate%1").arg(n)), 10) << n;
        EXPECT_EQ(image.Byte(QStringLiteral("EU_index_%1").arg(n)), 95) << n;
        EXPECT_EQ(image.Word(QStringLiteral("NumTrends_%1").arg(n)), 1) << n;
        EXPECT_EQ(image.Byte(QStringLiteral("Transfer_Mode_%1").arg(n)), 0) << n;
    }
    // Comparing the whole text also catches bytes that the named fields above do not cover.
    EXPECT_EQ(FV(vn36a::kTrendConfigFV), defaults);
}

TEST_F(TrendTableTest, AnOwnPointTrendGoesBackAsItWasReadWithTheDomainBit)
{
    context().m_byDomainBit = 0x80;
    vn36a::CTrendTable trends(context());
    TrendEntry periodic = Own(trendtype::Periodic);
    periodic.start = At(2000, 1, 1);
    periodic.stop = At(2000, 1, 2);
    periodic.sampleRate = 36;
    periodic.receptorSelector = 7;
    trends[1] = periodic;
    TrendEntry delta = Own(trendtype::Delta);
    delta.point.node = 5;
    delta.headerNode = 5;
    // With SNVT type 105 set, the data type 3 and length 16 given here are expected as 0 in the
    // image.
    delta.point.snvtType = 105;
    delta.point.dataType = 3;
    delta.point.length = 16;
    delta.delta = 1.5f;
    delta.maxSamples = 200;
    trends[4] = delta;
    TrendEntry pointless = Own(trendtype::Periodic);
    pointless.point = {}; // "UNCONFIGURED" in the list: subnet and node 0
    trends[6] = pointless;
    Store(trends);

    const pluginkit::CConfigImage image = Image();
    EXPECT_EQ(image.Byte("Node_5"), 0x85);
    EXPECT_EQ(image.Byte("HeaderNode_5"), 0x85);
    EXPECT_EQ(image.Byte("Node_2"), 0x80 | kNode);
    // A trend with a point is stored with transfer mode 2, although the test did not set it;
    // unconfigured trends keep 0.
    EXPECT_EQ(image.Byte("Transfer_Mode_2"), 2);
    EXPECT_EQ(image.Byte("Data_type_5"), 0);
    EXPECT_EQ(image.Byte("Length_5"), 0);
    EXPECT_EQ(image.Byte("SNVT_type_5"), 105);
    // 1 January 2000 is 0x386D4380, and its bytes are stored with the highest first.
    const int starts[4] = {0x38, 0x6D, 0x43, 0x80};
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(image.Byte(QStringLiteral("Start_time%1_2").arg(b + 1)), starts[b]) << b;
    // The entry's type was Periodic, but without an address in its record the whole section falls
    // back to the defaults.
    EXPECT_EQ(image.Byte("Trend_Choice_7"), 0); // no point: the defaults
    EXPECT_EQ(image.Word("Sample_Rate7"), 10);

    vn36a::CTrendTable read(context());
    read.ReadTrendConfig(image);
    EXPECT_EQ(read[4].point.node, 5);
    // The point's node is read without the domain bit while the header's node keeps it, 0x85. A
    // comparison of the two has to allow for that.
    EXPECT_EQ(read[4].headerNode, 0x85);
    EXPECT_EQ(read[4].delta, 1.5f);
    EXPECT_EQ(read[4].maxSamples, 200);
    EXPECT_EQ(read[1].point, periodic.point);
    EXPECT_EQ(read[1].start, periodic.start);
    EXPECT_EQ(read[1].stop, periodic.stop);
    EXPECT_EQ(read[1].sampleRate, 36);
    EXPECT_EQ(read[1].receptorSelector, 7);
    EXPECT_EQ(read[1].transferMode, 2);
}

// A VAV II beside the building manager, whose damper position the catalogue offers to trends.
class RemoteTrendTest : public TrendTableTest {
protected:
    void SetUp() override
    {
        // The base class adds the VN36A first. The VAV must exist before its point can be resolved
        // by name.
        TrendTableTest::SetUp();
        ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
        ASSERT_TRUE(vn36a::ResolvePointNVFieldDetails(context(), "VAV_1:Damper Position", &m_room, "TREND"));
    }
    // The damper position as the catalogue resolves it, the record that a remote trend is expected
    // to be written with.
    vn36a::LogPointRecord m_room;
};

TEST_F(RemoteTrendTest, ARemoteTrendIsWrittenFromItsControllerFoundByName)
{
    // The header address is left unset on purpose: the write must fill in the VN36A's own subnet
    // and node, as the trend is kept there whatever controller holds the point.
    vn36a::CTrendTable trends(context());
    trends[2].type = trendtype::Delta;
    trends[2].remote = true;
    trends[2].remoteText = "VAV_1:Damper Position";
    trends[2].point.subnet = 3; // stale: the name decides
    trends[2].point.node = 33;
    trends[2].delta = 0.5f;
    Store(trends);
    vn36a::CTrendTable read(context());
    read.ReadTrendConfig(Image());
    EXPECT_EQ(read[2].point, m_room);
    EXPECT_EQ(read[2].headerSubnet, kSubnet);
    EXPECT_EQ(read[2].headerNode, kNode);
    EXPECT_EQ(read[2].delta, 0.5f);
    // The remote flag and the text are checked after this call, which works them out from the
    // point's address. Trend 4 has no point and stays unmarked.
    read.MarkRemotePoints();
    EXPECT_TRUE(read[2].remote);
    EXPECT_TRUE(read[2].remoteChosen);
    EXPECT_EQ(read[2].remoteText, "VAV_1:Damper Position");
    EXPECT_FALSE(read[3].remote);

    // Its controller deleted since: the trend is written with the defaults.
    ASSERT_EQ(Db().Delete_controller_from_database(Hmr().Network_ID, 1, 20), 1);
    // The same table is stored again, still holding the old address. The name no longer resolves,
    // so that address must not be written.
    Store(trends);
    EXPECT_EQ(Image().Byte("Trend_Choice_3"), 0);
    EXPECT_EQ(Image().Byte("Node_3"), 0);
    EXPECT_EQ(Image().Word("Sample_Rate3"), 10);
}

TEST_F(RemoteTrendTest, TrendsWhosePointIsGoneAreClearedAndNamed)
{
    vn36a::CTrendTable trends(context());
    for (int i = 0; i < 16; ++i)
        context().m_names.m_strTrendName[std::size_t(i)] = QStringLiteral("T%1").arg(i + 1);
    trends[0].type = trendtype::Periodic;
    // The remote flag is not set, so the entries are judged by the address in their record alone.
    trends[0].point = m_room;
    trends[1] = trends[0];
    trends[1].point.node = 33; // nobody
    trends[2] = trends[0];
    // Subnet and node together identify a controller. A check of the node number alone would take
    // this entry for an own point.
    trends[2].point.subnet = 2; // the own node's number on another subnet
    trends[2].point.node = kNode;
    trends[3] = Own(trendtype::Periodic);
    trends[4].sampleRate = 10; // default: left as it is
    // The names of the cleared trends are returned in table order. T1 still resolves and T4 is an
    // own point, so neither is listed.
    EXPECT_EQ(trends.DropUnresolvedRemoteTrends(), (QStringList{"T2", "T3"}));
    EXPECT_EQ(trends[1].type, 0);
    EXPECT_EQ(trends[1].point, vn36a::LogPointRecord{});
    EXPECT_EQ(trends[2].type, 0);
    EXPECT_EQ(trends[0].point, m_room);
    EXPECT_EQ(trends[3].type, trendtype::Periodic);
    EXPECT_EQ(trends[4].sampleRate, 10);
}

TEST_F(TrendTableTest, StoredValuesThePageCannotShowAreReset)
{
    vn36a::CTrendTable trends(context());
    for (int i = 0; i < 16; ++i)
        context().m_names.m_strTrendName[std::size_t(i)] = QStringLiteral("T%1").arg(i + 1);
    trends[0] = Own(trendtype::Periodic);
    trends[0].sampleRate = 36;
    // The first entry is the valid one, and the others are copies with one value spoilt, so a
    // reset can be put down to that value.
    trends[0].start = At(2030, 6, 1, 12, 0, 30); // seconds are no matter
    trends[1] = trends[0];
    trends[1].type = 7;
    trends[2] = trends[0];
    trends[2].sampleRate = 65535; // 655350 s
    trends[3] = trends[0];
    // 0xFFFFFFFF falls in the year 2106 and 2040 is also out of reach, as the grid's two-digit
    // years end at 2035.
    trends[3].stop = 0xFFFFFFFF;
    trends[4] = trends[0];
    trends[4].start = At(2040, 1, 1);
    trends[5] = trends[0];
    trends[5].maxSamples = 40000;
    EXPECT_EQ(trends.ResetUnshowableTrends(), (QStringList{"T2", "T3", "T4", "T5", "T6"}));
    EXPECT_EQ(trends[0].sampleRate, 36);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(trends[i].type, 0) << i;
        // A reset entry goes back to the default rate of 10, not to 0.
        EXPECT_EQ(trends[i].sampleRate, 10) << i;
        EXPECT_EQ(trends[i].start, 0u) << i;
        EXPECT_EQ(trends[i].point, vn36a::LogPointRecord{}) << i;
    }
}

TEST_F(TrendTableTest, TrendsWithoutAPointTakeTheirDefaultNamesWhenFree)
{
    vn36a::CTrendTable trends(context());
    // Three names are given and the other thirteen become empty strings.
    context().m_names.m_strTrendName = {"Boiler", "Chiller", "trend_3"};
    trends[1] = Own(trendtype::Periodic);
    context().m_names.m_strFlexLoopName[0] = "TREND_4"; // taken by a loop
    EXPECT_TRUE(trends.ResetUnusedTrendNames());
    // "Boiler" has no point behind it and gives way to the default name, while "Chiller" belongs
    // to a configured trend and stays.
    EXPECT_EQ(context().m_names.m_strTrendName[0], "TREND_1");
    EXPECT_EQ(context().m_names.m_strTrendName[1], "Chiller");
    // This name differs from its default TREND_3 just in case and is left as typed.
    EXPECT_EQ(context().m_names.m_strTrendName[2], "trend_3");
    // TREND_4 is already a flex loop's name, so trend 4 is left without a name rather than given a
    // duplicate.
    EXPECT_EQ(context().m_names.m_strTrendName[3], "");
    EXPECT_EQ(context().m_names.m_strTrendName[4], "TREND_5");
}

class TrendReportTest : public TrendTableTest {
protected:
    QByteArray Report()
    {
        // The section is printed into a file and returned as bytes, so that layout and column
        // positions can be compared as well as words.
        return testsupport::written([&](FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program, &vn36a::strings());
            vn36a::PrintTrendConfiguration(context(), writer);
        });
    }
};

TEST_F(TrendReportTest, NoConfiguredTrendWritesNothing)
{
    EXPECT_EQ(Report(), QByteArray());
}

TEST_F(TrendReportTest, AColumnPerConfiguredTrendByNumber)
{
    Begin(1); // metric: Deg C shows as it is kept
    vn36a::CTrendTable trends(context());
    trends[1] = Own(trendtype::Periodic);
    trends[1].sampleRate = 30;
    trends[1].start = At(2026, 1, 5, 8, 30);
    trends[1].maxSamples = 99;
    trends[6] = Own(trendtype::Delta);
    trends[6].delta = 1.5f;
    trends[6].maxSamples = 500;
    trends[6].start = At(2026, 2, 1, 7, 0);
    trends[6].stop = At(2026, 2, 3, 18, 45);
    // The report is given the context and not this table, so the trends have to be stored before
    // Report() is called.
    Store(trends);
    context().m_names.m_strTrendName = {};
    for (int i = 0; i < 16; ++i)
        context().m_names.m_strTrendName[std::size_t(i)] = QStringLiteral("T%1").arg(i + 1);
    context().m_names.m_strTrendName[1] = "Hall 50%";
    context().m_names.m_strTrendName[6] = "Outside";
    // The names are written separately from the trend table, so storing the trends does not save
    // them.
    ASSERT_EQ(vn36a::WriteTrendNames(context()), 1);

    platform::CReportTable table;
    table.SetSize(11, 2);
    table.SetColumnHeadings({"TREND_2", "TREND_7"});
    table.SetRowHeadings({"Name", "Trend Point", "Type", "Sample Rate", "No Of Samples", "Delta", "Continuous",
                          "Start Date", "Start Time", "Stop Date", "Stop Time"});
    const QString point = vn36a::kNetworkOdAirTemp;
    // Trend 2 was given no stop, so it is reported as continuous with empty stop cells, although
    // the test did not set that flag. A delta trend has no sample rate, and its difference of 1.5
    // is shown in DDK.
    const QStringList columns[2] = {
        {"Hall 50%", point, "PERIODIC", "5 Min", "99", "", "TRUE", "01/05/26", "08:30", "", ""},
        {"Outside", point, "DELTA", "", "500", "1.5 DDK", "FALSE", "02/01/26", "07:00", "02/03/26", "18:45"}};
    for (int row = 1; row <= 11; ++row)
        for (int c = 0; c < 2; ++c)
            table.GetRow(row)[c + 1] = columns[c][row - 1];
    // The expected text goes through the same table writer, so the test checks the cells, titles
    // and order without fixing the column widths by hand.
    const QByteArray expected = testsupport::written([&](FILE* file) {
        platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
        writer.WriteTitle("VN36A Controller - Trends", 70);
        writer.WriteTable(table, -1, 0);
        writer.WriteBanner("End of Trends", 70);
    });
    EXPECT_EQ(Report().toStdString(), expected.toStdString());
    // The name as typed, and the second column where its heading is.
    const QList<QByteArray> lines = Report().split('\n');
    const auto line = [&](const char* holding) {
        for (const QByteArray& l : lines)
            if (l.contains(holding))
                return l;
        // If no line matches, an empty array comes back and indexOf on it gives -1. The assertion
        // on the "Name" line keeps two such results from passing as equal.
        return QByteArray();
    };
    ASSERT_TRUE(line("Name").contains("Hall 50% ")) << Report().toStdString();
    EXPECT_EQ(line("Name").indexOf("Outside"), line("TREND_2").indexOf("TREND_7")) << Report().toStdString();
}

TEST_F(TrendReportTest, ADeltaOnAPointWithoutAUnitIsANumberAndABlank)
{
    float delta = 2.0f;
    EXPECT_EQ(vn36a::FormatDelta("RUNTIME_99", delta, false), "");
    // FormatDelta may convert its argument in place, so the value is set anew before the second
    // call.
    delta = 2.0f;
    Begin(0); // British: Deg C kept, Deg F shown, a difference without the offset
    EXPECT_EQ(vn36a::FormatDelta(vn36a::kNetworkOdAirTemp, delta, false), "DDF");
    // 2 degrees C of difference are 2 * 1.8 = 3.6 degrees F. Adding the 32 used for temperatures
    // would give 35.6.
    EXPECT_FLOAT_EQ(delta, 3.6f);
}

} // namespace
