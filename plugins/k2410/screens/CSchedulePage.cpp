/*
 * Loads the thermostat's stored day schedule into the schedule control and divides the project's
 * objects between a tree of candidates with tick boxes and a list of followers. Ticking a leaf
 * collects its name in m_ticked, Add moves the collected names into the list and m_followers, and
 * Remove puts selected ones back in the tree; these edits stay on the page. StorePage then stores
 * the schedule, hands m_bound and m_followers to ApplyScheduleFollowers and works out what is
 * bound now, and OnStored tells what failed. m_loaded keeps the followers as they were when the
 * page opened, for the comparison made after the sheet has closed.
 */
#include "CSchedulePage.h"

#include "CK2410CSPropSheet.h"
#include "CTreeCtrl.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "OperatorDisplays.h"
#include "QENScheduleIds.h"
#include "Schedule.h"
#include "ScheduleFileDialogs.h"
#include "ScreenHelpers.h"
#include "StoreUndo.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace k2410 {

namespace {

using pluginkit::Named;

constexpr int kBoxSize = 13;
// Past the roles the tree keeps its item data and images in.
constexpr int kStateRole = Qt::UserRole + 16;

// The tree's state images: an empty, a ticked and a greyed box.
QIcon Box(CSchedulePage::BoxState state)
{
    QPixmap pixmap(kBoxSize, kBoxSize);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, kBoxSize - 2, kBoxSize - 2, state == CSchedulePage::Greyed ? QColor(192, 192, 192) : Qt::white);
    painter.setPen(QColor(64, 64, 64));
    // With a one-pixel pen drawRect covers one pixel more than the width it is given, so 12 puts
    // the frame on pixels 0 to 12 of the 13, around the 11 by 11 fill.
    painter.drawRect(0, 0, kBoxSize - 1, kBoxSize - 1);
    if (state == CSchedulePage::Ticked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 6, 5, 9);
        painter.drawLine(5, 9, 10, 3);
    }
    return QIcon(pixmap);
}

} // namespace

CSchedulePage::CSchedulePage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("Scheduling"), LoadString(IDS_SCHEDULE_HELP)),
      m_scheduleText(QLatin1String(kScheduleHeader))
{
}

// An item on which the role was never set gives an invalid QVariant, whose toInt is 0, so the root
// and the controller nodes come out as NoBox. A null item does too.
CSchedulePage::BoxState CSchedulePage::StateOf(const QTreeWidgetItem* item)
{
    return item ? BoxState(item->data(0, kStateRole).toInt()) : NoBox;
}

bool CSchedulePage::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    // If the control cannot be created the rest of the page is still built; OnSetActive, StorePage
    // and OnSaveSchedule test Control() for that case.
    if (m_schedule.Create(page, QRect(0, 0, 540, 250), IDC_SCHEDULE)) {
        // The dialog's template settings: four events in four states a day, one special day (the
        // holiday), two-byte cells.
        m_schedule.SetnTimeFormat(1);
        m_schedule.SetnTimeRes(0);
        m_schedule.SetnSpecDays(1);
        m_schedule.SetnEvents(4);
        m_schedule.SetnStates(4);
        m_schedule.SetnTempDays(0);
        m_schedule.SetShowOrganize(0);
        m_schedule.SetAutoOrganize(0);
        m_schedule.SetScheduleType(2);
        m_schedule.SetColWidth(10);
        m_schedule.SetScrollBarType(0);
        m_schedule.SetRowHeight(12);
        m_schedule.Control()->setMinimumHeight(230);
        layout->addWidget(m_schedule.Control(), 0, 0, 1, 3);
        connect(&m_schedule, &pluginkit::CQENSchedule::OnChangeSchedule, this, [this](const QString&) { SetModified(); });
    }
    auto* files = new QHBoxLayout;
    files->addWidget(Named(new QLabel(QStringLiteral("Save and Restore Schedules from a file:"), page), 2234));
    files->addWidget(Named(new QPushButton(QStringLiteral("Save Schedule"), page), IDC_SAVE));
    files->addWidget(Named(new QPushButton(QStringLiteral("Restore Schedule"), page), IDC_RESTORE));
    files->addStretch();
    layout->addLayout(files, 1, 0, 1, 3);

    auto* left = new QVBoxLayout;
    left->addWidget(Named(new QLabel(QStringLiteral("UnScheduled Objects in Project"), page), 2235));
    m_tree = Named(new pluginkit::CTreeCtrl(page), IDC_CANDIDATES);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setIconSize(QSize(kBoxSize, kBoxSize));
    // The order must follow BoxState from Empty on, because SetState takes the image at state
    // minus one: Ticked (2) shows image 1.
    m_tree->SetImageList({Box(Empty), Box(Ticked), Box(Greyed)});
    // An item view gets its mouse events on the viewport, so a filter on the tree itself would
    // miss the clicks.
    m_tree->viewport()->installEventFilter(this);
    left->addWidget(m_tree);
    layout->addLayout(left, 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(Named(new QPushButton(QStringLiteral("Add>>"), page), IDC_ADD));
    middle->addWidget(Named(new QPushButton(QStringLiteral("<<Remove"), page), IDC_REMOVE));
    middle->addStretch();
    layout->addLayout(middle, 2, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Named(new QLabel(QStringLiteral("Objects assigned to follow this schedule"), page), 2236));
    m_list = Named(new QListWidget(page), IDC_FOLLOWERS);
    m_list->setSortingEnabled(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    right->addWidget(m_list);
    layout->addLayout(right, 2, 2);
    layout->setRowStretch(2, 1);
    for (const auto& [id, handler] : std::initializer_list<std::pair<int, void (CSchedulePage::*)()>>{
             {IDC_ADD, &CSchedulePage::OnAdd}, {IDC_REMOVE, &CSchedulePage::OnRemove},
             {IDC_SAVE, &CSchedulePage::OnSaveSchedule}, {IDC_RESTORE, &CSchedulePage::OnRestoreSchedule}})
        connect(Control<QPushButton>(id), &QPushButton::clicked, this, handler);

    const ControllerData& thermostat = Context().m_CurrentController;
    const QString stored = ReadDaySchedule(thermostat);
    if (!stored.isEmpty())
        m_schedule.SetWholeSchedule(ScheduleControlText(stored), 0);
    // The three lists start equal and then part: the buttons edit m_followers, StorePage moves
    // m_bound, and m_loaded stays as read here.
    m_followers = m_bound = m_loaded = ReadScheduleFollowers(thermostat);
    m_list->addItems(m_followers);
    // The tree greys boxes by m_followers, so the followers must have been read before it is
    // filled.
    FillTree();
    return CK2410Page::OnInitDialog();
}

bool CSchedulePage::OnSetActive()
{
    const bool result = CK2410Page::OnSetActive();
    if (QWidget* control = m_schedule.Control())
        control->setFocus();
    return result;
}

// Looks for the controller among the root's children by its exact text, so a controller has one
// node however many objects it brings. Without make, a controller that has no node gives null,
// which callers use as a test.
QTreeWidgetItem* CSchedulePage::Node(const QString& controller, bool make)
{
    for (int i = 0; i < m_root->childCount(); ++i)
        if (m_root->child(i)->text(0) == controller)
            return m_root->child(i);
    if (!make)
        return nullptr;
    QTreeWidgetItem* node = m_tree->InsertItem(controller, -1, -1, m_root);
    node->setExpanded(true);
    return node;
}

// The item data tells the two kinds of leaf apart: 1 is an object below its controller, 0 the
// controller itself. LeafName and OnClickBox depend on it.
QTreeWidgetItem* CSchedulePage::AddLeaf(QTreeWidgetItem* node, const QString& text, bool object)
{
    QTreeWidgetItem* leaf = m_tree->InsertItem(text, -1, -1, node);
    m_tree->SetItemData(leaf, object ? 1 : 0);
    SetState(leaf, Empty);
    node->setExpanded(true);
    return leaf;
}

// Takes Empty, Ticked or Greyed. The role is what StateOf reads back and the image is what the
// user sees, so both are set together.
void CSchedulePage::SetState(QTreeWidgetItem* item, BoxState state)
{
    item->setData(0, kStateRole, int(state));
    m_tree->SetItemImage(item, int(state) - 1, int(state) - 1);
}

// A candidate "A:B" becomes leaf B under node A. A candidate "A" without a colon becomes node A
// with a leaf that is also called A, since boxes belong to leaves.
void CSchedulePage::FillTree()
{
    m_tree->clear();
    m_root = m_tree->InsertItem(LoadString(IDS_UNSCHEDULED_ROOT));
    m_root->setExpanded(true);
    for (const QString& candidate : ReadScheduleCandidates(Context().m_CurrentController)) {
        const qsizetype colon = candidate.indexOf(QLatin1Char(':'));
        if (colon < 0)
            AddLeaf(Node(candidate, true), candidate, false);
        else
            AddLeaf(Node(candidate.left(colon), true), candidate.mid(colon + 1), true);
    }
    // One object of a controller at most follows the schedule.
    for (const QString& follower : std::as_const(m_followers))
        if (const qsizetype colon = follower.indexOf(QLatin1Char(':')); colon >= 0)
            if (QTreeWidgetItem* node = Node(follower.left(colon), false))
                for (int i = 0; i < node->childCount(); ++i)
                    SetState(node->child(i), Greyed);
}

// Puts together again the name that FillTree split: leaf B under node A gives "A:B", while a leaf
// for a whole controller gives its own text.
QString CSchedulePage::LeafName(const QTreeWidgetItem* leaf) const
{
    if (m_tree->GetItemData(leaf) == 1)
        return leaf->parent()->text(0) + QLatin1Char(':') + leaf->text(0);
    return leaf->text(0);
}

bool CSchedulePage::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the viewport also passes through here while the tree is being destroyed, when
    // the tree must not be asked for it.
    if (event->type() == QEvent::MouseButtonRelease && m_tree && watched == m_tree->viewport()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (item && StateOf(item) != NoBox) {
            // Both the rectangle and the mouse position are in viewport coordinates. With 13-pixel
            // icons a release counts as a click on the box within 19 pixels (13 + 6) of the row's
            // left edge.
            const QRect row = m_tree->visualItemRect(item);
            // The box is the row's decoration, in front of its text.
            if (at.x() >= row.left() && at.x() < row.left() + m_tree->iconSize().width() + 6) {
                m_tree->SelectItem(item);
                OnClickBox(item);
            }
        }
    }
    // The release goes on to the base class even when the box was hit.
    return CK2410Page::eventFilter(watched, event);
}

// Toggles one leaf and lets one object of a controller be ticked at a time. With leaves 1, 2 and 3
// under a node, ticking 2 gives greyed, ticked, greyed, and unticking it makes all three empty
// again. A greyed leaf ignores the click.
void CSchedulePage::OnClickBox(QTreeWidgetItem* leaf)
{
    const BoxState state = StateOf(leaf);
    if (state != Empty && state != Ticked)
        return;
    const QString name = LeafName(leaf);
    const bool object = m_tree->GetItemData(leaf) == 1;
    QTreeWidgetItem* node = leaf->parent();
    if (state == Ticked) {
        m_ticked.removeAll(name);
        SetState(leaf, Empty);
        if (object)
            for (int i = 0; i < node->childCount(); ++i)
                SetState(node->child(i), Empty);
        return;
    }
    if (!m_ticked.contains(name))
        m_ticked << name;
    if (object)
        for (int i = 0; i < node->childCount(); ++i)
            SetState(node->child(i), Greyed);
    // This must follow the loop, which has greyed the clicked leaf along with its siblings.
    SetState(leaf, Ticked);
}

// Moves the ticked names to the followers. The siblings of an added object stay in the tree, still
// greyed from the tick, so no second object of that controller can be chosen.
void CSchedulePage::OnAdd()
{
    for (const QString& name : std::as_const(m_ticked)) {
        m_list->addItem(name);
        m_followers << name;
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        QTreeWidgetItem* node = Node(colon < 0 ? name : name.left(colon), false);
        if (!node)
            continue;
        const QString leafText = colon < 0 ? name : name.mid(colon + 1);
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->text(0) == leafText) {
                m_tree->DeleteItem(node->child(i));
                // The deletion has shifted the children, so the loop must not go on with its
                // index.
                break;
            }
        // A controller with nothing left to offer loses its node; OnRemove makes it again when
        // needed.
        if (node->childCount() == 0)
            m_tree->DeleteItem(node);
    }
    // Names left here would be added a second time by the next Add.
    m_ticked.clear();
}

void CSchedulePage::OnRemove()
{
    for (QListWidgetItem* item : m_list->selectedItems()) {
        const QString name = item->text();
        // Deleting the item also takes it out of the list widget. The name was copied before, and
        // selectedItems returned a list of its own, so the loop can go on.
        delete item;
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            if (!Node(name, false))
                AddLeaf(Node(name, true), name, false);
        } else {
            // The object that held the controller no longer follows, so its leaf returns and the
            // boxes of the whole node become free. The node is made if OnAdd had deleted it with
            // its last leaf.
            QTreeWidgetItem* node = Node(name.left(colon), true);
            AddLeaf(node, name.mid(colon + 1), true);
            for (int i = 0; i < node->childCount(); ++i)
                SetState(node->child(i), Empty);
        }
        m_followers.removeAll(name);
    }
}

bool CSchedulePage::StorePage()
{
    UpdateData(true);
    // A control that gives no whole schedule leaves the stored one as it is.
    if (const QString text = m_schedule.Control() ? m_schedule.GetWholeSchedule(0) : QString();
        text.size() >= kScheduleTextLength) {
        // The undo is set up while m_scheduleText still holds the old text; after the assignment
        // there would be just the new one to go back to.
        pluginkit::RestoreIfRefused(m_scheduleText);
        m_scheduleText = text;
        if (!StoreDaySchedule(Images(), Context().m_CurrentController, ScheduleImageOf(m_scheduleText)))
            return false;
    }
    m_changes = ApplyScheduleFollowers(Context(), m_bound, m_followers);
    // Leaves before m_bound is touched, so the next store starts from the same bindings.
    if (m_changes.refused)
        return false;
    // What is bound now: a follower whose binding failed is tried again at the next store, and all
    // of them after a refused one.
    pluginkit::RestoreIfRefused(m_bound);
    // Example: with followers A and B, B not added and C not removed, m_bound becomes A and C. The
    // next store compares that with A and B, and so has B to add and C to remove again.
    m_bound = m_followers;
    for (const QString& name : m_changes.notAdded)
        m_bound.removeAll(name);
    m_bound << m_changes.notRemoved;
    return true;
}

void CSchedulePage::OnStored()
{
    if (m_changes.Failed())
        platform::MessageBox(m_changes.Message(), platform::MB_OK | platform::MB_ICONWARNING);
    // Emptied so that a later call does not repeat the message.
    m_changes = {};
}

// Compares with m_loaded and not with m_bound, which a store has already brought up to the new
// followers. Unchanged followers return true without CheckOperatorDisplays being called.
bool CSchedulePage::NotifyKeypaneOfFollowers()
{
    if (!FollowersChanged(m_loaded, m_followers))
        return true;
    return pluginkit::CheckOperatorDisplays(Context());
}

// Saves what the control shows now, stored or not, cut to kScheduleTextLength characters.
void CSchedulePage::OnSaveSchedule()
{
    if (m_schedule.Control())
        SaveScheduleFile(Window(), ScheduleFileKind::Schedule, m_schedule.GetWholeSchedule(0).left(kScheduleTextLength));
}

// Asks before the file is chosen. An empty payload leaves the control as it is, and a restored
// schedule reaches the project when StorePage next runs.
void CSchedulePage::OnRestoreSchedule()
{
    if (platform::MessageBox(QLatin1String(kReplaceSchedule), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return;
    const QString payload = OpenScheduleFile(Window(), ScheduleFileKind::Schedule);
    if (!payload.isEmpty())
        m_schedule.SetWholeSchedule(payload, 0);
}

} // namespace k2410
