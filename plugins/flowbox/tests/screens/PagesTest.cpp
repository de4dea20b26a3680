// The Input, Wiring, Misc Parameters and PID pages of the shipped module's sheet: the duplicate
// message, the pool's buttons and the question when the page is left with outputs waiting, the
// stored encodings on OK, a range the page refuses, help keywords, and the pages' looks.
#include "CListBox.h"
#include "FlowboxSheet.h"
#include "InputRules.h"
#include "MiscRules.h"
#include "PidRules.h"
#include "Screenshot.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace flowbox;

// Positions of the pages in the sheet, as On and SetActivePage take them. They must follow the
// sheet's own order, or a lookup goes to the wrong page.
enum Page { kConfiguration = 0, kInput = 1, kPid = 4, kMisc = 5, kWiring = 6 };

using Pages = FlowboxSheetTest;

// Compared in full with the message shown, so the space before the question mark counts.
const char* const kPlaceQuestion =
    "Output points should be assigned to configured outputs. Do you want selected outputs assigned automatically ?";

TEST_F(Pages, ADuplicateDigitalInputIsRefusedAndTwoUnusedAreAllowed)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kInput));
        Choose(sheet, IDC_INPUT_DIGITAL1, "Window Open");
        EXPECT_EQ(messages().count(), 0);
        Choose(sheet, IDC_INPUT_DIGITAL2, "Window Open");
        EXPECT_EQ(messages().texts(), QStringList{"'Window Open' is Duplicate"});
        EXPECT_EQ(messages().messages().at(0).caption, "Error");
        // The refused choice doesn't stay in the list: the second input reads as unused again.
        EXPECT_EQ(Combo(sheet, IDC_INPUT_DIGITAL2)->currentText(), "Unused DI");
        messages().clear();
        // The unused entry is exempt from the duplicate rule, as several inputs may have nothing
        // connected.
        Choose(sheet, IDC_INPUT_DIGITAL3, "Unused DI");
        EXPECT_EQ(messages().count(), 0);
        // A Smart Actuator greys Analog 2 and the digital inputs.
        EXPECT_TRUE(sheet.SetActivePage(kConfiguration));
        Choose(sheet, IDC_MODEL, "Smart Actuator");
        EXPECT_TRUE(sheet.SetActivePage(kInput));
        for (int id : {int(IDC_INPUT_ANALOG2), int(IDC_INPUT_DIGITAL1), int(IDC_INPUT_DIGITAL2), int(IDC_INPUT_DIGITAL3)})
            EXPECT_FALSE(Combo(sheet, id)->isEnabled()) << id;
        EXPECT_TRUE(Combo(sheet, IDC_INPUT_ANALOG1)->isEnabled());
        // Digital 1 held "Window Open" from the first step, so the change of model also resets the
        // input and doesn't just grey it.
        EXPECT_EQ(Combo(sheet, IDC_INPUT_DIGITAL1)->currentText(), "Unused DI");
        // Pressed while the input page is active, since the help topic checked at the end is that
        // page's.
        Press(sheet, pluginkit::IDHELP_BUTTON);
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|Configuring Vireon 31 VAV II Input")) << HelpCalls().last().toStdString();
}

TEST_F(Pages, TheWiringButtonsMoveOutputsAndLeavingWithOutputsWaitingAsks)
{
    // Declared outside the callback so that the question can be compared after the sheet has
    // closed.
    QStringList asked;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        // The reheat type decides which outputs need a pin; this one puts "Reheat Open" on pin 3,
        // where the test picks it up.
        Choose(sheet, IDC_REHEAT, "Float Reheat");
        EXPECT_TRUE(sheet.SetActivePage(kWiring));
        auto* list = On<pluginkit::CListBox>(sheet, kWiring, 1366);
        auto* pin3 = On<QLineEdit>(sheet, kWiring, 1165);
        auto* pin7 = On<QLineEdit>(sheet, kWiring, 1169);
        EXPECT_EQ(pin3->text(), "Reheat Open");
        On<QPushButton>(sheet, kWiring, 1009)->click(); // "<" pin 3
        EXPECT_EQ(pin3->text(), "Unused DO");
        EXPECT_EQ(list->GetCount(), 1);
        // The output that was taken off is selected at once, so the next button can place it
        // without a click in the list.
        EXPECT_EQ(list->GetCurSel(), 0);
        EXPECT_EQ(list->GetText(0), "Reheat Open");
        On<QPushButton>(sheet, kWiring, 1028)->click(); // ">" pin 7
        EXPECT_EQ(pin7->text(), "Reheat Open");
        EXPECT_EQ(list->GetCount(), 0);
        // An output waiting when the page is left: No keeps the page, Yes places it on a free pin.
        On<QPushButton>(sheet, kWiring, 1364)->click(); // "<" pin 1
        // The output of pin 1 is now in the pool, and each press that leads to the question needs
        // its answer set beforehand.
        messages().answer(platform::IDNO);
        EXPECT_FALSE(sheet.SetActivePage(kConfiguration));
        // Copied now, because the two presses of OK below ask the same question again.
        asked = messages().texts();
        EXPECT_EQ(sheet.GetActivePage(), sheet.GetPage(kWiring));
        messages().answer(platform::IDNO);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded()) << "OK asks again and No keeps the sheet";
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(asked, QStringList{kPlaceQuestion});
    // The first sixteen hex digits are eight bytes, one for each pin from 1 to 8, with ff for a
    // free pin. Yes put the waiting output on pin 1, the first free pin, and not on pin 3.
    EXPECT_EQ(changed, 1);
    // Damper Open back on pin 1, pin 3 free, Reheat Open on pin 7.
    EXPECT_EQ(FV(fv::IoSelect).left(16), "0001ff03ff0e02ff");
}

TEST_F(Pages, TheMiscValuesAreStoredInTheirEncodings)
{
    // Both bytes are chosen to be ones the page can't show exactly: 101 half percents are 50.5,
    // shown as 50, and 217 steps of five minutes are 1085, above the limit of 1080, for which 180
    // is shown.
    Edit(kAux1SetPt, [](pluginkit::CConfigImage& aux) {
        aux.SetByte(QStringLiteral("WindowOpenPos"), 101);
        aux.SetByte(QStringLiteral("BypassTime"), 217);
    });
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kMisc));
        EXPECT_EQ(On<QLineEdit>(sheet, kMisc, IDC_MISC_WINDOW)->text(), "50");
        EXPECT_EQ(On<QLineEdit>(sheet, kMisc, IDC_MISC_BYPASS_TIME)->text(), "180");
        EXPECT_EQ(On<QLabel>(sheet, kMisc, IDC_MISC_DLC_UNIT)->text(), "DDF");
        EXPECT_EQ(On<QLabel>(sheet, kMisc, IDC_MISC_FAN_UNIT)->text(), "CFM");
        // One minute above the limit, followed by the limit itself, so both sides of the boundary
        // are tried.
        On<QLineEdit>(sheet, kMisc, IDC_MISC_BYPASS_TIME)->setText("1081");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded()) << "1081 minutes is out of range";
        EXPECT_EQ(messages().count(), 1);
        On<QLineEdit>(sheet, kMisc, IDC_MISC_BYPASS_TIME)->setText("1080");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    const pluginkit::CConfigImage aux = pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux1SetPt));
    // The untouched field is stored as it was shown: 50 x 2 = 100, so the odd half percent is gone
    // after OK.
    EXPECT_EQ(aux.Byte("WindowOpenPos"), 100);
    // 1080 minutes in steps of five are 216.
    EXPECT_EQ(aux.Byte("BypassTime"), 216);
}

TEST_F(Pages, AThrottlingRangeOutsideItsRangeIsRefused)
{
    // The byte counts quarter degrees: 12 / 4 = 3 is what the page shows.
    Edit(kAux2SetPt, [](pluginkit::CConfigImage& aux) { aux.SetByte(QStringLiteral("TrCoolGain"), 12); });
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(kPid));
        auto* range = On<QLineEdit>(sheet, kPid, IDC_PID_COOL_TR);
        EXPECT_EQ(range->text(), "3");
        EXPECT_EQ(On<QLabel>(sheet, kPid, IDC_PID_COOL_UNIT)->text(), "DDF");
        // 21 is the first whole degree the page refuses; 20 is accepted and stored as 20 x 4 = 80.
        range->setText("21");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(messages().count(), 1);
        range->setText("20");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux2SetPt)).Byte("TrCoolGain"), 80);
}

TEST_F(Pages, MetricThrottlingRangesShowInKelvin)
{
    Begin(1);
    Edit(kAux2SetPt, [](pluginkit::CConfigImage& aux) { aux.SetByte(QStringLiteral("TrCoolGain"), 12); });
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kPid));
            // 3 degrees Fahrenheit are 3 / 1.8 = 1.67 K, shown as the whole number 2.
            EXPECT_EQ(On<QLineEdit>(sheet, kPid, IDC_PID_COOL_TR)->text(), "2");
            EXPECT_EQ(On<QLabel>(sheet, kPid, IDC_PID_COOL_UNIT)->text(), "DDC");
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        1);
    // The rounded display must not find its way back: 2 K would be 3.6 degrees Fahrenheit and no
    // longer the 3 that 12 stands for.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), QLatin1String(kAux2SetPt)).Byte("TrCoolGain"), 12);
}

TEST_F(Pages, Look)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, IDC_REHEAT, "Float Reheat");
        EXPECT_TRUE(sheet.SetActivePage(kWiring));
        // Moves an output to the pool, so that the picture shows a filled list and a free pin.
        On<QPushButton>(sheet, kWiring, 1009)->click();
        sheet.adjustSize();
        testsupport::screenshot(&sheet, "vav2-wiring");
        // Empties the pool again; otherwise leaving the page would bring up the question about
        // waiting outputs.
        On<QPushButton>(sheet, kWiring, 1028)->click();
        EXPECT_TRUE(sheet.SetActivePage(kMisc));
        sheet.adjustSize();
        testsupport::screenshot(&sheet, "vav2-misc");
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
}

} // namespace
