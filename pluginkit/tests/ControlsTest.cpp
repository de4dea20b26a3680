#include "CCommandButton.h"
#include "CExactMatchComboBox.h"
#include "CFilledButton.h"
#include "ControlRegistry.h"
#include "CItemTipListBox.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CMsacal70.h"
#include "CSpinButtonCtrl.h"
#include "CTreeCtrl.h"
#include "CommonUtilities.h"
#include "ComboUtilities.h"
#include "DialogUnits.h"
#include "FieldRules.h"
#include "Help.h"
#include "MessageRecorder.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "StringTable.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace pluginkit;

TEST(ComboSelection, SelectsByTextFromAStartIndexRoundTheList)
{
    CComboBox combo;
    combo.addItems({"Pump 10", "Boiler", "pump 1", "Fan"});
    const struct {
        int startAfter;
        const char* text;
        int found;
    } cases[] = {{-1, "pump", 0}, {0, "PUMP", 2}, {2, "pump", 0}, {-1, "fa", 3}, {-1, "x", -1}, {7, "Boi", 1}};
    for (const auto& c : cases) {
        combo.setCurrentIndex(1);
        EXPECT_EQ(combo.SelectString(c.startAfter, c.text), c.found) << c.text << " after " << c.startAfter;
        EXPECT_EQ(combo.currentIndex(), c.found < 0 ? 1 : c.found) << "no match leaves the selection";
    }
    EXPECT_EQ(combo.FindStringExact(-1, "PUMP 1"), 2);
    CComboBox sorted;
    sorted.SetSorted(true);
    for (const char* name : {"Delta", "alpha", "Charlie", "bravo"})
        sorted.AddString(name);
    EXPECT_EQ(sorted.AddString("Bravo"), 2) << "after the equal item";
    QStringList items;
    for (int i = 0; i < sorted.count(); ++i)
        items << sorted.itemText(i);
    EXPECT_EQ(items, QStringList({"alpha", "bravo", "Bravo", "Charlie", "Delta"}));
}

TEST(ExactMatchComboBox, TheTwoNoMatchRules)
{
    for (auto rule : {CExactMatchComboBox::NoMatch::KeepSelection, CExactMatchComboBox::NoMatch::PrefixFallback}) {
        CExactMatchComboBox combo(rule);
        combo.addItems({"AHU_1_Supply", "AHU_1", "Boiler"});
        // A longer name earlier in the list that begins with the text: the equal item is chosen.
        EXPECT_EQ(combo.SelectString(-1, "ahu_1"), 1);
        combo.setCurrentIndex(2);
        const int noMatch = combo.SelectString(-1, "AHU");
        if (rule == CExactMatchComboBox::NoMatch::KeepSelection) {
            EXPECT_EQ(noMatch, -1);
            EXPECT_EQ(combo.currentIndex(), 2);
        } else {
            EXPECT_EQ(noMatch, 0);
            EXPECT_EQ(combo.currentIndex(), 0);
        }
    }
}

TEST(ExactMatchComboBox, NameListsRefuseASpaceWhileEmpty)
{
    CExactMatchComboBox combo(CExactMatchComboBox::NoMatch::PrefixFallback);
    combo.setEditable(true);
    QTest::keyClick(&combo, Qt::Key_Space);
    EXPECT_EQ(combo.currentText(), "");
    QTest::keyClicks(&combo, "a b");
    EXPECT_EQ(combo.currentText(), "a b");
    // The point lists take every key.
    CExactMatchComboBox points(CExactMatchComboBox::NoMatch::KeepSelection);
    points.setEditable(true);
    QTest::keyClick(&points, Qt::Key_Space);
    EXPECT_EQ(points.currentText(), " ");
    combo.SetMessageSuppressed(true);
    EXPECT_TRUE(combo.IsMessageSuppressed());
}

TEST(TypedName, RenamesTheCurrentEntryOrShowsItsNameAgain)
{
    struct Case {
        const char* typed;
        bool quiet;
        TypedName::Outcome outcome;
        int other;
        const char* name; // the current entry's name after the step, as its item and the edit show it
        int messages;
    };
    const Case cases[] = {
        {"", false, TypedName::Kept, -1, "AHU_2", 0},
        {"  AHU_2 ", false, TypedName::Kept, -1, "AHU_2", 0},
        {"AHU_3", false, TypedName::Other, 2, "AHU_2", 0},
        {"AHU:2", false, TypedName::Refused, -1, "AHU_2", 1},
        {"AHU:2", true, TypedName::Refused, -1, "AHU_2", 0},
        {" FAN_2 ", false, TypedName::Renamed, -1, "FAN_2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::MessageRecorder boxes;
        QComboBox list;
        list.setEditable(true);
        list.addItems({"AHU_1", "AHU_2", "AHU_3"});
        list.setCurrentIndex(1);
        QString name = "AHU_2";
        const QStringList names = {"AHU_1", name, "AHU_3"};
        list.lineEdit()->setText(c.typed);
        const auto refusalOf = [](const QString& text) {
            return text.contains(':') ? QString("A name holds no ':'.") : QString();
        };
        const TypedName typed =
            CommitTypedName(&list, 1, name, 3, [&](int i) { return names[i]; }, refusalOf, c.quiet);
        EXPECT_EQ(typed.outcome, c.outcome);
        EXPECT_EQ(typed.other, c.other);
        EXPECT_EQ(boxes.count(), c.messages);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(list.itemText(1), c.name);
        if (c.outcome != TypedName::Other) {
            EXPECT_EQ(list.currentIndex(), 1);
            EXPECT_EQ(list.lineEdit()->text(), c.name);
        }
    }
}

TEST(ListBox, SearchesSortsAndTellsTheUsersSelections)
{
    CListBox list;
    list.SetSorted(true);
    for (const char* name : {"Zone 2", "zone 10", "Attic"})
        list.AddString(name);
    EXPECT_EQ(list.GetText(0), "Attic");
    EXPECT_EQ(list.FindStringExact(-1, "ZONE 2"), 2);
    EXPECT_EQ(list.SelectString(1, "zone"), 2);
    list.SetItemData(1, 77);
    EXPECT_EQ(list.GetItemData(1), 77);
    int userChanges = 0;
    QObject::connect(&list, &CListBox::UserSelectionChanged, [&] { ++userChanges; });
    list.SetCurSel(0);
    EXPECT_EQ(userChanges, 0);
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(userChanges, 1);
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST(ListCtrl, ItemChangingMayBeRefused)
{
    CListCtrl list;
    list.InsertColumn(0, "Assigned Loop Name", 200);
    list.InsertColumn(1, "Assigned Location", 200);
    list.SetFullRowSelect(true);
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, QString("Loop %1").arg(i));
        list.SetItemText(i, 1, QString("Input %1").arg(i));
    }
    EXPECT_EQ(list.headerItem()->text(1), "Assigned Location");
    QList<std::pair<int, int>> asked;
    bool allow = true;
    list.OnItemChanging = [&](int from, int to) {
        asked.append({from, to});
        return allow;
    };
    QList<std::pair<int, bool>> changed;
    QObject::connect(&list, &CListCtrl::ItemChanged, [&](int row, bool byUser) { changed.append({row, byUser}); });
    EXPECT_TRUE(list.SetCurrentRow(0));
    allow = false;
    EXPECT_FALSE(list.SetCurrentRow(2));
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(1)).center());
    EXPECT_EQ(list.GetCurrentRow(), 0);
    allow = true;
    // Late enough not to make a double click of the two.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(1)).center(), 1000);
    EXPECT_EQ(list.GetCurrentRow(), 1);
    EXPECT_EQ(list.GetNextSelectedItem(-1), 1);
    EXPECT_EQ(asked, (QList<std::pair<int, int>>{{-1, 0}, {0, 2}, {0, 1}, {0, 1}}));
    EXPECT_EQ(changed, (QList<std::pair<int, bool>>{{0, false}, {1, true}}));
}

TEST(ListCtrl, ColumnsWidenToTheirTextsAndNeverNarrow)
{
    CListCtrl list;
    list.InsertColumn(0, QStringLiteral("Device Name"), 100);
    list.InsertColumn(1, QStringLiteral("Controller Type"), 100);
    list.InsertColumn(2, QStringLiteral("Status"), 100);
    list.InsertItem(0, QStringLiteral("AHU_1"));
    list.SetItemText(0, 1, QStringLiteral("VN36A Building Manager with a long type name"));
    list.SetItemText(0, 2, QStringLiteral("Not Commissioned and a long status text"));
    list.FitColumnsToContents();
    EXPECT_EQ(list.columnWidth(0), 100);
    // At its least width the list shows every text whole and needs no scrolling.
    list.show();
    list.resize(list.minimumWidth(), 200);
    QCoreApplication::processEvents();
    const QFontMetrics metrics = list.fontMetrics();
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(list.columnWidth(c), metrics.horizontalAdvance(list.GetItemText(0, c))) << c;
    EXPECT_GE(list.viewport()->width(), list.header()->length());
}

TEST(TreeCtrl, SortedInsertsDataAndSelectionsByWhom)
{
    CTreeCtrl tree;
    tree.SetCheckBoxes(true);
    QTreeWidgetItem* root = tree.InsertItem("Global Schedules");
    for (const char* name : {"office", "Lobby", "Hall"})
        tree.InsertItem(name, -1, -1, root, CTreeCtrl::InsertAt::Sorted);
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i)
        names << root->child(i)->text(0);
    EXPECT_EQ(names, QStringList({"Hall", "Lobby", "office"}));
    tree.SetItemData(root->child(1), 12);
    EXPECT_EQ(tree.GetItemData(root->child(1)), 12);
    QList<int> actions;
    QObject::connect(&tree, &CTreeCtrl::SelChanged,
                     [&](QTreeWidgetItem*, QTreeWidgetItem*, int action) { actions << action; });
    tree.SelectItem(root);
    tree.expandAll();
    tree.show();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(root->child(2)).center());
    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_EQ(actions, QList<int>({CTreeCtrl::ByProgram, CTreeCtrl::ByMouse, CTreeCtrl::ByKeyboard}));
    tree.SetCheck(root->child(0), true);
    EXPECT_TRUE(tree.GetCheck(root->child(0)));
    EXPECT_FALSE(tree.GetCheck(root->child(1)));
}

TEST(SpinButtonCtrl, StepsTheBuddyWithinItsRange)
{
    QLineEdit buddy;
    CSpinButtonCtrl spin;
    spin.SetBuddy(&buddy);
    spin.SetRange(0, 10);
    spin.SetPos(9);
    EXPECT_TRUE(spin.Step(true));
    EXPECT_FALSE(spin.Step(true)) << "at the upper end";
    EXPECT_EQ(buddy.text(), "10");
    // A reversed range: the up arrow counts down.
    spin.SetRange(60, -60);
    spin.SetPos(0);
    spin.Step(true);
    EXPECT_EQ(spin.GetPos(), -1);
    // Acceleration after holding, and a refused step.
    spin.SetAccel({{0, 1}, {2, 5}});
    spin.Step(false, 2500);
    EXPECT_EQ(spin.GetPos(), 4);
    QList<int> deltas;
    spin.OnDeltaPos = [&](int, int delta) {
        deltas << delta;
        return false;
    };
    EXPECT_FALSE(spin.Step(false));
    EXPECT_EQ(spin.GetPos(), 4);
    EXPECT_EQ(deltas, QList<int>({1}));
    // The buddy's own number counts, and the arrow keys step it.
    spin.OnDeltaPos = nullptr;
    buddy.setText("30");
    QTest::keyClick(&buddy, Qt::Key_Down);
    EXPECT_EQ(buddy.text(), "31");
}

// A buddy that takes typing: digits only (a minus only where the range goes below 0), and a typed
// number outside the range told for its field and kept as typed; a number stepped is not checked.
TEST(SpinButtonCtrl, ATypingBuddyTakesDigitsAndATypedNumberOutOfRangeIsTold)
{
    QLineEdit buddy;
    buddy.setReadOnly(true);
    CSpinButtonCtrl spin;
    spin.SetBuddy(&buddy);
    spin.SetRange(0, 255);
    spin.TakeTyping();
    EXPECT_FALSE(buddy.isReadOnly());
    buddy.selectAll();
    QTest::keyClicks(&buddy, "-2x70");
    EXPECT_EQ(buddy.text(), "270");
    // What it left out is told, a digit past the range's too.
    QTest::keyClicks(&buddy, "x");
    EXPECT_EQ(QToolTip::text(), "This field takes a whole number only; \"x\" was left out.");
    QTest::keyClicks(&buddy, "5");
    EXPECT_EQ(buddy.text(), "270");
    EXPECT_EQ(QToolTip::text(), "This field holds at most 3 characters; \"5\" was left out.");
    testsupport::messages().clear();
    EXPECT_FALSE(spin.HoldsNumberOrTell());
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Please enter an integer between 0 and 255."});
    EXPECT_EQ(buddy.text(), "270") << "never put back";
    QTest::keyClick(&buddy, Qt::Key_Backspace);
    EXPECT_TRUE(spin.HoldsNumberOrTell());
    EXPECT_EQ(spin.GetPos(), 27);
    spin.SetPos(0);
    spin.Step(true);
    EXPECT_TRUE(spin.HoldsNumberOrTell());

    QLineEdit signedBuddy;
    CSpinButtonCtrl offset;
    offset.SetBuddy(&signedBuddy);
    offset.SetRange(-60, 60);
    offset.TakeTyping();
    signedBuddy.clear();
    QTest::keyClicks(&signedBuddy, "-5");
    EXPECT_EQ(signedBuddy.text(), "-5");
    EXPECT_EQ(offset.GetPos(), -5);
}

TEST(CommandButton, NamedInItsRowAndNeverTheDefault)
{
    QWidget dialog;
    auto* row = new QHBoxLayout(&dialog);
    QPushButton* set = pluginkit::AddCommandButton(&dialog, row, "Set", 2214);
    EXPECT_EQ(dialog.findChild<QPushButton*>("2214"), set);
    EXPECT_EQ(set->text(), "Set");
    EXPECT_FALSE(set->autoDefault());
    EXPECT_EQ(row->indexOf(set), 0);
}

// The forms command button made by its class id: caption, colours and enabled state as its host sets
// them, and a click told as Click.
TEST(HostedCommandButton, MadeByClassIdTakesItsPropertiesAndTellsClicks)
{
    QWidget dialog;
    auto* button = qobject_cast<pluginkit::CCommandButton*>(
        platform::createControl(QString::fromLatin1(pluginkit::CommandButtonClassId).toLower(), &dialog));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), &dialog);
    EXPECT_FALSE(button->autoDefault()) << "Enter in the page does not press a block";
    button->SetCaption("ACDO1");
    EXPECT_EQ(button->GetCaption(), "ACDO1");
    EXPECT_EQ(button->GetBackColor(), pluginkit::kButtonFaceColour);
    button->SetBackColor(pluginkit::OleColour(255, 255, 255));
    EXPECT_EQ(button->GetBackColor(), 0x00FFFFFFu);
    EXPECT_TRUE(button->styleSheet().contains("rgb(255, 255, 255)"));
    button->SetBackColor(pluginkit::kButtonFaceColour);
    EXPECT_TRUE(button->styleSheet().isEmpty()) << "a system colour is the desktop's own";
    int clicks = 0;
    QObject::connect(button, &pluginkit::CCommandButton::Click, [&] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    button->SetEnabled(false);
    EXPECT_FALSE(button->GetEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// A filled button is a black rectangle that a left click or double-click does not press while it is
// read-only.
TEST(FilledButton, BlackAndDeafToTheMouseWhileReadOnly)
{
    pluginkit::CFilledButton button;
    button.setText("hidden");
    button.resize(24, 8);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    EXPECT_TRUE(button.IsReadOnly());
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseDClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    const QImage drawn = button.grab().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(12, 4), QPoint(23, 7)})
        EXPECT_EQ(drawn.pixelColor(at * drawn.devicePixelRatio()), QColor(Qt::black)) << at.x() << "," << at.y();
    button.SetReadOnly(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(ScreenChecks, ListedTextsAndWholeNumbersInRange)
{
    QComboBox combo;
    combo.addItems({"ON", "OFF"});
    pluginkit::SelectText(&combo, "OFF");
    EXPECT_EQ(combo.currentIndex(), 1);
    pluginkit::SelectText(&combo, "AUTO");
    EXPECT_EQ(combo.currentIndex(), 1) << "a text the list lacks changes nothing";

    QWidget screen;
    auto* first = new QLineEdit(&screen);
    auto* second = new QLineEdit(&screen);
    const struct {
        const char *first, *second;
        bool holds;
    } cases[] = {{"0", "100", true}, {"101", "5", false}, {"5", "-1", false}, {"5", "x", false}, {"", "5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        first->setText(c.first);
        second->setText(c.second);
        testsupport::messages().clear();
        EXPECT_EQ(pluginkit::HoldWholeNumbers({first, second}, 0, 100), c.holds);
        EXPECT_EQ(testsupport::messages().texts(),
                  c.holds ? QStringList() : QStringList{"Please enter an integer between 0 and 100."});
    }
}

TEST(Calendar, DayMonthYearAndNoDate)
{
    CMsacal70 calendar;
    QList<int> months;
    QObject::connect(&calendar, &CMsacal70::MonthChanged, [&](short month, short) { months << month; });
    calendar.SetDate(31, 12, 2096);
    EXPECT_EQ(calendar.GetDay(), 31);
    EXPECT_EQ(calendar.GetMonth(), 12);
    EXPECT_EQ(calendar.GetYear(), 2096);
    EXPECT_EQ(calendar.Calendar()->selectedDate(), QDate(2096, 12, 31));
    calendar.SetMonth(2);
    EXPECT_EQ(calendar.GetDay(), 29) << "the last day of a shorter month";
    calendar.SetDay(0);
    EXPECT_FALSE(calendar.HasDate());
    EXPECT_EQ(calendar.GetMonth(), 0);
    EXPECT_FALSE(months.isEmpty());
    EXPECT_EQ(months.last(), 2);
}

TEST(ComboUtilities, FillsFromTheStringTable)
{
    const platform::StringTable strings{{1, "Analog"}, {2, "ANALOG"}, {3, "Digital"}};
    QWidget dialog;
    auto* combo = new QComboBox(&dialog);
    combo->setObjectName("210");
    combo->addItem("old");
    EXPECT_EQ(FillComboFromStringIds(strings, &dialog, 210, {1, 2, 3, 0}), 1);
    EXPECT_EQ(combo->count(), 2) << "letter case ignored: the second text is the first";
    EXPECT_EQ(AddStringIdsToCombo(strings, &dialog, 210, {2, 0}, Qt::CaseSensitive), 1);
    EXPECT_EQ(combo->count(), 3) << "the main program compares with case";
    EXPECT_EQ(RemoveStringIdsFromCombo(strings, &dialog, 210, {3, 0}), 1);
    EXPECT_EQ(combo->itemText(1), "ANALOG");
    EXPECT_EQ(FillComboFromStringIds(strings, &dialog, 999, {1, 0}), 0);
    EXPECT_EQ(FillComboFromStringIds(strings, nullptr, 210, {1, 0}), 0);
    EXPECT_EQ(ClearCombo(&dialog, 210), 1);
    EXPECT_EQ(combo->count(), 0);
}

TEST(PluginHelp, HelpFileLiesBesideTheDatabaseLibrary)
{
    EXPECT_EQ(platform::GetInstallDirectory(), testsupport::binDirectory());
    EXPECT_EQ(HelpFilePath(), testsupport::binDirectory() + "/Lumetra.hlp");
    QStringList calls;
    platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString& file, const QString& keyword) { calls << file << keyword; });
    ShowHelp("Configuring FCU2 Outputs");
    platform::setHelpHandler(previous);
    EXPECT_EQ(calls, QStringList({HelpFilePath(), "Configuring FCU2 Outputs"}));
}

TEST(DialogUnits, FollowTheFont)
{
    QFont font;
    const QSize base = DialogBaseUnits(font);
    const QRect pixels = DialogUnitsToPixels(font, QRect(4, 8, 400, 80));
    EXPECT_EQ(pixels, QRect(base.width(), base.height(), 100 * base.width(), 10 * base.height()));
    font.setPointSize(font.pointSize() * 2);
    EXPECT_GT(DialogBaseUnits(font).width(), base.width());
}

TEST(ItemTipListBox, TipShowsCutOffItemsOnly)
{
    CItemTipListBox list;
    list.resize(120, 100);
    list.addItem("Fan");
    list.addItem("A text far too wide for this narrow list box");
    list.show();
    list.SetScreenWidth(2000);
    list.AdjustTip(0);
    EXPECT_FALSE(list.TipVisible()) << "the item fits";
    list.AdjustTip(1);
    ASSERT_TRUE(list.TipVisible());
    QRect ideal;
    ASSERT_EQ(list.GetIdealItemRect(1, ideal), 0);
    EXPECT_GT(ideal.width(), list.viewport()->width());
    EXPECT_EQ(list.TipWindow()->Item(), 1);
    list.addItem("Pump"); // any change of the content hides the tip
    EXPECT_FALSE(list.TipVisible());
    list.SetOwnerDrawn(true);
    list.AdjustTip(1);
    EXPECT_FALSE(list.TipVisible()) << "owner-drawn lists show no tip";
}

TEST(WideTextTip, ATextTheBoxCannotShowWholeIsItsTip)
{
    QComboBox combo;
    combo.addItem(QString(100, QLatin1Char('W')));
    combo.addItem(QStringLiteral("Fan"));
    combo.resize(200, combo.sizeHint().height());
    EXPECT_EQ(pluginkit::WideTextTip(combo), QString(80, QLatin1Char('W'))) << "at most 80 characters";
    combo.setCurrentIndex(1);
    EXPECT_EQ(pluginkit::WideTextTip(combo), QString()) << "a text that fits";
}
