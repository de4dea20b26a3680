// The shipped module loaded by name as the host loads it: the sheet's seven pages, the changed flag,
// the question before changes are thrown away, the Configuration page's rules on its controls, a
// leaving check that keeps the sheet open and stores nothing, help and the documentation export.
#include "CVAV2Configuration.h"
#include "FlowboxSheet.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PropertySheet.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

namespace {

using namespace flowbox;

// Compared letter for letter, closing punctuation included, so any rewording of the question has
// to be made here too.
const char* const kDiscard =
    "Closing the property sheet will cause all the changes to be discarded. Do you want to proceed ?.";

using Exports = FlowboxSheetTest;

// Visits each page and cancels. Merely showing a page must not mark the sheet as changed, write to
// the images or raise a question.
TEST_F(Exports, CancelWithNothingChangedLeavesTheFlagAndTheImages)
{
    // Taken before the sheet opens, to compare with the images after Cancel.
    const QString config = FV(fv::Config), io = FV(fv::IoSelect);
    QStringList tabs;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Configuration Screen For VAV_001");
        for (int i = 0; i < sheet.TabControl()->count(); ++i)
            tabs << sheet.TabControl()->tabText(i);
        // Runs backwards so that it ends on the Configuration page, whose controls are read next.
        // Each step also passes the check of the page being left.
        for (int i = sheet.GetPageCount() - 1; i >= 0; --i)
            EXPECT_TRUE(sheet.SetActivePage(i));
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "showing a page is no change";
        EXPECT_EQ(Combo(sheet, IDC_MODEL)->currentText(), "Standard/OEM");
        EXPECT_EQ(Combo(sheet, IDC_FAN)->currentText(), "Serial Fan");
        EXPECT_EQ(sheet.findChild<QLineEdit*>("1014")->text(), "25.6");
        EXPECT_FALSE(sheet.findChild<QCheckBox*>("1091")->isVisible());
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    // A cancelled sheet reports -5 and one closed with stored changes reports 1.
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(tabs, QStringList({"Configuration", "Input", "Control Parameters", "Flow Pickup Table", "PID",
                                 "Misc Parameters", "Wiring"}));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(FV(fv::Config), config);
    EXPECT_EQ(FV(fv::IoSelect), io);
}

// In the output selection each pair of hex digits is one output: 00 01 the damper, 02 03 the
// floating valve, ff an unused output, 0e the fan, then two more unused.
TEST_F(Exports, AChangeAndOkStoresTheSummaryAndSetsTheFlag)
{
    QStringList asked;
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, IDC_REHEAT, "Float Reheat");
        EXPECT_TRUE(sheet.IsApplyEnabled());
        // Choosing the reheat type has to enable the motor time edit before 150 can sensibly be
        // entered there.
        EXPECT_TRUE(sheet.findChild<QLineEdit*>("1008")->isEnabled()) << "a floating reheat has a motor time";
        sheet.findChild<QLineEdit*>("1008")->setText("150");
        // Cancel now asks; No keeps the sheet.
        messages().answer(platform::IDNO);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        // Copied now, so that the check after the sheet closes covers only what Cancel asked.
        asked = messages().texts();
        EXPECT_FALSE(sheet.HasEnded());
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(asked, QStringList{kDiscard});
    EXPECT_EQ(changed, 1);
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(Vav(), fv::Config);
    EXPECT_EQ(config.Byte("ReHeatType"), 6);
    // The motor time is stored in whole seconds, so 150 goes in unscaled.
    EXPECT_EQ(config.Word("uiHeatMtrTimeS0"), 150);
    EXPECT_EQ(config.Bits("FiftySixtyHz"), 1) << "line frequency 0, 50 Hz";
    // The valve pair where the reheat stages were, the fan kept on its pin.
    EXPECT_EQ(FV(fv::IoSelect).left(16), "00010203ff0effff");
}

// The counterpart of the test before: Yes to the question ends the sheet and the stored image
// stays as it was.
TEST_F(Exports, CancelAfterAChangeDiscardsIt)
{
    const QString config = FV(fv::Config);
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, IDC_MORNING_WARMUP, "CZSTerminalLoad");
        // Must be set before the press, as the question is asked within it.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, -5);
    EXPECT_EQ(FV(fv::Config), config);
}

// The steps build on each other in a single sheet, so their order matters: each rule starts from
// what the previous one left on the controls.
TEST_F(Exports, TheSelectionRulesOnTheControls)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        // Pressure Dependent with a dual-duct box.
        Choose(sheet, IDC_PRESSURE, "Pressure Dependent");
        Choose(sheet, IDC_BOX, "Dual Duct");
        // This combination leaves one possible reheat type, so the list shrinks to it and is
        // disabled. Flow and fan are likewise fixed to a single value.
        EXPECT_EQ(Items(Combo(sheet, IDC_REHEAT)), QStringList{"Float Hotduct Pressure Dependent"});
        EXPECT_FALSE(Combo(sheet, IDC_REHEAT)->isEnabled());
        EXPECT_EQ(Combo(sheet, IDC_FLOW)->currentText(), "Flow Normal");
        EXPECT_FALSE(Combo(sheet, IDC_FLOW)->isEnabled());
        EXPECT_EQ(Combo(sheet, IDC_FAN)->currentText(), "No Fan");
        EXPECT_FALSE(Combo(sheet, IDC_FAN)->isEnabled());
        // Back to a single duct; a Smart Actuator has no pins for three stages beside a serial fan.
        Choose(sheet, IDC_BOX, "Single Duct");
        // The dual-duct box forced the fan to No Fan, so it has to be chosen again to take up its
        // output.
        Choose(sheet, IDC_FAN, "Serial Fan");
        Choose(sheet, IDC_MODEL, "Smart Actuator");
        // The serial fan alone still fits a Smart Actuator. Only the three reheat stages chosen
        // next ask for too many outputs.
        EXPECT_EQ(messages().count(), 0);
        Choose(sheet, IDC_REHEAT, "Three Stage Reheat");
        EXPECT_EQ(messages().texts(),
                  QStringList{"No more pins are available for this selection. To allow this selection either you "
                              "have to change the controller type or other output configuration."});
        // The refused choice is not kept: reheat falls back to none, which needs no output.
        EXPECT_EQ(Combo(sheet, IDC_REHEAT)->currentText(), "No Reheat");
        messages().clear();
        // The LCD wall module on a Standard/OEM box: OK keeps the sheet.
        Choose(sheet, IDC_MODEL, "Standard/OEM");
        Choose(sheet, IDC_WALL_MODULE, "LCD Wall Module");
        // The conflict between wall module and model is not reported when the choice is made but
        // when OK runs the check.
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(messages().texts(), QStringList{"LCD Wall Module is supported only by devices of type Smart Actuator."});
        // Help opens the page's keyword.
        Press(sheet, pluginkit::IDHELP_BUTTON);
        // The refused OK left the changes pending, so Cancel asks again.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|Configuring Vireon 31 VAV II Configuration")) << HelpCalls().last().toStdString();
    EXPECT_EQ(Model(), 3) << "nothing stored";
}

// Presses OK three times: first with a bad pulse range, then with only a bad damper time, last
// with everything in range.
TEST_F(Exports, ARangeTheEditRefusesKeepsThePage)
{
    const QString config = FV(fv::Config);
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, IDC_FAN, "Parallel PWM Control");
        sheet.findChild<QLineEdit*>("1014")->setText("10.0");
        sheet.findChild<QLineEdit*>("1015")->setText("0.5");
        sheet.findChild<QLineEdit*>("1016")->setText("12.0");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded()) << "full above the period";
        // One message, so checking stops at the first bad edit: a full signal of 12.0 s cannot fit
        // in a period of 10.0 s.
        EXPECT_EQ(messages().count(), 1);
        sheet.findChild<QLineEdit*>("1071")->setText("700");
        // Puts the pulse range right, so that the 700 is the only thing left to refuse.
        sheet.findChild<QLineEdit*>("1016")->setText("9.5");
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet.HasEnded()) << "a damper time above 600";
        // 600 itself is accepted, as the limit is inclusive.
        sheet.findChild<QLineEdit*>("1071")->setText("600");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    const pluginkit::CConfigImage stored = pluginkit::CConfigImage::FV(Vav(), fv::Config);
    EXPECT_EQ(stored.Word("uiDamperMtrTimeS0"), 600);
    // Pulse times are stored in sixteenths of a second: 10.0 x 16 = 160, 0.5 x 16 = 8 and 9.5 x 16
    // = 152.
    EXPECT_EQ(stored.SignedWord("siPwmPeriodS4"), 160);
    EXPECT_EQ(stored.SignedWord("siPwm0pcntS4"), 8);
    EXPECT_EQ(stored.SignedWord("siPwm100pcntS4"), 152);
}

// Calls the export directly, with no sheet. The module writes to a C stream that the test opens
// and closes.
TEST_F(Exports, TheDocumentationExportWritesTheSections)
{
    pluginkit::CallEntry entry;
    pluginkit::PluginCall call("Flowbox");
    ASSERT_TRUE(call.Load());
    // The name is resolved at run time, so a missing export gives a null pointer, caught before
    // the call.
    auto document = call.Resolve<DocumentControllerFn>(pluginexports::DocumentController);
    ASSERT_NE(document, nullptr);
    const QString path = m_dir.file("vav.txt");
    // encodeName turns the Qt path into the bytes that the C library expects for a file name.
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(file, nullptr);
    document(Vav(), 1, file);
    // Closing flushes the buffered text. Reading the file before this could find it incomplete.
    std::fclose(file);
    QFile read(path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray text = read.readAll();
    EXPECT_TRUE(text.contains("Configuration report for :VAV_001"));
    // The closing line of the section shows that the report did not break off after its title.
    EXPECT_TRUE(text.contains("End of the Configuration Page Summary"));
}

TEST_F(Exports, Look)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        sheet.adjustSize();
        testsupport::screenshot(&sheet, "vav2-configuration");
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        return sheet.result();
    });
    // Resizing and capturing are no changes, so Cancel asked nothing.
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
