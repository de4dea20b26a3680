// The restore's upgrades of project files written by older releases: the project and network tables,
// the rebuild from the template, the tables of the current version and the VN36A's default lists.
#include "CController.h"
#include "ControllerFileVariable.h"
#include "DatabaseSchema.h"
#include "FolderEvents.h"
#include "RepairFixture.h"
#include "strings.h"

#include <QRegularExpression>

using repairtest::Image;

namespace {

const QString kNames = QStringLiteral("User_Attribute_Name_Table");

class Upgrade : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        hmr = AddController(10, QStringLiteral("HMR"), ctype::VN36A, 2);
        fcu = AddController(20, QStringLiteral("FCU-1"), ctype::FCU, 2);
        Image names(ctype::VN36A, kNames);
        for (const char* field : {"Analog_Output_1", "Analog_Output_2", "Digital_Input_1", "Digital_Input_2",
                                  "Digital_Input_3", "Digital_Input_4"})
            names.Text(field, QString("was ") + QString(field).remove(QRegularExpression("[^A-Z0-9]")));
        names.Text("Analog_Input_1", "Supply Temp").Byte("EUI_1", 64);
        StoreFV(hmr, names);
        StoreFV(fcu, "FCU_Config", "00112233");
        for (const ControllerData& c : {hmr, fcu})
            Db().ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                            "\"NVName\", \"NVValue\") VALUES (?, ?, ?, ?, 'nciSetpoints', '0000')",
                            {c.Network_ID, int(c.Subnet_ID), int(c.Controller_ID), c.Controller_Type});
        Db().ExecuteSQL("INSERT INTO \"Controller_Domain\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
                        "\"Domain_Index\", \"Domain_Data\") VALUES (10, ?, 1, 1, ?)",
                        {m_networkId, QString(30, 'f')});
    }

    // Steps 1, 3, 4 and 5 of the restore chain, in its order.
    void RunFirstSteps()
    {
        ASSERT_EQ(m_project->UpdateNetworkTableDesign(), 1);
        ASSERT_EQ(m_project->UpgradeDatabase(), 1);
        ASSERT_EQ(m_project->UpdateProjectHistory(0), 1);
        ASSERT_EQ(m_project->UpgradeToCurrentVersion(Db().GetDatabaseName()), 1);
    }

    QString Project(const char* column) { return Value(QString("SELECT \"%1\" FROM \"Projects\"").arg(column)).toString(); }
    int State(const ControllerData& c)
    {
        return Db().GetControllerConfigState(c.Network_ID, c.Subnet_ID, c.Controller_ID);
    }
    QStringList TemplateRows(const QString& table)
    {
        CCorvexDatabase file;
        file.OpenFile(CWorkspace::TemplateDatabasePath(), true);
        QStringList rows = Rows(file, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
        file.CloseConnection();
        return rows;
    }
    QString Name(const ControllerData& c, const QString& field)
    {
        ControllerFileVariable table(Db(), c, kNames);
        QString text;
        table.GetText(field, text);
        return text;
    }
    // The controller's extension-record types, one entry per row, in order of addition.
    QList<int> RecordTypes(const ControllerData& c)
    {
        QList<int> types;
        for (const QString& row : Rows("SELECT \"ExtenRec_Type_Id\" FROM \"ExtenRec_Data\" WHERE \"Controller_Id\" = ? "
                                       "ORDER BY \"ID\"",
                                       {c.Controller_ID}))
            types << row.toInt();
        return types;
    }
    QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ControllerData hmr;
    ControllerData fcu;
};

TEST_F(Upgrade, AProjectOfRelease15IsBroughtUpToTheCurrentDesign)
{
    MakeOlder(olderprojects::Release15());
    RunFirstSteps();

    EXPECT_TRUE(ColumnExists(Db(), "Networks", "HostName"));
    EXPECT_TRUE(ColumnExists(Db(), "Networks", "IPAddress"));
    EXPECT_EQ(m_project->GetVersion(), "1.5.x");
    EXPECT_EQ(m_notices.panes[0], LoadString(IDS_UPGRADING_OLD_DATABASE));
    EXPECT_EQ(Project("Version"), "05.01.00.00");
    EXPECT_EQ(Project("Created_Version"), "1.5.x");
    EXPECT_EQ(Project("Modified_Date"), "1/5/2026 9:0");
    EXPECT_EQ(Project("Created_Date"), ""); // as stored: the release kept none
    EXPECT_EQ(Project("Application_ID"), "");

    NetworkData network;
    network.Network_ID = m_networkId;
    ASSERT_EQ(Db().Get_Network(network), 1);
    EXPECT_EQ(network.Domain_1_ID, 44);
    EXPECT_EQ(network.Domain_1_Length, 1);
    EXPECT_EQ(Value("SELECT substr(\"Domain_Data\", 1, 18) FROM \"Controller_Domain\"").toString(),
              "2c0000000000ffff01");

    EXPECT_EQ(Name(hmr, "Analog_Output_1"), "was DI1");
    EXPECT_EQ(Name(hmr, "Analog_Output_2"), "was DI2");
    EXPECT_EQ(Name(hmr, "Digital_Input_1"), "was DI3");
    EXPECT_EQ(Name(hmr, "Digital_Input_2"), "was DI4");
    EXPECT_EQ(Name(hmr, "Digital_Input_3"), "was AO1");
    EXPECT_EQ(Name(hmr, "Digital_Input_4"), "was AO2");

    for (const ControllerData& c : {hmr, fcu}) {
        SCOPED_TRACE(c.Controller_Name.toStdString());
        EXPECT_EQ(State(c), 1);
        EXPECT_EQ(Value("SELECT min(\"ChangedOrNot\") FROM \"Config_NV\" WHERE \"Controller_ID\" = ?", {c.Controller_ID}).toInt(), 1);
        EXPECT_EQ(Value("SELECT min(\"ChangedOrNot\") FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = ?",
                        {c.Controller_ID})
                      .toInt(),
                  1);
    }
    EXPECT_EQ(TableRows("DefaultUnits"), TemplateRows("DefaultUnits"));
    EXPECT_EQ(RecordTypes(hmr), (QList<int>{102, 105, 103, 104, 106, 106, 107, 107, 101, 110, 108, 108, 109}));
    EXPECT_TRUE(RecordTypes(fcu).isEmpty());
}

TEST_F(Upgrade, AProjectOfTheCurrentReleaseIsLeftAsItIs)
{
    MakeOlder(olderprojects::WithVersion("05.01.00.00"));
    QStringList before;
    for (const char* table : {"Networks", "Controllers", "Controller_Domain", "Config_NV", "Controller_File_Variable_Data",
                              "ExtenRec_Data", "DefaultUnits"})
        before << TableRows(table);
    RunFirstSteps();
    QStringList after;
    for (const char* table : {"Networks", "Controllers", "Controller_Domain", "Config_NV", "Controller_File_Variable_Data",
                              "ExtenRec_Data", "DefaultUnits"})
        after << TableRows(table);
    EXPECT_EQ(after, before);
    EXPECT_EQ(m_project->GetVersion(), "05.01.00.00");
    EXPECT_EQ(m_notices.panes[0], "");
}

TEST_F(Upgrade, AVersionOfTheFirstReleasesShowsTheUpgradeTextAlsoWithItsColumn)
{
    MakeOlder(olderprojects::WithVersion("1.6.2"));
    ASSERT_EQ(m_project->UpgradeDatabase(), 1);
    EXPECT_EQ(m_notices.panes[0], LoadString(IDS_UPGRADING_OLD_DATABASE));
    EXPECT_EQ(m_project->GetVersion(), "1.6.2");
    EXPECT_EQ(Value("SELECT \"Domain_1_ID\" FROM \"Networks\"").toInt(), 0); // the networks stay as they were
}

TEST_F(Upgrade, OnlyTheMissingTableIsCopiedAndEveryVN36AGetsItsLists)
{
    const ControllerData second = AddController(11, QStringLiteral("HMR-2"), ctype::VN36A);
    StoreFV(second, Image(ctype::VN36A, kNames));
    MakeOlder({"DROP TABLE \"ExtenRec_Data\"", "DELETE FROM \"DefaultUnits\""});
    ASSERT_EQ(m_project->UpgradeToCurrentVersion(Db().GetDatabaseName()), 1);
    EXPECT_TRUE(TableExists(Db(), "ExtenRec_Data"));
    EXPECT_TRUE(TableRows("DefaultUnits").isEmpty());
    for (const ControllerData& c : {hmr, second})
        EXPECT_EQ(RecordTypes(c), (QList<int>{102, 105, 103, 104, 106, 106, 107, 107, 101, 110, 108, 108, 109}))
            << c.Controller_Name.toStdString();
    EXPECT_EQ(m_pDLLProjDbsPtr, &Db());
}

TEST_F(Upgrade, DefaultListsSplitInsideANameAndKeepWhatTheControllerHolds)
{
    StoreList(hmr, 103, {"Mine"});
    ASSERT_EQ(m_project->AddDefaultVN36AExtensionRecords(hmr), 1);
    EXPECT_EQ(List(hmr, 103), QStringList{"Mine"});
    const QStringList pieces = Rows("SELECT \"ExtenRec_Data\" FROM \"ExtenRec_Data\" WHERE \"ExtenRec_Type_Id\" = 106 ORDER BY \"ID\"");
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].size(), 255);
    EXPECT_TRUE(pieces[0].endsWith("DIGITAL_A"));
    EXPECT_TRUE(pieces[1].startsWith("LARM_16:"));
    const QStringList digital = List(hmr, 106);
    ASSERT_EQ(digital.size(), 20);
    EXPECT_EQ(digital.front(), "DIGITAL_ALARM_1");
    EXPECT_EQ(digital.back(), "DIGITAL_ALARM_20");
    EXPECT_EQ(List(hmr, 107).size(), 20);
    EXPECT_EQ(List(hmr, 102).back(), "EXCEPTION20");

    // A refused insert takes every default row of the controller back.
    const ControllerData second = AddController(11, QStringLiteral("HMR-2"), ctype::VN36A);
    Db().ExecuteSQL("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"ExtenRec_Data\" WHEN NEW.\"ExtenRec_Type_Id\" = 104 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_EQ(m_project->AddDefaultVN36AExtensionRecords(second), 0);
    EXPECT_TRUE(RecordTypes(second).isEmpty());
    EXPECT_TRUE(testsupport::messages().lastText().contains("disk full"));
}

TEST_F(Upgrade, SerialAdaptersAndVN31AlarmFlagsOfOldReleases)
{
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"VN31\" = 1, \"Alarm\" = 1");
    AddController(30, QStringLiteral("VN31-B"), 11);
    AddController(40, QStringLiteral("PLAIN"), ctype::FCU);
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"VN31\" = 1, \"Alarm\" = 1 WHERE \"Controller_ID\" = 30");
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Alarm\" = 1 WHERE \"Controller_ID\" = 40");
    // HMR's output keeps its flag; FCU-1's binding is the user's; the binding from node 30 is of
    // another subnet's controller.
    Db().ExecuteSQL("INSERT INTO \"Controller_Binding\" (\"Network_ID\", \"Output_Controller_ID\", \"Output_Subnet_ID\", "
                    "\"Explicit_Binding\") VALUES (?, 10, 1, -106), (?, 20, 1, 1), (?, 30, 2, -106)",
                    {m_networkId, m_networkId, m_networkId});
    Db().ExecuteSQL("INSERT INTO \"Bound_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\") "
                    "VALUES (?, 1, 30, 11)",
                    {m_networkId});
    QString log = "restore.log";
    ASSERT_EQ(m_project->ClearUnboundVN31AlarmFlags(log), 1);
    EXPECT_EQ(Rows("SELECT \"Controller_Name\", \"Alarm\" FROM \"Controllers\" ORDER BY \"Controller_ID\""),
              (QStringList{"HMR|1", "FCU-1|0", "VN31-B|0", "PLAIN|1"}));

    ASSERT_EQ(m_project->UpdateControllerType(11, 201), 1);
    EXPECT_EQ(Value("SELECT \"Controller_Type\" FROM \"Controllers\" WHERE \"Controller_ID\" = 30").toInt(), 201);
    EXPECT_EQ(Value("SELECT \"Controller_Type\" FROM \"Bound_NV\"").toInt(), 201);
}

class TemplateRebuild : public Upgrade {
protected:
    QString Path() { return Db().GetDatabaseName(); }
    QString OldPath() { return QFileInfo(Path()).absolutePath() + "/temp.mdb"; }
    // Every table of the open file with its rows.
    std::map<QString, QStringList> Contents()
    {
        std::map<QString, QStringList> contents;
        for (const QString& table : Rows("SELECT \"name\" FROM \"sqlite_master\" WHERE \"type\" = 'table' AND \"name\" <> "
                                         "'sqlite_sequence'"))
            contents[table] = TableRows(table);
        return contents;
    }
    QString log = "restore.log";
};

TEST_F(TemplateRebuild, TheFormFollowsTheStoredVersion)
{
    MakeOlder({"DELETE FROM \"CommSettings\"", "INSERT INTO \"DefaultUnits\" (\"Index\", \"Name\") VALUES (99, 'Mine')",
               "DELETE FROM \"UniqueDomainID\"", "INSERT INTO \"AlarmConfig\" (\"szAlarmName\") VALUES ('kept')"});
    struct Case {
        int major, minor, build;
        bool refreshed;
    } cases[] = {{4, 6, 9, false}, {5, 0, 4, false}, {5, 1, 0, false}, {4, 7, 0, false}, {4, 6, 10, true}, {5, 0, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1.%2.%3").arg(c.major).arg(c.minor).arg(c.build).toStdString());
        const auto before = Contents();
        ASSERT_EQ(m_project->RebuildFromTemplate(log, c.major, c.minor, c.build), 1);
        auto after = Contents();
        if (c.refreshed) {
            for (const char* table : {"DefaultUnits", "CommSettings", "UniqueDomainID"}) {
                EXPECT_EQ(after[table], TemplateRows(table)) << table;
                after[table] = before.at(table);
            }
            // The next case starts from the old tables again.
            MakeOlder({"DELETE FROM \"CommSettings\"", "INSERT INTO \"DefaultUnits\" (\"Index\", \"Name\") VALUES (99, 'Mine')",
                       "DELETE FROM \"UniqueDomainID\""});
        }
        EXPECT_EQ(after, before);
    }
}

TEST_F(TemplateRebuild, AFileBefore46GetsTheTemplateWithItsOwnRows)
{
    MakeOlder(olderprojects::Before46());
    // Rows that differ from the template's own: its default rows must not survive.
    MakeOlder({"DELETE FROM \"CommSettings\"", "INSERT INTO \"DefaultUnits\" (\"Index\", \"Name\") VALUES (99, 'Mine')"});
    StoreList(hmr, 101, {"kept~1"});
    const QString controllers = "SELECT \"ID\", \"Controller_ID\", \"Subnet_ID\", \"Controller_Name\", \"Controller_Type\", "
                                "\"Config_State\", \"VN31\" FROM \"Controllers\" ORDER BY rowid";
    const QStringList controllersBefore = Rows(controllers);
    auto before = Contents();
    ASSERT_EQ(m_project->RebuildFromTemplate(log, 4, 5, 0), 1);
    auto after = Contents();

    EXPECT_FALSE(QFile::exists(OldPath()));
    EXPECT_EQ(Db().GetDatabaseName(), Path());
    EXPECT_EQ(m_pDLLProjDbsPtr, &Db());
    EXPECT_EQ(after["AlarmConfig"], TemplateRows("AlarmConfig"));
    EXPECT_TRUE(ColumnExists(Db(), "Controllers", "ModelType"));
    EXPECT_EQ(Rows("SELECT DISTINCT \"ModelType\" FROM \"Controllers\""), QStringList{"0"});
    EXPECT_TRUE(after["CommSettings"].isEmpty());
    // Every table of the old file holds its rows again; the controllers have the new column besides.
    for (const auto& [table, rows] : before) {
        SCOPED_TRACE(table.toStdString());
        if (table != "Controllers") {
            EXPECT_EQ(after[table], rows);
        }
    }
    EXPECT_EQ(Rows(controllers), controllersBefore);
    EXPECT_EQ(List(hmr, 101), QStringList{"kept~1"});
}

// The rebuild works beside the project's file and never moves it away: a file of the user's that
// stands in the folder under a name it might have used is left alone, and at no moment is the
// project without its file.
TEST_F(TemplateRebuild, TheProjectsFileIsReplacedInOneStepAndNothingElseIsTouched)
{
    MakeOlder(olderprojects::Before46());
    const QString folder = QFileInfo(Path()).absolutePath();
    const QString name = QFileInfo(Path()).fileName();
    {
        QFile own(folder + "/temp.mdb");
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("the user's own file");
    }
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    testsupport::FolderEvents events(folder);
    ASSERT_TRUE(events.isWatching());
    ASSERT_EQ(m_project->RebuildFromTemplate(log, 4, 5, 0), 1);
    EXPECT_EQ(Bytes(folder + "/temp.mdb"), "the user's own file");
    EXPECT_EQ(events.of(name), QStringList{"moved in"});
    EXPECT_EQ(QFileInfo(Path()).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                   QFile::WriteUser | QFile::ReadGroup);
    EXPECT_TRUE(ColumnExists(Db(), "Controllers", "ModelType"));
}

TEST_F(TemplateRebuild, AFailureGivesBackTheOldFileUnchanged)
{
    MakeOlder(olderprojects::Before46());
    MakeOlder({"DROP TABLE \"HMRSchedule\""}); // the 30th table of the copy
    const QString path = Path();
    const QByteArray before = Bytes(path);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(m_project->RebuildFromTemplate(log, 3, 1, 0), 0);
    EXPECT_TRUE(testsupport::messages().lastText().contains("HMRSchedule")) << testsupport::messages().lastText().toStdString();
    EXPECT_FALSE(QFile::exists(OldPath()));
    EXPECT_EQ(Db().GetDatabaseName(), path); // open again on the old file
    Db().CloseConnection();
    EXPECT_EQ(Bytes(path), before);
}

} // namespace
