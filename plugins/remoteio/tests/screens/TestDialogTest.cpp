// The test screen against the simulated module (in process, on the virtual clock): the labels from
// the project, temperatures below zero, both rows of a floating pair showing one command, no command
// for an unused output, an input out of its limits, and the question on closing in manual mode.
#include "CRioTestDlg.h"
#include "MessageBox.h"
#include "RioFixture.h"
#include "Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using remoteio::CRioTestDlg;

// Runs the test screen against a simulated device whose variables the test sets directly. SetUp
// stores which inputs and outputs are in use and gives the device raw values; the screen must turn
// these into text by type and unit system. Drive registers the steps first and DoModal then runs
// them inside the dialog, so the checks after DoModal see what closing the screen left behind.
class TestDialog : public RioTest {
protected:
    // The device must live in this process, because Set and the fault switch reach into its
    // memory.
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    void SetUp() override
    {
        RioTest::SetUp();
        pluginkit::CConfigImage select = NV("nciIoSelect");
        // Entry k - 1 is the type of output k. A command is found by the number in the type and
        // not by the row: FLOAT3 stands in rows 2 and 3, and both use nviRemoteCmd[2].
        const char* outputs[] = {"DISCRETE1", "FLOAT3_OPEN", "FLOAT3_CLOSE", "UNUSED_OUT",
                                 "MODULATE5", "UNUSED_OUT",  "UNUSED_OUT",   "UNUSED_OUT"};
        for (int k = 1; k <= 8; ++k)
            ASSERT_TRUE(select.SetEnumName(QStringLiteral("DigitalOut%1Select").arg(k), outputs[k - 1]));
        ASSERT_TRUE(select.SetEnumName("Ai1ResistiveInput", "SPACE_TEMP_K2450"));
        ASSERT_TRUE(select.SetEnumName("Ai2ResistiveInput", "RETURN_TEMP_PT3000"));
        ASSERT_TRUE(select.SetEnumName("Ai5VoltageInput", "SPACE_CO2_AI"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn1Sel1", "ACTIVE_SHORT"));
        ASSERT_TRUE(select.SetEnumName("DigitalIn1Sel2", "MAINTAINED"));
        ASSERT_TRUE(select.Store());
        // 0x7fff is the largest signed 16-bit value; the screen must show "Invalid" and no number.
        Set("nvoRemoteTemp[1]", {0x7f, 0xff});   // above its limits
        Set("nvoRemoteCO2", {0x03, 0x20});       // 800 ppm
        Set("nvoRemoteDigIn[0]", {0x00, 0x01});
        Set("nviRemoteCmd[0]", {0x4e, 0x20});    // 20000: 100 %
        Set("nviRemoteCmd[2]", {0x27, 0x10});    // 10000: 50 %
        // 200 raw steps make one percent. 199 is just short of 1 and must show 0, so the value is
        // cut and not rounded.
        Set("nviRemoteCmd[4]", {0x00, 0xc7});    // 199: 0 %
        Set("nviManualMode", {0x02});
        Devices().device(kModule)->state = lonproto::kConfiguredOnline;   // takes NV updates
    }
    // Writes the value straight into the device, with no message on the network; an open screen
    // shows it after its next fetch.
    void Set(const char* nv, lonproto::Bytes value) { Devices().device(kModule)->nvByName(nv)->value = std::move(value); }
    static QString Text(QDialog& dialog, int id)
    {
        // A field may be an edit or a label. The edit is looked for first, then the label with the
        // same id.
        if (auto* edit = dialog.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        return dialog.findChild<QLabel*>(QString::number(id))->text();
    }
};

TEST_F(TestDialog, ShowsTheLiveValuesAndOffersAutomaticModeOnClosing)
{
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        Begin(units);
        // Set again in each round, because closing the dialog in the round before put the mode to
        // 0.
        Set("nviManualMode", {0x02});
        // 0xfe0c as a signed 16-bit value is -500, in hundredths of a degree: -5.00 C or 23.00 F.
        // Read as unsigned it would be 65036.
        Set("nvoRemoteTemp[0]", {0xfe, 0x0c});   // -5.00 degrees C
        messages().clear();
        CRioTestDlg dialog(context());
        Drive([&](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), "Test Screen of RIO_1");
            EXPECT_EQ(Text(shown, 1381), "SPACE_TEMP_K2450");
            EXPECT_EQ(Text(shown, 1399), units == 1 ? "-5.00" : "23.00");
            EXPECT_EQ(Text(shown, 1400), "Invalid");
            EXPECT_EQ(Text(shown, 1004), " ");
            EXPECT_EQ(Text(shown, 1403), "800.00");
            // The texts of the two selections are joined with nothing between them.
            EXPECT_EQ(Text(shown, 1387), "ACTIVE_SHORTMAINTAINED");
            EXPECT_EQ(Text(shown, 1111), "ON ");
            EXPECT_EQ(Text(shown, 1112), "OFF ");
            EXPECT_EQ(Text(shown, 1103), "100");
            EXPECT_EQ(Text(shown, 1104), "50");
            EXPECT_EQ(Text(shown, 1105), "50") << "both halves of the floating pair show its command";
            EXPECT_EQ(Text(shown, 1106), "") << "an unused output has no command";
            EXPECT_EQ(Text(shown, 1107), "0");
            Set("nvoRemoteTemp[0]", {0x00, 0x00});
            // This button fetches the values again; the zero set one line above must now show as
            // 0.00 or 32.00.
            shown.findChild<QPushButton*>("1002")->click();
            EXPECT_EQ(Text(shown, 1399), units == 1 ? "0.00" : "32.00");
            if (units == 0)
                testsupport::screenshot(&shown, "remoteio-test");
            // Set before the click, since the question comes while the dialog is closing.
            messages().answer(platform::IDYES);
            const std::uint64_t before = m_clock.tickCount();
            shown.findChild<QPushButton*>("2")->click();
            EXPECT_GE(m_clock.tickCount() - before, 2000u) << "the device is given time to follow";
            return shown.result();
        });
        // Blocks until the steps above have returned, so Drive has to come first.
        dialog.DoModal();
        EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
        EXPECT_EQ(Devices().device(kModule)->nvByName("nviManualMode")->value, (lonproto::Bytes{0x00}));
    }
}

TEST_F(TestDialog, ASilentModuleIsTold)
{
    // Set before the dialog is made, so that its first fetch already gets no answer.
    Devices().device(kModule)->faults.noAnswer = true;
    CRioTestDlg dialog(context());
    Drive([&](QDialog& shown) {
        EXPECT_EQ(Text(shown, 1399), "");
        shown.findChild<QPushButton*>("2")->click();
        return shown.result();
    });
    dialog.DoModal();
    // The list must match exactly: the failed fetch gives one message, and with the mode unknown
    // closing adds no second one.
    EXPECT_EQ(messages().texts(), QStringList{"Unable to Fetch Manual mode status"}) << "and no question on closing";
}

} // namespace
