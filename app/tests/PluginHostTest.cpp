#include "CController.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "PluginCall.h"
#include "PluginHost.h"
#include "ProjectFixture.h"
#include "PropertySheet.h"
#include "CSpreadSheet.h"
#include "Help.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// A project with one network, one subnet and controllers of the types the test plug-ins serve.
class PluginHostTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        ASSERT_NE(Create("Plant", 61), nullptr);
        int failure = 120, line = 1, units = 1;
        Current()->SetFailureDetectTime(&failure);
        Current()->SetLineFrequency(&line);
        Current()->SetEngineeringUnits(&units);

        CNetwork added(Current());
        added.SetName("North");
        ASSERT_EQ(Current()->AddNetwork(&added), 1);
        m_networkId = added.GetNetworkID();
        auto* db = Current()->ProjectDatabase();
        db->ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", \"No_Of_Controllers\") "
                       "VALUES (?, 2, 'FLOOR', 5)",
                       {m_networkId});
        db->ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = 1 WHERE \"Network_ID\" = ?", {m_networkId});
        const struct {
            int node;
            const char* name;
            int type, state;
        } rows[] = {{1, "VAV_1", 3, 2}, {2, "VAV_2", 3, 2}, {3, "RIO_1", 6, 2}, {125, "VN36B_1", 43, 2}, {4, "FCU_1", 10, 2}};
        for (const auto& r : rows)
            db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
                           "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\", \"ModelType\", "
                           "\"TimeBase\") VALUES (?, ?, 2, ?, '04A1B2C3D4E5', ?, ?, 7, 1)",
                           {r.node, m_networkId, r.name, r.type, r.state});
        db->ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", \"Controller_Type\", "
                       "\"NVName\", \"NVValue\") VALUES (?, 2, 4, 10, 'nciFcuConfig', '00d7')",
                       {m_networkId});
        m_network = new CNetwork(Current());
        m_network->Load("North", 1);
        Current()->SetCurrentNetwork(m_network);

        platform::setInstallDirectory(LUMETRA_TEST_PLUGIN_BASE);
        pluginkit::SetPluginBaseDirectory(LUMETRA_TEST_PLUGIN_BASE);
        qputenv("LUMETRA_TESTPLUGIN_LOG", m_dir.file("calls.jsonl").toLocal8Bit());
        qputenv("LUMETRA_TESTPLUGIN_SCRIPT", m_dir.file("script.json").toLocal8Bit());
    }
    void TearDown() override
    {
        pluginkit::SetPluginBaseDirectory({});
        platform::setInstallDirectory(testsupport::binDirectory());
        qunsetenv("LUMETRA_TESTPLUGIN_LOG");
        qunsetenv("LUMETRA_TESTPLUGIN_SCRIPT");
        ProjectTest::TearDown();
    }
    void Script(const QJsonObject& actions)
    {
        QFile file(m_dir.file("script.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(actions).toJson());
    }
    QList<QJsonObject> Calls() const
    {
        QList<QJsonObject> result;
        QFile file(m_dir.file("calls.jsonl"));
        if (file.open(QIODevice::ReadOnly))
            while (!file.atEnd())
                result << QJsonDocument::fromJson(file.readLine()).object();
        return result;
    }
    CController* Select(const QString& name)
    {
        CController* controller = m_network->FindController(name);
        Current()->SetCurrentController(controller);
        return controller;
    }
    int StoredState(const QString& name)
    {
        return Value("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = ?", {name}).toInt();
    }

    int m_networkId = 0;
    CNetwork* m_network = nullptr;
};

TEST_F(PluginHostTest, PluginReceivesTheRecordAndTheProjectSettings)
{
    CController* vav = Select("VAV_1");
    ShowApplicationSelection(3);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0]["module"].toString(), "Flowbox");
    EXPECT_EQ(calls[0]["export"].toString(), "ShowConfigurationScreen");
    EXPECT_EQ(calls[0]["changedBefore"].toInt(), 0);
    EXPECT_EQ(calls[0]["settings"].toArray(), (QJsonArray{61, 120, 1, 1}));
    const QJsonObject expected{{"ID", 0},           {"Controller_ID", 1},        {"Network_ID", m_networkId},
                               {"Subnet_ID", 2},    {"Controller_Name", "VAV_1"}, {"Neuron_ID", "04A1B2C3D4E5"},
                               {"Controller_Type", 3}, {"Config_State", 2},      {"Last_UpdatedTime", 0},
                               {"Network_State", 0}, {"TimeBase", 0},            {"ModelType", 0}};
    EXPECT_EQ(calls[0]["record"].toObject(), expected);
    // Closed without changes: states stay, the view is redrawn all the same.
    EXPECT_EQ(vav->GetConfigState(), 2);
    EXPECT_EQ(Tree()->RefreshCount(), 1);
    EXPECT_EQ(Current()->CurrentController(), vav);
}

TEST_F(PluginHostTest, ChangeFlagAndCallbackReachTheHost)
{
    CController* vav = Select("VAV_1");
    Script({{"changed", 1}, {"notify", QJsonArray{QJsonArray{"VAV_2", 1}, QJsonArray{"vav_2", 1}}}});
    ShowApplicationSelection(3);
    // The peer the plug-in reported is not commissioned any more; a name in other letter case is nobody.
    EXPECT_EQ(m_network->FindController("VAV_2")->GetConfigState(), 1);
    EXPECT_EQ(StoredState("VAV_2"), 1);
    // The controller itself stays commissioned: nothing of its configuration changed in the database.
    EXPECT_EQ(vav->GetConfigState(), 2);
    EXPECT_EQ(StoredState("VAV_1"), 2);
    EXPECT_EQ(Current()->CurrentController(), vav);
}

TEST_F(PluginHostTest, ChangedModelTypeEndsTheCommissionedState)
{
    CController* vav = Select("VAV_1");
    Script({{"changed", 1},
            {"sql", QJsonArray{"UPDATE \"Controllers\" SET \"ModelType\" = 9 WHERE \"Controller_Name\" = 'VAV_1'"}}});
    ShowApplicationSelection(3);
    EXPECT_EQ(vav->GetConfigState(), 1);
    EXPECT_EQ(StoredState("VAV_1"), 1);
}

TEST_F(PluginHostTest, ChangedVN36BIsAlwaysNotCommissioned)
{
    CController* vn36b = Select("VN36B_1");
    Script({{"changed", 1}});
    ShowApplicationSelection(43);
    ASSERT_EQ(Calls().size(), 1);
    EXPECT_EQ(Calls()[0]["module"].toString(), "vn36bconfig");
    EXPECT_EQ(vn36b->GetConfigState(), 1);
    EXPECT_EQ(StoredState("VN36B_1"), 1);
}

TEST_F(PluginHostTest, MissingPluginOrExportChangesNothing)
{
    Select("VAV_1");
    for (int type : {2, 11}) {
        testsupport::messages().clear();
        ShowApplicationSelection(type);
        EXPECT_EQ(testsupport::messages().count(), 1) << type;
    }
    EXPECT_EQ(testsupport::messages().lastText(), "Requested service is not supported from the controller DLL.");
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(Tree()->RefreshCount(), 0);
}

TEST_F(PluginHostTest, FindControllerByNameComparesExactly)
{
    CController* found = reinterpret_cast<CController*>(0x1);
    EXPECT_EQ(FindControllerByName("RIO_1", &found), 1);
    EXPECT_EQ(found, m_network->FindController("RIO_1"));
    EXPECT_EQ(FindControllerByName("rio_1", &found), 0);
    EXPECT_EQ(found, nullptr);
    Current()->SetCurrentNetwork(nullptr);
    found = reinterpret_cast<CController*>(0x1);
    EXPECT_EQ(FindControllerByName("RIO_1", &found), 0);
    EXPECT_EQ(found, reinterpret_cast<CController*>(0x1));
}

namespace {
bool mappedInProcess(const QString& fileName)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(fileName.toLocal8Bit());
}

// Types a text into a grid cell as the user does and commits it with Enter.
void typeIntoCell(pluginkit::CSpreadSheet* grid, int col, int row, const QString& text)
{
    grid->SetActiveCell(col, row);
    QTest::keyClick(grid->Table(), text.front().toLatin1());
    // The editor the key opened is the newest (closed ones linger until they are deleted).
    const QList<QLineEdit*> editors = grid->Table()->viewport()->findChildren<QLineEdit*>();
    ASSERT_FALSE(editors.isEmpty());
    QTest::keyClicks(editors.last(), text.mid(1));
    QTest::keyClick(editors.last(), Qt::Key_Return);
    QCoreApplication::processEvents();
}
} // namespace

// The toolkit's test plug-in, driven from timers while its sheet runs modally inside the export.
TEST_F(PluginHostTest, ToolkitSheetRunsInsideTheExport)
{
    CController* fcu = Select("FCU_1");
    QStringList help;
    const platform::HelpHandler previousHelp =
        platform::setHelpHandler([&](const QString& file, const QString& keyword) { help << file << keyword; });
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetActiveIndex(), 0);
        sheet->findChild<QLineEdit*>("1001")->setText("22.5");
        sheet->Button(pluginkit::IDHELP_BUTTON)->click();
        QTabWidget* tabs = sheet->TabControl();
        tabs->setCurrentIndex(1);
        auto* grid = sheet->findChild<pluginkit::CSpreadSheet*>("1003");
        ASSERT_NE(grid, nullptr);
        typeIntoCell(grid, 1, 3, "99:99");
        tabs->setCurrentIndex(0);
        EXPECT_EQ(tabs->currentIndex(), 1) << "the grid page refuses to be left";
        typeIntoCell(grid, 1, 3, "06:30");
        grid->SetCol(1);
        grid->SetRow(3);
        EXPECT_EQ(grid->Value(), "063000");
        EXPECT_TRUE(sheet->IsApplyEnabled());
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        sheet->Button(pluginkit::IDOK_BUTTON)->click();
        driven = true;
    });
    ShowApplicationSelection(10);
    platform::setHelpHandler(previousHelp);
    ASSERT_TRUE(driven);

    QStringList steps;
    for (const QJsonObject& call : Calls())
        if (call.contains("step"))
            steps << QString("%1 %2").arg(call["page"].toInt()).arg(call["step"].toString());
    EXPECT_EQ(steps, QStringList({"1 OnInitDialog", "1 OnSetActive", "1 OnKillActive", "2 OnInitDialog",
                                  "2 OnSetActive", "2 OnKillActive", "2 OnKillActive", "1 OnSetActive",
                                  "1 OnKillActive", "2 OnSetActive", "2 OnKillActive", "1 OnOK", "2 OnOK"}));
    EXPECT_EQ(testsupport::messages().texts(), QStringList({"The start time of event 3 is not a valid time."}));
    EXPECT_EQ(help, QStringList({testsupport::binDirectory() + "/Lumetra.hlp", "Configuring FCU2 Outputs"}));
    // The applied change reached the host: the controller's image changed, so it is not commissioned now.
    EXPECT_EQ(Value("SELECT \"NVValue\" FROM \"Config_NV\" WHERE \"NVName\" = 'nciFcuConfig'").toString(), "00e1");
    EXPECT_EQ(fcu->GetConfigState(), 1);
    EXPECT_EQ(StoredState("FCU_1"), 1);
    EXPECT_FALSE(mappedInProcess("CONTROLLERDLLS/Fancoil.so")) << "the plug-in is gone after the call";

    // A second call works: cancelled, it changes nothing.
    QTimer::singleShot(0, [] {
        auto* sheet = qobject_cast<pluginkit::PropertySheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        sheet->Button(pluginkit::IDCANCEL_BUTTON)->click();
    });
    ShowApplicationSelection(10);
    EXPECT_EQ(Calls().last()["result"].toInt(), 2);
    EXPECT_FALSE(mappedInProcess("CONTROLLERDLLS/Fancoil.so"));
}
