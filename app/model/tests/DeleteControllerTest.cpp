// Deleting a controller and deleting a subnet with its controllers: every row that names them goes,
// the masters, counters and commissioned states of the others follow, and a failed step leaves the
// project as it was.
#include "CBinderDLL.h"
#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "CDBException.h"
#include "CSystemBindings.h"
#include "ModelTestSupport.h"

#include <QSqlRecord>

namespace {
constexpr int typeVAV = 3;
constexpr int typeVN36A = 5;
constexpr int typeFCU = 10;
constexpr int typeVN36C = 30;
constexpr int typeK2410 = 46;

QString normalized(const QString& column)
{
    QString name = column.toLower();
    name.remove('_');
    return name;
}

// Records the delete-side rules that matter here and runs them; the operator-display step can be
// made to fail with a database error.
struct RecordingRules : CSystemBindings {
    QStringList calls;
    bool keypaneFails = false;
    const CSubnet* subnet = nullptr;

    QString listed(const CController& c) const
    {
        for (const CController* other : subnet->Controllers())
            if (other == &c)
                return " (listed)";
        return " (unlisted)";
    }
    void RemoveCascadeChainBindings(CSubnet& s, CController& c) override
    {
        calls << "remove cascade " + c.GetName();
        CSystemBindings::RemoveCascadeChainBindings(s, c);
    }
    void UpdateCascadeChainBindings(CSubnet& s, CController& c) override
    {
        calls << "update cascade " + c.GetName() + listed(c);
        CSystemBindings::UpdateCascadeChainBindings(s, c);
    }
    int CloseCascadeChainOnDelete(CSubnet& s) override
    {
        calls << "close cascade";
        return CSystemBindings::CloseCascadeChainOnDelete(s);
    }
    int RelinkCascadeChainAfterDelete(CSubnet& s) override
    {
        calls << "relink cascade";
        return CSystemBindings::RelinkCascadeChainAfterDelete(s);
    }
    int CheckControllerInKeypane(CSubnet& s, ControllerData c) override
    {
        calls << "keypane " + c.Controller_Name;
        if (keypaneFails)
            throw CDBException(QStringLiteral("disk I/O error"));
        return CSystemBindings::CheckControllerInKeypane(s, c);
    }
};
} // namespace

class DeleteControllerTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 1193046, 3);
        m_floor1 = AddSubnet(2, "FLOOR 1");
        m_floor2 = AddSubnet(3, "FLOOR 2");
        m_rules.subnet = m_floor1;
    }
    void TearDown() override
    {
        SetSystemBindings(nullptr);
        ModelTest::TearDown();
    }

    CSubnet* AddSubnet(int id, const QString& name) { return modeltest::AddSubnet(*m_network, id, name); }
    CController* Add(CSubnet* subnet, const QString& name, int type, int state = 0)
    {
        CController* controller = modeltest::AddController(*subnet, name, type);
        if (!controller)
            return nullptr;
        if (state) {
            Db()->SetControllerConfigState(Id(), subnet->GetSubnetID(), controller->GetNodeID(), std::uint8_t(state));
            controller->StoreConfigState(state);
        }
        return controller;
    }
    void Bind(const QString& source, const QString& sourceNV, const QString& target, const QString& targetNV)
    {
        CBinderDLL binder(short(Id()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls(source, target, sourceNV, targetNV, 0);
        EXPECT_EQ(binder.AddaboundNV(), 1) << source.toStdString() << " to " << target.toStdString();
    }
    // The building manager polls a point of the controller.
    int Poll(const CController& manager, const QString& controller)
    {
        int index = -1;
        EXPECT_EQ(Db()->FetchGPIndexFromGPTable(Id(), manager.GetSubnetID(), manager.GetNodeID(), controller,
                                                "nvoSpaceTemp", "", index),
                  1);
        return index;
    }
    int State(const CController& c)
    {
        return Db()->GetControllerConfigState(Id(), c.GetSubnetID(), c.GetNodeID());
    }

    // Every row of the project that names the node (a network column with a subnet and a node
    // column) or the name (a column of controller names), as "table.column". The released number
    // in the subnet's number pool is left out.
    QStringList RowsNaming(int subnet, int node, const QString& name)
    {
        QStringList hits;
        QStringList tables;
        QSqlQuery list = Db()->Query("SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table' AND \"name\" NOT "
                                     "LIKE 'sqlite_%' ORDER BY \"name\"");
        while (list.next())
            tables << list.value(0).toString();
        for (const QString& table : tables) {
            if (table == "UniqueContrID")
                continue;
            QStringList columns;
            QSqlQuery info = Db()->Query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
            while (info.next())
                columns << info.value(1).toString();
            QString networkColumn;
            for (const QString& column : columns)
                if (normalized(column) == "networkid")
                    networkColumn = column;
            if (networkColumn.isEmpty())
                continue;
            auto column = [&](const QString& wanted) {
                for (const QString& c : columns)
                    if (normalized(c) == wanted)
                        return c;
                return QString();
            };
            auto count = [&](const QString& where, const QVariantList& binds) {
                return Db()->Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ? AND %3")
                                        .arg(table, networkColumn, where),
                                    QVariantList{Id()} + binds)
                    .toInt();
            };
            for (const QString& subnetColumn : columns) {
                const QString key = normalized(subnetColumn);
                QString prefix;
                if (key.endsWith("subnetid"))
                    prefix = key.chopped(8);
                else if (key.endsWith("subid"))
                    prefix = key.chopped(5);
                else
                    continue;
                // A bare "ID" is a row key, not a node.
                QStringList candidates{prefix + "controllerid", prefix + "contid"};
                if (!prefix.isEmpty())
                    candidates << prefix + "id";
                if (prefix.endsWith("cont"))
                    candidates << prefix.chopped(4) + "id";
                for (const QString& candidate : candidates)
                    if (QString nodeColumn = column(candidate); !nodeColumn.isEmpty()) {
                        if (count(QStringLiteral("\"%1\" = ? AND \"%2\" = ?").arg(subnetColumn, nodeColumn),
                                  {subnet, node}))
                            hits << table + "." + nodeColumn;
                        break;
                    }
            }
            for (const QString& nameColumn : columns) {
                const QString key = normalized(nameColumn);
                if (key.endsWith("name") && (key.contains("controller") || key.startsWith("cont") || key.startsWith("hmr")) &&
                    count(QStringLiteral("\"%1\" = ?").arg(nameColumn), {name}))
                    hits << table + "." + nameColumn;
            }
        }
        return hits;
    }
    // Every row of every table, for comparing the whole project before and after.
    QStringList Dump()
    {
        QStringList rows;
        QSqlQuery list = Db()->Query("SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table' AND \"name\" NOT "
                                     "LIKE 'sqlite_%' ORDER BY \"name\"");
        QStringList tables;
        while (list.next())
            tables << list.value(0).toString();
        for (const QString& table : tables) {
            QSqlQuery q = Db()->Query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            while (q.next()) {
                QStringList values{table};
                for (int i = 0; i < q.record().count(); ++i)
                    values << q.value(i).toString();
                rows << values.join('|');
            }
        }
        return rows;
    }
    CController* InList(const CSubnet* subnet, const QString& name) const
    {
        for (CController* c : subnet->Controllers())
            if (c->GetName() == name)
                return c;
        return nullptr;
    }
    bool IsLoadedObject(const CController* controller) const
    {
        for (const CSubnet* subnet : m_network->Subnets())
            for (const CController* c : subnet->Controllers())
                if (c == controller)
                    return true;
        return false;
    }
    // Whether the window was told that the controller of the subnet went.
    bool ToldDeleted(const QString& subnet, const QString& name) const
    {
        for (const QString& notice : m_notices.notices)
            if (notice.startsWith(QStringLiteral("controller deleted %1 %2 ").arg(name, subnet)))
                return true;
        return false;
    }
    std::pair<int, int> Master(const char* which)
    {
        unsigned char subnet = 0, node = 0;
        if (QByteArray(which) == "time")
            Db()->GetTimeMaster(Id(), subnet, node);
        else
            Db()->GetPowerMaster(Id(), subnet, node);
        return {subnet, node};
    }

    CCorvexProjectDatabase* Db() { return Current()->ProjectDatabase(); }
    int Id() const { return m_network->GetNetworkID(); }

    CNetwork* m_network = nullptr;
    CSubnet* m_floor1 = nullptr;
    CSubnet* m_floor2 = nullptr;
    RecordingRules m_rules;
};

// A controller with bindings of both kinds and both directions, domain entries, NV and FV images,
// an extension record, polled by a building manager of another subnet, in its lists, its remote
// points, an association and a network group.
class DeleteWiredControllerTest : public DeleteControllerTest {
protected:
    void SetUp() override
    {
        DeleteControllerTest::SetUp();
        m_vav = Add(m_floor1, "VAV_DEL", typeVAV);
        m_peer = Add(m_floor1, "VAV_PEER", typeVAV);
        m_far = Add(m_floor2, "FCU_FAR", typeFCU);
        m_ahu = Add(m_floor2, "AHU", typeVN36A, 2);
        ASSERT_TRUE(m_vav && m_peer && m_far && m_ahu);
        Bind("VAV_DEL", "nvoSpaceTemp", "VAV_PEER", "nviSpaceTemp");
        Bind("VAV_DEL", "nvoSpaceTemp", "FCU_FAR", "nviSpaceTemp");
        Bind("VAV_PEER", "nvoSpaceTemp", "VAV_DEL", "nviSpaceTemp");
        Bind("VAV_DEL", "nvoFlow", "VAV_DEL", "nviInUse");

        const int node = m_vav->GetNodeID();
        QString ahu = "AHU";
        ASSERT_EQ(Db()->Add_a_controller_to_HMR_schedules(ahu, Id(), 2, std::uint8_t(node), "VAV_DEL", 1), 1);
        ASSERT_EQ(Db()->Add_a_controller_to_HMR_DLCShed(ahu, Id(), 2, std::uint8_t(node), "VAV_DEL", 1), 1);
        ASSERT_EQ(Db()->Add_a_controller_to_HMR_Alarms(ahu, Id(), 2, std::uint8_t(node), "VAV_DEL"), 1);
        const int pollIndex = Poll(*m_ahu, "VAV_DEL");
        const QString point = Db()->Scalar("SELECT \"Remote_Point_name\" FROM \"HMRRemotePoints\" WHERE \"Network_ID\" = ? "
                                           "AND \"Subnet_ID\" = 3 AND \"Controller_ID\" = ? ORDER BY \"ID\" LIMIT 1",
                                           {Id(), m_ahu->GetNodeID()})
                                  .toString();
        ASSERT_FALSE(point.isEmpty());
        ASSERT_EQ(Db()->WriteRemoteDetailsToRemPointsTable(Id(), 3, m_ahu->GetNodeID(), "AHU", point, 2,
                                                           std::uint8_t(node), "VAV_DEL", "nvoSpaceTemp", "", pollIndex),
                  1);
        ASSERT_EQ(Db()->Add_Association_entry(Id(), 3, 2, m_ahu->GetNodeID(), std::uint8_t(node), "nviRemote",
                                              "nvoSpaceTemp", 1),
                  1);
        ASSERT_EQ(Db()->WriteNetworkGroupDetails(Id(), "GROUP A", {"VAV_DEL/Space Temp", "VAV_PEER/Space Temp"}), 1);
        ASSERT_EQ(Db()->AddExtensionRecord(Id(), 2, std::uint8_t(node), 5, "labels", 0, 0), 1);
        m_node = node;
    }

    CController* m_vav = nullptr;
    CController* m_peer = nullptr;
    CController* m_far = nullptr;
    CController* m_ahu = nullptr;
    int m_node = 0;
};

TEST_F(DeleteWiredControllerTest, NoRowNamesTheDeletedController)
{
    const QStringList before = RowsNaming(2, m_node, "VAV_DEL");
    for (const char* expected :
         {"Controllers.Controller_ID", "Controller_Address.Controller_ID", "Controller_Domain.Controller_ID",
          "Controller_Network_Selector.Controller_ID", "Config_NV.Controller_ID",
          "Controller_File_Variable_Data.Controller_ID",
          "Controller_Binding.Output_Controller_ID", "Controller_Binding.Input_Controller_ID",
          "SubnetNodeMembership.Dest_cont_id", "HMRSchedule.ContControllerID", "HMRDlc.ContControllerID",
          "HMRAlarms.ContControllerID", "HMRGeneralPoll.ControllerName", "HMRRemotePoints.RemoteControllerID",
          "HMRRemotePoints.Remote_Controller_Name", "Associate.Remote_id", "Network_Group_Details.Controller_ID",
          "ExtenRec_Data.Controller_Id"})
        EXPECT_TRUE(before.contains(expected)) << expected;

    Current()->SetCurrentController(m_vav);
    ASSERT_EQ(m_floor1->DeleteController(m_vav), 1);
    EXPECT_EQ(RowsNaming(2, m_node, "VAV_DEL").join(", ").toStdString(), "");
    // The released number stays for the next controller of the subnet.
    EXPECT_FALSE(Value("SELECT \"Deleted\" FROM \"UniqueContrID\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2", {Id()})
                     .toString()
                     .isEmpty());

    EXPECT_EQ(Current()->CurrentController(), nullptr);
    EXPECT_EQ(InList(m_floor1, "VAV_DEL"), nullptr);
    EXPECT_EQ(m_floor1->GetNoOfControllers(), 1);
    EXPECT_EQ(Value("SELECT \"No_Of_Controllers\" FROM \"Subnets\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2", {Id()})
                  .toInt(),
              1);
    EXPECT_TRUE(ToldDeleted("FLOOR 1", "VAV_DEL"));
    EXPECT_FALSE(ToldDeleted("FLOOR 1", "VAV_PEER"));
    // The others keep their own rows; the building manager must be commissioned again.
    EXPECT_TRUE(RowsNaming(2, m_peer->GetNodeID(), "VAV_PEER").contains("Config_NV.Controller_ID"));
    EXPECT_TRUE(RowsNaming(3, m_ahu->GetNodeID(), "AHU").contains("HMRGeneralPoll.ControllerID"));
    EXPECT_EQ(State(*m_ahu), 1);
    EXPECT_EQ(m_ahu->GetConfigState(), 1);
}

TEST_F(DeleteWiredControllerTest, FailedStepLeavesEveryRowAndTheObject)
{
    SetSystemBindings(&m_rules);
    struct Case {
        const char* injected;
        const char* dropTable; // null: the operator-display rule fails
    } cases[] = {{"database error in the operator-display step", nullptr},
                 {"no extension-record table", "ExtenRec_Data"}};
    for (const Case& c : cases) {
        m_rules.keypaneFails = !c.dropTable;
        if (c.dropTable)
            Db()->ExecuteSQL(QStringLiteral("DROP TABLE \"%1\"").arg(c.dropTable));
        const QStringList before = Dump();
        Current()->SetCurrentController(m_peer);

        EXPECT_EQ(m_floor1->DeleteController(m_vav), 0) << c.injected;
        EXPECT_TRUE(Dump() == before) << c.injected;
        EXPECT_EQ(InList(m_floor1, "VAV_DEL"), m_vav) << c.injected;
        EXPECT_EQ(m_floor1->Controllers().size(), 2u) << c.injected;
        EXPECT_EQ(m_floor1->GetNoOfControllers(), 2) << c.injected;
        EXPECT_FALSE(ToldDeleted("FLOOR 1", "VAV_DEL")) << c.injected;
        EXPECT_EQ(m_ahu->GetConfigState(), 2) << c.injected;
        EXPECT_EQ(Current()->CurrentController(), m_peer) << c.injected;
    }
}

TEST_F(DeleteControllerTest, MasterRolesOfTheDeletedControllerAreCleared)
{
    SetSystemBindings(&m_rules);
    struct Case {
        const char* name;
        int type;
        bool time, power;
        QStringList calls; // of the rules recorded here, in order
    } cases[] = {
        {"AHU", typeVN36A, true, true,
         {"remove cascade AHU", "relink cascade", "keypane AHU", "update cascade AHU (unlisted)"}},
        {"THERMO", typeK2410, true, false, {"keypane THERMO"}},
        {"PLANT", typeVN36C, false, true, {"close cascade", "keypane PLANT"}},
        // Not a master by the rules of the delete, but a role naming it may not outlive it.
        {"FCU_1", typeFCU, true, true, {"keypane FCU_1"}},
    };
    CController* other = Add(m_floor2, "OTHER", typeVN36A);
    ASSERT_NE(other, nullptr);
    for (const Case& c : cases) {
        CController* controller = Add(m_floor1, c.name, c.type);
        ASSERT_NE(controller, nullptr);
        // The other roles belong to a controller that stays.
        Db()->UpdateTimeMaster(Id(), 3, other->GetNodeID());
        Db()->UpdatePowerMaster(Id(), 3, other->GetNodeID());
        if (c.time)
            Db()->UpdateTimeMaster(Id(), 2, controller->GetNodeID());
        if (c.power)
            Db()->UpdatePowerMaster(Id(), 2, controller->GetNodeID());
        m_rules.calls.clear();

        ASSERT_EQ(m_floor1->DeleteController(controller), 1) << c.name;
        const std::pair<int, int> kept{3, other->GetNodeID()}, none{0, 0};
        EXPECT_EQ(Master("time"), c.time ? none : kept) << c.name;
        EXPECT_EQ(Master("power"), c.power ? none : kept) << c.name;
        EXPECT_EQ(m_rules.calls.join(", ").toStdString(), c.calls.join(", ").toStdString()) << c.name;
    }
}

TEST_F(DeleteControllerTest, ScheduleBindingLowersTheObjectsScheduledCount)
{
    struct Case {
        int scheduled, expected;
    } cases[] = {{2, 1}, {1, 0}, {0, 0}};
    int round = 0;
    for (const Case& c : cases) {
        ++round;
        CController* ahu = Add(m_floor1, QStringLiteral("AHU_%1").arg(round), typeVN36A);
        CController* plant = Add(m_floor1, QStringLiteral("PLANT_%1").arg(round), typeVN36C);
        ASSERT_TRUE(ahu && plant);
        const QVariantList object2{Id(), plant->GetNodeID()};
        Db()->ExecuteSQL("UPDATE \"Objects\" SET \"Scheduled\" = ? WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2 AND "
                         "\"Controller_ID\" = ? AND \"Object_ID\" = 2",
                         QVariantList{c.scheduled} + object2);
        // The schedule input of object 2 is NV index 73: a subnet/node binding with its address entry.
        Db()->ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Controller_ID\", "
                         "\"Output_Subnet_ID\", \"Output_NV_Index\", \"Input_Controller_ID\", \"Input_Subnet_ID\", "
                         "\"Input_NV_Index\", \"Binding_Type\", \"NV_Selector_Alloted\") VALUES (?, ?, 2, 40, ?, 2, 73, 1, 9)",
                         {Id(), ahu->GetNodeID(), plant->GetNodeID()});
        Db()->ExecuteSQL("INSERT INTO \"SubnetNodeMembership\" (\"Network_id\", \"Subnet_id\", \"Controller_id\", "
                         "\"Dest_subnet_id\", \"Dest_cont_id\", \"Address_table_index\", \"Bindings\") "
                         "VALUES (?, 2, ?, 2, ?, 0, 1)",
                         {Id(), ahu->GetNodeID(), plant->GetNodeID()});

        ASSERT_EQ(m_floor1->DeleteController(ahu), 1) << c.scheduled;
        EXPECT_EQ(Value("SELECT \"Scheduled\" FROM \"Objects\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2 AND "
                        "\"Controller_ID\" = ? AND \"Object_ID\" = 2",
                        object2)
                      .toInt(),
                  c.expected)
            << c.scheduled;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\" WHERE \"Network_ID\" = ?", {Id()}).toInt(), 0);
    }
}

TEST_F(DeleteControllerTest, BuildingManagersThatPollItAreNoLongerCommissioned)
{
    CController* vav = Add(m_floor1, "VAV_X", typeVAV);
    CController* here = Add(m_floor1, "AHU_HERE", typeVN36A, 2);
    CController* there = Add(m_floor2, "AHU_THERE", typeVN36A, 2);
    CController* fresh = Add(m_floor2, "AHU_FRESH", typeVN36A, 0);
    CController* unrelated = Add(m_floor2, "AHU_OTHER", typeVN36A, 2);
    ASSERT_TRUE(vav && here && there && fresh && unrelated);
    for (CController* manager : {here, there, fresh})
        Poll(*manager, "VAV_X");
    Current()->SetCurrentController(there);

    ASSERT_EQ(m_floor1->DeleteController(vav), 1);
    struct Case {
        CController* manager;
        int state;
    } cases[] = {{here, 1}, {there, 1}, {fresh, 0}, {unrelated, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(State(*c.manager), c.state) << c.manager->GetName().toStdString();
        EXPECT_EQ(c.manager->GetConfigState(), c.state) << c.manager->GetName().toStdString();
    }
    CController* current = Current()->CurrentController();
    EXPECT_TRUE(current == nullptr || IsLoadedObject(current));
}

TEST_F(DeleteControllerTest, ReleasedNumberIsTheNextOnceTheAllocatorPassed120)
{
    CController* seventh = new CController;
    seventh->SetName("C_7");
    seventh->SetControllerType(6);
    seventh->SetNeuronID("000000000000");
    seventh->SetNodeID(7);
    ASSERT_EQ(m_floor1->AddController(seventh, 1, 1), 1);
    Db()->ExecuteSQL("UPDATE \"UniqueContrID\" SET \"NextConID\" = 0, \"Deleted\" = '' WHERE \"Network_ID\" = ? AND "
                     "\"Subnet_ID\" = 2",
                     {Id()});
    ASSERT_EQ(m_floor1->DeleteController(seventh), 1);
    CController* next = Add(m_floor1, "C_NEW", 6);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetNodeID(), 7);
}

TEST_F(DeleteControllerTest, ControllerOfAnotherSubnetIsRefused)
{
    CController* far = Add(m_floor2, "FCU_FAR", typeFCU);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(m_floor1->DeleteController(far), 0);
    EXPECT_EQ(InList(m_floor2, "FCU_FAR"), far);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Name\" = 'FCU_FAR'").toInt(), 1);
}

TEST_F(DeleteWiredControllerTest, DeletedSubnetTakesItsControllersWithIt)
{
    auto* hidden = new CController;
    hidden->SetName("HIDDEN");
    hidden->SetControllerType(255);
    hidden->SetNeuronID("000000000000");
    ASSERT_EQ(m_floor1->AddController(hidden, 0, 0), 1);
    const int hiddenNode = hidden->GetNodeID();
    delete hidden;
    Current()->SetCurrentController(m_peer);

    ASSERT_EQ(m_network->DeleteSubnet("FLOOR 1"), 1);
    for (const auto& [node, name] : {std::pair<int, QString>{m_node, "VAV_DEL"}, {2, "VAV_PEER"}, {hiddenNode, "HIDDEN"}})
        EXPECT_EQ(RowsNaming(2, node, name).join(", ").toStdString(), "") << name.toStdString();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2", {Id()}).toInt(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Subnets\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2", {Id()}).toInt(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"UniqueContrID\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2", {Id()}).toInt(),
              0);
    EXPECT_EQ(m_network->Subnets().size(), 1u);
    EXPECT_EQ(Current()->CurrentController(), nullptr);
    EXPECT_TRUE(m_notices.Has("subnet deleted FLOOR 1 2"));
    // What stays keeps its rows; its building manager polled a controller that is gone.
    EXPECT_TRUE(RowsNaming(3, m_far->GetNodeID(), "FCU_FAR").contains("Config_NV.Controller_ID"));
    EXPECT_EQ(State(*m_ahu), 1);
    EXPECT_EQ(m_ahu->GetConfigState(), 1);

    // The same number can be used again with a fresh pool.
    CSubnet* again = AddSubnet(2, "FLOOR 1");
    CController* first = Add(again, "VAV_NEW", typeVAV);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNodeID(), 1);
}

TEST_F(DeleteWiredControllerTest, FailedSubnetDeletionLeavesEverything)
{
    Db()->ExecuteSQL("DROP TABLE \"ExtenRec_Data\"");
    const QStringList before = Dump();
    EXPECT_EQ(m_network->DeleteSubnet("FLOOR 1"), 0);
    EXPECT_TRUE(Dump() == before);
    EXPECT_EQ(m_network->Subnets().size(), 2u);
    EXPECT_EQ(m_floor1->Controllers().size(), 2u);
    EXPECT_EQ(m_floor1->GetNoOfControllers(), 2);
    EXPECT_EQ(InList(m_floor1, "VAV_DEL"), m_vav);
    EXPECT_FALSE(m_notices.Has("subnet deleted FLOOR 1 2"));
    EXPECT_EQ(m_ahu->GetConfigState(), 2);
}
