// The restore steps that hand repairs to the models' plug-ins, against the recording test plug-ins:
// which plug-in a step loads, what it passes, what it does with the answers, that it frees the
// plug-in on every way out and that it takes plug-ins from the installation's plug-in folder only.
#include "RepairFixture.h"
#include "TestPlugins.h"

#include <QDir>
#include <QByteArray>
#include <cstring>
#include <QFile>
#include <QJsonArray>

namespace {

const QString kLog = QStringLiteral("Site_Restore.log");

// An installation of the test's own whose plug-in folder holds the files given.
class Installation {
public:
    Installation() { QDir(m_dir.path()).mkpath(QStringLiteral("CONTROLLERDLLS")); }
    QString Path() const { return m_dir.path(); }
    // A copy of a recording test plug-in under another name.
    void Add(const QString& from, const QString& as) const
    {
        CopyPlugin(from, m_dir.file(QStringLiteral("CONTROLLERDLLS/") + as + QStringLiteral(".so")));
    }
    static void CopyPlugin(const QString& from, const QString& to)
    {
        ASSERT_TRUE(QFile::copy(testsupport::testPluginBase() + QStringLiteral("/CONTROLLERDLLS/") + from +
                                    QStringLiteral(".so"),
                                to))
            << to.toStdString();
    }

private:
    testsupport::TempDir m_dir;
};

} // namespace

class PluginRepair : public RepairTest {
protected:
    void SetUp() override
    {
        RepairTest::SetUp();
        m_plugins = std::make_unique<TestPlugins>(m_dir);
        m_loadedBefore = TestPlugins::LoadedPlugins();
    }
    void TearDown() override
    {
        // Every way out of a step frees its plug-in.
        EXPECT_EQ(TestPlugins::LoadedPlugins(), m_loadedBefore);
        m_plugins.reset();
        RepairTest::TearDown();
    }
    void Script(const QJsonObject& actions) { m_plugins->Script(actions); }
    QList<QJsonObject> Calls() const { return m_plugins->Calls(); }
    // The controller names of the calls, in order, as "module:export:name".
    QStringList CallNames() const
    {
        QStringList names;
        for (const QJsonObject& call : Calls())
            names << call["module"].toString() + ":" + call["export"].toString() + ":" +
                         call["record"].toObject()["Controller_Name"].toString();
        return names;
    }

    std::unique_ptr<TestPlugins> m_plugins;
    QStringList m_loadedBefore;
};

TEST_F(PluginRepair, TheRepairCallReachesThePluginOfTheTypeOnly)
{
    Script({{"answers", QJsonObject{{"RepairRestoredProject", 7}}}});
    // No stand-in answers for the building manager or the plant controller in general: recording ones
    // do here.
    TestPlugins::Answer(ctype::VN36A, "standin_recorder_a");
    TestPlugins::Answer(ctype::VN36C, "standin_recorder_b");
    const struct {
        int type;
        const char* module; // "" for none called
        int result;
    } cases[] = {
        {5, "standin_recorder_a", 7},
        {30, "standin_recorder_b", 7},
        {99, "", 0},     // not in the list
        {43, "", 0},     // a model with a plug-in that is not handed a restored project
        {11, "", 0},     // its file lacks the export
        {8, "", 0},      // not shipped
        {201, "", 0},    // not built for the tests
    };
    for (const auto& c : cases) {
        const qsizetype before = Calls().size();
        EXPECT_EQ(m_project->CallRepairRestoredProject(c.type, QStringLiteral("r.log")), c.result) << c.type;
        const QList<QJsonObject> calls = Calls().mid(before);
        if (*c.module) {
            ASSERT_EQ(calls.size(), 1) << c.type;
            EXPECT_EQ(calls[0]["module"].toString(), c.module);
            EXPECT_EQ(calls[0]["export"].toString(), "RepairRestoredProject");
            EXPECT_EQ(calls[0]["log"].toString(), "r.log");
        } else {
            EXPECT_TRUE(calls.isEmpty()) << c.type;
        }
        EXPECT_EQ(TestPlugins::LoadedPlugins(), m_loadedBefore) << c.type;
    }
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// The UnitVent's step with its shipped module (which stays mapped once loaded, so outside the
// fixture that checks every plug-in is freed): a 24-byte image of the older layout gets its byte at
// offset 12, one of 25 bytes is left as it is.
TEST_F(RepairTest, TheUnitVentStepRunsTheShippedModule)
{
    const QString old = QStringLiteral("019900020198000050003c00" "001046320803063200168000");
    const QString full = QStringLiteral("019900020198000050003c0000" "001046320803063200168000");
    const ControllerData repaired = AddController(1, QStringLiteral("UV1"), ctype::UnitVent);
    const ControllerData kept = AddController(2, QStringLiteral("UV2"), ctype::UnitVent);
    StoreFV(repaired, QStringLiteral("nciAux1SetPt"), old);
    StoreFV(kept, QStringLiteral("nciAux1SetPt"), full);
    EXPECT_EQ(m_project->CallRepairRestoredProject(ctype::UnitVent, kLog), 1);
    EXPECT_EQ(FV(repaired, QStringLiteral("nciAux1SetPt")), old.left(24) + QStringLiteral("00") + old.right(24));
    EXPECT_EQ(FV(kept, QStringLiteral("nciAux1SetPt")), full);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(PluginRepair, AModelAddedByItsRowIsRepairedByItsRole)
{
    Script({{"answers", QJsonObject{{"RepairRestoredProject", 7}}}});
    for (const bool repaired : {true, false}) {
        models::ScopedModel fake({.type = 77,
                                  .name = "Fake",
                                  .plugin = "standin_recorder_b",
                                  .pluginDelivered = true,
                                  .roles = repaired ? std::uint64_t(models::RestoreRepair) : 0});
        const qsizetype before = Calls().size();
        EXPECT_EQ(m_project->CallRepairRestoredProject(77, QStringLiteral("r.log")), repaired ? 7 : 0);
        EXPECT_EQ(Calls().size() - before, repaired ? 1 : 0);
    }
}

// The remote I/O module's step with its shipped module: the first network has no module, which
// does not stop the walk; the module of the second network is not associated and needs nothing, until
// it is associated with a controller that takes no point names, which fails its repair.
TEST_F(RepairTest, TheRemoteIoStepRunsTheShippedModule)
{
    const int second = modeltest::StoreNetworkWithSubnet(*m_project, QStringLiteral("Second"), 1, QStringLiteral("Floor"), 0);
    modeltest::AddControllerRow(Db(), second, 1, 20, QStringLiteral("RIO_1"), ctype::RIO, 1);
    modeltest::AddControllerRow(Db(), second, 1, 10, QStringLiteral("AHU_1"), ctype::DEZAD, 1);
    EXPECT_EQ(m_project->CallRepairRestoredProject(ctype::RIO, kLog), 1);
    ASSERT_EQ(Db().Add_Association_entry(second, 1, 1, 10, 20, QStringLiteral("nviRioAi_1"), QStringLiteral("nvoRioAi"), 0), 1);
    EXPECT_EQ(m_project->CallRepairRestoredProject(ctype::RIO, kLog), 0);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(PluginRepair, PluginsAreTakenFromTheInstallationsPluginFolderOnly)
{
    // Three models whose plug-ins the installation lacks, with copies of a plug-in under their names in
    // the current folder, in a "CONTROLLERDLLS" below it and on the search path: none of them is loaded.
    const QStringList names{QStringLiteral("probe_a"), QStringLiteral("probe_b"), QStringLiteral("probe_c")};
    const models::ScopedModel a({.type = 77, .name = "A", .plugin = "probe_a", .pluginDelivered = true,
                                 .roles = models::RestoreRepair});
    const models::ScopedModel b({.type = 78, .name = "B", .plugin = "probe_b", .pluginDelivered = true,
                                 .roles = models::RestoreRepair});
    const models::ScopedModel c({.type = 79, .name = "C", .plugin = "probe_c", .pluginDelivered = true,
                                 .roles = models::RestoreRepair});
    testsupport::TempDir current;
    QDir(current.path()).mkpath(QStringLiteral("CONTROLLERDLLS"));
    for (const QString& name : names) {
        Installation::CopyPlugin(QStringLiteral("standin_recorder_b"), current.file(name + QStringLiteral(".so")));
        Installation::CopyPlugin(QStringLiteral("standin_recorder_b"), current.file(QStringLiteral("CONTROLLERDLLS/") + name +
                                                                           QStringLiteral(".so")));
    }
    const QString wasCurrent = QDir::currentPath();
    const QByteArray wasPath = qgetenv("PATH");
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    qputenv("PATH", current.path().toLocal8Bit() + ":" + wasPath);
    for (int type : {77, 78, 79})
        EXPECT_EQ(m_project->CallRepairRestoredProject(type, kLog), 0) << type;
    EXPECT_TRUE(Calls().isEmpty());

    // The same files in the installation's own plug-in folder are called; files under the names of
    // the models whose plug-ins this product does not ship are not, wherever they lie.
    Installation installation;
    for (const QString& name : names)
        installation.Add(QStringLiteral("standin_recorder_b"), name);
    for (int type : {int(ctype::Keypane), int(ctype::KQRS1), int(ctype::KQRS2)})
        installation.Add(QStringLiteral("standin_recorder_b"), QLatin1String(models::Of(type).plugin));
    TestPlugins::UseInstallation(installation.Path());
    for (int type : {77, 78, 79})
        EXPECT_EQ(m_project->CallRepairRestoredProject(type, kLog), 1) << type;
    for (int type : {int(ctype::Keypane), int(ctype::KQRS1), int(ctype::KQRS2)})
        EXPECT_EQ(m_project->CallRepairRestoredProject(type, kLog), 0) << type;
    EXPECT_EQ(Calls().size(), 3);

    QDir::setCurrent(wasCurrent);
    qputenv("PATH", wasPath);
    EXPECT_EQ(testsupport::messages().count(), 0);
}

// The VAV II's flow-sensor step with its shipped module: a box whose sensor type the shared
// flow-sensor database holds with another table takes that table and is told in the log, a box with
// a table of its own is left as it is; old velocities in whole ft/min become eighths; a box whose
// table cannot be stored fails the step before the next box.
class FlowSensorRepair : public RepairTest {
protected:
    // A pickup table of the box's own: pressures 0, 0.1, .. 0.9 inw, velocities as given (raw words).
    void StoreTable(const ControllerData& box, const QString& sensor, std::uint16_t velocityStep, bool volts = true)
    {
        QString pressures, velocities;
        for (int i = 0; i < 10; ++i) {
            const float pressure = 0.1f * float(i);
            quint32 bits = 0;
            std::memcpy(&bits, &pressure, sizeof bits);
            pressures += QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0'));
            velocities += QStringLiteral("%1").arg(velocityStep * i, 4, 16, QLatin1Char('0'));
        }
        if (volts)
            StoreFV(box, QStringLiteral("Vav2MiscVolts"), pressures);
        StoreFV(box, QStringLiteral("Vav2MiscVelocity"), velocities);
        QByteArray misc(70, '\0');
        misc.replace(2, int(sensor.size()), sensor.toLatin1());
        StoreFV(box, QStringLiteral("Vav2Miscellaneous"), QString::fromLatin1(misc.toHex()));
    }
    static constexpr const char* kShippedSensor = "Ring Pickup 4-8 in";
};

TEST_F(FlowSensorRepair, ABoxOfANamedSensorTypeTakesItsTableAndIsTold)
{
    const ControllerData named = AddController(1, "VAV1", ctype::VAVII);
    const ControllerData custom = AddController(2, "VAV2", ctype::VAVII);
    AddController(3, "AHU", ctype::DEZAD);
    StoreTable(named, kShippedSensor, 800);
    StoreTable(custom, QString(), 800);
    const QString own = FV(custom, "Vav2MiscVelocity");
    EXPECT_EQ(m_project->UpdateFlowSensorsWithCustom(kLog, 0), 1);
    EXPECT_EQ(LogLines(kLog),
              QStringList({"", "Flow pickup table of 'VAV1' has been updated. Please verify the same in the configuration",
                           ""}));
    EXPECT_NE(FV(named, "Vav2MiscVelocity"), own) << "the database's table";
    EXPECT_EQ(FV(custom, "Vav2MiscVelocity"), own);
    // In step now: nothing more to tell.
    QFile::remove(platform::logFilePath(kLog));
    EXPECT_EQ(m_project->UpdateFlowSensorsWithCustom(kLog, 0), 1);
    EXPECT_TRUE(LogLines(kLog).isEmpty());
    EXPECT_EQ(testsupport::messages().count(), 0);
}

TEST_F(FlowSensorRepair, WholeFeetPerMinuteOfAnOlderReleaseBecomeEighths)
{
    // 0, 100, 200, .. ft/min: the conversion is no change of the table.
    const ControllerData old = AddController(1, "VAV1", ctype::VAVII);
    StoreTable(old, QString(), 100);
    EXPECT_EQ(m_project->UpdateFlowSensorsWithCustom(kLog, 1), 1);
    EXPECT_TRUE(FV(old, "Vav2MiscVelocity").startsWith("0000032006400960")) << "100 ft/min is 800 eighths";
    EXPECT_TRUE(LogLines(kLog).isEmpty());
}

TEST_F(FlowSensorRepair, ABoxWhoseTableCannotBeStoredEndsTheStep)
{
    const ControllerData broken = AddController(1, "VAV1", ctype::VAVII);
    const ControllerData next = AddController(2, "VAV2", ctype::VAVII);
    StoreTable(broken, kShippedSensor, 800, false);
    StoreTable(next, kShippedSensor, 800);
    const QString before = FV(next, "Vav2MiscVelocity");
    EXPECT_EQ(m_project->UpdateFlowSensorsWithCustom(kLog, 0), 0);
    EXPECT_EQ(FV(next, "Vav2MiscVelocity"), before) << "the walk ended at the first box";
    EXPECT_TRUE(LogLines(kLog).isEmpty());
}

TEST_F(PluginRepair, StepsNeedTheirPluginOnlyWhenTheProjectHoldsTheModel)
{
    // No VAV II, KP2 or VN36C in the project: nothing is handed over, even by an installation that
    // lacks the plug-ins or whose files lack the exports.
    Installation empty;
    Installation exportless;
    for (const QString& plugin : {QStringLiteral("Flowbox"), QStringLiteral("Keypane2"),
                                  QStringLiteral("VN36CController")})
        exportless.Add(TestPlugins::StandInFor(ctype::HYD), plugin);
    for (Installation* installation : {&empty, &exportless}) {
        TestPlugins::UseInstallation(installation->Path());
        EXPECT_EQ(m_project->UpdateFlowSensorsWithCustom(kLog, 0), 1);
        EXPECT_EQ(m_project->UpdateEnggUnitsInKP2Devices(), 1);
        EXPECT_EQ(m_project->UpdateKP2Devices(), 1);
        EXPECT_EQ(m_project->BlankOutRioEntriesInVN36CDevices(), 1);
    }
    EXPECT_TRUE(Calls().isEmpty());

    // With the models in the project, a missing plug-in or export fails the step; a missing plug-in
    // is told, naming the folder it was looked for in.
    AddController(1, "VAV1", ctype::VAVII);
    AddController(2, "KP_A", ctype::Keypane2);
    AddController(3, "PLANT1", ctype::VN36C);
    for (Installation* installation : {&empty, &exportless}) {
        testsupport::messages().clear();
        TestPlugins::UseInstallation(installation->Path());
        EXPECT_EQ(m_project->UpdateFlowSensorsWithCustom(kLog, 0), 0);
        EXPECT_EQ(m_project->UpdateEnggUnitsInKP2Devices(), 0);
        EXPECT_EQ(m_project->UpdateKP2Devices(), 0);
        EXPECT_EQ(m_project->BlankOutRioEntriesInVN36CDevices(), 0);
        EXPECT_EQ(testsupport::messages().texts(),
                  installation == &empty
                      ? QStringList(4, pluginkit::PluginNotLoadedText(empty.Path() + "/CONTROLLERDLLS"))
                      : QStringList());
    }
    EXPECT_TRUE(LogLines(kLog).isEmpty());
}

TEST_F(PluginRepair, TheKP2StepsCallTheirExportForEveryKP2WithTheProjectsUnits)
{
    const int units = 1;
    m_project->SetEngineeringUnits(&units);
    const ControllerData first = AddController(4, "KP_A", ctype::Keypane2);
    AddController(5, "KP_B", ctype::Keypane2);
    AddController(6, "VAV1", ctype::VAVII);
    const struct {
        int (CProject::*step)();
        const char* exportName;
    } steps[] = {{&CProject::UpdateEnggUnitsInKP2Devices, "UpdateEnggUnitsOfObjectsInKP2"},
                 {&CProject::UpdateKP2Devices, "UpdateKP2Database"}};
    // Called through a local: GCC's undefined-behaviour checks misread a member function pointer
    // called on a base class's member (they check a wrong address and stop the test).
    CProject& project = *m_project;
    for (const auto& s : steps) {
        Script({});
        qsizetype before = Calls().size();
        EXPECT_EQ((project.*s.step)(), 1) << s.exportName;
        QList<QJsonObject> calls = Calls().mid(before);
        ASSERT_EQ(calls.size(), 2) << s.exportName;
        for (const QJsonObject& call : calls) {
            EXPECT_EQ(call["module"].toString(), TestPlugins::StandInFor(ctype::Keypane2));
            EXPECT_EQ(call["export"].toString(), s.exportName);
            EXPECT_EQ(call["units"].toInt(), units);
        }
        const QJsonObject record = calls[0]["record"].toObject();
        EXPECT_EQ(record["Controller_Name"].toString(), "KP_A");
        EXPECT_EQ(record["Network_ID"].toInt(), first.Network_ID);
        EXPECT_EQ(record["Subnet_ID"].toInt(), first.Subnet_ID);
        EXPECT_EQ(record["Controller_ID"].toInt(), first.Controller_ID);
        EXPECT_EQ(record["Controller_Type"].toInt(), ctype::Keypane2);
        EXPECT_EQ(calls[1]["record"].toObject()["Controller_Name"].toString(), "KP_B");

        // The first display that fails ends the step.
        Script({{"failing", QJsonArray{"KP_A"}}});
        before = Calls().size();
        EXPECT_EQ((project.*s.step)(), 0) << s.exportName;
        calls = Calls().mid(before);
        ASSERT_EQ(calls.size(), 1) << s.exportName;
        EXPECT_EQ(calls[0]["record"].toObject()["Controller_Name"].toString(), "KP_A");
    }
}

// The host's step with a recording plug-in in the plant controller's place (the shipped module's own
// blanking: vn36c_e2e_tests' ReplicationExports).
TEST_F(PluginRepair, EveryVN36CIsHandedToItsPluginAndItsEntriesPointBackAtIt)
{
    TestPlugins::Answer(ctype::VN36C, "standin_recorder_b");
    repairtest::AddLayouts(repairtest::AttributeAddressLayouts());
    // The network's first domain has no length: node references carry the domain bit.
    const ControllerData first = AddController(5, "PLANT1", ctype::VN36C);
    const ControllerData second = AddController(6, "PLANT2", ctype::VN36C);
    AddController(7, "HMR", ctype::VN36A);
    for (const ControllerData& plant : {first, second})
        StoreAttributeAddresses(plant, {{1, 3, 9}, {40, 3, 9}, {61, 3, 9}, {155, 2, 0}});

    EXPECT_EQ(m_project->BlankOutRioEntriesInVN36CDevices(), 1);
    EXPECT_EQ(CallNames(), QStringList({"standin_recorder_b:BlankOutRioEntriesInUATifNotAssociated:PLANT1",
                                        "standin_recorder_b:BlankOutRioEntriesInUATifNotAssociated:PLANT2"}));
    const struct {
        int entry;
        const char* first;
        const char* second;
    } cases[] = {{1, "1/85", "1/86"}, {40, "3/9", "3/9"}, {61, "1/85", "1/86"}, {155, "1/0", "1/0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StoredAttributeAddress(first, c.entry), c.first) << c.entry;
        EXPECT_EQ(StoredAttributeAddress(second, c.entry), c.second) << c.entry;
    }
}

TEST_F(PluginRepair, AVN36CThatFailsEndsTheRemoteIOStep)
{
    TestPlugins::Answer(ctype::VN36C, "standin_recorder_b");
    repairtest::AddLayouts(repairtest::AttributeAddressLayouts());
    const ControllerData first = AddController(5, "PLANT1", ctype::VN36C);
    const ControllerData second = AddController(6, "PLANT2", ctype::VN36C);
    StoreAttributeAddresses(second, {{1, 3, 9}});

    // PLANT1's plug-in call fails: its table is not touched, PLANT2 is not visited.
    StoreAttributeAddresses(first, {{1, 3, 9}});
    Script({{"failing", QJsonArray{"PLANT1"}}});
    EXPECT_EQ(m_project->BlankOutRioEntriesInVN36CDevices(), 0);
    EXPECT_EQ(CallNames(), QStringList{"standin_recorder_b:BlankOutRioEntriesInUATifNotAssociated:PLANT1"});
    EXPECT_EQ(StoredAttributeAddress(first, 1), "3/9");

    // PLANT1's table cannot be read after the plug-in's call.
    Db().ExecuteSQL("DELETE FROM \"Controller_File_Variable_Data\" WHERE \"Controller_ID\" = 5");
    Script({});
    EXPECT_EQ(m_project->BlankOutRioEntriesInVN36CDevices(), 0);
    EXPECT_EQ(Calls().size(), 2);
    EXPECT_EQ(StoredAttributeAddress(second, 1), "3/9");

    // Without the plug-in nothing is called or rewritten, and the missing plug-in is told.
    Installation empty;
    TestPlugins::UseInstallation(empty.Path());
    EXPECT_EQ(m_project->BlankOutRioEntriesInVN36CDevices(), 0);
    EXPECT_EQ(StoredAttributeAddress(second, 1), "3/9");
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{pluginkit::PluginNotLoadedText(empty.Path() + "/CONTROLLERDLLS")});
}
