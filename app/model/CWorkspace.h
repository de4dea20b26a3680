#pragma once
// The application-level model: the master catalogue and at most one open project, the communication
// services the networks connect through, and the observers the model tells of its changes.
#include "CProject.h"
#include "IProgressObserver.h"
#include "IProjectObserver.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CCorvexGenericDatabase;
class CommServices;
class QObject;

class CWorkspace {
public:
    CWorkspace();
    ~CWorkspace();
    CWorkspace(const CWorkspace&) = delete;
    CWorkspace& operator=(const CWorkspace&) = delete;

    // The workspace of the process: the one made last that still exists; null when none. Model
    // objects without an owner to ask (subnets, controllers, domain entries) reach the open project
    // through it.
    static CWorkspace* Current();

    CCorvexGenericDatabase* GenericDatabase() const { return m_pGenericDatabase.get(); }

    // The open project, null when none. The workspace owns it.
    CProject* CurrentProject() const { return m_pCurrentProject.get(); }
    void SetCurrentProject(CProject* project);
    // Destroys the current project object.
    void DeleteCurrentProject();
    // Hands the current project object back to the caller.
    CProject* ReleaseCurrentProject();

    // Tells the observers to read the master catalogue's projects again.
    int InitProjectTree();
    int CreateProject(CProject* project, const QString& directory);
    void DeleteProjectFiles(const QString& projectName);
    void GetListOfProjects(QStringList& projects) const;
    void GetNetworksOfProject(const QString& projectName, QStringList& networks) const;

    // The services Connect and Disconnect use (not owned; null: none).
    void SetCommunication(CommServices* comm) { m_pComm = comm; }
    CommServices* Communication() const { return m_pComm; }
    // The window the communication library makes its LON child window for (not owned; may be null).
    void SetMainWindow(QObject* window) { m_pMainWindow = window; }
    QObject* MainWindow() const { return m_pMainWindow; }

    // Observers are not owned; each removes itself before it goes.
    void AddObserver(IProjectObserver* observer);
    void RemoveObserver(IProjectObserver* observer);
    void AddObserver(IProgressObserver* observer);
    void RemoveObserver(IProgressObserver* observer);
    // Hands each observer to the notice, in the order they were added.
    template <class Notice> void NotifyProject(Notice&& notice) const
    {
        const std::vector<IProjectObserver*> observers = m_projectObservers; // one may remove itself
        for (IProjectObserver* observer : observers)
            notice(*observer);
    }
    template <class Notice> void NotifyProgress(Notice&& notice) const
    {
        const std::vector<IProgressObserver*> observers = m_progressObservers;
        for (IProgressObserver* observer : observers)
            notice(*observer);
    }

    // The template every new project starts from: the user's copy (which the default units dialog
    // writes, as the installed folder is not the user's) when there is one, else the shipped one.
    static QString TemplateDatabasePath();
    // The user's copy of the template, made from the shipped one on first use; a copy older than the
    // shipped template is made afresh from it, keeping the user's default units. Empty when it
    // cannot be made.
    static QString UserTemplateDatabasePath();
    // The version part of the application title ("05.01.00.00"); "2.0" for a bare title.
    static QString ApplicationVersion();

private:
    std::unique_ptr<CCorvexGenericDatabase> m_pGenericDatabase;
    std::unique_ptr<CProject> m_pCurrentProject;
    CommServices* m_pComm = nullptr;
    QObject* m_pMainWindow = nullptr;
    std::vector<IProjectObserver*> m_projectObservers;
    std::vector<IProgressObserver*> m_progressObservers;
};

// The open project of the process's workspace; null when there is none.
CProject* CurrentProject();

// Tell the observers of the process's workspace, when there is one.
template <class Notice> void NotifyProjectObservers(Notice&& notice)
{
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->NotifyProject(notice);
}
template <class Notice> void NotifyProgressObservers(Notice&& notice)
{
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->NotifyProgress(notice);
}

// The wait cursor for the length of a scope, through the progress observers.
class WaitCursorScope {
public:
    WaitCursorScope();
    ~WaitCursorScope();
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    CWorkspace* m_workspace;
};
