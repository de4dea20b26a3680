#pragma once
// The rows of a query as text, each row's values joined by "|": how tests compare what a table holds.
#include "CCorvexDatabase.h"
#include "CDBException.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace testsupport {

inline QStringList queryRows(CCorvexDatabase& db, const QString& sql, const QVariantList& binds = {})
{
    QStringList rows;
    QSqlQuery q = db.Query(sql, binds);
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The engine's own check of a database file, opened on a connection of its own ("ok" when sound; a
// journal left by a writer that was cut off is rolled back first).
inline QString integrityOf(const QString& path)
{
    CCorvexDatabase file;
    try {
        file.OpenFile(path);
        const QString answer = file.Scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        file.CloseConnection();
        return answer;
    } catch (const CDBException& error) {
        return error.m_strError;
    }
}

// Every row of every table of an open database, "table: row", tables by name and rows in order.
inline QStringList everyRow(CCorvexDatabase& db)
{
    QStringList rows;
    for (const QString& table :
         queryRows(db, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name")))
        for (const QString& row : queryRows(db, QStringLiteral("SELECT * FROM main.\"%1\" ORDER BY rowid").arg(table)))
            rows << table + QStringLiteral(": ") + row;
    return rows;
}

// Every row as everyRow gives them, but those of the tables named.
inline QStringList everyRowBut(CCorvexDatabase& db, const QStringList& tables)
{
    QStringList rows = everyRow(db);
    rows.removeIf([&](const QString& row) { return tables.contains(row.section(QStringLiteral(": "), 0, 0)); });
    return rows;
}

// The same of a database file.
inline QStringList everyRowOf(const QString& path)
{
    CCorvexDatabase file;
    QStringList rows;
    try {
        file.OpenFile(path);
        rows = everyRow(file);
        file.CloseConnection();
    } catch (const CDBException& error) {
        rows << error.m_strError;
    }
    return rows;
}

} // namespace testsupport
