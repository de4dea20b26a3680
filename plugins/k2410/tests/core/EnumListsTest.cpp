// The enumeration lists and the two temperature conversions, as tables.
#include "CEnumStringTable.h"
#include "EnumLists.h"
#include "K2410Strings.h"

#include <gtest/gtest.h>

namespace {

using k2410::BuildEnumLists;
using k2410::BuildTestScreenLists;

// The table is initialised before the lists go in, and the order of the two builders matters for
// lookups without a list name, which search from the newest list back.
struct Table {
    pluginkit::CEnumStringTable table{-1};
    Table()
    {
        k2410::InitEnumTable(table);
        BuildEnumLists(table);
        BuildTestScreenLists(table);
    }
};

// Within a list several texts may share a value, and the one added last wins. A value that is not
// in the list yields the list's default text if it has one, otherwise an empty text, as does an
// unknown list.
TEST(EnumLists, TextsByValue)
{
    Table t;
    const struct {
        const char* list;
        int value;
        const char* text;
    } cases[] = {
        {"u_subtype_t", 3, "K2410H1009"},
        {"u_subtype_t", 4, "K2410H1017"},
        {"u_subtype_t", 9, "K2410H1009"}, // the default
        {"HeatCool Stages", 0, "Cool Enable"}, // the last pair added with 0
        {"HeatCool Stages", 4, "Four Stage"},
        {"HeatCool Stages", 5, "None"},
        {"u_month_t", 4, "April"},
        {"u_month_t", 13, ""},  // no default text
        {"Heat Cycling Rate", 7, ""},
        {"HeatCPH", 7, "Med 6 cph"},
        {"hvac_t", 0, "Auto"},
        {"hvac_t", 6, "OFF"},
        {"hvac_t", 8, "Emerg Heat"},
        {"hvac_t", 2, "Auto"},
        {"System Switch", 4, "Emerg Heat"},
        {"HumSensorSrc", 3, "Network"},
        {"AuxOpMode", 2, "Dehumid Hotgas BP"},
        {"KeyPd Lockout Level", 1, "Enable Setpts & Override"},
        {"Fan Switch", 1, "AUTO(Intermittent in Occupied)"},
        {"Occupancy", 2, "Bypass"},
        {"Cool Ext Fan", 1, "Extend 40 Sec"},
        {"Clock Display", 5, "12 hour"},
        {"ON_OFF", 1, "ON"},
        {"Manual Mode", 1, "Manual Mode"},
        {"Manual Mode", 3, "Auto Mode"},
        {"no such list", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.value);
        EXPECT_EQ(t.table.GetTextFromValue(c.value, QLatin1String(c.list)), QLatin1String(c.text));
    }
}

// The reverse lookup is not a mirror image of the one by value: "None" and "Heat Enable" both give
// 0, although 0 gives back "Cool Enable". A text or list that isn't found gives -1, so callers
// must check before storing the result in a bit field.
TEST(EnumLists, ValuesByText)
{
    Table t;
    const struct {
        const char* list;
        const char* text;
        int value;
    } cases[] = {
        {"HeatCool Stages", "None", 0},
        {"HeatCool Stages", "Heat Enable", 0},
        {"HeatCool Stages", "Three Stage", 3},
        {"HeatCool Stages", "three stage", -1}, // texts compare exactly
        {"Ttype", "Heat Pump", 1},
        {"OdSensorSrc", "Network", 2},
        {"DischSensorSrc", "Network", -1},
        {"System Switch", "OFF", 0},
        {"hvac_t", "OFF", 6},
        {"u_month_t", "December", 12},
        {"", "K2410H1017", 4},  // every list, newest first
        {"", "Degrees C", 1},
        {"", "Emerg Heat", 4}, // "System Switch" was added after "hvac_t"
        {"", "nothing", -1},
        {"missing", "OFF", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.text);
        EXPECT_EQ(t.table.GetValueFromText(QLatin1String(c.text), QLatin1String(c.list)), c.value);
    }
}

TEST(EnumLists, BuiltTwiceAnswersAsOnce)
{
    Table once, twice;
    // The constructor has already built these lists, so this is the second time for the same
    // table. It must neither change which text wins for a shared value nor disturb the defaults.
    BuildEnumLists(twice.table);
    for (const char* list : {"HeatCool Stages", "hvac_t", "u_month_t", "Occupancy"}) {
        SCOPED_TRACE(list);
        // Runs from below the smallest value to past December, so that defaults and missing texts
        // are compared along with the real entries.
        for (int value = -1; value < 14; ++value)
            EXPECT_EQ(twice.table.GetTextFromValue(value, QLatin1String(list)),
                      once.table.GetTextFromValue(value, QLatin1String(list)));
    }
    // The order in which the texts were added is fixed here too; it is what makes "Cool Enable"
    // the last of the three texts with value 0.
    EXPECT_EQ(once.table.Texts("HeatCool Stages"),
              QStringList({"None", "Heat Enable", "Cool Enable", "One Stage", "Two Stage", "Three Stage", "Four Stage"}));
}

// A difference is only scaled, whereas a temperature is also shifted by 32: 5 degrees F as a
// difference is 2.78 degrees C, rounded to 3, while 41 degrees F as a temperature is exactly 5.
// Whole values go to the nearest integer on both sides of zero.
TEST(TemperatureConversion, WholeAndFloat)
{
    const struct {
        int value;
        bool toCelsius, difference;
        int whole;
        float exact;
    } cases[] = {
        {70, true, false, 21, 21.111113f},
        {21, false, false, 70, 69.8f},
        {5, true, true, 3, 2.777778f},
        {3, false, true, 5, 5.4f},
        {32, true, false, 0, 0.0f},
        {-40, true, false, -40, -40.0f},
        {41, true, false, 5, 5.0000005f},
        {-13, true, false, -25, -25.000002f},
        {9, true, true, 5, 5.0000005f},
        {-5, false, true, -9, -9.0f},
        {1, true, true, 1, 0.5555556f},   // 0.56 rounds up
        {-1, true, true, -1, -0.5555556f}, // rounded, not cut toward zero
        {8, true, true, 4, 4.4444447f},
        {30, true, true, 17, 16.666668f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.toCelsius ? " to C" : " to F") << (c.difference ? " diff" : ""));
        int whole = c.value;
        // Both functions overwrite their argument, so each gets its own copy of the input. Feeding
        // the rounded whole result to the float version would test a different number.
        k2410::ConvertTemperature(&whole, c.toCelsius, c.difference);
        EXPECT_EQ(whole, c.whole);
        float exact = float(c.value);
        k2410::ConvertTemperatureFloat(&exact, c.toCelsius, c.difference);
        // Compares within a few units in the last place, which leaves room for float rounding such
        // as 5.0000005 for 5.
        EXPECT_FLOAT_EQ(exact, c.exact);
    }
}

} // namespace
