// The set points in both unit systems: what the page shows of stored values, what it stores of
// entered ones, the lists it leaves alone, the order rules and the roundings.
#include "M5100Fixture.h"
#include "M5100Strings.h"
#include "Setpoints.h"

namespace {

using m5100::Setpoints;

class SetpointsTest : public M5100Test {
protected:
    Setpoints Read(bool metric)
    {
        pluginkit::CProjectImages images(M5100());
        Setpoints values;
        values.Read(images, metric);
        return values;
    }
    void Write(const Setpoints& values, bool metric)
    {
        pluginkit::CProjectImages images(M5100());
        ASSERT_TRUE(values.Write(images, metric));
        QString error;
        ASSERT_TRUE(images.Store(&error)) << error.toStdString();
    }
};

TEST_F(SetpointsTest, EnteredMetricSetPointsAreStoredInHundredths)
{
    const struct {
        float heatOcc, heatUnocc, coolOcc, coolUnocc, maxHeat, minCool;
        int stored[6]; // occupied heat, unoccupied heat, occupied cool, unoccupied cool, max heat, min cool
    } cases[] = {
        {21.0f, 15.0f, 24.0f, 28.0f, 30, 18, {2100, 1500, 2400, 2800, 3000, 1800}},
        // Single precision puts 21.3 a hair low: still 2130, not 2129.
        {21.3f, 16.7f, 23.9f, 27.1f, 29.3f, 18.1f, {2130, 1670, 2390, 2710, 2930, 1810}},
    };
    for (const auto& c : cases) {
        Setpoints values = Read(true);
        values.heatOcc = c.heatOcc;
        values.heatUnocc = c.heatUnocc;
        values.coolOcc = c.coolOcc;
        values.coolUnocc = c.coolUnocc;
        values.maxHeat = c.maxHeat;
        values.minCool = c.minCool;
        Write(values, true);
        EXPECT_EQ(Field("nciSetpoints", "occupied_heat"), c.stored[0]);
        EXPECT_EQ(Field("nciSetpoints", "unoccupied_heat"), c.stored[1]);
        EXPECT_EQ(Field("nciSetpoints", "occupied_cool"), c.stored[2]);
        EXPECT_EQ(Field("nciSetpoints", "unoccupied_cool"), c.stored[3]);
        EXPECT_EQ(Field("nciUpSPHeat", "nciUpSPHeat"), c.stored[4]);
        EXPECT_EQ(Field("nciLrSPCool", "nciLrSPCool"), c.stored[5]);
    }
}

TEST_F(SetpointsTest, StoredSetPointsShowInTheProjectsUnits)
{
    Edit([](pluginkit::CProjectImages& images) {
        images.Image("nciSetpoints").SetWord("occupied_heat", 2111);
        images.Image("nciSetpoints").SetWord("occupied_cool", 2400);
        images.Image("nciUpSPHeat").SetWord("nciUpSPHeat", 3000);
    });
    const Setpoints british = Read(false);
    EXPECT_FLOAT_EQ(british.heatOcc, 70.0f); // 69.998 rounded to one decimal
    EXPECT_FLOAT_EQ(british.coolOcc, 75.2f);
    EXPECT_FLOAT_EQ(british.maxHeat, 86.0f);
    const Setpoints metric = Read(true);
    EXPECT_FLOAT_EQ(metric.heatOcc, 21.1f);
    EXPECT_FLOAT_EQ(metric.maxHeat, 30.0f);

    // Back in British units: 70.0 F is 21.11 C again.
    Setpoints values = british;
    Write(values, false);
    EXPECT_EQ(Field("nciSetpoints", "occupied_heat"), 2111);
    EXPECT_EQ(Field("nciSetpoints", "occupied_cool"), 2400);
}

TEST_F(SetpointsTest, OffsetListsShowWhatLiesInTheirRange)
{
    const struct {
        int deadBand, tod, interStage, sensorCode, dlc;
        bool metric;
        const char *deadText, *todText, *interText, *sensorText, *dlcText;
    } cases[] = {
        {3, 7, 2, 0, 8, true, "1.7", "3.9", "1.1", "0.00", "2"},
        {3, 7, 2, 0, 8, false, "3", "7", "2", "0", "3.6"},
        {10, 15, 12, 6, 11, true, "5.6", "8.3", "6.7", "-1.67", "2"},
        // Outside the British dead-band list (2 to 10) and the metric one (1.1 to 5.6).
        {11, 0, 0, 4, 0, false, "", "0", "0", "-1", "0.0"},
        {11, 0, 0, 3, 40, true, "", "0.0", "0.0", "1.67", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deadBand * 100 + c.sensorCode * 10 + c.metric);
        Edit([&](pluginkit::CProjectImages& images) {
            pluginkit::CConfigImage& config = images.Image("nciConfig");
            config.SetBits("DeadBand", short(c.deadBand));
            config.SetBits("TODOffset", short(c.tod));
            config.SetBits("InterStgDeadBand", short(c.interStage));
            config.SetBits("SensorOffsetCal", short(c.sensorCode));
            config.SetByte("sbDlcBumpTempS2", std::uint8_t(c.dlc));
        });
        const Setpoints values = Read(c.metric);
        EXPECT_EQ(values.deadBand, c.deadText);
        EXPECT_EQ(values.todOffset, c.todText);
        EXPECT_EQ(values.interStage, c.interText);
        EXPECT_EQ(values.sensorOffset, c.sensorText);
        EXPECT_EQ(values.dlcBump, c.dlcText);
    }
}

TEST_F(SetpointsTest, ChosenOffsetsAreStoredInWholeDegreesFahrenheit)
{
    const struct {
        bool metric;
        const char *deadBand, *sensor, *interStage, *dlc;
        int deadStored, sensorCode, interStored, dlcStored;
    } cases[] = {
        {true, "2.2", "-1.67", "0.6", "3", 4, 6, 1, 12},
        {true, "5.6", "0.56", "6.7", "0", 10, 1, 12, 0},
        {true, "1.1", "-0.56", "0.0", "10", 2, 4, 0, 40},
        {false, "9", "-2", "12", "16.2", 9, 5, 12, 36},
        {false, "2", "3", "0", "1.8", 2, 3, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sensor);
        Setpoints values = Read(c.metric);
        values.deadBand = c.deadBand;
        values.sensorOffset = c.sensor;
        values.interStage = c.interStage;
        values.dlcBump = c.dlc;
        Write(values, c.metric);
        EXPECT_EQ(Field("nciConfig", "DeadBand"), c.deadStored);
        EXPECT_EQ(Field("nciConfig", "SensorOffsetCal"), c.sensorCode);
        EXPECT_EQ(Field("nciConfig", "InterStgDeadBand"), c.interStored);
        EXPECT_EQ(Field("nciConfig", "sbDlcBumpTempS2"), c.dlcStored);
    }
}

TEST_F(SetpointsTest, ListsLeftAloneKeepTheStoredValues)
{
    // A dead band outside the list, a DLC bump of 2.75 C that the metric list shows as 2, a TOD
    // offset of 7 F that shows as 3.9 C: saved untouched, each stays as it was read.
    for (bool metric : {false, true}) {
        Edit([](pluginkit::CProjectImages& images) {
            pluginkit::CConfigImage& config = images.Image("nciConfig");
            config.SetBits("DeadBand", 11);
            config.SetBits("TODOffset", 7);
            config.SetByte("sbDlcBumpTempS2", 11);
        });
        Write(Read(metric), metric);
        EXPECT_EQ(Field("nciConfig", "DeadBand"), 11) << metric;
        EXPECT_EQ(Field("nciConfig", "TODOffset"), 7) << metric;
        EXPECT_EQ(Field("nciConfig", "sbDlcBumpTempS2"), 11) << metric;
    }
}

TEST_F(SetpointsTest, TheBypassListStoresItsMinutesAndKeepsAnyOtherValue)
{
    Edit([](pluginkit::CProjectImages& images) { images.Image("nciBypassTime").SetWord("nciBypassTime",
                                                                                       100); });
    Setpoints values = Read(false);
    EXPECT_EQ(values.bypassTime, "100");
    values.bypassTime.clear(); // the list shows no entry of 100
    Write(values, false);
    EXPECT_EQ(Field("nciBypassTime", "nciBypassTime"), 100);
    values.bypassTime = "480";
    Write(values, false);
    EXPECT_EQ(Field("nciBypassTime", "nciBypassTime"), 480);
}

TEST(SetpointRules, TheOrderOfTheSetPoints)
{
    const struct {
        float heatUnocc, heatOcc, coolOcc, coolUnocc;
        int message;
    } cases[] = {
        {15, 21, 24, 28, 0},
        {21, 21, 24, 28, m5100::IDS_HEAT_UNOCC_NOT_LESS},
        {15, 24, 24, 28, m5100::IDS_HEAT_OCC_NOT_LESS},
        {15, 21, 28, 28, m5100::IDS_COOL_OCC_NOT_LESS},
        {23, 22, 21, 20, m5100::IDS_HEAT_UNOCC_NOT_LESS}, // the first rule broken is told
    };
    for (const auto& c : cases) {
        Setpoints values;
        values.heatUnocc = c.heatUnocc;
        values.heatOcc = c.heatOcc;
        values.coolOcc = c.coolOcc;
        values.coolUnocc = c.coolUnocc;
        const std::optional<m5100::OrderFault> fault = m5100::CheckOrder(values);
        EXPECT_EQ(fault ? fault->stringId : 0, c.message) << c.heatUnocc << " " << c.heatOcc;
    }
    EXPECT_EQ(m5100::LoadString(m5100::IDS_HEAT_UNOCC_NOT_LESS),
              "Heating unoccupied setpoint is not less than Heating occupied point");
}

TEST(SetpointRules, Roundings)
{
    const struct {
        float value, tenth;
    } tenths[] = {{69.998f, 70.0f}, {21.14f, 21.1f}, {21.17f, 21.2f}, {21.15f, 21.1f}, {50.0f, 50.0f}};
    for (const auto& c : tenths)
        EXPECT_FLOAT_EQ(m5100::RoundToTenth(c.value), c.tenth) << c.value;
    const struct {
        float value;
        int whole;
    } offsets[] = {{3.96f, 4}, {3.5f, 3}, {3.51f, 4}, {1.0080001f, 1}, {0.0f, 0}};
    for (const auto& c : offsets)
        EXPECT_EQ(m5100::RoundOffset(c.value), c.whole) << c.value;
    for (int degrees = -3; degrees <= 3; ++degrees)
        EXPECT_EQ(m5100::SensorOffsetDegrees(m5100::SensorOffsetCode(degrees)), degrees);
    EXPECT_EQ(m5100::SensorOffsetCode(-1), 4);
    EXPECT_EQ(m5100::SensorOffsetCode(-3), 6);
}

} // namespace
