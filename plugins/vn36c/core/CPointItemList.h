#pragma once
// The items of a point box (the point combo box and the point list box of the screens): texts in
// sorted order, letter case ignored, each with its code kept beside it, in a list of fixed capacity.
// A code is a point index of the box's table, 0 for "UNCONFIGURED" or a special code 10001-10009.
//
//     CPointItemList items;
//     items.SetCapacity(15);
//     const int at = items.AddItem(12, "AI_4");     // the position the text went to; -1 when full
//     items.GetItemCode(at);                        // 12; kNoItemCode outside the items
#include <QString>

#include <cstdint>
#include <vector>

namespace vn36c {

inline constexpr std::uint16_t kNoItemCode = 15000;

struct PointItem {
    std::uint16_t code = 0;
    QString text;
};

class CPointItemList {
public:
    void SetCapacity(int capacity) { m_capacity = capacity; }
    int Capacity() const { return m_capacity; }
    int Count() const { return int(m_items.size()); }

    // Inserted after the texts that sort before it or equal it; -1 when the list is full.
    int AddItem(std::uint16_t code, const QString& text);
    // The position the item of that code had; -1 when there is none.
    int RemoveItem(std::uint16_t code);
    void ResetContent() { m_items.clear(); }
    int FindItem(std::uint16_t code) const;
    // The first item whose text equals the text exactly; -1 for none.
    int FindText(const QString& text) const;
    std::uint16_t GetItemCode(int position) const;
    QString Text(int position) const;
    const std::vector<PointItem>& Items() const { return m_items; }

private:
    std::vector<PointItem> m_items;
    int m_capacity = 0;
};

} // namespace vn36c
