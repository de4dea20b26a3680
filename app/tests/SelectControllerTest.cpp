// Select a Controller: what each mode lists, what OK does, and the main-menu entries that open it.
#include "CController.h"
#include "CItemTipListBox.h"
#include "CSelectControllerDlg.h"
#include "FrameFixture.h"
#include "Help.h"
#include "Screenshot.h"
#include "TestPlugins.h"
#include "strings.h"

#include <QPushButton>

class SelectControllerTest : public FrameTest {
protected:
    struct Row {
        int subnet, node;
        const char* name;
        int type, state;
    };
    void SetUp() override
    {
        FrameTest::SetUp();
        // Node order is not name order: the list sorts.
        const Row rows[] = {{1, 1, "VN36A_1", 5, 2},  {1, 2, "FCU_1", 10, 1},   {1, 3, "KP_1", 8, 2},
                            {1, 4, "KP2_1", 35, 2},   {1, 5, "RUDE_1", 201, 0}, {1, 6, "TW_1", 42, 2},
                            {1, 7, "M5100_1", 23, 2}, {1, 8, "AAA_VAV", 3, 0},  {1, 9, "VFD_1", 66, 2},
                            {1, 10, "TKVFD_1", 4, 2}, {1, 11, "VN36C_1", 30, 1}, {2, 125, "VN36B_1", 43, 2}};
        std::vector<SubnetRows> subnets{{1, "FLOOR_1", {}}, {2, "FLOOR_2", {}}};
        for (const Row& r : rows)
            subnets[std::size_t(r.subnet - 1)].controllers.push_back({r.node, r.name, r.type});
        OpenNetwork("North", subnets);
        // The fixture stores every controller as configured.
        for (const Row& r : rows)
            CMainFrame::FindInOpenNetwork(r.name).second->StoreConfigState(r.state);
    }
    static QStringList Listed(CSelectControllerDlg& dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog.List()->GetCount(); ++i)
            names << dialog.List()->GetText(i);
        return names;
    }
    void Choose(CSelectControllerDlg& dialog, const QString& name)
    {
        // A name that is not listed gives indexOf -1, which clears the selection, and OK then
        // works without a chosen controller.
        dialog.List()->setCurrentRow(Listed(dialog).indexOf(name));
        dialog.OnOK();
    }
};

TEST_F(SelectControllerTest, EachModeListsWhatItsCommandCanActOn)
{
    const struct {
        int mode;
        const char* title;
        QStringList names;
    } cases[] = {
        {1, "Application Selection",
         {"AAA_VAV", "FCU_1", "KP2_1", "KP_1", "M5100_1", "RUDE_1", "TKVFD_1", "TW_1", "VFD_1", "VN36A_1", "VN36B_1", "VN36C_1"}},
        {4, "Controller Diagnostics", {"FCU_1", "TKVFD_1", "VFD_1", "VN36A_1", "VN36C_1"}},
        {5, "Monitoring", {"FCU_1", "M5100_1", "TKVFD_1", "VFD_1", "VN36A_1", "VN36C_1"}},
        {6, "Reset Counters and Runtime", {"TKVFD_1", "VFD_1", "VN36A_1"}},
        {7, "Replace RUDE with Tidewire", {"RUDE_1"}},
        {8, "View Flow Linearisation Values", {}},
    };
    for (const auto& c : cases) {
        CSelectControllerDlg dialog(c.mode);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.windowTitle(), c.title);
        EXPECT_EQ(Listed(dialog), c.names) << c.mode;
        // OK stays enabled even for mode 8, whose list is empty here: the network has subnets, and
        // the empty choice is refused when OK is pressed.
        EXPECT_TRUE(dialog.OkButton()->isEnabled()) << c.mode;
        EXPECT_EQ(dialog.List()->GetCurSel(), c.names.isEmpty() ? -1 : 0) << c.mode;
        if (c.mode == CSelectControllerDlg::Monitoring)
            testsupport::screenshot(&dialog, "SelectAController");
    }
}

TEST_F(SelectControllerTest, OkActsOnTheChosenControllerOrRefusesAnEmptyList)
{
    {
        // The plugins live in this block alone and are gone before the drives are tried, which
        // rely on their own modules.
        TestPlugins plugins(m_dir);
        CSelectControllerDlg dialog(CSelectControllerDlg::Monitoring);
        dialog.OnInitDialog();
        Choose(dialog, "FCU_1");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Current()->CurrentController()->GetName(), "FCU_1");
        EXPECT_EQ(dialog.m_pFoundSubnet->GetName(), "FLOOR_1");
    }
    // The drives' own modules: no drive is on line, so each screen says so and closes.
    testsupport::messages().clear();
    {
        CSelectControllerDlg dialog(CSelectControllerDlg::ControllerDiagnostics);
        dialog.OnInitDialog();
        Choose(dialog, "VFD_1");
        // The chosen controller becomes the current one even though its screen closes again
        // because the drive does not answer.
        EXPECT_EQ(Current()->CurrentController()->GetName(), "VFD_1");
    }
    for (const char* drive : {"VFD_1", "TKVFD_1"}) {
        CSelectControllerDlg dialog(CSelectControllerDlg::ResetCounters);
        dialog.OnInitDialog();
        Choose(dialog, drive);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // One message comes from the diagnostics of VFD_1 and two from the resets of VFD_1 and
    // TKVFD_1, which makes three.
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList(3, "Node may be either offline or not responding, Aborting the operation"));

    testsupport::messages().clear();
    CSelectControllerDlg empty(CSelectControllerDlg::FlowValues);
    empty.OnInitDialog();
    empty.OnOK();
    EXPECT_EQ(empty.result(), QDialog::Rejected);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_NO_CONTROLLER_SELECTED)});
}

TEST_F(SelectControllerTest, WithoutASubnetTheReplacementAndFlowModesCannotBeConfirmed)
{
    OpenNetwork("Empty", {});
    for (int mode : {1, 7, 8}) {
        CSelectControllerDlg dialog(mode);
        dialog.OnInitDialog();
        // Without a subnet mode 1 can still be confirmed, while 7 and 8 cannot.
        EXPECT_EQ(dialog.OkButton()->isEnabled(), mode == 1) << mode;
    }
    QStringList topics;
    platform::setHelpHandler([&](const QString&, const QString& keyword) { topics << keyword; });
    for (int mode : {1, 4, 5, 6, 7}) {
        CSelectControllerDlg dialog(mode);
        dialog.OnHelp();
    }
    // The handler writes into the local topics, so it is removed before that list goes out of
    // scope.
    platform::setHelpHandler({});
    EXPECT_EQ(topics, (QStringList{"Application Selection (Controller Selection)", "Controller Diagnostics",
                                   "Monitor Controller Activities", "Reset Counters and Runtime", ""}));
}

TEST_F(SelectControllerTest, TheMainMenuEntriesOpenItInTheirMode)
{
    QList<int> modes;
    Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
        // The runner notes the mode and rejects, so no controller's screen opens. The cast holds
        // because these commands run this dialog.
        modes << static_cast<CSelectControllerDlg&>(dialog).Mode();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_APPLICATION));
    // Diagnostics asks for a connection.
    EXPECT_FALSE(Frame()->ExecuteCommand(ID_CONTROLLER_DIAGNOSTICS));
    Current()->SetConnectedNetwork(Current()->CurrentNetwork());
    EXPECT_TRUE(Frame()->ExecuteCommand(ID_CONTROLLER_DIAGNOSTICS));
    EXPECT_EQ(modes, (QList<int>{1, 4}));
}
