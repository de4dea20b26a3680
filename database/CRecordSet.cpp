#include "CRecordSet.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"

#include <QSqlField>
#include <QSqlQuery>

namespace {
const QString kRowId = QStringLiteral("__rowid__");

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace('"', QLatin1String("\"\""));
    return '"' + s + '"';
}

// Two stored values are the same when both are null, or numerically equal, or equal as text
// (case counts: a change of case is a change).
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() || a.toString() == b.toString();
    bool okA = false, okB = false;
    double da = a.toDouble(&okA), db = b.toDouble(&okB);
    bool numericA = a.typeId() != QMetaType::QString, numericB = b.typeId() != QMetaType::QString;
    if (okA && okB && (numericA || numericB))
        return da == db;
    return a.toString() == b.toString();
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('$');
}
} // namespace

// Filters are written with their numbers in the text ("\"Controller_ID\" = 12 AND ..."): one
// statement per controller and index, each parsed anew. Each whole-number literal outside quotes
// becomes a place with its value among the others, in the order of the places, so that the engine
// keeps one prepared statement per filter's shape. The comparison is the same: a bound integer
// has no affinity, as the literal had none.
void CRecordSet::BindNumbers(QString& filter, QVariantList& binds)
{
    const QStringView source(filter);
    QString text;
    QVariantList values;
    qsizetype copied = 0; // source[0, copied) is in text
    qsizetype given = 0;  // the caller's values placed so far
    QChar closing;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            closing = c;
        } else if (c == QLatin1Char('[')) {
            closing = QLatin1Char(']');
        } else if (c == QLatin1Char('?')) {
            if (given < binds.size())
                values.append(binds[given]);
            ++given;
        } else if (c.isDigit() && (i == 0 || !isWordChar(source[i - 1]))) {
            qsizetype end = i;
            while (end < source.size() && source[end].isDigit())
                ++end;
            bool ok = false;
            const qint64 number =
                end == source.size() || !isWordChar(source[end]) ? source.mid(i, end - i).toLongLong(&ok) : 0;
            if (ok) {
                if (text.isEmpty())
                    text.reserve(source.size());
                text.append(source.mid(copied, i - copied)).append(QLatin1Char('?'));
                values.append(number);
                copied = end;
            }
            i = end - 1;
        }
    }
    // A count of values that does not match the places fails as it always did: nothing changed.
    if (given != binds.size() || copied == 0)
        return;
    text.append(source.mid(copied));
    filter = text;
    binds = values;
}

CRecordSet::CRecordSet(CCorvexDatabase& db, QString table)
    : m_db(db), m_table(std::move(table)), m_quotedTable(quoted(m_table))
{
}

void CRecordSet::SetFilter(const QString& filter, const QVariantList& binds)
{
    m_filter = filter;
    m_binds = binds;
}

void CRecordSet::ReadRows(const QString& statement, const QVariantList& binds, std::vector<Row>& rows)
{
    m_db.Run(statement, binds, [&](CStatementRows& query) {
        if (m_columns.empty()) {
            m_shape.clear();
            m_quotedColumns.clear();
            const size_t count = size_t(query.columnCount());
            m_columns.reserve(count);
            m_columnTables.reserve(count);
            m_columnTypes.reserve(count);
            for (int i = 0; i < query.columnCount(); ++i) {
                m_columns.push_back(query.columnName(i));
                m_columnTables.push_back(query.columnTable(i));
                m_columnTypes.push_back(query.columnType(i));
            }
        }
        const int count = int(m_columns.size());
        while (query.next()) {
            Row row;
            row.reserve(count);
            for (int i = 0; i < count; ++i)
                row.append(query.value(i));
            rows.push_back(std::move(row));
        }
    });
}

bool CRecordSet::Open()
{
    QString sql = QStringLiteral("SELECT rowid AS \"%1\", * FROM %2").arg(kRowId, m_quotedTable);
    QString filter = m_filter;
    QVariantList binds = m_binds;
    BindNumbers(filter, binds);
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter;
    sql += QStringLiteral(" ORDER BY ") + (m_sort.isEmpty() ? QStringLiteral("rowid") : m_sort);
    m_rows.clear();
    m_columns.clear();
    m_columnTables.clear();
    m_columnTypes.clear();
    ReadRows(sql, binds, m_rows);
    m_current = 0;
    m_open = true;
    m_mode = Mode::None;
    return true;
}

void CRecordSet::Close()
{
    m_rows.clear();
    m_open = false;
    m_mode = Mode::None;
}

void CRecordSet::MoveNext()
{
    if (m_current < int(m_rows.size()))
        ++m_current;
}

void CRecordSet::MovePrev()
{
    if (m_current >= 0)
        --m_current;
}

const CRecordSet::Row& CRecordSet::CurrentRecord() const
{
    if (m_mode != Mode::None)
        return m_pending;
    if (m_current < 0 || m_current >= int(m_rows.size()))
        throw CDBException(QStringLiteral("No current record."));
    return m_rows[size_t(m_current)];
}

// Names as the table spells them first, then without regard to case as the record set always
// allowed.
int CRecordSet::ColumnIndex(const QString& column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
            return int(i);
    if (m_shape.isEmpty())
        for (size_t i = 0; i < m_columns.size(); ++i)
            m_shape.append(QSqlField(m_columns[i], m_columnTypes[i], m_columnTables[i]));
    return m_shape.indexOf(column);
}

int CRecordSet::ColumnIndex(const char* column) const
{
    const QLatin1StringView name(column);
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == name)
            return int(i);
    return ColumnIndex(QString::fromUtf8(column));
}

QVariant CRecordSet::Value(const char* column) const
{
    const Row& row = CurrentRecord();
    int index = ColumnIndex(column);
    if (index < 0 || index >= row.size())
        throw CDBException(QStringLiteral("Column '%1' is not in table '%2'.").arg(QString::fromUtf8(column), m_table));
    return row[index];
}

QVariant CRecordSet::Value(const QString& column) const
{
    const Row& row = CurrentRecord();
    int index = ColumnIndex(column);
    if (index < 0 || index >= row.size())
        throw CDBException(QStringLiteral("Column '%1' is not in table '%2'.").arg(column, m_table));
    return row[index];
}

qint64 CRecordSet::RowId() const
{
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return -1;
    const Row& row = m_rows[size_t(m_current)];
    return row.isEmpty() ? 0 : row[0].toLongLong();
}

void CRecordSet::AddNew()
{
    if (!m_open)
        Open();
    // Columns not set read as typed empty values, as the record's fields do after clear().
    m_pending.clear();
    m_pending.reserve(qsizetype(m_columnTypes.size()));
    for (const QMetaType& type : m_columnTypes)
        m_pending.append(QVariant(type));
    m_changed.clear();
    m_mode = Mode::Adding;
}

void CRecordSet::Edit()
{
    m_mode = Mode::None;
    m_pending = CurrentRecord();
    m_changed.clear();
    m_mode = Mode::Editing;
}

void CRecordSet::SetValue(const QString& column, const QVariant& value)
{
    if (m_mode == Mode::None)
        throw CDBException(QStringLiteral("SetValue outside AddNew or Edit."));
    int index = ColumnIndex(column);
    if (index < 0 || index >= m_pending.size() || column == kRowId)
        throw CDBException(QStringLiteral("Column '%1' is not in table '%2'.").arg(column, m_table));
    SetValueAt(index, value);
}

void CRecordSet::SetValue(const char* column, const QVariant& value)
{
    // Column 0 is the rowid; it and every case that fails take the checks above.
    int index = m_mode == Mode::None ? -1 : ColumnIndex(column);
    if (index > 0 && index < m_pending.size())
        SetValueAt(index, value);
    else
        SetValue(QString::fromUtf8(column), value);
}

void CRecordSet::SetValueAt(int index, const QVariant& value)
{
    if (m_mode == Mode::Editing && sameValue(m_rows[size_t(m_current)][index], value)) {
        m_pending[index] = m_rows[size_t(m_current)][index];
        std::erase(m_changed, index);
        return;
    }
    m_pending[index] = value;
    if (std::find(m_changed.begin(), m_changed.end(), index) == m_changed.end())
        m_changed.push_back(index);
}

CRecordSet::Row CRecordSet::ReadRow(qint64 rowId)
{
    std::vector<Row> rows;
    ReadRows(QStringLiteral("SELECT rowid AS \"%1\", * FROM %2 WHERE rowid = ?").arg(kRowId, m_quotedTable), {rowId},
             rows);
    return rows.empty() ? Row() : std::move(rows.front());
}

bool CRecordSet::Update()
{
    if (m_mode == Mode::None)
        return false;
    Mode mode = m_mode;
    m_mode = Mode::None;
    if (mode == Mode::Editing && m_changed.empty())
        return false;

    if (m_quotedColumns.empty())
        for (const QString& column : m_columns)
            m_quotedColumns.push_back(quoted(column));
    QVariantList binds;
    binds.reserve(qsizetype(m_changed.size()) + 1);
    for (int index : m_changed)
        binds << m_pending[index];

    if (mode == Mode::Adding) {
        QString sql;
        if (m_changed.empty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_quotedTable);
        } else {
            QStringList columns, marks;
            for (int index : m_changed) {
                columns << m_quotedColumns[size_t(index)];
                marks << QStringLiteral("?");
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_quotedTable, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        }
        qint64 rowId = 0;
        m_db.Run(sql, binds, [&rowId](CStatementRows& query) { rowId = query.lastInsertId().toLongLong(); });
        m_rows.push_back(ReadRow(rowId));
        m_current = int(m_rows.size()) - 1;
        return true;
    }

    QStringList sets;
    for (int index : m_changed)
        sets << m_quotedColumns[size_t(index)] + QStringLiteral(" = ?");
    binds << RowId();
    m_db.ExecuteSQL(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_quotedTable, sets.join(QLatin1String(", "))), binds);
    m_rows[size_t(m_current)] = ReadRow(RowId());
    return true;
}

void CRecordSet::CancelUpdate()
{
    m_mode = Mode::None;
    m_changed.clear();
}

void CRecordSet::Delete()
{
    qint64 rowId = RowId();
    if (rowId < 0)
        throw CDBException(QStringLiteral("No current record."));
    m_db.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_quotedTable), {rowId});
    m_rows.erase(m_rows.begin() + m_current);
}
