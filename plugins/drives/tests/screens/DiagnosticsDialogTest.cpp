// The diagnostics dialog against the simulated drives: its captions and label per mode, the value
// shown, Reset with its question, and the message of a reset that never takes.
#include "CDriveDiagnosticsDlg.h"
#include "DriveFixture.h"
#include "MessageBox.h"
#include "Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class DiagnosticsDialogTest : public drivetest::DriveTest {
protected:
    bool UseSite() const override { return true; }
    // Changes the device behind the dialog's back; an open dialog shows the new value once it
    // refreshes.
    void SetValue(const char* device, int index, int value)
    {
        Devices().device(device)->nvByIndex(std::uint16_t(index))->value = {std::uint8_t(value >> 8), std::uint8_t(value)};
    }
    // Widgets are found by object name, which is the control's number written in decimal; 1025 is
    // the value field.
    static QString Shown(QDialog& dialog) { return dialog.findChild<QLineEdit*>("1025")->text(); }
    static QPushButton* Button(QDialog& dialog, int id) { return dialog.findChild<QPushButton*>(QString::number(id)); }
};

// One case for each drive and mode. The help button's number differs with the mode as well, 1000
// or 1028, so it is part of the table.
TEST_F(DiagnosticsDialogTest, EachModeHasItsCaptionLabelValueAndHelp)
{
    const struct {
        const drives::DriveModel& model;
        drives::DiagnosticsMode mode;
        int index;
        int value;
        const char* caption;
        const char* label;
        const char* shown;
        int helpId;
        const char* keyword;
    } cases[] = {
        {drives::VfdModel(), drives::DiagnosticsMode::Diagnostics, 5, 3, "Controller Diagnostics - VFD_1",
         "Current Fault Code", "GroundFault (3)", 1000, "VFD Diagnostics"},
        {drives::TkModel(), drives::DiagnosticsMode::Reset, 36, 812, "Reset Counters and Runtimes - TK_1",
         "Energy Counter", "812", 1028, "TKVFD Reset Counters and Runtimes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        SetValue(c.model.tk ? "TK" : "VFD", c.index, c.value);
        drives::CDriveDiagnosticsDlg dialog(c.model, c.mode, c.model.tk ? tk : vfd);
        // The callback is registered first and runs while Run shows the dialog, so it has to be in
        // place before that call.
        Drive([&](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), c.caption);
            EXPECT_EQ(shown.findChild<QLabel*>("1027")->text(), c.label);
            EXPECT_EQ(Shown(shown), c.shown);
            EXPECT_TRUE(shown.findChild<QLineEdit*>("1025")->isReadOnly());
            EXPECT_TRUE(Button(shown, drives::IDC_RESET)->isEnabled());
            Button(shown, c.helpId)->click();
            // The value drops to 0 on the device while the dialog is open; the Refresh click has
            // to fetch it before Reset is disabled.
            SetValue(c.model.tk ? "TK" : "VFD", c.index, 0);
            Button(shown, drives::IDC_REFRESH)->click();
            EXPECT_FALSE(Button(shown, drives::IDC_RESET)->isEnabled());
            Button(shown, drives::IDC_CLOSE)->click();
            return shown.result();
        });
        EXPECT_EQ(dialog.Run(), QDialog::Rejected);
        // A help call is recorded with the keyword after a bar, so the check looks at the end of
        // the entry.
        EXPECT_TRUE(HelpCalls().last().endsWith(QString("|") + c.keyword));
    }
    // Neither opening, refreshing, help nor closing puts up a message box.
    EXPECT_EQ(messages().count(), 0);
}

// Goes through three resets in one showing of the dialog: refused at the question, confirmed but
// without effect, and confirmed with success.
TEST_F(DiagnosticsDialogTest, ResetAsksFirstAndTellsAResetThatNeverTakes)
{
    SetValue("VFD", 5, 7);
    drives::CDriveDiagnosticsDlg dialog(drives::VfdModel(), drives::DiagnosticsMode::Diagnostics, vfd);
    Drive([this](QDialog& shown) {
        EXPECT_EQ(Shown(shown), "Unknown Fault (7)");
        // The answer has to be set before the click, because the question comes up inside it.
        messages().answer(platform::IDNO);
        Button(shown, drives::IDC_RESET)->click();
        EXPECT_EQ(Devices().device("VFD")->nvByIndex(5)->value, (lonproto::Bytes{0, 7})) << "No: nothing sent";
        // Set after the refused try, so that the unchanged value checked above can be put down to
        // the answer No and not to this fault.
        Devices().device("VFD")->faults.driveKeepsReading = true;
        messages().answer(platform::IDYES);
        Button(shown, drives::IDC_RESET)->click();
        const std::vector<platform::MessageRequest> told = messages().messages();
        // Three boxes so far: the question answered No, the question answered Yes, and the warning
        // that the reset failed. The last one is therefore at index 2.
        EXPECT_EQ(told.size(), 3u);
        EXPECT_TRUE(told.at(0).text.startsWith("Warning ! Fault reset operation"));
        // Compared whole, so an added icon or another default button would fail here.
        EXPECT_EQ(told.at(0).type, unsigned(platform::MB_YESNO));
        EXPECT_EQ(told.at(2).text, "Unable to perform the reset operation");
        EXPECT_EQ(told.at(2).type, unsigned(platform::MB_OK | platform::MB_ICONWARNING));
        // Told to clear it this time, the drive's code goes back to 0.
        Devices().device("VFD")->faults.driveKeepsReading = false;
        messages().answer(platform::IDYES);
        Button(shown, drives::IDC_RESET)->click();
        // The value shown is read back after the reset; 0 also disables the Reset button.
        EXPECT_EQ(Shown(shown), "No Fault (0)");
        EXPECT_FALSE(Button(shown, drives::IDC_RESET)->isEnabled());
        shown.adjustSize();
        testsupport::screenshot(&shown, "drive-diagnostics");
        return 2;
    });
    dialog.Run();
}

// The status is asked before the dialog is shown, so Run ends as Rejected without showing it.
TEST_F(DiagnosticsDialogTest, ASilentDriveClosesTheDialogWithItsMessage)
{
    Devices().device("TK")->faults.noAnswer = true;
    drives::CDriveDiagnosticsDlg dialog(drives::TkModel(), drives::DiagnosticsMode::Diagnostics, tk);
    int runs = 0;
    // Counts the showings; the count staying at 0 proves that the callback was not reached.
    Drive([&](QDialog&) { return ++runs, 1; });
    EXPECT_EQ(dialog.Run(), QDialog::Rejected);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(messages().texts(), QStringList{"Node may be either offline or not responding, Aborting the operation"});
    EXPECT_EQ(messages().messages().at(0).type, unsigned(platform::MB_OK));
}

} // namespace
