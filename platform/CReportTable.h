#pragma once
// A grid of report texts: row 0 holds the column headings, column 0 the row headings, cell (0, 0) is
// the corner. Copies are deep; a table built by SetSize(r, c) has r + 1 rows and c + 1 columns.
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class CReportTable {
public:
    CReportTable() = default;
    virtual ~CReportTable() = default;
    CReportTable(const CReportTable&) = default;
    CReportTable& operator=(const CReportTable& other);

    // Refused (the table stays as it was) unless both counts are above 0.
    void SetSize(int rows, int columns);
    // Only for a valid table of at least two columns whose heading count matches; returns the column
    // count.
    int SetColumnHeadings(const QStringList& headings);
    // Only for a valid table of at least two rows whose heading count matches; returns the row count.
    int SetRowHeadings(const QStringList& headings);

    // The cells of row r for reading and filling; a row outside the table gives a scratch row that
    // belongs to no table.
    QStringList& GetRow(int r);
    const QStringList& GetRow(int r) const;
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_columnCount; }
    bool IsValid() const { return m_valid != 0; }
    bool IsSameTable(const CReportTable& other) const;

    void Free();

private:
    void Allocate();

    QList<QStringList> m_rows;
    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_valid = 0;
};

} // namespace platform
