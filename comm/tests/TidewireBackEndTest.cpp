// Back-end 1: the connection over a simulated Tidewire device, and the requests a commissioning
// run makes, through the driver.
#include "CCommunication.h"
#include "CommState.h"

#include "CSerialDriver.h"
#include "Clock.h"
#include "Paths.h"
#include "Settings.h"
#include "TWireDriver.h"
#include "TestSupport.h"
#include "TidewireSimulator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs the communication object against a simulated Tidewire device and checks both ends: what the
// calls return, and what the simulator stored or recorded as frames. SetUp only maps the port to
// the simulator and fills the parameters, so a test has to call OpenComm before its first request.
// The connection state is shared by the whole process, which is why it is reset before and after a
// test. Requests sent without an answer and the start of a file transfer are checked in the
// recorded frames, by length and byte position.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

class TidewireBackEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setInstallDirectory(testsupport::binDirectory());
        comm::connectionState() = comm::ConnectionState();
        ASSERT_TRUE(sim.isOpen());
        // The name has to match m_nCommPortNo below: port 3 is looked up as "COM3", which leads to
        // the simulator's path.
        platform::writeSetting(kTWirePortsKey, "COM3", sim.devicePath());
        CCommParameters* p = comm.get_comm_parameters();
        p->m_nConnectionType = 0;
        p->m_nNetworkInterface = 3;
        p->m_nCommPortNo = 3;
    }
    void TearDown() override
    {
        // A test that closed the connection itself, or stopped before opening it, has nothing to
        // close here.
        if (comm::connectionState().open)
            comm.CloseComm(1);
        TWireShutdown();
        comm::connectionState() = comm::ConnectionState();
    }
    CEchelonBusAddress node()
    {
        CEchelonBusAddress a;
        a.Make_LonBus_Address(20, 1);
        return a;
    }
    tidewiresim::TidewireSimulator sim;
    CCommunication comm;
};

} // namespace

TEST_F(TidewireBackEndTest, OpeningPreparesTheInterfaceThroughTheDriver)
{
    // Domain index 1, domain 0x123456, length 3. The domain lands in table entry 1 with its high
    // byte first and the length at offset 8; entry 0 gets length 0.
    ASSERT_EQ(comm.OpenComm("", "", 1, 0x123456, 3), 1);
    EXPECT_EQ(comm::connectionState().backEnd, comm::kBackEndTidewire);
    EXPECT_EQ(comm::connectionState().connectionName, "COM3");
    const tidewiresim::TidewireSimulator::Node n = sim.node();
    EXPECT_EQ(std::uint8_t(n.memory[24]), 128) << "configuration byte written";
    EXPECT_EQ(n.domains[1].left(3), bytes({0x12, 0x34, 0x56})) << "the network's domain in entry 1";
    EXPECT_EQ(std::uint8_t(n.domains[1][8]), 3);
    EXPECT_EQ(std::uint8_t(n.domains[0][8]), 0);
    EXPECT_EQ(comm::connectionState().localSubnet, 121);
    EXPECT_EQ(comm::connectionState().localNode, 121);
    EXPECT_EQ(comm.CloseComm(1), 1);
    EXPECT_FALSE(comm::connectionState().open);
}

TEST_F(TidewireBackEndTest, CommissioningRequestsGoThroughTheDriver)
{
    tidewiresim::TidewireSimulator::Node n;
    // NV 6 gets no value, so fetching it below is answered with a failure.
    n.nvValues[11] = bytes({0x00, 0x00});
    n.nvValues[5] = bytes({0, 0, 0, 0, 2, 4});
    sim.setNode(n);
    ASSERT_EQ(comm.OpenComm("", "", 0, 0x123456, 3), 1);
    CEchelonBusAddress device = node();

    unsigned char status[32] = {};
    ASSERT_EQ(comm.QueryStatus(device, status, sizeof status), 1);
    EXPECT_EQ(status[11], 4);
    // The status reaches at least offset 11, read just above, so a buffer of 5 cannot take it and
    // the call returns 0.
    EXPECT_EQ(comm.QueryStatus(device, status, 5), 0) << "an answer over the buffer is refused";

    unsigned char value[32] = {};
    ASSERT_EQ(comm.FetchNV(device, 5, value), 1);
    EXPECT_EQ(value[4], 2);
    EXPECT_EQ(value[5], 4);
    EXPECT_EQ(comm.FetchNV(device, 6, value), 0) << "the node's failure answer";

    short selector = 0;
    ASSERT_EQ(comm.FetchNVSelector(device, 11, &selector), 1);
    // Until UpdateNV_Config gives an NV another selector, it is 0x3FFF minus the index: 0x3FF4 for
    // NV 11.
    EXPECT_EQ(selector, 0x3FFF - 11);
    const unsigned char token[2] = {0x12, 0x34};
    ASSERT_EQ(comm.NV_Update(device, selector, 0, 2, token), 1);
    EXPECT_EQ(sim.node().bySelector[0x3FFF - 11], bytes({0x12, 0x34}));

    ASSERT_EQ(comm.UpdateNV_Config(device, 7, 1, 0x123, 0, 0, 2), 1);
    ASSERT_EQ(comm.FetchNVSelector(device, 7, &selector), 1);
    EXPECT_EQ(selector, 0x123);

    // The first byte is the table index, 2, and the other five are the entry, so the comparison
    // starts at entry + 1.
    const unsigned char entry[6] = {2, 1, 0x81, 9, 0x12, 0x30};
    ASSERT_EQ(comm.UpdateAddressTable(device, entry), 1);
    unsigned char got[5] = {};
    ASSERT_EQ(comm.QueryAddressTable(device, 2, got, sizeof got), 1);
    EXPECT_EQ(std::memcmp(got, entry + 1, 5), 0);

    const unsigned char memory[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(comm.Write_Memory(device, 0x4000, 12, 0, 1, memory), 1);
    unsigned char back[12] = {};
    ASSERT_EQ(comm.Read_Memory(device, 0x4000, 12, 0, back), 1);
    EXPECT_EQ(std::memcmp(back, memory, 12), 0);

    ASSERT_EQ(comm.SetNodeState(device, 3, 4), 1);

    // Requests sent without waiting for an answer still reach the device, byte for byte.
    ASSERT_EQ(comm.RespondToQuery(device, 1), 1);
    ASSERT_EQ(comm.LeaveDomain(device, 1), 1);
    std::vector<QByteArray> codes;
    // A frame has 20 bytes before the message and one after it: 23 bytes leave the two of 62 01.
    // Frames of 21 bytes or fewer carry no message and are skipped.
    for (const auto& f : sim.frames())
        if (f.bytes.size() > 21)
            codes.push_back(f.bytes.mid(20, f.bytes.size() - 21));
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[codes.size() - 2], bytes({0x62, 1}));
    EXPECT_EQ(codes[codes.size() - 1], bytes({0x64, 1}));
}

TEST_F(TidewireBackEndTest, FileTransfersAreHandedToTheDriver)
{
    ASSERT_EQ(comm.OpenComm("", "", 0, 0x123456, 3), 1);
    CEchelonBusAddress device = node();
    sim.setFile(1, QByteArray(1000, '\0'));
    QByteArray data(700, '\0');
    // The factor 5 is odd, so the pattern repeats only after 256 bytes, and data written at a
    // wrong offset shows up.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 5 + 1);
    ASSERT_EQ(comm.Write_File_with_random_acsses(device, 17, 16, 15, 1, 0, 700,
                                                 reinterpret_cast<const unsigned char*>(data.constData()), '.', 1, 0),
              1);
    EXPECT_EQ(sim.file(1).left(700), data);

    QByteArray back(300, '\0');
    ASSERT_EQ(comm.Read_File_with_random_acsses(device, 17, 16, 15, 1, 100, 300,
                                                reinterpret_cast<unsigned char*>(back.data()), '.', 1),
              1);
    EXPECT_EQ(back, data.mid(100, 300));

    // The INIT names the device's file-transfer NVs and the in-use NV of their layout.
    QByteArray init;
    // The loop keeps the last frame that matches, not the first.
    for (const auto& f : sim.frames())
        if (f.bytes.size() == 68 && std::uint8_t(f.bytes[4]) == 0x11)
            init = f.bytes;
    ASSERT_EQ(init.size(), 68);
    EXPECT_EQ(std::uint8_t(init[6]), 17);
    EXPECT_EQ(std::uint8_t(init[37]), 16);
    EXPECT_EQ(std::uint8_t(init[62]), 15);
    // The in-use NV is not an argument: 11 follows from the request, position and status indexes
    // 17, 16 and 15. The layout 8, 9, 10 at the end has none, so that write returns 0.
    EXPECT_EQ(std::uint8_t(init[63]), 11);
    EXPECT_EQ(std::uint8_t(init[25]), 6);
    // Both time values go high byte first: 0x7530 is 30000 and 0x012C is 300.
    EXPECT_EQ(init.mid(28, 2), bytes({0x75, 0x30})) << "time value 30000";
    EXPECT_EQ(init.mid(64, 2), bytes({0x01, 0x2C})) << "transfer time value 300";

    EXPECT_EQ(comm.Write_File_with_random_acsses(device, 8, 9, 10, 1, 0, 10,
                                                 reinterpret_cast<const unsigned char*>(data.constData()), '.', 1, 0),
              0)
        << "no in-use NV for that layout";
}
