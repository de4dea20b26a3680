/*
 * Checks the ways to find and list controllers in the project database: by address, by name, by
 * Neuron ID, by type and by state. The fixture stores network 3, named Main, with two controllers,
 * and tests add others that share a name, number or ID across networks or subnets to show where a
 * lookup must stop. What 0 or 1 means varies between the calls, and some lookups report a miss
 * only by leaving the caller's data unchanged.
 */
#include "ProjectFixture.h"

namespace {

// Controller 1 is type 5 in state 2 and controller 2 is type 23 in state 1. The tests count on
// these values and on the insertion order, which gives the rows ID 1 and 2.
class Controllers : public ProjectDb {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the inserts below need an open db.
        ProjectDb::SetUp();
        NetworkData n;
        n.Network_ID = 3;
        n.Network_Name = "Main";
        ASSERT_EQ(db.Add_nw_to_database(n), 1);
        addController(3, 1, 1, "O'Brien's AHU", "00A0B1C2D3E4", 5, 2);
        addController(3, 1, 2, "VAV-2", "000000000000", 23, 1);
        // The filter names only the controller number, which is enough while this is the one row
        // with number 1.
        db.ExecuteSQL("UPDATE \"Controllers\" SET \"Last_UpdatedTime\" = 7, \"Network_State\" = 3, \"TimeBase\" = 1, "
                      "\"ModelType\" = 4 WHERE \"Controller_ID\" = 1");
    }
};

TEST_F(Controllers, RecordIsReadByNumber)
{
    // The three numbers form the key and the call fills in the rest of the record. A match needs
    // all of them: changing just the subnet to 2 below finds nothing.
    ControllerData c;
    c.Network_ID = 3;
    c.Subnet_ID = 1;
    c.Controller_ID = 1;
    ASSERT_EQ(db.Get_controller(c), 1);
    EXPECT_EQ(c.ID, 1);
    EXPECT_EQ(c.Controller_Name, QString("O'Brien's AHU"));
    EXPECT_EQ(c.Neuron_ID, QString("00A0B1C2D3E4"));
    EXPECT_EQ(c.Controller_Type, 5);
    EXPECT_EQ(c.Config_State, 2);
    EXPECT_EQ(c.Last_UpdatedTime, 7);
    EXPECT_EQ(c.Network_State, 3);
    EXPECT_EQ(c.TimeBase, 1);
    EXPECT_EQ(c.ModelType, 4);
    c.Subnet_ID = 2;
    EXPECT_EQ(db.Get_controller(c), 0);

    QString name;
    EXPECT_EQ(db.GetControllerNameFromID(3, 1, 2, name), 1);
    EXPECT_EQ(name, QString("VAV-2"));
    EXPECT_EQ(db.GetControllerNameFromID(3, 2, 2, name), 0);
    // This key is the row's ID, not its controller number; both happen to be 2 here because the
    // controller was inserted second.
    long key = 0;
    EXPECT_EQ(db.GetControllerIDIndexForGivenNetworkDetails(3, 1, 2, key), 1);
    EXPECT_EQ(key, 2);
    EXPECT_EQ(db.GetControllerIDIndexForGivenNetworkDetails(4, 1, 2, key), 0);
}

// A state other than 1 or 2 is ignored but still answered with 1, so the result does not prove
// that the value was stored.
TEST_F(Controllers, ConfigStateAcceptsOnlyOneAndTwo)
{
    struct Case {
        unsigned char set;
        int result;
        int stored;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 2}, {0, 1, 2}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.set));
        EXPECT_EQ(db.SetControllerConfigState(3, 1, 1, c.set), c.result);
        EXPECT_EQ(db.GetControllerConfigState(3, 1, 1), c.stored);
    }
    EXPECT_EQ(db.SetControllerConfigState(3, 9, 1, 2), 0);
    // For a missing controller 0 is returned, which cannot be mistaken for a stored state of 1 or
    // 2.
    EXPECT_EQ(db.GetControllerConfigState(3, 9, 1), 0);

    // The last case left controller 1 in state 1, as controller 2 already was, so nothing counts
    // as commissioned yet. Setting controller 2 to state 2 moves it to the commissioned list.
    QStringList commissioned, open;
    EXPECT_EQ(db.GetCommisionedControllers(3, commissioned), 0);
    EXPECT_EQ(db.GetNonCommisionedControllers(3, open), 1);
    EXPECT_EQ(open, QStringList({"O'Brien's AHU", "VAV-2"}));
    ASSERT_EQ(db.SetControllerConfigState(3, 1, 2, 2), 1);
    EXPECT_EQ(db.GetCommisionedControllers(3, commissioned), 1);
    EXPECT_EQ(commissioned, QStringList({"VAV-2"}));

    unsigned char model = 0;
    EXPECT_EQ(db.UpdateControllerModelTypeInProjDbs(3, 1, 2, 9), 1);
    EXPECT_EQ(db.ReadControllerModelTypeFromProjDbs(3, 1, 2, model), 1);
    EXPECT_EQ(model, 9);
    EXPECT_EQ(db.UpdateControllerModelTypeInProjDbs(3, 1, 8, 9), 0);
    EXPECT_EQ(db.ReadControllerModelTypeFromProjDbs(3, 1, 8, model), 0);
    // Misses such as controller 8 are answered by the result alone and raise no message.
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// Every lookup by name finds a name with an apostrophe, and none finds a controller of another network.
TEST_F(Controllers, LookupsByName)
{
    const QString name = "O'Brien's AHU";
    // The same name exists in network 4 with number 6 and type 30, so a lookup that ignored the
    // network could return the wrong controller.
    addController(4, 1, 6, name, "00A0B1C2D3E5", 30);

    unsigned char id = 0, type = 0;
    EXPECT_EQ(db.GetControllerIDFromControllerName(3, name, id), 1);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(db.GetControllerTypeFromControllerName(4, name, type), 1);
    EXPECT_EQ(type, 30);
    EXPECT_EQ(db.GetControllerIDFromControllerName(5, name, id), 0);
    // This form takes the network's name and returns the type itself, with 0 for no match.
    EXPECT_EQ(db.GetControllerType(QString("Main"), name), 5);
    EXPECT_EQ(db.GetControllerType(QString("Main"), QString("Nobody")), 0);
    EXPECT_EQ(db.Get_controllerID_in_database(3, 1, name), 1);
    EXPECT_EQ(db.Get_controllerID_in_database(3, 2, name), 0);

    ControllerData details;
    ASSERT_EQ(db.GetControllerDetailsFromName(3, name, details), 1);
    EXPECT_EQ(details.Controller_Name, name);
    EXPECT_EQ(details.ModelType, 4);
    EXPECT_EQ(db.GetControllerDetailsFromName(3, "Nobody", details), 0);

    ControllerData info;
    info.Controller_Name = "caller's text";
    db.GetControllerInfo("Main", name, info);
    EXPECT_EQ(info.ID, 1);
    EXPECT_EQ(info.Neuron_ID, QString("00A0B1C2D3E4"));
    EXPECT_EQ(info.Controller_Name, QString("caller's text")) << "the name is not filled";
    // There is no result to test, so a miss can only be seen by the record keeping its contents,
    // here ID 55.
    ControllerData untouched;
    untouched.ID = 55;
    db.GetControllerInfo("Main", "Nobody", untouched);
    EXPECT_EQ(untouched.ID, 55);

    ControllerData key;
    key.Network_ID = 3;
    key.Subnet_ID = 1;
    key.Controller_Name = name;
    EXPECT_EQ(db.Get_Controller_Key(key), 1);
    EXPECT_EQ(key.ID, 1);
    // The result is 1 for a miss too, and the ID keeps its old value. A caller has to preset the
    // ID and compare it to learn whether the name was found.
    key.ID = 41;
    key.Controller_Name = "Nobody";
    EXPECT_EQ(db.Get_Controller_Key(key), 1);
    EXPECT_EQ(key.ID, 41);
}

TEST_F(Controllers, LookupByNeuronIdIgnoresCaseWithinTheNetwork)
{
    ControllerData c;
    c.Network_ID = 3;
    c.Neuron_ID = "00a0b1c2d3e4";
    ASSERT_EQ(db.Get_controllerDetailsByNeuronID(c), 1);
    EXPECT_EQ(c.Controller_ID, 1);
    EXPECT_EQ(c.Controller_Name, QString("O'Brien's AHU"));
    EXPECT_EQ(c.Network_ID, 3);
    c.Network_ID = 4;
    EXPECT_EQ(db.Get_controllerDetailsByNeuronID(c), 0);
}

// The result is 1 when the ID may be used and 0 when another controller holds it. The project as a
// whole is searched, and a controller counts as itself only if both name and network match.
TEST_F(Controllers, DuplicateNeuronIdAcrossTheProject)
{
    addController(4, 1, 1, "Other net", "000000000000");
    addController(4, 1, 2, "Unassigned", "000000000000");
    struct Case {
        const char* neuronId;
        const char* name;
        int network;
        int unique;
    } cases[] = {
        {"00a0b1c2d3e4", "New one", 3, 0},        // held by another controller, other case
        {"00a0b1c2d3e4", "New one", 4, 0},        // held in another network of the project
        {"00A0B1C2D3E4", "O'Brien's AHU", 3, 1},  // its own stored id
        {"00A0B1C2D3E4", "O'Brien's AHU", 4, 0},  // same name, other network: not itself
        {"000000000000", "New one", 3, 1},        // unassigned is never a duplicate
        {"0011223344ff", "New one", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.neuronId) + " " + c.name);
        EXPECT_EQ(db.CheckDuplicateNeuronID(c.neuronId, c.name, c.network), c.unique);
    }
    // With no controllers stored, an ID that was refused above becomes free.
    db.ExecuteSQL("DELETE FROM \"Controllers\"");
    EXPECT_EQ(db.CheckDuplicateNeuronID("00a0b1c2d3e4", "x", 3), 1);
}

TEST_F(Controllers, NodeMapKeepsEqualNumbersOfDifferentSubnets)
{
    addController(3, 2, 1, "Same number", "0000000000AA");
    addController(4, 1, 9, "Other network", "0000000000BB");
    // The result arrives in NodeNeuronIDMap rather than through a parameter, so an entry left from
    // an earlier call must be gone after the next one.
    NodeNeuronIDMap[{7, 7}] = "stale";
    ASSERT_EQ(db.GetSubnetNodeIdsAndNeuronIds(3), 1);
    // Keys are subnet and controller number, which keeps {1, 1} and {2, 1} apart. VAV-2 is missing
    // because its ID is unassigned, and the controller of network 4 because of its network.
    EXPECT_EQ(NodeNeuronIDMap, (CNodeNeuronIDMap{{{1, 1}, "00A0B1C2D3E4"}, {{2, 1}, "0000000000AA"}}));

    // A network with only unassigned controllers gives 0, yet the map is still emptied, so the
    // entries of network 3 do not remain.
    addController(5, 1, 1, "Blank", "000000000000");
    EXPECT_EQ(db.GetSubnetNodeIdsAndNeuronIds(5), 0);
    EXPECT_TRUE(NodeNeuronIDMap.empty());
}

TEST_F(Controllers, ListsByTypeAndFlag)
{
    // Subnet 2 is inserted before Sub1-5, yet the list below returns Sub1-5 first: the order is by
    // subnet and then number, not by insertion. The last argument of the next call sets the flag
    // that Get_VN31_Controllers selects on.
    addController(3, 2, 1, "Sub2-1", "000000000000", 23);
    addController(3, 1, 5, "Sub1-5", "000000000000", 23, 1, 1);
    addController(3, 1, 125, "Panel", "000000000000", 43);
    QStringList ofType{"kept"};
    EXPECT_EQ(db.GetListOfControllersOfType(3, 23, ofType), 1);
    EXPECT_EQ(ofType, QStringList({"kept", "VAV-2", "Sub1-5", "Sub2-1"}));
    EXPECT_EQ(db.GetNumberOfControllersOfType(3, 23), 3);
    EXPECT_EQ(db.GetNumberOfControllersOfType(3, 99), 0);
    QStringList none;
    EXPECT_EQ(db.GetListOfControllersOfType(3, 99, none), 0);

    QStringList all, noVN36B, vn31;
    EXPECT_EQ(db.GetControllersInNetworkFromProjectDatabase(3, all), 1);
    EXPECT_EQ(all.size(), 5);
    // Panel is the one controller left out, so five names become four.
    EXPECT_EQ(db.GetControllersInNetworkFromProjectDatabaseExcludeVN36B(3, noVN36B), 1);
    EXPECT_FALSE(noVN36B.contains("Panel"));
    EXPECT_EQ(noVN36B.size(), 4);
    EXPECT_EQ(db.Get_VN31_Controllers(3, vn31), 1);
    EXPECT_EQ(vn31, QStringList({"Sub1-5"}));
    vn31.clear();
    EXPECT_EQ(db.Get_VN31_Controllers(4, vn31), 1) << "no flagged controller is no failure";
    EXPECT_TRUE(vn31.isEmpty());
    // Network 4 has no controllers in this test. The plain list answers that with 0, whereas the
    // flagged list above answered 1 for the same network.
    EXPECT_EQ(db.GetControllersInNetworkFromProjectDatabase(4, all), 0);
}

} // namespace
