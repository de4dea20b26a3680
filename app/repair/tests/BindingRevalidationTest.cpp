// The restore's revalidation of the bindings of networks 1 and 2 on a project of release 4.6.5:
// every binding is made again with fresh selectors, a network whose bindings cannot all be made
// again keeps them as they were, and other networks are not touched.
#include "CBinderDLL.h"
#include "CCorvexDatabase.h"
#include "ControllerModels.h"
#include "ModelTestSupport.h"
#include "OlderProjects.h"
#include "QueryRows.h"

#include <QFile>

namespace {

// Revalidate() hands this name to the repair and Log() opens it again, so both must use the same
// one.
const QString kLog = QStringLiteral("Plant_Restore.log");

// The tables that hold a network's bindings and their bookkeeping.
const char* const kBindingTables[] = {"Controller_Binding", "Bound_NV",         "Controller_Address",
                                      "Controller_Network_Selector", "SubnetNodeMembership", "GroupMembership",
                                      "GroupTable",         "UniqueSelector",   "UniqueGroupId",
                                      "UniqueGroupMember",  "ExtenRec_Data",    "Controllers"};

} // namespace

// The fixture leaves a project with networks 1 and 3 only. Bindings are made through the binder,
// as the program makes them, and results are read back with SQL, so a test sees what was stored
// and not what a model object remembers.
class BindingRevalidation : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        // The order of the three calls gives the networks their IDs. North must become 1, inside
        // the repaired range, and South 3, outside it; the assertions below stop the test if that
        // changes.
        m_north = AddCurrentNetwork("North", 0x123456, 3);
        AddCurrentNetwork("Middle", 0x123457, 3);
        m_south = AddCurrentNetwork("South", 0x123458, 3);
        ASSERT_EQ(m_north->GetNetworkID(), 1);
        ASSERT_EQ(m_south->GetNetworkID(), 3);
        // Middle exists only to use up ID 2. Once it is removed the repair also meets a number in
        // its range that has no network.
        ASSERT_EQ(Current()->RemoveNetwork("Middle"), 1);
        // A project that never had network 2 has no counters of it.
        Db().ExecuteSQL("DELETE FROM \"UniqueSelector\" WHERE \"Network_ID\" = 2");
        Db().ExecuteSQL("DELETE FROM \"UniqueGroupId\" WHERE \"Network_Id\" = 2");
        // The networks are made first and the project is marked as 4.6.5 afterwards, so the
        // version statements run on a filled database.
        for (const QString& statement : olderprojects::WithVersion("04.06.05.00"))
            Db().ExecuteSQL(statement);
        m_floor = modeltest::AddSubnet(*m_north, 1, "FLOOR 1");
        m_basement = modeltest::AddSubnet(*m_south, 1, "BASEMENT");
    }

    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    // The state is written to the database after the controller exists there, and State() reads it
    // from the same place.
    CController* Add(CSubnet* subnet, const QString& name, int type, int state)
    {
        CController* c = modeltest::AddController(*subnet, name, type);
        if (c)
            Db().SetControllerConfigState(subnet->GetNetworkID(), subnet->GetSubnetID(), c->GetNodeID(), std::uint8_t(state));
        return c;
    }
    // A group of 0 picks the overload without arguments; any other number is passed on as the
    // group. With group 5 the call becomes AddaboundNV(5, 0, 0, 0).
    void Bind(CNetwork* network, const QString& source, const QString& sourceNV, const QString& target,
              const QString& targetNV, int explicitBinding, int group = 0)
    {
        CBinderDLL binder(short(network->GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls(source, target, sourceNV, targetNV, explicitBinding);
        EXPECT_NE(group ? binder.AddaboundNV(group, 0, 0, 0) : binder.AddaboundNV(), 0)
            << source.toStdString() << " to " << target.toStdString();
    }
    // InitContDtls has to come first: it turns the names into the nodes, subnets and variable
    // indexes that the getters then give to DeleteaboundNV.
    void Unbind(CNetwork* network, const QString& source, const QString& sourceNV, const QString& target,
                const QString& targetNV)
    {
        CBinderDLL binder(short(network->GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls(source, target, sourceNV, targetNV, 0);
        EXPECT_NE(binder.DeleteaboundNV(binder.GetSourceNode(), binder.GetSourceSubnet(), binder.GetSourceNVIndex(),
                                        binder.GetDestinationNode(), binder.GetDestinationSubnet(),
                                        binder.GetDestinationNVIndex()),
                  0);
    }
    // The commissioning snapshots and one other record of the controller.
    void AddRecords(CSubnet* subnet, CController* c)
    {
        // Types 1 and 2 stand for the snapshots that revalidation drops, 101 for a record that it
        // must keep.
        for (short type : {1, 2, 101})
            Db().AddExtensionRecord(subnet->GetNetworkID(), subnet->GetSubnetID(), c->GetNodeID(), type,
                                    QStringLiteral("record %1").arg(type), 0, 0);
    }
    QStringList Rows(const QString& sql, const QVariantList& binds = {})
    {
        return testsupport::queryRows(Db(), sql, binds);
    }
    // What a network's bindings are, without their selectors.
    QStringList Pairs(int network)
    {
        // The selector is left out because it is expected to change. Ordering by controller IDs
        // keeps the comparison independent of the order in which the bindings are made again.
        return Rows("SELECT \"Output_Subnet_ID\", \"Output_Controller_ID\", \"Output_NV_Index\", \"Input_Subnet_ID\", "
                    "\"Input_Controller_ID\", \"Input_NV_Index\", \"Binding_Type\", \"SN_or_Group\", \"Explicit_Binding\" "
                    "FROM \"Controller_Binding\" WHERE \"Network_ID\" = ? ORDER BY \"Output_Controller_ID\", \"Input_Controller_ID\"",
                    {network});
    }
    // Unlike Pairs(), this takes every column, selectors and counters included. The table name in
    // front of each row shows in a failure which table differs.
    QStringList Snapshot()
    {
        QStringList rows;
        for (const char* table : kBindingTables)
            for (const QString& row : Rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
                rows << QString(table) + ": " + row;
        return rows;
    }
    QStringList Log()
    {
        // A log that was never written gives an empty list, and blank lines are dropped, so an
        // empty result means that nothing was told.
        QFile log(platform::logFilePath(kLog));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    int Revalidate()
    {
        QString log = kLog;
        return Current()->RevalidateBindings(log);
    }
    int State(CSubnet* subnet, CController* c)
    {
        return Db().GetControllerConfigState(subnet->GetNetworkID(), subnet->GetSubnetID(), c->GetNodeID());
    }

    CNetwork* m_north = nullptr;
    CNetwork* m_south = nullptr;
    CSubnet* m_floor = nullptr;
    CSubnet* m_basement = nullptr;
};

TEST_F(BindingRevalidation, NetworkOneIsBoundAgainWithFreshSelectorsAndNetworkThreeIsLeftAlone)
{
    // The controllers start in different states on purpose: HMR and FCU_A at 2 have to fall to 1,
    // while FCU_B at 0 has to stay at 0.
    CController* hmr = Add(m_floor, "HMR", ctype::VN36A, 2);
    CController* fcuA = Add(m_floor, "FCU_A", ctype::FCU, 2);
    CController* fcuB = Add(m_floor, "FCU_B", ctype::FCU, 0);
    CController* fcuC = Add(m_basement, "FCU_C", ctype::FCU, 2);
    CController* fcuD = Add(m_basement, "FCU_D", ctype::FCU, 2);
    // A binding made and removed again leaves its selector released: the others keep 1 and 2.
    Bind(m_north, "FCU_B", "nvoSpaceTemp", "HMR", "nviTimeSet", 0);
    // The value -104 and group 5 make this binding differ from the plain one below. Pairs()
    // compares both columns, so a binding made again with default settings would fail the test.
    Bind(m_north, "FCU_A", "nvoSpaceTemp", "FCU_B", "nviSpaceTemp", -104, 5);
    Bind(m_north, "HMR", "nvoOutsideTemp", "FCU_A", "nviSpaceTemp", 1);
    Unbind(m_north, "FCU_B", "nvoSpaceTemp", "HMR", "nviTimeSet");
    // Network 3 gets a binding and records of its own, which are compared whole, selector
    // included, after the run.
    Bind(m_south, "FCU_C", "nvoSpaceTemp", "FCU_D", "nviSpaceTemp", 1);
    for (CController* c : {hmr, fcuA, fcuB})
        AddRecords(m_floor, c);
    for (CController* c : {fcuC, fcuD})
        AddRecords(m_basement, c);
    // This guards the later check: only if the selectors are 1 and 2 now does finding 0 and 1
    // prove that they were given out afresh.
    ASSERT_EQ(Rows("SELECT \"NV_Selector_Alloted\" FROM \"Controller_Binding\" WHERE \"Network_ID\" = 1 ORDER BY 1"),
              QStringList({"1", "2"}));
    const QStringList pairs = Pairs(1);
    ASSERT_EQ(pairs.size(), 2);
    const QStringList southBindings = Rows("SELECT * FROM \"Controller_Binding\" WHERE \"Network_ID\" = 3");
    const QStringList southRecords = Rows("SELECT * FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 3 ORDER BY \"ID\"");

    EXPECT_EQ(Revalidate(), 1);

    EXPECT_EQ(Pairs(1), pairs);
    // Two bindings numbered from the start take 0 and 1, so the gap left by the removed binding is
    // closed.
    EXPECT_EQ(Rows("SELECT \"NV_Selector_Alloted\" FROM \"Controller_Binding\" WHERE \"Network_ID\" = 1 ORDER BY 1"),
              QStringList({"0", "1"}));
    EXPECT_EQ(State(m_floor, hmr), 1);
    EXPECT_EQ(State(m_floor, fcuA), 1);
    EXPECT_EQ(State(m_floor, fcuB), 0);
    // The snapshots of the last commissioning are gone, the other records stay.
    EXPECT_EQ(Rows("SELECT DISTINCT \"ExtenRec_Type_Id\" FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 1"), QStringList({"101"}));
    EXPECT_EQ(Rows("SELECT * FROM \"Controller_Binding\" WHERE \"Network_ID\" = 3"), southBindings);
    EXPECT_EQ(Rows("SELECT * FROM \"ExtenRec_Data\" WHERE \"Network_Id\" = 3 ORDER BY \"ID\""), southRecords);
    EXPECT_EQ(State(m_basement, fcuC), 2);
    EXPECT_TRUE(Log().isEmpty()) << Log().join('\n').toStdString();
}

TEST_F(BindingRevalidation, ANetworkWithABindingThatCannotBeMadeAgainKeepsAllItsBindings)
{
    Add(m_floor, "HMR", ctype::VN36A, 2);
    CController* fcuA = Add(m_floor, "FCU_A", ctype::FCU, 2);
    Add(m_floor, "FCU_B", ctype::FCU, 2);
    // This group binding could be made again by itself. It is here to show that one failure holds
    // back the whole network, not just the binding that fails.
    Bind(m_north, "FCU_A", "nvoSpaceTemp", "FCU_B", "nviSpaceTemp", 0, 5);
    Bind(m_north, "HMR", "nvoOutsideTemp", "FCU_A", "nviSpaceTemp", 1);
    AddRecords(m_floor, fcuA);
    // The catalogue of this release no longer knows the building manager's output.
    {
        // The block ends the catalogue's life before the repair runs, so the deletion is in place
        // and the file closed by then.
        CCorvexDatabase catalogue;
        ASSERT_EQ(catalogue.OpenFile(GetGenericDatabasePath(ctype::VN36A)), 1);
        catalogue.ExecuteSQL("DELETE FROM \"Controller_NV\" WHERE \"NV_Name\" = 'nvoOutsideTemp'");
        catalogue.CloseConnection();
    }
    // The snapshot is taken last, after the records are added, so any difference found later comes
    // from the repair.
    const QStringList before = Snapshot();

    // A network that cannot be revalidated is told in the log; the result is still 1.
    EXPECT_EQ(Revalidate(), 1);

    // Equality over all the tables also covers the counters, the snapshot records and the
    // configuration states, so nothing of a half-made attempt may remain.
    EXPECT_EQ(Snapshot(), before);
    // The output is told by its index, 7, the input by its name.
    EXPECT_EQ(Log(), QStringList({"Unable to validate the bindings of network North: the binding of HMR NV 7 to FCU_A "
                                  "nviSpaceTemp cannot be made again. Its bindings are left as they were."}));
}
