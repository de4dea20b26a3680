// The copy of a project under a new name: the copy registered with its networks and its record
// renamed, the data source back on the source, and every refusal leaving nothing of the copy.
#include "BackupTestSupport.h"
#include "DriveInfo.h"
#include "Settings.h"
#include "strings.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using backuptest::readAll;

namespace {

// Runs CProject::Replicate against a real source project in a temporary folder and checks what it
// leaves on disk, in the catalogue, in the data source setting, in the notices and in the message
// boxes. The fixture builds Plant1, fills it, closes it and clears the notices, so a test sees
// only what the copy itself does. Each test puts a FreeSpace in place before calling Copy, because
// the drive probe it swaps is shared by the whole process.
const char* const dataSourceKey = "Software\\ODBC\\ODBC.INI\\PROJECT";

QString dataSource()
{
    return platform::readSetting(dataSourceKey, "DBQ", {}, platform::Hive::LocalMachine).toString();
}

// The drive of the projects' folder reports what the test says.
class FreeSpace {
public:
    // SetDriveProbe hands back the probe it replaces, which is kept for the destructor. The lambda
    // holds bytes by value because it is called after the constructor has returned. Only freeBytes
    // is overridden, and it is the same for whatever path is asked about.
    explicit FreeSpace(qint64 bytes)
        : m_previous(SetDriveProbe([bytes](const QString& path) {
              DriveInfo info = SystemDriveInfo(path);
              info.freeBytes = bytes;
              return info;
          }))
    {
    }
    ~FreeSpace() { SetDriveProbe(m_previous); }

private:
    DriveProbe m_previous;
};

} // namespace

class Replicate : public ModelTest {
protected:
    // A failed ASSERT here is fatal, so googletest skips the test body instead of running it on a
    // half-built source.
    void SetUp() override
    {
        ModelTest::SetUp();
        m_base = m_dir.file("projects");
        QDir().mkpath(m_base);
        // The source: its own settings, two networks, about 2 MB of rows.
        CProject* source = modeltest::CreateProject(Workspace(), QDir(m_base).filePath("Plant1"), "Plant1", 30);
        ASSERT_NE(source, nullptr);
        // With the refresh time of 30 given above, these are the numbers CopyRecord must find in
        // the copy: 30, 200, 1, 1.
        const int failure = 200, frequency = 1, units = 1;
        source->SetFailureDetectTime(&failure);
        source->SetLineFrequency(&frequency);
        source->SetEngineeringUnits(&units);
        ASSERT_EQ(source->ProjectDatabase()->Update_project_details(
                      {"Plant1", 0, 30, failure, frequency, units}),
                  1);
        modeltest::StoreNetworkWithSubnet(*source, "N1", 1, "SUB", 0);
        modeltest::StoreNetworkWithSubnet(*source, "N2", 1, "SUB", 0);
        source->ProjectDatabase()->ExecuteSQL("CREATE TABLE \"Padding\" (\"Bytes\" BLOB)");
        // The blob alone is 2,097,152 bytes, so the file with its other pages is larger than 2 MB.
        // The size check of the copy and the "Small" refusal both depend on that.
        source->ProjectDatabase()->ExecuteSQL("INSERT INTO \"Padding\" VALUES (zeroblob(2 * 1024 * 1024))");
        // Read while the project is still open; the tests later compare the data source with this
        // path.
        m_sourcePath = source->ProjectDatabase()->GetDatabaseName();
        // The command closes the open project before it copies.
        source->Close();
        m_notices.notices.clear();
    }

    // Works on a CProject of its own, not on the workspace's current one. The tests expect 1 for a
    // copy made and 0 for a refusal.
    int Copy(QString source, const QString& name)
    {
        CProject carrier(&Workspace());
        return carrier.Replicate(source, name, &m_base);
    }
    QStringList Projects()
    {
        QStringList names;
        Catalogue()->Get_list_of_Projects(names);
        return names;
    }
    // A value of the copy's project record, read through a connection of the test's own.
    QVariantList CopyRecord(const QString& path)
    {
        QVariantList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "replica");
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q("SELECT \"Project_Name\", \"Refresh_Time\", \"Failure_Detect_Time\", \"Line_Voltage\", "
                        "\"Engg_Units\" FROM \"Projects\"",
                        db);
            // Without a row the list stays empty, and value(0) on it gives an invalid QVariant, so
            // the comparison fails without reading out of range.
            if (q.next())
                for (int i = 0; i < 5; ++i)
                    values << q.value(i);
        }
        // Qt wants no database or query object left on a connection when it is removed, which is
        // why db and q live in the inner block.
        QSqlDatabase::removeDatabase("replica");
        return values;
    }

    QString m_base;
    QString m_sourcePath;
};

TEST_F(Replicate, CopiesATwoMegabyteProjectOntoADriveWithMoreThanFourGigabytesFree)
{
    // The cast comes before the shift because 5 << 30 is 5,368,709,120, more than an int holds.
    FreeSpace free(qint64(5) << 30);
    CCorvexProjectDatabase* const libraryPointer = m_pDLLProjDbsPtr;
    ASSERT_EQ(Copy("Plant1", "Plant 2"), 1);

    const QString copyPath = QDir(m_base).filePath("Plant 2/project.mdb");
    ASSERT_TRUE(QFile::exists(copyPath));
    EXPECT_GT(QFileInfo(copyPath).size(), 2 * 1024 * 1024);
    EXPECT_EQ(CopyRecord(copyPath), QVariantList({"Plant 2", 30, 200, 1, 1}));
    EXPECT_EQ(CopyRecord(m_sourcePath).value(0), QVariant("Plant1")) << "the source keeps its name";

    QString copy = "Plant 2";
    // The catalogue holds the project's folder, without project.mdb.
    EXPECT_EQ(Catalogue()->Get_path_from_project_name(copy), QDir(m_base).filePath("Plant 2"));
    QStringList networks;
    Catalogue()->Get_Networks_in_Project("Plant 2", networks);
    EXPECT_EQ(networks, QStringList({"N1", "N2"}));

    EXPECT_EQ(dataSource(), m_sourcePath);
    EXPECT_EQ(m_pDLLProjDbsPtr, libraryPointer);
    // The whole list is compared, so the order counts: the project is announced before its
    // networks.
    EXPECT_EQ(m_notices.notices, QStringList({"project added Plant 2", "project networks added Plant 2"}));
    EXPECT_EQ(testsupport::messages().count(), 0);
    EXPECT_EQ(m_notices.waiting, 0);
}

TEST_F(Replicate, RefusalsLeaveNothingOfTheCopy)
{
    // A folder of the new name that holds something of its own.
    QDir().mkpath(QDir(m_base).filePath("Taken"));
    QFile own(QDir(m_base).filePath("Taken/notes.txt"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();

    // A message of "*" asks for exactly one box whatever its text; other texts that are not empty
    // must match exactly.
    struct Case {
        const char* source;
        const char* name;
        qint64 freeBytes;
        QString message; // empty: none
    };
    // "Small" has 2 MB free, just the size of the blob and so less than the file. "Nowhere" is in
    // no catalogue and is refused without a box. "plant1" differs from the existing name only in
    // case. "../Escaped" would land beside the projects folder, where the check after the loop
    // looks.
    const Case cases[] = {
        {"Plant1", "Taken", qint64(5) << 30, qt_error_string(EEXIST)},
        {"Plant1", "Small", 2 * 1024 * 1024, LoadString(IDS_REPLICATE_NO_SPACE)},
        {"Nowhere", "Other", qint64(5) << 30, {}},
        {"Plant1", "plant1", qint64(5) << 30, LoadString(IDS_PROJECT_NAME_TAKEN)},
        {"Plant1", "../Escaped", qint64(5) << 30, "*"},
        {"Plant1", "", qint64(5) << 30, "*"},
    };
    const QStringList before = Projects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::messages().clear();
        // Made anew for each case and gone at the end of the pass, so no case runs with the free
        // space of the one before.
        FreeSpace free(c.freeBytes);
        EXPECT_EQ(Copy(c.source, c.name), 0);
        if (QString(c.message) == "*")
            EXPECT_EQ(testsupport::messages().count(), 1);
        else if (c.message.isEmpty())
            EXPECT_EQ(testsupport::messages().count(), 0);
        else
            EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message});
        // Checked inside the loop so that a leftover is reported under the case that made it.
        EXPECT_EQ(Projects(), before);
        EXPECT_EQ(dataSource(), m_sourcePath);
    }
    EXPECT_EQ(QDir(m_base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Plant1", "Taken"}));
    EXPECT_FALSE(QFileInfo::exists(m_dir.file("Escaped")));
    EXPECT_EQ(readAll(own.fileName()), QByteArray("mine"));
    EXPECT_EQ(QDir(QDir(m_base).filePath("Taken")).entryList(QDir::Files), QStringList{"notes.txt"});
}

TEST_F(Replicate, ACopyThatCannotBeOpenedIsTakenBackOut)
{
    FreeSpace free(qint64(5) << 30);
    // A source whose file is no database: the copy is made, then fails to open.
    const QString broken = QDir(m_base).filePath("Broken");
    QDir().mkpath(broken);
    QFile file(QDir(broken).filePath("project.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An SQLite file begins with a fixed header text, which a run of x is not.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QString name = "Broken", location = broken;
    // Registered by hand, so that the name is known and the copy gets as far as opening the file,
    // past the refusal that "Nowhere" meets.
    ASSERT_EQ(Catalogue()->Add_Project_to_generic_database(name, location), 1);

    CCorvexProjectDatabase* const libraryPointer = m_pDLLProjDbsPtr;
    EXPECT_EQ(Copy("Broken", "Copy"), 0);
    // The database's own complaint, once the copy was there to open.
    ASSERT_EQ(testsupport::messages().count(), 1);
    EXPECT_TRUE(testsupport::messages().lastText().contains("database")) << testsupport::messages().lastText().toStdString();
    EXPECT_FALSE(Projects().contains("Copy"));
    EXPECT_FALSE(QDir(QDir(m_base).filePath("Copy")).exists());
    QStringList networks;
    Catalogue()->Get_Networks_in_Project("Copy", networks);
    EXPECT_TRUE(networks.isEmpty());
    // Here the data source is expected on the broken source's file, not on m_sourcePath as after
    // the refusals above.
    EXPECT_EQ(dataSource(), file.fileName());
    EXPECT_EQ(m_pDLLProjDbsPtr, libraryPointer);
    // Nothing was announced at all, not even an addition followed by a removal.
    EXPECT_TRUE(m_notices.notices.isEmpty());
}
