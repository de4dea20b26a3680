// The records of the Keypane's model and what they share: the kinds with their controller types,
// indexes within kind and default primaries, the catalogue points and selections, the units status
// image of a loop object, the selection fields and leaving the groups.
#include "KeypaneFixture.h"

#include "ExtensionLists.h"

using namespace keypane2;

namespace {

class Model : public KeypaneTest {};

TEST_F(Model, EachKindHasItsControllerIndexAndPrimary)
{
    struct Case {
        int kind, type, objectIndex, primary; // primary -1: SetDefaultPrimary refuses, 0xFF kept
    };
    const Case cases[] = {
        {0, ctype::DEZAD, 0, 0},      {1, ctype::RIO, 0, 0},        {2, ctype::VN36A, 0, 13},
        {3, ctype::VN36A, 1, 0},      {8, ctype::VN36A, 6, 0},      {9, ctype::VN36A, 1, 0},
        {14, ctype::VN36A, 6, 0},     {15, ctype::VN36A, 7, 1},     {22, ctype::VN36A, 14, 1},
        {23, ctype::M5100, 0, 0},     {24, 0, 0, -1},               {25, ctype::UnitVent, 0, 0},
        {26, ctype::VN36C, 0, 16},    {27, ctype::VN36C, 1, 0},     {36, ctype::VN36C, 10, 0},
        {37, ctype::VN36C, 11, 1},    {44, ctype::VN36C, 18, 1},    {45, ctype::VN36C, 19, 0},
        {76, ctype::VN36C, 50, 0},    {77, ctype::VAVII, 0, 0},     {78, ctype::VFD, 0, 0},
        {79, ctype::CHC, 0, 23},      {80, ctype::FCU, 0, 18},      {81, ctype::HYD, 0, 18},
        {82, ctype::TKVFD, 0, 0},     {83, ctype::K2410, 0, 0},     {84, 0, 0, -1},
    };
    for (const Case& c : cases) {
        LogicalObject object;
        EXPECT_EQ(object.SetKind("x", std::uint8_t(c.kind), 4), 1);
        EXPECT_EQ(object.GetControllerType(), c.type) << c.kind;
        EXPECT_EQ(object.byObjectIndex, c.objectIndex) << c.kind;
        EXPECT_EQ(object.byPhysDevIndex, 4);
        EXPECT_EQ(object.SetDefaultPrimary(), c.primary < 0 ? 0 : 1) << c.kind;
        EXPECT_EQ(object.PrimaryNV_Index, c.primary < 0 ? kNone : c.primary) << c.kind;
    }
}

TEST_F(Model, EveryKindListsPointsInItsModelsCatalogueAndItsDefaultPrimaryAmongThem)
{
    for (int k = 0; k <= kind::Last; ++k) {
        LogicalObject object;
        object.SetKind("x", std::uint8_t(k), 0);
        if (object.GetControllerType() == 0)
            continue;
        const PointList& points = kp().CataloguePoints(object.GetControllerType(), k);
        EXPECT_FALSE(points.Empty()) << "kind " << k;
        object.SetDefaultPrimary();
        const int locals = k == kind::HmrNode ? kHmrLocalInputs : k == kind::TdxNode ? kTdxLocalInputs : -1;
        if (locals > 0)
            EXPECT_LT(object.PrimaryNV_Index - locals, points.names.size()) << "kind " << k;
        else
            EXPECT_TRUE(points.indexes.contains(object.PrimaryNV_Index)) << "kind " << k;
    }
}

TEST_F(Model, NewRecordsStartAsTheDisplayExpects)
{
    const LogicalObject object;
    EXPECT_EQ(object.groupBits, std::vector<std::uint8_t>(7, 0));
    EXPECT_EQ(object.PrimaryNV_Index, kNone);
    EXPECT_EQ(object.bySchedPhyIndex, kNone);
    EXPECT_EQ(object.bySchedIndex, kNone);
    EXPECT_EQ(object.bySchedType, kNone);
    const SplashRow row;
    EXPECT_EQ(row.DataType, SplashRow::Text);
    EXPECT_EQ(row.ColumnNo, 1);
    EXPECT_EQ(row.DisplayText, "Velmora");
    EXPECT_EQ(row.NVIndex, kNone);
}

TEST_F(Model, SelectedPointsAreNamedByTheCatalogueAndCountedByTheBits)
{
    LogicalObject loop;
    loop.SetKind("Zone", kind::HmrStartStopLoop + 2, 0);
    QStringList names;
    QList<unsigned short> indexes;
    ASSERT_EQ(loop.GetCataloguePoints(kp(), names, indexes), 1);
    EXPECT_EQ(names, (QStringList{"nvoSSStatus_2", "nvoSSStatusP_2", "nviStStpManVal_2"}));
    EXPECT_EQ(indexes, (QList<unsigned short>{0, 1, 2}));
    ASSERT_EQ(loop.SelectAllPoints(kp()), 1);
    EXPECT_EQ(loop.NVCount, 3);
    ASSERT_EQ(loop.SelectAllPoints(kp()), 1);
    EXPECT_EQ(loop.NVCount, 3) << "selecting again adds nothing";

    loop.NVSelection.fill(0);
    loop.SetSelected(30, true); // the catalogue lists no point 30
    loop.SetSelected(2, true);
    loop.NVCount = 2;
    loop.PrimaryNV_Index = 1;
    QStringList points{"old"};
    QString primary;
    ASSERT_EQ(loop.GetSelectedPoints(names, indexes, points, primary), 1);
    EXPECT_EQ(points, QStringList{"nviStStpManVal_2"});
    EXPECT_EQ(primary, "nvoSSStatusP_2");

    LogicalObject node;
    node.SetKind("VN36A_1", kind::HmrNode, 0);
    EXPECT_EQ(node.GetCataloguePoints(kp(), names, indexes), 0) << "a node's source lists its points";
    EXPECT_EQ(node.GetSelectedPoints(names, indexes, points, primary), 0);
    ASSERT_EQ(node.SelectAllPoints(kp()), 1);
    EXPECT_FALSE(node.Selected(11)) << "local inputs are chosen one by one";
    EXPECT_TRUE(node.Selected(12));
    LogicalObject none;
    none.SetKind("x", 24, 0);
    EXPECT_EQ(none.SelectAllPoints(kp()), 0);
}

TEST_F(Model, TheSelectionFieldsRoundTrip)
{
    LogicalObject object;
    for (int b : {0, 7, 8, 39})
        object.SetSelected(b, true);
    pluginkit::CConfigImage record = Stored("_nciNVSelectionInfo");
    ASSERT_EQ(object.WriteNVSelection(3, record), 1);
    LogicalObject read;
    read.NVCount = 0; // a count of 0 reads every field
    ASSERT_EQ(read.ReadNVSelection(3, record), 1);
    EXPECT_EQ(read.NVSelection, object.NVSelection);
    read.NVCount = 2; // the read stops at the count
    ASSERT_EQ(read.ReadNVSelection(3, record), 1);
    EXPECT_EQ(read.SelectedCount(), 2);
    EXPECT_TRUE(read.Selected(7));
    EXPECT_FALSE(read.Selected(8));
    EXPECT_EQ(read.ReadNVSelection(271, record), 0) << "no such object";
}

TEST_F(Model, LeavingTheGroupsLowersTheirCountsOnce)
{
    kp().Groups() = {GroupEntry{3, "A"}, GroupEntry{3, "B"}, GroupEntry{3, "C"}, GroupEntry{3, "D"}};
    LogicalObject object;
    object.SetGroup(0, true);
    object.SetGroup(3, true);
    object.groupCount = 5; // more than its bits
    ASSERT_EQ(object.LeaveGroups(kp()), 1);
    EXPECT_EQ(kp().Groups()[0].ObjectCount, 2);
    EXPECT_EQ(kp().Groups()[1].ObjectCount, 3);
    EXPECT_EQ(kp().Groups()[3].ObjectCount, 2);
    EXPECT_EQ(object.groupCount, 0);
    EXPECT_TRUE(object.InGroup(3)) << "the bits stay";
    ASSERT_EQ(object.LeaveGroups(kp()), 1);
    EXPECT_EQ(kp().Groups()[0].ObjectCount, 2) << "a count of 0 leaves nothing";

    LogicalObject beyond;
    beyond.SetGroup(9, true);
    beyond.groupCount = 1;
    EXPECT_EQ(beyond.LeaveGroups(kp()), 0);
    EXPECT_EQ(beyond.groupCount, 0);
    EXPECT_EQ(beyond.groupBits.size(), 7u);
    beyond.SetGroup(60, true);
    EXPECT_EQ(beyond.groupBits.size(), 8u) << "the bits grow with the groups";
}

class UnitStatus : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        Value("INSERT INTO \"DefaultUnits\" (\"Index\", \"Name\", \"DefaultBritishUnit\", \"DefaultMetricUnit\") "
              "VALUES (60, 'b', 10, 20)");
    }
    QString Status(const char* controller, int kind)
    {
        auto device = std::make_unique<PhysicalDevice>();
        const ControllerData record = Record(controller);
        device->bySubnet = record.Subnet_ID;
        device->byNodeAddress = record.Controller_ID;
        LogicalObject object;
        object.SetKind("x", std::uint8_t(kind), 0);
        QString status = "none";
        return object.GetUnitStatus(kp(), device.get(), status) ? status : QStringLiteral("0:") + status;
    }
};

TEST_F(UnitStatus, ALoopGivesItsUnitsFromItsDevicesRecord)
{
    ASSERT_EQ(extlists::StoreItems(Db(), Record("VN36A_1"), 109,
                                   {"a~b~-1~-1~7", "s~Temperature~64~62~95", "s~t~1~2", "s~t~1~2~", "s~nowhere~-1~3~4",
                                    "Supply~Temp~64~62~62"}),
              1);
    ASSERT_EQ(extlists::StoreItems(Db(), Record("VN36C_1"), 207, {"x~y~1~2~3", "x~y~4~5~6"}), 1);
    QStringList logic;
    for (int k = 0; k < 32; ++k)
        logic << QStringLiteral("L~m~%1~%1~%1").arg(k);
    ASSERT_EQ(extlists::StoreItems(Db(), Record("VN36C_1"), 205, logic), 1);
    const std::tuple<const char*, int, const char*> cases[] = {
        {"VN36A_1", 3, "070a14070000"},  // the measure's defaults where -1
        {"VN36A_1", 4, "5f5f5f5f0000"},  // native 95 gives 95 whatever the others say
        {"VN36A_1", 5, "0:none"},        // four parts
        {"VN36A_1", 6, "0:none"},        // no native unit
        {"VN36A_1", 7, "0:none"},        // a measure the project does not know
        {"VN36A_1", 8, "3e403e3e0000"},
        {"VN36A_1", 9, "0:none"},        // a thermostat has none
        {"VN36A_1", 15, "0:none"},
        {"VN36C_1", 28, "060405060000"}, // flexible loop 2 from record 207
        {"VN36C_1", 29, "0:none"},       // too few entries
        {"VN36C_1", 76, "1f1f1f1f0000"}, // logic loop 32 from record 205
        {"VN36C_1", 37, "0:none"},
    };
    for (const auto& [controller, k, expected] : cases)
        EXPECT_EQ(Status(controller, k), expected) << controller << " kind " << k;
    Value("DELETE FROM \"ExtenRec_Data\"");
    EXPECT_EQ(Status("VN36A_1", 3), "0:none") << "no record";
}

} // namespace
