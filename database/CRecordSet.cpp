#include "CRecordSet.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"

#include <cstring>
#include <QSqlField>
#include <QSqlQuery>

namespace {
const QString kRowId = QStringLiteral("__rowid__");

QString quoted(const QString& identifier)
{
    if (!identifier.contains(QLatin1Char('"')))
        return QLatin1Char('"') + identifier + QLatin1Char('"');
    QString s = identifier;
    s.replace('"', QLatin1String("\"\""));
    return '"' + s + '"';
}

// A column name against a name given as a Latin-1 literal of that length, letter case counting.
bool sameName(const QString& name, const char* column, qsizetype length)
{
    if (name.size() != length)
        return false;
    const auto* units = reinterpret_cast<const char16_t*>(name.constData());
    for (qsizetype i = 0; i < length; ++i)
        if (units[i] != char16_t(static_cast<unsigned char>(column[i])))
            return false;
    return true;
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
    if (c.unicode() < 0x80) {
        const char a = char(c.unicode());
        return (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9') || a == '_' || a == '.' || a == '$';
    }
    return c.isLetterOrNumber();
}
} // namespace

// Filters are written with their numbers in the text ("\"Controller_ID\" = 12 AND ..."): one
// statement per controller and index, each parsed anew. Each whole-number literal outside quotes
// becomes a place with its value among the others, in the order of the places, so that the engine
// keeps one prepared statement per filter's shape. The comparison is the same: a bound integer
// has no affinity, as the literal had none.
void CRecordSet::BindNumbers(QString& filter, QVariantList& binds)
{
    const auto* source = reinterpret_cast<const char16_t*>(filter.constData());
    const qsizetype size = filter.size();
    QString text;
    QVariantList values;
    qsizetype copied = 0; // source[0, copied) is in text
    qsizetype given = 0;  // the caller's values placed so far
    char16_t closing = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = source[i];
        if (closing) {
            if (c == closing)
                closing = 0;
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            closing = c;
        } else if (c == u'[') {
            closing = u']';
        } else if (c == u'?') {
            if (given < binds.size()) {
                if (values.isEmpty())
                    values.reserve(binds.size() + 4);
                values.append(binds[given]);
            }
            ++given;
        } else if (c >= u'0' && c <= u'9' && (i == 0 || !isWordChar(QChar(source[i - 1])))) {
            // Digits of other scripts never make a number here: the C locale reads ASCII ones only.
            qsizetype end = i;
            while (end < size && source[end] >= u'0' && source[end] <= u'9')
                ++end;
            bool ok = false;
            const qint64 number =
                end == size || !isWordChar(QChar(source[end])) ? QStringView(source + i, end - i).toLongLong(&ok) : 0;
            if (ok) {
                if (text.isEmpty())
                    text.reserve(size);
                if (values.isEmpty())
                    values.reserve(binds.size() + 4);
                text.append(QStringView(source + copied, i - copied)).append(QLatin1Char('?'));
                values.append(number);
                copied = end;
            }
            i = end - 1;
        }
    }
    // A count of values that does not match the places fails as it always did: nothing changed.
    if (given != binds.size() || copied == 0)
        return;
    text.append(QStringView(source + copied, size - copied));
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
        if (!m_columns) {
            m_shape.clear();
            m_quotedColumns.clear();
            m_columns = query.columns();
            m_columnTypes.clear();
            m_columnTypes.reserve(size_t(query.columnCount()));
            for (int i = 0; i < query.columnCount(); ++i)
                m_columnTypes.push_back(query.columnType(i));
        }
        const int count = int(m_columnTypes.size());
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
    QString filter = m_filter;
    QVariantList binds = m_binds;
    BindNumbers(filter, binds);
    const QLatin1StringView select("SELECT rowid AS \"__rowid__\", * FROM "), where(" WHERE "), order(" ORDER BY "),
        byRowId("rowid");
    QString sql;
    sql.reserve(select.size() + m_quotedTable.size() + where.size() + filter.size() + order.size()
                + std::max(m_sort.size(), byRowId.size()));
    sql.append(select).append(m_quotedTable);
    if (!filter.isEmpty())
        sql.append(where).append(filter);
    sql.append(order);
    if (m_sort.isEmpty())
        sql.append(byRowId);
    else
        sql.append(m_sort);
    m_rows.clear();
    m_columns.reset();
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
    if (!m_columns)
        return -1;
    const std::vector<QString>& names = m_columns->names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == column)
            return int(i);
    if (m_shape.isEmpty())
        for (size_t i = 0; i < names.size(); ++i)
            m_shape.append(QSqlField(names[i], m_columnTypes[i], m_columns->tables[i]));
    return m_shape.indexOf(column);
}

int CRecordSet::ColumnIndex(const char* column) const
{
    if (m_columns) {
        const qsizetype length = qsizetype(std::strlen(column));
        const std::vector<QString>& names = m_columns->names;
        for (size_t i = 0; i < names.size(); ++i)
            if (sameName(names[i], column, length))
                return int(i);
    }
    return ColumnIndex(QString::fromUtf8(column));
}

const QVariant& CRecordSet::ValueAt(const char* column) const
{
    const Row& row = CurrentRecord();
    int index = ColumnIndex(column);
    if (index < 0 || index >= row.size())
        throw CDBException(QStringLiteral("Column '%1' is not in table '%2'.").arg(QString::fromUtf8(column), m_table));
    return row[index];
}

QVariant CRecordSet::Value(const char* column) const
{
    return ValueAt(column);
}

int CRecordSet::Int(const char* column) const
{
    // Stored integers arrive as qint64: cut to int as the variant's conversion does.
    const QVariant& value = ValueAt(column);
    if (value.typeId() == QMetaType::LongLong)
        return int(*static_cast<const qint64*>(value.constData()));
    return value.toInt();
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
    ReadRows(QLatin1String("SELECT rowid AS \"__rowid__\", * FROM ") + m_quotedTable + QLatin1String(" WHERE rowid = ?"),
             {rowId}, rows);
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

    if (m_quotedColumns.empty() && m_columns)
        for (const QString& column : m_columns->names)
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
