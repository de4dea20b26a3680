// Adding a controller with its dependent rows, editing and removing it, and the controller-number pool.
#include "CCorvexGenericDatabase.h"
#include "CDBException.h"
#include "OpenProjectFixture.h"

#include <QFile>
#include <QFileInfo>
#include "GenericPoints.h"

namespace {

// Builds a controller of network 1, subnet 2. The state fields differ from one another so that a
// mixed-up column shows on reading back, and TimeBase is 0 so that a stored 1 must come from the
// database code. The default Neuron ID is the same for each record, so an edit that uses it again
// leaves the ID unchanged.
ControllerData Record(int node, const QString& name, int type, const QString& neuronId = "000000000000")
{
    ControllerData c;
    c.Network_ID = 1;
    c.Subnet_ID = 2;
    c.Controller_ID = static_cast<unsigned char>(node);
    c.Controller_Name = name;
    c.Neuron_ID = neuronId;
    c.Controller_Type = type;
    c.Config_State = 1;
    c.Last_UpdatedTime = 7;
    c.Network_State = 3;
    c.ModelType = 2;
    c.TimeBase = 0;
    return c;
}

// An open project with network 1 and catalogues that hold generic points, set up on top of the
// base fixture and taken down before it.
class AddingControllers : public OpenProject {
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues));
        AddNetwork(1);
    }
    void TearDown() override
    {
        // The folder is set through a free function and would outlast the fixture, leaving the
        // next test to look in this one's temporary folder.
        SetGenericDatabaseFolder({});
        OpenProject::TearDown();
    }
    testsupport::TempDir catalogues;

    // Rows of the controller in every table that keeps rows per controller.
    std::map<QString, int> RowsOf(int node)
    {
        // Only tables with at least one row get an entry, so an empty map means no trace of the
        // controller, and comparing whole maps also proves the other tables empty. Reading an
        // absent table with [] yields 0.
        std::map<QString, int> rows;
        // The key columns are spelt differently from table to table, hence a condition for each. A
        // table left out here would escape the roll-back checks that rely on this map.
        const std::pair<const char*, const char*> tables[] = {
            {"Controllers", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
            {"Controller_Address", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
            {"Config_NV", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
            {"Bound_NV", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
            {"Controller_File_Variable_Data", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
            {"HMRSchedule", "\"NetworkID\" = 1 AND \"HMRSubnetID\" = 2 AND \"HMRControllerID\" = ?"},
            {"HMRDlc", "\"NetworkID\" = 1 AND \"HMRSubnetID\" = 2 AND \"HMRControllerID\" = ?"},
            {"HMRAlarms", "\"NetworkID\" = 1 AND \"HMRSubnetID\" = 2 AND \"HMRControllerID\" = ?"},
            {"HMRGeneralPoll", "\"NetworkID\" = 1 AND \"SubnetID\" = 2 AND \"ControllerID\" = ?"},
            {"HMRLocalPoints", "\"NetworkID\" = 1 AND \"SubnetID\" = 2 AND \"ControllerID\" = ?"},
            {"HMRRemotePoints", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
            {"Sensors", "\"NetworkID\" = 1 AND \"SubnetID\" = 2 AND \"ControllerID\" = ?"},
            {"Objects", "\"Network_ID\" = 1 AND \"Subnet_ID\" = 2 AND \"Controller_ID\" = ?"},
        };
        for (const auto& [table, where] : tables) {
            int n = Count(table, where, {node});
            if (n)
                rows[table] = n;
        }
        return rows;
    }

    // Not used by name in the tests: constructing it points the global m_pDLLGenDbsPtr at this
    // object.
    CCorvexGenericDatabase catalogue;
};

TEST_F(AddingControllers, BuildingManagerComesWithEveryDependentRow)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(10, "HMR", 5)), 1);
    auto rows = RowsOf(10);
    EXPECT_EQ(rows["Controllers"], 1);
    EXPECT_EQ(rows["Controller_Address"], 15);
    // Name and version, the send and receive times, the eight inputs' calibration offsets, the six
    // loops' set points of either kind, the clock.
    EXPECT_EQ(rows["Config_NV"], 26);
    // The configuration's file variables of files 1 and 8 (the logs stay on the device).
    EXPECT_EQ(rows["Controller_File_Variable_Data"], 50);
    EXPECT_EQ(rows["HMRSchedule"], 20);
    EXPECT_EQ(rows["HMRDlc"], 20);
    EXPECT_EQ(rows["HMRAlarms"], 20);
    EXPECT_EQ(rows["HMRGeneralPoll"], 50);
    EXPECT_GT(rows["HMRLocalPoints"], 0);
    // One row per usage of the catalogue's template.
    EXPECT_EQ(rows["HMRRemotePoints"], 172);
    EXPECT_GT(rows["Sensors"], 0);
    // 2 to 21 are twenty numbers, so together with the 20 rows counted above this covers every
    // alarm row of the controller.
    EXPECT_EQ(Count("HMRAlarms", "\"HMRControllerID\" = 10 AND \"AlramNo\" BETWEEN 2 AND 21 AND \"ContSubnetID\" = 0 "
                                 "AND \"ContControllerID\" = 0 AND \"HMRName\" = 'HMR'"),
              20);

    // The empty name and the TimeBase of 0 cannot pass for stored values: HMR and 1 have to come
    // from the row.
    ControllerData read = Record(10, "", 0);
    ASSERT_EQ(db.Get_controller(read), 1);
    EXPECT_EQ(read.Controller_Name, "HMR");
    EXPECT_EQ(read.TimeBase, 1);
    EXPECT_EQ(read.Last_UpdatedTime, 7);
    EXPECT_EQ(read.Network_State, 3);
    EXPECT_EQ(read.ModelType, 2);
    EXPECT_EQ(Value("SELECT \"VN31\" FROM \"Controllers\" WHERE \"Controller_ID\" = 10").toInt(), 0);

    // A fan-coil unit (a VN31 type) with bound NVs in its catalogue.
    ASSERT_EQ(db.Add_controller_to_database(Record(11, "FCU", 10)), 1);
    EXPECT_GT(RowsOf(11)["Bound_NV"], 0);
    EXPECT_EQ(Value("SELECT \"VN31\" FROM \"Controllers\" WHERE \"Controller_ID\" = 11").toInt(), 1);
}

TEST_F(AddingControllers, TypeWithoutRowsGetsItsControllersRowOnly)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(3, "Generic", 255)), 1);
    EXPECT_EQ(RowsOf(3), (std::map<QString, int>{{"Controllers", 1}}));
}

TEST_F(AddingControllers, AFailureHalfWayLeavesNothingOfTheController)
{
    // Sensors are the last rows of a building manager: by then everything else is written.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"Sensors\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger's ABORT undoes only the failing statement. The rows written before it disappear
    // only if the whole addition is rolled back.
    int result = -1;
    // The failure may come back as 0 or as an exception; both count as refused, since the test is
    // about what is left behind.
    try {
        result = db.Add_controller_to_database(Record(10, "HMR", 5));
    } catch (const CDBException&) {
        result = 0;
    }
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(RowsOf(10).empty());
    EXPECT_EQ(db.TransactionDepth(), 0);

    // A type without a catalogue fails at its first dependent step.
    EXPECT_EQ(db.Add_controller_to_database(Record(12, "Unknown", 199)), 0);
    EXPECT_TRUE(RowsOf(12).empty());
}

TEST_F(AddingControllers, RenameIsCarriedIntoGeneralPollAndRemotePointsOfItsNetwork)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(10, "HMR", 5)), 1);
    ASSERT_EQ(db.Add_controller_to_database(Record(20, "O'Hara", 255)), 1);
    int index = -1;
    // This call leaves O'Hara in one general poll row, which gives the rename a reference to
    // carry. The apostrophe in the old and the new name shows that both reach SQL properly quoted
    // or bound.
    ASSERT_EQ(db.FetchGPIndexFromGPTable(1, 2, 10, "O'Hara", "nvoSpaceTemp", "SpaceTemp", index), 1);
    db.ExecuteSQL("UPDATE \"HMRRemotePoints\" SET \"Remote_Controller_Name\" = 'O''Hara' WHERE \"Controller_ID\" = 10");
    // Another network's controller of the same name keeps its references.
    db.ExecuteSQL("INSERT INTO \"HMRGeneralPoll\" (\"NetworkID\", \"SubnetID\", \"ControllerID\", \"ControllerName\") "
                  "VALUES (2, 2, 10, 'O''Hara')");

    ControllerData renamed = Record(20, "D'Arcy", 255);
    ASSERT_EQ(db.Edit_controller_in_database(renamed), 1);
    EXPECT_EQ(Count("HMRGeneralPoll", "\"NetworkID\" = 1 AND \"ControllerName\" = 'D''Arcy'"), 1);
    // Each remote point of controller 10 was given the old name above, so the number renamed must
    // equal the number of its rows.
    EXPECT_EQ(Count("HMRRemotePoints", "\"Remote_Controller_Name\" = 'D''Arcy'"),
              Count("HMRRemotePoints", "\"Controller_ID\" = 10"));
    EXPECT_EQ(Count("HMRGeneralPoll", "\"NetworkID\" = 2 AND \"ControllerName\" = 'O''Hara'"), 1);
    EXPECT_EQ(Count("Controllers", "\"Controller_Name\" = 'D''Arcy'"), 1);
    // The same name, and an unknown node.
    EXPECT_EQ(db.Edit_controller_in_database(renamed), 1);
    // The repeated edit above changes nothing and still answers 1, unlike CRecordSet::Update,
    // which answers false in that case. Only a node without a row gives 0 here.
    EXPECT_EQ(db.Edit_controller_in_database(Record(99, "X", 255)), 0);
}

TEST_F(AddingControllers, FailedRenameKeepsEveryOldName)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(10, "HMR", 5)), 1);
    ASSERT_EQ(db.Add_controller_to_database(Record(20, "VAV", 255)), 1);
    int index = -1;
    ASSERT_EQ(db.FetchGPIndexFromGPTable(1, 2, 10, "VAV", "nvoSpaceTemp", "SpaceTemp", index), 1);
    // The trigger fires once per updated row, so a remote point with the old name must exist for
    // the rename to run into it.
    db.ExecuteSQL("INSERT INTO \"HMRRemotePoints\" (\"Network_ID\", \"Remote_Controller_Name\") VALUES (1, 'VAV')");
    // The second cascade fails after the first has run.
    db.ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE UPDATE OF \"Remote_Controller_Name\" ON \"HMRRemotePoints\" BEGIN "
                  "SELECT RAISE(ABORT, 'locked'); END");

    // When the trigger refuses, the general poll already has the new name. The roll-back must
    // bring VAV back there, not just keep it in Controllers, and the failure is told in a single
    // message.
    EXPECT_EQ(db.Edit_controller_in_database(Record(20, "VAV-new", 255)), 0);
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(Count("HMRGeneralPoll", "\"ControllerName\" = 'VAV'"), 1);
    EXPECT_EQ(Count("Controllers", "\"Controller_Name\" = 'VAV'"), 1);
    EXPECT_EQ(db.TransactionDepth(), 0);
}

TEST_F(AddingControllers, NewNeuronIdMarksValuesChangedAndSetsTheTimeBase)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(10, "HMR", 5)), 1);
    // Clears the marks that adding may have left, so that a 1 seen later can only come from an
    // edit.
    db.ExecuteSQL("UPDATE \"Config_NV\" SET \"ChangedOrNot\" = 0");
    db.ExecuteSQL("UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 0");
    db.ExecuteSQL("UPDATE \"Controllers\" SET \"TimeBase\" = 0");

    ControllerData sameId = Record(10, "HMR", 5);
    sameId.Config_State = 2;
    ASSERT_EQ(db.Edit_controller_in_database(sameId), 1);
    EXPECT_EQ(Count("Config_NV", "\"ChangedOrNot\" = 1"), 0);
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\"").toInt(), 2);

    // A Neuron ID belongs to a single chip, so a new one means another device, which has not been
    // given the stored values. Every value is marked changed, shown by finding none still at 0,
    // and TimeBase becomes 1 although the record passes 0.
    ASSERT_EQ(db.Edit_controller_in_database(Record(10, "HMR", 5, "0102030405AB")), 1);
    EXPECT_EQ(Count("Config_NV", "\"ChangedOrNot\" = 0"), 0);
    EXPECT_EQ(Count("Controller_File_Variable_Data", "\"ChangedOrNot\" = 0"), 0);
    EXPECT_EQ(Value("SELECT \"TimeBase\" FROM \"Controllers\"").toInt(), 1);
    EXPECT_EQ(Value("SELECT \"Neuron_ID\" FROM \"Controllers\"").toString(), "0102030405AB");
}

TEST_F(AddingControllers, DeleteRemovesTheControllersRowOnly)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(10, "HMR", 5)), 1);
    EXPECT_EQ(db.Delete_controller_from_database(1, 2, 10), 1);
    EXPECT_EQ(Count("Controllers"), 0);
    // The dependent rows outlive the controller: its 50 general poll rows are still there, so
    // whoever wants them gone has to remove them separately. A second delete finds no row and
    // answers 0.
    EXPECT_EQ(Count("HMRGeneralPoll"), 50);
    EXPECT_EQ(db.Delete_controller_from_database(1, 2, 10), 0);
}

TEST_F(AddingControllers, NumbersAreFreshUpTo120ThenReleasedOnesInReleaseOrder)
{
    // The subnet's pool row must exist before a number is asked for or released; without it both
    // calls throw, as the end of the test shows.
    db.AddEntryInUniqContIDTable(1, 2);
    int network = 1;
    unsigned char subnet = 2;
    unsigned char number = 0;
    for (int expected = 1; expected <= 120; ++expected) {
        db.GetUniqueControllerID(network, subnet, number);
        ASSERT_EQ(number, expected);
    }
    // After 120 the counter goes to 0, meaning that no fresh number is left. From then on only
    // released numbers are given; when there are none, the call returns normally and leaves number
    // as it was, here 200.
    EXPECT_EQ(Value("SELECT \"NextConID\" FROM \"UniqueContrID\"").toInt(), 0);
    number = 200;
    db.GetUniqueControllerID(network, subnet, number);
    EXPECT_EQ(number, 200);

    db.AddDeletedContIDs(1, 2, 7);
    db.AddDeletedContIDs(1, 2, 124);
    db.AddDeletedContIDs(1, 2, 125);
    db.AddDeletedContIDs(1, 2, 3);
    // Released numbers are kept as characters, each followed by a bar. 124 is the code of the bar
    // itself, so it is stored as 0x80 and turned back into 124 when given out. 125 is not taken
    // into the list at all.
    EXPECT_EQ(Value("SELECT \"Deleted\" FROM \"UniqueContrID\"").toString(),
              QString() + QChar(7) + "|" + QChar(0x80) + "|" + QChar(3) + "|");
    for (int expected : {7, 124, 3}) {
        db.GetUniqueControllerID(network, subnet, number);
        EXPECT_EQ(number, expected);
    }
    EXPECT_EQ(Value("SELECT \"Deleted\" FROM \"UniqueContrID\"").toString(), "");
    number = 0;
    db.GetUniqueControllerID(network, subnet, number);
    EXPECT_EQ(number, 0);

    // A subnet without its pool row is an error of the project.
    unsigned char other = 9;
    EXPECT_THROW(db.GetUniqueControllerID(network, other, number), CDBException);
    EXPECT_THROW(db.AddDeletedContIDs(1, 9, 4), CDBException);
}

TEST_F(AddingControllers, NumbersTheSubnetsControllersHoldArePassedOver)
{
    db.AddEntryInUniqContIDTable(1, 2);
    AddController(1, 2, 1, "One", 3);
    AddController(1, 2, 7, "Seven", 3);
    AddController(1, 3, 2, "Elsewhere", 3);
    int network = 1;
    unsigned char subnet = 2;
    unsigned char number = 0;
    // The counter starts at 1, finds it held, gives 2 and then stands at 3.
    db.GetUniqueControllerID(network, subnet, number);
    EXPECT_EQ(number, 2) << "1 is held; 2 is held only in another subnet";
    EXPECT_EQ(Value("SELECT \"NextConID\" FROM \"UniqueContrID\"").toInt(), 3);

    // Marks the fresh numbers as used up, to reach the released ones. 7 is first in the list but
    // held by a controller, so it is dropped and 5 is given; afterwards both are gone from the
    // list.
    db.ExecuteSQL("UPDATE \"UniqueContrID\" SET \"NextConID\" = 0");
    db.AddDeletedContIDs(1, 2, 7);
    db.AddDeletedContIDs(1, 2, 5);
    db.GetUniqueControllerID(network, subnet, number);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(Value("SELECT \"Deleted\" FROM \"UniqueContrID\"").toString(), "");
}

TEST_F(AddingControllers, ANumberGivenAgainIsNoLongerReleased)
{
    db.AddEntryInUniqContIDTable(1, 2);
    for (unsigned char number : {7, 124, 3})
        db.AddDeletedContIDs(1, 2, number);
    // 124 has to be found in its stored form, 0x80. Removing 9, which is not in the list, changes
    // nothing and is no error.
    db.RemoveDeletedContID(1, 2, 124);
    db.RemoveDeletedContID(1, 2, 9);
    EXPECT_EQ(Value("SELECT \"Deleted\" FROM \"UniqueContrID\"").toString(), QString() + QChar(7) + "|" + QChar(3) + "|");
    EXPECT_THROW(db.RemoveDeletedContID(1, 9, 4), CDBException);
}

TEST_F(AddingControllers, RepairDropsReleasedNumbersAbove120)
{
    db.AddEntryInUniqContIDTable(1, 2);
    db.AddEntryInUniqContIDTable(1, 3);
    db.AddDeletedContIDs(1, 2, 130);
    db.AddDeletedContIDs(1, 2, 5);
    db.AddDeletedContIDs(1, 2, 124);
    db.AddDeletedContIDs(1, 3, 9);
    // Each subnet's list is repaired on its own: subnet 2 loses 130 and 124 and keeps 5, subnet 3
    // keeps its 9.
    EXPECT_EQ(db.RepairDeletedControllerIDInUniqueContIDTable(0), 1);
    EXPECT_EQ(Value("SELECT \"Deleted\" FROM \"UniqueContrID\" WHERE \"Subnet_ID\" = 2").toString(),
              QString() + QChar(5) + "|");
    EXPECT_EQ(Value("SELECT \"Deleted\" FROM \"UniqueContrID\" WHERE \"Subnet_ID\" = 3").toString(),
              QString() + QChar(9) + "|");

    AddController(1, 2, 121, "High", 3);
    AddController(1, 2, 125, "VN36B", 43);
    AddController(1, 2, 50, "Low", 3);
    QStringList names;
    // 121 is listed and 50 is not; 125 is above 120 too, but its type, 43, is left out. The result
    // tells whether a controller was found: 1 here, 0 for subnet 3.
    EXPECT_EQ(db.GetControllersWithControllerIDGreaterThan120(1, 2, names), 1);
    EXPECT_EQ(names, QStringList({"High"}));
    EXPECT_EQ(db.GetControllersWithControllerIDGreaterThan120(1, 3, names), 0);
}

// The device's own name field in "Object_Name_Table", after the 50 loop names of 18 characters.
TEST_F(AddingControllers, DeviceNameIsWrittenIntoTheObjectNameTable)
{
    ASSERT_EQ(db.Add_controller_to_database(Record(30, "AHU-North", 30)), 1);
    EXPECT_EQ(db.UpdateDeviceNameInDatabase(Record(30, "AHU-North", 30)), 1);
    QString image;
    ASSERT_EQ(db.GetFVDataFromProjDbs(1, 2, 30, "Object_Name_Table", image), 1);
    // The image is text with two hex digits per byte: 50 names of 18 bytes make 900 bytes or 1800
    // digits, so the device name starts at digit 1800. AHU-North has 9 characters and so fills 18
    // digits. The zeros before it show that the loop names were not touched.
    EXPECT_EQ(image.mid(1800, 18), QString::fromLatin1(QByteArray("AHU-North").toHex()));
    EXPECT_EQ(image.left(1800), QString(1800, '0'));
    // A controller without the FV: the failure is reported.
    EXPECT_EQ(db.UpdateDeviceNameInDatabase(Record(31, "Other", 30)), 0);
}

// The look-ups by node key and by name that controller operations run must use an index.
TEST_F(AddingControllers, NodeAndNameLookupsUseAnIndex)
{
    const char* lookups[] = {
        "\"Controllers\" WHERE \"Controller_ID\" = 1 AND \"Network_ID\" = 1 AND \"Subnet_ID\" = 1",
        "\"Controllers\" WHERE \"Network_ID\" = 1 AND \"Controller_Name\" = 'x'",
        "\"Config_NV\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1 AND \"Controller_ID\" = 1",
        "\"Bound_NV\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1 AND \"Controller_ID\" = 1",
        "\"Controller_File_Variable_Data\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1 AND \"Controller_ID\" = 1",
        "\"Controller_Address\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1 AND \"Controller_ID\" = 1",
        "\"HMRGeneralPoll\" WHERE \"NetworkID\" = 1 AND \"SubnetID\" = 1 AND \"ControllerID\" = 1",
        "\"HMRGeneralPoll\" WHERE \"NetworkID\" = 1 AND \"ControllerName\" = 'x'",
        "\"HMRRemotePoints\" WHERE \"Network_ID\" = 1 AND \"Remote_Controller_Name\" = 'x'",
        "\"HMRSchedule\" WHERE \"NetworkID\" = 1 AND \"ContSubnetID\" = 1 AND \"ContControllerID\" = 1",
        "\"UniqueContrID\" WHERE \"Network_ID\" = 1 AND \"Subnet_ID\" = 1",
    };
    for (const char* lookup : lookups) {
        // Ordering by rowid tempts SQLite to walk the whole table in its stored order and save the
        // sort; the plan has to pick the index all the same.
        QSqlQuery plan = db.Query(QString("EXPLAIN QUERY PLAN SELECT rowid, * FROM %1 ORDER BY rowid").arg(lookup));
        QString steps;
        // Column 3 of the plan is the text of a step. A look-up by rowid alone reads USING INTEGER
        // PRIMARY KEY and would not pass.
        while (plan.next())
            steps += plan.value(3).toString() + "; ";
        EXPECT_TRUE(steps.contains("USING INDEX")) << lookup << " -> " << steps.toStdString();
    }
}

} // namespace
