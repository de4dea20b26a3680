#include "CSubnet.h"
#include "PluginHost.h"
#include "PluginHostFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The host side of the plug-ins: what a configuration screen receives and what its change does. The
// VAV II controllers' screens are asked of a recording plug-in (the KP2's stand-in): the host loads
// the plug-in of the type it is given and hands it the current controller.
class PluginHostTest : public PluginHostFixture<ModelTest> {
protected:
    static constexpr int kRecorded = ctype::Keypane2;
    // Only what the call tells the window counts.
    CController* Select(const QString& name)
    {
        CController* controller = PluginHostFixture::Select(name);
        m_notices.notices.clear();
        return controller;
    }
};

TEST_F(PluginHostTest, PluginReceivesTheRecordAndTheProjectSettings)
{
    CController* vav = Select("VAV_1");
    ShowApplicationSelection(kRecorded);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["module"].toString(), TestPlugins::StandInFor(kRecorded));
    EXPECT_EQ(calls[0]["export"].toString(), "ShowConfigurationScreen");
    EXPECT_EQ(calls[0]["changedBefore"].toInt(), 0);
    EXPECT_EQ(calls[0]["settings"].toArray(), (QJsonArray{61, 120, 1, 1}));
    const QJsonObject expected{{"ID", 0},           {"Controller_ID", 1},        {"Network_ID", m_networkId},
                               {"Subnet_ID", 2},    {"Controller_Name", "VAV_1"}, {"Neuron_ID", "04A1B2C3D4E5"},
                               {"Controller_Type", 3}, {"Config_State", 2},      {"Last_UpdatedTime", 0},
                               {"Network_State", 0}, {"TimeBase", 1},            {"ModelType", 7}};
    EXPECT_EQ(calls[0]["record"].toObject(), expected);
    // Closed without changes: states stay, the view is redrawn all the same.
    EXPECT_EQ(vav->GetConfigState(), 2);
    EXPECT_EQ(m_notices.Count("states changed"), 1);
    EXPECT_EQ(Current()->CurrentController(), vav);
}

TEST_F(PluginHostTest, ChangeFlagAndCallbackReachTheHost)
{
    CController* vav = Select("VAV_1");
    Script({{"changed", 1}, {"notify", QJsonArray{QJsonArray{"VAV_2", 1}, QJsonArray{"vav_2", 1}}}});
    ShowApplicationSelection(kRecorded);
    // The peer the plug-in reported is not commissioned any more; a name in other letter case is nobody.
    EXPECT_EQ(m_network->FindController("VAV_2")->GetConfigState(), 1);
    EXPECT_EQ(StoredState("VAV_2"), 1);
    // The controller itself stays commissioned: nothing of its configuration changed in the database.
    EXPECT_EQ(vav->GetConfigState(), 2);
    EXPECT_EQ(StoredState("VAV_1"), 2);
    EXPECT_EQ(Current()->CurrentController(), vav);
}

TEST_F(PluginHostTest, ChangedModelTypeEndsTheCommissionedState)
{
    CController* vav = Select("VAV_1");
    Script({{"changed", 1},
            {"sql", QJsonArray{"UPDATE \"Controllers\" SET \"ModelType\" = 9 WHERE \"Controller_Name\" = 'VAV_1'"}}});
    ShowApplicationSelection(kRecorded);
    EXPECT_EQ(vav->GetConfigState(), 1);
    EXPECT_EQ(StoredState("VAV_1"), 1);
}

TEST_F(PluginHostTest, ChangedVN36BIsAlwaysNotCommissioned)
{
    CController* vn36b = Select("VN36B_1");
    Script({{"changed", 1}});
    ShowApplicationSelection(43);
    ASSERT_EQ(Calls().size(), 1);
    EXPECT_EQ(Calls()[0]["module"].toString(), TestPlugins::StandInFor(ctype::VN36B));
    EXPECT_EQ(vn36b->GetConfigState(), 1);
    EXPECT_EQ(StoredState("VN36B_1"), 1);
}

TEST_F(PluginHostTest, MissingPluginOrExportChangesNothing)
{
    Select("VAV_1");
    for (int type : {2, 11}) {
        testsupport::messages().clear();
        ShowApplicationSelection(type);
        EXPECT_EQ(testsupport::messages().count(), 1) << type;
    }
    EXPECT_EQ(testsupport::messages().lastText(), "Requested service is not supported from the controller DLL.");
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(m_notices.Count("states changed"), 0);
}

TEST_F(PluginHostTest, AModelWhosePluginIsNotShippedIsCommissionedWithItsDefaults)
{
    Select("VAV_1");
    for (int type : {int(ctype::Keypane), int(ctype::KQRS1), int(ctype::Tidewire)}) {
        testsupport::messages().clear();
        ShowApplicationSelection(type);
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{QString("Lumetra has no configuration screen for %1; it is commissioned with the "
                                      "catalogue's defaults.")
                                  .arg(models::Of(type).name)});
    }
    EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(PluginHostTest, FindControllerByNameComparesExactly)
{
    CController* found = reinterpret_cast<CController*>(0x1);
    EXPECT_EQ(FindControllerByName("RIO_1", &found), 1);
    EXPECT_EQ(found, m_network->FindController("RIO_1"));
    EXPECT_EQ(FindControllerByName("rio_1", &found), 0);
    EXPECT_EQ(found, nullptr);
    Current()->SetCurrentNetwork(nullptr);
    found = reinterpret_cast<CController*>(0x1);
    EXPECT_EQ(FindControllerByName("RIO_1", &found), 0);
    EXPECT_EQ(found, reinterpret_cast<CController*>(0x1));
}
