// The Replicate dialog's model: its own database objects and the open project's pointers saved for
// the runs, the project, network and controller lists with their name cache, and the opening of a
// project's database by name.
#include "CReplicateDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "Help.h"
#include "ReplicateStrings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// One presenter serves all dialogs of the process. As a local static it is built on first use, so
// it can be installed at any point of start-up; until then it is empty, which ShowReport tests
// before calling.
CReplicateDlg::ReportPresenter& reportPresenter()
{
    static CReplicateDlg::ReportPresenter presenter;
    return presenter;
}

// An empty name never counts as listed, so an unset current network or controller falls back to
// the first entry.
bool Lists(const QStringList& names, const QString& name)
{
    return !name.isEmpty() && names.contains(name);
}

} // namespace

CReplicateDlg::CReplicateDlg() = default;

CReplicateDlg::~CReplicateDlg()
{
    // A run that could not end (it always does) must not leave the workspace on its carrier.
    if (m_pNewProject)
        EndReplicate(0);
    // Only the two objects made by the dialog are closed. m_pTargetDb may point to the open
    // project's own database, which must stay open, so the loop goes over the owners and not over
    // the working pointers.
    for (std::unique_ptr<CCorvexProjectDatabase>* own : {&m_pOwnSourceDb, &m_pOwnTargetDb})
        if (*own) {
            if ((*own)->IsOpen())
                (*own)->Close();
            own->reset();
        }
    m_pUnconfigured.reset();
    FreeProjectCache();
}

CReplicateDlg::ReportPresenter CReplicateDlg::SetReportPresenter(ReportPresenter presenter)
{
    // The old presenter is handed back so that a caller can install it again afterwards.
    ReportPresenter previous = std::move(reportPresenter());
    reportPresenter() = std::move(presenter);
    return previous;
}

void CReplicateDlg::ShowReport(const ReplicateReport& report)
{
    if (reportPresenter())
        reportPresenter()(report);
}

CCorvexProjectDatabase* CReplicateDlg::ProjectDb()
{
    CProject* project = CurrentProject();
    if (project && project->ProjectDatabase())
        return project->ProjectDatabase();
    // With no project database open, the library's current pointer is used, and that may be null.
    return m_pDLLProjDbsPtr;
}

bool CReplicateDlg::OnInitDialog()
{
    m_pOwnSourceDb = std::make_unique<CCorvexProjectDatabase>();
    m_pOwnTargetDb = std::make_unique<CCorvexProjectDatabase>();
    m_pSourceDb = m_pOwnSourceDb.get();
    m_pTargetDb = m_pOwnTargetDb.get();
    // Making the two objects re-pointed the library's pointer.
    if (CProject* project = CurrentProject(); project && project->ProjectDatabase()) {
        m_pDLLProjDbsPtr = project->ProjectDatabase();
        // These must be set before FillProjectLists, which takes a non-null m_pSavedDb as the sign
        // that a project is open.
        m_pSavedDb = project->ProjectDatabase();
        m_pSavedProject = project;
        m_pSavedNetwork = project->CurrentNetwork();
    }
    const bool filled = FillProjectLists();
    ShowLists();
    return filled;
}

bool CReplicateDlg::FillProjectLists()
{
    WaitCursorScope wait;
    QStringList projects;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->Get_list_of_Projects(projects))
        return false;
    // The member is replaced only after the catalogue was read, so a failed read keeps the earlier
    // list.
    m_projects = projects;

    QString project;
    CCorvexProjectDatabase* lists = nullptr;
    // With a project open, the source side opens that project a second time in its own object,
    // while the target side and the lists use the database already open. Otherwise the first
    // project of the catalogue is opened and both lists are read through the source object.
    if (m_pSavedDb) {
        project = m_strCurrentProject;
        if (!OpenProjectDatabase(project, m_pSourceDb))
            return false;
        m_pTargetDb = m_pSavedDb;
        lists = m_pSavedDb;
    } else {
        if (m_projects.isEmpty())
            return false;
        project = m_projects.front();
        if (!OpenProjectDatabase(project, m_pSourceDb))
            return false;
        lists = m_pSourceDb;
    }
    // The source goes first because it caches the networks with their controllers, and the target
    // then finds them there. The other way round, the target would cache empty controller lists
    // and each network would have to be read on demand.
    LoadSourceProject(lists, project);
    LoadTargetProject(lists, project);
    m_strTargetNetwork = m_targetNetworks.isEmpty() ? QString() : m_targetNetworks.front();
    m_strSourceProject = m_strTargetProject = project;
    // With the last names equal to the selected ones, the selection handlers return at once until
    // another project is picked.
    m_strLastSourceProject = m_strLastTargetProject = project;
    return true;
}

bool CReplicateDlg::LoadSourceProject(CCorvexProjectDatabase* database, const QString& projectName)
{
    if (projectName.isEmpty() || !database)
        return false;
    QStringList networks;
    QStringList firstControllers;
    if (!GetCachedNetworks(projectName, networks, firstControllers)) {
        database->GetNetworksInProjectFromProjectDatabase(networks);
        for (const QString& network : networks) {
            QStringList controllers;
            database->GetControllersInNetworkFromProjectDatabase(network, controllers);
            CacheControllers(projectName, network, controllers);
        }
    }
    // Must come before the controllers are filled, as it selects the network whose controllers are
    // asked for next.
    FillSourceNetworkList(networks);
    // The controllers shown are always those of the selected network.
    FillSourceControllerList(ControllersOfNetwork(m_pSourceDb, projectName, m_strSourceNetwork));
    return true;
}

QStringList CReplicateDlg::ControllersOfNetwork(CCorvexProjectDatabase* database, const QString& project,
                                                const QString& network)
{
    QStringList controllers;
    if (network.isEmpty())
        return controllers;
    // A cached but empty list may only mean that LoadTargetProject noted the network without
    // reading its controllers, so it is read now. A network that really has none is therefore
    // queried each time.
    if (!GetCachedControllers(project, network, controllers) || controllers.isEmpty()) {
        controllers.clear();
        if (database && database->IsOpen())
            database->GetControllersInNetworkFromProjectDatabase(network, controllers);
        CacheControllers(project, network, controllers);
    }
    return controllers;
}

bool CReplicateDlg::LoadTargetProject(CCorvexProjectDatabase* database, const QString& projectName)
{
    if (projectName.isEmpty() || !database)
        return false;
    QStringList networks;
    QStringList unused;
    if (!GetCachedNetworks(projectName, networks, unused)) {
        database->GetNetworksInProjectFromProjectDatabase(networks);
        // Their controllers are read when the project is chosen as the source.
        for (const QString& network : networks)
            CacheControllers(projectName, network, {});
    }
    FillTargetNetworkList(networks);
    return true;
}

void CReplicateDlg::FillSourceNetworkList(const QStringList& networks)
{
    m_sourceNetworks = networks;
    // The current network is preferred only while the current controller is still pending.
    // FillSourceControllerList clears that name, so this preselection works once and later fills
    // start at the first network.
    if (!m_strCurrentController.isEmpty() && Lists(networks, m_strCurrentNetwork))
        m_strSourceNetwork = m_strCurrentNetwork;
    else
        m_strSourceNetwork = networks.isEmpty() ? QString() : networks.front();
}

void CReplicateDlg::FillSourceControllerList(const QStringList& controllers)
{
    // The list box sorts its entries.
    m_sourceControllers = controllers;
    // Names are compared character by character without regard to case, so "AHU 10" comes before
    // "ahu 2". Names that differ only in case keep the order in which they were read.
    std::stable_sort(m_sourceControllers.begin(), m_sourceControllers.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (Lists(m_sourceControllers, m_strCurrentController))
        m_strSourceController = m_strCurrentController;
    else
        m_strSourceController = m_sourceControllers.isEmpty() ? QString() : m_sourceControllers.front();
    // Used up after the first fill, whether it was found or not; the proposal that follows needs
    // the selection made just above.
    m_strCurrentController.clear();
    ProposeTargetName();
}

void CReplicateDlg::FillTargetNetworkList(const QStringList& networks)
{
    m_targetNetworks = networks;
    m_strTargetNetwork = networks.isEmpty() ? QString() : networks.front();
}

QString CReplicateDlg::ProposedTargetName(const QString& sourceName)
{
    if (sourceName.isEmpty())
        return {};
    qsizetype end = sourceName.size();
    while (end > 1 && sourceName[end - 1].isDigit())
        --end;
    if (end < sourceName.size())
        while (end > 1 && sourceName[end - 1] == QLatin1Char(' '))
            --end;
    return sourceName.left(end) + QStringLiteral("??");
}

void CReplicateDlg::ProposeTargetName()
{
    m_strTargetController = ProposedTargetName(m_strSourceController);
}

void CReplicateDlg::OnSelChangeSourceProject()
{
    if (m_strSourceProject == m_strLastSourceProject)
        return;
    WaitCursorScope wait;
    // A project that does not open leaves the lists and the last project as they were.
    if (!OpenProjectDatabase(m_strSourceProject, m_pSourceDb))
        return;
    LoadSourceProject(m_pSourceDb, m_strSourceProject);
    // Set only after a successful load, so picking a project that failed to open tries it again.
    m_strLastSourceProject = m_strSourceProject;
    ShowLists();
}

void CReplicateDlg::OnSelChangeTargetProject()
{
    if (m_strTargetProject == m_strLastTargetProject)
        return;
    WaitCursorScope wait;
    // Another project is never opened in the open project's own database object: that one stays
    // on the open project's file while the dialog is open.
    m_pTargetDb = m_pOwnTargetDb.get();
    if (!OpenProjectDatabase(m_strTargetProject, m_pTargetDb))
        return;
    LoadTargetProject(m_pTargetDb, m_strTargetProject);
    m_strLastTargetProject = m_strTargetProject;
    ShowLists();
}

void CReplicateDlg::OnSelChangeSourceNetwork()
{
    WaitCursorScope wait;
    // The cache is asked first; the database is read only for a network whose controllers are not
    // yet known.
    FillSourceControllerList(ControllersOfNetwork(m_pSourceDb, m_strSourceProject, m_strSourceNetwork));
    ShowLists();
}

void CReplicateDlg::OnSelChangeSourceController()
{
    ProposeTargetName();
    ShowLists();
}

void CReplicateDlg::OnCancel()
{
    RestoreOriginalProject();
}

void CReplicateDlg::OnHelp()
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QLatin1String(replstr::HELP_REPLICATE));
}

bool CReplicateDlg::CacheControllers(const QString& project, const QString& network, const QStringList& names)
{
    // Creates the project's entry if there is none. A project without networks never gets here
    // from the loaders, so it stays uncached and is read again at each load.
    std::vector<CachedNetwork>& entries = m_cache[project];
    for (CachedNetwork& entry : entries)
        if (entry.network == network) {
            // Only an empty list is filled; names already cached are kept even when the new list
            // differs. This lets a later read complete what LoadTargetProject noted with no
            // controllers.
            if (entry.controllers.isEmpty())
                entry.controllers << names;
            return true;
        }
    entries.push_back({network, names});
    return true;
}

bool CReplicateDlg::GetCachedNetworks(const QString& project, QStringList& networks, QStringList& names) const
{
    const auto found = m_cache.find(project);
    if (found == m_cache.end())
        return false;
    // Both lists are appended to and not cleared, so the caller must pass them empty. The names
    // handed out are those of the first cached network only.
    for (const CachedNetwork& entry : found->second)
        networks << entry.network;
    if (!found->second.empty())
        names << found->second.front().controllers;
    return true;
}

bool CReplicateDlg::GetCachedControllers(const QString& project, const QString& network, QStringList& names) const
{
    names.clear();
    const auto found = m_cache.find(project);
    if (found == m_cache.end())
        return false;
    for (const CachedNetwork& entry : found->second)
        if (entry.network == network) {
            // True means that the network is known, even with no names; ControllersOfNetwork
            // therefore tests the list for emptiness as well.
            names << entry.controllers;
            return true;
        }
    return false;
}

void CReplicateDlg::FreeProjectCache()
{
    m_cache.clear();
}

bool CReplicateDlg::OpenProjectDatabase(const QString& projectName, CCorvexProjectDatabase* database)
{
    if (!m_pDLLGenDbsPtr || projectName.isEmpty() || !database)
        return false;
    QString name = projectName;
    const QString folder = m_pDLLGenDbsPtr->Get_path_from_project_name(name);
    // Closed before the file is checked, so every failure from here on leaves the object closed
    // and no longer on its former project.
    if (database->IsOpen())
        database->Close();
    // An empty path would make QDir stand for the current directory, and a project.mdb lying there
    // would be taken for this project's.
    if (folder.isEmpty())
        return false;
    const QFileInfo file(QDir(folder), QStringLiteral("project.mdb"));
    if (!file.isFile())
        return false;
    // The open below names the data source "PROJECT" and no file, so the file's path has to be
    // registered under it first.
    database->UpdateProjDbNameInRegistry(file.absoluteFilePath());
    try {
        // A zero result and an exception both end as false, but only the exception is reported to
        // the user here.
        return database->Open_Database("PROJECT", 0, 0, "ODBC;", 0) != 0;
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return false;
    }
}
