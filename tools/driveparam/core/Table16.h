#pragma once
// The 16-bit tables and lists of the definition files. Reading or writing outside a table raises
// RuntimeError 9 (subscript out of range), which each routine handles as its own Part says.
#include "RuntimeError.h"

#include <cstdint>
#include <vector>

namespace rotavel {

using List16 = std::vector<std::int16_t>;

inline std::int16_t& at(List16& list, int index)
{
    if (index < 0 || index >= int(list.size()))
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return list[size_t(index)];
}
inline std::int16_t at(const List16& list, int index)
{
    if (index < 0 || index >= int(list.size()))
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return list[size_t(index)];
}
// The entry, or fallback outside the list.
inline std::int16_t valueOr(const List16& list, int index, std::int16_t fallback = 0)
{
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : fallback;
}

class Table16 {
public:
    Table16() = default;
    // Rows 0..lastRow and columns 0..lastColumn, all 0.
    Table16(int lastRow, int lastColumn) { resize(lastRow, lastColumn); }

    void resize(int lastRow, int lastColumn)
    {
        m_rows = std::max(0, lastRow + 1);
        m_columns = std::max(0, lastColumn + 1);
        m_cells.assign(size_t(m_rows) * size_t(m_columns), 0);
    }
    void clear() { resize(-1, -1); }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int lastRow() const { return m_rows - 1; }
    bool empty() const { return m_rows == 0; }
    bool contains(int row, int column) const
    {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    std::int16_t& operator()(int row, int column)
    {
        if (!contains(row, column))
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    }
    std::int16_t operator()(int row, int column) const
    {
        if (!contains(row, column))
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    }
    std::int16_t valueOr(int row, int column, std::int16_t fallback = 0) const
    {
        return contains(row, column) ? m_cells[size_t(row) * size_t(m_columns) + size_t(column)] : fallback;
    }

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<std::int16_t> m_cells;
};

} // namespace rotavel
