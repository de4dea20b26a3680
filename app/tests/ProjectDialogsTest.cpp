/*
 * Drives the dialogs that edit and delete projects without running them modally: a test calls
 * OnInitDialog, fills the controls by their numbers and calls OnOK or OnDelete itself. The outcome
 * is then checked wherever it must show, in the open project, the catalogue, the folders on disk,
 * the window title and the recorded messages. Answers to questions are queued before the call that
 * asks them. The dialogs work on real projects in a temporary folder, so a test that needs several
 * closes the current one before it creates the next.
 */
#include "CDeleteProjectDlg.h"
#include "CEditProjectDlg.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "ProjectFixture.h"
#include "strings.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using objdlg::Control;

// Every test starts with the project PLANT created and open. The messages are cleared last, so
// that the counts and texts a test checks come from its own dialog. A failed assertion in SetUp
// keeps the test body from running, so the bodies can use Current() at once.
class ProjectDialogsTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("PLANT"), nullptr);
        testsupport::messages().clear();
    }
    QString Title() const { return m_app->MainFrame()->windowTitle(); }
    QString CatalogueFolder(QString name) { return Catalogue()->Get_path_from_project_name(name); }
};

TEST_F(ProjectDialogsTest, EditProjectOpensOnTheProjectAndClosesUnchanged)
{
    CEditProjectDlg dlg(*Current());
    ASSERT_TRUE(dlg.OnInitDialog());
    // Control 1000 is the name, 1040 the directory, 1035 the refresh time and 1034 the failure
    // detect time.
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), "PLANT");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1040)->text(), m_dir.file("PLANT"));
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1035)->text(), "55");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1034)->text(), "300");
    EXPECT_FALSE(Control<QComboBox>(&dlg, 1367)->isEnabled());

    // The folder is read whole, also after a longer name; a path wider than three quarters of the
    // screen (a long temporary folder) is read from the field's tip.
    QLineEdit* directory = Control<QLineEdit>(&dlg, 1040);
    // On a screen 1920 pixels wide the limit is 1440. Below it the text must fit inside the
    // field's frame; from there on the field need not grow further. The tip has to hold the full
    // path in both cases.
    const auto readWhole = [&] {
        // The dialog is fitted to its contents first, since the field's width is stale after its
        // text has changed.
        dlg.adjustSize();
        const int needed = directory->fontMetrics().horizontalAdvance(directory->text());
        const int widest = directory->screen()->availableGeometry().width() * 3 / 4;
        if (directory->minimumWidth() < widest)
            EXPECT_GE(directory->contentsRect().width(), needed) << directory->text().toStdString();
        else
            EXPECT_GE(directory->width(), widest) << directory->text().toStdString();
        EXPECT_EQ(directory->toolTip(), directory->text());
    };
    readWhole();

    // The directory follows the typed name.
    Control<QLineEdit>(&dlg, 1000)->setText("OTHER_PLANT_ROOM_NORTH");
    EXPECT_EQ(directory->text(), m_dir.file("OTHER_PLANT_ROOM_NORTH"));
    readWhole();
    Control<QLineEdit>(&dlg, 1000)->setText("OTHER");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1040)->text(), m_dir.file("OTHER"));
    // The old name goes back in before OK, otherwise the dialog would rename the project and the
    // unchanged case would not be tested.
    Control<QLineEdit>(&dlg, 1000)->setText("PLANT");

    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(Title(), "Lumetra 05.01.00.00 - PLANT");
    EXPECT_TRUE(QDir(m_dir.file("PLANT")).exists());
}

TEST_F(ProjectDialogsTest, EditProjectRefusesBadEntriesAndStaysOpen)
{
    ASSERT_NE(Current(), nullptr);
    // A folder that belongs to no project, so that the last case meets a taken folder and not a
    // taken name.
    ASSERT_TRUE(QDir().mkpath(m_dir.file("TAKEN FOLDER")));
    {
        // A second project in the catalogue for the taken name. Creating it leaves it open, so it
        // is closed again and PLANT reopened, because the dialog edits the open project.
        CProject* other = new CProject(&Workspace());
        other->SetName("OTHER");
        ASSERT_TRUE(Current()->Close());
        ASSERT_TRUE(Workspace().CreateProject(other, m_dir.file("OTHER")));
        ASSERT_TRUE(Current()->Close());
        ASSERT_NE(OpenProject("PLANT"), nullptr);
    }
    // The last member is what the name field shows after the refusal. A malformed name stays as
    // typed to be corrected, while a name or folder already taken puts PLANT back.
    struct Case {
        const char* name;
        const char* refresh;
        const char* failure;
        QString message;
        const char* nameAfter;
    };
    // Each row has one bad entry, so one message is expected. The numbers lie just past their
    // limits: 601 for 600 and 1024 for 1023.
    const Case cases[] = {
        {" PLANT", "55", "300", dlgstr::text(dlgstr::EDIT_PROJECT_NAME_SPACE), " PLANT"},
        {"PLANT ", "55", "300", dlgstr::text(dlgstr::EDIT_PROJECT_NAME_SPACE), "PLANT "},
        {"PL.ANT", "55", "300", dlgstr::text(dlgstr::EDIT_PROJECT_NAME_CHARS), "PL.ANT"},
        {"", "55", "300", dlgstr::text(dlgstr::PROJECT_NAME_EMPTY), ""},
        {"PLANT", "601", "300", "Refresh Time (seconds): Please enter an integer between 0 and 600.", "PLANT"},
        {"PLANT", "55", "1024", "Failure Detect Time (seconds): Please enter an integer between 0 and 1023.", "PLANT"},
        {"OTHER", "55", "300", dlgstr::text(dlgstr::PROJECT_NAME_TAKEN), "PLANT"},
        {"TAKEN FOLDER", "55", "300", dlgstr::text(dlgstr::PROJECT_FOLDER_TAKEN), "PLANT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::messages().clear();
        CEditProjectDlg dlg(*Current());
        ASSERT_TRUE(dlg.OnInitDialog());
        Control<QLineEdit>(&dlg, 1000)->setText(c.name);
        Control<QLineEdit>(&dlg, 1035)->setText(c.refresh);
        Control<QLineEdit>(&dlg, 1034)->setText(c.failure);
        dlg.OnOK();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1000)->text(), c.nameAfter);
        // A refusal must leave both the open project and its catalogue entry as they were.
        EXPECT_EQ(Current()->GetName(), "PLANT");
        EXPECT_EQ(CatalogueFolder("PLANT"), m_dir.file("PLANT"));
    }
}

TEST_F(ProjectDialogsTest, EditProjectRenamesTheProjectAndItsFolder)
{
    CEditProjectDlg dlg(*Current());
    ASSERT_TRUE(dlg.OnInitDialog());
    Control<QLineEdit>(&dlg, 1000)->setText("PLANT 2");
    Control<QLineEdit>(&dlg, 1035)->setText("120");
    Control<QComboBox>(&dlg, 1003)->setCurrentIndex(1);
    Control<QComboBox>(&dlg, 1042)->setCurrentIndex(1);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(Current()->GetName(), "PLANT 2");
    EXPECT_EQ(Current()->GetRefreshTime(), 120);
    EXPECT_EQ(Current()->GetEngineeringUnits(), 1);
    EXPECT_EQ(Current()->GetLineFrequency(), 1);
    // The database moved along with the folder, and the old folder must be gone, so this is a move
    // and not a copy.
    EXPECT_TRUE(QFile::exists(m_dir.file("PLANT 2/project.mdb")));
    EXPECT_FALSE(QDir(m_dir.file("PLANT")).exists());
    EXPECT_EQ(CatalogueFolder("PLANT 2"), m_dir.file("PLANT 2"));
    // Read through the database after the rename, which shows that the project is still usable
    // from its new folder.
    EXPECT_EQ(Value("SELECT \"Refresh_Time\" FROM \"Projects\"").toInt(), 120);
    EXPECT_EQ(Title(), "Lumetra 05.01.00.00 - PLANT 2");
}

TEST_F(ProjectDialogsTest, DeleteProjectDeletesTheOpenProjectAndAnother)
{
    CProject* open = Current();
    ASSERT_TRUE(open->Close());
    auto* other = new CProject(&Workspace());
    other->SetName("ANOTHER");
    ASSERT_TRUE(Workspace().CreateProject(other, m_dir.file("ANOTHER")));
    ASSERT_TRUE(Current()->Close());
    auto* kept = new CProject(&Workspace());
    kept->SetName("KEPT");
    ASSERT_TRUE(Workspace().CreateProject(kept, m_dir.file("KEPT")));
    ASSERT_TRUE(Current()->Close());
    // PLANT is opened again, so that the deletion covers the open project as well as a closed one.
    ASSERT_NE(OpenProject("PLANT"), nullptr);
    m_app->MainFrame()->ShowProjectMenu();

    CDeleteProjectDlg dlg(Workspace());
    dlg.OnInitDialog();
    auto* list = Control<QListWidget>(&dlg, 1000);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "ANOTHER");
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(Control<QPushButton>(&dlg, 1)->isEnabled());
    // The list is ANOTHER, KEPT, PLANT. Selecting the third leaves the preselected first one
    // selected, so two projects are deleted and KEPT stays between them.
    list->item(2)->setSelected(true); // PLANT, the open one

    // One answer is enough, since a single warning covers the whole selection.
    testsupport::messages().answer(platform::IDYES);
    dlg.OnDelete();
    EXPECT_EQ(testsupport::messages().texts(), QStringList{dlgstr::text(dlgstr::DELETE_PROJECT_WARNING)});
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(m_app->MainFrame()->WorkingMode(), CMainFrame::Mode::NoProject);
    EXPECT_EQ(Title(), "Lumetra 05.01.00.00");
    QStringList projects;
    Workspace().GetListOfProjects(projects);
    EXPECT_EQ(projects, QStringList{"KEPT"});
    EXPECT_FALSE(QDir(m_dir.file("PLANT")).exists());
    EXPECT_FALSE(QDir(m_dir.file("ANOTHER")).exists());
    // The dialog refreshes its own list after the deletion, without a second OnInitDialog.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "KEPT");
}

TEST_F(ProjectDialogsTest, DeleteProjectRefusals)
{
    CDeleteProjectDlg dlg(Workspace());
    dlg.OnInitDialog();
    auto* list = Control<QListWidget>(&dlg, 1000);
    ASSERT_EQ(list->count(), 1);

    list->clearSelection();
    EXPECT_FALSE(Control<QPushButton>(&dlg, 1)->isEnabled());
    // The button is disabled, but OnDelete is called directly, so its own check of the selection
    // is what answers here.
    dlg.OnDelete();
    EXPECT_EQ(testsupport::messages().texts(), QStringList{dlgstr::text(dlgstr::NO_PROJECT_SELECTED)});

    testsupport::messages().clear();
    list->item(0)->setSelected(true);
    testsupport::messages().answer(platform::IDNO);
    dlg.OnDelete();
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_NE(Current(), nullptr);

    testsupport::messages().clear();
    // An empty list has no selection either, yet it gets its own message, so OnDelete has to look
    // for an empty list before it looks at the selection.
    list->clear();
    dlg.OnDelete();
    EXPECT_EQ(testsupport::messages().texts(), QStringList{dlgstr::text(dlgstr::NO_PROJECTS_TO_DELETE)});
}
