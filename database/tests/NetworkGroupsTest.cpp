// Network groups of points: write, read grouped by controller, list, alias refresh and deletions.
#include "CCorvexGenericDatabase.h"
#include "ProjectFixture.h"
#include "GenericPoints.h"

namespace {

constexpr int kFcu = 10; // shipped catalogue with aliased fields

// Provides two controllers of the same type in network 1, FCU_A at subnet 1, number 3, and FCU_B
// at subnet 2, number 4. They differ in name and address, so a mix-up between them shows in the
// results, while their aliases come from the same catalogue.
class NetworkGroups : public ProjectDb {
protected:
    void SetUp() override
    {
        ProjectDb::SetUp();
        ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues));
        addController(1, 1, 3, "FCU_A", "000102030405", kFcu);
        addController(1, 2, 4, "FCU_B", "0A0B0C0D0E0F", kFcu);
    }

    // The default condition 1 is true for every row and counts the whole table. Values for
    // question marks in the condition go into binds in order.
    int rows(const QString& where = "1", const QVariantList& binds = {})
    {
        return count("SELECT COUNT(*) FROM \"Network_Group_Details\" WHERE " + where, binds);
    }

    // Reads from network 1. The result code is checked here, with 0 expected for a group that has
    // no rows; an EXPECT is used because the function must return its vector.
    std::vector<CNetworkGroupController> read(const QString& group, int expectedResult = 1)
    {
        std::vector<CNetworkGroupController> controllers;
        EXPECT_EQ(db.ReadNetworkGroupDetails(1, group, controllers), expectedResult);
        return controllers;
    }

    void TearDown() override
    {
        // The folder setting is reset while the temporary folder still exists, so later code is
        // not left pointing into a directory that goes away with the fixture.
        SetGenericDatabaseFolder({});
        ProjectDb::TearDown();
    }

    // Declared before catalogue, so the folder object is destroyed after it.
    testsupport::TempDir catalogues;
    CCorvexGenericDatabase catalogue;
};

// Points are collected into one controller entry only while the controller stays the same from row
// to row. The order A, A, A, B, B, A gives three entries with 3, 2 and 1 points, and FCU_A appears
// twice; merging them would lose the order the points were written in.
TEST_F(NetworkGroups, WrittenPointsReadBackGroupedByRunsOfController)
{
    // A point is given as controller name, slash and field alias. The apostrophe in the group name
    // checks that it does not end a quoted SQL text.
    ASSERT_EQ(db.WriteNetworkGroupDetails(1, "Zone's temps",
                                          {"FCU_A/FCU Space Temp", "FCU_A/Occupied Cooling", "FCU_A/Standby Cooling",
                                           "FCU_B/FCU Space Temp", "FCU_B/Occupied Heating", "FCU_A/FCU Remote Temp"}),
              1);
    auto controllers = read("Zone's temps");
    ASSERT_EQ(controllers.size(), 3u);
    EXPECT_EQ(controllers[0].Controller_Name, "FCU_A");
    EXPECT_EQ(controllers[0].Points.size(), 3u);
    EXPECT_EQ(controllers[1].Controller_Name, "FCU_B");
    EXPECT_EQ(controllers[1].Subnet_ID, 2);
    EXPECT_EQ(controllers[1].Controller_ID, 4);
    EXPECT_EQ(controllers[1].Neuron_ID, "0A0B0C0D0E0F");
    EXPECT_EQ(controllers[1].Controller_Type, kFcu);
    EXPECT_EQ(controllers[1].Points.size(), 2u);
    EXPECT_EQ(controllers[2].Controller_Name, "FCU_A");
    EXPECT_EQ(controllers[2].Points.size(), 1u);

    const CNetworkGroupPoint& space = controllers[0].Points[0];
    EXPECT_EQ(space.NV_Name, "nvoSpaceTemp");
    EXPECT_EQ(space.NV_Index, 6);
    EXPECT_EQ(space.Field_Name, "SpaceTemp");
    EXPECT_EQ(space.FieldAliasName, "FCU Space Temp");
    EXPECT_FLOAT_EQ(space.LowLimit, -10.0f);
    EXPECT_FLOAT_EQ(space.HighLimit, 50.0f);
    EXPECT_EQ(space.Config, 0);
    // The display unit is the low byte of the engineering unit, whatever the upper bits hold.
    EXPECT_EQ(space.DisplayUnits, space.Engg_Units & 0xFF);
    const CNetworkGroupPoint& cooling = controllers[0].Points[1];
    EXPECT_EQ(cooling.NV_Name, "nciSetpoints");
    EXPECT_EQ(cooling.Field_Name, "occupied_cool");
    // The nci variable is marked as configuration with 1, while the nvo variable above has 0.
    EXPECT_EQ(cooling.Config, 1);
}

// Writing still returns 1 when a name cannot be resolved. An unknown controller gets number 0; a
// known controller with an unknown alias keeps its number 3 and the alias text, but the field name
// stays empty. In both cases the unit is 95.
TEST_F(NetworkGroups, UnknownControllerOrAliasIsStoredWithEmptyValues)
{
    ASSERT_EQ(db.WriteNetworkGroupDetails(1, "G", {"NOBODY/FCU Space Temp", "FCU_A/No such alias"}), 1);
    EXPECT_EQ(rows(R"("Controller_Name" = 'NOBODY' AND "Controller_ID" = 0 AND "NV_Name" = '' AND "Engg_Units" = 95)"), 1);
    EXPECT_EQ(rows(R"("Controller_Name" = 'FCU_A' AND "Controller_ID" = 3 AND "Field_Name" = '' AND "Engg_Units" = 95
                      AND "FieldAliasName" = 'No such alias')"),
              1);
}

TEST_F(NetworkGroups, EmptyRowAliasIsTakenFromTheCatalogue)
{
    // Inserted directly because the statement can leave out the alias, which the normal write
    // takes from its input. Reading then has to find the alias through the NV and field name.
    db.ExecuteSQL(R"(INSERT INTO "Network_Group_Details" ("Network_ID", "Network_Group_Name", "Controller_ID",
                     "Subnet_ID", "Controller_Name", "NV_Name", "Field_Name") VALUES (1, 'G', 3, 1, 'FCU_A',
                     'nciSetpoints', 'standby_heat'))");
    auto controllers = read("G");
    ASSERT_EQ(controllers.size(), 1u);
    ASSERT_EQ(controllers[0].Points.size(), 1u);
    EXPECT_EQ(controllers[0].Points[0].FieldAliasName, "Standby Heating");
    read("No group", 0);
}

// Group B is written twice and before A, yet the list shows it once and after A. Group C belongs
// to network 2 and is left out. Names are added behind what the caller's list already holds, so a
// caller wanting a fresh list must clear it first.
TEST_F(NetworkGroups, NamesAreListedOnceInAscendingOrder)
{
    db.WriteNetworkGroupDetails(1, "B", {"FCU_A/FCU Space Temp"});
    db.WriteNetworkGroupDetails(1, "A", {"FCU_A/FCU Space Temp"});
    db.WriteNetworkGroupDetails(1, "B", {"FCU_B/FCU Space Temp"});
    db.WriteNetworkGroupDetails(2, "C", {"FCU_B/FCU Space Temp"});
    QStringList names{"kept"};
    ASSERT_EQ(db.ReadNetworkGroupNames(1, names), 1);
    EXPECT_EQ(names, QStringList({"kept", "A", "B"}));
    EXPECT_EQ(db.ReadNetworkGroupNames(7, names), 0);
}

TEST_F(NetworkGroups, AliasRefreshSkipsFieldsTheCatalogueLacks)
{
    db.WriteNetworkGroupDetails(1, "G", {"FCU_A/FCU Space Temp", "FCU_B/Occupied Cooling"});
    // Spoils every alias first, so a correct value afterwards can only come from the refresh.
    db.ExecuteSQL(R"(UPDATE "Network_Group_Details" SET "FieldAliasName" = 'renamed')");
    // A row of a field the catalogue does not have, sorted after a row whose field it has.
    db.ExecuteSQL(R"(INSERT INTO "Network_Group_Details" ("Network_ID", "Network_Group_Name", "Controller_ID",
                     "Subnet_ID", "Controller_Name", "NV_Name", "Field_Name", "FieldAliasName")
                     VALUES (1, 'G', 4, 2, 'FCU_B', 'nvoGone', 'gone', 'mine'))");
    // The refresh succeeds although one row has no match. That row must keep 'mine'; carrying the
    // alias found for the preceding row over to it would show up in the counts below.
    ASSERT_EQ(db.UpdatePointGroupAliasName(), 1);
    EXPECT_EQ(rows(R"("FieldAliasName" = 'FCU Space Temp')"), 1);
    EXPECT_EQ(rows(R"("FieldAliasName" = 'Occupied Cooling')"), 1);
    EXPECT_EQ(rows(R"("FieldAliasName" = 'mine')"), 1);
}

// Starts with five rows: two in the quoted group, two in Other of network 1, one in Other of
// network 2. Deleting the quoted group leaves three, and removing FCU_A from network 1 leaves two.
TEST_F(NetworkGroups, DeletionsByGroupAndByController)
{
    // Holds both kinds of quote, so the name reaches the delete and the count intact only if it is
    // not cut short by SQL quoting.
    const QString quoted = "O'Brien's \"points\"";
    db.WriteNetworkGroupDetails(1, quoted, {"FCU_A/FCU Space Temp", "FCU_B/FCU Space Temp"});
    db.WriteNetworkGroupDetails(1, "Other", {"FCU_A/FCU Space Temp", "FCU_B/FCU Space Temp"});
    db.WriteNetworkGroupDetails(2, "Other", {"FCU_A/FCU Space Temp"});
    EXPECT_EQ(read(quoted).size(), 2u);

    EXPECT_EQ(db.DeleteNetworkGroupDetails(1, quoted), 1);
    EXPECT_EQ(rows(R"("Network_Group_Name" = ?)", {quoted}), 0);
    EXPECT_EQ(rows(), 3);

    // The arguments are network, subnet and controller number. The deletion covers the groups of
    // that network, so FCU_B's row remains there.
    EXPECT_EQ(db.Delete_If_Present_In_NetworkGroup(1, 1, 3), 1);
    EXPECT_EQ(rows(R"("Network_ID" = 1)"), 1);
    EXPECT_EQ(rows(R"("Network_ID" = 2)"), 1); // another network: untouched
    // Finding nothing to delete counts as success, and the two remaining rows stay.
    EXPECT_EQ(db.Delete_If_Present_In_NetworkGroup(1, 9, 9), 1);
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

} // namespace
