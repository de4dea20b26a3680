#include "CStatementRows.h"

#include <QSqlField>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {

// Columns without a declared type (expressions, rowid) take the type of the first row's value.
QMetaType::Type storedFieldType(int storageClass)
{
    switch (storageClass) {
    case SQLITE_INTEGER:
        return QMetaType::Int;
    case SQLITE_FLOAT:
        return QMetaType::Double;
    case SQLITE_BLOB:
        return QMetaType::QByteArray;
    case SQLITE_TEXT:
        return QMetaType::QString;
    default:
        return QMetaType::UnknownType;
    }
}

} // namespace

int CStatementRows::DeclaredType(const QString& declared)
{
    if (declared.isEmpty())
        return QMetaType::UnknownType;
    const QString name = declared.toLower();
    if (name == QLatin1String("integer") || name == QLatin1String("int"))
        return QMetaType::Int;
    if (name == QLatin1String("double") || name == QLatin1String("float") || name == QLatin1String("real")
        || name.startsWith(QLatin1String("numeric")))
        return QMetaType::Double;
    if (name == QLatin1String("blob"))
        return QMetaType::QByteArray;
    if (name == QLatin1String("boolean") || name == QLatin1String("bool"))
        return QMetaType::Bool;
    return QMetaType::QString;
}

CStatementRows::CStatementRows(sqlite3* db, sqlite3_stmt* statement, std::shared_ptr<const CStatementColumns> columns,
                               bool hasRow)
    : m_db(db), m_statement(statement), m_columns(std::move(columns)), m_hasRow(hasRow)
{
}

CStatementRows::CStatementRows(QSqlQuery& query) : m_query(&query), m_queryRecord(query.record())
{
    auto columns = std::make_shared<CStatementColumns>();
    for (int i = 0; i < m_queryRecord.count(); ++i) {
        const QSqlField field = m_queryRecord.field(i);
        columns->names.push_back(field.name());
        columns->tables.push_back(field.tableName());
        columns->declaredTypes.push_back(field.metaType().id());
    }
    m_columns = std::move(columns);
}

bool CStatementRows::next()
{
    if (m_query)
        return m_query->next();
    if (m_firstPending) {
        m_firstPending = false;
        return m_hasRow;
    }
    if (!m_hasRow)
        return false;
    if (sqlite3_step(m_statement) == SQLITE_ROW)
        return true;
    // Done, or an error: either ends the rows, as QSqlQuery::next() does.
    sqlite3_reset(m_statement);
    m_hasRow = false;
    return false;
}

int CStatementRows::columnCount() const
{
    return int(m_columns->names.size());
}

const QString& CStatementRows::columnName(int column) const
{
    return m_columns->names[size_t(column)];
}

const QString& CStatementRows::columnTable(int column) const
{
    return m_columns->tables[size_t(column)];
}

QMetaType CStatementRows::columnType(int column) const
{
    const int declared = m_columns->declaredTypes[size_t(column)];
    if (m_query || declared != QMetaType::UnknownType)
        return QMetaType(declared);
    // Taken from the row the statement stands on: the first one when asked before next().
    return QMetaType(storedFieldType(m_hasRow ? sqlite3_column_type(m_statement, column) : -1));
}

namespace {

QString storedText(sqlite3_stmt* statement, int column)
{
    // Text of plain ASCII reads the same from the stored bytes, without the engine making a UTF-16
    // copy of it first.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const qsizetype size = sqlite3_column_bytes(statement, column);
    if (bytes && QtPrivate::isAscii(QLatin1StringView(bytes, size)))
        return QString::fromLatin1(bytes, size);
    return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(statement, column)),
                   sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar)));
}

} // namespace

QVariant CStatementRows::value(int column) const
{
    if (m_query)
        return m_query->value(column);
    if (!m_hasRow || m_firstPending || column < 0 || column >= columnCount())
        return {};
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return storedText(m_statement, column);
    }
}

qint64 CStatementRows::integer(int column) const
{
    if (m_query)
        return m_query->value(column).toLongLong();
    if (!m_hasRow || m_firstPending || column < 0 || column >= columnCount())
        return 0;
    return sqlite3_column_int64(m_statement, column);
}

QString CStatementRows::text(int column) const
{
    if (m_query)
        return m_query->value(column).toString();
    if (!m_hasRow || m_firstPending || column < 0 || column >= columnCount())
        return {};
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return value(column).toString();
    return storedText(m_statement, column);
}

QByteArrayView CStatementRows::storedBytes(int column) const
{
    if (m_query || !m_hasRow || m_firstPending || column < 0 || column >= columnCount())
        return {};
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

QSqlRecord CStatementRows::record() const
{
    if (m_query)
        return m_queryRecord;
    QSqlRecord record;
    for (int i = 0; i < columnCount(); ++i) {
        QSqlField field(columnName(i), columnType(i), columnTable(i));
        field.setSqlType(m_hasRow ? sqlite3_column_type(m_statement, i) : -1);
        record.append(field);
    }
    return record;
}

QVariant CStatementRows::lastInsertId() const
{
    if (m_query)
        return m_query->lastInsertId();
    qint64 id = sqlite3_last_insert_rowid(m_db);
    return id ? QVariant(id) : QVariant();
}
