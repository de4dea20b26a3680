// The controller's own points in the local point lists over tables set as the sheet reads them: codes
// and texts both ways, what each list type offers to whom, units, what a stored point that is no longer
// listed may still show, the in-use flags and the alarm silencer.
#include "HmrFixture.h"
#include "LocalPoints.h"

namespace {

using vn36a::LocalPointOwner;
namespace list = vn36a::list;

// Fills the context's tables directly, so each test starts from the same points. Entries of
// parallel arrays belong together by index: input 4 is "Dry", of a digital kind, at speed 2. Many
// expected lists below depend on these values, so a change here must be followed through them.
class LocalPointsTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        vn36a::PointTables& p = context().m_points;
        p.m_strAIName = {"AHU", "AHU2", "OAT", "Spare", "Dry", "Slow", "AI7", "AI8"};
        // "Unconfigured" appears in several letter cases across these tables, and the lists leave
        // out such points in each spelling.
        p.m_strAIKind = {"10K Thermistor", "10K Thermistor", "20K Thermistor", "UNCONFIGURED",
                         "Digital_Active_Open", "10K Thermistor", "Unconfigured", "Unconfigured"};
        // "Slow" is the one configured input with speed 1. It is missing from the main sensor's
        // list of the type 1 loop, while the logic function's list has it.
        p.m_nAISpeed = {2, 2, 2, 0, 2, 1, 0, 0};
        p.m_byAIUnit = {62, 64, 62, 95, 95, 98, 95, 95};
        p.m_strDIName = {"Fan Status", "Occupied", "Meter", "Counter"};
        p.m_strDIKind = {"Digital_Active_Short", "Digital_Active_Open", "PulseMeter_Slow", "Counter_Slow"};
        p.m_nDIType = {0, vn36a::kOccupancySensor, 0, 0};
        p.m_strAOName = {"AO1", "AO2"};
        // The kind decides the list, not the table: the digital AO2 is offered among the on/off
        // outputs and not among the analog ones.
        p.m_strAOKind = {"0-10V", "Digital"};
        p.m_strDOName = {"DO1", "DO2", "DO3", "DO4", "DO5", "DO6", "DO7", "DO8"};
        // DO2 and DO3 count as modulating outputs. Of the float pair the open side is offered and
        // the close side, DO4, is not.
        p.m_strDOKind = {"Digital", "Pulse_Width_Modulated", "Float1 Open", "Float1 Close", "Unconfigured",
                         "Digital", "Digital", "Digital"};
        p.m_strLogicName = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"};
        p.m_strLogicKind = {"Analog", "Digital", "unconfigured", "unconfigured", "unconfigured", "unconfigured",
                            "unconfigured", "unconfigured"};
        // Logic functions are counted from 1 here, so this is the unit of L1.
        p.m_byAttrUnit[std::size_t(vn36a::LogicFunctionEntry(1))] = 64;
        // Heat pump, modulating, staged, unconfigured, staged heating and cooling, unconfigured.
        p.m_LoopSummary = {{{6, 1}, {1, 0}, {3, 1}, {0, 0}, {5, 1}, {0, 1}}};
        context().m_names.m_strFlexLoopName = {"HP", "RAD", "ZONE", "LOOP4", "HC", "LOOP6"};
        context().m_names.m_strSSLoopName = {"SS1", "SS2", "SS3", "SS4", "SS5", "SS6", "SS7", "SS8"};
    }
    // Returned by reference, so a test can set flags in the context. Analog inputs start at 0,
    // analog outputs at 8 and digital outputs at 14: OAT is flag 2, AO2 is 8 + 1 = 9 and DO5 is 14
    // + 4 = 18.
    std::array<std::uint8_t, vn36a::kLocalInputFlags>& Flags() { return context().m_LocalInputFlags; }
};

TEST_F(LocalPointsTest, ACodeShowsItsTextAndTheTextReadsBackAsTheCode)
{
    // The low byte of a code is the kind of point, the high byte its index from zero. Kind 0x09
    // packs loop and stage as loop * 6 + stage: 0x0F is 15 = 2 * 6 + 3, the third loop's stage 3,
    // and 0x24 is 36, a seventh loop that does not exist.
    const struct {
        std::uint16_t code;
        int listType;
        const char* text;
        // Differs from code where the text does not lead back to it: "UNCONFIGURED" and an empty
        // text give 0, and an analog input in a digital list gets kind 0x02 in place of 0x01.
        std::uint16_t back;
    } cases[] = {
        {0x0509, list::OnOffSources, "HP_FAN", 0x0509},      // heat pump, stage 5
        {0x0009, list::OnOffSources, "UNCONFIGURED", 0},     // a heat pump has no stage 0
        {0x0409, list::OnOffSources, "HP_AUXHT", 0x0409},
        {0x0609, list::AnalogSources, "RAD_MODOUT", 0x0609},
        {0x0709, list::AnalogSources, "UNCONFIGURED", 0},    // a modulating loop's stage 1
        {0x0F09, list::OnOffSources, "ZONE_OUT3", 0x0F09},
        {0x1209, list::OnOffSources, "UNCONFIGURED", 0},     // loop 3 unconfigured
        {0x1909, list::OnOffSources, "HC_HEAT1", 0x1909},
        {0x0101, list::AnalogSources, "AHU2", 0x0101},
        {0x0101, list::DigitalInputs, "AHU2", 0x0102},       // read back as the list takes it
        {0x0004, list::AnalogSourcesWithBoth, "Network  OD Air Temp", 0x0004},
        {0x0005, list::AnalogSourcesWithBoth, "Network OD Humidity", 0x0005},
        {0x0106, list::DigitalInputs, "Occupied", 0x0106},
        {0x020A, list::OnOffSources, "SS3_OUT", 0x020A},
        {0x000B, list::AnalogSources, "L1_OUT", 0x000B},
        {0x0114, list::AnalogOutputs, "AO2", 0x0114},
        {0x0215, list::OnOffOutputs, "DO3", 0x0215},
        {0x0000, list::AnalogInputs, "UNCONFIGURED", 0},
        {0x0003, list::AnalogSources, "", 0},                // a remote kind is not shown here
        {0x0916, list::OnOffOutputs, "", 0},
        {0x0901, list::AnalogSources, "", 0},                // beyond the inputs
        {0x2409, list::OnOffSources, "", 0},                 // beyond the loops
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vn36a::LocalPointText(context(), c.code), c.text) << std::hex << c.code;
        EXPECT_EQ(vn36a::LocalPointCode(context(), c.listType, c.text), c.back) << c.text;
    }
    // Letter case counts when a text is read back; a text of a kind the list does not take gives 0.
    EXPECT_EQ(vn36a::LocalPointCode(context(), list::OnOffSources, "hp_FAN"), 0);
    EXPECT_EQ(vn36a::LocalPointCode(context(), list::AnalogInputs, "HP_FAN"), 0);
    // 0 is also the code of "UNCONFIGURED", so the result is the same whether or not this spelling
    // is recognised.
    EXPECT_EQ(vn36a::LocalPointCode(context(), list::OnOffSources, "unconfigured"), 0);
    // Any stage suffix names the stage whatever the loop's type.
    EXPECT_EQ(vn36a::LocalPointCode(context(), list::OnOffSources, "RAD_COMP1"), 0x0709);
}

// A loop without a name is listed, and its points are named, by its kind and number, as the
// exceptions page names a schedule: never a bare "_OUT" nor a blank line.
TEST_F(LocalPointsTest, AnUnnamedLoopsPointsGoByTheLoopsShownName)
{
    // Index 2 is shown as "Loop 3": the tables count from 0, the shown names from 1.
    context().m_names.m_strFlexLoopName[2] = "";
    context().m_names.m_strSSLoopName[0] = "";
    context().m_names.m_strSchedName = {"OfficeHours"};
    const struct {
        std::uint16_t code;
        int listType;
        const char* text;
    } cases[] = {
        {0x0F09, list::OnOffSources, "Loop 3_OUT3"},
        {0x000A, list::OnOffSources, "Start Stop Loop 1_OUT"},
        {0x020A, list::OnOffSources, "SS3_OUT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vn36a::LocalPointText(context(), c.code), c.text) << std::hex << c.code;
        EXPECT_EQ(vn36a::LocalPointCode(context(), c.listType, c.text), c.code) << c.text;
    }
    // The owner is the third start/stop loop, whose own output is left out of its list. The
    // unnamed first one is therefore still offered.
    const QStringList sources =
        vn36a::LocalPointList(context(), list::OnOffSources, {.index = 2, .kind = LocalPointOwner::StartStopLoop});
    EXPECT_TRUE(sources.contains("Loop 3_OUT1"));
    EXPECT_TRUE(sources.contains("Start Stop Loop 1_OUT"));
    EXPECT_FALSE(sources.contains("_OUT"));
    EXPECT_EQ(context().m_names.ShownScheduleNames()[0], "OfficeHours");
    EXPECT_EQ(context().m_names.ShownScheduleNames()[1], "Schedule 2");
    EXPECT_EQ(context().m_names.ShownLoopNames()[2], "Loop 3");
    EXPECT_EQ(context().m_names.m_strFlexLoopName[2], "") << "the table keeps the name as given";
}

TEST_F(LocalPointsTest, EachListTypeOffersItsGroupsOnceInOrder)
{
    // Keeps DO1 out of the on/off outputs expected below, although it is configured as digital.
    Flags()[14] = 1; // DO1 driven already
    const LocalPointOwner none;
    // The lists are compared whole, so order matters as much as content. An owner's own output is
    // missing from its list: SS3_OUT for start/stop loop 2, RAD_MODOUT for control loop 1 and
    // L1_OUT for logic function 0. Pulse meters and counters are not offered as digital inputs,
    // and an unknown list type gives just "UNCONFIGURED".
    const struct {
        int listType;
        LocalPointOwner owner;
        QStringList entries;
    } cases[] = {
        {list::AnalogInputs, none, {"UNCONFIGURED", "AHU", "AHU2", "OAT", "Slow"}},
        {list::DigitalInputs, none, {"UNCONFIGURED", "Fan Status", "Occupied", "AHU", "AHU2", "OAT", "Dry", "Slow"}},
        {list::AnalogOutputs, none, {"UNCONFIGURED", "AO1"}},
        {list::OnOffOutputs, none, {"UNCONFIGURED", "DO6", "DO7", "DO8", "AO2"}},
        {list::ModulatingOutputs, none, {"UNCONFIGURED", "AO1", "DO2", "DO3"}},
        {list::OnOffSources,
         {.index = 2, .kind = LocalPointOwner::StartStopLoop},
         {"UNCONFIGURED", "Fan Status", "Occupied", "AHU", "AHU2", "OAT", "Dry", "Slow", "HP_COMP1", "HP_COMP2",
          "HP_REVLV", "HP_AUXHT", "HP_FAN", "RAD_AUXOUT", "ZONE_OUT1", "ZONE_OUT2", "ZONE_OUT3", "ZONE_OUT4",
          "ZONE_AUXOUT", "HC_HEAT1", "HC_HEAT2", "HC_COOL1", "HC_COOL2", "HC_FAN", "SS1_OUT", "SS2_OUT", "SS4_OUT",
          "SS5_OUT", "SS6_OUT", "SS7_OUT", "SS8_OUT", "L2_OUT"}},
        {list::AnalogSourcesWithBoth, none,
         {"UNCONFIGURED", "AHU", "AHU2", "OAT", "Slow", "L1_OUT", "RAD_MODOUT", "Network  OD Air Temp",
          "Network OD Humidity"}},
        {list::AnalogSourcesWithOdHumidity,
         {.index = 1, .kind = LocalPointOwner::ControlLoop, .mainSensor = true}, // a type 1 loop's main sensor
         {"UNCONFIGURED", "AHU", "AHU2", "OAT", "L1_OUT", "Network OD Humidity"}},
        {list::AnalogSources, {.index = 0, .kind = LocalPointOwner::LogicFunction}, {"UNCONFIGURED", "AHU", "AHU2", "OAT",
                                                                                    "Slow", "RAD_MODOUT"}},
        {10, none, {"UNCONFIGURED"}},
        {-1, none, {"UNCONFIGURED"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::LocalPointList(context(), c.listType, c.owner), c.entries) << c.listType;

    // Texts that differ in letter case only are listed once, the first kept.
    context().m_points.m_strAIName[1] = "ahu";
    EXPECT_EQ(vn36a::LocalPointList(context(), list::AnalogInputs, none),
              QStringList({"UNCONFIGURED", "AHU", "OAT", "Slow"}));
}

TEST_F(LocalPointsTest, UnitsOfTheAnalogSources)
{
    // The list type counts as well as the text. L1_OUT has unit 64 among the analog sources but 95
    // among the analog inputs, which do not take logic outputs. 95 is also the answer for an
    // unknown text and for an on/off list. HP_MODOUT gets 98 although a heat pump has no such
    // stage, so the loop's type is not looked at.
    const struct {
        int listType;
        const char* text;
        int unit;
    } cases[] = {
        {list::AnalogSourcesWithBoth, "Network  OD Air Temp", 62},
        {list::AnalogSourcesWithBoth, "Network OD Humidity", 98},
        {list::AnalogSources, "AHU2", 64},
        {list::AnalogSources, "L1_OUT", 64},
        {list::AnalogSources, "RAD_MODOUT", 98},
        {list::AnalogSources, "HP_MODOUT", 98}, // any loop
        {list::AnalogInputs, "AHU2", 64},
        {list::AnalogInputs, "L1_OUT", 95},
        {list::OnOffSources, "AHU2", 95},
        {list::AnalogSources, "UNCONFIGURED", 95},
        {list::AnalogSources, "Nothing", 95},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::LocalPointUnit(context(), c.listType, c.text), c.unit) << c.listType << " " << c.text;
}

TEST_F(LocalPointsTest, AStoredPointMissingFromTheListShowsWhileItIsOfTheListsSort)
{
    // Both flags are set beforehand, so the two outputs differ in their kind alone: DO5 is
    // unconfigured, DO2 is pulse width modulated.
    Flags()[18] = 1; // DO5, unconfigured since
    Flags()[15] = 1; // DO2
    const struct {
        int listType;
        const char* text;
        bool available;
    } cases[] = {
        {list::OnOffOutputs, "DO2", true},  // in use elsewhere, still configured
        {list::OnOffOutputs, "DO5", false}, // and its flag goes
        {list::AnalogSources, "AI7", false},
        {list::AnalogSources, "L2_OUT", false},
        {list::AnalogSources, "HP_FAN", false},
        {list::AnalogSources, "RAD_MODOUT", true},
        {list::OnOffSources, "HP_FAN", true},
        {list::OnOffSources, "RAD_MODOUT", false},
        {list::OnOffSources, "L1_OUT", false},
        {list::OnOffSources, "SS1_OUT", true},
        {list::DigitalInputs, "Meter", true},
        {list::DigitalInputs, "Nothing", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::IsLocalPointAvailable(context(), c.listType, c.text), c.available) << c.text;
    // The query also changes state: refusing DO5 released its in-use flag, while DO2, still
    // configured, keeps its own. A caller must not take it for a mere lookup.
    EXPECT_EQ(Flags()[18], 0);
    EXPECT_EQ(Flags()[15], 1);
}

TEST_F(LocalPointsTest, AChoiceMovesTheInUseFlagsOfItsListsPoints)
{
    // The old choice is released and the new one marked. DO6 sets flag 14 + 5 = 19, and the next
    // call clears it again and sets 9 for AO2.
    vn36a::MoveInUseFlags(context(), list::OnOffOutputs, "UNCONFIGURED", "DO6");
    vn36a::MoveInUseFlags(context(), list::OnOffOutputs, "DO6", "AO2");
    vn36a::MoveInUseFlags(context(), list::AnalogSources, "AHU", "OAT");
    // Neither a digital input nor a loop output among the on/off sources marks a flag.
    vn36a::MoveInUseFlags(context(), list::OnOffSources, "Fan Status", "HP_FAN");
    vn36a::MoveInUseFlags(context(), list::AnalogSourcesWithBoth, "", "AHU2"); // no flags of its own
    // Starts as zeros, and the whole array is compared, so a flag left behind or set by mistake
    // fails the test too.
    std::array<std::uint8_t, vn36a::kLocalInputFlags> expected{};
    expected[2] = 1; // OAT
    expected[9] = 1; // AO2
    EXPECT_EQ(Flags(), expected);
    // AO2 is gone from the list now that it is in use, while DO6 is offered again after being
    // given up. DO1 is here because this test has not set its flag.
    EXPECT_EQ(vn36a::LocalPointList(context(), list::OnOffOutputs, {}), QStringList({"UNCONFIGURED", "DO1", "DO6", "DO7", "DO8"}));
}

TEST_F(LocalPointsTest, TheAlarmSilencerMovesAndAnOccupancySensorIsAskedAbout)
{
    // A reference, so each check below sees the table as the last call left it. The steps build on
    // one another and cannot be reordered.
    auto& types = context().m_points.m_nDIType;
    QStringList asked;
    const auto answer = [&](bool yes) {
        // The question list is captured by reference to collect across calls, but the answer by
        // value, since the parameter is gone once the callback is returned.
        return [&asked, yes](const QString& question) {
            asked << question;
            return yes;
        };
    };
    // The name is matched without regard to letter case. Type 1 marks the silencer and 2 the
    // occupancy sensor.
    EXPECT_TRUE(vn36a::MoveAlarmSilencer(context(), "fan status", answer(true)));
    EXPECT_EQ(types, (std::array<short, 4>{1, 2, 0, 0}));
    // A refusal returns false and leaves the previous silencer, Fan Status, in place.
    EXPECT_FALSE(vn36a::MoveAlarmSilencer(context(), "Occupied", answer(false)));
    EXPECT_EQ(types, (std::array<short, 4>{1, 2, 0, 0})); // given back
    EXPECT_TRUE(vn36a::MoveAlarmSilencer(context(), "Occupied", answer(true)));
    // Only one input is the silencer at a time: Fan Status falls back to 0 as Occupied goes from 2
    // to 1.
    EXPECT_EQ(types, (std::array<short, 4>{0, 1, 0, 0}));
    // Two questions for the two calls that named the occupancy sensor; moving to Fan Status asked
    // nothing.
    EXPECT_EQ(asked, QStringList(2, vn36a::kOccupancySilencerQuestion));
    // Choosing no input clears the silencer. Occupied ends at 0, so its former role as occupancy
    // sensor is not restored.
    EXPECT_TRUE(vn36a::MoveAlarmSilencer(context(), "UNCONFIGURED", answer(true)));
    EXPECT_EQ(types, (std::array<short, 4>{0, 0, 0, 0}));
}

} // namespace
