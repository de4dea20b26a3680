#include "CListBox.h"

namespace pluginkit {

CListBox::CListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_input.Active())
            emit UserSelectionChanged();
    });
}

int CListBox::Find(int startAfter, const QString& text, bool exact) const
{
    const int n = count();
    if (n == 0)
        return -1;
    const int first = (startAfter < -1 || startAfter >= n) ? 0 : startAfter + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        const QString entry = item(i)->text();
        if (exact ? entry.compare(text, Qt::CaseInsensitive) == 0 : entry.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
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
    int position = count();
    if (m_sorted) {
        position = 0;
        while (position < count() && item(position)->text().compare(text, Qt::CaseInsensitive) <= 0)
            ++position;
    }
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

bool CListBox::event(QEvent* event)
{
    UserInputDepth::Scope scope(m_input, event);
    return QListWidget::event(event);
}

bool CListBox::viewportEvent(QEvent* event)
{
    UserInputDepth::Scope scope(m_input, event);
    return QListWidget::viewportEvent(event);
}

} // namespace pluginkit
