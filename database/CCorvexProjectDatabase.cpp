/*
 * Registers the current project database and keeps catalogue files open for its operations. A type
 * is turned into a path, the path's file identity is compared with the one seen at opening, and
 * the connection is reused or replaced accordingly. Rows read through such a connection are kept
 * per statement and type until its content stamp changes. Pointers handed out belong to this
 * cache, so callers must not hold them across later calls.
 */
#include "CCorvexProjectDatabase.h"

#include "CCorvexGenericDatabase.h"
#include "CDBException.h"
#include "Settings.h"

#include <QFile>
#include <map>
#include <sys/stat.h>

CCorvexProjectDatabase* m_pDLLProjDbsPtr = nullptr;

namespace {
const QString kDataSourceKey = QStringLiteral("Software\\ODBC\\ODBC.INI\\PROJECT");

// What tells one file from another at the same path: a catalogue replaced or rewritten under its
// name is opened again.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    // Size and nanoseconds count too, so a rewrite in place within the same second can still be
    // noticed.
    bool operator==(const FileIdentity& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec;
    }
};

bool identify(const QString& path, FileIdentity& identity)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    identity = {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    return true;
}
} // namespace

struct CCorvexProjectDatabase::CatalogueFiles {
    struct Kept {
        CCorvexDatabase::ContentStamp stamp;
        std::vector<QVariantList> rows;
    };
    struct Open {
        FileIdentity identity;
        std::unique_ptr<CCorvexDatabase> connection;
        // Rows read by statement and type: a controller added reads its model's rows each time.
        std::map<std::pair<QString, int>, Kept> kept;
    };
    std::map<QString, Open> byPath;

    // Checks the file on each call. The map keeps its entries in place, so opening another
    // catalogue leaves earlier pointers valid; replacing this path's entry does not.
    Open* Of(int type)
    {
        QString path = GetGenericDatabasePath(static_cast<unsigned char>(type));
        FileIdentity identity;
        if (path.isEmpty() || !identify(path, identity))
            return nullptr;
        auto it = byPath.find(path);
        if (it != byPath.end() && it->second.identity == identity)
            return &it->second;
        // Drops the connection together with its kept rows, which describe the former file.
        if (it != byPath.end())
            byPath.erase(it);
        auto catalogue = std::make_unique<CCorvexDatabase>();
        try {
            catalogue->OpenFile(path, true);
        } catch (const CDBException&) {
            // Nothing is stored for a file that fails to open, so the next call tries again.
            return nullptr;
        }
        return &byPath.emplace(path, Open{identity, std::move(catalogue), {}}).first->second;
    }
};

CCorvexProjectDatabase::CCorvexProjectDatabase() : m_pCatalogueFiles(std::make_unique<CatalogueFiles>())
{
    m_pDLLProjDbsPtr = this;
    // The project file is read far more often than it is written, and by this program alone.
    UseReadSessions(true);
}

CCorvexDatabase* CCorvexProjectDatabase::CatalogueFile(int type)
{
    CatalogueFiles::Open* open = m_pCatalogueFiles->Of(type);
    return open ? open->connection.get() : nullptr;
}

const std::vector<QVariantList>* CCorvexProjectDatabase::CatalogueRows(int type, const QString& statement)
{
    CatalogueFiles::Open* open = m_pCatalogueFiles->Of(type);
    if (!open)
        return nullptr;
    // Taken before the read: if the content changes meanwhile, the rows carry the older stamp and
    // the next call reads again.
    const CCorvexDatabase::ContentStamp now = open->connection->ContentStampNow();
    CatalogueFiles::Kept& kept = open->kept[{statement, type}];
    if (kept.stamp == now)
        return &kept.rows;
    // Emptied before the query, so a failed read cannot leave the former rows behind.
    kept = {};
    std::vector<QVariantList> rows;
    try {
        open->connection->Run(statement, {type}, [&rows](CStatementRows& query) {
            while (query.next()) {
                QVariantList row;
                row.reserve(query.columnCount());
                for (int i = 0; i < query.columnCount(); ++i)
                    row.append(query.value(i));
                rows.push_back(std::move(row));
            }
        });
    } catch (const CDBException&) {
        return nullptr;
    }
    kept.rows = std::move(rows);
    kept.stamp = now;
    return &kept.rows;
}

CCorvexProjectDatabase::~CCorvexProjectDatabase()
{
    // A newer object may have registered itself since; its pointer must survive this one's end.
    if (m_pDLLProjDbsPtr == this)
        m_pDLLProjDbsPtr = nullptr;
}

int CCorvexProjectDatabase::UpdateProjDbNameInRegistry(const QString& fullPath)
{
    // Takes effect even when storing the setting fails and 0 is returned.
    SetDataSourcePath(fullPath);
    return platform::writeSetting(kDataSourceKey, QStringLiteral("DBQ"), fullPath, platform::Hive::LocalMachine) ? 1
                                                                                                                  : 0;
}
