// The schedule and shed assignments of a restored project's VN36As and M5100s: entries that the
// device's own binding does not back are cleared, and the schedule and shed counts are taken again.
#include "ScheduleFixture.h"

#include "ControllerFileVariable.h"

using repairtest::Image;
using scheduletest::M5100Schedule;
using scheduletest::VN36ALoad;
using scheduletest::VN36ASchedule;

namespace {

const QString kLog = QStringLiteral("assignments.log");

class AssignmentRepair : public ScheduleAssignmentTest {
protected:
    void SetUp() override
    {
        ScheduleAssignmentTest::SetUp();
        QFile::remove(platform::logFilePath(kLog));
        hmr = AddBindableController(10, "HMR", ctype::VN36A);
        fcu1 = AddBindableController(20, "FCU1", ctype::FCU);
        fcu2 = AddBindableController(21, "FCU2", ctype::FCU);
        fcu3 = AddBindableController(22, "FCU3", ctype::FCU);
        // Changes of file-variable rows, one line per row and change.
        Db().ExecuteSQL("CREATE TABLE \"RowsWritten\" (\"Row\" INTEGER)");
        Db().ExecuteSQL("CREATE TRIGGER \"CountRowsWritten\" AFTER UPDATE ON \"Controller_File_Variable_Data\" "
                        "WHEN NEW.\"FileVarData\" <> OLD.\"FileVarData\" "
                        "BEGIN INSERT INTO \"RowsWritten\" VALUES (NEW.\"ID\"); END");
    }
    // "subnet|node|object|number" of entry n.
    QString Entry(const ControllerData& device, const QString& file, int n)
    {
        ControllerFileVariable fv(Db(), device, file);
        const bool m5100 = file == QLatin1String("AssignFile");
        const bool load = file == QLatin1String("Load_Assignment_File");
        const QString number = QString::number(n);
        std::uint8_t subnet = 0xFF, node = 0xFF, loadNumber = 0xFF;
        unsigned short object = 0xFFFF, schedule = 0xFFFF;
        EXPECT_TRUE(fv.GetByte((m5100 ? "subnet_" : "SubnetID_") + number, subnet));
        EXPECT_TRUE(fv.GetByte((m5100 ? "node_" : "NodeID_") + number, node));
        EXPECT_TRUE(fv.GetWord((m5100 ? "ObjectId_" : "ObjectID_") + number, object));
        if (load)
            EXPECT_TRUE(fv.GetByte("LoadNumber_" + QString::number(n - 15), loadNumber));
        else
            EXPECT_TRUE(fv.GetWord((m5100 ? "ScheduleId_" : "ScheduleID_") + number, schedule));
        return QStringLiteral("%1|%2|%3|%4").arg(subnet).arg(node).arg(object).arg(load ? loadNumber : schedule);
    }
    QStringList RowsWritten() { return Rows("SELECT \"Row\" FROM \"RowsWritten\" ORDER BY rowid"); }

    ControllerData hmr, fcu1, fcu2, fcu3;
};

TEST_F(AssignmentRepair, EntriesWithoutTheVN36AsBindingAreClearedAndTheFileStoredOnce)
{
    Image schedules = Schedules();
    Assign(schedules, 15, 20);        // bound by the VN36A: stays
    Assign(schedules, 16, 21);        // only the user's binding: removed with a line
    Assign(schedules, 17, 40);        // a controller no longer in the project: removed quietly
    Assign(schedules, 18, 0x80 | 22); // the node on 7 bits: bound, stays
    StoreFV(hmr, schedules);
    Image loads = Loads();
    Assign(loads, 20, 20); // no shed binding: removed
    Assign(loads, 21, 21); // bound: stays
    StoreFV(hmr, loads);
    Bind("HMR", VN36ASchedule(15), "FCU1", "nviTodEvent", -104);
    Bind("HMR", VN36ASchedule(16), "FCU2", "nviTodEvent", 1);
    Bind("HMR", VN36ASchedule(18), "FCU3", "nviTodEvent", -104);
    // A binding with the schedule's marker does not back a load entry.
    Bind("HMR", VN36ALoad(20), "FCU1", "nviDlcShed", -104);
    Bind("HMR", VN36ALoad(21), "FCU2", "nviDlcShed", -103);
    Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 0");

    ASSERT_EQ(m_project->CheckVN36AAssignmentTables(kLog), 1);

    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 15), "1|20|0|3");
    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 16), "0|0|0|0");
    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 17), "0|0|0|0");
    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 18), "1|150|0|3");
    EXPECT_EQ(Entry(hmr, "Load_Assignment_File", 20), "0|0|0|0");
    EXPECT_EQ(Entry(hmr, "Load_Assignment_File", 21), "1|21|0|4");
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"FCU2 is removed from Schedule Assignment configuration of HMR as there is no valid "
                           "schedule binding.Please reconfigure.",
                           "FCU1 is removed from DLC Shed Assignment configuration of HMR as there is no valid DLC "
                           "binding.Please reconfigure."}));
    // Entries 16 and 17 lie in the schedule table's first row, entry 20 in the load file's: each file
    // went back once, marked for the next commissioning.
    const QStringList written = RowsWritten();
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()).size(), written.size()) << written.join(",").toStdString();
    EXPECT_EQ(Rows("SELECT DISTINCT \"FileVarName\" FROM \"Controller_File_Variable_Data\" WHERE "
                   "\"ChangedOrNot\" = 1 "
                   "ORDER BY 1"),
              (QStringList{"Load_Assignment_File", "Schedule_Assignment_Table"}));
}

TEST_F(AssignmentRepair, AVN36AWhoseEntriesAllHoldIsNeitherLoggedNorStoredNorMarked)
{
    Image schedules = Schedules();
    Assign(schedules, 34, 20);
    StoreFV(hmr, schedules);
    StoreFV(hmr, Loads());
    Bind("HMR", VN36ASchedule(34), "FCU1", "nviTodEvent", -104);
    Db().ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 1");

    ASSERT_EQ(m_project->CheckVN36AAssignmentTables(kLog), 1);

    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 34), "1|20|0|3");
    EXPECT_EQ(LogLines(kLog), QStringList());
    EXPECT_EQ(RowsWritten(), QStringList());
    // Both files were checked and found sound: neither is marked for the next commissioning.
    EXPECT_EQ(Rows("SELECT DISTINCT \"FileVarName\" FROM \"Controller_File_Variable_Data\" WHERE "
                   "\"ChangedOrNot\" <> 0"),
              QStringList());
}

TEST_F(AssignmentRepair, AVN36CLoopIsCheckedOnItsOwnInputs)
{
    const ControllerData tdx = AddVN36C(30, "TDX");
    Db().ExecuteSQL("DELETE FROM \"Objects\" WHERE \"Controller_ID\" = 30 AND \"Object_ID\" = 7");
    Image schedules = Schedules();
    Assign(schedules, 15, 30, 5); // loop 5 schedules through nviTodEventIn_4
    Assign(schedules, 16, 30, 3); // not bound
    Assign(schedules, 17, 30, 7); // not bound, and loop 7 has no row: no name
    StoreFV(hmr, schedules);
    Image loads = Loads();
    Assign(loads, 15, 30, 5); // loop 5 sheds through nviDlcShedIn_4
    StoreFV(hmr, loads);
    Bind("HMR", VN36ASchedule(15), "TDX", "nviTodEventIn_4", -104);
    Bind("HMR", VN36ALoad(15), "TDX", "nviDlcShedIn_4", -103);

    ASSERT_EQ(m_project->CheckVN36AAssignmentTables(kLog), 1);

    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 15), "1|30|5|3");
    EXPECT_EQ(Entry(hmr, "Load_Assignment_File", 15), "1|30|5|4");
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"TDX:Loop 3 is removed from Schedule Assignment configuration of HMR as there is no valid "
                           "schedule binding.Please reconfigure.",
                           " is removed from Schedule Assignment configuration of HMR as there is no valid schedule "
                           "binding.Please reconfigure."}));
}

TEST_F(AssignmentRepair, TheM5100KeepsWhatItsOwnBindingsBack)
{
    const ControllerData m5100 = AddBindableController(11, "M51", ctype::M5100);
    AddBindableController(23, "VAV", ctype::VAVII);
    AddVN36C(30, "TDX");
    Image file = M5100File();
    Assign(file, 1, 20);
    Assign(file, 2, 21); // bound, but with a VN36A's marker
    Assign(file, 3, 23);
    Assign(file, 4, 30, 2);
    StoreFV(m5100, file);
    // The VN36A schedules FCU1 too: both keep their entries here.
    Image schedules = Schedules();
    Assign(schedules, 15, 20);
    StoreFV(hmr, schedules);
    StoreFV(hmr, Loads());
    Bind("HMR", VN36ASchedule(15), "FCU1", "nviTodEvent", -104);
    Bind("M51", M5100Schedule(1), "FCU1", "nviTodEvent", -200);
    Bind("M51", M5100Schedule(2), "FCU2", "nviTodEvent", -104);
    Bind("M51", M5100Schedule(3), "VAV", "nviTodEvent", -200);
    Bind("M51", M5100Schedule(4), "TDX", "nviTodEventIn_1", -200);

    ASSERT_EQ(m_project->CheckM5100AssignFiles(kLog), 1);
    ASSERT_EQ(m_project->CheckVN36AAssignmentTables(kLog), 1);

    EXPECT_EQ(Entry(m5100, "AssignFile", 1), "1|20|0|3");
    EXPECT_EQ(Entry(m5100, "AssignFile", 2), "0|0|0|0");
    EXPECT_EQ(Entry(m5100, "AssignFile", 3), "1|23|0|3");
    EXPECT_EQ(Entry(m5100, "AssignFile", 4), "1|30|2|3");
    EXPECT_EQ(Entry(hmr, "Schedule_Assignment_Table", 15), "1|20|0|3");
    EXPECT_EQ(LogLines(kLog), QStringList{"FCU2 is removed from Schedule Assignment configuration of M51 as there is "
                                          "no valid schedule binding.Please reconfigure."});
}

TEST_F(AssignmentRepair, AFileThatCannotBeReadEndsTheCheck)
{
    // The VN36A has no schedule table at all.
    ASSERT_EQ(m_project->CheckVN36AAssignmentTables(kLog), 0);
    EXPECT_EQ(LogLines(kLog), QStringList());
}

class AssignmentCounts : public ScheduleAssignmentTest {};

TEST_F(AssignmentCounts, CountsFollowTheBindingsIntoEachScheduleAndShedInput)
{
    AddBindableController(10, "HMR1", ctype::VN36A);
    AddBindableController(11, "HMR2", ctype::VN36A);
    AddBindableController(20, "FCU1", ctype::FCU);
    AddBindableController(21, "FCU2", ctype::FCU);
    AddBindableController(22, "O'Brien FCU", ctype::FCU);
    AddBindableController(23, "VAV", ctype::VAVII);
    AddVN36C(30, "TDX");
    for (const char* name : {"HMR1", "FCU1", "FCU2", "O'Brien FCU", "VAV"})
        SetCounts(name, 7, 7);
    Db().ExecuteSQL("UPDATE \"Objects\" SET \"Scheduled\" = 7, \"DLCShed\" = 7");
    // A type without a schedule input in its catalogue.
    CCorvexDatabase catalogue;
    ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(ctype::VAVII))), 1);
    catalogue.ExecuteSQL("UPDATE \"Controller_NV\" SET \"TarnMechType\" = 0");
    catalogue.CloseConnection();
    Bind("HMR1", VN36ASchedule(15), "FCU1", "nviTodEvent", -104);
    Bind("HMR2", VN36ASchedule(15), "FCU1", "nviTodEvent", -104);
    Bind("HMR1", VN36ASchedule(16), "O'Brien FCU", "nviTodEvent", 1);
    Bind("HMR1", VN36ALoad(16), "O'Brien FCU", "nviDlcShed", -103);
    Bind("HMR1", VN36ASchedule(17), "VAV", "nviTodEvent", -104);
    Bind("HMR1", VN36ASchedule(18), "TDX", "nviTodEventIn_0", -104);
    Bind("HMR2", VN36ASchedule(18), "TDX", "nviTodEventIn_0", -104);
    Bind("HMR1", VN36ALoad(18), "TDX", "nviDlcShedIn_17", -103);

    ASSERT_EQ(m_project->UpdateScheduledAndShedCounts(), 1);

    EXPECT_EQ(Counts("FCU1"), "2|0");
    EXPECT_EQ(Counts("FCU2"), "0|0");
    EXPECT_EQ(Counts("O'Brien FCU"), "1|1");
    EXPECT_EQ(Counts("VAV"), "7|7");
    EXPECT_EQ(Counts("HMR1"), "7|7");
    EXPECT_EQ(Rows("SELECT \"Object_ID\", \"Scheduled\", \"DLCShed\", \"Object_Name\" FROM \"Objects\" WHERE "
                   "\"Object_ID\" IN (1, 2, 18) ORDER BY \"Object_ID\""),
              (QStringList{"1|2|0|Loop 1", "2|0|0|Loop 2", "18|0|1|Loop 18"}));
}

TEST_F(AssignmentCounts, TheVN36CLoopNamesComeFromItsNameTable)
{
    const ControllerData tdx = AddVN36C(30, "TDX");
    StoreFV(tdx, Image(ctype::VN36C, "Object_Name_Table").Text("FlexibleControlLoopName_2", "Boiler"));

    ASSERT_EQ(m_project->UpdateVN36CObjectNames(), 1);
    EXPECT_EQ(Rows("SELECT \"Object_Name\" FROM \"Objects\" WHERE \"Object_ID\" = 2"), QStringList{"Boiler"});

    // A VN36C without its name table ends the step.
    AddVN36C(31, "TDX2");
    EXPECT_EQ(m_project->UpdateVN36CObjectNames(), 0);
}

} // namespace
