// What the loads shed: entries of the load-object table, shed counts and shed bindings.
#include "DlcFixture.h"
#include "DlcLoadObjects.h"
#include "DlcRepair.h"

namespace {

// Assigns whole controllers and single control loops to loads and checks three things that must
// stay in step: the sheet's load-object table, the shed counts of the targets and the shed
// bindings from the VN36B. Apply follows the dialog: it extends a load's edited list, applies the
// changes, collecting the refused texts, and then commits the lists. The table lives in the sheet
// until SaveLoadAssignmentFile is called. Other cases cover a full table, refused bindings, the
// checks on a load's values and the removal of the bindings.
class DlcLoadObjectsTest : public DlcTest {
protected:
    void SetUp() override
    {
        DlcTest::SetUp();
        vav = Add("VAV_7", ctype::VAVII, 7, 2);
        plant = Add("C1", ctype::VN36C, 8);
        k2410 = Add("T1", ctype::K2410, 9);
    }
    // Adds texts to a load's edited list as the select-load-object dialog does, then applies.
    QStringList Apply(vn36b::CDlcSheetData& sheet, int position, const QStringList& texts)
    {
        // The new texts are appended to the edited list and do not replace it, since an object
        // missing from that list is taken out of the load on applying.
        vn36b::SetLoadObjects(sheet, position, sheet.m_DlcData.m_aLoads[position].m_listObjects + texts);
        QStringList refused;
        vn36b::ApplyLoadObjectChanges(sheet, &refused);
        // Committing comes last: the committed lists are the earlier state the edited ones are
        // compared with, so committing first would leave no difference to act on.
        vn36b::CommitObjectLists(sheet);
        return refused;
    }

    ControllerData vav, plant, k2410;
};

TEST_F(DlcLoadObjectsTest, ObjectsJoinAndLeaveTheirLoads)
{
    vn36b::CDlcSheetData sheet(context);
    sheet.LoadDlcData(false, false);
    sheet.m_LoadObjects[0] = {4, 9, 9, 0};  // a used entry of another controller stays put
    EXPECT_EQ(Apply(sheet, 2, {"VAV_7"}), QStringList{});
    EXPECT_EQ(ShedCount("VAV_7"), 1);
    // Slot 0 is in use, so VAV_7 takes the next free one, index 1, and the control loop added
    // after it takes index 2.
    EXPECT_EQ(sheet.m_LoadObjects[1].m_nLoadNumber, 2);
    EXPECT_EQ(sheet.m_LoadObjects[1].m_nNode, 7);
    EXPECT_EQ(Apply(sheet, 0, {"C1:ControlLoop_4"}), QStringList{});
    EXPECT_EQ(ObjectShedCount(plant, 4), 1);
    EXPECT_EQ(ShedCount("C1"), 0);
    EXPECT_EQ((std::vector<int>{sheet.m_LoadObjects[2].m_nLoadNumber, sheet.m_LoadObjects[2].m_nObjectId}),
              (std::vector<int>{0, 4}));
    // The output name carries the zero-based load and then the place of the object: load 2 with a
    // whole controller gives _2_0, load 0 with control loop 4 gives _0_3. The loop's input has the
    // same suffix 3.
    EXPECT_EQ(Bindings(), (QStringList{"VN36B_1.nvoDlcShed_2_0 -> VAV_7.nviDlcShed 17 -500",
                                       "VN36B_1.nvoDlcShed_0_3 -> C1.nviDlcShedIn_3 17 -500"}));
    EXPECT_EQ(StoredState("VAV_7"), 1) << "a commissioned target has changed";

    // Leaving: the entry freed, the count lowered, the binding gone.
    sheet.m_DlcData.m_aLoads[2].m_listObjects.clear();
    sheet.m_DlcData.m_aLoads[0].m_listObjects.clear();
    vn36b::ApplyLoadObjectChanges(sheet);
    EXPECT_EQ(ShedCount("VAV_7"), 0);
    EXPECT_EQ(ObjectShedCount(plant, 4), 0);
    // Freeing an entry resets its address and object along with the number, so no old target
    // remains in the slot.
    EXPECT_EQ(sheet.m_LoadObjects[1].m_nLoadNumber, 0xFFFF);
    EXPECT_EQ(sheet.m_LoadObjects[1].m_nNode, 0);
    EXPECT_EQ(sheet.m_LoadObjects[2].m_nObjectId, 0);
    EXPECT_EQ(sheet.m_LoadObjects[0].m_nNode, 9);
    EXPECT_EQ(Bindings(), QStringList{});
}

TEST_F(DlcLoadObjectsTest, AWholeControllerNeverTakesTheEntryOfOneOfItsObjects)
{
    vn36b::CDlcSheetData sheet(context);
    sheet.LoadDlcData(false, false);
    // The loop is added first, so a search by controller address alone would find its entry when
    // C1 itself is added. The object number has to match too.
    Apply(sheet, 0, {"C1:ControlLoop_3"});
    Apply(sheet, 1, {"C1"});
    EXPECT_EQ((std::vector<int>{sheet.m_LoadObjects[0].m_nLoadNumber, sheet.m_LoadObjects[0].m_nObjectId}),
              (std::vector<int>{0, 3}));
    EXPECT_EQ((std::vector<int>{sheet.m_LoadObjects[1].m_nLoadNumber, sheet.m_LoadObjects[1].m_nObjectId}),
              (std::vector<int>{1, 0}));
    // The result counts from 1 because 0 means not found; slot 1 is therefore reported as 2.
    EXPECT_EQ(vn36b::FindLoadObjectEntry(sheet, "C1"), 2);
    EXPECT_EQ(vn36b::FindLoadObjectEntry(sheet, "C1:ControlLoop_3"), 1);
}

TEST_F(DlcLoadObjectsTest, AFullTableRefusesBeforeCountingOrBinding)
{
    vn36b::CDlcSheetData sheet(context);
    sheet.LoadDlcData(false, false);
    // Nodes 1 to 120 on subnet 3 take up the whole table, so no slot is free and none matches
    // VAV_7 on subnet 2.
    for (int m = 0; m < vn36b::kDlcLoadObjects; ++m)
        sheet.m_LoadObjects[m] = {0, 3, uint8_t(m + 1), 0};
    EXPECT_EQ(vn36b::FindLoadObjectEntry(sheet, "VAV_7"), 0);
    // The place in the table has to be settled before the count and the binding are written;
    // otherwise VAV_7 would be counted as shed without an entry that could release it later.
    EXPECT_EQ(Apply(sheet, 1, {"VAV_7"}), QStringList{"VAV_7"});
    EXPECT_EQ(ShedCount("VAV_7"), 0);
    EXPECT_EQ(Bindings(), QStringList{});
    EXPECT_TRUE(sheet.m_DlcData.m_aLoads[1].m_listObjects.isEmpty()) << "the load does not claim what it cannot hold";
    EXPECT_FALSE(sheet.m_listAssignedObjects.contains("VAV_7"));
}

TEST_F(DlcLoadObjectsTest, ARefusedShedBindingIsTold)
{
    const ControllerData rio = Add("RIO_1", ctype::RIO, 12);
    vn36b::CDlcSheetData sheet(context);
    sheet.LoadDlcData(false, false);
    EXPECT_EQ(Apply(sheet, 0, {"RIO_1", "T1"}), QStringList{"RIO_1"}) << "the remote I/O has no shed input";
    // One refusal does not end the work: T1 comes after RIO_1 in the list and is still bound.
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoDlcShed_0_0 -> T1.nviDlcShed 17 -500"});
    EXPECT_EQ(ShedCount("RIO_1"), 1) << "its entry and count stand, as for any binding the library refuses";
}

TEST_F(DlcLoadObjectsTest, LoadChecks)
{
    vn36b::CDlcConfigData data;
    data.m_aLoads[0].m_nLoadNumber = 0;
    data.m_aLoads[0].m_strLoadName = "Chillers";
    data.m_aLoads[5].m_nLoadNumber = 5;  // configured behind an unconfigured load
    data.m_aLoads[5].m_strLoadName = "Pumps";
    // Names with a space or comma are refused, an empty one passes, and the comparison is
    // case-sensitive: "pumps" passes beside "Pumps". Method 0 accepts a maximum of 0. Method 1
    // needs a maximum above the minimum, so 10 with 11 passes and 10 with 10 gives 181. Method 2
    // accepts 60 with 120 but refuses 61 with 122.
    struct Case {
        QString name;
        int method, minShed, maxShed, message, focus;
    } cases[] = {
        {"Fans-1_b", 1, 10, 11, 0, 0},        {"Fan 1", 0, 0, 0, 183, 1004},
        {"Fan,1", 0, 0, 0, 183, 1004},        {"Pumps", 0, 0, 0, 189, 1004},
        {"pumps", 0, 0, 0, 0, 0},             {"", 0, 0, 0, 0, 0},
        {"L", 2, 61, 122, 180, 1005},         {"L", 2, 60, 120, 0, 0},
        {"L", 0, 100, 0, 178, 1005},          {"L", 1, 10, 100, 179, 1006},
        {"L", 1, 10, 10, 181, 1006},          {"L", 0, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const vn36b::LoadFault fault = vn36b::ValidateLoadValues(data, 2, c.name, c.method, c.minShed, c.maxShed);
        EXPECT_EQ(fault.message, c.message) << c.name.toStdString() << " " << c.method << " " << c.minShed;
        EXPECT_EQ(fault.focus, c.focus) << c.name.toStdString();
    }
    EXPECT_EQ(vn36b::IsLoadNameUnique(data, "Chillers", 0), 1) << "a load is not compared with itself";
}

TEST_F(DlcLoadObjectsTest, RemovingTheLoadBindingsKeepsTheStoredConfiguration)
{
    {
        vn36b::CDlcSheetData sheet(context);
        sheet.LoadDlcData(false, false);
        Apply(sheet, 3, {"VAV_7", "C1:ControlLoop_2"});
        // The removal below gets the context and no sheet, so the entries must be in the database
        // before this sheet goes.
        sheet.SaveLoadAssignmentFile();
    }
    // The counts and bindings are to go while the assignments stay, so the stored file contents
    // are compared before and after.
    const QString stored = StoredFiles();
    ASSERT_EQ(Bindings().size(), 2);
    EXPECT_EQ(vn36b::RemoveVN36BLoadBindings(context), 1);
    EXPECT_EQ(Bindings(), QStringList{});
    EXPECT_EQ(ShedCount("VAV_7"), 0);
    EXPECT_EQ(ObjectShedCount(plant, 2), 0);
    EXPECT_EQ(StoredFiles(), stored);
}

} // namespace
