/*
 * Checks the layer that opens, traces, edits and closes SQLite files, mostly through a fixture
 * that gives each test its own open copy of the project template. OpenFile examines a file and may
 * refuse it. CloseConnection just lets go of it, while Close also stamps the project, compacts the
 * file and leaves a note in the run-time folder that it is sound. Tests that change the file from
 * outside therefore drop the connection first. The settings, trace files, run-time folder and
 * global database pointers belong to the process or the user, not to one test.
 */
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CRecordSet.h"
#include "DatabaseUtility.h"
#include "Paths.h"
#include "Settings.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

class ProjectFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = testsupport::copyProjectTemplate(dir.path());
        ASSERT_FALSE(path.isEmpty()) << "the build did not make Database/project.mdb";
        // Open_Database takes the name of a data source, not a path, so the path has to be
        // recorded under that name first.
        db.UpdateProjDbNameInRegistry(path);
        ASSERT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    }

    // Declared before db, so that db is destroyed first, while the folder object that holds its
    // file still exists.
    testsupport::TempDir dir;
    QString path;
    CCorvexProjectDatabase db;
};

TEST(ModifiedDate, FormatsWithoutPadding)
{
    // Month, day, year, then the hour up to 23, none of them padded: five past nine on 7 March
    // 2005 is 3/7/2005 9:5. Modified_Date in Projects is stored in this form.
    struct Case {
        QDateTime time;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(2005, 3, 7), QTime(9, 5)), "3/7/2005 9:5"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59)), "12/31/2026 23:59"},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), "1/1/2000 0:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatModifiedDate(c.time), QString(c.text));
}

TEST(IsValueInList, StopsAtFirstNegativeAndNeverMatchesNegativeKey)
{
    // The key comes first, then the values up to the first negative number. In the last call 5
    // stands after the -1 and is not seen. A key of -1 does not match the end mark, while 0 is a
    // value like any other.
    EXPECT_EQ(IsValueInList(8, 7, 8, -1), 1);
    EXPECT_EQ(IsValueInList(9, 7, 8, -1), 0);
    EXPECT_EQ(IsValueInList(-1, -1), 0);
    EXPECT_EQ(IsValueInList(0, 0, -1), 1);
    EXPECT_EQ(IsValueInList(5, 7, -1, 5, -1), 0);
}

TEST(DatabaseTrace, WritesTextVerbatimAndRestartsEvery2000Calls)
{
    QString log = platform::logFilePath("database.log");
    QFile::remove(log);
    // The percent signs must reach the file as they are: the traced text is not a format string.
    WriteDatabaseTrace("value %d %s 100%");
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("value %d %s 100%\n"));
    file.close();
    // Run the counter up to its next restart; the restarting call leaves a file of its own line only.
    int lines = 1;
    // Calls made earlier in the process have moved the counter on by an unknown amount, but 4000
    // more are sure to cross a restart. It is recognised by the file's size: the restarting call
    // leaves just its own line, for i = 1234 that is 5 + 4 + 1 = 10 bytes.
    for (int i = 0; i < 4000; ++i) {
        WriteDatabaseTrace(QString("line %1").arg(i));
        ++lines;
        QFileInfo info(log);
        if (info.size() == QByteArray("line ").size() + QString::number(i).size() + 1 && i > 0) {
            lines = 1;
            break;
        }
    }
    EXPECT_EQ(lines, 1);
}

TEST(DatabaseTrace, AlternateFileNameMustBePlain)
{
    // A name with a path separator is refused, and the name accepted before stays in force. The 1
    // passed to WriteDatabaseTrace below sends the line to that alternate file.
    EXPECT_EQ(SetAlternateTraceFileName("restore.log"), 1);
    EXPECT_EQ(SetAlternateTraceFileName("../etc/passwd"), 0);
    EXPECT_EQ(SetAlternateTraceFileName("a/b.log"), 0);
    EXPECT_EQ(AlternateTraceFileName(), QString("restore.log"));
    WriteDatabaseTrace("repair line", 1);
    EXPECT_TRUE(QFile::exists(platform::logFilePath("restore.log")));
}

TEST(Globals, EachConstructorRepointsItsGlobal)
{
    // Each new object takes the pointer over from the one before, so the order of construction
    // decides which database is reached through the global.
    CCorvexProjectDatabase first;
    EXPECT_EQ(m_pDLLProjDbsPtr, &first);
    {
        CCorvexProjectDatabase second;
        EXPECT_EQ(m_pDLLProjDbsPtr, &second);
    }
    CCorvexGenericDatabase catalogue;
    EXPECT_EQ(m_pDLLGenDbsPtr, &catalogue);
}

TEST(Open, MissingFileIsAnErrorAndCreatesNothing)
{
    testsupport::TempDir dir;
    CCorvexProjectDatabase db;
    QString missing = dir.file("project.mdb");
    db.UpdateProjDbNameInRegistry(missing);
    // By default SQLite creates a missing file when it opens one, which would turn a wrong path
    // into an empty project. The open must fail instead and leave no file behind.
    EXPECT_THROW(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), CDBException);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(db.IsOpen(), 0);
}

TEST(Open, ForeignFileIsRefusedWithClearText)
{
    testsupport::TempDir dir;
    QFile junk(dir.file("project.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // These bytes lack the header that SQLite expects at the start of a file. The refusal has to
    // carry a text of our own for the user, and the object must not count as open afterwards.
    junk.write(QByteArray(4096, '\x01'));
    junk.close();
    CCorvexProjectDatabase db;
    try {
        db.OpenFile(dir.file("project.mdb"));
        FAIL() << "opened a file that is not a database";
    } catch (const CDBException& e) {
        EXPECT_TRUE(e.m_strError.contains("not a database that this program can open")) << e.m_strError.toStdString();
    }
    EXPECT_EQ(db.IsOpen(), 0);
}

TEST_F(ProjectFile, DataSourceOpensThePathGivenNotWhatTheSettingNamesLater)
{
    EXPECT_EQ(platform::readSetting("Software\\ODBC\\ODBC.INI\\PROJECT", "DBQ", {}, platform::Hive::LocalMachine)
                  .toString(),
              path);
    // Someone repoints the setting; this object still opens its own file.
    platform::writeSetting("Software\\ODBC\\ODBC.INI\\PROJECT", "DBQ", dir.file("other.mdb"),
                           platform::Hive::LocalMachine);
    db.CloseConnection();
    EXPECT_EQ(db.Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);
    EXPECT_EQ(QFileInfo(db.GetDatabaseName()).fileName(), QString("project.mdb"));
}

TEST_F(ProjectFile, CloseStampsProjectsWithFileTimeAndCompactsIntact)
{
    db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\") VALUES (?)", {"Site's project"});
    // Bulk rows, then delete most so that compaction has something to give back.
    CTransaction tx(db);
    for (int i = 0; i < 2000; ++i)
        db.ExecuteSQL("INSERT INTO \"Config_NV\" (\"NVName\", \"NVValue\") VALUES (?, ?)",
                      {QString("nci%1").arg(i), QString(64, 'a')});
    tx.Commit();
    // SQLite keeps the pages of deleted rows in the file as free pages, so the file stays large
    // until it is compacted.
    db.ExecuteSQL("DELETE FROM \"Config_NV\" WHERE \"ID\" > 10");
    QDateTime modified(QDate(2005, 3, 7), QTime(9, 5));
    // CloseConnection neither stamps nor compacts, so the time set and the size taken below are
    // what the later Close starts from.
    db.CloseConnection();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    qint64 before = QFileInfo(path).size();
    db.OpenFile(path);
    db.Close();
    EXPECT_EQ(db.IsOpen(), 0);
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({"*.compacting*"}), QStringList());

    CCorvexProjectDatabase reopened;
    reopened.OpenFile(path);
    // The stamp is the file's own time from before it was opened again, not the time of closing.
    // Compaction puts a fresh file in place, so that time has to be read before it.
    EXPECT_EQ(reopened.Scalar("SELECT \"Modified_Date\" FROM \"Projects\"").toString(), QString("3/7/2005 9:5"));
    EXPECT_EQ(reopened.Scalar("SELECT \"Project_Name\" FROM \"Projects\"").toString(), QString("Site's project"));
    EXPECT_EQ(reopened.Scalar("SELECT count(*) FROM \"Config_NV\"").toInt(), 10);
    reopened.CloseConnection();
}

TEST_F(ProjectFile, CompactionIsRefusedWhileTheFileIsOpen)
{
    // Source and target are the same path, so the file itself would be replaced; a connection
    // still open on it makes the call answer 0.
    EXPECT_EQ(CompactDatabaseFile(path, path, QString()), 0);
    db.CloseConnection();
    EXPECT_EQ(CompactDatabaseFile(path, path, QString()), 1);
    EXPECT_EQ(CompactDatabaseFile(dir.file("missing.mdb"), {}, {}), 0);
}

TEST_F(ProjectFile, AFileIsKnownSoundFromItsCompactionUntilAnythingChangesIt)
{
    db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\") VALUES ('Plant')");
    EXPECT_FALSE(IsKnownSoundDatabaseFile(path));
    db.Close();
    EXPECT_TRUE(IsKnownSoundDatabaseFile(path));
    QByteArray bytes;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // Each of these changes the file: it is checked again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"opened and written", [&] {
             db.OpenFile(path);
             db.ExecuteSQL("UPDATE \"Projects\" SET \"Refresh_Time\" = 9");
             db.CloseConnection();
         }},
        // At once and at the same size: the file's times may not have moved on yet.
        {"its middle garbled", [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(bytes.size() / 2);
             file.write(QByteArray(64, '\x5A'));
         }},
        {"a copy put in its place", [&] {
             // The same bytes under the same path, yet another file: the note stands for one
             // particular file, not for its content.
             ASSERT_TRUE(QFile::copy(path, path + ".copy"));
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(path + ".copy", path));
         }},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        if (!QFile::exists(path)) {
            ASSERT_TRUE(QFile::copy(dir.file("kept.mdb"), path));
        }
        // Notes the file as it now stands, with the garbled middle from the third round on, so
        // that each change starts from a file that counts as known sound.
        RememberSoundDatabaseFile(path);
        ASSERT_TRUE(IsKnownSoundDatabaseFile(path));
        QFile::remove(dir.file("kept.mdb"));
        ASSERT_TRUE(QFile::copy(path, dir.file("kept.mdb")));
        change();
        EXPECT_FALSE(IsKnownSoundDatabaseFile(path));
    }
}

// A project or a backup from someone else may carry code of its own: a trigger that runs with our
// changes, a view that runs with our reads. Such a file is refused before anything reads it.
TEST_F(ProjectFile, AFileWithTriggersOrViewsIsRefusedWithAClearMessage)
{
    db.CloseConnection();
    const QString pristine = dir.file("pristine.mdb");
    ASSERT_TRUE(QFile::copy(path, pristine));
    struct Case {
        const char* statement;
        const char* named;
    };
    const Case cases[] = {
        {"CREATE TRIGGER \"wipe\" AFTER INSERT ON \"Controllers\" BEGIN DELETE FROM \"Networks\"; END",
         "trigger \"wipe\""},
        {"CREATE VIEW \"Networks_view\" AS SELECT * FROM \"Networks\"", "view \"Networks_view\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "someone else");
            other.setDatabaseName(path);
            ASSERT_TRUE(other.open());
            QSqlQuery query(other);
            ASSERT_TRUE(query.exec(c.statement)) << query.lastError().text().toStdString();
            other.close();
        }
        // Qt wants no query or connection object left when a connection is removed by name, which
        // is why the block above ends first.
        QSqlDatabase::removeDatabase("someone else");
        try {
            db.OpenFile(path);
            // ADD_FAILURE goes on to the next case where FAIL would end the test, so the file has
            // to be closed again here.
            ADD_FAILURE() << "opened";
            db.CloseConnection();
        } catch (const CDBException& e) {
            EXPECT_TRUE(e.m_strError.contains("is not opened: it holds " + QString(c.named))) << e.m_strError.toStdString();
        }
        EXPECT_FALSE(db.IsOpen());
    }
}

// With the engine's defensive mode a statement, ours or one slipped into a file's data, cannot rewrite
// the schema under the engine's feet (the way to a file that is corrupt on purpose).
TEST_F(ProjectFile, AnOpenedFilesSchemaCannotBeWrittenAsData)
{
    db.ExecuteSQL("PRAGMA writable_schema = ON");
    EXPECT_THROW(db.ExecuteSQL("UPDATE sqlite_master SET \"sql\" = 'CREATE TABLE \"Networks\" (x)' "
                               "WHERE \"name\" = 'Networks'"),
                 CDBException);
    db.CloseConnection();
    CCorvexProjectDatabase reopened;
    reopened.OpenFile(path);
    EXPECT_NO_THROW(reopened.Scalar("SELECT count(*) FROM \"Networks\""));
    reopened.CloseConnection();
}

// Closing compacts the file into a fresh one that takes its place: the place, its mode, owner and
// group are the user's choice and stay as they were.
TEST_F(ProjectFile, CompactionKeepsTheFilesModeOwnerAndLink)
{
    db.CloseConnection();
    const QString elsewhere = dir.file("kept/project.mdb");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString file; // the file whose mode and owner must stay
        mode_t mode;
    };
    const Case cases[] = {
        {"private to its owner", [&] { ::chmod(QFile::encodeName(path).constData(), 0600); }, path, 0600},
        {"shared with a group, of another owner", [&] {
             ::chmod(QFile::encodeName(path).constData(), 0660);
             // Giving a file to another owner takes root rights. An ASSERT inside a lambda leaves
             // only the lambda, not the test.
             ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
         },
         path, 0660},
        {"reached through a link", [&] {
             // The file moves away and a link takes its place. Compaction has to put the fresh
             // file where the link points: replacing the path itself would leave a plain file here
             // and the old data over there.
             ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
             ASSERT_TRUE(QFile::rename(path, elsewhere));
             ASSERT_TRUE(QFile::link(elsewhere, path));
             ::chmod(QFile::encodeName(elsewhere).constData(), 0640);
         },
         elsewhere, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(c.file).constData(), &before), 0);
        db.OpenFile(path);
        db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\") VALUES (?)", {QString(c.what)});
        db.Close();
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(c.file).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        // A new inode number proves that the file was replaced; otherwise mode and owner would
        // have stayed simply because nothing happened.
        EXPECT_NE(after.st_ino, before.st_ino) << "compacted into a fresh file";
        EXPECT_EQ(QFileInfo(path).isSymLink(), c.file != path);
        CCorvexProjectDatabase reopened;
        reopened.OpenFile(path);
        EXPECT_EQ(reopened.Scalar("SELECT count(*) FROM \"Projects\" WHERE \"Project_Name\" = ?", {QString(c.what)}).toInt(), 1);
        reopened.CloseConnection();
    }
}

// Without a private run-time folder of the session, ours is "Lumetra-<uid>" in the shared temporary
// folder, where another local user may get first. A note planted there would pass a file the
// program never compacted as sound, and its page check would be skipped.
TEST_F(ProjectFile, ARunTimeFolderPlantedByAnotherUserIsNeverUsed)
{
    db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\") VALUES ('Plant')");
    db.Close();
    // The note as another user who can read the file would write it.
    const QString scratch = dir.file("scratch");
    // Puts the note in a known folder, from which it is copied into each planted one.
    platform::setRuntimeDirectory(scratch);
    RememberSoundDatabaseFile(path);
    const QStringList notes = QDir(scratch).entryList({"sound-*"});
    ASSERT_EQ(notes.size(), 1);

    testsupport::ScopedEnvironment environment;
    const QString shared = dir.file("shared-tmp");
    ASSERT_TRUE(QDir().mkpath(shared));
    // Without the session's folder the search turns to the shared temporary folder, which is one
    // of the test's own here.
    environment.set("XDG_RUNTIME_DIR", {});
    environment.set("TMPDIR", shared);
    const QString wanted = shared + QStringLiteral("/Lumetra-%1").arg(getuid());
    const QString elsewhere = dir.file("elsewhere");
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a link to a folder of the other user's", [&] { ASSERT_TRUE(QFile::link(elsewhere, wanted)); }},
        {"a folder of the other user's", [&] {
             ASSERT_TRUE(QFile::rename(elsewhere, wanted));
             ASSERT_EQ(::chown(QFile::encodeName(wanted).constData(), 65534, 65534), 0);
         }},
        {"a folder of ours that anyone may write", [&] {
             ASSERT_TRUE(QFile::rename(elsewhere, wanted));
             ASSERT_EQ(::chmod(QFile::encodeName(wanted).constData(), 0777), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A link has to go first: after that, removeRecursively meets a real folder or nothing,
        // and not the folder behind a link.
        QFile::remove(wanted);
        QDir(wanted).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        // Each planted folder holds a valid note, so a program that used the folder would take the
        // file as known sound and fail the check below.
        ASSERT_TRUE(QFile::copy(scratch + '/' + notes[0], elsewhere + '/' + notes[0]));
        ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
        c.plant();
        // An empty path drops the folder set by hand, so that the next question picks one afresh
        // from the environment.
        platform::setRuntimeDirectory({});

        EXPECT_FALSE(IsKnownSoundDatabaseFile(path));
        const QString chosen = platform::runtimeDirectory();
        // One stable folder of the user's under the home folder: every process of the user meets the
        // same locks, and none leaves a folder of its own behind.
        EXPECT_EQ(chosen, qEnvironmentVariable("XDG_STATE_HOME") + "/Lumetra/run");
        EXPECT_TRUE(QDir(shared).entryList({"Lumetra-*"}, QDir::AllEntries | QDir::System).size() <= 1)
            << QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
        struct stat info {};
        // lstat looks at the entry itself; stat would follow a link and report the folder behind
        // it.
        ASSERT_EQ(::lstat(QFile::encodeName(chosen).constData(), &info), 0) << chosen.toStdString();
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, getuid());
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        QDir(elsewhere).removeRecursively();
        QDir(chosen).removeRecursively();
    }
    QFile::remove(wanted);
    QDir(wanted).removeRecursively();
}

// Without a run-time folder of the user's alone no note is kept, in the working folder or anywhere:
// every file is checked again.
TEST_F(ProjectFile, WithoutARunTimeFolderNoFileIsKnownSound)
{
    db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\") VALUES ('Plant')");
    db.Close();
    testsupport::WithoutRunTimeFolder withoutFolder;
    // Having nowhere to write the note is no error: the call returns, and the price is only
    // another check of the file.
    RememberSoundDatabaseFile(path);
    EXPECT_FALSE(IsKnownSoundDatabaseFile(path));
    EXPECT_EQ(withoutFolder.workingFolderEntries(), QStringList());
}

TEST_F(ProjectFile, UpdateThatChangesNothingIsReportedAsNotDone)
{
    CRecordSet set(db, "Networks");
    set.AddNew();
    set.SetValue("Network_ID", 3);
    set.SetValue("Network_Name", "North");
    ASSERT_TRUE(set.Update());

    set.SetFilter("\"Network_ID\" = 3");
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    set.Edit();
    set.SetValue("Network_Name", "North");
    // Both columns get the value they already hold. Update then answers false without an
    // exception, so a caller must not take false to mean a database error.
    set.SetValue("Network_ID", 3);
    EXPECT_FALSE(set.Update()) << "an edit that changes no column did something";

    set.Edit();
    set.SetValue("Network_Name", "NORTH");  // a change of case is a change
    EXPECT_TRUE(set.Update());
    EXPECT_EQ(set.Text("Network_Name"), QString("NORTH"));
    // Unset columns read back as their defaults.
    EXPECT_EQ(set.Int("No_Of_Subnets"), 0);
    EXPECT_EQ(set.Text("Telephone_No"), QString());
}

TEST_F(ProjectFile, RecordSetBindsTextAndKeepsOrderOfAddition)
{
    // This order is neither alphabetical nor its reverse, so reading it back shows the order of
    // addition.
    for (const char* name : {"b", "O'Neil", "a"}) {
        CRecordSet set(db, "Subnets");
        set.AddNew();
        set.SetValue("Subnet_Name", name);
        set.SetValue("Network_ID", 1);
        ASSERT_TRUE(set.Update());
    }
    CRecordSet set(db, "Subnets");
    set.SetFilter("\"Subnet_Name\" = ?", {"o'neil"});
    set.Open();
    ASSERT_EQ(set.GetRecordCount(), 1);  // text compares without regard to case
    set.SetFilter("\"Network_ID\" = 1");
    set.Open();
    QStringList names;
    for (; !set.IsEOF(); set.MoveNext())
        names << set.Text("Subnet_Name");
    EXPECT_EQ(names, QStringList({"b", "O'Neil", "a"}));
    set.MoveFirst();
    set.Delete();
    // After Delete the set already stands on the row that followed, so a loop that deletes must
    // not call MoveNext for that row as well.
    EXPECT_EQ(set.Text("Subnet_Name"), QString("O'Neil"));
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM \"Subnets\"").toInt(), 2);
}

TEST_F(ProjectFile, NestedTransactionRollsBackOnlyItsOwnPart)
{
    ASSERT_EQ(db.BeginTransaction(), 1);
    db.ExecuteSQL("INSERT INTO \"Router\" (\"Router_Name\") VALUES ('outer')");
    ASSERT_EQ(db.BeginTransaction(), 1);
    db.ExecuteSQL("INSERT INTO \"Router\" (\"Router_Name\") VALUES ('inner')");
    // Undoes 'inner' alone: the outer transaction goes on, keeps its row and can hold another
    // inner one. Each BeginTransaction needs its own commit or roll-back, hence the two commits in
    // a row below.
    ASSERT_EQ(db.Rollback_Transaction(), 1);
    ASSERT_EQ(db.BeginTransaction(), 1);
    db.ExecuteSQL("INSERT INTO \"Router\" (\"Router_Name\") VALUES ('kept')");
    ASSERT_EQ(db.CommitTransaction(), 1);
    ASSERT_EQ(db.CommitTransaction(), 1);
    EXPECT_EQ(db.CommitTransaction(), 0) << "commit without a transaction";
    auto q = db.Query("SELECT \"Router_Name\" FROM \"Router\" ORDER BY \"ID\"");
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    EXPECT_EQ(names, QStringList({"outer", "kept"}));

    {
        // Left without Commit, the guard rolls back when its scope ends, so an early return or an
        // exception leaves no half-done work.
        CTransaction tx(db);
        db.ExecuteSQL("INSERT INTO \"Router\" (\"Router_Name\") VALUES ('abandoned')");
    }
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM \"Router\"").toInt(), 2);
}

TEST_F(ProjectFile, DatabaseErrorTextReachesTheMessageHandler)
{
    try {
        db.ExecuteSQL("INSERT INTO \"NoSuchTable\" (\"x\") VALUES (1)");
        FAIL();
    } catch (const CDBException& e) {
        // Passes the exception on to the message handler. The engine's own words, "no such table",
        // have to survive the way, as they tell what went wrong.
        ReportDatabaseError(e);
    }
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(testsupport::messages().lastText().contains("no such table")) << testsupport::messages().lastText().toStdString();
}

} // namespace
