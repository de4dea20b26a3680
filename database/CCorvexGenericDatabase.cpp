/*
 * Finds and opens the catalogue database files, one connection per controller type, and edits the
 * lists of projects and networks held in the master catalogue. Path lookup turns a type into a
 * file; for the master catalogue of the default folder that file is a user's copy, created or
 * refreshed from the shipped one first. The manager opens a catalogue when it is first requested,
 * keeps it in a map that owns it, and points m_pCurrentDatabase at the one in use. The master list
 * methods therefore call GetDatabase first and touch Current() only when it returned 1.
 */
#include "CCorvexGenericDatabase.h"

#include <atomic>

#include "CCorvexGenericDatabase_Rows.h"
#include "CDBException.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSqlQuery>
#include <filesystem>
#include <mutex>

// The manager constructed last. A manager clears it on destruction only if it is still the one
// registered, so destroying an older manager leaves a newer one in place.
CCorvexGenericDatabase* m_pDLLGenDbsPtr = nullptr;

using catalogue::kMasterCatalogue;

namespace {

std::mutex folderMutex;
// Empty means that no folder was set, which selects both the default folder and the user's copy of
// the master catalogue. Guarded by folderMutex.
QString catalogueFolder;

} // namespace

// An empty folder brings back the default. Catalogues already open keep their files, since a path
// is looked up only when a catalogue is installed.
void SetGenericDatabaseFolder(const QString& folder)
{
    std::lock_guard lock(folderMutex);
    catalogueFolder = folder;
}

QString GenericDatabaseFolder()
{
    {
        std::lock_guard lock(folderMutex);
        if (!catalogueFolder.isEmpty())
            return catalogueFolder;
    }
    QString module = GetModuleDirectory();
    // An unknown module directory must stay empty: appending to it would name "/Database" at the
    // root of the file system.
    return module.isEmpty() ? QString() : module + QStringLiteral("/Database");
}

namespace {

// The user's tables of the master catalogue: what a refresh carries over from the old copy.
const char* const kUserTables[] = {"Projects", "Networks"};

// SHA-256 of the file's content as hex text, so a new build that ships identical bytes causes no
// refresh. Empty when the file cannot be opened or read.
QString shippedStamp(const QString& shipped)
{
    QFile file(shipped);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QString stampPath(const QString& copy)
{
    return copy + QStringLiteral(".shipped");
}

// A copy without a stamp file reads as empty, which differs from every real hash and so leads to a
// refresh. Trimming drops the newline that writeStamp adds.
QString readStamp(const QString& copy)
{
    QFile file(stampPath(copy));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
}

// QSaveFile replaces the old stamp only on commit, so an interrupted write leaves the previous one
// whole. A stamp that was not written just makes a later check refresh again.
bool writeStamp(const QString& copy, const QString& stamp)
{
    QSaveFile file(stampPath(copy));
    return file.open(QIODevice::WriteOnly) && file.write(stamp.toLatin1() + '\n') > 0 && file.commit();
}

QStringList columnsOf(CCorvexDatabase& db, const QString& schema, const char* table)
{
    QStringList columns;
    QSqlQuery q = db.Query(QStringLiteral("SELECT \"name\" FROM pragma_table_info(?, ?)"), {QLatin1String(table), schema});
    while (q.next())
        columns << q.value(0).toString();
    return columns;
}

// Builds the shipped catalogue with the old copy's user tables beside the copy, then puts it in the
// copy's place in one step; false (the copy as it was) when any step fails.
bool refreshCopy(const QString& shipped, const QString& copy)
{
    const QString fresh = copy + QStringLiteral(".new");
    // QFile::copy refuses to overwrite, so a file left by an interrupted refresh would block every
    // later one.
    QFile::remove(fresh);
    if (!QFile::copy(shipped, fresh))
        return false;
    // QFile::copy carries the permissions over as well; a shipped file installed read-only would
    // otherwise give a copy that cannot be written.
    QFile::setPermissions(fresh, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool carried = false;
    try {
        CCorvexDatabase db;
        db.OpenFile(fresh);
        db.ExecuteSQL(QStringLiteral("ATTACH DATABASE ? AS \"old\""), {copy});
        {
            // One transaction covers both tables, so the projects and their networks are carried
            // over together or not at all.
            CTransaction tx(db);
            for (const char* table : kUserTables) {
                const QStringList old = columnsOf(db, QStringLiteral("old"), table);
                // Only columns present on both sides can be copied. If the old table has
                // Project_Name and Location and the new one adds a third column, the list is
                // "Project_Name", "Location" and the third takes its default.
                QStringList common;
                for (const QString& column : columnsOf(db, QStringLiteral("main"), table))
                    if (old.contains(column, Qt::CaseInsensitive))
                        common << QLatin1Char('"') + column + QLatin1Char('"');
                if (common.isEmpty())
                    continue; // the old copy has no such table: nothing of the user's to carry
                const QString list = common.join(QStringLiteral(", "));
                // The shipped rows go first, so the user's rows replace them instead of being
                // added to them.
                db.ExecuteSQL(QStringLiteral("DELETE FROM main.\"%1\"").arg(QLatin1String(table)));
                db.ExecuteSQL(QStringLiteral("INSERT INTO main.\"%1\" (%2) SELECT %2 FROM old.\"%1\"")
                                  .arg(QLatin1String(table), list));
            }
            carried = tx.Commit();
        }
        // SQLite refuses to detach a database that an open transaction is using, hence the inner
        // block that ends the transaction before this.
        db.ExecuteSQL(QStringLiteral("DETACH DATABASE \"old\""));
        db.CloseConnection();
    } catch (const CDBException& e) {
        WriteDatabaseTrace(QStringLiteral("Master catalogue not refreshed: ") + e.m_strError);
        // The error may come after the commit, from the detach for instance, when carried is
        // already true.
        carried = false;
    }
    // std::filesystem::rename replaces an existing target, which QFile::rename will not do. The
    // error code overload reports failure without throwing.
    std::error_code error;
    if (carried)
        std::filesystem::rename(QFile::encodeName(fresh).toStdString(), QFile::encodeName(copy).toStdString(), error);
    if (!carried || error) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

} // namespace

// Returns the path to open, or an empty string when there is neither a usable copy nor a shipped
// file to make one from. An existing copy is returned even when its refresh fails, so the user's
// list stays reachable.
QString RefreshUserCatalogueCopy(const QString& shipped, const QString& copy)
{
    const bool exists = QFileInfo(copy).isFile();
    if (!QFileInfo(shipped).isFile())
        return exists ? copy : QString();
    const QString stamp = shippedStamp(shipped);
    if (!exists) {
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(shipped, copy))
            return {};
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        writeStamp(copy, stamp);
        return copy;
    }
    // An empty stamp means the shipped file could not be read: there is nothing to compare or to
    // build from.
    if (stamp.isEmpty() || stamp == readStamp(copy))
        return copy;
    // A copy of another build's catalogue (or of one from before the stamp): the shipped tables with
    // the user's list of projects.
    if (refreshCopy(shipped, copy))
        writeStamp(copy, stamp);
    else
        WriteDatabaseTrace(QStringLiteral("Master catalogue not refreshed from ") + shipped + QStringLiteral("; ")
                           + copy + QStringLiteral(" kept as it was"));
    return copy;
}

namespace {

// The master catalogue changes at run time (its list of projects), and an installed program's folder
// is not the user's to write: the user works on a copy in the data folder, made from the shipped one
// on first use and brought up to date, once in a run before it is first opened, when a later build
// ships another one. The shipped one stays as installed.
QString userMasterCatalogue(const QString& shipped, const QString& name)
{
    static std::mutex checkedMutex;
    static QSet<QString> checked;
    const QString copy = platform::dataDirectory() + QStringLiteral("/Database/") + name;
    // Held through the refresh, so that two threads cannot build the same ".new" file at once.
    std::lock_guard lock(checkedMutex);
    if (checked.contains(copy))
        return QFileInfo(copy).isFile() ? copy : QString();
    // Only an empty result is left out of the set and tried again on the next request. An old copy
    // kept after a failed refresh counts as checked for this run.
    const QString path = RefreshUserCatalogueCopy(shipped, copy);
    if (!path.isEmpty())
        checked.insert(copy);
    return path;
}

} // namespace

// Empty when the type has no catalogue, no folder is known or the file is missing; InstallDatabase
// turns that into 0.
QString GetGenericDatabasePath(unsigned char type)
{
    const char* name = models::Of(type).catalogue;
    if (!name)
        return {};
    QString folder;
    bool installed = false;
    {
        // Reads the variable directly because GenericDatabaseFolder() does not tell a set folder
        // from the default one. The lock must be released before that function is called below, as
        // std::mutex is not recursive.
        std::lock_guard lock(folderMutex);
        folder = catalogueFolder;
    }
    if (folder.isEmpty()) {
        folder = GenericDatabaseFolder();
        installed = true;
    }
    if (folder.isEmpty())
        return {};
    QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // A folder set by SetGenericDatabaseFolder is used as it is, its master catalogue included.
    if (installed && type == kMasterCatalogue)
        return userMasterCatalogue(path, QLatin1String(name));
    return QFileInfo(path).isFile() ? path : QString();
}

// --- CGenericDaoDatabase ---

CGenericDaoDatabase::CGenericDaoDatabase(const QString& path, int type) : m_nControllerType(type), m_strPath(path)
{
    OpenFile(path);
    try {
        // The user's list of projects is refused when damaged, before anything reads or writes it.
        if (type == kMasterCatalogue) {
            // The check reads the whole file, so only the master catalogue pays for it.
            const QString fault = PageFault();
            if (!fault.isEmpty())
                throw CDBException(QStringLiteral("The catalogue '%1' is damaged (%2).").arg(path, fault));
        }
        m_pFieldSet = std::make_unique<CRecordSet>(*this, QStringLiteral("Controller_Field"));
        m_pFieldSet->Open();
        if (type != kMasterCatalogue)
            BuildFieldCache();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the clean-up is
        // repeated here. The record set works on this connection and goes before it closes.
        m_pFieldSet.reset();
        CloseConnection();
        throw;
    }
}

CGenericDaoDatabase::~CGenericDaoDatabase()
{
    m_FieldIndex.clear();
    m_FieldCache.clear();
    // Tells holders of layout data, who compare LayoutGeneration() values, that the fields cleared
    // above are gone.
    BumpLayoutGeneration();
    m_pFieldSet.reset();
    CloseConnection();
}

namespace {
// One counter for all catalogues: closing any of them changes the generation for every holder.
std::atomic<quint64> layoutGeneration{1};
}

void CGenericDaoDatabase::BumpLayoutGeneration()
{
    // Relaxed order is enough to lose no increment, but it publishes no other data between
    // threads.
    layoutGeneration.fetch_add(1, std::memory_order_relaxed);
}

quint64 CCorvexGenericDatabase::LayoutGeneration()
{
    return layoutGeneration.load(std::memory_order_relaxed);
}

// --- Manager ---

CCorvexGenericDatabase::CCorvexGenericDatabase()
{
    m_pDLLGenDbsPtr = this;
}

CCorvexGenericDatabase::~CCorvexGenericDatabase()
{
    UnInstallDatabases();
    if (m_pDLLGenDbsPtr == this)
        m_pDLLGenDbsPtr = nullptr;
}

int CCorvexGenericDatabase::ReleaseDAOEngine()
{
    // The manager stays usable: the next GetDatabase opens its catalogue again.
    UnInstallDatabases();
    return 1;
}

// Returns 1 when the type is already installed, in which case path is ignored, and 0 when no file
// is found. Errors while opening pass to the caller as exceptions.
int CCorvexGenericDatabase::InstallDatabase(unsigned char type, QString path)
{
    if (m_Databases.count(type))
        return 1;
    if (path.isEmpty())
        path = GetGenericDatabasePath(type);
    if (path.isEmpty())
        return 0;
    // Built before it enters the map, so a constructor that throws leaves no entry behind.
    auto database = std::make_unique<CGenericDaoDatabase>(path, type);
    WriteDatabaseTrace(QStringLiteral("Catalogue opened: ") + path);
    m_Databases.emplace(type, std::move(database));
    return 1;
}

int CCorvexGenericDatabase::UnInstallDatabase(unsigned char type)
{
    auto it = m_Databases.find(type);
    if (it == m_Databases.end())
        return 1;
    // The map owns the object, so the current pointer must be dropped before the erase.
    if (m_pCurrentDatabase == it->second.get())
        m_pCurrentDatabase = nullptr;
    m_Databases.erase(it);
    return 1;
}

int CCorvexGenericDatabase::UnInstallDatabases()
{
    m_pCurrentDatabase = nullptr;
    m_Databases.clear();
    return 1;
}

// Makes the type's catalogue current, opening it if needed. A missing file gives 0 without a
// message; an opening error is traced, and m_pCurrentDatabase then still points at the catalogue
// used before, so the result must be tested before Current() is used.
int CCorvexGenericDatabase::GetDatabase(unsigned char type)
{
    if (m_pCurrentDatabase && m_pCurrentDatabase->m_nControllerType == type)
        return 1;
    try {
        auto it = m_Databases.find(type);
        if (it == m_Databases.end() && InstallDatabase(type, QString()))
            it = m_Databases.find(type);
        m_pCurrentDatabase = it == m_Databases.end() ? nullptr : it->second.get();
    } catch (const CDBException& e) {
        // A broken file is retried on every request, but its error is shown only once per type.
        WriteDatabaseTrace(QStringLiteral("Catalogue of type %1 cannot be opened: %2").arg(type).arg(e.m_strError));
        if (!m_ReportedOpenFailures.contains(type)) {
            m_ReportedOpenFailures.insert(type);
            ReportDatabaseError(e);
        }
        return 0;
    }
    // A success rearms the message. With the outcomes fail, fail, open, then fail after an
    // uninstall, the user sees the first and the last failure.
    if (m_pCurrentDatabase)
        m_ReportedOpenFailures.remove(type);
    return m_pCurrentDatabase ? 1 : 0;
}

// --- Master list ---

int CCorvexGenericDatabase::Get_list_of_Projects(QStringList& names)
{
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.Open();
    // An empty list also returns 0, the same as a catalogue that cannot be opened. Names are
    // appended; what the caller's list already holds stays.
    if (set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text(QStringLiteral("Project_Name"));
    return 1;
}

QString CCorvexGenericDatabase::Get_path_from_project_name(QString& name)
{
    if (!GetDatabase(kMasterCatalogue))
        return {};
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {name});
    set.Open();
    // When several projects share the name, the first row found decides.
    return set.IsEOF() ? QString() : set.Text(QStringLiteral("Location"));
}

int CCorvexGenericDatabase::Add_Project_to_generic_database(QString& name, QString& location)
{
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    try {
        CRecordSet set(Current(), QStringLiteral("Projects"));
        // A condition that is false for every row: the set serves only to insert and loads no
        // existing projects.
        set.SetFilter(QStringLiteral("0"));
        set.AddNew();
        set.SetValue(QStringLiteral("Project_Name"), name);
        set.SetValue(QStringLiteral("Location"), location);
        return set.Update() ? 1 : 0;
    } catch (const CDBException& e) {
        WriteDatabaseTrace(QStringLiteral("Project not added to the master list: ") + e.m_strError);
        return 0;
    }
}

void CCorvexGenericDatabase::Remove_project_from_generic_database(QString& name)
{
    if (!GetDatabase(kMasterCatalogue))
        return;
    // The project row and its networks change together; each early return rolls back through the
    // guard.
    CTransaction tx(Current());
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {name});
    set.Open();
    if (set.IsEOF())
        return;
    // Removes one row even when several match, and the count below is taken afterwards. With two
    // projects "A", the first removal leaves 1 and keeps the networks; the second leaves 0 and
    // deletes them.
    set.Delete();
    // Networks belong to a project by name: they go with the last project of that name.
    if (set.GetRecordCount() == 0)
        Current().ExecuteSQL(QStringLiteral("DELETE FROM \"Networks\" WHERE \"Project_Name\" = ?"), {name});
    tx.Commit();
}

void CCorvexGenericDatabase::Update_project_in_generic_database(QString& oldName, QString& newName,
                                                                QString& newLocation)
{
    if (!GetDatabase(kMasterCatalogue))
        return;
    CTransaction tx(Current());
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {oldName});
    set.Open();
    if (set.IsEOF())
        return;
    // Counted before the edit, while the row still has the old name. With two projects "A",
    // renaming one leaves the networks under "A"; with a single one they follow to the new name.
    bool othersKeepOldName = set.GetRecordCount() > 1;
    set.Edit();
    set.SetValue(QStringLiteral("Project_Name"), newName);
    set.SetValue(QStringLiteral("Location"), newLocation);
    set.Update();
    if (!othersKeepOldName)
        Current().ExecuteSQL(QStringLiteral("UPDATE \"Networks\" SET \"Project_Name\" = ? WHERE \"Project_Name\" = ?"),
                             {newName, oldName});
    tx.Commit();
}

int CCorvexGenericDatabase::Get_Networks_in_Project(QString project, QStringList& names)
{
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    CRecordSet set(Current(), QStringLiteral("Networks"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {project});
    set.Open();
    // A project without networks returns 0, like an unopened catalogue.
    if (set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text(QStringLiteral("Network_Name"));
    return 1;
}

int CCorvexGenericDatabase::Add_network_to_generic_database(QString project, QString network)
{
    if (!GetDatabase(kMasterCatalogue))
        return 0;
    try {
        CRecordSet set(Current(), QStringLiteral("Networks"));
        set.SetFilter(QStringLiteral("0"));
        set.AddNew();
        set.SetValue(QStringLiteral("Project_Name"), project);
        set.SetValue(QStringLiteral("Network_Name"), network);
        // Database errors in this block end as a trace and 0, whereas the remove and update
        // methods let them through to the caller.
        return set.Update() ? 1 : 0;
    } catch (const CDBException& e) {
        WriteDatabaseTrace(QStringLiteral("Network not added to the master list: ") + e.m_strError);
        return 0;
    }
}

void CCorvexGenericDatabase::Remove_Network_From_Generic_Database(QString project, QString network)
{
    if (!GetDatabase(kMasterCatalogue))
        return;
    // A single row is deleted, so no transaction is opened here.
    CRecordSet set(Current(), QStringLiteral("Networks"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ? AND \"Network_Name\" = ?"), {project, network});
    set.Open();
    if (!set.IsEOF())
        set.Delete();
}

void CCorvexGenericDatabase::Update_network_in_project(QString oldNetwork, QString project, QString newNetwork)
{
    if (!GetDatabase(kMasterCatalogue))
        return;
    CRecordSet set(Current(), QStringLiteral("Networks"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ? AND \"Network_Name\" = ?"), {project, oldNetwork});
    set.Open();
    // An unknown network is left alone: nothing is inserted under the new name.
    if (set.IsEOF())
        return;
    set.Edit();
    set.SetValue(QStringLiteral("Network_Name"), newNetwork);
    set.Update();
}
