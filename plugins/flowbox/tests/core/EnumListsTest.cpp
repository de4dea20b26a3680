// The vocabulary of the VAV II screens: each list's texts and values both ways, the defaults of a
// value or text a list lacks, lookups across every list, and the exact text matching.
#include "EnumLists.h"
#include "CommonUtilities.h"
#include "VavStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace flowbox;

class EnumLists : public ::testing::Test {
protected:
    void SetUp() override { InitVav2EnumTable(table); }
    pluginkit::CEnumStringTable table{-1, &LoadString};
};

TEST_F(EnumLists, EveryListTranslatesBothWays)
{
    const struct Case {
        const char* list;
        int value;
        const char* text;
    } cases[] = {
        {list::ModelType, 1, "Smart Actuator"},      {list::ModelType, 3, "Standard/OEM"},
        {list::PressureType, 1, "Pressure Dependent"}, {list::BoxType, 2, "Flow Tracking"},
        {list::ReheatType, 13, "PWM Periph then Reheat"}, {list::ReheatType, 15, "Float Hotduct Pressure Dependent"},
        {list::FanType, 4, "Parallel PWM Control"},  {list::FlowCtrlType, 1, "Flow Tracking"},
        {list::FlowCtrlType, 10, "Dual Duct Discharge Sensor Constant Volume"},
        {list::WallModType, 5, "Share Wall Module"}, {list::WallModType, 6, "LCD Wall Module"},
        {list::UseWallMod, 1, "Yes"},                {list::MornWarmType, 100, "CZSTerminalLoad"},
        {list::SpaceTemp, 15, "Unused Sp"},          {list::SpaceTemp, 2, "LCD Wall Module"},
        {list::OverrideType, 2, "Bypass"},           {list::OverridePriority, 1, "Net"},
        {list::AiRSel, 3, "Supply Temp NTC"},        {list::AiRSel, 15, "Unused AI"},
        {list::DiRSel, 1, "HeatCool ChangeOver"},    {list::DoSel, 255, "Unused DO"},
        {list::DoSel, 14, "Series Fan"},             {list::DoSel, 23, "Free pulse Off"},
        {list::Boolean, 1, "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.text);
        EXPECT_EQ(table.GetTextFromValue(c.value, QLatin1String(c.list)), QLatin1String(c.text));
        EXPECT_EQ(table.GetValueFromText(QLatin1String(c.text), QLatin1String(c.list)), c.value);
    }
}

TEST_F(EnumLists, MissingValuesTextsAndListsGiveTheDefaults)
{
    EXPECT_EQ(table.GetTextFromValue(99, "REHEAT_TYPE"), "No Reheat");
    EXPECT_EQ(table.GetTextFromValue(5, "MORN_WARM_TYPE"), "Fixed Flow");
    EXPECT_EQ(table.GetValueFromText("Flow Tracking", "FLOW_CTRL_TYPE"), 1);
    EXPECT_EQ(table.GetValueFromText("Flow Tracking", "BOX_TYPE"), 2);
    EXPECT_EQ(table.GetValueFromText("Standard/OEM", ""), 3) << "an empty list name searches every list";
    EXPECT_EQ(table.GetTextFromValue(0, ""), "");
    EXPECT_EQ(table.GetValueFromText("No Such Text", "REHEAT_TYPE"), -1);
    EXPECT_EQ(table.GetValueFromText("single duct", "BOX_TYPE"), -1) << "case counts";
    EXPECT_EQ(table.GetValueFromText("Standard/OEM", "NO_SUCH_LIST"), -1);
    EXPECT_EQ(table.GetTextFromValue(1, "NO_SUCH_LIST"), "");
}

TEST_F(EnumLists, FillingAgainAnswersTheSameAndThePartialTablesHoldTheirLists)
{
    InitVav2EnumTable(table);
    EXPECT_EQ(table.GetTextFromValue(14, "D_O_SEL"), "Series Fan");
    EXPECT_EQ(table.GetValueFromText("Smart Actuator", "MODEL_TYPE"), 1);

    pluginkit::CEnumStringTable test(-1, &LoadString), calibration(-1, &LoadString);
    InitTestEnumLists(test);
    InitCalibrationEnumLists(calibration);
    EXPECT_EQ(test.GetTextFromValue(1, "ON_OFF"), "On");
    EXPECT_EQ(test.GetTextFromValue(0, "BOOLEAN"), "False");
    EXPECT_EQ(test.GetTextFromValue(2, "D_O_SEL"), "Reheat Open");
    EXPECT_EQ(test.GetTextFromValue(1, "MODEL_TYPE"), "");
    EXPECT_EQ(calibration.GetTextFromValue(0, "SPACE_TEMP"), "Wall Module");
    EXPECT_EQ(calibration.GetTextFromValue(2, "AI_R_SEL"), "Discharge Temp NTC");
    EXPECT_EQ(calibration.GetTextFromValue(1, "REHEAT_TYPE"), "");
}

TEST(StringMatching, ComparesWithTheStringTableExactly)
{
    EXPECT_TRUE(Is("Single Duct", IDS_SINGLE_DUCT));
    EXPECT_FALSE(Is("single duct", IDS_SINGLE_DUCT));
    EXPECT_TRUE(IsAny("Dual Duct", {IDS_SINGLE_DUCT, IDS_DUAL_DUCT}));
    EXPECT_FALSE(IsAny("Dual Duct", {}));
    EXPECT_TRUE(platform::MatchesAllStringIds(strings(), "Share Wall Module", {IDS_SHARE_WALL_MODULE, IDS_WALL_SHARE}));
    EXPECT_FALSE(platform::MatchesAllStringIds(strings(), "Share Wall Module", {IDS_SHARE_WALL_MODULE, IDS_SENSOR}));
}

} // namespace
