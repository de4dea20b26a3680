// A disk that fills during a backup or a restore: the write fails (the process's file size limit
// makes every write past it fail, as a full disk does), the message names the file and the system's
// reason, and the older set or the project overwritten is byte for byte what it was.
#include "BackupTestSupport.h"
#include "ControllerModels.h"
#include "CBinderDLL.h"
#include "QueryRows.h"
#include "RestorePrompts.h"
#include "strings.h"

#include <QDirIterator>

#include <csignal>
#include <sys/resource.h>

using backuptest::FixedDrive;
using backuptest::readAll;

namespace {

// Writes that would make a file longer than the limit fail with EFBIG, for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = nullptr;
};

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The user answers the name clash with OVERWRITE.
struct Overwrite : IRestorePrompts {
    int NameClash(const QString&, QString&, bool, bool&) override { return 10; }
    int ProjectName(const QString&, QString&) override { return -1; }
};

} // namespace

class DiskFullTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_sets = m_dir.file("sets");
        m_root = m_dir.file("root");
        QDir().mkpath(m_sets);
        QDir().mkpath(m_root);
    }
    // A project with a network, two bound controllers and padding to size, open.
    CProject* MakeProject(const QString& folder, const QString& network, int padding)
    {
        CProject* project = modeltest::CreateProject(Workspace(), folder, "Plant1");
        if (!project)
            return nullptr;
        CNetwork* added = AddCurrentNetwork(network, 1193046, 3);
        CSubnet* floor = modeltest::AddSubnet(*added, 2, "FLOOR 1");
        modeltest::AddController(*floor, "FCU_1", ctype::FCU);
        modeltest::AddController(*floor, "VAV_1", ctype::VAVII);
        CBinderDLL binder(short(added->GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls("VAV_1", "nvoSpaceTemp", "FCU_1", "nviSpaceTemp", 0);
        EXPECT_EQ(binder.AddaboundNV(), 1);
        project->ProjectDatabase()->ExecuteSQL("CREATE TABLE \"Padding\" (\"Bytes\" BLOB)");
        project->ProjectDatabase()->ExecuteSQL("INSERT INTO \"Padding\" VALUES (zeroblob(?))", {padding});
        return project;
    }

    QString m_sets;
    QString m_root;
    TestPlugins m_plugins{m_dir};
};

TEST_F(DiskFullTest, ABackupThatCannotBeWrittenKeepsTheOlderSet)
{
    CProject* project = MakeProject(m_dir.file("Plant1"), "North", 400000);
    ASSERT_NE(project, nullptr);
    FixedDrive drive;
    QString set = m_sets + "/Plant1.ntb";
    ASSERT_EQ(project->Backup(set), 1);
    const QByteArray oldData = readAll(set), oldHeader = readAll(m_sets + "/Plant1.hdr");
    project->ProjectDatabase()->ExecuteSQL("UPDATE \"Padding\" SET \"Bytes\" = zeroblob(900000)");
    // The size of the file a backup copies: closed for it, it is compacted.
    QString scratch = m_dir.file("scratch.ntb");
    ASSERT_EQ(project->Backup(scratch), 1);
    const qint64 size = QFileInfo(scratch).size();
    ASSERT_GT(size, oldData.size());

    // Room for none of it, for part of the data file, for all but its last block.
    for (const qint64 limit : {qint64(0), size / 2, size - 1}) {
        SCOPED_TRACE(limit);
        testsupport::messages().clear();
        {
            FileSizeLimit full(limit);
            EXPECT_EQ(project->Backup(set), 0);
        }
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{LoadString(IDS_BACKUP_NOT_WRITTEN).arg(set, qt_error_string(EFBIG))});
        EXPECT_EQ(readAll(set), oldData);
        EXPECT_EQ(readAll(m_sets + "/Plant1.hdr"), oldHeader);
        EXPECT_EQ(filesBelow(m_sets), (QStringList{"Plant1.hdr", "Plant1.ntb"}));
        EXPECT_TRUE(project->ProjectDatabase()->IsOpen());
    }
    // With room again, the set is the new one.
    EXPECT_EQ(project->Backup(set), 1);
    EXPECT_EQ(QFileInfo(set).size(), size);
}

TEST_F(DiskFullTest, ARestoreThatCannotBeWrittenKeepsTheProjectItWouldOverwrite)
{
    // The set: a large Plant1 with network North; the root: a small Plant1 with network South.
    CProject* made = MakeProject(m_dir.file("Plant1"), "North", 900000);
    ASSERT_NE(made, nullptr);
    QString set = m_sets + "/Plant1.ntb";
    {
        FixedDrive drive;
        ASSERT_EQ(made->Backup(set), 1);
    }
    made->Close();
    Workspace().DeleteProjectFiles("Plant1");
    ASSERT_NE(MakeProject(m_root + "/Plant1", "South", 1000), nullptr);
    Current()->Close();
    const QString file = m_root + "/Plant1/project.mdb";
    const QByteArray old = readAll(file);
    const qint64 size = QFileInfo(set).size();
    Overwrite overwrite;
    RestorePromptsScope prompts(&overwrite);

    for (const qint64 limit : {qint64(0), size / 2, size - 1}) {
        SCOPED_TRACE(limit);
        testsupport::messages().clear();
        auto* project = new CProject(&Workspace());
        Workspace().SetCurrentProject(project);
        QString source = set;
        FixedDrive drive;
        int restored = 0;
        {
            FileSizeLimit full(limit);
            restored = project->Restore(source, m_root, "Plant1_Restore.log", 0);
        }
        EXPECT_EQ(restored, 0);
        Workspace().DeleteCurrentProject();
        EXPECT_EQ(testsupport::messages().texts(),
                  QStringList{LoadString(IDS_RESTORE_NOT_COPIED).arg(m_root + "/Plant1", qt_error_string(EFBIG))});
        EXPECT_EQ(readAll(file), old);
        EXPECT_EQ(filesBelow(m_root), QStringList{"Plant1/project.mdb"});
        QStringList networks;
        Catalogue()->Get_Networks_in_Project("Plant1", networks);
        EXPECT_EQ(networks, QStringList{"South"});
    }
}
