/*
 * Adds, deletes and renames subnets through their dialogs and checks the result both in the
 * network object and in the project database. OnInitDialog fills the controls and must run first;
 * the tests then set controls by numeric id and call OnOK or OnApply directly. The add dialog
 * works inside a database transaction that it opens while initialising, and TransactionDepth()
 * shows whether that is still open. Message boxes are recorded and compared by text, and questions
 * take answers queued beforehand.
 */
#include "CAddSubnetDlg.h"
#include "CDeleteSubnetDlg.h"
#include "CEditSubnetDlg.h"
#include "CItemTipListBox.h"
#include "ObjectDialogFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using objdlg::Control;

class SubnetDialogsTest : public ObjectDialogTest {
protected:
    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        m_network = AddAndOpen("NORTH");
    }
    // Names come in the order of the network's own list, which is the order of adding and not
    // alphabetical; the expected lists rely on that.
    QStringList SubnetNames() const
    {
        QStringList names;
        for (CSubnet* subnet : m_network->Subnets())
            names << subnet->GetName();
        return names;
    }
    int SubnetRows() { return Value("SELECT COUNT(*) FROM \"Subnets\"").toInt(); }
    // Reads the stored counter for this network's subnet ids. It also shows a change made inside a
    // transaction that is still open, which the cancel test depends on.
    QVariant NextSubnetId()
    {
        return Value("SELECT \"Next\" FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = ?", {m_network->GetNetworkID()});
    }
    CNetwork* m_network = nullptr;
};

TEST_F(SubnetDialogsTest, AddSubnetProposesTheFirstFreeNameAndAdds)
{
    // Names 1 and 3 are taken, so the proposal must fill the gap with CHANNEL_2 and not continue
    // with CHANNEL_4.
    AddSubnet(m_network, 1, "CHANNEL_1");
    AddSubnet(m_network, 3, "CHANNEL_3");
    CAddSubnetDlg dlg(Network(), Database());
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), "CHANNEL_2");
    // The proposed id is read from the dialog instead of being fixed here; it just has to be at
    // least 1 and unused in this network.
    const int id = Control<QLineEdit>(&dlg, 1001)->text().toInt();
    EXPECT_GE(id, 1);
    EXPECT_FALSE(Current()->ProjectDatabase()->IsDuplicateSubnetID(id, m_network->GetNetworkID()));
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(SubnetNames(), (QStringList{"CHANNEL_1", "CHANNEL_3", "CHANNEL_2"}));
    EXPECT_EQ(Current()->ProjectDatabase()->Get_SubnetID_From_Project_Database(m_network->GetNetworkID(), "CHANNEL_2"),
              id);
    // Accepting must close the transaction opened in OnInitDialog.
    EXPECT_EQ(Current()->ProjectDatabase()->TransactionDepth(), 0);
}

TEST_F(SubnetDialogsTest, AddSubnetRefusals)
{
    AddSubnet(m_network, 5, "CHANNEL_1");
    struct Case {
        const char* name;
        const char* id;
        QString message;
    };
    // Tried against an existing CHANNEL_1 with id 5. A name of blanks counts as no name, and 0 and
    // 255 lie just outside the allowed 1 to 254.
    const Case cases[] = {
        {"  ", "9", Text(dlgstr::NO_SUBNET_NAME)},
        {"CHANNEL_1", "9", Text(dlgstr::SUBNET_NAME_TAKEN)},
        {"OTHER", "5", Text(dlgstr::DUPLICATE_SUBNET_ID_ADD)},
        {"OTHER", "255", "Subnet ID: Please enter an integer between 1 and 254."},
        {"OTHER", "0", "Subnet ID: Please enter an integer between 1 and 254."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::messages().clear();
        CAddSubnetDlg dlg(Network(), Database());
        ASSERT_TRUE(dlg.OnInitDialog());
        Control<QLineEdit>(&dlg, 1000)->setText(c.name);
        Control<QLineEdit>(&dlg, 1001)->setText(c.id);
        dlg.OnOK();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(SubnetNames(), QStringList{"CHANNEL_1"});
        // A refusal leaves the dialog open for another try, so its transaction is still open too.
        // The check after the loop shows that destroying the dialogs brings the depth back to 0.
        EXPECT_EQ(Current()->ProjectDatabase()->TransactionDepth(), 1);
    }
    EXPECT_EQ(Current()->ProjectDatabase()->TransactionDepth(), 0);
}

TEST_F(SubnetDialogsTest, CancelledAddSubnetLeavesTheDatabaseAsItWas)
{
    // Both values are taken before the dialog exists, as the state that rejecting it must restore.
    const QVariant next = NextSubnetId();
    const int rows = SubnetRows();
    CAddSubnetDlg dlg(Network(), Database());
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_NE(NextSubnetId(), next); // the id was taken inside the dialog's transaction
    dlg.reject();
    EXPECT_EQ(NextSubnetId(), next);
    EXPECT_EQ(SubnetRows(), rows);
    EXPECT_EQ(Current()->ProjectDatabase()->TransactionDepth(), 0);
    EXPECT_TRUE(SubnetNames().isEmpty());
}

TEST_F(SubnetDialogsTest, DeleteSubnetAsksAndDeletes)
{
    {
        // The network has no subnets yet, so OK finds nothing selected and reports that without
        // asking for confirmation.
        CDeleteSubnetDlg dlg(Network());
        dlg.OnInitDialog();
        dlg.OnOK();
        EXPECT_EQ(Messages(), QStringList{Text(dlgstr::NO_SUBNET_SELECTED)});
    }
    AddSubnet(m_network, 2, "WEST");
    AddSubnet(m_network, 1, "EAST");
    AddControllerRow(m_network->GetNetworkID(), 1, 1, "FCU_1", 10, 0);
    testsupport::messages().clear();
    CDeleteSubnetDlg dlg(Network());
    dlg.OnInitDialog();
    // EAST is preselected although WEST was added first, so the deletion below hits EAST.
    EXPECT_EQ(Control<QComboBox>(&dlg, 1003)->currentText(), "EAST");
    // Answers are used up in order: the first OK is told No and must change nothing, the second is
    // told Yes and deletes. The warning therefore appears twice.
    testsupport::messages().answer({platform::IDNO, platform::IDYES});
    dlg.OnOK();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(SubnetNames(), (QStringList{"WEST", "EAST"}));
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), (QStringList{Text(dlgstr::DELETE_SUBNET_WARNING), Text(dlgstr::DELETE_SUBNET_WARNING)}));
    EXPECT_EQ(SubnetNames(), QStringList{"WEST"});
    EXPECT_EQ(SubnetRows(), 1);
}

TEST_F(SubnetDialogsTest, EditSubnetOpensOnThePresetWithTheStoredIdDisabled)
{
    AddSubnet(m_network, 7, "WEST");
    AddSubnet(m_network, 3, "EAST");
    struct Case {
        const char* preset;
        const char* name;
        const char* id;
    };
    // A preset that is empty or matches no subnet falls back to the first entry of the list, WEST
    // with id 7.
    const Case cases[] = {{"EAST", "EAST", "3"}, {"", "WEST", "7"}, {"NONE", "WEST", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        CEditSubnetDlg dlg(Network(), Database(), nullptr, c.preset);
        dlg.OnInitDialog();
        auto* list = Control<pluginkit::CItemTipListBox>(&dlg, 1003);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "WEST");
        EXPECT_EQ(list->currentItem()->text(), c.name);
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), c.name);
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1001)->text(), c.id);
        EXPECT_FALSE(Control<QLineEdit>(&dlg, 1001)->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(&dlg, 1007)->isEnabled());
    }
    CEditSubnetDlg dlg(Network(), Database());
    dlg.OnInitDialog();
    // Selecting another row must load that subnet's name and id into the two fields.
    Control<pluginkit::CItemTipListBox>(&dlg, 1003)->setCurrentRow(1);
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), "EAST");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1001)->text(), "3");
    Control<QLineEdit>(&dlg, 1000)->setText("EAST 2");
    // setText alone does not emit textEdited, which Qt reserves for typing by the user, so the
    // signal is sent by hand to enable the Apply button.
    emit Control<QLineEdit>(&dlg, 1000)->textEdited("EAST 2");
    EXPECT_TRUE(Control<QPushButton>(&dlg, 1007)->isEnabled());
}

TEST_F(SubnetDialogsTest, EditSubnetRenames)
{
    CSubnet* east = AddSubnet(m_network, 3, "EAST");
    CEditSubnetDlg dlg(Network(), Database(), nullptr, "EAST");
    dlg.OnInitDialog();
    // Blanks around the name are to be dropped and the one inside kept, so "EAST WING" is stored.
    Control<QLineEdit>(&dlg, 1000)->setText(" EAST WING ");
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(east->GetName(), "EAST WING");
    EXPECT_EQ(Value("SELECT \"Subnet_Name\" FROM \"Subnets\" WHERE \"Subnet_ID\" = 3").toString(), "EAST WING");
    // The list entry has to follow the rename, and Apply is disabled again because nothing is left
    // to save.
    EXPECT_EQ(Control<pluginkit::CItemTipListBox>(&dlg, 1003)->currentItem()->text(), "EAST WING");
    EXPECT_FALSE(Control<QPushButton>(&dlg, 1007)->isEnabled());
}

TEST_F(SubnetDialogsTest, EditSubnetRefusals)
{
    CSubnet* west = AddSubnet(m_network, 7, "WEST");
    CSubnet* east = AddSubnet(m_network, 3, "EAST");
    struct Case {
        const char* name;
        const char* id;
        QString message;
        const char* selectedAfter;
        const char* idAfter;
    };
    // All cases start from EAST with id 3. WEST with 5 is refused for its name although 5 is free,
    // while EAST with 7 gets past the name check, since a subnet's own name does not count as
    // taken. After these refusals the id field shows the stored 3 again; an id outside the range
    // stays as typed, here 256.
    const Case cases[] = {
        {"  ", "3", Text(dlgstr::NO_SUBNET_NAME), "EAST", "3"},
        {"WEST", "3", Text(dlgstr::SUBNET_NAME_TAKEN), "EAST", "3"},
        {"WEST", "5", Text(dlgstr::SUBNET_NAME_TAKEN), "EAST", "3"},
        {"EAST", "7", Text(dlgstr::DUPLICATE_SUBNET_ID_EDIT), "EAST", "3"},
        {"EAST", "256", "Subnet ID: Please enter an integer between 1 and 255.", "EAST", "256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.id);
        testsupport::messages().clear();
        CEditSubnetDlg dlg(Network(), Database(), nullptr, "EAST");
        dlg.OnInitDialog();
        Control<QLineEdit>(&dlg, 1000)->setText(c.name);
        // The id field is disabled for the user, but setText still changes it, which lets the test
        // reach the id checks in OnApply.
        Control<QLineEdit>(&dlg, 1001)->setText(c.id);
        dlg.OnApply();
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(Control<pluginkit::CItemTipListBox>(&dlg, 1003)->currentItem()->text(), c.selectedAfter);
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1001)->text(), c.idAfter);
        EXPECT_EQ(SubnetNames(), (QStringList{"WEST", "EAST"}));
        EXPECT_EQ(west->GetSubnetID(), 7);
        EXPECT_EQ(east->GetSubnetID(), 3);
        // Counts the rows that still hold their original pair of id and name; 2 means that neither
        // was touched.
        EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Subnets\" WHERE (\"Subnet_ID\" = 7 AND \"Subnet_Name\" = 'WEST') OR "
                        "(\"Subnet_ID\" = 3 AND \"Subnet_Name\" = 'EAST')")
                      .toInt(),
                  2);
    }
    // The id goes through to the subnet object and its row when it is free.
    testsupport::messages().clear();
    CEditSubnetDlg dlg(Network(), Database(), nullptr, "EAST");
    dlg.OnInitDialog();
    // 255 is the top of the range this dialog accepts and is used by no other subnet, so it is
    // taken over.
    Control<QLineEdit>(&dlg, 1001)->setText("255");
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(east->GetSubnetID(), 255);
}
