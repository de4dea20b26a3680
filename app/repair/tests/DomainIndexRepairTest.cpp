// The restore's repair of the node references that KP2 displays and VN36C controllers keep, for the
// networks that run on their second domain.
#include "ControllerFileVariable.h"
#include "RepairFixture.h"

using repairtest::Image;
using repairtest::Layout;
using repairtest::Numbered;

namespace {

// The KP2's and the VN36C's file variables that hold node references, as the catalogues lay them out.
const std::vector<Layout>& ReferenceLayouts()
{
    // Built once on the first call and kept for the whole run, so the references that LayoutOf
    // hands out stay valid between tests.
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> all{
            {ctype::Keypane2, QStringLiteral("_nciNumPDL"), 2, {{QStringLiteral("nciNumPDL"), 0}}},
            Numbered(ctype::VN36C, QStringLiteral("General_Poll_Config"), QStringLiteral("ControllerID_"), 20),
        };
        // Three tables of 68 entries hold the device list. How many entries are in use is kept
        // apart from them, in nciNumPDL.
        for (int k = 1; k <= 3; ++k)
            all.push_back(Numbered(ctype::Keypane2, QStringLiteral("_nciPDL_%1").arg(k), QStringLiteral("byNodeAddress_"), 68));
        for (int k = 1; k <= 4; ++k) {
            all.push_back(Numbered(ctype::Keypane2, QStringLiteral("_nciPointAlarmsInfoHmr%1").arg(k),
                                   QStringLiteral("NodeID_"), 40, 1, {{QStringLiteral("HMR_NodeID"), 0}}));
            all.push_back({ctype::Keypane2, QStringLiteral("_nciHmrLocalInputsInfo%1").arg(k), 1, {{QStringLiteral("NodeID"), 0}}});
        }
        for (int k = 1; k <= 10; ++k)
            all.push_back({ctype::Keypane2, QStringLiteral("_nciFpcLocalInputsInfo%1").arg(k), 1, {{QStringLiteral("NodeID"), 0}}});
        return all;
    }();
    return layouts;
}

} // namespace

class DomainIndexRepair : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        repairtest::AddLayouts(ReferenceLayouts());
    }

    int AddNetwork(const QString& name, int domain0Length, int domain1Length)
    {
        // The network is stored first and its domain lengths are written by a separate update,
        // because that update finds the row by the id returned here.
        const int id = modeltest::StoreNetworkWithSubnet(*m_project, name, 1, QStringLiteral("Floor"), 0);
        SetDomainLengths(id, domain0Length, domain1Length);
        return id;
    }
    void SetDomainLengths(int networkId, int domain0Length, int domain1Length)
    {
        Db().ExecuteSQL("UPDATE \"Networks\" SET \"Domain_0_Length\" = ?, \"Domain_1_Length\" = ? WHERE \"Network_ID\" = ?",
                        {domain0Length, domain1Length, networkId});
    }
    ControllerData Add(int networkId, int node, const QString& name, int type)
    {
        // The last argument is the state the controller starts in. Tests read 2 back through State
        // where the repair left a controller alone.
        modeltest::AddControllerRow(Db(), networkId, 1, node, name, type, 2);
        ControllerData record;
        // The record is read back from the database, so callers store file variables under the ids
        // that were really assigned. The lookup is by network and name, which lets several
        // networks each have a KP and a PLANT.
        EXPECT_EQ(Db().GetControllerDetailsFromName(networkId, name, record), 1);
        return record;
    }
    // A KP2 display (node 4) listing two devices (nodes 5 and 6; a third entry beyond the count
    // names node 7), and a VN36C (node 5) polling the display, both commissioned.
    void AddDisplayAndPlant(int networkId)
    {
        const ControllerData kp = Add(networkId, 4, QStringLiteral("KP"), ctype::Keypane2);
        // The count covers entries 1 and 2 only. Entry 3 below is filled on purpose, to show that
        // the repair stops at the count.
        StoreFV(kp, Image(LayoutOf("_nciNumPDL")).Word("nciNumPDL", 2));
        StoreFV(kp, Image(LayoutOf("_nciPDL_1")).Byte("byNodeAddress_1", 5).Byte("byNodeAddress_2", 6).Byte("byNodeAddress_3", 7));
        for (int k = 1; k <= 4; ++k) {
            StoreFV(kp, Image(LayoutOf(QStringLiteral("_nciPointAlarmsInfoHmr%1").arg(k))).Byte("HMR_NodeID", 5).Byte("NodeID_1", 5));
            StoreFV(kp, Image(LayoutOf(QStringLiteral("_nciHmrLocalInputsInfo%1").arg(k))).Byte("NodeID", 5));
        }
        // These ten refer to node 6, while the alarm and HMR images refer to node 5, so a value
        // copied from the wrong reference would show in the expectations.
        for (int k = 1; k <= 10; ++k)
            StoreFV(kp, Image(LayoutOf(QStringLiteral("_nciFpcLocalInputsInfo%1").arg(k))).Byte("NodeID", 6));
        const ControllerData plant = Add(networkId, 5, QStringLiteral("PLANT"), ctype::VN36C);
        StoreFV(plant, Image(LayoutOf("General_Poll_Config")).Byte("ControllerID_1", 4));
    }
    static const Layout& LayoutOf(const QString& name) { return repairtest::LayoutIn(ReferenceLayouts(), name); }

    // Looks the controller up and opens the image again on each call, so a check after a repair
    // sees what is stored now. The function returns a value, which rules out the ASSERT macros: a
    // failed read is recorded as a failure and the result stays 0.
    int Byte(int networkId, const QString& controller, const QString& fv, const QString& field)
    {
        ControllerData record;
        EXPECT_EQ(Db().GetControllerDetailsFromName(networkId, controller, record), 1);
        ControllerFileVariable image(Db(), record, fv);
        std::uint8_t value = 0;
        EXPECT_TRUE(image.GetByte(field, value)) << fv.toStdString() << " " << field.toStdString();
        return value;
    }
    int State(int networkId, const QString& controller)
    {
        ControllerData record;
        EXPECT_EQ(Db().GetControllerDetailsFromName(networkId, controller, record), 1);
        return record.Config_State;
    }
};

TEST_F(DomainIndexRepair, NetworksOnTheirSecondDomainGetTheDomainBitInTheirReferences)
{
    // Domain 0 has a length here, so domain 1 is ignored although it has one too. Of the three
    // networks, only 0 and 1 calls for the bit; 0 and 0 does not.
    SetDomainLengths(m_networkId, 3, 1); // on its first domain
    const int second = AddNetwork(QStringLiteral("Second"), 0, 1);
    const int bare = AddNetwork(QStringLiteral("Bare"), 0, 0);
    for (int id : {m_networkId, second, bare})
        AddDisplayAndPlant(id);

    // One call goes through all the networks, so the three cases also show that repairing one
    // leaves its neighbours alone.
    EXPECT_EQ(m_project->UpdateDomainIndices(), 1);

    // With flag 0x80 a reference to node 5 is expected as 0x85 and one to node 6 as 0x86. The
    // state drops from 2 to 1 only where references were changed.
    const struct {
        int network;
        int flag;  // the domain bit expected in the references
        int state; // of both controllers
    } cases[] = {{m_networkId, 0, 2}, {second, 0x80, 1}, {bare, 0, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(Byte(c.network, "KP", "_nciPDL_1", "byNodeAddress_1"), c.flag | 5) << c.network;
        EXPECT_EQ(Byte(c.network, "KP", "_nciPDL_1", "byNodeAddress_2"), c.flag | 6) << c.network;
        EXPECT_EQ(Byte(c.network, "KP", "_nciPDL_1", "byNodeAddress_3"), 7) << c.network; // beyond the count
        // The fourth of four images, and below it the tenth of ten, are checked because a loop
        // that ended one too early would miss exactly these.
        EXPECT_EQ(Byte(c.network, "KP", "_nciPointAlarmsInfoHmr4", "HMR_NodeID"), c.flag | 5) << c.network;
        EXPECT_EQ(Byte(c.network, "KP", "_nciFpcLocalInputsInfo10", "NodeID"), c.flag | 6) << c.network;
        EXPECT_EQ(Byte(c.network, "PLANT", "General_Poll_Config", "ControllerID_1"), c.flag | 4) << c.network;
        EXPECT_EQ(State(c.network, "KP"), c.state) << c.network;
        EXPECT_EQ(State(c.network, "PLANT"), c.state) << c.network;
    }
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(DomainIndexRepair, AnUnreadableNetworkRecordIsToldAndEndsTheStep)
{
    // This network needs the repair, so its changed reference later proves that the step had begun
    // before it failed.
    SetDomainLengths(m_networkId, 0, 1);
    AddDisplayAndPlant(m_networkId);
    // A name kept as bytes: listed, but no network is found by it.
    Db().ExecuteSQL("INSERT INTO \"Networks\" (\"Network_ID\", \"Network_Name\", \"Domain_0_Length\", "
                    "\"Domain_1_Length\") VALUES (90, CAST('Ghost' AS BLOB), 0, 1)");
    // This network would need the domain bit as well. Finding 4 instead of 0x84 and state 2 in it
    // therefore means the step never reached it.
    const int later = AddNetwork(QStringLiteral("Later"), 0, 1);
    AddDisplayAndPlant(later);

    EXPECT_EQ(m_project->UpdateDomainIndices(), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Unable to update the Domain indices"});
    // What was done for the network before stays; the network after is not visited.
    EXPECT_EQ(Byte(m_networkId, "PLANT", "General_Poll_Config", "ControllerID_1"), 0x84);
    EXPECT_EQ(Byte(later, "PLANT", "General_Poll_Config", "ControllerID_1"), 4);
    EXPECT_EQ(State(later, "KP"), 2);
}

TEST_F(DomainIndexRepair, VN36AAttributeEntriesPointBackAtTheirOwnController)
{
    // Added to the layouts that SetUp registered; the attribute tables stored below need them.
    repairtest::AddLayouts(repairtest::AttributeAddressLayouts());
    // Without a controller of the type there is nothing to do, and that counts as success.
    EXPECT_EQ(m_project->UpdateUserAttributeAddressesInVN36A(), 1); // no VN36A yet

    SetDomainLengths(m_networkId, 0, 1); // the domain bit is set
    // Addresses read as subnet/node in hexadecimal. HMR1 is node 2 on subnet 1, so with the domain
    // bit its own address is 1/82. Subnet and node are replaced separately and a zero in either
    // stays: 0/9 becomes 0/82 and 3/0 becomes 1/0. Entry 30 is the last one repaired, and its old
    // node 0x85 shows that a bit already present makes no difference.
    const struct {
        int entry, subnet, node;
        const char* address; // afterwards
    } cases[] = {
        {1, 3, 9, "1/82"},   {2, 0, 9, "0/82"}, {3, 3, 0, "1/0"},
        {30, 4, 0x85, "1/82"}, {31, 3, 9, "3/9"}, // beyond the VN36A's entries
    };
    std::vector<AttributeAddress> entries;
    for (const auto& c : cases)
        entries.push_back({c.entry, c.subnet, c.node});
    const ControllerData first = Add(m_networkId, 2, "HMR1", ctype::VN36A);
    StoreAttributeAddresses(first, entries);
    const ControllerData second = Add(m_networkId, 3, "HMR2", ctype::VN36A);
    StoreAttributeAddresses(second, {{1, 1, 2}});
    // The VN36C holds the same 3/9 as the first entry of HMR1 and must keep it, since the repair
    // is limited to VN36A controllers.
    const ControllerData plant = Add(m_networkId, 5, "PLANT", ctype::VN36C);
    StoreAttributeAddresses(plant, {{1, 3, 9}});

    EXPECT_EQ(m_project->UpdateUserAttributeAddressesInVN36A(), 1);
    for (const auto& c : cases)
        EXPECT_EQ(StoredAttributeAddress(first, c.entry), c.address) << c.entry;
    // Node 3 with the bit gives 83: each controller gets its own address, not that of the one
    // handled before it.
    EXPECT_EQ(StoredAttributeAddress(second, 1), "1/83");
    EXPECT_EQ(StoredAttributeAddress(plant, 1), "3/9");
}

TEST_F(DomainIndexRepair, AVN36AWithoutItsAttributeTableEndsTheAddressRepair)
{
    repairtest::AddLayouts(repairtest::AttributeAddressLayouts());
    // Stored without an attribute table, so the repair fails at this controller. HMR2 does have a
    // table, and its unchanged 3/9 shows that the failure ends the whole run and not just this
    // controller's turn.
    Add(m_networkId, 2, "HMR1", ctype::VN36A);
    const ControllerData second = Add(m_networkId, 3, "HMR2", ctype::VN36A);
    StoreAttributeAddresses(second, {{1, 3, 9}});
    EXPECT_EQ(m_project->UpdateUserAttributeAddressesInVN36A(), 0);
    EXPECT_EQ(StoredAttributeAddress(second, 1), "3/9");
}
