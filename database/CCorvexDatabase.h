#pragma once
// The connection to one database file (SQLite through Qt SQL). Transactions nest: an inner
// BeginTransaction opens a savepoint, so a library transaction inside a caller's transaction commits
// into it or rolls back only its own part.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

class CCorvexDatabase {
public:
    CCorvexDatabase();
    virtual ~CCorvexDatabase();
    CCorvexDatabase(const CCorvexDatabase&) = delete;
    CCorvexDatabase& operator=(const CCorvexDatabase&) = delete;

    // dataSource "PROJECT" opens the file this object was pointed at (SetDataSourcePath); any other
    // name is taken as the path of a database file. A missing file is an error: nothing is created.
    // Returns 1 when open; errors arrive as CDBException.
    int Open_Database(const char* dataSource, int exclusive, int readOnly, const char* connect, int useCursorLib);
    // Opens a database file by path; same rules as above.
    int OpenFile(const QString& path, bool readOnly = false);
    // Stamps and compacts a project file (see CCorvexDatabase.cpp), then closes.
    virtual void Close();
    int IsOpen() const;

    void ExecuteSQL(const char* statement);
    // A statement with bound values; failures arrive as CDBException.
    void ExecuteSQL(const QString& statement, const QVariantList& binds = {});
    // Runs a query with bound values and returns it positioned before the first row.
    QSqlQuery Query(const QString& statement, const QVariantList& binds = {});
    // The first column of the first row, or an invalid value when there is none.
    QVariant Scalar(const QString& statement, const QVariantList& binds = {});

    int CreateDatabaseTable(const char* tableName);
    int DeleteDatabaseTable(const char* tableName);
    // Indexes come with the schema; kept for the callers that still ask.
    int Add_Index_To_DatabaseTable() { return 1; }

    int BeginTransaction();
    int CommitTransaction();
    int Rollback_Transaction();
    int TransactionDepth() const { return m_transactionDepth; }

    void SetLoginTimeout(unsigned long seconds);
    void SetQueryTimeout(unsigned long seconds);

    // The file that "PROJECT" names for this object.
    void SetDataSourcePath(const QString& path) { m_dataSourcePath = path; }
    QString DataSourcePath() const { return m_dataSourcePath; }
    // Path of the open file (empty when closed).
    QString GetDatabaseName() const { return m_path; }
    QSqlDatabase Connection() const;

    // Closes the connection without stamping or compacting.
    void CloseConnection();

private:
    QString m_connectionName;
    QString m_path;
    QString m_dataSourcePath;
    int m_transactionDepth = 0;
    unsigned long m_loginTimeout = 15;
    unsigned long m_queryTimeout = 15;
};

// RAII guard over BeginTransaction: rolls back unless Commit() was called.
class CTransaction {
public:
    explicit CTransaction(CCorvexDatabase& db);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    bool Commit();
    bool Rollback();
    bool IsActive() const { return m_active; }

private:
    CCorvexDatabase& m_db;
    bool m_active;
};
