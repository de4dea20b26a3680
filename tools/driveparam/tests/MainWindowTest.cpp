/*
 * Tests the main window away from drive transfers: start-up, opening and creating parameter sets,
 * the voltage and power lists, leaving the program, the dialogs and the command line. User input
 * is scripted through the fixture: chosenFile answers the file dialog, onModal acts inside a modal
 * dialog and queued answers go to the message boxes. The results are read from the program state,
 * the widgets, the settings file and the recorded exits. Tests that need a parameter set get it
 * from open() or newStandardSet().
 */
#include "ConfigFiles.h"
#include "FRM_About.h"
#include "FRM_Ports.h"
#include "FRM_Preferences.h"
#include "FRM_SelectApplication.h"
#include "IniFile.h"
#include "MainWindowFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace rotavel {
namespace {

using SUGLOBAL::Text;

class MainWindow : public test::MainWindowTest {
protected:
    // The choice stays in chosenFile, so a later file dialog gets the same answer until a test
    // changes or resets it.
    bool open(const QString& fixture)
    {
        chosenFile = test::fixture(fixture);
        return window->MNU_FileOpen_Click();
    }
    // File > New with the standard application chosen in the chooser.
    void newStandardSet()
    {
        // Runs when the window hands its dialog to the modal runner. The cast to a reference
        // throws if some other dialog turns up, and setDirectory already selects and previews the
        // file that OK then takes.
        onModal = [](QDialog& dialog) {
            auto& chooser = dynamic_cast<FRM_SelectApplication&>(dialog);
            chooser.setDirectory(SUGLOBAL::PathSetting("APPLICAT") + "/Standard");
            chooser.BTN_OK_Click();
        };
        window->MNU_FileNew_Click();
        // Without a script, dialogs opened later return at once and are not handled by this one.
        onModal = nullptr;
    }
    QStringList comboItems(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
};

TEST_F(MainWindow, StartsOnTheShippedFiles)
{
    EXPECT_EQ(window->windowTitle(), "Rotavel");
    EXPECT_EQ(window->MNU_File->title(), "&File");
    EXPECT_EQ(window->MNU_FileDefault->text(), Text(102));
    EXPECT_EQ(window->MNU_HelpAbout->text(), Text(91));
    EXPECT_EQ(window->MNU_WindowOperating->text(), Text(87));
    // What needs a parameter set is disabled, and what brings one in is enabled.
    for (QAction* action : {window->MNU_DriveModel, window->MNU_FileSave, window->MNU_DriveDownload})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    for (QAction* action : {window->MNU_FileNew, window->MNU_FileOpen, window->MNU_DriveUpload})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(window->BT3_Printer->isEnabled());
    EXPECT_EQ(window->toolbarPicture(window->BT3_Printer), 4);
    EXPECT_EQ(window->toolbarPicture(window->BT3_Operating), 16);
    EXPECT_EQ(window->toolbarPicture(window->BT3_Fault), 19);
    EXPECT_TRUE(state().COM_Drivana->isOpen()) << "on the simulator's terminal";
    EXPECT_EQ(comboItems(window->CMB_FreqConvVoltage), (QStringList{"DEMO", "230 V", "400 V", "500 V", "690 V"}));
    // No voltage is selected at the start, and the power list stays disabled until there is one.
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentIndex(), -1);
    EXPECT_FALSE(window->CMB_FreqConvPower->isEnabled());
    EXPECT_EQ(state().Firmware.FileName, "ROTFW30.as2");
    EXPECT_EQ(window->helpFile, programDirectory() + "/drive.Eng");
    EXPECT_FALSE(state().CaptureOn);
    EXPECT_TRUE(exits.empty());
}

TEST_F(MainWindow, DebugCaptureIsSwitchedOnByTrueInAnyCase)
{
    // The fixture has already started a window. It has to go before the state it works on is
    // reset, and so does the window of each round.
    window.reset();
    struct Case {
        QString value;
        bool on;
    };
    for (const Case& c : std::vector<Case>{{"true", true}, {"TRUE", true}, {"Yes", false}, {"", false}}) {
        // The reset also drops the short wait step, so it is set again. The settings file stays,
        // and the next start reads the value written here.
        resetState();
        state().WaitStepMilliseconds = 5;
        IniFile::writeString(settingsFile(), "MAIN", "DebugCapture", c.value);
        IniFile::writeString(settingsFile(), "MAIN", "CaptureFile", test::userDirectory() + "/capture.txt");
        start();
        EXPECT_EQ(state().CaptureOn, c.on) << c.value.toStdString();
        window.reset();
    }
}

TEST_F(MainWindow, OpensTheNewLayout)
{
    ASSERT_TRUE(open("conveyor.par")) << testsupport::messages().lastText().toStdString();
    auto& s = state();
    EXPECT_EQ(s.App.AppIdentity, "STANDRD1");
    EXPECT_EQ(s.App.AppFilePath, SUGLOBAL::PathSetting("APPLICAT") + "/Standard/STANDRD.AP2");
    // The fixture file has a negative entry as well, which shows that values are read as signed.
    EXPECT_EQ(s.App.Area1Values[1], 1200);
    EXPECT_EQ(s.App.Area1Values[7], -1);
    EXPECT_EQ(s.App.Area3Values[30], 123);
    EXPECT_EQ(s.App.Area3Last, 60);
    EXPECT_EQ(s.ParameterComment, "Conveyor 3, line B");
    EXPECT_EQ(window->windowTitle(), "Rotavel - Standard (STANDRD)");
    EXPECT_EQ(window->forms().parameter().windowTitle(), test::fixture("conveyor.par"));
    EXPECT_EQ(s.ParameterFileName, test::fixture("conveyor.par"));
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "400 V");
    EXPECT_EQ(window->CMB_FreqConvPower->currentText(), "30 kW");
    // The codes are not positions in the lists: 400 V is the third entry but has code 4.
    EXPECT_EQ(s.ChosenVoltageCode, 4);
    EXPECT_EQ(s.ChosenPowerCode, 19);
    EXPECT_EQ(s.App.Area3Values[2], 600) << "values are taken from the file, not derived";
    EXPECT_TRUE(window->CMB_FreqConvPower->isEnabled());
    EXPECT_EQ(comboItems(window->forms().parameter().CMB_ParameterGroup),
              (QStringList{"1 Basic parameters", "2 Speed control", "3 Motor data"}));
    EXPECT_TRUE(s.ParameterSetSaved);
    EXPECT_TRUE(s.OfflineRequested);
    // Opening asks for a file once and starts in the folder of the DRIVE path setting.
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].filter, "*.par|*.par");
    EXPECT_EQ(fileRequests[0].initialDirectory, SUGLOBAL::PathSetting("DRIVE"));
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(MainWindow, OpensTheOlderLayouts)
{
    ASSERT_TRUE(open("older.par"));
    auto& s = state();
    EXPECT_EQ(s.ParameterComment, "");
    // The file was saved in horsepower, and opening it switches the program's unit. The fifth
    // voltage then reads 575 V and keeps code 6, the code that 690 V has in kW.
    EXPECT_EQ(s.ProgramSettings.PowerUnit, "Hp") << "from the power text";
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "575 V");
    EXPECT_EQ(window->CMB_FreqConvPower->currentText(), "40 Hp");
    EXPECT_EQ(s.ChosenVoltageCode, 6);
    EXPECT_EQ(s.ChosenPowerCode, 20) << "40 Hp at 575 V is code 20";
    EXPECT_EQ(s.App.Area1Values[1], 1200);

    testsupport::messages().clear();
    // The oldest layout is still accepted, but with a warning. Its set is in kW, so the unit
    // switched by the file before goes back.
    ASSERT_TRUE(open("oldest.par"));
    EXPECT_EQ(testsupport::messages().lastText(),
              "This parameter file was originally saved with older version of Rotavel.\nPlease check all the parameters!");
    EXPECT_EQ(s.App.AppFilePath, SUGLOBAL::PathSetting("APPLICAT") + "/Standard/STANDRD.AP2");
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "230 V");
    EXPECT_EQ(s.ProgramSettings.PowerUnit, "kW");
}

TEST_F(MainWindow, AFileThatCannotBeReadLeavesEverythingAsItWas)
{
    ASSERT_TRUE(open("conveyor.par"));
    auto& s = state();
    // The file has 1200 here. With 777 in its place, a set that was reloaded or half overwritten
    // would be noticed.
    s.App.Area1Values[1] = 777;
    const QByteArray good = test::readFile(test::fixture("conveyor.par"));
    QByteArray voltage = good;
    // 420 V is well formed but not among the voltages, so the content is refused, not the layout.
    voltage.replace("400 V", "420 V");
    QByteArray counts = good;
    // Raises the number of area 1 values from 20 to 90 and leaves the count of area 3 as it is.
    counts.replace(" 20 \r\n 60 ", " 90 \r\n 60 ");
    QByteArray garbled = good;
    // Leaves the first 40 bytes intact and then replaces every seventh byte with one that has its
    // top bit set; at 40 this is 40 * 31 % 127 = 97, giving 0xE1.
    for (qsizetype at = 40; at < garbled.size(); at += 7)
        garbled[at] = char(0x80 | (at * 31 % 127));
    struct Case {
        const char* name;
        QByteArray content;
        QString message;
    };
    const QString path = test::userDirectory() + "/bad.par";
    // A file that stops too soon gets text 67, one with unusable content text 61; an empty file
    // counts as the latter. For the missing last line the search starts before the final line
    // break: in "a\r\nb\r\n" it finds the break at 1 and keeps "a\r\n".
    const std::vector<Case> cases = {
        {"not a parameter file", test::readFile(test::fixture("notpar.par")), path + "\n\n" + Text(61)},
        {"ends early", good.left(good.size() / 2), Text(67) + " (" + path + ")"},
        {"a voltage the list does not hold", voltage, path + "\n\n" + Text(61)},
        {"more area-1 values than the application has", counts, path + "\n\n" + Text(61)},
        {"an empty file", {}, path + "\n\n" + Text(61)},
        {"all but its last line", good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2), Text(67) + " (" + path + ")"},
        {"garbled", garbled, path + "\n\n" + Text(61)},
        {"a binary file of another program", test::readFile(testsupport::binDirectory() + "/Database/project.mdb"),
         path + "\n\n" + Text(61)},
    };
    for (const Case& c : cases) {
        test::writeFile(path, c.content);
        // Listed after bad.par has been written, so a file that the failed opening creates or
        // removes shows up as a difference.
        const QStringList files = QDir(test::userDirectory()).entryList(QDir::Files);
        testsupport::messages().clear();
        chosenFile = path;
        EXPECT_FALSE(window->MNU_FileOpen_Click()) << c.name;
        EXPECT_EQ(testsupport::messages().lastText(), c.message) << c.name;
        EXPECT_EQ(test::readFile(path), c.content) << c.name;
        EXPECT_EQ(QDir(test::userDirectory()).entryList(QDir::Files), files) << c.name;
        EXPECT_EQ(s.App.Area1Values[1], 777) << c.name;
        EXPECT_EQ(s.App.AppIdentity, "STANDRD1") << c.name;
        EXPECT_EQ(s.ParameterFileName, test::fixture("conveyor.par")) << c.name;
        EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "400 V") << c.name;
        EXPECT_TRUE(exits.empty()) << c.name << ": the program goes on";
    }
}

TEST_F(MainWindow, AnApplicationFileThatIsNotFoundPutsTheOldApplicationBack)
{
    ASSERT_TRUE(open("conveyor.par"));
    QByteArray content = test::readFile(test::fixture("conveyor.par"));
    // The application is read from the parameter file, so changing its name there is enough. The
    // message gives the bare file name, without the "../" before it.
    content.replace("STANDRD.AP2", "../STANDRD.AP2X");
    const QString path = test::userDirectory() + "/other.par";
    test::writeFile(path, content);
    chosenFile = path;
    EXPECT_FALSE(window->MNU_FileOpen_Click());
    EXPECT_EQ(testsupport::messages().lastText(), Text(58) + " (" + Text(25) + "STANDRD.AP2X)\n");
    EXPECT_EQ(state().App.AppIdentity, "STANDRD1");
    EXPECT_EQ(state().App.AppFilePath, SUGLOBAL::PathSetting("APPLICAT") + "/Standard/STANDRD.AP2");

    // An empty answer stands for a cancelled dialog; like a failed opening, it returns false and
    // leaves the application alone.
    chosenFile.reset();
    EXPECT_FALSE(window->MNU_FileOpen_Click()) << "the dialog cancelled";
    EXPECT_EQ(state().App.AppIdentity, "STANDRD1");
}

TEST_F(MainWindow, NewAndDefaultMakeASetOfTheChosenApplication)
{
    newStandardSet();
    auto& s = state();
    ASSERT_TRUE(s.NewSetCreated);
    EXPECT_EQ(s.App.AppIdentity, "STANDRD1");
    // A new set starts at 400 V and 2.2 kW, and its ratings are filled in from that pair.
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "400 V");
    EXPECT_EQ(window->CMB_FreqConvPower->currentText(), "2.2 kW");
    EXPECT_EQ(s.ChosenPowerCode, 10);
    EXPECT_EQ(s.App.Area3Values[2], 65) << "the rating of 2.2 kW at 400 V";
    EXPECT_EQ(s.App.Area3Values[59], 12);
    EXPECT_EQ(window->forms().parameter().windowTitle(), Text(2));
    EXPECT_EQ(testsupport::messages().lastText(), Text(132));
    EXPECT_TRUE(s.ParameterFileName.isEmpty());

    // The entry is changed first so that Default has something to undo. Entry 12 shows the order
    // of precedence: the application's own value is replaced by the one that belongs to the power.
    s.App.Area3Values[13] = 99;
    window->MNU_FileDefault_Click();
    EXPECT_EQ(s.App.Area3Values[13], 50) << "back to the application's default";
    EXPECT_EQ(s.App.Area3Values[12], 30) << "the power's pair wins over the application's entry";
    EXPECT_EQ(testsupport::messages().lastText(), Text(132));

    // Cancelling the chooser with no set before leaves no set.
    window.reset();
    resetState();
    state().WaitStepMilliseconds = 5;
    start();
    // Cancelling must also clear its own flag again, or the next choice would begin as cancelled.
    onModal = [](QDialog& dialog) { dynamic_cast<FRM_SelectApplication&>(dialog).BTN_Cancel_Click(); };
    window->MNU_FileNew_Click();
    EXPECT_FALSE(state().NewSetCreated);
    EXPECT_TRUE(state().App.AppIdentity.isEmpty());
    EXPECT_FALSE(state().ApplicationChoiceCancelled);
}

TEST_F(MainWindow, VoltageAndPowerChoices)
{
    newStandardSet();
    auto& s = state();
    struct Case {
        QString voltage;
        int code, limit29, limit30, entry59;
    };
    // The set starts at 400 V, so each case is a real change. Two limits and entry 59 follow the
    // voltage: entry 59 is 12 at 400 V, 8 at 230 V and 22 at 690 V.
    for (const Case& c : std::vector<Case>{{"DEMO", 0, 10, 5, 8}, {"230 V", 2, 10, 5, 8}, {"500 V", 5, 17, 11, 17},
                                           {"690 V", 6, 22, 11, 22}}) {
        window->CMB_FreqConvVoltage->setCurrentIndex(window->CMB_FreqConvVoltage->findText(c.voltage));
        EXPECT_EQ(s.ChosenVoltageCode, c.code) << c.voltage.toStdString();
        EXPECT_EQ(s.VoltageDependentLimits[29], c.limit29);
        EXPECT_EQ(s.VoltageDependentLimits[30], c.limit30);
        EXPECT_EQ(s.App.Area3Values[59], c.entry59);
    }
    // The last case left the list at 690 V. The power is unchanged, and its rating has gone from
    // 65 at 400 V to 35.
    EXPECT_EQ(s.App.Area3Values[2], 35) << "2.2 kW at 690 V";

    // While a file or the drive is being read, the choice records only the codes.
    s.LoadingFromDrive = true;
    // A value that no voltage in the table gives, so a recalculation would overwrite it visibly.
    s.App.Area3Values[59] = -3;
    window->CMB_FreqConvVoltage->setCurrentIndex(2);
    EXPECT_EQ(s.ChosenVoltageCode, 4);
    EXPECT_EQ(s.App.Area3Values[59], -3);
    // Position 14 in the 400 V list is code 19, or 30 kW. The ratings stay on code 10 because
    // nothing may be derived while values are being loaded.
    window->CMB_FreqConvPower->setCurrentIndex(14);
    EXPECT_EQ(s.ChosenPowerCode, 19);
    EXPECT_EQ(s.PowerCodeForRatings, 10);
    s.LoadingFromDrive = false;

    // Switching the unit keeps the fifth voltage selected.
    window->CMB_FreqConvVoltage->setCurrentIndex(4);
    s.ProgramSettings.PowerUnit = "Hp";
    // Refilling also writes the unit to the settings file and renames the fifth voltage from 690 V
    // to 575 V.
    SUGLOBAL::RefillPowerCombo();
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "575 V");
    EXPECT_EQ(window->CMB_FreqConvPower->itemText(0), "0.33 Hp");
    EXPECT_EQ(SUGLOBAL::ReadIniString("PowerUnit", {}, settingsFile(), "MAIN"), "Hp");
    // The power list depends on the voltage as well as the unit: 230 V begins at 0.5 Hp where 575
    // V begins at 0.33 Hp.
    window->CMB_FreqConvVoltage->setCurrentIndex(1);
    EXPECT_EQ(window->CMB_FreqConvPower->itemText(0), "0.5 Hp");
    window->CMB_FreqConvVoltage->setCurrentIndex(2);
    EXPECT_EQ(window->CMB_FreqConvPower->itemText(0), "0.37 kW") << "400 V lists kW in either unit";
}

TEST_F(MainWindow, ExitAsksForAnUnsavedSet)
{
    state().ParameterSetSaved = false;
    testsupport::messages().answer(platform::IDCANCEL);
    window->MNU_FileExit_Click();
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(testsupport::messages().lastText(), Text(41));

    testsupport::messages().answer(platform::IDCANCEL);
    // Sent as an event of its own so that the test can see whether the window accepted it; a
    // cancelled exit has to leave it ignored.
    QCloseEvent event;
    QApplication::sendEvent(window.get(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(exits.empty()) << "closing the window goes the same way";

    testsupport::messages().answer(platform::IDNO);
    window->close();
    // Exactly one exit is recorded, so the two cancelled attempts left none behind.
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(MainWindow, ExitAsksForANewSetThatWasNeverSaved)
{
    newStandardSet();
    // The set's window carries the program's picture, as the main window does.
    const QImage picture = ProgramPicture().toImage();
    EXPECT_EQ(window->windowIcon().pixmap(48).toImage(), picture);
    QMdiSubWindow* frame = window->forms().frameOf(&window->forms().parameter());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowIcon().pixmap(48).toImage(), picture);

    // A new set counts as saved by this flag, and yet the question comes. The flag alone therefore
    // does not decide whether the program may end.
    ASSERT_TRUE(state().ParameterSetSaved);
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDCANCEL);
    window->MNU_FileExit_Click();
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(testsupport::messages().texts(), QStringList{Text(41)});

    testsupport::messages().answer(platform::IDNO);
    window->MNU_FileExit_Click();
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(MainWindow, ThePortDialog)
{
    auto& s = state();
    s.ProgramSettings.CommPort = 2;
    // The interval counts in steps of 100 ms, so 6 is the 600 ms button and 12 the 1200 ms one.
    s.ProgramSettings.MInterval = 6;
    FRM_Ports cancelled(window.get());
    EXPECT_TRUE(cancelled.OP3_Com2->isChecked());
    EXPECT_TRUE(cancelled.OP3_600ms->isChecked());
    EXPECT_EQ(cancelled.windowTitle(), Text(18));
    // A click changes the setting at once. Cancel therefore has to put back the port that was set
    // when the dialog opened.
    cancelled.OP3_Com3->click();
    EXPECT_EQ(s.ProgramSettings.CommPort, 3);
    cancelled.BTN_PortsCancel_Click();
    EXPECT_EQ(s.ProgramSettings.CommPort, 2);
    EXPECT_TRUE(s.PortsDialogCancelled);
    // The flag outlasts the dialog and is cleared by hand here for the dialogs that follow.
    s.PortsDialogCancelled = false;

    {
        // The inner scope destroys the dialog before the open flag is checked again.
        FRM_Ports unchanged(window.get());
        EXPECT_TRUE(s.PortsDialogOpen);
        unchanged.BTN_PortsOK_Click();
    }
    EXPECT_FALSE(s.PortsDialogOpen);
    EXPECT_EQ(SUGLOBAL::ReadIniString("COMMPORT", {}, settingsFile(), "MAIN"), "2");
    EXPECT_EQ(SUGLOBAL::ReadIniString("MInterval", {}, settingsFile(), "MAIN"), "6");

    // Port 7 has no button, so none is checked, and OK stores the 7 unchanged as long as no port
    // is clicked.
    s.ProgramSettings.CommPort = 7;
    FRM_Ports outside(window.get());
    for (QRadioButton* o : {outside.OP3_Com1, outside.OP3_Com2, outside.OP3_Com3, outside.OP3_Com4})
        EXPECT_FALSE(o->isChecked());
    outside.OP3_1200ms->click();
    outside.BTN_PortsOK_Click();
    EXPECT_EQ(SUGLOBAL::ReadIniString("COMMPORT", {}, settingsFile(), "MAIN"), "7");
    EXPECT_EQ(s.ProgramSettings.MInterval, 12);

    // An interval the drive does not know stands for 300 ms.
    s.ProgramSettings.MInterval = 5;
    FRM_Ports unknown(window.get());
    EXPECT_TRUE(unknown.OP3_300ms->isChecked());
    // OK stores the 3 that the dialog fell back to, not the 5 it was opened with.
    unknown.BTN_PortsOK_Click();
    EXPECT_EQ(SUGLOBAL::ReadIniString("MInterval", {}, settingsFile(), "MAIN"), "3");
}

TEST_F(MainWindow, TheApplicationChooserPreviewsAndCancelGoesBack)
{
    ASSERT_TRUE(open("conveyor.par"));
    // The preview writes into the program's current application, so the chooser has to keep the
    // old one for Cancel. Opening conveyor.par first gives it something to go back to.
    FRM_SelectApplication chooser(window.get());
    EXPECT_EQ(chooser.FIL_FileList->count(), 0) << "the application folder itself holds no file";
    chooser.setDirectory(SUGLOBAL::PathSetting("APPLICAT") + "/Pump");
    ASSERT_EQ(chooser.FIL_FileList->count(), 1);
    EXPECT_EQ(chooser.LBL_FileName->text(), "Pump and fan");
    EXPECT_EQ(chooser.TXT_UsedIn->text(), "Pumps\t") << "the list ends at the first missing number";
    EXPECT_EQ(state().App.AppIdentity, "PUMPFAN1") << "the preview reads the header";
    chooser.BTN_Cancel_Click();
    EXPECT_TRUE(state().ApplicationChoiceCancelled);
    EXPECT_EQ(state().App.AppIdentity, "STANDRD1");
    EXPECT_EQ(state().App.AppName.trimmed(), "Standard");

    FRM_SelectApplication other(window.get());
    other.setDirectory(SUGLOBAL::PathSetting("APPLICAT") + "/Standard");
    EXPECT_EQ(other.TXT_UsedIn->text(), "Conveyors\tMixers\t");
    // The requested language is read when a file is previewed, so the list is clicked again after
    // the setting has changed.
    IniFile::writeString(settingsFile(), "MAIN", "LangRequest", "J");
    other.FIL_FileList_Click();
    EXPECT_EQ(other.LBL_FileName->text(), "Standard DE");
}

TEST_F(MainWindow, PreferencesStoreEachChoice)
{
    auto& s = state();
    {
        FRM_Preferences preferences(window.get());
        EXPECT_EQ(preferences.CMB_Language->currentText(), "English");
        EXPECT_EQ(preferences.CMB_Firmware->currentText(), "ROTFW30.as2");
        EXPECT_EQ(preferences.TXT_Bin->text(), "ROT30A.bin ROT30B.bin ");
        EXPECT_EQ(preferences.CMB_DefaultLanguage->currentIndex(), 0);
        EXPECT_TRUE(preferences.OP3_kW->isChecked());
        EXPECT_EQ(testsupport::messages().count(), 0) << "opening shows no warning";

        // Both the selection and the handler are called, the handler standing for the user's
        // click. The second language is stored as "J".
        preferences.CMB_DefaultLanguage->setCurrentIndex(1);
        preferences.CMB_DefaultLanguage_Click();
        EXPECT_EQ(SUGLOBAL::ReadIniString("DefaultLanguage", {}, settingsFile(), "MAIN"), "J");
        EXPECT_EQ(testsupport::messages().lastText(), Text(157));

        // The unit takes effect and is stored with the click itself; the dialog has no OK to wait
        // for here.
        preferences.OP3_Hp->click();
        EXPECT_EQ(s.ProgramSettings.PowerUnit, "Hp");
        EXPECT_EQ(SUGLOBAL::ReadIniString("PowerUnit", {}, settingsFile(), "MAIN"), "Hp");
    }
    ASSERT_TRUE(open("conveyor.par"));
    window->forms().parameter();
    FRM_Preferences preferences(window.get());
    EXPECT_FALSE(preferences.lblNote->isHidden()) << "shown while the parameter window is open";
    // Another firmware table makes the loaded application invalid: the set is dropped and its
    // windows are closed. This table names no binary files, so text 166 takes their place.
    preferences.CMB_Firmware->setCurrentIndex(1);
    preferences.CMB_Firmware_Click();
    EXPECT_EQ(preferences.TXT_Bin->text(), Text(166));
    EXPECT_EQ(SUGLOBAL::ReadIniString("DefaTabl", {}, settingsFile(), "MAIN"), "ROTFW31.as2");
    EXPECT_EQ(s.Firmware.FileName, "ROTFW31.as2");
    EXPECT_FALSE(window->forms().parameterLoaded()) << "the drive windows were closed";
    EXPECT_TRUE(s.App.AppIdentity.isEmpty());
}

TEST_F(MainWindow, AboutNamesTheProgramAndItsVersion)
{
    FRM_About about(window.get());
    EXPECT_EQ(about.windowTitle(), Text(16));
    // Text 0 is a single blank, so two blanks stand before the version.
    EXPECT_EQ(about.LBL_About->text(), "Rotavel\n" + Text(0) + " 3.0b");
    EXPECT_EQ(about.BTN_OK->text(), Text(98));
}

class CommandLine : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        // Cleared before the base SetUp, which would otherwise start the program without a command
        // line.
        startNow = false;
        test::MainWindowTest::SetUp();
    }
};

TEST_F(CommandLine, SlashDOpensTheFileAndEnds)
{
    // The blanks around the file name are not part of it and have to be removed, while the path
    // itself arrives unchanged.
    start("/D   " + test::fixture("conveyor.par") + "  ");
    EXPECT_EQ(state().ParameterFileName, test::fixture("conveyor.par"));
    EXPECT_TRUE(fileRequests.empty()) << "no dialog";
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(CommandLine, AMissingFileIsNamedRightAfterTheTextAndTheProgramEnds)
{
    const QString missing = test::fixture("missing.par");
    // Even with the file missing, the program ends with code 0, so the message is the sign of the
    // failure.
    start("/D " + missing);
    EXPECT_EQ(testsupport::messages().lastText(), SUGLOBAL::Text(62) + "(" + missing + ")");
    EXPECT_TRUE(state().ParameterFileName.isEmpty());
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(CommandLine, ALowerCaseSlashDIsNotRecognised)
{
    // The argument is ignored altogether: no file is opened, and the program stays open as in a
    // normal start.
    start("/d " + test::fixture("conveyor.par"));
    EXPECT_TRUE(state().ParameterFileName.isEmpty());
    EXPECT_TRUE(exits.empty());
}

} // namespace
} // namespace rotavel
