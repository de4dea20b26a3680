// The backup entry of the project menu: enabled while a project is open.
// The backup itself is not built yet, so they have no action and stay disabled.
#include "AppCommands.h"
#include "CMainFrame.h"
#include "ShellCommands.h"

namespace {

void registerBackupCommands(CMainFrame& frame)
{
    frame.RegisterCommand(ID_PROJECT_BACKUP, {}, [](const CommandContext& c) { return c.project != nullptr; });
}

const bool registered = AddCommandPart(&registerBackupCommands);

} // namespace
