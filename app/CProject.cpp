#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CWorkspace.h"

CProject::CProject(CWorkspace* workspace)
    : m_pWorkspace(workspace), m_pGenericDatabase(workspace ? workspace->GenericDatabase() : nullptr)
{
}

CProject::~CProject() = default;
