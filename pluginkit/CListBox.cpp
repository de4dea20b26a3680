#include "CListBox.h"

#include "TextSearch.h"

namespace pluginkit {

CListBox::CListBox(QWidget* parent) : UserInputView<QListWidget>(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_input.Active())
            emit UserSelectionChanged();
    });
}

int CListBox::Find(int startAfter, const QString& text, bool exact) const
{
    return FindText(count(), [this](int i) { return item(i)->text(); }, startAfter, text, exact);
}

int CListBox::FindString(int startAfter, const QString& text) const
{
    return Find(startAfter, text, false);
}

int CListBox::FindStringExact(int startAfter, const QString& text) const
{
    return Find(startAfter, text, true);
}

int CListBox::SelectString(int startAfter, const QString& text)
{
    const int found = FindString(startAfter, text);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

int CListBox::AddString(const QString& text)
{
    const int position = m_sorted ? SortedPosition(count(), [this](int i) { return item(i)->text(); }, text) : count();
    insertItem(position, text);
    return position;
}

QString CListBox::GetText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

void CListBox::SetCurSel(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void CListBox::SetItemData(int index, qintptr data)
{
    if (QListWidgetItem* entry = item(index))
        entry->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

qintptr CListBox::GetItemData(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? qintptr(entry->data(Qt::UserRole).toLongLong()) : 0;
}

} // namespace pluginkit
