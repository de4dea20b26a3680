// The copy of a whole project under a new name: its database file copied into a folder of its own
// beside the new one, its project record renamed, and only then the folder given the new name and
// registered in the master catalogue with its networks, in one catalogue transaction. A copy cut off
// before that leaves the catalogue and the new name as they were.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "DriveInfo.h"
#include "MessageBox.h"
#include "ObjectChecks.h"
#include "Paths.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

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

void removeCopy(const QString& folder)
{
    for (const char* name : {"project.mdb", "project.mdb-journal"})
        QFile::remove(QDir(folder).filePath(QLatin1String(name)));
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
    {
        const qint64 freeBytes = GetDriveInfo(newDirectory).freeBytes;
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly) || freeBytes < source.size()) {
            platform::MessageBox(LoadString(IDS_REPLICATE_NO_SPACE));
            return 0;
        }
    }

    // The name is checked now and taken at the end.
    if (QFileInfo::exists(newDirectory)) {
        platform::MessageBox(qt_error_string(EEXIST));
        return 0;
    }
    QString staging;
    {
        QTemporaryDir folder(base.filePath(QStringLiteral("~replicate-") + newName + QStringLiteral("-XXXXXX")));
        if (!folder.isValid()) {
            platform::MessageBox(folder.errorString());
            return 0;
        }
        folder.setAutoRemove(false);
        staging = folder.path();
    }
    const QString stagingPath = QDir(staging).filePath(QStringLiteral("project.mdb"));
    {
        QFile source(sourcePath);
        if (!source.copy(stagingPath)) {
            platform::MessageBox(source.errorString());
            removeCopy(staging);
            return 0;
        }
    }
    QFile::setPermissions(stagingPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    DataSourceScope dataSource(sourcePath);
    // A copy that cannot be opened, renamed or registered leaves neither files nor catalogue rows behind.
    const auto discard = [&] {
        m_pProjectDatabase.reset();
        removeCopy(staging);
        return 0;
    };
    if (!OpenProjectDatabase(stagingPath))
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
        m_pProjectDatabase->Close();
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return discard();
    }
    m_pProjectDatabase.reset();

    if (!m_pGenericDatabase->GetDatabase(ctype::Placeholder) || !m_pGenericDatabase->CurrentDatabase())
        return discard();
    // The catalogue's rows come with the folder's name: both, or neither.
    try {
        CTransaction catalogue(*m_pGenericDatabase->CurrentDatabase());
        QString location = newDirectory;
        bool registered = catalogue.IsActive() && m_pGenericDatabase->Add_Project_to_generic_database(newName, location);
        for (const QString& network : networks)
            registered = registered && m_pGenericDatabase->Add_network_to_generic_database(newName, network);
        const bool renamed = registered && std::rename(QFile::encodeName(staging).constData(),
                                                       QFile::encodeName(newDirectory).constData()) == 0;
        if (!renamed || !catalogue.Commit()) {
            catalogue.Rollback();
            if (renamed)
                std::rename(QFile::encodeName(newDirectory).constData(), QFile::encodeName(staging).constData());
            return discard();
        }
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
        return discard();
    }

    if (m_pWorkspace)
        m_pWorkspace->NotifyProject([&newName](IProjectObserver& observer) {
            observer.ProjectAdded(newName);
            observer.ProjectNetworksAdded(newName);
        });
    return 1;
}
