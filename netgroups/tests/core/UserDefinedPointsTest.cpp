// User-defined names and units of a group's points, read from the controllers' extension records.
#include "ProjectFixture.h"
#include "UserDefinedPoints.h"

namespace {

using netgroups::PointListEntry;

class UserDefinedPoints : public ProjectDb {
protected:
    void SetUp() override
    {
        ProjectDb::SetUp();
        ASSERT_EQ(db.SetDefaultUnits({"Temperature", "Flow"}, {4, 1}, {64, 84}, {62, 87}), 1);
        netgroups::g_nUnitSystem = 1;
    }
    void records(int type, const QStringList& entries, int controllerType = 5)
    {
        ASSERT_EQ(db.AddExtensionRecord(2, 1, 7, short(type), entries, ":", 0, 0), 1);
        controller.Subnet_ID = 1;
        controller.Controller_ID = 7;
        controller.Controller_Type = static_cast<unsigned char>(controllerType);
    }
    static int reference(int type, int index, int kind, int what) { return type | index << 8 | kind << 16 | what << 24; }

    CNetworkGroupController controller;
};

TEST_F(UserDefinedPoints, UnitEntriesAreReadFromTheRight)
{
    struct Case {
        int unitSystem;
        QString entry;
        std::optional<std::pair<QString, int>> nameAndDisplay;
        int source;
    };
    const std::vector<Case> cases = {
        {1, "Supply~Temperature~-1~-1~3", {{"Supply", 62}}, 3},
        {0, "Supply~Temperature~-1~-1~3", {{"Supply", 64}}, 3},
        {1, "Supply~Temperature~64~60~3", {{"Supply", 60}}, 3},
        {1, "Zone~A~Temperature~64~60~9", {{"Zone~A", 60}}, 9},
        {1, "Supply~-1~-1~3", std::nullopt, 0},        // three "~" only
        {1, "Supply~Humidity~-1~-1~3", std::nullopt, 0}, // no default for the type
        {1, "Supply~Temperature~64~60~", std::nullopt, 0},
        {1, "Supply~Temperature~x~60~3", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        netgroups::g_nUnitSystem = c.unitSystem;
        const auto parsed = netgroups::parseUnitEntry(c.entry);
        ASSERT_EQ(parsed.has_value(), c.nameAndDisplay.has_value()) << c.entry.toStdString();
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->name, c.nameAndDisplay->first);
        EXPECT_EQ(parsed->displayUnit, c.nameAndDisplay->second) << c.entry.toStdString();
        EXPECT_EQ(parsed->sourceUnit, c.source);
    }
}

TEST_F(UserDefinedPoints, ResolvingAPointByKindAndWhat)
{
    records(101, {"Outside~Temperature~64~60~3", "Fan~95", "Pump~251", "Flow~Flow~84~87~5~10~90", "Plain"});
    struct Case {
        int index, kind, what;
        int result;
        QString text;
        int display, native;
        float low = 0, high = 0;
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 1, "Outside", 60, 3},
        {0, 1, 1, 1, "catalogue", 60, 3},       // units only
        {0, 1, 2, 1, "catalogue", 7, 40},       // nothing taken
        {1, 2, 0, 1, "Fan", 95, 95},
        {2, 2, 0, 1, "Pump", 251, 251},         // a digital state unit
        {3, 3, 0, 1, "Flow", 87, 5, 10, 90},
        {4, 0, 0, 1, "Plain", 7, 40},           // no unit type known for unit 40: the display unit stays
        {5, 1, 0, 0, "catalogue", 7, 40},       // beyond the list
        {4, 1, 0, 0, "catalogue", 7, 40},       // too few "~" for kind 1
        {0, 5, 0, 0, "catalogue", 7, 40},       // no such kind
    };
    for (const Case& c : cases) {
        CNetworkGroupPoint point;
        point.SpareText = "catalogue";
        point.DisplayUnits = 7;
        point.Engg_Units = 40;
        point.CAREFID = reference(101, c.index, c.kind, c.what);
        EXPECT_EQ(netgroups::ResolveExtensionPoint(2, controller, point), c.result) << c.index << " " << c.kind;
        EXPECT_EQ(point.SpareText, c.text) << c.index << " " << c.kind;
        EXPECT_EQ(point.DisplayUnits, c.display) << c.index << " " << c.kind;
        EXPECT_EQ(point.Engg_Units, c.native) << c.index << " " << c.kind;
        EXPECT_EQ(point.LowLimit, c.low);
        EXPECT_EQ(point.HighLimit, c.high);
    }
    CNetworkGroupPoint other;
    other.CAREFID = reference(102, 0, 0, 0);
    EXPECT_EQ(netgroups::ResolveExtensionPoint(2, controller, other), 0) << "no records of that type";
}

TEST_F(UserDefinedPoints, AVN36ALogicRecordIsAlwaysReadWhole)
{
    records(108, {"Lights~Temperature~64~60~3"});
    CNetworkGroupPoint point;
    point.CAREFID = reference(108, 0, 1, 2);
    ASSERT_EQ(netgroups::ResolveExtensionPoint(2, controller, point), 1);
    EXPECT_EQ(point.SpareText, "Lights");
    EXPECT_EQ(point.DisplayUnits, 60);
}

TEST_F(UserDefinedPoints, TheUserDefinedPointsOfAController)
{
    ControllerData vn36a;
    vn36a.Network_ID = 2;
    vn36a.Subnet_ID = 1;
    vn36a.Controller_ID = 7;
    vn36a.Controller_Type = 5;
    std::vector<PointListEntry> list;
    ASSERT_EQ(netgroups::AddUserDefinedPoints(vn36a, list), 1);
    ASSERT_EQ(list.size(), 20u) << "the default names of all three ranges";
    EXPECT_EQ(list[0], (PointListEntry{"AnalogInput1", 0}));
    EXPECT_EQ(list[8], (PointListEntry{"Digital_Input1", 0}));
    EXPECT_EQ(list[19], (PointListEntry{"LogicFunction 8", 0}));

    QStringList inputs;
    for (int k = 1; k <= 8; ++k)
        inputs << QString("In %1~Temperature~64~60~3").arg(k);
    inputs[2] = "~Temperature~64~60~3"; // an empty name adds no entry
    records(101, inputs);
    records(110, {"Door~251", "Alarm~251", "Run~95", "Spare~251"});
    records(108, {"Only one~Temperature~64~60~3"}); // a wrong number adds nothing and does not stop
    list.clear();
    ASSERT_EQ(netgroups::AddUserDefinedPoints(vn36a, list), 1);
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[0], (PointListEntry{"In 1", 1 + 256 * 3 + 65536 * 60}));
    EXPECT_EQ(list[2], (PointListEntry{"In 4", 4 + 256 * 3 + 65536 * 60}));
    EXPECT_EQ(list[7], (PointListEntry{"Door", 9 + 256 * 251 + 65536 * 251}));
    EXPECT_EQ(list[9], (PointListEntry{"Run", 11 + 256 * 95 + 65536 * 95}));

    // Seven inputs: no user-defined entries at all, not even the digital inputs.
    records(101, inputs.mid(0, 7));
    list.clear();
    EXPECT_EQ(netgroups::AddUserDefinedPoints(vn36a, list), 0);
    EXPECT_TRUE(list.empty());

    ControllerData vn36c = vn36a;
    vn36c.Controller_ID = 8;
    vn36c.Controller_Type = 30;
    list.clear();
    ASSERT_EQ(netgroups::AddUserDefinedPoints(vn36c, list), 1);
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list[15], (PointListEntry{"DISwitch8_LogicalState", 0}));
    ControllerData other = vn36a;
    other.Controller_Type = 3;
    EXPECT_EQ(netgroups::AddUserDefinedPoints(other, list), 0);
}

} // namespace
