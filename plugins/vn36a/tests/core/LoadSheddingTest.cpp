// The controllers and objects the building manager sheds, without the dialog: the file's external
// entries (domain bit, objects of other controllers, priorities beyond 34), the shed list and the
// object's count, the bindings of the shed outputs and the report's lines.
#include "CReportWriter.h"
#include "HmrFixture.h"
#include "LoadShedding.h"
#include "TestSupport.h"

namespace {

using pluginkit::CConfigImage;
using vn36a::CLoadShedding;

// Gives the tests two controllers to shed, VAV_1 at node 5 and C1 at node 7. The helpers read the
// database and the context afresh, so a test checks what Store left behind and not what a
// CLoadShedding still holds in memory.
class LoadSheddingTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        // A failed ASSERT here ends SetUp and the test body is not run, so the bodies may rely on
        // nodes 5 and 7 being there.
        ASSERT_NE(Add("VAV_1", ctype::VAVII, 5), nullptr);
        ASSERT_NE(Add("C1", ctype::VN36C, 7), nullptr);
    }
    // The VN36C's object of that number.
    CObjectData Object(int id)
    {
        // The filter is both key and result: its four numbers pick the row and the call fills in
        // the rest, such as Object_Name and DLCShed. A missing row is an EXPECT failure because
        // ASSERT cannot be used in a function that returns a value.
        CObjectData filter;
        filter.Network_ID = Hmr().Network_ID;
        filter.Subnet_ID = 1;
        filter.Controller_ID = 7;
        filter.Object_ID = std::uint8_t(id);
        EXPECT_TRUE(Db().GetSingleObject(filter));
        return filter;
    }
    // An object is listed, added and removed by this text, controller name and object name joined
    // by a colon.
    QString ObjectText(int id) { return "C1:" + Object(id).Object_Name; }
    // Bindings as "output.index -> input.index group marker".
    QStringList Bindings()
    {
        // Takes the bindings of the whole network, so a comparison with a list of one also shows
        // that no other binding was made.
        std::vector<ExistingBindingRecord> rows;
        Db().ReadExistingBindings(Hmr().Network_ID, rows);
        QStringList out;
        for (const ExistingBindingRecord& b : rows)
            out << QString("%1.%2 -> %3.%4 %5 %6")
                       .arg(b.Output_Controller_ID)
                       .arg(b.Output_NV_Index)
                       .arg(b.Input_Controller_ID)
                       .arg(b.Input_NV_Index)
                       .arg(b.SN_or_Group)
                       .arg(b.Explicit_Binding);
        return out;
    }
    CConfigImage File() { return context().FV("Load_Assignment_File"); }
    // Reads the table again from the context's file with a new CLoadShedding. Edits to a test's
    // own image show up here after image.Store().
    QString Report()
    {
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program);
            CLoadShedding shedding(context());
            shedding.ReadLoadAssignmentFile(File());
            shedding.PrintConfiguration(writer);
        }));
    }
};

TEST_F(LoadSheddingTest, AControllerAtFileIndexThreeIsBoundFromShedOutputThreeAndListed)
{
    // The bit is put on top of the node number when an entry is written: node 5 becomes 0x80 | 5,
    // which is 0x85.
    context().m_byDomainBit = 0x80;
    CConfigImage image = File();
    // Entries 0 to 2 are someone else's.
    for (int n = 15; n <= 17; ++n) {
        // Entry n keeps its address in the fields numbered 15 + n, but its load in LoadNumber_n.
        // With 15 to 17 taken, the next free entry is 3, that is SubnetID_18 and LoadNumber_3.
        image.SetByte(QString("SubnetID_%1").arg(n), 1);
        image.SetByte(QString("NodeID_%1").arg(n), std::uint8_t(0x80 | (30 + n)));
    }
    CLoadShedding shedding(context());
    shedding.ReadLoadAssignmentFile(image);
    shedding.Begin();
    ASSERT_TRUE(shedding.AddToCurrentTable("VAV_1", 12));
    EXPECT_TRUE(shedding.Store(image).isEmpty());
    EXPECT_EQ(image.Byte("SubnetID_18"), 1);
    EXPECT_EQ(image.Byte("NodeID_18"), 0x80 | 5);
    // A whole controller is stored as object 0.
    EXPECT_EQ(image.Word("ObjectID_18"), 0);
    EXPECT_EQ(image.Byte("LoadNumber_3"), 12);
    EXPECT_EQ(image.Byte("NodeID_15"), 0x80 | 45); // others' entries as they were
    // The output follows the entry's index: entry 0 is sent from NV 31, so entry 3 is sent from 31
    // + 3 = 34.
    EXPECT_EQ(Bindings(), QStringList{"10.34 -> 5.25 14 -103"}) << Bindings().join("\n").toStdString();
    QStringList shed;
    Db().Get_List_of_HMR_DLCShed_controllers(Hmr().Network_ID, kName, shed);
    EXPECT_EQ(shed, QStringList{"VAV_1"});

    // Read back without the bit; removed again, the binding and the list entry go.
    CLoadShedding again(context());
    again.ReadLoadAssignmentFile(image);
    EXPECT_EQ(again.node[3], 5);
    // Begin comes after the file is read and before the first change, as in the other tests that
    // edit and store. This second instance knows the entry from the image alone, so the removal
    // does not lean on the first one's memory.
    again.Begin();
    ASSERT_TRUE(again.RemoveFromCurrentTable("VAV_1"));
    again.Store(image);
    EXPECT_TRUE(Bindings().isEmpty());
    EXPECT_EQ(image.Byte("SubnetID_18"), 0);
    EXPECT_EQ(image.Byte("LoadNumber_3"), 0);
    // Emptied first, so the check holds whether the query replaces the list or appends to it.
    shed.clear();
    Db().Get_List_of_HMR_DLCShed_controllers(Hmr().Network_ID, kName, shed);
    EXPECT_TRUE(shed.isEmpty());
}

TEST_F(LoadSheddingTest, AnObjectIsBoundToItsOwnShedInputAndCountedOnce)
{
    CConfigImage image = File();
    CLoadShedding shedding(context());
    shedding.ReadLoadAssignmentFile(image);
    shedding.Begin();
    const QString text = ObjectText(4);
    EXPECT_TRUE(shedding.AvailableEntries().contains(text));
    ASSERT_TRUE(shedding.AddToCurrentTable(text, 0));
    EXPECT_TRUE(shedding.Store(image).isEmpty());
    EXPECT_EQ(Object(4).DLCShed, 1);
    // The object goes into entry 0, whose fields end in 15. Its shed input is numbered from zero,
    // so object 4 has input 3.
    EXPECT_EQ(image.Word("ObjectID_15"), 4);
    // "nviDlcShedIn_3" is NV 57 of a VN36C.
    EXPECT_EQ(Bindings(), QStringList{"10.31 -> 7.57 14 -103"}) << Bindings().join("\n").toStdString();
    // This instance has read no file, so the object is not held back by a table of its own; the
    // count of 1 set by Store already marks it as taken.
    EXPECT_FALSE(CLoadShedding(context()).AvailableEntries().contains(text));
    // Needed before Report(), which fetches the file from the context and not from this image.
    ASSERT_TRUE(image.Store());
    EXPECT_TRUE(Report().contains(text));
    EXPECT_TRUE(Report().contains("Unconfigured"));
}

TEST_F(LoadSheddingTest, TwentyEntriesFillTheTableAndOneAddedAndRemovedChangesNothing)
{
    context().m_byDomainBit = 0;
    CConfigImage image = File();
    CLoadShedding shedding(context());
    shedding.ReadLoadAssignmentFile(image);
    shedding.Begin();
    for (int i = 0; i < vn36a::kShedEntries; ++i)
        ASSERT_TRUE(shedding.AddToCurrentTable(QString("X%1").arg(i), 1));
    // The table is full with X0 to X19, names that no controller has, so adding does not check a
    // text against the database. Taking one out makes room for one more. Nothing of this is
    // stored, and the image stays as it was for the second half.
    EXPECT_FALSE(shedding.AddToCurrentTable("VAV_1", 1));
    ASSERT_TRUE(shedding.RemoveFromCurrentTable("X0"));
    EXPECT_TRUE(shedding.AddToCurrentTable("VAV_1", 1));

    CLoadShedding untouched(context());
    untouched.ReadLoadAssignmentFile(image);
    untouched.Begin();
    ASSERT_TRUE(untouched.AddToCurrentTable("VAV_1", 3));
    ASSERT_TRUE(untouched.RemoveFromCurrentTable("VAV_1"));
    // Taken after the add and the remove but before Store, so the comparison shows what Store
    // itself writes.
    const QString before = image.Hex();
    untouched.Store(image);
    EXPECT_TRUE(Bindings().isEmpty());
    EXPECT_EQ(Object(1).DLCShed, 0);
    EXPECT_EQ(image.Hex(), before);
}

TEST_F(LoadSheddingTest, BadStoredEntriesReadAsNoneWithTheRestKept)
{
    CConfigImage image = File();
    image.SetByte("SubnetID_15", 1);
    // Stored without the domain bit, while entry 1 has it. Both are read as plain node numbers, 5
    // and 7.
    image.SetByte("NodeID_15", 5);
    image.SetWord("ObjectID_15", 2); // an object of a VAV II: none
    image.SetByte("LoadNumber_0", 35); // beyond the 34 loads
    image.SetByte("SubnetID_16", 1);
    image.SetByte("NodeID_16", 0x80 | 7);
    image.SetWord("ObjectID_16", 3);
    image.SetByte("LoadNumber_1", 34);
    ASSERT_TRUE(image.Store());
    CLoadShedding shedding(context());
    shedding.ReadLoadAssignmentFile(image);
    // The bad object and the bad load each become 0 on their own, and the controller of the entry
    // stays: VAV_1 is still assigned below. Load 34 in entry 1 is the highest one kept.
    EXPECT_EQ(shedding.object[0], 0);
    EXPECT_EQ(shedding.priority[0], 0);
    EXPECT_EQ(shedding.object[1], 3);
    EXPECT_EQ(shedding.priority[1], 34);
    EXPECT_EQ(shedding.AssignedEntries(), QStringList({"VAV_1", ObjectText(3)}));
    const QString report = Report();
    EXPECT_TRUE(report.contains("Assigned Controllers")) << report.toStdString();
    EXPECT_TRUE(report.contains("DLC Shed Priority"));
    EXPECT_TRUE(report.contains("34"));
}

TEST_F(LoadSheddingTest, NoAssignedEntryWritesNoReportLines)
{
    // With no entry assigned even the "Assigned Controllers" heading is left out.
    EXPECT_EQ(Report(), "");
}

} // namespace
