/*
 * Keeps a bounded list of coded texts sorted without regard to case, so positions shift as items
 * come and go.
 */
#include "CPointItemList.h"

#include <algorithm>

namespace vn36c {

// Returns the new item's position, or -1 when the list is full.
int CPointItemList::AddItem(std::uint16_t code, const QString& text)
{
    if (Count() >= m_capacity)
        return -1;
    // Equal texts go after those already there: adding "fan" to "Fan", "Pump" gives position 1.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), text, [](const QString& t, const PointItem& item) {
        return t.compare(item.text, Qt::CaseInsensitive) < 0;
    });
    const int position = int(at - m_items.begin());
    m_items.insert(at, PointItem{code, text});
    return position;
}

// The result is the position the item had; later items have moved up by one.
int CPointItemList::RemoveItem(std::uint16_t code)
{
    const int position = FindItem(code);
    if (position >= 0)
        m_items.erase(m_items.begin() + position);
    return position;
}

int CPointItemList::FindItem(std::uint16_t code) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[std::size_t(i)].code == code)
            return i;
    return -1;
}

// Case counts here, unlike in the sorting: "pump" does not find "Pump".
int CPointItemList::FindText(const QString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[std::size_t(i)].text == text)
            return i;
    return -1;
}

std::uint16_t CPointItemList::GetItemCode(int position) const
{
    return position >= 0 && position < Count() ? m_items[std::size_t(position)].code : kNoItemCode;
}

QString CPointItemList::Text(int position) const
{
    return position >= 0 && position < Count() ? m_items[std::size_t(position)].text : QString();
}

} // namespace vn36c
