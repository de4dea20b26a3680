// The backup entry of the project menu: enabled while a project is open.
#include "AppCommands.h"
#include "CMainFrame.h"
#include "ProjectFileCommands.h"
#include "ShellCommands.h"

namespace {

void registerBackupCommands(CMainFrame& frame)
{
    frame.RegisterCommand(ID_PROJECT_BACKUP, [&frame] { BackupProject(frame); },
                          [](const CommandContext& c) { return c.project != nullptr; });
}

const bool registered = AddCommandPart(&registerBackupCommands);

} // namespace
