/*
 * Owns at most one open project, beside a project tree and a generic database that live as long as
 * the workspace; taking in a different project deletes the old one.
 */
#include "CWorkspace.h"

#include "CCorvexGenericDatabase.h"
#include "CProjectTree.h"
#include "CTestApp.h"
#include "DatabaseUtility.h"

CWorkspace::CWorkspace()
    : m_pProjectTree(std::make_unique<CProjectTree>(this)),
      m_pGenericDatabase(std::make_unique<CCorvexGenericDatabase>())
{
}

CWorkspace::~CWorkspace()
{
    // The project goes first, while the tree and the generic database still exist.
    m_pCurrentProject.reset();
}

// Passing the project already held changes nothing; reset would otherwise delete it and keep the
// dead pointer.
void CWorkspace::SetCurrentProject(CProject* project)
{
    // Whoever opens a project has closed the current one first.
    if (m_pCurrentProject.get() != project)
        m_pCurrentProject.reset(project);
}

void CWorkspace::DeleteCurrentProject()
{
    m_pCurrentProject.reset();
}

int CWorkspace::InitProjectTree()
{
    WriteTraceLine(QStringLiteral("Initialising the project tree"));
    m_pProjectTree->FillProjects();
    return 1;
}

QString CWorkspace::TemplateDatabasePath()
{
    return GetModuleDirectory() + QStringLiteral("/Database/project.mdb");
}

void CWorkspace::GetListOfProjects(QStringList&) const
{
    // The master catalogue's project list comes with the catalogue manager.
}

void CWorkspace::GetNetworksOfProject(const QString&, QStringList&) const
{
}
