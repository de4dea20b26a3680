#pragma once
// A record set over one table: a row filter built from numbers (text only as bound values), a sort,
// a walk over the rows, and add / edit / delete of the current row. Rows are read when the set is
// opened, in the sort order ("ID" ascending unless told otherwise, so that the order of addition
// holds). Database errors arrive as CDBException.
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class CCorvexDatabase;
struct CStatementColumns;

class CRecordSet {
public:
    CRecordSet(CCorvexDatabase& db, QString table);

    // filter: an SQL condition of column names and numbers; text goes in through '?' and binds.
    void SetFilter(const QString& filter, const QVariantList& binds = {});
    // sort: column list, for example "\"Controller_ID\" DESC". Empty: by ID (rowid).
    void SetSort(const QString& sort) { m_sort = sort; }

    // Reads the rows; the current row is the first (IsEOF() when there is none).
    bool Open();
    // The filter with each whole number outside quotes turned into a '?' and its value put among
    // binds in the places' order; unchanged when binds does not match the filter's places.
    static void BindNumbers(QString& filter, QVariantList& binds);
    // Re-reads with the same filter and sort.
    bool Requery() { return Open(); }
    void Close();
    bool IsOpen() const { return m_open; }

    bool IsEOF() const { return m_current >= int(m_rows.size()); }
    bool IsBOF() const { return m_current < 0 || m_rows.empty(); }
    void MoveFirst() { m_current = 0; }
    void MoveNext();
    void MovePrev();
    void MoveLast() { m_current = int(m_rows.size()) - 1; }
    int GetRecordCount() const { return int(m_rows.size()); }
    int Position() const { return m_current; }
    void SetPosition(int index) { m_current = index; }

    // Values of the current row (or of the row being added or edited). Column names given as
    // literals are matched without making a string of them first.
    QVariant Value(const QString& column) const;
    QVariant Value(const char* column) const;
    int Int(const QString& column) const { return Value(column).toInt(); }
    int Int(const char* column) const;
    qint64 Long(const QString& column) const { return Value(column).toLongLong(); }
    qint64 Long(const char* column) const { return Value(column).toLongLong(); }
    double Double(const QString& column) const { return Value(column).toDouble(); }
    double Double(const char* column) const { return Value(column).toDouble(); }
    QString Text(const QString& column) const { return Value(column).toString(); }
    QString Text(const char* column) const { return Value(column).toString(); }
    qint64 RowId() const;

    // Starts a new row: columns not set read back as their defaults.
    void AddNew();
    // Starts changing the current row.
    void Edit();
    void SetValue(const QString& column, const QVariant& value);
    void SetValue(const char* column, const QVariant& value);
    // Writes the new or edited row. Returns false ("nothing done") when an edit changes no column.
    bool Update();
    void CancelUpdate();
    // Deletes the current row; the current row is then the one that followed it.
    void Delete();

private:
    enum class Mode { None, Adding, Editing };
    // Values of a row in column order; column 0 is the rowid.
    using Row = QVariantList;
    const Row& CurrentRecord() const;
    const QVariant& ValueAt(const char* column) const;
    int ColumnIndex(const QString& column) const;
    int ColumnIndex(const char* column) const;
    void SetValueAt(int index, const QVariant& value);
    // Reads the rows that statement gives; the first read also learns the columns.
    void ReadRows(const QString& statement, const QVariantList& binds, std::vector<Row>& rows);
    Row ReadRow(qint64 rowId);

    CCorvexDatabase& m_db;
    QString m_table;
    QString m_quotedTable;
    QString m_filter;
    QVariantList m_binds;
    QString m_sort;
    std::vector<Row> m_rows;
    // The columns as the query gives them (names and tables shared with the kept statement); the
    // record of them is made only for a name that needs its case-insensitive look-up.
    std::shared_ptr<const CStatementColumns> m_columns;
    std::vector<QMetaType> m_columnTypes;
    std::vector<QString> m_quotedColumns; // made on the first add or edit
    mutable QSqlRecord m_shape;
    Row m_pending;
    std::vector<int> m_changed; // columns set since AddNew or Edit, in the order they were set
    int m_current = 0;
    bool m_open = false;
    Mode m_mode = Mode::None;
};
