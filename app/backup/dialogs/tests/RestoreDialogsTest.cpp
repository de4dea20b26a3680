// The restore's dialogs (the name clash 313, the batch's file selection 355) and the restore commands
// of the frame on the real restore: Restore, Batch Restore and the restore of a retrieved database.
#include "../../tests/BackupTestSupport.h"
#include "AppIcons.h"
#include "BackupFileSet.h"
#include "CCorvexFileDialog.h"
#include "CFilterEdit.h"
#include "CLogFile.h"
#include "CProjectNameDlg.h"
#include "CRestoreFilesDlg.h"
#include "CRestoreNameClashDlg.h"
#include "CRestoreNoticeDlg.h"
#include "DatabaseUtility.h"
#include "IsProjectDatabase.h"
#include "DialogSupport.h"
#include "FrameFixture.h"
#include "Help.h"
#include "ModalDialogs.h"
#include "ProjectFileCommands.h"
#include "RestoreCommands.h"
#include "Screenshot.h"
#include "VN36BDatabaseCommands.h"
#include "strings.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using backuptest::FixedDrive;
using backuptest::readAll;
using objdlg::Control;

namespace {

// The line of 51 equals signs that the log has under its heading and after the lines of each set.
const QString kSeparator(51, '=');

// The texts of a list in the order shown. A list that is not found gives an empty result, so a
// comparison with expected entries fails instead of crashing.
QStringList entries(QWidget* dialog, int list)
{
    QStringList texts;
    auto* box = Control<QListWidget>(dialog, list);
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->item(i)->text();
    return texts;
}

// Makes the folder too. QFile::copy does not replace an existing file, so each path can be used
// once per test. The copy takes over the template's permissions, hence the write permission set
// afterwards: the tests alter some of the copies.
void copyTemplate(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::copy(CWorkspace::TemplateDatabasePath(), path)) << path.toStdString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Must be called before the command that ends in the notice, because the notice's exec does not
// return until its button is clicked. "1" is the object name that the notice gives its OK button
// from IDOK.
void closeRestoreNotice()
{
    testsupport::whenModal([](QWidget* modal) {
        ASSERT_NE(qobject_cast<CRestoreNoticeDlg*>(modal), nullptr);
        modal->findChild<QPushButton*>("1")->click();
    });
}

} // namespace

// Tests of the clash dialog by itself, on the fixture's clock, with a project Plant1 in place for
// RENAME to run into. The messages are emptied so that a test sees its own alone.
class RestoreNameClashDlgTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("Plant1"), nullptr);
        testsupport::messages().clear();
    }
};

TEST_F(RestoreNameClashDlgTest, LeftAloneInABatchItOverwrites)
{
    CRestoreNameClashDlg dialog;
    dialog.m_strProjectName = "plant1";
    dialog.m_nDecision = 10;
    dialog.m_bOverwriteWhenLeftAlone = true;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Corvex Project Restore - plant1");
    // Empty although the opener passed "plant1": the name has gone into the title, and the user
    // has to type a new one.
    EXPECT_TRUE(Control<CFilterEdit>(&dialog, 1071)->text().isEmpty());
    EXPECT_EQ(Control<CFilterEdit>(&dialog, 1071)->GetMode(), int(CFilterEdit::Names));
    EXPECT_TRUE(Control<QPushButton>(&dialog, 1332)->isDefault());
    EXPECT_FALSE(Control<QPushButton>(&dialog, 1334)->isDefault());
    testsupport::screenshot(&dialog, "restore-name-clash");

    // The limit to the millisecond: after 44999 the dialog is still up, and the one that makes
    // 45000 closes it.
    m_clock.advance(CRestoreNameClashDlg::TimeOut - 1);
    EXPECT_TRUE(dialog.isVisible());
    m_clock.advance(1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nDecision, 10);
    // An OVERWRITE pressed by hand also gives 10 and Accepted; this flag alone tells that nobody
    // answered.
    EXPECT_TRUE(dialog.m_bLeftAlone);
}

TEST_F(RestoreNameClashDlgTest, RenameRefusesBlankAndTakenNamesAndNoLongerTimesOut)
{
    CRestoreNameClashDlg dialog;
    dialog.m_strProjectName = "PLANT1";
    dialog.m_nDecision = 10;
    dialog.show();
    // Three blanks trim to nothing. " plant1" trims to a name that Plant1 has in another case.
    // "A/B" fails at its slash, before the projects are looked up. "  PLANT2 " is accepted and
    // comes back without its blanks.
    const struct {
        QString typed;
        QString message; // empty: accepted
    } cases[] = {{"   ", "Invalid Project Name"},
                 {" plant1", LoadString(IDS_PROJECT_NAME_TAKEN)},
                 {"A/B", LoadString(IDS_PROJECT_NAME_INVALID)},
                 {"  PLANT2 ", ""}};
    // The cases run one after another on the same dialog, so each refusal also shows that the
    // dialog can be used again. The accepted case has to be the last, as it closes the dialog and
    // leaves the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testsupport::messages().clear();
        // The text is put in whole, as pasting does, so the slash of "A/B" gets as far as the
        // check in OnRename.
        Control<CFilterEdit>(&dialog, 1071)->setText(c.typed);
        Control<QPushButton>(&dialog, 1334)->click();
        if (c.message.isEmpty())
            break;
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.TimerRunning());
        // Ninety seconds, twice the limit: a timer that a refusal had left or started again would
        // have closed the dialog.
        m_clock.advance(2 * CRestoreNameClashDlg::TimeOut);
        EXPECT_TRUE(dialog.isVisible()) << "no time-out after RENAME";
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_nDecision, 11);
    EXPECT_EQ(dialog.m_strProjectName, "PLANT2");

    // Both buttons accept the dialog, so only the decision tells them apart. It is preset to 10,
    // so the 12 of ABORT must come from the button itself. Each button gets a dialog of its own.
    for (const auto& [button, decision] : {std::pair{1332, 12}, std::pair{1333, 10}}) {
        CRestoreNameClashDlg other;
        other.m_strProjectName = "PLANT1";
        other.m_nDecision = 10;
        other.show();
        Control<QPushButton>(&other, button)->click();
        EXPECT_EQ(other.result(), QDialog::Accepted);
        EXPECT_EQ(other.m_nDecision, decision);
    }
}

// Tests of the file selection on a folder with one file of each kind: backups, databases with and
// without the table that marks a project's, a project in a subfolder, a text file and an empty
// folder.
class RestoreFilesDlgTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // The folder browser answers with the next entry of m_folders, and with an empty path when
        // none is left. The titles it was opened with are kept for the tests to compare.
        m_previousChooser = SetProjectFolderChooser([this](QWidget*, const QString& title) {
            m_titles << title;
            return m_folders.isEmpty() ? QString() : m_folders.takeFirst();
        });
        // a.ntb, b.NTB, c.mdb (a project's), d.mdb (no CommSettings), P/project.mdb, e.txt, Q/
        m_folder = m_dir.file("backups");
        QDir().mkpath(m_folder + "/Q");
        // The three files have the same single byte in them, so whether one of them is listed
        // turns on its name alone.
        for (const char* name : {"a.ntb", "b.NTB", "e.txt"}) {
            QFile file(m_folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        copyTemplate(m_folder + "/c.mdb");
        copyTemplate(m_folder + "/d.mdb");
        CCorvexDatabase d;
        d.OpenFile(m_folder + "/d.mdb");
        // c.mdb and d.mdb are copies of the same template; this missing table is what keeps d.mdb
        // out of the list.
        d.ExecuteSQL("DROP TABLE \"CommSettings\"");
        d.CloseConnection();
        copyTemplate(m_folder + "/P/project.mdb");
    }
    void TearDown() override
    {
        // The chooser holds this fixture's address, so the previous one has to be back before the
        // fixture goes.
        SetProjectFolderChooser(m_previousChooser);
        ProjectTest::TearDown();
    }
    // Shows the dialog and enters a folder as a user would. setText does not emit editingFinished,
    // so the signal is sent by hand, as Enter or leaving the field would send it.
    void Open(CRestoreFilesDlg& dialog, const QString& folder)
    {
        dialog.show();
        Control<QLineEdit>(&dialog, 1387)->setText(folder);
        Control<QLineEdit>(&dialog, 1387)->editingFinished();
    }

    QString m_folder;
    QStringList m_folders;
    QStringList m_titles;
    ProjectFolderChooser m_previousChooser;
};

TEST_F(RestoreFilesDlgTest, OnlyBackupsAndProjectDatabasesAreListed)
{
    CRestoreFilesDlg dialog;
    Open(dialog, m_folder);
    // The subfolder's project comes before the files of the folder itself, which follow by name.
    // b.NTB, d.mdb, e.txt and the empty Q are missing.
    const QStringList listed{m_folder + "/P/project.mdb", m_folder + "/a.ntb", m_folder + "/c.mdb"};
    EXPECT_EQ(entries(&dialog, 1006), listed);
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1388)->text(), "Restore.log");
    testsupport::screenshot(&dialog, "restore-files");

    // A trailing separator lists the same.
    Open(dialog, m_folder + "/");
    EXPECT_EQ(entries(&dialog, 1006), listed);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());

    // The folder browser, with the install folder current again afterwards.
    m_folders = {m_folder + "/P"};
    // Browse fills the field with the chosen folder and lists it at once, with no editingFinished
    // needed.
    Control<QPushButton>(&dialog, 1038)->click();
    EXPECT_EQ(m_titles, QStringList{"Select Project Directory"});
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1387)->text(), m_folder + "/P");
    EXPECT_EQ(entries(&dialog, 1006), QStringList{m_folder + "/P/project.mdb"});
    EXPECT_EQ(QDir::currentPath(), GetModuleDirectory());
}

TEST_F(RestoreFilesDlgTest, ACatalogueFolderIsRefusedAndItsTemplateNeverListed)
{
    // The user's folder of projects, where the dialog starts, holds the user's template too.
    const QString data = platform::dataDirectory();
    // Two copies of the same file: in the folder "Database" it is the catalogue's template, in
    // "Plant" a project. Only the folder tells them apart.
    copyTemplate(data + "/Database/project.mdb");
    copyTemplate(data + "/Plant/project.mdb");
    CRestoreFilesDlg dialog;
    dialog.show();
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1387)->text(), data);
    EXPECT_EQ(entries(&dialog, 1006), QStringList{data + "/Plant/project.mdb"});

    // The user's catalogue folder, the install folder's with its name in capitals, and no folder
    // at all. Each gives one message, after which the field and the list are those of the start
    // folder again.
    for (const QString& catalogue : {data + "/Database", GetModuleDirectory() + "/DATABASE", QString()}) {
        SCOPED_TRACE(catalogue.toStdString());
        testsupport::messages().clear();
        Open(dialog, catalogue);
        EXPECT_EQ(testsupport::messages().texts(), QStringList{"Not a valid selection."});
        EXPECT_EQ(Control<QLineEdit>(&dialog, 1387)->text(), data);
        EXPECT_EQ(entries(&dialog, 1006), QStringList{data + "/Plant/project.mdb"});
    }
}

TEST_F(RestoreFilesDlgTest, SelectedFilesComeBackLastShownFirst)
{
    CRestoreFilesDlg dialog;
    Open(dialog, m_folder);
    auto* available = Control<QListWidget>(&dialog, 1006);
    auto* add = Control<QPushButton>(&dialog, 1026);
    // Row 1 is a.ntb, as row 0 holds P/project.mdb. The second click on Add finds it selected
    // already and changes nothing.
    available->setCurrentRow(1);
    add->click();
    add->click();
    EXPECT_EQ(entries(&dialog, 1007), QStringList{m_folder + "/a.ntb"}) << "added once";
    // Add All appends what is not there yet: a.ntb keeps its first place, and P/project.mdb and
    // c.mdb follow in the order of the available list.
    Control<QPushButton>(&dialog, 1027)->click();
    EXPECT_EQ(entries(&dialog, 1007), (QStringList{m_folder + "/a.ntb", m_folder + "/P/project.mdb", m_folder + "/c.mdb"}));
    // Row 1 is now P/project.mdb, so a.ntb and c.mdb remain.
    Control<QListWidget>(&dialog, 1007)->setCurrentRow(1);
    Control<QPushButton>(&dialog, 1072)->click();
    EXPECT_EQ(entries(&dialog, 1007), (QStringList{m_folder + "/a.ntb", m_folder + "/c.mdb"}));

    QStringList topics;
    // The handler writes to a list local to this test, so the previous one is put back as soon as
    // the click is done.
    const auto previous = platform::setHelpHandler([&topics](const QString&, const QString& keyword) { topics << keyword; });
    Control<QPushButton>(&dialog, 1389)->click();
    platform::setHelpHandler(previous);
    EXPECT_EQ(topics, QStringList{"Batch Restore"});

    Control<QLineEdit>(&dialog, 1388)->setText("Site.log");
    Control<QPushButton>(&dialog, 1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Shown as a.ntb, c.mdb and handed over as c.mdb, a.ntb: OK turns the order round.
    EXPECT_EQ(dialog.m_selectedFiles, (QStringList{m_folder + "/c.mdb", m_folder + "/a.ntb"}));
    EXPECT_EQ(dialog.m_strDirectory, m_folder);
    EXPECT_EQ(dialog.m_strLogFile, "Site.log");

    CRestoreFilesDlg emptied;
    Open(emptied, m_folder);
    Control<QPushButton>(&emptied, 1027)->click();
    Control<QPushButton>(&emptied, 1030)->click();
    EXPECT_TRUE(entries(&emptied, 1007).isEmpty());
}

// The frame's restore commands on the real restore, into the user's folder of projects.
class RestoreCommandsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Opened logs are noted in m_opened instead of starting an editor; returning true keeps
        // the message about a log that could not be opened from appearing.
        m_previousViewer = SetLogViewer([this](const QString& path) {
            m_opened << path;
            return true;
        });
        // The file dialog answers with the next of m_paths, and with Cancel when none is left. A
        // test therefore sets one path for each command that asks for a file.
        CCorvexFileDialog::SetRunner([this](CCorvexFileDialog& dialog) {
            if (m_paths.isEmpty())
                return int(platform::IDCANCEL);
            dialog.SetPathName(m_paths.takeFirst());
            return int(platform::IDOK);
        });
        m_sets = m_dir.file("sets");
        QDir().mkpath(m_sets);
    }
    void TearDown() override
    {
        // These callbacks hold the fixture's address, and some of the dialog runners also hold
        // variables of a test that has ended, so they are taken out before the frame is torn down.
        CCorvexFileDialog::SetRunner({});
        SetLogViewer(m_previousViewer);
        Frame()->SetDialogRunner({});
        FrameTest::TearDown();
    }
    // Plant with a network, backed up and deleted; the set's data file.
    QString BackUpAndDeletePlant()
    {
        AddCurrentNetwork("North", 1193046, 3);
        QString set = m_sets + "/Plant.ntb";
        {
            // Holds for the backup alone and ends with this block.
            FixedDrive fixed;
            EXPECT_EQ(Current()->Backup(set), 1);
        }
        // The frame lets go of the controller before the project closes, and the files are deleted
        // after it has closed. The menu without a project comes last.
        Frame()->ClearCurrentController();
        Current()->Close();
        Workspace().DeleteProjectFiles("Plant");
        Frame()->ShowNoProjectMenu();
        return set;
    }
    void DeleteOpenProject()
    {
        // Copied while the project is open, since the files are deleted by this name after it has
        // closed.
        const QString name = Current()->GetName();
        Frame()->ClearCurrentController();
        Current()->Close();
        Workspace().DeleteProjectFiles(name);
        Frame()->ShowNoProjectMenu();
    }
    QStringList LogLines(const QString& name) const
    {
        // Empty lines are dropped, so indices count lines with content. A line of a single blank
        // is not empty and stays.
        return QString::fromUtf8(readAll(platform::logFilePath(name))).split("\r\n", Qt::SkipEmptyParts);
    }
    // The batch-restore dialog answers with every file of the sets folder and the log "Site.log".
    void ChooseEverySetForTheBatch()
    {
        // The frame calls this runner in place of a modal loop, so it has to show, fill and close
        // the dialog itself and return the result that exec would have given.
        Frame()->SetDialogRunner([this](QDialog& dialog, const QString&) {
            auto* files = qobject_cast<CRestoreFilesDlg*>(&dialog);
            EXPECT_NE(files, nullptr);
            // EXPECT_NE notes the failure but goes on, so a wrong dialog needs this return before
            // it is used.
            if (!files)
                return int(QDialog::Rejected);
            files->show();
            Control<QLineEdit>(files, 1387)->setText(m_sets);
            Control<QLineEdit>(files, 1387)->editingFinished();
            Control<QPushButton>(files, 1027)->click();
            Control<QLineEdit>(files, 1388)->setText("Site.log");
            Control<QPushButton>(files, 1)->click();
            return files->result();
        });
    }
    // The clash dialog is left alone until it answers by itself; titles gets its captions.
    void LeaveTheClashDialogAlone(QStringList& titles)
    {
        // titles is held by reference, so the caller's list has to live as long as dialogs may
        // still be run.
        Frame()->SetDialogRunner([this, &titles](QDialog& dialog, const QString&) {
            auto* clash = qobject_cast<CRestoreNameClashDlg*>(&dialog);
            EXPECT_NE(clash, nullptr);
            if (!clash)
                return int(QDialog::Rejected);
            clash->show();
            titles << clash->windowTitle();
            // The dialog's timer runs on this clock, so the 45 seconds pass within this call and
            // the dialog has closed when it returns.
            m_clock.advance(CRestoreNameClashDlg::TimeOut);
            EXPECT_FALSE(clash->isVisible());
            return clash->result();
        });
    }
    // A project PLANT, named as the set's project, closed, whose clash the restore meets and nobody
    // answers (titles gets the dialog's captions); the restore's own project is made current.
    struct ExistingPlant {
        QString file;
        QByteArray before; // its bytes before the restore
        // Null when the existing project could not be made, so a test has to check it before use.
        CProject* restoring = nullptr;
    };
    ExistingPlant AnExistingPlantWhoseClashNobodyAnswers(QStringList& titles)
    {
        ExistingPlant existing;
        if (!modeltest::CreateProject(Workspace(), platform::dataDirectory() + "/PLANT", "PLANT")) {
            // An ASSERT cannot be used in a function that returns a value; this notes the failure,
            // and the null pointer returned stops the test.
            ADD_FAILURE() << "the project PLANT could not be made";
            return existing;
        }
        // The path is read while the project is open, the bytes after it has closed, so that they
        // are the file as the restore will find it.
        existing.file = Current()->ProjectDatabase()->GetDatabaseName();
        Current()->Close();
        existing.before = readAll(existing.file);
        LeaveTheClashDialogAlone(titles);
        existing.restoring = new CProject(&Workspace());
        Workspace().SetCurrentProject(existing.restoring);
        return existing;
    }
    // The restored project Plant is open in the window.
    void ExpectPlantOpen()
    {
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Current()->GetName(), "Plant");
        // The project is opened from its own folder among the user's projects, not from the place
        // of the backup it came from.
        EXPECT_EQ(Current()->ProjectDatabase()->GetDatabaseName(), platform::dataDirectory() + "/Plant/project.mdb");
        EXPECT_EQ(Frame()->windowTitle(), "Lumetra 05.01.00.00 - Plant");
        EXPECT_EQ(Frame()->MenuId(), int(IDR_MENU_PROJECT));
        QTreeWidgetItem* item = Tree()->FindProjectItem("Plant");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TreeTexts(item), QStringList{"North"});
        EXPECT_EQ(Image(item), int(appicons::IDI_OPEN_PROJECT));
    }

    TestPlugins m_plugins{m_dir};
    QString m_sets;
    QStringList m_paths;
    QStringList m_opened;
    LogViewer m_previousViewer;
};

TEST_F(RestoreCommandsTest, BatchRestoreRestoresTheChosenFilesSilently)
{
    const QString set = BackUpAndDeletePlant();
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_BATCH_RESTORE));
    ChooseEverySetForTheBatch();
    // Set up before the command, which does not return until the closing notice is answered.
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_BATCH_RESTORE));
    ExpectPlantOpen();
    EXPECT_EQ(m_opened, QStringList{platform::logFilePath("Site.log")});
    const QStringList lines = LogLines("Site.log");
    // The six are the heading with its date, a separator, the project's line, the outcome, the
    // closing separator and a line of one blank. The date changes from run to run, so only the
    // beginning of the heading is compared.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("Log File created while restoring - Date: "));
    EXPECT_EQ(lines.mid(1), (QStringList{kSeparator, "Restoring project - Plant ", "Restore operation completed succesfully.",
                                         kSeparator, " "}));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

// A set with a damaged page further on, of release 1 so that the whole chain would read it: a batch
// refuses it by name in the log, restores nothing of it and goes on with the next file; a single
// restore tells what failed and why, and offers the log.
TEST_F(RestoreCommandsTest, ADamagedSetIsRefusedByNameAndABatchGoesOnPastIt)
{
    const QString set = BackUpAndDeletePlant();
    const QString damaged = m_sets + "/Damaged.ntb";
    ASSERT_TRUE(QFile::copy(set, damaged));
    QFile::setPermissions(damaged, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        CCorvexDatabase db;
        db.OpenFile(damaged);
        // The version is written while the database is still whole; the page is damaged after
        // that, with the connection closed.
        db.ExecuteSQL("UPDATE \"Projects\" SET \"Version\" = '01.00.00.00'");
        db.CloseConnection();
    }
    ASSERT_TRUE(backuptest::DamageTablePage(damaged, "Controller_File_Variable_Data"));
    {
        QFile header(m_sets + "/Damaged.hdr");
        ASSERT_TRUE(header.open(QIODevice::WriteOnly));
        // Written last, so that the header carries the size of the data file as it now is.
        header.write(backupset::SingleSetHeader("Damaged", QFileInfo(damaged).size()));
    }
    // The refusal up to its reason, which is not known here. The set's path goes in for %1 and the
    // text "%1" for %2, and section keeps what stands before that mark: "X %1: %2" would give "X
    // ", the path and ": ".
    const QString refused = LoadString(IDS_RESTORE_DAMAGED).arg(damaged, "%1").section("%1", 0, 0);

    ChooseEverySetForTheBatch();
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_BATCH_RESTORE));
    // Plant is restored whichever came first; the damaged set left nothing.
    EXPECT_TRUE(QFileInfo::exists(platform::dataDirectory() + "/Plant/project.mdb"));
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    EXPECT_EQ(projects, QStringList{"Plant"});
    EXPECT_FALSE(QFileInfo::exists(platform::dataDirectory() + "/Damaged"));
    // One restored out of two chosen.
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_BATCH_RESTORE_FINISHED).arg(1).arg(2));
    const QStringList lines = LogLines("Site.log");
    EXPECT_EQ(lines.filter(refused).size(), 1) << lines.join('\n').toStdString();
    // The refusal and the failure are lines of their own, and the separator ends the set's lines.
    const qsizetype refusal = lines.indexOf(lines.filter(refused).value(0));
    // The two lines right after the refusal, wherever it stands, as either file may have been
    // taken first.
    EXPECT_EQ(lines.mid(refusal + 1, 2), (QStringList{"Restore operation failed.", kSeparator}))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Restore operation completed succesfully."));
    EXPECT_EQ(m_opened, QStringList{platform::logFilePath("Site.log")});
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();

    // Alone: the box says what failed and why, and Yes opens the log.
    if (Current())
        DeleteOpenProject();
    // Replaces the batch's runner: a single restore asks for the project's name and does not open
    // the file selection.
    Frame()->SetDialogRunner([](QDialog& dialog, const QString&) {
        auto* name = dynamic_cast<CProjectNameDlg*>(&dialog);
        EXPECT_NE(name, nullptr) << "the name is asked before the set is read";
        if (!name)
            return int(QDialog::Rejected);
        name->show();
        Control<QPushButton>(name, 1)->click();
        return name->result();
    });
    m_paths = {damaged};
    testsupport::messages().clear();
    // OK for the refusal itself, then Yes for the offer to open the log.
    testsupport::messages().answer({platform::IDOK, platform::IDYES});
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    EXPECT_EQ(Current(), nullptr);
    ASSERT_EQ(testsupport::messages().count(), 2);
    EXPECT_TRUE(testsupport::messages().texts()[0].startsWith(refused)) << "the refusal itself";
    const QString offer = testsupport::messages().lastText();
    // The offer repeats the refusal below the general text, so the reason is still in view when
    // the user decides about the log.
    EXPECT_TRUE(offer.startsWith(LoadString(IDS_RESTORE_FAILED) + "\n\n" + refused)) << offer.toStdString();
    EXPECT_TRUE(offer.contains(platform::logFilePath("Damaged_Restore.log"))) << offer.toStdString();
    EXPECT_EQ(m_opened.last(), platform::logFilePath("Damaged_Restore.log"));
    EXPECT_FALSE(QFileInfo::exists(platform::dataDirectory() + "/Damaged"));
}

// The Restore command asks for the name in the project name dialog (no project has it), which keeps
// it when left alone, restores under the name typed after "different name", and Cancel ends it.
TEST_F(RestoreCommandsTest, RestoreAsksForTheBackupAndItsName)
{
    const QString set = BackUpAndDeletePlant();
    QStringList titles;
    QString typed;
    bool cancel = false;
    // One runner serves all three restores below and reads typed and cancel at the moment the
    // dialog opens. With both unset it lets the time run out, with a name it picks "different
    // name" and types it, and with cancel it presses button 2.
    Frame()->SetDialogRunner([&](QDialog& dialog, const QString&) {
        auto* name = dynamic_cast<CProjectNameDlg*>(&dialog);
        EXPECT_NE(name, nullptr);
        if (!name)
            return int(QDialog::Rejected);
        name->show();
        titles << name->windowTitle();
        if (cancel)
            Control<QPushButton>(name, 2)->click();
        else if (typed.isEmpty())
            m_clock.advance(CProjectNameDlg::TimeOut);
        else {
            Control<QRadioButton>(name, 1030)->click();
            Control<CFilterEdit>(name, 1266)->setText(typed);
            Control<QPushButton>(name, 1)->click();
        }
        EXPECT_FALSE(name->isVisible());
        return name->result();
    });
    m_paths = {set};
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    // A single caption: the name was asked once, and as no project had it, no clash dialog
    // followed.
    EXPECT_EQ(titles, QStringList{"Corvex Project Restore - Plant"});
    ExpectPlantOpen();
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_RESTORE_FINISHED).arg("Plant"));
    EXPECT_EQ(m_opened, QStringList{platform::logFilePath("Plant_Restore.log")});
    // Skips the heading with its date and compares the two lines after it.
    EXPECT_EQ(LogLines("Plant_Restore.log").mid(1, 2), (QStringList{kSeparator, "Restoring project - Plant "}));

    // Makes the name Plant free again and leaves no project open for the next restore.
    DeleteOpenProject();
    typed = "NORTH SITE";
    m_paths = {set};
    closeRestoreNotice();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "NORTH SITE");
    EXPECT_EQ(Current()->ProjectDatabase()->GetDatabaseName(), platform::dataDirectory() + "/NORTH SITE/project.mdb");
    EXPECT_EQ(Frame()->windowTitle(), "Lumetra 05.01.00.00 - NORTH SITE");

    DeleteOpenProject();
    cancel = true;
    // No closing notice is prepared this time, as a cancelled restore is expected to end with the
    // offer of the log.
    m_paths = {set};
    testsupport::messages().clear();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{LoadString(IDS_RESTORE_FAILED_OFFER_LOG)
                              .arg(LoadString(IDS_RESTORE_FAILED), platform::logFilePath("Plant_Restore.log"))});
    EXPECT_FALSE(QFileInfo::exists(platform::dataDirectory() + "/Plant"));
    // One dialog for each of the three restores, the cancelled one included.
    EXPECT_EQ(titles.size(), 3);
}

// A finished backup says so in the status bar; a refused one leaves it as it was.
TEST_F(RestoreCommandsTest, ABackupThatFinishedSaysSoInTheStatusBar)
{
    const QString set = m_sets + "/Plant.ntb";
    m_paths = {set};
    {
        FixedDrive fixed;
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_BACKUP));
    }
    EXPECT_TRUE(QFileInfo::exists(set));
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_BACKUP_FINISHED).arg("Plant", QDir::toNativeSeparators(set)));

    // Puts the first backup's text out of the way; without this, the pane could not show that the
    // refused backup left it alone.
    Frame()->SetPaneText(0, LoadString(IDS_READY));
    // Neither folder of this path exists, so the backup has nowhere to write.
    m_paths = {m_dir.file("missing/folder/Plant.ntb")};
    testsupport::messages().answer(platform::IDOK);
    {
        FixedDrive fixed;
        ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_BACKUP));
    }
    EXPECT_EQ(Frame()->PaneText(0), LoadString(IDS_READY));
}

// A file that is not a project database is refused with one message, before a log or a project is
// made for it.
TEST_F(RestoreCommandsTest, AFileThatIsNotAProjectDatabaseIsRefusedOnce)
{
    const QString garbled = m_sets + "/Garbled.ntb";
    for (const auto& [path, bytes] : {std::pair{garbled, QByteArray("\x13\x37 not a database")},
                                      std::pair{m_sets + "/Garbled.hdr", QByteArray("Garbled|14|1|1|LAST|")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    m_paths = {garbled};
    testsupport::messages().clear();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_PROJECT_RESTORE));
    // The question whether the open project may close, then the refusal alone, with the database's reason.
    QString reason;
    // The reason is fetched from the same check, so the expected message does not depend on the
    // wording of the database library.
    ASSERT_EQ(IsProjectDatabase(garbled, &reason), 0);
    EXPECT_EQ(testsupport::messages().texts(), (QStringList{LoadString(IDS_RESTORE_CLOSES_PROJECT),
                                                            LoadString(IDS_RESTORE_NOT_A_PROJECT).arg(garbled, reason)}));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(platform::dataDirectory() + "/Garbled"));
    // Refused before anything was made: neither a log nor a project folder is there.
    EXPECT_FALSE(QFileInfo::exists(platform::logFilePath("Garbled_Restore.log")));
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(RestoreCommandsTest, ARetrievedDatabaseIsRestoredAsItsFoldersProject)
{
    const QString set = BackUpAndDeletePlant();
    // The file's own name says nothing of the project; its folder gives the name Plant.
    const QString retrieved = m_dir.file("VN36B/Plant/project.mdb");
    QDir().mkpath(QFileInfo(retrieved).absolutePath());
    ASSERT_TRUE(QFile::copy(set, retrieved));
    // The retrieved file's restore replaces an open project.
    ASSERT_NE(Create("Other"), nullptr);
    // Yes to the question whether the open project Other may be closed.
    testsupport::messages().answer(platform::IDYES);
    closeRestoreNotice();
    RestoreRetrievedDatabase(*Frame(), retrieved);
    ExpectPlantOpen();
    EXPECT_EQ(LogLines("VN36B_UploadDB_Restore.log").mid(1, 2), (QStringList{kSeparator, "Restoring project - Plant "}));
    // A restore that worked on the retrieved file in place would change its bytes.
    EXPECT_EQ(readAll(retrieved), readAll(set)) << "the retrieved file itself is not changed";
}

// A restore of Plant while PLANT exists asks in the clash dialog, which answers by itself after 45
// seconds: a batch's overwrites and says so in the log of the set; a restore started by hand keeps
// the existing project, restores nothing over it and says so too.
TEST_F(RestoreCommandsTest, ALeftAloneNameClashOverwritesOnlyInABatchAndTheLogSaysWhat)
{
    const QString set = BackUpAndDeletePlant();
    // The batch comes first, then the restore by hand. The number serves as the mode and as the
    // expected result: 1 overwrites and returns 1, 0 keeps the existing project and returns 0.
    for (const int silent : {1, 0}) {
        SCOPED_TRACE(silent ? "batch" : "by hand");
        QStringList titles;
        // PLANT and the set's Plant differ in case alone. That is enough for a clash, and it lets
        // the catalogue show afterwards which of the two is left.
        const ExistingPlant plant = AnExistingPlantWhoseClashNobodyAnswers(titles);
        ASSERT_NE(plant.restoring, nullptr);
        QString source = set;
        const QString log = silent ? "Batch_Restore.log" : "Plant_Restore.log";
        ASSERT_EQ(RestoreWithDialogs(*plant.restoring, source, platform::dataDirectory(), log, silent), silent);
        EXPECT_EQ(titles, QStringList{"Corvex Project Restore - Plant"});
        QStringList projects;
        Catalogue()->Get_list_of_Projects(projects);
        const QString said = LogLines(log).join('\n');
        if (silent) {
            EXPECT_EQ(projects, QStringList{"Plant"});
            // Overwriting takes the name as the set spells it, while the database stays at the
            // path of the existing project.
            EXPECT_EQ(Current()->ProjectDatabase()->GetDatabaseName(), plant.file);
            EXPECT_EQ(Frame()->windowTitle(), "Lumetra 05.01.00.00 - Plant");
            EXPECT_TRUE(said.contains(LoadString(IDS_RESTORE_CLASH_OVERWRITTEN).arg("Plant", set))) << said.toStdString();
            // Clears the overwritten project away, so that the second round can make PLANT afresh.
            Frame()->ClearCurrentController();
            Current()->Close();
            Workspace().DeleteProjectFiles("Plant");
            Frame()->ShowNoProjectMenu();
        } else {
            EXPECT_EQ(projects, QStringList{"PLANT"});
            // Compared byte by byte: being asked about the clash must not have touched the
            // existing project's file.
            EXPECT_EQ(readAll(plant.file), plant.before) << "the existing project as it was";
            EXPECT_TRUE(said.contains(LoadString(IDS_RESTORE_CLASH_KEPT).arg("Plant", set))) << said.toStdString();
        }
    }
}

// A set of a batch whose name clash nobody answered and that is refused afterwards overwrote nothing:
// the log does not say it was restored over the project of its name, which stays as it was.
TEST_F(RestoreCommandsTest, ABatchSetRefusedAfterAnUnansweredClashIsNotSaidToBeRestoredOverTheProject)
{
    const QString set = BackUpAndDeletePlant();
    QFile::setPermissions(set, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The damage lies in a table's page, so the set gets as far as the question about its name
    // before it is refused.
    ASSERT_TRUE(backuptest::DamageTablePage(set, "Controller_File_Variable_Data"));
    QStringList titles;
    const ExistingPlant plant = AnExistingPlantWhoseClashNobodyAnswers(titles);
    ASSERT_NE(plant.restoring, nullptr);
    QString source = set;
    // 0 although the clash answered with overwrite: the decision alone does not make a restore.
    ASSERT_EQ(RestoreWithDialogs(*plant.restoring, source, platform::dataDirectory(), "Batch_Restore.log", 1), 0);
    EXPECT_EQ(titles, QStringList{"Corvex Project Restore - Plant"}) << "the clash was asked";
    const QStringList lines = LogLines("Batch_Restore.log");
    // The overwrite may be reported only once it has happened, not when the clash is answered.
    EXPECT_FALSE(lines.contains(LoadString(IDS_RESTORE_CLASH_OVERWRITTEN).arg("Plant", set)))
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(LoadString(IDS_RESTORE_DAMAGED).arg(set, "%1").section("%1", 0, 0)).size(), 1)
        << lines.join('\n').toStdString();
    // The log ends with the failure and the separator, so the lines of a next set would stand
    // apart from these.
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Restore operation failed.", kSeparator}));
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    // Still spelled as before the restore; "Plant" here would mean that the set had taken the
    // project's place.
    EXPECT_EQ(projects, QStringList{"PLANT"});
    EXPECT_EQ(readAll(plant.file), plant.before) << "the existing project as it was";
}
