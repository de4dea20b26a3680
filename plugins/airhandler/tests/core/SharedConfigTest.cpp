// SharedConfig to and from the project: the terminals by model with their twin names, the inputs, the
// gains in both units, the knob limits and record 212, the line frequency, and texts no list holds.
#include "AirhandlerFixture.h"
#include "SharedConfigStore.h"

namespace {


// Each test goes through the project: Read() fills context().Shared from it, the test edits or
// checks the fields, and Write() puts them back for NV() to show.
class SharedConfigStore : public AirhandlerTest {
protected:
    // The defaults go in first, so that reading the images afterwards lays the project's values
    // over them. The images are opened anew each time and thus see what a test has just stored.
    void Read()
    {
        airhandler::InitSharedDefaults(context());
        pluginkit::CProjectImages images(Ahu());
        airhandler::ReadSharedConfig(context(), images);
    }
    // WriteSharedConfig only changes the images; Store() takes them to the project. A failed
    // assertion here leaves this helper but not the test that called it.
    void Write()
    {
        pluginkit::CProjectImages images(Ahu());
        airhandler::WriteSharedConfig(context(), images);
        ASSERT_TRUE(images.Store());
    }
};

TEST_F(SharedConfigStore, ANeverEditedControllerReadsTheDefaults)
{
    Read();
    const airhandler::SharedConfig& s = context().Shared;
    EXPECT_EQ(s.ModelTypeText, "P2630A");
    EXPECT_EQ(QStringList(s.DigitalOutText.begin(), s.DigitalOutText.end()),
              (QStringList{"Free1", "Fan", "Cool2", "Cool1", "Heat2", "Heat1", "Unused Out", "Unused Out"}));
    EXPECT_EQ(s.DigitalInText[3], "Unused DI");
    EXPECT_EQ(s.ResistiveInText[0], "Unused RAI");
    EXPECT_EQ(s.VoltageInText[1], "Unused VAI");
    EXPECT_EQ(s.EconEnableText, "NoLocalEconSensor");
    EXPECT_EQ(s.SetPtKnobText, "Relative");
    EXPECT_EQ(s.OverrideTypeText, "Normal");
    EXPECT_EQ(s.MainSensorText, "Space Temperature");
    EXPECT_FLOAT_EQ(s.StPtKnobLowLimit, -9);
    EXPECT_FLOAT_EQ(s.StPtKnobHighLimit, 9);
    EXPECT_FLOAT_EQ(s.KpCoolGain, 5);
    EXPECT_EQ(s.KiHeatGain, 2050);
    EXPECT_EQ(s.DigitalOutCount, 6);
    EXPECT_EQ(s.AnalogOutCount, 0);
}

// The same stored value reads as "Free1" on a digital terminal and as "Free1AO" on an analog one.
// On the P2630C the first five terminals are digital, so terminal 2 keeps the plain name and
// terminal 7 takes the twin.
TEST_F(SharedConfigStore, TerminalsTakeTheNamesOfTheirKindByModel)
{
    // The value of "Free1" (25) on terminals 2 and 7.
    ASSERT_TRUE(StoreNV("nciIoSelect", "0a190201060519ff" "ffffffff" "ffff" "ffff" "0100"));
    const struct {
        int model;
        const char* terminal2;
        const char* terminal7;
        int digital, analog;
    } cases[] = {{3, "Free1", "Free1AO", 5, 3}, {2, "Free1", "Free1", 8, 0}, {0, "Free1", "Free1", 6, 0},
                 {1, "Free1", "Free1", 8, 0}};
    for (const auto& c : cases) {
        SetModel(c.model);
        Read();
        const airhandler::SharedConfig& s = context().Shared;
        EXPECT_EQ(s.DigitalOutText[1], c.terminal2) << c.model;
        EXPECT_EQ(s.DigitalOutText[6], c.terminal7) << c.model;
        EXPECT_EQ(s.DigitalOutCount, c.digital) << c.model;
        EXPECT_EQ(s.AnalogOutCount, c.analog) << c.model;
    }
}

// Rounding to a tenth must not shift the stored byte. 20 quarters are 5 F, or 2.78 C, read as 2.8;
// back again that is 5.04 F, or 20.16 quarters, stored as 20 (0x14). Likewise 13 quarters read as
// 1.8 C and return as 12.96, stored as 13 (0x0d).
TEST_F(SharedConfigStore, GainsConvertForMetricProjectsAndComeBackAsStored)
{
    // KpCoolGain 20 quarter degrees F (5 F), KpHeatGain 13 (3.25 F).
    ASSERT_TRUE(StoreNV("nciAux2SetPt", "fb80" "0480" "14" "0802" "0000" "0d" "0802" "0000" "10" "0000" "141414"));
    Begin(1);
    Read();
    EXPECT_FLOAT_EQ(context().Shared.KpCoolGain, 2.8f);
    EXPECT_FLOAT_EQ(context().Shared.KpHeatGain, 1.8f);
    Write();
    // Two hex digits make a byte: position 8 is byte 4, the cooling gain, and position 18 is byte
    // 9, the heating gain.
    EXPECT_EQ(NV("nciAux2SetPt").mid(8, 2), "14");
    EXPECT_EQ(NV("nciAux2SetPt").mid(18, 2), "0d");
    Begin(0);
    Read();
    EXPECT_FLOAT_EQ(context().Shared.KpCoolGain, 5.0f);
    EXPECT_FLOAT_EQ(context().Shared.KpHeatGain, 3.3f) << "rounded to one decimal, the half away from zero";
}

TEST_F(SharedConfigStore, WritingStoresTheModelTerminalsInputsAndLineFrequency)
{
    SetModel(3);
    // The second argument is the line frequency: 0 ends in the bit for 50 Hz, 1 further down in 60
    // Hz.
    Begin(0, 0);
    Read();
    airhandler::SharedConfig& s = context().Shared;
    s.ModelTypeText = "P2630B Enhanced";
    s.DigitalOutText = {"Fan", "Heat1", "Cool1", "EconPackaged", "Free1Dehumidify", "CoolAO", "Free1AO", "Unused Out"};
    s.DigitalInText = {"OccSensor", "CoilFreezeStat", "Unused DI", "Unused DI"};
    s.ResistiveInText = {"DschgTempPT3000", "RtnTemp20KNTC"};
    s.VoltageInText = {"SpaceCo2", "OdHumidityS4431/32"};
    s.EconEnableText = "DiffTemp";
    s.MainSensorText = "Return Air Temperature";
    s.StPtKnobLowLimit = -3.5f;
    s.StPtKnobHighLimit = 4.99f;
    Write();
    // Terminals (a digital name and its analog twin store alike), inputs, C.O.R mode kept, 50 Hz.
    EXPECT_EQ(NV("nciIoSelect"), "0a050117181f19ff" "020dffff" "0004" "050a" "01" "02");
    EXPECT_EQ(NV("nciConfig").left(2), "06");
    EXPECT_EQ(NV("nciConfig").mid(22, 2), "92") << "the main sensor bit beside the override and fan bits";
    // -3.5 x 128 is -448, or fe40. 4.99 x 128 is 638.72, which must round up to 639 (027f);
    // cutting it off would give 027e.
    EXPECT_EQ(NV("nciAux2SetPt").left(8), "fe40027f") << "x 128 to the nearest: -448, 639";
    // The model is kept apart from the NV images, so it is read from the project database. It was
    // set to 3 and must now be the 2 of "P2630B Enhanced".
    unsigned char model = 0;
    const ControllerData r = Ahu();
    Db().ReadControllerModelTypeFromProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, model);
    EXPECT_EQ(model, 2);
    Begin(0, 1);
    Read();
    Write();
    EXPECT_EQ(NV("nciIoSelect").right(2), "00") << "60 Hz";
}

TEST_F(SharedConfigStore, ATextNoListHoldsLeavesItsFieldAsStored)
{
    Read();
    airhandler::SharedConfig& s = context().Shared;
    s.DigitalOutText[0].clear();
    s.DigitalOutText[1] = "Nothing";
    s.VoltageInText[0] = "";
    s.EconEnableText = "Garbage";
    s.OverrideTypeText = "";
    s.ModelTypeText = "P9999";
    // The edits so far are only in memory, so these are still the project's values from before
    // Write().
    const QString io = NV("nciIoSelect"), config = NV("nciConfig");
    Write();
    EXPECT_EQ(NV("nciIoSelect").left(4), io.left(4));
    // Byte 14, after eight terminals, four digital and two resistive inputs, is the first voltage
    // input.
    EXPECT_EQ(NV("nciIoSelect").mid(28, 2), io.mid(28, 2));
    EXPECT_EQ(NV("nciConfig"), config);
}

// "Relative" gives the record of differences, -9 to 9; the other texts tried, unlisted ones
// included, give the absolute one, 50 to 90. Only the knob text is set, with no Read() before it.
TEST_F(SharedConfigStore, TheKnobRecordFollowsTheKnobText)
{
    const struct {
        const char* knob;
        const char* record;
    } cases[] = {
        {"Relative", "TempName~Temperature - Delta~-1~-1~144~-9~9:"},
        {"Absolute Middle", "TempName~Temperature~-1~-1~64~50~90:"},
        {"", "TempName~Temperature~-1~-1~64~50~90:"},
        {"Something", "TempName~Temperature~-1~-1~64~50~90:"},
    };
    for (const auto& c : cases) {
        context().Shared.SetPtKnobText = c.knob;
        EXPECT_TRUE(airhandler::WriteKnobRangeRecord(context())) << c.knob;
        EXPECT_EQ(KnobRecord(), c.record) << c.knob;
    }
}

} // namespace
