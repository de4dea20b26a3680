// The Refer Points entries of the Network menu (with its toolbar button and Alt+F5), of the
// network's pop-up in the tree and of the network view's pop-up, with their rules.
#include "AppCommands.h"
#include "CMainFrame.h"
#include "CReferPointsWindow.h"
#include "DialogSupport.h"
#include "ShellCommands.h"

namespace {

void openReferPoints()
{
    // The window is built and its lists filled under the wait cursor.
    auto wait = std::make_unique<objdlg::WaitCursor>();
    CReferPointsWindow dialog;
    wait.reset();
    dialog.exec();
}

void registerReferPointsCommands(CMainFrame& frame)
{
    frame.RegisterCommand(ID_REFER_POINTS, [] { openReferPoints(); }, [](const CommandContext& c) {
        return c.project && c.network && !c.Connected() && c.HasSubnetWithControllers();
    });
    frame.RegisterCommand(ID_TREE_REFER_POINTS, [] { openReferPoints(); }, [](const CommandContext& c) {
        return c.SelectionIsOpenNetwork() && c.HasSubnetWithControllers();
    });
    frame.RegisterCommand(ID_REFER_POINTS_VIEW, [] { openReferPoints(); }, [](const CommandContext& c) {
        return c.project && c.network && c.HasSubnetWithControllers();
    });
}

const bool registered = AddCommandPart(&registerReferPointsCommands);

} // namespace
