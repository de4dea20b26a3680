/*
 * Drives the serial driver against a simulated device, from parsing the adapter string to reading,
 * writing and sharing the port. A driver must have its parameters parsed before it is started, and
 * the tests follow that order except where they check the refusal. Tables hold the cases, and
 * SCOPED_TRACE names the row that failed. Reads and writes are checked both by their results and
 * by the trace they leave.
 */
#include "TidewireFixture.h"

#include "TWireStopEvent.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class SerialDriverTest : public TidewireTest {
protected:
    // Handed to each driver by address. It cannot be reset, so a test sets it only when its reads
    // are done.
    TWireStopEvent stop;
};

TEST_F(SerialDriverTest, AdapterStrings)
{
    // Error 4 stands for invalid parameters and 6 for an adapter kind that is not supported. A
    // handle of -1 means that the driver opens the port itself.
    struct Case {
        const char* adapter;
        int error;
        const char* port;
        int baud;
        int handle;
    } cases[] = {
        {"serial,com3,9600", 0, "COM3", 9600, -1},
        {"Serial COM3 115200", 0, "COM3", 115200, -1},
        {"SERIAL\tcom12  19200 NOINIT", 0, "COM12", 19200, -1},
        {"Serial COM3=412 115200", 0, "COM3", 115200, 412},
        {"Serial COM7 = 9 2400 NOINIT", 0, "COM7", 2400, 9},
        {"Serial COM 115200", 4, "", 0, 0},
        {"Serial COMA 115200", 4, "", 0, 0},
        {"Serial COM3 0", 4, "", 0, 0},
        {"Serial COM3 96x0", 4, "", 0, 0},
        {"Serial COM3", 4, "", 0, 0},
        {"Serial LPT1 9600", 4, "", 0, 0},
        {"Serial COM3=4=5 115200", 4, "", 0, 0},
        {"Serial COM3=x 115200", 4, "", 0, 0},
        {"Serial COM12345678 115200", 4, "", 0, 0},
        {"ethernet 10.0.0.1", 6, "", 0, 0},
        {"Ethernet COM3 115200", 6, "", 0, 0},
        {"modem COM3 115200", 4, "", 0, 0},
        {"", 4, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter);
        std::string parameters;
        int rc = ParseAdapterString(c.adapter, &parameters);
        CSerialDriver driver(&stop);
        // Parsing has two stages, and rc ends up with the code of whichever refused: the kind of
        // adapter first, then the driver's own parameters.
        if (rc == 0)
            rc = driver.ParseParameters(parameters);
        EXPECT_EQ(rc, c.error);
        if (c.error == 0) {
            EXPECT_EQ(driver.PortName(), c.port);
            EXPECT_EQ(driver.Baud(), c.baud);
            EXPECT_EQ(driver.Handle(), c.handle);
            // A port given by handle belongs to whoever opened it; without a handle the driver
            // owns it.
            EXPECT_EQ(driver.OwnsPort(), c.handle < 0);
        }
    }
    EXPECT_EQ(ParseAdapterString(nullptr, nullptr), TWIRE_INVALID_PARAMETERS);
}

TEST_F(SerialDriverTest, FurtherOpensMustMatchTheOpenPort)
{
    struct Case {
        const char* open;
        const char* again;
        int error;
    } cases[] = {
        {"COM12 115200", "COM12 115200", 0},
        {"COM12 115200", "com1 115200 NOINIT", 0}, // the start of the open name is enough
        {"COM12 115200", "COM13 115200", 4},
        {"COM12 115200", "COM12 9600", 4},
        {"COM3=7 115200", "COM3=7 115200", 0},
        {"COM3=7 115200", "COM3=8 115200", 4},
        {"COM3 115200", "COM3 x", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " / " + c.again);
        CSerialDriver driver(&stop);
        ASSERT_EQ(driver.ParseParameters(c.open), 0);
        // The second string is only compared with the open port. COM1 passes for COM12 because it
        // is the start of that name, while COM13 does not, and the baud rate has to be equal.
        EXPECT_EQ(driver.CheckParameters(c.again), c.error);
    }
}

TEST_F(SerialDriverTest, LogicalPortNamesMapToDevices)
{
    // COM3 is mapped to the simulator. COM4 has no mapping here and becomes the serial device
    // numbered one lower.
    EXPECT_EQ(CSerialDriver::DevicePath("COM3"), sim.devicePath());
    EXPECT_EQ(CSerialDriver::DevicePath("COM4"), "/dev/ttyS3");
}

TEST_F(SerialDriverTest, FramesAreReadWholeAndACorruptLengthIsSkipped)
{
    CSerialDriver driver(&stop);
    ASSERT_EQ(driver.ParseParameters("COM3 115200"), 0);
    ASSERT_EQ(driver.StartDriver(), 0);
    std::uint8_t buffer[twireframe::kBufferSize];
    int count = 0;

    // The first two bytes are a length pair that may not share a bit. 05 and fb share bit 0 and
    // are refused; fe and 01 share none, but 254 is more than the buffer holds. A good frame has
    // the length plus two bytes: 04 makes 6, 05 makes 7.
    struct Case {
        const char* line;
        const char* frame; // empty: no frame
        const char* trace;
    } cases[] = {
        {"04fb60400061", "04fb60400061", "Serial In - 04fb60400061\n"},
        // 0A is not the complement of 05, but they share no bit: a length.
        {"050aa040000110", "050aa040000110", "Serial In - 050aa040000110\n"},
        {"05fb604000", "", "Length-Not Length corruption - = 05fb\n"},
        {"fe01a04000", "", "Frame longer than the receive buffer dropped - = fe01\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sim.sendRaw(QByteArray::fromHex(c.line));
        // A dropped frame is no error: the result is still 0, with a count of 0.
        ASSERT_EQ(driver.ReadFrame(buffer, &count), 0);
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buffer), count).toHex(), QByteArray(c.frame));
        EXPECT_TRUE(traceText().contains(c.trace));
    }

    // Last in the test, because from here on each read with this event would be aborted.
    stop.Set();
    EXPECT_EQ(driver.ReadFrame(buffer, &count), TWIRE_READ_ABORTED);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(traceText().contains("Stopping Driver\n"));
    EXPECT_EQ(driver.StopDriver(), 0);
}

TEST_F(SerialDriverTest, WritesArePacedOnTheLine)
{
    platform::VirtualClock& clock = useVirtualClock();
    const QByteArray frame = QByteArray::fromHex("04fb60400061");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());

    // Opened by the test and passed by number, to play a port that someone else owns.
    int handedOver = open(QFile::encodeName(sim.devicePath()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(handedOver, 0);
    struct Case {
        std::string parameters;
        std::uint64_t pause;
    } cases[] = {
        {"COM3 115200", 50},
        {"COM3=" + std::to_string(handedOver) + " 115200", 175},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        sim.clearFrames();
        CSerialDriver driver(&stop);
        ASSERT_EQ(driver.ParseParameters(c.parameters), 0);
        ASSERT_EQ(driver.StartDriver(), 0);
        ASSERT_EQ(driver.WriteDriver(bytes, int(frame.size())), 0);
        std::uint64_t first = clock.tickCount();
        // first was read after the first write returned, so the difference holds the pause before
        // the second one: 50 ms on a port of its own, 175 ms on a handed-over one, with 10 ms to
        // spare.
        ASSERT_EQ(driver.WriteDriver(bytes, int(frame.size())), 0);
        EXPECT_GE(clock.tickCount() - first, c.pause);
        EXPECT_LT(clock.tickCount() - first, c.pause + 10);
        ASSERT_TRUE(sim.waitForFrames(2, 1000));
        EXPECT_EQ(sim.frames()[1].bytes, frame);
        EXPECT_TRUE(traceText().contains("Serial Out - 04fb60400061\n"));
        EXPECT_EQ(driver.StopDriver(), 0);
    }
    // A handed-over port stays open for its owner.
    EXPECT_NE(fcntl(handedOver, F_GETFD), -1);
    close(handedOver);

    CSerialDriver driver(&stop);
    ASSERT_EQ(driver.ParseParameters("COM3 115200"), 0);
    // Null data is refused before the port matters; this driver was never started.
    EXPECT_EQ(driver.WriteDriver(nullptr, 4), TWIRE_INTERNAL_ERROR);
    EXPECT_TRUE(traceText().contains("Invalid arguments,In WriteDriver()"));
}

TEST_F(SerialDriverTest, APortHeldElsewhereIsInUse)
{
    int other = open(QFile::encodeName(sim.devicePath()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    // flock belongs to the open file, so this second open in the same process keeps the driver out
    // as another process would.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    CSerialDriver driver(&stop);
    ASSERT_EQ(driver.ParseParameters("COM3 115200"), 0);
    EXPECT_EQ(driver.StartDriver(), TWIRE_PORT_IN_USE);
    EXPECT_EQ(lastError(), TWIRE_PORT_IN_USE);
    // Closing drops the lock, and the same driver object can then start without being parsed
    // again.
    close(other);
    EXPECT_EQ(driver.StartDriver(), 0);

    // Never given parameters, so there is no port to start.
    CSerialDriver nameless(&stop);
    EXPECT_EQ(nameless.StartDriver(), TWIRE_INTERNAL_ERROR);
}

} // namespace
