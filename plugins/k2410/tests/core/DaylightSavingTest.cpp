// The daylight-saving day codes and the period as the General page loads and saves it.
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "DaylightSaving.h"
#include "EnumLists.h"
#include "K2410Fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DayCodes, RoundTrip)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "1"}, {31, "31"}, {32, "LASTDAYOFMONTH"}, {33, "FIRST_SUN"}, {39, "FIRST_SAT"}, {40, "SECOND_SUN"},
        {50, "THIRD_WED"}, {58, "FOURTH_THU"}, {61, "FIFTH_SUN"}, {68, "LAST_SUN"}, {69, "LAST_MON"}, {74, "LAST_SAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(k2410::DayCodeToText(c.code), QString(c.text));
        EXPECT_EQ(k2410::DayTextToCode(c.text), c.code);
    }
    EXPECT_FALSE(k2410::DayCodeToText(0));
    EXPECT_FALSE(k2410::DayCodeToText(75));
    EXPECT_EQ(k2410::DayTextToCode("LAST_XYZ"), 68) << "another weekday leaves the base";
    const QStringList texts = k2410::DayTexts();
    ASSERT_EQ(texts.size(), 74);
    EXPECT_EQ(texts[31], "LASTDAYOFMONTH");
    EXPECT_EQ(texts[32], "FIRST_SUN");
    EXPECT_EQ(texts.last(), "LAST_SAT");
}

// On the shipped catalogue, whose layout of "nciDayLghtSav" the images decode by.
class DaylightSavingTest : public K2410Test {};

TEST_F(DaylightSavingTest, LoadAndSave)
{
    pluginkit::CEnumStringTable table(-1);
    k2410::InitEnumTable(table);
    k2410::BuildEnumLists(table);
    const struct {
        const char* what;
        const char* stored; // springMonth springDay fallMonth fallDay
        bool enabled;
        const char *startMonth, *startDay, *endMonth, *endDay;
    } cases[] = {
        {"none stored", "00000000", false, "April", "FIRST_SUN", "October", "LAST_SUN"},
        {"a period", "03280b20", true, "March", "SECOND_SUN", "November", "LASTDAYOFMONTH"},
        {"start month 0", "00220a44", true, "April", "FIRST_MON", "October", "LAST_SUN"},
        {"end day 0", "04210a00", false, "April", "FIRST_SUN", "October", "LAST_SUN"},
        {"end month 0", "04210044", false, "April", "FIRST_SUN", "October", "LAST_SUN"},
        {"start day 0", "04000a44", false, "April", "FIRST_SUN", "October", "LAST_SUN"},
        {"a code without text", "04210a63", true, "April", "FIRST_SUN", "October", "LAST_SUN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::FV,
                                                                         "nciDayLghtSav", c.stored);
        ASSERT_TRUE(image.IsKnown());
        const k2410::DaylightSaving values = k2410::ReadDaylightSaving(image, table);
        EXPECT_EQ(values.enabled, c.enabled);
        EXPECT_EQ(values.startMonth, c.startMonth);
        EXPECT_EQ(values.startDay, c.startDay);
        EXPECT_EQ(values.endMonth, c.endMonth);
        EXPECT_EQ(values.endDay, c.endDay);
    }

    pluginkit::CConfigImage image =
        pluginkit::CConfigImage::FromHex(ctype::K2410, pluginkit::ImageKind::FV, "nciDayLghtSav", "03280b20");
    k2410::DaylightSaving values{true, "April", "THIRD_WED", "October", "LAST_SAT"};
    k2410::WriteDaylightSaving(image, values, table);
    EXPECT_EQ(image.Hex(), "04320a4a");
    values.enabled = false;
    k2410::WriteDaylightSaving(image, values, table);
    EXPECT_EQ(image.Hex(), "00000000");
}

} // namespace
