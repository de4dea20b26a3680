// What a save stores besides the pages: the send and receive times, the user attribute table rebuilt
// with its header, all in one transaction; and the images the operator displays show.
#include "AnalogOutputs.h"
#include "CImageSet.h"
#include "DigitalOutputs.h"
#include "FileVariableSnapshot.h"
#include "NameTables.h"
#include "SheetStore.h"
#include "StoreScope.h"
#include "VN36CFixture.h"

using namespace vn36c;

namespace {

using SheetStore = VN36CTest;

TEST_F(SheetStore, SendAndReceiveTimesInTenthsOfASecond)
{
    ClearSendTimes();
    const struct {
        int refresh, failure;
        const char *receive, *send;
    } cases[] = {{55, 300, "0bb8", "0226"}, {1, 0, "0000", "000a"}, {9000, 6553, "fffa", "fffa"}};
    for (const auto& c : cases) {
        pluginkit::CProjectImages images(VN36C());
        WriteSendTimes(images, c.refresh, c.failure);
        ASSERT_TRUE(images.Store());
        EXPECT_EQ(NV("nciTdxRcvT"), c.receive) << c.failure;
        EXPECT_EQ(NV("nciTdxSendT"), c.send) << c.refresh;
        EXPECT_EQ(NV("nciNodeSendT"), c.send) << c.refresh;
    }
}

TEST_F(SheetStore, TheUserAttributeTableIsRebuiltFromItsWriters)
{
    const ControllerData record = VN36C();
    {
        nametables::UserAttributeTable table(Db(), record);
        ASSERT_TRUE(table.Loaded());
        AttributeEntry remote;
        remote.name = "RIO_1 DO";
        remote.subnet = 1;
        remote.node = 7;
        remote.nvIndex = 90;
        remote.unit = 251;
        ASSERT_TRUE(table.SetEntry(131, remote, 0));
        remote.name = "Sensor";
        ASSERT_TRUE(table.SetEntry(31, remote, 0));
        // What an older table held in the entry that is counted but never written.
        ASSERT_TRUE(table.SetWord("Nvindex_", 155, 77));
        ASSERT_TRUE(table.SetByte("Node_", 155, 9));
        ASSERT_TRUE(table.Store());
    }
    QList<int> firsts;
    const std::vector<AttributeWriterAt> writers = {
        {1, [&](int& next, nametables::UserAttributeTable&) { firsts << next; }},
        {9, [&](int& next, nametables::UserAttributeTable& table) {
             firsts << next;
             ASSERT_TRUE(table.SetName(next, "Door"));
             ++next;
         }},
        {91, [&](int& next, nametables::UserAttributeTable&) { firsts << next; }},
    };
    ASSERT_TRUE(RebuildUserAttributeTable(record, writers));
    EXPECT_EQ(firsts, QList<int>({1, 9, 91}));
    nametables::UserAttributeTable stored(Db(), record);
    QString name;
    ASSERT_TRUE(stored.Name(9, name));
    EXPECT_EQ(name, "Door");
    // The remote outputs' entries lose where their values lie and keep their names and units; the
    // remote inputs' entries are their table's to write.
    const std::optional<AttributeEntry> output = stored.Entry(131);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->name, "RIO_1 DO");
    EXPECT_EQ(output->unit, 251);
    EXPECT_EQ(output->node, 0);
    EXPECT_EQ(output->nvIndex, 0);
    EXPECT_EQ(stored.Entry(31)->nvIndex, 90);
    unsigned short nv = 1;
    std::uint8_t node = 1, unit = 0;
    ASSERT_TRUE(stored.Word("Nvindex_", 155, nv));
    ASSERT_TRUE(stored.Byte("Node_", 155, node));
    ASSERT_TRUE(stored.Byte("EUI_", 155, unit));
    EXPECT_EQ(nv, 0);
    EXPECT_EQ(node, 0);
    EXPECT_EQ(unit, 95);
    // The header: type 1 and 155 entries.
    EXPECT_EQ(FV("User_Attribute_Name_Table").left(6), "01009b");
}

// A table stored short (a project of an older release) reads as the catalogue's default where it
// ends: the rebuild keeps what it held and gives it its header and its whole length.
TEST_F(SheetStore, AShortTableIsRebuiltWhole)
{
    const QString whole = FV("User_Attribute_Name_Table");
    ASSERT_EQ(whole.size(), 2 * 5118);
    // The table as it was stored before it filled file 3: the remote outputs' names and places and
    // the remote inputs' names and places where they still stand, nothing after byte 2496.
    QByteArray old(2496, '\0');
    old.replace(714, 8, "RIO_1 DO");
    old[1146 + 6] = 0x01; // "Nvindex_131"
    old.replace(1506, 8, "RIO_1 AI");
    old[2046 + 14] = 62; // "EUI_31"
    ASSERT_TRUE(StoreFV(VN36C(), "User_Attribute_Name_Table", QString::fromLatin1(old.toHex())));
    nametables::UserAttributeTable table(Db(), VN36C());
    QString name;
    ASSERT_TRUE(table.Name(131, name));
    EXPECT_EQ(name, "RIO_1 DO");
    ASSERT_TRUE(table.Name(31, name));
    EXPECT_EQ(name, "RIO_1 AI");
    EXPECT_EQ(table.Entry(31)->unit, 62);
    EXPECT_EQ(table.Entry(131)->nvIndex, 0x0100);
    EXPECT_EQ(table.Entry(140)->nvIndex, 0) << "the default after the stored bytes";

    ASSERT_TRUE(RebuildUserAttributeTable(VN36C(), {}));
    const QString rebuilt = FV("User_Attribute_Name_Table");
    EXPECT_EQ(rebuilt.size(), whole.size());
    EXPECT_EQ(rebuilt.left(6), "01009b");
    EXPECT_EQ(rebuilt.mid(2 * 1506, 16), QString::fromLatin1(old.mid(1506, 8).toHex())) << "the input's name stays";
}

// A controller added before its catalogue had some of the file variables of files 1 and 3 gets them
// at their defaults, the ones it has left as they are.
TEST_F(SheetStore, TheWholeFilesMissingImagesAreAddedAtTheirDefaults)
{
    ASSERT_TRUE(StoreFV(VN36C(), "Object_Name_Table", QString(2 * 918, 'a')));
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" IN "
                    "('Spare_Config', 'User_Attribute_Name_Table')");
    ASSERT_EQ(FV("Spare_Config"), "");
    EXPECT_EQ(AddMissingWholeFileImages(VN36C()), 2);
    EXPECT_EQ(FV("Spare_Config"), QString(2 * 32, '0'));
    EXPECT_EQ(FV("User_Attribute_Name_Table").size(), 2 * 5118);
    EXPECT_EQ(FV("Object_Name_Table"), QString(2 * 918, 'a'));
    EXPECT_EQ(AddMissingWholeFileImages(VN36C()), 0);
}

TEST_F(SheetStore, OneStoreKeepsAllOrNothing)
{
    const ControllerData record = VN36C();
    const QStringList before = SavedImages();
    // The send times into the store's images, the table rebuilt by a step of the same store.
    const auto store = [&](bool refuse) {
        pluginkit::CProjectImages images(record);
        WriteSendTimes(images, 61, 120);
        return images.Store({}, {[&] { return RebuildUserAttributeTable(record, {}) && !refuse; }}, nullptr);
    };
    EXPECT_FALSE(store(true));
    EXPECT_EQ(SavedImages(), before);
    EXPECT_TRUE(store(false));
    EXPECT_EQ(NV("nciTdxSendT"), "0262");
    EXPECT_NE(SavedImages(), before);
}

// A controller without its user attribute table (a project the catalogue's table never reached): each
// writer of its entries refuses the store it runs in, naming what it could not store and why, and
// the project keeps nothing of the store.
TEST_F(SheetStore, AWriterOfAMissingAttributeTableRefusesTheStoreAndSaysWhy)
{
    context().m_pPropertySheet = nullptr;
    const struct {
        const char* what;
        std::function<bool(pluginkit::CImageSet&)> write;
    } writers[] = {
        {"the names and units of the digital outputs",
         [&](pluginkit::CImageSet& images) {
             DigitalOutputs outputs(context());
             outputs.m_outputs[0].kind = dokind::Digital;
             return outputs.WriteToDatabase(images) != 0;
         }},
        {"the names and types of the analog outputs",
         [&](pluginkit::CImageSet& images) {
             AnalogOutputs outputs(context());
             outputs.m_outputs[0].kind = aokind::Analog;
             return outputs.WriteToDatabase(images) != 0;
         }},
        {"the user attribute table", [&](pluginkit::CImageSet&) { return RebuildUserAttributeTable(VN36C(), {}); }},
    };
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'User_Attribute_Name_Table'");
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        const QByteArray before = ProjectDigest();
        pluginkit::CProjectImages images(VN36C());
        QString error;
        EXPECT_FALSE(pluginkit::StoreProject(kName, [&] { return w.write(images) && images.Store(); }, &error));
        EXPECT_EQ(error, QStringLiteral("VN36C_1: %1 could not be stored (VN36C_1 holds no user attribute name "
                                        "table). Nothing of this OK was stored.")
                             .arg(QLatin1String(w.what)));
        EXPECT_EQ(ProjectDigest(), before);
    }
}

TEST_F(SheetStore, TheImagesTheDisplaysShow)
{
    const QStringList names = FileVariableSnapshot::Names();
    ASSERT_EQ(names.size(), 54);
    EXPECT_EQ(names.mid(0, 5), QStringList({"Object_Name_Table", "User_Attribute_Name_Table", "Analog_Input_Config",
                                             "Digital_Input_Config", "Flexible_Loop_Config1"}));
    EXPECT_EQ(names[14], "Logic_Configuration1");
    EXPECT_EQ(names.last(), "Start_Stop_Config8");

    FileVariableSnapshot before;
    before.Take(VN36C());
    FileVariableSnapshot after = before;
    const QString logic = FV("Logic_Configuration7");
    ASSERT_EQ(logic.size(), 2 * 112);
    ASSERT_TRUE(StoreFV(VN36C(), "Logic_Configuration7", logic.toUpper()));
    after.Take(VN36C());
    EXPECT_FALSE(before.Differs(after)) << "letter case aside";
    ASSERT_TRUE(StoreFV(VN36C(), "Logic_Configuration7", "ff" + logic.mid(2)));
    after.Take(VN36C());
    EXPECT_TRUE(before.Differs(after));
}

} // namespace
