// Project objects: creating, opening, editing, renaming and deleting projects with their files, rows
// and notices.
#include "ModelTestSupport.h"
#include "strings.h"

#include <QDir>
#include <QFileInfo>

using ProjectObjectTest = ModelTest;

TEST_F(ProjectObjectTest, CreatedProjectHasItsFilesRowsAndNotices)
{
    CProject* project = Create("Plant A", 30);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Current(), project);
    // The global database pointer has to follow the current project.
    EXPECT_EQ(m_pDLLProjDbsPtr, project->ProjectDatabase());
    EXPECT_TRUE(QFile::exists(m_dir.file("Plant A/project.mdb")));

    QString name = "Plant A";
    EXPECT_EQ(Catalogue()->Get_path_from_project_name(name), m_dir.file("Plant A"));
    EXPECT_EQ(Value("SELECT \"Project_Name\" FROM \"Projects\"").toString(), "Plant A");
    EXPECT_EQ(Value("SELECT \"Refresh_Time\" FROM \"Projects\"").toInt(), 30);
    // The call passes only a name and a refresh time, so 300 is a default and not a value from
    // this test.
    EXPECT_EQ(Value("SELECT \"Failure_Detect_Time\" FROM \"Projects\"").toInt(), 300);
    EXPECT_EQ(Value("SELECT \"Version\" FROM \"Projects\"").toString(), "05.01.00.00");
    EXPECT_EQ(Value("SELECT \"Created_Version\" FROM \"Projects\"").toString(), "05.01.00.00");
    EXPECT_EQ(Value("SELECT \"Application_ID\" FROM \"Projects\"").toString(), "Lumetra 05.01.00.00");
    // Day, month, hour and minute are written without leading zeros. A fixed text can match only
    // while the test clock stands still.
    EXPECT_EQ(Value("SELECT \"Created_Date\" FROM \"Projects\"").toString(), "1/5/2026 9:0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Projects\"").toInt(), 1);

    // The whole list is compared, so the order counts, added before opened, and so does the
    // absence of further notices.
    EXPECT_EQ(m_notices.notices, (QStringList{"project added Plant A", "project opened Plant A"}));
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(ProjectObjectTest, CreatingInAnExistingFolderFailsSilently)
{
    // The folder is there but holds no project. Creating must refuse it rather than move into a
    // folder with foreign content.
    ASSERT_TRUE(QDir().mkpath(m_dir.file("Existing")));
    EXPECT_EQ(Create("Existing"), nullptr);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(testsupport::messages().count(), 0);
    // The failed attempt must not leave an entry in the list of projects either.
    QStringList projects;
    Workspace().GetListOfProjects(projects);
    EXPECT_FALSE(projects.contains("Existing"));
}

TEST_F(ProjectObjectTest, ReopenedProjectReadsItsSettingsAndClearsReadOnly)
{
    ASSERT_NE(Create("Plant B", 42), nullptr);
    ASSERT_EQ(Current()->Close(), 1);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(m_notices.Has("project closed Plant B"));
    const QString file = m_dir.file("Plant B/project.mdb");
    // Takes the write permission away from the closed file. Opening has to give it back, which the
    // last line of the test looks at.
    QFile::setPermissions(file, QFileDevice::ReadOwner);

    CProject* project = OpenProject("Plant B");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Current(), project);
    EXPECT_EQ(project->GetName(), "Plant B");
    // The 42 can only come from the stored row, since the project was closed and opened again in
    // between.
    EXPECT_EQ(project->GetRefreshTime(), 42);
    EXPECT_EQ(project->GetFailureDetectTime(), 300);
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::WriteOwner);
}

TEST_F(ProjectObjectTest, OpeningWithoutAUsableDatabaseLeavesNoProjectOpen)
{
    EXPECT_EQ(OpenProject("Nowhere"), nullptr);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_PROJECT_DB_MISSING)});

    ASSERT_NE(Create("Broken"), nullptr);
    ASSERT_EQ(Current()->Close(), 1);
    // Overwrites a real project's file, so the project is still known and its file exists, but the
    // content is not a database. This goes past the missing file case above.
    QFile file(m_dir.file("Broken/project.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("this is not a database");
    file.close();
    // Drops the message of the first case, so the count below covers this opening alone.
    testsupport::messages().clear();
    EXPECT_EQ(OpenProject("Broken"), nullptr);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(testsupport::messages().count(), 1);
}

TEST_F(ProjectObjectTest, EditingSettingsInPlaceMovesNothing)
{
    ASSERT_NE(Create("Plant C"), nullptr);
    // A separate project object that only carries the new values; the edit is applied to the
    // current project.
    CProject edited(&Workspace());
    edited.SetName("Plant C");
    int refresh = 90;
    edited.SetRefreshTime(&refresh);
    // The target folder differs from the present one in letter case only. With the name unchanged
    // the folder must stay where it is, under its old spelling.
    EXPECT_EQ(Current()->EditSettings(edited, "Plant C", m_dir.file("PLANT C")), 1);
    EXPECT_EQ(Value("SELECT \"Refresh_Time\" FROM \"Projects\"").toInt(), 90);
    EXPECT_TRUE(QFile::exists(m_dir.file("Plant C/project.mdb")));
    EXPECT_TRUE(Current()->ProjectDatabase()->IsOpen());
}

TEST_F(ProjectObjectTest, RenamingMovesTheFolderAndTheCatalogueFollows)
{
    ASSERT_NE(Create("Plant D"), nullptr);
    CProject edited(&Workspace());
    edited.SetName("Plant E");
    // Takes the new values, the old name and the full path of the new folder, and returns 1 on
    // success.
    EXPECT_EQ(Current()->EditSettings(edited, "Plant D", m_dir.file("Plant E")), 1);
    EXPECT_FALSE(QFile::exists(m_dir.file("Plant D")));
    EXPECT_TRUE(QFile::exists(m_dir.file("Plant E/project.mdb")));
    // The catalogue finds the new folder under the new name, and the project's own row carries
    // that name too.
    QString name = "Plant E";
    EXPECT_EQ(Catalogue()->Get_path_from_project_name(name), m_dir.file("Plant E"));
    EXPECT_EQ(Value("SELECT \"Project_Name\" FROM \"Projects\"").toString(), "Plant E");
    EXPECT_TRUE(m_notices.Has("project renamed Plant D Plant E"));
}

TEST_F(ProjectObjectTest, FailedFolderMoveReopensTheOldDatabase)
{
    ASSERT_NE(Create("Plant F"), nullptr);
    CProject edited(&Workspace());
    edited.SetName("Plant G");
    // The parent folders do not exist, so the move cannot succeed and the edit returns 0.
    EXPECT_EQ(Current()->EditSettings(edited, "Plant F", m_dir.file("missing/parent/Plant G")), 0);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_RENAME_DIRECTORY_FAILED)});
    EXPECT_TRUE(Current()->ProjectDatabase()->IsOpen());
    // The new name must not reach the row when the folder did not move, or name and folder would
    // disagree.
    EXPECT_EQ(Value("SELECT \"Project_Name\" FROM \"Projects\"").toString(), "Plant F");
}

TEST_F(ProjectObjectTest, DeletingRemovesOnlyTheProjectsOwnFiles)
{
    ASSERT_NE(Create("Gone"), nullptr);
    ASSERT_NE(Create("Kept"), nullptr); // closes nothing: Create replaces the current project
    // A file the project did not create, which must survive the deletion and keep its folder
    // alive.
    QFile extra(m_dir.file("Kept/notes.txt"));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.close();
    Current()->Close();

    Workspace().DeleteProjectFiles("Gone");
    Workspace().DeleteProjectFiles("Kept");
    // Gone held nothing but project files, so its folder goes as well. Kept loses its database but
    // keeps the folder with the note.
    EXPECT_FALSE(QFile::exists(m_dir.file("Gone")));
    EXPECT_TRUE(QFile::exists(m_dir.file("Kept/notes.txt")));
    EXPECT_FALSE(QFile::exists(m_dir.file("Kept/project.mdb")));
    QStringList projects;
    Workspace().GetListOfProjects(projects);
    EXPECT_FALSE(projects.contains("Gone"));
    EXPECT_FALSE(projects.contains("Kept"));
    // Both count as deleted, in the list and in the notices, even though one folder remains on
    // disk.
    EXPECT_TRUE(m_notices.Has("project deleted Gone"));
    EXPECT_TRUE(m_notices.Has("project deleted Kept"));
}
