#pragma once
// The frame's commands that move whole projects: Document Project, Restore, Backup, Close, Batch
// Restore, Replicate, the question before the window closes, and the restore log in the editor.
#include <QString>
#include <QStringList>
#include <functional>

class CMainFrame;
class CProject;

// What the batch restore is handed after its file chooser's OK.
struct RestoreSelection {
    QStringList files; // in the order they are restored
    QString directory;
    QString logFileName;
};

// The engines and dialogs the commands hand their work to. A command whose engine or dialog is not
// there yet stays disabled.
struct ProjectFileServices {
    // Restores the backup or database file into the new, empty project that is already the
    // application's current one; the steps go to the log of that name in the log folder. Mode 0 for
    // the Restore command, 1 for the batch and a database from a VN36B. Non-zero on success.
    std::function<int(CProject& project, QString& source, const QString& projectsRoot, QString logFileName, int mode)>
        restore;
    // The batch's files, their folder and the log's name; false when cancelled.
    std::function<bool(RestoreSelection& selection)> chooseRestoreFiles;
    // The project to copy and the copy's name, the name proposed; false when cancelled.
    std::function<bool(QString& projectName, QString& newName)> chooseReplicateNames;
};
ProjectFileServices& projectFileServices();

void DocumentProject(CMainFrame& frame);
void BackupProject(CMainFrame& frame);
void RestoreProject(CMainFrame& frame);
void CloseProject(CMainFrame& frame);
void BatchRestore(CMainFrame& frame);
void ReplicateProject(CMainFrame& frame);
// Before the window closes: with a project open, asks and on Yes closes the project. False when the
// window is to stay.
bool ConfirmExit(CMainFrame& frame);
// The restore notice, then the log of that name (in the log folder) in the text editor. 1.
int OpenLogInEditor(CMainFrame& frame, const QString& logFileName);

// Starts the restore log of that name in the log folder afresh with its opening text and the date and
// time; false when it cannot be written (the restore goes on without it).
bool StartRestoreLog(const QString& logFileName, const QString& openingText);
// Restores the file into a new project made the current one, the steps to the log of that name started
// afresh in the log folder: on success the project menu and toolbar and the log in the editor, on
// failure the message and no project. Mode as ProjectFileServices::restore's.
bool RestoreIntoNewProject(CMainFrame& frame, QString source, const QString& logFileName, int mode);
// After a restore: the finished text, or "Ready" without one, on the status bar and the install folder
// the current directory again.
void EndRestore(CMainFrame& frame, const QString& finished = {});
// Closes the open project for another one (the batch restore, a database from a VN36B): the no-project
// menu without the Training pop-up, the toolbar's first mode, the project closed.
void CloseProjectForRestore(CMainFrame& frame);
