// The frame's commands that move whole projects: Document Project, Backup, Restore, Close, the exit
// question, Batch Restore and Replicate, with the restore engine and the choosers stood in for where
// they are another part's.
#include "CCorvexFileDialog.h"
#include "CDocumentItemsDlg.h"
#include "COpenProjectDlg.h"
#include "CRestoreNoticeDlg.h"
#include "FrameFixture.h"
#include "Help.h"
#include "ModalDialogs.h"
#include "Paths.h"
#include "ProjectFileCommands.h"
#include "TestPlugins.h"
#include "strings.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>

namespace {

// A file that cannot be opened gives a null string, so an absent file reads like an empty one. No
// text translation is asked for, so the "\r\n" of a log survives for LogLines to split on.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Presses OK of the restore notice once it is up.
void closeRestoreNotice()
{
    // The press has to be arranged before the command that raises the notice, because that command
    // does not return while the notice is up. The button is found by its object name "1". A failed
    // ASSERT in here leaves this handler and not the test.
    testsupport::whenModal([](QWidget* modal) {
        ASSERT_NE(qobject_cast<CRestoreNoticeDlg*>(modal), nullptr);
        modal->findChild<QPushButton*>("1")->click();
    });
}

} // namespace

class ProjectFileCommandsTest : public FrameTest {
protected:
    struct Shown {
        bool open;
        QString title, filter, extension, directory;
        int purpose;
    };
    struct RestoreCall {
        QString source, root, log;
        int mode;
    };

    void SetUp() override
    {
        FrameTest::SetUp();
        // The whole set of services is copied before a test clears or replaces any of them.
        // projectFileServices() hands out a reference to the shared set, so a change made in one
        // test would otherwise reach the next.
        m_services = projectFileServices();
        // SetLogViewer hands back the viewer it replaces, which TearDown needs. The recorder notes
        // the paths in the order of opening, and they pile up over the commands of a test.
        m_previousViewer = SetLogViewer([this](const QString& path) {
            m_opened << path;
            return true;
        });
        // The file dialogs answer with the next path of the list, an empty one for Cancel.
        CCorvexFileDialog::SetRunner([this](CCorvexFileDialog& dialog) {
            m_shown.push_back({dialog.IsOpenDialog(), dialog.Title(), dialog.Filter(), dialog.DefaultExtension(),
                               dialog.InitialDirectory(), dialog.Purpose()});
            // The emptiness is tested first because takeFirst needs a list with something in it.
            // With m_paths holding a and b, the first dialog takes a, the second b, and a third is
            // cancelled.
            const QString path = m_paths.isEmpty() ? QString() : m_paths.takeFirst();
            if (path.isEmpty())
                return int(platform::IDCANCEL);
            dialog.SetPathName(path);
            return int(platform::IDOK);
        });
    }
    void TearDown() override
    {
        // The runner and the viewer hold a pointer to this fixture, so they go before it is
        // destroyed. The steps undo SetUp in reverse, with the base taken down last.
        CCorvexFileDialog::SetRunner({});
        SetLogViewer(m_previousViewer);
        projectFileServices() = m_services;
        FrameTest::TearDown();
    }
    // A restore that opens the project "Plant" again, except for sources whose name holds "bad".
    void UseRestoreEngine()
    {
        projectFileServices().restore = [this](CProject& project, QString& source, const QString& root, QString log,
                                               int mode) {
            // The call is noted before its outcome is chosen, so a failed restore counts in
            // m_restores as well. Zero stands for failure; otherwise the answer is that of
            // project.Open, which leaves "Plant" as the current project.
            m_restores.push_back({source, root, log, mode});
            EXPECT_EQ(Workspace().CurrentProject(), &project);
            return source.contains("bad") ? 0 : project.Open("Plant");
        };
    }
    void Select(QTreeWidgetItem* item) { Frame()->TreeControl()->setCurrentItem(item); }
    // The documentation items dialog answers with the first network, whole.
    void DocumentTheFirstNetworkWhole()
    {
        // The dialog is not shown, so OnInitDialog is called by hand to fill the list before a row
        // is chosen, and AddWholeNetwork comes after the choice. The cast is unchecked: this
        // runner fits a command that runs no other dialog.
        Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
            auto& items = static_cast<CDocumentItemsDlg&>(dialog);
            items.OnInitDialog();
            items.findChild<QListWidget*>("1002")->setCurrentRow(0);
            items.AddWholeNetwork();
            return int(QDialog::Accepted);
        });
    }
    QStringList LogLines(const QString& name)
    {
        // Log lines end in "\r\n". A log of "a\r\nb\r\n" splits into a, b and an empty rest, and
        // dropping empty parts leaves two. Blank lines inside a log are dropped as well, so a
        // count is of lines with text.
        return fileText(platform::logFilePath(name)).split("\r\n", Qt::SkipEmptyParts);
    }

    QStringList m_paths;
    std::vector<Shown> m_shown;
    std::vector<RestoreCall> m_restores;
    QStringList m_opened;
    LogViewer m_previousViewer;
    ProjectFileServices m_services;
};

TEST_F(ProjectFileCommandsTest, DocumentProjectWritesTheProjectsPartThenEachSelectedControllersSection)
{
    // The VAV II's section comes from its shipped module.
    TestPlugins plugins(m_dir);
    TestPlugins::UseInstallation(testsupport::binDirectory());
    // A subnet row holds its ID, name and controllers, a controller row its node, name and type.
    // VAV_1 of type 3 gets a section from its module, while OLD_FCU of type 2 gets no more than
    // its name, which the last checks on the text rely on.
    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "VAV_1", 3}, {2, "OLD_FCU", 2}}}});
    DocumentTheFirstNetworkWhole();
    const QString report = m_dir.file("report.txt");
    m_paths = {report};
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_FALSE(m_shown[0].open);
    EXPECT_EQ(m_shown[0].filter, "Corvex Report Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(m_shown[0].extension, "*.txt");
    EXPECT_EQ(m_shown[0].purpose, int(CCorvexFileDialog::Report));
    EXPECT_EQ(m_shown[0].directory, platform::dataDirectory());

    // The project's own part is what the project writes for the same selection.
    const QString expected = m_dir.file("expected.txt");
    FILE* file = std::fopen(QFile::encodeName(expected).constData(), "w");
    ASSERT_NE(file, nullptr);
    // The missing second value stands for the whole network, to match what AddWholeNetwork chose
    // in the dialog. With different selections the two project parts could not be compared.
    DocumentSelection selection{{"NORTH", std::nullopt}};
    Current()->WriteReport(file, selection);
    std::fclose(file);
    const QString text = fileText(report);
    const QString projectPart = fileText(expected);
    // Any text starts with the empty string, so without this check the next one would pass even if
    // the project had written nothing.
    ASSERT_FALSE(projectPart.isEmpty());
    EXPECT_TRUE(text.startsWith(projectPart));
    const QString controllers = text.mid(projectPart.size());
    EXPECT_TRUE(controllers.startsWith("\n\n NORTH\n")) << controllers.left(200).toStdString();
    EXPECT_TRUE(controllers.contains("Configuration report for :VAV_1"));
    EXPECT_TRUE(controllers.endsWith(" OLD_FCU\n")) << "the next controller follows the section";
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(ProjectFileCommandsTest, DocumentProjectWithoutNetworksOrFileOrSelection)
{
    // No network: no selection dialog, the project's part and the empty line.
    Frame()->SetDialogRunner([](QDialog&, const QString&) {
        ADD_FAILURE() << "no dialog without networks";
        return int(QDialog::Rejected);
    });
    const QString report = m_dir.file("empty.txt");
    m_paths = {report};
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    EXPECT_TRUE(fileText(report).endsWith("\n\n"));

    // A file that cannot be made is named to the user.
    const QString unwritable = m_dir.file("missing/folder/report.txt");
    m_paths = {unwritable};
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_REPORT_NOT_OPENED).arg(unwritable));

    // A cancelled selection writes nothing: a new name gets no file, a report already there is left
    // as it was, and no half-written copy stays beside it.
    OpenNetwork("NORTH", {{2, "FLOOR 1", {{1, "VAV_1", 3}}}});
    Frame()->SetDialogRunner([](QDialog&, const QString&) { return int(QDialog::Rejected); });
    const QString cancelled = m_dir.file("cancelled.txt");
    const QString existing = m_dir.file("existing.txt");
    const QByteArray before = QByteArray("Last week's report\n").repeated(16);
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    m_paths = {cancelled, existing};
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    EXPECT_FALSE(QFile::exists(cancelled));
    EXPECT_EQ(fileText(existing).toUtf8(), before);
    // The pattern ends in a star so that a working copy named, say, "existing.txt.tmp" would be
    // listed too. entryList sorts by name, which the expected order relies on, and "empty.txt" is
    // left from the first run above.
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.txt*"}, QDir::Files),
              (QStringList{"empty.txt", "existing.txt"}));

    // Accepted, the new report takes the old one's place whole.
    DocumentTheFirstNetworkWhole();
    m_paths = {existing};
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_DOCUMENT));
    EXPECT_TRUE(fileText(existing).contains("PROJECT Information"));
    EXPECT_FALSE(fileText(existing).contains("Last week's report"));
}

TEST_F(ProjectFileCommandsTest, TheFileDialogsHelpOpensThePurposesTopic)
{
    QStringList topics;
    const auto previous = platform::setHelpHandler([&topics](const QString& file, const QString& keyword) {
        EXPECT_TRUE(file.endsWith("/Lumetra.hlp"));
        topics << keyword;
    });
    for (int purpose : {0, 1, 2, 7})
        CCorvexFileDialog::ShowHelp(purpose);
    platform::setHelpHandler(previous);
    EXPECT_EQ(topics, (QStringList{"Backup Project Dialog Box", "Restoring a Project", "Create Document Project Report",
                                   "Create Document Project Report"}));
}

TEST_F(ProjectFileCommandsTest, BackupWritesTheSetTheUserNamed)
{
    Select(Tree()->TreeControl()->topLevelItem(0)->child(0));
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_PROJECT_BACKUP_TREE));
    // The top item stays selected for the Backup that follows, so ID_PROJECT_BACKUP must work
    // without a project chosen in the tree, unlike ID_PROJECT_BACKUP_TREE.
    Select(Tree()->TreeControl()->topLevelItem(0));
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_PROJECT_BACKUP_TREE));
    const QString set = m_dir.file("Plant.ntb");
    m_paths = {set};
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_BACKUP));
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "Backup Project");
    EXPECT_EQ(m_shown[0].filter, "Corvex Backup Files (*.ntb)|*.ntb|All Files (*.*)|*.*||");
    EXPECT_EQ(m_shown[0].purpose, int(CCorvexFileDialog::Backup));
    EXPECT_TRUE(QFile::exists(set));
    EXPECT_TRUE(QFile::exists(m_dir.file("Plant.hdr")));
}

TEST_F(ProjectFileCommandsTest, RestoreStartsItsLogAndHandsTheBackupOverInModeZero)
{
    // An empty function means that the service is not there, and the command's state follows it at
    // once: disabled here, enabled again as soon as UseRestoreEngine fills the slot.
    projectFileServices().restore = {};
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_PROJECT_RESTORE)) << "without a restore engine";
    UseRestoreEngine();
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_PROJECT_RESTORE));

    // No to the question: nothing changes.
    testsupport::messages().answer(platform::IDNO);
    // True although the user said No, since the command did run as far as its question. The empty
    // m_shown below proves that the question comes before the file dialog.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_RESTORE_CLOSES_PROJECT));
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(m_shown.empty());

    const QString backup = m_dir.file("Site.ntb");
    m_paths = {backup};
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_TRUE(m_shown[0].open);
    EXPECT_EQ(m_shown[0].title, "Restore Project");
    EXPECT_EQ(m_shown[0].filter, "Corvex Restore Files (*.ntb)|*.ntb|");
    EXPECT_EQ(m_shown[0].purpose, int(CCorvexFileDialog::Restore));
    ASSERT_EQ(m_restores.size(), 1u);
    EXPECT_EQ(m_restores[0].source, backup);
    EXPECT_EQ(m_restores[0].root, platform::dataDirectory());
    EXPECT_EQ(m_restores[0].log, "Site_Restore.log");
    EXPECT_EQ(m_restores[0].mode, 0);
    const QStringList lines = LogLines("Site_Restore.log");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Log File Created while restoring - Date: \\d\\d/\\d\\d/\\d\\d Time: "
                                   "\\d\\d:\\d\\d:\\d\\d [ap]m$")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(Frame()->MenuId(), int(IDR_MENU_PROJECT));
    EXPECT_EQ(Frame()->ToolbarMode(), 1);
    EXPECT_EQ(m_opened, QStringList{platform::logFilePath("Site_Restore.log")});
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_RESTORE_FINISHED).arg(Current()->GetName()));

    // A failing restore: the message, which offers the log, and no project left; Yes opens the log.
    m_paths = {m_dir.file("bad.ntb")};
    testsupport::messages().clear();
    // Two questions come in this run: the first Yes lets the open project be closed, the second
    // accepts the offer of the log.
    testsupport::messages().answer({platform::IDYES, platform::IDYES});
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    EXPECT_EQ(testsupport::messages().lastText(),
              LoadString(IDS_RESTORE_FAILED_OFFER_LOG)
                  .arg(LoadString(IDS_RESTORE_FAILED), platform::logFilePath("bad_Restore.log")));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Frame()->MenuId(), int(IDR_MENU_NO_PROJECT));
    EXPECT_EQ(Frame()->ToolbarMode(), 0);
    EXPECT_EQ(m_opened, (QStringList{platform::logFilePath("Site_Restore.log"), platform::logFilePath("bad_Restore.log")}));
    EXPECT_EQ(Frame()->PaneText(0), "Ready");
}

TEST_F(ProjectFileCommandsTest, CloseAndExitAskFirst)
{
    testsupport::messages().answer(platform::IDNO);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_CLOSE));
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_CLOSE_PROJECT));
    ASSERT_NE(Current(), nullptr);

    // Exit answered No keeps the window and the project.
    Frame()->show();
    testsupport::messages().answer(platform::IDNO);
    // QWidget::close returns false when the close event is refused, which is how the No is seen
    // here. The catalogue is checked as well, because an exit that let go of it before asking
    // would leave a window without its list of projects.
    EXPECT_FALSE(Frame()->close());
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_EXIT_CLOSES_PROJECT));
    EXPECT_TRUE(Frame()->isVisible());
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(Catalogue(), nullptr);

    testsupport::messages().answer(platform::IDYES);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_CLOSE));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Frame()->MenuId(), int(IDR_MENU_NO_PROJECT));
    // Without a project the window closes without a word.
    testsupport::messages().clear();
    EXPECT_TRUE(Frame()->close());
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(ProjectFileCommandsTest, ABatchGoesOnPastAFailureAndEndsWithTheLogInTheEditor)
{
    UseRestoreEngine();
    projectFileServices().chooseRestoreFiles = {};
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_BATCH_RESTORE)) << "without a file chooser";
    projectFileServices().chooseRestoreFiles = [this](RestoreSelection& selection) {
        selection.files = {"first.ntb", "bad.ntb", "third.ntb"};
        selection.directory = m_dir.path();
        // The folder part of the log's name has to be dropped: "../Batch.log" becomes "Batch.log",
        // which the engine receives, and the file lands in the log directory. The last check looks
        // for one that escaped to the directory above.
        selection.logFileName = "../Batch.log";
        return true;
    };
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_BATCH_RESTORE));
    // One answer is enough for three files, because the question is put once for the batch. After
    // the first restore a project is open again, and the batch goes on without asking about it.
    testsupport::messages().answer(platform::IDYES);
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_BATCH_RESTORE));
    ASSERT_EQ(m_restores.size(), 3u);
    const QStringList files{"first.ntb", "bad.ntb", "third.ntb"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_restores[i].source, m_dir.file(files[int(i)]));
        EXPECT_EQ(m_restores[i].log, "Batch.log");
        EXPECT_EQ(m_restores[i].mode, 1);
    }
    // Only the restore's question: a failed file is told in the log alone.
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_RESTORE_CLOSES_PROJECT)});
    ASSERT_NE(Current(), nullptr);
    // The third restore opens "Plant" after "bad.ntb" has failed, so the batch ends with a project
    // open, and the finished text counts 2 restored out of 3.
    EXPECT_EQ(Current()->GetName(), "Plant");
    EXPECT_EQ(Frame()->MenuId(), int(IDR_MENU_PROJECT));
    EXPECT_EQ(Frame()->windowTitle(), LoadString(IDS_APP_TITLE) + " - Plant");
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_BATCH_RESTORE_FINISHED).arg(2).arg(3));
    EXPECT_EQ(m_opened, QStringList{platform::logFilePath("Batch.log")});
    const QStringList lines = LogLines("Batch.log");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith("Log File created while restoring - Date: "));
    EXPECT_FALSE(QFile::exists(QFileInfo(platform::logDirectory() + "/../Batch.log").absoluteFilePath()));
}

TEST_F(ProjectFileCommandsTest, ReplicateClosesTheProjectAndEntersTheCopyInTheCatalogue)
{
    QString proposed;
    // newName works both ways: it comes in with the proposal and goes out with the user's choice.
    // The proposal is therefore saved before it is overwritten.
    projectFileServices().chooseReplicateNames = [&proposed](QString& projectName, QString& newName) {
        proposed = newName;
        projectName = "Plant";
        newName = "PLANT_COPY";
        return true;
    };
    Select(Tree()->TreeControl()->topLevelItem(0)->child(0));
    testsupport::messages().answer(platform::IDYES);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_REPLICATE));
    EXPECT_EQ(proposed, "Plant");
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_REPLICATE_CLOSES_PROJECT)});
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Frame()->MenuId(), int(IDR_MENU_NO_PROJECT));
    EXPECT_EQ(Frame()->windowTitle(), LoadString(IDS_APP_TITLE)) << "the closed project's name goes";
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_REPLICATE_FINISHED).arg("Plant", "PLANT_COPY"));
    QString copy = "PLANT_COPY";
    EXPECT_FALSE(Catalogue()->Get_path_from_project_name(copy).isEmpty());

    // The copy's name is taken now: the engine refuses, and the user is told.
    testsupport::messages().clear();
    // The pane still holds the finished text of the first copy. Putting the ready text there lets
    // the last check show that a refused copy leaves the pane alone.
    Frame()->SetPaneText(0, LoadString(IDS_READY));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_REPLICATE));
    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_REPLICATE_FAILED));
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_READY));
}

TEST_F(ProjectFileCommandsTest, ReplicateAsksForTheNamesInTheProjectNameDialog)
{
    // The name dialog in its new-name mode: the tree's selection for the caption, the project to
    // copy from its list, the copy's name typed; Cancel copies nothing.
    Select(Tree()->TreeControl()->topLevelItem(0)->child(0));
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_PROJECT_REPLICATE));
    testsupport::messages().answer(platform::IDYES);
    QString caption;
    testsupport::whenModal([&caption](QWidget* modal) {
        caption = modal->windowTitle();
        modal->findChild<QLineEdit*>(QStringLiteral("1266"))->setText(QStringLiteral("PLANT_TWO"));
        modal->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_REPLICATE));
    EXPECT_EQ(caption, "Corvex Project Replicate");
    QString copy = "PLANT_TWO";
    EXPECT_FALSE(Catalogue()->Get_path_from_project_name(copy).isEmpty());

    testsupport::whenModal([](QWidget* modal) { modal->findChild<QPushButton*>(QStringLiteral("2"))->click(); });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_REPLICATE));
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    EXPECT_EQ(projects.size(), 2);
}

TEST_F(ProjectFileCommandsTest, TheEditorOfTheSettingsIsStartedByItsPathWithTheLogAsItsArgument)
{
    // The recorder set in SetUp is taken away, so the log goes to the program named in the
    // settings. TearDown puts the former viewer back.
    SetLogViewer({});
    const testsupport::ArgumentRecorder editor(m_dir.file("editor.sh"));
    const QString key = "Software\\Velmora Inc\\Lumetra\\Settings";
    // A name without its folder is not looked for anywhere.
    platform::writeSetting(key, "TextEditor", "editor.sh");
    closeRestoreNotice();
    OpenLogInEditor(*Frame(), "Site_Restore.log");
    EXPECT_EQ(testsupport::messages().lastText(),
              QString("Unable to open the log file. Please open the file Site_Restore.log from %1 Directory")
                  .arg(platform::logDirectory()));
    platform::writeSetting(key, "TextEditor", editor.program());
    testsupport::messages().clear();
    closeRestoreNotice();
    OpenLogInEditor(*Frame(), "Site_Restore.log");
    // The bar ends an argument in the recorder's text. A single one, right after the path, shows
    // that the path was passed as one argument with nothing behind it.
    EXPECT_EQ(editor.arguments(), platform::logFilePath("Site_Restore.log") + "|");
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    platform::removeSetting(key, "TextEditor");
}

// The user reaches Batch Restore with the keyboard after a Restore: Enter on the menu entry runs the
// command inside the menu's key handler, and the command changes the menu set (the open project is
// closed first). The menu must outlive its handler; the folder is typed and taken with Enter.
TEST_F(ProjectFileCommandsTest, EnterInTheBatchFolderFieldAfterARestoreFromTheKeyboardMenu)
{
    UseRestoreEngine();
    m_paths = {m_dir.file("plant.ntb")};
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    ASSERT_NE(Current(), nullptr) << "the restore left its project open";

    Frame()->show();
    // The menu is fetched after the restore, which may have put another menu set on the bar.
    // value(0) gives null for an empty bar, where operator[] would not be allowed.
    QMenu* projectMenu = Frame()->menuBar()->actions().value(0) ? Frame()->menuBar()->actions()[0]->menu() : nullptr;
    ASSERT_NE(projectMenu, nullptr);
    QAction* batch = nullptr;
    for (QAction* action : projectMenu->actions())
        if (action->data().toInt() == ID_BATCH_RESTORE)
            batch = action;
    ASSERT_NE(batch, nullptr);
    QPointer<QMenu> watched(projectMenu);
    testsupport::messages().answer(platform::IDYES);
    bool typed = false;
    // This runs while the command waits for the dialog, within the menu's key handler. A failed
    // ASSERT would just leave this lambda, so typed is set after the key press and checked
    // outside. A dialog that Enter did not close is rejected, since the command could not return
    // otherwise.
    testsupport::whenModal([&](QWidget* dialog) {
        auto* folder = dialog->findChild<QLineEdit*>("1387");
        ASSERT_NE(folder, nullptr);
        folder->setFocus();
        folder->setText(m_dir.path());
        QTest::keyClick(folder, Qt::Key_Return);
        typed = true;
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->reject();
    });
    // popup returns at once, where exec would wait here and the key press below would never be
    // sent.
    projectMenu->popup(Frame()->mapToGlobal(QPoint(0, 0)));
    projectMenu->setActiveAction(batch);
    QTest::keyClick(projectMenu, Qt::Key_Return);
    EXPECT_TRUE(typed);
    EXPECT_EQ(Current(), nullptr) << "the project was closed for the batch";
    // The menus of the new set stand on the bar; the old ones are gone once the loop had them.
    for (int pass = 0; pass < 10 && !watched.isNull(); ++pass)
        QApplication::processEvents();
    EXPECT_TRUE(watched.isNull());
    QStringList titles;
    for (QAction* action : Frame()->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles.value(0), "&Project");
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_BATCH_RESTORE));
}

// The open project's file cut short under the program: Close, Open Project and Exit still close it,
// naming once what could not be saved, and the file is left as it is.
TEST_F(ProjectFileCommandsTest, ADamagedOpenProjectStillClosesAndTheWindowStillExits)
{
    Current()->Close();
    ASSERT_NE(Create("Spare"), nullptr);
    Current()->Close();
    for (const char* how : {"close", "open", "exit"}) {
        SCOPED_TRACE(how);
        const QString what = QLatin1String(how);
        ASSERT_NE(Create("Damaged_" + what.toUpper()), nullptr);
        OpenNetwork("North", {{2, "FLOOR 1", {{1, "AHU", 1}}}});
        const QString path = Db()->GetDatabaseName();
        {
            QFile file(path);
            // The file is cut while the project has it open: 90000 bytes would become 30000. The
            // bytes are read back after the cut, so the last check compares with the damaged state
            // and not with the whole file.
            ASSERT_TRUE(file.resize(file.size() / 3));
        }
        const QByteArray damaged = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        testsupport::messages().clear();
        testsupport::messages().answer(platform::IDYES);
        if (what == "exit") {
            Frame()->show();
            EXPECT_TRUE(Frame()->close());
            EXPECT_EQ(Current(), nullptr);
        } else if (what == "open") {
            Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
                // Here the dialog really runs, unlike in the tests whose runner answers for it, so
                // that the handler set below can choose a project in it.
                const int shown = dialog.exec() == QDialog::Rejected ? 0 : 1;
                return shown;
            });
            testsupport::whenModal([](QWidget* modal) {
                auto* dialog = qobject_cast<COpenProjectDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->SelectProject("Spare");
                dialog->OnOK();
            });
            ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_OPEN));
            Frame()->SetDialogRunner({});
            ASSERT_NE(Current(), nullptr);
            EXPECT_EQ(Current()->GetName(), "Spare");
            // The next round begins by creating a project, so the one opened here is closed again
            // to leave none open, as the other two branches do.
            Current()->Close();
        } else {
            ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_CLOSE));
            EXPECT_EQ(Current(), nullptr);
        }
        const QStringList said = testsupport::messages().texts();
        ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
        // The engine's own words stand between.
        const QStringList frame = LoadString(IDS_PROJECT_CLOSED_UNSAVED)
                                      .arg("Damaged_" + what.toUpper(), "|", QDir::toNativeSeparators(path))
                                      .split('|');
        EXPECT_TRUE(said[1].startsWith(frame[0]) && said[1].endsWith(frame[1])) << said[1].toStdString();
        EXPECT_TRUE(said[1].contains("malformed")) << said[1].toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), damaged) << "never compacted over";
    }
}

// A network the damaged file cannot give is said so, and no tab without a name opens for it.
TEST_F(ProjectFileCommandsTest, ANetworkTheDamagedProjectCannotGiveIsSaidSoAndOpensNoTab)
{
    OpenNetwork("North", {{2, "FLOOR 1", {{1, "AHU", 1}}}});
    CNetwork added(Current());
    added.SetName("South");
    added.SetDomain0ID(7);
    added.SetDomain0Length(1);
    // AddNetwork records South in the project without opening it, as the check on the tabs below
    // confirms, so OpenNetwork has yet to read it from the file that is cut in between.
    ASSERT_EQ(Current()->AddNetwork(&added), 1);
    const auto tabs = [this] {
        QStringList names;
        for (const CNetwork* network : Current()->OpenNetworks())
            names << network->GetName();
        return names;
    };
    ASSERT_EQ(tabs(), QStringList{"North"});
    {
        QFile file(Db()->GetDatabaseName());
        ASSERT_TRUE(file.resize(4096));
    }
    testsupport::messages().clear();
    Current()->OpenNetwork("South");
    EXPECT_EQ(tabs(), QStringList{"North"});
    EXPECT_EQ(Current()->CurrentNetwork()->GetName(), "North");
    const QStringList said = testsupport::messages().texts();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("The network South cannot be read from the project database:")) << said[0].toStdString();
}
