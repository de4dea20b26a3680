#pragma once
// The fixture that the tests of the plug-ins and of the program's model share: a workspace of the
// test's own with private copies of the shipped catalogues, projects made as the program makes them,
// controllers added as the program adds them, the modal driver, the message and help recorders, a
// virtual clock and, when asked, the site the plant's network reaches: simulated devices in the
// process, the lonsim program over UDP, or the simulated VN36B over loopback HTTPS. Without widgets:
// core tests run on it without a QApplication.
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommServices.h"
#include "Help.h"
#include "LonsimProgram.h"
#include "ModalDriver.h"
#include "PluginCall.h"
#include "SimulatedDevices.h"
#include "SimulatedVN36B.h"
#include "TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A communication stand-in that records what the program asks of it.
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

// Copies the shipped master catalogue and the models' catalogues into dir and points the library at
// them: tests add and remove projects in the master catalogue, and adding a controller copies its
// images from its model's catalogue.
void UsePrivateCatalogues(const testsupport::TempDir& dir);

namespace plugintest {

// The connection settings the Communication Settings dialog stores. Every value the communication
// library reads is written: with one missing it keeps its defaults (direct, serial adapter on COM1)
// and opens the machine's first serial port, whose lock another test process probing it at the same
// moment holds.
void UseCommSettings(unsigned connection, unsigned networkInterface, const QString& pcCard, unsigned port,
                     unsigned baud);
// A PC LON card: the kit's channel, no serial port to probe.
void UsePcLonCard();

// Simulated devices behind the kit's UDP link on loopback, as the program reaches a site through a
// router: the PC LON card's link setting names the simulator's port. The devices live on the link's
// thread: touch them through Simulator().withDevices.
class UdpSimulatedDevices {
public:
    UdpSimulatedDevices();
    ~UdpSimulatedDevices();
    UdpSimulatedDevices(const UdpSimulatedDevices&) = delete;
    UdpSimulatedDevices& operator=(const UdpSimulatedDevices&) = delete;

    bool Load(const char* site, std::string& error);
    lonsim::Simulator& Simulator() { return m_simulator; }

private:
    std::shared_ptr<lonproto::UdpLink> m_link;
    lonsim::Simulator m_simulator;
};

// Creates and opens a project in the folder.
CProject* CreateProject(CWorkspace& workspace, const QString& folder, const QString& name, int refresh = 55);
CProject* OpenProject(CWorkspace& workspace, const QString& name);
// Stores the network through the project and loads it again as the project's current network, as
// the Open Network command does.
CNetwork* StoreAndOpen(CProject& project, CNetwork& added);
// A network with its domain in entry 0, stored and opened.
CNetwork* AddCurrentNetwork(CProject& project, const QString& name, int domain0Id, int domain0Length);
CSubnet* AddSubnet(CNetwork& network, int id, const QString& name);
// A controller added as New Controller adds it; null, and a test failure, when the subnet refuses it.
CController* AddController(CSubnet& subnet, const QString& name, int type);

// Where the plant's network is.
enum class Site {
    Offline,   // nowhere: the network is not connected
    InProcess, // simulated devices on the kit's in-process channel
    Udp,       // the lonsim program on a loopback UDP port, through the kit's UDP link
    VN36B,     // the simulated VN36B behind its loopback HTTPS server, connected through it
};

class PluginTest : public ::testing::Test, protected testsupport::SimulatedVN36B {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's own tests take the test-only generic points on the FCU (GenericPoints.h) as any
    // controller's; the plug-ins' tests see their models as shipped.
    virtual bool GenericPoints() const { return false; }

    CWorkspace& Workspace() { return *m_workspace; }
    CCorvexGenericDatabase* Catalogue() { return m_workspace->GenericDatabase(); }
    CProject* Current() { return m_workspace->CurrentProject(); }
    // The open project's database.
    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    QVariant Value(const QString& sql, const QVariantList& binds = {});

    // Creates and opens a project in the test folder.
    CProject* Create(const QString& name, int refresh = 55);
    CProject* OpenProject(const QString& name);
    CNetwork* StoreAndOpen(CNetwork& added);
    CNetwork* AddCurrentNetwork(const QString& name, int domain0Id, int domain0Length);

    // The plant: project "Plant" with network "North" (domain 0x123456, length 3) and subnet 1
    // "FLOOR 1", connected to the site. InProcess takes the devices of siteText, Udp starts lonsim on
    // it; VN36B connects as the Connect command does through a VN36B (login "admin", "secret").
    ::testing::AssertionResult MakePlant(Site site = Site::Offline, const QByteArray& siteText = {});
    // The plant's subnet with that id, added as "FLOOR <id>" when the network has none.
    CSubnet* Subnet(int id);
    // A controller added to the plant as New Controller adds it, with every row and system binding
    // that gives; a node of 0 is chosen as the program chooses it. Null, and a failure, when refused.
    CController* Add(const QString& name, int type, int node = 0, int configState = 0, int subnet = 1,
                     const QString& neuronId = QStringLiteral("000000000000"));
    // The controller's row as the project holds it now, with its row id.
    ControllerData Record(const QString& name);

    // Runs the steps on each dialog that a plug-in runs modally, instead of its event loop.
    void Drive(std::function<int(QDialog&)> steps);
    // A screen export taking the record and the units (ShowCalibrationScreenFn, ShowTestScreenFn) of
    // the shipped module called as the host calls it; the steps work the dialog it shows.
    template <typename Fn>
    void ShowDeviceScreen(const char* module, const char* exportName, const ControllerData& record, int units,
                          const std::function<void(QDialog&)>& steps)
    {
        pluginkit::PluginCall call{QLatin1String(module)};
        ASSERT_TRUE(call.Load()) << module;
        auto show = call.template Resolve<Fn>(exportName);
        ASSERT_NE(show, nullptr) << exportName;
        // The screens report nothing: what the driver answers does not count.
        Drive([&](QDialog& dialog) {
            steps(dialog);
            return 1;
        });
        show(record, units);
        pluginkit::SetModalDriver({});
    }
    platform::MessageRecorder& messages() { return testsupport::messages(); }
    // The help calls of the test, as "<help file>|<keyword>".
    const QStringList& HelpCalls() const { return m_help; }

    // The devices of the site: InProcess's in the process, Udp's in lonsim (a dump of their state),
    // VN36B's behind the server (testsupport::SimulatedVN36B's device).
    lonsim::Simulator& Devices() { return m_devices->Simulator(); }
    QByteArray LonsimDump() { return m_lonsim->Dump(); }

    // The program's model fixtures' steps: the plant over the real transport, not connected yet (the
    // test adds its controllers and connects) and its end; the plant connected through the kit to the
    // devices the test has put on line, and its end.
    ::testing::AssertionResult StartLonsimPlant(const QByteArray& site);
    void StopLonsimPlant();
    void ConnectPlant();
    void DisconnectPlant();

    testsupport::TempDir m_catalogueDir;
    testsupport::TempDir m_dir;
    platform::VirtualClock m_clock;
    FakeComm m_comm;
    std::unique_ptr<CWorkspace> m_workspace;
    std::unique_ptr<testsupport::LonsimConnection> m_lonsim;
    std::unique_ptr<CommServices> m_lonsimServices;
    CNetwork* m_lonsimNetwork = nullptr;
    CSubnet* m_lonsimSubnet = nullptr;
    std::unique_ptr<CommServices> m_lon;
    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;

private:
    ::testing::AssertionResult MakeProject();

    Site m_site = Site::Offline;
    std::unique_ptr<SimulatedDevices> m_devices;
    bool m_vn36bStarted = false;
    bool m_driven = false;
    QStringList m_help;
    platform::HelpHandler m_previousHelp;
};

} // namespace plugintest
