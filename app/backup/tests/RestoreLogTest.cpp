// The restore log's line writer and the last step of the restore chain, which turns changed
// controllers to not commissioned.
#include "BackupTestSupport.h"

using backuptest::readAll;

// Checks two separate things: the exact bytes CProject::WriteRestoreLog puts into a log file, and
// what MarkChangedControllersNotCommissioned does to controller states and change marks. The
// second uses a fixture with one network and one subnet; its test sets states and marks straight
// in the tables, calls the method once and reads the tables again.
TEST(RestoreLog, LinesAreWrittenAsTheyAreWithCrLf)
{
    const QString path = platform::logFilePath("x.log");
    QFile::remove(path);
    CProject::WriteRestoreLog("a %d %s b", "x.log");
    CProject::WriteRestoreLog("", "x.log");
    EXPECT_EQ(readAll(path), QByteArray("a %d %s b\r\n\r\n"));

    for (const char* refused : {"../x.log", "sub/x.log", ""})
        CProject::WriteRestoreLog("outside", refused);
    EXPECT_FALSE(QFile::exists(QFileInfo(platform::logDirectory()).dir().filePath("x.log")));
    EXPECT_EQ(readAll(path), QByteArray("a %d %s b\r\n\r\n"));
}

// The helpers read and write the project database, not the controller objects, so the checks see
// what was stored. The subnet number 2 given in SetUp is repeated as a literal in the helpers and
// in the test's SQL, and must change in all of them together.
class MarkChangedTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 1193046, 3);
        m_subnet = modeltest::AddSubnet(*m_network, 2, "FLOOR 1");
    }
    CCorvexProjectDatabase* Db() { return Current()->ProjectDatabase(); }
    int Id() const { return m_network->GetNetworkID(); }
    // Gives the new controller's node number, or 0 when it could not be added.
    int Add(const QString& name, int type, int state)
    {
        CController* controller = modeltest::AddController(*m_subnet, name, type);
        if (!controller)
            return 0;
        Db()->SetControllerConfigState(Id(), 2, controller->GetNodeID(), std::uint8_t(state));
        return controller->GetNodeID();
    }
    int State(int node) { return Db()->GetControllerConfigState(Id(), 2, std::uint8_t(node)); }
    // The table name goes in by arg because SQL cannot bind an identifier; the numbers are bound.
    // There is no filter on the subnet, which is enough while the network has only one.
    int Changed(const char* table, int node)
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Network_ID\" = ? AND \"Controller_ID\" = ? AND "
                                    "\"ChangedOrNot\" = 1")
                         .arg(table),
                     {Id(), node})
            .toInt();
    }
    // The total to hold against Changed: when both are equal, every row of the controller is
    // marked.
    int Rows(const char* table, int node)
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Network_ID\" = ? AND \"Controller_ID\" = ?").arg(table),
                     {Id(), node})
            .toInt();
    }
    // What a repair does to a controller: its file variables changed.
    void ChangeFVs(int node)
    {
        Db()->ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 1 WHERE \"Network_ID\" = ? "
                         "AND \"Controller_ID\" = ?",
                         {Id(), node});
    }

    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
};

TEST_F(MarkChangedTest, ChangedControllersAreNoLongerCommissioned)
{
    // State 2 is commissioned and 0 is not; the call is expected to turn 2 into 1 where something
    // changed.
    const int commissioned = Add("HMR_ON", 5, 2);
    const int notCommissioned = Add("HMR_OFF", 5, 0);
    const int untouched = Add("HMR_SAME", 5, 2);
    // The operator display and the VN36B as rows of their own, each with images.
    const int display = 90;
    modeltest::AddControllerRow(*Db(), Id(), 2, display, "KP_1", 35, 2);
    modeltest::AddControllerRow(*Db(), Id(), 2, 100, "VN36B_1", 43, 2);
    for (const auto& [node, type] : {std::pair{display, 35}, std::pair{100, 43}})
        for (const char* name : {"nciOne", "nciTwo"}) {
            Db()->ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                             "\"Controller_Type\", \"NVName\") VALUES (?, 2, ?, ?, ?)",
                             {Id(), node, type, name});
            Db()->ExecuteSQL("INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", "
                             "\"Controller_ID\", \"Controller_Type_ID\", \"FileVarName\") VALUES (?, 2, ?, ?, ?)",
                             {Id(), node, type, name});
        }
    // Clears all marks first, so that only the ones set below count. It has to stay after the
    // inserts and before ChangeFVs, or untouched could carry a mark, or the wanted marks would be
    // lost.
    Db()->ExecuteSQL("UPDATE \"Config_NV\" SET \"ChangedOrNot\" = 0");
    Db()->ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 0");
    for (int node : {commissioned, notCommissioned})
        ChangeFVs(node);
    // The display and the VN36B with one changed NV each.
    Db()->ExecuteSQL("UPDATE \"Config_NV\" SET \"ChangedOrNot\" = 1 WHERE \"NVName\" = 'nciOne'");

    // The 1 is the result of success, not a count: two controllers, commissioned and display, lose
    // their state here.
    EXPECT_EQ(Current()->MarkChangedControllersNotCommissioned(), 1);
    EXPECT_EQ(State(commissioned), 1);
    // Its file variables changed too, but a state of 0 is not raised to 1.
    EXPECT_EQ(State(notCommissioned), 0);
    EXPECT_EQ(State(untouched), 2);
    EXPECT_EQ(State(100), 2) << "the VN36B keeps its state";
    EXPECT_EQ(State(display), 1);
    // Only nciOne was marked before the call, and no file variable of the display, so equality
    // shows that the call marked the rest in both tables.
    EXPECT_EQ(Changed("Config_NV", display), Rows("Config_NV", display));
    EXPECT_EQ(Changed("Controller_File_Variable_Data", display), Rows("Controller_File_Variable_Data", display));
    EXPECT_EQ(Changed("Config_NV", commissioned), 0) << "only the display gets everything marked";
}
