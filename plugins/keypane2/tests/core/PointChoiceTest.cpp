// What the Assign Points page does to one logical object: the points its source offers and shows,
// the limit of 40, the ten VN36C node objects that may show local inputs, the primary point, and the
// splash rows that stop showing a point taken away.
#include "KeypaneFixture.h"

#include "GroupRules.h"
#include "NameTables.h"
#include "PointChoice.h"

using namespace keypane2;

namespace {

class PointChoice : public KeypaneTest {
protected:
    // The M5100's object offers 41 points, one index twice.
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        return {{ctype::M5100, "DELETE FROM \"Logical_Object_Points\" WHERE \"Logical_Object_Type_ID\" = 23"},
                {ctype::M5100, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                               "INSERT INTO \"Logical_Object_Points\" (\"Controller_TypeID\", "
                               "\"Logical_Object_Type_ID\", \"NV_Name\", \"NV_Index\") "
                               "SELECT 23, 23, 'nvoPoint' || i, i % 40 FROM n"}};
    }
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
        nametables::UserAttributeTable table(Db(), Record("VN36C_1"));
        ASSERT_TRUE(table.SetName(nametables::AttributeEntry(ctype::VN36C, "Analog_Input_", 1), "Supply"));
        ASSERT_TRUE(table.SetName(nametables::AttributeEntry(ctype::VN36C, "Digital_Input_", 3), "Door"));
        ASSERT_TRUE(table.Store());
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Analog_Input_Config",
                   [](auto& image) { image.SetBits("Kind1", 1); });
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Digital_Input_Config",
                   [](auto& image) { image.SetBits("Kind3", 1); });
        QString message;
        ASSERT_TRUE(AddGroup(kp(), "Plant room", message));
        for (const auto& [name, kind] : {std::pair{"VN36C_1", kind::TdxNode}, {"M5100_1", kind::M5100Object}})
            ASSERT_NE(AddObjectToGroup(kp(), 0, name, name, kind, message), nullptr) << message.toStdString();
    }
    LogicalObject* Node() { return FindObject(kp(), "VN36C_1", kind::TdxNode); }
    LogicalObject* M5100() { return FindObject(kp(), "M5100_1", kind::M5100Object); }
    // Other VN36C node objects showing local inputs until the model holds that many.
    void OtherNodesWithLocalInputs(int count)
    {
        ControllerData other = Record("VN36C_1");
        for (int n = int(kp().TdxSources().size()); n < count; ++n) {
            other.Controller_Name = QStringLiteral("Other_%1").arg(n);
            LogicalObject* object = Object(Device(3, 10 + n, ctype::VN36C), kind::TdxNode, other.Controller_Name);
            kp().TdxSources().push_back(std::make_unique<CTdxNodePoints>(kp(), other, object));
        }
    }
};

TEST_F(PointChoice, AnObjectShowsItsSourcesPointsAndAtMostForty)
{
    CPointChoice choice(kp());
    EXPECT_FALSE(choice.Choose("M5100_1:Nothing"));
    EXPECT_FALSE(choice.Choose("m5100_1:M5100_1")) << "names are matched as written";
    ASSERT_TRUE(choice.Choose("M5100_1:M5100_1"));
    ASSERT_EQ(choice.Offered().size(), 41);
    EXPECT_EQ(choice.Chosen().size(), 40) << "all points chosen when the object was made; the index repeated once";
    EXPECT_EQ(choice.Primary(), "nvoPoint0");

    PointOutcome outcome = choice.AddAll();
    EXPECT_EQ(outcome.message, "Cannot add more than 40 points to a logical object");
    outcome = choice.Add(3);
    EXPECT_EQ(outcome.message, "This point has already been selected for this logical Object");
    EXPECT_EQ(outcome.selectChosen, 3);
    outcome = choice.Add(40);
    EXPECT_EQ(outcome.message, "40 Points have already been added to this logical object");
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(M5100()->NVCount, 40);

    outcome = choice.Remove(5);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(M5100()->NVCount, 39);
    EXPECT_FALSE(M5100()->Selected(5));
    EXPECT_TRUE(choice.Add(5).changed);
    EXPECT_TRUE(M5100()->Selected(5));
    EXPECT_EQ(choice.Chosen().back(), "nvoPoint5");

    EXPECT_EQ(choice.SetPrimary(-1).message, "Point not selected");
    EXPECT_TRUE(choice.SetPrimary(7).changed);
    EXPECT_EQ(M5100()->PrimaryNV_Index, 7);
    EXPECT_EQ(choice.Primary(), "nvoPoint7");
    EXPECT_TRUE(choice.ResetPrimary().changed);
    EXPECT_EQ(M5100()->PrimaryNV_Index, kNone);
    EXPECT_EQ(choice.Primary(), "");
    EXPECT_FALSE(choice.ResetPrimary().changed) << "no primary left to reset";
}

TEST_F(PointChoice, TakingAPointAwayResetsTheSplashRowsThatShowIt)
{
    CPointChoice choice(kp());
    ASSERT_TRUE(choice.Choose("M5100_1:M5100_1"));
    SplashRow* rows = kp().SplashRows().data();
    for (int r : {0, 1}) {
        rows[r].DataType = SplashRow::Point;
        rows[r].object = M5100();
        rows[r].NVIndex = std::uint16_t(r == 0 ? 2 : 4);
    }
    ASSERT_TRUE(choice.Remove(2).changed);
    EXPECT_EQ(rows[0].object, nullptr);
    EXPECT_EQ(rows[0].DataType, SplashRow::Text);
    EXPECT_EQ(rows[1].object, M5100()) << "another point of the object";

    ASSERT_TRUE(choice.RemoveAll().changed);
    EXPECT_EQ(rows[1].object, nullptr);
    EXPECT_EQ(M5100()->NVCount, 0);
    EXPECT_EQ(M5100()->SelectedCount(), 0);
    EXPECT_TRUE(choice.Chosen().isEmpty());
    EXPECT_EQ(choice.AddAll().message, "Cannot add more than 40 points to a logical object");
}

TEST_F(PointChoice, OnlyTenVN36CNodeObjectsShowLocalInputsAndTheirPointsStillCount)
{
    CPointChoice choice(kp());
    ASSERT_TRUE(choice.Choose("VN36C_1:VN36C_1"));
    ASSERT_GE(choice.Offered().size(), 3);
    EXPECT_EQ(choice.Offered().mid(0, 2), (QStringList{"Supply", "Door"}));
    EXPECT_FALSE(choice.SourceInModel()) << "no local input shown yet";
    const int supply = 0, door = 1, catalogue = 2;

    OtherNodesWithLocalInputs(kTdxNodeSources);
    const QString full = QStringLiteral("Only 10 TDX node objects can have local points.\n");
    EXPECT_EQ(choice.Add(supply).message, full + "Cannot add this local point to this object");
    EXPECT_EQ(choice.SetPrimary(door).message, "Only 10 TDX node objects can have local points assigned to them.\n"
                                               "Cannot set this local point as primary NV for this object");
    ASSERT_EQ(choice.Chosen().front(), choice.Offered()[catalogue]);
    EXPECT_TRUE(choice.Remove(0).changed) << "a network variable point is taken away";
    EXPECT_TRUE(choice.Add(catalogue).changed) << "and added again";
    EXPECT_FALSE(Node()->Selected(0));
    EXPECT_EQ(kp().TdxSources().size(), std::size_t(kTdxNodeSources));

    // With room in the list the first local input gives the source to the model.
    kp().TdxSources().pop_back();
    ASSERT_TRUE(choice.Add(supply).changed);
    EXPECT_TRUE(choice.SourceInModel());
    EXPECT_EQ(kp().FindTdxNodePoints("VN36C_1"), choice.Source());
    ASSERT_TRUE(choice.SetPrimary(door).changed);
    EXPECT_EQ(Node()->PrimaryNV_Index, 10);

    // The last local input goes while the primary is one: the model keeps the source.
    ASSERT_TRUE(choice.Remove(int(choice.Chosen().indexOf("Supply"))).changed);
    EXPECT_TRUE(choice.SourceInModel());
    ASSERT_TRUE(choice.ResetPrimary().changed);
    EXPECT_FALSE(choice.SourceInModel()) << "neither shown nor primary";
    EXPECT_NE(choice.Source(), nullptr) << "the choice keeps it";

    ASSERT_TRUE(choice.Add(supply).changed);
    ASSERT_TRUE(choice.SetPrimary(supply).changed);
    ASSERT_TRUE(choice.RemoveAll().changed);
    EXPECT_FALSE(choice.SourceInModel()) << "Remove All takes it out whatever the primary";

    // Leaving and coming back: a source of its own again, found by the points' names.
    choice.Leave();
    EXPECT_EQ(choice.Source(), nullptr);
    choice.Refresh();
    ASSERT_NE(choice.Source(), nullptr);
    EXPECT_EQ(choice.Source()->FindPointId("door"), 10);
}

} // namespace
