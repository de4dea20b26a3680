// The restore of backups and project database files into a folder of projects: the round trip of a
// project the program made, the steps older releases call for, the name and its clash, removable
// volumes, and the failures that leave an existing project as it was and take back what was made.
#include "BackupTestSupport.h"
#include "CBinderDLL.h"
#include "CConfigImage.h"
#include "CController.h"
#include "CLogFile.h"
#include "ControllerModels.h"
#include "IsProjectDatabase.h"
#include "OlderProjects.h"
#include "QueryRows.h"
#include "RestoreChain.h"
#include "RestorePrompts.h"
#include "strings.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlQuery>

using backuptest::FixedDrive;
using backuptest::SimulatedDiskettes;
using backuptest::readAll;

namespace {

const QString kSeparator(51, '=');

// The two name questions answered as the test says, each question kept.
struct ScriptedPrompts : IRestorePrompts {
    int clashAnswer = 10;
    int nameAnswer = -1;
    QString newName;
    QStringList asked; // "clash <name>" / "name <name>"

    int NameClash(const QString& name, QString& answer, bool, bool&) override
    {
        asked << "clash " + name;
        answer = newName;
        return clashAnswer;
    }
    int ProjectName(const QString& name, QString& answer) override
    {
        asked << "name " + name;
        answer = newName;
        return nameAnswer;
    }
};

// Every row of every table of a database file, "table: row", the columns named left out.
QStringList everyRow(const QString& path, const QStringList& leftOut = {})
{
    CCorvexDatabase file;
    file.OpenFile(path, true);
    QStringList rows;
    for (const QString& table :
         testsupport::queryRows(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        QSqlQuery columns = file.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
        QStringList kept;
        while (columns.next()) {
            const QString column = columns.value(0).toString();
            if (!leftOut.contains(table + "." + column))
                kept << "\"" + column + "\"";
        }
        for (const QString& row : testsupport::queryRows(file, "SELECT " + kept.join(", ") + " FROM \"" + table +
                                                                   "\" ORDER BY rowid"))
            rows << table + ": " + row;
    }
    file.CloseConnection();
    return rows;
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class RestoreTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_root = m_dir.file("root");
        m_sets = m_dir.file("sets");
        QDir().mkpath(m_root);
        QDir().mkpath(m_sets);
        StartTrace();
    }
    void TearDown() override
    {
        SetTraceLog(nullptr);
        ModelTest::TearDown();
    }

    // The trace log afresh: what the restore writes to it, from now on.
    void StartTrace()
    {
        SetTraceLog(nullptr);
        m_trace = std::make_unique<CLogFile>(m_dir.file("Corvex.log"), QIODevice::WriteOnly | QIODevice::Truncate);
        SetTraceLog(m_trace.get());
    }
    // The texts of the trace log's lines, without their date and time.
    QStringList TraceTexts() const
    {
        QStringList texts;
        static const QRegularExpression stamp("^Date: \\S+ Time: \\S+ [ap]m ");
        for (const QString& line : QString::fromUtf8(readAll(m_dir.file("Corvex.log"))).split("\r\n", Qt::SkipEmptyParts))
            texts << QString(line).remove(stamp);
        return texts;
    }
    // The status texts of the chain's steps in the trace log, in order.
    QStringList ChainStatusTexts() const
    {
        QStringList texts;
        for (const QString& text : TraceTexts())
            if (text.endsWith("Please wait..."))
                texts << text.chopped(int(strlen("Please wait...")));
        return texts;
    }
    QStringList LogLines(const QString& name = "Plant1_Restore.log") const
    {
        return QString::fromUtf8(readAll(platform::logFilePath(name))).split("\r\n", Qt::SkipEmptyParts);
    }

    // A project made by the program in the test's folder (not the root), open.
    CProject* MakePlant(const QString& name = "Plant1", const QString& network = "North")
    {
        CProject* project = Create(name);
        if (!project)
            return nullptr;
        CNetwork* north = AddCurrentNetwork(network, 1193046, 3);
        CSubnet* floor = modeltest::AddSubnet(*north, 2, "FLOOR 1");
        modeltest::AddController(*floor, "FCU_1", ctype::FCU);
        modeltest::AddController(*floor, "HMR_1", ctype::VN36A);
        modeltest::AddController(*floor, "VAV_1", ctype::VAVII);
        Bind(*north, "VAV_1", "nvoSpaceTemp", "FCU_1", "nviSpaceTemp");
        Bind(*north, "FCU_1", "nvoSpaceTemp", "VAV_1", "nviSpaceTemp");
        return project;
    }
    void Bind(CNetwork& network, const QString& source, const QString& sourceNV, const QString& target,
              const QString& targetNV)
    {
        CBinderDLL binder(short(network.GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls(source, target, sourceNV, targetNV, 0);
        EXPECT_EQ(binder.AddaboundNV(), 1) << source.toStdString() << " " << target.toStdString();
    }
    // Backs the open project up into the sets folder; the set's data file.
    QString BackUp(const QString& file = "Plant1.ntb")
    {
        FixedDrive fixed;
        QString path = m_sets + "/" + file;
        EXPECT_EQ(Current()->Backup(path), 1);
        return path;
    }
    // Closes the open project and deletes it, files and catalogue rows.
    void DeleteProject(const QString& name)
    {
        if (Current())
            Current()->Close();
        Workspace().DeleteProjectFiles(name);
    }
    // A project database file as an older release left it: made by the program in a scratch folder,
    // changed by the statements, copied to path.
    void MakeOlderFile(const QString& path, const QStringList& statements)
    {
        CProject* project = Create("Scratch");
        ASSERT_NE(project, nullptr);
        for (const QString& statement : statements)
            project->ProjectDatabase()->ExecuteSQL(statement);
        const QString file = project->ProjectDatabase()->GetDatabaseName();
        project->ProjectDatabase()->CloseConnection();
        ASSERT_TRUE(QFile::copy(file, path));
        DeleteProject("Scratch");
    }
    // The restore as the commands start it: a fresh project made the current one. failure gets what
    // the restore tells of a failure.
    int Restore(const QString& source, int silent = 1, const QString& log = "Plant1_Restore.log",
                QString* failure = nullptr)
    {
        if (Current())
            Current()->Close();
        auto* project = new CProject(&Workspace());
        Workspace().SetCurrentProject(project);
        QString path = source;
        const int result = project->Restore(path, m_root, log, silent);
        if (failure)
            *failure = project->RestoreFailure();
        if (!result)
            Workspace().DeleteCurrentProject();
        return result;
    }
    // The statements run on a database file (a set's data file) as whoever made it could run them.
    static void Change(const QString& file, const QStringList& statements)
    {
        CCorvexDatabase db;
        db.OpenFile(file);
        for (const QString& statement : statements)
            db.ExecuteSQL(statement);
        db.CloseConnection();
    }
    QStringList CatalogueNetworks(const QString& project)
    {
        QStringList names;
        Catalogue()->Get_Networks_in_Project(project, names);
        return names;
    }
    QString Location(QString project) { return Catalogue()->Get_path_from_project_name(project); }
    // The VAV II of the open project's current network names a sensor type of the shipped flow-sensor
    // database; without its pressures it cannot take that type's table.
    void NameSensorType(const QString& controller, bool withPressures = true)
    {
        ControllerData record;
        ASSERT_EQ(Current()->ProjectDatabase()->GetControllerDetailsFromName(Current()->CurrentNetwork()->GetNetworkID(),
                                                                            controller, record),
                  1);
        pluginkit::CConfigImage misc = pluginkit::CConfigImage::FV(record, "Vav2Miscellaneous");
        misc.SetText("FlowPickupName", "Ring Pickup 4-8 in");
        ASSERT_TRUE(misc.Store()) << misc.Error().toStdString();
        if (!withPressures)
            Current()->ProjectDatabase()->ExecuteSQL(
                "DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Vav2MiscVolts' AND "
                "\"Controller_ID\" = ?",
                {int(record.Controller_ID)});
    }
    // The shipped plug-ins from here on.
    static void UseShippedPlugins() { TestPlugins::UseInstallation(testsupport::binDirectory()); }

    std::unique_ptr<CLogFile> m_trace;
    QString m_root;
    QString m_sets;
    TestPlugins m_plugins{m_dir};
};

TEST_F(RestoreTest, AProjectBackedUpDeletedAndRestoredIsWhatItWas)
{
    // The VAV II's flow-sensor step runs its shipped module: a table of the box's own stays.
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    const QString set = BackUp();
    DeleteProject("Plant1");
    StartTrace();
    m_notices.notices.clear();

    ASSERT_EQ(Restore(set), 1) << testsupport::messages().texts().join('\n').toStdString();

    const QString restored = m_root + "/Plant1/project.mdb";
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), "Plant1");
    EXPECT_EQ(Current()->ProjectDatabase()->GetDatabaseName(), restored);
    EXPECT_TRUE(Current()->ProjectDatabase()->IsOpen());
    EXPECT_EQ(Current()->GetVersion(), "05.01.00.00");
    EXPECT_EQ(Location("Plant1"), m_root + "/Plant1");
    EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"North"});
    EXPECT_EQ(filesBelow(m_root), (QStringList{"Plant1", "Plant1/project.mdb"})) << "no staging file stays";
    EXPECT_EQ(m_notices.notices,
              (QStringList{"project added Plant1", "project networks added Plant1", "project opened Plant1"}));

    Current()->ProjectDatabase()->CloseConnection();
    EXPECT_EQ(everyRow(restored, {"Projects.Modified_Date", "Controllers.TimeBase"}),
              everyRow(set, {"Projects.Modified_Date", "Controllers.TimeBase"}));

    EXPECT_EQ(ChainStatusTexts(), (QStringList{"Updating Network Table design. ", "Updating Version information",
                                               "Upgrading database to the current version.",
                                               "Updating group table size.",
                                               "Checking the names of networks and controllers.",
                                               "Checking the length of file variable images.",
                                               "Checking RF configuration...",
                                               "Updating Flow Sensors database", "Checking for invalid bindings"}));
    EXPECT_EQ(TraceTexts().last(), "Restore Operation is completed");
    EXPECT_EQ(LogLines(), (QStringList{kSeparator, "Restoring project - Plant1 ", "Restore operation completed succesfully.",
                                       kSeparator, " "}));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

TEST_F(RestoreTest, ARestoredBoxOfANamedSensorTypeTakesTheSharedTableAndIsTold)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    NameSensorType("VAV_1");
    const QString set = BackUp();
    DeleteProject("Plant1");
    ASSERT_EQ(Restore(set), 1) << LogLines().join('\n').toStdString();
    EXPECT_TRUE(LogLines().contains(
        "Flow pickup table of 'VAV_1' has been updated. Please verify the same in the configuration"))
        << LogLines().join('\n').toStdString();
    Current()->OpenNetwork("North");
    ASSERT_NE(Current()->CurrentNetwork(), nullptr);
    ControllerData record;
    ASSERT_EQ(Current()->ProjectDatabase()->GetControllerDetailsFromName(Current()->CurrentNetwork()->GetNetworkID(),
                                                                        "VAV_1", record),
              1);
    EXPECT_FLOAT_EQ(pluginkit::CConfigImage::FV(record, "Vav2MiscVolts").Float("Volts2"), 0.01f) << "the shared table's";
}

TEST_F(RestoreTest, TheReleaseThatSavedTheFileChoosesTheSteps)
{
    const QStringList always{"Updating Network Table design. ", "Updating Version information",
                             "Upgrading database to the current version.", "Updating group table size.",
                             "Checking the names of networks and controllers.",
                             "Checking the length of file variable images."};
    const QString domainIndex = "Updating the domain index for KP2 and VN36C.";
    const QString fvCorrection = "Correcting the FV data in the project database.";
    const struct {
        const char* what;
        QStringList statements;
        QStringList expected; // after the six that always run; empty: only the checks below
    } cases[] = {
        {"4.6.9", olderprojects::WithVersion("04.06.09.00"),
         {"Checking RF configuration...", "Updating Flow Sensors database", "Updating Keypane configuration...",
          "Checking for valid controller IDs",
          "Checking for valid Schedule Assignment configuration and DLC Assignment Configuration in all VN36A devices",
          "Checking for valid Schedule Assignment configuration in all M5100 devices",
          "Checking the validity of Vireon36B schedule assignments...",
          "Creating Vireon36B schedule assignment bindings ...", "Updating the schedule bindings count",
          "Checking for invalid bindings"}},
        {"2.0.12", olderprojects::WithVersion("02.00.12.00"), {}},
        {"2.0.13", olderprojects::WithVersion("02.00.13.00"), {}},
        {"1.5 without a version", olderprojects::Release15(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = m_sets + "/Plant1.mdb";
        QFile::remove(file);
        QFile::remove(platform::logFilePath("Plant1_Restore.log"));
        MakeOlderFile(file, c.statements);
        StartTrace();
        ASSERT_EQ(Restore(file), 1) << LogLines().join('\n').toStdString();
        QStringList texts = ChainStatusTexts();
        // The version step tells of the upgrade of a file of release 1.
        if (QString(c.what).startsWith("1.5")) {
            EXPECT_EQ(texts.takeAt(2), "Upgrading the database from old version to new version. ");
        }
        EXPECT_EQ(texts.mid(0, 6), always);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(texts.mid(6), c.expected);
        }
        if (QString(c.what).startsWith("2.0.")) {
            EXPECT_EQ(texts.contains(domainIndex), QString(c.what) == "2.0.12");
            EXPECT_EQ(LogLines().contains(domainIndex), QString(c.what) == "2.0.12") << "also told in the log";
            EXPECT_TRUE(texts.contains(fvCorrection));
        }
        if (QString(c.what).startsWith("1.5")) {
            EXPECT_EQ(Current()->GetVersion(), "05.01.00.00");
            // Row 6 shows the text of the version reading again, then the rest of the 1.x block.
            EXPECT_EQ(texts.mid(6, 6), (QStringList{"Updating group table size.", "Cleaning VN36A general poll tables. ",
                                                    "Upgrading the RIO controller database.",
                                                    "Upgrading the HMR controller database.",
                                                    "Upgrading the UV controller database.", fvCorrection}));
            EXPECT_FALSE(texts.contains("Updating the Engg. Units of All KP2 devices."));
        }
        DeleteProject("Plant1");
    }
}

TEST_F(RestoreTest, VersionsAreReadAsThreeNumbers)
{
    const struct {
        const char* text;
        StoredVersion version;
    } cases[] = {{"05.01.00.00", {5, 1, 0}}, {"1.5.x", {1, 5, 0}}, {"04.06.10.00", {4, 6, 10}}, {"", {0, 0, 0}},
                 {"abc", {0, 0, 0}},        {"3", {3, 0, 0}},     {"2.0", {2, 0, 0}},          {" 4. 6.9", {4, 6, 9}}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadStoredVersion(c.text), c.version) << c.text;
}

// Each failure before the chain is in the log (and a box when not silent) and leaves nothing made. Its
// text and "Restore operation failed." are lines of their own, and a set whose lines the separator
// opened is closed by it as a restored one is.
TEST_F(RestoreTest, FailuresBeforeTheChainLeaveNothingBehind)
{
    MakeOlderFile(m_sets + "/Plant1.ntb", {});
    ASSERT_TRUE(QFile::copy(m_sets + "/Plant1.ntb", m_sets + "/Plant1.MDB"));
    QFile junk(m_sets + "/Junk.ntb");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    const auto header = [this](const QString& name, const QByteArray& line) {
        QFile file(m_sets + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    };
    header("Escape.hdr", "../x|14|1|1|LAST|");
    ASSERT_TRUE(QFile::copy(m_sets + "/Plant1.ntb", m_sets + "/Escape.ntb"));
    header("Space.hdr", "Space|14|1|1|LAST|");
    ASSERT_TRUE(QFile::copy(m_sets + "/Plant1.ntb", m_sets + "/Space.ntb"));
    const QString missingHeader = LoadString(IDS_RESTORE_HEADER_MISSING).arg(m_sets + "/Plant1.hdr");
    const QString invalid = LoadString(IDS_RESTORE_NAME_INVALID).arg("../x", m_sets + "/Escape.ntb");
    QString junkReason;
    ASSERT_EQ(IsProjectDatabase(m_sets + "/Junk.ntb", &junkReason), 0);
    EXPECT_TRUE(junkReason.contains("not a database")) << junkReason.toStdString();
    const QString junkRefused = LoadString(IDS_RESTORE_NOT_A_PROJECT).arg(m_sets + "/Junk.ntb", junkReason);

    const struct {
        const char* what;
        QString source;
        qint64 freeBytes;
        QStringList log;
        QString shown; // the box of an interactive restore
    } cases[] = {
        {"not a project database: refused before its header is read", m_sets + "/Junk.ntb", qint64(1) << 40,
         {junkRefused}, junkRefused},
        {"header missing", m_sets + "/Plant1.ntb", qint64(1) << 40, {missingHeader, "Restore operation failed."},
         missingHeader},
        {"an ending in capitals is a backup's", m_sets + "/Plant1.MDB", qint64(1) << 40,
         {missingHeader, "Restore operation failed."}, missingHeader},
        {"a name that leaves the root", m_sets + "/Escape.ntb", qint64(1) << 40, {invalid, "Restore operation failed."},
         invalid},
        {"too little space", m_sets + "/Space.ntb", 10,
         {kSeparator, "Restoring project - Space ", LoadString(IDS_RESTORE_NO_SPACE), "Restore operation failed.",
          kSeparator},
         LoadString(IDS_RESTORE_NO_SPACE)},
        {"a source that cannot be read", m_sets + "/Ghost.mdb", qint64(1) << 40,
         {kSeparator, "Restoring project - Ghost ", "Unable to open the file. Restore operation failed", kSeparator},
         "Unable to open the file. Restore operation failed"},
    };
    ScriptedPrompts prompts;
    RestorePromptsScope scope(&prompts);
    for (const auto& c : cases) {
        for (int silent : {1, 0}) {
            SCOPED_TRACE(std::string(c.what) + (silent ? " silent" : ""));
            FixedDrive drive(c.freeBytes);
            QFile::remove(platform::logFilePath("Plant1_Restore.log"));
            testsupport::messages().clear();
            EXPECT_EQ(Restore(c.source, silent), 0);
            EXPECT_EQ(LogLines(), c.log);
            EXPECT_EQ(testsupport::messages().texts(), silent ? QStringList() : QStringList{c.shown});
            EXPECT_TRUE(filesBelow(m_root).isEmpty()) << filesBelow(m_root).join(' ').toStdString();
            EXPECT_FALSE(QFileInfo::exists(m_dir.file("x")));
            EXPECT_EQ(Current(), nullptr);
        }
    }
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    EXPECT_TRUE(projects.isEmpty());
}

TEST_F(RestoreTest, AHeaderNameIsReadWholeAndCutToThirtyTwo)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    const QString set = BackUp();
    DeleteProject("Plant1");
    const QString name = "A_PROJECT_NAME_OF_FORTY_CHARACTERS_LONG_";
    ASSERT_EQ(name.size(), 40);
    QFile header(m_sets + "/Plant1.hdr");
    ASSERT_TRUE(header.open(QIODevice::WriteOnly | QIODevice::Truncate));
    header.write(name.toLatin1() + "|" + QByteArray::number(QFileInfo(set).size()) + "|1|1|LAST|");
    header.close();

    ASSERT_EQ(Restore(set), 1);
    EXPECT_EQ(Current()->GetName(), name.left(32));
    EXPECT_TRUE(QFileInfo::exists(m_root + "/" + name.left(32) + "/project.mdb"));
    EXPECT_EQ(Value("SELECT \"Project_Name\" FROM \"Projects\"").toString(), name.left(32));
}

// A project of the name exists: the clash is settled by the user's answer; a silent restore asks too.
TEST_F(RestoreTest, TheNameClashOverwritesRenamesOrAborts)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant("plant1", "North"), nullptr);
    const QString set = BackUp("plant1.ntb");
    DeleteProject("plant1");
    const auto makeExisting = [this] {
        CProject* existing = modeltest::CreateProject(Workspace(), m_root + "/Plant1", "Plant1");
        ASSERT_NE(existing, nullptr);
        AddCurrentNetwork("South", 7, 1);
        existing->Close();
        QFile notes(m_root + "/Plant1/notes.txt");
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("mine");
    };
    makeExisting();
    const QByteArray existingFile = readAll(m_root + "/Plant1/project.mdb");

    ScriptedPrompts prompts;
    RestorePromptsScope scope(&prompts);
    // ABORT: nothing changes.
    prompts.clashAnswer = 12;
    m_notices.notices.clear();
    EXPECT_EQ(Restore(set), 0);
    EXPECT_EQ(prompts.asked, QStringList{"clash plant1"}) << "names that differ in case clash";
    EXPECT_EQ(readAll(m_root + "/Plant1/project.mdb"), existingFile);
    EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"South"});
    EXPECT_EQ(filesBelow(m_root), (QStringList{"Plant1", "Plant1/notes.txt", "Plant1/project.mdb"}));
    EXPECT_FALSE(m_notices.Has("project deleted Plant1"));
    EXPECT_TRUE(LogLines().isEmpty());

    // RENAME: restored beside the existing one.
    prompts.clashAnswer = 11;
    prompts.newName = "PLANT2";
    ASSERT_EQ(Restore(set), 1);
    EXPECT_EQ(Current()->GetName(), "PLANT2");
    EXPECT_EQ(Location("PLANT2"), m_root + "/PLANT2");
    EXPECT_EQ(CatalogueNetworks("PLANT2"), QStringList{"North"});
    EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"South"});
    EXPECT_EQ(Value("SELECT \"Project_Name\" FROM \"Projects\"").toString(), "PLANT2");
    EXPECT_EQ(readAll(m_root + "/Plant1/project.mdb"), existingFile);

    // OVERWRITE: the existing project's folder takes the restored file and keeps its other files.
    prompts.clashAnswer = 10;
    m_notices.notices.clear();
    ASSERT_EQ(Restore(set), 1);
    EXPECT_EQ(Current()->GetName(), "plant1");
    EXPECT_EQ(Location("plant1"), m_root + "/Plant1");
    EXPECT_EQ(CatalogueNetworks("plant1"), QStringList{"North"});
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    projects.sort();
    EXPECT_EQ(projects, (QStringList{"PLANT2", "plant1"}));
    EXPECT_EQ(readAll(m_root + "/Plant1/notes.txt"), "mine");
    EXPECT_EQ(filesBelow(m_root + "/Plant1"), (QStringList{"notes.txt", "project.mdb"}));
    EXPECT_EQ(m_notices.notices.mid(m_notices.notices.indexOf("project deleted Plant1")),
              (QStringList{"project deleted Plant1", "project added plant1", "project networks added plant1",
                           "project opened plant1"}));
}

TEST_F(RestoreTest, AnInteractiveRestoreWithoutAClashOffersAnotherName)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    const QString set = BackUp();
    DeleteProject("Plant1");
    ScriptedPrompts prompts;
    RestorePromptsScope scope(&prompts);

    prompts.nameAnswer = 12;
    EXPECT_EQ(Restore(set, 0), 0);
    EXPECT_EQ(prompts.asked, QStringList{"name Plant1"});
    EXPECT_TRUE(filesBelow(m_root).isEmpty());

    prompts.nameAnswer = 11;
    prompts.newName = "NORTH SITE";
    ASSERT_EQ(Restore(set, 0), 1);
    EXPECT_EQ(Current()->GetName(), "NORTH SITE");
    EXPECT_TRUE(QFileInfo::exists(m_root + "/NORTH SITE/project.mdb"));

    // Silent: not asked.
    prompts.asked.clear();
    DeleteProject("NORTH SITE");
    ASSERT_EQ(Restore(set, 1), 1);
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(Current()->GetName(), "Plant1");
}

// A project's own database file restored where it lies: the restored file replaces it, and the
// project keeps one catalogue entry and one tree item.
TEST_F(RestoreTest, AProjectsOwnFileIsRestoredInPlace)
{
    CProject* existing = modeltest::CreateProject(Workspace(), m_root + "/Plant1", "Plant1");
    ASSERT_NE(existing, nullptr);
    AddCurrentNetwork("North", 7, 1);
    existing->ProjectDatabase()->ExecuteSQL("UPDATE \"Projects\" SET \"Version\" = '04.06.09.00'");
    existing->Close();
    m_notices.notices.clear();

    ASSERT_EQ(Restore(m_root + "/Plant1/project.mdb"), 1);
    EXPECT_EQ(Value("SELECT \"Version\" FROM \"Projects\"").toString(), "05.01.00.00");
    EXPECT_EQ(Current()->ProjectDatabase()->GetDatabaseName(), m_root + "/Plant1/project.mdb");
    EXPECT_EQ(filesBelow(m_root), (QStringList{"Plant1", "Plant1/project.mdb"}));
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    EXPECT_EQ(projects, QStringList{"Plant1"});
    EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"North"});
    EXPECT_EQ(m_notices.notices, (QStringList{"project deleted Plant1", "project added Plant1",
                                              "project networks added Plant1", "project opened Plant1"}));
}

TEST_F(RestoreTest, IsProjectDatabaseOnlyReadsTheFile)
{
    ASSERT_NE(MakePlant(), nullptr);
    const QString project = Current()->ProjectDatabase()->GetDatabaseName();
    Current()->Close();
    const QByteArray before = readAll(project);
    const QDateTime modified = QFileInfo(project).lastModified();
    EXPECT_EQ(IsProjectDatabase(project), 1);
    EXPECT_EQ(readAll(project), before);
    EXPECT_EQ(QFileInfo(project).lastModified(), modified);
    EXPECT_FALSE(QFileInfo::exists(project + "-journal"));

    {
        CCorvexDatabase other;
        QFile::copy(project, m_dir.file("other.mdb"));
        other.OpenFile(m_dir.file("other.mdb"));
        other.ExecuteSQL("DROP TABLE \"CommSettings\"");
        other.CloseConnection();
    }
    QFile text(m_dir.file("text.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("a text file, no database");
    text.close();
    EXPECT_EQ(IsProjectDatabase(m_dir.file("other.mdb")), 0);
    EXPECT_EQ(IsProjectDatabase(m_dir.file("text.mdb")), 0);
    EXPECT_EQ(IsProjectDatabase(m_dir.file("missing.mdb")), 0);
}

class RestoreVolumesTest : public RestoreTest {
protected:
    // Backs Plant1 up onto the diskettes (a database of about size bytes) and deletes it.
    void BackUpOnto(SimulatedDiskettes& diskettes, qint64 size)
    {
        ASSERT_NE(MakePlant(), nullptr);
        if (size > 0) {
            Current()->ProjectDatabase()->ExecuteSQL("CREATE TABLE \"Filler\" (\"Data\" BLOB)");
            Current()->ProjectDatabase()->ExecuteSQL("INSERT INTO \"Filler\" VALUES (?)", {QByteArray(int(size), 'x')});
        }
        testsupport::messages().answer(platform::IDYES);
        QString target = diskettes.Drive() + "/Plant1.ntb";
        ASSERT_EQ(Current()->Backup(target), 1);
        m_database = readAll(Current()->ProjectDatabase()->GetDatabaseName());
        diskettes.Eject();
        DeleteProject("Plant1");
        testsupport::messages().clear();
    }
    QByteArray m_database;
};

TEST_F(RestoreVolumesTest, ASetOfOneDisketteIsRestoredAfterOnePrompt)
{
    UseShippedPlugins();
    testsupport::TempDir floppies;
    SimulatedDiskettes diskettes(floppies, {1457664});
    BackUpOnto(diskettes, 0);
    ASSERT_EQ(Restore(diskettes.Drive() + "/Plant1.ntb"), 1);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Please insert Floppy No : 1"});
    EXPECT_EQ(LogLines().mid(0, 2), (QStringList{kSeparator, "Restoring project -  Plant1 "}));
    EXPECT_EQ(LogLines().mid(2), (QStringList{"Restore operation completed succesfully.", kSeparator, " "}));
    EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"North"});
}

TEST_F(RestoreVolumesTest, AWrongDisketteIsAskedForAgain)
{
    UseShippedPlugins();
    testsupport::TempDir floppies;
    SimulatedDiskettes diskettes(floppies, {1010000, 1010000, 1010000});
    BackUpOnto(diskettes, 2300000);
    diskettes.InsertInstead(2, 3);
    testsupport::messages().answer({platform::IDOK, platform::IDOK, platform::IDYES});
    ASSERT_EQ(Restore(diskettes.Drive() + "/Plant1.ntb"), 1);
    EXPECT_EQ(testsupport::messages().texts(),
              (QStringList{"Please insert Floppy No : 1", "Please insert Floppy No : 2",
                           LoadString(IDS_INCORRECT_DISKETTE), "Please insert Floppy No : 2",
                           "Please insert Floppy No : 3"}));
    Current()->ProjectDatabase()->CloseConnection();
    QFile backedUp(m_dir.file("backed-up.mdb"));
    ASSERT_TRUE(backedUp.open(QIODevice::WriteOnly));
    backedUp.write(m_database);
    backedUp.close();
    EXPECT_EQ(everyRow(m_root + "/Plant1/project.mdb", {"Projects.Modified_Date", "Controllers.TimeBase"}),
              everyRow(backedUp.fileName(), {"Projects.Modified_Date", "Controllers.TimeBase"}));
    EXPECT_EQ(filesBelow(m_root), (QStringList{"Plant1", "Plant1/project.mdb"}));
}

// No at the retry question, and volumes that do not hold the whole database, leave nothing; the log
// says the set failed, each text a line of its own, and its lines end with the separator.
TEST_F(RestoreVolumesTest, AnEndedOrShortSetLeavesNothing)
{
    testsupport::TempDir floppies;
    SimulatedDiskettes diskettes(floppies, {1010000, 1010000, 1010000});
    BackUpOnto(diskettes, 2300000);
    m_notices.notices.clear();

    diskettes.InsertInstead(2, 3);
    testsupport::messages().answer({platform::IDOK, platform::IDOK, platform::IDNO});
    EXPECT_EQ(Restore(diskettes.Drive() + "/Plant1.ntb"), 0);
    EXPECT_EQ(testsupport::messages().texts().last(), LoadString(IDS_INCORRECT_DISKETTE));
    EXPECT_TRUE(filesBelow(m_root).isEmpty());
    // Ended by a box alone, the set's lines are ended too.
    EXPECT_EQ(LogLines().mid(LogLines().size() - 2), (QStringList{"Restore operation failed.", kSeparator}));

    // The last diskette's data cut short: the size in the first header is not reached.
    diskettes.Eject();
    QFile last(diskettes.Diskette(3) + "/Plant1.ntb");
    ASSERT_TRUE(last.resize(last.size() / 2));
    testsupport::messages().clear();
    EXPECT_EQ(Restore(diskettes.Drive() + "/Plant1.ntb"), 0);
    ASSERT_EQ(testsupport::messages().count(), 4);
    EXPECT_TRUE(testsupport::messages().lastText().startsWith("The diskettes hold "));
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[lines.size() - 3].startsWith("The diskettes hold ")) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Restore operation failed.", kSeparator}));
    EXPECT_TRUE(filesBelow(m_root).isEmpty());
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    EXPECT_TRUE(projects.isEmpty());
    EXPECT_FALSE(m_notices.Has("project added Plant1"));
}

// The chain fails after the clash was answered OVERWRITE: the existing project keeps its file,
// catalogue rows and tree item, and nothing of the restore stays; also when the source is the
// project's own file.
// Sets that no backup of the program holds are refused by name before any step reads them, with the
// database's own reason, in the log and in what the restore tells; nothing of them is restored. A set
// refused once its lines were opened ends them as any failed set does.
TEST_F(RestoreTest, ADamagedOrForeignSetIsRefusedByNameWithItsReason)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    const QString good = BackUp();
    DeleteProject("Plant1");
    const QString set = m_sets + "/Hostile.ntb";
    const QString refusedDamaged = LoadString(IDS_RESTORE_DAMAGED).arg(set, "%1");
    const struct {
        const char* what;
        std::function<void()> make;
        QString told;   // the start of what the log's refusal and the failure say
        QString reason; // part of the database's reason given with it
        QStringList end; // the log's lines after the refusal
    } cases[] = {
        {"a page damaged after the first tables",
         [&] { ASSERT_TRUE(backuptest::DamageTablePage(set, "Controller_File_Variable_Data")); },
         refusedDamaged.section("%1", 0, 0), "btreeInitPage", {"Restore operation failed.", kSeparator}},
        {"a trigger of its own, refused before the set's lines are opened",
         [&] {
             Change(set, {"CREATE TRIGGER \"Spy\" AFTER UPDATE ON \"Controllers\" BEGIN SELECT 1; END"});
         },
         LoadString(IDS_RESTORE_NOT_A_PROJECT).arg(set, QString()), "trigger \"Spy\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(set);
        ASSERT_TRUE(QFile::copy(good, set));
        QFile::setPermissions(set, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(m_sets + "/Hostile.hdr");
        ASSERT_TRUE(QFile::copy(m_sets + "/Plant1.hdr", m_sets + "/Hostile.hdr"));
        c.make();
        ASSERT_FALSE(HasFatalFailure());
        QFile::remove(platform::logFilePath("Plant1_Restore.log"));
        QString failure;
        EXPECT_EQ(Restore(set, 1, "Plant1_Restore.log", &failure), 0);
        const QStringList lines = LogLines();
        ASSERT_GT(lines.size(), c.end.size());
        const QString refusal = lines[lines.size() - c.end.size() - 1];
        EXPECT_TRUE(refusal.startsWith(c.told)) << lines.join('\n').toStdString();
        EXPECT_TRUE(refusal.contains(c.reason)) << refusal.toStdString();
        EXPECT_EQ(lines.mid(lines.size() - c.end.size()), c.end);
        EXPECT_TRUE(failure.startsWith(c.told)) << failure.toStdString();
        EXPECT_TRUE(failure.contains(c.reason)) << failure.toStdString();
        EXPECT_TRUE(filesBelow(m_root).isEmpty()) << filesBelow(m_root).join(' ').toStdString();
        QStringList projects;
        Catalogue()->Get_list_of_Projects(projects);
        EXPECT_TRUE(projects.isEmpty());
        EXPECT_EQ(Current(), nullptr);
        EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << "a silent restore tells the log only";
    }
    // The set it was made from restores.
    EXPECT_EQ(Restore(good), 1) << LogLines().join('\n').toStdString();
}

// A set whose pages are sound but whose tables refuse what a step writes (an index of its own that a
// new row breaks): the database's error in that step is the step's failure, told with where and why;
// nothing is restored, and the restore returns as any failed one does.
TEST_F(RestoreTest, AStepThatTheDatabaseFailsIsThatStepsFailure)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    const QString set = BackUp();
    DeleteProject("Plant1");
    Change(set, {"UPDATE \"Projects\" SET \"Version\" = '01.00.00.00'",
                 "DELETE FROM \"Controller_File_Variable_Data\" WHERE \"FileVarName\" = 'Counter_Config'",
                 "CREATE UNIQUE INDEX \"Theirs\" ON \"Controller_File_Variable_Data\" (\"Controller_ID\") WHERE "
                 "\"FileVarName\" IN ('Counter_Config', 'User_Attribute_Name_Table')"});
    QString failure;
    EXPECT_EQ(Restore(set, 1, "Plant1_Restore.log", &failure), 0);
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Restore operation failed.", kSeparator}));
    EXPECT_TRUE(failure.contains("UNIQUE constraint failed")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("HMR_1 of network North")) << failure.toStdString();
    EXPECT_TRUE(lines.contains(failure)) << lines.join('\n').toStdString();
    EXPECT_TRUE(filesBelow(m_root).isEmpty()) << filesBelow(m_root).join(' ').toStdString();
    EXPECT_EQ(Current(), nullptr);
}

// Names the name fields refuse (":" separates "controller:point" texts) and images longer than their
// file variable are what no program of ours makes: the restore renames the one by the fields' rule and
// cuts the other to its file variable's length, each told in the log, and no controller is the less
// commissioned for it.
TEST_F(RestoreTest, RefusedNamesAndOverlongImagesAreBroughtToWhatTheProgramMakes)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    const QString set = BackUp();
    DeleteProject("Plant1");
    const QString surplus = QString(1000, 'A');
    Change(set, {"UPDATE \"Networks\" SET \"Network_Name\" = 'North;\"1' WHERE \"Network_Name\" = 'North'",
                 "UPDATE \"Controllers\" SET \"Controller_Name\" = 'FCU:1' WHERE \"Controller_Name\" = 'FCU_1'",
                 "UPDATE \"Controllers\" SET \"Controller_Name\" = '~VAV,1' WHERE \"Controller_Name\" = 'VAV_1'",
                 "UPDATE \"Controllers\" SET \"Config_State\" = 2",
                 "UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 0",
                 "UPDATE \"Config_NV\" SET \"ChangedOrNot\" = 0",
                 "UPDATE \"Controller_File_Variable_Data\" SET \"FileVarData\" = \"FileVarData\" || '" + surplus +
                     "' WHERE \"Controller_Type_ID\" = " + QString::number(ctype::FCU)});
    ASSERT_EQ(Restore(set), 1) << LogLines().join('\n').toStdString();
    EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"North__1"});
    CCorvexProjectDatabase& db = *Current()->ProjectDatabase();
    EXPECT_EQ(testsupport::queryRows(db, "SELECT \"Controller_Name\" FROM \"Controllers\" ORDER BY \"Controller_ID\""),
              (QStringList{"FCU_1", "HMR_1", "_VAV_1"}));
    const QStringList lines = LogLines();
    EXPECT_TRUE(lines.contains("The network name 'North;\"1' holds characters the name fields refuse: renamed 'North__1'."))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("The name of controller 'FCU:1' of network 'North__1' holds characters the name fields "
                               "refuse: renamed 'FCU_1'."));
    EXPECT_TRUE(lines.contains("The name of controller '~VAV,1' of network 'North__1' holds characters the name fields "
                               "refuse: renamed '_VAV_1'."));
    // Each FCU image is its file variable's length again; its changed mark is as it was.
    const QStringList cut = lines.filter("hex digits more than its file variable");
    EXPECT_FALSE(cut.isEmpty());
    for (const QString& line : cut)
        EXPECT_TRUE(line.contains("of controller 'FCU_1' of network 'North__1' held ")) << line.toStdString();
    EXPECT_EQ(testsupport::queryRows(db, "SELECT count(*) FROM \"Controller_File_Variable_Data\" WHERE "
                                         "\"FileVarData\" LIKE '%" + surplus + "%'"),
              QStringList{"0"});
    EXPECT_EQ(testsupport::queryRows(db, "SELECT DISTINCT \"Config_State\" FROM \"Controllers\""), QStringList{"2"})
        << "a cut image sends the device nothing new";
}

// A controller commissioned in the backup that the restore leaves not commissioned is named in the
// log, with the step that changed what the device must hold, or with the backup's own changes that were
// never sent; one that nothing changed stays commissioned and is not named.
TEST_F(RestoreTest, AControllerThatIsNoLongerCommissionedIsToldWithWhatChangedIt)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    NameSensorType("VAV_1");
    const QString set = BackUp();
    DeleteProject("Plant1");
    Change(set, {"UPDATE \"Controllers\" SET \"Config_State\" = 2", "UPDATE \"Config_NV\" SET \"ChangedOrNot\" = 0",
                 "UPDATE \"Controller_File_Variable_Data\" SET \"ChangedOrNot\" = 0 WHERE \"Controller_Type_ID\" <> " +
                     QString::number(ctype::VN36A)});

    ASSERT_EQ(Restore(set), 1) << LogLines().join('\n').toStdString();
    EXPECT_EQ(LogLines().filter("is no longer commissioned"),
              (QStringList{LoadString(IDS_RESTORE_UNCOMMISSIONED_AS_BACKED_UP).arg("HMR_1", "North"),
                           LoadString(IDS_RESTORE_UNCOMMISSIONED_BY).arg("VAV_1", "North", "Updating Flow Sensors database")}))
        << LogLines().join('\n').toStdString();
    EXPECT_EQ(testsupport::queryRows(*Current()->ProjectDatabase(),
                                     "SELECT \"Controller_Name\", \"Config_State\" FROM \"Controllers\" ORDER BY "
                                     "\"Controller_ID\""),
              (QStringList{"FCU_1|2", "HMR_1|1", "VAV_1|1"}));
}

// A project of release 1 with a controller of every model, restored without a window system: every
// shipped plug-in's repair runs headless (their wait cursors among them) and the project is restored.
TEST_F(RestoreTest, ARelease1ProjectOfEveryModelRestoresThroughTheShippedPluginsWithoutAWindow)
{
    UseShippedPlugins();
    CProject* project = Create("Plant1");
    ASSERT_NE(project, nullptr);
    CSubnet* floor = modeltest::AddSubnet(*AddCurrentNetwork("North", 1193046, 3), 2, "FLOOR 1");
    QStringList added;
    for (const models::ControllerModel& model : models::All()) {
        if (!model.namePrefix || !model.catalogue)
            continue;
        auto* controller = new CController;
        controller->SetName(QLatin1String(model.namePrefix) + QString::number(added.size() + 1));
        controller->SetControllerType(model.type);
        controller->SetNeuronID("000000000000");
        if (floor->AddController(controller, 1, 0) == 1)
            added << QString::number(model.type);
        else
            delete controller;
    }
    for (const int type : {ctype::VN36A, ctype::VN36C, ctype::Keypane2, ctype::RIO, ctype::UnitVent, ctype::VAVII})
        EXPECT_TRUE(added.contains(QString::number(type))) << type;
    project->ProjectDatabase()->ExecuteSQL("UPDATE \"Projects\" SET \"Version\" = '01.00.00.00'");
    const QString set = BackUp();
    DeleteProject("Plant1");
    testsupport::messages().clear();

    ASSERT_EQ(Restore(set), 1) << LogLines().join('\n').toStdString();
    EXPECT_EQ(LogLines().filter("did not complete"), QStringList()) << LogLines().join('\n').toStdString();
    for (const char* ran : {"Upgrading the RIO controller database: done.", "Upgrading the HMR controller database: done.",
                            "Upgrading the UV controller database: done."})
        EXPECT_TRUE(LogLines().contains(ran)) << ran << " is told";
    EXPECT_EQ(testsupport::queryRows(*Current()->ProjectDatabase(), "SELECT count(*) FROM \"Controllers\"").value(0),
              QString::number(added.size()));
}

TEST_F(RestoreTest, AFailingStepLeavesTheOverwrittenProjectAsItWas)
{
    // The VAV II's shipped module fails the flow-sensor step: the box's sensor type cannot be stored.
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    NameSensorType("VAV_1", false);
    const QString set = BackUp();
    DeleteProject("Plant1");
    CProject* existing = modeltest::CreateProject(Workspace(), m_root + "/Plant1", "Plant1");
    ASSERT_NE(existing, nullptr);
    AddCurrentNetwork("South", 7, 1);
    CSubnet* floor = modeltest::AddSubnet(*Current()->CurrentNetwork(), 1, "FLOOR 1");
    modeltest::AddController(*floor, "VAV_9", ctype::VAVII);
    NameSensorType("VAV_9", false);
    existing->Close();
    const QString file = m_root + "/Plant1/project.mdb";
    const QByteArray before = readAll(file);

    for (const QString& source : {set, file}) {
        SCOPED_TRACE(source.toStdString());
        QFile::remove(platform::logFilePath("Plant1_Restore.log"));
        m_notices.notices.clear();
        EXPECT_EQ(Restore(source), 0);
        EXPECT_EQ(LogLines().mid(LogLines().size() - 3),
                  (QStringList{"Updating Flow Sensors database failed", "Restore operation failed.", kSeparator}));
        EXPECT_EQ(readAll(file), before);
        EXPECT_EQ(filesBelow(m_root), (QStringList{"Plant1", "Plant1/project.mdb"}));
        EXPECT_EQ(Location("Plant1"), m_root + "/Plant1");
        EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"South"});
        EXPECT_FALSE(m_notices.Has("project deleted Plant1"));
        EXPECT_FALSE(m_notices.Has("project added Plant1"));
        EXPECT_EQ(Current(), nullptr);
    }
}

TEST_F(RestoreTest, ARepairOfARelease1ProjectThatGivesZeroIsToldAndPassedOver)
{
    MakeOlderFile(m_sets + "/Plant1.mdb", olderprojects::Release15());
    m_plugins.Script({{"answers", QJsonObject{{"RepairRestoredProject", 0}}}});
    ASSERT_EQ(Restore(m_sets + "/Plant1.mdb"), 1);
    const QStringList told = LogLines().filter("did not complete");
    ASSERT_EQ(told.size(), 3) << LogLines().join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith("Upgrading the RIO controller database did not complete"));
    EXPECT_TRUE(told[1].startsWith("Upgrading the HMR controller database did not complete"));
    EXPECT_TRUE(told[2].startsWith("Upgrading the UV controller database did not complete"));
    EXPECT_EQ(LogLines().mid(LogLines().size() - 3),
              (QStringList{"Restore operation completed succesfully.", kSeparator, " "}));
}

TEST_F(RestoreTest, AfterARestoreWhoseNumberPoolIsOutOfStepANewControllerTakesAFreeNumber)
{
    UseShippedPlugins();
    ASSERT_NE(MakePlant(), nullptr);
    // The pool offers numbers the subnet's controllers hold (1 to 3).
    Current()->ProjectDatabase()->ExecuteSQL("UPDATE \"UniqueContrID\" SET \"NextConID\" = 2 WHERE \"Subnet_ID\" = 2");
    const QString set = BackUp();
    DeleteProject("Plant1");
    ASSERT_EQ(Restore(set), 1) << testsupport::messages().texts().join('\n').toStdString();

    Current()->OpenNetwork("North");
    ASSERT_NE(Current()->CurrentNetwork(), nullptr);
    CSubnet* floor = Current()->CurrentNetwork()->Subnets().front();
    CController* added = modeltest::AddController(*floor, "FCU_2", ctype::FCU);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetNodeID(), 4);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Subnet_ID\" = 2 AND \"Controller_ID\" = 4").toInt(), 1);
    EXPECT_EQ(Value("SELECT \"NextConID\" FROM \"UniqueContrID\" WHERE \"Subnet_ID\" = 2").toInt(), 5);
}

TEST_F(RestoreTest, AMissingPluginOfAHeldModelIsToldAndTheStepsItKeptFromRunningAreLogged)
{
    // A release 1.5 project with a remote I/O; the installation has no plug-ins.
    CProject* scratch = Create("Scratch");
    ASSERT_NE(scratch, nullptr);
    CSubnet* floor = modeltest::AddSubnet(*AddCurrentNetwork("North", 1193046, 3), 2, "FLOOR 1");
    ASSERT_NE(modeltest::AddController(*floor, "RIO_1", ctype::RIO), nullptr);
    for (const QString& statement : olderprojects::Release15())
        scratch->ProjectDatabase()->ExecuteSQL(statement);
    const QString file = scratch->ProjectDatabase()->GetDatabaseName();
    scratch->ProjectDatabase()->CloseConnection();
    ASSERT_TRUE(QFile::copy(file, m_sets + "/Plant1.mdb"));
    DeleteProject("Scratch");
    testsupport::TempDir empty;
    TestPlugins::UseInstallation(empty.path());
    testsupport::messages().clear();

    ASSERT_EQ(Restore(m_sets + "/Plant1.mdb"), 1) << LogLines().join('\n').toStdString();
    TestPlugins::UseInstallation(testsupport::testPluginBase());
    const QString folder = empty.path() + "/CONTROLLERDLLS";
    EXPECT_EQ(testsupport::messages().texts(), QStringList{pluginkit::PluginNotLoadedText(folder)});
    // The steps of the building manager and the UnitVent need no plug-in: the project holds neither.
    EXPECT_EQ(LogLines().filter("Could not run"),
              QStringList{"Could not run \"Upgrading the RIO controller database.\": the plug-in \"Remoteio\" "
                          "cannot be loaded from " + folder});
}
