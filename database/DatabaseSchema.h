#pragma once
// Questions about a database file's tables and columns, and copies of tables from another file: what
// bringing a project file of an older release up to the current design needs. The other file is
// attached to the connection by its path as a bound value, so any path works. Tables are named by the
// caller's own fixed lists, never by outside input.
#include <QString>
#include <QStringList>

class CCorvexDatabase;
class QSqlDatabase;

// Makes the open connection take a double-quoted word only as a name, in statements and in schema
// text alike, so that a misspelt column is an error rather than a text. Every connection of the
// library is set so when it opens.
void UseStrictQuoting(const QSqlDatabase& connection);

// Makes the open connection safe for a file from anyone (a colleague's project, a backup): the
// engine's defensive mode (no writes to its own schema tables, no hand-made corruption through SQL)
// and the schema untrusted (what a file's own views, triggers and defaults may call is limited to
// harmless functions). Every connection of the library is set so when it opens.
void UseDefensiveMode(const QSqlDatabase& connection);

// Whether the open file has the table, or the table that column, compared without regard to case.
// A probe by SELECT would not do: an unknown double-quoted name may read as a text.
bool TableExists(CCorvexDatabase& db, const QString& table);
bool ColumnExists(CCorvexDatabase& db, const QString& table, const QString& column);

// In one transaction, in the order given: empties each table and fills it with the rows of the table
// of the same name in the file at path. Columns that both tables have are copied by name; the others
// keep their defaults. A table that either file lacks is an error. Errors arrive as CDBException,
// and then nothing of the copy stays.
void ReplaceTableRowsFromFile(CCorvexDatabase& db, const QString& path, const QStringList& tables);

// Each table, which the open file must not have yet, created as the file at path defines it (with its
// indexes) and filled with its rows; one transaction per table. Errors arrive as CDBException; the
// tables copied before stay.
void CopyTablesFromFile(CCorvexDatabase& db, const QString& path, const QStringList& tables);
