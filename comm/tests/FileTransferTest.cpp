// LON file transfer over the kit against a simulated device: random-access writes and reads in
// windows with lost and reordered packets, sequential writes, the in-use claim, refusals and
// memory files.
#include "CommFixture.h"

#include "TestSupport.h"

#include <vector>

using commtest::CommTest;
using lonproto::Bytes;

namespace {

// The file-transfer NVs at one of the layouts the library knows: request 17, position 16, status 15,
// in-use 11.
const char* kFileSite = R"(
device PLANT type=5 neuron=0A0B0C0D0E01 domain=123456 subnet=1 node=20
  nv 11 nviInUse 2 0000
  nv 17 nviFileReq 12
  nv 16 nviFilePos 6
  nv 15 nvoFileStatus 22 out
  nv 9 nroFileDirectory 8 out
  file 1 1200
  memfile 0 25
  memfile 1 40
device ODD type=5 neuron=0A0B0C0D0E02 domain=123456 subnet=1 node=21
  nv 8 nviFileReq 12
  nv 9 nviFilePos 6
  nv 10 nvoFileStatus 22 out
  file 1 64
)";

constexpr unsigned kRequest = 17, kPosition = 16;
constexpr short kStatus = 15;
constexpr unsigned char kCheck = '.';

Bytes pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>(i * 13 + seed);
    return b;
}

class FileTransferTest : public CommTest {
protected:
    const char* site() const override { return kFileSite; }
    void SetUp() override
    {
        CommTest::SetUp();
        ASSERT_TRUE(open());
        ASSERT_EQ(comm.CreateLonChildWindow(nullptr), 1);
        device = to("0A0B0C0D0E01");
    }
    lonsim::Device& plant() { return *simulator.device("PLANT"); }
    Bytes fileHead(std::size_t n) { return Bytes(plant().files[1].begin(), plant().files[1].begin() + long(n)); }
    int write(const Bytes& data, unsigned short offset = 0, int polling = 1)
    {
        return comm.Write_File_with_random_acsses(device, kRequest, kPosition, kStatus, 1, offset,
                                                  static_cast<unsigned short>(data.size()), data.data(), kCheck,
                                                  polling, 0);
    }
    int read(Bytes& out, unsigned short offset, unsigned short length, int polling = 1)
    {
        out.assign(length, 0xEE);
        return comm.Read_File_with_random_acsses(device, kRequest, kPosition, kStatus, 1, offset, length, out.data(),
                                                 kCheck, polling);
    }
    std::size_t dataPackets()
    {
        std::size_t n = 0;
        for (const auto& e : plant().log)
            n += !e.apdu.empty() && e.apdu[0] == 0x3E;
        return n;
    }
    CEchelonBusAddress device;
};

} // namespace

TEST_F(FileTransferTest, WritesOfSeveralWindowsLandExactlyAlsoWithALostOrReorderedPacket)
{
    struct Case {
        const char* name;
        int drop;
        bool reorder;
        std::size_t size;
        int polling;
    };
    const Case cases[] = {
        {"clean, 10 bytes", -1, false, 10, 1},
        {"clean, exactly one window", -1, false, 192, 1},
        {"clean, three windows and a bit", -1, false, 600, 0},
        {"lost packet 2 of every window", 2, false, 800, 1},
        {"packets 1 and 2 swapped", -1, true, 800, 0},
        {"both", 3, true, 1100, 1},
    };
    for (const Case& c : cases) {
        plant().faults.dropFilePacket = c.drop;
        plant().faults.reorderFilePackets = c.reorder;
        plant().files[1] = Bytes(1200, 0);
        const Bytes data = pattern(c.size, int(c.size));
        const std::size_t before = dataPackets();
        EXPECT_EQ(write(data, 0, c.polling), 1) << c.name;
        const std::size_t needed = c.size / 32 + 1;
        if (c.drop >= 0 || c.reorder)
            EXPECT_GT(dataPackets() - before, needed) << c.name << ": the fault made packets go again";
        else
            EXPECT_EQ(dataPackets() - before, needed) << c.name;
        EXPECT_EQ(fileHead(c.size), data) << c.name;
        EXPECT_EQ(plant().files[1][c.size], 0) << c.name << ": nothing past the range";
        EXPECT_EQ(plant().fileStatus(), 0) << c.name << ": closed afterwards";
    }
}

TEST_F(FileTransferTest, AWriteAtAnOffsetAndTheEmptyLastPacketOfAWholeWindow)
{
    plant().files[1] = Bytes(1200, 0x55);
    const Bytes data = pattern(192, 7);
    ASSERT_EQ(write(data, 100), 1);
    EXPECT_EQ(Bytes(plant().files[1].begin() + 100, plant().files[1].begin() + 292), data);
    EXPECT_EQ(plant().files[1][99], 0x55);
    EXPECT_EQ(plant().files[1][292], 0x55);
    // Seven data packets: six full ones and the empty last packet 0 of window 1.
    int dataPackets = 0;
    Bytes lastHeader;
    for (const auto& e : plant().log)
        if (!e.apdu.empty() && e.apdu[0] == 0x3E) {
            ++dataPackets;
            lastHeader = Bytes(e.apdu.begin(), e.apdu.end());
        }
    EXPECT_EQ(dataPackets, 7);
    EXPECT_EQ(lastHeader, (Bytes{0x3E, 0x10}));
}

TEST_F(FileTransferTest, ReadsOfSeveralWindowsAreExactAlsoWithALostOrReorderedPacket)
{
    struct Case {
        const char* name;
        int drop;
        bool reorder;
        unsigned short offset;
        unsigned short length;
        int polling;
    };
    const Case cases[] = {
        {"clean", -1, false, 0, 1000, 1},
        {"whole windows", -1, false, 0, 384, 0},
        {"lost packet 1", 1, false, 50, 900, 1},
        {"reordered", -1, true, 3, 700, 0},
        {"both", 4, true, 0, 1200, 1},
    };
    plant().files[1] = pattern(1200, 99);
    for (const Case& c : cases) {
        plant().faults.dropFilePacket = c.drop;
        plant().faults.reorderFilePackets = c.reorder;
        Bytes got;
        ASSERT_EQ(read(got, c.offset, c.length, c.polling), 1) << c.name;
        EXPECT_EQ(got, Bytes(plant().files[1].begin() + c.offset, plant().files[1].begin() + c.offset + c.length))
            << c.name;
    }
}

TEST_F(FileTransferTest, AReadThatComesUpShortIsAFailure)
{
    plant().files[1] = pattern(300, 1);
    Bytes got;
    EXPECT_EQ(read(got, 200, 200), 0) << "the device has only 100 bytes from 200 on";
    EXPECT_EQ(plant().fileStatus(), 0) << "aborted and closed";
}

TEST_F(FileTransferTest, TheInUseNVIsClaimedAndABusyDeviceIsLeftAlone)
{
    ASSERT_EQ(write(pattern(20, 1)), 1);
    const Bytes claim = plant().nvByIndex(11)->value;
    EXPECT_NE(claim, (Bytes{0, 0}));
    ASSERT_EQ(write(pattern(20, 1)), 1);
    EXPECT_EQ(plant().nvByIndex(11)->value, claim) << "the same seed gives the same claim";

    plant().faults.busyInUse = 0xFA81;
    plant().nvByIndex(11)->value = {0xFA, 0x81};
    plant().files[1] = Bytes(64, 0);
    const std::size_t before = plant().log.size();
    EXPECT_EQ(write(pattern(20, 2)), -1);
    EXPECT_EQ(plant().files[1], Bytes(64, 0));
    for (std::size_t i = before; i < plant().log.size(); ++i)
        EXPECT_NE(plant().log[i].apdu.at(0), 0x3E) << "no data went out";
    Bytes got;
    EXPECT_EQ(read(got, 0, 10), -1);
    // Without the check the marker is not looked at.
    EXPECT_EQ(comm.Write_File_with_random_acsses(device, kRequest, kPosition, kStatus, 1, 0, 4,
                                                 pattern(4, 0).data(), 0, 1, 0),
              1);
}

TEST_F(FileTransferTest, RefusalsAndUnknownLayoutsFail)
{
    // No in-use NV for the request/position/status triple: nothing is sent.
    CEchelonBusAddress odd = to("0A0B0C0D0E02");
    const std::size_t before = simulator.device("ODD")->log.size();
    EXPECT_EQ(comm.Write_File_with_random_acsses(odd, 8, 9, 10, 1, 0, 4, pattern(4, 0).data(), kCheck, 1, 0), 0);
    EXPECT_EQ(simulator.device("ODD")->log.size(), before + 2) << "only the two selector queries";

    // A file the device does not have never opens.
    EXPECT_EQ(comm.Write_File_with_random_acsses(device, kRequest, kPosition, kStatus, 7, 0, 4, pattern(4, 0).data(),
                                                 kCheck, 1, 0),
              0);
    // A close the device refuses is followed by an abort, and the write fails.
    plant().faults.refuseClose = true;
    EXPECT_EQ(write(pattern(40, 3)), 0);
    EXPECT_EQ(plant().fileStatus(), 0);
    plant().faults.refuseClose = false;
    // A device that does not answer.
    plant().faults.noAnswer = true;
    EXPECT_EQ(write(pattern(40, 3)), 0);
}

TEST_F(FileTransferTest, SelectorsGivenAndTheOpenFileForm)
{
    const short requestSel = plant().nvByIndex(17)->selector();
    const short positionSel = plant().nvByIndex(16)->selector();
    const Bytes data = pattern(250, 5);
    ASSERT_EQ(comm.Write_File_with_random_acsses(device, unsigned(requestSel), unsigned(positionSel), kStatus, 1, 0,
                                                 250, data.data(), kCheck, 1, 1),
              1);
    EXPECT_EQ(fileHead(250), data);

    ASSERT_EQ(comm.OpenFileForRandomAccess(device, 17, kStatus, 1, 1), 1);
    EXPECT_EQ(plant().fileStatus(), 11);
    const Bytes more = pattern(70, 9);
    ASSERT_EQ(comm.Write_File_with_random_acsses(device, kRequest, kPosition, kStatus, 1, 300, 70, more.data(),
                                                 short(1), kCheck, 1),
              1);
    EXPECT_EQ(plant().fileStatus(), 11) << "the file stays open";
    EXPECT_EQ(Bytes(plant().files[1].begin() + 300, plant().files[1].begin() + 370), more);
    ASSERT_EQ(comm.CloseFile(device, 17, kStatus, 1, 0, 1), 1);
    EXPECT_EQ(plant().fileStatus(), 0);
}

TEST_F(FileTransferTest, SequentialWriteFillsTheFileFromTheStart)
{
    plant().faults.dropFilePacket = 1;
    const Bytes data = pattern(500, 11);
    ASSERT_EQ(comm.WriteFileVariableSequentially(device, 17, kStatus, 11, 1, 0, 500, data.data(), 0x1234, kCheck), 1);
    EXPECT_EQ(fileHead(500), data);
    EXPECT_EQ(plant().fileStatus(), 0);
}

TEST_F(FileTransferTest, InUseTableAndRequestRecord)
{
    struct Row {
        int request, position, status, inUse;
    };
    const Row rows[] = {{2, 3, 4, 33}, {17, 16, 15, 11}, {15, 14, 13, 8}, {7, 6, 5, 11}, {6, 7, 17, 4}};
    for (const Row& r : rows) {
        int inUse = -1;
        EXPECT_EQ(comm.GetNVInUseIndexFromFTIndices(inUse, r.request, r.position, r.status), 1);
        EXPECT_EQ(inUse, r.inUse);
    }
    int inUse = -1;
    EXPECT_EQ(comm.GetNVInUseIndexFromFTIndices(inUse, 8, 9, 10), 0);
    EXPECT_EQ(comm.GetNVInUseIndexFromFTIndices(inUse, 1, 2, 3), 0);

    TLonSNVTFileReq r{};
    ASSERT_EQ(comm.MakeReqMsg(0, r, 3), 1);
    EXPECT_EQ(r.nRequest, 6);
    EXPECT_EQ(r.nTimeValue, 30000);
    EXPECT_EQ(r.nFileIndex, 3);
    EXPECT_EQ(r.nSubnet, comm::connectionState().localSubnet);
    EXPECT_EQ(r.nNode, comm::connectionState().localNode);
    EXPECT_EQ(r.nRetries, 3);
    EXPECT_EQ(r.nWindowSize, 256);
    ASSERT_EQ(comm.MakeReqMsg(1, r, 3), 1);
    EXPECT_EQ(r.nRequest, 5);
    EXPECT_EQ(r.nTimeValue, 7560);
    ASSERT_EQ(comm.MakeReqMsg(2, r, 3), 1);
    EXPECT_EQ(r.nRequest, 2);
    EXPECT_EQ(r.nTimeValue, 7560) << "a close keeps the time value";
    ASSERT_EQ(comm.MakeReqMsgSequential(4, r, 9), 1);
    EXPECT_EQ(r.nRequest, 1);
    EXPECT_EQ(r.nTimeValue, 0xFFFF);
    EXPECT_EQ(r.nSubnet, 0);
    EXPECT_EQ(r.nWindowSize, 0);
}

TEST_F(FileTransferTest, MemoryFilesThroughTheDirectory)
{
    unsigned char buffer[64];
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(comm.ReadMemoryFile(device, 9, 0, 0, 25, buffer), 1);
    EXPECT_EQ(Bytes(buffer, buffer + 25), plant().memoryFile(0));
    EXPECT_EQ(buffer[25], 0xEE);
    ASSERT_EQ(comm.ReadMemoryFile(device, 9, 1, 5, 30, buffer), 1);
    const Bytes second = plant().memoryFile(1);
    EXPECT_EQ(Bytes(buffer, buffer + 30), Bytes(second.begin() + 5, second.begin() + 35));
    EXPECT_EQ(comm.ReadMemoryFile(device, 9, 2, 0, 4, buffer), 0) << "index equal to the file count";

    const Bytes data = pattern(23, 4);
    ASSERT_EQ(comm.WriteMemoryFile(device, 9, 1, 2, 23, 1, data.data()), 1);
    const Bytes written = plant().memoryFile(1);
    EXPECT_EQ(Bytes(written.begin() + 2, written.begin() + 25), data);
    EXPECT_EQ(comm.WriteMemoryFile(device, 9, 5, 0, 4, 1, data.data()), 0);
}
