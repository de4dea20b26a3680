#pragma once
// What the shell's tests share without a window: a communication stand-in that records what the
// program asks of it, a recorder of the model's notices, private copies of the shipped catalogues,
// simulated devices on the kit's channel, and a fixture with a workspace of its own.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommServices.h"
#include "CommState.h"
#include "Link.h"
#include "LonKit.h"
#include "LonsimProgram.h"
#include "Paths.h"
#include "PluginCall.h"
#include "Settings.h"
#include "Simulator.h"
#include "SimulatedDevices.h"
#include "TestPlugins.h"
#include "TestSupport.h"
#include "UdpPort.h"
#include "ZazaDariKit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

struct FakeComm : CommServices {
    int tapiResult = 1;
    int openResult = 1;
    int closeResult = 1;
    int queryResult = 1;
    bool hasSettings = true;
    CommSettings settings{1, 0, 1}; // a modem: no serial port probe
    int queries = 0;
    int closes = 0;
    int tapiEnds = 0;
    QStringList opens; // "telephone|destination|index|id|length"
    QString connectError; // what GetLastConnectError answers
    std::function<void()> duringOpen; // runs inside OpenComm

    int InitializeTAPI() override { return tapiResult; }
    void UnInitializeTAPI() override { ++tapiEnds; }
    bool GetCommParameters(CommSettings& s) override
    {
        s = settings;
        return hasSettings;
    }
    int OpenComm(const QString& telephone, const QString& destination, int index, int id, int length) override
    {
        opens << QStringLiteral("%1|%2|%3|%4|%5").arg(telephone, destination).arg(index).arg(id).arg(length);
        if (duringOpen)
            duringOpen();
        return openResult;
    }
    int CloseComm(int) override
    {
        ++closes;
        return closeResult;
    }
    QString GetLastErrorText() override { return QStringLiteral("no link"); }
    QString GetLastConnectError() override { return connectError; }
    int CreateLonChildWindow(QObject*) override { return 1; }
    int CloseLonChildWindow() override { return 1; }
    int QueryLocalInterfaceStatus() override
    {
        ++queries;
        return queryResult;
    }
};

// What the model told the window, one text a notice ("controller added VAV_1 FLOOR 1 2").
struct NoticeRecorder : IProjectObserver, IProgressObserver {
    QStringList notices;
    QString panes[2];
    QString operation, step; // the texts drawn on the status bar, as they stand
    int waiting = 0; // open BeginWait calls
    int waits = 0;   // BeginWait calls in all

    bool Has(const QString& notice) const { return notices.contains(notice); }
    int Count(const QString& notice) const { return int(notices.count(notice)); }

    void ProjectListReloaded() override { notices << QStringLiteral("projects reloaded"); }
    void ProjectAdded(const QString& name) override { notices << "project added " + name; }
    void ProjectNetworksAdded(const QString& name) override { notices << "project networks added " + name; }
    void ProjectDeleted(const QString& name) override { notices << "project deleted " + name; }
    void ProjectOpened(const QString& name) override { notices << "project opened " + name; }
    void ProjectClosed(const QString& name) override { notices << "project closed " + name; }
    void ProjectRenamed(const QString& from, const QString& to) override { notices << "project renamed " + from + " " + to; }
    void NetworkAdded(const QString& name) override { notices << "network added " + name; }
    void NetworkDeleted(const QString& name) override { notices << "network deleted " + name; }
    void NetworkRenamed(const QString& from, const QString& to) override { notices << "network renamed " + from + " " + to; }
    void NetworkLoaded(CNetwork& network) override { notices << "network loaded " + network.GetName(); }
    void NetworkClosed(CNetwork& network) override { notices << "network closed " + network.GetName(); }
    void CurrentNetworkChanged() override { notices << QStringLiteral("current network"); }
    void SubnetAdded(const QString& name, int id) override { notices << QStringLiteral("subnet added %1 %2").arg(name).arg(id); }
    void SubnetDeleted(const QString& name, int id) override
    {
        notices << QStringLiteral("subnet deleted %1 %2").arg(name).arg(id);
    }
    void SubnetRenamed(const QString& from, const QString& to) override { notices << "subnet renamed " + from + " " + to; }
    void ControllerAdded(const QString& name, const QString& subnet, int id) override
    {
        notices << QStringLiteral("controller added %1 %2 %3").arg(name, subnet).arg(id);
    }
    void ControllerDeleted(const QString& name, const QString& subnet, int id, int node) override
    {
        notices << QStringLiteral("controller deleted %1 %2 %3 %4").arg(name, subnet).arg(id).arg(node);
    }
    void ControllerRenamed(const QString& from, const QString& to) override
    {
        notices << "controller renamed " + from + " " + to;
    }
    void ControllerStatesChanged() override { notices << QStringLiteral("states changed"); }

    void SetPaneText(int pane, const QString& text) override
    {
        if (pane == 0 || pane == 1)
            panes[pane] = text;
    }
    void OperationText(const QString& text) override { operation = text; }
    void StepText(const QString& text) override { step = text; }
    void BeginWait() override
    {
        ++waiting;
        ++waits;
    }
    void EndWait() override { --waiting; }
};

// Copies the shipped master catalogue and the models' catalogues into dir and points the library at
// them: tests add and remove projects in the master catalogue, and adding a controller copies its
// images from its model's catalogue.
inline void UsePrivateCatalogues(const testsupport::TempDir& dir)
{
    const QDir shipped(testsupport::binDirectory() + "/Database");
    for (const QString& name : shipped.entryList({"*.mdb"}, QDir::Files)) {
        if (name == QLatin1String("project.mdb"))
            continue;
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.file(name))) << name.toStdString();
        QFile::setPermissions(dir.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    SetGenericDatabaseFolder(dir.path());
}

// Steps that tests of the model and of the window take alike.
namespace modeltest {

// The connection settings the Communication Settings dialog stores. Every value the communication
// library reads is written: with one missing it keeps its defaults (direct, serial adapter on COM1)
// and opens the machine's first serial port, whose lock another test process probing it at the same
// moment holds.
inline void UseCommSettings(unsigned connection, unsigned networkInterface, const QString& pcCard, unsigned port,
                            unsigned baud)
{
    const char* key = "SOFTWARE\\Velmora Inc\\Trellan\\Comm";
    const auto lm = platform::Hive::LocalMachine;
    platform::writeSetting(key, "Connect", connection, lm);
    platform::writeSetting(key, "NInterface", networkInterface, lm);
    platform::writeSetting(key, "PCCName", pcCard, lm);
    platform::writeSetting(key, "Port", port, lm);
    platform::writeSetting(key, "Baud", baud, lm);
    platform::writeSetting(key, "ProxyAddress", QStringLiteral("0.0.0.0"), lm);
}

// A PC LON card: the kit's channel, no serial port to probe.
inline void UsePcLonCard()
{
    UseCommSettings(0, 2, QStringLiteral("PCCLON1"), 1, 38400);
}

// Simulated devices behind the kit's UDP link on loopback, as the program reaches a site through a
// router: the PC LON card's link setting names the simulator's port. The devices live on the link's
// thread: touch them through Simulator().withDevices.
class UdpSimulatedDevices {
public:
    UdpSimulatedDevices()
    {
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::resetZazaDariBinding();
        comm::connectionState() = comm::ConnectionState();
        lonkit::resetKit();
    }
    ~UdpSimulatedDevices()
    {
        m_simulator.setLink(nullptr);
        if (m_link)
            m_link->close();
        platform::removeSetting(lonkit::kLinkSettingsKey, "LON 1", platform::Hive::LocalMachine);
        lonkit::resetKit();
        comm::connectionState() = comm::ConnectionState();
        comm::resetZazaDariBinding();
    }
    UdpSimulatedDevices(const UdpSimulatedDevices&) = delete;
    UdpSimulatedDevices& operator=(const UdpSimulatedDevices&) = delete;

    bool Load(const char* site, std::string& error)
    {
        if (!m_simulator.loadSite(site, &error))
            return false;
        const std::uint16_t port = testsupport::unusedUdpPort();
        m_link = std::make_shared<lonproto::UdpLink>(lonproto::UdpEndpoint{"127.0.0.1", port},
                                                     std::vector<lonproto::UdpEndpoint>{}, true);
        if (!m_link->open(&error))
            return false;
        m_simulator.setLink(m_link);
        platform::writeSetting(lonkit::kLinkSettingsKey, "LON 1", QStringLiteral("127.0.0.1:%1").arg(port),
                               platform::Hive::LocalMachine);
        return true;
    }
    lonsim::Simulator& Simulator() { return m_simulator; }

private:
    std::shared_ptr<lonproto::UdpLink> m_link;
    lonsim::Simulator m_simulator;
};

// Creates and opens a project in the folder.
inline CProject* CreateProject(CWorkspace& workspace, const QString& folder, const QString& name, int refresh = 55)
{
    auto* project = new CProject(&workspace);
    project->SetName(name);
    project->SetRefreshTime(&refresh);
    if (!workspace.CreateProject(project, folder)) {
        delete project;
        return nullptr;
    }
    return project;
}
inline CProject* OpenProject(CWorkspace& workspace, const QString& name)
{
    auto* project = new CProject(&workspace);
    if (!project->Open(name)) {
        delete project;
        return nullptr;
    }
    return project;
}
// Stores the network through the project and loads it again as the project's current network, as
// the Open Network command does.
inline CNetwork* StoreAndOpen(CProject& project, CNetwork& added)
{
    EXPECT_EQ(project.AddNetwork(&added), 1);
    added.AddUniqueSubnetIDEntry();
    project.OpenNetwork(added.GetName());
    return project.CurrentNetwork();
}
// A network with its domain in entry 0, stored and opened.
inline CNetwork* AddCurrentNetwork(CProject& project, const QString& name, int domain0Id, int domain0Length)
{
    CNetwork added(&project);
    added.SetName(name);
    added.SetDomain0ID(domain0Id);
    added.SetDomain0Length(domain0Length);
    return StoreAndOpen(project, added);
}
inline CSubnet* AddSubnet(CNetwork& network, int id, const QString& name)
{
    auto* subnet = new CSubnet;
    subnet->SetSubnetID(std::uint8_t(id));
    subnet->SetName(name);
    EXPECT_EQ(network.AddSubnet(subnet), 1);
    return subnet;
}
// A controller added as New Controller adds it; null, and a test failure, when the subnet refuses it.
inline CController* AddController(CSubnet& subnet, const QString& name, int type)
{
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(type);
    controller->SetNeuronID("000000000000");
    if (subnet.AddController(controller, 1, 0) != 1) {
        delete controller;
        ADD_FAILURE() << "cannot add " << name.toStdString();
        return nullptr;
    }
    return controller;
}
// A network stored with one subnet row that counts count controllers, whose rows are the caller's;
// the network's id.
inline int StoreNetworkWithSubnet(CProject& project, const QString& name, int subnetId, const QString& subnet, int count)
{
    CNetwork added(&project);
    added.SetName(name);
    EXPECT_EQ(project.AddNetwork(&added), 1);
    const int id = added.GetNetworkID();
    CCorvexProjectDatabase& db = *project.ProjectDatabase();
    db.ExecuteSQL("INSERT INTO \"Subnets\" (\"Network_ID\", \"Subnet_ID\", \"Subnet_Name\", \"No_Of_Controllers\") "
                  "VALUES (?, ?, ?, ?)",
                  {id, subnetId, subnet, count});
    db.ExecuteSQL("UPDATE \"Networks\" SET \"No_Of_Subnets\" = 1 WHERE \"Network_ID\" = ?", {id});
    return id;
}
// A controller row written straight into the project database, counted in its subnet's row.
inline void AddControllerRow(CCorvexProjectDatabase& db, int networkId, int subnetId, int node, const QString& name,
                             int type, int state)
{
    db.ExecuteSQL("INSERT INTO \"Controllers\" (\"Controller_ID\", \"Network_ID\", \"Subnet_ID\", \"Controller_Name\", "
                  "\"Neuron_ID\", \"Controller_Type\", \"Config_State\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {node, networkId, subnetId, name, "000000000000", type, state});
    db.ExecuteSQL("UPDATE \"Subnets\" SET \"No_Of_Controllers\" = \"No_Of_Controllers\" + 1 WHERE \"Network_ID\" = ? "
                  "AND \"Subnet_ID\" = ?",
                  {networkId, subnetId});
}

} // namespace modeltest

// The project steps of a fixture that has Workspace() and a folder m_dir for its projects.
template <class Fixture> class ProjectSteps {
protected:
    CCorvexGenericDatabase* Catalogue() { return self().Workspace().GenericDatabase(); }
    CProject* Current() { return self().Workspace().CurrentProject(); }
    // Creates and opens a project in the test folder.
    CProject* Create(const QString& name, int refresh = 55)
    {
        return modeltest::CreateProject(self().Workspace(), self().m_dir.file(name), name, refresh);
    }
    CProject* OpenProject(const QString& name) { return modeltest::OpenProject(self().Workspace(), name); }
    CNetwork* StoreAndOpen(CNetwork& added) { return modeltest::StoreAndOpen(*Current(), added); }
    CNetwork* AddCurrentNetwork(const QString& name, int domain0Id, int domain0Length)
    {
        return modeltest::AddCurrentNetwork(*Current(), name, domain0Id, domain0Length);
    }
    QVariant Value(const QString& sql, const QVariantList& binds = {})
    {
        return Current()->ProjectDatabase()->Scalar(sql, binds);
    }

private:
    Fixture& self() { return static_cast<Fixture&>(*this); }
};

// A workspace of the test's own, with private catalogues, the communication stand-in and the
// recorder; projects are made in a folder of the test.
class ModelTest : public ::testing::Test, public ProjectSteps<ModelTest> {
protected:
    friend class ProjectSteps<ModelTest>;

    void SetUp() override
    {
        UsePrivateCatalogues(m_catalogueDir);
        m_workspace = std::make_unique<CWorkspace>();
        m_workspace->SetCommunication(&m_comm);
        m_workspace->AddObserver(static_cast<IProjectObserver*>(&m_notices));
        m_workspace->AddObserver(static_cast<IProgressObserver*>(&m_notices));
    }
    void TearDown() override
    {
        m_workspace.reset();
        SetGenericDatabaseFolder({});
    }

    CWorkspace& Workspace() { return *m_workspace; }

    // The plant of OnlinePlantTest over the real transport: the lonsim program holds the site, and the
    // kit's services reach it over UDP. Makes project "Plant" with network "North" (domain 0x123456)
    // and subnet "FLOOR 1", not connected yet; the test adds its controllers and connects.
    ::testing::AssertionResult StartLonsimPlant(const QByteArray& site)
    {
        m_lonsim = std::make_unique<testsupport::LonsimConnection>();
        QString said;
        if (!m_lonsim->Start(m_dir.path(), site, &said))
            return ::testing::AssertionFailure() << "lonsim does not start: " << said.toStdString();
        modeltest::UsePcLonCard();
        m_lonsimServices = CreateLonCommServices();
        Workspace().SetCommunication(m_lonsimServices.get());
        if (!Create("Plant"))
            return ::testing::AssertionFailure() << "no project";
        m_lonsimNetwork = AddCurrentNetwork("North", 0x123456, 3);
        if (!m_lonsimNetwork)
            return ::testing::AssertionFailure() << "no network";
        m_lonsimSubnet = modeltest::AddSubnet(*m_lonsimNetwork, 1, "FLOOR 1");
        return ::testing::AssertionSuccess();
    }
    QByteArray LonsimDump() { return m_lonsim->Dump(); }
    void StopLonsimPlant()
    {
        m_lonsimNetwork->Disconnect();
        Workspace().SetCommunication(&m_comm);
        Current()->Close();
        platform::removeSetting(lonkit::kLinkSettingsKey, "Members", platform::Hive::LocalMachine);
        m_lonsim->Stop();
    }

    testsupport::TempDir m_catalogueDir;
    testsupport::TempDir m_dir;
    platform::VirtualClock m_clock;
    FakeComm m_comm;
    NoticeRecorder m_notices;
    std::unique_ptr<CWorkspace> m_workspace;
    std::unique_ptr<testsupport::LonsimConnection> m_lonsim;
    std::unique_ptr<CommServices> m_lonsimServices;
    CNetwork* m_lonsimNetwork = nullptr;
    CSubnet* m_lonsimSubnet = nullptr;
};

// A project "Plant" whose network "North" (domain 0x123456, subnet 1 "FLOOR 1") is connected through
// the kit to the devices the test has put on line.
class OnlinePlantTest : public ModelTest {
protected:
    void ConnectPlant()
    {
        modeltest::UsePcLonCard();
        m_lon = CreateLonCommServices();
        Workspace().SetCommunication(m_lon.get());
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 0x123456, 3);
        ASSERT_NE(m_network, nullptr);
        m_subnet = modeltest::AddSubnet(*m_network, 1, "FLOOR 1");
        ASSERT_EQ(m_network->Connect(), 1) << m_lon->GetLastConnectError().toStdString() << " "
                                           << testsupport::messages().texts().join('\n').toStdString();
    }
    void DisconnectPlant()
    {
        if (m_network)
            m_network->Disconnect();
        if (Current())
            Current()->Close();
    }

    std::unique_ptr<CommServices> m_lon;
    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
};
