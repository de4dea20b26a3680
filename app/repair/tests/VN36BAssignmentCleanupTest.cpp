// The VN36B's schedule assignments after a restore: what a VN36A or an M5100 of the network
// schedules as well is taken off the VN36B, which is then sent whole at its next commissioning.
#include "ScheduleFixture.h"

using repairtest::Image;

namespace {

const QString kLog = QStringLiteral("vn36b.log");
// These two header lines are expected once, above the object lines, and not at all when no
// duplicate is found.
const QString kFoundLine = QStringLiteral("Lumetra has detected that the following objects assigned to VN36A / M5100 "
                                          "have been wrongly assigned to Vireon36B also");
const QString kDeletingLine = QStringLiteral("Deleting the duplicate schedule assignments made in Vireon36B");

// One network in which the VN36A and the VN36B can both schedule the same FCUs and the loops of
// TDX. Tests store the VN36A's schedule image and the VN36B's assignment rows, run the step and
// compare what the VN36B has left, its marks and the log.
class VN36BAssignmentCleanup : public ScheduleAssignmentTest {
protected:
    void SetUp() override
    {
        ScheduleAssignmentTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
        hmr = AddBindableController(10, "HMR", ctype::VN36A);
        fcu1 = AddBindableController(20, "FCU1", ctype::FCU);
        fcu2 = AddBindableController(21, "FCU2", ctype::FCU);
        tdx = AddVN36C(30, "TDX");
        vn36b = AddVN36B(m_networkId, "VB");
    }
    // A VN36B at its fixed node, commissioned, with the dates of its last commissioning.
    ControllerData AddVN36B(int networkId, const QString& name)
    {
        modeltest::AddControllerRow(Db(), networkId, 1, 125, name, ctype::VN36B, 2);
        EXPECT_EQ(Db().Add_Default_AddrTable_Entries(networkId, 1, 125), 1);
        ControllerData record;
        // The record is read back because AssignToVN36B() and Assignments() need the database ID
        // of the new row.
        EXPECT_EQ(Db().GetControllerDetailsFromName(networkId, name, record), 1);
        // The text is easy to recognise, so Marks() shows whether the step has cleared the record.
        Db().AddExtensionRecord(networkId, 1, 125, 214, QStringLiteral("5~5~5~5"), 0, 0);
        return record;
    }
    // The owner is entered by its database ID, the target by network, subnet and controller ID.
    // Object 0 stands for the controller as a whole; TDX's loops are given by number.
    void AssignToVN36B(const ControllerData& owner, const ControllerData& target, int object = 0)
    {
        Db().ExecuteSQL("INSERT INTO \"ScheduleAssignment\" (\"ushDeviceID\", \"Network_ID\", \"Subnet_ID\", "
                        "\"Controller_ID\", \"nObjectID\", \"nGlobalScheduleID\", \"nVN36BID\") VALUES (?, "
                        "?, ?, ?, ?, 1, ?)",
                        {target.Controller_Type, target.Network_ID, int(target.Subnet_ID), int(target.Controller_ID),
                         object, owner.ID});
    }
    QStringList Assignments(const ControllerData& owner)
    {
        QStringList names;
        Db().GetVN36BSchedAssignedControllersInfo(owner.Network_ID, owner.ID, names);
        return names;
    }
    // "213 text|214 text|configuration state" of a VN36B; a record that is not there is empty.
    QString Marks(const ControllerData& owner)
    {
        auto record = [&](short type) {
            QString text;
            Db().GetExtensionRecord(owner.Network_ID, owner.Subnet_ID, owner.Controller_ID, type, text, 0, 0);
            return text;
        };
        // An untouched VN36B reads "|5~5~5~5|2". One that lost an assignment reads "1~1~1||1":
        // record 213 written, 214 emptied and the state down from 2 to 1.
        return record(213) + "|" + record(214) + "|"
               + QString::number(Db().GetControllerConfigState(owner.Network_ID, owner.Subnet_ID, owner.Controller_ID));
    }
    // The HMR schedules FCU1 and TDX's loop 2; the VN36B assigns both, and FCU2, and binds FCU1.
    void AssignDuplicates()
    {
        Image schedules = Schedules();
        // Entry 15 names node 20, which is FCU1; entry 16 names node 30 with object 2, which is
        // TDX's loop 2. FCU2 is not scheduled here, so it is the assignment that must survive.
        Assign(schedules, 15, 20);
        Assign(schedules, 16, 30, 2);
        StoreFV(hmr, schedules);
        AssignToVN36B(vn36b, fcu1);
        AssignToVN36B(vn36b, fcu2);
        AssignToVN36B(vn36b, tdx, 2);
        // The three outputs have the indices 100, 101 and 150, in this order.
        Bind("VB", "nvoTodEventCmd_0_0", "FCU1", "nviTodEvent", -501);
        Bind("VB", "nvoTodEventCmd_0_1", "TDX", "nviTodEventIn_1", -501);
        Bind("VB", "nvoTodEventCmd_1_0", "FCU2", "nviTodEvent", -501);
    }
    QStringList VN36BBindings() { return BindingsFrom(vn36b, CNVBindDetails::kAny); }

    ControllerData hmr, fcu1, fcu2, tdx, vn36b;
};

TEST_F(VN36BAssignmentCleanup, WhatAVN36ASchedulesLeavesTheVN36BWhichIsSentWholeNextTime)
{
    AssignDuplicates();

    // 4.9.9 lies before the releases whose bindings are cleaned up as well, so this run is about
    // the assignments.
    ASSERT_EQ(m_project->RemoveDuplicateVN36BScheduleAssignments(4, 9, 9, kLog), 1);

    EXPECT_EQ(Assignments(vn36b), QStringList{"FCU2"});
    EXPECT_EQ(Marks(vn36b), "1~1~1||1");
    EXPECT_EQ(LogLines(kLog), (QStringList{kFoundLine, kDeletingLine, "Network Name: N1  Object Name : FCU1",
                                           "Network Name: N1  Object Name : TDX:Loop 2"}));
}

// The release a backup came from, and whether the VN36B's bindings to the duplicates are expected
// to go.
struct Release {
    int major, minor, build;
    bool bindingsGo;
};

// Takes the controllers and helpers from the cleanup fixture and GetParam() from the interface.
class VN36BBindingsByRelease : public VN36BAssignmentCleanup, public ::testing::WithParamInterface<Release> {};

TEST_P(VN36BBindingsByRelease, BackupsFrom500To504AlsoLoseTheVN36BsBindingsToTheDuplicates)
{
    const Release r = GetParam();
    AssignDuplicates();

    ASSERT_EQ(m_project->RemoveDuplicateVN36BScheduleAssignments(r.major, r.minor, r.build, kLog), 1);

    QStringList bindings;
    // Reading index by index gives a fixed order: FCU1, TDX, FCU2.
    for (int index : {100, 101, 150})
        bindings += BindingsFrom(vn36b, index);
    const QStringList all{"20|50|-501", "30|73|-501", "21|50|-501"};
    // Even where bindings go, the one to FCU2 stays, since FCU2 is no duplicate.
    EXPECT_EQ(bindings, r.bindingsGo ? QStringList{"21|50|-501"} : all);
    // The assignments are removed whatever the release.
    EXPECT_EQ(Assignments(vn36b), QStringList{"FCU2"});
}

// 5.0.4 and 5.0.5 are the two sides of the upper limit. 5.1.0 shows that the minor number counts
// and not just the build, and 4.9.9 lies below the range.
INSTANTIATE_TEST_SUITE_P(Releases, VN36BBindingsByRelease,
                         ::testing::Values(Release{5, 0, 0, true}, Release{5, 0, 3, true}, Release{5, 0, 4, true},
                                           Release{5, 0, 5, false}, Release{5, 1, 0, false}, Release{4, 9, 9, false}));

TEST_F(VN36BAssignmentCleanup, TheHeaderComesOnceAndAVN36BWithoutDuplicatesIsLeftAlone)
{
    AssignDuplicates();
    // N2: the M5100 schedules FCU5, which the VN36B there assigns too.
    const int n2 = modeltest::StoreNetworkWithSubnet(*m_project, "N2", 1, "Floor", 0);
    modeltest::AddControllerRow(Db(), n2, 1, 11, "M51", ctype::M5100, 1);
    modeltest::AddControllerRow(Db(), n2, 1, 24, "FCU5", ctype::FCU, 1);
    ControllerData m5100, fcu5;
    Db().GetControllerDetailsFromName(n2, "M51", m5100);
    Db().GetControllerDetailsFromName(n2, "FCU5", fcu5);
    Image file = M5100File();
    // Entry 4 names node 24, which is FCU5, so here the M5100 plays the part the VN36A has in N1.
    Assign(file, 4, 24);
    StoreFV(m5100, file);
    const ControllerData vb2 = AddVN36B(n2, "VB2");
    AssignToVN36B(vb2, fcu5);
    // N3: the VN36B assigns what nobody else schedules.
    const int n3 = modeltest::StoreNetworkWithSubnet(*m_project, "N3", 1, "Floor", 0);
    // Same name and node as the FCU1 that the VN36A schedules in N1. It must not count as a
    // duplicate, so the comparison has to stay within one network.
    modeltest::AddControllerRow(Db(), n3, 1, 20, "FCU1", ctype::FCU, 1);
    ControllerData n3fcu;
    Db().GetControllerDetailsFromName(n3, "FCU1", n3fcu);
    const ControllerData vb3 = AddVN36B(n3, "VB3");
    AssignToVN36B(vb3, n3fcu);

    ASSERT_EQ(m_project->RemoveDuplicateVN36BScheduleAssignments(4, 9, 9, kLog), 1);

    EXPECT_EQ(Assignments(vb2), QStringList());
    EXPECT_EQ(Marks(vb2), "1~1~1||1");
    EXPECT_EQ(Assignments(vb3), QStringList{"FCU1"});
    // The old 214 text and state 2 show that this VN36B was not marked for sending.
    EXPECT_EQ(Marks(vb3), "|5~5~5~5|2");
    // N2's line follows N1's without a second header, and N3 adds nothing.
    EXPECT_EQ(LogLines(kLog),
              (QStringList{kFoundLine, kDeletingLine, "Network Name: N1  Object Name : FCU1",
                           "Network Name: N1  Object Name : TDX:Loop 2", "Network Name: N2  Object Name : FCU5"}));
}

TEST_F(VN36BAssignmentCleanup, NamesMatchOnlyWhenSpeltAlike)
{
    // The VN36A's entry names a loop with no Objects row: no name, no duplicate.
    Db().ExecuteSQL("DELETE FROM \"Objects\" WHERE \"Controller_ID\" = 30 AND \"Object_ID\" = 4");
    Image schedules = Schedules();
    Assign(schedules, 15, 30, 4);
    StoreFV(hmr, schedules);
    // Both sides refer to the same loop of TDX, so a comparison by number would find a duplicate.
    AssignToVN36B(vn36b, tdx, 4);

    ASSERT_EQ(m_project->RemoveDuplicateVN36BScheduleAssignments(4, 9, 9, kLog), 1);
    // The count is enough here, as the loop has no name to compare with.
    EXPECT_EQ(Assignments(vn36b).size(), 1);
    EXPECT_EQ(Marks(vn36b), "|5~5~5~5|2");
    // Without a duplicate the header is not written either.
    EXPECT_EQ(LogLines(kLog), QStringList());
}

} // namespace
