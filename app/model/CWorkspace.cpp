#include "CWorkspace.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CLogFile.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "Paths.h"
#include "ProjectRecords.h"
#include "strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
CWorkspace* s_current = nullptr;

const QString productWord = QStringLiteral("Lumetra");

// The version part of the application title ("05.01.00.00"), or "2.0" for a bare title.
QString ApplicationVersionText()
{
    QString title = LoadString(IDS_APP_TITLE);
    if (title.size() > productWord.size())
        return title.mid(productWord.size()).trimmed();
    return QStringLiteral("2.0");
}
} // namespace

CWorkspace::CWorkspace() : m_pGenericDatabase(std::make_unique<CCorvexGenericDatabase>())
{
    s_current = this;
}

CWorkspace::~CWorkspace()
{
    m_pCurrentProject.reset();
    if (s_current == this)
        s_current = nullptr;
}

CWorkspace* CWorkspace::Current()
{
    return s_current;
}

CProject* CurrentProject()
{
    CWorkspace* workspace = CWorkspace::Current();
    return workspace ? workspace->CurrentProject() : nullptr;
}

void CWorkspace::AddObserver(IProjectObserver* observer)
{
    m_projectObservers.push_back(observer);
}

void CWorkspace::RemoveObserver(IProjectObserver* observer)
{
    std::erase(m_projectObservers, observer);
}

void CWorkspace::AddObserver(IProgressObserver* observer)
{
    m_progressObservers.push_back(observer);
}

void CWorkspace::RemoveObserver(IProgressObserver* observer)
{
    std::erase(m_progressObservers, observer);
}

WaitCursorScope::WaitCursorScope() : m_workspace(CWorkspace::Current())
{
    if (m_workspace)
        m_workspace->NotifyProgress([](IProgressObserver& observer) { observer.BeginWait(); });
}

WaitCursorScope::~WaitCursorScope()
{
    if (m_workspace)
        m_workspace->NotifyProgress([](IProgressObserver& observer) { observer.EndWait(); });
}

void CWorkspace::SetCurrentProject(CProject* project)
{
    // Whoever opens a project has closed the current one first.
    if (m_pCurrentProject.get() != project)
        m_pCurrentProject.reset(project);
}

CProject* CWorkspace::ReleaseCurrentProject()
{
    return m_pCurrentProject.release();
}

void CWorkspace::DeleteCurrentProject()
{
    m_pCurrentProject.reset();
}

int CWorkspace::InitProjectTree()
{
    WriteTraceLine(QStringLiteral("Initialising the project tree"));
    NotifyProject([](IProjectObserver& observer) { observer.ProjectListReloaded(); });
    return 1;
}

namespace {

QString shippedTemplatePath()
{
    // No install folder known: no template, rather than one relative to the current folder.
    const QString dir = GetModuleDirectory();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/Database/project.mdb");
}

QString userTemplatePath()
{
    return platform::dataDirectory() + QStringLiteral("/Database/project.mdb");
}

// Copies the default-unit table of one template into the other; the library's project pointer
// stays where it was.
bool copyDefaultUnits(const QString& from, const QString& to)
{
    CCorvexProjectDatabase* previous = m_pDLLProjDbsPtr;
    bool copied = false;
    {
        CCorvexProjectDatabase source;
        CCorvexProjectDatabase target;
        try {
            source.OpenFile(from, true);
            target.OpenFile(to);
            QStringList names;
            std::vector<unsigned char> types, english, metric;
            copied = source.GetAllDefaultUnits(names, types, english, metric) &&
                     target.SetDefaultUnits(names, types, english, metric);
        } catch (const CDBException&) {
            copied = false;
        }
    }
    m_pDLLProjDbsPtr = previous;
    return copied;
}

// The user's copy made afresh from the shipped template, with the user's default units; the old
// copy stays when that fails.
void refreshUserTemplate(const QString& shipped, const QString& copy)
{
    const QString fresh = copy + QStringLiteral(".new");
    QFile::remove(fresh);
    if (!QFile::copy(shipped, fresh))
        return;
    QFile::setPermissions(fresh, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!copyDefaultUnits(copy, fresh)) {
        QFile::remove(fresh);
        return;
    }
    QFile::remove(copy);
    QFile::rename(fresh, copy);
}

} // namespace

QString CWorkspace::TemplateDatabasePath()
{
    if (QFileInfo(userTemplatePath()).isFile())
        return UserTemplateDatabasePath();
    return shippedTemplatePath();
}

QString CWorkspace::UserTemplateDatabasePath()
{
    const QString shipped = shippedTemplatePath();
    const QString copy = userTemplatePath();
    const QFileInfo copyInfo(copy);
    const QFileInfo shippedInfo(shipped);
    if (copyInfo.isFile()) {
        if (shippedInfo.isFile() && shippedInfo.lastModified() > copyInfo.lastModified())
            refreshUserTemplate(shipped, copy);
        return copy;
    }
    if (!shippedInfo.isFile() || !QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(shipped, copy))
        return {};
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

QString CWorkspace::ApplicationVersion()
{
    return ApplicationVersionText();
}

int CWorkspace::CreateProject(CProject* project, const QString& directory)
{
    if (!project || !QDir().mkdir(directory))
        return 0;
    const QString databasePath = QDir(directory).filePath(QStringLiteral("project.mdb"));
    QFile::remove(databasePath);
    const QString templatePath = TemplateDatabasePath();
    if (templatePath.isEmpty() || !QFile::copy(templatePath, databasePath)) {
        platform::MessageBox(LoadString(IDS_TEMPLATE_MISSING));
        return 0;
    }
    QFile::setPermissions(databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QString name = project->GetName();
    QString location = directory;
    if (!m_pGenericDatabase->Add_Project_to_generic_database(name, location)) {
        QFile::remove(databasePath);
        QDir().rmdir(directory);
        platform::MessageBox(LoadString(IDS_PROJECT_NOT_LISTED));
        return 0;
    }
    // A project whose database does not open is not made: it leaves the catalogue again and the
    // caller keeps the project object.
    if (!project->OpenProjectDatabase(databasePath)) {
        m_pGenericDatabase->Remove_project_from_generic_database(name);
        return 0;
    }
    SetCurrentProject(project);

    ProjectData record;
    record.Project_Name = project->GetName();
    record.Project_Type = project->GetProjectType();
    record.Refresh_Time = project->GetRefreshTime();
    record.Failure_Detect_Time = project->GetFailureDetectTime();
    record.Line_Voltage = project->GetLineFrequency();
    record.Engg_Units = project->GetEngineeringUnits();
    project->ProjectDatabase()->Add_project(record);

    try {
        project->ProjectDatabase()->ExecuteSQL(QStringLiteral("UPDATE \"Projects\" SET \"Version\" = ?"),
                                               {ApplicationVersionText()});
    } catch (const CDBException& error) {
        ReportDatabaseError(error);
    }
    project->UpdateProjectHistory(1);

    NotifyProject([project](IProjectObserver& observer) {
        observer.ProjectAdded(project->GetName());
        observer.ProjectOpened(project->GetName());
    });
    return 1;
}

void CWorkspace::DeleteProjectFiles(const QString& projectName)
{
    QString name = projectName;
    const QString location = m_pGenericDatabase->Get_path_from_project_name(name);
    // Only the project's own files, and only inside a folder the catalogue names for it.
    if (!location.isEmpty() && QFileInfo(location).isAbsolute() && QFileInfo(location).isDir()) {
        QDir dir(location);
        for (const QString& file : {QStringLiteral("project.mdb"), QStringLiteral("project.ldb")}) {
            const QString path = dir.filePath(file);
            if (platform::isPathInside(path, location))
                QFile::remove(path);
        }
        QDir().rmdir(location);
    }
    m_pGenericDatabase->Remove_project_from_generic_database(name);
    NotifyProject([&](IProjectObserver& observer) { observer.ProjectDeleted(projectName); });
}

void CWorkspace::GetListOfProjects(QStringList& projects) const
{
    if (m_pGenericDatabase)
        m_pGenericDatabase->Get_list_of_Projects(projects);
}

void CWorkspace::GetNetworksOfProject(const QString& projectName, QStringList& networks) const
{
    if (m_pGenericDatabase)
        m_pGenericDatabase->Get_Networks_in_Project(projectName, networks);
}
