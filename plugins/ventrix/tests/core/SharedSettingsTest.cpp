// The settings the pages share: where they start, what a load takes from the images, what a save
// writes (terminals, knob, line frequency, the node's name and times, the knob limits) and what it
// leaves alone.
#include "OutputRules.h"
#include "SharedSettings.h"
#include "UvKeys.h"
#include "VentrixFixture.h"

using namespace ventrix;

namespace {

// Runs LoadSharedSettings and SaveSharedSettings against the fixture's current controller, and
// CMotorAndPwm on the same kind of images. A load moves values from a CProjectImages into the
// fields of context(); a save goes the other way, and the tests call Store() before they read the
// result back as hex text through FV or by field name through a new CConfigImage. Both directions
// share the one context, so a test sets the fields it depends on before it loads or saves.
class SharedSettings : public VentrixTest {};

TEST_F(SharedSettings, ANewControllerLoadsTheCatalogueDefaults)
{
    pluginkit::CProjectImages images(context().m_CurrentController);
    LoadSharedSettings(context(), images);
    for (const QString& key : context().g_OutputTerminals)
        EXPECT_EQ(key, "UnusedOut");
    EXPECT_EQ(context().g_SetPntKnob, "AbsoluteMiddle");
    EXPECT_EQ(context().g_UseWallModStPt, "YesUse");
    EXPECT_EQ(context().g_UvCycleSelect, "Cycle3");
    EXPECT_EQ(context().g_EconEnableType, "OdTemp");
    EXPECT_EQ(context().g_OverrideType, "Normal");
    EXPECT_EQ(context().g_Voltage1Kind, "UnusedVai");
    EXPECT_FLOAT_EQ(context().g_LowSetPtLimit, 55);
    EXPECT_FLOAT_EQ(context().g_HighSetPtLimit, 85);
}

TEST_F(SharedSettings, AValueWithoutAKeyKeepsTheSetting)
{
    // Terminal 3 holds a value the enumeration does not list; the economizer field is cut off.
    ASSERT_TRUE(StoreFV("nciIoSelect", "0102630000000000" "0c00000000"));
    ASSERT_TRUE(StoreFV("nciConfig", "ad0f005a5a5a0a06030000" "00000000000000000000"));
    // Free1 and DiffTemp differ from the catalogue defaults UnusedOut and OdTemp, so the checks
    // can tell a setting that was kept from one that was reset.
    context().g_OutputTerminals[2] = QStringLiteral("Free1");
    context().g_EconEnableType = QStringLiteral("DiffTemp");
    pluginkit::CProjectImages images(context().m_CurrentController);
    LoadSharedSettings(context(), images);
    EXPECT_EQ(context().g_OutputTerminals[0], "FanSpeed1");
    EXPECT_EQ(context().g_OutputTerminals[1], "FanSpeed2");
    EXPECT_EQ(context().g_OutputTerminals[2], "Free1");
    EXPECT_EQ(context().g_EconEnableType, "DiffTemp") << "15 is no key of the enumeration";
}

TEST_F(SharedSettings, SaveWritesTheNodeSettings)
{
    // The stored flag is the reverse of the line frequency given to Begin: 0 must store 1, and 1
    // must store 0. Running both keeps a constant from passing.
    for (const auto& [lineFrequency, fiftySixty] : {std::pair{0, 1}, {1, 0}}) {
        Begin(0, lineFrequency);
        context().g_OutputTerminals = {QStringLiteral("FanSpeed1"), QStringLiteral("HeatOpen"),
                                       QStringLiteral("HeatClose"), QStringLiteral("UnusedOut"),
                                       QStringLiteral("UnusedOut"), QStringLiteral("UnusedOut"),
                                       QStringLiteral("UnusedOut"), QStringLiteral("Free1")};
        context().g_SetPntKnob = QStringLiteral("Relative");
        context().g_EconEnableType = QStringLiteral("EconNul");
        context().g_LowSetPtLimit = -9.5f;
        // 9.999 x 128 is 1279.87: cutting the fraction would store 1279, rounding stores 1280
        // (0500).
        context().g_HighSetPtLimit = 9.999f;
        pluginkit::CProjectImages images(context().m_CurrentController);
        SaveSharedSettings(context(), images);
        ASSERT_TRUE(images.Store());

        pluginkit::CConfigImage io = pluginkit::CConfigImage::FV(context().m_CurrentController, "nciIoSelect");
        EXPECT_EQ(io.Bits("FiftySixtyHz"), fiftySixty) << lineFrequency;
        EXPECT_EQ(io.EnumName("T2"), "HeatOpen");
        EXPECT_EQ(io.EnumName("T8"), "Free1");
        EXPECT_EQ(io.BitsEnumName("SetPntKnob"), "Relative");
        EXPECT_EQ(pluginkit::CConfigImage::FV(context().m_CurrentController, "nciConfig").Bits("EconEnable"), 9);
        EXPECT_EQ(FV("nciDeviceName"), "55565f30303100" + QString("20").repeated(11));
        // The test sets no field for these times, so the save has to supply them itself: 0226 is
        // 550 and 0bb8 is 3000.
        EXPECT_EQ(FV("nciNodeSendT"), "0226");
        EXPECT_EQ(FV("nciSndHrtBt"), "0226");
        EXPECT_EQ(FV("nciRcvHrtBt"), "0bb8");
        // x 128 to the nearest: -1216, 1280.
        EXPECT_EQ(FV("nciAux2SetPt").left(8), "fb400500");
    }
}

TEST_F(SharedSettings, AKeyTheEnumerationLacksLeavesItsFieldAndTheRestIsSaved)
{
    const QString before = FV("nciConfig");
    context().g_OverrideType = QStringLiteral("OVERRIDE_NUL");
    context().g_UvCycleSelect = QStringLiteral("Cycle1");
    pluginkit::CProjectImages images(context().m_CurrentController);
    SaveSharedSettings(context(), images);
    ASSERT_TRUE(images.Store());
    pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(context().m_CurrentController, "nciConfig");
    EXPECT_EQ(config.BitsEnumName("OverrideType"), "Normal");
    EXPECT_EQ(config.BitsEnumName("UVCycleSelect"), "Cycle1");
    // Guards against a save that gives up at the unknown key: the image must differ from the one
    // before, because the cycle went from Cycle3 to Cycle1.
    EXPECT_NE(FV("nciConfig"), before);
}

TEST_F(SharedSettings, LoadingNeitherCutsNorStoresTheAuxiliarySetPoints)
{
    const QString aux = "019900020198000050003c002a" "001046320803063200168000";
    // 50 hex digits are 25 bytes and 48 are 24, so the second pass has an image one byte shorter.
    for (const QString& stored : {aux.left(50), aux.left(48)}) {
        ASSERT_TRUE(StoreFV("nciAux1SetPt", stored));
        const QString kept = FV("nciAux1SetPt");
        pluginkit::CProjectImages images(context().m_CurrentController);
        LoadSharedSettings(context(), images);
        // Storing straight after a load must write nothing new, whatever the length of the image;
        // ConfigChanged() has to stay false as well.
        ASSERT_TRUE(images.Store());
        EXPECT_EQ(FV("nciAux1SetPt"), kept);
        EXPECT_FALSE(context().ConfigChanged());
    }
}

TEST_F(SharedSettings, PwmTimesInTheirStoredSteps)
{
    // Times are stored in sixteenths. 25.6 x 16 = 409.6 is kept as 0199 (409) and 9.99 x 16 =
    // 159.84 as 009f (159), both cut; but a zero scale of 0.1, 1.6 steps, is kept as 2.
    const struct {
        float period, zero, full;
        const char* stored; // period, zero scale, full scale
        float zeroShown;
    } cases[] = {
        {25.6f, 0.1f, 25.5f, "019900020198", 0.1f},
        {2047.0f, 0.125f, 2047.0f, "7ff000027ff0", 0.1f},
        {10.05f, 1.0f, 9.99f, "00a0001000 9f", 1.0f},
    };
    for (const auto& c : cases) {
        CMotorAndPwm times;
        times.period = c.period;
        times.zeroScale = c.zero;
        times.fullScale = c.full;
        pluginkit::CProjectImages images(context().m_CurrentController);
        times.Save(images);
        ASSERT_TRUE(images.Store());
        EXPECT_EQ(FV("nciAux1SetPt").left(12), QString(c.stored).remove(' ')) << c.period;
        // New images make the load read what was stored, not the images that were just written.
        pluginkit::CProjectImages again(context().m_CurrentController);
        CMotorAndPwm shown;
        shown.Load(again);
        // Two steps read back as 0.125; rounded to tenths, that is the 0.1 expected in the first
        // two cases.
        shown.RoundToTenths();
        EXPECT_FLOAT_EQ(shown.zeroScale, c.zeroShown);
    }
}

} // namespace
