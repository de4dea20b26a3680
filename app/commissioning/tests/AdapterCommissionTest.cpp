// Serial LON adapters and Tidewire devices prepared for dial-in: over the kit's in-process channel
// to simulated devices (and to the kit's own interface when it is the serial adapter), and on back-end
// 1 through the driver to the simulated Tidewire interface on a pseudo-terminal.
#include "CommissioningFixture.h"

#include "CCommunication.h"
#include "CDomainTableEntry.h"
#include "CSerialDriver.h"
#include "CommState.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "LonKit.h"
#include "MessageBox.h"
#include "NetworkManagement.h"
#include "RudeHangupTimer.h"
#include "Settings.h"
#include "TWireDriver.h"
#include "TidewireFixture.h"
#include "TidewireSimulator.h"

using commissioningtest::CommissioningTest;

namespace {

// RUDE is declared with state=2 and TW without a state. The Neuron IDs must stay those that SetUp
// gives the two controllers, because the commands reach the devices by them.
const char* const kSite = R"(
device RUDE type=201 neuron=04A5C1000601 domain=123456 subnet=1 node=10 state=2
device TW type=42 neuron=04A5C1000602 domain=123456 subnet=1 node=11
)";

// The three codes are looked for in a simulated device's log and, on back-end 1, at byte 20 of the
// frames the simulator received.
constexpr int kSetNodeMode = 0x6C;
constexpr int kReadMemory = 0x6D;
constexpr int kWriteMemory = 0x6E;
// The whole text counts, the "!~" pairs included: it is 25 characters long, and the length sent
// along with it is checked against that number.
const char* const kAdapterString = "ATE0V1S0=1&C1&D2!~AT&W0!~";

QString Question(const QString& name)
{
    return QString(commstr::CONNECTED_DIRECTLY).arg(name);
}

// The project's domain entries of the controller, as the node must hold them.
std::array<lonproto::Bytes, 2> ProjectDomains(const CController& c)
{
    // Both entries are built from the controller's network, subnet and node alone, so a test can
    // compare them byte for byte with what a node holds.
    std::array<lonproto::Bytes, 2> entries;
    CDomainTableEntry domain(c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID());
    for (std::uint8_t i = 0; i < 2; ++i) {
        // A fresh zeroed buffer for each index, so that nothing of entry 0 can show up in entry 1.
        std::array<std::uint8_t, 15> stored{};
        // The index must be set before Read, which takes no index of its own.
        domain.SetDomainIndex(i);
        domain.Read(stored.data());
        entries[i] = lonproto::Bytes(stored.begin(), stored.end());
    }
    return entries;
}

class AdapterCommissionTest : public CommissioningTest {
protected:
    const char* Site() const override { return kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        m_rude = AddController("RUDE_1", ctype::RUDE, "04A5C1000601");
        m_tidewire = AddController("TW_1", ctype::Tidewire, "04A5C1000602");
        ASSERT_TRUE(m_rude && m_tidewire);
        // Each controller starts in state 1, so that a later 2 can only come from a run that
        // succeeded.
        ASSERT_EQ(m_rude->SetConfigState(1), 1);
        ASSERT_EQ(m_tidewire->SetConfigState(1), 1);
        // Added as a user adds them, each carries the catalogue's hang-up timer.
        for (CController* added : {m_rude, m_tidewire})
            ASSERT_EQ(rude::FindHangupTimer(*Current()->ProjectDatabase(), *added), std::optional<std::uint8_t>(15));
        // 9 and 21 differ from the catalogue's 15 and from each other. A timer found in a device
        // therefore shows whose project record it was read from.
        SetHangupTimer(*m_rude, 9);
        SetHangupTimer(*m_tidewire, 21);
        testsupport::messages().clear();
    }
    void SetHangupTimer(CController& c, std::uint8_t minutes) { commissioningtest::StoreOtherInfo(*Current()->ProjectDatabase(), c, minutes); }
    // How often a code occurs in the device's log since the log was last cleared.
    static int Count(const lonsim::Device& device, int code)
    {
        const std::vector<int> codes = Codes(device);
        return int(std::count(codes.begin(), codes.end(), code));
    }
    // The connection opened again over the serial adapter, as a PC with the adapter on its COM port.
    void ReconnectThroughSerialAdapter()
    {
        CCommunication comm;
        // The open connection is closed first. The parameters are then changed in place through
        // the pointer, and OpenComm follows once they are all set.
        comm.CloseComm(1);
        CCommParameters* p = comm.get_comm_parameters();
        p->m_nConnectionType = 0;
        p->m_nNetworkInterface = 0;
        p->m_nCommPortNo = 1;
        p->m_nBaudRate = 38400;
        // The domain is given as 0x123456 with its length of 3 bytes, the same domain the site's
        // devices are in.
        ASSERT_EQ(comm.OpenComm("", "", 0, 0x123456, 3), 1);
    }
    // Rows of Config_NV still marked as changed for this controller. A successful run must bring
    // the number to 0.
    int NvChanged(const CController& c)
    {
        return Value("SELECT COUNT(*) FROM \"Config_NV\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                     "\"Controller_ID\" = ? AND \"ChangedOrNot\" <> 0",
                     {c.GetNetworkID(), c.GetSubnetID(), c.GetNodeID()})
            .toInt();
    }

    CController* m_rude = nullptr;
    CController* m_tidewire = nullptr;
};

} // namespace

// Two kinds of device, each once to be prepared and once already prepared. The outcome must be the
// same in both; only the messages needed to get there differ.
TEST_F(AdapterCommissionTest, ADeviceByNeuronIdGetsTheModemSettingsAndTheDomainTable)
{
    struct Case {
        const char* name;
        const char* device;
        bool tidewire;
        bool alreadyPrepared; // configured, and the configuration byte holds its value
        std::string modemString;
        int timer;
        std::uint8_t byte;
    };
    const Case cases[] = {
        {"serial adapter", "RUDE", false, false, kAdapterString, 9, 0xF0},
        {"serial adapter, prepared", "RUDE", false, true, kAdapterString, 9, 0xF0},
        {"Tidewire device", "TW", true, false, "AT", 21, 0x80},
        {"Tidewire device, prepared", "TW", true, true, "AT", 21, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same simulated device serves two cases in turn, so its state, configuration byte and
        // log are set again before each run.
        lonsim::Device& device = Device(c.device);
        CController& controller = c.tidewire ? *m_tidewire : *m_rude;
        // A Tidewire device is not configured here: it must be already (an unconfigured node takes no
        // application message, the Tidewire device's command).
        device.state = std::uint8_t(c.alreadyPrepared || c.tidewire ? lonproto::kConfiguredOnline : lonproto::kUnconfigured);
        // 0x25 is neither 0xF0 nor 0x80, so the byte has to be written. In a prepared case it
        // already holds the expected value, and the read alone settles it.
        device.memory[lonproto::Node::kConfigBase + 0x18] = c.alreadyPrepared ? c.byte : 0x25;
        device.log.clear();
        // The case before left the controller in state 2; without this the check for 2 at the end
        // would prove nothing.
        ASSERT_EQ(controller.SetConfigState(1), 1);
        // Back-end 0 asks about a serial adapter only.
        testsupport::messages().clear();
        if (!c.tidewire)
            testsupport::messages().answer(platform::IDNO);
        // With the answer No the serial adapter is not taken for the PC's own interface, and the
        // commands go over the network to its Neuron ID.
        EXPECT_EQ(c.tidewire ? controller.CommissionTidewire() : controller.CommissionRude(), 1)
            << testsupport::messages().texts().join('\n').toStdString();
        EXPECT_EQ(testsupport::messages().texts(),
                  c.tidewire ? QStringList() : QStringList{Question(controller.GetName())});
        // Fatal on purpose: the lines below look into the settings, which exist only once the
        // device has received some.
        ASSERT_TRUE(device.modem);
        EXPECT_EQ(device.modem->configString, c.modemString);
        EXPECT_EQ(device.modem->configLength, int(c.modemString.size()));
        EXPECT_EQ(device.modem->hangupTimer, c.timer) << "the project's hang-up timer";
        EXPECT_EQ(device.memory[lonproto::Node::kConfigBase + 0x18], c.byte);
        // The byte is read once in every case and written only if it differs: 0x25 gives one read
        // and one write, 0xF0 on a prepared serial adapter one read and no write.
        EXPECT_EQ(Count(device, kWriteMemory), c.alreadyPrepared ? 0 : 1);
        EXPECT_EQ(Count(device, kReadMemory), 1);
        EXPECT_EQ(Count(device, kSetNodeMode), !c.tidewire && !c.alreadyPrepared ? 1 : 0)
            << "only an unconfigured serial adapter is configured";
        EXPECT_EQ(device.state, lonproto::kConfiguredOnline);
        const std::array<lonproto::Bytes, 2> domains = ProjectDomains(controller);
        EXPECT_EQ(device.domains[0].bytes(), domains[0]);
        EXPECT_EQ(device.domains[1].bytes(), domains[1]);
        EXPECT_EQ(controller.GetConfigState(), 2);
        EXPECT_EQ(NvChanged(controller), 0);
    }
}

// Without a Neuron ID the answer to the question decides. No leaves nothing to address and the run
// fails; Yes sends everything to the kit's own interface.
TEST_F(AdapterCommissionTest, ASerialAdapterWithoutNeuronIdNeedsTheDirectConnection)
{
    // Twelve zeros stand for no Neuron ID, and assigning them also takes the configuration state
    // back to 0.
    ASSERT_EQ(m_rude->AssignNeuronID("RUDE_1", "RUDE_1", "000000000000"), 1);
    ASSERT_EQ(m_rude->GetConfigState(), 0);
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDNO);
    EXPECT_EQ(m_rude->CommissionRude(), 0);
    ASSERT_EQ(testsupport::messages().count(), 2);
    EXPECT_EQ(testsupport::messages().messages()[0].text, Question("RUDE_1"));
    // The type holds buttons and icon in one number, so each is masked out before it is compared.
    EXPECT_EQ(testsupport::messages().messages()[0].type & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_EQ(testsupport::messages().messages()[1].text, commstr::ASSIGN_NEURON_ID_FIRST);
    EXPECT_EQ(testsupport::messages().messages()[1].type & platform::MB_ICONMASK, platform::MB_ICONERROR);
    EXPECT_TRUE(Device("RUDE").log.empty());

    ReconnectThroughSerialAdapter();
    // The byte is cleared first, so that the 0xF0 found afterwards must have been written by this
    // run.
    lonkit::withLocalInterface([](lonproto::Node& local) { local.memory[lonproto::Node::kConfigBase + 0x18] = 0; });
    testsupport::messages().clear();
    testsupport::messages().answer(platform::IDYES);
    EXPECT_EQ(m_rude->CommissionRude(), 1) << testsupport::messages().texts().join('\n').toStdString();
    std::optional<lonproto::ModemSettings> modem;
    std::uint8_t byte = 0;
    std::array<lonproto::Bytes, 2> held;
    // The interface is reached only inside the callback, so its settings, byte and domain entries
    // are copied out and checked afterwards.
    lonkit::withLocalInterface([&](lonproto::Node& local) {
        modem = local.modem;
        byte = local.memory[lonproto::Node::kConfigBase + 0x18];
        held = {local.domains[0].bytes(), local.domains[1].bytes()};
    });
    ASSERT_TRUE(modem) << "the kit's interface is the serial adapter";
    EXPECT_EQ(modem->configString, kAdapterString);
    EXPECT_EQ(modem->configLength, 25);
    EXPECT_EQ(modem->hangupTimer, 9);
    EXPECT_EQ(byte, 0xF0);
    EXPECT_EQ(held, ProjectDomains(*m_rude));
    EXPECT_EQ(m_rude->GetConfigState(), 2);
    EXPECT_TRUE(Device("RUDE").log.empty()) << "the device on the network was not addressed";
}

// Three failures at different depths: project data missing after the first writes, a table refused
// by the device, and no interface at all. The first two return 0, the last -3.
TEST_F(AdapterCommissionTest, FailuresLeaveTheStateAsItWas)
{
    lonsim::Device& device = Device("RUDE");
    device.state = lonproto::kConfiguredOnline;
    // No hang-up timer in the project: the modem string and the byte went in before the failure.
    testsupport::messages().answer(platform::IDNO);
    // The timer is kept in the OtherInfo row, so deleting the row leaves the run without a timer
    // to send.
    Current()->ProjectDatabase()->ExecuteSQL(
        QStringLiteral("DELETE FROM \"Config_NV\" WHERE \"Controller_ID\" = ? AND \"NVName\" = 'OtherInfo'"),
        {m_rude->GetNodeID()});
    EXPECT_EQ(m_rude->CommissionRude(), 0);
    EXPECT_EQ(device.modem->configString, kAdapterString);
    EXPECT_EQ(device.memory[lonproto::Node::kConfigBase + 0x18], 0xF0);
    // -1 shows that no timer arrived, although the modem string did. The order is string, byte,
    // then timer.
    EXPECT_EQ(device.modem->hangupTimer, -1);
    EXPECT_EQ(m_rude->GetConfigState(), 1);

    // A device that refuses the domain table.
    Device("TW").faults.refusals = {{lonproto::code::kUpdateDomain, 1, std::nullopt}};
    EXPECT_EQ(m_tidewire->CommissionTidewire(), 0);
    EXPECT_EQ(m_tidewire->GetConfigState(), 1);

    lonkit::pullNetworkInterface(true);
    testsupport::messages().clear();
    EXPECT_EQ(m_tidewire->CommissionTidewire(), -3);
    EXPECT_EQ(testsupport::messages().lastText(), commstr::INTERFACE_NOT_AVAILABLE);
}

namespace {

// Back-end 1: the network connected over the simulated Tidewire interface.
class TidewireBackEndCommissionTest : public commissioningtest::TidewireNetworkTest {
protected:
    void SetUp() override
    {
        TidewireNetworkTest::SetUp();
        // The controller takes the simulator's own Neuron ID, so commands sent by Neuron ID and
        // commands to the interface itself both end at the same simulator.
        m_tidewire = AddController("TW_1", ctype::Tidewire, QString::fromLatin1(m_sim.neuronId().toHex()));
        ASSERT_NE(m_tidewire, nullptr);
        ASSERT_EQ(m_tidewire->SetConfigState(1), 1);
        commissioningtest::StoreOtherInfo(*Current()->ProjectDatabase(), *m_tidewire, 33);
        testsupport::messages().clear();
    }
    // Byte 20 holds the message code, so shorter frames are passed over before it is read. The
    // cast keeps codes from 0x80 up from turning negative where char is signed.
    int Frames(int code)
    {
        int n = 0;
        for (const tidewiresim::ReceivedFrame& f : m_sim.frames())
            if (f.bytes.size() > 20 && std::uint8_t(f.bytes[20]) == code)
                ++n;
        return n;
    }
    // Byte 25 of the first memory write, or -1 if no frame of that kind is long enough.
    int WriteForm()
    {
        for (const tidewiresim::ReceivedFrame& f : m_sim.frames())
            if (f.bytes.size() > 25 && std::uint8_t(f.bytes[20]) == kWriteMemory)
                return std::uint8_t(f.bytes[25]);
        return -1;
    }

    CController* m_tidewire = nullptr;
};

} // namespace

TEST_F(TidewireBackEndCommissionTest, TheInterfaceConnectedDirectlyIsCommissionedThroughTheDriver)
{
    for (const bool bytePresent : {false, true}) {
        SCOPED_TRACE(bytePresent ? "byte present" : "byte to write");
        // The node is changed in a copy and handed back with setNode, which leaves its other
        // contents as they were. The frames are cleared after that, so the counts below belong to
        // this round.
        tidewiresim::TidewireSimulator::Node node = m_sim.node();
        node.memory[0x18] = char(bytePresent ? 0x80 : 0x00);
        m_sim.setNode(node);
        m_sim.clearFrames();
        ASSERT_EQ(m_tidewire->SetConfigState(1), 1);
        testsupport::messages().answer(platform::IDYES);
        EXPECT_EQ(m_tidewire->CommissionTidewire(), 1) << testsupport::messages().texts().join('\n').toStdString();
        // Messages of the first round are not cleared, so only the newest one is compared.
        EXPECT_EQ(testsupport::messages().messages().back().text, Question("TW_1"));
        const tidewiresim::TidewireSimulator::ModemSettings modem = m_sim.modemSettings();
        EXPECT_FALSE(modem.address.contains(m_sim.neuronId())) << "to the interface itself";
        EXPECT_EQ(modem.configString, "AT");
        EXPECT_EQ(modem.configLength, 2);
        EXPECT_EQ(modem.hangupTimer, 33);
        const tidewiresim::TidewireSimulator::Node after = m_sim.node();
        EXPECT_EQ(std::uint8_t(after.memory[0x18]), 0x80);
        // As over the kit, a byte that already holds 0x80 is not written again. Then there is no
        // write frame either, which is why its form is checked in the other round only.
        EXPECT_EQ(Frames(kWriteMemory), bytePresent ? 0 : 1);
        if (!bytePresent) {
            EXPECT_EQ(WriteForm(), 1);
        }
        const std::array<lonproto::Bytes, 2> domains = ProjectDomains(*m_tidewire);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(lonproto::Bytes(after.domains[i].begin(), after.domains[i].end()), domains[size_t(i)]) << i;
        EXPECT_EQ(m_tidewire->GetConfigState(), 2);
    }
}

// The counterpart of the direct connection: the answer No makes the driver put the Neuron ID into
// the address, while string, timer and final state stay the same.
TEST_F(TidewireBackEndCommissionTest, ADeviceBehindTheInterfaceGetsTheCommandsByNeuronId)
{
    testsupport::messages().answer(platform::IDNO);
    EXPECT_EQ(m_tidewire->CommissionTidewire(), 1) << testsupport::messages().texts().join('\n').toStdString();
    const tidewiresim::TidewireSimulator::ModemSettings modem = m_sim.modemSettings();
    EXPECT_TRUE(modem.address.contains(m_sim.neuronId())) << "to the device by its Neuron ID";
    EXPECT_EQ(modem.code, 0x12) << "the Tidewire device's command code";
    EXPECT_EQ(modem.configString, "AT");
    EXPECT_EQ(modem.hangupTimer, 33);
    EXPECT_EQ(m_tidewire->GetConfigState(), 2);
}
