#include "ProjectFileCommands.h"

#include "RestoreCommands.h"

#include "AppCommands.h"
#include "CCorvexFileDialog.h"
#include "CCorvexProjectDatabase.h"
#include "CDocumentItemsDlg.h"
#include "CMainFrame.h"
#include "CProject.h"
#include "CProjectNameDlg.h"
#include "CProjectTree.h"
#include "CRestoreNoticeDlg.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "CommonUtilities.h"
#include "DatabaseUtility.h"
#include "DialogSupport.h"
#include "IsProjectDatabase.h"
#include "MessageBox.h"
#include "Paths.h"
#include "ShellCommands.h"
#include "strings.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// Where the file dialogs open: the user's own folder of projects, which the user may write (the
// install folder is not the user's).
QString fileDialogFolder()
{
    return platform::dataDirectory();
}

// The folder the commands come back to when they end.
void restoreCurrentDirectory()
{
    QDir::setCurrent(GetModuleDirectory());
}

void showReady(CMainFrame& frame)
{
    frame.SetPaneText(0, LoadString(IDS_READY));
}

// The open project closed through the frame; false when it refused.
bool closeOpenProject(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    if (!project)
        return true;
    frame.ClearCurrentController();
    return project->Close() != 0; // the workspace deletes it
}

// The title names the project that is open now, and no other: a closed one's name would stay on
// after a replicate or a restore.
void showOpenProjectInTitle(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    frame.setWindowTitle(project ? LoadString(IDS_APP_TITLE) + QStringLiteral(" - ") + project->GetName()
                                 : LoadString(IDS_APP_TITLE));
}

// A new, empty project made the application's current one, for the restore to fill.
CProject* newCurrentProject()
{
    CWorkspace* workspace = CWorkspace::Current();
    if (!workspace)
        return nullptr;
    auto* project = new CProject(workspace);
    workspace->SetCurrentProject(project);
    return project;
}

// The project name dialog in its new-name mode: the project to copy and the copy's name.
bool chooseReplicateNames(QString& projectName, QString& newName)
{
    CProjectNameDlg dialog;
    dialog.m_strNewName = newName;
    dialog.m_nChoice = -1;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    projectName = dialog.m_strProjectName;
    newName = dialog.m_strNewName;
    return true;
}

void dropCurrentProject()
{
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->DeleteCurrentProject();
}

} // namespace

ProjectFileServices& projectFileServices()
{
    static ProjectFileServices services = [] {
        ProjectFileServices made;
        made.restore = RestoreWithDialogs;
        made.chooseRestoreFiles = ChooseRestoreFiles;
        made.chooseReplicateNames = chooseReplicateNames;
        return made;
    }();
    return services;
}

bool StartRestoreLog(const QString& logFileName, const QString& openingText)
{
    // The log stays in the log folder, where the restore goes on writing it.
    if (!platform::isPlainFileName(logFileName))
        return false;
    QFile log(platform::logFilePath(logFileName));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString stamp;
    platform::FormatCurrentDateTime(stamp);
    log.write((openingText + stamp + QStringLiteral("\r\n")).toUtf8());
    return true;
}

void CloseProjectForRestore(CMainFrame& frame)
{
    frame.SetMenuWithoutTraining(IDR_MENU_NO_PROJECT);
    frame.SetToolbarMode(0);
    closeOpenProject(frame);
    showOpenProjectInTitle(frame);
}

int OpenLogInEditor(CMainFrame& frame, const QString& logFileName)
{
    ShowRestoreClosing(&frame, logFileName);
    return 1;
}

void DocumentProject(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!db)
        return;
    CCorvexFileDialog chooser(false, QStringLiteral("*.txt"), QString(), 0,
                              QStringLiteral("Corvex Report Files (*.txt)|*.txt|All Files (*.*)|*.*||"), &frame);
    chooser.SetInitialDirectory(fileDialogFolder());
    chooser.SetPurpose(CCorvexFileDialog::Report);
    if (chooser.DoModal() != platform::IDOK) {
        restoreCurrentDirectory();
        return;
    }
    objdlg::WaitCursor wait;
    const QString path = chooser.GetPathName();
    // The report is written beside the chosen file and takes its place only once it is written
    // whole: a cancelled selection or a failed write leaves a report already there as it was.
    QSaveFile target(path);
    FILE* report = nullptr;
    if (target.open(QIODevice::WriteOnly)) {
        const int fd = ::dup(target.handle());
        report = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
        if (!report && fd >= 0)
            ::close(fd);
    }
    if (!report) {
        target.cancelWriting();
        platform::MessageBox(LoadString(IDS_REPORT_NOT_OPENED).arg(QDir::toNativeSeparators(path)));
        restoreCurrentDirectory();
        return;
    }
    QStringList networks;
    db->GetNetworksInProjectFromProjectDatabase(networks);
    DocumentSelection selection;
    if (!networks.isEmpty()) {
        CDocumentItemsDlg items(*db);
        if (frame.RunDialog(items) != QDialog::Accepted) {
            std::fclose(report);
            target.cancelWriting();
            restoreCurrentDirectory();
            return;
        }
        selection = items.TakeSelection();
    }
    project->WriteReport(report, selection);
    // A plug-in that fails ends the report where it is: the user was told, and gets what was written.
    project->WriteControllerSections(report, selection);
    const bool written = !std::ferror(report);
    if (std::fclose(report) != 0 || !written || !target.commit()) {
        target.cancelWriting();
        platform::MessageBox(LoadString(IDS_REPORT_NOT_WRITTEN).arg(QDir::toNativeSeparators(path)));
    }
    restoreCurrentDirectory();
}

void BackupProject(CMainFrame& frame)
{
    CProject* project = CMainFrame::CurrentProject();
    if (!project)
        return;
    CCorvexFileDialog chooser(false, QStringLiteral("*.ntb"), QString(), 0,
                              QStringLiteral("Corvex Backup Files (*.ntb)|*.ntb|All Files (*.*)|*.*||"), &frame);
    chooser.SetInitialDirectory(fileDialogFolder());
    chooser.SetTitle(QStringLiteral("Backup Project"));
    chooser.SetPurpose(CCorvexFileDialog::Backup);
    if (chooser.DoModal() == platform::IDOK) {
        QString path = chooser.GetPathName();
        const QString name = project->GetName();
        if (project->Backup(path))
            frame.SetPaneText(0, LoadString(IDS_BACKUP_FINISHED).arg(name, QDir::toNativeSeparators(path)));
    }
    restoreCurrentDirectory();
}

void RestoreProject(CMainFrame& frame)
{
    const auto& restore = projectFileServices().restore;
    if (!restore)
        return;
    if (CMainFrame::CurrentProject()) {
        if (!AskYesNo(IDS_RESTORE_CLOSES_PROJECT))
            return;
        CloseProjectForRestore(frame);
    }
    CCorvexFileDialog chooser(true, QStringLiteral("*.ntb"), QString(), 0,
                              QStringLiteral("Corvex Restore Files (*.ntb)|*.ntb|"), &frame);
    chooser.SetInitialDirectory(fileDialogFolder());
    chooser.SetTitle(QStringLiteral("Restore Project"));
    chooser.SetPurpose(CCorvexFileDialog::Restore);
    if (chooser.DoModal() == platform::IDOK) {
        const QString source = chooser.GetPathName();
        // Refused once, before a log or a project is made for it (a set on diskettes is read later).
        QString reason;
        if (!IsRestorableSource(source, &reason)) {
            platform::MessageBox(LoadString(IDS_RESTORE_NOT_A_PROJECT).arg(QDir::toNativeSeparators(source), reason));
            EndRestore(frame);
            return;
        }
        if (RestoreIntoNewProject(frame, source, QFileInfo(source).completeBaseName() + QStringLiteral("_Restore.log"), 0)) {
            CProject* restored = CMainFrame::CurrentProject();
            EndRestore(frame, restored ? LoadString(IDS_RESTORE_FINISHED).arg(restored->GetName()) : QString());
            return;
        }
    }
    EndRestore(frame);
}

bool RestoreIntoNewProject(CMainFrame& frame, QString source, const QString& logFileName, int mode)
{
    const auto& restore = projectFileServices().restore;
    CProject* project = restore ? newCurrentProject() : nullptr;
    StartRestoreLog(logFileName, LoadString(IDS_RESTORE_LOG_OPENING));
    if (project && restore(*project, source, platform::dataDirectory(), logFileName, mode)) {
        frame.SetMenuWithoutTraining(IDR_MENU_PROJECT);
        frame.SetToolbarMode(1);
        showOpenProjectInTitle(frame);
        OpenLogInEditor(frame, logFileName);
        return true;
    }
    // What failed, where and why, and the log that tells the rest.
    const QString failure = project ? project->RestoreFailure() : QString();
    QString told = LoadString(IDS_RESTORE_FAILED);
    if (!failure.isEmpty() && failure != told)
        told += QStringLiteral("\n\n") + failure;
    const QString asked = LoadString(IDS_RESTORE_FAILED_OFFER_LOG)
                              .arg(told, QDir::toNativeSeparators(platform::logFilePath(logFileName)));
    dropCurrentProject();
    if (platform::MessageBox(asked, platform::MB_YESNO | platform::MB_ICONERROR) == platform::IDYES)
        OpenRestoreLog(&frame, logFileName);
    return false;
}

void EndRestore(CMainFrame& frame, const QString& finished)
{
    if (finished.isEmpty())
        showReady(frame);
    else
        frame.SetPaneText(0, finished);
    restoreCurrentDirectory();
}

void CloseProject(CMainFrame& frame)
{
    if (!CMainFrame::CurrentProject())
        return;
    if (!AskYesNo(IDS_CLOSE_PROJECT))
        return;
    if (!closeOpenProject(frame))
        return;
    frame.ShowNoProjectMenu();
}

bool ConfirmExit(CMainFrame& frame)
{
    if (!CMainFrame::CurrentProject())
        return true;
    if (!AskYesNo(IDS_EXIT_CLOSES_PROJECT))
        return false;
    closeOpenProject(frame);
    return true;
}

void BatchRestore(CMainFrame& frame)
{
    const ProjectFileServices& services = projectFileServices();
    if (!services.restore || !services.chooseRestoreFiles)
        return;
    if (CMainFrame::CurrentProject()) {
        if (!AskYesNo(IDS_RESTORE_CLOSES_PROJECT))
            return;
        CloseProjectForRestore(frame);
    }
    RestoreSelection selection;
    if (services.chooseRestoreFiles(selection)) {
        // The log stays in the log folder: a name with a folder in it is not taken.
        if (!platform::isPlainFileName(selection.logFileName))
            selection.logFileName = QFileInfo(selection.logFileName).fileName();
        if (!platform::isPlainFileName(selection.logFileName))
            selection.logFileName = QStringLiteral("Restore.log");
        StartRestoreLog(selection.logFileName, LoadString(IDS_BATCH_RESTORE_LOG_OPENING));
        int restored = 0;
        for (const QString& file : selection.files) {
            closeOpenProject(frame);
            CProject* project = newCurrentProject();
            QDir::setCurrent(selection.directory);
            QString source = QDir(selection.directory).filePath(file);
            // A failure is in the log; the batch goes on with the next file.
            if (project && services.restore(*project, source, platform::dataDirectory(), selection.logFileName, 1)) {
                frame.SetMenuWithoutTraining(IDR_MENU_PROJECT);
                frame.SetToolbarMode(1);
                ++restored;
            } else {
                dropCurrentProject();
            }
            showOpenProjectInTitle(frame);
        }
        if (!selection.files.isEmpty()) {
            OpenLogInEditor(frame, selection.logFileName);
            EndRestore(frame, LoadString(IDS_BATCH_RESTORE_FINISHED).arg(restored).arg(selection.files.size()));
            return;
        }
    }
    EndRestore(frame);
}

void ReplicateProject(CMainFrame& frame)
{
    const auto& chooseNames = projectFileServices().chooseReplicateNames;
    if (!chooseNames)
        return;
    QString projectName;
    QString newName = frame.TreeSelectionText();
    if (CMainFrame::CurrentProject()) {
        if (!AskYesNo(IDS_REPLICATE_CLOSES_PROJECT))
            return;
        // The no-project menu with its Training pop-up, and the title without the closed project.
        frame.ShowNoProjectMenu();
        closeOpenProject(frame);
    }
    if (!chooseNames(projectName, newName))
        return;
    {
        // Only the copy's carrier: the copy is entered in the master catalogue, not opened.
        CProject carrier(CWorkspace::Current());
        const QString base = platform::dataDirectory();
        if (!carrier.Replicate(projectName, newName, &base))
            platform::MessageBox(LoadString(IDS_REPLICATE_FAILED));
        else
            frame.SetPaneText(0, LoadString(IDS_REPLICATE_FINISHED).arg(projectName, newName));
    }
    restoreCurrentDirectory();
}
