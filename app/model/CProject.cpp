/*
 * Opens, edits and closes a project and keeps its loaded networks in step with two databases: the
 * project's own and the generic one that maps project names to folders. Open finds the folder,
 * checks the file and only then takes over the settings and tells the workspace; Close undoes this
 * in reverse and usually ends the object. The network methods share one owning list plus plain
 * pointers to the current and connected network, which have to be cleared before their object is
 * deleted. A library-wide pointer may name the same database object and is cleared before that
 * object goes.
 */
#include "CProject.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNetwork.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "DatabaseSchema.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {
ProjectData RecordOf(const CProject& project)
{
    ProjectData record;
    record.Project_Name = project.GetName();
    record.Project_Type = project.GetProjectType();
    record.Refresh_Time = project.GetRefreshTime();
    record.Failure_Detect_Time = project.GetFailureDetectTime();
    // The line frequency travels in the field Line_Voltage; Open reads it back from there, so the
    // two must change together.
    record.Line_Voltage = project.GetLineFrequency();
    record.Engg_Units = project.GetEngineeringUnits();
    return record;
}

// What is wrong with an open project file: the engine's quick check of its pages (which reads the
// whole file: a file this program compacted at its close, unchanged since, needs none), then the
// tables every project has. Empty when nothing is.
QString UnsoundProjectFile(CCorvexProjectDatabase& db)
{
    try {
        if (!IsKnownSoundDatabaseFile(db.GetDatabaseName())) {
            const QString fault = db.PageFault();
            if (!fault.isEmpty())
                return fault;
        }
        // Table names are unique in SQLite, so the count is 3 only when all three tables exist; a
        // file with two of them gives 2 and is refused.
        const QVariant tables = db.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                                         "AND name IN ('Projects', 'Networks', 'CommSettings')"));
        return tables.toInt() == 3 ? QString() : QStringLiteral("not a project database");
    } catch (const CDBException& error) {
        // An engine error becomes the fault text, so Open handles a file that cannot be read like
        // a damaged one.
        return error.m_strError;
    }
}
} // namespace

// Without a workspace there is nobody to tell and the notice is dropped.
template <class Notice> void CProject::Notify(Notice&& notice) const
{
    if (m_pWorkspace)
        m_pWorkspace->NotifyProject(notice);
}

CProject::CProject(CWorkspace* workspace)
    : m_pWorkspace(workspace), m_pGenericDatabase(workspace ? workspace->GenericDatabase() : nullptr)
{
}

CProject::~CProject()
{
    // The networks go first, while the database member still exists, since members are destroyed
    // only after this body. Observers hear nothing here; Close is the way that tells them.
    for (CNetwork* network : m_openNetworks)
        delete network;
    m_openNetworks.clear();
    // The library's pointer must not outlive the object.
    if (m_pProjectDatabase && m_pDLLProjDbsPtr == m_pProjectDatabase.get())
        m_pDLLProjDbsPtr = nullptr;
}

// Works on a local object that becomes the member only once it is open, so a failure leaves
// m_pProjectDatabase as it was. The path is registered first because Open_Database is given just
// the name "PROJECT".
int CProject::OpenProjectDatabase(const QString& path)
{
    auto database = std::make_unique<CCorvexProjectDatabase>();
    database->UpdateProjDbNameInRegistry(path);
    try {
        if (!database->Open_Database("PROJECT", 0, 0, "ODBC;", 0))
            return 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        // The library's pointer can already name this object, which is destroyed on return.
        if (m_pDLLProjDbsPtr == database.get())
            m_pDLLProjDbsPtr = nullptr;
        return 0;
    }
    m_pProjectDatabase = std::move(database);
    return 1;
}

int CProject::Open(const QString& projectName)
{
    QString name = projectName;
    const QString location = m_pGenericDatabase ? m_pGenericDatabase->Get_path_from_project_name(name) : QString();
    const QString path = location + QStringLiteral("/project.mdb");
    {
        QFile file(path);
        // An empty location has to be refused by itself, as the path would then be "/project.mdb"
        // in the root folder. The braces close this trial handle before the database opens the
        // file.
        if (location.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            platform::MessageBox(LoadString(IDS_PROJECT_DB_MISSING));
            return 0;
        }
    }
    QFileInfo info(path);
    if (!(info.permissions() & QFileDevice::WriteOwner))
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    // A database that does not open leaves no project open.
    if (!OpenProjectDatabase(path))
        return 0;
    // Nor does one that is damaged or no project's, and it is closed as it was, without its stamp.
    ProjectData record;
    const QString fault = UnsoundProjectFile(*m_pProjectDatabase);
    // The record is read only when no fault was found, so an empty fault inside this branch means
    // that the project record was missing.
    if (!fault.isEmpty() || !m_pProjectDatabase->Get_project(record)) {
        m_pProjectDatabase->CloseConnection();
        if (m_pDLLProjDbsPtr == m_pProjectDatabase.get())
            m_pDLLProjDbsPtr = nullptr;
        m_pProjectDatabase.reset();
        // Both texts go into one arg call, which fills the places in a single pass; a "%2" inside
        // the path is therefore left alone.
        platform::MessageBox(LoadString(IDS_PROJECT_DB_UNSOUND)
                                 .arg(QDir::toNativeSeparators(path), fault.isEmpty() ? QStringLiteral("no project record") : fault));
        return 0;
    }
    // New networks, subnets and controllers take their numbers from these rows.
    m_pProjectDatabase->MakeMissingCounterRows();

    // Settings are taken over only after every check has passed, so a refused file does not change
    // them.
    m_strName = record.Project_Name;
    m_nProjectType = record.Project_Type;
    m_nRefreshTime = record.Refresh_Time;
    m_nFailureDetectTime = record.Failure_Detect_Time;
    m_nLineFrequency = record.Line_Voltage;
    m_nEngineeringUnits = record.Engg_Units;

    // The workspace gets the project before the observers hear of it, and from here on Close ends
    // with the workspace deleting this object.
    if (m_pWorkspace)
        m_pWorkspace->SetCurrentProject(this);
    if (!m_strName.isEmpty())
        Notify([this](IProjectObserver& observer) { observer.ProjectOpened(m_strName); });
    return 1;
}

// Gives 0 when no database is open: the networks are closed by then, but this object still exists.
// On 1 it has normally been deleted.
int CProject::Close()
{
    // Whatever the project database says on the way, the project closes, so that a damaged file
    // never keeps the window from closing; what could not be saved is told once, at the end.
    QString refused;
    // Runs one step and swallows its database error, keeping the first text only: if the
    // disconnect and a later notice both fail, the message shows the disconnect's.
    const auto step = [&refused](const std::function<void()>& work) {
        try {
            work();
        } catch (const CDBException& error) {
            if (refused.isEmpty())
                refused = error.m_strError;
        }
    };
    // Disconnecting comes before the loop, which may delete this very network.
    if (m_pConnectedNetwork) {
        step([this] { m_pConnectedNetwork->Disconnect(); });
        m_pConnectedNetwork = nullptr;
    }
    while (!m_openNetworks.empty()) {
        CNetwork* network = m_openNetworks.front();
        // Observers are told while the network is still alive and listed; it is unlisted and
        // deleted after that.
        step([this, network] { Notify([network](IProjectObserver& observer) { observer.NetworkClosed(*network); }); });
        m_openNetworks.pop_front();
        if (m_pCurrentNetwork == network)
            m_pCurrentNetwork = nullptr;
        delete network;
    }
    if (!m_strName.isEmpty())
        step([this] { Notify([this](IProjectObserver& observer) { observer.ProjectClosed(m_strName); }); });
    if (!m_pProjectDatabase)
        return 0;
    const QString path = m_pProjectDatabase->GetDatabaseName();
    m_pProjectDatabase->Close();
    // The error from closing counts only when no earlier step failed.
    if (refused.isEmpty())
        refused = m_pProjectDatabase->CloseError();
    if (!refused.isEmpty())
        platform::MessageBox(LoadString(IDS_PROJECT_CLOSED_UNSAVED).arg(m_strName, refused, QDir::toNativeSeparators(path)),
                             platform::MB_OK | platform::MB_ICONWARNING);
    if (m_pDLLProjDbsPtr == m_pProjectDatabase.get())
        m_pDLLProjDbsPtr = nullptr;
    m_pProjectDatabase.reset();
    // The workspace owns its current project: this object ends here.
    if (m_pWorkspace && m_pWorkspace->CurrentProject() == this)
        m_pWorkspace->DeleteCurrentProject();
    // This object may be gone by now, so nothing after the deletion may touch a member.
    return 1;
}

// Unlike Close, this catches nothing: a database error thrown by an observer leaves that network
// and those behind it open.
void CProject::CloseAllNetworks()
{
    while (!m_openNetworks.empty()) {
        CNetwork* network = m_openNetworks.front();
        Notify([network](IProjectObserver& observer) { observer.NetworkClosed(*network); });
        m_openNetworks.pop_front();
        if (m_pCurrentNetwork == network)
            m_pCurrentNetwork = nullptr;
        delete network;
    }
}

// Stores the edited settings in the database and moves the folder when the location differs. The
// fields of this object are not changed here.
int CProject::EditSettings(const CProject& edited, const QString& oldName, const QString& location)
{
    if (!m_pProjectDatabase)
        return 0;
    QString name = oldName;
    const QString oldLocation = m_pGenericDatabase ? m_pGenericDatabase->Get_path_from_project_name(name) : QString();
    // Case is ignored, so going from "C:/Jobs/Plant" to "c:/jobs/plant" does not count as a move.
    if (oldLocation.compare(location, Qt::CaseInsensitive) != 0) {
        const QString oldPath = m_pProjectDatabase->GetDatabaseName();
        // The database has to be closed first, since Windows does not rename a folder that holds
        // an open file.
        m_pProjectDatabase->Close();
        if (!QDir().rename(oldLocation, location)) {
            // The folder is still in its old place, so the old file is opened again and the edit
            // ends with nothing stored.
            m_pProjectDatabase->UpdateProjDbNameInRegistry(oldPath);
            try {
                m_pProjectDatabase->Open_Database("PROJECT", 0, 0, "ODBC;", 0);
            } catch (const CDBException& error) {
                ReportDatabaseError(error);
            }
            platform::MessageBox(LoadString(IDS_RENAME_DIRECTORY_FAILED));
            return 0;
        }
        m_pProjectDatabase->UpdateProjDbNameInRegistry(location + QStringLiteral("/project.mdb"));
        try {
            m_pProjectDatabase->Open_Database("PROJECT", 0, 0, "ODBC;", 0);
        } catch (const CDBException& error) {
            ReportDatabaseError(error);
        }
        QString newName = edited.GetName();
        QString newLocation = location;
        m_pGenericDatabase->Update_project_in_generic_database(name, newName, newLocation);
    }
    m_pProjectDatabase->Update_project_details(RecordOf(edited));
    // Sent after every stored edit with both names filled, even when the name stayed the same.
    if (!oldName.isEmpty() && !edited.GetName().isEmpty())
        Notify([&](IProjectObserver& observer) { observer.ProjectRenamed(oldName, edited.GetName()); });
    return 1;
}

// Numbers the network and enters it in both databases. It does not join the open networks here, so
// the caller keeps ownership.
int CProject::AddNetwork(CNetwork* network)
{
    if (!m_pProjectDatabase || !network)
        return 0;
    int id = 0;
    m_pProjectDatabase->GetUniqueNetworkID(id);
    // The number must be set before Record() is taken for storing.
    network->SetNetworkID(&id);
    const int stored = m_pProjectDatabase->Add_nw_to_database(network->Record());
    const int listed = m_pGenericDatabase ? m_pGenericDatabase->Add_network_to_generic_database(m_strName, network->GetName()) : 0;
    if (!network->GetName().isEmpty())
        Notify([network](IProjectObserver& observer) { observer.NetworkAdded(network->GetName()); });
    // Both entries are tried whatever the first one gives, so 0 can also mean that one of them was
    // made: stored 1 and listed 0 give 0.
    return stored && listed ? 1 : 0;
}

int CProject::RemoveNetwork(const QString& networkName)
{
    if (!m_pProjectDatabase)
        return 0;
    // The number is looked up by name while the network's row still exists.
    const int networkId = m_pProjectDatabase->Get_NetworkID_From_Project_Database(networkName);
    if (m_pConnectedNetwork && m_pConnectedNetwork->GetName() == networkName) {
        // Asked before anything is changed, so answering No leaves both databases and the
        // connection alone.
        if (platform::MessageBox(LoadString(IDS_REMOVE_CONNECTED_NETWORK), platform::MB_YESNO) == platform::IDNO)
            return 0;
        m_pConnectedNetwork->Disconnect();
        m_pConnectedNetwork = nullptr;
    }
    m_pProjectDatabase->Remove_nw_from_database(networkId);
    if (m_pGenericDatabase)
        m_pGenericDatabase->Remove_Network_From_Generic_Database(m_strName, networkName);
    if (!networkName.isEmpty())
        Notify([&](IProjectObserver& observer) { observer.NetworkDeleted(networkName); });
    for (auto it = m_openNetworks.begin(); it != m_openNetworks.end();) {
        if ((*it)->GetName() == networkName) {
            if (m_pCurrentNetwork == *it)
                m_pCurrentNetwork = nullptr;
            delete *it;
            // erase gives the next position, so the iterator moves on by itself only in the other
            // branch; the loop runs to the end and removes every loaded object of that name.
            it = m_openNetworks.erase(it);
        } else {
            ++it;
        }
    }
    if (m_openNetworks.empty())
        m_pCurrentNetwork = nullptr;
    return 1;
}

// Finds the network by number, not by pointer, so the deleted object can be another one than the
// argument. If it is the same, the caller's pointer is dead afterwards. A null or unlisted network
// changes nothing.
void CProject::RemoveNetworkFromList(CNetwork* network)
{
    if (!network)
        return;
    for (auto it = m_openNetworks.begin(); it != m_openNetworks.end(); ++it)
        if ((*it)->GetNetworkID() == network->GetNetworkID()) {
            // The pointer is saved because erase invalidates the iterator; returning at once keeps
            // the loop from advancing it.
            CNetwork* found = *it;
            m_openNetworks.erase(it);
            if (m_pCurrentNetwork == found)
                m_pCurrentNetwork = nullptr;
            if (m_pConnectedNetwork == found)
                m_pConnectedNetwork = nullptr;
            delete found;
            return;
        }
}

// The list takes ownership. The network must not be null or already listed, since closing uses
// each entry and deletes it once per listing.
void CProject::AppendOpenNetwork(CNetwork* network)
{
    m_openNetworks.push_back(network);
}

int CProject::UpdateProjectHistory(int isNewProject)
{
    if (!m_pProjectDatabase)
        return 0;
    WaitCursorScope wait;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    try {
        // Created_Date stands for all five columns: when it exists, none of the others is looked
        // for or added.
        if (!ColumnExists(db, QStringLiteral("Projects"), QStringLiteral("Created_Date"))) {
            db.ExecuteSQL(QStringLiteral("ALTER TABLE \"Projects\" ADD \"Created_Date\" char(20) NULL"));
            db.ExecuteSQL(QStringLiteral("ALTER TABLE \"Projects\" ADD \"Modified_Date\" char(20) NULL"));
            db.ExecuteSQL(QStringLiteral("ALTER TABLE \"Projects\" ADD \"Created_Version\" char(20) NULL"));
            db.ExecuteSQL(QStringLiteral("ALTER TABLE \"Projects\" ADD \"Application_ID\" char(50) NULL"));
            db.ExecuteSQL(QStringLiteral("ALTER TABLE \"Projects\" ADD \"Modified_Application_Type\" char(50) NULL"));
        }
        const QString title = LoadString(IDS_APP_TITLE);
        // For an existing project the version comes from m_strVersion, so SetVersion has to come
        // before this call.
        const QString createdVersion = isNewProject ? CWorkspace::ApplicationVersion() : m_strVersion;
        // These updates have no WHERE and so write every row of Projects.
        db.ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Created_Version\" = ?"), {createdVersion});
        if (isNewProject)
            db.ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Application_ID\" = ?"), {title});
        db.ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Modified_Application_Type\" = ?"), {title});
        // The clock is read once, so a new project gets the same Created_Date and Modified_Date.
        const QString date = FormatModifiedDate(platform::clock().now());
        if (isNewProject)
            db.ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Created_Date\" = ?"), {date});
        db.ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Modified_Date\" = ?"), {date});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return 0;
    }
    return 1;
}

CNetwork* CProject::FindOpenNetwork(const QString& name) const
{
    // The comparison is case-sensitive: "Plant" does not find "plant".
    for (CNetwork* network : m_openNetworks)
        if (network->GetName() == name)
            return network;
    return nullptr;
}

void CProject::OpenNetwork(const QString& name)
{
    if (CNetwork* loaded = FindOpenNetwork(name)) {
        // A second load would give the project two objects of one network.
        SetCurrentNetwork(loaded);
    } else {
        // The project takes the loaded network over; one it cannot read is not shown.
        auto* network = new CNetwork(this);
        // The new network is current while it loads. If loading fails, the previous one is put
        // back before the deletion, so the current pointer never names a deleted object.
        CNetwork* previous = m_pCurrentNetwork;
        SetCurrentNetwork(network);
        if (!network->Load(name, 1)) {
            SetCurrentNetwork(previous);
            delete network;
            return;
        }
    }
    // Reached for a network already loaded and for one just loaded; a failed load returns earlier
    // and observers hear nothing.
    Notify([](IProjectObserver& observer) { observer.CurrentNetworkChanged(); });
}
