// The network's power master and its cascade and total-power bindings.
#include "CDlcPowerMaster.h"
#include "CNVBindHelper.h"
#include "DlcFixture.h"
#include "DlcRepair.h"

namespace {

// Gives a VN36C the role of the network's power master, or takes it away, and checks the bindings
// that follow. The cascade runs through the building managers, then through the other VN36C
// controllers, and ends at the master, which feeds its own cascade output to each building
// manager's total-power input. MakeMaster does this as the page would, by setting its fields and
// applying them. The master's address is kept in the database, from which CreateBindingsDuringAdd
// rebuilds the bindings.
class DlcPowerMasterTest : public DlcTest {
protected:
    void SetUp() override
    {
        DlcTest::SetUp();
        a1 = Add("A1", ctype::VN36A, 10, 2);
        a2 = Add("A2", ctype::VN36A, 11, 2);
        x = Add("X", ctype::VN36C, 20);
        pm = Add("PM", ctype::VN36C, 21);
        y = Add("Y", ctype::VN36C, 22);
    }
    std::pair<int, int> PowerMaster()
    {
        // Starting from 9 shows that a result of 0, 0 was written by GetPowerMaster and is not
        // left over from here.
        unsigned char subnet = 9, node = 9;
        Db().GetPowerMaster(kNetwork, subnet, node);
        return {subnet, node};
    }
    void MakeMaster(const QString& name)
    {
        // The sheet is created for its effect, since its constructor makes it the context's
        // current one. Declared first, it is destroyed after the page.
        vn36b::CDlcSheetData sheet(context);
        vn36b::CDlcPowerMaster page(context);
        page.m_strPulseMeter = name;
        page.m_nPowerMaster = 1;
        page.ApplyPowerMasterSetting(false);
    }

    ControllerData a1, a2, x, pm, y;
};

// The order counts: Bindings() sorts by row id, so the list also fixes the order of creation. Read
// as a chain it runs A1, A2, X, Y, PM, although the link from A2 to X is made last.
const QStringList kChain = {
    "A1.nvoCascadeOut -> A2.nviCascadeIn 12 -502", "PM.nvoCascadeOut -> A1.nviKWTotalIn 13 -502",
    "PM.nvoCascadeOut -> A2.nviKWTotalIn 13 -502", "X.nvoCascadeOut -> Y.nviCascadeIn 12 -502",
    "Y.nvoCascadeOut -> PM.nviCascadeIn 12 -502",  "A2.nvoCascadeOut -> X.nviCascadeIn 12 -502"};

TEST_F(DlcPowerMasterTest, MakingAndDroppingThePowerMaster)
{
    MakeMaster("PM");
    EXPECT_EQ(Bindings(), kChain);
    EXPECT_EQ(PowerMaster(), std::make_pair(int(kSubnet), 21));
    // The commissioned building managers changed; the others were not configured yet.
    EXPECT_EQ(StoredState("A1"), 1);
    EXPECT_TRUE(Reported().contains("A1=1") && Reported().contains("A2=1"));

    // Kept as it is: the page found the selected VN36C holding the role.
    {
        vn36b::CDlcSheetData sheet(context);
        vn36b::CDlcPowerMaster page(context);
        page.m_strPulseMeter = "PM";
        page.m_nPowerMaster = 1;
        // These fields state who held the role before the edit. Applying the same choice again
        // must neither double the bindings nor lose them.
        page.m_nPowerMasterSubnet = kSubnet;
        page.m_nPowerMasterNode = 21;
        page.m_bWasPowerMaster = 1;
        page.ApplyPowerMasterSetting(false);
        EXPECT_EQ(Bindings(), kChain);
        // The box cleared.
        page.m_nPowerMaster = 0;
        page.ApplyPowerMasterSetting(false);
    }
    EXPECT_EQ(Bindings(), QStringList{});
    EXPECT_EQ(PowerMaster(), std::make_pair(0, 0));
}

TEST_F(DlcPowerMasterTest, RemovingTakesEveryBindingOfThoseOutputsWhoeverMadeThem)
{
    pluginkit::CNVBindHelper helper(kNetwork);
    // These two bindings have origin 1, not the -502 of those the page makes, so the removal has
    // to go by the output variable. The shed binding serves as the counterexample that must stay.
    ASSERT_EQ(helper.BindNVsMarkingControllers(&a1, &a2, "nvoKWTotalOut", "nviKWTotalIn", 0, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(&x, &pm, "nvoCascadeOut", "nviCascadeIn", 0, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(&vn36b, &y, "nvoDlcShed_0_0", "nviDlcShed", 17, 2, -500), 1);
    vn36b::CDlcPowerMaster page(context);
    page.RemovePowerMasterBindings();
    EXPECT_EQ(Bindings(), QStringList{"VN36B_1.nvoDlcShed_0_0 -> Y.nviDlcShed 17 -500"});
}

TEST_F(DlcPowerMasterTest, EveryBuildingManagerJoinsTheChain)
{
    for (int i = 3; i <= 6; ++i)
        Add(QString("A%1").arg(i), ctype::VN36A, 9 + i);
    MakeMaster("PM");
    const QStringList bindings = Bindings();
    EXPECT_TRUE(bindings.contains("A5.nvoCascadeOut -> A6.nviCascadeIn 12 -502"));
    EXPECT_TRUE(bindings.contains("PM.nvoCascadeOut -> A6.nviKWTotalIn 13 -502"));
    EXPECT_TRUE(bindings.contains("A6.nvoCascadeOut -> X.nviCascadeIn 12 -502"));
    // Six building managers have 5 links among them and 6 total-power inputs; the way from A6 over
    // X and Y to PM adds 3, which makes 14.
    EXPECT_EQ(bindings.size(), 5 + 6 + 2 + 1);
}

TEST_F(DlcPowerMasterTest, AddingControllersRenewsTheStoredPowerMastersBindings)
{
    // Without a power master nothing changes.
    EXPECT_EQ(vn36b::CreateBindingsDuringAdd(context, kNetwork), 1);
    EXPECT_EQ(Bindings(), QStringList{});

    MakeMaster("PM");
    const ControllerData z = Add("Z", ctype::VN36C, 23);
    EXPECT_EQ(vn36b::CreateBindingsDuringAdd(context, kNetwork), 1);
    EXPECT_EQ(PowerMaster(), std::make_pair(int(kSubnet), 21));
    const QStringList bindings = Bindings();
    EXPECT_TRUE(bindings.contains("Y.nvoCascadeOut -> Z.nviCascadeIn 12 -502"));
    EXPECT_TRUE(bindings.contains("Z.nvoCascadeOut -> PM.nviCascadeIn 12 -502"));
    EXPECT_FALSE(bindings.contains("Y.nvoCascadeOut -> PM.nviCascadeIn 12 -502"));
    // Z adds two bindings and displaces the one from Y to PM, so the 6 become 7.
    EXPECT_EQ(bindings.size(), kChain.size() + 1);
}

} // namespace
