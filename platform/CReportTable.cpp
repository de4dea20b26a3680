/*
 * Builds, fills and copies a grid of text cells held as a list of string rows. SetSize and
 * assignment both run Free and then Allocate, so old content is gone and every row has
 * m_columnCount blank cells before filling starts. The heading setters change nothing while
 * m_valid is 0.
 */
#include "CReportTable.h"

namespace platform {

CReportTable& CReportTable::operator=(const CReportTable& other)
{
    // Without this check Free would clear the source too, and self-assignment would leave an empty
    // table.
    if (IsSameTable(other))
        return *this;
    Free();
    m_rowCount = other.m_rowCount;
    m_columnCount = other.m_columnCount;
    Allocate();
    for (int r = 0; r < m_rowCount; ++r)
        m_rows[r] = other.m_rows.value(r, m_rows[r]);
    m_valid = other.m_valid;
    return *this;
}

bool CReportTable::IsSameTable(const CReportTable& other) const
{
    return this == &other;
}

void CReportTable::SetSize(int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return;
    Free();
    // SetSize(2, 3) gives 3 rows of 4 cells, which take three column headings and two row
    // headings.
    m_rowCount = rows + 1;
    m_columnCount = columns + 1;
    Allocate();
    m_valid = 1;
}

void CReportTable::Allocate()
{
    m_rows.clear();
    for (int r = 0; r < m_rowCount; ++r)
        m_rows.append(QStringList(m_columnCount, QString()));
}

void CReportTable::Free()
{
    m_rows.clear();
    m_rowCount = 0;
    m_columnCount = 0;
    m_valid = 0;
}

int CReportTable::SetColumnHeadings(const QStringList& headings)
{
    if (m_valid && m_columnCount > 1 && headings.size() + 1 == m_columnCount)
        for (int c = 1; c < m_columnCount; ++c)
            m_rows[0][c] = headings[c - 1];
    return m_columnCount;
}

int CReportTable::SetRowHeadings(const QStringList& headings)
{
    if (m_valid && m_rowCount > 1 && headings.size() + 1 == m_rowCount)
        for (int r = 1; r < m_rowCount; ++r)
            m_rows[r][0] = headings[r - 1];
    return m_rowCount;
}

QStringList& CReportTable::GetRow(int r)
{
    if (r >= 0 && r < m_rows.size())
        return m_rows[r];
    static thread_local QStringList scratch;
    // Blanked again on each miss, so earlier writes do not show; two out-of-range references on
    // one thread name the same row.
    scratch = QStringList(m_columnCount, QString());
    return scratch;
}

const QStringList& CReportTable::GetRow(int r) const
{
    return const_cast<CReportTable*>(this)->GetRow(r);
}

} // namespace platform
