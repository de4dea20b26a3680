// A restore and a copy under a new name killed at random moments in a child process: the project
// overwritten is byte for byte what it was until the restore has finished, a new file is either not
// there or whole, every database file passes the engine's check, and the catalogue names either the
// old state or the new one.
#include "BackupTestSupport.h"
#include "ControllerModels.h"
#include "CBinderDLL.h"
#include "KilledChild.h"
#include "QueryRows.h"

using backuptest::FixedDrive;
using backuptest::readAll;
using testsupport::integrityOf;

namespace {

constexpr int kKilledRuns = 12;

// The child's workspace on the parent's catalogues, with the test plug-ins and a drive with room.
struct ChildWorkspace {
    ChildWorkspace()
    {
        SetGenericDatabaseFolder(testsupport::child::setting("CATALOGUES"));
        // The shipped modules answer: the VAV II's flow-sensor step runs its own.
        TestPlugins::UseInstallation(testsupport::binDirectory());
    }
    ~ChildWorkspace() { SetGenericDatabaseFolder({}); }
    testsupport::TempDir dir;
    TestPlugins plugins{dir};
    FixedDrive drive;
    CWorkspace workspace;
};

} // namespace

class KilledRunTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_root = m_dir.file("root");
        QDir().mkpath(m_root);
    }
    QString MasterCatalogue() const { return m_catalogueDir.file("Generic.mdb"); }
    // The catalogue's networks of a project, read on a connection of the test's own; "-" when the
    // catalogue has no such project.
    QStringList CatalogueNetworks(const QString& project)
    {
        CCorvexDatabase file;
        file.OpenFile(MasterCatalogue());
        QStringList networks;
        if (testsupport::queryRows(file, "SELECT 1 FROM \"Projects\" WHERE \"Project_Name\" = ?", {project}).isEmpty())
            networks << "-";
        else
            networks = testsupport::queryRows(
                file, "SELECT \"Network_Name\" FROM \"Networks\" WHERE \"Project_Name\" = ? ORDER BY 1", {project});
        file.CloseConnection();
        return networks;
    }
    QString Location(const QString& project)
    {
        CCorvexDatabase file;
        file.OpenFile(MasterCatalogue());
        const QString location =
            file.Scalar("SELECT \"Location\" FROM \"Projects\" WHERE \"Project_Name\" = ?", {project}).toString();
        file.CloseConnection();
        return location;
    }
    // The networks a project file holds.
    static QStringList FileNetworks(const QString& path)
    {
        CCorvexDatabase file;
        file.OpenFile(path);
        const QStringList networks = testsupport::queryRows(file, "SELECT \"Network_Name\" FROM \"Networks\" ORDER BY 1");
        file.CloseConnection();
        return networks;
    }
    static QString FileProjectName(const QString& path)
    {
        CCorvexDatabase file;
        file.OpenFile(path);
        const QString name = file.Scalar("SELECT \"Project_Name\" FROM \"Projects\"").toString();
        file.CloseConnection();
        return name;
    }
    // A project of the program's making with a network, a subnet and two bound controllers, closed.
    void MakeProject(const QString& folder, const QString& name, const QString& network)
    {
        CProject* project = modeltest::CreateProject(Workspace(), folder, name);
        ASSERT_NE(project, nullptr);
        CNetwork* added = AddCurrentNetwork(network, 1193046, 3);
        CSubnet* floor = modeltest::AddSubnet(*added, 2, "FLOOR 1");
        modeltest::AddController(*floor, "FCU_1", ctype::FCU);
        modeltest::AddController(*floor, "VAV_1", ctype::VAVII);
        CBinderDLL binder(short(added->GetNetworkID()), CBinderDLL::kAcknowledged, 0, 0);
        binder.InitContDtls("VAV_1", "nvoSpaceTemp", "FCU_1", "nviSpaceTemp", 0);
        EXPECT_EQ(binder.AddaboundNV(), 1);
        project->Close();
    }
    // The catalogue and the project folders as saved, for the next run.
    void Save()
    {
        m_savedCatalogue = readAll(MasterCatalogue());
        ASSERT_FALSE(m_savedCatalogue.isEmpty());
    }
    void Reset(const QString& projectFile, const QByteArray& bytes)
    {
        QFile catalogue(MasterCatalogue());
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
        catalogue.write(m_savedCatalogue);
        catalogue.close();
        QFile::remove(MasterCatalogue() + "-journal");
        for (const QString& name : QDir(QFileInfo(projectFile).path()).entryList(QDir::Files))
            QFile::remove(QFileInfo(projectFile).path() + "/" + name);
        QFile file(projectFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString m_root;
    QByteArray m_savedCatalogue;
};

TEST(KilledRunChild, DISABLED_Restores)
{
    ChildWorkspace child;
    auto* project = new CProject(&child.workspace);
    child.workspace.SetCurrentProject(project);
    QString source = testsupport::child::setting("SOURCE");
    testsupport::child::ready();
    ASSERT_EQ(project->Restore(source, testsupport::child::setting("ROOT"), "Plant1_Restore.log", 1), 1);
    testsupport::child::done();
}

TEST_F(KilledRunTest, ARestoreOverAProjectLeavesItByteForByteOrTheWholeRestoredOne)
{
    // The set holds Plant1 with network North; the root holds another Plant1, with network South.
    MakeProject(m_dir.file("Plant1"), "Plant1", "North");
    CProject* made = modeltest::OpenProject(Workspace(), "Plant1");
    ASSERT_NE(made, nullptr);
    QString set = m_dir.file("Plant1.ntb");
    {
        FixedDrive drive;
        ASSERT_EQ(made->Backup(set), 1);
    }
    made->Close();
    Workspace().DeleteProjectFiles("Plant1");
    MakeProject(m_root + "/Plant1", "Plant1", "South");
    const QString file = m_root + "/Plant1/project.mdb";
    const QByteArray old = readAll(file);
    m_workspace.reset();
    Save();

    const QMap<QString, QString> task{{"CATALOGUES", m_catalogueDir.path()}, {"SOURCE", set}, {"ROOT", m_root}};
    qint64 runMs = 0;
    {
        testsupport::KilledChild whole("KilledRunChild.DISABLED_Restores", task);
        ASSERT_TRUE(whole.Start()) << whole.Output().toStdString();
        ASSERT_TRUE(whole.Run(-1)) << whole.Output().toStdString();
        runMs = whole.RanMs();
        ASSERT_EQ(FileNetworks(file), QStringList{"North"});
    }
    int unfinished = 0;
    for (int moment : testsupport::killMoments(runMs, kKilledRuns)) {
        SCOPED_TRACE(testing::Message() << "killed after " << moment << " ms of a " << runMs << " ms run");
        Reset(file, old);
        testsupport::KilledChild child("KilledRunChild.DISABLED_Restores", task);
        ASSERT_TRUE(child.Start()) << child.Output().toStdString();
        const bool finished = child.Run(moment);

        const bool asItWas = readAll(file) == old;
        unfinished += asItWas;
        EXPECT_FALSE(asItWas && finished);
        EXPECT_EQ(integrityOf(file), "ok");
        EXPECT_EQ(integrityOf(MasterCatalogue()), "ok");
        EXPECT_EQ(FileNetworks(file), QStringList{asItWas ? "South" : "North"});
        // The catalogue's rows change in one transaction, just after the file is put in place.
        const QStringList networks = CatalogueNetworks("Plant1");
        EXPECT_TRUE(networks == QStringList{"South"} || (!asItWas && networks == QStringList{"North"}))
            << networks.join(',').toStdString();
        if (finished) {
            EXPECT_EQ(networks, QStringList{"North"});
        }
        EXPECT_EQ(Location("Plant1"), m_root + "/Plant1");
    }
    EXPECT_GT(unfinished, 0);
}

TEST(KilledRunChild, DISABLED_CopiesAProject)
{
    ChildWorkspace child;
    QString source = "Plant1";
    const QString base = testsupport::child::setting("BASE");
    CProject carrier(&child.workspace);
    testsupport::child::ready();
    ASSERT_EQ(carrier.Replicate(source, "Copy", &base), 1);
    testsupport::child::done();
}

TEST_F(KilledRunTest, ACopyUnderANewNameIsEitherNotThereOrWhole)
{
    const QString base = m_dir.file("projects");
    QDir().mkpath(base);
    MakeProject(base + "/Plant1", "Plant1", "North");
    const QString source = base + "/Plant1/project.mdb";
    const QByteArray original = readAll(source);
    const QString copy = base + "/Copy/project.mdb";
    m_workspace.reset();
    Save();

    const QMap<QString, QString> task{{"CATALOGUES", m_catalogueDir.path()}, {"BASE", base}};
    const auto clean = [&] {
        Reset(source, original);
        for (const QString& folder : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (folder != "Plant1")
                QDir(base + "/" + folder).removeRecursively();
    };
    qint64 runMs = 0;
    {
        testsupport::KilledChild whole("KilledRunChild.DISABLED_CopiesAProject", task);
        ASSERT_TRUE(whole.Start()) << whole.Output().toStdString();
        ASSERT_TRUE(whole.Run(-1)) << whole.Output().toStdString();
        runMs = whole.RanMs();
        ASSERT_EQ(CatalogueNetworks("Copy"), QStringList{"North"});
    }
    int notThere = 0;
    for (int moment : testsupport::killMoments(runMs, kKilledRuns)) {
        SCOPED_TRACE(testing::Message() << "killed after " << moment << " ms of a " << runMs << " ms run");
        clean();
        testsupport::KilledChild child("KilledRunChild.DISABLED_CopiesAProject", task);
        ASSERT_TRUE(child.Start()) << child.Output().toStdString();
        const bool finished = child.Run(moment);

        EXPECT_EQ(readAll(source), original);
        EXPECT_EQ(integrityOf(MasterCatalogue()), "ok");
        EXPECT_EQ(CatalogueNetworks("Plant1"), QStringList{"North"});
        const QStringList networks = CatalogueNetworks("Copy");
        if (networks == QStringList{"-"}) {
            EXPECT_FALSE(finished);
            ++notThere;
            // The folder takes the new name just before the catalogue's commit: if at all, it is whole.
            if (!QFileInfo::exists(base + "/Copy"))
                continue;
        } else {
            EXPECT_EQ(networks, QStringList{"North"});
            EXPECT_EQ(Location("Copy"), base + "/Copy");
        }
        EXPECT_EQ(integrityOf(copy), "ok");
        EXPECT_EQ(FileProjectName(copy), "Copy");
        EXPECT_EQ(FileNetworks(copy), QStringList{"North"});
    }
    EXPECT_GT(notThere, 0);
}
