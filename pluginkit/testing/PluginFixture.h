#pragma once
// The fixture that the tests of the plug-ins and of the program's model share: a workspace of the
// test's own with private copies of the shipped catalogues, projects made as the program makes them,
// controllers added as the program adds them, the modal driver, the message and help recorders, a
// virtual clock and, when asked, the site the plant's network reaches: simulated devices in the
// process, the lonsim program over UDP, or the simulated VN36B over loopback HTTPS. Without widgets:
// core tests run on it without a QApplication.
#include "CCallContext.h"
#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommServices.h"
#include "DeviceProofs.h"
#include "FullDisk.h"
#include "Help.h"
#include "LonsimProgram.h"
#include "ModalDriver.h"
#include "PluginCall.h"
#include "RowGate.h"
#include "SimulatedDevices.h"
#include "SimulatedVN36B.h"
#include "TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
// A controller added as New Controller adds it, with that Neuron ID; null, and a test failure, when the
// subnet refuses it.
CController* AddController(CSubnet& subnet, const QString& name, int type,
                           const QString& neuronId = QStringLiteral("000000000000"));

// The host's settings as an export is handed them for a controller of the plant: refresh 55 s (the
// plant's project's), failure-detect 300 s.
pluginkit::CallEntry HostEntry(const ControllerData& record, int unitsIndex = 0, int lineFrequency = 0);

// A plug-in's call context as an export makes it: begun with the export's entry (further arguments go
// to the context's constructor) and current until the next Begin, End or the end of the object.
//
//     plugintest::ExportCall<airhandler::CAhContext> m_context;
//     m_context.Begin(plugintest::HostEntry(Record("AHU_001")));
//     m_context->EnumTable ...
template <class Context = pluginkit::CCallContext> class ExportCall {
public:
    ExportCall() = default;
    explicit ExportCall(const pluginkit::CallEntry& entry) { Begin(entry); }
    ~ExportCall() { End(); }
    ExportCall(const ExportCall&) = delete;
    ExportCall& operator=(const ExportCall&) = delete;

    template <class... Args> Context& Begin(const pluginkit::CallEntry& entry, Args&&... args)
    {
        End();
        m_context = std::make_unique<Context>(std::forward<Args>(args)...);
        m_context->Begin(entry);
        m_current = std::make_unique<pluginkit::CurrentCall>(*m_context);
        return *m_context;
    }
    void End()
    {
        m_current.reset();
        m_context.reset();
    }
    Context& operator*() const { return *m_context; }
    Context* operator->() const { return m_context.get(); }

private:
    std::unique_ptr<Context> m_context;
    std::unique_ptr<pluginkit::CurrentCall> m_current;
};

// The host's callback as a test hands it to a plug-in: what the plug-in told the host,
// "<name><separator><state>", in order. A fixture empties Reports() in its SetUp.
template <char Separator = '|'> struct HostCallback {
    static QStringList& Reports()
    {
        static QStringList reports;
        return reports;
    }
    static void Notify(QString name, std::uint32_t state)
    {
        Reports() << (QStringLiteral("%1") + QLatin1Char(Separator) + QStringLiteral("%2")).arg(name).arg(state);
    }
};

// Where the plant's network is.
enum class Site {
    Offline,   // nowhere: the network is not connected
    InProcess, // simulated devices on the kit's in-process channel
    Udp,       // the lonsim program on a loopback UDP port, through the kit's UDP link
    VN36B,     // the simulated VN36B behind its loopback HTTPS server, connected through it
};

// A family fixture whose plant is at that site (the fixture's virtual SiteKind()): one case runs
// in process and over UDP as
//     using InProcess = plugintest::AtSite<EndToEnd, plugintest::Site::InProcess>;
template <class Fixture, Site Where> class AtSite : public Fixture {
protected:
    Site SiteKind() const override { return Where; }
};

class PluginTest : public ::testing::Test, protected testsupport::SimulatedVN36B {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's own tests take the test-only generic points on the FCU (GenericPoints.h) as any
    // controller's; the plug-ins' tests see their models as shipped.
    virtual bool GenericPoints() const { return false; }
    // The test's files are on a disk whose room the refusal table sets (FullDisk.h): every
    // RefuseEachRowInTurn then also stores on a disk full from each page of the store on.
    virtual bool OnAFullDisk() const { return false; }
    // Statements a test runs on its private copy of a model's catalogue (by controller type) before
    // the catalogues are opened.
    virtual std::vector<std::pair<int, const char*>> CatalogueChanges() const { return {}; }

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
    // The help calls of the test, as "<help file>|<keyword>", and their keywords alone.
    const QStringList& HelpCalls() const { return m_help; }
    QStringList HelpKeywords() const;

    // The devices of the site: InProcess's in the process, Udp's in lonsim (a dump of their state),
    // VN36B's behind the server (testsupport::SimulatedVN36B's device).
    lonsim::Simulator& Devices() { return m_devices->Simulator(); }
    QByteArray LonsimDump() { return m_lonsim->Dump(); }
    // Over UDP: the kit awaits an answer that lonsim may still give (testsupport::LonsimProgram::Behind).
    // The hold of the fixture's clock, and of a PollingClock a fixture adds: a lonsim that a loaded
    // machine leaves unscheduled is then not taken for a silent device, and a silent one still is.
    bool LonsimAnswerAwaited() const { return lonkit::answerAwaited() && m_lonsim && m_lonsim->Behind(); }
    // Over UDP: lonsim's device writes its output NV (hex) as its application would.
    bool LonsimSetOutput(const QString& device, const QString& nv, const QString& hex)
    {
        return m_lonsim && m_lonsim->SetOutput(device, nv, hex);
    }
    // Over UDP: lonsim's device leaves its next count requests unanswered, once it has answered after
    // more, then answers again.
    bool LonsimSilence(const QString& device, int count, int after = 0)
    {
        return m_lonsim && m_lonsim->Silence(device, count, after);
    }
    // Over UDP: lonsim started afresh on its port, every device as the site gives it (a reset device).
    bool LonsimRestart() { return m_lonsim && m_lonsim->Restart(); }
    // The site's device of the record, found by its Neuron ID, holds the project (DeviceProofs.h): in
    // process the device itself is read, over UDP what lonsim's dump tells of it.
    void ExpectDeviceHoldsTheProject(const ControllerData& record,
                                     ProjectMarks marks = ProjectMarks::Commissioned);
    void ExpectDeviceFileHoldsTheProject(const ControllerData& record, int fileIndex);
    // In process: the site's device of the record given the project's image of one of its file
    // variables, changed, at the place the catalogue gives it for the program version, as another tool
    // or a reset leaves a device behind the project.
    void ChangeFileVariableOnDevice(const ControllerData& record, const QString& fileVariable, const QString& version,
                                    const std::function<void(pluginkit::CConfigImage&)>& change);

    // The program's model fixtures' steps: the plant over the real transport, not connected yet (the
    // test adds its controllers and connects) and its end; the plant connected through the kit to the
    // devices the test has put on line, and its end.
    ::testing::AssertionResult StartLonsimPlant(const QByteArray& site);
    void StopLonsimPlant();
    void ConnectPlant();
    void DisconnectPlant();

    // What the project holds of a controller, as the plug-ins' tests read and set it. The image of
    // one of its NVs or FVs, hex text as stored; empty when it holds none.
    QString StoredNV(const ControllerData& controller, const QString& name);
    QString StoredFV(const ControllerData& controller, const QString& name);
    // An NV's image with its changed mark, "<hex>/<mark>" ("2710/1").
    QString StoredNVAndMark(const ControllerData& controller, const QString& name);
    // Stores hex text as the image; false when the project refuses it.
    bool StoreNV(const ControllerData& controller, const QString& name, const QString& hex);
    bool StoreFV(const ControllerData& controller, const QString& name, const QString& hex);
    // A field of a stored image read through the catalogue (0 when either is missing).
    double StoredNumber(const ControllerData& controller, pluginkit::ImageKind kind, const QString& image,
                        const QString& field);
    // Changes fields of a stored image and stores it; a failure when there is none or it cannot be
    // stored.
    void EditStored(const ControllerData& controller, pluginkit::ImageKind kind, const QString& name,
                    const std::function<void(pluginkit::CConfigImage&)>& edit);
    // One of its extension records as stored; none when it has none.
    QString ExtensionRecord(const ControllerData& controller, short type, const QString& none = {});
    // Project -> Close, then the project opened again as the program opens it, with the network that was
    // open; the plant's objects are the reopened project's.
    ::testing::AssertionResult CloseAndReopenProject();
    // The open project's file with its journal, as a digest that changes with any byte of either.
    QByteArray ProjectDigest();
    // Every insert and update of the table's rows that match the condition (SQL on NEW) is refused by
    // the database, as a full disk or a broken file would, until AllowWrites.
    void RefuseWrites(const QString& table, const QString& condition);
    void AllowWrites();
    // The gate on the rows the open project's connection writes, in every table: set it to count them
    // and to refuse them from the k-th on, with the reason "refused" (RowGate.h); AllowWrites lifts it.
    testsupport::RowGate& ProjectRows();
    // One store of a session: the store (OK on a sheet, say) and whether it was kept (the sheet ended).
    using StoreTurn = std::function<void(const std::function<void()>& store, const std::function<bool()>& stored)>;
    // The host's callback of the refusal table: what a store told the host, "<name>=<state>" in order.
    // A session hands it to the export it calls (the store table's rows do through their fixture).
    struct StoreHost {
        static QStringList& Reports();
        static void Notify(QString name, std::uint32_t state);
    };
    // A table over every row a store writes. Each session(turn) opens the sheet, makes the test's
    // edits and hands its store to turn once. The first session's store meets no refusal: what it
    // keeps, and what it tells the host, is the reference. Then for k = 1, 2, ... the k-th row alone
    // is refused, then the k-th and every one after it, then the k-th rolls the whole transaction
    // back, each in a session of its own on the project as it was before the first. Each store that
    // met a refused row must keep nothing: stored() false, exactly one box, the refused store's of
    // the controller, nothing thrown, the host told nothing (StoreHost and HostCallback<>), and the
    // project file and its journal byte-identical to before; then the refusal is lifted and the next
    // store must be kept, without a box, tell the host what the reference told and leave every row of
    // the project as the reference did. At a few k the refused store is left for the session's Cancel,
    // which must leave every row as it was. It ends at the first store that met none, with the project
    // as the reference left it, and answers the rows the reference wrote (0 when the table could not
    // go on). On a full disk (OnAFullDisk) the same store then runs with room for none of it, a page
    // more each time, up to all of it: refused twice in a row, each keeps nothing and says once that
    // the disk is full; with room again, it keeps the reference's rows in the file itself, and the project
    // closed and opened again holds them.
    int RefuseEachRowInTurn(const QString& controller, const std::function<void(const StoreTurn&)>& session);
    // The model the project keeps for it.
    int StoredModel(const ControllerData& controller);
    bool StoreModel(const ControllerData& controller, int model);

    // The shipped module's exports, loaded by name and called as the host calls them; the steps run on
    // each dialog the export shows modally, in place of its loop (without steps, the driver the test
    // set with Drive works them). ShowConfigurationScreen with the
    // entry's record and settings (not its changed pointer): the changed flag as the export left it,
    // changedBefore when the export did not touch it, -99 when the module or its export is missing.
    int ShowConfigurationThroughModule(const QString& module, const pluginkit::CallEntry& entry,
                                       std::function<int(QDialog&)> steps, int changedBefore = -5);
    // The same through a module the test loaded.
    int ShowConfigurationThroughModule(pluginkit::PluginCall& module, const pluginkit::CallEntry& entry,
                                       std::function<int(QDialog&)> steps, int changedBefore = -5);
    // A screen of the device (ShowCalibrationScreen, ShowTestScreen, ShowResetScreen).
    void ShowScreenThroughModule(const QString& module, const char* exportName, const ControllerData& record,
                                 int units, std::function<int(QDialog&)> steps);
    void ShowScreenThroughModule(pluginkit::PluginCall& module, const char* exportName, const ControllerData& record,
                                 int units, std::function<int(QDialog&)> steps);
    // InitMonitor of the shipped monitoring library for the controller, as the shell's Monitor calls
    // it; the steps work each dialog it shows. -1 when the library or its export is missing.
    int MonitorThroughModule(const ControllerData& record, std::function<int(QDialog&)> steps);
    // DocumentController's section as the export writes it into the host's report file.
    QByteArray DocumentThroughModule(const QString& module, const ControllerData& record, int units = 0);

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
    // Runs the check on the site's device of the record; a failure when the site has none.
    void OnDeviceOf(const ControllerData& record, const std::function<void(lonsim::Device&)>& check);

    Site m_site = Site::Offline;
    std::unique_ptr<SimulatedDevices> m_devices;
    bool m_vn36bStarted = false;
    std::unique_ptr<testsupport::RowGate> m_rows;
    std::unique_ptr<testsupport::FullDisk> m_disk;
    void RefuseEachBudget(const QString& controller, testsupport::DatabaseCopy& start, const QStringList& reference,
                          const std::function<void(const StoreTurn&)>& session);
    bool m_driven = false;
    QStringList m_help;
    platform::HelpHandler m_previousHelp;
};

} // namespace plugintest
