// The control objects of a VN36C: names from "Object_Name_Table", use from the loops' file variables.
#include "CNVUtility.h"
#include "VN36BPluginFixture.h"
#include "VN36BPointSelection.h"

namespace {

// Checks the object table of a VN36C and the cache the context keeps of such tables. A test first
// writes file variable images to the project database through Write, then builds a table or asks
// the context for one, and compares names, numbers and use. The order matters: a table keeps what
// it read, so a write made after it does not show in it.
class ObjectTableTest : public VN36BTest {
protected:
    void SetUp() override
    {
        VN36BTest::SetUp();
        vn36c = Add("C1", ctype::VN36C, 10);
    }
    // Writes fields of one of the VN36C's file variables (bytes, bit fields or texts).
    void Write(const QString& fv, const std::vector<std::pair<QString, int>>& bytes,
               const std::vector<std::pair<QString, QString>>& texts = {})
    {
        // A read, change and write back of the whole image: it starts from the stored one, so
        // fields a test does not name keep their values.
        QString image;
        ASSERT_EQ(Db().GetFVDataFromProjDbs(kNetwork, vn36c.Subnet_ID, vn36c.Controller_ID, fv, image), 1) << fv.toStdString();
        CNVUtility codec;
        QString name = fv;
        const QByteArray hex = image.toLatin1();
        // The image is hex text with two characters to a byte, hence half its length.
        codec.InitFV(30, name, hex.constData(), int(hex.size() / 2));
        // "Type" is written as a bit field, so it needs its own call; every other number here
        // fills a byte.
        for (auto [field, value] : bytes)
            if (field == "Type")
                codec.SetBitfield(field, short(value));
            else
                codec.SetCharFieldType(field, static_cast<unsigned char>(value));
        for (auto [field, text] : texts)
            codec.SetString(field, text);
        codec.GetFVResult(image);
        ASSERT_EQ(Db().SetFVDataInProjDbs(kNetwork, vn36c.Subnet_ID, vn36c.Controller_ID, fv, image), 1);
    }

    ControllerData vn36c;
};

TEST_F(ObjectTableTest, WithoutNameTableAllFiftyAreEmptyAndUnused)
{
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Object_Name_Table'");
    vn36b::VN36CObjectTable table(vn36c);
    // 0 and 51 lie just outside the objects 1 to 50 and must give the same empty answers.
    for (int object = 0; object <= 51; ++object) {
        EXPECT_EQ(table.GetObjectName(object), "") << object;
        EXPECT_EQ(table.IsObjectConfigured(object), 0) << object;
    }
}

TEST_F(ObjectTableTest, NamesAndUseOfEachKindOfLoop)
{
    Write("Object_Name_Table", {},
          {{"FlexibleControlLoopName_1", "Boiler"}, {"SSControlLoopName_8", "Pump8"}, {"LogicLoopName_32", "Last"}});
    // Object numbers run on across the kinds: start/stop loops follow 10 and logic loops follow
    // 18, so Start_Stop_Config8 is 10 + 8 = 18 and Logic_Configuration32 is 18 + 32 = 50.
    const struct {
        const char* fv;
        std::vector<std::pair<QString, int>> fields;
        int object;
        int inUse;
    } cases[] = {
        {"Flexible_Loop_Config1", {{"Type", 0}, {"AO_Index1", 3}}, 1, 0},       // no type: not in use
        {"Flexible_Loop_Config2", {{"Type", 2}, {"DO_Index16", 1}}, 2, 1},      // only the last output
        {"Flexible_Loop_Config3", {{"Type", 2}}, 3, 0},                         // a type without outputs
        {"Flexible_Loop_Config4", {{"Type", 1}, {"AO_Index1", 1}}, 4, 1},
        {"Start_Stop_Config1", {{"DigitalOutSS", 4}}, 11, 1},
        {"Start_Stop_Config8", {}, 18, 0},
        {"Logic_Configuration1", {{"DCAO_AO", 2}}, 19, 1},
        {"Logic_Configuration32", {{"OR_DO", 1}}, 50, 1},
    };
    for (const auto& c : cases)
        Write(c.fv, c.fields);
    vn36b::VN36CObjectTable table(vn36c);
    for (const auto& c : cases)
        EXPECT_EQ(table.IsObjectConfigured(c.object), c.inUse) << c.fv;
    EXPECT_EQ(table.GetObjectName(1), "Boiler");
    EXPECT_EQ(table.GetObjectName(18), "Pump8");
    EXPECT_EQ(table.GetObjectName(50), "Last");
    // Lookup by name ignores letter case, unlike the cache of tables, and 0 can mean "not found"
    // because objects count from 1.
    EXPECT_EQ(table.GetObjectIndex("BOILER"), 1);
    EXPECT_EQ(table.GetObjectIndex("pump8"), 18);
    EXPECT_EQ(table.GetObjectIndex("Nothing"), 0);
}

TEST_F(ObjectTableTest, CacheIsKeyedByTheExactNameAndHoldsForOneExport)
{
    Write("Object_Name_Table", {}, {{"FlexibleControlLoopName_1", "Before"}});
    vn36b::VN36CObjectTable* first = context.ObjectTable("C1");
    ASSERT_NE(first, nullptr);
    // Changes the database behind the cached table, so "Before" below can only come from the
    // cache.
    Write("Object_Name_Table", {}, {{"FlexibleControlLoopName_1", "After"}});
    EXPECT_EQ(context.ObjectTable("C1"), first) << "read once";
    EXPECT_EQ(context.ObjectTable("C1")->GetObjectName(1), "Before");
    vn36b::VN36CObjectTable* other = context.ObjectTable("c1");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first) << "another letter case reads again";
    EXPECT_EQ(other->GetObjectName(1), "After");
    EXPECT_EQ(context.m_App.m_mapObjectTables.size(), 2u);
    EXPECT_EQ(context.ObjectTable("Nobody"), nullptr);
    EXPECT_EQ(context.m_App.m_mapObjectTables.size(), 2u) << "an unknown name is not cached";

    // Begin empties the map, so the table pointers taken above are not used past this point.
    context.Begin(vn36b);
    EXPECT_TRUE(context.m_App.m_mapObjectTables.empty()) << "the next export starts afresh";
    EXPECT_EQ(context.ObjectTable("C1")->GetObjectName(1), "After");
}

} // namespace
