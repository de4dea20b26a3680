#include "DatabaseSchema.h"

#include "CCorvexDatabase.h"
#include "CDBException.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace {

const QString kOther = QStringLiteral("lumetra_source");

QString Quoted(const QString& name)
{
    QString text = name;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QStringList Columns(CCorvexDatabase& db, const QString& schema, const QString& table)
{
    QStringList names;
    QSqlQuery q = db.Query(QStringLiteral("SELECT \"name\" FROM pragma_table_info(?, ?) ORDER BY \"cid\""), {table, schema});
    while (q.next())
        names << q.value(0).toString();
    return names;
}

bool SchemaHasTable(CCorvexDatabase& db, const QString& schema, const QString& table)
{
    return db.Scalar(QStringLiteral("SELECT count(*) FROM %1.\"sqlite_master\" WHERE \"type\" = 'table' AND \"name\" = ? "
                                    "COLLATE NOCASE")
                         .arg(Quoted(schema)),
                     {table})
               .toInt()
           > 0;
}

// The other file on the connection for the object's life. Attaching and detaching cannot happen
// inside a transaction, so the object lives around the caller's transaction.
class AttachedFile {
public:
    AttachedFile(CCorvexDatabase& db, const QString& path) : m_db(db)
    {
        if (db.TransactionDepth() > 0)
            throw CDBException(QStringLiteral("A file cannot be attached inside a transaction."));
        db.ExecuteSQL(QStringLiteral("ATTACH DATABASE ? AS ") + Quoted(kOther), {path});
    }
    ~AttachedFile()
    {
        try {
            m_db.ExecuteSQL(QStringLiteral("DETACH DATABASE ") + Quoted(kOther));
        } catch (const CDBException&) {
            // The connection may be closing; nothing of the other file is used after this.
        }
    }
    AttachedFile(const AttachedFile&) = delete;
    AttachedFile& operator=(const AttachedFile&) = delete;

private:
    CCorvexDatabase& m_db;
};

void RequireTable(CCorvexDatabase& db, const QString& schema, const QString& table, const QString& file)
{
    if (!SchemaHasTable(db, schema, table))
        throw CDBException(QStringLiteral("The table '%1' is missing from '%2'.").arg(table, file));
}

void CopyRows(CCorvexDatabase& db, const QString& table)
{
    const QStringList theirs = Columns(db, kOther, table);
    QStringList shared;
    for (const QString& column : Columns(db, QStringLiteral("main"), table))
        if (theirs.contains(column, Qt::CaseInsensitive))
            shared << Quoted(column);
    const QString columns = shared.join(QStringLiteral(", "));
    db.ExecuteSQL(QStringLiteral("INSERT INTO \"main\".%1 (%2) SELECT %2 FROM %3.%1").arg(Quoted(table), columns, Quoted(kOther)));
}

// The engine's own handle of an open connection; null for any other driver.
sqlite3* engineOf(const QSqlDatabase& connection)
{
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

void UseStrictQuoting(const QSqlDatabase& connection)
{
    if (sqlite3* engine = engineOf(connection)) {
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    }
}

void UseDefensiveMode(const QSqlDatabase& connection)
{
    if (sqlite3* engine = engineOf(connection)) {
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }
}

bool TableExists(CCorvexDatabase& db, const QString& table)
{
    return SchemaHasTable(db, QStringLiteral("main"), table);
}

bool ColumnExists(CCorvexDatabase& db, const QString& table, const QString& column)
{
    return Columns(db, QStringLiteral("main"), table).contains(column, Qt::CaseInsensitive);
}

void ReplaceTableRowsFromFile(CCorvexDatabase& db, const QString& path, const QStringList& tables)
{
    AttachedFile other(db, path);
    CTransaction tx(db);
    if (!tx.IsActive())
        throw CDBException(QStringLiteral("No transaction could be begun."));
    for (const QString& table : tables) {
        RequireTable(db, QStringLiteral("main"), table, db.GetDatabaseName());
        RequireTable(db, kOther, table, path);
        db.ExecuteSQL(QStringLiteral("DELETE FROM \"main\".") + Quoted(table));
        CopyRows(db, table);
    }
    if (!tx.Commit())
        throw CDBException(QStringLiteral("The copy of the tables could not be committed."));
}

void CopyTablesFromFile(CCorvexDatabase& db, const QString& path, const QStringList& tables)
{
    AttachedFile other(db, path);
    for (const QString& table : tables) {
        RequireTable(db, kOther, table, path);
        CTransaction tx(db);
        if (!tx.IsActive())
            throw CDBException(QStringLiteral("No transaction could be begun."));
        // The file's own definitions, unqualified: they are made in the open file.
        QSqlQuery definitions = db.Query(QStringLiteral("SELECT \"sql\" FROM %1.\"sqlite_master\" WHERE \"tbl_name\" = ? "
                                                        "COLLATE NOCASE AND \"sql\" IS NOT NULL AND \"type\" IN ('table', 'index') "
                                                        "ORDER BY \"type\" = 'index'")
                                             .arg(Quoted(kOther)),
                                         {table});
        QStringList statements;
        while (definitions.next())
            statements << definitions.value(0).toString();
        definitions.finish();
        for (const QString& statement : statements)
            db.ExecuteSQL(statement);
        CopyRows(db, table);
        if (!tx.Commit())
            throw CDBException(QStringLiteral("The copy of the table '%1' could not be committed.").arg(table));
    }
}
