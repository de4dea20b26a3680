// The copy of a whole project under a new name: its database file into a new folder, registered in
// the master catalogue with its networks, its project record renamed.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DatabaseUtility.h"
#include "DriveInfo.h"
#include "MessageBox.h"
#include "ObjectChecks.h"
#include "Paths.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Whatever way the copy ends, the data source "PROJECT" names the source's file again and the
// library's database pointer is what it was before.
class DataSourceScope {
public:
    explicit DataSourceScope(QString sourcePath) : m_sourcePath(std::move(sourcePath)), m_previous(m_pDLLProjDbsPtr) {}
    ~DataSourceScope()
    {
        {
            CCorvexProjectDatabase pointer;
            pointer.UpdateProjDbNameInRegistry(m_sourcePath);
        }
        m_pDLLProjDbsPtr = m_previous;
    }
    DataSourceScope(const DataSourceScope&) = delete;
    DataSourceScope& operator=(const DataSourceScope&) = delete;

private:
    QString m_sourcePath;
    CCorvexProjectDatabase* m_previous;
};

// The folder's own making, with the system's reason when it fails (an existing folder included).
bool makeFolder(const QString& folder, QString& reason)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
}

void removeCopy(const QString& databasePath, const QString& folder)
{
    QFile::remove(databasePath);
    QFile::remove(databasePath + QStringLiteral("-journal"));
    QDir().rmdir(folder);
}

} // namespace

int CProject::Replicate(QString& sourceName, QString newName, const QString* baseDirectory)
{
    WaitCursorScope wait;
    if (!baseDirectory || baseDirectory->isEmpty())
        return 0;
    // The name becomes a folder: it must be a project name and stay inside the base folder.
    if (const objchk::Check refused = objchk::CheckProjectName(newName)) {
        platform::MessageBox(refused->message, refused->icon);
        return 0;
    }
    const QDir base(*baseDirectory);
    const QString newDirectory = base.filePath(newName);
    if (!platform::isPathInside(newDirectory, base.absolutePath()) ||
        QDir::cleanPath(newDirectory) == QDir::cleanPath(base.absolutePath())) {
        platform::MessageBox(LoadString(IDS_REPLICATE_OUTSIDE_BASE));
        return 0;
    }

    if (!m_pGenericDatabase)
        return 0;
    const QString sourceLocation = m_pGenericDatabase->Get_path_from_project_name(sourceName);
    if (sourceLocation.isEmpty())
        return 0;
    // Two catalogue rows of one name would leave one of the projects unreachable.
    QStringList projects;
    m_pGenericDatabase->Get_list_of_Projects(projects);
    if (projects.contains(newName, Qt::CaseInsensitive)) {
        platform::MessageBox(LoadString(IDS_PROJECT_NAME_TAKEN));
        return 0;
    }

    const QString sourcePath = QDir(sourceLocation).filePath(QStringLiteral("project.mdb"));
    const QString newPath = QDir(newDirectory).filePath(QStringLiteral("project.mdb"));
    {
        const qint64 freeBytes = GetDriveInfo(newDirectory).freeBytes;
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly) || freeBytes < source.size()) {
            platform::MessageBox(LoadString(IDS_REPLICATE_NO_SPACE));
            return 0;
        }
    }

    QString reason;
    if (!makeFolder(newDirectory, reason)) {
        platform::MessageBox(reason);
        return 0;
    }
    {
        QFile source(sourcePath);
        if (!source.copy(newPath)) {
            platform::MessageBox(source.errorString());
            removeCopy(newPath, newDirectory);
            return 0;
        }
    }
    QFile::setPermissions(newPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    DataSourceScope dataSource(sourcePath);
    QString location = newDirectory;
    if (!m_pGenericDatabase->Add_Project_to_generic_database(newName, location)) {
        removeCopy(newPath, newDirectory);
        return 0;
    }
    // A copy that cannot be opened or renamed leaves neither files nor catalogue rows behind.
    const auto discard = [&] {
        m_pProjectDatabase.reset();
        m_pGenericDatabase->Remove_project_from_generic_database(newName);
        removeCopy(newPath, newDirectory);
        return 0;
    };
    if (!OpenProjectDatabase(newPath))
        return discard();

    QStringList networks;
    try {
        ProjectData record;
        if (!m_pProjectDatabase->Get_project(record))
            return discard();
        record.Project_Name = newName;
        m_strName = newName;
        m_nProjectType = record.Project_Type;
        m_nRefreshTime = record.Refresh_Time;
        m_nFailureDetectTime = record.Failure_Detect_Time;
        m_nLineFrequency = record.Line_Voltage;
        m_nEngineeringUnits = record.Engg_Units;
        if (!m_pProjectDatabase->Update_project_details(record))
            return discard();
        m_pProjectDatabase->GetNetworksInProjectFromProjectDatabase(networks);
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return discard();
    }
    for (const QString& network : networks)
        m_pGenericDatabase->Add_network_to_generic_database(newName, network);

    if (m_pWorkspace)
        m_pWorkspace->NotifyProject([&newName](IProjectObserver& observer) {
            observer.ProjectAdded(newName);
            observer.ProjectNetworksAdded(newName);
        });
    try {
        m_pProjectDatabase->Close();
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
    }
    m_pProjectDatabase.reset();
    return 1;
}
