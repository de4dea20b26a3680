#include "CAdvancedFeaturesDlg.h"
#include "ObjectDialogFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using objdlg::Control;

namespace {
// The range message, led by the field's caption.
const QString kRange = "Domain ID: Please Enter a value between 1 and 16777215 \n";
}

class AdvancedFeaturesTest : public ObjectDialogTest {};

TEST_F(AdvancedFeaturesTest, NewNetworkOpensOnDomain44InEntryOne)
{
    CAdvancedFeaturesDlg dlg;
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1371)->text(), "44");
    auto* combo = Control<QComboBox>(&dlg, 1373);
    EXPECT_EQ(combo->itemText(0), "0 (LNS based systems)");
    EXPECT_EQ(combo->itemText(1), "1 (default)");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(Control<QPushButton>(&dlg, 1)->isEnabled());
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetResultIdText(), "44");
    EXPECT_EQ(dlg.GetDomainIndex(), 1);
}

TEST_F(AdvancedFeaturesTest, ExistingNetworkOpensOnTheEntryOfNonZeroLength)
{
    CAdvancedFeaturesDlg dlg(0, 0, 300, 3);
    ASSERT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1371)->text(), "300");
    EXPECT_EQ(Control<QComboBox>(&dlg, 1373)->currentIndex(), 1);
    EXPECT_FALSE(Control<QPushButton>(&dlg, 1)->isEnabled());
    Control<QLineEdit>(&dlg, 1371)->setText("301");
    EXPECT_TRUE(Control<QPushButton>(&dlg, 1)->isEnabled());

    CAdvancedFeaturesDlg first(7, 1, 44, 1);
    ASSERT_TRUE(first.OnInitDialog());
    EXPECT_EQ(Control<QLineEdit>(&first, 1371)->text(), "7");
    EXPECT_EQ(Control<QComboBox>(&first, 1373)->currentIndex(), 0);
}

TEST_F(AdvancedFeaturesTest, DomainIdMustLieBetweenOneAnd16777215)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {{"16777215", true}, {"1", true}, {"16777216", false}, {"0", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::messages().clear();
        CAdvancedFeaturesDlg dlg;
        ASSERT_TRUE(dlg.OnInitDialog());
        Control<QLineEdit>(&dlg, 1371)->setText(c.text);
        dlg.OnOK();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(Messages(), c.accepted ? QStringList{} : QStringList{kRange});
        if (!c.accepted) {
            EXPECT_EQ(testsupport::messages().messages().front().type & platform::MB_ICONMASK,
                      unsigned(platform::MB_ICONWARNING));
        }
    }
}

TEST_F(AdvancedFeaturesTest, ExistingDomainIdZeroEndsTheDialogBeforeItShows)
{
    CAdvancedFeaturesDlg dlg(0, 1, 44, 1);
    EXPECT_EQ(dlg.exec(), CAdvancedFeaturesDlg::InitialExchangeFailed);
    EXPECT_EQ(Messages(), QStringList{kRange});
}

TEST_F(AdvancedFeaturesTest, ChangedIdWarnsWhenTheOpenNetworkHasCommissionedControllers)
{
    CNetwork* network = AddAndOpen("NORTH", 44, 1);
    AddSubnet(network, 1, "CHANNEL_1");
    AddControllerRow(network->GetNetworkID(), 1, 1, "FCU_1", 10, 2);
    network = Reopen("NORTH");
    ASSERT_EQ(network->Subnets().front()->Controllers().size(), 1u);

    // Only the index: no question.
    {
        CAdvancedFeaturesDlg dlg(0, 0, 44, 1);
        dlg.SetNetwork(*Current(), network->GetNetworkID());
        ASSERT_TRUE(dlg.OnInitDialog());
        Control<QComboBox>(&dlg, 1373)->setCurrentIndex(0);
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.GetDomainIndex(), 0);
        EXPECT_TRUE(Messages().isEmpty());
    }
    // A leading zero is a change of the text: asked; No keeps the dialog open, Yes confirms.
    CAdvancedFeaturesDlg dlg(0, 0, 44, 1);
    dlg.SetNetwork(*Current(), network->GetNetworkID());
    ASSERT_TRUE(dlg.OnInitDialog());
    Control<QLineEdit>(&dlg, 1371)->setText("044");
    testsupport::messages().answer({platform::IDNO, platform::IDYES});
    dlg.OnOK();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), QStringList{Text(dlgstr::DOMAIN_CHANGE_WARNING)});
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetResultIdText(), "044");
}

TEST_F(AdvancedFeaturesTest, ChangedIdOfANetworkThatIsNotOpenWarnsByItsOwnControllers)
{
    CNetwork* north = AddAndOpen("NORTH", 44, 1);
    AddSubnet(north, 1, "CHANNEL_1");
    AddControllerRow(north->GetNetworkID(), 1, 1, "FCU_1", 10, 2);
    const int northId = north->GetNetworkID();
    CNetwork* south = AddAndOpen("SOUTH", 45, 1); // the open one, nothing commissioned
    AddSubnet(south, 1, "CHANNEL_1");
    AddControllerRow(south->GetNetworkID(), 1, 1, "FCU_2", 10, 1);
    const int southId = south->GetNetworkID();
    Reopen("SOUTH");

    struct Case {
        int networkId;
        bool asked;
    } cases[] = {{northId, true}, {southId, false}, {0, false}};
    for (const Case& c : cases) {
        testsupport::messages().clear();
        testsupport::messages().answer({platform::IDYES});
        CAdvancedFeaturesDlg dlg(0, 0, 44, 1);
        dlg.SetNetwork(*Current(), c.networkId);
        ASSERT_TRUE(dlg.OnInitDialog());
        Control<QLineEdit>(&dlg, 1371)->setText("46");
        dlg.OnOK();
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.networkId;
        EXPECT_EQ(Messages(), c.asked ? QStringList{Text(dlgstr::DOMAIN_CHANGE_WARNING)} : QStringList{})
            << c.networkId;
    }
}
