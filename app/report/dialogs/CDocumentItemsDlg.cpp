/*
 * Lets the user move whole networks or single controllers from two source lists into a selection
 * list, and keeps the result in m_selected. OnInitDialog loads the networks and their controllers
 * from the database into m_available. The add and remove methods then move names between the two
 * maps, and the list boxes are brought into line with them. Every handler that changes a list ends
 * by having UpdateButtons run, because the enabled states are worked out from the lists and their
 * selections. An entry of m_selected without a list stands for the whole network.
 */
#include "CDocumentItemsDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CItemTipListBox.h"
#include "DialogSupport.h"
#include "DialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

pluginkit::CItemTipListBox* makeList(QWidget* parent, int id)
{
    // The parent owns the list; the id becomes its object name, by which findChild can reach it.
    auto* list = new pluginkit::CItemTipListBox(parent);
    list->setObjectName(QString::number(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(180, 260);
    return list;
}

// The text of the list's selected entry; empty when none is selected.
QString selectedText(const pluginkit::CItemTipListBox* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// Asks for a selected item rather than for its text, so an entry with an empty text still counts
// as selected.
bool hasSelection(const pluginkit::CItemTipListBox* list)
{
    return !list->selectedItems().isEmpty();
}

// Deletes the entry; the list is left without a selection, as a list box is after a deletion.
void deleteEntry(pluginkit::CItemTipListBox* list, int row)
{
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(row);
    list->clearSelection();
    list->setCurrentRow(-1);
}

void deleteSelectedEntry(pluginkit::CItemTipListBox* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (!selected.isEmpty())
        deleteEntry(list, list->row(selected.front()));
}

// Compares without regard to case and stops after one removal, so a second entry of the same name
// stays.
void removeFirst(QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
            names.removeAt(i);
            return;
        }
}

// Gives for example "N1::C2". RefreshSelectedList writes the entries with it and OnRemove finds
// them again with it, so both have to use the same form.
QString entryText(const QString& network, const QString& controller)
{
    return network + QStringLiteral("::") + controller;
}

} // namespace

CDocumentItemsDlg::CDocumentItemsDlg(CCorvexProjectDatabase& database, QWidget* parent)
    : QDialog(parent), m_database(database)
{
    setObjectName(QStringLiteral("344"));
    setWindowTitle(QStringLiteral("Select Items to document"));

    m_networkList = makeList(this, 1002);
    m_controllerList = makeList(this, 1059);
    m_selectionList = makeList(this, 1071);
    m_add = objdlg::MakeButton(this, 1026, QStringLiteral("&Add -->"));
    m_remove = objdlg::MakeButton(this, 1072, QStringLiteral("<-- &Remove"));
    m_addAll = objdlg::MakeButton(this, 1027, QStringLiteral("Add A&ll -->"));
    m_removeAll = objdlg::MakeButton(this, 1078, QStringLiteral("<-- R&emove All"));

    const objdlg::ButtonRow buttons = objdlg::MakeButtonRow(this, 1, 0, QDialogButtonBox::AcceptRole);
    m_ok = buttons.ok;

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {m_add, m_remove, m_addAll, m_removeAll})
        moves->addWidget(button);
    moves->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Select Network to be documented"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Select Controllers to be documented"), this), 0, 1);
    grid->addWidget(m_networkList, 1, 0);
    grid->addWidget(m_controllerList, 1, 1);
    grid->addLayout(moves, 1, 2);
    grid->addWidget(m_selectionList, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);

    // Only a change of network refills another list; a selection in the other two lists affects
    // nothing but the buttons.
    connect(m_networkList, &pluginkit::CListBox::UserSelectionChanged, this, &CDocumentItemsDlg::OnSelchangeNetworkList);
    connect(m_controllerList, &pluginkit::CListBox::UserSelectionChanged, this, &CDocumentItemsDlg::UpdateButtons);
    connect(m_selectionList, &pluginkit::CListBox::UserSelectionChanged, this, &CDocumentItemsDlg::UpdateButtons);
    // Double-clicks on the source lists call the add methods directly and not OnAdd, so they leave
    // the focus where it is.
    connect(m_networkList, &QListWidget::itemDoubleClicked, this, &CDocumentItemsDlg::AddWholeNetwork);
    connect(m_controllerList, &QListWidget::itemDoubleClicked, this, &CDocumentItemsDlg::AddSelectedController);
    connect(m_selectionList, &QListWidget::itemDoubleClicked, this, &CDocumentItemsDlg::OnRemove);
    connect(m_add, &QPushButton::clicked, this, &CDocumentItemsDlg::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CDocumentItemsDlg::OnRemove);
    connect(m_addAll, &QPushButton::clicked, this, &CDocumentItemsDlg::OnAddAll);
    connect(m_removeAll, &QPushButton::clicked, this, &CDocumentItemsDlg::OnRemoveAll);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the lists before the first run only; a second run keeps the lists and the selection as
// they were.
int CDocumentItemsDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

QStringList CDocumentItemsDlg::ControllersOf(const QString& network) const
{
    QStringList names;
    m_database.GetControllersInNetworkFromProjectDatabase(m_database.Get_NetworkID_From_Project_Database(network),
                                                          names);
    return names;
}

void CDocumentItemsDlg::OnInitDialog()
{
    m_initialised = true;
    QStringList networks;
    m_database.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& network : networks) {
        m_networkList->addItem(network);
        // Reads the controllers of every network up front, so a change of network needs no further
        // query and OnRemoveAll finds every network as a key.
        m_available[network] = ControllersOf(network);
    }
    UpdateButtons();
}

void CDocumentItemsDlg::OnSelchangeNetworkList()
{
    m_controllerList->clear();
    const auto available = m_available.find(selectedText(m_networkList));
    if (hasSelection(m_networkList) && available != m_available.end())
        m_controllerList->addItems(available->second);
    UpdateButtons();
}

void CDocumentItemsDlg::AddWholeNetwork()
{
    if (!hasSelection(m_networkList))
        return;
    const QString network = selectedText(m_networkList);
    // Replaces a list of single controllers, if there was one: the entries N1::C1 and N1::C3 give
    // way to the one entry N1.
    m_selected[network] = std::nullopt;
    deleteSelectedEntry(m_networkList);
    m_controllerList->clear();
    // Only the list is emptied. The key stays, since OnRemoveAll rebuilds the network list from
    // the keys of this map.
    m_available[network].clear();
    RefreshSelectedList();
    UpdateButtons();
}

void CDocumentItemsDlg::AddSelectedController()
{
    if (!hasSelection(m_networkList) || !hasSelection(m_controllerList))
        return;
    const QString network = selectedText(m_networkList);
    // operator[] creates a missing entry without a list, which would mean the whole network, so it
    // gets an empty list at once.
    std::optional<QStringList>& list = m_selected[network];
    if (!list)
        list = QStringList();
    // The text is copied before the entry is deleted, as it is still needed for both maps.
    const QString controller = selectedText(m_controllerList);
    deleteSelectedEntry(m_controllerList);
    list->append(controller);
    removeFirst(m_available[network], controller);
    RefreshSelectedList();
    UpdateButtons();
}

// Reads the button's present state, so it has to run after UpdateButtons. A button that has just
// been disabled passes the focus on to OK.
void CDocumentItemsDlg::MoveFocusToOkUnless(const QPushButton* button)
{
    if (!button->isEnabled())
        m_ok->setFocus();
}

// A selected controller goes before the selected network: with N1 and C2 selected N1::C2 is added,
// with N1 alone the whole network. The network stays selected after a controller was added, so the
// next Add without a new choice takes the whole network.
void CDocumentItemsDlg::OnAdd()
{
    if (hasSelection(m_controllerList))
        AddSelectedController();
    else if (hasSelection(m_networkList))
        AddWholeNetwork();
    MoveFocusToOkUnless(m_add);
}

void CDocumentItemsDlg::OnAddAll()
{
    // Leaving here also keeps m_selected free of a network with an empty list, which would show no
    // entry.
    if (m_controllerList->count() == 0 || !hasSelection(m_networkList))
        return;
    const QString network = selectedText(m_networkList);
    std::optional<QStringList>& list = m_selected[network];
    if (!list)
        list = QStringList();
    QStringList& available = m_available[network];
    // Appends to the controllers already selected, so earlier single choices stay in front.
    list->append(available);
    available.clear();
    m_controllerList->clear();
    RefreshSelectedList();
    UpdateButtons();
}

void CDocumentItemsDlg::OnRemove()
{
    if (!hasSelection(m_selectionList))
        return;
    const QString entry = selectedText(m_selectionList);
    const int row = m_selectionList->row(m_selectionList->selectedItems().front());
    for (auto it = m_selected.begin(); it != m_selected.end(); ++it) {
        // A copy, because erasing the map entry destroys the key while the name is still needed.
        const QString network = it->first;
        // A bare network name is the entry of a whole network. It returns to the end of the
        // network list and its controllers are read again from the database.
        if (entry.compare(network, Qt::CaseInsensitive) == 0) {
            m_selected.erase(it);
            m_networkList->addItem(network);
            deleteEntry(m_selectionList, row);
            m_available[network] = ControllersOf(network);
            break;
        }
        if (!it->second)
            continue;
        QStringList& list = *it->second;
        const auto match = std::find_if(list.begin(), list.end(), [&](const QString& controller) {
            return entry.compare(entryText(network, controller), Qt::CaseInsensitive) == 0;
        });
        if (match == list.end())
            continue;
        // Copied before the erase, which invalidates the match; the name goes back to the
        // available controllers below.
        const QString controller = *match;
        list.erase(match);
        deleteEntry(m_selectionList, row);
        // The last controller takes its network along, so no empty list stays in the selection.
        if (list.isEmpty())
            m_selected.erase(it);
        m_available[network].append(controller);
        // The controller list shows one network only; for another network the map alone gets the
        // name back.
        if (hasSelection(m_networkList) && selectedText(m_networkList) == network)
            m_controllerList->addItem(controller);
        break;
    }
    UpdateButtons();
    MoveFocusToOkUnless(m_remove);
}

void CDocumentItemsDlg::OnRemoveAll()
{
    // Has to be read before the lists are cleared, or the selection could not be restored.
    const QString remembered = selectedText(m_networkList);
    m_selectionList->clear();
    m_networkList->clear();
    m_controllerList->clear();
    // Walks all networks, also those moved whole, so the network list comes back in name order.
    for (auto& [network, controllers] : m_available) {
        controllers = ControllersOf(network);
        m_networkList->addItem(network);
    }
    m_selected.clear();
    if (!remembered.isEmpty()) {
        const QList<QListWidgetItem*> found = m_networkList->findItems(remembered, Qt::MatchExactly);
        if (!found.isEmpty())
            m_networkList->setCurrentItem(found.front());
        // Fills the controller list, cleared above, for the network selected again, and updates
        // the buttons.
        OnSelchangeNetworkList();
    } else {
        UpdateButtons();
    }
}

// Rebuilds the list from the map: networks in name order, controllers in the order they were
// added. N1 with C1 and C3 and a whole N2 give N1::C1, N1::C3, N2. The list's selection is lost,
// so callers update the buttons afterwards.
void CDocumentItemsDlg::RefreshSelectedList()
{
    m_selectionList->clear();
    for (const auto& [network, controllers] : m_selected) {
        if (!controllers) {
            m_selectionList->addItem(network);
            continue;
        }
        for (const QString& controller : *controllers)
            m_selectionList->addItem(entryText(network, controller));
    }
}

void CDocumentItemsDlg::UpdateButtons()
{
    m_add->setEnabled(hasSelection(m_networkList) || hasSelection(m_controllerList));
    m_remove->setEnabled(hasSelection(m_selectionList));
    // Add All and Remove All depend on there being entries, not on a selected one.
    m_addAll->setEnabled(m_controllerList->count() > 0);
    m_removeAll->setEnabled(m_selectionList->count() > 0);
}
