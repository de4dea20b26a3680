#include "ProjectFixture.h"

#include "CRecordSet.h"

namespace {

NetworkData makeNetwork(int id, const QString& name, int site = 0, int domain1 = 0)
{
    NetworkData n;
    n.Network_ID = id;
    n.Network_Name = name;
    n.HostName = "host";
    n.IPAddress = "10.0.0.1";
    n.No_Of_Subnets = 2;
    n.SiteID = site;
    n.Domain_0_ID = 7;
    n.Domain_0_Length = 0x101;  // only the low byte is stored
    n.Domain_1_ID = domain1;
    n.Domain_1_Length = 3;
    return n;
}

using Project = ProjectDb;

TEST_F(Project, ProjectRowRoundTripsAndUpdateNeedsARow)
{
    ProjectData p;
    EXPECT_EQ(db.Get_project(p), 0);
    p.Project_Name = "Site's HQ";
    p.Project_Type = 0x1FF;
    EXPECT_EQ(db.Update_project_details(p), 0) << "updated a project that is not there";
    p.Refresh_Time = 55;
    p.Failure_Detect_Time = 300;
    ASSERT_EQ(db.Add_project(p), 1);
    db.ExecuteSQL("UPDATE \"Projects\" SET \"Version\" = '02.01.00'");

    p.Line_Voltage = 2;
    p.Engg_Units = 1;
    ASSERT_EQ(db.Update_project_details(p), 1);
    ProjectData read;
    ASSERT_EQ(db.Get_project(read), 1);
    EXPECT_EQ(read.Project_Name, QString("Site's HQ"));
    EXPECT_EQ(read.Project_Type, 0xFF);
    EXPECT_EQ(read.Refresh_Time, 55);
    EXPECT_EQ(read.Failure_Detect_Time, 300);
    EXPECT_EQ(read.Line_Voltage, 2);
    EXPECT_EQ(read.Engg_Units, 1);
    EXPECT_EQ(db.GetProjectVersionInfo(), QString("02.01.00")) << "the update must leave Version alone";
}

TEST_F(Project, NetworkIsStoredWithItsCounterRowsAndFoundByName)
{
    NetworkData n = makeNetwork(4, "O'Hare wing", 9, 12);
    ASSERT_EQ(db.Add_nw_to_database(n), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueSelector\" WHERE \"Network_ID\" = 4 AND \"Next_Selector\" = 0"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\" WHERE \"Network_Id\" = 4 AND \"Next_GroupId\" = 20"), 1);

    NetworkData read;
    ASSERT_EQ(db.GetNetworkInfoFromName("O'Hare wing", read), 1);
    EXPECT_EQ(read.Network_ID, 4);
    EXPECT_EQ(read.Telephone_No, QString(" ")) << "an empty telephone number is kept as one space";
    EXPECT_EQ(read.Domain_0_Length, 1);
    EXPECT_EQ(read.SiteID, 9);
    EXPECT_EQ(read.Domain_1_ID, 12);
    EXPECT_EQ(read.HostName, QString("host"));
    EXPECT_EQ(db.Get_NetworkID_From_Project_Database("O'Hare wing"), 4);
    EXPECT_EQ(db.Get_NetworkID_From_Project_Database("Nowhere"), 0);
    EXPECT_EQ(db.GetSiteID(4), 9);
    EXPECT_EQ(db.GetSiteID(5), -1);
    EXPECT_EQ(db.GetDomainID(4), 12);

    n.Network_Name = "East";
    n.Telephone_No = "555-0100";
    n.Network_ID = 4;
    ASSERT_EQ(db.Update_nw_to_database(n), 1);
    NetworkData byId;
    byId.Network_ID = 4;
    ASSERT_EQ(db.Get_Network(byId), 1);
    EXPECT_EQ(byId.Network_Name, QString("East"));
    EXPECT_EQ(byId.Telephone_No, QString("555-0100"));
    n.Network_ID = 99;
    EXPECT_EQ(db.Update_nw_to_database(n), 0);

    QStringList names{"kept"};
    ASSERT_EQ(db.Add_nw_to_database(makeNetwork(5, "West")), 1);
    EXPECT_EQ(db.GetNetworksInProjectFromProjectDatabase(names), 1);
    EXPECT_EQ(names, QStringList({"kept", "East", "West"}));
}

// A failing counter row undoes the whole addition, and the engine's text is shown once.
TEST_F(Project, NetworkAdditionFailsAsAWhole)
{
    for (const char* table : {"UniqueSelector", "UniqueGroupId"}) {
        SCOPED_TRACE(table);
        testsupport::messages().clear();
        db.ExecuteSQL(QString("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, 'pool refused'); END")
                          .arg(table));
        EXPECT_EQ(db.Add_nw_to_database(makeNetwork(3, "North")), 0);
        EXPECT_EQ(count("SELECT count(*) FROM \"Networks\""), 0);
        EXPECT_EQ(count("SELECT count(*) FROM \"UniqueSelector\""), 0);
        EXPECT_EQ(count("SELECT count(*) FROM \"UniqueGroupId\""), 0);
        ASSERT_EQ(testsupport::messages().count(), 1);
        EXPECT_TRUE(testsupport::messages().lastText().contains("pool refused"));
        db.ExecuteSQL("DROP TRIGGER \"refuse\"");
    }
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_EQ(db.Add_nw_to_database(makeNetwork(3, "North")), 1);
}

TEST_F(Project, NetworkNumbersAreNeverReused)
{
    int id = 0;
    ASSERT_EQ(db.GetUniqueNetworkID(id), 1);
    EXPECT_EQ(id, 1);
    ASSERT_EQ(db.Add_nw_to_database(makeNetwork(id, "A")), 1);
    ASSERT_EQ(db.Remove_nw_from_database(1), 1);
    ASSERT_EQ(db.GetUniqueNetworkID(id), 1);
    EXPECT_EQ(id, 2);
    db.ExecuteSQL("DELETE FROM \"UniqueNetworkID\"");
    id = 77;
    EXPECT_EQ(db.GetUniqueNetworkID(id), 0);
    EXPECT_EQ(id, 77);
}

// Domain and site allocation share their rules; each case runs against both.
TEST_F(Project, DomainAndSiteAllocationSkipTakenNumbersAndStopAtTheLimit)
{
    struct Kind {
        const char* table;
        const char* column;
        int (CCorvexProjectDatabase::*allocate)(int&);
    } kinds[] = {
        {"UniqueSiteID", "SiteID", &CCorvexProjectDatabase::GetNewSiteID},
        {"UniqueDomainID", "Domain_1_ID", &CCorvexProjectDatabase::GetNewDomainID},
    };
    struct Case {
        std::vector<int> taken;
        qint64 next;
        int result;
        int out;
        qint64 storedNext;
    } cases[] = {
        {{5, 6}, 5, 1, 7, 8},
        {{}, 1, 1, 1, 2},
        {{1}, 1, 1, 2, 3},
        {{}, 0xFFFFFF, 0, -1, 0xFFFFFF},
        {{}, 0x1000000, 0, -1, 0x1000000},
        {{0xFFFFFE}, 0xFFFFFE, 0, -1, 0xFFFFFE},  // the skip may not run past the limit
        {{}, 0xFFFFFE, 1, 0xFFFFFE, 0xFFFFFF},
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 next %2").arg(kind.table).arg(c.next).toStdString());
            db.ExecuteSQL("DELETE FROM \"Networks\"");
            int n = 1;
            for (int value : c.taken)
                db.ExecuteSQL(QString("INSERT INTO \"Networks\" (\"Network_ID\", \"%1\") VALUES (?, ?)").arg(kind.column),
                              {n++, value});
            db.ExecuteSQL(QString("UPDATE \"%1\" SET \"Next\" = ?").arg(kind.table), {c.next});
            int out = -1;
            EXPECT_EQ((db.*kind.allocate)(out), c.result);
            EXPECT_EQ(out, c.out);
            EXPECT_EQ(db.Scalar(QString("SELECT \"Next\" FROM \"%1\"").arg(kind.table)).toLongLong(), c.storedNext);
        }
        db.ExecuteSQL(QString("DELETE FROM \"%1\"").arg(kind.table));
        int out = -1;
        EXPECT_EQ((db.*kind.allocate)(out), 0) << kind.table << " without its counter row";
    }
}

TEST_F(Project, SubnetNumbersSkipThoseInUseAndNeverWrap)
{
    struct Case {
        std::vector<int> taken;
        int next;
        int result;
        int out;
        int storedNext;
    } cases[] = {
        {{1, 2}, 1, 1, 3, 4},
        {{}, 1, 1, 1, 2},
        {{}, 256, 0, 99, 256},
        {{254, 255}, 254, 0, 99, 254},  // would wrap to 0 and then to taken numbers
        {{}, 255, 1, 255, 256},
    };
    ASSERT_EQ(db.AddUniqueSubnetIDEntryInDatabase(6), 1);
    EXPECT_EQ(count("SELECT \"Next\" FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = 6"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        db.ExecuteSQL("DELETE FROM \"Subnets\"");
        for (int s : c.taken)
            db.ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\") VALUES (6, ?)", {s});
        // Another network's subnets never count.
        db.ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\") VALUES (7, ?)", {c.next});
        db.ExecuteSQL("UPDATE \"UniqueSubnetID\" SET \"Next\" = ? WHERE \"NetworkID\" = 6", {c.next});
        unsigned char out = 99;
        EXPECT_EQ(db.GetUniqueSubnetID(out, 6), c.result);
        EXPECT_EQ(int(out), c.out);
        EXPECT_EQ(count("SELECT \"Next\" FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = 6"), c.storedNext);
    }
    unsigned char out = 99;
    EXPECT_EQ(db.GetUniqueSubnetID(out, 8), 0) << "a network without a counter row";
}

TEST_F(Project, SubnetEditsNeedTheRowTheyName)
{
    SubnetData s;
    s.Network_ID = 2;
    s.Subnet_ID = 1;
    s.Subnet_Name = "Plant room";
    s.No_Of_Controllers = 3;
    ASSERT_EQ(db.Add_subnet_to_database(s), 1);
    EXPECT_EQ(db.IsDuplicateSubnetID(1, 2), 1);
    EXPECT_EQ(db.IsDuplicateSubnetID(1, 3), 0);

    SubnetData renumbered = s;
    renumbered.Subnet_ID = 5;
    renumbered.Subnet_Name = "Boiler's room";
    EXPECT_EQ(db.EditSubnetDetails(renumbered, 9), 0) << "edited a subnet that does not exist";
    EXPECT_EQ(count("SELECT count(*) FROM \"Subnets\" WHERE \"Subnet_ID\" = 1 AND \"Subnet_Name\" = 'Plant room'"), 1);
    ASSERT_EQ(db.EditSubnetDetails(renumbered, 1), 1);
    EXPECT_EQ(db.Get_SubnetID_From_Project_Database(2, "Boiler's room"), 5);
    EXPECT_EQ(db.Get_SubnetID_From_Project_Database(3, "Boiler's room"), 0);

    SubnetData missing = s;
    missing.Subnet_ID = 1;
    EXPECT_EQ(db.Update_subnet_details(missing), 0);
    renumbered.No_Of_Controllers = 8;
    ASSERT_EQ(db.Update_subnet_details(renumbered), 1);
    SubnetData read;
    read.Network_ID = 2;
    read.Subnet_ID = 5;
    ASSERT_EQ(db.Get_subnet(read), 1);
    EXPECT_EQ(read.No_Of_Controllers, 8);
    EXPECT_EQ(read.Subnet_Name, QString("Boiler's room"));

    std::vector<unsigned short> ids{42};
    s.Subnet_ID = 3;
    ASSERT_EQ(db.Add_subnet_to_database(s), 1);
    EXPECT_EQ(db.LoadSubnetsFromDatabase(2, ids), 1);
    EXPECT_EQ(ids, (std::vector<unsigned short>{42, 5, 3}));
}

// Removing a network or subnet takes its extension records with it and nothing of its neighbours.
TEST_F(Project, RemovalTakesTheExtensionRecordsOfThatNetworkOrSubnet)
{
    for (int net : {1, 2}) {
        ASSERT_EQ(db.Add_nw_to_database(makeNetwork(net, QString("N%1").arg(net))), 1);
        for (int sub : {1, 2}) {
            SubnetData s;
            s.Network_ID = net;
            s.Subnet_ID = static_cast<unsigned char>(sub);
            ASSERT_EQ(db.Add_subnet_to_database(s), 1);
            db.ExecuteSQL("INSERT INTO \"ExtenRec_Data\" (\"Network_Id\", \"Subnet_Id\", \"Controller_Id\") VALUES (?, ?, 3)",
                          {net, sub});
        }
    }
    EXPECT_EQ(db.Delete_subnet_from_database(1, 9), 0);
    ASSERT_EQ(db.Delete_subnet_from_database(1, 2), 1);
    EXPECT_EQ(db.IsDuplicateSubnetID(2, 1), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 1"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 2"), 2);

    EXPECT_EQ(db.Remove_nw_from_database(9), 0);
    ASSERT_EQ(db.Remove_nw_from_database(2), 1);
    NetworkData gone;
    gone.Network_ID = 2;
    EXPECT_EQ(db.Get_Network(gone), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 2"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM \"ExtenRec_Data\""), 1);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(Project, ControllerListsOfANetworkByName)
{
    ASSERT_EQ(db.Add_nw_to_database(makeNetwork(3, "Ann's block")), 1);
    addController(3, 1, 1, "AHU-1", "000000000000", 5);
    addController(3, 1, 125, "Panel", "000000000000", 43);
    addController(3, 2, 4, "VAV-4", "000000000000", 23);
    addController(4, 1, 1, "Elsewhere");
    QStringList all, noVN36B;
    EXPECT_EQ(db.GetControllersInNetworkFromProjectDatabase(QString("Ann's block"), all), 1);
    EXPECT_EQ(all, QStringList({"AHU-1", "Panel", "VAV-4"}));
    EXPECT_EQ(db.GetControllersInNetworkFromProjectDatabaseExcludeVN36B(QString("Ann's block"), noVN36B), 1);
    EXPECT_EQ(noVN36B, QStringList({"AHU-1", "VAV-4"}));
    std::vector<unsigned short> ids;
    EXPECT_EQ(db.LoadControllersFromDatabase(3, 1, ids), 1);
    EXPECT_EQ(ids, (std::vector<unsigned short>{1, 125}));
}

TEST_F(Project, RoutersAreFoundByNetworkAndName)
{
    EXPECT_EQ(db.Get_NoOfRouters_from_database(1), 0);
    auto empty = db.Fill_Router_List_from_database(1);
    ASSERT_TRUE(empty.has_value()) << "a network without routers gives an empty list";
    EXPECT_TRUE(empty->isEmpty());

    RouterData r;
    r.Network_ID = 1;
    r.Router_Name = "Rick's router";
    r.Router_Type = 0x102;
    r.Side_A_ID = 1;
    r.Side_B_ID = 2;
    r.Side_A_ChannelType = 4;
    r.Side_B_ChannelType = 5;
    ASSERT_EQ(db.Add_Router_to_database(r), 1);
    r.Router_Name = "R2";
    ASSERT_EQ(db.Add_Router_to_database(r), 1);
    r.Network_ID = 2;
    r.Router_Name = "Rick's router";
    ASSERT_EQ(db.Add_Router_to_database(r), 1);

    EXPECT_EQ(db.Is_Router_Unique_in_database(1, "Rick's router"), 0);
    EXPECT_EQ(db.Is_Router_Unique_in_database(1, "R3"), 1);
    EXPECT_EQ(db.Get_NoOfRouters_from_database(1), 2);
    EXPECT_EQ(db.Fill_Router_List_from_database(1).value(), QStringList({"Rick's router", "R2"}));

    RouterData details;
    details.Side_A_ChannelType = 77;
    ASSERT_EQ(db.Get_Router_Details_from_database(details, 1, "Rick's router"), 1);
    EXPECT_EQ(details.Old_Router_Name, QString("Rick's router"));
    EXPECT_EQ(details.Router_Type, 2);
    EXPECT_EQ(details.Side_B_ID, 2);
    EXPECT_EQ(details.Side_A_ChannelType, 77) << "channel types are not read";

    details.Router_Name = "Main";
    ASSERT_EQ(db.Edit_Router_in_database(details), 1);
    EXPECT_EQ(db.Is_Router_Unique_in_database(1, "Main"), 0);
    EXPECT_EQ(db.Is_Router_Unique_in_database(2, "Rick's router"), 0) << "the other network's router was renamed";
    details.Old_Router_Name = "Nothing";
    EXPECT_EQ(db.Edit_Router_in_database(details), 0);

    EXPECT_EQ(db.Delete_Router_from_database(1, "Main"), 1);
    EXPECT_EQ(db.Delete_Router_from_database(1, "Main"), 0);
    EXPECT_EQ(db.Get_NoOfRouters_from_database(1), 1);

    db.ExecuteSQL("DROP TABLE \"Router\"");
    EXPECT_EQ(db.Is_Router_Unique_in_database(1, "Free"), 0) << "a table that cannot be read is no proof";
    EXPECT_FALSE(db.Fill_Router_List_from_database(1).has_value());
    EXPECT_EQ(db.Get_NoOfRouters_from_database(1), 0);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

} // namespace
