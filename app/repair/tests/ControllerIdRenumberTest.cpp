// The restore's renumbering of controllers above 120 on a project of release 4.6.5: every row and
// node reference of the controller follows it, a controller with the same number in another subnet
// keeps its own, and a failure leaves the controller whole.
#include "CBinderDLL.h"
#include "ControllerFileVariable.h"
#include "RepairFixture.h"

#include <algorithm>
#include <map>

using repairtest::Field;
using repairtest::Image;
using repairtest::Layout;
using repairtest::Numbered;

namespace {

const QString kLog = QStringLiteral("Site_Restore.log");

// The file variables holding node references, as the catalogues lay them out here.
const std::vector<Layout>& ReferenceLayouts()
{
    // The list is built once, on the first call, and shared from then on. SetUp() adds it to the
    // catalogues and Store() builds images from it, so both work with the same field positions.
    static const std::vector<Layout> layouts = [] {
        // The number at the end is how many fields are made. The main test stores into Node_100
        // and byNodeAddress_68, the last ones of their lists, so a search that stops one short is
        // noticed.
        std::vector<Layout> all{
            Numbered(ctype::VN36A, "General_Poll_Config", "ControllerID_", 50),
            Numbered(ctype::VN36A, "User_Attribute_Name_Table", "Node_", 100),
            Numbered(ctype::Keypane2, "_nciPDL_1", "byNodeAddress_", 68),
            Numbered(ctype::M5100, "AssignFile", "node_", 4),
        };
        // Four point-alarm records, each with a subnet, a node and a list of 40 nodes. The
        // spelling HMR_SubentID is part of the field's name, and the tests must store under the
        // same one.
        for (int k = 1; k <= 4; ++k)
            all.push_back(Numbered(ctype::Keypane2, QStringLiteral("_nciPointAlarmsInfoHmr%1").arg(k), "NodeID_", 40, 2,
                                   {{"HMR_SubentID", 0}, {"HMR_NodeID", 1}}));
        // Ten variables of two bytes: the subnet at offset 0, the node at 1. The main test uses
        // the tenth, the end of the series.
        for (int k = 1; k <= 10; ++k)
            all.push_back({ctype::Keypane2, QStringLiteral("_nciTdxLocalInputsInfo%1").arg(k), 2, {{"SubentID", 0}, {"NodeID", 1}}});
        return all;
    }();
    return layouts;
}

const Layout& ReferenceLayout(const QString& name)
{
    return repairtest::LayoutIn(ReferenceLayouts(), name);
}

} // namespace

// Tests fill two subnets of one network, run the renumbering and compare rows and image bytes. A
// ControllerData keeps the number it was read with, so a controller that was renumbered must be
// fetched again with Read() before its images are looked up.
class ControllerIdRenumber : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        repairtest::AddLayouts(ReferenceLayouts());
        MakeOlder(olderprojects::WithVersion(QStringLiteral("04.06.05.00")));
        // The second subnet makes it possible for two controllers to have the number 125 in one
        // network.
        Db().ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\") VALUES (?, 2, 'Floor 2')",
                        {m_networkId});
        // Each subnet has its own entry in the pool of controller numbers; the renumbering of
        // subnet 1 takes its new number from there.
        Db().AddEntryInUniqContIDTable(m_networkId, 1);
        Db().AddEntryInUniqContIDTable(m_networkId, 2);
    }

    // A controller with every row a new one gets, and its two domain entries.
    ControllerData Add(int subnet, int node, const QString& name, int type, int state = 2, int network = 0)
    {
        ControllerData c;
        // Network 0 stands for the fixture's own network.
        c.Network_ID = network ? network : m_networkId;
        c.Subnet_ID = std::uint8_t(subnet);
        c.Controller_ID = std::uint8_t(node);
        c.Controller_Name = name;
        c.Neuron_ID = "000000000000";
        c.Controller_Type = type;
        c.Config_State = state;
        EXPECT_EQ(Db().Add_controller_to_database(c), 1) << name.toStdString();
        // The domain entries hold the node number too, inside their data, and the main test checks
        // that it is rewritten there.
        EXPECT_EQ(Db().Add_Default_DomainTable_Entries(c.Network_ID, c.Subnet_ID, c.Controller_ID), 1);
        // The details are read back over the filled-in structure, so the caller gets what the
        // database holds.
        EXPECT_EQ(Db().GetControllerDetailsFromName(c.Network_ID, name, c), 1);
        return c;
    }
    void Bind(const QString& source, const QString& sourceNV, const QString& target, const QString& targetNV)
    {
        // The bindings go through the binder so that the address entries of the source are written
        // as well as the binding rows.
        CBinderDLL binder(short(m_networkId), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls(source, target, sourceNV, targetNV, 1);
        EXPECT_EQ(binder.AddaboundNV(), 1) << source.toStdString() << " to " << target.toStdString();
    }
    // The controller's image of that file variable replaced by one with these bytes.
    void Store(const ControllerData& c, const QString& name, const std::map<QString, int>& bytes)
    {
        const auto& mine = ReferenceLayouts();
        // The layouts of this test are looked at first; a variable they lack, such as NciRFNode,
        // takes its layout from the catalogue of the controller's type.
        const bool own = std::any_of(mine.begin(), mine.end(), [&](const Layout& l) { return l.fileVariable == name; });
        Image image(own ? ReferenceLayout(name) : repairtest::LayoutOf(c.Controller_Type, name));
        for (const auto& [field, value] : bytes)
            image.Byte(field, value);
        // The old image is deleted before the new one is stored, leaving one row for this variable
        // and controller.
        Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                        "\"Controller_ID\" = ? AND \"FileVarName\" = ?",
                        {c.Network_ID, int(c.Subnet_ID), int(c.Controller_ID), name});
        StoreFV(c, image);
    }
    int Byte(const ControllerData& c, const QString& fv, const QString& field)
    {
        // The image is read anew from the database at the address in c. If the field cannot be
        // read, the expectation fails and 0 is returned.
        ControllerFileVariable image(Db(), c, fv);
        std::uint8_t value = 0;
        EXPECT_TRUE(image.GetByte(field, value)) << fv.toStdString() << " " << field.toStdString();
        return value;
    }
    ControllerData Read(const QString& name, int network = 0)
    {
        ControllerData c;
        EXPECT_EQ(Db().GetControllerDetailsFromName(network ? network : m_networkId, name, c), 1) << name.toStdString();
        return c;
    }
    // The rows, by column, that name (subnet, node) of the network where the column keeps a subnet.
    QStringList RowsNaming(int subnet, int node)
    {
        QStringList rows;
        // The columns come from the project database's own list, so a column added there is
        // checked here without a change to the test.
        for (const ControllerIdColumn& column : CCorvexProjectDatabase::ControllerIdColumns()) {
            QString sql = QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? AND \"%3\" = ?")
                              .arg(column.table, column.idColumn, column.networkColumn);
            QVariantList binds{node, m_networkId};
            // Some tables keep no subnet beside the controller number. Their rows are matched by
            // network and number alone, so they can turn up for both subnets.
            if (column.subnetColumn) {
                sql += QStringLiteral(" AND \"%1\" = ?").arg(column.subnetColumn);
                binds << subnet;
            }
            for (const QString& row : Rows(sql + " ORDER BY rowid", binds))
                rows << QStringLiteral("%1.%2 %3").arg(column.table, column.idColumn, row);
        }
        return rows;
    }
    QStringList Log() { return LogLines(kLog); }
    int Renumber()
    {
        // The repair gets a local copy, so whatever it does with its argument cannot reach kLog.
        QString log = kLog;
        return m_project->ReplaceControllerIDsGreaterThan120(log);
    }
};

TEST_F(ControllerIdRenumber, TheControllerAndEverythingNamingItTakeAFreeNumber)
{
    // The network's first listed controller is the FCU above 120 in subnet 1.
    Add(1, 125, "FCU-1", ctype::FCU);
    // HMR and KP2 are below 121 and keep their numbers. They hold the references, and since their
    // own address does not change, hmr and kp2 stay usable after the run.
    const ControllerData hmr = Add(1, 10, "HMR", ctype::VN36A);
    const ControllerData kp2 = Add(1, 11, "KP2", ctype::Keypane2, 1);
    // Number 122 is above 120 too, but a VN36B is expected to keep it; only its load table has to
    // follow the FCU.
    const ControllerData vn36b = Add(1, 122, "VN36B", ctype::VN36B);
    // This controller has the same number in subnet 2. Every check on FCU-1 has a counterpart that
    // this one was not touched.
    const ControllerData other = Add(2, 125, "FCU-2", ctype::FCU);
    const ControllerData far = Add(2, 121, "FCU-3", ctype::FCU);
    Bind("HMR", "nvoOutsideTemp", "FCU-1", "nviSpaceTemp");
    // After the run the address entry for this target must still read 01fd02: fd is 0x80 | 125 and
    // 02 the subnet.
    Bind("HMR", "nvoTimeOut", "FCU-2", "nviSpaceTemp");
    // Here FCU-1 is the source, so its number has to change in the output column as well as in the
    // input column used above.
    Bind("FCU-1", "nvoSpaceTemp", "FCU-2", "nviSpaceTemp");
    // The building manager polls and names points of the FCU; bit 7 is no part of the match.
    Store(hmr, "General_Poll_Config", {{"ControllerID_1", 125}, {"ControllerID_2", 0x80 | 124}, {"ControllerID_3", 0x80 | 125}});
    Store(hmr, "User_Attribute_Name_Table", {{"Node_1", 125}, {"Node_100", 125}});
    // Entry 68 names node 12, which is not renumbered, and must come out as plain 12.
    Store(kp2, "_nciPDL_1", {{"byNodeAddress_1", 0x80 | 125}, {"byNodeAddress_68", 12}});
    // Point-alarm record 1 names the FCU; record 2 cannot be read; record 3 names another node but
    // lists the FCU; record 4 has no subnet.
    Store(kp2, "_nciPointAlarmsInfoHmr1", {{"HMR_SubentID", 1}, {"HMR_NodeID", 125}, {"NodeID_40", 125}});
    Store(kp2, "_nciPointAlarmsInfoHmr3", {{"HMR_SubentID", 1}, {"HMR_NodeID", 10}, {"NodeID_1", 125}});
    Store(kp2, "_nciPointAlarmsInfoHmr4", {{"HMR_SubentID", 0}, {"HMR_NodeID", 125}, {"NodeID_1", 125}});
    Store(kp2, "_nciTdxLocalInputsInfo10", {{"SubentID", 1}, {"NodeID", 125}});
    QString loads;
    Db().GetFVDataFromProjDbs(m_networkId, 1, 122, "Load_Assignment_File", loads);
    // The image is text with two hex digits a byte, so position 6 is the byte at offset 3. The
    // value 7d is 125, the FCU's number without bit 7, and is read back below as NodeID_1.
    Db().SetFVDataInProjDbs(m_networkId, 1, 122, "Load_Assignment_File", loads.replace(6, 2, "7d"));
    // Record 214 has to disappear when the load table is changed, whereas record 101 below belongs
    // to the FCU and has to move with it.
    Db().AddExtensionRecord(m_networkId, 1, 122, 214, QStringLiteral("dates"), 0, 0);
    Db().AddExtensionRecord(m_networkId, 1, 125, 101, QStringLiteral("names:"), 0, 0);
    // Record 2 cannot be read.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = '_nciPointAlarmsInfoHmr2'");
    // Both lists are taken after the last change to the test data, so they hold exactly what the
    // repair will find.
    const QStringList subnet2 = RowsNaming(2, 125) + RowsNaming(2, 121);
    const QStringList renumbered = RowsNaming(1, 125);
    ASSERT_FALSE(subnet2.isEmpty());
    // Nothing may sit under number 1 yet; otherwise rows of another controller could mix with
    // those that arrive there.
    ASSERT_TRUE(RowsNaming(1, 1).isEmpty());

    EXPECT_EQ(Renumber(), 1);

    // The name is the only handle left, because the number is what has changed.
    const ControllerData moved = Read("FCU-1");
    const int id = moved.Controller_ID;
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 120);
    // Every row it had, and no other, is found under the new number.
    EXPECT_TRUE(RowsNaming(1, 125).isEmpty()) << RowsNaming(1, 125).join('\n').toStdString();
    // Equal rowids mean that the rows were changed where they stand. A row lost, added or left
    // behind makes the lists differ.
    EXPECT_EQ(RowsNaming(1, id), renumbered);
    // HMR's two bindings part here: the one into subnet 1 has the new number, the one into subnet
    // 2 still has 125.
    EXPECT_EQ(Rows("SELECT \"Input_Controller_ID\", \"Input_Subnet_ID\" FROM \"Controller_Binding\" WHERE "
                   "\"Output_Controller_ID\" = 10"),
              QStringList({QStringLiteral("%1|1").arg(id), "125|2"}));
    EXPECT_EQ(Rows("SELECT \"Output_Controller_ID\" FROM \"Controller_Binding\" WHERE \"Input_Subnet_ID\" = 2 AND "
                   "\"Output_Subnet_ID\" = 1 AND \"Output_Controller_ID\" <> 10"),
              QStringList({QString::number(id)}));
    // Both domain entries name the node with bit 7.
    EXPECT_EQ(Rows("SELECT lower(substr(\"Domain_Data\", 15, 2)) FROM \"Controller_Domain\" WHERE \"Subnet_ID\" = 1 AND "
                   "\"Controller_ID\" = ? ORDER BY \"Domain_Index\"",
                   {id}),
              QStringList(2, QString("%1").arg(0x80 | id, 2, 16, QLatin1Char('0'))));
    // The state falls from 2 to 1 because the controller now differs from what was last downloaded
    // to it.
    EXPECT_EQ(moved.Config_State, 1);
    // The building manager's entries address the new node in subnet 1 and still 125 in subnet 2.
    EXPECT_EQ(Rows("SELECT lower(substr(\"Address_Data\", 1, 4) || substr(\"Address_Data\", 9, 2)) FROM "
                   "\"Controller_Address\" WHERE \"Controller_ID\" = 10 AND \"Subnet_ID\" = 1 AND \"Address_Data\" LIKE '01%' "
                   "ORDER BY 1"),
              QStringList({QString("01%1").arg(0x80 | id, 2, 16, QLatin1Char('0')) + "01", "01fd02"}));
    // HMR was not renumbered, but its address table and images were changed, so it falls from 2 to
    // 1 too.
    EXPECT_EQ(Read("HMR").Config_State, 1);

    // The network runs on domain 0 of length 0: references carry bit 7.
    const int ref = 0x80 | id;
    // This byte was stored as plain 125 and ControllerID_3 as 0x80 | 125; both end as the same
    // value. With a new number of 1 that is 0x81.
    EXPECT_EQ(Byte(hmr, "General_Poll_Config", "ControllerID_1"), ref);
    // Node 124 differs from 125 in the lowest bit only, and its byte must come through unchanged,
    // bit 7 included.
    EXPECT_EQ(Byte(hmr, "General_Poll_Config", "ControllerID_2"), 0x80 | 124);
    EXPECT_EQ(Byte(hmr, "General_Poll_Config", "ControllerID_3"), ref);
    EXPECT_EQ(Byte(hmr, "User_Attribute_Name_Table", "Node_1"), ref);
    EXPECT_EQ(Byte(hmr, "User_Attribute_Name_Table", "Node_100"), ref);
    EXPECT_EQ(Byte(kp2, "_nciPDL_1", "byNodeAddress_1"), ref);
    EXPECT_EQ(Byte(kp2, "_nciPDL_1", "byNodeAddress_68"), 12);
    EXPECT_EQ(Byte(kp2, "_nciPointAlarmsInfoHmr1", "HMR_NodeID"), ref);
    EXPECT_EQ(Byte(kp2, "_nciPointAlarmsInfoHmr1", "NodeID_40"), ref);
    // The record's own node is another controller and stays 10, without gaining bit 7, although
    // the FCU in its list is replaced.
    EXPECT_EQ(Byte(kp2, "_nciPointAlarmsInfoHmr3", "HMR_NodeID"), 10);
    EXPECT_EQ(Byte(kp2, "_nciPointAlarmsInfoHmr3", "NodeID_1"), ref);
    // A record with subnet 0 is passed over, so its list still names 125.
    EXPECT_EQ(Byte(kp2, "_nciPointAlarmsInfoHmr4", "NodeID_1"), 125);
    EXPECT_EQ(Byte(kp2, "_nciTdxLocalInputsInfo10", "NodeID"), ref);
    // The VN36B keeps its number; its load table names the node without a domain bit, and it is
    // downloaded whole.
    EXPECT_EQ(Read("VN36B").Controller_ID, 122);
    EXPECT_EQ(Byte(vn36b, "Load_Assignment_File", "NodeID_1"), id);
    EXPECT_EQ(Read("VN36B").Config_State, 1);
    QString dates;
    // A result of 0 means that the record is no longer there, which is part of having the VN36B
    // downloaded whole.
    EXPECT_EQ(Db().GetExtensionRecord(m_networkId, 1, 122, 214, dates, 0, 0), 0);
    // Subnet 2 is not examined and its rows are its own.
    EXPECT_EQ(RowsNaming(2, 125) + RowsNaming(2, 121), subnet2);
    // The state is compared with the one read when the controller was added, since a needless
    // change would cause a download.
    EXPECT_EQ(Read("FCU-2").Config_State, other.Config_State);
    EXPECT_EQ(Read("FCU-3").Controller_ID, far.Controller_ID);
    EXPECT_TRUE(Log().isEmpty()) << Log().join('\n').toStdString();
    // The pool handed the number out.
    EXPECT_EQ(Value("SELECT \"NextConID\" FROM \"UniqueContrID\" WHERE \"Subnet_ID\" = 1").toInt(), id + 1);
}

TEST_F(ControllerIdRenumber, ReferencesTakeTheDomainBitOfTheirNetworkAndUnflaggedOnesMatchWholly)
{
    // The flag is what a rewritten reference must carry: 0x80 when domain 0 has length 0, nothing
    // when it has another length.
    struct Case {
        int network;
        int domain0Length;
        int flag;
    };
    const int second = modeltest::StoreNetworkWithSubnet(*m_project, "Net2", 1, "Floor", 0);
    // The second network needs a pool entry for its subnet as well, or there would be no number to
    // take from.
    Db().AddEntryInUniqContIDTable(second, 1);
    // Both networks get the same controllers and bytes, so any difference in the results can come
    // only from the length of domain 0.
    for (const Case c : {Case{m_networkId, 0, 0x80}, Case{second, 3, 0}}) {
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_Length\" = ? WHERE \"Network_ID\" = ?", {c.domain0Length, c.network});
        Add(1, 125, "FCU", ctype::FCU, 2, c.network);
        const ControllerData hmr = Add(1, 10, "HMR", ctype::VN36A, 2, c.network);
        const ControllerData m5100 = Add(1, 12, "M51", ctype::M5100, 2, c.network);
        const ControllerData m5170 = Add(1, 13, "RF", ctype::M5170, 2, c.network);
        // Nodes 1 and 2 name 125 with and without bit 7 and both must match; node 3 names 12 and
        // must not.
        Store(hmr, "User_Attribute_Name_Table", {{"Node_1", 0x80 | 125}, {"Node_2", 125}, {"Node_3", 0x80 | 12}});
        // In this variable the whole byte is compared. 125 is the controller, while 0x80 | 125 is
        // 253 and counts as something else.
        Store(m5100, "AssignFile", {{"node_1", 125}, {"node_2", 0x80 | 125}});
        Store(m5170, "NciRFNode", {{"Node14", 125}});
    }
    EXPECT_EQ(Renumber(), 1);
    for (const Case c : {Case{m_networkId, 0, 0x80}, Case{second, 3, 0}}) {
        const int id = Read("FCU", c.network).Controller_ID;
        const ControllerData hmr = Read("HMR", c.network);
        const ControllerData m5100 = Read("M51", c.network);
        // For a new number of 1 this is 129 in the first network and 1 in the second, so bit 7 is
        // also taken away where the network does not use it.
        EXPECT_EQ(Byte(hmr, "User_Attribute_Name_Table", "Node_1"), id | c.flag) << c.domain0Length;
        EXPECT_EQ(Byte(hmr, "User_Attribute_Name_Table", "Node_2"), id | c.flag) << c.domain0Length;
        // Not being a match, this byte keeps bit 7 even in the network whose references go without
        // it.
        EXPECT_EQ(Byte(hmr, "User_Attribute_Name_Table", "Node_3"), 0x80 | 12) << c.domain0Length;
        EXPECT_EQ(Byte(m5100, "AssignFile", "node_1"), id) << c.domain0Length;
        EXPECT_EQ(Byte(m5100, "AssignFile", "node_2"), 0x80 | 125) << c.domain0Length;
        EXPECT_EQ(Byte(Read("RF", c.network), "NciRFNode", "Node14"), id) << c.domain0Length;
    }
}

TEST_F(ControllerIdRenumber, AFailingStatementLeavesTheControllerWhole)
{
    Add(1, 125, "FCU-1", ctype::FCU);
    const ControllerData hmr = Add(1, 10, "HMR", ctype::VN36A);
    Add(1, 126, "FCU-2", ctype::FCU);
    Bind("HMR", "nvoOutsideTemp", "FCU-1", "nviSpaceTemp");
    Store(hmr, "General_Poll_Config", {{"ControllerID_1", 125}});
    // Later statements than the bindings' fail: no table of that name.
    Db().ExecuteSQL("DROP TABLE \"HMRDlc\"");
    // The pool, UniqueContrID, is among these tables: a failed attempt also has to give back the
    // number it took.
    QStringList before;
    for (const char* table : {"Controllers", "Controller_Binding", "Controller_Address", "Controller_Domain", "Config_NV",
                              "Controller_File_Variable_Data", "SubnetNodeMembership", "UniqueContrID"})
        before << TableRows(table);

    // The failure of single controllers does not change the result; it is told in the log only.
    EXPECT_EQ(Renumber(), 1);

    QStringList after;
    for (const char* table : {"Controllers", "Controller_Binding", "Controller_Address", "Controller_Domain", "Config_NV",
                              "Controller_File_Variable_Data", "SubnetNodeMembership", "UniqueContrID"})
        after << TableRows(table);
    EXPECT_EQ(after, before);
    // One line per controller, the number it would have had, the engine's text.
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
    // Both lines offer number 1. The second controller can be given it only because the first
    // attempt was undone, pool included.
    EXPECT_TRUE(log[0].startsWith("Failed to update the controller with ID 125 with 1, Error is ")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("HMRDlc")) << log[0].toStdString();
    EXPECT_TRUE(log[1].startsWith("Failed to update the controller with ID 126 with 1, Error is ")) << log[1].toStdString();
}

TEST_F(ControllerIdRenumber, WithoutAFreeNumberEachCandidateIsToldOnceAndKeepsItsNumber)
{
    // Two candidates are needed to show that the message comes once for each and that the first
    // failure does not end the run.
    Add(1, 125, "FCU-1", ctype::FCU);
    Add(1, 123, "FCU-2", ctype::FCU);
    // Nothing fresh to hand out, and the released numbers above 120 are dropped first.
    Db().ExecuteSQL("UPDATE \"UniqueContrID\" SET \"NextConID\" = 0, \"Deleted\" = ? WHERE \"Subnet_ID\" = 1",
                    {QStringLiteral("%1|").arg(QChar(122))});
    // The released number 122 would be the only one available. It is itself above 120, so handing
    // it out would solve nothing.
    EXPECT_EQ(Renumber(), 1);
    EXPECT_EQ(Read("FCU-1").Controller_ID, 125);
    EXPECT_EQ(Read("FCU-2").Controller_ID, 123);
    EXPECT_EQ(Log(), QStringList(2, "Unable to get a new controllerID from the database to replace the controller with ID 121"));
}
