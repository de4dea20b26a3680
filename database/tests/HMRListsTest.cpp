// Schedule, demand-limit and alarm lists of building managers with the counters on the members.
#include "CDBException.h"
#include "OpenProjectFixture.h"

namespace {

// Building managers sit on subnet 1 and their members on subnet 2. Each building manager gets
// twenty empty slots in each of the three lists, and the members start with no list entries.
class HMRLists : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        AddController(1, 1, 10, "HMR", 5);
        AddController(1, 1, 11, "HMR2", 5);
        // VAV-1 to VAV-6 sit on nodes 1 to 6, so the helpers can derive both address and name from
        // a single number.
        for (int i = 1; i <= 6; ++i)
            AddController(1, 2, i, QString("VAV-%1").arg(i), 3);
        AddController(1, 2, 30, "RIO", 6);
        // The candidate lists leave out controllers whose "VN31" is 0, so it is set for every row
        // here and cleared again in the one test that needs it.
        db.ExecuteSQL("UPDATE \"Controllers\" SET \"VN31\" = 1");
        for (int node : {10, 11})
            MakeSlots(node, node == 10 ? "HMR" : "HMR2");
    }

    // The three lists as AddHMRTables makes them (that also needs the catalogue-backed tables).
    void MakeSlots(int node, const QString& name)
    {
        db.BeginTransaction();
        for (int i = 0; i < 20; ++i) {
            db.ExecuteSQL("INSERT INTO \"HMRSchedule\" (\"NetworkID\", \"HMRSubnetID\", \"HMRControllerID\", \"HMRName\", "
                          "\"ScheduleNo\") VALUES (1, 1, ?, ?, ?)",
                          {node, name, i + 1});
            db.ExecuteSQL("INSERT INTO \"HMRDlc\" (\"NetworkID\", \"HMRSubnetID\", \"HMRControllerID\", \"HMRName\", "
                          "\"ShedNo\") VALUES (1, 1, ?, ?, ?)",
                          {node, name, i + 1});
            // Alarm slots are numbered from 2 to 21, while schedule and shed slots run from 1 to
            // 20. The first member added to an alarm list therefore gets number 2.
            db.ExecuteSQL("INSERT INTO \"HMRAlarms\" (\"NetworkID\", \"HMRSubnetID\", \"HMRControllerID\", \"HMRName\", "
                          "\"AlramNo\") VALUES (1, 1, ?, ?, ?)",
                          {node, name, i + 2});
        }
        db.CommitTransaction();
    }

    // Gives the result of the add unchanged, 1 or 0, so a test can also use it for adds that must
    // be refused. The default value serves tests that do not care about it.
    int Schedule(const QString& hmr, int vav, int value = 7)
    {
        QString name = hmr;
        return db.Add_a_controller_to_HMR_schedules(name, 1, 2, vav, QString("VAV-%1").arg(vav), value);
    }

    // A column name cannot be bound as a value, so it is written into the SQL text; pass a literal
    // column name. Subnet 2 limits the lookup to members.
    int Counter(int vav, const char* column)
    {
        return Value(QString("SELECT \"%1\" FROM \"Controllers\" WHERE \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?")
                         .arg(column),
                     {vav})
            .toInt();
    }

    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one. An empty list still has to come with the result 1.
    QStringList Members(const QString& hmr)
    {
        QStringList names;
        EXPECT_EQ(db.Get_List_of_HMR_scheduled_controllers(1, hmr, names), 1);
        return names;
    }
};

TEST_F(HMRLists, SlotsFillLowestFirstAndCountOnTheMember)
{
    for (int vav = 1; vav <= 5; ++vav)
        ASSERT_EQ(Schedule("HMR", vav), 1);
    QString name = "VAV-3";
    // Slot 3 is emptied where it stands; VAV-4 and VAV-5 keep slots 4 and 5 and do not move up.
    EXPECT_EQ(db.Remove_a_controller_from_HMR_schedules(1, "HMR", name), 1);
    EXPECT_EQ(Counter(3, "Scheduled"), 0);
    // An emptied slot holds a single space as its name, not an empty text, and 0 as its node and
    // schedule value.
    EXPECT_EQ(Count("HMRSchedule", "\"ScheduleNo\" = 3 AND \"HMRControllerID\" = 10 AND \"ContName\" = ' ' AND "
                                   "\"ContControllerID\" = 0 AND \"HMRSchedule\" = 0"),
              1);
    // With 1, 2, 4 and 5 taken, the lowest free slot is 3, so VAV-6 goes there and not to 6.
    EXPECT_EQ(Schedule("HMR", 6, 9), 1);
    unsigned char number = 0;
    EXPECT_EQ(db.Get_HMRNode_Number(1, "HMR", "VAV-6", &number), 1);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(db.Get_HMRNode_Number(1, "HMR", "VAV-5", &number), 1);
    EXPECT_EQ(number, 5);
    // The list follows slot numbers: VAV-6 was added last but stands third.
    EXPECT_EQ(Members("HMR"), QStringList({"VAV-1", "VAV-2", "VAV-6", "VAV-4", "VAV-5"}));

    // Twice into one list: two slots, counter 2; a removal empties the lower slot only.
    EXPECT_EQ(Schedule("HMR", 1), 1);
    EXPECT_EQ(Counter(1, "Scheduled"), 2);
    name = "VAV-1";
    // VAV-1 is in slots 1 and 6. One removal takes slot 1 and lowers the counter from 2 to 1, so
    // the lookup then finds 6.
    EXPECT_EQ(db.Remove_a_controller_from_HMR_schedules(1, "HMR", name), 1);
    EXPECT_EQ(Counter(1, "Scheduled"), 1);
    EXPECT_EQ(db.Get_HMRNode_Number(1, "HMR", "VAV-1", &number), 1);
    EXPECT_EQ(number, 6);
}

TEST_F(HMRLists, NothingAddedOrRemovedGivesZeroAndChangesNothing)
{
    // Full list.
    db.ExecuteSQL("UPDATE \"HMRSchedule\" SET \"ContSubnetID\" = 3, \"ContControllerID\" = 3 WHERE "
                  "\"HMRControllerID\" = 10");
    // All twenty slots hold a member address, so nothing can be added. The counter must stay at 0
    // too, or it would claim a slot that does not exist.
    EXPECT_EQ(Schedule("HMR", 1), 0);
    EXPECT_EQ(Counter(1, "Scheduled"), 0);
    // Unknown building manager or member.
    EXPECT_EQ(Schedule("Nobody", 1), 0);
    QString hmr = "HMR2";
    // Here the building manager exists and has room, but no controller has node 99. Without a
    // counter to raise, the slot must not stay filled either.
    EXPECT_EQ(db.Add_a_controller_to_HMR_schedules(hmr, 1, 2, 99, "Ghost", 1), 0);
    EXPECT_EQ(Count("HMRSchedule", "\"ContControllerID\" = 99"), 0);
    // Already reporting alarms elsewhere: the alarm flag would not change.
    hmr = "HMR";
    EXPECT_EQ(db.Add_a_controller_to_HMR_Alarms(hmr, 1, 2, 2, "VAV-2"), 1);
    hmr = "HMR2";
    EXPECT_EQ(db.Add_a_controller_to_HMR_Alarms(hmr, 1, 2, 2, "VAV-2"), 0);
    EXPECT_EQ(Count("HMRAlarms", "\"HMRControllerID\" = 11 AND \"ContControllerID\" <> 0"), 0);
    // Not in the list, unknown names.
    QString name = "VAV-4";
    // VAV-4 exists but is in neither list, which gives the same 0 as an unknown name.
    EXPECT_EQ(db.Remove_a_controller_from_DLCShed(1, "HMR", name), 0);
    EXPECT_EQ(db.Remove_a_controller_from_Alarm(1, "HMR", name), 0);
    name = "Nobody";
    EXPECT_EQ(db.Remove_a_controller_from_HMR_schedules(1, "HMR", name), 0);
    EXPECT_EQ(db.Delete_If_Present_In_HMR_DLCShed(1, "Nobody"), 0);
    EXPECT_EQ(Count("HMRDlc", "\"ContControllerID\" <> 0"), 0);
}

TEST_F(HMRLists, RemovalWithTheCounterAlreadyAtZeroEmptiesTheSlot)
{
    ASSERT_EQ(Schedule("HMR", 1), 1);
    QString hmr = "HMR";
    ASSERT_EQ(db.Add_a_controller_to_HMR_Alarms(hmr, 1, 2, 1, "VAV-1"), 1);
    // Puts the counters out of step with the slots. Lowering a counter that is already 0 changes
    // nothing, but unlike the refused alarm add above, this must not stop the removal.
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Scheduled\" = 0, \"Alarm\" = 0");
    QString name = "VAV-1";
    EXPECT_EQ(db.Remove_a_controller_from_HMR_schedules(1, "HMR", name), 1);
    EXPECT_EQ(db.Remove_a_controller_from_Alarm(1, "HMR", name), 1);
    // The counter stops at 0 and does not go to -1.
    EXPECT_EQ(Counter(1, "Scheduled"), 0);
    EXPECT_EQ(Count("HMRSchedule", "\"ContControllerID\" <> 0"), 0);
    EXPECT_EQ(Count("HMRAlarms", "\"ContControllerID\" <> 0"), 0);
}

TEST_F(HMRLists, ADatabaseErrorHalfWayLeavesSlotAndCounterAsTheyWere)
{
    // The trigger refuses the change to the member's counter, so the slot can be written without
    // its counter unless both are undone together.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE UPDATE OF \"DLCShed\" ON \"Controllers\" BEGIN SELECT "
                  "RAISE(ABORT, 'refused'); END");
    QString hmr = "HMR";
    // A database error reaches the caller as an exception, whereas a refused add just returns 0.
    // The transaction must be closed on this way out as well.
    EXPECT_THROW(db.Add_a_controller_to_HMR_DLCShed(hmr, 1, 2, 1, "VAV-1", 4), CDBException);
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(Count("HMRDlc", "\"ContControllerID\" <> 0 OR \"ShedOrder\" <> 0"), 0);
}

TEST_F(HMRLists, DeletedControllerLeavesEveryBuildingManagersList)
{
    // VAV-2 takes two slots in HMR and one in HMR2, which makes its counter 3. VAV-3 is there to
    // show that a neighbour in the same list stays.
    ASSERT_EQ(Schedule("HMR", 2), 1);
    ASSERT_EQ(Schedule("HMR", 2), 1);
    ASSERT_EQ(Schedule("HMR2", 2), 1);
    ASSERT_EQ(Schedule("HMR2", 3), 1);
    ASSERT_EQ(Counter(2, "Scheduled"), 3);
    // One call empties the three slots in both building managers and brings the counter from 3 to
    // 0. Repeating it below finds nothing and gives 0.
    EXPECT_EQ(db.Delete_If_Present_In_HMR_Schedules(1, "VAV-2"), 1);
    EXPECT_EQ(Counter(2, "Scheduled"), 0);
    EXPECT_EQ(Members("HMR"), QStringList());
    EXPECT_EQ(Members("HMR2"), QStringList({"VAV-3"}));
    EXPECT_EQ(db.Delete_If_Present_In_HMR_Schedules(1, "VAV-2"), 0);
}

TEST_F(HMRLists, MemberListsShowCurrentNamesAndAlarmCountsGoByTheSlotName)
{
    QString hmr = "HMR";
    ASSERT_EQ(db.Add_a_controller_to_HMR_DLCShed(hmr, 1, 2, 4, "VAV-4", 2), 1);
    ASSERT_EQ(db.Add_a_controller_to_HMR_Alarms(hmr, 1, 2, 4, "VAV-4"), 1);
    ASSERT_EQ(db.Add_a_controller_to_HMR_Alarms(hmr, 1, 2, 5, "VAV-5"), 1);
    // The slots keep the names they were given when filled, while "Controllers" now has new ones.
    // From here on a result shows which of the two it was read from.
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Controller_Name\" = 'Renamed' WHERE \"Controller_Name\" = 'VAV-4'");
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Controller_Name\" = 'Boss' WHERE \"Controller_Name\" = 'HMR'");
    QStringList names;
    EXPECT_EQ(db.Get_List_of_HMR_DLCShed_controllers(1, "Boss", names), 1);
    EXPECT_EQ(names, QStringList({"Renamed"}));
    names.clear();
    EXPECT_EQ(db.Get_List_of_HMR_Alarm_controllers(1, 1, 10, names), 1);
    EXPECT_EQ(names, QStringList({"Renamed", "VAV-5"}));
    // The count matches the building manager's name stored in the slots, which is still "HMR". The
    // new name gives 0 and the old one gives 2, the opposite of the lists above.
    EXPECT_EQ(db.Get_No_of_HMR_Alarm_controllers(1, "Boss"), 0);
    EXPECT_EQ(db.Get_No_of_HMR_Alarm_controllers(1, "HMR"), 2);
    unsigned char number = 0;
    EXPECT_EQ(db.Get_Alarm_Number(1, "Boss", "VAV-5", &number), 1);
    // Alarm slots start at 2: VAV-4 took 2 and VAV-5 took 3.
    EXPECT_EQ(number, 3);
    EXPECT_EQ(db.Get_HMR_DlcSched_Number(1, "Boss", "Renamed", &number), 1);
    EXPECT_EQ(number, 1);
    // VAV-5 is in the alarm list but not in the shed list, so the call returns 0 and the 42 must
    // survive.
    number = 42;
    EXPECT_EQ(db.Get_HMR_DlcSched_Number(1, "Boss", "VAV-5", &number), 0);
    EXPECT_EQ(number, 42);
}

TEST_F(HMRLists, CandidatesLeaveOutBuildingManagersModulesAndMembers)
{
    // Any value above 0 counts as being in a list, so VAV-1 drops out of all three results, with
    // "DLCShed" at 2 as much as with 1.
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"Scheduled\" = 1, \"DLCShed\" = 2, \"Alarm\" = 1 WHERE "
                  "\"Controller_Name\" = 'VAV-1'");
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"VN31\" = 0 WHERE \"Controller_Name\" = 'VAV-6'");
    QStringList unscheduled, unshed, silent;
    EXPECT_EQ(db.Get_List_of_unscheduled_controllers(1, unscheduled), 1);
    EXPECT_EQ(db.Get_List_of_unshed_controllers(1, unshed), 1);
    EXPECT_EQ(db.Get_list_of_non_alarm_reporting_controllers(1, silent), 1);
    QStringList vavs{"VAV-2", "VAV-3", "VAV-4", "VAV-5"};
    EXPECT_EQ(unscheduled, vavs);
    EXPECT_EQ(unshed, vavs);
    // The module RIO is a candidate for alarms but not for schedules or shedding. The building
    // managers appear in none of the three.
    EXPECT_EQ(silent, vavs + QStringList{"RIO"});
    EXPECT_EQ(db.IsControllerScheduled(1, 2, 1), 1);
    // A controller that does not exist gives the same 0 as one that is not scheduled.
    EXPECT_EQ(db.IsControllerScheduled(1, 2, 99), 0);
}

TEST_F(HMRLists, ShedCountersStepAndStopAtZeroAndBindingMarksAreFlags)
{
    QString name = "VAV-1";
    // The counter is already 0 and stays there, yet the result is 1 because the controller was
    // found. Only an unknown name gives 0, as with "Ghost" below.
    EXPECT_EQ(db.Decrement_DLCShed_In_Controllers_Table(1, name), 1);
    EXPECT_EQ(Counter(1, "DLCShed"), 0);
    EXPECT_EQ(db.Increment_DLCShed_In_Controllers_Table(1, name), 1);
    EXPECT_EQ(db.Increment_DLCShed_In_Controllers_Table(1, name), 1);
    EXPECT_EQ(Counter(1, "DLCShed"), 2);
    // The binding marks are flags, not counts.
    EXPECT_EQ(db.MarkVN31AsDemandLimitControlled(1, name, 1), 1);
    // The mark overwrites the count: 2 becomes 1, not 3.
    EXPECT_EQ(Counter(1, "DLCShed"), 1);
    EXPECT_EQ(db.MarkVN31AsScheduledOrNotScheduled(1, name, 1), 1);
    EXPECT_EQ(db.MarkVN31AsScheduledOrNotScheduled(1, name, 1), 1);
    EXPECT_EQ(Counter(1, "Scheduled"), 1);
    // After two marks a single unmark gives 0, where a counter would still stand at 1.
    EXPECT_EQ(db.MarkVN31AsScheduledOrNotScheduled(1, name, 0), 1);
    EXPECT_EQ(Counter(1, "Scheduled"), 0);
    QString ghost = "Ghost";
    EXPECT_EQ(db.Increment_DLCShed_In_Controllers_Table(1, ghost), 0);
    EXPECT_EQ(db.MarkVN31AsScheduledOrNotScheduled(1, ghost, 1), 0);

    // A loop on node 11 is shed in its own right, though its controller HMR2 is not. It is listed
    // as controller name, colon, object name, after the plain controller VAV-1.
    db.ExecuteSQL("INSERT INTO \"Objects\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Object_ID\", "
                  "\"Object_Name\", \"DLCShed\") VALUES (1, 1, 11, 3, 'Loop 3', 1)");
    QStringList shed;
    EXPECT_EQ(db.Get_All_Controllers_Configured_InHMRDLC(1, shed), 1);
    EXPECT_EQ(shed, QStringList({"VAV-1", "HMR2:Loop 3"}));
}

} // namespace
