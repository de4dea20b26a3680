// Subnet objects: adding controllers with their node numbers, models, domain entries and notices,
// renumbering a subnet with its rows; the domain-table entries and the domain-index repair.
#include "CController.h"
#include "CDomainTableEntry.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "CSystemBindings.h"
#include "ModelTestSupport.h"

namespace {
QString hex(const std::array<std::uint8_t, 15>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 15).toHex(' ');
}

// Records the add-side rules called, and runs them.
struct RecordingBindings : CSystemBindings {
    QStringList calls;
    void CreateTimeAndPowerMasterBindings(CSubnet& s, CController& c) override
    {
        calls << "time/power " + c.GetName();
        CSystemBindings::CreateTimeAndPowerMasterBindings(s, c);
    }
    void RemoveCascadeChainBindings(CSubnet& s, CController& c) override
    {
        calls << "remove cascade " + c.GetName();
        CSystemBindings::RemoveCascadeChainBindings(s, c);
    }
    void UpdateCascadeChainBindings(CSubnet& s, CController& c) override
    {
        calls << "update cascade " + c.GetName();
        CSystemBindings::UpdateCascadeChainBindings(s, c);
    }
    void BindNewControllerToCascadeChain(CSubnet& s, CController& c) override
    {
        calls << "bind cascade " + c.GetName();
        CSystemBindings::BindNewControllerToCascadeChain(s, c);
    }
};
} // namespace

TEST(DomainTableEntryTest, EntriesFromTheActiveDomain)
{
    struct Case {
        int index, activeIndex, id, length, subnet, node;
        const char* bytes;
    } cases[] = {
        {0, 0, 1193046, 3, 2, 5, "12 34 56 00 00 00 02 85 03 00 00 00 00 00 00"},
        {1, 0, 1193046, 3, 2, 5, "00 00 00 00 00 00 02 85 00 00 00 00 00 00 00"},
        {0, 0, 42, 1, 1, 1, "2a 00 00 00 00 00 01 81 01 00 00 00 00 00 00"},
        {1, 1, 42, 0, 1, 1, "00 00 00 00 00 00 01 81 00 00 00 00 00 00 00"},
        {0, 0, 42, 6, 1, 1, "00 00 00 00 00 00 01 81 06 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        CDomainTableEntry entry(9, std::uint8_t(c.subnet), std::uint8_t(c.node));
        entry.Compose(std::uint8_t(c.index), c.activeIndex, c.id, c.length);
        EXPECT_EQ(hex(entry.Entry()), c.bytes) << "index " << c.index << " length " << c.length;
    }
}

class SubnetTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 1193046, 3);
        m_subnet = new CSubnet;
        m_subnet->SetSubnetID(2);
        m_subnet->SetName("FLOOR 1");
        ASSERT_EQ(m_network->AddSubnet(m_subnet), 1);
        SetSystemBindings(&m_bindings);
    }
    void TearDown() override
    {
        SetSystemBindings(nullptr);
        ModelTest::TearDown();
    }
    CController* NewController(const QString& name, int type, std::uint8_t model = 0)
    {
        auto* controller = new CController;
        controller->SetName(name);
        controller->SetControllerType(type);
        controller->SetNeuronID("000000000000");
        controller->SetModelType(model);
        return controller;
    }
    int Id() const { return m_network->GetNetworkID(); }

    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
    RecordingBindings m_bindings;
};

TEST_F(SubnetTest, NewSubnetGetsItsNumberPoolRowAndNotice)
{
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Subnets\" WHERE \"Network_ID\" = ?", {Id()}).toInt(), 1);
    EXPECT_TRUE(m_notices.Has("subnet added FLOOR 1 2"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"UniqueContrID\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = 2", {Id()}).toInt(), 1);
}

TEST_F(SubnetTest, AddedControllerHasItsRowsDomainEntriesAndNotice)
{
    CController* vav = NewController("VAV_1", 3, 2);
    ASSERT_EQ(m_subnet->AddController(vav, 1, 0), 1);
    EXPECT_EQ(vav->GetNodeID(), 1);
    EXPECT_EQ(vav->GetSubnetID(), 2);
    EXPECT_GT(vav->GetRecordID(), 0);
    EXPECT_EQ(Value("SELECT \"ModelType\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'VAV_1'").toInt(), 3);
    EXPECT_EQ(Value("SELECT \"No_Of_Controllers\" FROM \"Subnets\" WHERE \"Network_ID\" = ?", {Id()}).toInt(), 1);
    EXPECT_EQ(m_subnet->GetNoOfControllers(), 1);
    ASSERT_EQ(m_subnet->Controllers().size(), 1u);

    CDomainTableEntry entry0(Id(), 2, 1), entry1(Id(), 2, 1);
    std::uint8_t bytes[15];
    entry0.SetDomainIndex(0);
    entry0.Read(bytes);
    EXPECT_EQ(hex(entry0.Entry()), "12 34 56 00 00 00 02 81 03 00 00 00 00 00 00");
    entry1.SetDomainIndex(1);
    entry1.Read(bytes);
    EXPECT_EQ(hex(entry1.Entry()), "00 00 00 00 00 00 02 81 00 00 00 00 00 00 00");
    EXPECT_TRUE(m_notices.Has("controller added VAV_1 FLOOR 1 2"));

    // A VN36B takes 125; with keep-id the node number stays.
    CController* vn36b = NewController("B_1", 43);
    ASSERT_EQ(m_subnet->AddController(vn36b, 1, 0), 1);
    EXPECT_EQ(vn36b->GetNodeID(), 125);
    CController* kept = NewController("TW_1", 42);
    kept->SetNodeID(77);
    ASSERT_EQ(m_subnet->AddController(kept, 1, 1), 1);
    EXPECT_EQ(kept->GetNodeID(), 77);

    // Type 255: counted and stored, not listed, not told.
    auto* hidden = NewController("HIDDEN", 255);
    ASSERT_EQ(m_subnet->AddController(hidden, 1, 0), 1);
    EXPECT_EQ(m_subnet->GetNoOfControllers(), 4);
    EXPECT_EQ(m_subnet->Controllers().size(), 3u);
    EXPECT_FALSE(m_notices.Has("controller added HIDDEN FLOOR 1 2"));
    delete hidden;
}

TEST_F(SubnetTest, SystemBindingsFollowTheControllerType)
{
    ASSERT_EQ(m_subnet->AddController(NewController("AHU", 5), 0, 0), 1);
    ASSERT_EQ(m_subnet->AddController(NewController("PLANT", 30), 0, 0), 1);
    ASSERT_EQ(m_subnet->AddController(NewController("FCU_1", 10), 0, 0), 1);
    EXPECT_EQ(m_bindings.calls,
              (QStringList{"remove cascade AHU", "time/power AHU", "update cascade AHU", "bind cascade PLANT"}));
    // Without the tree flag the window is not told.
    EXPECT_FALSE(m_notices.Has("controller added AHU FLOOR 1 2"));
}

TEST_F(SubnetTest, FullSubnetRefusesTheNextControllerAndWritesNothing)
{
    for (int i = 1; i <= CSubnet::MaxControllerID; ++i)
        ASSERT_EQ(m_subnet->AddController(NewController(QStringLiteral("C_%1").arg(i), 6), 0, 0), 1) << i;
    CController* extra = NewController("C_121", 6);
    EXPECT_EQ(m_subnet->AddController(extra, 0, 0), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Network_ID\" = ?", {Id()}).toInt(), 120);
    EXPECT_EQ(m_subnet->GetNoOfControllers(), 120);
    delete extra;
}

TEST_F(SubnetTest, FailedAddLeavesNoRows)
{
    // A domain entry that cannot be stored ends the add: nothing of it stays.
    Current()->ProjectDatabase()->ExecuteSQL("DROP TABLE \"Controller_Domain\"");
    CController* vav = NewController("VAV_1", 3);
    vav->SetNodeID(4);
    EXPECT_EQ(m_subnet->AddController(vav, 1, 1), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Network_ID\" = ?", {Id()}).toInt(), 0);
    EXPECT_EQ(m_subnet->GetNoOfControllers(), 0);
    EXPECT_TRUE(m_subnet->Controllers().empty());
    EXPECT_FALSE(m_notices.Has("controller added VAV_1 FLOOR 1 2"));
    delete vav;
}

TEST_F(SubnetTest, RenumberingMovesTheControllersAndTheirRows)
{
    auto* db = Current()->ProjectDatabase();
    db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                   "\"Controller_Type\") VALUES (1, ?, 2, 'VAV_1', 3)",
                   {Id()});
    db->ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Subnet_ID\", \"Input_Subnet_ID\") "
                   "VALUES (?, 2, 2)",
                   {Id()});
    // A row of another network with the same subnet number stays.
    db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\") "
                   "VALUES (1, ?, 2, 'OTHER')",
                   {Id() + 100});
    DomainTableRecord domain;
    domain.Network_ID = Id();
    domain.Subnet_ID = 2;
    domain.Controller_ID = 1;
    domain.Domain_Bytes[6] = 2;
    ASSERT_EQ(db->Add_Record_in_Domain_table(domain), 1);
    auto* controller = new CController;
    controller->SetName("VAV_1");
    controller->SetSubnetID(2);
    controller->SetNodeID(1);
    m_subnet->AppendController(controller);

    ASSERT_EQ(m_subnet->Edit("FLOOR 1", "LEVEL 9", 2, 9), 1);
    EXPECT_EQ(m_subnet->GetSubnetID(), 9);
    EXPECT_EQ(controller->GetSubnetID(), 9);
    EXPECT_EQ(Value("SELECT \"Subnet_ID\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'VAV_1'").toInt(), 9);
    EXPECT_EQ(Value("SELECT \"Subnet_ID\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'OTHER'").toInt(), 2);
    EXPECT_EQ(Value("SELECT \"Output_Subnet_ID\" + \"Input_Subnet_ID\" FROM \"Controller_Binding\"").toInt(), 18);
    EXPECT_EQ(Value("SELECT \"Subnet_Name\" FROM \"Subnets\" WHERE \"Subnet_ID\" = 9").toString(), "LEVEL 9");
    DomainTableRecord moved;
    moved.Network_ID = Id();
    moved.Subnet_ID = 9;
    moved.Controller_ID = 1;
    ASSERT_EQ(db->Get_Record_in_Domain_table(moved), 1);
    EXPECT_EQ(moved.Domain_Bytes[6], 9);
    EXPECT_TRUE(m_notices.Has("subnet renamed FLOOR 1 LEVEL 9"));
}

TEST_F(SubnetTest, DomainRepairLeavesCommissionedControllersNotCommissioned)
{
    auto* db = Current()->ProjectDatabase();
    db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                   "\"Controller_Type\", \"Config_State\") VALUES (1, ?, 2, 'AHU', 5, 2), (2, ?, 2, 'PLANT', 30, 2), "
                   "(3, ?, 2, 'NEW', 5, 0)",
                   {Id(), Id(), Id()});
    m_network->UpdateDomainIndexInVN36AConfig(1);
    m_network->UpdateDomainIndexInVN36CConfig(1);
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'AHU'").toInt(), 1);
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'PLANT'").toInt(), 1);
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'NEW'").toInt(), 0);
}

TEST_F(SubnetTest, EditingTheSiteIdMarksCommissionedBuildingManagers)
{
    auto* db = Current()->ProjectDatabase();
    db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                   "\"Controller_Type\", \"Config_State\") VALUES (1, ?, 2, 'AHU', 5, 2)",
                   {Id()});
    m_network->Edit("North");
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'AHU'").toInt(), 2);
    m_network->SetSiteID(m_network->GetSiteID() + 5);
    m_network->Edit("North");
    EXPECT_EQ(Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'AHU'").toInt(), 1);
}
