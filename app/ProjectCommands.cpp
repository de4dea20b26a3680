// The project entries of the menus and the project pop-up with their rules: New, Open, Edit and
// Delete Project and the tree's open, close, edit, delete and new-network entries.
#include "AppCommands.h"
#include "CDeleteProjectDlg.h"
#include "CEditProjectDlg.h"
#include "CMainFrame.h"
#include "CNewNetworkDlg.h"
#include "CNewProjectDlg.h"
#include "COpenProjectDlg.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogSupport.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QTreeWidget>

namespace {

bool openProjectSelected(const CommandContext& c)
{
    return c.SelectionIsOpenProject();
}

// Opens the selected project, closing the open one first when the user agrees.
void openSelectedProject(CMainFrame& frame)
{
    CWorkspace* workspace = CWorkspace::Current();
    if (!workspace || !frame.TreeControl()->currentItem())
        return;
    const QString name = frame.TreeSelectionText();
    if (CProject* open = workspace->CurrentProject()) {
        if (!AskYesNo(IDS_PROJECT_ALREADY_OPEN))
            return;
        objdlg::WaitCursor wait;
        frame.ClearCurrentController();
        open->Close(); // the workspace deletes it
    }
    auto* project = new CProject(workspace);
    if (project->Open(name))
        frame.ShowProjectMenu(name);
    else
        delete project;
}

void deleteSelectedProject(CMainFrame& frame)
{
    CWorkspace* workspace = CWorkspace::Current();
    if (!workspace || !frame.TreeControl()->currentItem())
        return;
    const QString name = frame.TreeSelectionText();
    CProject* open = workspace->CurrentProject();
    if (open && open->GetName() == name) {
        if (!AskYesNo(IDS_DELETE_OPEN_PROJECT))
            return;
        frame.ClearCurrentController();
        open->Close(); // the workspace deletes it
        workspace->DeleteProjectFiles(name);
        frame.ShowNoProjectMenu();
        return;
    }
    if (AskYesNo(IDS_DELETE_PROJECT))
        workspace->DeleteProjectFiles(name);
}

void registerProjectCommands(CMainFrame& frame)
{
    const auto catalogueHasProjects = [](const CommandContext& c) { return c.CatalogueHasProjects(); };
    const auto projectOpen = [](const CommandContext& c) { return c.project != nullptr; };

    frame.RegisterDialogCommand<CNewProjectDlg>(ID_PROJECT_NEW, {});
    frame.RegisterDialogCommand<COpenProjectDlg>(ID_PROJECT_OPEN, catalogueHasProjects);
    frame.RegisterDialogCommand<CDeleteProjectDlg>(ID_PROJECT_DELETE, catalogueHasProjects);
    frame.RegisterDialogCommand<CEditProjectDlg>(ID_PROJECT_EDIT, projectOpen);
    frame.RegisterDialogCommand<CEditProjectDlg>(ID_TREE_PROJECT_EDIT, openProjectSelected);
    frame.RegisterDialogCommand<CNewNetworkDlg>(ID_TREE_PROJECT_NEW_NETWORK, openProjectSelected);
    frame.RegisterCommand(ID_TREE_PROJECT_OPEN, [&frame] { openSelectedProject(frame); },
                          [](const CommandContext& c) { return c.selection && !c.SelectionIsOpenProject(); });
    frame.RegisterCommand(ID_TREE_PROJECT_DELETE, [&frame] { deleteSelectedProject(frame); });
}

const bool registered = AddCommandPart(&registerProjectCommands);

} // namespace
