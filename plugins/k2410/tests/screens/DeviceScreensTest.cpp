// The calibration and diagnostic screens offscreen against the simulated thermostat in process, on
// virtual time: what they show at opening, the offsets Calibrate writes, and the diagnostic logon
// (another tool's token, this screen's own, another tool taking over between two renewals) with its
// messages and the requests on the wire.
#include "CDiagnosticScreenDlg.h"
#include "CSensorCalibrationDlg.h"
#include "CSpinButtonCtrl.h"
#include "K2410Fixture.h"
#include "K2410Strings.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using k2410::CDiagnosticScreenDlg;
using k2410::CSensorCalibrationDlg;

// An H1009 heat pump with two auxiliary heat and two compressor stages, 72 F in the room, 55 F at the
// discharge, its display offset code 0; it reports manual control.
class DeviceScreensTest : public K2410Test {
protected:
    // The simulated device lives in the test's own process, so a test can set its NVs, read its
    // files and switch on its faults directly, without going through the wire.
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The device's name must equal kName, because Device() looks it up by that name. File 2 is
    // filled from m_config, which is therefore also the value to compare with when nothing should
    // have been written.
    QByteArray SiteText() const override
    {
        return "device RTU-1 type=46 neuron=04A5C1000746 state=4 domain=123456 subnet=1 node=20\n"
               "  nv 8 nvoData1 12 010308ae04fe7fff7fff0000\n"
               "  nv 20 nvoStatus 2 0100\n"
               "  nv 22 nviManValue 3 140a01\n"
               "  file 2 9 " +
               m_config + "\n" + m_extra;
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    // Tests note the log's size before an action and pass it as the start, so the list holds just
    // the requests that action caused. With the default of 0 it covers the whole session, opening
    // included.
    QStringList Words(std::size_t from = 0) { return plugintest::WireWords(Device(), from); }
    // Reads the simulator's memory and sends no request, so checking a value does not disturb the
    // log. Within this class the name hides the SQL helper Value that TimeMasterTest.cpp uses.
    QString Value(const char* nv)
    {
        return QString::fromStdString(lonproto::hex(Device().nvByName(nv)->value)).toLower();
    }
    // Plays another tool by changing the NV behind the screen's back, which leaves no request in
    // the log. The high byte goes first: 0x4321 is stored as 43 21 and reads back through Value as
    // "4321".
    void SetInUse(std::uint16_t value)
    {
        Devices().withDevices([&](auto&) {
            Device().nvByName("nviInUse")->value = {std::uint8_t(value >> 8), std::uint8_t(value)};
        });
    }
    // Controls carry their resource number as object name, so the number is turned into text for
    // the search. The result is null when no child of that type has the name.
    template <class T> static T* Find(QDialog& dialog, int id) { return dialog.findChild<T*>(QString::number(id)); }
    // QPushButton::click runs the connected handler before it returns, so the effects can be
    // checked on the next line. On a disabled button it does nothing.
    static void Click(QDialog& dialog, int id) { Find<QPushButton>(dialog, id)->click(); }

    // heat pump, aux heat 2, cool 2 (byte 1: 10 010 000), time of day
    QByteArray m_config = "8b9001000100100200";
    QByteArray m_extra;
};

TEST_F(DeviceScreensTest, CalibrationWritesTheOffsetThatGivesTheExpectedValue)
{
    QStringList shown;
    // The handler is only registered here; it runs while DoModal has the dialog open, and its
    // return value ends the dialog. What it collects in shown is compared after DoModal returns.
    Drive([&](QDialog& dialog) {
        shown << Find<QLineEdit>(dialog, CSensorCalibrationDlg::IDC_MEASURED)->text()
              << Find<QLineEdit>(dialog, CSensorCalibrationDlg::IDC_OFFSET)->text()
              << Find<QLabel>(dialog, 2226)->text() << dialog.windowTitle();
        auto* expected = Find<QLineEdit>(dialog, CSensorCalibrationDlg::IDC_EXPECTED);
        expected->setText("74.0");
        // The reading is 72.0 and the offset 0.0, so an expected 74.0 gives an offset of 2.0.
        Click(dialog, CSensorCalibrationDlg::IDC_CALIBRATE);
        shown << Find<QLineEdit>(dialog, CSensorCalibrationDlg::IDC_OFFSET)->text();
        // The simulated reading stays at 72.0 after the calibration and the expected field starts
        // from it again, so one step up shows 73.0 and not 75.0.
        Find<pluginkit::CSpinButtonCtrl>(dialog, CSensorCalibrationDlg::IDC_SPIN)->Step(true);
        shown << expected->text();
        // 80.0 would need an offset of 8.0, beyond the limit of 3.0. The screen says so and stores
        // 3.0.
        expected->setText("80.0");
        Click(dialog, CSensorCalibrationDlg::IDC_CALIBRATE);
        shown << Find<QLineEdit>(dialog, CSensorCalibrationDlg::IDC_OFFSET)->text();
        // The blank inside the text makes it no number, which accounts for the second message
        // expected below.
        expected->setText("7 2");
        Click(dialog, CSensorCalibrationDlg::IDC_HELP);
        return int(QDialog::Rejected);
    });
    const std::uint64_t start = m_clock.tickCount();
    CSensorCalibrationDlg(context()).DoModal();
    // Three reads take place: one at opening and one after each of the two calibrations. The time
    // is virtual, so the waits cost the test nothing, and the comparison allows for other delays
    // on top.
    EXPECT_GE(m_clock.tickCount() - start, 3u * CSensorCalibrationDlg::kReadWaitMilliseconds) << "a wait before each read";
    EXPECT_EQ(shown, (QStringList{"72.0", "0.0", "Deg F", "Sensor Calibration Screen for RTU-1", "2.0", "73.0", "3.0"}))
        << "read again after each calibration: the expected value starts from the reading";
    EXPECT_EQ(messages().texts(),
              (QStringList{"Space Temp. sensor can be calibrated to a maximum of 3.0. Offset value will be set to 3.0",
                           "Only Positive/negative decimal/integer values are allowed"}));
    // The seventh byte goes from 10 to 13, which carries the offset code. The first two bytes
    // differ from m_config as well, because the image written is the project's and not the
    // device's own file with one field changed.
    EXPECT_EQ(QString::fromStdString(lonproto::hex(Device().files[2])).toLower(), "831b01000100130200")
        << "the project's image with code 3";
    EXPECT_EQ(pluginkit::CConfigImage::FV(Thermostat(), "nciConfig").Bits("tempDispOffSet"), 3) << "and the project";
    EXPECT_EQ(Value("nviInUse"), "0000");
    // Stops the test when no help was called, since last() must not be used on an empty list.
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|K2410 Calibration"));
}

TEST_F(DeviceScreensTest, ACalibrationTheProjectCannotKeepIsNotWrittenToTheDevice)
{
    // With the row gone before the screen opens, storing the offset in the project has to fail.
    // The unchanged device file below then shows that the project is stored first and that a
    // failure there keeps the write from happening.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'nciConfig'");
    Drive([&](QDialog& dialog) {
        Find<QLineEdit>(dialog, CSensorCalibrationDlg::IDC_EXPECTED)->setText("74.0");
        // Drops whatever the opening may have reported, so that the list compared later holds the
        // messages from Calibrate alone.
        messages().clear();
        Click(dialog, CSensorCalibrationDlg::IDC_CALIBRATE);
        return int(QDialog::Rejected);
    });
    CSensorCalibrationDlg(context()).DoModal();
    EXPECT_EQ(messages().texts(), QStringList{"RTU-1: nciConfig could not be stored (the project holds none for the "
                                              "thermostat). Nothing of this OK was stored."});
    EXPECT_EQ(QString::fromStdString(lonproto::hex(Device().files[2])).toLower(), QString(m_config))
        << "the device keeps its own configuration, not the catalogue's with the offset";
}

TEST_F(DeviceScreensTest, TheDiagnosticLogon)
{
    QStringList labels;
    std::size_t before = 0;
    QString held;
    Drive([&](QDialog& shown) {
        // Drive hands over a plain QDialog, while Session and Renewing belong to the screen's own
        // class. The cast is valid because the dialog opened here is the diagnostic screen.
        auto& dialog = static_cast<CDiagnosticScreenDlg&>(shown);
        for (int id : {2193, 2194, 2196, 2198, 2200, 2202, 2208})
            labels << Find<QLabel>(dialog, id)->text();
        labels << Find<QLineEdit>(dialog, CDiagnosticScreenDlg::IDC_SPACE)->text()
               << Find<QLineEdit>(dialog, CDiagnosticScreenDlg::IDC_DISCHARGE)->text()
               << Find<QLineEdit>(dialog, CDiagnosticScreenDlg::IDC_MODE)->text()
               << Find<QLineEdit>(dialog, CDiagnosticScreenDlg::IDC_COOLING)->text();
        testsupport::screenshot(&dialog, QStringLiteral("k2410_diagnostic_screen"));

        // Another tool's token (opening the screen released the device after reading its file): nothing is
        // commanded.
        EXPECT_EQ(Value("nviInUse"), "0000");
        SetInUse(0x4321);
        messages().clear();
        before = Device().log.size();
        Click(dialog, CDiagnosticScreenDlg::IDC_SET);
        EXPECT_EQ(messages().texts(), QStringList{"Another external tool/device is in logon session with this K2410 "
                                                  "thermostat. Lumetra cannot put the device into manual mode. Please "
                                                  "try later."});
        // One read and no write: the foreign token is seen first, and the attempt ends before
        // anything on the device is changed.
        EXPECT_EQ(Words(before), QStringList{"fetch nviInUse"});

        // A heating position beyond 100 is refused before anything is sent.
        SetInUse(0);
        Find<QLineEdit>(dialog, CDiagnosticScreenDlg::IDC_HEATING)->setText("101");
        messages().clear();
        before = Device().log.size();
        Click(dialog, CDiagnosticScreenDlg::IDC_SET);
        EXPECT_EQ(messages().texts(), QStringList{"Heating Position: Please enter an integer between 0 and 100."});
        EXPECT_TRUE(Words(before).isEmpty());

        // The screen's own logon: the outputs are commanded, and the token renewed every 30 seconds.
        Find<QLineEdit>(dialog, CDiagnosticScreenDlg::IDC_HEATING)->setText("40");
        Find<QComboBox>(dialog, CDiagnosticScreenDlg::IDC_FAN)->setCurrentText("ON");
        Find<QComboBox>(dialog, CDiagnosticScreenDlg::IDC_W1)->setCurrentText("ON");
        messages().clear();
        before = Device().log.size();
        Click(dialog, CDiagnosticScreenDlg::IDC_SET);
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        // The token is read to see that it is free, written, and read back to confirm that it
        // stuck. Manual control is requested and the outputs are sent only after that, so nothing
        // is commanded without a confirmed logon.
        EXPECT_EQ(Words(before), (QStringList{"fetch nviInUse", "selector nviInUse", "update nviInUse", "fetch nviInUse",
                                              "selector nviRequest", "update nviRequest", "selector nviManValue",
                                              "update nviManValue"}));
        const std::uint16_t token = dialog.Session().Token();
        // The token lies between 1 and 32767; 0 is left out because it stands for no logon.
        EXPECT_GE(token, 1);
        EXPECT_LE(token, 32767);
        held = Value("nviInUse");
        EXPECT_EQ(held, QString("%1").arg(token, 4, 16, QChar('0')));
        EXPECT_EQ(Value("nviRequest"), "00000d");
        // Positions are sent in half percents: 10 % is 20, or hex 14, and 40 % is 80, or hex 50.
        EXPECT_EQ(Value("nviManValue"), "145011") << "cooling 10 %, heating 40 %, fan and heat 1 on";

        before = Device().log.size();
        // Moving the virtual clock by one period fires the renewal. It repeats the four token
        // requests of the logon but sends no outputs again.
        m_clock.advance(CDiagnosticScreenDlg::kRenewalMilliseconds);
        EXPECT_EQ(Words(before), (QStringList{"fetch nviInUse", "selector nviInUse", "update nviInUse", "fetch nviInUse"}));

        // Another tool takes the logon over between two renewals: told once, and no more renewals.
        SetInUse(0x0777);
        messages().clear();
        m_clock.advance(CDiagnosticScreenDlg::kRenewalMilliseconds);
        EXPECT_EQ(messages().texts(), QStringList{k2410::LoadString(k2410::IDS_LOGON_TAKEN_OVER)});
        EXPECT_FALSE(dialog.Renewing());
        before = Device().log.size();
        // Three more periods without a single request show that the timer has really stopped,
        // beyond what Renewing reports.
        m_clock.advance(3 * CDiagnosticScreenDlg::kRenewalMilliseconds);
        EXPECT_TRUE(Words(before).isEmpty());

        // Closing: the thermostat reports manual control; No leaves it so, and the other tool's logon stays.
        messages().clear();
        // The answer must be waiting before the click, because the question is asked and answered
        // while the click is still running.
        messages().answer({platform::IDNO});
        Click(dialog, CDiagnosticScreenDlg::IDC_CLOSE);
        EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
        return int(QDialog::Rejected);
    });
    CDiagnosticScreenDlg(context()).DoModal();
    // The wording follows the configuration read from the device: as a heat pump it uses W1 for
    // the valve, the two auxiliary heat stages take W2 and W3, and the two compressor stages take
    // Y1 and Y2. Y3 is left with its plain name.
    EXPECT_EQ(labels, (QStringList{"W1 - O/B Valve", "W2-Aux Heat Stg1", "W3-Aux Heat Stg2", "Y1-Compressor Stage1",
                                   "Y2-Compressor Stage2", "Y3", "Aux-Time of Day", "72.00", "55.00", "Manual Mode",
                                   "10"}));
    EXPECT_EQ(Value("nviInUse"), "0777");
    EXPECT_EQ(Value("nviRequest"), "00000d") << "left in manual control";
}

TEST_F(DeviceScreensTest, ClosingGivesUpTheScreensOwnLogon)
{
    Drive([&](QDialog& dialog) {
        Click(dialog, CDiagnosticScreenDlg::IDC_SET);
        // Makes sure a logon was held at all; otherwise the zero expected after closing would
        // prove nothing.
        EXPECT_NE(Value("nviInUse"), "0000");
        // Yes sends the thermostat back to normal operation, the counterpart to the No in
        // TheDiagnosticLogon, which leaves nviRequest as it was.
        messages().answer({platform::IDYES});
        Click(dialog, CDiagnosticScreenDlg::IDC_CLOSE);
        return int(QDialog::Rejected);
    });
    CDiagnosticScreenDlg(context()).DoModal();
    EXPECT_EQ(Value("nviInUse"), "0000");
    EXPECT_EQ(Value("nviRequest"), "000000") << "back to normal operation";
}

TEST_F(DeviceScreensTest, AnotherToolsLogonIsNeverCleared)
{
    // Held when the screen opens: said, the device's file is not read (that claims and clears the NV),
    // and nothing is written.
    SetInUse(0x4321);
    QStringList opened, labels;
    Drive([&](QDialog& dialog) {
        // Taken first thing in the handler, so it holds just what the opening itself reported.
        opened = messages().texts();
        for (int id : {2193, 2198, 2208})
            labels << Find<QLabel>(dialog, id)->text();
        messages().answer({platform::IDNO});
        Click(dialog, CDiagnosticScreenDlg::IDC_CLOSE);
        return int(QDialog::Rejected);
    });
    CDiagnosticScreenDlg(context()).DoModal();
    EXPECT_EQ(opened, QStringList{k2410::LoadString(k2410::IDS_LOGON_TAKEN_OVER)});
    EXPECT_EQ(labels, (QStringList{"W1", "Y1", "Aux-Aux relay"})) << "the labels of the template";
    // Looks at the log from its very start, so a claim made during opening would be found too.
    EXPECT_FALSE(Words().contains("update nviInUse")) << Words().join(", ").toStdString();
    EXPECT_EQ(Value("nviInUse"), "4321");
}

TEST_F(DeviceScreensTest, ARenewalTheDeviceDoesNotKeepIsALostLogon)
{
    Drive([&](QDialog& shown) {
        auto& dialog = static_cast<CDiagnosticScreenDlg&>(shown);
        Click(dialog, CDiagnosticScreenDlg::IDC_SET);
        EXPECT_TRUE(dialog.Renewing());
        // Another tool claims the device again at every write: the renewal reads its token back.
        Devices().withDevices([&](auto&) { Device().faults.busyInUse = 0x0777; });
        messages().clear();
        m_clock.advance(CDiagnosticScreenDlg::kRenewalMilliseconds);
        EXPECT_EQ(messages().texts(), QStringList{k2410::LoadString(k2410::IDS_LOGON_TAKEN_OVER)});
        EXPECT_FALSE(dialog.Renewing());
        // The session forgets its token along with the renewal, so closing has nothing of its own
        // to clear and the other tool's 0777 stays on the device.
        EXPECT_EQ(dialog.Session().Token(), 0);
        messages().answer({platform::IDNO});
        Click(dialog, CDiagnosticScreenDlg::IDC_CLOSE);
        return int(QDialog::Rejected);
    });
    CDiagnosticScreenDlg(context()).DoModal();
    EXPECT_EQ(Value("nviInUse"), "0777");
}

} // namespace
