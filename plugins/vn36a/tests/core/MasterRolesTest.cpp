// The building manager taking and giving up the time and power roles among the other controllers
// of its network: which bindings the project holds afterwards, and which peers were reported.
#include "CNVBindHelper.h"
#include "ControllerModels.h"
#include "HmrFixture.h"
#include "MasterBindings.h"
#include "MasterRoles.h"

#include <vector>

namespace {

struct Peer {
    const char* name;
    int type;
    int node;
};

class MasterRolesTest : public HmrTest {
protected:
    void AddPeers(std::initializer_list<Peer> peers)
    {
        for (const Peer& peer : peers)
            ASSERT_NE(Add(QLatin1String(peer.name), peer.type, peer.node, 1), nullptr) << peer.name;
        // The context begins once the peers are in the project. The reports are cleared last, so a
        // test sees only those that its own calls cause.
        Begin();
        context().SetCallback(plugintest::HostCallback<>::Notify);
        plugintest::HostCallback<>::Reports().clear();
    }
    QString NameAt(int subnet, int node)
    {
        QString name;
        Db().GetControllerNameFromID(Hmr().Network_ID, std::uint8_t(subnet), std::uint8_t(node), name);
        return name;
    }
    // The network's bindings in a group as "source>destination e<origin>", sorted.
    QStringList InGroup(int group)
    {
        // Only the network is set in the pattern, so the query returns bindings of all groups and
        // the loop below picks out the one asked for.
        CNVBindDetails pattern;
        pattern.Network_ID = Hmr().Network_ID;
        std::vector<CNVBindDetails> rows;
        Db().QueryForBindingDetails(pattern, rows, 0);
        QStringList links;
        for (const CNVBindDetails& row : rows)
            if (row.SN_or_Group == group)
                links << QStringLiteral("%1>%2 e%3")
                             .arg(NameAt(row.Output_Subnet_ID, row.Output_Controller_ID),
                                  NameAt(row.Input_Subnet_ID, row.Input_Controller_ID))
                             .arg(row.Explicit_Binding);
        // The rows come in the database's order. Sorting here and in Sorted lets a case write its
        // links in chain order.
        links.sort();
        return links;
    }
    // The bindings into the clock input of the named controller, "source e<origin>".
    QStringList IntoClock(const char* name)
    {
        const ControllerData clock = Record(QLatin1String(name));
        CNVBindDetails pattern;
        pattern.Network_ID = clock.Network_ID;
        pattern.Input_Controller_ID = clock.Controller_ID;
        pattern.Input_Subnet_ID = clock.Subnet_ID;
        // The index of the clock input is looked up by the controller's type, so the one helper
        // serves VN36A, K2410 and M5100 peers alike.
        pattern.Input_NV_Index = models::Of(clock.Controller_Type).clock.inputIndex;
        std::vector<CNVBindDetails> rows;
        Db().QueryForBindingDetails(pattern, rows, 0);
        QStringList sources;
        // This list is left unsorted, unlike the one from InGroup, as the tests expect one source
        // at most for a clock.
        for (const CNVBindDetails& row : rows)
            sources << QStringLiteral("%1 g%2 e%3")
                           .arg(NameAt(row.Output_Subnet_ID, row.Output_Controller_ID))
                           .arg(row.SN_or_Group)
                           .arg(row.Explicit_Binding);
        return sources;
    }
    static QStringList Sorted(QStringList list)
    {
        list.sort();
        return list;
    }
};

// One network and the links it must end up with. The text in what becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct ChainCase {
    const char* what;
    std::vector<Peer> peers;
    QStringList cascade;
    QStringList total;
};

class PowerChainOrder : public MasterRolesTest, public ::testing::WithParamInterface<ChainCase> {};

// The cascade is a single line that ends at the controller under test, so n peers make n links.
// The total runs the other way and as a star, from the new master straight to each other VN36A and
// to no VN36C.
TEST_P(PowerChainOrder, TheChainRunsFromTheVN36CThroughTheOtherVN36AToThePowerMaster)
{
    const ChainCase& c = GetParam();
    for (const Peer& peer : c.peers)
        ASSERT_NE(Add(QLatin1String(peer.name), peer.type, peer.node, 1), nullptr) << peer.name;
    Begin();
    vn36a::MakePowerMasterBindings(context());
    EXPECT_TRUE(vn36a::IsPowerMaster(context()));
    EXPECT_EQ(InGroup(vn36a::kCascadeGroup), Sorted(c.cascade));
    EXPECT_EQ(InGroup(vn36a::kKWTotalGroup), Sorted(c.total));
}

const Peer A{"HMR_A", ctype::VN36A, 4}, B{"HMR_B", ctype::VN36A, 20}, D{"HMR_D", ctype::VN36A, 21};
const Peer C1{"PLANT_1", ctype::VN36C, 30}, C2{"PLANT_2", ctype::VN36C, 31}, C3{"PLANT_3", ctype::VN36C, 32};

// TwoAndTwo adds its peers as B, C2, A, C1, yet the chain must run PLANT_1, PLANT_2, HMR_A, HMR_B,
// VN36A_1. The plants come first although their nodes, 30 and 31, are the highest; within a type
// the node numbers rise, whatever the order of adding. With plants only, the total group stays
// empty, as there is no other VN36A to receive it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerChainOrder,
    ::testing::Values(
        ChainCase{"Alone", {}, {}, {}},
        ChainCase{"OnlyPlants", {C1, C2}, {"PLANT_1>PLANT_2 e1", "PLANT_2>VN36A_1 e1"}, {}},
        ChainCase{"OneOther", {A}, {"HMR_A>VN36A_1 e1"}, {"VN36A_1>HMR_A e1"}},
        ChainCase{"TwoAndTwo",
                  {B, C2, A, C1},
                  {"PLANT_1>PLANT_2 e1", "PLANT_2>HMR_A e1", "HMR_A>HMR_B e1", "HMR_B>VN36A_1 e1"},
                  {"VN36A_1>HMR_A e1", "VN36A_1>HMR_B e1"}},
        ChainCase{"ThreeAndThree",
                  {A, B, D, C1, C2, C3},
                  {"PLANT_1>PLANT_2 e1", "PLANT_2>PLANT_3 e1", "PLANT_3>HMR_A e1", "HMR_A>HMR_B e1", "HMR_B>HMR_D e1",
                   "HMR_D>VN36A_1 e1"},
                  {"VN36A_1>HMR_A e1", "VN36A_1>HMR_B e1", "VN36A_1>HMR_D e1"}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.what); });

TEST_F(MasterRolesTest, TakingThePowerRoleReportsEachPeerAndGivingItUpRemovesEveryChainBinding)
{
    AddPeers({A, B, C1, C2});
    vn36a::MakePowerMasterBindings(context());
    const QStringList reports = plugintest::HostCallback<>::Reports();
    // A report is the peer's name, a bar and a 1. Both types are expected, so the VN36C plants are
    // reported as well as the VN36A peers.
    for (const char* peer : {"HMR_A", "HMR_B", "PLANT_1", "PLANT_2"})
        EXPECT_TRUE(reports.contains(QStringLiteral("%1|1").arg(QLatin1String(peer)))) << peer << reports.join(',').toStdString();

    // A hand-made binding out of a chain output goes with the role too.
    pluginkit::CNVBindHelper helper(short(Hmr().Network_ID));
    // This link runs from PLANT_2 back to PLANT_1, against the direction of the chain, so it is
    // not one that taking the role would have made.
    const ControllerData plant = Record("PLANT_2"), other = Record("PLANT_1");
    ASSERT_TRUE(helper.BindNVsMarkingControllers(&plant, &other, "nvoCascadeOut", "nviCascadeIn", 0, 2, 0));

    vn36a::RemovePowerMasterBindings(context());
    EXPECT_FALSE(vn36a::IsPowerMaster(context()));
    CNVBindDetails pattern;
    pattern.Network_ID = Hmr().Network_ID;
    std::vector<CNVBindDetails> rows;
    Db().QueryForBindingDetails(pattern, rows, 0);
    // The bindings left in the network are checked whatever their group, so a chain output still
    // bound in some other group is found too.
    for (const CNVBindDetails& row : rows)
        for (const pluginkit::ModelOutput& output : pluginkit::PowerChainOutputs())
            EXPECT_NE(row.Output_NV_Index, output.nvIndex)
                << NameAt(row.Output_Subnet_ID, row.Output_Controller_ID).toStdString();
}

TEST_F(MasterRolesTest, TakingTheTimeRoleNamesAndRemovesAHandMadeClockBinding)
{
    const Peer rtu{"RTU_1", ctype::K2410, 40}, meter{"M5100_1", ctype::M5100, 41};
    AddPeers({A, B, rtu, meter});
    pluginkit::CNVBindHelper helper(short(Hmr().Network_ID));
    // HMR_B feeds the clock of RTU_1 before the role is taken, which gives the question something
    // to name and the new master something to replace.
    const ControllerData from = Record("HMR_B"), thermostat = Record("RTU_1");
    ASSERT_TRUE(helper.BindNVsMarkingControllers(&from, &thermostat, "nvoTimeOut", "nviTimeSet", 0, 2, 0));

    // The question is asked before the role is taken, while the hand-made binding is still there
    // to be listed.
    EXPECT_TRUE(vn36a::TimeRoleQuestion(context()).contains("HMR_B.nvoTimeOut -> RTU_1.nviTimeSet"))
        << vn36a::TimeRoleQuestion(context()).toStdString();
    EXPECT_EQ(vn36a::MakeTimeMasterBindings(context()), QStringList());
    EXPECT_TRUE(vn36a::IsTimeMaster(context()));
    for (const char* clock : {"HMR_A", "HMR_B", "RTU_1", "M5100_1"}) {
        SCOPED_TRACE(clock);
        // The list must hold this one source, which proves that the link from HMR_B to RTU_1 has
        // gone. The origin is -100 here, where the links of the power chain have 1.
        EXPECT_EQ(IntoClock(clock), QStringList{"VN36A_1 g11 e-100"});
    }
    // The time master's own clock input stays unbound.
    EXPECT_EQ(IntoClock(kName), QStringList());
    EXPECT_FALSE(vn36a::TimeRoleQuestion(context()).contains("->")) << "the master's own bindings are not hand-made";

    EXPECT_EQ(vn36a::RemoveTimeMasterBindings(context()), QStringList());
    EXPECT_FALSE(vn36a::IsTimeMaster(context()));
    // Giving up the role does not bring the hand-made binding back: the list for RTU_1 is empty as
    // well.
    for (const char* clock : {"HMR_A", "HMR_B", "RTU_1", "M5100_1"})
        EXPECT_EQ(IntoClock(clock), QStringList()) << clock;
}

TEST_F(MasterRolesTest, AloneTheTimeMasterIsRecordedWithoutABinding)
{
    Begin();
    EXPECT_EQ(vn36a::MakeTimeMasterBindings(context()), QStringList());
    // With no peers there is nothing to bind, so the role cannot be told from the bindings. It has
    // to be recorded and read back on its own.
    EXPECT_TRUE(vn36a::IsTimeMaster(context()));
    EXPECT_EQ(InGroup(vn36a::kTimeGroup), QStringList());
}

} // namespace
