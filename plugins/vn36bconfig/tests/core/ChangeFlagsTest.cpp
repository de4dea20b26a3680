// The record of what changed since the last download (record 213 of the VN36B).
#include "CVN36BConfigData.h"
#include "VN36BPluginFixture.h"

namespace {

// Writes record 213 as tilde-separated text and checks that LoadChangeFlags fills the alarm, trend
// and schedule flags in that order, so 1~0~1 gives 1, 0 and 1.
TEST_F(VN36BTest, ChangeFlagsRecordIsReadFieldByField)
{
    const struct {
        const char* stored;
        int alarms, trends, schedules;
        int loaded;
    } cases[] = {{"1~0~1", 1, 0, 1, 1}, {"0~1~0", 0, 1, 0, 1}, {nullptr, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        // Clears the record of the case before, so the null case runs without one and expects 0
        // with cleared flags.
        Db().DeleteExtensionRecord(kNetwork, vn36b.Subnet_ID, vn36b.Controller_ID, 213);
        if (c.stored)
            Db().AddExtensionRecord(kNetwork, vn36b.Subnet_ID, vn36b.Controller_ID, 213, c.stored, 0, 0);
        vn36b::CVN36BConfigData data(context);
        EXPECT_EQ(data.LoadChangeFlags(), c.loaded);
        EXPECT_EQ(data.m_bAlarmsChanged, c.alarms);
        EXPECT_EQ(data.m_bTrendsChanged, c.trends);
        EXPECT_EQ(data.m_bSchedulesChanged, c.schedules);
    }
}

} // namespace
