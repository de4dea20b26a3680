// The Control Parameters page of the shipped module's sheet: the checking order that puts a failure
// on the edit that breaks it, the Flow Tracking box's offset in place of the reheat flow, the metric
// flow unit converting the flows shown, the duct list filling and locking the area, what OK stores,
// help, the Select Unit dialog and the page's look.
#include "CSelectUnitDlg.h"
#include "ConfigurationRules.h"
#include "ControlParaValues.h"
#include "FlowboxSheet.h"
#include "Screenshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace flowbox;

// Zero-based positions in the sheet's tab order, as SetActivePage and GetPage take them. Control
// Parameters is the third of seven tabs, so 2, and PID the fifth, so 4. Inserting a tab ahead of
// them shifts these values.
enum Page { kConfiguration = 0, kControl = 2, kPid = 4 };

class ControlParaPage : public FlowboxSheetTest {
protected:
    // Finds an edit on the Control Parameters page whichever page is showing. The tests here
    // activate that page first, so the edits already reflect what was chosen on Configuration.
    static QLineEdit* Field(pluginkit::PropertySheet& sheet, int id) { return On<QLineEdit>(sheet, kControl, id); }
};

// Each case runs in a sheet of its own that ends with Cancel, so what one case types does not
// reach the next. The page check is set off by trying to leave for the PID page, without pressing
// OK.
TEST_F(ControlParaPage, AFailedCheckKeepsThePageOnTheEditThatBreaksTheOrder)
{
    // A null wallModule leaves the Configuration page alone. The typed pairs are entered in order
    // with no check in between, so only the final combination is judged. The limits in a message
    // can come from a neighbouring edit: with heating 24 and cooling 23 the upper limit quoted is
    // the 23 just typed, and with a low limit of 80 the high limit must start at 80.
    struct Case {
        int units;
        const char* wallModule; // chosen on the Configuration page first
        std::vector<std::pair<int, const char*>> typed;
        int failing;
        const char* message;
    } cases[] = {
        // Occupied heating above occupied cooling fails on the heating edit, not the cooling one.
        {1, nullptr, {{IDC_CP_OCC_HEAT, "24"}, {IDC_CP_OCC_COOL, "23"}}, IDC_CP_OCC_HEAT,
         "Occupied: Please enter a number between 19 and 23."},
        // An absolute knob in English: a high limit below the low one fails on the high limit, also
        // while the knob edits are disabled (no set point on the wall module).
        {0, "Sensor Setpoint", {{IDC_CP_KNOB_LOW, "80"}, {IDC_CP_KNOB_HIGH, "70"}}, IDC_CP_KNOB_HIGH,
         "High Lim: Please enter a number between 80 and 90."},
        {0, nullptr, {{IDC_CP_KNOB_LOW, "80"}, {IDC_CP_KNOB_HIGH, "70"}}, IDC_CP_KNOB_HIGH,
         "High Lim: Please enter a number between 80 and 90."},
        {1, nullptr, {{IDC_CP_STANDBY_FLOW, "300000"}}, IDC_CP_STANDBY_FLOW,
         "Standby: Please enter a number between 0 and 235922."},
    };
    for (const Case& c : cases) {
        // The message list is compared as a whole below, so the discard question from the previous
        // case has to go first.
        messages().clear();
        Show(
            [&](pluginkit::PropertySheet& sheet) {
                if (c.wallModule)
                    Choose(sheet, IDC_WALL_MODULE, c.wallModule);
                // The wall module is chosen before this page is activated, since the next check
                // expects its knob edits to follow that choice.
                EXPECT_TRUE(sheet.SetActivePage(kControl));
                // The knob edits are enabled just for the case that chose a wall module with a set
                // point. The typing that follows works either way, because setText also changes a
                // disabled edit.
                EXPECT_EQ(Field(sheet, IDC_CP_KNOB_LOW)->isEnabled(), c.wallModule != nullptr);
                for (const auto& [id, text] : c.typed)
                    Field(sheet, id)->setText(QLatin1String(text));
                // Leaving runs the page's check. A refusal shows as false here and as the
                // unchanged active page in the next check.
                EXPECT_FALSE(sheet.SetActivePage(kPid));
                EXPECT_EQ(sheet.GetActivePage(), sheet.GetPage(kControl));
                // A disabled widget cannot take the focus, so the focus is checked only where the
                // failing edit is enabled. The message is still expected in the disabled case.
                if (Field(sheet, c.failing)->isEnabled()) {
                    EXPECT_EQ(sheet.focusWidget(), Field(sheet, c.failing)) << c.failing;
                }
                // One message exactly: the check stops at the first edit that fails instead of
                // reporting each one.
                EXPECT_EQ(messages().texts(), QStringList{QLatin1String(c.message)});
                // The typed values count as changes, so Cancel asks whether to discard them. The
                // answer has to be set before the press, because the question comes up during it.
                messages().answer(platform::IDYES);
                Press(sheet, pluginkit::IDCANCEL_BUTTON);
                return sheet.result();
            },
            c.units);
    }
}

// Runs in English units, the fixture's default when Show gets no units argument. The flows are
// typed in CFM but stored in whole litres per second, so the expected words are converted and
// rounded.
TEST_F(ControlParaPage, AFlowTrackingBoxShowsTheOffsetAndOkStoresItsFlows)
{
    const int changed = Show([&](pluginkit::PropertySheet& sheet) {
        Choose(sheet, IDC_BOX, "Flow Tracking");
        EXPECT_TRUE(sheet.SetActivePage(kControl));
        QWidget* page = sheet.GetPage(kControl)->Window();
        EXPECT_EQ(On<QLabel>(sheet, kControl, IDC_CP_REHEAT_LABEL)->text(), "Flow Offset :");
        // isVisibleTo(page) asks whether the edit would show if the page did. It tells a
        // deliberately hidden edit from one that is invisible because a parent is.
        EXPECT_TRUE(Field(sheet, IDC_CP_FLOW_OFFSET)->isVisibleTo(page));
        EXPECT_TRUE(Field(sheet, IDC_CP_FLOW_OFFSET)->isEnabled());
        EXPECT_FALSE(Field(sheet, IDC_CP_REHEAT_FLOW)->isVisibleTo(page));
        EXPECT_FALSE(Field(sheet, IDC_CP_STANDBY_FLOW)->isEnabled());
        EXPECT_FALSE(Field(sheet, IDC_CP_OCC_COOL)->isEnabled()) << "a Flow Tracking box follows another's set points";
        EXPECT_FALSE(On<QCheckBox>(sheet, kControl, IDC_CP_ASIA_UNITS)->isEnabled()) << "English units";
        EXPECT_EQ(On<QLabel>(sheet, kControl, IDC_CP_FLOW_UNIT)->text(), "CFM");
        // A maximum below the (hidden) reheat flow of 301 CFM passes.
        Field(sheet, IDC_CP_MAX_FLOW)->setText("250");
        Field(sheet, IDC_CP_FLOW_OFFSET)->setText("-50");
        // Moving to PID makes the page check the 250 and the -50 before OK is pressed. The
        // messages are printed on failure, so a refusal names its edit.
        EXPECT_TRUE(sheet.SetActivePage(kPid)) << messages().texts().join('\n').toStdString();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
    EXPECT_EQ(changed, 1);
    // 250 CFM x 0.4719 = 117.98 l/s, rounded to 118.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "nciMaxFlow").Word("MaxFlow"), 118) << "250 CFM";
    // -50 CFM x 0.4719 = -23.6 l/s, rounded to -24. The word is read as signed because an offset
    // may be negative.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "nciAux1SetPt").SignedWord("TrackModeOffset"), -24) << "-50 CFM";
    // The hidden reheat flow keeps its stored 142 l/s, which is the 301 CFM that the new maximum
    // lies below. OK must not overwrite it just because its edit is out of sight.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "nciMaxFlowHeat").Word("MaxFlowReHeat"), 142) << "as stored";
}

// Toggles the flow unit to l/s and back and then tries it with a bad entry. The sheet is
// cancelled, so only the display is tested, not what is stored.
TEST_F(ControlParaPage, TheMetricFlowUnitConvertsTheFlowsShown)
{
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kControl));
            auto* box = On<QCheckBox>(sheet, kControl, IDC_CP_ASIA_UNITS);
            EXPECT_TRUE(box->isEnabled());
            EXPECT_FALSE(box->isChecked());
            // 472 l/s x 3.6 = 1699.2 m³/h, shown as 1700. The minimum below works the same way: 94
            // x 3.6 = 338.4, shown as 340.
            EXPECT_EQ(Field(sheet, IDC_CP_MAX_FLOW)->text(), "1700") << "472 l/s at the figures m3/h tells apart";
            EXPECT_EQ(Field(sheet, IDC_CP_MIN_FLOW)->text(), "340");
            EXPECT_EQ(On<QLabel>(sheet, kControl, IDC_CP_FLOW_UNIT)->text(), "m³/h");
            EXPECT_EQ(Field(sheet, IDC_CP_OCC_COOL)->text(), "23");
            // (55 - 32) x 5 / 9 = 12.78, so the knob limit is converted from Fahrenheit for
            // display.
            EXPECT_EQ(Field(sheet, IDC_CP_KNOB_LOW)->text(), "12.78") << "55 F";
            EXPECT_EQ(On<QLabel>(sheet, kControl, IDC_CP_KNOB_LOW_UNIT)->text(), "Deg C");
            box->click();
            // 1700 / 3.6 = 472.2 and 340 / 3.6 = 94.4, so the rounded m³/h figures still come back
            // to 472 and 94 l/s.
            EXPECT_EQ(Field(sheet, IDC_CP_MAX_FLOW)->text(), "472");
            EXPECT_EQ(Field(sheet, IDC_CP_MIN_FLOW)->text(), "94");
            // The unit label three ids further on must change as well, not just the first one
            // checked above.
            EXPECT_EQ(On<QLabel>(sheet, kControl, IDC_CP_FLOW_UNIT + 3)->text(), "l/s");
            box->click();
            EXPECT_EQ(Field(sheet, IDC_CP_MIN_FLOW)->text(), "340");
            // A refused entry converts nothing and leaves the box as the flows are shown.
            Field(sheet, IDC_CP_MIN_FLOW)->setText("5000");
            // 5000 is above the maximum of 1700 shown. Qt toggles a check box before it reports
            // the click, so after a refusal the box has to be set back or it would disagree with
            // the flows.
            box->click();
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(Field(sheet, IDC_CP_MAX_FLOW)->text(), "1700");
            // The 5000 is still in the edit as an unsaved change, so Cancel will ask.
            messages().answer(platform::IDYES);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        1);
}

// Goes through the duct list in metric units, stores a listed size, then opens a second sheet to
// see it restored from the images.
TEST_F(ControlParaPage, AChosenDuctSizeFillsAndLocksTheArea)
{
    const int changed = Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kControl));
            QComboBox* sizes = Combo(sheet, IDC_CP_DUCT_SIZE);
            // value() gives an empty string for an index past the end, so a short list fails the
            // comparison instead of crashing the test.
            EXPECT_EQ(Items(sizes).value(0), "CustomArea");
            EXPECT_EQ(Items(sizes).value(1), "Round 100 mm") << "the shipped metric sizes follow";
            EXPECT_EQ(sizes->currentText(), "CustomArea");
            EXPECT_TRUE(Field(sheet, IDC_CP_AREA)->isEnabled());
            EXPECT_EQ(On<QLabel>(sheet, kControl, IDC_CP_AREA_UNIT)->text(), "m²");
            Choose(sheet, IDC_CP_DUCT_SIZE, "Round 250 mm");
            // A circle 250 mm across has an area of pi x 0.125² = 0.0491 m², shown to three
            // decimals.
            EXPECT_EQ(Field(sheet, IDC_CP_AREA)->text(), "0.049");
            EXPECT_FALSE(Field(sheet, IDC_CP_AREA)->isEnabled());
            Choose(sheet, IDC_CP_DUCT_SIZE, "CustomArea");
            EXPECT_TRUE(Field(sheet, IDC_CP_AREA)->isEnabled());
            EXPECT_EQ(Field(sheet, IDC_CP_AREA)->text(), "0.049") << "the area stays, free to type";
            // The listed size is chosen again because the step before left CustomArea selected,
            // and the name stored by OK is checked further down.
            Choose(sheet, IDC_CP_DUCT_SIZE, "Round 250 mm");
            Press(sheet, pluginkit::IDHELP_BUTTON);
            Press(sheet, pluginkit::IDOK_BUTTON);
            return sheet.result();
        },
        1);
    EXPECT_EQ(changed, 1);
    // Fatal on purpose: last() must not be called on an empty list.
    ASSERT_FALSE(HelpCalls().isEmpty());
    EXPECT_TRUE(HelpCalls().last().endsWith("|Configuring Vireon 31 VAV II Control Parameter"));
    // The area is stored as a scaled integer: 0.049 x 5000 = 245.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "nciDuctArea").Word("DuctArea"), 245);
    // The size's name is stored next to the area, so that the page can select the entry again and
    // need not guess it from a rounded number.
    EXPECT_EQ(pluginkit::CConfigImage::FV(Vav(), "Vav2Miscellaneous").Text("DuctAreaName"), "Round 250 mm");
    // The page opens again on that size, the area locked.
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kControl));
            EXPECT_EQ(Combo(sheet, IDC_CP_DUCT_SIZE)->currentText(), "Round 250 mm");
            EXPECT_FALSE(Field(sheet, IDC_CP_AREA)->isEnabled());
            // No answer is prepared here, as nothing was changed in this second sheet.
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        1);
}

// The list starts at METRIC (1) and both cases move it to ENGLISH (0). Closing by the button
// answers 0. Ending the dialog any other way answers 1, so the moved selection is ignored.
TEST_F(ControlParaPage, SelectUnitAnswersTheListsChoiceOnlyWhenClosed)
{
    struct Case {
        bool close;
        int answer;
    } cases[] = {{true, 0}, {false, 1}};
    for (const Case& c : cases) {
        // Only installs the steps. They run later, when AskDuctFileUnit opens its modal dialog.
        Drive([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select Unit");
            // Controls are found by their numeric id written as text, which serves as the object
            // name.
            auto* units = dialog.findChild<QComboBox*>(QString::number(CSelectUnitDlg::IDC_UNITS));
            EXPECT_EQ(Items(units), QStringList({"ENGLISH", "METRIC"}));
            EXPECT_EQ(units->currentIndex(), 1);
            units->setCurrentIndex(0);
            // Ends the dialog with a result of 2 and without a click on its button.
            if (!c.close)
                return 2;
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        EXPECT_EQ(AskDuctFileUnit(nullptr), c.answer) << c.close;
        // The driver's steps hold a reference to this iteration's c, so the driver is removed
        // before the loop moves on.
        pluginkit::SetModalDriver({});
    }
}

TEST_F(ControlParaPage, Look)
{
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            EXPECT_TRUE(sheet.SetActivePage(kControl));
            // Fits the sheet to its contents first, so the picture does not depend on an earlier
            // size.
            sheet.adjustSize();
            testsupport::screenshot(&sheet, "vav2-control-parameters");
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
            return sheet.result();
        },
        1);
}

} // namespace
