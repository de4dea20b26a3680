// The backup file set: a single set on a fixed drive, a volume set over simulated diskettes, the
// refusals that leave the project as it was, and the pieces of the set's format.
#include "BackupFileSet.h"
#include "BackupTestSupport.h"
#include "CBinderDLL.h"
#include "CLogFile.h"
#include "DatabaseUtility.h"
#include "DriveInfo.h"
#include "QueryRows.h"
#include "strings.h"

#include <sys/stat.h>

using namespace backupset;
using backuptest::FixedDrive;
using backuptest::SimulatedDiskettes;
using backuptest::readAll;


class BackupTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_trace = std::make_unique<CLogFile>(m_dir.file("Corvex.log"), QIODevice::WriteOnly | QIODevice::Truncate);
        SetTraceLog(m_trace.get());
        ASSERT_NE(Create("Plant1"), nullptr);
        m_network = AddCurrentNetwork("North", 1193046, 3);
        m_subnet = modeltest::AddSubnet(*m_network, 2, "FLOOR 1");
        for (const char* name : {"VAV_1", "VAV_2", "FCU_1"})
            modeltest::AddController(*m_subnet, name, QByteArray(name).startsWith("VAV") ? 3 : 10);
        Bind("VAV_1", "nvoSpaceTemp", "VAV_2", "nviSpaceTemp");
        Bind("VAV_2", "nvoSpaceTemp", "FCU_1", "nviSpaceTemp");
        m_out = m_dir.file("out");
        QDir().mkpath(m_out);
    }
    void TearDown() override
    {
        SetTraceLog(nullptr);
        ModelTest::TearDown();
    }

    void Bind(const QString& source, const QString& sourceNV, const QString& target, const QString& targetNV)
    {
        CBinderDLL binder(short(m_network->GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls(source, target, sourceNV, targetNV, 0);
        EXPECT_EQ(binder.AddaboundNV(), 1);
    }
    CCorvexProjectDatabase* Db() { return Current()->ProjectDatabase(); }
    QString DatabasePath() const { return m_dir.file("Plant1/project.mdb"); }
    // Every row of the tables that the project's content lives in, as text.
    QStringList Rows()
    {
        QStringList rows;
        for (const char* table : {"Networks", "Subnets", "Controllers", "Controller_Binding", "Bound_NV", "Config_NV", "Controller_File_Variable_Data"}) {
            for (const QString& row :
                 testsupport::queryRows(*Db(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2, 3").arg(table)))
                rows << QString::fromLatin1(table) + ": " + row;
        }
        return rows;
    }
    // The project's file made exactly size bytes long: a database of the project with bytes behind
    // its last page, which the engine does not read. The connection is closed for it.
    void GrowDatabaseTo(qint64 size)
    {
        Db()->ExecuteSQL("CREATE TABLE \"Filler\" (\"Data\" BLOB)");
        Db()->ExecuteSQL("INSERT INTO \"Filler\" VALUES (?)", {QByteArray(int(size / 2), 'x')});
        Db()->CloseConnection();
        QFile file(DatabasePath());
        ASSERT_LT(file.size(), size);
        ASSERT_TRUE(file.resize(size));
    }

    std::unique_ptr<CLogFile> m_trace;
    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
    QString m_out;
};

TEST_F(BackupTest, SingleSetOnAFixedDrive)
{
    FixedDrive fixed;
    const QStringList before = Rows();
    QString target = m_out + "/Plant1.ntb";
    EXPECT_EQ(Current()->Backup(target), 1);

    // The file copied is the one that closing compacted: it is on disk now, untouched since.
    const QByteArray database = readAll(DatabasePath());
    EXPECT_EQ(readAll(target), database);
    EXPECT_EQ(readAll(m_out + "/Plant1.hdr"), "Plant1|" + QByteArray::number(database.size()) + "|1|1|LAST|");
    EXPECT_TRUE(readAll(m_dir.file("Corvex.log")).contains("Backing up Lumetra Project - Plant1 Please wait...\r\n"));
    // The status bar keeps no text of the finished backup.
    EXPECT_EQ(m_notices.operation, "");
    EXPECT_EQ(m_notices.step, "");
    ASSERT_TRUE(Db()->IsOpen());
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// The set is written beside its place under names of its own that nobody else could have made: a
// link where the old fixed names stood (left by anyone who may write the folder) is never written
// through, and what the backup leaves is the set, as private as the project.
TEST_F(BackupTest, ASingleSetIsWrittenUnderNamesOfItsOwnAndKeepsTheProjectsPrivacy)
{
    FixedDrive fixed;
    QString target = m_out + "/Plant1.ntb";
    const QString header = m_out + "/Plant1.hdr";
    const QString victim = m_dir.file("victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone's own file");
    }
    ASSERT_TRUE(QFile::link(victim, target + ".part"));
    ASSERT_TRUE(QFile::link(victim, header + ".part"));
    Db()->CloseConnection();
    ASSERT_TRUE(QFile::setPermissions(DatabasePath(), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_EQ(Db()->Open_Database("PROJECT", 0, 0, "ODBC;", 0), 1);

    EXPECT_EQ(Current()->Backup(target), 1);
    EXPECT_EQ(readAll(victim), "someone's own file");
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(readAll(target), readAll(DatabasePath()));
    EXPECT_TRUE(readAll(header).startsWith("Plant1|"));
    for (const QString& file : {target, header}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << file.toStdString();
    }
    EXPECT_EQ(QDir(m_out).entryList(QDir::Files | QDir::System),
              (QStringList{"Plant1.hdr", "Plant1.hdr.part", "Plant1.ntb", "Plant1.ntb.part"}))
        << "the links stay as they were; nothing else is left";
}

TEST_F(BackupTest, VolumeSetOverDiskettes)
{
    testsupport::TempDir floppies;
    SimulatedDiskettes diskettes(floppies, {1010000, 1010000, 1010000});
    diskettes.Put(1, "letter.txt", "kept");
    GrowDatabaseTo(2500000);
    const QByteArray database = readAll(DatabasePath());
    testsupport::messages().answer(platform::IDYES);
    QString target = diskettes.Drive() + "/Plant1.ntb";

    EXPECT_EQ(Current()->Backup(target), 1);
    diskettes.Eject();

    EXPECT_EQ(testsupport::messages().texts(),
              (QStringList{LoadString(IDS_BACKUP_ERASES_FLOPPIES),
                           "Total Number of floppies required for backup operation = 2", "Please insert floppy No 1",
                           "Please insert floppy No 2", "Please insert floppy No 3"}));
    QByteArray joined;
    const QByteArray headers[] = {"Plant1|2500000|2|1|", "2\r\n", "3|LAST|\r\n"};
    for (int k = 1; k <= 3; ++k) {
        const QString disk = diskettes.Diskette(k);
        EXPECT_EQ(readAll(disk + "/Plant1.hdr"), headers[k - 1]) << k;
        const QByteArray part = readAll(disk + "/Plant1.ntb");
        EXPECT_LE(part.size() + headers[k - 1].size(), 1010000) << k;
        joined += part;
    }
    EXPECT_EQ(joined, database);
    EXPECT_EQ(readAll(diskettes.Diskette(1) + "/letter.txt"), "kept") << "only the set's own files are cleared";
    EXPECT_TRUE(Db()->IsOpen());
}

TEST_F(BackupTest, DecliningTheWarningWritesNothing)
{
    testsupport::TempDir floppies;
    SimulatedDiskettes diskettes(floppies, {1457664});
    testsupport::messages().answer(platform::IDNO);
    QString target = diskettes.Drive() + "/Plant1.ntb";
    EXPECT_EQ(Current()->Backup(target), 0);
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(QDir(diskettes.Drive()).isEmpty());
    EXPECT_TRUE(Db()->IsOpen());
}

// Each refusal ends with its message, leaves the project's file and rows as they were and the
// database open again.
TEST_F(BackupTest, RefusalsLeaveTheProjectAsItWas)
{
    const QStringList before = Rows();
    const struct {
        const char* what;
        QString target;
        qint64 free;
        DriveKind kind;
        QString projectName;
        bool holdFile;
        QString message;
    } cases[] = {
        {"too little space", m_out + "/a.ntb", 1000, DriveKind::Fixed, {}, false, LoadString(IDS_BACKUP_NO_SPACE)},
        {"a drive of no known kind", m_out + "/b.ntb", qint64(1) << 40, DriveKind::Other, {}, false,
         LoadString(IDS_BACKUP_DRIVE_UNUSABLE) + QDir::toNativeSeparators(m_out + "/b.ntb")},
        {"the database itself as target", DatabasePath(), qint64(1) << 40, DriveKind::Fixed, {}, false,
         LoadString(IDS_FILE_OPEN_FAILED)},
        {"a name a header cannot carry", m_out + "/c.ntb", qint64(1) << 40, DriveKind::Fixed, "Plant|1", false,
         LoadString(IDS_BACKUP_NAME_UNSTORABLE)},
        {"a file another connection holds", m_out + "/d.ntb", qint64(1) << 40, DriveKind::Fixed, {}, true,
         LoadString(IDS_FILE_OPEN_FAILED)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::messages().clear();
        FixedDrive drive(c.free, c.kind);
        if (!c.projectName.isEmpty())
            Current()->SetName(c.projectName);
        std::unique_ptr<CCorvexDatabase> other;
        if (c.holdFile) {
            other = std::make_unique<CCorvexDatabase>();
            ASSERT_EQ(other->OpenFile(DatabasePath()), 1);
        }
        QString target = c.target;
        EXPECT_EQ(Current()->Backup(target), 0);
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        other.reset();
        Current()->SetName("Plant1");
        EXPECT_TRUE(QDir(m_out).isEmpty());
        ASSERT_TRUE(Db()->IsOpen());
        EXPECT_EQ(Rows(), before);
    }
}

TEST_F(BackupTest, ADriveThatGoesMidSetEndsTheBackup)
{
    testsupport::TempDir floppies;
    SimulatedDiskettes diskettes(floppies, {1457664, 1457664});
    GrowDatabaseTo(2000000);
    const QByteArray database = readAll(DatabasePath());
    // Asked for the second diskette, the drive is gone: no folder to write into.
    platform::MessageHandler previous;
    previous = platform::setMessageHandler([&](const platform::MessageRequest& request) {
        const int answer = previous(request);
        if (request.text == "Please insert floppy No 2") {
            QDir(diskettes.Drive()).removeRecursively();
            QFile blocker(diskettes.Drive());
            EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        return answer;
    });
    QString target = diskettes.Drive() + "/Plant1.ntb";
    EXPECT_EQ(Current()->Backup(target), 0);
    platform::setMessageHandler(previous);
    QFile::remove(diskettes.Drive());
    QDir().mkpath(diskettes.Drive());

    EXPECT_EQ(testsupport::messages().lastText(), LoadString(IDS_FILE_OPEN_FAILED));
    EXPECT_EQ(readAll(DatabasePath()), database);
    EXPECT_TRUE(Db()->IsOpen());
}

TEST(BackupFileSet, HeaderPaths)
{
    const struct {
        const char* data;
        const char* header;
    } cases[] = {
        {"/data/my.projects/set", "/data/my.projects/set.hdr"},
        {"/data/Plant1.ntb", "/data/Plant1.hdr"},
        {"/data/a.b.ntb", "/data/a.b.hdr"},
        {"Plant1.ntb", "Plant1.hdr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeaderPathOf(c.data), QString(c.header)) << c.data;
}

TEST(BackupFileSet, PlannedVolumesAndWhatAVolumeTakes)
{
    EXPECT_EQ(PlannedVolumes(1457664), 1);
    EXPECT_EQ(PlannedVolumes(1457665), 2);
    EXPECT_EQ(PlannedVolumes(1), 1);
    EXPECT_EQ(PlannedVolumes(0), 0);

    const struct {
        qint64 capacity, header, limit;
    } cases[] = {
        {1010000, 19, 1009664},   // the margin rule: 986 blocks
        {1010000, 400, 1008640},  // a header that pushes the last block out
        {1000000, 1000, 998400},  // the header takes the last whole block
        {1024, 5, 0},             // not one block beside a header
        {0, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VolumeDataLimit(c.capacity, c.header), c.limit) << c.capacity << " " << c.header;

    EXPECT_EQ(FirstVolumeHeader("P%s|x", 5, 2, true), QByteArray("P%s|x|5|2|1|LAST|"));
    EXPECT_EQ(LaterVolumeHeader(4, false), QByteArray("4\r\n"));
    EXPECT_FALSE(IsStorableProjectName("a\nb"));
    EXPECT_TRUE(IsStorableProjectName("Plant 1 %d"));
}

TEST(DriveInfo, KindsByFileSystem)
{
    const struct {
        const char* type;
        DriveKind kind;
    } cases[] = {
        {"nfs", DriveKind::Network},     {"cifs", DriveKind::Network},    {"smb3", DriveKind::Network},
        {"fuse.sshfs", DriveKind::Network}, {"iso9660", DriveKind::Optical}, {"udf", DriveKind::Optical},
        {"tmpfs", DriveKind::Fixed},     {"ext4", DriveKind::Fixed},      {"proc", DriveKind::Other},
        {"", DriveKind::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveKindOf(c.type, "/dev/no-such-disk"), c.kind) << c.type;

    testsupport::TempDir dir;
    const DriveInfo here = SystemDriveInfo(dir.file("not-yet.ntb"));
    EXPECT_NE(here.kind, DriveKind::Other);
    EXPECT_GT(here.freeBytes, 0);
    for (const QString& folder : {QString("/"), QDir::homePath(), QString("/usr"), QString("/proc"), QString("/etc/x")})
        EXPECT_TRUE(IsProtectedFolder(folder)) << folder.toStdString();
    EXPECT_FALSE(IsProtectedFolder(dir.path()));
}

TEST(DeleteDirectoryTree, RemovesTheWholeTree)
{
    testsupport::TempDir dir;
    const QString root = dir.file("volume");
    QDir().mkpath(root + "/sub/deeper");
    for (const char* name : {"/a.txt", "/noext", "/sub/b.dat", "/sub/deeper/.hidden"}) {
        QFile file(root + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CProject::DeleteDirectoryTree(QFile::encodeName(root).constData(), "*.*");
    EXPECT_FALSE(QFileInfo::exists(root));
}
