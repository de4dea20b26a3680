// The shared tables the sheet reads when it opens and stores with every Apply: what one call stores,
// the next reads back; the operator displays' images compared without regard to letter case.
#include "CommonConfiguration.h"
#include "DisplayImages.h"
#include "HmrFixture.h"
#include "NameTables.h"

namespace {

namespace vn = models::vn36a;

using CommonConfigurationTest = HmrTest;

TEST_F(CommonConfigurationTest, WhatOneCallStoresTheNextReads)
{
    vn36a::AlarmNameSnapshot snapshot;
    vn36a::ReadCommonConfiguration(context(), snapshot);
    vn36a::EntryNames& names = context().m_names;
    names.m_strSchedName[2] = "Night";
    names.m_strExceptionName[0] = "Christmas";
    names.m_strBypassName[19] = "Lobby";
    names.m_strRuntimeName[14] = "Pump 2";
    names.m_strTrendName[3] = "Supply air";
    names.m_strDigitalAlarmName[0] = "Door";
    names.m_strAnalogAlarmName[19] = "Freezer";
    context().m_LocalInputFlags[0] = 1;
    context().m_LocalInputFlags[21] = 2;
    EXPECT_EQ(vn36a::SaveCommonConfiguration(context()), 1);

    const vn36a::EntryNames saved = names;
    Begin();
    EXPECT_EQ(context().m_names.m_strSchedName[2], "");
    vn36a::AlarmNameSnapshot again;
    vn36a::ReadCommonConfiguration(context(), again);
    const vn36a::EntryNames& read = context().m_names;
    EXPECT_EQ(read.m_strSchedName, saved.m_strSchedName);
    EXPECT_EQ(read.m_strExceptionName, saved.m_strExceptionName);
    EXPECT_EQ(read.m_strBypassName, saved.m_strBypassName);
    EXPECT_EQ(read.m_strRuntimeName, saved.m_strRuntimeName);
    EXPECT_EQ(read.m_strTrendName, saved.m_strTrendName);
    EXPECT_EQ(read.m_strDigitalAlarmName, saved.m_strDigitalAlarmName);
    EXPECT_EQ(read.m_strAnalogAlarmName, saved.m_strAnalogAlarmName);
    EXPECT_EQ(again.m_strAnalogAlarmSnapshot, saved.m_strAnalogAlarmName);
    EXPECT_EQ(context().m_LocalInputFlags[0], 1);
    EXPECT_EQ(context().m_LocalInputFlags[21], 2);
    EXPECT_FALSE(vn36a::AlarmNamesChanged(context(), again));
    context().m_names.m_strDigitalAlarmName[0] = "DOOR";
    EXPECT_FALSE(vn36a::AlarmNamesChanged(context(), again)) << "letter case alone";
    context().m_names.m_strDigitalAlarmName[0] = "Gate";
    EXPECT_TRUE(vn36a::AlarmNamesChanged(context(), again));
}

TEST_F(CommonConfigurationTest, DisplayImagesDifferOnlyInTheirBytes)
{
    {
        nametables::ObjectNameTable table(Db(), Hmr());
        ASSERT_TRUE(table.SetName(nametables::Loop::Control, 1, "Zebra"));
        ASSERT_TRUE(table.Store());
    }
    const vn36a::DisplayImages before = vn36a::DisplayImages::Take(Hmr());
    ASSERT_EQ(before.hex.size(), 20);
    ASSERT_TRUE(before.hex[0].startsWith("5a65627261")) << "Object_Name_Table";
    const struct {
        const char* what;
        QString objectNames;
        bool differ;
    } cases[] = {
        {"the same", before.hex[0], false},
        {"its hex digits in capitals", before.hex[0].toUpper(), false},
        {"the name in capitals", QString(before.hex[0]).replace(0, 10, "5a45425241"), true},
        {"missing", QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vn36a::DisplayImages after = before;
        after.hex[0] = c.objectNames;
        EXPECT_EQ(vn36a::ImagesDiffer(before, after), c.differ);
    }
}

} // namespace
