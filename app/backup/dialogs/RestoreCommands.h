#pragma once
// The restore engine and the batch's file chooser as the frame's project file commands use them
// (ProjectFileServices): the restore asks its name questions through the dialogs 313 and 345 and
// puts the restored project's name in the window's title.
#include <QString>

class CProject;
struct RestoreSelection;

int RestoreWithDialogs(CProject& project, QString& source, const QString& projectsRoot, QString logFileName, int mode);
// Dialog 355; false when cancelled.
bool ChooseRestoreFiles(RestoreSelection& selection);
