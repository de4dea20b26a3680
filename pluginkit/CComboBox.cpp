/*
 * Adds list-box style searching, sorted insertion and integer item data to combo boxes. The free
 * functions work on any QComboBox and pass the item texts to the shared text search through a
 * callback; the CComboBox methods build on them. A negative index means not found and leaves the
 * selection as it was.
 */
#include "CComboBox.h"

#include "TextSearch.h"

namespace pluginkit {

int FindComboString(const QComboBox* combo, int startAfter, const QString& text, bool exact)
{
    if (!combo)
        return -1;
    return FindText(combo->count(), [combo](int i) { return combo->itemText(i); }, startAfter, text, exact);
}

int SelectComboString(QComboBox* combo, int startAfter, const QString& text)
{
    // A CComboBox goes through its own SelectString, which searches with FindComboString and so
    // does not come back here. A null combo fails the cast and ends with -1.
    if (auto* own = qobject_cast<CComboBox*>(combo))
        return own->SelectString(startAfter, text);
    const int found = FindComboString(combo, startAfter, text, false);
    if (found >= 0)
        combo->setCurrentIndex(found);
    return found;
}

int InsertSorted(QComboBox* combo, const QString& text)
{
    const int position = SortedPosition(combo->count(), [combo](int i) { return combo->itemText(i); }, text);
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
    // In a sorted box the returned index is the insertion place, so indexes of later items move up
    // by one.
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
    // An item without data reads as 0, the same as one that stores 0.
    return qintptr(itemData(index).toLongLong());
}

bool CComboBox::event(QEvent* event)
{
    // The scope lasts until the base class has handled the event, so it also covers signals sent
    // during that handling.
    UserInputDepth::Scope scope(m_input, event);
    return QComboBox::event(event);
}

} // namespace pluginkit
