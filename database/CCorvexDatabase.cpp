#include "CCorvexDatabase.h"

#include "CDBException.h"
#include "DatabaseSchema.h"
#include "DatabaseUtility.h"

#include <QAbstractEventDispatcher>
#include <QAtomicInt>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <QPointer>
#include <QVarLengthArray>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace {
QAtomicInt connectionCounter;

// Statements with numbers written into their text each get their own entry; past this many the
// cache starts again rather than grow without end.
constexpr size_t kMaxPreparedStatements = 256;

void throwOn(const QSqlQuery& query, const QString& statement, const CCorvexDatabase* source)
{
    QSqlError error = query.lastError();
    throw CDBException(error.text().trimmed().isEmpty() ? QStringLiteral("database error") : error.text(), statement,
                       error.nativeErrorCode().toInt(), error.databaseText(), source);
}

// A bound value the way Qt's SQLite driver binds it: null values (a null text included) as NULL,
// whole numbers as integers, reals as reals, bytes as a blob, anything else as its text.
bool isNullValue(const QVariant& value)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(value.constData())->isValid();
    case QMetaType::QDate:
        return !static_cast<const QDate*>(value.constData())->isValid();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(value.constData())->isValid();
    case QMetaType::QUuid:
        return static_cast<const QUuid*>(value.constData())->isNull();
    default:
        return false;
    }
}

int bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    return sqlite3_bind_text16(statement, index, text.constData(), int(text.size() * sizeof(QChar)),
                               SQLITE_TRANSIENT);
}

// Bytes of ASCII text bound until the statement is reset.
using KeptText = QVarLengthArray<QByteArray, 12>;

int BindValue(sqlite3_stmt* statement, int index, const QVariant& value, KeptText& kept)
{
    if (isNullValue(value))
        return sqlite3_bind_null(statement, index);
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(value.constData());
        return sqlite3_bind_blob(statement, index, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QDateTime:
        return bindText(statement, index, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(statement, index, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString: {
        // ASCII text goes in as the stored bytes themselves: the engine then has nothing to convert.
        const auto* text = static_cast<const QString*>(value.constData());
        if (QtPrivate::isAscii(QStringView(*text))) {
            kept.append(text->toLatin1());
            return sqlite3_bind_text(statement, index, kept.back().constData(), int(kept.back().size()),
                                     SQLITE_STATIC);
        }
        return sqlite3_bind_text16(statement, index, text->constData(), int(text->size() * sizeof(QChar)),
                                   SQLITE_STATIC);
    }
    default:
        return bindText(statement, index, value.toString());
    }
}

// A read session gives way to other programs' writers at least this often, however busy it is.
constexpr std::int64_t kReadSessionNs = 100'000'000;

std::int64_t monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::uintptr_t currentThreadKey()
{
    static thread_local char marker;
    return reinterpret_cast<std::uintptr_t>(&marker);
}

// A statement that only reads: SELECT or WITH, and the engine agrees it writes nothing.
bool isPlainRead(sqlite3_stmt* statement, const QString& text)
{
    if (!sqlite3_stmt_readonly(statement))
        return false;
    qsizetype i = 0;
    while (i < text.size() && (text[i].isSpace() || text[i] == QLatin1Char('(')))
        ++i;
    const auto keyword = [&](QLatin1StringView word) {
        const qsizetype end = i + word.size();
        return QStringView(text).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0
               && (end >= text.size() || !(text[end].isLetterOrNumber() || text[end] == QLatin1Char('_')));
    };
    return keyword(QLatin1StringView("SELECT")) || keyword(QLatin1StringView("WITH"));
}

// The connections open on each file in this program.
struct OpenConnections {
    std::mutex mutex;
    QHash<QString, QList<CCorvexDatabase*>> byFile;
};
OpenConnections& openConnections()
{
    static OpenConnections open;
    return open;
}

// This thread's connections with a read session, and the event loop that ends them when it waits.
thread_local std::vector<CCorvexDatabase*> threadSessions;
thread_local QPointer<QAbstractEventDispatcher> hookedDispatcher;

QSqlQuery run(const CCorvexDatabase& source, const QString& statement, const QVariantList& binds)
{
    const QSqlDatabase db = source.Connection();
    if (!db.isOpen())
        throw CDBException(QStringLiteral("The database is not open."), statement, -1, {}, &source);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throwOn(query, statement, &source);
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds[i]);
    if (!query.exec())
        throwOn(query, statement, &source);
    return query;
}
} // namespace

CCorvexDatabase::CCorvexDatabase()
    : m_connectionName(QStringLiteral("Datawell-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

CCorvexDatabase::~CCorvexDatabase()
{
    CloseConnection();
}

QSqlDatabase CCorvexDatabase::Connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

int CCorvexDatabase::Open_Database(const char* dataSource, int /*exclusive*/, int readOnly, const char* /*connect*/,
                                   int /*useCursorLib*/)
{
    QString source = QString::fromUtf8(dataSource ? dataSource : "");
    QString path = source.compare(QLatin1String("PROJECT"), Qt::CaseInsensitive) == 0 ? m_dataSourcePath : source;
    if (path.isEmpty())
        throw CDBException(QStringLiteral("Data source name not found: %1").arg(source));
    return OpenFile(path, readOnly != 0);
}

int CCorvexDatabase::OpenFile(const QString& path, bool readOnly)
{
    if (IsOpen())
        CloseConnection();
    QFileInfo info(path);
    if (!info.isFile())
        throw CDBException(QStringLiteral("Could not find file '%1'.").arg(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(info.absoluteFilePath());
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_loginTimeout * 1000);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            QString text = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            throw CDBException(text);
        }
    }
    UseStrictQuoting(Connection());
    UseDefensiveMode(Connection());
    // A file that is not a database of ours (an old Jet file, say) fails here, before anyone uses it.
    QVariant foreign;
    try {
        // Our files hold tables and indexes only: a view or a trigger is someone else's code, which
        // would run with every read or change of ours.
        foreign = Scalar(QStringLiteral("SELECT group_concat(\"type\" || ' \"' || \"name\" || '\"', ', ') FROM "
                                        "sqlite_master WHERE \"type\" IN ('view', 'trigger')"));
    } catch (const CDBException& e) {
        CloseConnection();
        throw CDBException(QStringLiteral("The file '%1' is not a database that this program can open (%2).")
                               .arg(path, e.m_strError));
    }
    if (!foreign.isNull()) {
        CloseConnection();
        throw CDBException(QStringLiteral("The file '%1' is not opened: it holds %2, which no file of this program "
                                          "has. It may have been changed to do harm; ask whoever gave it to you.")
                               .arg(path, foreign.toString()));
    }
    QVariant handle = Connection().driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3* const*>(handle.constData());
    m_path = info.absoluteFilePath();
    m_transactionDepth = 0;
    registerOpenDatabaseFile(m_path, +1);
    RegisterOpenFile();
    return 1;
}

void CCorvexDatabase::RegisterOpenFile()
{
    m_thread = currentThreadKey();
    const QString canonical = QFileInfo(m_path).canonicalFilePath();
    m_registeredFile = canonical.isEmpty() ? m_path : canonical;
    std::vector<CCorvexDatabase*> toEnd;
    {
        OpenConnections& open = openConnections();
        std::lock_guard lock(open.mutex);
        QList<CCorvexDatabase*>& list = open.byFile[m_registeredFile];
        list.append(this);
        if (list.size() > 1) {
            for (CCorvexDatabase* connection : list) {
                connection->m_fileShared = true;
                if (connection != this && connection->m_thread == m_thread)
                    toEnd.push_back(connection);
            }
        }
    }
    // What the new connection writes must not wait for a lock the others keep.
    for (CCorvexDatabase* connection : toEnd)
        connection->EndReadSession();
}

void CCorvexDatabase::UnregisterOpenFile()
{
    if (m_registeredFile.isEmpty())
        return;
    OpenConnections& open = openConnections();
    std::lock_guard lock(open.mutex);
    auto it = open.byFile.find(m_registeredFile);
    if (it != open.byFile.end()) {
        it->removeAll(this);
        if (it->size() == 1)
            it->front()->m_fileShared = false;
        if (it->isEmpty())
            open.byFile.erase(it);
    }
    m_registeredFile.clear();
    m_fileShared = false;
}

void CCorvexDatabase::KeepReadSession()
{
    if (!m_useReadSessions || m_fileShared || m_thread != currentThreadKey()) {
        EndReadSession();
        return;
    }
    const std::int64_t now = monotonicNs();
    if (m_readSession) {
        if (sqlite3_get_autocommit(m_handle) == 0 && now - m_readSessionStart < kReadSessionNs)
            return;
        EndReadSession();
    }
    // Inside a transaction begun without this object (a BEGIN of the caller's own): no session.
    if (sqlite3_get_autocommit(m_handle) == 0)
        return;
    if (!m_session.begin && sqlite3_prepare_v2(m_handle, "BEGIN", -1, &m_session.begin, nullptr) != SQLITE_OK)
        return;
    if (!m_session.commit && sqlite3_prepare_v2(m_handle, "COMMIT", -1, &m_session.commit, nullptr) != SQLITE_OK)
        return;
    const int rc = sqlite3_step(m_session.begin);
    sqlite3_reset(m_session.begin);
    if (rc != SQLITE_DONE)
        return;
    m_readSession = true;
    m_readSessionStart = now;
    threadSessions.push_back(this);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher && hookedDispatcher != dispatcher) {
        hookedDispatcher = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                         [] { CCorvexDatabase::EndThreadReadSessions(); }, Qt::DirectConnection);
    }
}

void CCorvexDatabase::EndReadSession()
{
    if (!m_readSession)
        return;
    m_readSession = false;
    std::erase(threadSessions, this);
    if (!m_handle || sqlite3_get_autocommit(m_handle) != 0)
        return;
    const int rc = sqlite3_step(m_session.commit);
    sqlite3_reset(m_session.commit);
    // A session only read: when its end fails, rolling it back loses nothing.
    if (rc != SQLITE_DONE && sqlite3_get_autocommit(m_handle) == 0)
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

CCorvexDatabase::ContentStamp CCorvexDatabase::ContentStampNow() const
{
    ContentStamp stamp;
    sqlite3_file* file = nullptr;
    if (!m_handle || sqlite3_file_control(m_handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return stamp;
    // Bytes 18 and 19 are 1 for a rollback journal: a write-ahead log keeps commits out of the file.
    unsigned char header[10] = {};
    if (file->pMethods->xRead(file, header, sizeof header, 18) != SQLITE_OK || header[0] != 1 || header[1] != 1)
        return stamp;
    stamp.fileCounter = (std::uint32_t(header[6]) << 24) | (std::uint32_t(header[7]) << 16)
                        | (std::uint32_t(header[8]) << 8) | header[9];
    stamp.ownChanges = sqlite3_total_changes64(m_handle);
    return stamp;
}

void CCorvexDatabase::EndThreadReadSessions()
{
    const std::vector<CCorvexDatabase*> open = threadSessions;
    for (CCorvexDatabase* connection : open)
        connection->EndReadSession();
}

void CCorvexDatabase::PlaceInReadSession(const PreparedStatement* prepared)
{
    if (m_transactionDepth != 0 || !m_handle)
        return;
    if (prepared && prepared->sessionRead)
        KeepReadSession();
    else
        EndReadSession();
}

int CCorvexDatabase::IsOpen() const
{
    return Connection().isOpen() ? 1 : 0;
}

void CCorvexDatabase::DropPreparedStatements()
{
    for (auto it = m_prepared.begin(); it != m_prepared.end();) {
        if (it->second->inUse)
            ++it;
        else
            it = m_prepared.erase(it);
    }
}

void CCorvexDatabase::CloseConnection()
{
    EndReadSession();
    UnregisterOpenFile();
    // Prepared statements must go before their connection.
    m_prepared.clear();
    sqlite3_finalize(m_session.begin);
    sqlite3_finalize(m_session.commit);
    m_session = {};
    m_handle = nullptr;
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isOpen() && m_transactionDepth > 0) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                m_transactionDepth = 0;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_transactionLost = false;
    if (!m_path.isEmpty())
        registerOpenDatabaseFile(m_path, -1);
    m_path.clear();
}

// Closing a project stamps every project row with the file's last-modification time, closes the
// connection and compacts the file. A failing stamp leaves the connection open and nothing compacted.
void CCorvexDatabase::Close()
{
    if (!IsOpen())
        return;
    QString path = m_path;
    QFileInfo info(path);
    QDateTime modified = info.lastModified();
    m_closeError.clear();
    try {
        if (modified.isValid()) {
            QString stamp = FormatModifiedDate(modified.toLocalTime());
            ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Modified_Date\" = ?"), {stamp});
        }
    } catch (const CDBException& error) {
        m_closeError = error.m_strError;
        WriteDatabaseTrace(QStringLiteral("Closed without its stamp, not compacted: ") + path + QStringLiteral(": ") +
                           error.m_strError);
    }
    CloseConnection();
    // The compacted file is the engine's fresh copy of a database it has just read whole; a file the
    // engine refused is left as it is, for whoever repairs it.
    if (m_closeError.isEmpty() && CompactDatabaseFile(path, path, QString()))
        RememberSoundDatabaseFile(path);
}

void CCorvexDatabase::ExecuteSQL(const char* statement)
{
    ExecuteSQL(QString::fromUtf8(statement));
}

void CCorvexDatabase::ExecuteSQL(const QString& statement, const QVariantList& binds)
{
    Run(statement, binds, [](CStatementRows&) {});
}

QSqlQuery CCorvexDatabase::Query(const QString& statement, const QVariantList& binds)
{
    RefuseInLostTransaction(statement);
    if (m_transactionDepth == 0 && m_handle)
        PlaceInReadSession(Prepared(statement));
    return run(*this, statement, binds);
}

CCorvexDatabase::PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(statement);
}

void CCorvexDatabase::PreparedStatement::ReadColumns()
{
    // A new object: record sets that read the earlier columns keep them.
    auto read = std::make_shared<CStatementColumns>();
    const int count = sqlite3_column_count(statement);
    auto text = [](const void* utf16) { return QString(reinterpret_cast<const QChar*>(utf16)); };
    for (int i = 0; i < count; ++i) {
        read->names.push_back(text(sqlite3_column_name16(statement, i)).remove(QLatin1Char('"')));
        read->tables.push_back(text(sqlite3_column_table_name16(statement, i)).remove(QLatin1Char('"')));
        read->declaredTypes.push_back(CStatementRows::DeclaredType(text(sqlite3_column_decltype16(statement, i))));
    }
    columns = std::move(read);
    reprepared = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
}

// Statements are looked up on every run: a word-at-a-time mix of the text's bytes is enough to
// spread them, the equality test of the map does the rest.
size_t CCorvexDatabase::StatementHash::operator()(const QString& statement) const noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(statement.constData());
    size_t left = size_t(statement.size()) * sizeof(QChar);
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ left;
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes, left);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return size_t(hash ^ (hash >> 29));
}

// The text Qt's driver hands the engine for a statement with "?" places: each place outside quotes
// becomes ":0", ":1" and so on. The engine sees the very same statement (its columns keep their
// names) and the values still go by position.
QString CCorvexDatabase::NamedPlaces(const QString& statement)
{
    QString text;
    text.reserve(statement.size() + 8);
    QChar closing;
    int places = 0;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement[i];
        if (!closing.isNull()) {
            if (c == closing) {
                if (closing == QLatin1Char(']') && i + 1 < statement.size() && statement[i + 1] == closing) {
                    ++i;
                    text += c;
                } else {
                    closing = QChar();
                }
            }
            text += c;
        } else if (c == QLatin1Char('?')) {
            text += QLatin1Char(':') + QString::number(places++);
        } else {
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
                closing = c;
            else if (c == QLatin1Char('['))
                closing = QLatin1Char(']');
            text += c;
        }
    }
    return text;
}

CCorvexDatabase::PreparedStatement* CCorvexDatabase::Prepared(const QString& statement)
{
    auto it = m_prepared.find(statement);
    if (it != m_prepared.end())
        return it->second.get();
    if (!m_handle)
        return nullptr;
    auto prepared = std::make_unique<PreparedStatement>();
    const QString text = NamedPlaces(statement);
    const void* tail = nullptr;
    int rc = sqlite3_prepare16_v2(m_handle, text.constData(), int((text.size() + 1) * sizeof(QChar)),
                                  &prepared->statement, &tail);
    if (rc != SQLITE_OK || !prepared->statement
        || (tail && !QString(reinterpret_cast<const QChar*>(tail)).trimmed().isEmpty()))
        return nullptr;
    prepared->ReadColumns();
    prepared->sessionRead = isPlainRead(prepared->statement, statement);
    if (m_prepared.size() >= kMaxPreparedStatements)
        DropPreparedStatements();
    return m_prepared.emplace(statement, std::move(prepared)).first->second.get();
}

void CCorvexDatabase::RunUnprepared(const QString& statement, const QVariantList& binds,
                                    const std::function<void(CStatementRows&)>& read)
{
    QSqlQuery query = run(*this, statement, binds);
    CStatementRows rows(query);
    read(rows);
    query.finish();
}

void CCorvexDatabase::Run(const QString& statement, const QVariantList& binds,
                          const std::function<void(CStatementRows&)>& read)
{
    RefuseInLostTransaction(statement);
    PreparedStatement* prepared = Prepared(statement);
    PlaceInReadSession(prepared);
    // The same statement again while its rows are being read, or another number of values than it
    // has places (which must fail as it always did): a query of its own.
    if (!prepared || prepared->inUse || sqlite3_bind_parameter_count(prepared->statement) != binds.size()) {
        RunUnprepared(statement, binds, read);
        return;
    }
    sqlite3_stmt* stmt = prepared->statement;
    KeptText kept; // outlives the release below, which clears the bindings
    struct Release {
        PreparedStatement& prepared;
        ~Release()
        {
            sqlite3_reset(prepared.statement);
            sqlite3_clear_bindings(prepared.statement);
            prepared.inUse = false;
        }
    } release{*prepared};
    prepared->inUse = true;
    for (int i = 0; i < binds.size(); ++i) {
        if (BindValue(stmt, i + 1, binds[i], kept) != SQLITE_OK) {
            sqlite3_clear_bindings(stmt);
            prepared->inUse = false;
            RunUnprepared(statement, binds, read);
            return;
        }
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        sqlite3_reset(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        QString message = QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(m_handle)));
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        prepared->inUse = false;
        if (m_readSession && sqlite3_get_autocommit(m_handle) != 0)
            EndReadSession();
        // The error of this run, in the words a one-off query gives: a statement is never run again
        // to learn why it failed, since a second run may pass where the first was refused, or apply
        // again the rows the first changed before it failed.
        throw CDBException(message + QStringLiteral(" Unable to fetch row"), statement, rc, message, this);
    }
    // The engine prepares a statement again by itself after a change of the schema; its columns
    // may have changed with it.
    if (sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != prepared->reprepared)
        prepared->ReadColumns();
    CStatementRows rows(m_handle, stmt, prepared->columns, rc == SQLITE_ROW);
    read(rows);
}

QString CCorvexDatabase::PageFault()
{
    try {
        const QString check = Scalar(QStringLiteral("PRAGMA quick_check")).toString();
        if (check == QLatin1String("ok"))
            return {};
        // The first finding tells enough; the check may list the pages that follow from it.
        QStringList lines = check.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("*** ")); });
        return lines.isEmpty() ? check : lines.first();
    } catch (const CDBException& error) {
        return error.m_strError;
    }
}

QVariant CCorvexDatabase::Scalar(const QString& statement, const QVariantList& binds)
{
    QVariant value;
    Run(statement, binds, [&value](CStatementRows& query) {
        if (query.next())
            value = query.value(0);
    });
    return value;
}

int CCorvexDatabase::CreateDatabaseTable(const char*)
{
    return 1;
}

int CCorvexDatabase::DeleteDatabaseTable(const char*)
{
    return 1;
}

bool CCorvexDatabase::NoteLostTransaction()
{
    if (m_transactionDepth > 0 && !m_transactionLost && m_handle && sqlite3_get_autocommit(m_handle) != 0)
        m_transactionLost = true;
    return m_transactionLost;
}

void CCorvexDatabase::RefuseInLostTransaction(const QString& statement)
{
    if (NoteLostTransaction())
        throw CDBException(QStringLiteral("The database engine has rolled the transaction back; nothing more is "
                                          "written until it ends."),
                           statement, -1, {}, this);
}

void CCorvexDatabase::EndTransactions()
{
    m_transactionDepth = 0;
    m_transactionLost = false;
    if (m_handle && sqlite3_get_autocommit(m_handle) == 0)
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

int CCorvexDatabase::BeginTransaction()
{
    if (!IsOpen())
        return 0;
    if (m_transactionDepth == 0) {
        ExecuteSQL(QStringLiteral("BEGIN"));
        ++m_transactionEpoch;
    } else {
        ExecuteSQL(QStringLiteral("SAVEPOINT \"sp%1\"").arg(m_transactionDepth));
    }
    ++m_transactionDepth;
    return 1;
}

int CCorvexDatabase::CommitTransaction()
{
    if (!IsOpen() || m_transactionDepth == 0)
        return 0;
    if (m_transactionDepth == 1) {
        try {
            ExecuteSQL(QStringLiteral("COMMIT"));
        } catch (const CDBException&) {
            // Nothing of it is kept, and the transaction is over.
            EndTransactions();
            throw;
        }
        m_transactionDepth = 0;
        return 1;
    }
    // A lost scope stays open for its caller's rollback, as one whose release failed does.
    ExecuteSQL(QStringLiteral("RELEASE \"sp%1\"").arg(m_transactionDepth - 1));
    --m_transactionDepth;
    return 1;
}

int CCorvexDatabase::Rollback_Transaction()
{
    if (!IsOpen() || m_transactionDepth == 0)
        return 0;
    // The engine has undone it already.
    if (NoteLostTransaction()) {
        if (--m_transactionDepth == 0)
            m_transactionLost = false;
        return 1;
    }
    if (m_transactionDepth == 1) {
        try {
            ExecuteSQL(QStringLiteral("ROLLBACK"));
        } catch (const CDBException&) {
            if (sqlite3_get_autocommit(m_handle) == 0)
                throw;
        }
        m_transactionDepth = 0;
        return 1;
    }
    const QString name = QStringLiteral("\"sp%1\"").arg(m_transactionDepth - 1);
    try {
        ExecuteSQL(QStringLiteral("ROLLBACK TO ") + name);
        ExecuteSQL(QStringLiteral("RELEASE ") + name);
    } catch (const CDBException&) {
        // Refused because the engine rolled the whole transaction back meanwhile: this scope is over.
        if (!NoteLostTransaction())
            throw;
    }
    --m_transactionDepth;
    return 1;
}

void CCorvexDatabase::SetLoginTimeout(unsigned long seconds)
{
    m_loginTimeout = seconds;
}

void CCorvexDatabase::SetQueryTimeout(unsigned long seconds)
{
    m_queryTimeout = seconds;
}

CTransaction::CTransaction(CCorvexDatabase& db) : m_db(db)
{
    if (db.BeginTransaction() == 0)
        return;
    m_level = db.m_transactionDepth;
    m_epoch = db.m_transactionEpoch;
    m_active = true;
}

bool CTransaction::Open() const
{
    return m_db.m_transactionEpoch == m_epoch && m_db.m_transactionDepth >= m_level;
}

CTransaction::~CTransaction()
{
    if (!m_active)
        return;
    try {
        while (Open())
            if (m_db.Rollback_Transaction() == 0)
                break;
    } catch (const CDBException&) {
        // The connection is gone or broken; nothing is left to undo.
    }
}

bool CTransaction::Commit()
{
    if (!m_active)
        return false;
    if (!Open() || m_db.m_transactionDepth != m_level) {
        // Ended under it, or a scope begun inside it is still open: nothing of it can be kept.
        return false;
    }
    // Cleared only once it went through: a failed commit is rolled back.
    if (m_db.CommitTransaction() == 0)
        return false;
    m_active = false;
    return true;
}

bool CTransaction::Rollback()
{
    if (!m_active)
        return false;
    m_active = false;
    bool rolledBack = false;
    while (Open() && m_db.Rollback_Transaction() != 0)
        rolledBack = true;
    return rolledBack;
}
