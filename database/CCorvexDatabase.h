#pragma once
// The connection to one database file (SQLite through Qt SQL). Transactions nest: an inner
// BeginTransaction opens a savepoint, so a library transaction inside a caller's transaction commits
// into it or rolls back only its own part.
//
// The depth stays in step with the engine's. When the engine ends the transaction by itself (a full
// disk, a trigger's ROLLBACK), nothing of it is kept, and the scopes still open on it are lost: every
// statement on the connection is refused until the outermost of them ends (its rollback ends it, and
// so does a commit, which then fails), so that nothing is written outside the transaction the caller
// believes open. A failed outermost commit rolls back and throws: the transaction has ended.
#include "CStatementRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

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
    // Stamps and compacts a project file (see CCorvexDatabase.cpp), then closes; a file compacted
    // is remembered as sound (RememberSoundDatabaseFile). It always closes: when the engine refuses
    // the stamp (a damaged file) the file is left as it is, never compacted, and CloseError() gives
    // the engine's text until the next open.
    virtual void Close();
    QString CloseError() const { return m_closeError; }
    int IsOpen() const;

    void ExecuteSQL(const char* statement);
    // A statement with bound values; failures arrive as CDBException.
    void ExecuteSQL(const QString& statement, const QVariantList& binds = {});
    // Runs a query with bound values and returns it positioned before the first row.
    QSqlQuery Query(const QString& statement, const QVariantList& binds = {});
    // Runs a statement prepared once per connection and kept for the next call with the same text;
    // read gets the executed statement's rows and must not keep them, nor close this connection.
    // Values, results and errors (CDBException, same text) are those of an unprepared Qt query.
    void Run(const QString& statement, const QVariantList& binds, const std::function<void(CStatementRows&)>& read);
    // The first column of the first row, or an invalid value when there is none.
    QVariant Scalar(const QString& statement, const QVariantList& binds = {});
    // What the engine's quick check of the open file's pages finds first (it reads the whole file):
    // empty when the pages are sound, else the check's text or why it could not run.
    QString PageFault();

    int CreateDatabaseTable(const char* tableName);
    int DeleteDatabaseTable(const char* tableName);
    // Indexes come with the schema; kept for the callers that still ask.
    int Add_Index_To_DatabaseTable() { return 1; }

    int BeginTransaction();
    int CommitTransaction();
    int Rollback_Transaction();
    // The scopes open on the connection (0 whenever the engine is in autocommit and none is lost).
    int TransactionDepth() const { return m_transactionDepth; }
    // The engine ended the transaction under open scopes (see above).
    bool TransactionLost() const { return m_transactionLost; }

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

    // What tells whether the file's rows may have changed: the rows this connection has changed,
    // and the change counter the engine moves on at every commit to the file, read without a lock
    // (a commit under way is then either not seen yet or seen as a change). Two equal stamps mean
    // nothing was written in between; an invalid stamp never equals another.
    struct ContentStamp {
        std::int64_t ownChanges = -1;
        std::uint32_t fileCounter = 0;
        bool operator==(const ContentStamp& o) const
        {
            return ownChanges >= 0 && ownChanges == o.ownChanges && fileCounter == o.fileCounter;
        }
    };
    ContentStamp ContentStampNow() const;

    // Ends the read session (see UseReadSessions) when one is open: the file's shared lock goes.
    void EndReadSession();
    bool InReadSession() const { return m_readSession; }

protected:
    // With read sessions, reads outside a transaction share one read transaction instead of taking
    // and dropping the file's lock, and looking for a journal left by a crash, each time. While one
    // is open no other connection can write the file, so what it reads is as fresh as a read of its
    // own would be. It ends before anything else runs outside a transaction (a write, BEGIN, ...),
    // when another connection of this program opens the same file, when the thread's event loop
    // waits for events, and at the latest after a tenth of a second of reads.
    void UseReadSessions(bool use) { m_useReadSessions = use; }

private:
    friend class CTransaction;
    // Notes an engine that ended the transaction by itself; true while the open scopes are lost.
    bool NoteLostTransaction();
    // Refuses the statement while the open scopes are lost.
    void RefuseInLostTransaction(const QString& statement);
    // The outermost scope ends: the engine's transaction, if it still has one, is rolled back.
    void EndTransactions();
    struct PreparedStatement {
        PreparedStatement() = default;
        PreparedStatement(const PreparedStatement&) = delete;
        PreparedStatement& operator=(const PreparedStatement&) = delete;
        ~PreparedStatement();
        void ReadColumns();
        sqlite3_stmt* statement = nullptr;
        std::shared_ptr<const CStatementColumns> columns;
        int reprepared = 0; // the engine's count of its own new preparations when columns were read
        bool inUse = false;
        bool sessionRead = false; // a plain read, which may run in a read session
    };
    // Starts or keeps the read session for a read about to run outside a transaction.
    void KeepReadSession();
    // The statement's place in the read session before it runs outside a transaction.
    void PlaceInReadSession(const PreparedStatement* prepared);
    static void EndThreadReadSessions();
    void RegisterOpenFile();
    void UnregisterOpenFile();
    struct SessionStatements {
        sqlite3_stmt* begin = nullptr;
        sqlite3_stmt* commit = nullptr;
    };
    // The kept statement of that text, prepared now when needed; null when it cannot be kept (an
    // error, several statements, no statement): the unprepared run then gives what it always gave.
    PreparedStatement* Prepared(const QString& statement);
    static QString NamedPlaces(const QString& statement);
    void RunUnprepared(const QString& statement, const QVariantList& binds,
                       const std::function<void(CStatementRows&)>& read);
    void DropPreparedStatements();

    QString m_connectionName;
    // The engine's handle of the open connection, and statement text -> its statement prepared on
    // it; the statements go before the connection closes.
    sqlite3* m_handle = nullptr;
    struct StatementHash {
        size_t operator()(const QString& statement) const noexcept;
    };
    std::unordered_map<QString, std::unique_ptr<PreparedStatement>, StatementHash> m_prepared;
    SessionStatements m_session;
    bool m_useReadSessions = false;
    bool m_readSession = false;
    std::int64_t m_readSessionStart = 0;
    // Another connection of this program has the same file open: no read sessions meanwhile.
    std::atomic<bool> m_fileShared{false};
    std::uintptr_t m_thread = 0;
    QString m_registeredFile;
    QString m_path;
    QString m_closeError;
    QString m_dataSourcePath;
    int m_transactionDepth = 0;
    bool m_transactionLost = false;
    // Counts the outermost transactions begun, so that a scope knows its own.
    std::uint64_t m_transactionEpoch = 0;
    unsigned long m_loginTimeout = 15;
    unsigned long m_queryTimeout = 15;
};

// RAII guard over BeginTransaction: rolls back unless Commit() went through (a commit that failed
// is rolled back too), with any scope begun inside it and left open. A scope that has already ended
// (its outermost commit failed) is left alone.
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
    // Its scope is still open on the connection.
    bool Open() const;

    CCorvexDatabase& m_db;
    int m_level = 0;
    std::uint64_t m_epoch = 0;
    bool m_active = false;
};
