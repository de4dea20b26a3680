#include "CComboBox.h"

namespace pluginkit {

int FindComboString(const QComboBox* combo, int startAfter, const QString& text, bool exact)
{
    const int count = combo ? combo->count() : 0;
    if (count == 0)
        return -1;
    const int first = (startAfter < -1 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        const QString item = combo->itemText(i);
        if (exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int SelectComboString(QComboBox* combo, int startAfter, const QString& text)
{
    if (auto* own = qobject_cast<CComboBox*>(combo))
        return own->SelectString(startAfter, text);
    const int found = FindComboString(combo, startAfter, text, false);
    if (found >= 0)
        combo->setCurrentIndex(found);
    return found;
}

int InsertSorted(QComboBox* combo, const QString& text)
{
    int position = 0;
    while (position < combo->count() && combo->itemText(position).compare(text, Qt::CaseInsensitive) <= 0)
        ++position;
    combo->insertItem(position, text);
    return position;
}

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {}

int CComboBox::FindString(int startAfter, const QString& text) const
{
    return FindComboString(this, startAfter, text, false);
}

int CComboBox::FindStringExact(int startAfter, const QString& text) const
{
    return FindComboString(this, startAfter, text, true);
}

int CComboBox::SelectString(int startAfter, const QString& text)
{
    const int found = FindString(startAfter, text);
    if (found >= 0)
        setCurrentIndex(found);
    return found;
}

int CComboBox::AddString(const QString& text)
{
    if (m_sorted)
        return InsertSorted(this, text);
    addItem(text);
    return count() - 1;
}

void CComboBox::SetItemData(int index, qintptr data)
{
    setItemData(index, QVariant::fromValue<qlonglong>(data));
}

qintptr CComboBox::GetItemData(int index) const
{
    return qintptr(itemData(index).toLongLong());
}

bool CComboBox::event(QEvent* event)
{
    UserInputDepth::Scope scope(m_input, event);
    return QComboBox::event(event);
}

} // namespace pluginkit
