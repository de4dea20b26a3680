// The frame's Assign Neuron ID, Device Status and Create Network entries open their dialogs.
#include "AppCommands.h"
#include "CController.h"
#include "CProject.h"
#include "CProjectTree.h"
#include "FrameFixture.h"

#include <QDialog>

namespace {

// Runs commands on the frame and records the class names of the dialogs they open. The runner set
// in SetUp answers Rejected in place of showing the dialog, so a command carries on as if the user
// had cancelled.
class DeviceStatusCommandsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        Frame()->SetDialogRunner([this](QDialog& dialog, const QString&) {
            m_opened << QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Rejected);
        });
        OpenNetwork("NORTH", {{1, "FLOOR 1", {{1, "FCU_1", 10}, {2, "FCU_2", 10}}}});
    }
    QStringList Run(int id)
    {
        // Cleared first, so the result holds just the dialogs of this one command.
        m_opened.clear();
        Frame()->ExecuteCommand(id);
        return m_opened;
    }
    QStringList m_opened;
};

TEST_F(DeviceStatusCommandsTest, WithoutAConnectionTheOfflineListOpensAndCreateNetworkDoesNot)
{
    EXPECT_EQ(Run(ID_DEVICE_STATUS), QStringList{"COfflineDeviceStatusDlg"});
    EXPECT_EQ(Run(ID_ASSIGN_NEURON_ID), QStringList{}) << "the menu's entry wants the connection";
    EXPECT_EQ(Run(ID_CREATE_NETWORK), QStringList{});

    // The tree's entry assigns to the controller selected there.
    Frame()->TreeControl()->setCurrentItem(Tree()->FindControllerItem("Plant", "NORTH", "FLOOR 1", "FCU_2"));
    // Unlike the menu's entry, this one opens without a connection, and it makes the selected
    // controller the current one.
    EXPECT_EQ(Run(ID_ASSIGN_NEURON_ID_TREE), QStringList{"CAssignIDDlg"});
    ASSERT_NE(Current()->CurrentController(), nullptr);
    EXPECT_EQ(Current()->CurrentController()->GetName(), "FCU_2");
}

} // namespace
