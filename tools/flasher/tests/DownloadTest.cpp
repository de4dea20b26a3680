#include "CFirmwareDownload.h"
#include "FlasherFixture.h"
#include "FlasherPaths.h"
#include "ProgressControl.h"

#include <QCryptographicHash>
#include <QDir>

using namespace flasher;
using namespace flashertest;

namespace {

// Records what the engines do with the progress bar.
class RecordingBar : public CProgressBar {
public:
    void SetRange(int lower, int upper) override { range = {lower, upper}; }
    void SetStep(int s) override { step = s; }
    void StepIt() override { ++steps; }
    void SetPos(int) override {}
    std::pair<int, int> range{-1, -1};
    int step = 0;
    int steps = 0;
};

QByteArray imageOf(int length)
{
    QByteArray image(length, '\0');
    for (int i = 0; i < length; ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    return image;
}

void writeImage(const QByteArray& image)
{
    QFile file(ImageFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(image);
}

// Descriptors of this process that still name the image.
int openImageHandles()
{
    int count = 0;
    const QString image = QFileInfo(ImageFilePath()).canonicalFilePath();
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        count += fd.symLinkTarget() == image;
    return count;
}

class FlasherDownloadTest : public FlasherTest {
protected:
    void SetUp() override
    {
        FlasherTest::SetUp();
        ProgressControl() = &bar;
    }
    void TearDown() override
    {
        ProgressControl() = nullptr;
        FlasherTest::TearDown();
    }
    std::uint32_t download()
    {
        CFirmwareDownload engine;
        return engine.RunFirmwareDownload();
    }
    std::vector<QByteArray> packets() const
    {
        std::vector<QByteArray> out;
        for (const auto& frame : target.frames())
            if (frame.bytes.size() > 2 && std::uint8_t(frame.bytes[2]) != 0xB1)
                out.push_back(frame.bytes);
        return out;
    }
    RecordingBar bar;
};

TEST_F(FlasherDownloadTest, TheWholeImageGoesOutInPacketsAndTheDeviceClosesIt)
{
    useVirtualClock();
    const QByteArray image = imageOf(1536);
    writeImage(image);
    ASSERT_EQ(open(), 0u);
    EXPECT_EQ(download(), 0u);
    EXPECT_EQ(target.image(), image);
    EXPECT_TRUE(target.imageChecksumMatched());
    EXPECT_EQ(target.version(), "02.01.00");

    const auto frames = target.frames();
    ASSERT_EQ(frames.size(), 2u + 8u);
    EXPECT_EQ(frames[0].bytes.left(10), hex("09f6b100f18000000000"));
    EXPECT_EQ(frames[1].bytes.mid(2, 4), hex("b100f200"));
    EXPECT_EQ(frames[1].bytes.mid(6, 2), hex("0600"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frames[size_t(2 + i)].bytes, hex("c03f") + image.mid(i * 192, 192)) << i;
    // Alert, init, and the packets at offsets 0 and 768.
    EXPECT_EQ(bar.range, std::make_pair(0, 9));
    EXPECT_EQ(bar.step, 1);
    EXPECT_EQ(bar.steps, 4);
    EXPECT_EQ(connection().QueuedMessages(), 0);
    EXPECT_EQ(openImageHandles(), 0);
    EXPECT_FALSE(RawDownloadMode);
    const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
    EXPECT_TRUE(traceText().contains("Image SHA-256 = " + QString::fromLatin1(digest)));
}

TEST_F(FlasherDownloadTest, PacketSizesAtTheEdges)
{
    useVirtualClock();
    ASSERT_EQ(open(), 0u);
    const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {192, {192}}, {193, {192, 1}}, {385, {192, 192, 1}}};
    for (const auto& [length, sizes] : cases) {
        target.clearFrames();
        writeImage(imageOf(length));
        EXPECT_EQ(download(), 0u) << length;
        std::vector<int> sent;
        for (const QByteArray& p : packets())
            sent.push_back(std::uint8_t(p[0]));
        EXPECT_EQ(sent, sizes) << length;
        EXPECT_EQ(target.image(), imageOf(length)) << length;
    }
}

TEST_F(FlasherDownloadTest, ImagesThatCannotBeSentEndWith13BeforeTheWire)
{
    useVirtualClock();
    ASSERT_EQ(open(), 0u);
    QFile::remove(ImageFilePath());
    EXPECT_EQ(download(), std::uint32_t(FL_IMAGE_OPEN_FAILED));
    for (int length : {0, kMaxImageLength + 1}) {
        writeImage(imageOf(length));
        EXPECT_EQ(download(), std::uint32_t(FL_IMAGE_OPEN_FAILED)) << length;
        EXPECT_EQ(openImageHandles(), 0);
    }
    EXPECT_TRUE(target.frames().empty());
    // The largest image is taken: here the alert goes out, and nobody answers it.
    target.setAnswer(flashsim::Request::Alert, flashsim::Answer::Silent);
    writeImage(imageOf(kMaxImageLength));
    EXPECT_EQ(download(), std::uint32_t(FL_NO_RESPONSE));
}

TEST_F(FlasherDownloadTest, TheImageChecksumMakesTheSumZero)
{
    const std::pair<QByteArray, std::uint16_t> cases[] = {
        {hex("0102"), 0xFFFD},
        {QByteArray(2049, char(0xFF)), std::uint16_t(0u - 2049u * 0xFFu)},
        {QByteArray(4096, char(0x01)), std::uint16_t(0u - 4096u)},
    };
    useVirtualClock();
    target.setAnswer(flashsim::Request::Init, flashsim::Answer::Silent);
    ASSERT_EQ(open(), 0u);
    for (const auto& [image, checksum] : cases) {
        target.clearFrames();
        writeImage(image);
        EXPECT_EQ(download(), std::uint32_t(FL_NO_RESPONSE));
        ASSERT_EQ(target.frames().size(), 2u);
        const QByteArray init = target.frames()[1].bytes;
        EXPECT_EQ(std::uint16_t(std::uint8_t(init[8]) << 8 | std::uint8_t(init[9])), checksum) << image.size();
    }
}

TEST_F(FlasherDownloadTest, TargetFaultsEndTheDownloadOnVirtualTime)
{
    using flashsim::Answer;
    using flashsim::Request;
    const struct {
        Request request;
        Answer answer;
        std::uint32_t result;
        int atLeastMs;
    } cases[] = {
        {Request::Alert, Answer::WrongCode, FL_INVALID_PACKET, 0},
        {Request::Alert, Answer::Silent, FL_NO_RESPONSE, 2048},
        {Request::Init, Answer::WrongCode, FL_INVALID_PACKET, 0},
        {Request::Init, Answer::Silent, FL_NO_RESPONSE, 2048},
        {Request::ImageEnd, Answer::WrongCode, FL_INVALID_PACKET, 0},
        {Request::ImageEnd, Answer::Silent, FL_NO_RESPONSE, 20480},
        {Request::ImageEnd, Answer::Late, FL_NO_RESPONSE, 20480},
    };
    writeImage(imageOf(600));
    for (const auto& c : cases) {
        platform::VirtualClock& clock = useVirtualClock();
        ASSERT_EQ(open(), 0u);
        target.setAnswer(c.request, c.answer, 30000);
        const std::uint64_t start = clock.tickCount();
        QElapsedTimer real;
        real.start();
        EXPECT_EQ(download(), c.result) << int(c.request) << "/" << int(c.answer);
        EXPECT_GE(clock.tickCount() - start, std::uint64_t(c.atLeastMs)) << int(c.request);
        // Less real time than the time-out itself: the wait ran on virtual time.
        EXPECT_LT(real.elapsed(), std::max(c.atLeastMs, 10000));
        EXPECT_EQ(connection().QueuedMessages(), 0);
        EXPECT_EQ(openImageHandles(), 0);
        EXPECT_FALSE(RawDownloadMode);
        target.setAnswer(c.request, Answer::Normal);
        connection().CloseConnection();
    }
}

TEST_F(FlasherDownloadTest, AFrameFromTheDeviceDuringTheDataPhaseIs18)
{
    useVirtualClock();
    writeImage(imageOf(1000));
    ASSERT_EQ(open(), 0u);
    target.sendUnaskedAfterPackets(2);
    EXPECT_EQ(download(), std::uint32_t(FL_INVALID_PACKET));
    EXPECT_LT(target.dataPackets(), 6);
    EXPECT_TRUE(traceText().contains("Received an unexpected packet while doing file download...\n"));
    EXPECT_EQ(connection().QueuedMessages(), 0);
}

TEST_F(FlasherDownloadTest, APortThatDisappearsMidRunEndsItWithTheDriversError)
{
    useVirtualClock();
    writeImage(imageOf(1536));
    ASSERT_EQ(open(), 0u);
    target.hangUpAfterPackets(3);
    QElapsedTimer real;
    real.start();
    EXPECT_EQ(download(), std::uint32_t(FL_WRITE_FAILED));
    EXPECT_LT(real.elapsed(), 5000);
    EXPECT_EQ(openImageHandles(), 0);
    EXPECT_EQ(connection().CloseConnection(), 0u);
}

} // namespace
