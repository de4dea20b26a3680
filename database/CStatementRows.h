#pragma once
// The rows of one statement that CCorvexDatabase::Run executed: a statement the connection keeps
// prepared, read straight from SQLite, or a one-off Qt query. Either way the values are what Qt's
// SQLite driver gives: integers as qint64, reals as double, text as QString, NULL as a null QString
// value, blobs as QByteArray; and the first row is already fetched, as QSqlQuery::exec() does.
#include <QByteArrayView>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QSqlQuery;

// What a kept statement knows of its columns from the moment it is prepared.
struct CStatementColumns {
    std::vector<QString> names;
    std::vector<QString> tables;
    std::vector<int> declaredTypes; // QMetaType ids; UnknownType where no type is declared
};

class CStatementRows {
public:
    CStatementRows(const CStatementRows&) = delete;
    CStatementRows& operator=(const CStatementRows&) = delete;

    // Moves to the next row; false after the last (an error on the way also ends the rows).
    bool next();
    int columnCount() const;
    QVariant value(int column) const;
    // For a pass over a whole table, without making a variant: the column as the engine gives an
    // integer (text and reals converted by it, NULL 0), and as text (NULL empty).
    qint64 integer(int column) const;
    QString text(int column) const;
    // The column's text as the engine stores it (UTF-8), valid until the next row: to compare with
    // what a pass has seen without making a string of each row. Empty for NULL and for a one-off query.
    QByteArrayView storedBytes(int column) const;
    const QString& columnName(int column) const;
    const QString& columnTable(int column) const;
    // Names, tables and declared types of the columns, shared with the statement that keeps them.
    const std::shared_ptr<const CStatementColumns>& columns() const { return m_columns; }
    // The column's field type as record() gives it.
    QMetaType columnType(int column) const;
    // Column names and types as QSqlQuery::record() gives them right after exec; empty for a
    // statement without columns.
    QSqlRecord record() const;
    QVariant lastInsertId() const;

    // The field type (a QMetaType id) Qt's SQLite driver gives a declared column type.
    static int DeclaredType(const QString& declared);

private:
    friend class CCorvexDatabase;
    CStatementRows(sqlite3* db, sqlite3_stmt* statement, std::shared_ptr<const CStatementColumns> columns,
                   bool hasRow);
    explicit CStatementRows(QSqlQuery& query);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::shared_ptr<const CStatementColumns> m_columns;
    QSqlQuery* m_query = nullptr;
    QSqlRecord m_queryRecord; // the one-off query's columns
    bool m_firstPending = true; // the row exec fetched has not been handed out yet
    bool m_hasRow = false;      // the statement stands on a row
};
