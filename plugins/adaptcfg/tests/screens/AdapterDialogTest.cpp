// The adapter's configuration dialog and its change-password dialog, driven offscreen, and the
// module's exports loaded as the host loads them.
#include "AdapterConfig.h"
#include "AdapterFixture.h"
#include "CAdapterConfigDlg.h"
#include "CChangePasswordDlg.h"
#include "CSpinButtonCtrl.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Finds controls by object name, which is the control id in decimal. Each test hands Drive a
// callback that works on the dialog once it is shown, so Drive has to be called before the dialog
// runs.
class AdapterDialogTest : public AdapterTest {
protected:
    // Returns void because ASSERT_NE leaves the function with a plain return.
    static void Type(QDialog& dialog, int id, const QString& text)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
    // click() works on a hidden button too, as long as it is enabled; the Change Password test
    // depends on that.
    static void Press(QDialog& dialog, int id)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    static QString Shown(QDialog& dialog, int id)
    {
        return dialog.findChild<QLineEdit*>(QString::number(id))->text();
    }
    // The configuration screen through the module's export; the changed flag it leaves.
    int RunExport()
    {
        // The 7 is a starting flag that differs from the 1 left after OK, so a cancelled run can
        // be told from a stored one.
        return ShowConfigurationThroughModule("ADAPTCFG", plugintest::HostEntry(adapter, 1), {}, 7);
    }
};

TEST_F(AdapterDialogTest, TheDialogShowsTheStoredTimerAndHidesThePasswordRow)
{
    // Zero differs from the default of 15, so the 0 expected in the field can only come from the
    // stored image.
    StoreImage("OtherInfo", "00");
    StoreImage("Password", Hex("hush1234"));
    adaptcfg::CAdapterConfigDlg dialog(adapter);
    Drive([](QDialog& shown) {
        EXPECT_EQ(Shown(shown, adaptcfg::IDC_HANGUP_TIMER), "0");
        // The ids are written as numbers here, so renumbering the enum would make these lookups
        // fail.
        auto* spin = shown.findChild<pluginkit::CSpinButtonCtrl*>("1009");
        EXPECT_EQ(spin->Lower(), 0);
        EXPECT_EQ(spin->Upper(), 255);
        EXPECT_EQ(spin->GetPos(), 0);
        auto* password = shown.findChild<QLineEdit*>("1000");
        EXPECT_TRUE(password->isHidden());
        EXPECT_FALSE(password->isEnabled());
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(shown.findChild<QComboBox*>("1005")->isHidden());
        EXPECT_EQ(shown.findChild<QComboBox*>("1005")->count(), 5);
        EXPECT_TRUE(shown.findChild<QPushButton*>("1010")->isHidden());
        auto* note = shown.findChild<QLabel*>("1011");
        EXPECT_EQ(note->text(), "Hangup Timer 0 leads to indefinite hangup timer");
        EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(note->palette().color(QPalette::Window), QColor(192, 192, 192));
        // Button 9 is Help; the single help call is checked after the dialog has ended.
        Press(shown, 9);
        return 2;
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(dialog.windowTitle(), "RUDE Configuration");
    EXPECT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls().value(0).endsWith("Lumetra.hlp|RUDE Configuration Dialog Box")) << HelpCalls().value(0).toStdString();
}

// 300 has three digits, so the field takes it and the range check at OK is what refuses it. The
// same open dialog then accepts 255, the largest value, stored as ff.
TEST_F(AdapterDialogTest, ATimerAbove255IsRefusedAndTheDialogStaysOpen)
{
    StoreImage("OtherInfo", "09");
    Drive([this](QDialog& shown) {
        Type(shown, adaptcfg::IDC_HANGUP_TIMER, "300");
        Press(shown, 1);
        EXPECT_EQ(messages().texts(), QStringList{"Hangup Timer: Please enter an integer between 0 and 255."});
        EXPECT_TRUE(shown.result() == 0) << "still open";
        EXPECT_EQ(Stored("OtherInfo"), "09/0");
        Type(shown, adaptcfg::IDC_HANGUP_TIMER, "255");
        Press(shown, 1);
        return shown.result();
    });
    EXPECT_EQ(RunExport(), 1);
    EXPECT_EQ(Stored("OtherInfo"), "ff/1");
}

// Both images start with values of their own and a cleared mark, so any store, even of equal bytes
// with a new mark, would show.
TEST_F(AdapterDialogTest, CancelAfterEditingLeavesBothImagesAndTheChangedFlag)
{
    StoreImage("OtherInfo", "21");
    StoreImage("Password", Hex("keepme"));
    Drive([](QDialog& shown) {
        Type(shown, adaptcfg::IDC_HANGUP_TIMER, "5");
        Press(shown, 2);
        return shown.result();
    });
    EXPECT_EQ(RunExport(), 7);
    EXPECT_EQ(Stored("OtherInfo"), "21/0");
    EXPECT_EQ(Stored("Password"), Hex("keepme") + "/0");
}

TEST_F(AdapterDialogTest, ANewPasswordNeedsTwoEqualEntriesAndReachesTheProjectOnlyAtOK)
{
    adaptcfg::CAdapterConfigDlg dialog(adapter);
    Drive([this](QDialog& shown) {
        // The callback serves both dialogs: pressing Change Password opens the second one while
        // the first is still being driven, and the cast tells which one is shown.
        if (qobject_cast<adaptcfg::CChangePasswordDlg*>(&shown)) {
            for (int id : {adaptcfg::IDC_NEW_PASSWORD, adaptcfg::IDC_CONFIRM_PASSWORD}) {
                auto* edit = shown.findChild<QLineEdit*>(QString::number(id));
                EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
                EXPECT_EQ(edit->maxLength(), 8);
            }
            Type(shown, adaptcfg::IDC_NEW_PASSWORD, "one");
            Type(shown, adaptcfg::IDC_CONFIRM_PASSWORD, "two");
            Press(shown, 1);
            EXPECT_EQ(messages().texts(), QStringList{"Mismatch in New password and Reconfirmed passward."});
            EXPECT_EQ(shown.result(), 0) << "still open";
            // Only the confirmation is retyped, as the refused dialog keeps the first entry.
            Type(shown, adaptcfg::IDC_CONFIRM_PASSWORD, "one");
            Press(shown, 1);
            return shown.result();
        }
        // The inner dialog is modal, so it has been filled in, accepted and closed by the time
        // Press returns. The next check therefore sees the project after the password was accepted
        // but before the outer OK.
        Press(shown, adaptcfg::IDC_CHANGE_PASSWORD);
        EXPECT_EQ(Stored("Password"), "0000000000000000/0") << "not before OK";
        Press(shown, 1);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Three characters give six hex digits; ten zeros fill the 8-byte field.
    EXPECT_EQ(Stored("Password"), Hex("one") + "0000000000/1");
    // OK writes the timer as well, but 15 was already stored, so its image keeps a clear mark.
    EXPECT_EQ(Stored("OtherInfo"), "0f/0") << "as it was: not marked";
}

TEST_F(AdapterDialogTest, TheReportExportWritesTheTimerButNotThePassword)
{
    StoreImage("OtherInfo", "00");
    StoreImage("Password", Hex("Zq7s3cr9"));
    // Goes through the module's export instead of calling WriteAdapterReport directly, so the path
    // the host takes is covered too.
    const QString report = QString::fromLatin1(DocumentThroughModule("ADAPTCFG", adapter, 1));
    EXPECT_TRUE(report.contains(" : 0  Min")) << report.toStdString();
    EXPECT_TRUE(report.contains("End of RUDE Configuration"));
    EXPECT_FALSE(report.contains("Zq7s3cr9"));
}

// Takes a picture with a timer of 12 (0c) and compares nothing, so a changed look does not fail
// here.
TEST_F(AdapterDialogTest, Looks)
{
    StoreImage("OtherInfo", "0c");
    adaptcfg::CAdapterConfigDlg dialog(adapter);
    Drive([](QDialog& shown) {
        shown.adjustSize();
        testsupport::screenshot(&shown, "adaptcfg");
        return 2;
    });
    dialog.DoModal();
}

} // namespace
