/*
 * Exercises the project-wide settings of networks and controllers: power and time masters,
 * communication settings, time bases, controller type changes and the tables made for two
 * controller models. The tests fill the tables through fixture helpers or direct SQL, call the
 * database class, and then look at the changed rows as well as at neighbours that must stay as
 * they were. Return codes matter throughout: 1 stands for success, including repeated or empty
 * work where a test says so, and 0 for a missing row or a failed change.
 */
#include "OpenProjectFixture.h"

namespace {

using Masters = OpenProject;

// Pointers to member functions let one loop put both kinds of master through the same checks, so a
// rule added to the loop holds for power and time alike.
struct MasterOps {
    const char* what;
    int (CCorvexProjectDatabase::*get)(int, unsigned char&, unsigned char&);
    int (CCorvexProjectDatabase::*update)(int, unsigned char, unsigned char);
    int (CCorvexProjectDatabase::*remove)(int);
    // Read by direct SQL on network 2, to show that setting a master on network 1 did not reach
    // the other row.
    const char* subnetColumn;
};

const MasterOps kMasterOps[] = {
    {"power", &CCorvexProjectDatabase::GetPowerMaster, &CCorvexProjectDatabase::UpdatePowerMaster,
     &CCorvexProjectDatabase::RemovePowerMaster, "PowerMasterSubnetID"},
    {"time", &CCorvexProjectDatabase::GetTimeMaster, &CCorvexProjectDatabase::UpdateTimeMaster,
     &CCorvexProjectDatabase::RemoveTimeMaster, "TimeMasterSubnetID"},
};

TEST_F(Masters, MastersAreSetAndClearedAndRepeatingAValueSucceeds)
{
    AddNetwork(1);  // empty telephone number
    AddNetwork(2, "555 0100");
    for (const MasterOps& ops : kMasterOps) {
        // Starting at 9 makes the zeros below prove that the getter wrote both values: subnet 0
        // and node 0 mean that no master is set.
        unsigned char subnet = 9, node = 9;
        ASSERT_EQ((db.*ops.get)(1, subnet, node), 1) << ops.what;
        EXPECT_EQ(subnet, 0) << ops.what;
        EXPECT_EQ(node, 0) << ops.what;

        EXPECT_EQ((db.*ops.update)(1, 3, 17), 1) << ops.what;
        // Writing the values already stored must still return 1. A result derived from whether
        // anything changed would fail here, and likewise at the second remove below.
        EXPECT_EQ((db.*ops.update)(1, 3, 17), 1) << ops.what << ": the stored master again";
        ASSERT_EQ((db.*ops.get)(1, subnet, node), 1);
        EXPECT_EQ(subnet, 3) << ops.what;
        EXPECT_EQ(node, 17) << ops.what;
        EXPECT_EQ(Value(QString("SELECT \"%1\" FROM \"Networks\" WHERE \"Network_ID\" = 2").arg(ops.subnetColumn)), 0)
            << ops.what << ": other network untouched";

        EXPECT_EQ((db.*ops.remove)(1), 1) << ops.what;
        EXPECT_EQ((db.*ops.remove)(1), 1) << ops.what << ": already none";
        ASSERT_EQ((db.*ops.get)(1, subnet, node), 1);
        EXPECT_EQ(subnet, 0) << ops.what;
        EXPECT_EQ(node, 0) << ops.what;

        subnet = node = 9;
        EXPECT_EQ((db.*ops.get)(7, subnet, node), 0) << ops.what;
        EXPECT_EQ(subnet, 9) << ops.what << ": untouched when the network is missing";
        EXPECT_EQ((db.*ops.update)(7, 1, 1), 0) << ops.what;
        EXPECT_EQ((db.*ops.remove)(7), 0) << ops.what;
    }
    EXPECT_EQ(Count("Networks"), 2);
    // Setting and clearing masters must leave the rest of the row alone, here an empty and a
    // filled telephone number.
    EXPECT_EQ(Value("SELECT \"Telephone_No\" FROM \"Networks\" WHERE \"Network_ID\" = 1").toString(), "");
    EXPECT_EQ(Value("SELECT \"Telephone_No\" FROM \"Networks\" WHERE \"Network_ID\" = 2").toString(), "555 0100");
}

TEST_F(Masters, CommunicationSettingsAreWrittenAndReadBackAlsoFromAnEmptyTable)
{
    CCommParameters shipped;
    // Both fields are zeroed first, so the 1 and 38400 below can only come from the row a new
    // project holds.
    shipped.m_nCommPortNo = 0;
    shipped.m_nBaudRate = 0;
    ASSERT_EQ(db.ReadCommunicationSettings(shipped), 1);
    EXPECT_EQ(shipped.m_nCommPortNo, 1);
    EXPECT_EQ(shipped.m_nBaudRate, 38400);

    // The first pass writes over the existing row; the second deletes it first, so the write has
    // to create one. Either way exactly one row may remain.
    for (bool emptyTable : {false, true}) {
        if (emptyTable) {
            db.ExecuteSQL("DELETE FROM \"CommSettings\"");
            CCommParameters untouched;
            untouched.m_nBaudRate = 1234;
            EXPECT_EQ(db.ReadCommunicationSettings(untouched), 0);
            EXPECT_EQ(untouched.m_nBaudRate, 1234);
        }
        CCommParameters written;
        written.m_nConnectionType = 2;
        // 0x104 is 260; its low byte is 4, which is the port read back below.
        written.m_nCommPortNo = 0x104;  // the port column holds a byte
        written.m_nBaudRate = 115200;
        written.m_nNetworkInterface = 3;
        written.m_strPCCardName = "PCCLON2";
        ASSERT_EQ(db.WriteCommunicationSettings(written), 1) << "empty table: " << emptyTable;
        EXPECT_EQ(Count("CommSettings"), 1);

        CCommParameters read;
        ASSERT_EQ(db.ReadCommunicationSettings(read), 1);
        EXPECT_EQ(read.m_nConnectionType, 2);
        EXPECT_EQ(read.m_nCommPortNo, 4);
        EXPECT_EQ(read.m_nBaudRate, 115200);
        EXPECT_EQ(read.m_nNetworkInterface, 3);
        EXPECT_EQ(read.m_strPCCardName, "UNUSED") << "not stored in the project";
    }
}

TEST_F(Masters, TimeBaseTakesSubnetNetworkControllerInThatOrder)
{
    AddController(1, 2, 5, "A", 3, 1);
    AddController(2, 1, 5, "B", 3, 1);  // network and subnet swapped
    AddController(3, 1, 1, "C", 3, 7);

    db.ExecuteSQL("UPDATE \"Controllers\" SET \"TimeBase\" = 4 WHERE \"Controller_Name\" = 'A'");
    // The helper was given network 1, subnet 2 for A, while this call takes the subnet first: (2,
    // 1, 5) is A with 4, and (1, 2, 5) is B with its 1. Swapped arguments would return the other
    // controller's value.
    EXPECT_EQ(db.GetTimeBaseFieldOfTheController(2, 1, 5), 4);
    EXPECT_EQ(db.GetTimeBaseFieldOfTheController(1, 2, 5), 1);
    // A controller that is not found reads as 0, the same number as a time base that has been
    // reset.
    EXPECT_EQ(db.GetTimeBaseFieldOfTheController(9, 9, 9), 0);

    // Only the low byte is kept: 0x102 is 258 and reads back as 2.
    EXPECT_EQ(db.SetResetTimeBaseFieldOfTheController(2, 1, 5, 0x102), 1);
    EXPECT_EQ(db.GetTimeBaseFieldOfTheController(2, 1, 5), 2);
    EXPECT_EQ(db.SetResetTimeBaseFieldOfTheController(9, 9, 9, 1), 0);

    EXPECT_EQ(db.SetResetTimeBaseForAllControllers(0), 1);
    EXPECT_EQ(Count("Controllers", "\"TimeBase\" <> 0"), 0);
    db.ExecuteSQL("DELETE FROM \"Controllers\"");
    // Setting all controllers succeeds even when there are none, unlike the call for a single
    // missing controller above.
    EXPECT_EQ(db.SetResetTimeBaseForAllControllers(1), 1);
}

TEST_F(Masters, TypeChangeReachesControllersConfigAndBoundNVsTogether)
{
    AddController(1, 1, 1, "A", 10);
    AddController(1, 1, 2, "B", 11);
    db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Controller_ID\", \"Controller_Type\") VALUES (1, 10), (2, 11)");
    db.ExecuteSQL("INSERT INTO \"Bound_NV\" (\"Controller_ID\", \"Controller_Type\") VALUES (1, 10), (2, 11)");
    // Gives the row counts of one type in Controllers, Config_NV and Bound_NV, in that order, so
    // one comparison covers the three tables.
    auto typesOf = [&](int type) {
        return QList<int>{Count("Controllers", "\"Controller_Type\" = ?", {type}),
                          Count("Config_NV", "\"Controller_Type\" = ?", {type}),
                          Count("Bound_NV", "\"Controller_Type\" = ?", {type})};
    };

    ASSERT_EQ(db.UpdateControllerTypeInDatabase(10, 12), 1);
    EXPECT_EQ(typesOf(10), (QList<int>{0, 0, 0}));
    EXPECT_EQ(typesOf(12), (QList<int>{1, 1, 1}));
    EXPECT_EQ(typesOf(11), (QList<int>{1, 1, 1}));

    // No configuration NV of the old type: the bindings still follow the controllers.
    db.ExecuteSQL("DELETE FROM \"Config_NV\"");
    ASSERT_EQ(db.UpdateControllerTypeInDatabase(11, 13), 1);
    EXPECT_EQ(typesOf(13), (QList<int>{1, 0, 1}));

    // A type that no controller has is no failure: the call returns 1, creates no row of type 1
    // and shows no message.
    EXPECT_EQ(db.UpdateControllerTypeInDatabase(99, 1), 1);
    EXPECT_EQ(typesOf(1), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(Masters, FailedTypeChangeIsReportedAndChangesNothing)
{
    AddController(1, 1, 1, "A", 10);
    // With Bound_NV gone the change cannot be completed. The controller must still have type 10
    // afterwards, so the three tables change together or not at all, and the user gets one
    // message.
    db.ExecuteSQL("DROP TABLE \"Bound_NV\"");
    EXPECT_EQ(db.UpdateControllerTypeInDatabase(10, 12), 0);
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(Count("Controllers", "\"Controller_Type\" = 10"), 1);
}

TEST_F(Masters, ModelTablesOfM5100AndVN36C)
{
    // The quotes in the name must reach the table as plain data. The call makes four schedule
    // rows, numbered 1 to 4, with no linked controller yet.
    ASSERT_EQ(db.AddM51Tables(1, 2, 3, "M51 'east'"), 1);
    EXPECT_EQ(Count("HMRSchedule", "\"NetworkID\" = 1 AND \"HMRSubnetID\" = 2 AND \"HMRControllerID\" = 3 AND "
                                   "\"HMRName\" = ? AND \"ContControllerID\" = 0 AND \"ContName\" = ''",
                    {"M51 'east'"}),
              4);
    EXPECT_EQ(Value("SELECT group_concat(\"ScheduleNo\") FROM \"HMRSchedule\"").toString(), "1,2,3,4");

    // Eight sensor rows and 18 object rows belong to the new controller; the next block relies on
    // both tables being filled by this one call.
    ASSERT_EQ(db.AddTDXTables(1, 2, 4, "ignored"), 1);
    EXPECT_EQ(Count("Sensors", "\"ControllerID\" = 4"), 8);
    EXPECT_EQ(Count("Objects", "\"Controller_ID\" = 4"), 18);

    // A VN36C is made whole or not at all.
    db.ExecuteSQL("DROP TABLE \"Objects\"");
    EXPECT_EQ(db.AddTDXTables(1, 2, 5, "ignored"), 0);
    EXPECT_EQ(Count("Sensors", "\"ControllerID\" = 5"), 0);
}

} // namespace
