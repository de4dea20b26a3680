#pragma once
// The application-level model: the master catalogue, the project tree manager and at most one open
// project.
#include "CProject.h"

#include <QString>
#include <QStringList>
#include <memory>

class CCorvexGenericDatabase;
class CProjectTree;

class CWorkspace {
public:
    CWorkspace();
    ~CWorkspace();
    CWorkspace(const CWorkspace&) = delete;
    CWorkspace& operator=(const CWorkspace&) = delete;

    CProjectTree* ProjectTree() const { return m_pProjectTree.get(); }
    CCorvexGenericDatabase* GenericDatabase() const { return m_pGenericDatabase.get(); }

    // The open project, null when none. The workspace owns it.
    CProject* CurrentProject() const { return m_pCurrentProject.get(); }
    void SetCurrentProject(CProject* project);
    // Destroys the current project object.
    void DeleteCurrentProject();
    // Hands the current project object back to the caller.
    CProject* ReleaseCurrentProject();

    int InitProjectTree();
    int CreateProject(CProject* project, const QString& directory);
    void DeleteProjectFiles(const QString& projectName);
    void GetListOfProjects(QStringList& projects) const;
    void GetNetworksOfProject(const QString& projectName, QStringList& networks) const;

    // The template every new project starts from.
    static QString TemplateDatabasePath();
    // The version part of the application title ("05.01.00.00"); "2.0" for a bare title.
    static QString ApplicationVersion();

private:
    std::unique_ptr<CProjectTree> m_pProjectTree;
    std::unique_ptr<CCorvexGenericDatabase> m_pGenericDatabase;
    std::unique_ptr<CProject> m_pCurrentProject;
};
