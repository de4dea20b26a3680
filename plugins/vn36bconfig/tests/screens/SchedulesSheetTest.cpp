// The schedules sheet: its tree, the editor it shows for a selection, and the main dialog's button.
#include "CScheduleEditor.h"
#include "CVN36BConfigDlg.h"
#include "Help.h"
#include "SchedulesFixture.h"
#include "VN36BStrings.h"

namespace {

// Selecting an item in the tree decides which editor is visible and whether it holds a schedule: a
// root brings up its editor with the inputs off, a schedule loads its record. Most tests act
// through the opened sheet and compare the tree, the editor and the page's modified flag. Moving
// away with unstored edits raises a question, whose answer is set before the step that raises it.
// The last test starts from the main dialog instead and checks what is loaded while the sheet runs
// and released afterwards.
TEST_F(SchedulesTest, WithoutSchedulesTheRootsAreSortedAndNothingIsShown)
{
    Open();
    EXPECT_EQ(Roots(), QStringList({"Global Schedules", "Holiday Schedules", "Temporary Schedules", "Weekly Schedules"}));
    for (const QString& root : Roots())
        EXPECT_FALSE(Item(root)->isExpanded()) << root.toStdString();
    // No editor is chosen until something in the tree is clicked.
    EXPECT_EQ(Page().ShownEditor(), nullptr);
    for (const char* editor : {"223", "222", "224"})
        EXPECT_FALSE(sheet->findChild<QWidget*>(editor)->isVisible()) << editor;
    // There is no OK to store everything at the end: each editor stores with its own button, and
    // the sheet can only be closed.
    EXPECT_EQ(sheet->Button(pluginkit::IDOK_BUTTON), nullptr);
    EXPECT_EQ(sheet->Button(pluginkit::IDCANCEL_BUTTON)->text(), "Close");

    Click("Weekly Schedules");
    QWidget* weekly = sheet->findChild<QWidget*>("223");
    EXPECT_TRUE(weekly->isVisible());
    EXPECT_EQ(Page().ShownEditor(), weekly);
    EXPECT_FALSE(Control<QLineEdit>("223", "212")->isEnabled()) << "a root shows the editor with its inputs off";
    EXPECT_FALSE(Control<QWidget>("223", "1052")->isEnabled());
    EXPECT_EQ(Control<QPushButton>("223", "226")->text(), "Save");

    Click("Holiday Schedules");
    EXPECT_FALSE(weekly->isVisible());
    EXPECT_TRUE(sheet->findChild<QWidget*>("222")->isVisible());
    Click("Global Schedules");
    EXPECT_FALSE(sheet->findChild<QWidget*>("222")->isVisible());
    EXPECT_TRUE(sheet->findChild<QWidget*>("227")->isVisible());
    EXPECT_FALSE(Control<QLineEdit>("227", "216")->isEnabled());
}

TEST_F(SchedulesTest, SchedulesAreListedSortedAndLoadedByAClick)
{
    for (const char* name : {"Wb", "wa", "WC"}) {
        CWeeklyConfig weekly;
        weekly.szWeeklyConfigName = name;
        ASSERT_NE(Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1), 0);
    }
    Open();
    // Sorted without regard to case; by character code the order would be WC, Wb, wa.
    EXPECT_EQ(Children("Weekly Schedules"), QStringList({"wa", "Wb", "WC"}));
    // A root with schedules opens expanded, unlike the empty ones above, so its items can be
    // clicked at once.
    EXPECT_TRUE(Item("Weekly Schedules")->isExpanded());
    Click("Wb");
    EXPECT_EQ(Control<QLineEdit>("223", "212")->text(), "Wb");
    EXPECT_TRUE(Control<QLineEdit>("223", "212")->isEnabled());
    // A freshly loaded record has nothing to store; "Update" in place of "Save" tells that it
    // exists already.
    EXPECT_FALSE(Control<QPushButton>("223", "226")->isEnabled());
    EXPECT_EQ(Control<QPushButton>("223", "226")->text(), "Update");

    // The keyboard selects like the mouse.
    Tree()->setFocus();
    // Down from Wb reaches WC, the next in the sorted tree.
    QTest::keyClick(Tree(), Qt::Key_Down);
    EXPECT_EQ(Control<QLineEdit>("223", "212")->text(), "WC");
}

TEST_F(SchedulesTest, AnotherScheduleOverUnstoredEditsAsksFirst)
{
    for (const char* name : {"W1", "W2"}) {
        CWeeklyConfig weekly;
        weekly.szWeeklyConfigName = name;
        ASSERT_NE(Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1), 0);
    }
    Open();
    Click("W1");
    Type("223", "212", "W1x");
    EXPECT_EQ(Page().m_bModified, 1);
    // The answer has to be there before the click, which raises the question while it is handled.
    messages().answer(platform::IDNO);
    Click("W2");
    EXPECT_EQ(messages().texts(), QStringList{vn36b::LoadString(vn36b::IDS_DISCARD_CHANGES)});
    EXPECT_EQ(Control<QLineEdit>("223", "212")->text(), "W1x") << "No keeps the edits";
    EXPECT_EQ(Tree()->GetSelectedItem()->text(0), "W1") << "and the old selection";

    messages().answer(platform::IDYES);
    Click("W2");
    EXPECT_EQ(Control<QLineEdit>("223", "212")->text(), "W2");
    // Yes loads W2 but does not reset the flag, although W2 itself has no edits.
    EXPECT_EQ(Page().m_bModified, 1) << "stays until the next store";
}

TEST_F(SchedulesTest, LeavingThePageAndEscapeWithUnstoredEditsAsk)
{
    Open();
    Click("Weekly Schedules");
    // Starts a new schedule, which is enough to count as unstored: the Escape below asks although
    // nothing was typed.
    Press("223", "227");
    messages().answer(platform::IDNO);
    QTest::keyClick(Control<QLineEdit>("223", "212"), Qt::Key_Escape);
    EXPECT_FALSE(sheet->HasEnded()) << "No keeps the sheet";
    EXPECT_EQ(messages().count(), 1);
    // Set by hand so that the check of leaving the page does not rest on what the refused Escape
    // left behind.
    Page().m_bModified = 1;
    messages().answer(platform::IDNO);
    // False refuses the change of page, just as No kept the sheet open.
    EXPECT_FALSE(Page().OnKillActive());
    messages().answer(platform::IDYES);
    QTest::keyClick(Control<QLineEdit>("223", "212"), Qt::Key_Escape);
    EXPECT_TRUE(sheet->HasEnded());
}

TEST_F(SchedulesTest, HelpNamesTheShownEditorsTopic)
{
    Open();
    QStringList keywords;
    // The handler writes to a local list, so the previous one is kept and put back before the test
    // ends.
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString&, const QString& keyword) { keywords << keyword; });
    // Pressed with no editor shown, which gives the empty keyword.
    sheet->Button(pluginkit::IDHELP_BUTTON)->click();
    Click("Temporary Schedules");
    sheet->Button(pluginkit::IDHELP_BUTTON)->click();
    platform::setHelpHandler(previous);
    EXPECT_EQ(keywords, QStringList({"", "Configuring Vireon36B Temporary Schedules"}));
}

TEST_F(VN36BTest, SchedulesButtonRunsTheSheetAndReleasesTheSchedules)
{
    CWeeklyConfig weekly;
    weekly.szWeeklyConfigName = "W1";
    ASSERT_NE(Db().AddVN36BWeeklysInfo(context.m_lControllerIndex, &weekly, 1), 0);
    vn36b::CVN36BConfigDlg dialog(context);
    QString title;
    size_t weeklies = 0;
    // Set up before the click on 205, which does not return until the sheet has ended. Title and
    // count are taken while it is open, for the checks afterwards.
    Drive([&](QDialog& shown) {
        title = shown.windowTitle();
        weeklies = dialog.m_mapWeeklies.size();
        EXPECT_NE(context.m_pCurrentDlcSheet, nullptr) << "the schedule screens see the demand-limit data";
        // Close ends the sheet, and its result is handed back as the result of the modal run.
        static_cast<pluginkit::PropertySheet&>(shown).Button(pluginkit::IDCANCEL_BUTTON)->click();
        return shown.result();
    });
    dialog.findChild<QPushButton*>("205")->click();
    EXPECT_EQ(title, "Global Schedule Properties");
    EXPECT_EQ(weeklies, 1u);
    // The one weekly schedule seen during the run is gone again, so the collections live only as
    // long as the sheet.
    EXPECT_TRUE(dialog.m_mapWeeklies.empty());
    EXPECT_EQ(context.m_pCurrentDlcSheet, nullptr);
}

} // namespace
