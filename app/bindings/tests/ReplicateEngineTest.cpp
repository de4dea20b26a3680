// Replication runs: the names of the copies, what a copy takes over, runs into another network and
// into another project, and the open project given back afterwards.
#include "CController.h"
#include "CNetwork.h"
#include "CReplicateDlg.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "ModelTestSupport.h"
#include "Paths.h"
#include "ReplicateStrings.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

// Project "Other" (network "East", subnet 1) in the catalogue, closed; project "Plant" open with the
// networks "South" and "North" (each subnet 1), North current; a Replicate dialog opened on Plant.
class ReplicateEngineTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Other"), nullptr);
        CNetwork* east = AddCurrentNetwork("East", 0x222222, 3);
        ASSERT_NE(east, nullptr);
        modeltest::AddSubnet(*east, 1, "EAST 1");
        m_otherFile = Canonical(Current()->ProjectDatabase()->GetDatabaseName());
        ASSERT_TRUE(Current()->Close());

        m_plant = Create("Plant");
        ASSERT_NE(m_plant, nullptr);
        m_plantFile = Canonical(m_plant->ProjectDatabase()->GetDatabaseName());
        m_south = AddCurrentNetwork("South", 0x333333, 3);
        ASSERT_NE(m_south, nullptr);
        modeltest::AddSubnet(*m_south, 1, "SOUTH 1");
        m_north = AddCurrentNetwork("North", 0x123456, 3);
        ASSERT_NE(m_north, nullptr);
        modeltest::AddSubnet(*m_north, 1, "NORTH 1");
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        m_dialog.reset();
        ModelTest::TearDown();
    }

    static QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

    CReplicateDlg& Open()
    {
        m_dialog = std::make_unique<CReplicateDlg>();
        m_dialog->m_strCurrentProject = "Plant";
        m_dialog->m_strCurrentNetwork = Current()->CurrentNetwork()->GetName();
        EXPECT_TRUE(m_dialog->OnInitDialog());
        return *m_dialog;
    }
    // One run of the open dialog with these choices.
    void Run(const QString& sourceNetwork, const QString& source, const QString& targetProject,
             const QString& targetNetwork, const QString& pattern, int copies, int start = 1, int increment = 1)
    {
        CReplicateDlg& dialog = *m_dialog;
        dialog.m_strSourceProject = "Plant";
        dialog.m_strSourceNetwork = sourceNetwork;
        dialog.m_strSourceController = source;
        dialog.m_strTargetProject = targetProject;
        dialog.m_strTargetNetwork = targetNetwork;
        dialog.m_strTargetController = pattern;
        dialog.m_nNumberOfCopies = copies;
        dialog.m_nStartingNumber = start;
        dialog.m_nIncrement = increment;
        dialog.OnReplicate();
    }
    CController* Add(CNetwork& network, const QString& name, int type)
    {
        return modeltest::AddController(*network.Subnets().front(), name, type);
    }
    // The names of the network's controllers in the project's file.
    static QStringList Names(const QString& file, const QString& network)
    {
        CCorvexDatabase db;
        EXPECT_EQ(db.OpenFile(file), 1);
        QStringList names;
        QSqlQuery rows = db.Query("SELECT c.\"Controller_Name\" FROM \"Controllers\" c JOIN \"Networks\" n ON "
                                  "n.\"Network_ID\" = c.\"Network_ID\" WHERE n.\"Network_Name\" = ? ORDER BY "
                                  "c.\"Controller_ID\"",
                                  {network});
        while (rows.next())
            names << rows.value(0).toString();
        db.CloseConnection();
        return names;
    }
    CCorvexProjectDatabase& Db() { return *m_plant->ProjectDatabase(); }
    ControllerData Record(const QString& network, const QString& name)
    {
        ControllerData record;
        Db().GetControllerInfo(network, name, record);
        return record;
    }
    QStringList ConfigNVs(const ControllerData& c)
    {
        QStringList names, values;
        Db().GetConfigNVs(c.Network_ID, c.Subnet_ID, c.Controller_ID, names, values);
        QStringList pairs;
        for (qsizetype i = 0; i < names.size(); ++i)
            pairs << names[i] + "=" + values.value(i);
        pairs.sort();
        return pairs;
    }
    // A configuration NV's value in the row that adding the controller gave it.
    void StoreNV(const ControllerData& c, const QString& name, const QString& hex)
    {
        Db().ExecuteSQL("UPDATE \"Config_NV\" SET \"NVValue\" = ? WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                        "\"Controller_ID\" = ? AND \"NVName\" = ?",
                        {hex, c.Network_ID, int(c.Subnet_ID), int(c.Controller_ID), name});
    }
    // Where the data source "PROJECT" points.
    static QString DataSource()
    {
        return Canonical(platform::readSetting("Software\\ODBC\\ODBC.INI\\PROJECT", "DBQ", {},
                                               platform::Hive::LocalMachine)
                             .toString());
    }
    // The open project as it was: current, on its file, the library's pointer and "PROJECT" on it.
    void ExpectOpenProjectGivenBack()
    {
        EXPECT_EQ(Current(), m_plant);
        EXPECT_EQ(m_pDLLProjDbsPtr, m_plant->ProjectDatabase());
        EXPECT_EQ(Canonical(m_plant->ProjectDatabase()->GetDatabaseName()), m_plantFile);
        EXPECT_EQ(DataSource(), m_plantFile);
        EXPECT_EQ(Value("SELECT \"Network_Name\" FROM \"Networks\" WHERE \"Network_Name\" = ?", {"South"}).toString(),
                  "South");
    }

    CProject* m_plant = nullptr;
    CNetwork* m_south = nullptr;
    CNetwork* m_north = nullptr;
    QString m_plantFile;
    QString m_otherFile;
    std::unique_ptr<CReplicateDlg> m_dialog;
};

} // namespace

TEST_F(ReplicateEngineTest, CopiesAreNamedFromTheWildcardsAndATooLongNameStopsTheRun)
{
    struct Name {
        const char* prefix;
        const char* suffix;
        int wildcards, number;
        const char* name;
    } names[] = {{"AHU", "", 2, 8, "AHU08"}, {"AHU", "", 1, 10, "AHU10"}, {"AB", "", 3, 5, "AB005"},
                 {"AB", "X", 3, 42, "AB042X"}, {"AB", "", 3, 120, "AB120"}, {"AB", "", 2, 120, "AB120"},
                 {"FIXED", "", 0, 7, "FIXED"}};
    for (const Name& n : names)
        EXPECT_EQ(CReplicateDlg::CopyName(n.prefix, n.suffix, n.wildcards, n.number), n.name);

    ASSERT_NE(Add(*m_north, "FCU 1", ctype::FCU), nullptr);
    Open();
    Run("North", "FCU 1", "Plant", "North", "VAV?", 3, 9, 1);
    Run("North", "FCU 1", "Plant", "North", "FCU??", 2, 1, 5);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Names(m_plantFile, "North"), (QStringList{"FCU 1", "VAV9", "VAV10", "VAV11", "FCU01", "FCU06"}));
    for (const char* name : {"VAV9", "VAV10", "VAV11", "FCU01", "FCU06"})
        EXPECT_NE(m_north->FindController(name), nullptr) << name;

    // The third name has 19 characters: the two before it stay.
    Run("North", "FCU 1", "Plant", "North", "ABCDEFGHIJKLMNOPQ?", 3, 8, 1);
    EXPECT_EQ(testsupport::messages().lastText(), replstr::NAME_TOO_LONG);
    EXPECT_EQ(Names(m_plantFile, "North").mid(6), (QStringList{"ABCDEFGHIJKLMNOPQ8", "ABCDEFGHIJKLMNOPQ9"}));
    EXPECT_EQ(m_north->FindController("ABCDEFGHIJKLMNOPQ10"), nullptr);

    // A name clash names the copy after two blanks; the copies before it stay.
    Run("North", "FCU 1", "Plant", "North", "VAV?", 2, 8, 1);
    EXPECT_EQ(testsupport::messages().lastText(), "Because of name duplication unable to create  VAV9");
    EXPECT_NE(m_north->FindController("VAV8"), nullptr);

    struct Refused {
        const char* pattern;
        const char* message;
    } refused[] = {{"A????", replstr::TOO_MANY_WILDCARDS}, {"A", replstr::INCOMPLETE}, {"   ", replstr::TARGET_EMPTY},
                   {"AHU-?", replstr::INVALID_NAME}};
    const int before = int(Names(m_plantFile, "North").size());
    for (const Refused& r : refused) {
        Run("North", "FCU 1", "Plant", "North", r.pattern, 1);
        EXPECT_EQ(testsupport::messages().lastText(), r.message) << r.pattern;
    }
    EXPECT_EQ(Names(m_plantFile, "North").size(), before);
    m_dialog->OnCancel();
    ExpectOpenProjectGivenBack();
}

TEST_F(ReplicateEngineTest, ACommissionedControllersCopiesAreNewDevicesWithItsConfiguration)
{
    CController* fcu = Add(*m_north, "FCU 1", ctype::FCU);
    ASSERT_NE(fcu, nullptr);
    const ControllerData source = Record("North", "FCU 1");
    Db().SetControllerConfigState(source.Network_ID, source.Subnet_ID, source.Controller_ID, 2);
    Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = ?, \"TimeBase\" = 0 WHERE \"ID\" = ?",
                    {"04A1B2C3D4E5", source.ID});
    StoreNV(source, "nciSetpoints", "0a0b0c0d");
    StoreNV(source, "nciFanConfig", "02");
    ASSERT_EQ(Db().AddExtensionRecord(source.Network_ID, source.Subnet_ID, source.Controller_ID, 40, "ROOM 12", 3, 4), 1);

    Open();
    Run("North", "FCU 1", "Plant", "North", "FCU ??", 2, 2, 1);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    for (const char* name : {"FCU 02", "FCU 03"}) {
        SCOPED_TRACE(name);
        const ControllerData copy = Record("North", name);
        ASSERT_NE(copy.ID, 0);
        EXPECT_NE(copy.Controller_ID, source.Controller_ID);
        EXPECT_EQ(copy.Config_State, 0);
        EXPECT_EQ(copy.Neuron_ID, "000000000000");
        EXPECT_EQ(copy.Controller_Type, ctype::FCU);
        EXPECT_EQ(copy.TimeBase, 1);
        EXPECT_EQ(ConfigNVs(copy), ConfigNVs(source));
        QString text;
        ASSERT_EQ(Db().GetExtensionRecord(copy.Network_ID, copy.Subnet_ID, copy.Controller_ID, 40, text, 3, 4), 1);
        EXPECT_EQ(text, "ROOM 12");
    }
    EXPECT_TRUE(ConfigNVs(source).contains("nciFanConfig=02"));
    m_dialog->OnCancel();
    ExpectOpenProjectGivenBack();
}

TEST_F(ReplicateEngineTest, ACopyInAnotherNetworkIsBoundToThatNetworksTimeMaster)
{
    CController* time = Add(*m_north, "TIME", ctype::VN36A);
    ASSERT_NE(time, nullptr);
    Db().SetControllerConfigState(m_north->GetNetworkID(), time->GetSubnetID(), time->GetNodeID(), 2);
    time->StoreConfigState(2);
    Db().UpdateTimeMaster(m_north->GetNetworkID(), time->GetSubnetID(), time->GetNodeID());
    m_plant->OpenNetwork("South");
    ASSERT_NE(Add(*m_south, "CLOCK 1", ctype::K2410), nullptr);
    m_plant->SetCurrentNetwork(m_north);

    Open();
    Run("South", "CLOCK 1", "Plant", "North", "CLOCK ?", 1, 2);
    const ControllerData copy = Record("North", "CLOCK 2");
    ASSERT_NE(copy.ID, 0) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM \"Controller_Binding\" WHERE \"Network_ID\" = ? AND \"Input_Controller_ID\" = ? "
                    "AND \"Output_Controller_ID\" = ? AND \"SN_or_Group\" = 11",
                    {copy.Network_ID, int(copy.Controller_ID), int(time->GetNodeID())})
                  .toInt(),
              1);
    // The South network was not the open one's current: the run gave North back.
    EXPECT_EQ(m_plant->CurrentNetwork(), m_north);
}

TEST_F(ReplicateEngineTest, CopiesIntoAnotherProjectLandInItsFileAndTheOpenProjectIsGivenBack)
{
    ASSERT_NE(Add(*m_north, "FCU 1", ctype::FCU), nullptr);
    const ControllerData source = Record("North", "FCU 1");
    StoreNV(source, "nciSetpoints", "0a0b0c0d");
    Open();
    Run("North", "FCU 1", "Other", "East", "FCU ??", 2);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    EXPECT_EQ(Names(m_otherFile, "East"), (QStringList{"FCU 01", "FCU 02"}));
    // The steps are traced in the log folder, the first with an empty line of its own.
    QFile trace(platform::logFilePath("LumetraTraceDump.txt"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(traced.contains("Replicate operation begin\n\nDest project not same as source project.Creating new "
                                "project pointer\nAssigning dest ptr to PROJ_DBS_PTR\n"));
    EXPECT_TRUE(traced.contains("Replication across projects, success in replicating config nvs\n"));
    EXPECT_EQ(Names(m_plantFile, "North"), QStringList{"FCU 1"});
    {
        CCorvexDatabase other;
        ASSERT_EQ(other.OpenFile(m_otherFile), 1);
        EXPECT_EQ(other.Scalar("SELECT COUNT(*) FROM \"Config_NV\" WHERE \"NVName\" = ? AND \"NVValue\" = ?",
                               {"nciSetpoints", "0a0b0c0d"})
                      .toInt(),
                  2);
        other.CloseConnection();
    }
    ExpectOpenProjectGivenBack();

    // A second run of the same opening into another network of the open project writes there.
    Run("North", "FCU 1", "Plant", "South", "UNIT ?", 1);
    EXPECT_EQ(Names(m_plantFile, "South"), QStringList{"UNIT 1"});
    EXPECT_EQ(Names(m_otherFile, "East").size(), 2);

    // A run into the other project that stops at a name clash leaves the open project's pointers
    // on the other file until the next run, which writes into the open project again.
    Run("North", "FCU 1", "Other", "East", "FCU 01", 1);
    EXPECT_EQ(testsupport::messages().lastText(), "Because of name duplication unable to create  FCU 01");
    EXPECT_EQ(Current(), m_plant);
    Run("North", "FCU 1", "Plant", "North", "FCU 7", 1);
    EXPECT_EQ(Names(m_plantFile, "North"), (QStringList{"FCU 1", "FCU 7"}));
    EXPECT_EQ(Names(m_otherFile, "East").size(), 2);
    m_dialog->OnCancel();
    ExpectOpenProjectGivenBack();
    m_dialog.reset();
    ExpectOpenProjectGivenBack();
}

TEST_F(ReplicateEngineTest, AVN36BCopyTakesTheSchedulesAndItsOwnExtensionRecord)
{
    CController* vn36b = Add(*m_south, "GATEWAY", ctype::VN36B);
    ASSERT_NE(vn36b, nullptr);
    const ControllerData source = Record("South", "GATEWAY");
    CHolidayConfig holiday;
    holiday.szHolidayName = "NEW YEAR";
    ASSERT_NE(Db().AddVN36BHolidaysInfo(source.ID, &holiday, 1), 0);
    Open();
    Run("South", "GATEWAY", "Plant", "North", "GW?", 1);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    const ControllerData copy = Record("North", "GW1");
    ASSERT_NE(copy.ID, 0);
    EXPECT_EQ(copy.Controller_ID, 125);
    CHolidayConfigMap holidays;
    Db().GetVN36BHolidayInfo(copy.ID, &holidays);
    ASSERT_EQ(holidays.size(), 1u);
    EXPECT_EQ(holidays.begin()->second->szHolidayName, "NEW YEAR");
    QString text;
    ASSERT_EQ(Db().GetExtensionRecord(copy.Network_ID, copy.Subnet_ID, copy.Controller_ID, 213, text, 0, 0), 1);
    EXPECT_EQ(text, "1~1~1");

    // One VN36B per network.
    Run("South", "GATEWAY", "Plant", "North", "GW?", 1, 2);
    EXPECT_EQ(testsupport::messages().lastText(), replstr::VN36B_LIMIT);
}

TEST_F(ReplicateEngineTest, ControllerLimitsAreCheckedOnEverySubnetOfTheTargetNetwork)
{
    ASSERT_NE(Add(*m_north, "BM 1", ctype::VN36A), nullptr);
    ASSERT_NE(Add(*m_north, "FCU 1", ctype::FCU), nullptr);
    CSubnet* first = m_north->Subnets().front();
    CSubnet* second = modeltest::AddSubnet(*m_north, 2, "NORTH 2");
    Open();
    m_dialog->m_strSourceNetwork = "North";
    struct Case {
        const char* what;
        const char* source;
        int firstCount, secondCount;
        bool vn36b; // one VN36B in the network from this case on
        int copies;
        const char* message; // null: accepted
    } cases[] = {
        {"three VN36A beside one", "BM 1", 2, 0, false, 3, nullptr},
        {"four VN36A beside one", "BM 1", 2, 0, false, 4, replstr::VN36A_LIMIT},
        {"a full first subnet", "FCU 1", 120, 0, false, 1, replstr::SUBNET_FULL},
        {"a first subnet that would overflow", "FCU 1", 119, 0, false, 2, replstr::SUBNET_WOULD_OVERFLOW},
        {"a full second subnet", "FCU 1", 2, 120, false, 1, replstr::SUBNET_FULL},
        {"a VN36B raises the limit to 121", "FCU 1", 119, 0, true, 2, nullptr},
        {"but no further", "FCU 1", 119, 0, true, 3, replstr::SUBNET_WOULD_OVERFLOW},
    };
    bool vn36b = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.vn36b && !vn36b) {
            ASSERT_NE(Add(*m_north, "GW", ctype::VN36B), nullptr);
            vn36b = true;
        }
        first->SetNoOfControllers(c.firstCount);
        second->SetNoOfControllers(c.secondCount);
        m_dialog->m_strSourceController = c.source;
        testsupport::messages().clear();
        int copies = c.copies;
        EXPECT_EQ(m_dialog->CheckControllerLimits(&copies), c.message == nullptr);
        EXPECT_EQ(testsupport::messages().lastText(), c.message ? QString::fromLatin1(c.message) : QString());
    }
}

TEST_F(ReplicateEngineTest, WithoutAnOpenProjectTheFirstCatalogueProjectIsListed)
{
    ASSERT_TRUE(m_plant->Close());
    CReplicateDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.m_projects, (QStringList{"Other", "Plant"}));
    EXPECT_EQ(dialog.m_strSourceProject, "Other");
    EXPECT_EQ(dialog.m_strTargetProject, "Other");
    EXPECT_EQ(dialog.m_sourceNetworks, QStringList{"East"});
    EXPECT_EQ(dialog.m_targetNetworks, QStringList{"East"});
    EXPECT_TRUE(dialog.m_sourceControllers.isEmpty());
    EXPECT_TRUE(dialog.m_strTargetController.isEmpty());
    dialog.OnCancel();
    EXPECT_EQ(m_pDLLProjDbsPtr, nullptr);
}

TEST_F(ReplicateEngineTest, AFailedCopyOfTheConfigurationIntoAnotherProjectStopsTheRunWithItsMessage)
{
    ASSERT_NE(Add(*m_north, "FCU 1", ctype::FCU), nullptr);
    StoreNV(Record("North", "FCU 1"), "nciSetpoints", "0a0b0c0d");
    {
        // The other project's file refuses to take the configuration NV's value: one row of another
        // controller holds it already, and an index lets only one row hold it. (A file with a trigger
        // of its own is refused before anything is copied.)
        CCorvexDatabase other;
        ASSERT_EQ(other.OpenFile(m_otherFile), 1);
        other.ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Controller_ID\", \"NVName\", \"NVValue\") "
                         "VALUES (99, 250, 'taken', '0a0b0c0d')");
        other.ExecuteSQL("CREATE UNIQUE INDEX \"refused\" ON \"Config_NV\" (\"NVValue\") WHERE \"NVValue\" = "
                         "'0a0b0c0d'");
        other.CloseConnection();
    }
    Open();
    Run("North", "FCU 1", "Other", "East", "FCU ??", 2);
    EXPECT_EQ(testsupport::messages().lastText(),
              "Replication of 'FCU 1' failed while copying of config NVs to dest FCU 01");
    // The copy that was added stays; the second is not made.
    EXPECT_EQ(Names(m_otherFile, "East"), QStringList{"FCU 01"});
    EXPECT_EQ(Current(), m_plant);
    m_dialog->OnCancel();
    ExpectOpenProjectGivenBack();
}

TEST_F(ReplicateEngineTest, ChoosingAnotherProjectListsItsNetworksAndLeavesTheOpenProjectsFileOpen)
{
    ASSERT_NE(Add(*m_north, "FCU 1", ctype::FCU), nullptr);
    CReplicateDlg& dialog = Open();
    EXPECT_EQ(dialog.m_sourceNetworks, (QStringList{"South", "North"}));
    EXPECT_EQ(dialog.m_targetNetworks, (QStringList{"South", "North"}));
    dialog.m_strTargetProject = "Other";
    dialog.OnSelChangeTargetProject();
    EXPECT_EQ(dialog.m_targetNetworks, QStringList{"East"});
    EXPECT_EQ(dialog.m_strTargetNetwork, "East");
    EXPECT_EQ(Canonical(dialog.TargetDatabase()->GetDatabaseName()), m_otherFile);
    // The open project's own object stays on its file while another project is listed.
    EXPECT_EQ(Canonical(m_plant->ProjectDatabase()->GetDatabaseName()), m_plantFile);
    EXPECT_TRUE(m_plant->ProjectDatabase()->IsOpen());

    dialog.m_strSourceProject = "Other";
    dialog.OnSelChangeSourceProject();
    EXPECT_EQ(dialog.m_sourceNetworks, QStringList{"East"});
    EXPECT_TRUE(dialog.m_sourceControllers.isEmpty());
    // Back to the open project: its lists come from the cache.
    dialog.m_strSourceProject = "Plant";
    dialog.OnSelChangeSourceProject();
    EXPECT_EQ(dialog.m_sourceNetworks, (QStringList{"South", "North"}));
    dialog.m_strSourceNetwork = "North";
    dialog.OnSelChangeSourceNetwork();
    EXPECT_EQ(dialog.m_sourceControllers, QStringList{"FCU 1"});
    EXPECT_EQ(dialog.m_strTargetController, "FCU??");
    dialog.OnCancel();
    ExpectOpenProjectGivenBack();
}
