// The drive dialogs driven offscreen, and the modules' exports loaded as the host loads them.
#include "CDriveAdvancedDlg.h"
#include "CDriveDiagnosticsDlg.h"
#include "CDriveParametersDlg.h"
#include "CTKDriveDlg.h"
#include "DriveFixture.h"
#include "MessageBox.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using drivetest::DriveTest;

// Finds a control by its number, which is its object name. A missing control is recorded with its
// number but does not end the test: a fatal assertion cannot be used in a function that returns a
// value.
template <class T = QWidget> T* Control(QWidget& dialog, int id)
{
    T* control = dialog.findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}
// Replaces the whole text, as setText does, and raises textChanged but not textEdited. A dialog
// that listened to textEdited alone would miss these edits.
void Type(QWidget& dialog, int id, const QString& text)
{
    auto* edit = Control<QLineEdit>(dialog, id);
    edit->setText(text);
}
// Qt ignores click on a disabled button, so a press that should work may do nothing without a
// failure here. The tests check isEnabled where that matters.
void Press(QWidget& dialog, int id)
{
    Control<QPushButton>(dialog, id)->click();
}

class DriveScreensTest : public DriveTest {
protected:
    // Gives both drives a nominal speed within the accepted range, as the checks below refuse
    // anything under 300. The marks are taken off last, so that a mark found later comes from the
    // test's own action.
    void SetUp() override
    {
        DriveTest::SetUp();
        StoreImage(vfd, "nciNmlSpeed", drivetest::DriveTest::Word(1450));
        StoreImage(tk, "nciNmlSpeed", drivetest::DriveTest::Word(1450));
        Unmark(vfd);
        Unmark(tk);
    }
};

// A percentage is stored in steps of 0.005, so 50 becomes 10000, hex 2710. The host's times are
// stored in tenths: 55 becomes 550 and 300 becomes 3000.
TEST_F(DriveScreensTest, VfdParametersApplyStoresTheScaledValuesAndTheHostsHeartbeats)
{
    plugintest::ExportCall<> call({.record = vfd, .refreshTime = 55, .failureDetectTime = 300});
    drives::CDriveParametersDlg dialog(*call);
    Drive([this](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Configuration Screen For VFD_1");
        EXPECT_EQ(Control<QLineEdit>(shown, 4004)->text(), "60.0") << "the catalogue's 60 Hz";
        EXPECT_FALSE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled());
        Type(shown, 4013, "50");
        // Apply follows the edits: disabled on opening, enabled by the first change, disabled
        // again once the values are stored.
        EXPECT_TRUE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled());
        Press(shown, drives::IDC_APPLY);
        EXPECT_EQ(Image(vfd, "nciMaxSpeed"), "2710");
        EXPECT_EQ(Image(vfd, "nciSndHrtBt"), Word(550));
        EXPECT_EQ(Image(vfd, "nciRcvHrtBt"), Word(3000));
        EXPECT_FALSE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled());
        Press(shown, drives::IDC_HELP);
        Press(shown, drives::IDC_OK);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Set by the earlier Apply; the OK that closes the dialog had nothing left to store.
    EXPECT_TRUE(call->ConfigChanged());
    EXPECT_EQ(HelpCalls().size(), 1);
    // value(0) gives an empty string for an empty list, so a missing help call fails the check
    // instead of stopping the run.
    EXPECT_TRUE(HelpCalls().value(0).endsWith("|Configuring Drive parameters"));
}

// The upper limit of the minimum speed is the maximum being edited, not a fixed number: with 40
// typed above, 45 is refused and the message names 40.
TEST_F(DriveScreensTest, AMinimumAboveTheMaximumIsRefusedAtApplyAndTheDialogKeepsItsEdits)
{
    plugintest::ExportCall<> call(plugintest::HostEntry(vfd));
    drives::CDriveParametersDlg dialog(*call);
    Drive([this](QDialog& shown) {
        Type(shown, 4013, "40");
        Type(shown, 4014, "45");
        Press(shown, drives::IDC_OK);
        EXPECT_EQ(messages().texts(), QStringList{"Minimum motor speed (%): Please enter a number between 0 and 40."});
        // The check comes before anything is stored, so the refused pair leaves no mark, not even
        // for the valid maximum.
        EXPECT_EQ(Marked(vfd), 0);
        // The result stays 0 until the dialog is ended, which is how the tests tell an open dialog
        // from a closed one.
        EXPECT_EQ(shown.result(), 0) << "still open";
        EXPECT_EQ(Control<QLineEdit>(shown, 4014)->text(), "45");
        // Cancel asks first; No keeps it open, Yes ends it.
        messages().answer({platform::IDNO, platform::IDYES});
        // The two answers are used up in order, one for each press of Cancel.
        Press(shown, drives::IDC_CANCEL);
        EXPECT_EQ(shown.result(), 0);
        Press(shown, drives::IDC_CANCEL);
        EXPECT_EQ(messages().lastText(),
                  "Closing the dialog will cause all the changes to be discarded.Do you want to proceed with this action?");
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(Marked(vfd), 0);
    EXPECT_FALSE(call->ConfigChanged());
}

// The advanced dialog opens from within the parameters dialog, so the one callback runs nested:
// the outer call presses Advanced, and the inner call handles the dialog this brings up.
TEST_F(DriveScreensTest, AnAdvancedChangeAloneEnablesApplyWhichWritesTheSixParametersToo)
{
    plugintest::ExportCall<> call({.record = vfd, .refreshTime = 60, .failureDetectTime = 120});
    drives::CDriveParametersDlg dialog(*call);
    // Tells the first showing, which is cancelled, from the second, which is confirmed.
    int advancedRuns = 0;
    Drive([&](QDialog& shown) {
        // The type decides which dialog the call is for. The numbers cannot, as 4004 is an edit
        // field in one and a check box in the other.
        if (auto* advanced = qobject_cast<drives::CDriveAdvancedDlg*>(&shown)) {
            ++advancedRuns;
            EXPECT_EQ(advanced->windowTitle(), "Advanced Settings For VFD_1 ");
            EXPECT_FALSE(Control<QPushButton>(shown, 1)->isEnabled()) << "OK waits for a change";
            if (advancedRuns == 1) {
                Type(shown, 4009, "12.5");
                Press(shown, 2); // cancelled: the next showing has the values before it
                return shown.result();
            }
            // The 12.5 typed in the cancelled showing must not come back.
            EXPECT_EQ(Control<QLineEdit>(shown, 4009)->text(), "0.0");
            Type(shown, 4009, "12.5");
            Control<QCheckBox>(shown, 4004)->click();
            Press(shown, drives::IDC_ADVANCED_HELP);
            Press(shown, 1);
            return shown.result();
        }
        // Returns after the advanced dialog has ended, so the next line already sees its outcome.
        Press(shown, drives::IDC_ADVANCED);
        EXPECT_FALSE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled()) << "a cancelled change is none";
        Press(shown, drives::IDC_ADVANCED);
        EXPECT_TRUE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled());
        // The project moves under the open dialog: Apply writes each of the six back.
        for (const char* nv : {"nciMaxSpeed", "nciMinSpeed", "nciNmlSpeed", "nciNmlFreq"})
            StoreImage(vfd, nv, "0101");
        // Storing the odd values above may leave marks; taking them off makes each 1 after the
        // slash below the work of Apply.
        Unmark(vfd);
        Press(shown, drives::IDC_APPLY);
        return 2;
    });
    dialog.DoModal();
    EXPECT_EQ(advancedRuns, 2);
    // No speed limits were typed, so both are 0. Apply has to put that back over the 0101 stored
    // meanwhile, although the user changed neither field.
    EXPECT_EQ(Stored(vfd, "nciMaxSpeed"), "0000/1");
    EXPECT_EQ(Stored(vfd, "nciMinSpeed"), "0000/1");
    EXPECT_EQ(Stored(vfd, "nciNmlSpeed"), Word(1450) + "/1");
    // Frequencies, times and the advanced value are stored in tenths: 60.0 gives 600, a refresh
    // time of 60 gives 600, and 12.5 gives 125.
    EXPECT_EQ(Stored(vfd, "nciNmlFreq"), Word(600) + "/1");
    EXPECT_EQ(Stored(vfd, "nciSndHrtBt"), Word(600) + "/1");
    EXPECT_EQ(Stored(vfd, "nciRcvHrtBt"), Word(1200) + "/1");
    EXPECT_EQ(Stored(vfd, "nciCurrDlta"), Word(125) + "/1");
    EXPECT_EQ(Stored(vfd, "NciEeprSave"), "80/1");
    EXPECT_TRUE(HelpCalls().value(0).endsWith("|VFD Advanced Settings"));
    // Apply uses up the pending advanced change, so it does not count a second time.
    EXPECT_FALSE(dialog.Kept().m_bChanged);
}

// The sign of the stored scale carries the direction: -10000 divided by 200 is -50, shown as
// 50.000 with Reverse ticked.
TEST_F(DriveScreensTest, TheTkOpensANegativeScaleAsItsMagnitudeWithReverseTickedAndRefuses400Hz)
{
    StoreImage(tk, "nciDrvSpeedScale", Word(-10000));
    Unmark(tk);
    plugintest::ExportCall<> call(plugintest::HostEntry(tk));
    drives::CTKDriveDlg dialog(*call);
    Drive([this](QDialog& shown) {
        EXPECT_EQ(Control<QLineEdit>(shown, 4012)->text(), "50.000");
        EXPECT_TRUE(Control<QCheckBox>(shown, drives::IDC_REVERSE)->isChecked());
        EXPECT_FALSE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled());
        // Clicking the box (twice: as it was) counts as a change.
        Control<QCheckBox>(shown, drives::IDC_REVERSE)->click();
        Control<QCheckBox>(shown, drives::IDC_REVERSE)->click();
        EXPECT_TRUE(Control<QPushButton>(shown, drives::IDC_APPLY)->isEnabled());
        // 400 lies above the TK's limit of 320, so Apply stores nothing, although the Reverse
        // clicks also count as a change.
        Type(shown, 4004, "400");
        Press(shown, drives::IDC_APPLY);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Nominal motor frequency (Hz): Please enter a number between 30 and 320."});
        EXPECT_EQ(Marked(tk), 0);
        Type(shown, 4004, "50");
        // The title bar's close does nothing.
        QCloseEvent close;
        // Sent straight to the dialog, as the title bar would do it; the dialog has to refuse the
        // event.
        QCoreApplication::sendEvent(&shown, &close);
        EXPECT_FALSE(close.isAccepted());
        // The Escape key ends in reject for a QDialog, so this way out has to be closed too.
        static_cast<drives::CTKDriveDlg&>(shown).reject();
        EXPECT_EQ(shown.result(), 0);
        Press(shown, drives::IDC_OK);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Magnitude and tick combine to the same -10000, so the scale is not marked; the frequency
    // went to 50 and is.
    EXPECT_EQ(Stored(tk, "nciDrvSpeedScale"), Word(-10000) + "/0") << "-50 % again";
    EXPECT_EQ(Stored(tk, "nciNmlFreq"), Word(500) + "/1");
    EXPECT_TRUE(call->ConfigChanged());
}

TEST_F(DriveScreensTest, TheTkRangeMessagesNameTheirField)
{
    const std::pair<int, const char*> cases[] = {
        {4003, "Nominal motor speed (RPM): Please enter a number between 300 and 20000."},
        {4005, "Acceleration time (s): Please enter a number between 0.1 and 3000."},
    };
    for (const auto& [id, message] : cases) {
        SCOPED_TRACE(id);
        // Each pass reads the first message, so those of the pass before have to go.
        messages().clear();
        plugintest::ExportCall<> call(plugintest::HostEntry(tk));
        drives::CTKDriveDlg dialog(*call);
        // A structured binding is not a variable; the init capture gives the lambda a plain copy
        // of the number.
        Drive([&, id = id](QDialog& shown) {
            // 0 lies below both minimums, 300 and 0.1.
            Type(shown, id, "0");
            Press(shown, drives::IDC_APPLY);
            // Set after the range message, so that this answer goes to the question Cancel asks
            // about the unsaved edit.
            messages().answer(platform::IDYES);
            Press(shown, drives::IDC_TK_CANCEL);
            return shown.result();
        });
        dialog.DoModal();
        EXPECT_EQ(messages().texts().value(0), message);
    }
}

// Direction is held in the sign of the scale, and 0 has none. Reverse with a scale of 0 could not
// be stored, so OK refuses it and leaves the dialog open.
TEST_F(DriveScreensTest, TickingReverseWithoutAScaleIsRefusedWithItsMessage)
{
    plugintest::ExportCall<> call(plugintest::HostEntry(tk));
    drives::CTKDriveDlg dialog(*call);
    Drive([this](QDialog& shown) {
        Control<QCheckBox>(shown, drives::IDC_REVERSE)->click();
        Press(shown, drives::IDC_OK);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Running in the reverse direction needs a default drive speed scale above 0."});
        EXPECT_EQ(Marked(tk), 0);
        messages().answer(platform::IDYES);
        Press(shown, drives::IDC_TK_CANCEL);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_FALSE(call->ConfigChanged());
}

// Runs the same steps through the loaded module for each drive: configuration, test and reset
// screens, the check before commissioning, and the report. The record decides which texts and
// ranges apply.
TEST_F(DriveScreensTest, TheExportsOfEachModuleServeItsModel)
{
    for (const auto& [module, drive] : {std::pair{"Drivecfg", vfd}, std::pair{"TKVFD_Controller", tk}}) {
        SCOPED_TRACE(module);
        pluginkit::PluginCall call(QString::fromLatin1(module));
        ASSERT_TRUE(call.Load());
        auto show = call.Resolve<ShowConfigurationScreenFn>(pluginexports::ShowConfigurationScreen);
        auto test = call.Resolve<ShowTestScreenFn>(pluginexports::ShowTestScreen);
        auto reset = call.Resolve<ShowResetScreenFn>(pluginexports::ShowResetScreen);
        auto preCommission = call.Resolve<PreCommissionFn>(pluginexports::PreCommission);
        auto document = call.Resolve<DocumentControllerFn>(pluginexports::DocumentController);
        // Stops here if a name did not resolve, as the calls below go through these pointers.
        ASSERT_TRUE(show && test && reset && preCommission && document);

        QString title;
        Drive([&](QDialog& shown) {
            title = shown.windowTitle();
            Type(shown, 4013, "20");
            Press(shown, drives::IDC_OK);
            return shown.result();
        });
        int changed = 0;
        // The refresh time of 30 reaches the image as 300, and the 20 typed for the maximum speed
        // as 4000.
        show(drive, &changed, 30, 90, 0, 1, nullptr);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(title, "Configuration Screen For " + drive.Controller_Name);
        EXPECT_EQ(Image(drive, "nciMaxSpeed"), Word(4000));
        EXPECT_EQ(Image(drive, "nciSndHrtBt"), Word(300));

        // Not connected: a silent drive; string 35 and the dialog never runs.
        messages().clear();
        // Stays 0 because both screens give up before showing a dialog; each leaves one message,
        // hence the list of two.
        int runs = 0;
        Drive([&](QDialog&) { return ++runs, 2; });
        test(drive, 1);
        reset(drive, 1);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(messages().texts(),
                  QStringList(2, "Node may be either offline or not responding, Aborting the operation"));

        messages().clear();
        // 299 is one below the minimum nominal speed, so the check returns 0 with a single error
        // box. With 300 it returns 1 and stores the heartbeats.
        StoreImage(drive, "nciNmlSpeed", Word(299));
        EXPECT_EQ(preCommission(drive, 1, 55, 300, 0), 0);
        EXPECT_EQ(messages().count(), 1);
        // The mask keeps the icon bits, so the buttons of the box do not matter here.
        EXPECT_EQ(messages().messages().at(0).type & 0xF0u, unsigned(platform::MB_ICONERROR));
        StoreImage(drive, "nciNmlSpeed", Word(300));
        EXPECT_EQ(preCommission(drive, 1, 55, 300, 0), 1);
        EXPECT_EQ(Image(drive, "nciSndHrtBt"), Word(550));
        EXPECT_EQ(Image(drive, "nciRcvHrtBt"), Word(3000));

        char* text = nullptr;
        size_t size = 0;
        // The stream grows its own buffer. Text and size are valid once the stream is flushed or
        // closed, so they are read after fclose, and the buffer is then freed here.
        FILE* file = open_memstream(&text, &size);
        document(drive, 1, file);
        std::fclose(file);
        const QString report = QString::fromLatin1(text, qsizetype(size));
        std::free(text);
        EXPECT_TRUE(report.contains("Configuration Summary for  " + drive.Controller_Name));
        // The direction line belongs to the TK alone, so its absence from the VFD's report is
        // checked as well.
        EXPECT_EQ(report.contains("Direction of motor rotation:"), drive.Controller_Name == "TK_1");
    }
}

// Takes screenshots and checks nothing of the contents.
TEST_F(DriveScreensTest, Looks)
{
    plugintest::ExportCall<> call(plugintest::HostEntry(vfd));
    drives::CDriveParametersDlg parameters(*call);
    Drive([](QDialog& shown) {
        shown.adjustSize();
        // The callback serves both dialogs, so the type picks the picture's name.
        testsupport::screenshot(&shown, qobject_cast<drives::CDriveAdvancedDlg*>(&shown) ? "drivecfg-advanced"
                                                                                        : "drivecfg-parameters");
        // The parameters dialog opens the advanced one from here, and the same callback then takes
        // its picture.
        if (!qobject_cast<drives::CDriveAdvancedDlg*>(&shown))
            Press(shown, drives::IDC_ADVANCED);
        return 2;
    });
    parameters.DoModal();
    plugintest::ExportCall<> tkCall(plugintest::HostEntry(tk));
    drives::CTKDriveDlg tkDialog(*tkCall);
    Drive([](QDialog& shown) {
        shown.adjustSize();
        testsupport::screenshot(&shown, "tkvfd-parameters");
        return 2;
    });
    tkDialog.DoModal();
}

} // namespace
