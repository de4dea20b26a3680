// The log points over tables set as the sheet reads them and the shipped catalogue: what each list
// offers, a stored record's text by its NV index, a chosen text's record, and the remote outputs in use.
#include "CatalogueFields.h"
#include "HmrFixture.h"
#include "LogPoints.h"
#include "NVOutputTable.h"
#include "PageUtilities.h"

namespace {

using vn36a::LogPointRecord;
namespace loglist = vn36a::loglist;

// Fills the context's point tables with a small configuration, then asks the log point functions
// for lists, texts and records and compares the answers with written-out values. A record is found
// by its subnet, node, NV index and byte offset, so the tests go both ways, from record to text
// and from text to record. The second fixture inherits these tables and adds two controllers to
// the project, since remote points are resolved through the project and the catalogue. kSubnet and
// kNode are the controller's own address in these tests.
constexpr std::uint8_t kSubnet = 1, kNode = 10;

// The tables are shared by the tests below and by the remote fixture that derives from this one.
// Moving or renaming an entry changes expected lists, NV indices and field names in several tests
// at once.
class LogPointsTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        vn36a::PointTables& p = context().m_points;
        // The position of a name decides its NV: Temp2 at 0 belongs to NV 240 and Temp at 1 to NV
        // 241. Temp is also the beginning of Temp2, so a lookup by prefix could pick the wrong
        // input.
        p.m_strAIName = {"Temp2", "Temp", "Dry", "AI4", "AI5", "AI6", "AI7", "AI8"};
        p.m_strAIKind = {"10K Thermistor", "10K Thermistor", "Digital_Active_Open", "Unconfigured", "Unconfigured",
                         "Unconfigured", "Unconfigured", "Unconfigured"};
        // The unit byte runs parallel to the names. Temp2 and Temp differ (62 and 64), which lets
        // a test tell whose unit a record took.
        p.m_byAIUnit = {62, 64, 95, 95, 95, 95, 95, 95};
        // One digital input, one meter and two counters, so that each kind takes its own path: Fan
        // is read through the digital inputs' NV, the counters through NVs 218 and 219.
        p.m_strDIName = {"Fan", "Meter", "Slow Count", "Fast Count"};
        p.m_strDIKind = {"Digital_Active_Short", "PulseMeter_Slow", "Counter_Slow", "Counter_Fast"};
        p.m_strLogicName = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"};
        p.m_strLogicKind.fill("unconfigured");
        // L1 is analog and L6 digital, the rest stay unconfigured. That puts L1_OUT in the analog
        // alarm list, L6_OUT in the digital alarm and runtime lists, and both in the trend list.
        p.m_strLogicKind[0] = "Analog";
        p.m_strLogicKind[5] = "Digital";
        // The first number of a pair selects the outputs a loop offers. The third loop (AHU) has 1
        // and offers MODOUT and AUXOUT; the fifth (HP) has 6 and offers two compressors, REVLV,
        // AUXHT and FAN. Loops with 0 offer nothing.
        p.m_LoopSummary = {{{0, 0}, {0, 0}, {1, 0}, {0, 0}, {6, 1}, {0, 0}}};
        context().m_names.m_strFlexLoopName = {"LOOP1", "LOOP2", "AHU", "LOOP4", "HP", "LOOP6"};
        context().m_names.m_strSSLoopName = {"SS1", "SS2", "SS3", "SS4", "SS5", "SS6", "SS7", "SS8"};
        // Index 4 has both subnet and node, so RUNTIME_5 is offered for analog alarms. Index 6
        // below gets a node alone and RUNTIME_7 must stay out of the list.
        p.m_byRuntimeSubnet[4] = 1;
        p.m_byRuntimeNode[4] = 12;
        p.m_byRuntimeNode[6] = 12; // no subnet: not configured
    }
    // Sets just the address, NV index and byte offset and leaves the other fields at their
    // defaults, so the text has to come from these four. The default address is the controller's
    // own.
    QString Text(int nv, int byteOffset, std::uint8_t subnet = kSubnet, std::uint8_t node = kNode)
    {
        LogPointRecord record;
        record.subnet = subnet;
        record.node = node;
        record.nvIndex = std::uint16_t(nv);
        record.byteOffset = std::uint8_t(byteOffset);
        return vn36a::LogPointText(context(), record, kSubnet, kNode);
    }
};

TEST_F(LogPointsTest, EachListOffersItsPoints)
{
    // Whole lists are compared, so order counts as well as membership. Dry appears for trend and
    // runtime but in neither alarm list, and Meter in none of them. The list types 0 and 5 are
    // outside the known ones and give just the first entry.
    const struct {
        int listType;
        QStringList entries;
    } cases[] = {
        {loglist::Trend,
         {"UNCONFIGURED", "Temp2", "Temp", "Dry", "Fan", "Network  OD Air Temp", "Network OD Humidity", "SS1_OUT",
          "SS2_OUT", "SS3_OUT", "SS4_OUT", "SS5_OUT", "SS6_OUT", "SS7_OUT", "SS8_OUT", "L6_OUT", "L1_OUT",
          "AHU_MODOUT", "AHU_AUXOUT", "HP_COMP1", "HP_COMP2", "HP_REVLV", "HP_AUXHT", "HP_FAN", "Slow Count",
          "Fast Count"}},
        {loglist::AnalogAlarm,
         {"UNCONFIGURED", "Temp2", "Temp", "Network  OD Air Temp", "Network OD Humidity", "AHU_MODOUT", "L1_OUT",
          "RUNTIME_5"}},
        {loglist::DigitalAlarm,
         {"UNCONFIGURED", "Fan", "SS1_OUT", "SS2_OUT", "SS3_OUT", "SS4_OUT", "SS5_OUT", "SS6_OUT", "SS7_OUT", "SS8_OUT",
          "L6_OUT", "AHU_AUXOUT", "HP_COMP1", "HP_COMP2", "HP_REVLV", "HP_AUXHT", "HP_FAN"}},
        {loglist::Runtime,
         {"UNCONFIGURED", "Temp2", "Temp", "Dry", "Fan", "SS1_OUT", "SS2_OUT", "SS3_OUT", "SS4_OUT", "SS5_OUT",
          "SS6_OUT", "SS7_OUT", "SS8_OUT", "L6_OUT", "AHU_AUXOUT", "HP_COMP1", "HP_COMP2", "HP_REVLV", "HP_AUXHT",
          "HP_FAN"}},
        {0, {"UNCONFIGURED"}},
        {5, {"UNCONFIGURED"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vn36a::LogPointList(context(), c.listType), c.entries) << c.listType;
}

TEST_F(LogPointsTest, AnOwnRecordShowsItsPointByItsNVIndex)
{
    // The index follows from the position in the table: RUNTIME_5 is 199 + 4 = 203, SS3 is 265 + 2
    // = 267, and the loop at index 2 is 234 + 2 = 236. Logic outputs sit four to an NV, four bytes
    // each: L8 has index 7, hence NV 358 + 1 and offset 3 * 4 = 12. Offsets that fall on no output
    // give an empty text.
    const struct {
        int nv, byteOffset;
        const char* text;
    } cases[] = {
        {0, 0, "UNCONFIGURED"},
        {21, 0, "Network  OD Air Temp"},
        {23, 0, "Network OD Humidity"},
        {27, 0, "Fan"},
        {203, 0, "RUNTIME_5"},
        {199, 0, "RUNTIME_1"},
        {213, 0, "RUNTIME_15"},
        {218, 0, "Slow Count"},
        {219, 0, "Fast Count"},
        {236, 0, "AHU_MODOUT"},
        {236, 8, "AHU_AUXOUT"},
        {236, 4, ""},          // a modulating loop has no stage 1
        {238, 4, "HP_COMP1"},
        {238, 7, "HP_AUXHT"},
        {238, 8, "HP_FAN"},
        {238, 0, "HP_MODOUT"}, // offset 0 whatever the loop's type
        {238, 9, ""},
        {241, 0, "Temp"},
        {240, 0, "Temp2"},
        {267, 0, "SS3_OUT"},
        {358, 4, "L2_OUT"},
        {359, 12, "L8_OUT"},
        {359, 2, ""},
        {500, 0, ""},
    };
    // The NV index and offset are printed with a failure, since several rows share one NV.
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.nv, c.byteOffset), c.text) << c.nv << "/" << c.byteOffset;
    EXPECT_EQ(Text(203, 0, 0, 0), "RUNTIME_5");  // no node is the own one
    EXPECT_EQ(Text(203, 0, kSubnet, 11), "");    // another controller's
    EXPECT_EQ(Text(203, 0, 2, kNode), "");
    // The address is left at its default, and NV 240 is the first input. The optional last
    // argument therefore has to bring back 62, the first entry of m_byAIUnit.
    LogPointRecord input;
    input.nvIndex = 240;
    int unit = 0;
    vn36a::LogPointText(context(), input, kSubnet, kNode, &unit);
    EXPECT_EQ(unit, 62);
}

TEST_F(LogPointsTest, AChosenTextFillsTheRecordFromTheCatalogue)
{
    // NV suffixes count from 0 and field suffixes from 1, so Slow Count gives nvoCounter_0 with
    // Counter_Out1. L6 has index 5, which is the second group of four: nvoLogicOutput_1. Meter and
    // AHU_OUT4 resolve too, though the lists above do not offer them.
    const struct {
        const char* text;
        const char* nv;
        const char* field;
    } cases[] = {
        {"Temp", "nvoAISensor_1", "AISensor_1"},
        {"Temp2", "nvoAISensor_0", "AISensor_0"},
        {"Slow Count", "nvoCounter_0", "Counter_Out1"},
        {"Fast Count", "nvoCounter_1", "Counter_Out2"},
        {"Fan", "nvoDISensor", "on_off[1]"},
        {"Meter", "nvoCascadeOut", "PowerOut"},
        {"AHU_MODOUT", "nviFTManVal_2", "FTManDataCmd3"},
        {"HP_COMP2", "nviFTManVal_4", "FTManData5_Stage2"},
        {"AHU_OUT4", "nviFTManVal_2", "FTManData3_Stage4"},
        {"HP_FAN", "nviFTManVal_4", "FTManData5_AuxDO"},
        {"L6_OUT", "nvoLogicOutput_1", "LogicFunc_Out6"},
        {"SS2_OUT", "nviStStpManVal_1", "StStpManDat_In2"},
        {"RUNTIME_5", "nvoRuntime_4", "Runtime_Out5"},
    };
    for (const auto& c : cases) {
        const std::optional<vn36a::LogPointField> place = vn36a::LogPointFieldOf(context(), c.text);
        // Stops the test before an empty optional would be dereferenced.
        ASSERT_TRUE(place) << c.text;
        EXPECT_EQ(place->nv, c.nv) << c.text;
        EXPECT_EQ(place->field, c.field) << c.text;
    }
    // Input names are matched with their letter case, and the runtime points end at 15.
    EXPECT_FALSE(vn36a::LogPointFieldOf(context(), "temp"));
    EXPECT_FALSE(vn36a::LogPointFieldOf(context(), "RUNTIME_16"));

    LogPointRecord record;
    vn36a::FillLogPointRecord(context(), "Slow Count", kSubnet, kNode, record);
    // The expected record is built from the catalogue's own field, so the comparison covers its
    // remaining members without writing out their values. 218 is the NV index that the text test
    // uses for Slow Count.
    const std::optional<NVFieldDetails> counter = pluginkit::CatalogueField(ctype::VN36A, "nvoCounter_0", "Counter_Out1");
    ASSERT_TRUE(counter);
    LogPointRecord expected = pointrecords::FromField(*counter, 218);
    expected.subnet = kSubnet;
    expected.node = kNode;
    expected.unit = std::uint8_t(counter->Engg_Units);
    EXPECT_EQ(record, expected);

    // The same record is filled again, so what the counter left in it has to be overwritten.
    vn36a::FillLogPointRecord(context(), "Temp", kSubnet, kNode, record);
    EXPECT_EQ(record.nvIndex, 241);
    EXPECT_EQ(record.unit, 64); // the input's own unit
    EXPECT_EQ(vn36a::LogPointText(context(), record, kSubnet, kNode), "Temp");

    LogPointRecord kept = record;
    vn36a::FillLogPointRecord(context(), "Nothing", kSubnet, kNode, record); // names nothing: kept but its unit
    kept.unit = 95;
    EXPECT_EQ(record, kept);
    // The word is accepted in lower case here, and unlike an unknown name it resets the whole
    // record, the address included.
    vn36a::FillLogPointRecord(context(), "unconfigured", kSubnet, kNode, record);
    EXPECT_EQ(record, LogPointRecord{});
}

TEST_F(LogPointsTest, TheBuiltInNetworkOutputsComeFromTheCatalogue)
{
    // The rows are read only after the load has succeeded, because the tests below index them
    // directly.
    ASSERT_TRUE(vn36a::LoadNVOutputTable(context()));
    const vn36a::NVOutputTable& rows = vn36a::NVOutputs(context());
    EXPECT_EQ(rows[0].nvName, "nvoCascadeOut");
    EXPECT_EQ(rows[0].nvIndex, 289);
    EXPECT_EQ(rows[1].fieldName, "PowerTotalOut");
    EXPECT_EQ(rows[1].nvIndex, 291);
    EXPECT_EQ(rows[0].displayText, "Cascade Power Out");
    EXPECT_EQ(rows[1].displayText, "Power Total Out");
    // Goes from text to record and back: the record must carry the row's NV index, and its text
    // must return in the original letter case although it was asked for in capitals.
    for (const vn36a::NVOutputRow& row : rows) {
        LogPointRecord record;
        vn36a::FillLogPointRecord(context(), row.displayText.toUpper(), kSubnet, kNode, record); // letter case aside
        EXPECT_EQ(record.nvIndex, row.nvIndex);
        EXPECT_EQ(vn36a::LogPointText(context(), record, kSubnet, kNode), row.displayText);
    }
    // The network outputs follow the points already checked above. Without them the trend list has
    // 26 entries and the analog alarm list 8, so mid() starts exactly at the added ones.
    EXPECT_EQ(vn36a::LogPointList(context(), loglist::Trend).mid(26), QStringList({"Cascade Power Out", "Power Total Out"}));
    EXPECT_EQ(vn36a::LogPointList(context(), loglist::AnalogAlarm).mid(8), QStringList({"Cascade Power Out", "Power Total Out"}));
    EXPECT_EQ(vn36a::LogPointList(context(), loglist::DigitalAlarm).filter("Power").size(), 0);

    // The outdoor values are NVs of the catalogue's too.
    const struct {
        const char* text;
        int nv, unit;
    } outdoor[] = {{"Network  OD Air Temp", 21, 62}, {"Network OD Humidity", 23, 98}};
    // The expected unit is the one the fill puts in the record; no input table holds a unit for
    // these two.
    for (const auto& c : outdoor) {
        LogPointRecord record;
        vn36a::FillLogPointRecord(context(), c.text, kSubnet, kNode, record);
        EXPECT_EQ(record.nvIndex, c.nv) << c.text;
        EXPECT_EQ(record.unit, c.unit) << c.text;
        EXPECT_EQ(vn36a::LogPointText(context(), record, kSubnet, kNode), c.text);
    }
}

TEST_F(LogPointsTest, ARemotePointIsFoundAmongTheOutputsInUse)
{
    // VAV_2 is present with an empty list of outputs, which separates a known controller without
    // points from a missing one.
    context().m_points.m_AssignedRemoteOutputs = {{"VAV_1", {"Space Temp", "Damper"}}, {"VAV_2", {}}};
    // A match needs controller and output, joined by a colon, with the same letter case. A bare
    // controller name or an empty one before the colon finds nothing.
    const struct {
        const char* text;
        int found;
    } cases[] = {{"VAV_1:Damper", 1}, {"VAV_1:damper", 0}, {"VAV_2:Damper", 0}, {"VAV_1", 0}, {":Damper", 0}};
    for (const auto& c : cases) {
        // Starts at -1, which is neither expected result, so a call that left it unset would fail.
        int found = -1;
        vn36a::FindRemotePointEntry(context(), c.text, found);
        EXPECT_EQ(found, c.found) << c.text;
    }
}

} // namespace

namespace {

// Points of a VAV II and a remote I/O module of the network, by the uses the catalogue lists them for.
class RemoteLogPointsTest : public LogPointsTest {
protected:
    void SetUp() override
    {
        // The local tables come first, then the controllers at nodes 20 and 21. The tests expect
        // these node numbers in the resolved records.
        LogPointsTest::SetUp();
        ASSERT_NE(Add("VAV_1", ctype::VAVII, 20), nullptr);
        ASSERT_NE(Add("RIO1", ctype::RIO, 21), nullptr);
    }
};

TEST_F(RemoteLogPointsTest, ARemotePointsRecordAndTextThroughItsControllersCatalogue)
{
    LogPointRecord record;
    // The name before the colon leads to the controller and its node, the rest to a field in the
    // catalogue of that controller's type. The last argument narrows the search to one use.
    ASSERT_TRUE(vn36a::ResolvePointNVFieldDetails(context(), "VAV_1:Room Temperature", &record, "ALARM_ANALOG"));
    const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(ctype::VAVII, "nvoCtlDataG", "gSpaceTemp");
    ASSERT_TRUE(field);
    LogPointRecord expected = pointrecords::FromField(*field, 41);
    expected.subnet = 1;
    expected.node = 20;
    // The unit is 64 here, while the unit query in the next test gives 62 for the same point.
    expected.unit = 64;
    EXPECT_EQ(record, expected);
    QString text;
    ASSERT_TRUE(vn36a::GetPointTextFromNVField(context(), &record, text, "ALARM_ANALOG"));
    EXPECT_EQ(text, "VAV_1:Room Temperature");

    // A point the catalogue lists under another use, a controller the project lacks, no colon.
    LogPointRecord kept = record;
    // The record is passed in already filled, so the check after the loop proves that a failed
    // lookup leaves it alone.
    for (const char* point : {"VAV_1:Damper Position", "VAV_9:Room Temperature", "VAV_1", ":Room Temperature"})
        EXPECT_FALSE(vn36a::ResolvePointNVFieldDetails(context(), point, &record, "ALARM_ANALOG")) << point;
    EXPECT_EQ(record, kept);

    // A controller deleted since: no text, the text as it was.
    ASSERT_EQ(Db().Delete_controller_from_database(Hmr().Network_ID, 1, 20), 1);
    text = "kept";
    EXPECT_FALSE(vn36a::GetPointTextFromNVField(context(), &record, text, "ALARM_ANALOG"));
    EXPECT_EQ(text, "kept");
}

TEST_F(RemoteLogPointsTest, AModulesFlowInputsUnitAndARemotePointsNativeUnit)
{
    // The module's fifth input in Deg F, as its own table says.
    QString names(2 * 330, QLatin1Char('0'));
    // Two hex digits stand for one byte, so byte 112 begins at character 224. The digits 40 are
    // hexadecimal and make 64, the unit expected below.
    names.replace(2 * 112, 2, QStringLiteral("40"));
    ASSERT_TRUE(PluginTest::StoreFV(Record("RIO1"), "InputNameInfo", names));
    LogPointRecord record;
    ASSERT_TRUE(vn36a::ResolvePointNVFieldDetails(context(), "RIO1:AI5 Input", &record, "TREND"));
    EXPECT_EQ(record.node, 21);
    // The fifth input has index 4, and 4 * 4 bytes gives 16.
    EXPECT_EQ(record.byteOffset, 16);
    EXPECT_EQ(record.unit, 64);
    std::uint8_t unit = 0;
    // A module's temperature input by its field's own unit, the InputNameInfo left unread.
    EXPECT_EQ(vn36a::GetPointEngineeringUnit(context(), "RIO1:AI3 Input", 3, "FTLOOP_MAIN", unit), 1);
    EXPECT_EQ(unit, 62);
    unit = 0;
    EXPECT_EQ(vn36a::GetPointEngineeringUnit(context(), "VAV_1:Room Temperature", 3, "ALARM_ANALOG", unit), 1);
    EXPECT_EQ(unit, 62); // Deg F's measure's native unit
    // A bound module input named nowhere has no unit: not the byte 255.
    unit = 0;
    // Both the result and the unit stay 0, so a caller can tell an unknown name from a unit found.
    EXPECT_EQ(vn36a::GetPointEngineeringUnit(context(), "RIO1:Nobody", 3, "OCCUPANCY", unit), 0);
    EXPECT_EQ(unit, 0);
}

} // namespace
