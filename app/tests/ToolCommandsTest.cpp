// Calibrate and Controller Diagnostics through the controllers' plug-ins.
#include "AppCommands.h"
#include "CMainFrame.h"
#include "NetworkViewFixture.h"
#include "ModalDriver.h"
#include "PluginCall.h"
#include "ToolCommands.h"
#include "strings.h"

#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QJsonObject>

class ToolCommandsTest : public NetworkViewTest {
protected:
    void SetUp() override
    {
        NetworkViewTest::SetUp();
        // The setter takes an address. With unit 1 the calibration screen of the first test labels
        // its values Deg C.
        int units = 1;
        Current()->SetEngineeringUnits(&units);
        m_networkId = modeltest::StoreNetworkWithSubnet(*Current(), "N", 2, "S", 5);
        auto* db = Current()->ProjectDatabase();
        // The types are chosen for how they answer: 3 has a shipped module with both screens, 11 a
        // plug-in without the calibration export, 23 no test screen, 66 no calibration plug-in,
        // and 30 must be read on line first. It is also the one that keeps logs.
        const struct {
            int node;
            const char* name;
            int type;
        } rows[] = {{1, "VAV_1", 3}, {2, "HYD_1", 11}, {3, "M5100_1", 23}, {4, "VFD_1", 66}, {5, "TDX_1", 30}};
        // The rows differ in id, name and type and share the rest. State 2 counts as commissioned,
        // which the logs entry needs to be enabled.
        for (const auto& r : rows)
            db->ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", "
                           "\"Controller_Name\", \"Neuron_ID\", \"Controller_Type\", \"Config_State\") VALUES (?, ?, "
                           "2, ?, '04A1B2C3D4E5', ?, 2)",
                           {r.node, m_networkId, r.name, r.type});
        // Loaded after the inserts, so that FindController can find the five controllers by name.
        auto* network = new CNetwork(Current());
        network->Load("N", 1);
        Current()->SetCurrentNetwork(network);
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    void TearDown() override
    {
        // Goes before the base fixture is torn down, the reverse of SetUp, because it was built on
        // that fixture's folder.
        m_plugins.reset();
        NetworkViewTest::TearDown();
    }
    QList<QJsonObject> Calls() const { return m_plugins->Calls(); }
    int m_networkId = 0;
    std::unique_ptr<TestPlugins> m_plugins;
};

// The VAV II's shipped module opens its screens for the controller in the project's units; its device
// is not on line, so the calibration's reading cannot be fetched.
TEST_F(ToolCommandsTest, TheScreensGoToThePluginWithTheRecordAndTheUnits)
{
    TestPlugins::UseInstallation(testsupport::binDirectory());
    QStringList shown;
    // Answers the modal dialogs in place of a user and ends them with 2. A label named 1203 adds
    // its text after a bar; the diagnostics screen has none, so its title stands alone.
    pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
        const QLabel* unit = dialog.findChild<QLabel*>(QStringLiteral("1203"));
        shown << dialog.windowTitle() + (unit ? QStringLiteral(" | ") + unit->text() : QString());
        return 2;
    });
    ShowCalibrationScreen("VAV_1");
    ShowControllerDiagnostics("VAV_1");
    // The driver holds a reference to the local list, so it is taken away before the test ends.
    pluginkit::SetModalDriver({});
    EXPECT_EQ(shown, QStringList({"Sensor Calibration Screen for VAV_1 | Deg C", "Test Screen of VAV_1"}));
    EXPECT_TRUE(Calls().isEmpty()) << "no stand-in answers for the VAV II";
    // One refresh for each of the two commands, the calibration with its failed reading included.
    EXPECT_EQ(Tree()->RefreshCount(), 2);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Failed in Fetch NV"});

    // What a screen is handed of the controller: who it is, not its state, times or model.
    ControllerData record;
    // The stored row has Config_State 2, so the 0 expected below shows that the state was left out
    // and not just read as it stood.
    IdentityRecord(*Current()->CurrentNetwork()->FindController("VAV_1"), record);
    EXPECT_EQ(record.Controller_Name, "VAV_1");
    EXPECT_EQ(record.Controller_ID, 1);
    EXPECT_EQ(record.Subnet_ID, 2);
    EXPECT_EQ(record.Network_ID, m_networkId);
    EXPECT_EQ(record.Neuron_ID, "04A1B2C3D4E5");
    EXPECT_EQ(record.Controller_Type, 3);
    EXPECT_EQ(record.Config_State, 0);
}

TEST_F(ToolCommandsTest, RefusalsNameTheirReason)
{
    // The two numeric ids are compared with literal text further down, the named ones with their
    // string resource.
    const struct {
        const char* name;
        bool calibrate;
        int message;
    } cases[] = {
        {"HYD_1", true, 61315},    // plug-in without the export
        {"VFD_1", true, 61314},    // no calibration plug-in for the type
        {"M5100_1", false, IDS_TEST_SCREEN_NOT_SUPPORTED},
        {"TDX_1", true, IDS_UNABLE_TO_READ_CONTROLLER}, // off line: the version cannot be read
        {"TDX_1", false, IDS_UNABLE_TO_READ_CONTROLLER},
    };
    for (const auto& c : cases) {
        // Emptied on every pass, so that the count of one belongs to this case alone.
        testsupport::messages().clear();
        if (c.calibrate)
            ShowCalibrationScreen(c.name);
        else
            ShowControllerDiagnostics(c.name);
        // Must be fatal, since the next line takes the first message without asking whether there
        // is one.
        ASSERT_EQ(testsupport::messages().messages().size(), 1u) << c.name;
        const QString text = testsupport::messages().messages()[0].text;
        // Just the start of this text is compared; what follows it is left open.
        if (c.message == 61314)
            EXPECT_TRUE(text.startsWith("Unable to load the specified controller's DLL")) << c.name;
        else if (c.message == 61315)
            EXPECT_EQ(text, "Requested service is not supported from the controller DLL.") << c.name;
        else
            EXPECT_EQ(text, LoadString(c.message)) << c.name;
    }
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(Tree()->RefreshCount(), 0);
    testsupport::messages().clear();
    // A name the network does not know ends without a word, unlike the refusals above.
    ShowCalibrationScreen("NOBODY");
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}

// Read Alarms & Logs greyed tells why and what to do: the only controller that keeps logs is not
// commissioned since its upload (state 1), or was never commissioned; commissioned again, the entry
// shows its own tip.
TEST_F(ToolCommandsTest, AGreyedReadAlarmsAndLogsSaysWhyAndWhatToDo)
{
    CMainFrame& frame = *m_app->MainFrame();
    // The entry belongs to the connected menu, so the network is connected and that menu shown
    // before its state is read.
    Current()->SetConnectedNetwork(Current()->CurrentNetwork());
    frame.ShowConnectedMenu();
    frame.UpdateCommandStates();
    ASSERT_TRUE(frame.IsCommandEnabled(ID_READ_ALARMS_LOGS));
    // Kept while the entry is enabled, to compare with the tip after the controller is
    // commissioned again.
    const QString own = frame.CommandTip(ID_READ_ALARMS_LOGS);
    CController* plant = Current()->CurrentNetwork()->FindController("TDX_1");
    ASSERT_NE(plant, nullptr);
    const struct {
        int state;
        int reason;
    } cases[] = {{1, IDS_LOGS_NOT_COMMISSIONED}, {0, IDS_LOGS_NOT_ASSIGNED}};
    for (const auto& c : cases) {
        // The new state is followed by UpdateCommandStates before the entry and its tip are read.
        plant->StoreConfigState(c.state);
        frame.UpdateCommandStates();
        EXPECT_FALSE(frame.IsCommandEnabled(ID_READ_ALARMS_LOGS)) << c.state;
        EXPECT_EQ(frame.CommandTip(ID_READ_ALARMS_LOGS), LoadString(c.reason).arg("TDX_1")) << c.state;
    }
    // The loop ended on state 0, so this looks at the text for a controller that was never
    // commissioned.
    EXPECT_TRUE(frame.CommandTip(ID_READ_ALARMS_LOGS).contains("Commission TDX_1"));
    plant->StoreConfigState(2);
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.IsCommandEnabled(ID_READ_ALARMS_LOGS));
    EXPECT_EQ(frame.CommandTip(ID_READ_ALARMS_LOGS), own);
}

TEST_F(ToolCommandsTest, TheLogsViewerIsOpenedOnTheNetworkWithTheControllerItKnows)
{
    Current()->SetConnectedNetwork(Current()->CurrentNetwork());
    // Three openings in a fixed order: from the menu with no controller named, with an unknown
    // name, and with TDX_1. They are calls 0, 1 and 2 below.
    ASSERT_TRUE(m_app->MainFrame()->ExecuteCommand(ID_READ_ALARMS_LOGS));
    ShowAlarmsAndLogs("GHOST");
    ShowAlarmsAndLogs("TDX_1");
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3);
    for (const QJsonObject& call : calls) {
        EXPECT_EQ(call["module"].toString(), TestPlugins::StandInFor("QENLOGS"));
        EXPECT_EQ(call["network"].toInt(), m_networkId);
    }
    // An unknown name, or none, goes as "" with a record of zeros.
    for (int i : {0, 1}) {
        EXPECT_EQ(calls[i]["name"].toString(), "");
        const QJsonObject record = calls[i]["record"].toObject();
        for (auto field = record.begin(); field != record.end(); ++field)
            EXPECT_TRUE(field.value().toVariant().toString().isEmpty() || field.value().toInt() == 0) << field.key().toStdString();
    }
    const QJsonObject record = calls[2]["record"].toObject();
    EXPECT_EQ(calls[2]["name"].toString(), "TDX_1");
    EXPECT_EQ(record["Controller_ID"].toInt(), 5);
    EXPECT_EQ(record["Controller_Type"].toInt(), 30);
    EXPECT_EQ(record["Neuron_ID"].toString(), "04A1B2C3D4E5");
    // The row holds 2; the viewer gets 0 because the state is no part of the identity it is
    // handed.
    EXPECT_EQ(record["Config_State"].toInt(), 0);
    EXPECT_EQ(m_app->MainFrame()->PaneText(0), "Ready");
}
