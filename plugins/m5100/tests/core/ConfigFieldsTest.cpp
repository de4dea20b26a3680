// The keypad, display and equipment options as fields of the configuration image: what each
// choice stores, the fields a page leaves alone, the stage rule and the network sensor's binding.
#include "CNVBindHelper.h"
#include "Heartbeats.h"
#include "KeyboardDisplay.h"
#include "KeypaneCheck.h"
#include "M5100Fixture.h"
#include "M5100Strings.h"
#include "SystemConfig.h"

namespace {

using m5100::KeyboardDisplay;
using m5100::SystemConfig;

class ConfigFieldsTest : public M5100Test {
protected:
    pluginkit::CConfigImage Config() { return pluginkit::CConfigImage::FV(M5100(), "nciConfig"); }
};

TEST_F(ConfigFieldsTest, KeyboardChoicesMapToTheirFields)
{
    const struct {
        KeyboardDisplay values;
        std::vector<std::pair<const char*, int>> fields;
        const char* systemSwitch;
    } cases[] = {
        {{.displayTemperature = 1, .suppressHeatCool = 0, .lockoutInstaller = 1, .fanKey = 1, .timeDisplay = 0,
          .displayUnits = 1, .systemSwitch = 2, .keyboard = 2},
         {{"NoTempDisplay", 0}, {"NoHeatCoolDsply", 0}, {"LockOutInstaller", 1}, {"FanKeyDisabled", 1},
          {"Format24Hr", 0}, {"DegCTemp", 1}, {"KeyBdLockOut", 2}},
         "SYS_AUTO"},
        {{.displayTemperature = 0, .suppressHeatCool = 1, .lockoutInstaller = 0, .fanKey = 0, .timeDisplay = 1,
          .displayUnits = 0, .systemSwitch = 1, .keyboard = 1},
         {{"NoTempDisplay", 1}, {"NoHeatCoolDsply", 1}, {"LockOutInstaller", 0}, {"FanKeyDisabled", 0},
          {"Format24Hr", 1}, {"DegCTemp", 0}, {"KeyBdLockOut", 1}},
         "SYS_MAN"},
        {{.systemSwitch = 0, .keyboard = 0}, {{"KeyBdLockOut", 0}}, "SYS_AUTO_MAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systemSwitch);
        pluginkit::CConfigImage config = Config();
        ASSERT_TRUE(c.values.Write(config));
        ASSERT_TRUE(config.Store());
        const pluginkit::CConfigImage stored = Config();
        for (const auto& [field, value] : c.fields)
            EXPECT_EQ(stored.Bits(field), value) << field;
        EXPECT_EQ(stored.BitsEnumName("SystemSw"), c.systemSwitch);
        KeyboardDisplay read;
        read.Read(stored);
        EXPECT_EQ(read.systemSwitch, c.values.systemSwitch);
        EXPECT_EQ(read.displayTemperature, c.values.displayTemperature);
    }
}

TEST_F(ConfigFieldsTest, AGroupWithoutAChoiceLeavesItsFieldAsStored)
{
    pluginkit::CConfigImage config = Config();
    config.SetBits("KeyBdLockOut", 3);
    config.SetBits("SystemSw", 3);
    config.SetBits("OBMode", 1);
    ASSERT_TRUE(config.Store());
    KeyboardDisplay keys;
    keys.Read(Config());
    EXPECT_EQ(keys.keyboard, -1);
    EXPECT_EQ(keys.systemSwitch, -1);
    SystemConfig system;
    system.Read(Config());
    system.obMode = -1;
    system.sensorMode = "SOMETHING ELSE";
    pluginkit::CConfigImage written = Config();
    ASSERT_TRUE(keys.Write(written));
    ASSERT_TRUE(system.Write(written));
    ASSERT_TRUE(written.Store()) << written.Error().toStdString();
    const pluginkit::CConfigImage stored = Config();
    EXPECT_EQ(stored.Bits("KeyBdLockOut"), 3);
    EXPECT_EQ(stored.Bits("SystemSw"), 3);
    EXPECT_EQ(stored.Bits("OBMode"), 1);
    EXPECT_EQ(stored.Bits("TempSensor"), 0);
}

TEST_F(ConfigFieldsTest, EachPageWritesOnlyItsOwnFields)
{
    const QString before = Config().Hex();
    pluginkit::CConfigImage config = Config();
    KeyboardDisplay keys;
    keys.Read(config);
    SystemConfig system;
    system.Read(config);
    ASSERT_TRUE(keys.Write(config));
    ASSERT_TRUE(system.Write(config));
    EXPECT_EQ(config.Hex(), before);
    EXPECT_FALSE(config.IsChanged());
}

TEST(SystemRules, SensorModesAndStageCounts)
{
    const struct {
        int value;
        const char *text, *name;
    } sensors[] = {{0, "LOCAL SENSOR", "SEN_LOCAL"},
                   {1, "REMOTE SENSOR", "SEN_REMOTE"},
                   {2, "AVERAGING SENSOR", "SEN_AVERAGE"},
                   {15, "NETWORK SENSOR", "SEN_UNUSED"},
                   {3, "", ""}};
    for (const auto& c : sensors) {
        EXPECT_EQ(m5100::SensorText(c.value), c.text) << c.value;
        EXPECT_EQ(m5100::SensorEnumName(c.text), c.name) << c.value;
    }
    EXPECT_EQ(m5100::StageCount("NO HEATING", true), 0);
    EXPECT_EQ(m5100::StageCount("NO HEATING", false), -1);
    EXPECT_EQ(m5100::StageCount("NO COOLING", false), 0);
    EXPECT_EQ(m5100::StageCount("THREE STAGE", false), 3);

    const struct {
        int stages;
        std::array<const char*, 3> cph;
    } rules[] = {{0, {"4", "4", "4"}}, {1, {"9", "4", "4"}}, {2, {"9", "8", "4"}}, {3, {"9", "8", "6"}}};
    for (const auto& c : rules) {
        SystemConfig values;
        values.heatStages = c.stages;
        values.heatCph = {"9", "8", "6"};
        values.coolCph = {"3", "3", "3"};
        values.ApplyStageRule(true);
        for (int stage = 0; stage < 3; ++stage) {
            EXPECT_EQ(values.heatCph[std::size_t(stage)], c.cph[std::size_t(stage)]) << c.stages << " " << stage;
            EXPECT_EQ(SystemConfig::StageEnabled(c.stages, stage), stage < c.stages);
        }
        EXPECT_EQ(values.coolCph[2], "3"); // the other side is left alone
    }
}

TEST_F(ConfigFieldsTest, TheNetworkSensorLooksAtThisControllersSpaceTemperatureInput)
{
    CController* thermostat = Add("RTU_1", ctype::K2410, 11);
    CController* other = Add("M5100_2", ctype::M5100, 12);
    ASSERT_NE(thermostat, nullptr);
    ASSERT_NE(other, nullptr);
    // Node 11 in the network's bindings is not this controller's input 11.
    pluginkit::CNVBindHelper helper(short(M5100().Network_ID));
    const ControllerData source = Record("RTU_1"), otherRecord = Record("M5100_2"), self = M5100();
    ASSERT_EQ(helper.BindNVsMarkingControllers(&source, &otherRecord, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 0), 1);
    EXPECT_FALSE(m5100::IsSpaceTempBound(self));
    EXPECT_TRUE(m5100::IsSpaceTempBound(otherRecord));
    ASSERT_EQ(helper.BindNVsMarkingControllers(&source, &self, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 0), 1);
    EXPECT_TRUE(m5100::IsSpaceTempBound(self));
}

TEST_F(ConfigFieldsTest, HeartbeatsAreTenthsOfTheProjectsTimes)
{
    for (const char* beat : {"nciNodeSendT", "nciSndHrtBt", "nciRcvHrtBt"})
        ASSERT_TRUE(StoreFV(beat, "0000"));
    pluginkit::CProjectImages images(M5100());
    ASSERT_TRUE(m5100::SetHeartbeats(images, 55, 300));
    ASSERT_TRUE(images.Store());
    EXPECT_EQ(FV("nciNodeSendT"), "0226");
    EXPECT_EQ(FV("nciSndHrtBt"), "0226");
    EXPECT_EQ(FV("nciRcvHrtBt"), "0bb8");
    ASSERT_TRUE(m5100::SetHeartbeats(images, 60, 6553));
    ASSERT_TRUE(images.Store());
    EXPECT_EQ(FV("nciNodeSendT"), "0258");
    EXPECT_EQ(FV("nciRcvHrtBt"), "fffa");
}

TEST(AssignmentImages, ALetterCaseChangeIsNoChange)
{
    EXPECT_FALSE(m5100::AssignmentChanged("0105000300a1", "0105000300A1"));
    EXPECT_TRUE(m5100::AssignmentChanged("0105000300a1", "0105000300a2"));
    EXPECT_FALSE(m5100::AssignmentChanged("", ""));
}

} // namespace
