#include "CDeleteNetworkDlg.h"
#include "CIPAddressCtrl.h"
#include "CNewNetworkDlg.h"
#include "ObjectDialogFixture.h"
#include "strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using objdlg::Control;

using ScriptedNewNetworkDlg = ScriptedNetworkDlg<CNewNetworkDlg>;

class NetworkDialogsTest : public ObjectDialogTest {
protected:
    bool HasNetwork(const QString& name)
    {
        QStringList networks;
        Workspace().GetNetworksOfProject("PLANT", networks);
        return networks.contains(name);
    }
};

TEST_F(NetworkDialogsTest, NewNetworkProposesTheNextSiteNameAndStoresDomainInEntryOne)
{
    AddAndOpen("SITE_1");
    AddAndOpen("SITE_2");
    CNewNetworkDlg dlg(Project());
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), "SITE_3");
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1030)->isChecked());
    EXPECT_TRUE(Control<QLineEdit>(&dlg, 1405)->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(&dlg, 1004)->isEnabled());
    EXPECT_FALSE(Control<CIPAddressCtrl>(&dlg, 1406)->isEnabled());
    const int siteId = Control<QLineEdit>(&dlg, 1368)->text().toInt();
    EXPECT_FALSE(Current()->ProjectDatabase()->IsDuplicateSiteID(siteId));

    Control<QLineEdit>(&dlg, 1405)->setText("plant-gw.local");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Messages().isEmpty());
    const NetworkData stored = StoredNetwork("SITE_3");
    EXPECT_EQ(stored.Network_Name, "SITE_3");
    EXPECT_EQ(stored.HostName, "plant-gw.local");
    EXPECT_EQ(stored.SiteID, siteId);
    EXPECT_EQ(stored.Domain_0_ID, 0);
    EXPECT_EQ(stored.Domain_0_Length, 0);
    EXPECT_EQ(stored.Domain_1_ID, 44);
    EXPECT_EQ(stored.Domain_1_Length, 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"UniqueSubnetID\" WHERE \"NetworkID\" = ?", {stored.Network_ID}).toInt(), 1);
    bool open = false;
    for (CNetwork* network : Current()->OpenNetworks())
        open = open || (network->GetName() == "SITE_3" && network->GetActiveDomainIndex() == 1);
    EXPECT_TRUE(open);
}

TEST_F(NetworkDialogsTest, AdvancedFeaturesDeriveTheDomainLength)
{
    struct Case {
        const char* id;
        int index;
        int length;
    };
    const Case cases[] = {{"300", 1, 3}, {"255", 0, 1}, {"16777215", 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ScriptedNewNetworkDlg dlg(Project());
        dlg.id = c.id;
        dlg.index = c.index;
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.OnAdvancedFeatures();
        EXPECT_EQ(dlg.GetDomainID(), QString(c.id).toInt());
        EXPECT_EQ(dlg.GetDomainIndex(), c.index);
        EXPECT_EQ(dlg.GetDomainLength(), c.length);
    }
    ScriptedNewNetworkDlg dlg(Project());
    dlg.id = "300";
    dlg.index = 0;
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.OnAdvancedFeatures();
    dlg.OnOK();
    const NetworkData stored = StoredNetwork("SITE_1");
    EXPECT_EQ(stored.Domain_0_ID, 300);
    EXPECT_EQ(stored.Domain_0_Length, 3);
    EXPECT_EQ(stored.Domain_1_ID, 0);
    EXPECT_EQ(stored.Domain_1_Length, 0);
}

TEST_F(NetworkDialogsTest, NewNetworkRefusesBadEntries)
{
    AddAndOpen("SITE_1");
    enum Kind { Phone = 1031, Host = 1030, IP = 1029 };
    struct Case {
        const char* label;
        QString name;
        Kind kind;
        QString text; // telephone number or host name
        QStringList ip;
        QString site;
        QString message; // empty: accepted
        unsigned icon;
    };
    const QString range = "Site ID: Please enter an integer between 0 and 32767.";
    const Case cases[] = {
        {"empty name", "  ", Host, "", {}, "", Text(dlgstr::INVALID_NETWORK_NAME), 0},
        {"taken name", "SITE_1", Host, "", {}, "", Text(dlgstr::NETWORK_NAME_TAKEN), 0},
        {"blank phone", "N", Phone, "   ", {}, "", LoadString(IDS_PHONE_ONLY_SPACES), platform::MB_ICONERROR},
        {"minus in phone", "N", Phone, "555-1234", {}, "", LoadString(IDS_PHONE_INVALID), platform::MB_ICONERROR},
        {"bad host", "N", Host, "gw!", {}, "", LoadString(IDS_HOST_INVALID), platform::MB_ICONERROR},
        {"partial IP", "N", IP, "", {"10", "1", "2", ""}, "", Text(dlgstr::INVALID_IP_ADDRESS), 0},
        {"zero IP", "N", IP, "", {"0", "0", "0", "0"}, "", Text(dlgstr::INVALID_IP_ADDRESS), 0},
        {"broadcast IP", "N", IP, "", {"255", "255", "255", "255"}, "", Text(dlgstr::INVALID_IP_ADDRESS), 0},
        {"site id", "N", Host, "", {}, "32768", range, platform::MB_ICONWARNING},
        {"phone with blank and #", "N", Phone, "555 1234#", {}, "", "", 0},
        {"blank IP", "N", IP, "", {}, "", "", 0},
        {"empty host", "N", Host, "", {}, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::messages().clear();
        CNewNetworkDlg dlg(Project());
        ASSERT_TRUE(dlg.OnInitDialog());
        Control<QLineEdit>(&dlg, 1000)->setText(c.name);
        dlg.SelectKind(c.kind == Phone ? CNewNetworkDlg::Telephone
                                       : c.kind == IP ? CNewNetworkDlg::IPAddress : CNewNetworkDlg::HostName);
        Control<QLineEdit>(&dlg, c.kind == Phone ? 1004 : 1405)->setText(c.text);
        SetIP(&dlg, c.ip);
        if (!c.site.isEmpty())
            Control<QLineEdit>(&dlg, 1368)->setText(c.site);
        dlg.OnOK();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_TRUE(Messages().isEmpty());
            Current()->RemoveNetwork("N");
            continue;
        }
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(testsupport::messages().messages().front().type & platform::MB_ICONMASK, c.icon);
        EXPECT_FALSE(HasNetwork("N"));
    }
}

TEST_F(NetworkDialogsTest, DuplicateSiteIdIsAsked)
{
    AddAndOpen("SITE_1", 44, 1, 7);
    CNewNetworkDlg dlg(Project());
    ASSERT_TRUE(dlg.OnInitDialog());
    const QString proposed = Control<QLineEdit>(&dlg, 1368)->text();
    Control<QLineEdit>(&dlg, 1368)->setText("7");
    testsupport::messages().answer({platform::IDNO, platform::IDYES});
    dlg.OnOK();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DUPLICATE_SITE_ID)});
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1368)->text(), proposed);

    Control<QLineEdit>(&dlg, 1368)->setText("7");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(StoredNetwork("SITE_2").SiteID, 7);
}

TEST_F(NetworkDialogsTest, DeleteNetworkAsksAndRemoves)
{
    {
        CDeleteNetworkDlg dlg(Project());
        dlg.OnInitDialog();
        dlg.OnOK();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Messages(), QStringList{Text(dlgstr::NO_NETWORK_SELECTED)});
    }
    AddAndOpen("WEST");
    AddAndOpen("EAST");
    // The tab the user looks at is WEST, which does not sort first: it is the one offered and named.
    Project().OpenNetwork("WEST");
    {
        testsupport::messages().clear();
        CDeleteNetworkDlg dlg(Project());
        dlg.OnInitDialog();
        EXPECT_EQ(Control<QComboBox>(&dlg, 1003)->currentText(), "WEST");
        testsupport::messages().answer(platform::IDNO);
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DELETE_NETWORK_WARNING) + "\n\nWEST"});
        EXPECT_TRUE(HasNetwork("WEST"));
    }
    CDeleteNetworkDlg dlg(Project());
    dlg.OnInitDialog();
    testsupport::messages().answer(platform::IDYES);
    dlg.OnOK();
    EXPECT_FALSE(HasNetwork("WEST"));
    QStringList networks;
    Workspace().GetNetworksOfProject("PLANT", networks);
    EXPECT_EQ(networks, QStringList{"EAST"});
}
