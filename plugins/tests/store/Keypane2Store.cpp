// The Keypane's sheet, a change on each of its four pages: a group of a building manager and an
// M5100 (the manager's alarms bound to the display), a point of the M5100 taken off the display, a
// splash row's text and a pass code.
#include "SheetControls.h"

#include "CListBox.h"
#include "CTreeCtrl.h"
#include "ControllerModels.h"

#include <QPushButton>

namespace {

using storetable::Click;
using storetable::On;

// The object of the controller in the Groups page's tree, selected and added to the group shown.
void AddObject(pluginkit::PropertySheet& sheet, const QString& controller, const QString& object)
{
    auto* tree = On<pluginkit::CTreeCtrl>(sheet, 0, 1001);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node = nullptr;
    for (QTreeWidgetItem* item : tree->findItems(controller, Qt::MatchExactly | Qt::MatchRecursive))
        if (item->parent() == tree->topLevelItem(0))
            node = item;
    ASSERT_NE(node, nullptr) << controller.toStdString();
    node->setExpanded(true);
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->text(0) == object)
            found = node->child(i);
    ASSERT_NE(found, nullptr) << object.toStdString();
    tree->SelectItem(found);
    Click(sheet, 0, 1004);
}

void Edit(pluginkit::PropertySheet& sheet)
{
    // Groups: "Plant room" with the manager and the M5100.
    storetable::Type(sheet, 0, 1038, "Plant room");
    Click(sheet, 0, 1035);
    AddObject(sheet, "VN36A_1", "VN36A_1");
    AddObject(sheet, "M5100_1", "M5100_1");
    // Assign Points: the M5100's second point off its display.
    storetable::Choose(sheet, 1, 1019, "M5100_1:M5100_1");
    auto* chosen = On<pluginkit::CListBox>(sheet, 1, 1021);
    ASSERT_NE(chosen, nullptr);
    ASSERT_GT(chosen->GetCount(), 1);
    chosen->SetCurSel(1);
    sheet.GetPage(1)->OnCommand(1021, pluginkit::SEL_CHANGE);
    Click(sheet, 1, 1005);
    // Splash Screen: row 1 a text.
    Click(sheet, 2, 1025);
    storetable::Type(sheet, 2, 1023, "Welcome");
    // Password Settings: the first level's code, through the Change Password dialog.
    Click(sheet, 3, 1023);
}

const bool kRegistered = storetable::AddRows({
    {"Keypane2Sheet", ctype::Keypane2,
     [](storetable::StoreTable& t) {
         t.Add("KP2_1", ctype::Keypane2, 40);
         // Commissioned: the binding to the display marks it changed, and the host hears of it.
         t.Add("VN36A_1", ctype::VN36A, 5, 2);
         t.Add("M5100_1", ctype::M5100, 7);
         return QStringLiteral("KP2_1");
     },
     [](storetable::StoreTable& t, const storetable::Turn& turn) {
         storetable::SheetSession(t, "Keypane2", "KP2_1", turn, Edit, [](QDialog& password) {
             // The Change Password dialog: the new code twice.
             password.findChild<QLineEdit*>("1039")->setText("0123");
             password.findChild<QLineEdit*>("1038")->setText("0123");
             password.findChild<QPushButton*>("1")->click();
             return password.result();
         });
     },
     8},
});

} // namespace
