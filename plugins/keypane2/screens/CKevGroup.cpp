/*
 * Builds the group editor and keeps its two lists in step with the context's model. OnInitDialog
 * loads the configuration and then fills the group list and the controller tree from it; after
 * that the handlers change the model through functions such as AddGroup and AddObjectToGroup, and
 * repeat an accepted change in the list boxes. List and model meet by name: SelectedGroup turns
 * the selected text into the model's position. OnApply checks the schedules before the base class
 * goes on, StorePage runs the save steps and notes success in m_saved, and OnStored acts on that
 * note.
 */
#include "CKevGroup.h"

#include "CAlarmWarningDlg.h"
#include "CItemTipListBox.h"
#include "CKPPropertySheet.h"
#include "CKeypaneContext.h"
#include "CTreeCtrl.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "GroupRules.h"
#include "KeypanePages.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace keypane2 {

using pluginkit::Named;

namespace {
// The item data of a tree node whose loops come at its first expansion: the controller's type.
bool FillsLoops(qintptr data)
{
    // 0 marks a node with nothing to fill, either because its controller offers no loops or
    // because OnItemExpanded has already filled it.
    return data != 0 && OffersLoops(int(data));
}
} // namespace

CKevGroup::CKevGroup(CKPPropertySheet& sheet) : CKeypanePage(sheet, page::Groups) {}

bool CKevGroup::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* building = new QGroupBox(QStringLiteral("Building View"), page);
    auto* buildingLayout = new QVBoxLayout(building);
    buildingLayout->addWidget(new QLabel(QStringLiteral("Available Logical Objects"), building));
    m_tree = Named(new pluginkit::CTreeCtrl(building), IDC_TREE);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(220);
    buildingLayout->addWidget(m_tree);

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(Named(new QPushButton(QStringLiteral("Add  -->"), page), IDC_ADD_OBJECT));
    moves->addWidget(Named(new QPushButton(QStringLiteral("<-- Remove"), page), IDC_REMOVE_OBJECT));
    moves->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Available Device Groups"), page));
    m_groups = Named(new pluginkit::CItemTipListBox(page), IDC_GROUPS);
    right->addWidget(m_groups, 2);
    m_name = Named(new QLineEdit(page), IDC_GROUP_NAME);
    pluginkit::ApplyTextRule(m_name, pluginkit::LengthRule(kNameLength));
    right->addWidget(m_name);
    auto* groupButtons = new QHBoxLayout;
    groupButtons->addWidget(Named(new QPushButton(QStringLiteral("&Add Group"), page), IDC_ADD_GROUP));
    groupButtons->addWidget(Named(new QPushButton(QStringLiteral("&Change Name"), page), IDC_CHANGE_NAME));
    groupButtons->addWidget(Named(new QPushButton(QStringLiteral("&Delete Group"), page), IDC_DELETE_GROUP));
    right->addLayout(groupButtons);
    // The page hands over the edit, the selected group's name (empty when none is selected) and
    // the handler, whose false means that the name was refused.
    TakeNameOnOK(
        m_name,
        [this] {
            const int row = m_groups->GetCurSel();
            return row < 0 ? QString() : m_groups->GetText(row);
        },
        [this] { return OnChangeName(); });
    right->addWidget(new QLabel(QStringLiteral("Logical Objects Assigned to this group"), page));
    m_members = Named(new pluginkit::CItemTipListBox(page), IDC_MEMBERS);
    right->addWidget(m_members, 3);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(building, 3);
    layout->addLayout(moves);
    layout->addLayout(right, 3);

    connect(m_tree, &QTreeWidget::itemExpanded, this, &CKevGroup::OnItemExpanded);
    connect(m_tree, &pluginkit::CTreeCtrl::SelChanged, this, &CKevGroup::OnTreeSelection);
    // A double click can land on the root or on a controller node too, and it goes past the
    // disabled button; OnAddObject therefore checks the depth of the item again.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnAddObject(); });
    connect(m_members, &QListWidget::itemDoubleClicked, this, [this] { OnRemoveObject(); });

    CKeypaneContext& kp = Context();
    // Whatever the load gives: what it could not read is not shown.
    kp.LoadKeypaneConfiguration();
    for (const QString& name : LiveGroupNames(kp))
        m_groups->AddString(name);
    // The tree and the group list both read the context, so they are filled after the load.
    BuildTree();
    Enable(IDC_ADD_OBJECT, false);
    Enable(IDC_REMOVE_OBJECT, false);
    kp.SetGroupsChanged(true);
    // What the load brought in step is saved by the next OK (every page stores on each) without Apply
    // being offered: a sheet opened and cancelled at once asks nothing.
    return CKeypanePage::OnInitDialog();
}

void CKevGroup::BuildTree()
{
    // The tree has three levels: the root, the controllers, and under each controller its own
    // device object, followed by its loops once they are filled in. The item data differs by
    // level: a controller node holds its type or 0, an object below it holds its object kind. A
    // controller named A thus gives root > A (type) > A (device kind).
    QTreeWidgetItem* root = m_tree->InsertItem(QStringLiteral("Logical Objects From Controllers"));
    for (const ControllerData& controller : TreeControllers(Context())) {
        QTreeWidgetItem* node = m_tree->InsertItem(controller.Controller_Name, -1, -1, root);
        m_tree->SetItemData(node, OffersLoops(controller.Controller_Type) ? controller.Controller_Type : 0);
        QTreeWidgetItem* device = m_tree->InsertItem(controller.Controller_Name, -1, -1, node);
        m_tree->SetItemData(device, DeviceObjectKind(controller.Controller_Type));
    }
    root->setExpanded(true);
}

void CKevGroup::OnItemExpanded(QTreeWidgetItem* item)
{
    // The root has no parent and is skipped. Objects on the third level hold a kind that could be
    // taken for a type, but they have no children and so do not expand.
    if (!item->parent() || !FillsLoops(m_tree->GetItemData(item)))
        return;
    // Filled once.
    m_tree->SetItemData(item, 0);
    for (const ObjectEntry& loop : LoopObjects(Context(), item->text(0)))
        m_tree->SetItemData(m_tree->InsertItem(loop.text, -1, -1, item), loop.kind);
}

void CKevGroup::OnTreeSelection()
{
    QTreeWidgetItem* item = m_tree->GetSelectedItem();
    // What can be added is on the third level: the item needs a parent and a grandparent. The root
    // and the controller nodes leave the button disabled.
    Enable(IDC_ADD_OBJECT, item && item->parent() && item->parent()->parent());
}

int CKevGroup::SelectedGroup() const
{
    // Goes by the name, not by the row: the list holds the live groups' names, and its row numbers
    // need not be the model's positions.
    const int row = m_groups->GetCurSel();
    return row < 0 ? -1 : GroupPosition(Context(), m_groups->GetText(row));
}

void CKevGroup::Refused(const QString& message, bool focusName)
{
    platform::MessageBox(message, platform::MB_OK);
    if (focusName)
        m_name->setFocus();
}

bool CKevGroup::IsChange(int, int) const
{
    // Each handler marks what it changed.
    return false;
}

bool CKevGroup::OnCommand(int id, int code)
{
    if (code == pluginkit::BN_CLICKED) {
        switch (id) {
        case IDC_ADD_GROUP: OnAddGroup(); break;
        case IDC_DELETE_GROUP: OnDeleteGroup(); break;
        case IDC_CHANGE_NAME: OnChangeName(); break;
        case IDC_ADD_OBJECT: OnAddObject(); break;
        case IDC_REMOVE_OBJECT: OnRemoveObject(); break;
        default: break;
        }
    } else if (code == pluginkit::SEL_CHANGE && id == IDC_GROUPS) {
        OnShowGroup();
    } else if (code == pluginkit::SEL_CHANGE && id == IDC_MEMBERS) {
        Enable(IDC_REMOVE_OBJECT, m_members->GetCurSel() >= 0);
    }
    // The base class gets the notification in each case, after the page's own handling, and its
    // answer is the result.
    return CKeypanePage::OnCommand(id, code);
}

void CKevGroup::OnAddGroup()
{
    QString message;
    // On refusal the model's message is shown and the focus goes back to the name; the lists stay
    // as they were.
    if (!AddGroup(Context(), m_name->text(), message)) {
        Refused(message, true);
        return;
    }
    // The list takes the name without blanks at its ends. Later lookups go by the list's text, so
    // it has to match the name the group is known by.
    const QString name = m_name->text().trimmed();
    m_groups->SetCurSel(m_groups->AddString(name));
    m_members->clear();
    Enable(IDC_REMOVE_OBJECT, false);
    SetModified(true);
}

void CKevGroup::OnDeleteGroup()
{
    const int row = m_groups->GetCurSel();
    // Without a selected group the question is not asked at all.
    if (row < 0 || platform::MessageBox(QStringLiteral("Delete this group?"), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
                       platform::IDYES)
        return;
    // The name is copied before the item goes, since DeleteGroup needs it afterwards. takeItem
    // gives up ownership of the item, hence the delete.
    const QString name = m_groups->GetText(row);
    delete m_groups->takeItem(row);
    m_members->clear();
    Enable(IDC_REMOVE_OBJECT, false);
    DeleteGroup(Context(), name);
    SetModified(true);
}

bool CKevGroup::OnChangeName()
{
    const int row = m_groups->GetCurSel();
    QString message;
    if (!RenameGroup(Context(), row < 0 ? QString() : m_groups->GetText(row), m_name->text(), message)) {
        // A refusal without a message has nothing to tell and counts as accepted. With a message
        // the result is false, so that the caller given to TakeNameOnOK learns that the name did
        // not go through.
        if (message.isEmpty())
            return true;
        Refused(message, true);
        return false;
    }
    m_groups->item(row)->setText(m_name->text().trimmed());
    SetModified(true);
    return true;
}

void CKevGroup::OnShowGroup()
{
    // Also serves a lost selection: row -1 empties the name edit, and SelectedGroup() then gives
    // -1 as well.
    const int row = m_groups->GetCurSel();
    m_name->setText(row < 0 ? QString() : m_groups->GetText(row));
    m_members->clear();
    for (const ObjectEntry& member : GroupMembers(Context(), SelectedGroup()))
        m_members->SetItemData(m_members->AddString(member.text), member.kind);
    Enable(IDC_REMOVE_OBJECT, m_members->GetCurSel() >= 0);
}

void CKevGroup::OnAddObject()
{
    QTreeWidgetItem* item = m_tree->GetSelectedItem();
    if (!item || !item->parent() || !item->parent()->parent())
        return;
    const QString controller = item->parent()->text(0);
    const int objectKind = int(m_tree->GetItemData(item));
    const QString text = EntryText(controller, item->text(0));
    // The duplicate check compares the joined controller and object text with the members on show,
    // before the model is asked. The entry found is selected, so the Remove button is enabled with
    // it.
    if (const int listed = m_members->FindStringExact(-1, text); listed >= 0) {
        m_members->SetCurSel(listed);
        Enable(IDC_REMOVE_OBJECT, true);
        Refused(QStringLiteral("This Logical Object is already selected for this group"), false);
        return;
    }
    QString message;
    // The model decides first; the list gets the entry only after it was accepted, so a refused
    // object never shows up as a member.
    if (!AddObjectToGroup(Context(), SelectedGroup(), controller, item->text(0), objectKind, message)) {
        Refused(message, false);
        return;
    }
    // The kind is kept as item data because OnRemoveObject builds its entry from the text and this
    // number.
    m_members->SetItemData(m_members->AddString(text), objectKind);
    SetModified(true);
}

void CKevGroup::OnRemoveObject()
{
    const int row = m_members->GetCurSel();
    ObjectEntry entry;
    // Without a selection the entry stays as constructed, and RemoveObjectFromGroup decides. If it
    // refuses without a message, the page stays silent.
    if (row >= 0)
        entry = {m_members->GetText(row), int(m_members->GetItemData(row))};
    QString message;
    if (!RemoveObjectFromGroup(Context(), SelectedGroup(), entry, message)) {
        if (!message.isEmpty())
            Refused(message, false);
        return;
    }
    delete m_members->takeItem(row);
    Enable(IDC_REMOVE_OBJECT, m_members->GetCurSel() >= 0);
    SetModified(true);
}

bool CKevGroup::OnApply()
{
    // False ends the apply here, before the base class carries it on.
    if (!CheckSchedulesAsking(Context()))
        return false;
    return CKeypanePage::OnApply();
}

bool CKevGroup::StorePage()
{
    // m_saved is reset before anything can return, so that a skipped or failed store does not
    // leave the true of an earlier one for OnStored. A splash flag that does not stand skips the
    // save as well, and the result is still true so that the other pages' storing is not stopped.
    CKeypaneContext& kp = Context();
    // Never shown, the configuration was never loaded: there is nothing to save.
    m_saved = false;
    if (!HasWindow() || !kp.SplashValid())
        return true;
    pluginkit::CWaitCursor wait;
    // The page stores inside the sheet's transaction: what goes with the records goes with them.
    for (const pluginkit::StoreStep& step : kp.WriteKeypaneConfiguration(Images()))
        if (!step())
            return false;
    // Reached when each step succeeded. If the second of three steps fails, the third is not run,
    // the result is false and m_saved stays false.
    m_saved = true;
    return true;
}

void CKevGroup::OnStored()
{
    // Nothing was saved, so neither the context is told nor the alarm report shown.
    if (!m_saved)
        return;
    Context().ConfigurationStored();
    ShowLocalBusAlarmReport(Context(), Window());
}

} // namespace keypane2
