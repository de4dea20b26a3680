/*
 * Checks the serial driver against a pseudo-terminal whose other end is the simulated target.
 * InitDriver parses the path and baud rate, OpenDriver takes the port, and then ReadFrame and
 * WriteDriver carry whole frames. ReadFrame waits without a time-out, so each test has to send
 * something, hang up or set the exit event, or it would never return. MarkedInput, which undoes
 * the terminal's error marks, is also tested alone on plain bytes.
 */
#include "CExitEvent.h"
#include "CSerialDriver.h"
#include "FlasherFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace flasher;
using namespace flashertest;

namespace {

class FlasherSerialDriverTest : public FlasherTest {
protected:
    void SetUp() override
    {
        FlasherTest::SetUp();
        const std::string settings = target.devicePath().toStdString() + " 115200";
        ASSERT_EQ(driver.InitDriver(settings.c_str()), 0u);
        ASSERT_EQ(driver.OpenDriver(), 0u);
    }
    void TearDown() override
    {
        // The port is closed first, while the reporter and the trace that the driver writes to
        // still exist.
        driver.StopDriver();
        FlasherTest::TearDown();
    }
    // One ReadFrame; the frame's bytes (empty when none was taken).
    QByteArray readFrame(std::uint32_t* result = nullptr)
    {
        std::uint8_t buffer[255] = {};
        int length = -1;
        std::uint32_t r = driver.ReadFrame(buffer, &length, &exitEvent);
        if (result)
            *result = r;
        return QByteArray(reinterpret_cast<const char*>(buffer), length);
    }

    CSerialDriver driver;
    CExitEvent exitEvent;
};

TEST(FlasherSerialDriverSettings, DevicePathsAndBaudRates)
{
    // 5 + 44 = 49 characters is the longest path accepted; the case with one more "a" is refused.
    const std::string long49 = "/dev/" + std::string(44, 'a');
    // A space, a comma or a tab may separate path and rate, and text after the rate is ignored.
    // The rate must be digits and not zero. The path must name something below /dev/, without
    // climbing out of it and without an equals sign.
    const struct {
        std::string text;
        std::uint32_t result;
    } cases[] = {
        {"/dev/ttyS0 115200", 0},
        {"/dev/ttyUSB0,9600", 0},
        {"/dev/serial/by-id/usb-x\t115200 ignored", 0},
        {long49 + " 115200", 0},
        {long49 + "a 115200", FL_INVALID_PARAMETER},
        {"/dev/ttyS0", FL_INVALID_PARAMETER},
        {"/dev/ttyS0 0", FL_INVALID_PARAMETER},
        {"/dev/ttyS0 115a00", FL_INVALID_PARAMETER},
        {"ttyS0 115200", FL_INVALID_PARAMETER},
        {"COM3 115200", FL_INVALID_PARAMETER},
        {"/dev/ 115200", FL_INVALID_PARAMETER},
        {"/dev/../etc/passwd 115200", FL_INVALID_PARAMETER},
        {"/dev/ttyS0=412 115200", FL_INVALID_PARAMETER},
        {"", FL_NULL_POINTER},
    };
    for (const auto& c : cases) {
        CSerialDriver driver;
        EXPECT_EQ(driver.InitDriver(c.text.c_str()), c.result) << c.text;
        EXPECT_EQ(GetErrorReporter()->GetLastErrorNumber(), c.result) << c.text;
        // Cleared so that the next case's last error comes from its own call.
        GetErrorReporter()->SetLastErrorNumber(0);
    }
    CSerialDriver driver;
    EXPECT_EQ(driver.InitDriver(nullptr), std::uint32_t(FL_NULL_POINTER));
    // No InitDriver succeeded on this object, so it has no port to open.
    EXPECT_EQ(driver.OpenDriver(), std::uint32_t(FL_NO_PORT_NAME));
    // An empty text passes as all digits, so a caller that needs a number has to check for
    // emptiness itself.
    EXPECT_TRUE(CSerialDriver::IsAllDigits(""));
    EXPECT_FALSE(CSerialDriver::IsAllDigits("12 "));
    // This test has no fixture to delete the reporter for it.
    DeleteErrorReporter();
}

TEST_F(FlasherSerialDriverTest, APortThatIsHeldOrMissingIsRefused)
{
    CSerialDriver second;
    const std::string settings = target.devicePath().toStdString() + " 115200";
    ASSERT_EQ(second.InitDriver(settings.c_str()), 0u);
    // The fixture's own driver already holds this port.
    EXPECT_EQ(second.OpenDriver(), std::uint32_t(FL_PORT_IN_USE));
    EXPECT_FALSE(second.IsOpen());

    CSerialDriver missing;
    ASSERT_EQ(missing.InitDriver("/dev/flasher-no-such-port 115200"), 0u);
    EXPECT_EQ(missing.OpenDriver(), std::uint32_t(FL_PORT_OPEN_FAILED));
    // Error 2 is ENOENT, no such file.
    EXPECT_TRUE(traceText().contains("Failed in Opening port(/dev/flasher-no-such-port)..., GetLastError = 2\n"));
}

TEST_F(FlasherSerialDriverTest, LengthPairsAndBodiesInPieces)
{
    // The second byte must be the complement of the first, and the first counts the bytes after
    // the pair: 04 FB is followed by four. FE 01 is a valid pair, but 2 + 254 bytes would not fit
    // the 255-byte buffer, and the read returns without waiting for them. A length of zero is
    // dropped too. A dropped frame is no failure: the result is 0 and the length is 0.
    const struct {
        const char* sent;
        const char* delivered;
    } cases[] = {
        {"04fba040013c", "04fba040013c"},
        {"0402a040013c", ""},
        {"0404a040013c", ""},
        {"fe01a0a0a0a0", ""},
        {"00ff", ""},
    };
    for (const auto& c : cases) {
        target.sendRaw(hex(c.sent));
        std::uint32_t result = 99;
        EXPECT_EQ(readFrame(&result), hex(c.delivered)) << c.sent;
        EXPECT_EQ(result, 0u) << c.sent;
    }
    // A frame after a drained one comes through whole.
    target.sendRaw(hex("0505a0"));
    EXPECT_EQ(readFrame(), QByteArray());
    target.sendRaw(hex("03fca04010"));
    EXPECT_EQ(readFrame(), hex("03fca04010"));

    // Each piece once the driver has taken the one before.
    std::thread pieces([this] {
        for (const char* piece : {"04fb", "a040", "013c"}) {
            eventually([this] { return !target.busy(); });
            target.sendRaw(hex(piece));
        }
    });
    // The read starts before all pieces are there and has to join them into one frame.
    EXPECT_EQ(readFrame(), hex("04fba040013c"));
    pieces.join();
    const QString trace = traceText();
    EXPECT_TRUE(trace.contains("Serialin, Length-Not Length corruption - = 0505\n"));
    EXPECT_TRUE(trace.contains("Serial In - 04fba040013c\n"));
}

TEST_F(FlasherSerialDriverTest, TheExitEventEndsAPendingRead)
{
    // A read without a time-out returns only through the event, set while it waits or before.
    std::thread setter([this] { exitEvent.Set(); });
    std::uint32_t result = 99;
    // An ended read looks just like a dropped frame, result 0 and no bytes, so the caller has to
    // look at the event to tell them apart.
    EXPECT_EQ(readFrame(&result), QByteArray());
    EXPECT_EQ(result, 0u);
    setter.join();
}

TEST_F(FlasherSerialDriverTest, FramesWrittenBackToBackKeepTheGap)
{
    const std::uint8_t frame[] = {0x02, 0xFD, 0xB1, 0x50};
    ASSERT_EQ(driver.WriteDriver(frame, 4), 0u);
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(driver.WriteDriver(frame, 4), 0u);
    // The second write waits out the gap itself. One millisecond is allowed for because the timer
    // starts only after the first write has returned.
    EXPECT_GE(timer.elapsed(), CSerialDriver::kFrameGapMs - 1);
    ASSERT_TRUE(target.waitForFrames(2, 2000));
    EXPECT_EQ(target.frames()[0].bytes, hex("02fdb150"));
    EXPECT_TRUE(traceText().contains(target.devicePath() + ")Serial Out - 02fdb150\n"));
    EXPECT_EQ(driver.WriteDriver(frame, 0), std::uint32_t(FL_INVALID_PARAMETER));
}

// With PARMRK set, the terminal sends a data byte FF as FF FF, and a byte with a line error as FF
// 00 and that byte. Take turns this back into plain data and returns false at a line error.
TEST(FlasherSerialDriverInput, MarksAreUndoneAndALineErrorEndsTheInput)
{
    const auto take = [](MarkedInput& input, const char* raw, bool* clean = nullptr) {
        const QByteArray bytes = hex(raw);
        std::uint8_t out[16] = {};
        int count = -1;
        const bool ok = input.Take(reinterpret_cast<const std::uint8_t*>(bytes.constData()), int(bytes.size()), out, &count);
        if (clean)
            *clean = ok;
        return QByteArray(reinterpret_cast<const char*>(out), count);
    };
    MarkedInput input;
    bool clean = false;
    EXPECT_EQ(take(input, "41ffff42", &clean), hex("41ff42"));
    EXPECT_TRUE(clean);
    // An FF at the end of a read may be data or the start of an error mark, so it is held back
    // until the next call brings the byte after it. The object therefore has to stay the same for
    // the whole stream.
    EXPECT_EQ(take(input, "41ff"), hex("41")) << "a mark split over two reads";
    EXPECT_EQ(take(input, "ff43"), hex("ff43"));
    // A break is marked as FF 00 00. The bytes before it are still handed out.
    EXPECT_EQ(take(input, "41ff0000", &clean), hex("41"));
    EXPECT_FALSE(clean) << "a break";
    EXPECT_EQ(take(input, "ff"), QByteArray());
    EXPECT_EQ(take(input, "00"), QByteArray());
    EXPECT_EQ(take(input, "7e", &clean), QByteArray());
    EXPECT_FALSE(clean) << "a framing error split over three reads";
    // After a reported error the next input starts afresh, with nothing left of the old mark.
    EXPECT_EQ(take(input, "0102", &clean), hex("0102"));
    EXPECT_TRUE(clean);
}

TEST_F(FlasherSerialDriverTest, LineErrorsAreMarkedAndAnOverfullInputAbortsTheRead)
{
    // A second descriptor on the same terminal sees the settings the driver made and the same
    // input queue, so both can be examined from outside.
    const int other = ::open(target.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    struct termios state {};
    ASSERT_EQ(tcgetattr(other, &state), 0);
    EXPECT_TRUE(state.c_iflag & PARMRK);
    // IGNPAR and IGNBRK would drop errors and breaks before they could be marked, and BRKINT would
    // turn a break into a flush and a signal.
    EXPECT_FALSE(state.c_iflag & (IGNPAR | IGNBRK | BRKINT));

    // Both FF bytes are plain data here; the terminal doubles them and the driver has to undo it,
    // or the frame would come out too long and wrong.
    target.sendRaw(hex("04fbff40ffc2"));
    EXPECT_EQ(readFrame(), hex("04fbff40ffc2"));

    // More than the input queue holds waits unread: the read fails and what waited is gone.
    target.sendRaw(QByteArray(3000, '\x5a'));
    // The read must not start until everything has arrived, or it would find a queue that is not
    // yet overfull.
    ASSERT_TRUE(eventually([&] {
        int waiting = 0;
        return ioctl(other, FIONREAD, &waiting) == 0 && waiting == 3000;
    }));
    std::uint32_t result = 0;
    EXPECT_EQ(readFrame(&result), QByteArray());
    EXPECT_EQ(result, std::uint32_t(FL_READ_FAILED));
    int waiting = -1;
    ASSERT_EQ(ioctl(other, FIONREAD, &waiting), 0);
    EXPECT_EQ(waiting, 0);
    EXPECT_TRUE(traceText().contains("GetOverLappedResult returned false(" + target.devicePath() + ")"));
    // An overfull queue fails this read only. The port is not lost, and the next frame comes
    // through whole.
    EXPECT_FALSE(driver.PortLost());
    target.sendRaw(hex("03fca04010"));
    EXPECT_EQ(readFrame(), hex("03fca04010"));
    ::close(other);
}

TEST_F(FlasherSerialDriverTest, APortThatHangsUpFailsReadsAndWritesAtOnce)
{
    target.hangUp();
    std::uint32_t result = 0;
    EXPECT_EQ(readFrame(&result), QByteArray());
    EXPECT_EQ(result, std::uint32_t(FL_READ_FAILED));
    // PortLost sets a hang-up apart from an overfull input, since both give FL_READ_FAILED.
    EXPECT_TRUE(driver.PortLost());
    const std::uint8_t frame[] = {0x02, 0xFD, 0xB1, 0x50};
    EXPECT_EQ(driver.WriteDriver(frame, 4), std::uint32_t(FL_WRITE_FAILED));
    // Stopping still succeeds on a lost port, and TearDown then stops the same driver a second
    // time.
    EXPECT_EQ(driver.StopDriver(), 0u);
    EXPECT_FALSE(driver.IsOpen());
}

} // namespace
