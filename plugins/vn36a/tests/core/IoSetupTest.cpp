// The rules of the four input and output pages and what they read, store and report: the analog
// inputs' range limits, unit labels, enabling and units record; the digital inputs' kinds, limits and
// roles; the digital outputs' times and floating pairs; the images as stored; the report sections.
#include "AnalogInputSetup.h"
#include "AnalogOutputSetup.h"
#include "CReportWriter.h"
#include "CommonConfiguration.h"
#include "DigitalInputSetup.h"
#include "DigitalOutputSetup.h"
#include "HmrFixture.h"
#include "HmrStrings.h"
#include "PointTables.h"
#include "TestSupport.h"

namespace {

namespace vn = models::vn36a;
namespace ai = vn36a::ai;
namespace ao = vn36a::ao;
namespace di = vn36a::di;
namespace dout = vn36a::dout;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;

TEST(AnalogInputRules, TheInputRangeIsCheckedByKindAndSensorLowFirst)
{
    struct Case {
        const char* kind;
        const char* sensor;
        float low, high;
        const char* failing; // null: passes
        float minimum, maximum;
    };
    const Case cases[] = {
        {"20KNTC", "Temp_20KNTC", 0, 900, "Low", 683.23f, 836581},
        {"20KNTC", "Temp_20KNTC", 683.23f, 836581, nullptr, 0, 0},
        {"Voltage", "CUSTOM", 0, 10.5f, "High", 0, 10},
        {"Voltage", "CUSTOM", 0, 10, nullptr, 0, 0},
        {"Voltage", "CUSTOM", -0.1f, 20, "Low", 0, 10},
        {"Resistive", "CUSTOM", 0, 6501, "High", 0, 6500},
        {"Resistive", "Digital_Active_Short", 0, 6501, "High", 0, 6500},
        {"Resistive", "Temp_PT3000", 0, 8000, nullptr, 0, 0},
        {"Resistive", "custom", 0, 8001, "High", 0, 8000}, // the sensor is compared with case
        {"resistive", "CUSTOM", 0, 9000, nullptr, 0, 0},   // so is the kind: the last row's limits
        {"Unconfigured", "CUSTOM", -5, 1e9f, nullptr, 0, 0},
        {"Voltage", "unconfigured", -5, 1e9f, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        const auto failure = ai::CheckInputRange(c.kind, c.sensor, c.low, c.high);
        SCOPED_TRACE(std::string(c.kind) + " / " + c.sensor);
        if (!c.failing) {
            EXPECT_FALSE(failure);
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->word, c.failing);
        EXPECT_EQ(failure->field, QLatin1String(c.failing) == "Low" ? ai::IDC_INPUT_LOW : ai::IDC_INPUT_HIGH);
        EXPECT_FLOAT_EQ(failure->limits.minimum, c.minimum);
        EXPECT_FLOAT_EQ(failure->limits.maximum, c.maximum);
    }
    const auto ntc = ai::CheckInputRange("20KNTC", "Temp_20KNTC", 0, 900);
    ASSERT_TRUE(ntc);
    EXPECT_EQ(ai::RangeMessage(*ntc), "\"Input Low value should be between 683.23 and 836581.00.\"\n");
}

TEST(AnalogInputRules, TheEnablingFollowsTheFirstRowThatApplies)
{
    struct Case {
        const char* kind;
        const char* sensor;
        ai::Enabling expected;
    };
    const Case cases[] = {
        {"unconfigured", "CUSTOM", {false, false, false, false, false}},
        {"20kntc", "Temp_20KNTC", {false, true, false, false, true}},
        {"Voltage", "CUSTOM", {true, true, true, true, true}},
        {"Voltage", "Hum_S4420B", {false, true, true, false, false}},
        {"Resistive", "Unconfigured", {false, true, true, false, false}},
        {"Voltage", "Enthalpy_S4410", {false, true, true, false, true}},
    };
    for (const Case& c : cases) {
        const ai::Enabling e = ai::EnablingOf(c.kind, c.sensor);
        SCOPED_TRACE(std::string(c.kind) + " / " + c.sensor);
        EXPECT_EQ(e.rangeFields, c.expected.rangeFields);
        EXPECT_EQ(e.networkRule, c.expected.networkRule);
        EXPECT_EQ(e.sensorList, c.expected.sensorList);
        EXPECT_EQ(e.measures, c.expected.measures);
        EXPECT_EQ(e.advanced, c.expected.advanced);
    }
}

TEST(AnalogInputRules, ARoleIsHeldByOneInputAndFastByTwo)
{
    const std::array<short, 8> roles{0, ai::OutdoorAirTemperature, 0, 0, 0, 0, 0, 0};
    const ai::NetworkRadios other = ai::NetworkRadiosOf("Voltage", roles, 3);
    EXPECT_TRUE(other.none);
    EXPECT_FALSE(other.outdoorTemperature);
    EXPECT_TRUE(other.outdoorHumidity);
    EXPECT_TRUE(ai::NetworkRadiosOf("20KNTC", roles, 1).outdoorTemperature) << "the holder may keep it";
    const ai::NetworkRadios none = ai::NetworkRadiosOf("Unconfigured", {}, 0);
    EXPECT_FALSE(none.none || none.outdoorTemperature || none.outdoorHumidity);

    EXPECT_TRUE(ai::FastEnabled(1, false));
    EXPECT_FALSE(ai::FastEnabled(2, false));
    EXPECT_TRUE(ai::FastEnabled(2, true));
}

class IoSetupTest : public HmrTest {
protected:
    void Edit(const char* fv, const std::function<void(CConfigImage&)>& edit)
    {
        EditStored(Hmr(), ImageKind::FV, QLatin1String(fv), edit);
    }
    void ReadShared()
    {
        vn36a::AlarmNameSnapshot snapshot;
        vn36a::ReadCommonConfiguration(context(), snapshot);
    }
    template <class Print> QString Report(Print print)
    {
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80);
            print(context(), writer);
        }));
    }
    vn36a::PointTables& points() { return context().m_points; }
};

TEST_F(IoSetupTest, TheUnitLabelsOfTheCatalogueSensorsAreTheProjectsDefaults)
{
    struct Case {
        const char* kind;
        const char* sensor;
        const char* units;
        bool metric;
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"20KNTC", "Temp_20KNTC", "", false, "Ohm", "Deg F"},
        {"Resistive", "Temp_PT3000", "", true, "Ohm", "Deg C"},
        {"Voltage", "Hum_S4420C", "", false, "V", "%"},
        {"Voltage", "Enthalpy_S4410", "", true, "V", "kJ/kg"},
        {"Resistive", "Digital_Active_Open", "", false, "Ohm", ""},
        {"Voltage", "Digital_Active_Short", "", false, "V", ""},
        {"20KNTC", "CUSTOM", "[default] Deg F", false, "Ohm", "Deg F"},
        {"Voltage", "CUSTOM", "Not Assigned", false, "V", ""},
        {"Unconfigured", "CUSTOM", "Deg F", false, "", ""},
        {"Voltage", "UNCONFIGURED", "Deg F", false, "", ""},
    };
    for (const Case& c : cases) {
        const ai::RangeUnitLabels labels = ai::UnitLabels(c.kind, c.sensor, c.units, c.metric);
        SCOPED_TRACE(std::string(c.kind) + " / " + c.sensor);
        EXPECT_EQ(labels.input, c.input);
        EXPECT_EQ(labels.output, c.output);
    }
}

TEST_F(IoSetupTest, TheCatalogueOffersTheSensorsOfTheKindWithTheirRanges)
{
    EXPECT_EQ(ai::SensorList("20KNTC"), (QStringList{"UNCONFIGURED", "CUSTOM", "Temp_20KNTC"}));
    EXPECT_EQ(ai::SensorList("Resistive"),
              (QStringList{"UNCONFIGURED", "CUSTOM", "Temp_PT3000", "Digital_Active_Open", "Digital_Active_Short"}));
    const auto ntc = ai::CatalogueSensorRanges("20KNTC", "Temp_20KNTC");
    ASSERT_TRUE(ntc);
    EXPECT_FALSE(ai::CheckInputRange("20KNTC", "Temp_20KNTC", ntc->inputLow, ntc->inputHigh))
        << "a catalogue sensor's range passes its kind's limits";
    EXPECT_FALSE(ai::CatalogueSensorRanges("Voltage", "Temp_20KNTC"));
}

TEST_F(IoSetupTest, UnconfiguredInputsStoreTheirUnitItemsAsNotAssigned)
{
    ReadShared();
    ASSERT_TRUE(ai::StoreUnitCodes(context()));
    QStringList items;
    for (int n = 1; n <= 8; ++n)
        items << QStringLiteral("Analog Input %1~Not Assigned~95~95~95").arg(n);
    EXPECT_EQ(NameRecord(vn::record::AnalogInputUnits), Joined(items));

    // A configured input names its measure; the project's default units are -1.
    points().m_strAIKind[1] = "Voltage";
    points().m_strAIName[1] = "RH";
    context().m_units.m_AIUnits.ElementAt(1) = {"Percentage", "%", "%", "%"};
    points().m_strAIKind[2] = "20KNTC";
    points().m_strAIName[2] = "OAT";
    context().m_units.m_AIUnits.ElementAt(2) = {"Temperature", "Deg F", "K", "Deg C"};
    EXPECT_EQ(ai::UnitItem(context(), 1), "RH~Percentage~-1~-1~98");
    EXPECT_EQ(ai::UnitItem(context(), 2), "OAT~Temperature~-1~63~62");
    ASSERT_TRUE(ai::StoreUnitCodes(context()));
    EXPECT_EQ(points().m_byAIUnit[2], 62);
}

TEST_F(IoSetupTest, TheInputConfigurationGoesBackAsReadAndAKindTheEnumerationLacksStaysAsStored)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "20KNTC"));
        ASSERT_TRUE(i.SetBits("Type1", 1));
        ASSERT_TRUE(i.SetBits("Speed1", 2));
        ASSERT_TRUE(i.SetFloat("atod_input_low1", 683.25f));
        ASSERT_TRUE(i.SetFloat("atod_output_high1", 150.5f));
        ASSERT_TRUE(i.SetBits("Kind2", 7));
    });
    const QString stored = FV("Analog_Input_Config");
    ReadShared();
    EXPECT_EQ(points().m_strAIKind[1], "") << "no name for 7";
    EXPECT_EQ(vn36a::ShownKind(points().m_strAIKind[1], vn36a::kUnconfigured), "Unconfigured");
    EXPECT_EQ(vn36a::KindAfterEdit(points().m_strAIKind[1], "Unconfigured"), "");
    EXPECT_EQ(vn36a::KindAfterEdit(points().m_strAIKind[1], "Voltage"), "Voltage");

    ai::AnalogInputSetup setup;
    CConfigImage image = context().FV("Analog_Input_Config");
    ai::ReadInputConfig(context(), image, setup);
    EXPECT_EQ(setup.role[0], 1);
    EXPECT_EQ(points().m_nAISpeed[0], 2);
    EXPECT_FLOAT_EQ(setup.inputLow[0], 683.25f);
    EXPECT_FLOAT_EQ(setup.outputHigh[0], 150.5f);
    ASSERT_TRUE(ai::WriteInputConfig(context(), image, setup));
    EXPECT_EQ(image.Hex(), stored);
}

TEST_F(IoSetupTest, ANewControllersOutputsSpanFourToTwentyMilliampsAndAShortImageReadsTheRestAsDefault)
{
    ao::AnalogOutputSetup setup;
    setup.maAtZero = {0, 0};
    ao::ReadOutputConfig(context().FV("Analog_Output_Config"), setup);
    EXPECT_EQ(setup.maAtZero, (std::array<float, 2>{4, 4}));
    EXPECT_EQ(setup.maAtHund, (std::array<float, 2>{20, 20}));

    ASSERT_TRUE(StoreFV("Analog_Output_Config", "01408ccccd")); // output 1 modulated at 4.4 mA, nothing more
    ReadShared();
    setup = {};
    ao::ReadOutputConfig(context().FV("Analog_Output_Config"), setup);
    EXPECT_EQ(points().m_strAOKind[0], "Modulated");
    EXPECT_FLOAT_EQ(setup.maAtZero[0], 4.4f);
    EXPECT_FLOAT_EQ(setup.maAtHund[0], 20) << "the bytes the image lacks read as the catalogue's";
    EXPECT_FLOAT_EQ(setup.maAtZero[1], 4);

    EXPECT_TRUE(ao::TakesCurrents("Modulated"));
    EXPECT_FALSE(ao::TakesCurrents("UnConfigured"));
    EXPECT_FALSE(ao::TakesCurrents("Digital"));
}

TEST(DigitalInputRules, KindsAreShownAndStoredWithTheirSpeed)
{
    struct Case {
        const char* stored;
        int speedBefore;
        const char* shown;
        int speed;
    };
    const Case cases[] = {
        {"BooleanSwitch", di::Slow, "Maintained", di::Slow},   {"BooleanToggle", di::Slow, "Momentary", di::Slow},
        {"Counter_Fast", di::Slow, "Counter", di::Fast},       {"PulseMeter_Slow", di::Fast, "PulseMeter", di::Slow},
        {"Unconfigured", di::Fast, "UnConfigured", di::Fast},  {"", di::Slow, "UnConfigured", di::Slow},
        {"Counter_Medium", di::Fast, "Counter", di::Fast},
    };
    for (const Case& c : cases) {
        int speed = c.speedBefore;
        EXPECT_EQ(di::ShownKind(c.stored, speed), c.shown) << c.stored;
        EXPECT_EQ(speed, c.speed) << c.stored;
    }
    EXPECT_EQ(di::StoredKind("Counter", di::Fast), "Counter_Fast");
    EXPECT_EQ(di::StoredKind("PulseMeter", di::Slow), "PulseMeter_Slow");
    EXPECT_EQ(di::StoredKind("Maintained", di::Fast), "BooleanSwitch");
    EXPECT_EQ(di::StoredKind("unconfigured", di::Fast), "Unconfigured");
}

TEST(DigitalInputRules, TwoCountersTwoPulseMetersAndTheAlarmSilencerKeepTheirKinds)
{
    struct Case {
        const char* from;
        const char* to;
        short type;
        int counters, pulseMeters;
        std::optional<int> refused;
        int countersAfter, pulseMetersAfter;
    };
    const Case cases[] = {
        {"Maintained", "Counter", di::NoType, 2, 0, vn36a::IDS_DI_COUNTER_LIMIT, 2, 0},
        {"Maintained", "Counter", di::NoType, 1, 0, std::nullopt, 2, 0},
        {"Counter", "PulseMeter", di::NoType, 2, 1, std::nullopt, 1, 2},
        {"Counter", "PulseMeter", di::NoType, 2, 2, vn36a::IDS_DI_PULSE_METER_LIMIT, 2, 2},
        {"Maintained", "Counter", di::AlarmSilencer, 0, 0, vn36a::IDS_DI_SILENCER_STATE, 0, 0},
        {"Momentary", "UnConfigured", di::AlarmSilencer, 0, 0, vn36a::IDS_DI_SILENCER_STATE, 0, 0},
        {"Momentary", "Maintained", di::AlarmSilencer, 0, 0, std::nullopt, 0, 0},
        {"Counter", "Counter", di::NoType, 2, 0, std::nullopt, 2, 0},
    };
    for (const Case& c : cases) {
        int counters = c.counters, pulseMeters = c.pulseMeters;
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(di::RefuseKindChange(c.from, c.to, c.type, counters, pulseMeters), c.refused);
        EXPECT_EQ(counters, c.countersAfter);
        EXPECT_EQ(pulseMeters, c.pulseMetersAfter);
    }
    EXPECT_EQ(vn36a::LoadString(vn36a::IDS_DI_SILENCER_STATE),
              "The selected input is configured as an Alarm Silencer.\nTo change the input state, unconfigure alarm "
              "and proceed");
}

TEST(DigitalInputRules, TheCounterTextAndTheOccupancySensor)
{
    const std::array<QString, 4> kinds{"Counter_Fast", "BooleanSwitch", "Counter_Slow", "BooleanToggle"};
    EXPECT_EQ(di::CounterText(kinds, 0, "Counter"), "Configured as Counter 1");
    EXPECT_EQ(di::CounterText(kinds, 1, "Counter"), "Configured as Counter 2");
    EXPECT_EQ(di::CounterText(kinds, 3, "Counter"), "2 Counters already configured");
    EXPECT_EQ(di::CounterText(kinds, 3, "Maintained"), QString(9, '\t'));

    std::array<short, 4> types{0, 0, 0, 0};
    EXPECT_TRUE(di::OccupancyEnabled(kinds, types, 1));
    EXPECT_FALSE(di::OccupancyEnabled(kinds, types, 0)) << "a counter";
    types[3] = di::OccupancySensor;
    EXPECT_FALSE(di::OccupancyEnabled(kinds, types, 1)) << "another input is the sensor";
    EXPECT_TRUE(di::OccupancyEnabled(kinds, types, 3));
    types = {0, di::AlarmSilencer, 0, 0};
    EXPECT_FALSE(di::OccupancyEnabled(kinds, types, 1)) << "the alarm silencer";
    EXPECT_EQ(di::InputOfType(types, di::AlarmSilencer), 1);
    EXPECT_EQ(di::RoleText(di::AlarmSilencer, 1), "DI2 is configured as Alarm Silencer");
    EXPECT_FALSE(di::InputOfType(types, di::OccupancySensor));
}

TEST(DigitalOutputRules, TimesAreTenthsOfASecondToTheNearest)
{
    EXPECT_EQ(dout::Tenths(25.6), 256);
    EXPECT_EQ(dout::Tenths(0.7), 7);
    EXPECT_EQ(dout::Tenths(0.15), 2);
    EXPECT_EQ(dout::Tenths(6553.5), 65535);
    EXPECT_DOUBLE_EQ(dout::Seconds(256), 25.6);
}

TEST(DigitalOutputRules, FloatingActuatorsTakeEachKindOnceAndInPairs)
{
    using Kinds = std::array<QString, 8>;
    const QString u = "Unconfigured";
    struct Case {
        Kinds kinds;
        std::optional<int> refused;
    };
    const Case cases[] = {
        {{u, u, u, u, u, u, u, u}, std::nullopt},
        {{"Float1 Open", "Float1 Close", "Float2 Close", "Float2 Open", u, u, u, u}, std::nullopt},
        {{"Float1 Open", u, u, u, u, u, u, u}, vn36a::IDS_DO_FLOAT_UNPAIRED},
        {{u, u, "Float2 Close", u, u, u, u, u}, vn36a::IDS_DO_FLOAT_UNPAIRED},
        {{"Float2 Open", "Float2 Open", "Float2 Close", u, u, u, u, u}, vn36a::IDS_DO_FLOAT_REPEATED},
        {{"Float2 Open", "Float2 Open", u, u, u, u, u, u}, vn36a::IDS_DO_FLOAT_REPEATED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dout::CheckFloatPairs(c.kinds), c.refused) << c.kinds[0].toStdString() << c.kinds[1].toStdString();
    EXPECT_EQ(vn36a::LoadString(vn36a::IDS_DO_FLOAT_UNPAIRED), "Each Float_Open must be selected along with Float_Close");

    const Kinds kinds{"Float1 Close", "Digital", "Float1 Open", "Float2 Open", u, u, u, u};
    dout::DigitalOutputSetup setup;
    setup.pwAtZero = {5, 6, 70, 80, 0, 0, 0, 0};
    dout::CopyFloatSpeeds(kinds, setup);
    EXPECT_EQ(setup.pwAtZero, (std::array<std::uint16_t, 8>{70, 6, 70, 80, 0, 0, 0, 0})) << "no Float2 Close to take 80";
    EXPECT_EQ(dout::OpenPartnerOf("Float2 Close"), "Float2 Open");
    EXPECT_EQ(dout::OpenPartnerOf("Float2 Open"), "");
}

TEST_F(IoSetupTest, NoSectionIsWrittenWithoutAConfiguredPoint)
{
    ReadShared();
    EXPECT_EQ(Report(&ai::PrintConfiguration), "");
    EXPECT_EQ(Report(&ao::PrintConfiguration), "");
    EXPECT_EQ(Report(&di::PrintConfiguration), "");
    EXPECT_EQ(Report(&dout::PrintConfiguration), "");
}

TEST_F(IoSetupTest, TheSectionsShowTheConfiguredPointsWithTheirCellsAsTheyStand)
{
    Edit("Analog_Input_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Voltage"));
        ASSERT_TRUE(i.SetBits("Speed2", 2));
        ASSERT_TRUE(i.SetBits("Type2", 2));
        ASSERT_TRUE(i.SetFloat("atod_input_high2", 10));
        ASSERT_TRUE(i.SetFloat("atod_output_high2", 100));
    });
    StoreNameRecord(vn::record::AnalogInputUnits, Joined({"A~Not Assigned~95~95~95", "RH %d~Percentage~-1~-1~98"}));
    Edit("Analog_Output_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Digital"));
        ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Modulated"));
    });
    Edit("Digital_Input_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "BooleanToggle"));
        ASSERT_TRUE(i.SetBits("State1", 1));
        ASSERT_TRUE(i.SetBitsEnumName("Kind3", "PulseMeter_Fast"));
        ASSERT_TRUE(i.SetFloat("KwScaleFactor3", 0.25f));
    });
    Edit("Digital_Output_Config", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBitsEnumName("Kind1", "Float1 Open"));
        ASSERT_TRUE(i.SetWord("PW_At_Zero1", 905));
        ASSERT_TRUE(i.SetBitsEnumName("Kind2", "Float1 Close"));
        ASSERT_TRUE(i.SetBitsEnumName("Kind4", "Pulse_Width_Modulated"));
        ASSERT_TRUE(i.SetWord("PW_Period4", 256));
        ASSERT_TRUE(i.SetBitsEnumName("Kind5", "Digital"));
        ASSERT_TRUE(i.SetBitsEnumName("State5", "Energized_Off"));
    });
    ReadShared();
    points().m_strAIName[1] = "RH %d";
    ASSERT_TRUE(ai::WriteSensorNames(context(), {"", "Hum_S4420B"}));

    const QString inputs = Report(&ai::PrintConfiguration);
    EXPECT_TRUE(inputs.contains("Analog Inputs")) << inputs.toStdString();
    EXPECT_TRUE(inputs.contains("End Analog Inputs"));
    EXPECT_TRUE(inputs.contains("INPUT_2"));
    EXPECT_FALSE(inputs.contains("INPUT_1"));
    for (const char* cell : {"RH %d", "Voltage", "Fast", "Outdoor Hum", "0.00 V", "10.00 V", "100.000 %", "Hum_S4420B"})
        EXPECT_TRUE(inputs.contains(QLatin1String(cell))) << cell;

    const QString outputs = Report(&ao::PrintConfiguration);
    EXPECT_TRUE(outputs.contains("OUTPUT_1") && outputs.contains("OUTPUT_2")) << outputs.toStdString();
    EXPECT_EQ(outputs.count(" mA"), 2) << "only the modulated output shows its currents";
    EXPECT_TRUE(outputs.contains("4 mA") && outputs.contains("20 mA"));

    const QString dis = Report(&di::PrintConfiguration);
    EXPECT_TRUE(dis.contains("Input_1") && dis.contains("Input_3") && !dis.contains("Input_2")) << dis.toStdString();
    EXPECT_TRUE(dis.contains("Momentary") && dis.contains("PulseMeter") && dis.contains("Normally_Close"));
    EXPECT_EQ(dis.count("Normally_"), 1) << "no state for a pulse meter";
    EXPECT_TRUE(dis.contains("0.25 KW Hr./Pulse"));
    EXPECT_TRUE(dis.contains("End Digital Input"));

    const QString dos = Report(&dout::PrintConfiguration);
    EXPECT_TRUE(dos.contains("Output_1") && dos.contains("Output_5") && !dos.contains("Output_3")) << dos.toStdString();
    EXPECT_TRUE(dos.contains("90.5 sec")) << "the Open output's speed";
    EXPECT_EQ(dos.count("90.5 sec"), 1) << "the Close output shows none";
    EXPECT_TRUE(dos.contains("25.6 sec") && dos.contains("Energized_Off"));
    EXPECT_TRUE(dos.contains("End Digital Output"));
}

} // namespace
