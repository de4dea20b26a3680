#include "DriveTestSupport.h"
#include "SUGLOBAL.h"

#include <gtest/gtest.h>

namespace rotavel {
namespace {

QStringList kilowattTexts()
{
    return {"0.37 kW", "0.55 kW", "0.75 kW", "1.1 kW",  "1.5 kW",  "2.2 kW",  "3.0 kW",  "4.0 kW",  "5.5 kW",
            "7.5 kW",  "11 kW",   "15 kW",   "18.5 kW", "22 kW",   "30 kW",   "37 kW",   "45 kW",   "55 kW",
            "75 kW",   "90 kW",   "110 kW",  "132 kW",  "160 kW",  "200 kW",  "250 kW",  "315 kW",  "400 kW",
            "500 kW",  "630 kW",  "710 kW",  "800 kW",  "900 kW",  "1000 kW", "1100 kW", "1250 kW", "1500 kW"};
}

TEST(Catalogue, CombosByPowerUnit)
{
    struct Case {
        QString unit;
        QStringList voltages;
    };
    const std::vector<Case> cases = {
        {"kW", {"DEMO", "230 V", "400 V", "500 V", "690 V"}},
        {"Hp", {"DEMO", "230 V", "400 V", "500 V", "575 V"}},
        {"kw", {"", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
    };
    StringCombo voltage, power;
    for (const Case& c : cases) {
        state().ProgramSettings.PowerUnit = c.unit;
        for (int run = 0; run < 2; ++run) {
            SUGLOBAL::BuildVoltageList(voltage, power);
            SUGLOBAL::BuildDriveRatingTable();
            EXPECT_EQ(voltage.items(), c.voltages) << c.unit.toStdString();
            EXPECT_EQ(power.items(), kilowattTexts()) << "the kW texts whatever the unit";
            EXPECT_EQ(voltage.currentIndex(), -1);
            EXPECT_EQ(power.currentIndex(), -1);
        }
    }
}

TEST(Catalogue, TablesByPowerCode)
{
    StringCombo voltage, power;
    SUGLOBAL::BuildVoltageList(voltage, power);
    SUGLOBAL::BuildDriveRatingTable();
    const auto& s = state();
    EXPECT_EQ(s.LastPowerIndex, 35);
    EXPECT_EQ(s.PowerTable[2][31][0], "850 Hp");
    EXPECT_EQ(s.PowerTable[0][31][0], "1000 Hp");
    EXPECT_EQ(s.PowerTable[0][31][1], "36");
    EXPECT_EQ(s.PowerTable[2][31][1], "36");
    EXPECT_EQ(s.PowerTable[1][36][0], "") << "positions 36..50 stay empty";
    EXPECT_EQ(s.PowerTable[0][2][0], "1.0 Hp");
    EXPECT_EQ(s.DriveRatingTable[4][19], 600);
    EXPECT_EQ(s.DriveRatingTable[2][30], 3000);
    EXPECT_EQ(s.DriveRatingTable[6][10], 35);
    EXPECT_EQ(s.DriveRatingTable[0][44], 32767);
}

TEST(PowerDefaults, DriveRatingsGiveTheDerivedEntries)
{
    struct Case {
        int rating;
        int e2, e266, e265, e50, e26, e39;
    };
    const std::vector<Case> cases = {
        {600, 600, 1500, 60, 300, 900, 208},     {1130, 1130, 2825, 113, 565, 1695, 89},
        {7500, 7500, 18750, 750, 3750, 11250, 10}, {15, 15, 38, 2, 8, 22, 26500},
        {25, 25, 62, 2, 12, 38, 19400},          {13107, 13107, 32767, 1311, 6554, 19660, 10},
        {13106, 13106, 32765, 1311, 6553, 19659, 10}, {21845, 21845, 32767, 2184, 10922, 32767, 10},
        {0, 0, 0, 0, 0, 0, 26500},
    };
    SUGLOBAL::BuildDriveRatingTable();
    auto& s = state();
    s.App.Area3Values.assign(300, -7);
    s.ChosenVoltageCode = 4;
    s.PowerCodeForRatings = 19;
    for (const Case& c : cases) {
        s.DriveRatingTable[4][19] = std::int16_t(c.rating);
        SUGLOBAL::ApplyDriveRatings();
        const auto& a = s.App.Area3Values;
        EXPECT_EQ(a[2], c.e2) << c.rating;
        EXPECT_EQ(a[266], c.e266) << c.rating;
        EXPECT_EQ(a[265], c.e265) << c.rating;
        EXPECT_EQ(a[50], c.e50) << c.rating;
        EXPECT_EQ(a[26], c.e26) << c.rating;
        EXPECT_EQ(a[39], c.e39) << c.rating;
        EXPECT_EQ(a[3], -7) << "no other entry changes";
    }
}

TEST(PowerDefaults, AShortTableKeepsTheEntriesWrittenBefore)
{
    SUGLOBAL::BuildDriveRatingTable();
    auto& s = state();
    s.App.Area3Values.assign(100, -7);
    s.ChosenVoltageCode = 4;
    s.PowerCodeForRatings = 19;
    SUGLOBAL::ApplyDriveRatings();
    EXPECT_EQ(s.App.Area3Values[2], 600);
    EXPECT_EQ(s.App.Area3Values[50], -7) << "index 266 ends the routine before entry 50";
}

class PowerChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::useData();
        test::loadSettingsAndTexts();
        SUGLOBAL::BuildDriveRatingTable();
        SUGLOBAL::LoadFirmwareTable();
        ASSERT_EQ(state().Firmware.FirmwarePairIndex.lastRow(), 35);
        state().ChosenVoltageCode = 4;
    }
    // The power choice's order of calls.
    void choose(int code)
    {
        auto& s = state();
        s.ChosenPowerCode = std::int16_t(code);
        SUGLOBAL::RestorePowerDefaults();
        s.PowerCodeForRatings = s.ChosenPowerCode;
        SUGLOBAL::ApplyPowerDefaults(s.ChosenPowerCode);
        SUGLOBAL::ApplyDriveRatings();
    }
    std::int16_t area3(int i) { return state().App.Area3Values.at(size_t(i)); }
};

TEST_F(PowerChange, TheOldRecordIsRestoredWholeBeforeTheNewOneApplies)
{
    choose(20);
    EXPECT_EQ(area3(22), 1460);
    EXPECT_EQ(area3(12), 50);
    EXPECT_EQ(area3(40), 20) << "the last pair of record 20";
    EXPECT_EQ(area3(2), 750) << "rating of 37 kW at 400 V";
    choose(21);
    EXPECT_EQ(area3(40), 7) << "back to its default";
    EXPECT_EQ(area3(22), 1442);
    EXPECT_EQ(area3(12), 41);
    EXPECT_EQ(area3(2), 900);
}

TEST_F(PowerChange, ACodeAboveTheLastRecordAppliesTheLastRecordAndKeepsTheChosenCode)
{
    choose(40);
    EXPECT_EQ(state().ChosenPowerCode, 40);
    EXPECT_EQ(state().PowerCodeForRatings, 40);
    EXPECT_EQ(area3(22), 1470) << "pairs of record 35";
    EXPECT_EQ(area3(2), 22700) << "the rating of code 40";
    choose(21);
    EXPECT_EQ(area3(22), 1442);
    EXPECT_EQ(area3(12), 41);
}

TEST_F(PowerChange, EmptyRecordsAndNoTable)
{
    choose(3); // record 3 has no pairs
    EXPECT_EQ(area3(22), 1440);
    state().Firmware = FirmwareTable();
    state().App.Area3Values.assign(300, 5);
    choose(21);
    EXPECT_EQ(area3(22), 5) << "without a table only the rating entries change";
    EXPECT_EQ(area3(2), 900);
}

} // namespace
} // namespace rotavel
