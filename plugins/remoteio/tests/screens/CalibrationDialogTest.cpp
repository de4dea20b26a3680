// The calibration screen against the simulated module (in process, on the virtual clock, with its
// request log): an unused input at opening, the offsets of the temperature and humidity inputs in
// both unit systems, the offset question, a reading out of its range, the write into the project and
// then onto the device a second before the screen reads back, and a module that does not answer.
#include "CRioCalibrationDlg.h"
#include "MessageBox.h"
#include "RioFixture.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using remoteio::CRioCalibrationDlg;

class CalibrationDialog : public RioTest {
protected:
    // With the site in the test's own process the tests can set a device's values, faults and
    // state directly and read its log.
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    void SetUp() override
    {
        RioTest::SetUp();
        // Only inputs 2 and 5 get a type. Input 1 stays unused, and since it is the one selected
        // at opening, each dialog begins with the message about unused inputs.
        pluginkit::CConfigImage select = NV("nciIoSelect");
        ASSERT_TRUE(select.SetEnumName("Ai2ResistiveInput", "RETURN_TEMP_PT3000"));
        ASSERT_TRUE(select.SetEnumName("Ai5VoltageInput", "RTN_HUM_S4420B_AI"));
        ASSERT_TRUE(select.Store());
        Devices().device(kModule)->state = lonproto::kConfiguredOnline; // takes NV updates
    }
    lonsim::Device& Module() { return *Devices().device(kModule); }
    // Replaces the whole value of a variable on the device, not in the project. Words are given
    // high byte first.
    void Set(const char* nv, lonproto::Bytes value) { Module().nvByName(nv)->value = std::move(value); }
    // A 16-bit field of the device's "nciConfig".
    int DeviceOffset(int at)
    {
        // Each input's offset takes two bytes, high byte first, so input 2 starts at byte 2 and
        // input 5 at byte 8. The cast to 16 bits brings back the sign of a negative offset.
        const lonproto::Bytes& value = Module().nvByName("nciConfig")->value;
        return std::int16_t((value[size_t(at)] << 8) | value[size_t(at) + 1]);
    }
    // Controls carry their resource number as object name. An edit field is tried first and then a
    // label, so the number must belong to one of the two.
    static QString Text(QDialog& dialog, int id)
    {
        if (auto* edit = dialog.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        return dialog.findChild<QLabel*>(QString::number(id))->text();
    }
    // The units beside the reading, the reference and the offset. The last is a difference and so
    // has its own unit, DDF or DDC.
    static QStringList Units(QDialog& d) { return {Text(d, 1203), Text(d, 1206), Text(d, 1207)}; }
    static void Choose(QDialog& dialog, int item)
    {
        auto* list = dialog.findChild<QComboBox*>("1005");
        list->setCurrentIndex(item);
        // Qt emits activated only for a choice made by the user. Setting the index from code does
        // not, so the signal is sent by hand.
        emit list->activated(item);
    }
    // Types the reference and presses the button. The new offset is the reference less the present
    // reading, when the present offset is 0.
    static void Calibrate(QDialog& dialog, const char* reference)
    {
        dialog.findChild<QLineEdit*>("1079")->setText(QLatin1String(reference));
        dialog.findChild<QPushButton*>("1074")->click();
    }
    static bool Enabled(QDialog& dialog, int id) { return dialog.findChild<QWidget*>(QString::number(id))->isEnabled(); }
};

TEST_F(CalibrationDialog, AnUnusedInputAtOpeningThenATemperatureInBothUnitSystems)
{
    const struct {
        int units;
        const char* reference;
        const char* offset;
        QStringList units3;
        // In steps of 1/128 DDF: 72.50 - 70.00 = 2.50 gives 320. In metric units 345.6 is cut to
        // 345, which is 1.497 DDC when read back and still shows as 1.50.
        int stored;
    } cases[] = {
        {0, "72.50", "2.50", {"Deg F", "Deg F", "DDF"}, 320},
        {1, "22.61", "1.50", {"Deg  C", "Deg  C", "DDC"}, 345}, // 1.5 x 1.8 x 128 = 345.6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        Begin(c.units);
        Set("nvoRemoteTemp[1]", {0x08, 0x3f}); // 2111: 21.11 degrees C, 70.00 F
        // The first round leaves its offset on the device. It is cleared so that the second also
        // starts from 0.00.
        Set("nciConfig", lonproto::Bytes(12, 0));
        // Cleared before the dialog opens, since the message at opening is checked.
        messages().clear();
        CRioCalibrationDlg dialog(context());
        Drive([&](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), "Sensor Calibration Screen for RIO_1");
            EXPECT_EQ(shown.objectName(), "1544");
            EXPECT_EQ(messages().texts(), QStringList{"Calibration Not Supported for UNUSED Analog Inputs"});
            // The reading, the reference, the button that reads again and the one that calibrates.
            for (int id : {1077, 1079, 9, 1074})
                EXPECT_FALSE(Enabled(shown, id)) << id;
            EXPECT_TRUE(Enabled(shown, 8)) << "Close stays";
            auto* list = shown.findChild<QComboBox*>("1005");
            EXPECT_EQ(list->count(), 6);
            EXPECT_EQ(list->itemText(1), "RETURN_TEMP_PT3000");
            EXPECT_EQ(list->itemText(4), "RTN_HUM_S4420B_AI");

            // List items count from 0, so item 1 is analog input 2.
            Choose(shown, 1);
            EXPECT_TRUE(Enabled(shown, 1074));
            EXPECT_EQ(Text(shown, 1352), "Analog Input 2");
            EXPECT_EQ(Text(shown, 1077), c.units == 1 ? "21.11" : "70.00");
            EXPECT_EQ(Text(shown, 1078), "0.00");
            EXPECT_EQ(Units(shown), c.units3);
            if (c.units == 0)
                testsupport::screenshot(&shown, "remoteio-calibration");

            // Marks the end of the log, so that only the requests made by the calibration are
            // compared and not those of opening and choosing.
            const std::size_t from = Module().log.size();
            const std::uint64_t before = m_clock.tickCount();
            Calibrate(shown, c.reference);
            EXPECT_GE(m_clock.tickCount() - before, 1000u) << "the device is given a second";
            EXPECT_EQ(plugintest::WireWords(Module(), from),
                      QStringList({"selector nciConfig", "update nciConfig", "fetch nvoRemoteTemp[1]", "fetch nciConfig"}));
            EXPECT_EQ(Text(shown, 1078), c.offset) << "read back from the device";
            return shown.result();
        });
        dialog.DoModal();
        EXPECT_EQ(NV("nciConfig").SignedWord("OffsetCal2AI2"), c.stored);
        EXPECT_EQ(DeviceOffset(2), c.stored);
        // Still just the message from opening: an offset within 15 either way raises no question,
        // and nothing failed on the wire.
        EXPECT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
    }
}

TEST_F(CalibrationDialog, HumidityTheOffsetQuestionAndAReadingOutOfRange)
{
    Set("nvoRemoteHum[0]", {0x23, 0x28}); // 9000: 45.00 %
    // 0x8000 is -32768 in hundredths of a degree C: -327.68 C, or -557.82 F, the number the edit
    // field shows below.
    Set("nvoRemoteTemp[1]", {0x80, 0x00}); // far below its range
    CRioCalibrationDlg dialog(context());
    Drive([&](QDialog& shown) {
        Choose(shown, 4);
        EXPECT_EQ(Text(shown, 1077), "45.00");
        EXPECT_EQ(Units(shown), QStringList({"%", "%", "%"}));
        EXPECT_EQ(Text(shown, 1352), "Analog Input 5");
        // 48.20 - 45.00 = 3.20 %, stored in steps of 1/200 % as 640.
        Calibrate(shown, "48.20");
        EXPECT_EQ(Text(shown, 1078), "3.20");

        Choose(shown, 1);
        EXPECT_EQ(Text(shown, 1077), "Invalid");
        EXPECT_EQ(Text(shown, 1079), "-557.82") << "the edit value still starts from the reading";
        // The device gets a valid value again, but the screen shows it only after the button that
        // reads again is pressed.
        Set("nvoRemoteTemp[1]", {0x08, 0x3f});
        shown.findChild<QPushButton*>("9")->click();
        EXPECT_EQ(Text(shown, 1077), "70.00");
        messages().clear();
        // The answer has to be queued before the button is pressed, as the question comes up while
        // the click is still being handled.
        messages().answer(platform::IDNO);
        // 86.00 - 70.00 = 16.00, just over the limit of 15.
        Calibrate(shown, "86.00"); // an offset of 16 DDF
        EXPECT_EQ(Text(shown, 1078), "0.00") << "No puts the present offset back";
        shown.findChild<QPushButton*>("1036")->click();
        return shown.result();
    });
    dialog.DoModal();
    EXPECT_EQ(messages().texts(), QStringList{"OffSet Value(16.00) should be within -15.00 and 15.00 Range. Do you "
                                              "want to continue the calibration?"});
    EXPECT_EQ(NV("nciConfig").SignedWord("VoltageOffsetCal1AI5"), 640);
    EXPECT_EQ(NV("nciConfig").SignedWord("OffsetCal2AI2"), 0) << "nothing written after the No";
    EXPECT_EQ(DeviceOffset(8), 640);
    EXPECT_EQ(HelpCalls().filter("Rio Calibration").size(), 1);
}

TEST_F(CalibrationDialog, ASilentModuleKeepsTheNewOffsetInTheProject)
{
    Set("nvoRemoteTemp[1]", {0x08, 0x3f});
    CRioCalibrationDlg dialog(context());
    Drive([&](QDialog& shown) {
        Choose(shown, 1);
        // Silenced only after the input is chosen: the screen needs the reading of 70.00 to work
        // out the offset.
        Module().faults.noAnswer = true;
        messages().clear();
        Calibrate(shown, "72.50");
        return shown.result();
    });
    dialog.DoModal();
    EXPECT_EQ(messages().texts(), QStringList({"Failed in Fetch NV Selector", "Failed in Fetch NV Selector",
                                               "Failed in Fetch NV"}))
        << "the write, then the reading and the offset read back";
    // The project is written before the device, so a failure on the wire leaves the two different:
    // 2.50 x 128 = 320 in the project and still 0 in the module.
    EXPECT_EQ(NV("nciConfig").SignedWord("OffsetCal2AI2"), 320) << "the project holds the new offset";
    EXPECT_EQ(DeviceOffset(2), 0);
}

} // namespace
