// The shipped module's device screens against the simulated box in process, driven offscreen on
// virtual time: the calibration sheet with its single Close, the temperature page's reading, offset and
// write, the flow page's views and the Close it refuses while a calibration runs, the diagnosis
// dialog's enables, Set with its wait for manual mode and its range check, Close back to automatic
// mode, help, and the screens' looks.
#include "FlowboxDevice.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"
#include "VavFVs.h"
#include "WireLog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace flowbox;

// Adds shortcuts for opening a device screen and for working its controls by numeric id. The steps
// run while the screen is open, against the simulated box, and time passes only when a test
// advances m_clock.
class DeviceScreens : public FlowboxDeviceTest {
protected:
    // Fn is the signature of the exported function called name, so the two must match. Callers
    // give Fn explicitly, because nothing in the arguments lets it be deduced.
    template <typename Fn> void Show(const char* name, int units, const std::function<void(QDialog&)>& steps)
    {
        ShowDeviceScreen<Fn>("Flowbox", name, Vav(), units, steps);
    }
    // The calibration screen is a property sheet handed over as a plain QDialog. The static_cast
    // is unchecked, so this helper must be used only with that export.
    void Calibration(int units, const std::function<void(pluginkit::PropertySheet&)>& steps)
    {
        Show<ShowCalibrationScreenFn>(pluginexports::ShowCalibrationScreen, units,
                                      [&](QDialog& d) { steps(static_cast<pluginkit::PropertySheet&>(d)); });
    }
    void Diagnosis(const std::function<void(QDialog&)>& steps)
    {
        Show<ShowTestScreenFn>(pluginexports::ShowTestScreen, 0, steps);
    }
    // Object names are the control ids in decimal. The same id can occur on both calibration
    // pages: 1077 is a temperature on one and a caption on the other. The flow test therefore
    // searches from its page, not from the whole sheet.
    template <class T> static T* Child(QWidget& w, int id) { return w.findChild<T*>(QString::number(id)); }
    // Reads an edit if one has this id, otherwise a label, so a test need not know which of them
    // shows a value.
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = Child<QLineEdit>(w, id))
            return edit->text();
        return Child<QLabel>(w, id)->text();
    }
    // setText emits textChanged but not textEdited, so a screen that listened only for the latter
    // would not notice this typing.
    static void Type(QWidget& w, int id, const char* text) { Child<QLineEdit>(w, id)->setText(QLatin1String(text)); }
    // QAbstractButton covers push buttons and radio buttons alike. click() does nothing on a
    // disabled button.
    static void Click(QWidget& w, int id) { Child<QAbstractButton>(w, id)->click(); }
    // findText gives -1 for a text that is not in the list, which clears the selection. A misspelt
    // choice therefore shows up only in later checks.
    static void Choose(QWidget& w, int id, const char* text)
    {
        auto* combo = Child<QComboBox>(w, id);
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
    }
    // Close is the sheet's Cancel button under another caption.
    static void CloseSheet(pluginkit::PropertySheet& sheet) { sheet.Button(pluginkit::IDCANCEL_BUTTON)->click(); }
};

TEST_F(DeviceScreens, TheTemperaturePageShowsCalibratesAndReadsBackAfterTheWait)
{
    // Temperatures are held in 1/128 of a degree Fahrenheit: 8960 / 128 = 70 °F, which the metric
    // page shows as 21.11.
    Box().setWord("nvoData", "SpaceTemp", 8960);
    Calibration(1, [&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Sensor Calibration Screen for VAV_001");
        EXPECT_FALSE(sheet.Button(pluginkit::IDOK_BUTTON)->isVisible());
        EXPECT_FALSE(sheet.Button(pluginkit::ID_APPLY_NOW)->isVisible());
        EXPECT_EQ(sheet.Button(pluginkit::IDCANCEL_BUTTON)->text(), "&Close");
        EXPECT_EQ(sheet.TabControl()->tabText(0), "Temperature Calibration");
        EXPECT_EQ(sheet.TabControl()->tabText(1), "Flow Calibration");
        EXPECT_EQ(Child<QComboBox>(sheet, 1005)->currentText(), "Wall Module");
        EXPECT_EQ(Text(sheet, 1077), "21.11");
        EXPECT_EQ(Text(sheet, 1203), "Deg C");
        EXPECT_EQ(Text(sheet, 1207), "DDC");
        // The true temperature from another source. The click that follows turns its distance from
        // the shown reading into the sensor's offset.
        Type(sheet, 1079, "22.00");
        Click(sheet, 1074);
        // 22.00 - 21.11 = 0.89 °C.
        EXPECT_EQ(Text(sheet, 1078), "0.89");
        // 0.89 °C x 1.8 x 128 = 205 counts, written to the device at once and without waiting for
        // Close.
        EXPECT_EQ(DeviceWord("nciConfig", "SpaceTempZeroCal"), 205);
        EXPECT_FALSE(Child<QWidget>(sheet, 1022)->isEnabled()) << "Refresh waits for the device";
        // The device takes it as a new reading.
        Box().setWord("nvoData", "SpaceTemp", 8960 + 205);
        // The test itself puts the corrected reading in the box, and the page fetches it only
        // after the wait: 9165 / 128 = 71.60 °F = 22.00 °C.
        m_clock.advance(2000);
        EXPECT_EQ(Text(sheet, 1077), "22.00") << "the source value it was calibrated to";
        EXPECT_TRUE(Child<QWidget>(sheet, 1022)->isEnabled());
        testsupport::screenshot(&sheet, "vav2-temperature-calibration");
        sheet.Button(pluginkit::IDHELP_BUTTON)->click();
        CloseSheet(sheet);
        EXPECT_TRUE(sheet.HasEnded());
    });
    // The offset must reach the project's copy as well as the device, or the two would differ.
    EXPECT_EQ(Project(fv::Config).SignedWord("SpaceTempZeroCal"), 205);
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|Vireon 31 VAV II Calibration"));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

// One word holds the selections of two resistive inputs, so 0xFFFF marks both as unused.
TEST_F(DeviceScreens, WithoutATemperatureSensorThePageSaysSoAndOffersNothing)
{
    // The device's inputs: both resistive inputs and the space input unused.
    SetDeviceWord("nciIoSelect", "ResistiveIn1Select", 0xFFFF);
    // Remembers where the traffic log stands, so that the check at the end sees only what the
    // screen itself sent.
    const std::size_t from = Box().log.size();
    Calibration(0, [&](pluginkit::PropertySheet& sheet) {
        for (int id : {1005, 1079, 1074, 1022})
            EXPECT_FALSE(Child<QWidget>(sheet, id)->isEnabled()) << id;
        EXPECT_EQ(Text(sheet, 1203), "Deg F");
        CloseSheet(sheet);
    });
    EXPECT_EQ(messages().texts(), QStringList{"No temperature  sensor is configured."});
    EXPECT_FALSE(plugintest::WireWords(Box(), from).contains("fetch nvoData")) << "no reading is asked for";
}

// Walks the flow page from its set point view into a running zero calibration, tries to leave,
// stops it and then closes.
TEST_F(DeviceScreens, TheFlowPageShowsItsViewsAndKeepsTheSheetWhileCalibrating)
{
    // Stored in l/s and shown in CFM: 472 / 0.4719 = 1000 and 94 / 0.4719 = 199.
    SetDeviceWord("nciMaxFlow", "MaxFlow", 472);
    SetDeviceWord("nciMinFlow", "MinFlow", 94);
    SetDeviceWord("nciConfig", "uiDamperMtrTimeS0", 90);
    // The position counts half percents, so 80 is shown as 40.
    Box().setByte("nvoData", "DamperPos", 80);
    Box().setWord("nvoData", "BoxFlow", 150);
    Calibration(0, [&](pluginkit::PropertySheet& sheet) {
        // ASSERT_TRUE returns from this lambda only, and it compiles here because the lambda
        // returns void.
        ASSERT_TRUE(sheet.SetActivePage(1));
        QWidget& page = *sheet.GetPage(1)->Window();
        EXPECT_EQ(Child<QGroupBox>(page, 1084)->title(), "View/Modify Flow Setpoint");
        EXPECT_EQ(Text(page, 1077), "Max Flow Setpoint :");
        EXPECT_EQ(Text(page, 1002), "1000");
        EXPECT_EQ(Text(page, 1008), "199");
        EXPECT_EQ(Text(page, 1074), "CFM");
        EXPECT_EQ(Child<QPushButton>(page, 1085)->text(), "&Set");
        EXPECT_FALSE(Child<QWidget>(page, 1069)->isEnabled()) << "no zero calibration yet";
        EXPECT_TRUE(Child<QRadioButton>(page, 1071)->isChecked());

        Click(page, 1072);
        EXPECT_EQ(Child<QGroupBox>(page, 1084)->title(), "Air Flow Zero Calibration");
        EXPECT_FALSE(Child<QWidget>(page, 1002)->isVisible());
        EXPECT_EQ(Text(page, 1004), "40");
        // The same button sets the flows in the first view, starts the calibration in this one and
        // reads Stop while it runs.
        Click(page, 1085);
        m_clock.advance(2000);
        EXPECT_EQ(Child<QPushButton>(page, 1085)->text(), "&Stop");
        // The figure falls by one a second: 53 after two seconds, 50 after three more.
        EXPECT_EQ(Text(page, 1005), "53");
        // The view cannot be switched during a run.
        EXPECT_FALSE(Child<QWidget>(page, 1071)->isEnabled());
        m_clock.advance(3000);
        EXPECT_EQ(Text(page, 1005), "50");
        EXPECT_EQ(Child<QPlainTextEdit>(page, 1001)->toPlainText(), "Zeroing Controller.\n");
        testsupport::screenshot(&sheet, "vav2-flow-calibration");
        // Neither the other tab nor Close while it runs.
        EXPECT_FALSE(sheet.SetActivePage(0));
        CloseSheet(sheet);
        EXPECT_FALSE(sheet.HasEnded());
        // The same message twice, once for the refused tab and once for the refused Close.
        EXPECT_EQ(messages().texts(), QStringList(2, "Calibration in progress.Stop calibration and close the window."));
        Click(page, 1085);
        // Stopping must also take the box out of manual operation, or the damper would stay where
        // the calibration left it.
        EXPECT_EQ(Box().manualState(), 0);
        sheet.Button(pluginkit::IDHELP_BUTTON)->click();
        CloseSheet(sheet);
        EXPECT_TRUE(sheet.HasEnded());
    });
    EXPECT_TRUE(HelpCalls().last().endsWith("|Vireon 31 VAV II Calibration"));
}

TEST_F(DeviceScreens, TheDiagnosisEnablesByTheDevicesOutputsSetsAfterManualModeAndClosesToAutomatic)
{
    // The damper on outputs 1 and 2, then "Reheat Open" and "Reheat Stage One", the rest unused.
    SetDeviceWord("nciIoSelect", "DigitalOut1Select", 0x0001);
    // Each word selects two outputs, the lower-numbered one in the high byte: output 3 gets 0x02
    // and output 4 gets 0x08.
    SetDeviceWord("nciIoSelect", "DigitalOut3Select", 0x0208);
    SetDeviceWord("nciIoSelect", "DigitalOut5Select", 0xFFFF);
    SetDeviceWord("nciIoSelect", "DigitalOut7Select", 0xFFFF);
    Box().setWord("nvoCtlDataG", "gSpaceTemp", 72 * 128);
    Box().setWord("nvoCtlDataG", "gTempControlPt", 70 * 128);
    // A copy, not a reference, so later comparisons are with the value from before the screen
    // opened.
    const lonproto::Bytes held = Box().nvByName("nviManValue")->value;
    // Set ahead for the question asked on Close, which comes up while the click is still being
    // handled.
    messages().answer(platform::IDYES);
    Diagnosis([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Test Screen of VAV_001");
        EXPECT_FALSE(Child<QWidget>(d, 1039)->isEnabled()) << "the later stage output decides the reheat position";
        EXPECT_TRUE(Child<QWidget>(d, 1044)->isEnabled());
        EXPECT_TRUE(Child<QWidget>(d, 1038)->isEnabled());
        EXPECT_FALSE(Child<QWidget>(d, 1045)->isEnabled()) << "no fan output";
        EXPECT_EQ(Text(d, 1030), "72.00");
        EXPECT_EQ(Text(d, 1036), "Deg F");
        EXPECT_EQ(Child<QComboBox>(d, 1044)->currentText(), "Off");
        // 150 % is refused before anything reaches the device.
        Type(d, 1038, "150");
        Click(d, 1049);
        EXPECT_EQ(messages().texts(), QStringList{"Please enter an integer between 0 and 100."});
        // The range check has to come before the mode change. Otherwise a refused entry would
        // still leave the box in manual mode.
        EXPECT_EQ(Box().nvByName("nviManualMode")->value, lonproto::Bytes{0});
        EXPECT_EQ(Box().nvByName("nviManValue")->value, held);
        // 50 % with stage one: manual mode first, the values two seconds later.
        Type(d, 1038, "50");
        Choose(d, 1044, "On");
        Click(d, 1049);
        // The mode goes out at once while the values are held back until the device has had time
        // to switch.
        EXPECT_EQ(Box().nvByName("nviManualMode")->value, lonproto::Bytes{2});
        EXPECT_EQ(Box().nvByName("nviManValue")->value, held);
        // Set stays disabled during the wait, so a second press cannot start another write.
        EXPECT_FALSE(Child<QWidget>(d, 1049)->isEnabled());
        m_clock.advance(2000);
        // 50 % is sent as 100 half percents in the first byte. The 1 in the fifth is stage one
        // switched on, and the others stay 0.
        EXPECT_EQ(Box().nvByName("nviManValue")->value, (lonproto::Bytes{100, 0, 0, 0, 1, 0}));
        EXPECT_TRUE(Child<QWidget>(d, 1049)->isEnabled());
        EXPECT_EQ(Child<QComboBox>(d, 1044)->currentText(), "On") << "read back";
        testsupport::screenshot(&d, "vav2-diagnosis");
        Click(d, 1050);
        // Closing while the box is in manual mode brings up the question answered Yes above, and
        // that answer writes mode 0.
        Click(d, 8);
    });
    EXPECT_EQ(messages().lastText(), "Controller is in Manual Mode. Do you want to put to AutoMode ?");
    EXPECT_EQ(Box().nvByName("nviManualMode")->value, lonproto::Bytes{0});
    EXPECT_TRUE(HelpCalls().last().endsWith("|Vireon 31 VAV II Diagnostics"));
}

} // namespace
