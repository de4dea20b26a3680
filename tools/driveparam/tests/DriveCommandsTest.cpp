/*
 * Runs the main window's drive commands against the simulated drive and checks both ends: the
 * telegrams and stored values on the drive, and the state and windows of the program. The menu
 * handlers run to completion inside the call, message boxes included, so a test queues its answers
 * before the click. DriveCommands starts the program first and then fills the drive with
 * recognisable values; BatchDownload prepares the drive first and starts the program itself with a
 * command line. The payload and message lists grow until cleared, so tests that look at one step
 * clear them before it.
 */
#include "FRM_FCApplication.h"
#include "FRM_Info.h"
#include "MainWindowFixture.h"
#include "SUSERIAL.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QLabel>
#include <QListWidget>

namespace rotavel {
namespace {

using SUGLOBAL::Text;

class DriveCommands : public test::MainWindowTest {
protected:
    // The base SetUp has already started the program when the drive gets its data, so these values
    // reach the program only through a command such as upload().
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        setDriveApplications();
        // Power code 19 and voltage code 4 are what the upload shows as 30 kW and 400 V.
        // conveyor.par carries the same pair, so its download is accepted.
        drive.setDriveType(19, 4);
        // The value gives away its area and index: entry 7 of area 1 is 107 and entry 7 of area 3
        // is 1007. A shifted or swapped read therefore fails the comparison.
        for (int i = 0; i <= 20; ++i)
            drive.setArea(1, i, std::int16_t(100 + i));
        for (int i = 0; i <= 60; ++i)
            drive.setArea(3, i, std::int16_t(1000 + i));
        drive.setLanguages({"English", "Deutsch"});
        drive.setFaultText(5, "Overcurrent");
        drive.setFaultText(7, "Motor hot");
        drive.setFaultText(3, "Undervoltage");
        drive.setFaultText(9, "Earth fault");
    }
    void upload()
    {
        // The question comes up inside the click, so its answer has to be waiting.
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveUpload_Click();
    }
    // Picks the payloads whose first byte has 10 as its top two bits (0x85 passes, 0x45 does not)
    // and leaves out service 22. The first byte is cut off, so in the result byte 0 is the service
    // and bytes 1 and 2 are the index.
    std::vector<QByteArray> writes() const
    {
        std::vector<QByteArray> result;
        for (const auto& p : drive.payloads())
            if ((std::uint8_t(p.payload[0]) & 0xC0) == 0x80 && std::uint8_t(p.payload[1]) != 22)
                result.push_back(p.payload.mid(1));
        return result;
    }
};

TEST_F(DriveCommands, UploadLoadsTheDrivesApplicationAndValues)
{
    upload();
    auto& s = state();
    ASSERT_EQ(s.App.AppIdentity, "STANDRD1") << testsupport::messages().lastText().toStdString();
    EXPECT_EQ(testsupport::messages().messages()[0].text,
              Text(42) + " \n\nStandard application\n\n" + Text(43));
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(s.App.Area1Values[size_t(i)], 100 + i) << i;
    for (int i = 0; i <= 60; ++i)
        EXPECT_EQ(s.App.Area3Values[size_t(i)], 1000 + i) << i;
    // Here the payload still has its first byte, so the count sits at byte 4. The 61 entries 0 to
    // 60 go as four blocks of 15 and one of 1.
    std::vector<int> blocks;
    for (const QByteArray& read : drive.payloadsOfService(3))
        blocks.push_back(std::uint8_t(read[4]));
    EXPECT_EQ(blocks, (std::vector<int>{15, 15, 15, 15, 1}));
    EXPECT_EQ(window->CMB_FreqConvVoltage->currentText(), "400 V");
    EXPECT_EQ(window->CMB_FreqConvPower->currentText(), "30 kW");
    EXPECT_FALSE(window->CMB_FreqConvPower->isEnabled()) << "the drive's own type";
    EXPECT_FALSE(window->MNU_DriveVoltage->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Rotavel - Standard (STANDRD)");
    EXPECT_EQ(window->forms().parameter().windowTitle(), Text(3));
    EXPECT_EQ(window->modeCaption(), Text(11));
    EXPECT_TRUE(s.MonitoringRunning);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(s.LoadingFromDrive);
}

TEST_F(DriveCommands, NoToTheQuestionLeavesTheSetUntouched)
{
    // The opened file has 1200 in entry 1 of area 1 while the drive has 101, so a value taken from
    // the drive in spite of the No would show.
    chosenFile = test::fixture("conveyor.par");
    ASSERT_TRUE(window->MNU_FileOpen_Click());
    testsupport::messages().answer(platform::IDNO);
    window->MNU_DriveUpload_Click();
    EXPECT_TRUE(state().ConnectCancelled);
    EXPECT_EQ(state().App.Area1Values[1], 1200);
    EXPECT_EQ(state().ParameterFileName, test::fixture("conveyor.par"));
    EXPECT_TRUE(drive.payloadsOfService(1).empty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(DriveCommands, DownloadWritesTheSetGroupByGroup)
{
    chosenFile = test::fixture("conveyor.par");
    ASSERT_TRUE(window->MNU_FileOpen_Click());
    // Start-up and opening the file come before this point; what they sent must not count as part
    // of the download.
    drive.clearPayloads();
    testsupport::messages().answer({platform::IDYES, platform::IDYES});
    window->MNU_DriveDownload_Click();
    EXPECT_EQ(testsupport::messages().messages()[0].text, Text(154));
    const auto all = writes();
    ASSERT_FALSE(all.empty());
    // The block writes with their selector services, in group order.
    std::vector<QString> order;
    // Reduces a write to a short key. Services 1 and 3 give service and index, high byte first:
    // bytes 3, 0, 24 become "3:24". Service 38 gives its low index byte, service 29 its bytes 1
    // and 4. Other services are left out of the comparison.
    for (const QByteArray& w : all) {
        const int service = std::uint8_t(w[0]);
        const int index = std::uint8_t(w[1]) * 256 + std::uint8_t(w[2]);
        if (service == 1 || service == 3)
            order.push_back(QString("%1:%2").arg(service).arg(index));
        else if (service == 38)
            order.push_back(QString("38:%1").arg(std::uint8_t(w[2])));
        else if (service == 29)
            order.push_back(QString("29:%1:%2").arg(std::uint8_t(w[1])).arg(std::uint8_t(w[4])));
    }
    // The order follows the parameter groups, not the index: in group 3, entry 2 comes between 22
    // and 23. The service 38 writes stand at their place within the group, as 38:3 does between
    // 1:4 and 1:6, and the two service 29 writes come last.
    const std::vector<QString> expected = {
        "3:10", "3:11", "3:12", "3:13", "3:24", "3:25", "38:5",                  // group 1
        "1:0",  "1:1",  "1:2",  "1:3",  "1:4",  "38:3", "1:6", "1:7", "3:59",   // group 2
        "3:20", "3:21", "3:22", "3:2",  "3:23", "3:26", "3:30",                  // group 3
        "29:1:30", "29:14:30"};
    EXPECT_EQ(order, expected);
    // SetUp had put 1022 and 101 into these two entries, so the file's values can only have come
    // through the download.
    EXPECT_EQ(drive.area(3, 22), 1450);
    EXPECT_EQ(drive.area(1, 1), 1200);
    EXPECT_FALSE(drive.payloadsOfService(1).empty());
    EXPECT_EQ(state().App.Area1Values[1], 1200) << "read back from the drive";
    EXPECT_FALSE(state().SkipReadBack);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(DriveCommands, ADriveOfAnotherTypeIsRefused)
{
    chosenFile = test::fixture("conveyor.par");
    ASSERT_TRUE(window->MNU_FileOpen_Click());
    struct Case {
        int power, voltage;
        QString message;
    };
    // The file is for codes 19 and 4, and each case changes one of them. Voltage code 3 has no
    // name to show, so its message has nothing between the text and the exclamation mark.
    for (const Case& c : std::vector<Case>{{19, 5, Text(32) + " 500 V!\n"}, {20, 4, Text(31) + " 37 kW!"},
                                           {19, 3, Text(32) + " !\n"}}) {
        drive.setDriveType(c.power, c.voltage);
        drive.clearPayloads();
        testsupport::messages().clear();
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveDownload_Click();
        EXPECT_EQ(testsupport::messages().lastText(), c.message);
        EXPECT_TRUE(writes().empty()) << c.message.toStdString();
    }
}

TEST_F(DriveCommands, AFaultIndicationOpensTheFaultWindow)
{
    upload();
    // A fault is a code and a kind: kind 0 is listed with "F", kind 255 with "A". Code 0 is an
    // empty place and gives no line, so three places make two lines here, and the same holds for
    // the history 3, 0, 9.
    drive.setActiveFaults({{{5, 0}, {0, 0}, {7, 255}}});
    drive.setFaultHistory({3, 0, 9});
    // Raises the indicator that the monitoring started by the upload is watching. The five virtual
    // seconds after it let the indicator stay up well beyond the first read-out.
    drive.setArea(2, 41, 1);
    pump(5000);
    ASSERT_TRUE(window->forms().faultLoaded());
    FRM_Fault& fault = window->forms().fault();
    ASSERT_EQ(fault.LST_ActiveFaults->count(), 2);
    EXPECT_EQ(fault.LST_ActiveFaults->item(0)->text(), "F Overcurrent");
    EXPECT_EQ(fault.LST_ActiveFaults->item(1)->text(), "A Motor hot");
    ASSERT_EQ(fault.LST_FaultHistory->count(), 2);
    EXPECT_EQ(fault.LST_FaultHistory->item(1)->text(), "Earth fault");
    EXPECT_TRUE(fault.BTN_ResetFaultHistory->isEnabled());
    EXPECT_EQ(drive.payloadsOfService(64).size(), 1u) << "one read-out while the indicator stays";

    // The drive now reports another fault, but opening the window from the menu does not read it
    // out again.
    drive.setActiveFaults({{{9, 0}, {0, 0}, {0, 0}}});
    state().ActiveWindowName.clear();
    window->MNU_WindowFault_Click();
    EXPECT_EQ(fault.LST_ActiveFaults->item(0)->text(), "F Overcurrent") << "the codes of the last read-out";
}

TEST_F(DriveCommands, TheApplicationDialogSwitchesTheDrive)
{
    upload();
    window->MNU_DriveApplication_Click();
    auto* dialog = window->findChild<FRM_FCApplication*>();
    // findChild sees only descendants of the main window. A dialog without that parent is looked
    // for among the application's top-level widgets.
    if (!dialog)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FRM_FCApplication*>(w))
                dialog = d;
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(window->isEnabled()) << "the main window waits for the dialog";
    ASSERT_EQ(dialog->LST_FCApplicationList->count(), 3);
    EXPECT_EQ(dialog->LST_FCApplicationList->item(1)->text(), "1 Standard  (STANDRD1)");
    EXPECT_EQ(dialog->LST_FCApplicationList->currentRow(), 1);
    EXPECT_EQ(dialog->CMB_FCLanguage->count(), 2);
    EXPECT_FALSE(dialog->CMB_FCLanguage->isHidden());
    dialog->LST_FCApplicationList->setCurrentRow(2);
    // Switching the application and connecting again both happen within the OK click, so both
    // answers are queued ahead of it.
    testsupport::messages().answer({platform::IDYES, platform::IDYES});
    dialog->BTN_FCOK_Click();
    EXPECT_EQ(drive.activeApplication(), 2);
    EXPECT_EQ(state().App.AppIdentity, "PUMPFAN1") << "connected again to the new application";
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(DriveCommands, DriveWindowsNeedAnAnsweringDriveAndTheirApplication)
{
    // With no answer from the drive the windows stay unloaded, yet the toolbar button remains
    // usable for another try.
    drive.setFaults(drivesim::Faults{.silent = true});
    window->MNU_WindowOperating_Click();
    EXPECT_FALSE(window->forms().operatingLoaded());
    window->MNU_WindowActual_Click();
    EXPECT_FALSE(window->forms().actualLoaded());
    EXPECT_TRUE(window->BT3_Operating->isEnabled());

    drive.setFaults({});
    // The drive answers again but runs application 2, so the refusal with text 130 is due to the
    // application and not to the link.
    drive.setActiveApplication(2);
    upload();
    ASSERT_EQ(state().App.AppIdentity, "PUMPFAN1");
    testsupport::messages().clear();
    window->MNU_WindowOperating_Click();
    EXPECT_EQ(testsupport::messages().lastText(), Text(130));
    EXPECT_FALSE(window->forms().operatingLoaded());
}

TEST_F(DriveCommands, TheInformationWindow)
{
    // The window reads the drive while it is being constructed, so type code and files must be in
    // place before. Files 3 and 4 are the option-card files on offer and file 6 is the active one;
    // it has the name of file 4, which selects index 1.
    drive.setTypeCode("ROT-400-30");
    drive.setFile(1, "SYS30");
    drive.setFile(2, "STANDRD1");
    drive.setFile(3, "OPT1");
    drive.setFile(4, "OPT2");
    drive.setFile(6, "OPT2");
    FRM_Info info(window.get());
    EXPECT_EQ(info.LBL_TypeCode->text(), "ROT-400-30");
    EXPECT_EQ(info.LBL_FCFileName[0]->text(), "SYS30");
    EXPECT_EQ(info.LBL_FCFileName[4]->text(), "OPT2");
    EXPECT_EQ(info.CMB_OptionCardFile->count(), 2);
    EXPECT_EQ(info.CMB_OptionCardFile->currentIndex(), 1) << "the active one is option-card file 2";
    EXPECT_TRUE(state().InfoWindowOpen);
    // Index 0 stands for file 3, so the change must turn file 6 into "OPT1".
    info.CMB_OptionCardFile->setCurrentIndex(0);
    info.BTN_Change_Click();
    EXPECT_EQ(drive.file(6), "OPT1");
    EXPECT_EQ(info.CMB_OptionCardFile->currentIndex(), 0);

    struct Case {
        drivesim::Faults faults;
        QString message;
    };
    // A drive that acknowledges without answering runs into the 2-second limit; a silent one into
    // the link's time-outs.
    for (const Case& c : std::vector<Case>{{drivesim::Faults{.ackWithoutReply = true}, Text(153)},
                                           {drivesim::Faults{.silent = true}, Text(52)}}) {
        drive.setFaults(c.faults);
        testsupport::messages().clear();
        window->MNU_Info_Click();
        EXPECT_EQ(testsupport::messages().lastText(), c.message);
        // The one left is the local info above, which is also a child of the main window. It is
        // destroyed before the window and so takes itself out of the parent's list.
        EXPECT_EQ(window->findChildren<FRM_Info*>().size(), 1) << "the new window is closed again";
    }
}

class BatchDownload : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp looks at this flag, so it has to be cleared before that call; the program
        // would otherwise start before the drive has its applications.
        startNow = false;
        test::MainWindowTest::SetUp();
        setDriveApplications();
    }
};

TEST_F(BatchDownload, SlashDDownloadsWithoutAsking)
{
    start("/D " + test::fixture("conveyor.par"));
    // Service 29 closes a download, after the writes of the groups, so its presence shows that the
    // download got to its end.
    EXPECT_FALSE(drive.payloadsOfService(29).empty());
    for (const auto& m : testsupport::messages().messages())
        EXPECT_NE(m.text, Text(154));
    EXPECT_EQ(exits, std::vector<int>{0});
}

} // namespace
} // namespace rotavel
