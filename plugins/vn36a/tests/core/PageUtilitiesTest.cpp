// The fixed unit list: each of its codes at its entry and back, and what lies outside it.
#include "PageUtilities.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitList, EntriesAndCodesAreInverseAndAnythingElseIsNotAssigned)
{
    const int codes[] = {95, 87, 74, 53, 62, 19, 42, 80, 47, 5, 98, 2, 3, 96, 27, 37, 26};
    for (int entry = 0; entry < 17; ++entry) {
        EXPECT_EQ(vn36a::UnitCodeOfEntry(entry), codes[entry]) << entry;
        EXPECT_EQ(vn36a::GetUnitComboIndex(codes[entry]), entry) << codes[entry];
    }
    for (int entry : {-1, 17, 220})
        EXPECT_EQ(vn36a::UnitCodeOfEntry(entry), 220) << entry;
    for (int code : {220, 0, 64, 255, -1})
        EXPECT_EQ(vn36a::GetUnitComboIndex(code), 0) << code;
}

} // namespace
