// The frame's Commission ... Upload Vireon36B entries open the Commission Controllers dialog in their
// modes; over the VN36B proxy connection the dialog offers no Sequential run.
#include "CCommissionControllersDlg.h"
#include "CController.h"
#include "ControllerModels.h"
#include "FrameFixture.h"

#include <QCheckBox>
#include <QListWidget>

using Dlg = CCommissionControllersDlg;

// Runs the frame's commands with a dialog runner that notes how the dialog was set up and closes
// it again, so no controller is ever commissioned here.
class CommissionControllersCommandsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // One controller of each special kind and two fan-coil units, which the next lines put in
        // different states so that the Commission and Re-commission lists differ.
        m_network = OpenNetwork("NORTH", {{1,
                                           "FLOOR",
                                           {{1, "FCU_1", ctype::FCU},
                                            {2, "FCU_2", ctype::FCU},
                                            {3, "RUDE_1", ctype::RUDE},
                                            {4, "TIDEWIRE_1", ctype::Tidewire},
                                            {125, "VN36B_1", ctype::VN36B}}}});
        ASSERT_NE(m_network, nullptr);
        // The network is already loaded, so the state goes both into the database row and into the
        // controller object; otherwise the two would disagree.
        Db()->ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = 'FCU_2'", {});
        m_network->FindController("FCU_2")->StoreConfigState(2);
        Current()->SetConnectedNetwork(m_network);
        // The cast to a reference throws if a command opens some other dialog, so a wrong dialog
        // cannot pass unnoticed.
        Frame()->SetDialogRunner([this](QDialog& dialog, const QString&) {
            auto& commission = dynamic_cast<Dlg&>(dialog);
            commission.OnInitDialog();
            // The dialog is never shown, so isVisible() would be false for each of its controls;
            // isHidden() tells whether this one was hidden explicitly.
            m_opened.push_back({commission.m_nMode, !commission.findChild<QCheckBox*>("1038")->isHidden(),
                                commission.findChild<QListWidget*>("1009")->count()});
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The tests change both connection settings, so they go back to 0, and the project lets go
        // of the network before the base class takes its own parts down.
        m_app->m_nConnectionType = 0;
        m_app->m_nNetworkInterfaceIndex = 0;
        if (Current())
            Current()->SetConnectedNetwork(nullptr);
        FrameTest::TearDown();
    }
    struct Opened {
        int mode;
        bool sequential;
        int available;
    };
    CNetwork* m_network = nullptr;
    std::vector<Opened> m_opened;
};

TEST_F(CommissionControllersCommandsTest, EachEntryOpensTheDialogInItsMode)
{
    // Commission counts FCU_1 and Re-commission FCU_2, one each; UnAssign and Upload take both,
    // hence 2. The other modes each find the one controller of their kind.
    const struct {
        int id;
        int mode;
        int available;
        bool proxy; // the entry is offered over the VN36B connection only
    } cases[] = {
        {ID_COMMISSION, Dlg::CommissionMode, 1, false},         {ID_UNASSIGN, Dlg::UnAssignMode, 2, false},
        {ID_UPLOAD, Dlg::UploadMode, 2, false},                 {ID_COMMISSION_SLTA, Dlg::CommissionRudeMode, 1, false},
        {ID_RECOMMISSION, Dlg::RecommissionMode, 1, false},     {ID_COMMISSION_TIDEWIRE, Dlg::CommissionTidewireMode, 1, false},
        {ID_COMMISSION_VN36B, Dlg::CommissionVN36BMode, 1, true}, {ID_UPLOAD_VN36B, Dlg::UploadVN36BMode, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Type 2 with interface index 0 is the VN36B proxy connection, which the two VN36B entries
        // need to be offered.
        m_app->m_nConnectionType = c.proxy ? 2 : 0;
        m_app->m_nNetworkInterfaceIndex = 0;
        // Emptied for each command, so that a size of 1 proves that this very command opened one
        // dialog.
        m_opened.clear();
        ASSERT_TRUE(Frame()->ExecuteCommand(c.id));
        ASSERT_EQ(m_opened.size(), 1u);
        EXPECT_EQ(m_opened[0].mode, c.mode);
        EXPECT_EQ(m_opened[0].available, c.available);
    }
    // The pop-ups' entries open the same dialog.
    for (int id : {ID_COMMISSION_VIEW, ID_COMMISSION_TREE, ID_UNASSIGN_VIEW, ID_UNASSIGN_TREE, ID_UPLOAD_VIEW,
                   ID_UPLOAD_TREE, ID_COMMISSION_SLTA_TREE, ID_COMMISSION_RUDE_VIEW, ID_RECOMMISSION_VIEW,
                   ID_RECOMMISSION_TREE, ID_COMMISSION_TIDEWIRE_TREE, ID_COMMISSION_TIDEWIRE_VIEW,
                   ID_COMMISSION_VN36B_TREE, ID_COMMISSION_VN36B_VIEW, ID_UPLOAD_VN36B_TREE, ID_UPLOAD_VN36B_VIEW})
        EXPECT_TRUE(Frame()->HasHandler(id)) << id;
}

TEST_F(CommissionControllersCommandsTest, TheVN36BProxyConnectionHasNoSequentialRun)
{
    // Both values decide: type 2 loses the Sequential box with interface 0 but keeps it with
    // interface 1, and the other types keep it with interface 0.
    const struct {
        int type, iface;
        bool sequential;
    } cases[] = {{0, 0, true}, {2, 0, false}, {2, 1, true}, {1, 0, true}};
    for (const auto& c : cases) {
        m_app->m_nConnectionType = c.type;
        m_app->m_nNetworkInterfaceIndex = c.iface;
        for (int id : {ID_COMMISSION, ID_RECOMMISSION}) {
            m_opened.clear();
            ASSERT_TRUE(Frame()->ExecuteCommand(id));
            ASSERT_EQ(m_opened.size(), 1u);
            EXPECT_EQ(m_opened[0].sequential, c.sequential) << c.type << " " << c.iface << " " << id;
        }
    }
}
