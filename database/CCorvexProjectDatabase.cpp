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
    struct Open {
        FileIdentity identity;
        std::unique_ptr<CCorvexDatabase> connection;
    };
    std::map<QString, Open> byPath;
};

CCorvexProjectDatabase::CCorvexProjectDatabase() : m_pCatalogueFiles(std::make_unique<CatalogueFiles>())
{
    m_pDLLProjDbsPtr = this;
    // The project file is read far more often than it is written, and by this program alone.
    UseReadSessions(true);
}

CCorvexDatabase* CCorvexProjectDatabase::CatalogueFile(int type)
{
    QString path = GetGenericDatabasePath(static_cast<unsigned char>(type));
    FileIdentity identity;
    if (path.isEmpty() || !identify(path, identity))
        return nullptr;
    auto& byPath = m_pCatalogueFiles->byPath;
    auto it = byPath.find(path);
    if (it != byPath.end() && it->second.identity == identity)
        return it->second.connection.get();
    if (it != byPath.end())
        byPath.erase(it);
    auto catalogue = std::make_unique<CCorvexDatabase>();
    try {
        catalogue->OpenFile(path, true);
    } catch (const CDBException&) {
        return nullptr;
    }
    return byPath.emplace(path, CatalogueFiles::Open{identity, std::move(catalogue)}).first->second.connection.get();
}

CCorvexProjectDatabase::~CCorvexProjectDatabase()
{
    if (m_pDLLProjDbsPtr == this)
        m_pDLLProjDbsPtr = nullptr;
}

int CCorvexProjectDatabase::UpdateProjDbNameInRegistry(const QString& fullPath)
{
    SetDataSourcePath(fullPath);
    return platform::writeSetting(kDataSourceKey, QStringLiteral("DBQ"), fullPath, platform::Hive::LocalMachine) ? 1
                                                                                                                  : 0;
}
