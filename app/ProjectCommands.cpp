// The project entries of the menus and the project pop-up with their rules: New, Open, Edit, Close
// and Delete Project, the tree's open, close, edit, delete, new-network and backup entries, Document
// Project, Restore, Batch Restore and Replicate.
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
#include "ProjectFileCommands.h"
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

    frame.RegisterCommand(ID_PROJECT_DOCUMENT, [&frame] { DocumentProject(frame); }, projectOpen);
    frame.RegisterCommand(ID_PROJECT_BACKUP_TREE, [&frame] { BackupProject(frame); }, openProjectSelected);
    frame.RegisterCommand(ID_PROJECT_CLOSE, [&frame] { CloseProject(frame); });
    frame.RegisterCommand(ID_TREE_PROJECT_CLOSE, [&frame] { CloseProject(frame); }, openProjectSelected);
    // Until their engine and dialogs are there, Restore, Batch Restore and Replicate stay disabled.
    frame.RegisterCommand(ID_PROJECT_RESTORE, [&frame] { RestoreProject(frame); },
                          [](const CommandContext&) { return bool(projectFileServices().restore); });
    frame.RegisterCommand(ID_BATCH_RESTORE, [&frame] { BatchRestore(frame); }, [](const CommandContext&) {
        return projectFileServices().restore && projectFileServices().chooseRestoreFiles;
    });
    frame.RegisterCommand(ID_PROJECT_REPLICATE, [&frame] { ReplicateProject(frame); }, [](const CommandContext& c) {
        return projectFileServices().chooseReplicateNames && c.CatalogueHasProjects();
    });
}

const bool registered = AddCommandPart(&registerProjectCommands);

} // namespace
