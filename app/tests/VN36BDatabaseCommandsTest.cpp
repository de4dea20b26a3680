// Store and Retrieve of the project database in a VN36B, over the communication library to the
// simulated controller behind its loopback HTTPS server, with the folder browser and the restore
// engine stood in for.
#include "CCommunication.h"
#include "CCorvexDatabase.h"
#include "CProgressStatusBar.h"
#include "CRestoreNoticeDlg.h"
#include "CTestApp.h"
#include "CTestView.h"
#include "FolderEvents.h"
#include "FrameFixture.h"
#include "ModalDialogs.h"
#include "Paths.h"
#include "ProjectFileCommands.h"
#include "SimulatedVN36B.h"
#include "VN36BDatabaseCommands.h"
#include "strings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A file that cannot be opened comes back as an empty array, the same as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces earlier content. The folder must exist, as opening does not create it. A failed
// assertion leaves this helper and not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Joins the main frame's fixture with the simulated controller. The folder browser, the log viewer
// and the project file services are process-wide hooks: SetUp keeps the earlier ones and puts in
// its own, TearDown gives them back. The simulated controller is not started here; tests that
// transfer something call ConnectToVN36B first.
class VN36BDatabaseCommandsTest : public FrameTest, protected testsupport::SimulatedVN36B {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The restore engine is stood in for where a test needs it.
        m_services = projectFileServices();
        // Default services have no restore function, so a retrieve ends once the file is in its
        // folder, without asking about a restore.
        projectFileServices() = ProjectFileServices();
        // One controller of type 43, which the database entries accept, and one of type 3, which
        // they refuse.
        m_network = OpenNetwork("NORTH", {{1, "FLOOR 1", {{1, "VN36B_1", 43}, {2, "VAV_1", 3}}}});
        ASSERT_NE(m_network, nullptr);
        // A store is refused when the user name is empty, so tests start with one.
        m_network->SetLogin("admin", "secret");
        Current()->SetConnectedNetwork(m_network);
        // Type 2 and interface index 0 together make a VN36B connection. Changing either of them
        // disables the entries.
        m_app->m_nConnectionType = 2;
        m_app->m_nNetworkInterfaceIndex = 0;
        // Hands out the folders a test has queued, first in, first out. An empty queue returns an
        // empty string, which stands for a cancelled browser.
        m_previousChooser = SetProjectFolderChooser([this](QWidget*, const QString& title) {
            m_browserTitles << title;
            return m_folders.isEmpty() ? QString() : m_folders.takeFirst();
        });
        // Notes the path and reports success, so no viewer is started.
        m_previousViewer = SetLogViewer([this](const QString& path) {
            m_opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        // Ends the connection while the application is still up. It also runs after tests that
        // never connected.
        stop(m_comm);
        SetProjectFolderChooser(m_previousChooser);
        SetLogViewer(m_previousViewer);
        projectFileServices() = m_services;
        // After a failed restore there is no current project, so the pointer is checked.
        if (Current())
            Current()->SetConnectedNetwork(nullptr);
        FrameTest::TearDown();
    }
    // The VN36B connection the network's Connect opens: the simulated controller logged in to.
    void ConnectToVN36B()
    {
        // The server has to be up before the library can log in to it.
        ASSERT_TRUE(start());
        ASSERT_EQ(openComm(m_comm), 1);
    }
    // Copies the bytes out inside the callback, so the comparison afterwards works on the test's
    // own copy.
    QByteArray HeldDatabase()
    {
        QByteArray held;
        device.inspect([&](vn36bsim::SimController& c) { held = c.database; });
        return held;
    }
    void HoldDatabase(const QByteArray& bytes)
    {
        device.inspect([&](vn36bsim::SimController& c) { c.database = bytes; });
    }
    QString ProjectFile() { return m_dir.file("Plant/project.mdb"); }
    // The store's working copy lies beside the project file under this name. Tests look for it to
    // see whether a store got as far as copying and whether it cleaned up.
    QString TransferCopy() { return m_dir.file("Plant/projectNew.mdb"); }
    CProgressStatusBar* Bar() { return Frame()->StatusBar(); }
    QString LastText() { return testsupport::messages().lastText(); }
    // Keeps the icon bits of the latest message's type and drops its buttons. There must be a
    // message, as back() on an empty list is undefined.
    unsigned LastIcon() { return testsupport::messages().messages().back().type & platform::MB_ICONMASK; }
    // The files of the folder, temporary ones included.
    static QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    CNetwork* m_network = nullptr;
    CCommunication m_comm;
    QStringList m_folders;
    QStringList m_browserTitles;
    QStringList m_opened;
    ProjectFolderChooser m_previousChooser;
    ProjectFileServices m_services;
    LogViewer m_previousViewer;
};

TEST_F(VN36BDatabaseCommandsTest, EntriesFollowTheVN36BConnectionAndTheControllersType)
{
    // The entries without a suffix depend on the connection alone; nothing is selected yet.
    EXPECT_TRUE(Enabled(ID_STORE_DB_VN36B));
    EXPECT_TRUE(Enabled(ID_RETRIEVE_DB_VN36B));
    Frame()->TreeControl()->setCurrentItem(
        Frame()->TreeControl()->findItems("VAV_1", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    EXPECT_FALSE(Enabled(ID_STORE_DB_VN36B_TREE));
    EXPECT_FALSE(Enabled(ID_RETRIEVE_DB_VN36B_TREE));
    Frame()->TreeControl()->setCurrentItem(
        Frame()->TreeControl()->findItems("VN36B_1", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    EXPECT_TRUE(Enabled(ID_STORE_DB_VN36B_TREE));
    EXPECT_TRUE(Enabled(ID_RETRIEVE_DB_VN36B_TREE));
    // The tree now stands on VN36B_1, yet this entry stays disabled: it follows the network view's
    // own current controller.
    EXPECT_FALSE(Enabled(ID_STORE_DB_VN36B_VIEW));
    Frame()->NetworkView()->SetCurrentController(m_network->FindController("VN36B_1"));
    EXPECT_TRUE(Enabled(ID_STORE_DB_VN36B_VIEW));
    EXPECT_TRUE(Enabled(ID_RETRIEVE_DB_VN36B_VIEW));

    // A connection through the LON interface, or a VN36B modem line, is no VN36B connection.
    m_app->m_nConnectionType = 0;
    EXPECT_FALSE(Enabled(ID_STORE_DB_VN36B));
    EXPECT_FALSE(Enabled(ID_RETRIEVE_DB_VN36B_VIEW));
    // The type goes back to 2 so that the interface index alone decides the last check.
    m_app->m_nConnectionType = 2;
    m_app->m_nNetworkInterfaceIndex = 1;
    EXPECT_FALSE(Enabled(ID_RETRIEVE_DB_VN36B));
}

TEST_F(VN36BDatabaseCommandsTest, StoreWithoutAUserNameSendsNothingAndMakesNoTransferCopy)
{
    m_network->SetLogin("", "");
    EXPECT_EQ(StoreDatabaseInVN36B(*Frame()), 0);
    EXPECT_EQ(LastText(), LoadString(IDS_VN36B_USER_NAME_EMPTY));
    EXPECT_EQ(LastIcon(), unsigned(platform::MB_ICONWARNING));
    // The user name is looked at before the project file is copied.
    EXPECT_FALSE(QFile::exists(TransferCopy()));
    // The step text stays.
    EXPECT_EQ(Bar()->StepText(), "Downloading Vireon36B database...");

    // No connected network: no user name either.
    testsupport::messages().clear();
    // The login is put back so that the missing connected network is the one reason left for the
    // refusal.
    m_network->SetLogin("admin", "secret");
    Current()->SetConnectedNetwork(nullptr);
    EXPECT_EQ(StoreDatabaseInVN36B(*Frame()), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_VN36B_USER_NAME_EMPTY)});
    EXPECT_FALSE(QFile::exists(TransferCopy()));
}

TEST_F(VN36BDatabaseCommandsTest, StoreWithoutAVersionTextSendsNothing)
{
    // The login and the connected network from SetUp are in order, which leaves the blank version
    // as the reason.
    Db()->ExecuteSQL("UPDATE \"Projects\" SET \"Version\" = ''");
    EXPECT_EQ(StoreDatabaseInVN36B(*Frame()), 0);
    EXPECT_EQ(LastText(), "Lumetra version is empty.");
    EXPECT_FALSE(QFile::exists(TransferCopy()));
}

TEST_F(VN36BDatabaseCommandsTest, StoreSendsTheProjectsFileAndRemovesTheTransferCopy)
{
    ConnectToVN36B();
    // An old transfer copy is not what is sent.
    writeFile(TransferCopy(), "an old copy");
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_STORE_DB_VN36B));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Successfully downloaded the Lumetra database to Vireon36B"});
    EXPECT_EQ(LastIcon(), unsigned(platform::MB_ICONINFORMATION)) << "a success, not a warning";
    // Compared byte for byte, so the text of the old copy would fail here.
    EXPECT_EQ(HeldDatabase(), fileBytes(ProjectFile()));
    // Two empty arrays would also be equal, which is what an unreadable file and a store that sent
    // nothing would give. The header rules that out.
    EXPECT_TRUE(HeldDatabase().startsWith("SQLite format 3"));
    EXPECT_FALSE(QFile::exists(TransferCopy()));
    // Cleared after a success, whereas a store refused for its user name leaves its step text
    // standing.
    EXPECT_EQ(Bar()->StepText(), "");
}

TEST_F(VN36BDatabaseCommandsTest, StoreThatTheControllerDoesNotTakeSaysSoAndRemovesTheTransferCopy)
{
    ConnectToVN36B();
    // Shut down after the login, so the library still counts as connected and the transfer itself
    // fails.
    server->shutDown();
    EXPECT_EQ(StoreDatabaseInVN36B(*Frame()), 0);
    EXPECT_EQ(LastText(), "Failed to download the Lumetra database from Vireon36b");
    EXPECT_EQ(LastIcon(), unsigned(platform::MB_ICONERROR));
    EXPECT_EQ(Bar()->OperationText(), "Failed to download the Lumetra database from Vireon36b...");
    // The copy is removed after a failure as well as after a success.
    EXPECT_FALSE(QFile::exists(TransferCopy()));
}

// Cancelling counts as 1, like a success and unlike the refusals, which return 0. The simulated
// controller is not even started here, so the folder is asked for before anything is fetched.
TEST_F(VN36BDatabaseCommandsTest, CancelledBrowserEndsRetrieveQuietly)
{
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 1);
    EXPECT_EQ(m_browserTitles, QStringList{"Select Project Directory"});
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    EXPECT_EQ(Bar()->StepText(), "");
    // After the browser the process stands in the installation folder, so relative paths resolve
    // there.
    EXPECT_EQ(QDir::currentPath(), QDir(platform::installDirectory()).absolutePath());
}

TEST_F(VN36BDatabaseCommandsTest, BrowsedFolderEndsInOneSeparator)
{
    // One path without and one with a closing separator; both must come out with exactly one. The
    // third call finds the queue empty, and a cancelled browser stays "" and does not become "/".
    m_folders = {m_dir.path(), m_dir.path() + "/"};
    EXPECT_EQ(BrowseForProjectFolder(*Frame()), m_dir.path() + "/");
    EXPECT_EQ(BrowseForProjectFolder(*Frame()), m_dir.path() + "/");
    EXPECT_EQ(BrowseForProjectFolder(*Frame()), "");
}

// The folder browser itself: it opens in the user's projects folder, and a path typed into it is
// what Choose takes.
TEST_F(VN36BDatabaseCommandsTest, TheFolderBrowserOpensInTheProjectsFolderAndTakesATypedPath)
{
    // With no chooser set, the real browser opens. TearDown puts the earlier chooser back.
    SetProjectFolderChooser({});
    const QString typed = m_dir.file("Typed");
    ASSERT_TRUE(QDir().mkpath(typed));
    QString openedIn;
    // Registered beforehand, because the browse call blocks until the dialog closes.
    testsupport::whenModal([&](QWidget* modal) {
        auto* browser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->windowTitle(), "Select Project Directory");
        openedIn = browser->directory().absolutePath();
        // The field and the button box are found by the object names that Qt's own file dialog
        // gives them, so a native dialog would not do.
        auto* name = browser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(typed);
        QPushButton* choose = browser->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open);
        ASSERT_NE(choose, nullptr);
        // The ampersand marks the keyboard shortcut and is no part of the visible label.
        EXPECT_EQ(choose->text().remove('&'), "Choose");
        choose->click();
        // If Choose did not close the dialog, it is rejected, so that the test fails on the path
        // and does not hang.
        if (browser->isVisible())
            browser->reject();
    });
    // The path was typed without a separator; the command adds it, as for a folder that was
    // picked.
    EXPECT_EQ(BrowseForProjectFolder(*Frame()), typed + "/");
    EXPECT_EQ(openedIn, QDir(platform::dataDirectory()).absolutePath());
}

TEST_F(VN36BDatabaseCommandsTest, ReadOnlyFolderIsRefused)
{
    const QString folder = m_dir.file("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Reading and entering stay allowed, so it is the missing write permission that is refused.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    m_folders = {folder};
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 0);
    // Given back before the checks, so that the temporary folder can be emptied whatever they
    // find.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(LastText(), "The selected folder is read only. Please select another folder");
    EXPECT_EQ(Bar()->StepText(), "");
    EXPECT_TRUE(FilesIn(folder).isEmpty());
}

TEST_F(VN36BDatabaseCommandsTest, RetrievedProjectIsPutInTheFolderAndNoAnswersLeavesTheOpenProject)
{
    ConnectToVN36B();
    const QByteArray project = fileBytes(ProjectFile());
    // The controller holds the open project itself, which makes the retrieved file a valid project
    // and easy to compare.
    HoldDatabase(project);
    const QString folder = m_dir.file("fetched");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Having a restore function is what makes the command ask. Since the answer is No, a call to
    // it is a failure.
    projectFileServices().restore = [](CProject&, QString&, const QString&, QString, int) {
        ADD_FAILURE() << "nothing restored";
        return 0;
    };
    m_folders = {folder};
    testsupport::messages().answer(platform::IDNO);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_RETRIEVE_DB_VN36B));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Do you wish to restore the uploaded project?"});
    // Hidden files are listed too, so this also shows that no temporary file of the transfer is
    // left.
    EXPECT_EQ(FilesIn(folder), QStringList{"project.mdb"});
    EXPECT_EQ(fileBytes(folder + "/project.mdb"), project);
    EXPECT_EQ(Current()->GetName(), "Plant");
}

TEST_F(VN36BDatabaseCommandsTest, AnEarlierProjectFileIsReplacedOnlyWhenTheUserAgrees)
{
    ConnectToVN36B();
    const QByteArray project = fileBytes(ProjectFile());
    HoldDatabase(project);
    const QString folder = m_dir.file("fetched");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/project.mdb", "the earlier project");

    m_folders = {folder};
    testsupport::messages().answer(platform::IDNO);
    // Keeping the earlier file is the user's choice and returns 1, not the 0 of a failure.
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 1);
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(LastText(), LoadString(IDS_VN36B_REPLACE_PROJECT_FILE).arg(QDir::toNativeSeparators(folder)));
    EXPECT_EQ(fileBytes(folder + "/project.mdb"), "the earlier project");
    // The retrieved file was dropped along with the answer, with no second file left beside the
    // earlier one.
    EXPECT_EQ(FilesIn(folder), QStringList{"project.mdb"});

    // Without a restore engine nothing more is asked.
    testsupport::messages().clear();
    m_folders = {folder};
    testsupport::messages().answer(platform::IDYES);
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 1);
    // The question about replacing is the single message, as SetUp left no restore function that a
    // second question could lead to.
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(fileBytes(folder + "/project.mdb"), project);
    EXPECT_EQ(FilesIn(folder), QStringList{"project.mdb"});
}

// Removed first and renamed after, the earlier project would be lost to a kill or a failed rename
// in between: the retrieved file takes its place in one step, as private as it was.
TEST_F(VN36BDatabaseCommandsTest, AnEarlierProjectFileIsReplacedInOneStepKeepingItsMode)
{
    ConnectToVN36B();
    const QByteArray project = fileBytes(ProjectFile());
    HoldDatabase(project);
    const QString folder = m_dir.file("fetched");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/project.mdb", "the earlier project");
    ASSERT_TRUE(QFile::setPermissions(folder + "/project.mdb", QFile::ReadOwner | QFile::WriteOwner));
    // Watching starts once the earlier file and its mode are in place, so just the changes made by
    // the retrieve are recorded.
    testsupport::FolderEvents events(folder);
    ASSERT_TRUE(events.isWatching());

    m_folders = {folder};
    testsupport::messages().answer(platform::IDYES);
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 1);
    EXPECT_EQ(fileBytes(folder + "/project.mdb"), project);
    // One event for this name: the finished file was renamed over the earlier one. A removal or a
    // write in place would add events of its own.
    EXPECT_EQ(events.of("project.mdb"), QStringList{"moved in"});
    // For a file owned by the current user, Qt reports the user flags along with the owner flags.
    // The two permissions set above therefore come back as four, and a group or other flag would
    // fail the comparison.
    EXPECT_EQ(QFileInfo(folder + "/project.mdb").permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(FilesIn(folder), QStringList{"project.mdb"});
}

TEST_F(VN36BDatabaseCommandsTest, ReceivedFileThatIsNoProjectDatabaseIsNotKept)
{
    ConnectToVN36B();
    // The right header with filler behind it: looking at the first bytes is not enough to accept a
    // file.
    HoldDatabase(QByteArray("SQLite format 3") + QByteArray(5000, '\x5a'));
    const QString folder = m_dir.file("fetched");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_folders = {folder};
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_VN36B_NOT_A_PROJECT)});
    EXPECT_TRUE(FilesIn(folder).isEmpty());

    // A database of something else is not one either.
    const QString other = m_dir.file("other.db");
    {
        // The block closes the database before its file is read for the controller. SQLite takes
        // the empty file written first as a new database.
        CCorvexDatabase db;
        writeFile(other, {});
        db.OpenFile(other);
        // The table has a project's table name but a single column, so the name alone does not
        // make it a project.
        db.ExecuteSQL(QStringLiteral("CREATE TABLE \"Projects\" (\"Name\" TEXT)"));
    }
    HoldDatabase(fileBytes(other));
    m_folders = {folder};
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 0);
    EXPECT_TRUE(FilesIn(folder).isEmpty());
}

TEST_F(VN36BDatabaseCommandsTest, RetrieveThatTheControllerDoesNotAnswerKeepsTheFolder)
{
    ConnectToVN36B();
    const QString folder = m_dir.file("fetched");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/project.mdb", "the earlier project");
    // The login has succeeded by now, so the failure falls on the upload and not on connecting.
    server->shutDown();
    m_folders = {folder};
    EXPECT_EQ(RetrieveDatabaseFromVN36B(*Frame()), 0);
    EXPECT_EQ(LastText(), "Failed to upload the Lumetra database from Vireon36b");
    EXPECT_EQ(LastIcon(), unsigned(platform::MB_ICONERROR));
    EXPECT_EQ(Bar()->OperationText(), "Error in uploading the Vireon36B database...");
    // The step text stays after a failed upload, as it does after a refused store; a cancelled or
    // refused folder clears it.
    EXPECT_EQ(Bar()->StepText(), "Uploading Vireon36B database...");
    EXPECT_EQ(FilesIn(folder), QStringList{"project.mdb"});
    EXPECT_EQ(fileBytes(folder + "/project.mdb"), "the earlier project");
}

TEST_F(VN36BDatabaseCommandsTest, RetrievedDatabaseIsRestoredInModeOneWithItsOwnLog)
{
    struct Call {
        QString source, log;
        int mode;
    };
    std::vector<Call> calls;
    // Records what it is given and opens the project again, so that its result is that of a
    // successful restore. The source comes by reference and is copied into the record.
    projectFileServices().restore = [&](CProject& project, QString& source, const QString&, QString log, int mode) {
        calls.push_back({source, log, mode});
        return project.Open("Plant");
    };
    // The notice shown during the restore is modal, so the click on its button has to be arranged
    // first.
    testsupport::whenModal([](QWidget* modal) {
        ASSERT_NE(qobject_cast<CRestoreNoticeDlg*>(modal), nullptr);
        modal->findChild<QPushButton*>("1")->click();
    });
    const QString log = platform::logFilePath("VN36B_UploadDB_Restore.log");
    // An earlier log with a line of its own, to show that the new restore does not add to it.
    writeFile(log, "the previous restore's log\r\n");
    testsupport::messages().answer(platform::IDYES);
    // Called directly with the open project's own file, so no connection or transfer takes part.
    RestoreRetrievedDatabase(*Frame(), ProjectFile());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].source, ProjectFile());
    EXPECT_EQ(calls[0].log, "VN36B_UploadDB_Restore.log");
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_RESTORE_CLOSES_PROJECT)});
    const QStringList lines = QString::fromUtf8(fileBytes(log)).split("\r\n", Qt::SkipEmptyParts);
    // Splitting drops the empty part after the last line end. One line is left, so the earlier log
    // was replaced and not continued.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Log File Created while restoring - "));
    // The viewer gets the full path, while the restore function was given the bare file name.
    EXPECT_EQ(m_opened, QStringList{log});
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "Plant");
    EXPECT_EQ(Bar()->PaneText(0), LoadString(IDS_READY));

    // A failed restore leaves no project.
    projectFileServices().restore = [](CProject&, QString&, const QString&, QString, int) { return 0; };
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    RestoreRetrievedDatabase(*Frame(), ProjectFile());
    // The message takes two values, the reason and the full path of the log it offers.
    EXPECT_EQ(LastText(), LoadString(IDS_RESTORE_FAILED_OFFER_LOG)
                              .arg("Error in the restore operation.", platform::logFilePath("VN36B_UploadDB_Restore.log")));
    EXPECT_EQ(Current(), nullptr);
}
