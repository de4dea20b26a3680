// Truncated, garbled and foreign files where the program expects a project, a catalogue or a backup:
// each gives a message, writes nothing and leaves the program going.
#include "BackupTestSupport.h"
#include "ControllerModels.h"
#include "BackupFileSet.h"
#include "QueryRows.h"

#include <QDirIterator>
#include <QRandomGenerator>

using backuptest::FixedDrive;
using backuptest::readAll;

namespace {

// One case: the label SCOPED_TRACE prints when a check fails, and the bytes written in place of
// the good file.
struct BadFile {
    const char* what;
    QByteArray bytes;
};

// The bad forms of a good database file, and foreign files of the given database.
std::vector<BadFile> badFormsOf(const QByteArray& good, const QByteArray& foreignDatabase)
{
    // Only the middle half changes, so the start, the end and the length stay good: of 40960
    // bytes, 10240 to 30719 are overwritten.
    QByteArray garbled = good;
    // The fixed seed gives the same garbage on every run, so a failure can be repeated.
    QRandomGenerator random(90);
    for (qsizetype at = good.size() / 4; at < good.size() * 3 / 4; ++at)
        garbled[at] = char(random.generate());
    QByteArray zeroed = good;
    // Overwrites bytes 4096 to 12287. The length stays the same only if the file has at least
    // 12288 bytes.
    zeroed.replace(4096, 8192, QByteArray(8192, '\0'));
    return {
        {"an empty file", {}},
        {"the header alone", good.left(100)},
        {"the first half", good.left(good.size() / 2)},
        {"all but the last page", good.left(good.size() - 4096)},
        {"its middle half garbled", garbled},
        {"two pages zeroed", zeroed},
        {"a text file", QByteArray("Project=Plant1\r\nNetworks=North\r\n").repeated(200)},
        {"another program's database", foreignDatabase},
    };
}

// Every file below the folder with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files count too, so a stray one left behind shows up in a comparison. Folders are not
    // listed: an empty one goes unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = readAll(path);
    }
    return files;
}

// A failed ASSERT here leaves only this helper; the calling test records the failure and runs on.
void write(const QString& path, const QByteArray& bytes)
{
    // The restore test relies on this to make its sets folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class BadFileTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        CProject* project = Create("Plant1");
        ASSERT_NE(project, nullptr);
        CNetwork* north = AddCurrentNetwork("North", 1193046, 3);
        CSubnet* floor = modeltest::AddSubnet(*north, 2, "FLOOR 1");
        for (int i = 1; i <= 12; ++i)
            modeltest::AddController(*floor, QString("FCU_%1").arg(i), ctype::FCU);
        m_projectFile = project->ProjectDatabase()->GetDatabaseName();
        project->Close();
        // Read after Close, so the bytes are those of a file the project no longer has open.
        m_good = readAll(m_projectFile);
        m_foreign = readAll(testsupport::binDirectory() + "/Database/fcuGeneric.mdb");
        // More than 20480 bytes, so the zeroed range lies inside the file and cutting the last
        // page still leaves most of it.
        ASSERT_GT(m_good.size(), 5 * 4096);
        testsupport::messages().clear();
    }

    QString m_projectFile;
    QByteArray m_good;
    QByteArray m_foreign;
    TestPlugins m_plugins{m_dir};
};

TEST_F(BadFileTest, AProjectFileThatIsNotAWholeProjectIsNotOpened)
{
    for (const BadFile& bad : badFormsOf(m_good, m_foreign)) {
        SCOPED_TRACE(bad.what);
        write(m_projectFile, bad.bytes);
        // Taken after the bad bytes are in place: the comparison below fails if the attempt to
        // open changes the file or leaves another beside it.
        const QMap<QString, QByteArray> before = filesBelow(m_dir.file("Plant1"));
        testsupport::messages().clear();
        CProject* project = modeltest::OpenProject(Workspace(), "Plant1");
        EXPECT_EQ(project, nullptr);
        EXPECT_EQ(testsupport::messages().count(), 1) << testsupport::messages().texts().join('\n').toStdString();
        // Keeps a project opened against expectation from staying open into the next case.
        if (project)
            project->Close();
        EXPECT_EQ(filesBelow(m_dir.file("Plant1")), before);
    }
    // The good file opens again.
    write(m_projectFile, m_good);
    EXPECT_NE(modeltest::OpenProject(Workspace(), "Plant1"), nullptr);
}

TEST_F(BadFileTest, ABadMasterCatalogueListsNoProjectAndTakesNone)
{
    const QString catalogue = m_catalogueDir.file("Generic.mdb");
    const QByteArray good = readAll(catalogue);
    // A model's catalogue has the master's tables; a project file has not.
    for (const BadFile& bad : badFormsOf(good, m_good)) {
        SCOPED_TRACE(bad.what);
        // The workspace goes before its catalogue is overwritten, and the new one is made only
        // afterwards, so each case starts from the bad file.
        m_workspace.reset();
        write(catalogue, bad.bytes);
        const QMap<QString, QByteArray> before = filesBelow(m_catalogueDir.path());
        testsupport::messages().clear();
        m_workspace = std::make_unique<CWorkspace>();
        QStringList projects;
        Workspace().GetListOfProjects(projects);
        auto* project = new CProject(&Workspace());
        project->SetName("Plant2");
        EXPECT_FALSE(Workspace().CreateProject(project, m_dir.file("Plant2")));
        // Counted from before the workspace was made, so the message may come from its
        // construction, the listing or the creation.
        EXPECT_GE(testsupport::messages().count(), 1);
        // A project that was not made stays the caller's.
        if (Workspace().CurrentProject() != project)
            delete project;
        m_workspace.reset();
        EXPECT_EQ(filesBelow(m_catalogueDir.path()), before);
        // Clears what the attempt may have left, so the next case meets no Plant2 folder.
        QDir(m_dir.file("Plant2")).removeRecursively();
    }
}

TEST_F(BadFileTest, ABackupThatIsNotAWholeProjectIsNotRestored)
{
    const QString sets = m_dir.file("sets"), root = m_dir.file("root");
    QDir().mkpath(root);
    QStringList projects;
    Catalogue()->Get_list_of_Projects(projects);
    for (const BadFile& bad : badFormsOf(m_good, m_foreign)) {
        SCOPED_TRACE(bad.what);
        write(sets + "/Plant9.ntb", bad.bytes);
        // The header is made with the bad file's own length, 100 for the header alone, so a wrong
        // length is not what gets the set refused.
        write(sets + "/Plant9.hdr", backupset::SingleSetHeader("Plant9", bad.bytes.size()));
        testsupport::messages().clear();
        auto* project = new CProject(&Workspace());
        Workspace().SetCurrentProject(project);
        QString source = sets + "/Plant9.ntb";
        // Reports a fixed drive with 2^40 bytes free, so lack of room cannot be the cause of the
        // refusal.
        FixedDrive drive;
        EXPECT_EQ(project->Restore(source, root, "Plant9_Restore.log", 0), 0);
        Workspace().DeleteCurrentProject();
        EXPECT_GE(testsupport::messages().count(), 1);
        // The check covers the whole root, so a restore log left there would fail it as well.
        EXPECT_TRUE(filesBelow(root).isEmpty()) << filesBelow(root).keys().join(' ').toStdString();
        QStringList after;
        Catalogue()->Get_list_of_Projects(after);
        EXPECT_EQ(after, projects);
    }
}
