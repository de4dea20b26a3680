// The Remote Point Selection Screen: which controllers may be sources, which of their outputs are
// still free, and OK only with a point chosen.
#include "CBindingWarningDlg.h"
#include "CListBox.h"
#include "CNVBindHelper.h"
#include "CRemotePointSelectionDlg.h"
#include "K2410Fixture.h"
#include "Screenshot.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using k2410::CRemotePointSelectionDlg;

class RemotePointDialogTest : public K2410Test {
protected:
    void SetUp() override
    {
        K2410Test::SetUp();
        ASSERT_NE(Add("HMR_1", ctype::VN36A), nullptr);
        ASSERT_NE(Add("RTU-2", ctype::K2410), nullptr);
        ASSERT_NE(Add("KP_1", ctype::Keypane), nullptr);
        Begin();
    }
    static pluginkit::CListBox* List(QDialog& shown, int id)
    {
        return shown.findChild<pluginkit::CListBox*>(QString::number(id));
    }
    static QStringList Items(pluginkit::CListBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->GetCount(); ++i)
            items << list->GetText(i);
        return items;
    }
    static void Choose(pluginkit::CListBox* list, const QString& text)
    {
        list->SetCurSel(list->FindStringExact(-1, text));
        emit list->UserSelectionChanged();
    }
    static void Press(QDialog& shown, int id) { shown.findChild<QPushButton*>(QString::number(id))->click(); }
};

TEST_F(RemotePointDialogTest, SourcesTheirFreeOutputsAndTheChoice)
{
    // HMR_1's outside temperature feeds the thermostat's outdoor input already.
    pluginkit::CNVBindHelper helper(short(Thermostat().Network_ID));
    const ControllerData hmr = Record("HMR_1"), thermostat = Thermostat();
    ASSERT_TRUE(helper.BindNVsMarkingControllers(&hmr, &thermostat, "nvoOutsideTemp", "nviOutdoorTemp", 0, 2, -306));
    CRemotePointSelectionDlg dialog(context(), 105, "Network", "Local", "HMR_1:Outside Temperature");
    Drive([&](QDialog& shown) {
        pluginkit::CListBox* controllers = List(shown, CRemotePointSelectionDlg::IDC_CONTROLLERS);
        pluginkit::CListBox* points = List(shown, CRemotePointSelectionDlg::IDC_POINTS);
        EXPECT_EQ(Items(controllers), QStringList({"HMR_1", "RTU-2"})) << "neither itself nor an operator display";
        Choose(controllers, "HMR_1");
        EXPECT_EQ(Items(points), QStringList());
        EXPECT_EQ(messages().texts(), QStringList{"No compatible points available for use on this controller."});
        Choose(controllers, "RTU-2");
        EXPECT_EQ(Items(points), QStringList{"Space Temperature"});
        messages().clear();
        Press(shown, 1);
        EXPECT_EQ(messages().texts(), QStringList{"No remote point has been selected. Please select one."});
        EXPECT_EQ(shown.result(), 0) << "still open";
        Choose(points, "Space Temperature");
        testsupport::screenshot(&shown, QStringLiteral("k2410_remote_point_selection"));
        Press(shown, CRemotePointSelectionDlg::IDC_HELP);
        Press(shown, 1);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), "RTU-2:Space Temperature");
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls()[0].endsWith("|Remote Point Selection Screen")) << HelpCalls()[0].toStdString();
}

TEST_F(RemotePointDialogTest, TheInputsOwnSourceStaysOffered)
{
    pluginkit::CNVBindHelper helper(short(Thermostat().Network_ID));
    const ControllerData hmr = Record("HMR_1"), thermostat = Thermostat();
    ASSERT_TRUE(helper.BindNVsMarkingControllers(&hmr, &thermostat, "nvoOutsideTemp", "nviOutdoorTemp", 0, 2, -306));
    CRemotePointSelectionDlg dialog(context(), 105, "HMR_1:Outside Temperature", "Local", "HMR_1:Outside Temperature");
    Drive([&](QDialog& shown) {
        pluginkit::CListBox* points = List(shown, CRemotePointSelectionDlg::IDC_POINTS);
        EXPECT_EQ(Items(points), QStringList{"Outside Temperature"});
        EXPECT_EQ(points->GetCurSel(), 0);
        Press(shown, 1);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), "HMR_1:Outside Temperature");
    EXPECT_EQ(messages().count(), 0);
}

TEST_F(RemotePointDialogTest, TheWarningShowsItsTextAndHelp)
{
    k2410::CBindingWarningDlg dialog(context(), "Failed to create binding.\r\n\r\nPlease refer to help for more details.");
    Drive([&](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Warning");
        auto* text = shown.findChild<QPlainTextEdit*>("2190");
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->toPlainText(), "Failed to create binding.\n\nPlease refer to help for more details.");
        Press(shown, 2225);
        Press(shown, 1);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls()[0].endsWith("|Invalid data sharing scenarios"));
}

} // namespace
