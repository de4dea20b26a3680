// The Groups and Assign Points pages through the shipped module: the controller tree, groups and
// their objects made on the page and saved by OK, the schedule question of Apply, the points of an
// object, and the "Warning" report after the save.
#include "core/KeypaneFixture.h"

#include "CAssignNV.h"
#include "CComboBox.h"
#include "CItemTipListBox.h"
#include "CKeypaneContext.h"
#include "CTreeCtrl.h"
#include "KeypaneBindings.h"
#include "NameTables.h"
#include "OwnedText.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace keypane2;

namespace {


// Drives the real configuration sheet, with a VN36A, a VN36C and an M5100 beside the Keypane. A
// test hands its steps to Show, which runs them while the sheet is up. The steps find controls by
// number, work them as a user would and end the sheet with OK or Cancel. Afterwards the test reads
// the stored records, or opens a second sheet, to see what was kept. Message boxes are answered
// from messages(), and the titles of other dialogs gather in m_dialogs.
class GroupsPage : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        ASSERT_NE(Add("VN36A_1", ctype::VN36A, 5), nullptr);
        ASSERT_NE(Add("VN36C_1", ctype::VN36C, 6), nullptr);
        ASSERT_NE(Add("M5100_1", ctype::M5100, 7), nullptr);
        nametables::ObjectNameTable names(Db(), Record("VN36C_1"));
        ASSERT_TRUE(names.SetName(nametables::Loop::Control, 1, "AHU_Supply"));
        ASSERT_TRUE(names.Store());
        // Gives VN36C_1 one configured loop, which the tree offers under the name stored above.
        // VN36A_1 is left without one and serves as the opposite case.
        EditStored(Record("VN36C_1"), pluginkit::ImageKind::FV, "Flexible_Loop_Config1", [](auto& image) {
            image.SetBits("Type", 1);
            image.SetByte("DO_Index5", 3);
        });
    }
    // The sheet, and each dialog it runs (the "Warning" report), worked by the steps.
    int Show(const std::function<void(pluginkit::PropertySheet&)>& steps,
             const std::function<void(QDialog&)>& other = {})
    {
        // The callback runs for the sheet and again for any dialog opened from it, so a "Warning"
        // raised by OK arrives here while the sheet's own steps are still running.
        return ShowConfigurationThroughModule(QStringLiteral("Keypane2"), plugintest::HostEntry(Keypane()),
                                              [&](QDialog& shown) {
                                                  if (auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown)) {
                                                      steps(*sheet);
                                                      // The result is whatever the steps left, so they
                                                      // have to close the sheet themselves.
                                                      return sheet->result();
                                                  }
                                                  // Kept past the call, which frees the module and its texts.
                                                  m_dialogs << platform::ownedCopy(shown.windowTitle());
                                                  if (other)
                                                      other(shown);
                                                  // Dialogs other than the sheet report 1 whatever was
                                                  // clicked in them. A test that cares about the
                                                  // clicks checks their effect instead.
                                                  return 1;
                                              });
    }
    // For the sheet's own buttons, OK, Cancel and Apply. Buttons on a page go through Click.
    static void Press(pluginkit::PropertySheet& sheet, int id) { sheet.Button(id)->click(); }
    // A control's object name is its number in digits, and the type must match too. A miss is
    // recorded with the number and null is returned, so callers must ask for a number and type
    // that the page has.
    template <class T> static T* On(pluginkit::PropertySheet& sheet, int page, int id)
    {
        T* control = sheet.GetPage(page)->Window()->findChild<T*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    // Qt ignores click() on a disabled button, so a step that depends on this click also depends
    // on the button being enabled.
    static void Click(pluginkit::PropertySheet& sheet, int page, int id) { On<QPushButton>(sheet, page, id)->click(); }
    static QStringList Texts(pluginkit::CListBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->GetCount(); ++i)
            texts << list->GetText(i);
        return texts;
    }
    // Follows the texts down from the tree's single root, which is not part of the path:
    // {"VN36C_1", "AHU_Supply"} goes from the root to the controller to its loop. An empty path
    // gives the root, a text that is not found gives null, and of equal texts the last one wins.
    static QTreeWidgetItem* Item(pluginkit::CTreeCtrl* tree, const QStringList& path)
    {
        QTreeWidgetItem* item = tree->topLevelItem(0);
        for (const QString& text : path) {
            QTreeWidgetItem* child = nullptr;
            // Once a step has failed, item is null and the remaining texts are passed over without
            // touching it.
            for (int i = 0; item && i < item->childCount(); ++i)
                if (item->child(i)->text(0) == text)
                    child = item->child(i);
            item = child;
        }
        return item;
    }
    // A null item gives an empty list, so a failed lookup shows up as a mismatch in the caller's
    // comparison.
    static QStringList Children(QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }
    // A group named on the page with the objects of the tree's paths in it.
    static void MakeGroup(pluginkit::PropertySheet& sheet, const QString& name, const std::vector<QStringList>& objects)
    {
        // The name has to be in the edit field before the button is clicked, since the new group
        // takes it from there.
        On<QLineEdit>(sheet, 0, 1038)->setText(name);
        Click(sheet, 0, 1035);
        auto* tree = On<pluginkit::CTreeCtrl>(sheet, 0, 1001);
        for (const QStringList& path : objects) {
            // Loop nodes are filled in when their controller is first expanded. Without this, the
            // lookup on the next line would find no "AHU_Supply".
            Item(tree, {path.front()})->setExpanded(true);
            QTreeWidgetItem* item = Item(tree, path);
            // A failed ASSERT leaves only this helper, and the test that called it goes on.
            ASSERT_NE(item, nullptr) << path.join('/').toStdString();
            tree->SelectItem(item);
            // Adds the selected object to the group just made. No group is picked in between, so
            // the page must make a new group the current one.
            Click(sheet, 0, 1004);
        }
    }
    // Titles of the dialogs other than the sheet, in the order shown. Only Show fills it, so a
    // test that opens the sheet by another way finds it empty.
    QStringList m_dialogs;
};

TEST_F(GroupsPage, TheTreeOffersEachControllersObjectsAndFillsALoopNodeOnce)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        auto* tree = On<pluginkit::CTreeCtrl>(sheet, 0, 1001);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), "Logical Objects From Controllers");
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
        EXPECT_EQ(Children(tree->topLevelItem(0)), (QStringList{"VN36A_1", "VN36C_1", "M5100_1"}));
        QTreeWidgetItem* vn36c = Item(tree, {"VN36C_1"});
        // Before the first expansion a controller node holds just the controller's own object.
        EXPECT_EQ(Children(vn36c), QStringList{"VN36C_1"});
        EXPECT_EQ(tree->GetItemData(vn36c->child(0)), kind::TdxNode);
        // The second round would add "AHU_Supply" again if the loops were filled in at every
        // expansion instead of once.
        for (int round = 0; round < 2; ++round) {
            vn36c->setExpanded(true);
            vn36c->setExpanded(false);
        }
        EXPECT_EQ(Children(vn36c), (QStringList{"VN36C_1", "AHU_Supply"}));
        EXPECT_EQ(tree->GetItemData(vn36c->child(1)), kind::TdxFlexibleLoop);
        Item(tree, {"VN36A_1"})->setExpanded(true);
        EXPECT_EQ(Children(Item(tree, {"VN36A_1"})), QStringList{"VN36A_1"}) << "no loop configured";

        // Only an object may be added.
        tree->SelectItem(vn36c);
        EXPECT_FALSE(On<QPushButton>(sheet, 0, 1004)->isEnabled());
        tree->SelectItem(vn36c->child(1));
        EXPECT_TRUE(On<QPushButton>(sheet, 0, 1004)->isEnabled());
        // The button is enabled because an object is selected, but there is no group yet, so the
        // click ends in a message and changes nothing.
        Click(sheet, 0, 1004);
        EXPECT_EQ(messages().texts(), QStringList{"Group not selected"});
        EXPECT_FALSE(sheet.IsApplyEnabled()) << "opening changed nothing";
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(GroupsPage, GroupsMadeOnThePageAreSavedByOKAndShownByTheNextSheet)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        // A name of nothing but spaces counts as no name.
        On<QLineEdit>(sheet, 0, 1038)->setText("   ");
        Click(sheet, 0, 1035);
        EXPECT_EQ(messages().texts(), QStringList{"Invalid Group Name"});
        MakeGroup(sheet, "Plant room", {{"VN36C_1", "AHU_Supply"}, {"M5100_1", "M5100_1"}});
        // M5100_1 goes into both groups, so deleting "Lobby" later must not take it out of "Plant
        // room".
        MakeGroup(sheet, "Lobby", {{"M5100_1", "M5100_1"}});
        auto* members = On<pluginkit::CItemTipListBox>(sheet, 0, 1002);
        EXPECT_EQ(Texts(members), QStringList{"M5100_1:M5100_1"});
        EXPECT_EQ(members->GetItemData(0), kind::M5100Object);
        EXPECT_TRUE(sheet.IsApplyEnabled());

        // The second group goes, and renaming refuses the name of the first in another case.
        auto* groups = On<pluginkit::CItemTipListBox>(sheet, 0, 1037);
        groups->SetCurSel(1);
        messages().clear();
        // The answer has to be set before the click, because the question is asked and answered
        // inside it.
        messages().answer(platform::IDYES);
        Click(sheet, 0, 1036);
        EXPECT_EQ(messages().texts(), QStringList{"Delete this group?"});
        EXPECT_EQ(Texts(groups), QStringList{"Plant room"});
        groups->SetCurSel(0);
        // The test sends the selection notice itself after SetCurSel. The notice is what makes the
        // page show the chosen group's name and members.
        sheet.GetPage(0)->OnCommand(1037, pluginkit::SEL_CHANGE);
        EXPECT_EQ(On<QLineEdit>(sheet, 0, 1038)->text(), "Plant room");
        EXPECT_EQ(Texts(members), (QStringList{"VN36C_1:AHU_Supply", "M5100_1:M5100_1"}));
        // The name collides with the group being renamed itself, differing only in case, and is
        // still refused.
        On<QLineEdit>(sheet, 0, 1038)->setText("PLANT ROOM");
        messages().clear();
        Click(sheet, 0, 1006);
        EXPECT_EQ(messages().texts(),
                  QStringList{"A group with the specified name already exists.\nSpecify a different name"});
        // OK takes the name still waiting as Change Name does: refused again, the sheet stays open.
        messages().clear();
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_EQ(messages().texts(),
                  QStringList{"A group with the specified name already exists.\nSpecify a different name"});
        EXPECT_FALSE(sheet.HasEnded());
        // The group's exact present name is accepted, so OK can now go through.
        On<QLineEdit>(sheet, 0, 1038)->setText("Plant room");
        Press(sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet.HasEnded());
    });
    // One group is left with two objects from two controllers, hence 1, 2 and 2. The deleted
    // "Lobby" adds to none of the counts.
    EXPECT_EQ(StoredWord("_nciNumGDL", "nciNumGDL"), 1);
    EXPECT_EQ(StoredWord("_nciNumLDL", "nciNumLDL"), 2);
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 2);
    EXPECT_TRUE(m_dialogs.isEmpty()) << "no VN36A shown, no report";

    // A fresh call of the module opens this sheet, so what it lists has to come from the stored
    // records.
    Show([&](pluginkit::PropertySheet& sheet) {
        auto* groups = On<pluginkit::CItemTipListBox>(sheet, 0, 1037);
        EXPECT_EQ(Texts(groups), QStringList{"Plant room"});
        groups->SetCurSel(0);
        sheet.GetPage(0)->OnCommand(1037, pluginkit::SEL_CHANGE);
        EXPECT_EQ(Texts(On<pluginkit::CItemTipListBox>(sheet, 0, 1002)),
                  (QStringList{"VN36C_1:AHU_Supply", "M5100_1:M5100_1"}));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(GroupsPage, ApplyAsksAboutObjectsScheduledByControllersNotShown)
{
    // The flag is set straight in the table before the sheet opens, standing for a schedule made
    // elsewhere.
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Scheduled\" = 1 WHERE \"Controller_Name\" = 'M5100_1'");
    Show([&](pluginkit::PropertySheet& sheet) {
        MakeGroup(sheet, "Plant room", {{"M5100_1", "M5100_1"}});
        messages().clear();
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::ID_APPLY_NOW);
        // One box asks about the objects. Yes stops the Apply before anything is written, so the
        // stored object count stays 0.
        ASSERT_EQ(messages().count(), 1);
        EXPECT_TRUE(messages().texts().front().endsWith("Do you want to select these objects?"));
        EXPECT_TRUE(sheet.IsApplyEnabled()) << "Yes: the user goes on selecting";
        EXPECT_EQ(StoredWord("_nciNumLDL", "nciNumLDL"), 0);
        // No lets the same Apply go on: the object is stored and the button is disabled again.
        messages().answer(platform::IDNO);
        Press(sheet, pluginkit::ID_APPLY_NOW);
        EXPECT_FALSE(sheet.IsApplyEnabled());
        EXPECT_EQ(StoredWord("_nciNumLDL", "nciNumLDL"), 1);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(GroupsPage, OKWithAVN36AWhoseAlarmsCannotReachTheDisplayShowsTheWarning)
{
    ASSERT_NE(Add("VN36A_2", ctype::VN36A, 8), nullptr);
    ASSERT_NE(Add("KP2_2", ctype::Keypane2, 41), nullptr);
    CNVBindHelper helper(short(Keypane().Network_ID));
    // Takes the Keypane's end of the alarm: its nviLocalBusAlarm now belongs to VN36A_2.
    ASSERT_EQ(helper.BindNVs(Record("VN36A_2"), Keypane(), "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400), 1);
    // Has no WHERE, so it marks every binding present at this moment. It must run before the next
    // BindNVs, whose binding is to stay as that call made it.
    Db().ExecuteSQL("UPDATE \"Controller_Binding\" SET \"Explicit_Binding\" = 1");
    // Takes the other end: VN36A_1's nvoLocalBusAlarm goes to KP2_2. With both ends in use the
    // save cannot bind VN36A_1 to KP2_1, which is what the warning reports.
    ASSERT_EQ(helper.BindNVs(Record("VN36A_1"), Record("KP2_2"), "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400), 1);
    QString shown;
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            MakeGroup(sheet, "Plant room", {{"VN36A_1", "VN36A_1"}});
            Press(sheet, pluginkit::IDOK_BUTTON);
        },
        [&](QDialog& warning) {
            auto* text = warning.findChild<QPlainTextEdit*>("1051");
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->isReadOnly());
            shown = text->toPlainText();
            // Button 5 asks for help, seen below as one keyword, and leaves the warning open.
            // Button 1 then closes it.
            warning.findChild<QPushButton*>("5")->click();
            warning.findChild<QPushButton*>("1")->click();
        });
    EXPECT_EQ(m_dialogs, QStringList{"Warning"});
    EXPECT_EQ(shown, "\nBinding between KP2_1 to VN36A_1 was not created because 'Local Bus Alarm' nvs on both the "
                     "controllers are already bound to other controllers\n\nPlease refer to help for more details.");
    EXPECT_EQ(HelpKeywords(), QStringList{"Invalid data sharing scenarios"});
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 1) << "saved before the report";
}

TEST_F(GroupsPage, AStoreRefusedHalfWayLeavesTheProjectByteIdenticalAndTheNextOKStoresItAll)
{
    // Counts afresh at each call, so the same lambda serves before and after the save.
    const auto bindings = [&] { return Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(); };
    const int bindingsBefore = bindings();
    // The object count, the last image the save writes, after the justifications, the marks and the
    // VN36A's alarm binding.
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"FileVarName\" = '_nciNumLDL'");
    // Taken after RefuseWrites, so anything that call leaves in the project is in both digests and
    // only the save can make them differ.
    const QByteArray before = ProjectDigest();
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            MakeGroup(sheet, "Plant room", {{"VN36A_1", "VN36A_1"}, {"M5100_1", "M5100_1"}});
            // Drops any earlier boxes, so that the count of 1 below belongs to the refused OK
            // alone.
            messages().clear();
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_FALSE(sheet.HasEnded()) << "the sheet stays open";
            EXPECT_EQ(messages().count(), 1) << "the database's reason";
            EXPECT_EQ(ProjectDigest(), before) << "records, justifications, marks and binding as they were";
            EXPECT_TRUE(sheet.IsApplyEnabled()) << "the changes still wait";
            EXPECT_TRUE(m_dialogs.isEmpty()) << "no report of a save that was not kept";

            AllowWrites();
            // The same sheet saves again without any step being repeated, so it must still hold
            // the group and both objects after the refusal.
            Press(sheet, pluginkit::IDOK_BUTTON);
            EXPECT_TRUE(sheet.HasEnded());
        },
        [&](QDialog& warning) { warning.findChild<QPushButton*>("1")->click(); });
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 2);
    EXPECT_EQ(StoredWord("_nciNumGDL", "nciNumGDL"), 1);
    // Just one binding is added, for the VN36A. The M5100 in the same group brings none.
    EXPECT_EQ(bindings(), bindingsBefore + 1) << "the VN36A's alarms bound to the display";
}

// The building manager's alarms bound to the display mark it for commissioning again: the host hears
// of it once the store is kept, never of a store the project refused.
TEST_F(GroupsPage, TheHostHearsOfTheManagersBindingOnlyFromAKeptStore)
{
    // VN36A_1 sits at node 5 and starts from state 2, so that being marked again is a real change
    // the host can be told of.
    ASSERT_TRUE(Db().SetControllerConfigState(Keypane().Network_ID, 1, 5, 2));
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"FileVarName\" = '_nciNumLDL'");
    // Show builds its own entry without a callback, so this test makes the entry itself and calls
    // the module directly.
    pluginkit::CallEntry entry = plugintest::HostEntry(Keypane());
    entry.callback = &plugintest::HostCallback<>::Notify;
    plugintest::HostCallback<>::Reports().clear();
    QStringList toldOfTheRefusedStore;
    ShowConfigurationThroughModule(QStringLiteral("Keypane2"), entry, [&](QDialog& shown) {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(&shown);
        // Dialogs other than the sheet get no steps here and return the result they already have.
        if (!sheet)
            return shown.result();
        MakeGroup(*sheet, "Plant room", {{"VN36A_1", "VN36A_1"}});
        Press(*sheet, pluginkit::IDOK_BUTTON);
        EXPECT_FALSE(sheet->HasEnded());
        // Copied between the two OKs. Read only at the end, the list could not tell which of the
        // stores caused a report.
        toldOfTheRefusedStore = plugintest::HostCallback<>::Reports();
        AllowWrites();
        Press(*sheet, pluginkit::IDOK_BUTTON);
        EXPECT_TRUE(sheet->HasEnded());
        return sheet->result();
    });
    EXPECT_EQ(toldOfTheRefusedStore, QStringList());
    // A single entry shows that the refused attempt neither told the host early nor left a second
    // report behind for the kept one.
    EXPECT_EQ(plugintest::HostCallback<>::Reports(), QStringList{"VN36A_1|1"});
}

// Whichever row of the store the project refuses, an image, the justifications, the marks or the
// VN36A's alarm binding, the sheet stays open with one box that says so and nothing of the OK is kept.
TEST_F(GroupsPage, AStoreRefusedAtAnyRowKeepsNothingAndTellsItOnce)
{
    // The helper needs to know two things about the sheet: how to press OK and whether it has
    // closed. It returns how many rows were refused in turn.
    const int rows = RefuseEachRowInTurn(Keypane().Controller_Name, [&](const StoreTurn& turn) {
        Show(
            [&](pluginkit::PropertySheet& sheet) {
                // The group is made anew whenever the sheet is opened, because a refused store
                // leaves nothing to load.
                MakeGroup(sheet, "Plant room", {{"VN36A_1", "VN36A_1"}, {"M5100_1", "M5100_1"}});
                turn([&] { Press(sheet, pluginkit::IDOK_BUTTON); }, [&] { return sheet.HasEnded(); });
            },
            [&](QDialog& warning) { warning.findChild<QPushButton*>("1")->click(); });
    });
    // Guards against a run that refuses hardly any rows and so passes without having tried the
    // different kinds of record.
    EXPECT_GT(rows, 5) << "the images, the justifications, the marks and the binding";
    EXPECT_TRUE(m_dialogs.isEmpty()) << "no report of a save that was not kept";
    EXPECT_EQ(StoredWord("_nciNumPDL", "nciNumPDL"), 2) << "the last OK stored it all";
}

TEST_F(GroupsPage, TheAssignPointsPageChangesTheChosenObjectsPointsAndOKSavesThem)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        MakeGroup(sheet, "Plant room", {{"VN36C_1", "AHU_Supply"}, {"M5100_1", "M5100_1"}});
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto* groups = On<pluginkit::CComboBox>(sheet, 1, 1000);
        auto* objects = On<pluginkit::CComboBox>(sheet, 1, 1019);
        auto* offered = On<pluginkit::CItemTipListBox>(sheet, 1, 1022);
        auto* chosen = On<pluginkit::CItemTipListBox>(sheet, 1, 1021);
        EXPECT_EQ(groups->currentText(), "Plant room");
        ASSERT_EQ(objects->count(), 2);
        EXPECT_EQ(objects->currentText(), "VN36C_1:AHU_Supply");
        // The index alone is not enough: the notice on the next line makes the page load the
        // points of the M5100 object.
        objects->setCurrentIndex(1);
        sheet.GetPage(1)->OnCommand(1019, pluginkit::SEL_CHANGE);
        // Later steps work on row 1, so the list needs rows on both sides of it to show that the
        // right one was taken.
        ASSERT_GT(offered->GetCount(), 2);
        EXPECT_EQ(Texts(chosen), Texts(offered)) << "a new object shows all its points";
        EXPECT_FALSE(On<QPushButton>(sheet, 1, 1004)->isEnabled()) << "no point chosen";
        EXPECT_TRUE(On<QPushButton>(sheet, 1, 1039)->isEnabled());

        // All points are chosen already, so adding row 1 again is refused, and the page selects
        // that point in the chosen list instead.
        offered->SetCurSel(1);
        sheet.GetPage(1)->OnCommand(1022, pluginkit::SEL_CHANGE);
        Click(sheet, 1, 1004);
        EXPECT_EQ(messages().texts(), QStringList{"This point has already been selected for this logical Object"});
        EXPECT_EQ(chosen->GetCurSel(), 1);
        // Read before the removal, since row 1 holds a different point afterwards.
        const QString removed = chosen->GetText(1);
        sheet.GetPage(1)->OnCommand(1021, pluginkit::SEL_CHANGE);
        Click(sheet, 1, 1005);
        EXPECT_FALSE(Texts(chosen).contains(removed));
        // Row 1 is still selected in the offered list, so the point just removed becomes the
        // primary one. A primary point need not be among the chosen ones.
        Click(sheet, 1, 1034);
        EXPECT_EQ(On<QLabel>(sheet, 1, 1041)->text(), offered->GetText(1));
        EXPECT_TRUE(sheet.IsApplyEnabled());
        messages().clear();
        messages().answer(platform::IDNO);
        Click(sheet, 1, 1039);
        EXPECT_EQ(messages().texts(), QStringList{"Remove all the points assigned to this object?"});
        // One fewer than offered, from the single removal above. The refused question took nothing
        // more.
        EXPECT_EQ(chosen->GetCount(), offered->GetCount() - 1) << "No keeps them";
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
    // Drops the state in memory, so the checks below see what OK stored.
    Reload();
    const LogicalObject* m5100 = nullptr;
    for (const auto& device : kp().Devices())
        for (const auto& object : device->objects)
            if (object->eType == kind::M5100Object)
                m5100 = object.get();
    ASSERT_NE(m5100, nullptr);
    const PointList& points = kp().CataloguePoints(ctype::M5100, kind::M5100Object);
    ASSERT_GT(points.indexes.size(), 1);
    // Row 1 of the page is entry 1 of the catalogue list: not selected, yet primary. With n points
    // in the catalogue, n - 1 remain.
    EXPECT_FALSE(m5100->Selected(points.indexes[1]));
    EXPECT_EQ(m5100->PrimaryNV_Index, points.indexes[1]);
    EXPECT_EQ(m5100->NVCount, points.indexes.size() - 1);
}

TEST_F(GroupsPage, ACombosTipIsItsTextOnlyWhenTheComboIsTooNarrowAndAnUnreadableVN36COffersNoLoops)
{
    ASSERT_NE(Add("VN36C_2", ctype::VN36C, 9), nullptr);
    // VN36C_2's configuration is gone from the project.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 9");
    Show([&](pluginkit::PropertySheet& sheet) {
        sheet.show();
        auto* tree = On<pluginkit::CTreeCtrl>(sheet, 0, 1001);
        Item(tree, {"VN36C_2"})->setExpanded(true);
        // The controller's own object does not depend on the lost configuration and is still
        // offered. The check further down shows that no box comes up either.
        EXPECT_EQ(Children(Item(tree, {"VN36C_2"})), QStringList{"VN36C_2"});
        MakeGroup(sheet, "Plant room", {{"VN36C_1", "AHU_Supply"}});
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto* page = static_cast<CAssignNV*>(sheet.GetPage(1));
        auto* objects = On<pluginkit::CComboBox>(sheet, 1, 1019);
        // At 400 pixels the whole text fits and there is no tip. At 40 it is cut off, so the tip
        // gives it in full.
        objects->setFixedWidth(400);
        EXPECT_EQ(page->ComboTip(1019), "");
        objects->setFixedWidth(40);
        EXPECT_EQ(page->ComboTip(1019), "VN36C_1:AHU_Supply");
        EXPECT_EQ(page->ComboTip(1022), "") << "only the combos have tips";
        Press(sheet, pluginkit::IDOK_BUTTON);
    });
}

TEST_F(GroupsPage, Looks)
{
    Show([&](pluginkit::PropertySheet& sheet) {
        sheet.show();
        MakeGroup(sheet, "Plant room", {{"VN36C_1", "AHU_Supply"}, {"M5100_1", "M5100_1"}, {"VN36A_1", "VN36A_1"}});
        // Expanded again so that the picture shows an open controller node.
        Item(On<pluginkit::CTreeCtrl>(sheet, 0, 1001), {"VN36A_1"})->setExpanded(true);
        testsupport::screenshot(&sheet, QStringLiteral("keypane-groups"));
        ASSERT_TRUE(sheet.SetActivePage(1));
        testsupport::screenshot(&sheet, QStringLiteral("keypane-assign-points"));
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
        // The new group is unsaved when Cancel is pressed. Yes is set as the answer before the
        // second press, so that the sheet can close without saving.
        messages().answer(platform::IDYES);
        Press(sheet, pluginkit::IDCANCEL_BUTTON);
    });
}

TEST_F(GroupsPage, TheWarningLooks)
{
    ASSERT_NE(Add("KP2_2", ctype::Keypane2, 41), nullptr);
    ASSERT_NE(Add("VN36A_2", ctype::VN36A, 8), nullptr);
    CNVBindHelper helper(short(Keypane().Network_ID));
    // VN36A_1's alarm is taken by KP2_2 while VN36A_2 is left unbound, so the save meets one
    // controller it cannot bind and one with a free alarm output.
    ASSERT_EQ(helper.BindNVs(Record("VN36A_1"), Record("KP2_2"), "nvoLocalBusAlarm", "nviLocalBusAlarm", 0, 1, -400), 1);
    Show(
        [&](pluginkit::PropertySheet& sheet) {
            MakeGroup(sheet, "Plant room", {{"VN36A_1", "VN36A_1"}, {"VN36A_2", "VN36A_2"}});
            Press(sheet, pluginkit::IDOK_BUTTON);
        },
        [&](QDialog& warning) {
            warning.show();
            testsupport::screenshot(&warning, QStringLiteral("keypane-alarm-warning"));
            // The warning is modal to the save, so it has to be closed here before OK can finish.
            warning.findChild<QPushButton*>("1")->click();
        });
    EXPECT_EQ(m_dialogs, QStringList{"Warning"});
}

} // namespace
