// The project tree after a project was copied: the copy with its networks, the source as it was.
#include "ProjectFixture.h"

TEST_F(ProjectTest, AProjectCopyStandsInTheTreeWithItsNetworks)
{
    ASSERT_NE(Create("Plant"), nullptr);
    AddCurrentNetwork("North", 7, 1);
    CNetwork south(Current());
    south.SetName("South");
    ASSERT_EQ(Current()->AddNetwork(&south), 1);
    Current()->Close();

    CProject carrier(&Workspace());
    QString source = "Plant";
    const QString base = m_dir.path();
    ASSERT_EQ(carrier.Replicate(source, "Plant Copy", &base), 1);
    EXPECT_EQ(TreeTexts(Tree()->FindProjectItem("Plant Copy")), QStringList({"North", "South"}));
    EXPECT_EQ(TreeTexts(Tree()->FindProjectItem("Plant")), QStringList({"North", "South"}));
    EXPECT_EQ(TreeTexts(Tree()->TreeControl()->topLevelItem(0)).count("Plant Copy"), 1);
}
