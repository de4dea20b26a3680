// File transfers run by the simulated device: downloads and uploads of several windows and blocks,
// repeated and stray windows, a lost packet, refusals, time-outs and the clearing of selectors.
#include "TidewireFixture.h"

#include "TWireFileTransfer.h"

namespace {

QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7 + seed + i / 251);
    return b;
}

class FileEngineTest : public TidewireTest {
protected:
    void SetUp() override
    {
        TidewireTest::SetUp();
        ASSERT_TRUE(TWireOpenAdapter("COM3", "Serial COM3 115200 NOINIT"));
        node.addressingMode = 2;
        node.subnet = 1;
        node.node = 20;
        node.serviceType = 3;
        node.retryCount = 3;
        node.transmitTimer = 256;
        node.SetPortName("COM3");
        timing.transmitTimer = 256;
        request.requestNV = 17;
        request.positionNV = 16;
        request.statusNV = 15;
        request.inUseNV = 11;
        request.fileIndex = 1;
    }
    bool download(const QByteArray& data, unsigned offset = 0)
    {
        request.offset = offset;
        request.length = std::uint16_t(data.size());
        request.requestCode = 6;
        return TWireWriteFile(&timing, &request, &node, reinterpret_cast<const std::uint8_t*>(data.constData()));
    }
    bool upload(QByteArray& out, unsigned offset, int length, int kind = 0)
    {
        out = QByteArray(length, char(0xAA));
        request.offset = offset;
        request.length = std::uint16_t(length);
        request.requestCode = 5;
        return TWireReadFile(&timing, &request, &node, reinterpret_cast<std::uint8_t*>(out.data()), kind);
    }
    // Data packets the driver sent (service 1, not the INIT).
    int dataPacketsSent()
    {
        int n = 0;
        for (const auto& f : sim.frames())
            n += f.bytes.size() > 6 && (std::uint8_t(f.bytes[3]) & 0x80) && std::uint8_t(f.bytes[4]) == 0x10;
        return n;
    }
    TWireAddress node;
    TWireFileTiming timing;
    TWireFileRequest request;
};

} // namespace

TEST_F(FileEngineTest, DownloadsOfSeveralWindowsAndBlocksLandExactly)
{
    struct Case {
        int size;
        int packets; // data packets on the line
    };
    // 200: packet 0 and a last packet of 8; 384: two full packets, the second asking; 3500 runs
    // into block 1 (the 3073rd byte is packet 0 of window 0 of block 1).
    const Case cases[] = {{10, 1}, {200, 2}, {384, 2}, {1000, 6}, {3500, 19}};
    for (const Case& c : cases) {
        sim.setFile(1, QByteArray(4000, '\0'));
        sim.clearFrames();
        const QByteArray data = pattern(c.size, c.size);
        ASSERT_TRUE(download(data)) << c.size << " error " << lastError();
        EXPECT_EQ(sim.file(1).left(c.size), data) << c.size;
        EXPECT_EQ(sim.file(1).at(c.size), '\0') << c.size;
        EXPECT_EQ(dataPacketsSent(), c.packets) << c.size;
        EXPECT_EQ(lastError(), 0);
    }
}

TEST_F(FileEngineTest, ADownloadResendsFromThePacketTheDeviceNames)
{
    tidewiresim::TidewireSimulator::FileFaults faults;
    faults.dropPacket = true;
    sim.setFileFaults(faults);
    sim.setFile(1, QByteArray(2000, '\0'));
    const QByteArray data = pattern(1500, 3);
    ASSERT_TRUE(download(data, 100)) << lastError();
    EXPECT_EQ(sim.file(1).mid(100, 1500), data);
    EXPECT_EQ(dataPacketsSent(), 8 + 2) << "window 1 went twice";
}

TEST_F(FileEngineTest, UploadsDropRepeatedAndStrayWindows)
{
    const QByteArray content = pattern(4000, 9);
    sim.setFile(1, content);
    struct Case {
        bool repeat, stray;
        unsigned offset;
        int length;
    };
    const Case cases[] = {{false, false, 0, 10},  {false, false, 0, 384},  {true, false, 5, 1000},
                          {false, true, 0, 777}, {true, true, 17, 3500}};
    for (const Case& c : cases) {
        tidewiresim::TidewireSimulator::FileFaults faults;
        faults.repeatWindow = c.repeat;
        faults.strayWindow = c.stray;
        sim.setFileFaults(faults);
        QByteArray got;
        ASSERT_TRUE(upload(got, c.offset, c.length)) << c.length << " error " << lastError();
        EXPECT_EQ(got, content.mid(int(c.offset), c.length)) << c.length;
    }
}

TEST_F(FileEngineTest, AlarmUploadEndsWithoutTheClosePacket)
{
    tidewiresim::TidewireSimulator::FileFaults faults;
    faults.noClose = true;
    sim.setFileFaults(faults);
    const QByteArray content = pattern(600, 1);
    sim.setFile(1, content);
    QByteArray got;
    ASSERT_TRUE(upload(got, 0, 600, 1)) << lastError();
    EXPECT_EQ(got, content);
}

TEST_F(FileEngineTest, RefusalsAndFailuresEndWithTheirCodes)
{
    sim.setFile(1, pattern(500, 0));
    QByteArray got;
    EXPECT_FALSE(upload(got, 0, 100, 2));
    EXPECT_EQ(lastError(), TWIRE_INVALID_PARAMETERS) << "kind 2 is no upload";
    EXPECT_FALSE(TWireReadFile(&timing, &request, &node, nullptr, 0));
    EXPECT_EQ(lastError(), TWIRE_INVALID_POINTER);

    request.fileIndex = 9; // the device has no such file
    EXPECT_FALSE(download(pattern(50, 0)));
    EXPECT_EQ(lastError(), TWIRE_FAILED_FILE_INIT);
    request.fileIndex = 1;

    tidewiresim::TidewireSimulator::FileFaults faults;
    faults.failClose = true;
    sim.setFileFaults(faults);
    EXPECT_FALSE(download(pattern(50, 0)));
    EXPECT_EQ(lastError(), TWIRE_FAILED_FILE_CLOSE);

    TWireAddress other = node;
    other.SetPortName("COM9");
    EXPECT_FALSE(TWireWriteFile(&timing, &request, &other, reinterpret_cast<const std::uint8_t*>("x")));
    EXPECT_EQ(lastError(), TWIRE_NO_CONNECTION);

    TWireAddress broadcast = node;
    broadcast.addressingMode = 4;
    EXPECT_FALSE(TWireWriteFile(&timing, &request, &broadcast, reinterpret_cast<const std::uint8_t*>("x")));
    EXPECT_EQ(lastError(), TWIRE_INVALID_PARAMETERS);
}

TEST_F(FileEngineTest, AnInitNeverAnsweredIsSentRetryPlusOneTimes)
{
    useVirtualClock();
    tidewiresim::TidewireSimulator::FileFaults faults;
    faults.silentInit = true;
    sim.setFileFaults(faults);
    sim.setFile(1, pattern(100, 0));
    sim.clearFrames();
    EXPECT_FALSE(download(pattern(100, 0)));
    EXPECT_EQ(lastError(), TWIRE_TIMED_OUT);
    int inits = 0;
    for (const auto& f : sim.frames())
        inits += f.bytes.size() == 68 && std::uint8_t(f.bytes[4]) == 0x11;
    EXPECT_EQ(inits, 4);
}

TEST_F(FileEngineTest, ClearingSelectors)
{
    EXPECT_FALSE(TWireClearSelectors(&node, 10, 10));
    EXPECT_EQ(lastError(), TWIRE_INVALID_PARAMETERS);
    ASSERT_TRUE(TWireClearSelectors(&node, 0x100, 0x200)) << lastError();
    ASSERT_EQ(sim.clearedSelectors().size(), 1u);
    EXPECT_EQ(sim.clearedSelectors()[0], std::make_pair(0x100, 0x200));
}
