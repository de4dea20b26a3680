// The Replicate Controller entries: the Controller menu's, the tree's controller pop-up's and the
// network view's device pop-up's, with their rules.
#include "AppCommands.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CReplicateWindow.h"
#include "ShellCommands.h"

namespace {

// The window on the open project and its current network, the controller preselected when given.
void openReplicate(const QString& controller)
{
    CReplicateWindow dialog;
    if (CProject* project = CMainFrame::CurrentProject()) {
        dialog.m_strCurrentProject = project->GetName();
        if (CNetwork* network = project->CurrentNetwork())
            dialog.m_strCurrentNetwork = network->GetName();
    }
    dialog.m_strCurrentController = controller;
    dialog.exec();
}

void registerReplicateCommands(CMainFrame& frame)
{
    frame.RegisterCommand(ID_CONTROLLER_REPLICATE, [] { openReplicate({}); }, [](const CommandContext& c) {
        return c.CatalogueHasProjects() && (!c.project || !c.Connected());
    });
    frame.RegisterCommand(ID_TREE_CONTROLLER_REPLICATE, [&frame] { openReplicate(frame.TreeSelectionText()); },
                          [](const CommandContext& c) { return c.SelectionIsControllerOfOpenNetwork(); });
    frame.RegisterCommand(ID_CONTROLLER_REPLICATE_VIEW, [&frame] {
        openReplicate(frame.PresetText(CMainFrame::Preset::ViewController));
    });
}

const bool registered = AddCommandPart(&registerReplicateCommands);

} // namespace
