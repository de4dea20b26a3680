#include "CCorvexGenericDatabase.h"

#include "CDBException.h"
#include "DatabaseUtility.h"

#include <QFileInfo>
#include <mutex>

CCorvexGenericDatabase* m_pDLLGenDbsPtr = nullptr;

namespace {

struct CatalogueFile {
    unsigned char type;
    const char* fileName;
};

// File names are case-exact: several keep "generic" in lower case.
constexpr CatalogueFile kCatalogueFiles[] = {
    {1, "RERIVGeneric.mdb"},   {3, "VAV2Generic.mdb"},    {4, "Vfd_TK_generic.mdb"}, {5, "VN36AGeneric.mdb"},
    {6, "RioGeneric.mdb"},     {8, "KPGeneric.mdb"},      {10, "fcuGeneric.mdb"},    {11, "HydGeneric.mdb"},
    {19, "UVGeneric.mdb"},     {22, "CHCGeneric.mdb"},    {23, "M5100Generic.mdb"},  {30, "VN36CGeneric.mdb"},
    {34, "M5170Ageneric.mdb"}, {35, "KP2Generic.mdb"},    {42, "TWireGeneric.mdb"},  {43, "vn36bgeneric.mdb"},
    {46, "K2410CSgeneric.mdb"}, {66, "VFDGeneric.mdb"},   {201, "RUDEGeneric.mdb"},  {255, "Generic.mdb"},
};

std::mutex folderMutex;
QString catalogueFolder;

const char* catalogueFileName(unsigned char type)
{
    for (const auto& file : kCatalogueFiles)
        if (file.type == type)
            return file.fileName;
    return nullptr;
}

} // namespace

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
    return module.isEmpty() ? QString() : module + QStringLiteral("/Database");
}

QString GetGenericDatabasePath(unsigned char type)
{
    const char* name = type == 0 ? nullptr : catalogueFileName(type);
    if (!name)
        return {};
    QString folder = GenericDatabaseFolder();
    if (folder.isEmpty())
        return {};
    QString path = folder + QLatin1Char('/') + QLatin1String(name);
    return QFileInfo(path).isFile() ? path : QString();
}

// --- CGenericDaoDatabase ---

CGenericDaoDatabase::CGenericDaoDatabase(const QString& path, int type) : m_nControllerType(type), m_strPath(path)
{
    OpenFile(path);
    try {
        m_pFieldSet = std::make_unique<CRecordSet>(*this, QStringLiteral("Controller_Field"));
        m_pFieldSet->Open();
        if (type != 255)
            BuildFieldCache();
    } catch (...) {
        m_pFieldSet.reset();
        CloseConnection();
        throw;
    }
}

CGenericDaoDatabase::~CGenericDaoDatabase()
{
    m_FieldCache.clear();
    m_pFieldSet.reset();
    CloseConnection();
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
    UnInstallDatabases();
    return 1;
}

int CCorvexGenericDatabase::InstallDatabase(unsigned char type, QString path)
{
    if (m_Databases.count(type))
        return 1;
    if (path.isEmpty())
        path = GetGenericDatabasePath(type);
    if (path.isEmpty())
        return 0;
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
    if (m_pCurrentDatabase)
        m_ReportedOpenFailures.remove(type);
    return m_pCurrentDatabase ? 1 : 0;
}

// --- Master list ---

int CCorvexGenericDatabase::Get_list_of_Projects(QStringList& names)
{
    if (!GetDatabase(255))
        return 0;
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.Open();
    if (set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text(QStringLiteral("Project_Name"));
    return 1;
}

QString CCorvexGenericDatabase::Get_path_from_project_name(QString& name)
{
    if (!GetDatabase(255))
        return {};
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {name});
    set.Open();
    return set.IsEOF() ? QString() : set.Text(QStringLiteral("Location"));
}

int CCorvexGenericDatabase::Add_Project_to_generic_database(QString& name, QString& location)
{
    if (!GetDatabase(255))
        return 0;
    try {
        CRecordSet set(Current(), QStringLiteral("Projects"));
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
    if (!GetDatabase(255))
        return;
    CTransaction tx(Current());
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {name});
    set.Open();
    if (set.IsEOF())
        return;
    set.Delete();
    // Networks belong to a project by name: they go with the last project of that name.
    if (set.GetRecordCount() == 0)
        Current().ExecuteSQL(QStringLiteral("DELETE FROM \"Networks\" WHERE \"Project_Name\" = ?"), {name});
    tx.Commit();
}

void CCorvexGenericDatabase::Update_project_in_generic_database(QString& oldName, QString& newName,
                                                                QString& newLocation)
{
    if (!GetDatabase(255))
        return;
    CTransaction tx(Current());
    CRecordSet set(Current(), QStringLiteral("Projects"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {oldName});
    set.Open();
    if (set.IsEOF())
        return;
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
    if (!GetDatabase(255))
        return 0;
    CRecordSet set(Current(), QStringLiteral("Networks"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ?"), {project});
    set.Open();
    if (set.IsEOF())
        return 0;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text(QStringLiteral("Network_Name"));
    return 1;
}

int CCorvexGenericDatabase::Add_network_to_generic_database(QString project, QString network)
{
    if (!GetDatabase(255))
        return 0;
    try {
        CRecordSet set(Current(), QStringLiteral("Networks"));
        set.SetFilter(QStringLiteral("0"));
        set.AddNew();
        set.SetValue(QStringLiteral("Project_Name"), project);
        set.SetValue(QStringLiteral("Network_Name"), network);
        return set.Update() ? 1 : 0;
    } catch (const CDBException& e) {
        WriteDatabaseTrace(QStringLiteral("Network not added to the master list: ") + e.m_strError);
        return 0;
    }
}

void CCorvexGenericDatabase::Remove_Network_From_Generic_Database(QString project, QString network)
{
    if (!GetDatabase(255))
        return;
    CRecordSet set(Current(), QStringLiteral("Networks"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ? AND \"Network_Name\" = ?"), {project, network});
    set.Open();
    if (!set.IsEOF())
        set.Delete();
}

void CCorvexGenericDatabase::Update_network_in_project(QString oldNetwork, QString project, QString newNetwork)
{
    if (!GetDatabase(255))
        return;
    CRecordSet set(Current(), QStringLiteral("Networks"));
    set.SetFilter(QStringLiteral("\"Project_Name\" = ? AND \"Network_Name\" = ?"), {project, oldNetwork});
    set.Open();
    if (set.IsEOF())
        return;
    set.Edit();
    set.SetValue(QStringLiteral("Network_Name"), newNetwork);
    set.Update();
}
