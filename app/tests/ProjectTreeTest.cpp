// The project tree follows the model's notices: projects, networks, subnets and controllers appear,
// change and go with their objects; a placeholder controller never shows.
#include "CController.h"
#include "CSubnet.h"
#include "ProjectFixture.h"

#include <QTreeWidget>

namespace {
// The caller owns the new controller until a subnet takes it over. Type 3 is used below for an
// ordinary controller and 255 for the placeholder.
CController* newController(const QString& name, int type)
{
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(type);
    controller->SetNeuronID("000000000000");
    return controller;
}
} // namespace

TEST_F(ProjectTest, TreeFollowsProjectsFromCreationToDeletion)
{
    ASSERT_NE(Create("Plant D"), nullptr);
    EXPECT_NE(Tree()->FindProjectItem("Plant D"), nullptr);
    CProject edited(&Workspace());
    edited.SetName("Plant E");
    // The edited settings travel in a second CProject, and the old name is passed beside them to
    // find the project they belong to. The tree must rename the item rather than keep both.
    ASSERT_EQ(Current()->EditSettings(edited, "Plant D", m_dir.file("Plant E")), 1);
    EXPECT_NE(Tree()->FindProjectItem("Plant E"), nullptr);
    EXPECT_EQ(Tree()->FindProjectItem("Plant D"), nullptr);
    Current()->Close();
    Workspace().DeleteProjectFiles("Plant E");
    EXPECT_EQ(Tree()->FindProjectItem("Plant E"), nullptr);
}

TEST_F(ProjectTest, TreeFollowsNetworksSubnetsAndControllers)
{
    ASSERT_NE(Create("Plant"), nullptr);
    CNetwork* network = AddCurrentNetwork("North", 7, 1);
    EXPECT_EQ(TreeTexts(Tree()->FindNetworkItem("Plant", "North")), QStringList{"Point Groups"});

    auto* subnet = new CSubnet;
    subnet->SetSubnetID(3);
    subnet->SetName("FLOOR 1");
    ASSERT_EQ(network->AddSubnet(subnet), 1);
    CController* vav = newController("VAV_1", 3);
    ASSERT_EQ(subnet->AddController(vav, 1, 0), 1);
    CController* hidden = newController("HIDDEN", 255);
    ASSERT_EQ(subnet->AddController(hidden, 1, 0), 1);
    // The test frees the placeholder itself, whereas vav and subnet are left to the objects they
    // were added to.
    delete hidden;
    EXPECT_EQ(TreeTexts(Tree()->FindSubnetItem("Plant", "North", "FLOOR 1")), QStringList{"VAV_1"});
    ASSERT_EQ(vav->AssignNeuronID("VAV_1", "VAV_A", "04A1B2C3D4E5"), 1);
    EXPECT_EQ(TreeTexts(Tree()->FindSubnetItem("Plant", "North", "FLOOR 1")), QStringList{"VAV_A"});

    // Closed and loaded again: the items come from the rows, the placeholder still hidden.
    network->Close();
    // An absent item would give an empty list too, so this line shows that the children are gone,
    // not that the network's item remains.
    EXPECT_TRUE(TreeTexts(Tree()->FindNetworkItem("Plant", "North")).isEmpty());
    Current()->OpenNetwork("North");
    // The pointer is fetched again, because the network was closed and loaded anew and the old
    // pointer need not lead to the open object.
    network = Current()->CurrentNetwork();
    EXPECT_EQ(TreeTexts(Tree()->FindNetworkItem("Plant", "North")), (QStringList{"FLOOR 1", "Point Groups"}));
    EXPECT_EQ(TreeTexts(Tree()->FindSubnetItem("Plant", "North", "FLOOR 1")), QStringList{"VAV_A"});
    EXPECT_EQ(Tree()->HighlightedNetwork(), "North");

    // Old and new name come first, then old and new ID: the subnet was made with ID 3 and moves to
    // 9.
    ASSERT_EQ(network->Subnets().front()->Edit("FLOOR 1", "LEVEL 9", 3, 9), 1);
    EXPECT_NE(Tree()->FindSubnetItem("Plant", "North", "LEVEL 9"), nullptr);
    CSubnet* level9 = network->Subnets().front();
    ASSERT_EQ(level9->DeleteController(level9->Controllers().front()), 1);
    EXPECT_TRUE(TreeTexts(Tree()->FindSubnetItem("Plant", "North", "LEVEL 9")).isEmpty());
    ASSERT_EQ(network->DeleteSubnet("LEVEL 9"), 1);
    EXPECT_EQ(Tree()->FindSubnetItem("Plant", "North", "LEVEL 9"), nullptr);

    // The object gets its new name first, and Edit is told the old one, under which the network is
    // still stored.
    network->SetName("South");
    ASSERT_EQ(network->Edit("North"), 1);
    EXPECT_NE(Tree()->FindNetworkItem("Plant", "South"), nullptr);
    ASSERT_EQ(Current()->RemoveNetwork("South"), 1);
    EXPECT_EQ(Tree()->FindNetworkItem("Plant", "South"), nullptr);
}

TEST_F(ProjectTest, CommandLineProjectIsOpenedAtStartUp)
{
    ASSERT_NE(Create("Site"), nullptr);
    Current()->Close();
    // The first application is shut down before it is destroyed, and the second is made after
    // that, so the two never exist together. "Site" can then be found again through what was
    // stored, not through objects in memory.
    m_app->ExitInstance();
    m_started = false;
    m_app.reset();
    m_app = std::make_unique<CTestApp>(std::make_unique<FakeComm>());
    // The project's name comes after a switch, so start-up has to look past "-Embedding" to find
    // it.
    ASSERT_EQ(Start({"Lumetra", "-Embedding", "Site"}), 1) << testsupport::messages().texts().join('|').toStdString();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "Site");
    EXPECT_NE(Tree()->FindProjectItem("Site"), nullptr);
}
