// Dial-up over a simulated Hayes modem: the modem list, call outcomes on virtual time, which device
// answered, and the byte layouts of the serial-adapter and Tidewire modem commands.
#include "CommFixture.h"

#include "CSerialDriver.h"
#include "ModemLine.h"
#include "ModemSimulator.h"
#include "Settings.h"
#include "TWireDriver.h"
#include "TidewireSimulator.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <thread>

using commtest::ConnectedTest;
using lonproto::Bytes;

namespace {

QString commTrace()
{
    QFile file(platform::logFilePath("LumetraTraceDump.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

bool eventually(const std::function<bool()>& pred, int realMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    std::mutex m;
    std::condition_variable cv;
    while (!pred()) {
        if (timer.elapsed() > realMs)
            return pred();
        std::unique_lock lock(m);
        platform::clock().waitFor(cv, lock, 2, [] { return false; });
    }
    return true;
}

class DialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::connectionState() = comm::ConnectionState();
        // Slow enough virtual time that the simulated devices answer within the fixed windows
        // (detection 3 s) also on a loaded machine.
        clock.setQuantum(5);
        ASSERT_TRUE(modem.isOpen());
        platform::writeSetting(modemline::kModemsKey, "COM5", modem.devicePath());
        platform::writeSetting(modemline::kModemsKey, "COM7", "/nonexistent/modem");
        CCommParameters* p = comm.get_comm_parameters();
        p->m_nConnectionType = 1;
        p->m_nCommPortNo = 5;
    }
    void TearDown() override
    {
        comm.UnInitializeTAPI();
        comm::connectionState() = comm::ConnectionState();
    }
    void start()
    {
        ASSERT_EQ(comm.InitializeTAPI(), 1);
        QStringList ports;
        ASSERT_EQ(comm.GetModemComPorts(ports), 1);
    }
    int dial(const char* number = "5551234") { return comm.OpenComm(number, "", 0, 0x123456, 3); }

    platform::VirtualClock clock;
    modemsim::ModemSimulator modem;
    CCommunication comm;
};

} // namespace

TEST_F(DialTest, WithoutTheLineNothingIsListedAndNothingWaits)
{
    EXPECT_EQ(comm.Check_If_TAPI_Init_Done(), 1);
    QStringList ports;
    EXPECT_EQ(comm.GetModemComPorts(ports), 0);
    EXPECT_TRUE(ports.isEmpty());
    EXPECT_EQ(dial(), 0);
    EXPECT_TRUE(modem.commands().isEmpty());
}

TEST_F(DialTest, TheLineListsTheModemsWhosePortsOpen)
{
    ASSERT_EQ(comm.InitializeTAPI(), 1);
    QStringList ports{"COM1"};
    ASSERT_EQ(comm.GetModemComPorts(ports), 1);
    EXPECT_EQ(ports, (QStringList{"COM5", "COM1"}));
    EXPECT_EQ(comm.Check_If_TAPI_Init_Done(), 1);
    EXPECT_TRUE(commTrace().isEmpty() || !commTrace().contains("LINECALLSTATE"));
}

TEST_F(DialTest, RefusalsBeforeAnyDial)
{
    start();
    EXPECT_EQ(dial(""), 0) << "empty number";
    comm.get_comm_parameters()->m_nCommPortNo = 6;
    EXPECT_EQ(dial(), 0) << "COM6 is no modem";
    comm.get_comm_parameters()->m_nCommPortNo = 7;
    EXPECT_EQ(dial(), 0) << "COM7 did not open, so it was not listed";
    EXPECT_TRUE(modem.commands().isEmpty());
}

TEST_F(DialTest, ANumberThatWouldCommandTheModemIsNeverSent)
{
    struct Case {
        const char* number;
        bool dialled;
    };
    const Case cases[] = {
        {"5551234\rATS0=1&W", false}, // auto-answer stored in the modem
        {"5551234;S0=1", false},
        {"5551234&W", false},
        {"555\n1234", false},
        {"9,,5551234", true},
        {"*70 (555) 123-4567", true},
        {"+1 555 W123.4#", true},
        {"T5551234P99", true},
    };
    start();
    modem.setOutcome(modemsim::ModemSimulator::Outcome::Busy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const int before = int(modem.commands().size());
        EXPECT_EQ(dial(c.number), 0);
        const QStringList sent = modem.commands().mid(before);
        if (c.dialled) {
            EXPECT_TRUE(eventually([&] { return modem.dialled() == QString(c.number).toUpper(); }))
                << modem.dialled().toStdString();
        } else {
            EXPECT_TRUE(sent.isEmpty()) << sent.join(" | ").toStdString();
        }
    }
}

TEST_F(DialTest, ABusyOrDeadLineEndsTheDialLongBeforeTheWaitIsUp)
{
    struct Case {
        modemsim::ModemSimulator::Outcome outcome;
        const char* state;
        const char* text;
    };
    const Case cases[] = {
        {modemsim::ModemSimulator::Outcome::Busy, "LINECALLSTATE_BUSY", nullptr},
        {modemsim::ModemSimulator::Outcome::NoDialTone, "LINECALLSTATE_DISCONNECTED", nullptr},
        {modemsim::ModemSimulator::Outcome::Error, "LINECALLSTATE_SPECIALINFO", nullptr},
    };
    start();
    for (const Case& c : cases) {
        modem.setOutcome(c.outcome);
        const std::uint64_t before = platform::clock().tickCount();
        EXPECT_EQ(dial(), 0) << c.state;
        EXPECT_LT(platform::clock().tickCount() - before, 20000u) << c.state;
        EXPECT_EQ(modem.dialled(), "5551234");
        EXPECT_TRUE(eventually([&] { return commTrace().contains(c.state); })) << c.state;
        EXPECT_TRUE(eventually([&] { return commTrace().contains("Leaving DisconnectLine"); }));
    }
}

TEST_F(DialTest, ANumberNobodyAnswersGivesUpAfterTheWait)
{
    clock.setQuantum(20);
    start();
    modem.setOutcome(modemsim::ModemSimulator::Outcome::Silent);
    const std::uint64_t before = platform::clock().tickCount();
    EXPECT_EQ(dial(), 0);
    EXPECT_GE(platform::clock().tickCount() - before, 60000u);
}

TEST_F(DialTest, ATidewireDeviceIsDetectedAndAnswered)
{
    tidewiresim::TidewireSimulator device;
    // The remote interface was set up in the network's domain when it was installed.
    tidewiresim::TidewireSimulator::Node node;
    node.domains[0] = QByteArray::fromHex("123456000000" "79f903" "ffffffffffff");
    device.setNode(node);
    auto far = std::make_shared<modemsim::RelayFarEnd>(device.devicePath(), "TWIRE", QByteArray("TWIRE_ACK", 10));
    modem.setFarEnd(far);
    start();
    EXPECT_EQ(dial(), 1) << "the Tidewire driver opens over the call's port";
    EXPECT_EQ(comm::connectionState().backEnd, comm::kBackEndTidewire);
    EXPECT_EQ(comm::connectionState().connectionName, "COM5");
    EXPECT_EQ(far->swallowed(), QByteArray("TWIRE_ACK", 10));
    EXPECT_TRUE(commTrace().contains("Remote Interface detected is Tidewire"));
    EXPECT_TRUE(commTrace().contains("Lumetra sent out TWIRE_ACK message"));
    comm.CloseComm(0);
    EXPECT_TRUE(eventually([&] { return !modem.inCall(); }));
}

TEST_F(DialTest, ASilentAdapterIsTakenForTheSerialLonAdapter)
{
    auto far = std::make_shared<modemsim::QuietFarEnd>();
    modem.setFarEnd(far);
    comm::connectionState().backEnd = comm::kBackEndTidewire;
    start();
    const std::uint64_t before = platform::clock().tickCount();
    dial();
    EXPECT_GE(platform::clock().tickCount() - before, 3000u) << "the whole detection window";
    EXPECT_EQ(comm::connectionState().backEnd, comm::kBackEndZazaDari);
    EXPECT_TRUE(commTrace().contains("Remote Interface detected is RUDE"));
    EXPECT_FALSE(far->heard().contains("TWIRE_ACK"));
}

// The program starts the line at start-up and stops it at exit, which on a busy machine may both
// come before the line's thread first runs: the stop must reach the thread whenever it starts.
// A lost stop leaves the program joining that thread for ever; the test runner's time limit ends it.
TEST(ModemLineStop, AQuitPostedBeforeTheLoopRunsEndsIt)
{
    modemline::ModemLineApp app;
    app.PostQuit();
    int devices = -1;
    ASSERT_EQ(app.Initialize({}, "Lumetra", &devices), modemline::kOk);
    app.RunMessageLoop();
    SUCCEED() << "the loop ended";
}

TEST(ModemLineStop, StartedAndStoppedAtOnceUnderLoadEachStopEnds)
{
    std::atomic<bool> done{false};
    std::vector<std::thread> load;
    for (int i = 0; i < 4; ++i)
        load.emplace_back([&] {
            volatile unsigned spin = 0;
            while (!done.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    CCommunication comm;
    for (int round = 0; round < 300; ++round) {
        ASSERT_EQ(comm.InitializeTAPI(), 1) << round;
        ASSERT_EQ(comm.UnInitializeTAPI(), 1) << round;
    }
    done = true;
    for (std::thread& t : load)
        t.join();
}

namespace {

class ModemCommandTest : public ConnectedTest {
protected:
    // The APDU of the last message the device heard.
    Bytes lastHeard() { return ahu().log.empty() ? Bytes{} : ahu().log.back().apdu; }
};

} // namespace

TEST_F(ModemCommandTest, SerialAdapterCommandsAreByteExact)
{
    struct Case {
        const char* name;
        std::function<void(CCommunication&, CEchelonBusAddress&)> send;
        Bytes apdu;
    };
    unsigned char out[64];
    const Case cases[] = {
        {"product query", [&](CCommunication& c, CEchelonBusAddress& a) { c.RUDEProductQuery(a, out, 64); },
         {0x7D, 1, 1}},
        {"modem string", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDESendModemString(a, 0, "ATZ"); },
         {0x7D, 1, 1, 'A', 'T', 'Z'}},
        {"status readback", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEModemStatusReadback(a, 9); },
         {0x7D, 1, 3}},
        {"response query", [&](CCommunication& c, CEchelonBusAddress& a) { c.RUDEModemResponseQuery(a, 2, out, 64); },
         {0x7D, 1, 4, 2}},
        {"connection status", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEConnectionStatusQuery(a, 0); },
         {0x7D, 1, 5}},
        {"directory entry", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallDirectoryEntry(a, 3, 4, 7, "5551234"); },
         {0x7D, 1, 6, 3, 4, 7, '5', '5', '5', '1'}},
        {"dial from directory", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEDialFromDirectory(a, 2, 3); },
         {0x7D, 1, 7, 2, 3}},
        {"hang up", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEHangUp(a, 0x105); }, {0x7D, 1, 8, 0x05}},
        {"password", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallPassword(a, "SECRET"); },
         {0x7D, 1, 9, 'S', 'E', 'C', 'R', 'E', 'T', 0}},
        {"configuration string", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallModemConfigurationString(a, 5, 1, "AT&F", 0); },
         {0x7D, 1, 10, 5, 1, 'A', 'T', '&', 'F'}},
        {"configuration string, Tidewire code", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallModemConfigurationString(a, 5, 1, "AT", 1); },
         {0x12, 1, 10, 5, 1, 'A', 'T'}},
        {"hang-up string", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallHangupString(a, 3, 0, "ATH"); },
         {0x7D, 1, 11, 3, 0, 'A', 'T', 'H'}},
        {"dial prefix", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallDialPrefix(a, 4, 0, "ATDT"); },
         {0x7D, 1, 12, 4, 0, 'A', 'T', 'D', 'T'}},
        {"hang-up timer", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallHangupTimer(a, 15, 0); },
         {0x7D, 1, 13, 15}},
        {"hang-up timer, Tidewire code", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEInstallHangupTimer(a, 15, 1); },
         {0x12, 1, 13, 15}},
        {"configure modem", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEConfigureModem(a); }, {0x7D, 1, 14}},
        {"request release", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDERequestRelease(a, 0x201); },
         {0x7D, 1, 15, 1}},
        {"clear pool", [](CCommunication& c, CEchelonBusAddress& a) { c.RUDEClearEepromPool(a); }, {0x7D, 1, 16}},
    };
    for (const Case& c : cases) {
        c.send(comm, device);
        EXPECT_EQ(lastHeard(), c.apdu) << c.name;
        EXPECT_EQ(ahu().log.back().service, "request") << c.name;
    }
}

TEST_F(ModemCommandTest, ALongPasswordIsNotSent)
{
    const std::size_t before = ahu().log.size();
    EXPECT_EQ(comm.RUDEInstallPassword(device, "SEVENCH"), 0);
    EXPECT_EQ(ahu().log.size(), before);
}

TEST(TidewireModemCommands, RawAndDriverFormsAreByteExact)
{
    tidewiresim::TidewireSimulator sim;
    platform::writeSetting(kTWirePortsKey, "COM3", sim.devicePath());
    ASSERT_TRUE(TWireOpenAdapter("COM3", "Serial COM3 115200 NOINIT"));
    comm::connectionState() = comm::ConnectionState();
    comm::connectionState().backEnd = comm::kBackEndTidewire;
    comm::connectionState().connectionName = "COM3";
    CCommunication comm;
    CEchelonBusAddress address;
    address.Make_LonBus_Address(20, 1);

    auto lastFrame = [&] { return sim.frames().empty() ? QByteArray() : sim.frames().back().bytes; };
    EXPECT_EQ(comm.TidewireInstallModemConfigString(address, 4, 1, "AT&F", 0, 1), 1);
    QByteArray f = lastFrame();
    EXPECT_EQ(std::uint8_t(f[20]), 0x12);
    EXPECT_EQ(f.mid(21, 8), QByteArray("\x01\x0A\x04\x01" "AT&F", 8));
    EXPECT_EQ(comm.TidewireInstallHangupTimer(address, 9, 0, 0), 1);
    f = lastFrame();
    EXPECT_EQ(std::uint8_t(f[20]), 0x7D);
    EXPECT_EQ(f.mid(21, 3), QByteArray("\x01\x0D\x09", 3));
    EXPECT_EQ(comm.TidewireInstallHangupTimer(address, 9, 1, 0), 1) << "the driver's own command";
    EXPECT_EQ(comm.TidewireClearSelectors(address, 10, 10), 0);
    EXPECT_EQ(comm.TidewireClearSelectors(address, 0x10, 0x30), 1);
    TWireCloseAdapter("COM3");
    TWireShutdown();
    comm::connectionState() = comm::ConnectionState();
}
