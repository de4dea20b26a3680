// LonMark file transfer between the kit and a simulated device, driven the way the communication
// library drives it: request, status, position, windows of six data packets, close.
#include "KitFixture.h"

using namespace kittest;
using lonproto::Bytes;

namespace {

constexpr std::uint16_t kRequestSel = 0x3FFF - 15;
constexpr std::uint16_t kPositionSel = 0x3FFF - 14;
constexpr short kStatusIndex = 13;

class FileTransferTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        client = LonNewClient(nullptr, 101, nullptr);
    }

    bool updateNv(std::uint16_t selector, const unsigned char* data, int length)
    {
        TLonNVUpdateMsg u;
        LonNVUpdateMsgInit(&u);
        u.nSelector = selector;
        u.nLength = static_cast<unsigned char>(length);
        std::memcpy(u.abData, data, length);
        int sent = 0;
        exchange(LonNewNVUpdateMsg(&u), byNeuronId(kPlant, LON_SERVICE_ACKD), &sent);
        return sent == 1;
    }
    bool request(unsigned char code, unsigned short fileIndex)
    {
        TLonSNVTFileReq r{};
        r.nRequest = code;
        r.nFileIndex = fileIndex;
        r.nFlags = 1;
        r.nSubnet = 121;
        r.nNode = 121;
        r.nRetries = 3;
        r.nWindowSize = 256;
        r.nTimeValue = 30000;
        unsigned char data[12];
        EXPECT_EQ(LonSNVTFileReqToData(&r, data), 12);
        return updateNv(kRequestSel, data, 12);
    }
    bool position(unsigned offset, unsigned short length)
    {
        TLonSNVTFilePos p{offset, length};
        unsigned char data[6];
        EXPECT_EQ(LonSNVTFilePosToData(&p, data), 6);
        return updateNv(kPositionSel, data, 6);
    }
    int fetchedStatus()
    {
        TLonMessage* f = LonNewNVFetchMsg(kStatusIndex);
        TLonAddress a = byNeuronId(kPlant);
        TLonNVFetchResp v;
        const int status = LonMsgSend(f, &a) && LonMsgRespIsNVFetch(f, &v) ? v.abValue[0] : -1;
        LonMsgFree(f);
        return status;
    }
    // The latest status the device sent unasked, -1 when none.
    int reportedStatus()
    {
        int status = -1;
        while (TLonMessage* m = LonNewIncomingMsg(client, LON_INCOMING_NV_UPDATE)) {
            status = m->abData[0];
            LonMsgFree(m);
        }
        return status;
    }

    // Sends data from packet `from` on; returns the answer to the window-closing request.
    struct Answer {
        int code = -1;
        int resumeAt = -1;
    };
    Answer sendPackets(const Bytes& file, int window, int from)
    {
        for (int p = from; p < 6; ++p) {
            const std::size_t start = static_cast<std::size_t>(window * 6 + p) * 32;
            const std::size_t n = std::min<std::size_t>(32, file.size() - std::min(start, file.size()));
            Bytes d{static_cast<unsigned char>(((window % 16) << 4) | p)};
            d.insert(d.end(), file.begin() + start, file.begin() + start + n);
            const bool closes = p == 5 || n < 32;
            TLonAddress a = byNeuronId(kPlant, closes ? LON_SERVICE_REQUEST : LON_SERVICE_UNACKD);
            TLonAnyMsg r = exchange(LonNewAnyMsg(0x3E, d.data(), static_cast<int>(d.size())), a);
            if (closes)
                return {r.nCode, r.nLength ? r.abData[0] : -1};
        }
        return {};
    }
    bool writeFile(const Bytes& file)
    {
        if (!request(6, 1) || fetchedStatus() != 11 || !position(0, static_cast<unsigned short>(file.size()))
            || fetchedStatus() != 4)
            return false;
        const int windows = static_cast<int>(file.size() / 192) + 1;
        for (int w = 0; w < windows; ++w) {
            int from = 0;
            for (int tries = 0; tries < 3; ++tries) {
                const bool lastWindow = w == windows - 1;
                const int expected = lastWindow ? static_cast<int>((file.size() % 192) / 32) + 1 : 6;
                Answer a = sendPackets(file, w, from);
                if (a.code == expected)
                    break;
                from = a.resumeAt;
            }
        }
        return request(2, 1) && fetchedStatus() == 0;
    }

    TLonClient client = nullptr;
};

Bytes pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>(i * 7 + seed);
    return b;
}

} // namespace

TEST_F(FileTransferTest, AWriteInWindowsLandsInTheFile)
{
    for (std::size_t size : {10u, 192u, 200u, 400u}) {
        const Bytes file = pattern(size, static_cast<int>(size));
        ASSERT_TRUE(writeFile(file)) << size;
        EXPECT_EQ(Bytes(plant().files[1].begin(), plant().files[1].begin() + size), file) << size;
    }
}

TEST_F(FileTransferTest, OpenAndPositionAreReportedUnasked)
{
    ASSERT_TRUE(request(6, 1));
    EXPECT_EQ(reportedStatus(), 11);
    ASSERT_TRUE(position(0, 10));
    EXPECT_EQ(reportedStatus(), 4);
    ASSERT_TRUE(request(3, 1)); // abort
    EXPECT_EQ(reportedStatus(), 0);
    ASSERT_TRUE(request(6, 9)); // no such file: stays closed
    EXPECT_EQ(fetchedStatus(), 0);
}

TEST_F(FileTransferTest, ALostPacketIsSentAgainFromWhereTheDeviceSays)
{
    plant().faults.dropFilePacket = 2;
    ASSERT_TRUE(request(6, 1));
    ASSERT_TRUE(position(0, 192));
    const Bytes file = pattern(192, 1);
    Answer a = sendPackets(file, 0, 0);
    EXPECT_EQ(a.code, 2); // packets 0 and 1 arrived
    EXPECT_EQ(a.resumeAt, 2);
    a = sendPackets(file, 0, 2);
    EXPECT_EQ(a.code, 6);
    a = sendPackets(file, 1, 0); // the empty last packet
    EXPECT_EQ(a.code, 1);
    EXPECT_EQ(Bytes(plant().files[1].begin(), plant().files[1].begin() + 192), file);
}

TEST_F(FileTransferTest, AReadArrivesInWindowsThatTheReaderAnswers)
{
    plant().files[1] = pattern(400, 3);
    ASSERT_TRUE(request(5, 1));
    ASSERT_TRUE(position(100, 250));
    Bytes received;
    std::vector<int> order;
    for (int guard = 0; guard < 20; ++guard) {
        TLonMessage* m = LonNewIncomingMsg(client, LON_INCOMING_APPLICATION);
        if (!m)
            break;
        TLonAnyMsg any;
        ASSERT_EQ(LonMsgIsApplication(m, &any), 1);
        ASSERT_EQ(any.nCode, 0x3E);
        order.push_back(any.abData[0]);
        received.insert(received.end(), any.abData + 1, any.abData + any.nLength);
        TLonAddress from;
        ASSERT_EQ(LonMsgGetReceiveAddress(m, &from), 1);
        if (from.nServiceType == LON_SERVICE_REQUEST) {
            TLonAnyMsg answer;
            LonAnyMsgInit(&answer);
            answer.nCode = 0x3E;
            answer.nLength = 1;
            answer.abData[0] = static_cast<unsigned char>((any.abData[0] & 0x0F) + 1);
            TLonAddress self = local();
            self.nServiceType = LON_SERVICE_UNACKD_RPT;
            int sent = 0;
            exchange(LonNewApplicationMsg(&answer), self, &sent);
            EXPECT_EQ(sent, 1);
        }
        LonMsgFree(m);
    }
    EXPECT_EQ(order, (std::vector<int>{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10, 0x11}));
    EXPECT_EQ(received, Bytes(plant().files[1].begin() + 100, plant().files[1].begin() + 350));
    EXPECT_EQ(reportedStatus(), 11); // done, file still open
}

TEST_F(FileTransferTest, FaultsOnCloseInUseAndPacketOrder)
{
    plant().faults.refuseClose = true;
    ASSERT_TRUE(request(6, 1));
    ASSERT_TRUE(request(2, 1));
    EXPECT_EQ(fetchedStatus(), 6);
    ASSERT_TRUE(request(3, 1));
    EXPECT_EQ(fetchedStatus(), 0);

    plant().faults.busyInUse = 0x0001;
    const unsigned char token[2] = {0x12, 0x34};
    ASSERT_TRUE(updateNv(0x3FFF - 8, token, 2));
    EXPECT_EQ(lonproto::hex(plant().nvByIndex(8)->value), "0001");

    plant().faults.reorderFilePackets = true;
    ASSERT_TRUE(request(5, 1));
    ASSERT_TRUE(position(0, 100));
    std::vector<int> order;
    while (TLonMessage* m = LonNewIncomingMsg(client, LON_INCOMING_APPLICATION)) {
        order.push_back(m->abData[0]);
        LonMsgFree(m);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3}));
}

TEST_F(FileTransferTest, MemoryFilesAreFoundThroughTheDirectory)
{
    TLonMessage* f = LonNewNVFetchMsg(9);
    TLonAddress a = byNeuronId(kPlant);
    ASSERT_EQ(LonMsgSend(f, &a), 1);
    TLonNVFetchResp dir;
    ASSERT_EQ(LonMsgRespIsNVFetch(f, &dir), 1);
    LonMsgFree(f);
    const unsigned address = (dir.abValue[0] << 8) | dir.abValue[1];

    auto read = [&](unsigned at, unsigned char count) {
        TLonMessage* m = readMemoryMsg(0, static_cast<unsigned short>(at), count);
        TLonAddress to = byNeuronId(kPlant);
        TLonReadMemoryResp resp{};
        EXPECT_EQ(LonMsgSend(m, &to), 1);
        EXPECT_EQ(LonMsgRespIsReadMemory(m, &resp), 1);
        LonMsgFree(m);
        return Bytes(resp.abData, resp.abData + resp.nCount);
    };
    const Bytes head = read(address, 2);
    EXPECT_EQ(head[1], 1); // one file
    const Bytes entry = read(address + 2, 5);
    const unsigned start = (entry[3] << 8) | entry[4];
    EXPECT_EQ(read(start, 25), plant().memoryFile(0));
}
