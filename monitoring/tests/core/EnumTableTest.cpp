// The library's enumeration table on the toolkit's lists, with the library's own string table.
#include "MonitorLibrary.h"
#include "MonitorStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(EnumTable, NewestPairFirstTheLastListFoundAndTheSearchOverAllLists)
{
    monitoring::ResetLibrary();
    pluginkit::CEnumStringTable& table = monitoring::EnumStrings();
    EXPECT_EQ(table.GetValueFromText("March", "MONTHS"), -1); // no lists: the table's default
    table.AddEntry("MONTHS", 83, 3);
    table.AddEntry("MONTHS", 84, 3); // the same value again: the newer pair answers
    table.AddEntry("OTHER", 83, 7);
    EXPECT_EQ(table.GetTextFromValue(3, "MONTHS"), "April");
    EXPECT_EQ(table.GetValueFromText("March", "MONTHS"), 3);
    EXPECT_EQ(table.GetValueFromText("June", "MONTHS"), -1);
    EXPECT_EQ(table.GetTextFromValue(9, "MONTHS"), "");
    table.SetDefaultStringId("MONTHS", 92);
    EXPECT_EQ(table.GetTextFromValue(9, "MONTHS"), "December");
    // The search of an empty name asks the newest list first and skips answers of a list's default.
    EXPECT_EQ(table.GetValueFromText("March", ""), 7);
    EXPECT_EQ(table.GetValueFromText("April", ""), 3);
    EXPECT_EQ(table.GetValueFromText("nothing", ""), -1);
    // The list found last answers again; a name that matches none gives the table's default.
    EXPECT_EQ(table.FindList("MONTHS"), table.FindList("MONTHS"));
    EXPECT_EQ(table.GetValueFromText("March", "NONE"), -1);
    // Each run has a fresh table.
    monitoring::ResetLibrary();
    EXPECT_TRUE(monitoring::EnumStrings().IsEmpty());
}

} // namespace
