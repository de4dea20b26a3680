#include "FlasherFixture.h"
#include "PortTable.h"

using namespace flasher;
using namespace flashertest;

namespace {

using FlasherConnectionTest = FlasherTest;

TEST_F(FlasherConnectionTest, TheVersionIsAskedWithOneFrameAndReadFromTheAnswer)
{
    ASSERT_EQ(open(), 0u);
    std::string version;
    ASSERT_TRUE(connection().GetTidewireFirmwareVersion(&version));
    EXPECT_EQ(version, "02.00.00");
    ASSERT_EQ(target.frames().size(), 1u);
    EXPECT_EQ(target.frames()[0].bytes, hex("05fab14003838a"));

    target.setVersion("01.04.07");
    ASSERT_TRUE(connection().GetTidewireFirmwareVersion(&version));
    EXPECT_EQ(version, "01.04.07");
    connection().SendForcedUpgradeRequest();
    ASSERT_TRUE(target.waitForFrames(3, 2000));
    EXPECT_EQ(target.frames()[2].bytes, hex("02fdb150"));
    EXPECT_EQ(connection().CloseConnection(), 0u);
    EXPECT_FALSE(connection().Driver().IsOpen());
}

TEST_F(FlasherConnectionTest, DetectionListsEachAnsweringPortOnce)
{
    useVirtualClock();
    target.setAnswer(flashsim::Request::QueryStatus, flashsim::Answer::Twice);
    SystemPortTable().Clear();
    SystemPortTable().Add("/dev/flasher-no-such-port");
    SystemPortTable().Add(target.devicePath().toStdString());
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(connection().DetectTidewire(), 0u);
        ASSERT_EQ(FoundPortTable().Names(), std::vector<std::string>{target.devicePath().toStdString()});
    }
    EXPECT_FALSE(connection().Driver().IsOpen());
    EXPECT_EQ(target.frames()[0].bytes, hex("14eba14000006008017f00030800000000000000" "51dc"));
    EXPECT_TRUE(traceText().contains("Unable to Open /dev/flasher-no-such-port in DetectTidewire()...\n"));

    target.setAnswer(flashsim::Request::QueryStatus, flashsim::Answer::Silent);
    ASSERT_EQ(connection().DetectTidewire(), 0u);
    EXPECT_EQ(FoundPortTable().Count(), 0);
    SystemPortTable().Clear();
    EXPECT_EQ(connection().DetectTidewire(), 0u);
}

TEST_F(FlasherConnectionTest, AnswersThatAreBrokenOrLateAreNotTaken)
{
    useVirtualClock();
    const struct {
        flashsim::Answer answer;
        const char* trace;
    } cases[] = {
        {flashsim::Answer::BadChecksum, "Recieved Invalid checksum Packet...\n"},
        {flashsim::Answer::CorruptLength, "Serialin, Length-Not Length corruption - = 0a0a\n"},
        {flashsim::Answer::WrongCode, "Message timed out\n"},
        {flashsim::Answer::Silent, "Message timed out\n"},
        {flashsim::Answer::Late, "Message timed out\n"},
    };
    for (const auto& c : cases) {
        target.setAnswer(flashsim::Request::Version, c.answer);
        ASSERT_EQ(open(), 0u);
        std::string version = "kept";
        EXPECT_FALSE(connection().GetTidewireFirmwareVersion(&version)) << int(c.answer);
        EXPECT_EQ(version, "kept");
        EXPECT_TRUE(traceText().contains(c.trace)) << c.trace;
        if (c.answer == flashsim::Answer::Late) {
            // The late answer is queued once its time comes; the next thread start finds an empty queue.
            platform::clock().sleep(3000);
            EXPECT_TRUE(eventually([&] { return connection().QueuedMessages() == 1; }));
        } else {
            EXPECT_EQ(connection().QueuedMessages(), 0);
        }
        EXPECT_EQ(connection().CloseConnection(), 0u);
        EXPECT_EQ(connection().QueuedMessages(), 0);
    }
}

TEST_F(FlasherConnectionTest, RawModeSendsTheBufferUnchanged)
{
    ASSERT_EQ(open(), 0u);
    const std::uint8_t image[3] = {0x12, 0x34, 0x56};
    TWireMessage packet;
    ASSERT_EQ(MakeFWDDataMsg(&packet, image, 3), 0u);
    RawDownloadMode = true;
    EXPECT_EQ(connection().SendMessage(&packet, 1), 0u);
    RawDownloadMode = false;
    ASSERT_TRUE(target.waitForFrames(1, 2000));
    EXPECT_EQ(target.frames()[0].bytes, hex("03fc123456"));
    EXPECT_EQ(connection().SendMessage(nullptr, 1), std::uint32_t(FL_INVALID_MESSAGE));
    connection().CloseConnection();
    EXPECT_EQ(connection().SendMessage(&packet, 1), std::uint32_t(FL_DRIVER_NOT_STARTED));
}

TEST_F(FlasherConnectionTest, StoppingTheThreadEmptiesTheQueue)
{
    ASSERT_EQ(open(), 0u);
    connection().PushMessage(std::make_unique<TWireMessage>());
    target.sendRaw(tidewiresim::makeFrame(hex("a04001")));
    EXPECT_TRUE(eventually([&] { return connection().QueuedMessages() == 2; }));
    std::unique_ptr<TWireMessage> first;
    connection().PopMessage(&first);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(connection().StopReadThread(), 0u);
    EXPECT_EQ(connection().QueuedMessages(), 0);
    EXPECT_TRUE(traceText().contains("Thread Exited...\n"));
    connection().PopMessage(&first);
    EXPECT_EQ(first, nullptr);
}

TEST_F(FlasherConnectionTest, APortThatDisappearsEndsTheReadThreadAndFailsTheWrites)
{
    useVirtualClock();
    ASSERT_EQ(open(), 0u);
    target.hangUp();
    EXPECT_TRUE(eventually([] { return traceText().contains("Thread Exit...\n"); }));
    EXPECT_EQ(traceText().count("Read File Returned Error"), 1);
    std::string version;
    EXPECT_FALSE(connection().GetTidewireFirmwareVersion(&version));
    EXPECT_EQ(lastError(), std::uint32_t(FL_WRITE_FAILED));
    EXPECT_EQ(connection().CloseConnection(), 0u);
    EXPECT_FALSE(connection().Driver().IsOpen());
}

TEST_F(FlasherConnectionTest, OpeningNeedsAPortThatCanBeSetUp)
{
    EXPECT_EQ(connection().OpenConnection(""), std::uint32_t(FL_INVALID_PARAMETER));
    EXPECT_EQ(connection().OpenConnection("COM3"), std::uint32_t(FL_INVALID_PARAMETER));
    EXPECT_EQ(connection().OpenConnection("/dev/flasher-no-such-port"), std::uint32_t(FL_PORT_OPEN_FAILED));
    EXPECT_TRUE(traceText().contains("Unable to Open Serial Driver in OpenConnection()...\n"));
    EXPECT_FALSE(connection().Driver().IsOpen());
    ASSERT_EQ(open(), 0u);
}

} // namespace
