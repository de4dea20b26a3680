/*
 * Exercises the parameter window and the parameter file behind it, from the list of a group
 * through the typed text and its limits to the stored raw value. The fixture opens a parameter
 * file off line; goOnline uploads from the simulated drive when a test needs telegrams. The area
 * tables in the shared program state are the meeting point: the list and the editors read them,
 * writes and file loads change them. File dialogs are answered through chosenFile and message
 * boxes through queued answers, so both must be set before the call that asks.
 */
#include "ConfigFiles.h"
#include "FRM_Parameter.h"
#include "MainWindowFixture.h"
#include "SUSERIAL.h"
#include "SpinButton.h"
#include "TestSupport.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace rotavel {
namespace {

using SUGLOBAL::Text;

class ParameterWindow : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        // The file is named before the open command runs. It is reset afterwards, so that a later
        // file dialog counts as cancelled unless the test names a file itself.
        test::MainWindowTest::SetUp();
        setDriveApplications();
        chosenFile = test::fixture("conveyor.par");
        ASSERT_TRUE(window->MNU_FileOpen_Click());
        chosenFile.reset();
        parameter = &window->forms().parameter();
        window->forms().show(parameter);
    }
    // The box counts from 0 while groups count from FirstGroup: with a first group of 1, group 3
    // is index 2.
    void chooseGroup(int group) { parameter->CMB_ParameterGroup->setCurrentIndex(group - state().App.FirstGroup); }
    QStringList lines() const
    {
        QStringList result;
        for (int i = 0; i < parameter->LST_ParameterName->count(); ++i)
            result << parameter->LST_ParameterName->item(i)->text();
        return result;
    }
    // The line's parts: number and name, and the value text after the tab.
    static QString valueOf(const QString& line) { return line.section('\t', 1); }
    void chooseLine(int row) { parameter->LST_ParameterName->setCurrentRow(row); }
    void goOnline()
    {
        // The answer is queued before the upload asks for it. Telegrams and messages of the upload
        // are dropped at the end, so a test that goes on line compares its own traffic alone.
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveUpload_Click();
        ASSERT_EQ(window->modeCaption(), Text(11));
        drive.clearPayloads();
        testsupport::messages().clear();
    }
    // Every telegram the drive received, with its tick, for a failure's message.
    std::string receivedTelegrams() const
    {
        std::string text;
        for (const drivesim::ReceivedPayload& p : drive.payloads())
            text += std::to_string(p.tick) + ": " + p.payload.toHex(' ').toStdString() + "\n";
        return text;
    }
    FRM_Parameter* parameter = nullptr;
};

TEST_F(ParameterWindow, GroupsListTheirParametersWithValueTexts)
{
    chooseGroup(1);
    const QStringList group1 = lines();
    ASSERT_EQ(group1.size(), 6);
    EXPECT_TRUE(group1[0].startsWith("1.1. Min frequency"));
    // Five characters are skipped, the length of "1.1. ", leaving the padded name without its
    // number.
    const QString name = group1[0].section('\t', 0, 0).mid(5);
    const QFontMetrics metrics(parameter->LST_ParameterName->font());
    EXPECT_GE(pixelsToTwipsX(metrics.horizontalAdvance(name), parameter), 1410) << "names are widened to 1410 twips";
    // With the last character removed the name falls short of the width, so the padding stops at
    // the first length that reaches it.
    EXPECT_LT(pixelsToTwipsX(metrics.horizontalAdvance(name.chopped(1)), parameter), 1410) << "and no wider";
    EXPECT_EQ(valueOf(group1[0]), "5.00 Hz");
    EXPECT_EQ(valueOf(group1[2]), "4.0 s");
    EXPECT_EQ(valueOf(group1[4]), "1  Flying start");
    EXPECT_EQ(valueOf(group1[5]), "0  Coasting");

    chooseGroup(2);
    const QStringList group2 = lines();
    ASSERT_EQ(group2.size(), 8);
    EXPECT_EQ(valueOf(group2[0]), "2  Fieldbus");
    EXPECT_EQ(valueOf(group2[1]), "12.00 Hz");
    EXPECT_EQ(valueOf(group2[3]), "40.00 %") << "decimals from the item its code names";
    // The stored 16 bits are all ones. Read as unsigned that is 65535, shown with two decimals;
    // read as signed it would be -1.
    EXPECT_EQ(valueOf(group2[6]), "655.35 %") << "code 162: unsigned with two decimals";
    state().App.Area1Values[6] = 1500;
    // Setting a combo box to the index it already has signals no change. The detour over group 1
    // makes the list build again with the new value.
    chooseGroup(1);
    chooseGroup(2);
    EXPECT_EQ(valueOf(lines()[5]), "150.0 %") << "code 1: one decimal in the list";
    EXPECT_EQ(parameter->LST_ParameterName->currentRow(), 0) << "another group starts at its first line";

    chooseLine(3);
    EXPECT_EQ(parameter->LBL_ParameterName->text(), "2.4. Ref scale:");
    // Here the same index is chosen on purpose: nothing is rebuilt and the line stays.
    chooseGroup(2);
    EXPECT_EQ(parameter->LST_ParameterName->currentRow(), 3) << "the same group keeps its line";
    chooseGroup(3);
    EXPECT_EQ(parameter->LST_ParameterName->currentRow(), 0);
}

TEST_F(ParameterWindow, EditorsByParameterKind)
{
    chooseGroup(1);
    chooseLine(1); // Max frequency, 2 decimals
    EXPECT_FALSE(parameter->TXT_ParameterValue->isHidden());
    EXPECT_TRUE(parameter->CMB_ParameterTextValue->isHidden());
    EXPECT_EQ(parameter->TXT_ParameterValue->text(), "55.00 Hz");
    // The limit is not a constant: minimum frequency holds raw 500, shown as 5.00 Hz. Changing
    // that parameter moves this one's lower limit.
    EXPECT_EQ(parameter->selection.Minimum, 500) << "the minimum is the value of minimum frequency";
    EXPECT_EQ(parameter->selection.Maximum, 32000);
    // One step is 10 raw units at two decimals, from 5500 to 5510.
    parameter->SPN_ParameterValue->onSpinUp();
    EXPECT_EQ(parameter->TXT_ParameterValue->text(), "55.10 Hz");
    // The typed 70 is not committed, so the step down starts from 5510 and ends at 5500.
    parameter->TXT_ParameterValue->setText("70");
    parameter->SPN_ParameterValue->onSpinDown();
    EXPECT_EQ(parameter->TXT_ParameterValue->text(), "55.00 Hz") << "the spin steps from the value shown before typing";

    chooseLine(4); // Start function: a list of 0 and 1
    EXPECT_TRUE(parameter->TXT_ParameterValue->isHidden());
    // A parameter with list texts swaps the edit field for a combo box with one entry for each
    // permitted value.
    EXPECT_EQ(parameter->CMB_ParameterTextValue->count(), 2);
    EXPECT_EQ(parameter->CMB_ParameterTextValue->currentText(), "1  Flying start");
}

TEST_F(ParameterWindow, TypedValuesBecomeRawValues)
{
    chooseGroup(2);
    chooseLine(3); // Ref scale: 2 decimals, 0..10000
    struct Case {
        QString text;
        int raw;
    };
    // The value is scaled by 100 for two decimals: "12,3" gives 1230, and the third decimal of
    // "12.345" is lost. Per cent sign and ampersand are skipped, so "1&2%" reads as 12. An empty
    // field counts as 0, which is inside the limits and raises no question.
    for (const Case& c : std::vector<Case>{{"12,3", 1230}, {"12.345", 1234}, {"12", 1200}, {"12.", 1200},
                                           {"12.3 %", 1230}, {"1&2%", 1200}, {"", 0}}) {
        parameter->TXT_ParameterValue->setText(c.text);
        EXPECT_TRUE(parameter->CheckTypedValue()) << c.text.toStdString();
        EXPECT_EQ(parameter->selection.EditedValue, c.raw) << c.text.toStdString();
    }
    chooseGroup(1);
    chooseLine(2); // Accel time: 1 decimal, 1..30000
    parameter->TXT_ParameterValue->setText("-3.5");
    // -3.5 is raw -35, below the minimum of 1. Off line the user decides, and Yes keeps the value
    // as typed instead of moving it to the limit.
    testsupport::messages().answer(platform::IDYES);
    EXPECT_TRUE(parameter->CheckTypedValue()) << "out of range, taken as the user says";
    EXPECT_EQ(parameter->selection.EditedValue, -35);
    chooseGroup(3);
    chooseLine(0); // Nominal voltage: no decimals
    parameter->TXT_ParameterValue->setText("5.7");
    // 5 is below 180 volts, so the question comes up here as well. The point of the case is the
    // fraction: 5.7 is cut to 5 and not rounded to 6.
    testsupport::messages().answer(platform::IDYES);
    parameter->CheckTypedValue();
    EXPECT_EQ(parameter->selection.EditedValue, 5);
}

TEST_F(ParameterWindow, OutOfRangeValuesOffLineAndOnLine)
{
    chooseGroup(3);
    chooseLine(0); // Nominal voltage 180..690 V
    parameter->TXT_ParameterValue->setText("900");
    testsupport::messages().answer(platform::IDNO);
    EXPECT_FALSE(parameter->CheckTypedValue());
    // Off line the limits are followed by a blank line and the question. The on-line message
    // further down has the limits alone, since there is nothing to decide.
    EXPECT_EQ(testsupport::messages().lastText(),
              Text(49) + " 180 V\n" + Text(50) + " 690 V\n\n" + Text(51));
    EXPECT_EQ(parameter->TXT_ParameterValue->text(), "400 V") << "No shows the stored value again";

    parameter->TXT_ParameterValue->setText("99999");
    // Cleared so that the first recorded message is the one about 99999.
    testsupport::messages().clear();
    EXPECT_FALSE(parameter->CheckTypedValue()) << "beyond 16 bits it is refused";
    // The low four bits of a message box type hold its buttons. A lone OK means the user cannot
    // insist on this value.
    EXPECT_EQ(testsupport::messages().messages().at(0).type & 0xF, unsigned(OkOnly));

    goOnline();
    chooseGroup(3);
    chooseLine(0);
    parameter->TXT_ParameterValue->setText("900");
    EXPECT_TRUE(parameter->CheckTypedValue());
    // The same 900 that raised a question off line is accepted at once, but as the maximum.
    EXPECT_EQ(parameter->selection.EditedValue, 690) << "on line with Limit on it is clamped";
    EXPECT_EQ(testsupport::messages().lastText(), Text(49) + " 180 V\n" + Text(50) + " 690 V");
}

TEST_F(ParameterWindow, ANegativeLimitReadFromAreaTwoStaysNegative)
{
    goOnline();
    auto& firmware = state().Firmware;
    // Stays -1 if the table has no parameter 101, and the check after the loop then stops the test
    // before the table is written.
    int row = -1;
    for (int r = 0; r < int(firmware.FirmwareParameterNumbers.size()); ++r)
        if (firmware.FirmwareParameterNumbers[size_t(r)] == 101)
            row = r;
    ASSERT_GE(row, 0);
    firmware.FirmwareParameters(row, 3) = 3;      // both limits from items
    // The leading hex digit is the area and the rest the item: 0x2033 is area 2 and 0x33, which is
    // 51.
    firmware.FirmwareParameters(row, 5) = 0x2033; // area 2, item 51
    firmware.FirmwareParameters(row, 6) = 0x2034;
    drive.setArea(2, 51, -1500);
    drive.setArea(2, 52, 1500);
    chooseGroup(1);
    chooseLine(1);
    chooseLine(0); // Min frequency, shown afresh
    EXPECT_EQ(parameter->selection.Minimum, -1500);
    EXPECT_EQ(parameter->selection.Maximum, 1500);
    parameter->TXT_ParameterValue->setText("-10");
    EXPECT_TRUE(parameter->CheckTypedValue()) << testsupport::messages().lastText().toStdString();
    // -10 at two decimals is -1000, inside -1500..1500. Had the lower limit been taken as
    // unsigned, it would read 64036 and the value would be out of range.
    EXPECT_EQ(parameter->selection.EditedValue, -1000);

    // An unsigned parameter's limits are unsigned 16-bit numbers.
    firmware.FirmwareParameters(row, 2) = 100;
    // The same bits as 65535. As the maximum of an unsigned parameter they must not come out as
    // -1.
    drive.setArea(2, 52, -1);
    chooseLine(1);
    chooseLine(0);
    EXPECT_EQ(parameter->selection.Maximum, 65535);
}

TEST_F(ParameterWindow, AnOffLineWriteChangesMemoryOnly)
{
    chooseGroup(1);
    chooseLine(0);
    parameter->TXT_ParameterValue->setText("7.5");
    drive.clearPayloads();
    parameter->BTN_SetParameterValue_Click();
    // 7.5 at two decimals is 750. The value goes to the table and the list line, and the set
    // counts as unsaved from here on.
    EXPECT_EQ(state().App.Area3Values[10], 750);
    EXPECT_FALSE(state().ParameterSetSaved);
    EXPECT_EQ(valueOf(lines()[0]), "7.50 Hz");
    EXPECT_TRUE(drive.payloads().empty());
}

TEST_F(ParameterWindow, AnOnLineWriteSendsItsTelegramsInOrder)
{
    goOnline();
    chooseGroup(1);
    chooseLine(0); // Min frequency: area 3 index 10, condition area-2 item 50, no selector
    parameter->TXT_ParameterValue->setText("2.5");
    parameter->BTN_SetParameterValue_Click();
    std::vector<QByteArray> sequence;
    // Byte 1 of a payload is the service. Service 22 carries the monitoring definitions, which are
    // left out because they are not part of the write itself.
    for (const auto& p : drive.payloads())
        if (std::uint8_t(p.payload[1]) != 22)
            sequence.push_back(p.payload.mid(1));
    ASSERT_GE(sequence.size(), 4u);
    const size_t n = sequence.size();
    // Counted from the end, because the preparation before these three may vary in length. The
    // condition is item 0x32, which is 50; A carries index 0x000a, which is 10, and value 0x00fa,
    // which is 250 or 2.50 Hz.
    EXPECT_EQ(sequence[n - 3], QByteArray::fromHex("02003201")) << "the condition read";
    EXPECT_EQ(sequence[n - 2], QByteArray::fromHex("03000a00fa")) << "A";
    EXPECT_EQ(sequence[n - 1], QByteArray::fromHex("1d0301000a")) << "B";
    EXPECT_EQ(std::uint8_t(sequence[0][0]), 7) << "the preparation reads the application list first";
    EXPECT_EQ(drive.area(3, 10), 250);

    drive.clearPayloads();
    chooseLine(5); // Stop function: selector 5
    parameter->CMB_ParameterTextValue->setCurrentIndex(1);
    parameter->BTN_SetParameterValue_Click();
    const auto selectors = drive.payloadsOfService(38);
    ASSERT_EQ(selectors.size(), 1u);
    // 0x26 is service 38, followed by selector 5 as two bytes.
    EXPECT_EQ(selectors[0].mid(1), QByteArray::fromHex("260005"));
    EXPECT_FALSE(drive.payloadsOfService(1).empty()) << "the read-back after the selector";

    drive.clearPayloads();
    // The condition item is no longer 0, which forbids the change. It is read before A, so a
    // refusal leaves the drive untouched.
    drive.setArea(2, 50, 1);
    chooseLine(0);
    parameter->TXT_ParameterValue->setText("3");
    parameter->BTN_SetParameterValue_Click();
    EXPECT_EQ(testsupport::messages().lastText(), Text(63) + "\r" + Text(64));
    EXPECT_TRUE(drive.payloadsOfService(3).empty()) << "neither A";
    EXPECT_TRUE(drive.payloadsOfService(29).empty()) << "nor B";
}

TEST_F(ParameterWindow, ATelegramThatIsNotAcknowledgedPutsTheOldValueBack)
{
    goOnline();
    chooseGroup(1);
    chooseLine(0);
    const std::int16_t before = state().App.Area3Values[10];
    parameter->TXT_ParameterValue->setText("3");
    // Set after the line is chosen and the text typed, so that the write is the step that fails.
    drive.setFaults(drivesim::Faults{.ignoreWrites = true});
    parameter->BTN_SetParameterValue_Click();
    EXPECT_EQ(state().App.Area3Values[10], before);
    // B belongs to a completed A. Sent alone it would refer to a value the drive never took.
    EXPECT_TRUE(drive.payloadsOfService(29).empty()) << "B is not sent";
}

TEST_F(ParameterWindow, UnsignedValuesAreStoredAsSixteenBits)
{
    goOnline();
    chooseGroup(3);
    chooseLine(6); // Operating hours: decimals code 100, 0..30000
    // 40000 is above the maximum of 30000 and raises the limit question. With Limit on, the value
    // would be clamped on line and never reach the sign bit, hence the setting below.
    parameter->TXT_ParameterValue->setText("40000");
    testsupport::messages().answer(platform::IDYES);
    state().ProgramSettings.RotavelLanguage = "English";
    SUGLOBAL::WriteIniString("Limit", "Off", settingsFile(), "MAIN");
    parameter->BTN_SetParameterValue_Click();
    // 40000 - 65536 is -25536: the table holds signed 16-bit numbers, while the telegram carries
    // the same bits, 9c40.
    EXPECT_EQ(state().App.Area3Values[30], -25536);
    const auto writes = drive.payloadsOfService(3);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().mid(4, 2), QByteArray::fromHex("9c40"));
}

TEST_F(ParameterWindow, SaveAsWritesWhatOpenReadsBack)
{
    const QString path = test::userDirectory() + "/saved.par";
    chosenFile = path;
    state().ParameterComment = "Line 4, hall B";
    // A negative value shows how the sign is written: it takes the place of the leading blank that
    // positive numbers get.
    state().App.Area1Values[2] = -5;
    window->MNU_FileSaveas_Click();
    ASSERT_TRUE(QFileInfo::exists(path)) << testsupport::messages().lastText().toStdString();
    EXPECT_TRUE(state().ParameterSetSaved);
    EXPECT_EQ(parameter->windowTitle(), path);
    const QStringList saved = QString::fromLatin1(test::readFile(path)).split("\r\n");
    EXPECT_EQ(saved.mid(0, 14), (QStringList{"Parameter File", "Comment", "Line 4, hall B", "Standard", " 1 ",
                                            "STANDRD.AP2", "STANDRD1", "", "30 kW", "400 V", "PrRange", "", " 20 ",
                                            " 60 "}));
    EXPECT_EQ(saved[16], "-5 ");

    const auto values = state().App;
    // Spoilt in memory so that the comparison holds only if the value really comes back from the
    // file.
    state().App.Area1Values[2] = 0;
    chosenFile = path;
    ASSERT_TRUE(window->MNU_FileOpen_Click());
    EXPECT_EQ(state().ParameterComment, "Line 4, hall B");
    EXPECT_EQ(state().App.Area1Values, values.Area1Values);
    // The last index is 60, so the file holds 61 values of area 3. Entries beyond that are not
    // part of the comparison.
    EXPECT_EQ(std::vector<std::int16_t>(state().App.Area3Values.begin(), state().App.Area3Values.begin() + 61),
              std::vector<std::int16_t>(values.Area3Values.begin(), values.Area3Values.begin() + 61));
    EXPECT_EQ(state().ProgramSettings.PowerUnit, "kW");
}

TEST_F(ParameterWindow, TheNumberLinesOfTheSmallestSet)
{
    auto& s = state();
    // A last index of 0 means one value, not none: each area still writes its item 0. The two
    // values are the ends of the 16-bit range.
    s.App.Area1Last = 0;
    s.App.Area3Last = 0;
    s.App.Area1Values[0] = 32767;
    s.App.Area3Values[0] = -32768;
    s.ParameterFileName = test::userDirectory() + "/small.par";
    SUGLOBAL::SaveParameterFile();
    const QByteArray content = test::readFile(s.ParameterFileName);
    // Splitting at the line feed leaves the carriage return on each line, which proves the line
    // ends along with the numbers.
    const QList<QByteArray> lines = content.split('\n');
    ASSERT_GE(lines.size(), 18);
    EXPECT_EQ(lines[12], " 0 \r");
    EXPECT_EQ(lines[13], " 0 \r");
    EXPECT_EQ(lines[14], " 32767 \r");
    EXPECT_EQ(lines[15], "-32768 \r");
    EXPECT_TRUE(content.endsWith("PowerUnit\r\nkW\r\n"));
}

TEST_F(ParameterWindow, CancellingSaveAsWhileMonitoringStopsAndRestartsIt)
{
    goOnline();
    ASSERT_TRUE(state().MonitoringRunning);
    // No file chosen makes the dialog return as cancelled.
    chosenFile.reset();
    window->MNU_FileSaveas_Click();
    EXPECT_TRUE(state().ApplicationChoiceCancelled);
    const auto definitions = drive.payloadsOfService(22);
    ASSERT_EQ(definitions.size(), 2u) << receivedTelegrams();
    // Eight zero bytes after the service end the monitoring. The second, longer definition starts
    // it again, so a cancelled dialog leaves the display running.
    EXPECT_EQ(definitions[0].mid(2), QByteArray(8, '\0'));
    EXPECT_GT(definitions[1].size(), 10);
    EXPECT_TRUE(state().MonitoringRunning);
}

TEST_F(ParameterWindow, AFileErrorIsReportedAndTheProgramGoesOn)
{
    state().ParameterFileName = test::userDirectory() + "/no/such/folder/set.par";
    // The flag must stay false after a failed save, otherwise the user could leave without being
    // asked about unsaved values.
    state().ParameterSetSaved = false;
    SUGLOBAL::SaveParameterFile();
    EXPECT_FALSE(state().ParameterSetSaved);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{Text(69)}) << "the file-error message of a missing path";
    EXPECT_TRUE(exits.empty()) << "ending here would lose the set that could not be saved";

    // A name that a folder holds already: the run-time error's own text.
    testsupport::TempDir dir;
    // The folder path exists this time, but the name itself is a directory and cannot be opened
    // for writing. That gives a different error from the missing path above.
    ASSERT_TRUE(QDir(dir.path()).mkdir("set.par"));
    state().ParameterFileName = dir.file("set.par");
    testsupport::messages().clear();
    SUGLOBAL::SaveParameterFile();
    EXPECT_FALSE(state().ParameterSetSaved);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Path/File access error"});
    EXPECT_TRUE(exits.empty());
}

TEST_F(ParameterWindow, TheChangeButtonSwitchesBetweenOffAndOnLine)
{
    testsupport::messages().answer(platform::IDYES);
    parameter->BTN_Change_Click();
    EXPECT_EQ(parameter->LBL_Mode->text(), Text(11));
    // The power choice is locked while on line and is free again after the switch back.
    EXPECT_FALSE(window->CMB_FreqConvPower->isEnabled());
    EXPECT_TRUE(state().MonitoringRunning);
    parameter->BTN_Change_Click();
    EXPECT_EQ(parameter->LBL_Mode->text(), Text(10));
    EXPECT_TRUE(window->CMB_FreqConvPower->isEnabled());

    // The failure must show in the caption too: the mode changes when the drive has answered, not
    // when the button is pressed.
    drive.setFaults(drivesim::Faults{.silent = true});
    parameter->BTN_Change_Click();
    EXPECT_EQ(parameter->LBL_Mode->text(), Text(10)) << "a silent drive leaves it off line";
}

} // namespace
} // namespace rotavel
