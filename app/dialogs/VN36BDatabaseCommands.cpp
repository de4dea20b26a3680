#include "VN36BDatabaseCommands.h"

#include "AppCommands.h"
#include "CCommunication.h"
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CProgressStatusBar.h"
#include "CProject.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "CommonUtilities.h"
#include "ControllerModels.h"
#include "DatabaseSchema.h"
#include "DatabaseUtility.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "Paths.h"
#include "ProjectFileCommands.h"
#include "ShellCommands.h"
#include "WholeFile.h"
#include "strings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <utility>

namespace {

ProjectFolderChooser& folderChooser()
{
    static ProjectFolderChooser chooser;
    return chooser;
}

// Each text shown here also goes to the trace log; clearing an area writes nothing.
void stepText(CMainFrame& frame, const QString& text)
{
    frame.StatusBar()->ShowStepText(text, text.isEmpty() ? 0 : 1);
}

void operationText(CMainFrame& frame, const QString& text)
{
    frame.StatusBar()->ShowOperationText(text, text.isEmpty() ? 0 : 1);
}

void warn(int stringId)
{
    platform::MessageBox(LoadString(stringId), platform::MB_ICONWARNING);
}

void stop(int stringId)
{
    platform::MessageBox(LoadString(stringId), platform::MB_ICONERROR);
}

// The user name the connected network was connected with; empty without a connected network.
QString vn36bUserName()
{
    CProject* project = CMainFrame::CurrentProject();
    if (!project || !CMainFrame::CurrentNetwork() || !project->ConnectedNetwork())
        return {};
    return project->ConnectedNetwork()->GetLoginName();
}

// The file holds the tables every project database has.
bool isProjectDatabase(const QString& path)
{
    try {
        CCorvexDatabase db;
        db.OpenFile(path, true);
        for (const char* table : {"Projects", "Networks", "Subnets", "Controllers"})
            if (!TableExists(db, QString::fromLatin1(table)))
                return false;
        return true;
    } catch (const CDBException&) {
        return false;
    }
}

int storeDatabase(CMainFrame& frame)
{
    stepText(frame, LoadString(IDS_VN36B_STORING));
    CProject* project = CMainFrame::CurrentProject();
    CCorvexProjectDatabase* database = project ? project->ProjectDatabase() : nullptr;
    QString version;
    ProjectData data;
    if (database) {
        version = database->GetProjectVersionInfo();
        database->Get_project(data);
    }
    QString name = data.Project_Name;
    if (name.isEmpty()) {
        warn(IDS_VN36B_DATABASE_PATH_EMPTY);
        return 0;
    }
    CCorvexGenericDatabase* catalogue = project->Workspace() ? project->Workspace()->GenericDatabase() : nullptr;
    const QString folder = catalogue ? catalogue->Get_path_from_project_name(name) : QString();
    const QString path = QDir(folder).filePath(QStringLiteral("project.mdb"));
    if (version.isEmpty()) {
        warn(IDS_VN36B_VERSION_EMPTY);
        return 0;
    }
    const QString user = vn36bUserName();
    if (user.isEmpty()) {
        warn(IDS_VN36B_USER_NAME_EMPTY);
        return 0;
    }
    objdlg::WaitCursor wait;
    // The transfer copy: an older one goes first, so that a copy that fails is never sent in its place.
    const QString copy = path.chopped(4) + QStringLiteral("New.mdb");
    QFile::remove(copy);
    const bool stored = !folder.isEmpty() && QFile::copy(path, copy) &&
                        CCommunication().Download_Vireon36b_Db(copy, version, user) != 0;
    QFile::remove(copy);
    if (!stored) {
        stop(IDS_VN36B_STORE_FAILED);
        operationText(frame, LoadString(IDS_VN36B_STORE_FAILED_STEP));
        return 0;
    }
    platform::MessageBox(LoadString(IDS_VN36B_STORED), platform::MB_ICONINFORMATION);
    stepText(frame, {});
    return 1;
}

enum class Placed { Failed, Declined, InPlace };

// The file received under a name of its own is checked, then takes the name project.mdb; an earlier
// project.mdb of the folder goes only when the user agrees.
Placed placeRetrievedFile(CMainFrame& frame, QTemporaryFile& received, const QString& target)
{
    if (!isProjectDatabase(received.fileName())) {
        stop(IDS_VN36B_NOT_A_PROJECT);
        stepText(frame, {});
        return Placed::Failed;
    }
    operationText(frame, {});
    // A temporary file is the owner's alone; a project file is like the user's other files, or as
    // the earlier one was.
    mode_t mode = 0644;
    struct stat earlier {};
    if (::stat(QFile::encodeName(target).constData(), &earlier) == 0) {
        const QString question =
            LoadString(IDS_VN36B_REPLACE_PROJECT_FILE).arg(QDir::toNativeSeparators(QFileInfo(target).path()));
        if (platform::MessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
            stepText(frame, {});
            return Placed::Declined;
        }
        mode = earlier.st_mode & 0666;
    }
    // On the disk first, then over the earlier file in one step: at no moment is the folder without
    // a whole project file.
    const QByteArray from = QFile::encodeName(received.fileName());
    if (::chmod(from.constData(), mode) != 0 || !platform::syncToDisk(received.fileName())
        || ::rename(from.constData(), QFile::encodeName(target).constData()) != 0) {
        stop(IDS_VN36B_RETRIEVE_FAILED);
        return Placed::Failed;
    }
    received.setAutoRemove(false);
    platform::syncToDisk(QFileInfo(target).absolutePath());
    return Placed::InPlace;
}

int retrieveDatabase(CMainFrame& frame)
{
    stepText(frame, LoadString(IDS_VN36B_RETRIEVING));
    const QString folder = BrowseForProjectFolder(frame);
    if (folder.isEmpty()) {
        stepText(frame, {});
        return 1;
    }
    // A folder that we may not write, or that is marked read-only even for one who may.
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isWritable() || !folderInfo.permissions().testFlag(QFile::WriteOwner)) {
        stop(IDS_FOLDER_READ_ONLY);
        stepText(frame, {});
        return 0;
    }
    const QString target = folder + QStringLiteral("project.mdb");
    bool restore = false;
    {
        objdlg::WaitCursor wait;
        QTemporaryFile received(folder + QStringLiteral("projectXXXXXX.mdb"));
        bool transferred = false;
        if (received.open()) {
            received.close();
            transferred = CCommunication().Upload_VN36B_Database(received.fileName()) != 0;
        }
        if (!transferred) {
            stop(IDS_VN36B_RETRIEVE_FAILED);
            operationText(frame, LoadString(IDS_VN36B_RETRIEVE_FAILED_STEP));
            return 0;
        }
        const Placed placed = placeRetrievedFile(frame, received, target);
        if (placed != Placed::InPlace)
            return placed == Placed::Declined ? 1 : 0;
        // The restore replaces the open project: offered only where there is a restore.
        restore = bool(projectFileServices().restore) && AskYesNo(IDS_VN36B_RESTORE_RETRIEVED);
    }
    if (restore)
        RestoreRetrievedDatabase(frame, target);
    return 1;
}

// The last Connect went through a VN36B (connection type 2, interface 0).
bool vn36bConnection()
{
    const CTestApp* app = GetTestApp();
    return app && app->m_nConnectionType == 2 && app->m_nNetworkInterfaceIndex == 0;
}

void registerVN36BDatabaseCommands(CMainFrame& frame)
{
    const auto store = [&frame] { StoreDatabaseInVN36B(frame); };
    const auto retrieve = [&frame] { RetrieveDatabaseFromVN36B(frame); };
    const auto anyVN36B = [](const CommandContext&) { return vn36bConnection(); };
    const auto treeVN36B = [](const CommandContext& c) {
        return vn36bConnection() && c.TreeControllerType() == ctype::VN36B;
    };
    const auto viewVN36B = [](const CommandContext& c) {
        return vn36bConnection() && c.ViewControllerType() == ctype::VN36B;
    };
    frame.RegisterCommand(ID_STORE_DB_VN36B, store, anyVN36B);
    frame.RegisterCommand(ID_STORE_DB_VN36B_TREE, store, treeVN36B);
    frame.RegisterCommand(ID_STORE_DB_VN36B_VIEW, store, viewVN36B);
    frame.RegisterCommand(ID_RETRIEVE_DB_VN36B, retrieve, anyVN36B);
    frame.RegisterCommand(ID_RETRIEVE_DB_VN36B_TREE, retrieve, treeVN36B);
    frame.RegisterCommand(ID_RETRIEVE_DB_VN36B_VIEW, retrieve, viewVN36B);
}

const bool registered = AddCommandPart(&registerVN36BDatabaseCommands);

} // namespace

ProjectFolderChooser SetProjectFolderChooser(ProjectFolderChooser chooser)
{
    return std::exchange(folderChooser(), std::move(chooser));
}

// Whatever escapes an operation ends it with 0; the entries have nothing left to catch.
int StoreDatabaseInVN36B(CMainFrame& frame)
{
    try {
        return storeDatabase(frame);
    } catch (...) {
        return 0;
    }
}

int RetrieveDatabaseFromVN36B(CMainFrame& frame)
{
    try {
        return retrieveDatabase(frame);
    } catch (...) {
        return 0;
    }
}

QString ChooseProjectFolder(QWidget* owner, const QString& title)
{
    // It opens where the user's projects are, not in the program's working folder.
    return folderChooser() ? folderChooser()(owner, title)
                           : QFileDialog::getExistingDirectory(owner, title, platform::dataDirectory(),
                                                               QFileDialog::ShowDirsOnly);
}

QString BrowseForProjectFolder(CMainFrame& frame)
{
    QString folder;
    try {
        const QString title = LoadString(IDS_SELECT_PROJECT_DIRECTORY);
        folder = ChooseProjectFolder(&frame, title);
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
            folder += QLatin1Char('/');
    } catch (...) {
        folder.clear();
    }
    QDir::setCurrent(GetModuleDirectory());
    return folder;
}

void RestoreRetrievedDatabase(CMainFrame& frame, QString databaseFile)
{
    if (!CMainFrame::CurrentProject() || !projectFileServices().restore)
        return;
    if (!AskYesNo(IDS_RESTORE_CLOSES_PROJECT))
        return;
    CloseProjectForRestore(frame);
    RestoreIntoNewProject(frame, databaseFile, QStringLiteral("VN36B_UploadDB_Restore.log"), 1);
    EndRestore(frame);
}
