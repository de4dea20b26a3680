// The VN36B's schedule bindings after a restore: its stored data brought up to date, its plug-in
// asked to bind its assignments, and what it cannot bind taken off the VN36B.
#include "ScheduleFixture.h"

#include "PluginCall.h"
#include "TestPlugins.h"

#include <QJsonArray>

namespace {

const QString kLog = QStringLiteral("vn36bbindings.log");

// Every test starts from the same project: one VN36B, "VB", with three assignments and one global
// schedule put in by plain SQL. A test may then script the plug-in or fill tables, run
// CreateVN36BScheduleAssignmentBindings, and read the outcome back through Assignments, Marks,
// RowsOf and the log. TestPlugins plays the plug-in: Script sets its answers beforehand, and Calls
// gives what it was handed.
class VN36BScheduleBindings : public ScheduleAssignmentTest {
protected:
    void SetUp() override
    {
        ScheduleAssignmentTest::SetUp();
        // The tests compare the whole log, so lines of an earlier run must not be there.
        QFile::remove(platform::logFilePath(kLog));
        m_plugins = std::make_unique<TestPlugins>(m_pluginDir);
        fcu1 = AddBindableController(20, "FCU1", ctype::FCU);
        fcu2 = AddBindableController(21, "FCU2", ctype::FCU);
        tdx = AddVN36C(30, "TDX");
        // A VN36B of an old project: no address table and no file variables yet.
        modeltest::AddControllerRow(Db(), m_networkId, 1, 125, "VB", ctype::VN36B, 2);
        Db().GetControllerDetailsFromName(m_networkId, "VB", vn36b);
        // Record 214 starts filled so that both outcomes show: it is emptied when an assignment
        // fails to bind and kept when all of them bind.
        Db().AddExtensionRecord(m_networkId, 1, 125, 214, QStringLiteral("5~5~5~5"), 0, 0);
        // The object number decides the name read back: object 0 gives the bare controller name,
        // "FCU1", and object 2 of the VN36C gives "TDX:Loop 2".
        for (const auto& [target, object] : {std::pair{fcu1, 0}, {fcu2, 0}, {tdx, 2}})
            Db().ExecuteSQL("INSERT INTO \"ScheduleAssignment\" (\"ushDeviceID\", \"Network_ID\", \"Subnet_ID\", "
                            "\"Controller_ID\", \"nObjectID\", \"nGlobalScheduleID\", \"nVN36BID\") "
                            "VALUES (?, ?, 1, ?, ?, 1, ?)",
                            {target.Controller_Type, m_networkId, int(target.Controller_ID), object, vn36b.ID});
        // The key starts at 1, not 0, so that the renumbering from 0 can be seen in the table.
        Db().ExecuteSQL("INSERT INTO \"GlobalSchedule\" (\"nGlobalSchedID\", \"szGlobalScheduleName\", \"nVN36BID\") "
                        "VALUES (1, 'Offices', ?)",
                        {vn36b.ID});
        // Messages raised while the project was built are dropped; a test that counts messages
        // then sees those of the step alone.
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        m_plugins.reset();
        ScheduleAssignmentTest::TearDown();
    }
    QStringList Assignments()
    {
        QStringList names;
        Db().GetVN36BSchedAssignedControllersInfo(m_networkId, vn36b.ID, names);
        return names;
    }
    // "213 text|214 text|configuration state" of the VN36B; a record that is not there is empty.
    QString Marks()
    {
        auto record = [&](short type) {
            QString text;
            Db().GetExtensionRecord(m_networkId, 1, 125, type, text, 0, 0);
            return text;
        };
        // For example "|5~5~5~5|2" means no 213 text, 214 as SetUp stored it and state 2, while
        // "1~1~1||2" means 213 written and 214 emptied.
        return record(213) + "|" + record(214) + "|"
               + QString::number(Db().GetControllerConfigState(m_networkId, 1, 125));
    }
    int RowsOf(const QString& table)
    {
        // The table name is joined into the SQL because an identifier cannot be a bound value. The
        // filter is the controller id alone, which is enough while no other controller of the
        // fixture has id 125.
        return Rows("SELECT 1 FROM \"" + table + "\" WHERE \"Controller_ID\" = 125").size();
    }
    // The catalogue's default file-variable rows of the VN36B.
    int CatalogueFileVariableRows()
    {
        CCorvexDatabase catalogue;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns an int.
        EXPECT_EQ(catalogue.OpenFile(GetGenericDatabasePath(std::uint8_t(ctype::VN36B))), 1);
        // The expected count is read from the catalogue, so the tests hold when default rows are
        // added to it.
        const int rows =
            Rows(catalogue, "SELECT 1 FROM \"Controller_File_Variable_Data\" WHERE \"Controller_Type_ID\" = 43").size();
        catalogue.CloseConnection();
        return rows;
    }

    // Declared before m_plugins, so the directory is destroyed after the object that was built on
    // it.
    testsupport::TempDir m_pluginDir;
    std::unique_ptr<TestPlugins> m_plugins;
    ControllerData fcu1, fcu2, tdx, vn36b;
};

TEST_F(VN36BScheduleBindings, WhatThePluginCannotBindLeavesTheVN36BWhichIsSentWholeNextTime)
{
    // One failure names a whole controller and the other a single loop; both have to be spelled as
    // Assignments returns them to be matched with an assignment.
    m_plugins->Script({{"bindingFailures", QJsonArray{"FCU2", "TDX:Loop 2"}}});

    // The step still returns 1: an assignment that cannot be bound is a result to log and clear
    // up, not a failure of the step.
    ASSERT_EQ(m_project->CreateVN36BScheduleAssignmentBindings(kLog), 1);

    EXPECT_EQ(Assignments(), QStringList{"FCU1"});
    EXPECT_EQ(Marks(), "1~1~1||2");
    EXPECT_EQ(LogLines(kLog),
              (QStringList{"Failed to add schedule bindings from Vn36B to the following "
                           "controllers/objects,",
                           "Deleting the schedule assignments made in Vireon36B",
                           "Network Name: N1  Object Name : FCU2", "Network Name: N1  Object Name : TDX:Loop 2"}));
    // The plug-in got the VN36B with an empty map, to bind every assignment without reporting changes.
    const QJsonObject call = m_plugins->Calls().back();
    EXPECT_EQ(call["export"], "CreateScheduleBindings");
    EXPECT_EQ(call["record"]["Controller_Name"], "VB");
    EXPECT_EQ(call["before"].toObject(), QJsonObject());
    EXPECT_EQ(call["useCallback"], 0);
    // Its data came up to date first: schedule keys from 0, the default address table and files.
    EXPECT_EQ(Rows("SELECT \"nGlobalSchedID\" FROM \"GlobalSchedule\""), QStringList{"0"});
    // DISTINCT folds the rows into one value, which shows that all of them hold the same address;
    // the count of 15 is checked separately.
    EXPECT_EQ(Rows("SELECT DISTINCT \"Address_Data\" FROM \"Controller_Address\" WHERE \"Controller_ID\" = 125"),
              QStringList{"0080000000"});
    EXPECT_EQ(RowsOf("Controller_Address"), 15);
    EXPECT_EQ(RowsOf("Controller_File_Variable_Data"), CatalogueFileVariableRows());
}

TEST_F(VN36BScheduleBindings, AVN36BWhoseAssignmentsAllBindIsOnlyBroughtUpToDate)
{
    ASSERT_EQ(m_project->CreateVN36BScheduleAssignmentBindings(kLog), 1);

    EXPECT_EQ(Assignments(), (QStringList{"FCU1", "FCU2", "TDX:Loop 2"}));
    EXPECT_EQ(Marks(), "|5~5~5~5|2");
    // With nothing to report, not even the heading lines are written.
    EXPECT_EQ(LogLines(kLog), QStringList());
}

TEST_F(VN36BScheduleBindings, TablesTheVN36BAlreadyHasAreNotAddedASecondTime)
{
    // Both tables are filled before the step runs. If it added the defaults regardless, the
    // address table would hold 30 rows instead of 15.
    ASSERT_EQ(Db().Add_Default_AddrTable_Entries(m_networkId, 1, 125), 1);
    ASSERT_EQ(Db().CopyFileVarsFromGenToProjDbs(m_networkId, 1, 125, ctype::VN36B), 1);

    ASSERT_EQ(m_project->CreateVN36BScheduleAssignmentBindings(kLog), 1);

    EXPECT_EQ(RowsOf("Controller_Address"), 15);
    EXPECT_EQ(RowsOf("Controller_File_Variable_Data"), CatalogueFileVariableRows());
}

TEST_F(VN36BScheduleBindings, AVN36BWhosePluginCannotBeCalledIsNamedInTheLog)
{
    testsupport::TempDir empty;
    // An empty base directory leaves no plug-in to be found. The directory object has to live
    // until the step has run.
    pluginkit::SetPluginBaseDirectory(empty.path());

    ASSERT_EQ(m_project->CreateVN36BScheduleAssignmentBindings(kLog), 1);

    EXPECT_EQ(testsupport::messages().texts().size(), 1);
    // All three assignments stay: without an answer from the plug-in, nothing says which of them
    // cannot be bound.
    EXPECT_EQ(Assignments().size(), 3);
    EXPECT_EQ(LogLines(kLog),
              QStringList{"The schedule assignment bindings of Vireon36B VB could not be created because "
                          "its plug-in could not be called; its schedule assignments may have no "
                          "bindings."});
}

} // namespace
