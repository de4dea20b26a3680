// The configuration summary loaded from and saved to the project: the texts of the stored values,
// the derived box, wall-module, fan and optional output types, the pin counts, the line frequency,
// and a save that moves nothing the pages left alone.
#include "ConfigSummary.h"
#include "FlowboxFixture.h"
#include "VavStrings.h"

namespace {

using namespace flowbox;

class Summary : public FlowboxTest {
protected:
    const ConfigSummary& Load()
    {
        pluginkit::CProjectImages images(Vav());
        SetDefaultConfigTexts(context());
        LoadConfiguration(context(), images);
        return context().Summary;
    }
    void Save()
    {
        pluginkit::CProjectImages images(Vav());
        SaveConfiguration(context(), images);
        QString error;
        ASSERT_TRUE(images.Store(&error)) << error.toStdString();
    }
    void Outputs(std::initializer_list<int> values)
    {
        Edit(fv::IoSelect, [&](pluginkit::CConfigImage& io) {
            int n = 1;
            for (int value : values)
                io.SetByte(QStringLiteral("DigitalOut%1Select").arg(n++), std::uint8_t(value));
        });
    }
};

TEST_F(Summary, TheCataloguesDefaultsLoadAsTheSheetsDefaults)
{
    const ConfigSummary& s = Load();
    EXPECT_EQ(s.ModelTypeText, "Standard/OEM");
    EXPECT_EQ(s.PressureTypeText, "Pressure Independent");
    EXPECT_EQ(s.ReheatTypeText, "No Reheat");
    EXPECT_EQ(s.FlowControlTypeText, "Flow Normal");
    EXPECT_EQ(s.OverrideTypeText, "Normal");
    EXPECT_EQ(s.SpaceTempInputText, "Wall Module");
    EXPECT_EQ(s.WallModuleTypeText, "Sensor Override");
    EXPECT_EQ(s.BoxTypeText, "Single Duct");
    EXPECT_EQ(s.FanTypeText, "Serial Fan");
    EXPECT_EQ(s.DigitalOutputText[2], "Reheat Stage One");
    EXPECT_EQ(s.DigitalOutputText[7], "Unused DO");
    EXPECT_EQ(s.DigitalInputText[0], "Unused DI");
    EXPECT_EQ(s.ResistiveInputText[1], "Unused AI");
    EXPECT_EQ(s.DigitalOutputCount, 8);
    EXPECT_EQ(s.UsedDigitalOutputCount, 6);
}

TEST_F(Summary, DerivationsFollowTheStoredValues)
{
    const struct Case {
        const char* name;
        int flow, reheat, space, override, setpoint;
        const char* box;
        const char* wall;
    } cases[] = {
        {"normal flow, hot-duct reheat", 0, 15, 0, 1, 0, "Dual Duct", "Sensor Override"},
        {"normal flow, float reheat", 0, 6, 0, 0, 0, "Single Duct", "Sensor"},
        {"tracking", 1, 0, 0, 0, 1, "Flow Tracking", "Sensor Setpoint"},
        {"shared module", 2, 0, 0, 2, 1, "Single Duct", "Sensor Setpoint Override"},
        {"dual-duct satellite", 4, 0, 2, 1, 1, "Dual Duct", "LCD Wall Module"},
        {"no space input", 0, 0, 15, 2, 1, "Single Duct", "No Sensor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(fv::Config, [&](pluginkit::CConfigImage& config) {
            config.SetByte("FlowControlType", std::uint8_t(c.flow));
            config.SetByte("ReHeatType", std::uint8_t(c.reheat));
            config.SetBits("OverrideType", short(c.override));
            config.SetBits("UseWallModStPt", short(c.setpoint));
        });
        Edit(fv::IoSelect, [&](pluginkit::CConfigImage& io) { io.SetBits("SpaceInSelect", short(c.space)); });
        const ConfigSummary& s = Load();
        EXPECT_EQ(s.BoxTypeText, c.box);
        EXPECT_EQ(s.WallModuleTypeText, c.wall);
        EXPECT_EQ(s.FanTypeText, QString(c.box) == "Single Duct" ? "Serial Fan" : "No Fan");
    }
    // No space input forces the override to None and the set-point flag off, and the save writes them.
    EXPECT_EQ(context().Summary.OverrideTypeText, "None");
    EXPECT_EQ(context().Summary.UseWallModuleSetpoint, 0);
    Save();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Vav(), fv::Config);
    EXPECT_EQ(config.Bits("OverrideType"), 0);
    EXPECT_EQ(config.Bits("UseWallModStPt"), 0);
}

TEST_F(Summary, ModelPinsAndOptionalOutputsFromThePins)
{
    // Aux maintained, then Aux pulsed (the later pin wins); the first fan output decides the fan.
    Outputs({18, 17, 19, 20, 14, 21, 0, 1});
    SetModel(1);
    ConfigSummary s = Load();
    EXPECT_EQ(s.ModelTypeText, "Smart Actuator");
    EXPECT_EQ(s.DigitalOutputCount, 4);
    EXPECT_EQ(s.UsedDigitalOutputCount, 4);
    EXPECT_EQ(s.FanTypeText, "Parallel PWM Control") << "scanned over the eight pins of the defaults";
    EXPECT_EQ(s.AuxOutputTypeText, "Auxillary_Pulse");
    EXPECT_EQ(s.FreeOutputTypeText, "Unassigned") << "Free_1 sits beyond the model's four pins";
    // The save still writes all eight pins.
    context().Summary.DigitalOutputText[7] = LoadString(IDS_UNUSED_DO);
    context().Summary.DigitalOutputText[0] = LoadString(IDS_DAMPER_OPEN);
    Save();
    EXPECT_EQ(FV(fv::IoSelect).left(16), "001113140e1500ff") << "pins 1 and 8 changed, the others as stored";
}

TEST_F(Summary, SaveWritesTheLineFrequencyAndLeavesWhatNobodyChanged)
{
    // Values no list holds: they show the lists' defaults and are kept as stored.
    Edit(fv::Config, [](pluginkit::CConfigImage& config) {
        config.SetByte("ReHeatType", 99);
        config.SetByte("FlowControlType", 42);
    });
    Outputs({0, 1, 77});
    SetModel(9);
    const QString io = FV(fv::IoSelect), misc = FV(fv::Misc);
    for (int frequency : {0, 1}) {
        Begin(0, frequency);
        const ConfigSummary& s = Load();
        EXPECT_EQ(s.ReheatTypeText, "No Reheat");
        EXPECT_EQ(s.ModelTypeText, "Standard/OEM");
        Save();
        const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Vav(), fv::Config);
        EXPECT_EQ(config.Bits("FiftySixtyHz"), frequency == 0 ? 1 : 0);
        EXPECT_EQ(config.Byte("ReHeatType"), 99);
        EXPECT_EQ(config.Byte("FlowControlType"), 42);
        EXPECT_EQ(FV(fv::IoSelect), io);
        EXPECT_EQ(FV(fv::Misc), misc);
        EXPECT_EQ(Model(), 9);
    }
    // A text its list lacks leaves the field as stored; a changed one is written.
    context().Summary.ReheatTypeText = "Steam";
    context().Summary.FlowControlTypeText = LoadString(IDS_DD_MASTER_MIX);
    context().Summary.ModelTypeText = LoadString(IDS_SMART_ACTUATOR);
    context().Summary.AsiaUnit = 1;
    Save();
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Vav(), fv::Config);
    EXPECT_EQ(config.Byte("ReHeatType"), 99);
    EXPECT_EQ(config.Byte("FlowControlType"), 7);
    EXPECT_EQ(Model(), 1);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), fv::Misc).Byte("AsiaUnit"), 1);
}

} // namespace
