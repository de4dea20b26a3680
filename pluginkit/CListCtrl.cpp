#include "CListCtrl.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

namespace pluginkit {

// Lets the owner refuse a move of the current row before it happens.
class ListSelectionGuard : public QItemSelectionModel {
public:
    ListSelectionGuard(QAbstractItemModel* model, CListCtrl* list) : QItemSelectionModel(model, list), m_list(list) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (!m_list->MayChange(index)) {
            m_refused = true;
            return;
        }
        m_refused = false;
        QItemSelectionModel::setCurrentIndex(index, command);
    }
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (!m_refused)
            QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        if (!m_refused)
            QItemSelectionModel::select(selection, command);
    }

    // A refusal holds for the rest of the input event that caused it only.
    void EndOfInput() { m_refused = false; }

private:
    CListCtrl* m_list;
    bool m_refused = false;
};

CListCtrl::CListCtrl(QWidget* parent) : UserInputView<QTreeWidget>(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setColumnCount(0);
    setHeaderLabels({});
    m_guard = new ListSelectionGuard(model(), this);
    setSelectionModel(m_guard);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit ItemChanged(current.isValid() ? current.row() : -1, m_input.Active()); });
}

bool CListCtrl::MayChange(const QModelIndex& to) const
{
    const QModelIndex from = currentIndex();
    const int oldRow = from.isValid() ? from.row() : -1;
    const int newRow = to.isValid() ? to.row() : -1;
    if (oldRow == newRow || !OnItemChanging)
        return true;
    return OnItemChanging(oldRow, newRow);
}

void CListCtrl::FitColumnsToContents()
{
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
        // A character's width more keeps a text clear of the next column's.
        const int need = std::max(sizeHintForColumn(c) + fontMetrics().averageCharWidth(), header()->sectionSizeHint(c));
        // A stretched last column is as wide as the list leaves it: only its need counts.
        if (c == columnCount() - 1 && header()->stretchLastSection()) {
            total += need;
            continue;
        }
        setColumnWidth(c, std::max(columnWidth(c), need));
        total += columnWidth(c);
    }
    setMinimumWidth(std::max(minimumWidth(), total + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
}

int CListCtrl::InsertColumn(int column, const QString& heading, int width, Qt::Alignment alignment)
{
    QStringList labels;
    for (int c = 0; c < columnCount(); ++c)
        labels << headerItem()->text(c);
    column = std::clamp(column, 0, int(labels.size()));
    labels.insert(column, heading);
    setColumnCount(int(labels.size()));
    setHeaderLabels(labels);
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    setColumnWidth(column, width);
    return column;
}

void CListCtrl::SetFullRowSelect(bool on)
{
    setSelectionBehavior(on ? SelectRows : SelectItems);
    setAllColumnsShowFocus(on);
}

int CListCtrl::InsertItem(int row, const QString& text)
{
    row = std::clamp(row, 0, topLevelItemCount());
    auto* entry = new QTreeWidgetItem;
    entry->setText(0, text);
    insertTopLevelItem(row, entry);
    return row;
}

bool CListCtrl::SetItemText(int row, int column, const QString& text)
{
    QTreeWidgetItem* entry = topLevelItem(row);
    if (!entry || column < 0 || column >= std::max(1, columnCount()))
        return false;
    entry->setText(column, text);
    return true;
}

QString CListCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* entry = topLevelItem(row);
    return entry ? entry->text(column) : QString();
}

bool CListCtrl::DeleteItem(int row)
{
    QTreeWidgetItem* entry = topLevelItem(row);
    delete entry;
    return entry != nullptr;
}

void CListCtrl::DeleteAllItems()
{
    clear();
}

void CListCtrl::SetItemData(int row, qintptr data)
{
    if (QTreeWidgetItem* entry = topLevelItem(row))
        entry->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

qintptr CListCtrl::GetItemData(int row) const
{
    const QTreeWidgetItem* entry = topLevelItem(row);
    return entry ? qintptr(entry->data(0, Qt::UserRole).toLongLong()) : 0;
}

bool CListCtrl::SetCurrentRow(int row)
{
    const QModelIndex target = row >= 0 && row < topLevelItemCount() ? model()->index(row, 0) : QModelIndex();
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_guard->EndOfInput();
    return GetCurrentRow() == row;
}

int CListCtrl::GetCurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int CListCtrl::GetNextSelectedItem(int after) const
{
    // The selection model's own answer: the items' selected marks follow the model the tree made.
    for (int row = std::max(after + 1, 0); row < topLevelItemCount(); ++row)
        if (selectionModel()->isSelected(model()->index(row, 0)))
            return row;
    return -1;
}

bool CListCtrl::event(QEvent* event)
{
    const bool handled = UserInputView::event(event);
    if (m_guard)
        m_guard->EndOfInput();
    return handled;
}

bool CListCtrl::viewportEvent(QEvent* event)
{
    const bool handled = UserInputView::viewportEvent(event);
    if (m_guard)
        m_guard->EndOfInput();
    return handled;
}

} // namespace pluginkit
