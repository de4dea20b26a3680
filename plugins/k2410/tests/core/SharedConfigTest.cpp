// The configuration the sheet's pages share: read from the project when the sheet opens, written
// back by the General page's store, and the Configuration ID of the working image.
#include "EnumLists.h"
#include "K2410Fixture.h"
#include "SharedConfig.h"

namespace {

using k2410::ReadSharedConfig;
using k2410::WriteSharedConfig;
using pluginkit::ImageKind;

// A test edits the project, calls Begin and ReadSharedConfig, changes shared() and stores through
// WriteSharedConfig. Changes made to the project after the read are not in shared().
class SharedConfigTest : public K2410Test {
protected:
    // Hides the base method, so a test here cannot open a context and forget the enum lists the
    // stage and sensor texts rely on.
    void Begin(int units = 0)
    {
        K2410Test::Begin(units);
        k2410::BuildEnumLists(context().EnumTable());
    }
    // Asked for anew on each use, so it follows the context of the latest Begin.
    k2410::SharedConfig& shared() { return context().m_shared; }
    // Writes all four fields each time: Stages(0, 0) also clears the auxiliary stages and the heat
    // pump flag.
    void Stages(int heat, int cool, int aux = 0, int heatPump = 0)
    {
        EditConfig([&](pluginkit::CConfigImage& c) {
            c.SetBits("maxHeatStgs", short(heat));
            c.SetBits("maxCoolStgs", short(cool));
            c.SetBits("auxHeatStgs", short(aux));
            c.SetBits("heatPump", short(heatPump));
        });
    }
    void ApplicMode(std::uint8_t mode)
    {
        EditImage(ImageKind::NV, "nviApplicMode", [&](pluginkit::CConfigImage& i) { i.SetByte("nviApplicMode", mode); });
    }
    // Built from the project on each call, so after a store it shows what was really written.
    pluginkit::CConfigImage Image(ImageKind kind, const char* name) { return {Thermostat(), kind, name}; }
};

TEST_F(SharedConfigTest, TheShippedDefaultsReadAsAStandardH1009)
{
    // Model 3 is the H1009 and model 4 the H1017, as the tests below show in both directions.
    SetModel(3);
    Begin();
    ASSERT_EQ(ReadSharedConfig(context()), 1);
    EXPECT_EQ(shared().ModelTypeText, "K2410H1009");
    EXPECT_EQ(shared().EquipmentTypeText, "Standard");
    EXPECT_EQ(shared().FanOnHeatText, "OFF with Heat");
    EXPECT_EQ(shared().HumiditySensorText, "Local");
    EXPECT_EQ(shared().DischargeSensorText, "None");
    EXPECT_EQ(shared().OutdoorSensorText, "None");
    EXPECT_EQ(shared().HeatStagesText, "Three Stage");
    EXPECT_EQ(shared().CoolStagesText, "Three Stage");
    EXPECT_EQ(shared().AuxHeatStagesText, "None");
    EXPECT_EQ(shared().heatControlBand, 7);
    EXPECT_EQ(shared().cooIIntegralTime, 1650);
    EXPECT_EQ(shared().SystemSwitchIndex, 1) << "nviApplicMode 0 is Auto";
    // An ASSERT, because the next line dereferences the image.
    ASSERT_TRUE(shared().ConfigImage);
    // Reading must leave the working image byte for byte as stored.
    EXPECT_EQ(shared().ConfigImage->Hex(), FV("nciConfig"));
}

// The same stored 0 has two texts: no stages on model 3, an enable output on model 4. Auxiliary
// heat has no enable text and reads "None" on both.
TEST_F(SharedConfigTest, StageTextsOfZeroFollowTheModel)
{
    const struct {
        int model;
        const char *heat, *cool;
    } cases[] = {{3, "None", "None"}, {4, "Heat Enable", "Cool Enable"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SetModel(c.model);
        Stages(0, 0);
        Begin();
        ASSERT_EQ(ReadSharedConfig(context()), 1);
        EXPECT_EQ(shared().HeatStagesText, c.heat);
        EXPECT_EQ(shared().CoolStagesText, c.cool);
        EXPECT_EQ(shared().AuxHeatStagesText, "None");
    }
}

TEST_F(SharedConfigTest, WritingBackWhatWasReadChangesNoImage)
{
    Begin();
    ASSERT_EQ(ReadSharedConfig(context()), 1);
    // Kept before the store, to be compared with the project afterwards.
    const QString config = FV("nciConfig"), points = FV("nciConfigPts"), mode = NV("nviApplicMode");
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return WriteSharedConfig(context(), images); }));
    EXPECT_EQ(FV("nciConfig"), config);
    EXPECT_EQ(FV("nciConfigPts"), points);
    EXPECT_EQ(NV("nviApplicMode"), mode);
    // 550 is hex 0226 and 3000 is hex 0bb8. Both times come from the context, not from shared().
    EXPECT_EQ(NV("nciSndHrtBt"), "0226") << "55 s in tenths";
    EXPECT_EQ(NV("nciRcvHrtBt"), "0bb8") << "300 s in tenths";
}

TEST_F(SharedConfigTest, WrittenValuesReachTheirFields)
{
    Begin();
    ASSERT_EQ(ReadSharedConfig(context()), 1);
    shared().ModelTypeText = "K2410H1017";
    shared().FanOnHeatText = "ON with Heat";
    shared().OutdoorSensorText = "Network";
    // "Heat Enable" goes back to 0 stages, the reverse of the model 4 row above.
    shared().HeatStagesText = "Heat Enable";
    shared().CoolStagesText = "One Stage";
    shared().coolLockout = 1;
    shared().heatIntegralTime = 1250;
    // The index is not the stored mode: choice 4 is written as mode 8.
    shared().SystemSwitchIndex = 4;
    context().m_nRefreshTime = 60;
    // 0 is a valid time and is stored as 0000, not replaced by a default.
    context().m_nFailureDetectTime = 0;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return WriteSharedConfig(context(), images); }));
    EXPECT_EQ(Model(), 4);
    const pluginkit::CConfigImage config = Image(ImageKind::FV, "nciConfig");
    EXPECT_EQ(config.Bits("fanOnHeat"), 1);
    EXPECT_EQ(config.Bits("oDAirSensor"), 2);
    EXPECT_EQ(config.Bits("maxHeatStgs"), 0);
    EXPECT_EQ(config.Bits("maxCoolStgs"), 1);
    EXPECT_EQ(config.Bits("coolLockout"), 1);
    EXPECT_EQ(Image(ImageKind::FV, "nciConfigPts").Word("heatIntegralTime"), 1250);
    EXPECT_EQ(NV("nviApplicMode"), "08");
    EXPECT_EQ(NV("nciSndHrtBt"), "0258");
    EXPECT_EQ(NV("nciRcvHrtBt"), "0000");
}

// With a heat pump the chosen "Two Stage" is not stored as heat stages, while the auxiliary stage
// keeps its 1.
TEST_F(SharedConfigTest, AHeatPumpStoresNoHeatStages)
{
    Begin();
    ASSERT_EQ(ReadSharedConfig(context()), 1);
    shared().EquipmentTypeText = "Heat Pump";
    shared().HeatStagesText = "Two Stage";
    shared().AuxHeatStagesText = "One Stage";
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return WriteSharedConfig(context(), images); }));
    const pluginkit::CConfigImage config = Image(ImageKind::FV, "nciConfig");
    EXPECT_EQ(config.Bits("heatPump"), 1);
    EXPECT_EQ(config.Bits("maxHeatStgs"), 0);
    EXPECT_EQ(config.Bits("auxHeatStgs"), 1);
}

TEST_F(SharedConfigTest, AMetricBandIsWrittenOnlyWhenEdited)
{
    EditImage(ImageKind::FV, "nciConfigPts", [](pluginkit::CConfigImage& p) {
        p.SetByte("heatControlBand", 5);
        p.SetByte("coolControlBand", 5);
    });
    Begin(1);
    ASSERT_EQ(ReadSharedConfig(context()), 1);
    EXPECT_EQ(shared().heatControlBand, 3);
    // The value as shown, kept beside the editable one. The store compares the two to see whether
    // the user changed the band.
    EXPECT_EQ(shared().HeatControlBandStored, 3);
    shared().coolControlBand = 4;
    ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return WriteSharedConfig(context(), images); }));
    const pluginkit::CConfigImage points = Image(ImageKind::FV, "nciConfigPts");
    EXPECT_EQ(points.Byte("heatControlBand"), 5) << "not edited: kept exactly, not 3 x 1.8";
    // 4 x 1.8 = 7.2, stored as 7.
    EXPECT_EQ(points.Byte("coolControlBand"), 7);
    // The kept value follows the store, so the next one no longer takes this band for edited.
    EXPECT_EQ(shared().CoolControlBandStored, 4);
}

// A mode the System Switch has no choice for shows as OFF; a save keeps it unless the user picks
// another choice, so opening and saving never switches the thermostat off.
TEST_F(SharedConfigTest, AnUnlistedApplicModeIsKeptUnlessTheSwitchChanges)
{
    // Mode 2 is the unlisted one. It shows as index 0, which stands for mode 6, so converting the
    // index back without looking for a change would write 06 in the first row. An index outside
    // the table gives mode 0.
    const struct {
        const char* what;
        std::uint8_t stored;
        int chosen; // -1: left as shown
        const char* written;
    } cases[] = {
        {"unlisted, left", 2, -1, "02"},
        {"unlisted, Heat chosen", 2, 3, "01"},
        {"listed OFF, left", 6, -1, "06"},
        {"listed Cool, OFF chosen", 3, 0, "06"},
        {"index out of range", 0, 7, "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Begin and the read, so that the switch index comes from this row's mode.
        ApplicMode(c.stored);
        Begin();
        ASSERT_EQ(ReadSharedConfig(context()), 1);
        if (c.stored == 2) {
            EXPECT_EQ(shared().SystemSwitchIndex, 0) << "shows as OFF";
        }
        if (c.chosen >= 0)
            shared().SystemSwitchIndex = c.chosen;
        ASSERT_TRUE(Stored([&](pluginkit::CImageSet& images) { return WriteSharedConfig(context(), images); }));
        EXPECT_EQ(NV("nviApplicMode"), c.written);
    }
}

TEST_F(SharedConfigTest, AFailedReadStopsAndKeepsWhatWasReadAndRefusesTheWholeStore)
{
    // Takes away one of the images the read needs, after the ones that come earlier have been
    // read.
    Value("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'nciConfigPts'");
    ASSERT_EQ(FV("nciConfigPts"), QString());
    Begin();
    // A mark: if it is still 99 after the read, the bands were not touched.
    shared().heatControlBand = 99;
    EXPECT_EQ(ReadSharedConfig(context()), 0);
    EXPECT_EQ(shared().ModelTypeText, "K2410H1009") << "read before the failure";
    EXPECT_EQ(shared().HeatStagesText, "Three Stage");
    EXPECT_EQ(shared().heatControlBand, 99) << "not reached";
    const QString config = FV("nciConfig");
    // Two changes for two other images. Either would show in the project if the store kept a part
    // of its work.
    shared().FanOnHeatText = "ON with Heat";
    shared().SystemSwitchIndex = 3;
    // Messages from before the store are dropped, so that the list below holds the store's own.
    messages().clear();
    EXPECT_FALSE(Stored([&](pluginkit::CImageSet& images) { return WriteSharedConfig(context(), images); }));
    EXPECT_EQ(FV("nciConfig"), config) << "nothing of the store is kept";
    // Index 3 would have been written as 01.
    EXPECT_EQ(NV("nviApplicMode"), "00");
    EXPECT_EQ(messages().texts(), QStringList{"RTU-1: nciConfigPts could not be stored (the project holds none for the "
                                              "thermostat). Nothing of this OK was stored."});
}

// Each byte gives two hex digits with dots only between bytes, so a single byte has no dot and an
// empty array gives an empty text.
TEST(ConfigurationId, BytesFromTheLastToTheFirst)
{
    EXPECT_EQ(k2410::ConfigurationIdText(QByteArray::fromHex("010203")), "03.02.01");
    EXPECT_EQ(k2410::ConfigurationIdText(QByteArray::fromHex("ab")), "ab");
    EXPECT_EQ(k2410::ConfigurationIdText(QByteArray()), "");
}

TEST(SystemSwitch, TheTwoTables)
{
    const struct {
        int index;
        std::uint8_t mode;
    } table[] = {{0, 6}, {1, 0}, {2, 3}, {3, 1}, {4, 8}};
    // Each pair is checked both ways: the two functions must stay inverse for the five choices, or
    // opening and saving would change the mode.
    for (const auto& row : table) {
        EXPECT_EQ(k2410::SystemSwitchIndexToMode(row.index), row.mode);
        EXPECT_EQ(k2410::SystemSwitchModeToIndex(row.mode), row.index);
    }
    // An index outside the table falls back to mode 0, which is Auto.
    EXPECT_EQ(k2410::SystemSwitchIndexToMode(5), 0);
    EXPECT_EQ(k2410::SystemSwitchIndexToMode(-1), 0);
    // A mode without a choice falls back to index 0, shown as OFF. The index alone therefore
    // cannot tell it from a real OFF, and the store has to keep the old mode.
    EXPECT_EQ(k2410::SystemSwitchModeToIndex(2), 0);
    EXPECT_EQ(k2410::SystemSwitchModeToIndex(255), 0);
}

} // namespace
