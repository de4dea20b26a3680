// The binding helper: one transaction per binding, and the controllers it marks and reports.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CNVBindHelper.h"
#include "GenericPoints.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

QStringList g_reported;
void Report(QString name, std::uint32_t state)
{
    g_reported << QString("%1=%2").arg(name).arg(state);
}

// VAV II controllers (nvoSpaceTemp 6 of the tests' generic points -> nviSpaceTemp 7) of one network
// with their address tables.
class BindHelperTest : public ::testing::Test {
protected:
    static constexpr int kNetwork = 3;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::UseCataloguesWithGenericPoints(catalogues));
        g_reported.clear();
        const QString path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty());
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
        NetworkData network;
        network.Network_ID = kNetwork;
        network.Network_Name = "NET";
        network.Domain_0_ID = 1;
        network.Domain_0_Length = 1;
        ASSERT_EQ(db.Add_nw_to_database(network), 1);
        commissioned = Add("VAV_A", 1, 2);
        fresh = Add("VAV_B", 2, 0);
        other = Add("VAV_C", 3, 1);
    }
    void TearDown() override
    {
        db.CloseConnection();
        SetGenericDatabaseFolder({});
    }

    ControllerData Add(const QString& name, int node, int state)
    {
        ControllerData record;
        record.Network_ID = kNetwork;
        record.Subnet_ID = 1;
        record.Controller_ID = static_cast<unsigned char>(node);
        record.Controller_Name = name;
        record.Neuron_ID = "000000000000";
        record.Controller_Type = 3;
        record.Config_State = state;
        EXPECT_EQ(db.Add_controller_to_database(record), 1);
        return record;
    }
    int Bindings() { return db.Scalar("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(); }
    int State(const QString& name)
    {
        return db.Scalar("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }

    testsupport::TempDir catalogues;
    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
    CCorvexGenericDatabase catalogue;
    ControllerData commissioned, fresh, other;
};

TEST_F(BindHelperTest, OnlyConfiguredControllersAreMarkedAndReported)
{
    pluginkit::CNVBindHelper helper(kNetwork, &Report);
    EXPECT_EQ(helper.BindNVsMarkingControllers(&commissioned, &fresh, "nvoSpaceTemp", "nviSpaceTemp", 0, 2, -501), 1);
    EXPECT_EQ(Bindings(), 1);
    EXPECT_EQ(g_reported, QStringList{"VAV_A=1"});
    EXPECT_EQ(State("VAV_A"), 1);
    EXPECT_EQ(State("VAV_B"), 0) << "never commissioned: left alone";
    EXPECT_EQ(db.Scalar("SELECT \"Explicit_Binding\" FROM \"Controller_Binding\"").toInt(), -501);

    g_reported.clear();
    EXPECT_EQ(helper.UnbindNVsByNameMarkingControllers(&commissioned, &fresh, "nvoSpaceTemp", "nviSpaceTemp"), 1);
    EXPECT_EQ(Bindings(), 0);
    EXPECT_EQ(g_reported, QStringList{"VAV_A=1"});
}

TEST_F(BindHelperTest, WithoutCallbackTheStatesAreStillSet)
{
    pluginkit::CNVBindHelper helper(kNetwork);
    EXPECT_EQ(helper.BindNVsMarkingControllers(&other, &commissioned, "nvoSpaceTemp", "nviSpaceTemp", 18, 2, -501), 1);
    EXPECT_EQ(State("VAV_A"), 1);
    EXPECT_EQ(State("VAV_C"), 1);
    EXPECT_EQ(helper.UnbindNVsMarkingControllers(&other, &commissioned, 6, 7), 1);
    EXPECT_EQ(Bindings(), 0);
}

TEST_F(BindHelperTest, TheRecordFormsOnlyReportThroughTheCallback)
{
    pluginkit::CNVBindHelper helper(kNetwork, &Report);
    ASSERT_EQ(helper.BindNVs(commissioned, fresh, "nvoSpaceTemp", "nviSpaceTemp", 0, 1, -400), 1);
    EXPECT_EQ(g_reported, QStringList{"VAV_A=1"});
    EXPECT_EQ(State("VAV_A"), 2) << "the host sets the states it is told of";
    EXPECT_EQ(db.Scalar("SELECT \"Explicit_Binding\" FROM \"Controller_Binding\"").toInt(), -400);

    // By index: a pair that is not bound is refused and reports nothing; the bound one goes.
    g_reported.clear();
    EXPECT_EQ(helper.UnbindNVs(other, fresh, 6, 7), 0);
    EXPECT_EQ(Bindings(), 1);
    EXPECT_TRUE(g_reported.isEmpty());
    // The addresses are the project's: a record with an old node still names the same controller.
    ControllerData moved = commissioned;
    moved.Controller_ID = 99;
    EXPECT_EQ(helper.UnbindNVs(moved, fresh, 6, 7), 1);
    EXPECT_EQ(Bindings(), 0);
    EXPECT_EQ(g_reported, QStringList{"VAV_A=1"});
}

TEST_F(BindHelperTest, RefusedBindingChangesNothingAndCallsNothing)
{
    pluginkit::CNVBindHelper helper(kNetwork, &Report);
    ControllerData unknown = fresh;
    unknown.Controller_Name = "NOBODY";
    const struct {
        const ControllerData* destination;
        const char* input;
        int group;
    } cases[] = {
        {&fresh, "nviNothing", 0},  // an NV the catalogue does not know would be taken as NV 0
        {&unknown, "nviSpaceTemp", 0},
        {&fresh, "nviNothing", 18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(helper.BindNVsMarkingControllers(&commissioned, c.destination, "nvoSpaceTemp", c.input, c.group, 2,
                                                   -501),
                  0)
            << c.input;
        EXPECT_EQ(Bindings(), 0);
    }
    // A pair in a group that is bound already is no new binding either.
    pluginkit::CNVBindHelper quiet(kNetwork);
    ASSERT_EQ(quiet.BindNVsMarkingControllers(&other, &fresh, "nvoSpaceTemp", "nviSpaceTemp", 18, 2, -501), 1);
    db.SetControllerConfigState(kNetwork, 1, 3, 2);
    EXPECT_EQ(helper.BindNVsMarkingControllers(&other, &fresh, "nvoSpaceTemp", "nviSpaceTemp", 18, 2, -501), 0);
    EXPECT_EQ(Bindings(), 1);
    EXPECT_EQ(helper.UnbindNVsByNameMarkingControllers(&commissioned, &fresh, "nvoSpaceTemp", "nviSpaceTemp"), 0);
    EXPECT_TRUE(g_reported.isEmpty());
    EXPECT_EQ(State("VAV_A"), 2);
    EXPECT_EQ(State("VAV_C"), 2);
}

} // namespace
