// What the Splash Screen page does to a row: the column a justified text starts at, the row as the
// display's 30-column line shows it, and the points a point row may show (those chosen on Assign
// Points) with their ids.
#include "KeypaneFixture.h"

#include "GroupRules.h"
#include "NameTables.h"
#include "SplashRules.h"

using namespace keypane2;

namespace {

// Tests the splash row rules in two steps: plain tests for the column, justification and preview
// of a row built by hand, then a fixture with a VN36C and an M5100 for the points a row may show.
// In the first, ColumnNo turns a justification and a text length into the start column,
// JustificationOf reads it back and PreviewLine lays out the 30 characters. In the second, Fill or
// Load ties a CSplashPoints to one object, after which Offered, Choose and PointName refer to that
// object.
SplashRow TextRow(const QString& text, Justify justify)
{
    SplashRow row;
    row.DisplayText = text;
    row.ColumnNo = std::uint8_t(ColumnNo(justify, int(text.size())));
    return row;
}

// Centring gives (30 - length) / 2 + 1 in whole numbers: 12 characters start at 10, and 29 start
// at 1. Right gives 31 - length, so 7 characters start at 24 and an empty text at 31, outside the
// line. Only the column is stored, so a text starting at 1 reads back as Left, however it was
// justified.
TEST(SplashRules, AJustifiedTextStartsWhereTheDisplayShowsIt)
{
    const struct {
        int length;
        Justify justify;
        int column;
        Justify documented; // what the column says back
    } cases[] = {
        {29, Justify::Center, 1, Justify::Left},  {1, Justify::Center, 15, Justify::Center},
        {0, Justify::Center, 16, Justify::Center}, {30, Justify::Center, 1, Justify::Left},
        {30, Justify::Right, 1, Justify::Left},   {0, Justify::Right, 31, Justify::Right},
        {7, Justify::Right, 24, Justify::Right},  {7, Justify::Left, 1, Justify::Left},
        {30, Justify::Left, 1, Justify::Left},    {12, Justify::Center, 10, Justify::Center},
    };
    for (const auto& each : cases) {
        const SplashRow row = TextRow(QString(each.length, QLatin1Char('x')), each.justify);
        EXPECT_EQ(row.ColumnNo, each.column) << each.length << " " << int(each.justify);
        EXPECT_EQ(JustificationOf(row), each.documented) << each.length << " " << int(each.justify);
        // The preview puts the text exactly there.
        const QString line = PreviewLine(row);
        ASSERT_EQ(line.size(), 30);
        // indexOf counts from 0 and columns from 1. An empty text has no x to find, hence the -1.
        EXPECT_EQ(line.indexOf(QLatin1Char('x')), each.length ? each.column - 1 : -1) << each.length;
        EXPECT_EQ(line.count(QLatin1Char('x')), each.length);
    }
}

TEST(SplashRules, ThePreviewShowsThirtyColumnsOfEachKind)
{
    SplashRow right = TextRow("", Justify::Right);
    EXPECT_EQ(PreviewLine(right), QString(30, QLatin1Char(' ')));

    SplashRow past;
    past.DisplayText = "ABCDEF";
    // Columns 28 to 30 leave room for three of the six characters, after 27 blanks.
    past.ColumnNo = 28;
    EXPECT_EQ(PreviewLine(past), QString(27, QLatin1Char(' ')) + "ABC") << "what lies past column 30 is not shown";
    past.ColumnNo = 0;
    EXPECT_TRUE(PreviewLine(past).startsWith("ABCDEF ")) << "a stored column 0 is the first";

    SplashRow date;
    date.DataType = SplashRow::DateTime;
    // A date row gives this fixed text without padding it to 30 characters, unlike text and point
    // rows.
    EXPECT_EQ(PreviewLine(date), "Current Date");

    SplashRow point;
    point.DataType = SplashRow::Point;
    // Both the column and the display text are set to show that a point row ignores them: its
    // label of 10 characters starts at column 1 and 20 blanks follow.
    point.ColumnNo = 12;
    point.DisplayText = "Not this";
    point.NVLabel = "Supply air";
    EXPECT_EQ(PreviewLine(point), "Supply air" + QString(20, QLatin1Char(' '))) << "a label starts at column 1";

    // A point row is complete only with both an object and a point index, so adding the object
    // alone does not change the answer.
    EXPECT_TRUE(LacksPoint(point));
    LogicalObject object;
    point.object = &object;
    EXPECT_TRUE(LacksPoint(point));
    point.NVIndex = 3;
    EXPECT_FALSE(LacksPoint(point));
    EXPECT_FALSE(LacksPoint(date));
}

class SplashPoints : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
        nametables::UserAttributeTable table(Db(), Record("VN36C_1"));
        ASSERT_TRUE(table.SetName(nametables::AttributeEntry(ctype::VN36C, "Analog_Input_", 1), "Supply"));
        ASSERT_TRUE(table.SetName(nametables::AttributeEntry(ctype::VN36C, "Digital_Input_", 3), "Door"));
        ASSERT_TRUE(table.Store());
        // The name alone would not make the input a point; its kind has to be set as well. The
        // same holds for the digital input below.
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Analog_Input_Config",
                   [](auto& image) { image.SetBits("Kind1", 1); });
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Digital_Input_Config",
                   [](auto& image) { image.SetBits("Kind3", 1); });
        QString message;
        // The objects that Node and M5100 look up later come from this step: they are added to the
        // group at index 0, which therefore has to exist first.
        ASSERT_TRUE(AddGroup(kp(), "Plant room", message));
        for (const auto& [name, kind] : {std::pair{"VN36C_1", kind::TdxNode}, {"M5100_1", kind::M5100Object}})
            ASSERT_NE(AddObjectToGroup(kp(), 0, name, name, kind, message), nullptr) << message.toStdString();
    }
    LogicalObject* Node() { return FindObject(kp(), "VN36C_1", kind::TdxNode); }
    LogicalObject* M5100() { return FindObject(kp(), "M5100_1", kind::M5100Object); }
    static SplashRow PointRow()
    {
        SplashRow row;
        row.DataType = SplashRow::Point;
        return row;
    }
};

TEST_F(SplashPoints, ARowOffersOnlyThePointsChosenForItsObject)
{
    CSplashPoints points(kp());
    SplashRow row = PointRow();
    EXPECT_FALSE(points.Fill(row, "M5100_1:Nothing"));
    EXPECT_EQ(row.object, nullptr) << "a failed fill leaves the row";

    // Of the node object only its digital input 3 and the first catalogue point are chosen.
    LogicalObject* node = Node();
    // Clears whatever selection the object got when it was added. NVCount is then set by hand to
    // match the two bits.
    node->NVSelection = {};
    node->SetSelected(10, true);
    node->SetSelected(16, true);
    node->NVCount = 2;
    node->PrimaryNV_Index = kNone;
    ASSERT_TRUE(points.Fill(row, "VN36C_1:VN36C_1"));
    EXPECT_EQ(row.object, node);
    EXPECT_EQ(row.device, kp().DeviceOf(node));
    const QString catalogueFirst = kp().TdxCataloguePoints().names.value(0);
    EXPECT_EQ(points.Offered(), (QStringList{"Door", catalogueFirst})) << "Supply is configured but not chosen";

    // A refused choice must leave the row's index untouched, still kNone here.
    EXPECT_FALSE(points.Choose(row, "Supply"));
    EXPECT_EQ(row.NVIndex, kNone);
    ASSERT_TRUE(points.Choose(row, "Door"));
    EXPECT_EQ(row.NVIndex, 10);
    EXPECT_EQ(points.PointName(row), "Door");
    ASSERT_TRUE(points.Choose(row, catalogueFirst));
    EXPECT_EQ(row.NVIndex, kp().TdxCataloguePoints().indexes.value(0)) << "a catalogue point's id is its index";

    // A reopened row finds its point again; one the object no longer shows has no name.
    ASSERT_TRUE(points.Load(row));
    EXPECT_EQ(points.PointName(row), catalogueFirst);
    // The row still holds index 16, but its bit is gone. Load succeeds because the object exists;
    // just the name comes back empty.
    node->SetSelected(16, false);
    node->NVCount = 1;
    ASSERT_TRUE(points.Load(row));
    EXPECT_EQ(points.PointName(row), QString());

    // A catalogue object without chosen points offers none.
    LogicalObject* m5100 = M5100();
    m5100->NVSelection = {};
    m5100->NVCount = 0;
    SplashRow other = PointRow();
    ASSERT_TRUE(points.Fill(other, "M5100_1:M5100_1"));
    EXPECT_TRUE(points.Offered().isEmpty());
    m5100->SetSelected(4, true);
    m5100->NVCount = 1;
    // The row is filled again because Offered reflects the selection as it was at the last Fill or
    // Load.
    ASSERT_TRUE(points.Fill(other, "M5100_1:M5100_1"));
    ASSERT_EQ(points.Offered().size(), 1);
    ASSERT_TRUE(points.Choose(other, points.Offered()[0]));
    EXPECT_EQ(other.NVIndex, 4);
    EXPECT_EQ(points.PointName(other), points.Offered()[0]);
    EXPECT_EQ(points.PointName(row), QString()) << "the name of another object's row is not this object's";
}

} // namespace
