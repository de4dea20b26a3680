// The Edit Network dialog: loading, refusals, storing, the site-id question and the domain change
// of the open network and of a network that is not open.
#include "CEditNetworkDlg.h"
#include "CIPAddressCtrl.h"
#include "CItemTipListBox.h"
#include "CCorvexDatabase.h"
#include "CMainFrame.h"
#include "CTestApp.h"
#include "ObjectDialogFixture.h"
#include "strings.h"

#include <QFile>
#include <tuple>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using objdlg::Control;

// Says yes to the question on the domain change.
using ScriptedEditNetworkDlg = ScriptedNetworkDlg<CEditNetworkDlg, platform::IDYES>;

// The helpers read and write project tables directly, beside the dialog and the loaded CNetwork
// objects. A test can therefore compare three things after OnApply: what the dialog shows, what
// the loaded objects hold and what the rows contain. Rows added behind a loaded network need a
// Reopen before its objects are examined.
class EditNetworkDialogTest : public ObjectDialogTest {
protected:
    // Compares the key, the name, the three ways of reaching the network, the site id and both
    // domain entries, so a partly written record shows up as a difference.
    static bool Same(const NetworkData& a, const NetworkData& b)
    {
        return a.Network_ID == b.Network_ID && a.Network_Name == b.Network_Name && a.Telephone_No == b.Telephone_No &&
               a.HostName == b.HostName && a.IPAddress == b.IPAddress && a.SiteID == b.SiteID &&
               a.Domain_0_ID == b.Domain_0_ID && a.Domain_0_Length == b.Domain_0_Length &&
               a.Domain_1_ID == b.Domain_1_ID && a.Domain_1_Length == b.Domain_1_Length;
    }
    // Writes the row without going through the loaded CNetwork. A dialog opened afterwards that
    // shows this host has taken it from the stored record.
    void SetHost(const QString& network, const QString& host)
    {
        Current()->ProjectDatabase()->ExecuteSQL("UPDATE \"Networks\" SET \"HostName\" = ? WHERE \"Network_Name\" = ?",
                                                 {host, network});
    }
    static QStringList ListTexts(CEditNetworkDlg& dlg) { return ItemTexts(Control<pluginkit::CItemTipListBox>(&dlg, 1003)); }
    static QPushButton* Apply(CEditNetworkDlg& dlg) { return Control<QPushButton>(&dlg, 1007); }
    // Reads the stored state, as opposed to GetConfigState of a loaded controller. The row is
    // found by name within the network and without its subnet, so names must be unique in the
    // network.
    int State(int networkId, const QString& controller)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Network_ID\" = ? AND \"Controller_Name\" = ?",
                     {networkId, controller})
            .toInt();
    }
    // Domain-table entries 0 and 1 and address-table entries of one node; address entry 0 is in use
    // through the domain entry of the given index.
    void AddNodeTables(int networkId, int subnet, int node, int addressIndex)
    {
        auto* db = Current()->ProjectDatabase();
        // ASSERT_EQ needs a function returning void; a failure here ends this helper, while the
        // calling test goes on.
        ASSERT_EQ(db->Add_Default_DomainTable_Entries(networkId, std::uint8_t(subnet), std::uint8_t(node)), 1);
        ASSERT_EQ(db->Add_Default_AddrTable_Entries(networkId, std::uint8_t(subnet), std::uint8_t(node)), 1);
        // The four key fields pick the address row to overwrite, so the default entries have to be
        // added before the update.
        ControllerAddressRecord address;
        address.Network_ID = networkId;
        address.Subnet_ID = std::uint8_t(subnet);
        address.Controller_ID = std::uint8_t(node);
        address.Address_Index = 0;
        // Bit 7 of byte 1 tells which domain entry the address uses and the low bits hold the
        // subnet: subnet 1 gives 0x01 through entry 0 and 0x81 through entry 1. The subnet must
        // stay below 0x80 to leave that bit free.
        const unsigned char bytes[5] = {0x01, std::uint8_t(addressIndex ? 0x80 | subnet : subnet), 0x03, 0x00, 0x00};
        std::copy(bytes, bytes + 5, address.Address_Bytes);
        ASSERT_EQ(db->Update_Controller_Address_Record(address), 1);
    }
    // The record works in both directions: the key fields set here select the row, and the call
    // fills in Domain_Bytes.
    DomainTableRecord Domain(int networkId, int subnet, int node, int index)
    {
        DomainTableRecord record;
        record.Network_ID = networkId;
        record.Subnet_ID = std::uint8_t(subnet);
        record.Controller_ID = std::uint8_t(node);
        record.Domain_Index = std::uint8_t(index);
        Current()->ProjectDatabase()->Get_Record_in_Domain_table(record);
        return record;
    }
    // Returns 0x80 when address entry 0 goes through domain entry 1 and 0 when it goes through
    // entry 0, so callers compare with 0x80 and not with 1.
    int AddressDomainBit(int networkId, int subnet, int node)
    {
        ControllerAddressRecord address;
        address.Network_ID = networkId;
        address.Subnet_ID = std::uint8_t(subnet);
        address.Controller_ID = std::uint8_t(node);
        address.Address_Index = 0;
        Current()->ProjectDatabase()->Get_Controller_Address_Record_From_Database(address);
        return address.Address_Bytes[1] & 0x80;
    }
    // The plant controller's general poll (20 entries of 15 bytes, the node in byte 1 of each) with
    // entries 1 to 4 polling nodes 1 to 4 of the given domain bit, the others blank with that bit.
    static QString GeneralPoll(std::uint8_t domainBit, bool blanksCarryTheBit)
    {
        QByteArray image(300, '\0');
        // Entries count from 1 but bytes from 0. With the bit 0x80, entry 3 puts 0x83 in byte 31;
        // entry 7 is blank and puts 0x80 in byte 91 if blanks carry the bit, otherwise 0.
        for (int n = 1; n <= 20; ++n)
            image[15 * (n - 1) + 1] = char((n <= 4 ? n : 0) | (n <= 4 || blanksCarryTheBit ? domainBit : 0));
        // toHex gives lower-case digits, two per byte, so the image becomes 600 characters and is
        // compared as text.
        return QString::fromLatin1(image.toHex());
    }
    // The image is stored as hexadecimal text, exactly as passed in.
    void StoreFV(int networkId, int subnet, int node, int type, const QString& name, const QString& image)
    {
        Current()->ProjectDatabase()->ExecuteSQL(
            "INSERT INTO \"Controller_File_Variable_Data\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
            "\"Controller_Type_ID\", \"FileVarName\", \"FileVarData\") VALUES (?, ?, ?, ?, ?, ?)",
            {networkId, subnet, node, type, name, image});
    }
    // Subnet 1 is fixed in the call, which matches the rows the tests store with StoreFV.
    QString FV(int networkId, int node, const QString& name)
    {
        QString image;
        Current()->ProjectDatabase()->GetFVDataFromProjDbs(networkId, 1, std::uint8_t(node), name, image);
        return image;
    }
};

TEST_F(EditNetworkDialogTest, OpensOnThePresetNetworkWithApplyDisabled)
{
    // SITE_10 goes in first on purpose: a search by beginning alone would stop at it when asked
    // for SITE_1.
    AddAndOpen("SITE_10", 44, 1, 3);
    AddAndOpen("SITE_1", 44, 1, 4);
    SetHost("SITE_1", "gw.local");
    struct Case {
        const char* preset;
        const char* selected;
    };
    // An exact name wins over an earlier entry that only begins with it.
    const Case cases[] = {{"SITE_1", "SITE_1"}, {"SITE_10", "SITE_10"}, {"", "SITE_10"}, {"SITE", "SITE_10"},
                          {"NONE", "SITE_10"}};
    // The empty preset, the bare beginning SITE and the unknown NONE all end on the first entry of
    // the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        CEditNetworkDlg dlg(Project(), nullptr, c.preset);
        dlg.OnInitDialog();
        EXPECT_EQ(ListTexts(dlg), (QStringList{"SITE_10", "SITE_1"}));
        EXPECT_EQ(Control<pluginkit::CItemTipListBox>(&dlg, 1003)->currentItem()->text(), c.selected);
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), c.selected);
        // Filling the fields while loading must not count as an edit by the user.
        EXPECT_FALSE(Apply(dlg)->isEnabled());
    }
    CEditNetworkDlg dlg(Project(), nullptr, "SITE_1");
    dlg.OnInitDialog();
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1370)->text(), "4");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1405)->text(), "gw.local");
    // A stored host name selects the host name kind, which leaves the telephone and IP fields
    // disabled.
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1030)->isChecked());
    EXPECT_FALSE(Control<QLineEdit>(&dlg, 1004)->isEnabled());
    EXPECT_FALSE(Control<CIPAddressCtrl>(&dlg, 1406)->isEnabled());
    // The values are id and length of entry 0, then id and length of entry 1. Domain 44 fits in
    // one byte and sits in entry 1, so entry 0 is empty.
    EXPECT_EQ(dlg.Domain(), (objdlg::DomainEntries{0, 0, 44, 1}));
    Control<QLineEdit>(&dlg, 1405)->setText("gw2.local");
    // QLineEdit emits textEdited for typing but not for setText, so the test emits it to stand for
    // the user.
    emit Control<QLineEdit>(&dlg, 1405)->textEdited("gw2.local");
    EXPECT_TRUE(Apply(dlg)->isEnabled());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(EditNetworkDialogTest, RefusalsKeepTheRecordAndTheUsersEntries)
{
    // EAST exists so that its name is already taken when WEST tries to use it.
    AddAndOpen("EAST");
    AddAndOpen("WEST", 44, 1, 9);
    const NetworkData before = StoredNetwork("WEST");
    // The values serve here to tell the kinds apart; the choice in the dialog is made through
    // SelectKind.
    enum Kind { Phone = 1407, Host = 1030, IP = 1029 };
    struct Case {
        const char* label;
        QString name;
        Kind kind;
        QString text; // telephone number or host name
        QStringList ip;
        QString site;
        QString message;
        // Expected icon bits of the message box; 0 stands for a box without an icon.
        unsigned icon;
        // A blank name stays in the field as typed, whereas a taken name is replaced by the stored
        // one.
        QString nameAfter;
    };
    const QString range = "Site ID: Please enter an integer between 0 and 32767.";
    // Each case breaks one rule and keeps the other entries valid, so the single message can be
    // traced to that rule. The last one has a good name and host, but 40000 is above the limit of
    // 32767.
    const Case cases[] = {
        {"empty name", " ", Host, "gw", {}, "9", Text(dlgstr::INVALID_NETWORK_NAME), 0, " "},
        {"taken name", "EAST", Host, "gw", {}, "9", Text(dlgstr::NETWORK_NAME_TAKEN), 0, "WEST"},
        {"blank phone", "WEST", Phone, "   ", {}, "9", LoadString(IDS_PHONE_ONLY_SPACES), platform::MB_ICONERROR,
         "WEST"},
        {"minus in phone", "WEST", Phone, "555-1", {}, "9", LoadString(IDS_PHONE_INVALID), platform::MB_ICONERROR,
         "WEST"},
        {"bad host", "WEST", Host, "gw!", {}, "9", LoadString(IDS_HOST_INVALID), platform::MB_ICONERROR, "WEST"},
        {"partial IP", "WEST", IP, "", {"10", "1", "", ""}, "9", Text(dlgstr::INVALID_IP_ADDRESS), 0, "WEST"},
        {"zero IP", "WEST", IP, "", {"0", "0", "0", "0"}, "9", Text(dlgstr::INVALID_IP_ADDRESS), 0, "WEST"},
        {"site id", "WEST", Host, "gw", {}, "40000", range, platform::MB_ICONWARNING, "WEST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::messages().clear();
        // A new dialog for each case keeps the entries of one refusal out of the next.
        CEditNetworkDlg dlg(Project(), nullptr, "WEST");
        dlg.OnInitDialog();
        dlg.SelectKind(c.kind == Phone ? CEditNetworkDlg::Telephone
                                       : c.kind == IP ? CEditNetworkDlg::IPAddress : CEditNetworkDlg::HostName);
        Control<QLineEdit>(&dlg, 1000)->setText(c.name);
        // An IP case has no text of its own and empties the host name field instead.
        Control<QLineEdit>(&dlg, c.kind == Phone ? 1004 : 1405)->setText(c.text);
        SetIP(&dlg, c.ip);
        Control<QLineEdit>(&dlg, 1370)->setText(c.site);
        dlg.OnApply();
        // Exactly one message is required before front() is used, and it shows that checking stops
        // at the first refusal.
        ASSERT_EQ(Messages(), QStringList{c.message});
        // The type also carries the buttons, so the mask leaves just the icon for the comparison.
        EXPECT_EQ(testsupport::messages().messages().front().type & platform::MB_ICONMASK, c.icon);
        EXPECT_TRUE(Same(StoredNetwork("WEST"), before));
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), c.nameAfter);
        // The other entries stay as the user left them.
        EXPECT_EQ(Control<QLineEdit>(&dlg, c.kind == Phone ? 1004 : 1405)->text(), c.text);
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1370)->text(), c.site);
    }
}

TEST_F(EditNetworkDialogTest, ApplyWithNothingChangedOnlyDisablesApply)
{
    AddAndOpen("WEST", 300, 0, 9);
    // With a host name stored, the record has a valid way of reaching the network when Apply
    // checks it.
    SetHost("WEST", "gw");
    const NetworkData before = StoredNetwork("WEST");
    CEditNetworkDlg dlg(Project(), nullptr, "WEST");
    dlg.OnInitDialog();
    // Nothing was edited, so the button is enabled by hand to make its disabling by OnApply
    // visible.
    Apply(dlg)->setEnabled(true);
    dlg.OnApply();
    EXPECT_FALSE(Apply(dlg)->isEnabled());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(Same(StoredNetwork("WEST"), before));
}

TEST_F(EditNetworkDialogTest, ApplyStoresTheEditsOfTheOpenNetwork)
{
    CNetwork* west = AddAndOpen("WEST", 44, 1, 9);
    CEditNetworkDlg dlg(Project(), nullptr, "WEST");
    dlg.OnInitDialog();
    dlg.SelectKind(CEditNetworkDlg::IPAddress);
    // The blanks around the name are dropped before storing, while the one inside it stays.
    Control<QLineEdit>(&dlg, 1000)->setText("  NORTH WEST ");
    SetIP(&dlg, {"10", "0", "0", "7"});
    EXPECT_TRUE(Apply(dlg)->isEnabled());
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(Apply(dlg)->isEnabled());
    // The row is looked up under the new name, so this also shows that the rename reached the
    // database.
    const NetworkData stored = StoredNetwork("NORTH WEST");
    EXPECT_EQ(stored.Network_Name, "NORTH WEST");
    EXPECT_EQ(stored.IPAddress, "10.0.0.7");
    EXPECT_EQ(stored.SiteID, 9);
    // The pointer from before the rename is still used: the loaded network is updated in place,
    // not loaded anew.
    EXPECT_EQ(west->GetName(), "NORTH WEST");
    EXPECT_EQ(west->GetIPAddress(), "10.0.0.7");
    // The entry is renamed where it stands; a second entry for the old name would fail this
    // comparison.
    EXPECT_EQ(ListTexts(dlg), QStringList{"NORTH WEST"});
    EXPECT_EQ(Control<pluginkit::CItemTipListBox>(&dlg, 1003)->currentItem()->text(), "NORTH WEST");
    // The stored values are the old ones now.
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(StoredNetwork("NORTH WEST").IPAddress, "10.0.0.7");
}

TEST_F(EditNetworkDialogTest, NoToTheDuplicateSiteIdStoresTheOtherChangesWithTheOldSiteId)
{
    AddAndOpen("EAST", 44, 1, 7);
    AddAndOpen("WEST", 44, 1, 8);
    CEditNetworkDlg dlg(Project(), nullptr, "WEST");
    dlg.OnInitDialog();
    Control<QLineEdit>(&dlg, 1370)->setText("7");
    Control<QLineEdit>(&dlg, 1405)->setText("west-gw");
    // The answer has to be set beforehand, because the question is asked and answered inside
    // OnApply.
    testsupport::messages().answer(platform::IDNO);
    dlg.OnApply();
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DUPLICATE_SITE_ID)});
    // No puts the old site id 8 back in the field, yet the host name from the same Apply is
    // stored.
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1370)->text(), "8");
    EXPECT_EQ(StoredNetwork("WEST").SiteID, 8);
    EXPECT_EQ(StoredNetwork("WEST").HostName, "west-gw");

    testsupport::messages().clear();
    // The refusal reset the field to 8, so the duplicate must be entered again to bring the
    // question back.
    Control<QLineEdit>(&dlg, 1370)->setText("7");
    testsupport::messages().answer(platform::IDYES);
    dlg.OnApply();
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DUPLICATE_SITE_ID)});
    EXPECT_EQ(StoredNetwork("WEST").SiteID, 7);
}

TEST_F(EditNetworkDialogTest, MovingTheOpenNetworksDomainToEntryOneRewritesItsTablesAndConfigurations)
{
    // Domain 44 starts in entry 0; the test moves the same id to entry 1, so the index is what
    // changes.
    CNetwork* north = AddAndOpen("NORTH", 44, 0);
    const int id = north->GetNetworkID();
    AddSubnet(north, 1, "FLOOR");
    // The last argument is the configuration state: 2 for the first three controllers and 0 for
    // NEW, which the change must leave alone.
    AddControllerRow(id, 1, 1, "AHU", 5, 2);
    AddControllerRow(id, 1, 2, "PLANT", 30, 2);
    AddControllerRow(id, 1, 3, "FCU", 10, 2);
    AddControllerRow(id, 1, 4, "NEW", 10, 0);
    for (int node = 1; node <= 4; ++node)
        AddNodeTables(id, 1, node, 0);
    // The text holds four groups of three bytes, and the last byte of each carries the domain bit.
    // The second group already has it, so setting the bit must leave 85 as it is.
    StoreFV(id, 1, 1, 5, "Dial_Out_Specifier", "fe0005fe0085fe0002fe0003");
    StoreFV(id, 1, 2, 30, "General_Poll_Config", GeneralPoll(0, false));
    // The controllers and tables were written as rows, so the network is loaded again to pick them
    // up, and the pointer is replaced with the new object.
    north = Reopen("NORTH");

    ScriptedEditNetworkDlg dlg(Project(), nullptr, "NORTH");
    dlg.OnInitDialog();
    dlg.id = "44";
    dlg.index = 1;
    dlg.OnAdvancedFeatures();
    EXPECT_EQ(dlg.Domain(), (objdlg::DomainEntries{0, 0, 44, 1}));
    EXPECT_TRUE(Control<QPushButton>(&dlg, 1007)->isEnabled());
    // Clears whatever was said while the domain was being chosen, so the check below covers Apply
    // alone.
    testsupport::messages().clear();
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());

    const NetworkData stored = StoredNetwork("NORTH");
    EXPECT_EQ(stored.Domain_0_Length, 0);
    EXPECT_EQ(stored.Domain_1_ID, 44);
    EXPECT_EQ(north->GetActiveDomainIndex(), 1);
    // The state drops from 2 to 1 both in the row and in the loaded controller; the two must
    // agree.
    for (const char* name : {"AHU", "PLANT", "FCU"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(State(id, name), 1);
        EXPECT_EQ(north->FindController(name)->GetConfigState(), 1);
    }
    EXPECT_EQ(State(id, "NEW"), 0);
    const DomainTableRecord entry1 = Domain(id, 1, 3, 1);
    // Byte 0 starts the domain id and byte 8 holds its length.
    EXPECT_EQ(entry1.Domain_Bytes[0], 44);
    EXPECT_EQ(entry1.Domain_Bytes[8], 1);
    const DomainTableRecord entry0 = Domain(id, 1, 3, 0);
    EXPECT_EQ(entry0.Domain_Bytes[0], 0);
    EXPECT_EQ(entry0.Domain_Bytes[8], 0);
    EXPECT_EQ(AddressDomainBit(id, 1, 3), 0x80);
    // Setting bit 7 turns 05 into 85, 02 into 82 and 03 into 83.
    EXPECT_EQ(FV(id, 1, "Dial_Out_Specifier"), "fe0085fe0085fe0082fe0083");
    // The sixteen blank entries were stored as 0 and are expected to carry the bit as well.
    EXPECT_EQ(FV(id, 2, "General_Poll_Config"), GeneralPoll(0x80, true));
    if (CMainFrame* frame = m_app->MainFrame()) {
        EXPECT_EQ(frame->PaneText(0), LoadString(IDS_READY));
    }
}

TEST_F(EditNetworkDialogTest, DomainChangeOfANetworkThatIsNotOpenChangesThatNetworkOnly)
{
    CNetwork* south = AddAndOpen("SOUTH", 44, 1);
    const int southId = south->GetNetworkID();
    AddSubnet(south, 1, "FLOOR");
    AddControllerRow(southId, 1, 1, "S_AHU", 5, 2);
    AddControllerRow(southId, 1, 2, "S_FCU", 10, 2);
    AddNodeTables(southId, 1, 1, 1);
    AddNodeTables(southId, 1, 2, 1);
    StoreFV(southId, 1, 1, 5, "Dial_Out_Specifier", "000085000005000000000000");

    // NORTH uses the same subnet, node and type numbers as SOUTH, so a change that left the
    // network id out of its condition would show up in these rows.
    CNetwork* north = AddAndOpen("NORTH", 44, 1);
    const int northId = north->GetNetworkID();
    AddSubnet(north, 1, "FLOOR");
    AddControllerRow(northId, 1, 1, "N_AHU", 5, 2);
    AddNodeTables(northId, 1, 1, 1);
    StoreFV(northId, 1, 1, 5, "Dial_Out_Specifier", "000085000005000000000000");
    north = Reopen("NORTH");
    // The case depends on SOUTH being stored but not loaded, and one open network confirms it.
    ASSERT_EQ(Current()->OpenNetworks().size(), 1u);
    // Keeps the state of entry 0 as a word, to be compared after the change.
    const QString northDomain0 = Domain(northId, 1, 1, 0).Domain_Bytes[8] == 0 ? "empty" : "used";

    ScriptedEditNetworkDlg dlg(Project(), nullptr, "SOUTH");
    dlg.OnInitDialog();
    dlg.id = "300";
    dlg.index = 0;
    dlg.OnAdvancedFeatures();
    testsupport::messages().clear();
    dlg.OnApply();
    EXPECT_TRUE(Messages().isEmpty());

    const NetworkData stored = StoredNetwork("SOUTH");
    EXPECT_EQ(stored.Domain_0_ID, 300);
    EXPECT_EQ(stored.Domain_0_Length, 3);
    EXPECT_EQ(stored.Domain_1_Length, 0);
    EXPECT_EQ(State(southId, "S_AHU"), 1);
    EXPECT_EQ(State(southId, "S_FCU"), 1);
    const DomainTableRecord southEntry0 = Domain(southId, 1, 2, 0);
    // The id is stored high byte first in three bytes: 300 is 0x00012c, giving 00, 01 and 2c.
    EXPECT_EQ(southEntry0.Domain_Bytes[0], 0x00);
    EXPECT_EQ(southEntry0.Domain_Bytes[1], 0x01);
    EXPECT_EQ(southEntry0.Domain_Bytes[2], 0x2c);
    EXPECT_EQ(southEntry0.Domain_Bytes[8], 3);
    // Moving to entry 0 clears the bit: the address byte goes from 0x81 to 0x01.
    EXPECT_EQ(AddressDomainBit(southId, 1, 2), 0);
    EXPECT_EQ(FV(southId, 1, "Dial_Out_Specifier"), "000005000005000000000000");

    // The open network keeps its domain, its states, its tables and its configurations.
    EXPECT_EQ(north->GetActiveDomainIndex(), 1);
    EXPECT_EQ(north->GetActiveDomainID(), 44);
    EXPECT_EQ(State(northId, "N_AHU"), 2);
    EXPECT_EQ(north->FindController("N_AHU")->GetConfigState(), 2);
    EXPECT_EQ(Domain(northId, 1, 1, 0).Domain_Bytes[8] == 0 ? "empty" : "used", northDomain0);
    EXPECT_EQ(AddressDomainBit(northId, 1, 1), 0x80);
    EXPECT_EQ(FV(northId, 1, "Dial_Out_Specifier"), "000085000005000000000000");
    // The loaded copy of the edited network is gone: the project keeps none of its objects.
    CController* current = Current()->CurrentController();
    // No current controller is accepted too; what must not remain is a pointer to a controller of
    // SOUTH.
    EXPECT_TRUE(current == nullptr || current == north->FindController("N_AHU"));
}
