// The fixed unit list: each of its codes at its entry and back, and what lies outside it.
#include "HmrFixture.h"
#include "PageUtilities.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitList, EntriesAndCodesAreInverseAndAnythingElseIsNotAssigned)
{
    // A code's position is its entry, so 95 is entry 0 and 26 is entry 16. Both directions are
    // checked against this one list.
    const int codes[] = {95, 87, 74, 53, 62, 19, 42, 80, 47, 5, 98, 2, 3, 96, 27, 37, 26};
    for (int entry = 0; entry < 17; ++entry) {
        EXPECT_EQ(vn36a::UnitCodeOfEntry(entry), codes[entry]) << entry;
        EXPECT_EQ(vn36a::GetUnitComboIndex(codes[entry]), entry) << codes[entry];
    }
    for (int entry : {-1, 17, 220})
        EXPECT_EQ(vn36a::UnitCodeOfEntry(entry), 220) << entry;
    // An unknown code falls back to entry 0, whose own code is 95. So 220 goes to entry 0 and does
    // not come back as 220.
    for (int code : {220, 0, 64, 255, -1})
        EXPECT_EQ(vn36a::GetUnitComboIndex(code), 0) << code;
}

} // namespace

namespace {

using NamesInUse = HmrTest;

TEST_F(NamesInUse, TheControllersNameAndEveryObjectsNameLetterCaseAside)
{
    vn36a::CHmrContext& c = context();
    // The names sit in three tables and at different places, index 19 among them, so a search that
    // skips a table or stops early fails.
    c.m_names.m_strFlexLoopName[2] = "Ahu Loop";
    c.m_names.m_strAnalogAlarmName[19] = "High Temp";
    c.m_points.m_strDOName[7] = "Fan";
    EXPECT_EQ(vn36a::IsObjectNameInUse(c, "AHU LOOP"), 1);
    EXPECT_EQ(vn36a::IsObjectNameInUse(c, "high temp"), 1);
    EXPECT_EQ(vn36a::IsObjectNameInUse(c, "FAN"), 1);
    EXPECT_EQ(vn36a::IsObjectNameInUse(c, "vn36a_1"), 1);
    EXPECT_EQ(vn36a::IsObjectNameInUse(c, "Boiler"), 0);
    EXPECT_EQ(vn36a::IsObjectNameInUse(c, ""), 1); // while any entry is empty
}

} // namespace
