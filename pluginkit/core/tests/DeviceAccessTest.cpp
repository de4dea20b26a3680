// Device access against simulated devices: one that answers, one that is silent, one that refuses
// and one that goes silent mid-run, in process and over UDP through the lonsim program.
#include "CDeviceAccess.h"
#include "KitFixture.h"

#include "CCommunication.h"
#include "Clock.h"
#include "LonsimProgram.h"
#include "MessageRecorder.h"
#include "PatientClock.h"
#include "SimulatedDevices.h"

#include <signal.h>

#include <chrono>
#include <future>
#include <optional>

using pluginkit::CDeviceAccess;

namespace {

// This one site text feeds both the devices simulated in process and the lonsim program, and
// AnsweringDevice runs the same steps against either. A test opens the communication on the
// devices' domain and then addresses each by its neuron id through CDeviceAccess. The devices keep
// what is written to them and count their requests, so the order of calls within a test matters.
// "silent-from 3" answers two requests and leaves the third and later ones unanswered.
const char* const kSite = R"(
device VAV type=3 neuron=000000000005 domain=123456 subnet=1 node=5
  nv 2 nroFileDirectory 2 out
  nv 60 nciTest 8 ff80fffe2c414243
  memfile 0 4 00000000
  memfile 1 8 0102030405060708
device MUTE type=3 neuron=000000000006 domain=123456 subnet=1 node=6
  fault no-answer
device DENY type=3 neuron=000000000007 domain=123456 subnet=1 node=7
  nv 60 nciTest 8 0000000000000000
  fault fail all
device HALF type=3 neuron=000000000008 domain=123456 subnet=1 node=8
  nv 60 nciTest 8 0000000000000000
  fault silent-from 3
)";

QByteArray Bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Each operation the same way whatever carries it: the answering device's values, read back after
// the writes.
void AnsweringDevice()
{
    CDeviceAccess device("000000000005", kittest::kType);
    const std::optional<QByteArray> status = device.QueryStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->size(), 15);

    EXPECT_EQ(device.FetchNV(60), Bytes("ff80fffe2c414243")) << "the length is the reply's";
    std::optional<pluginkit::CConfigImage> image = device.FetchImage("nciTest");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->SignedByte("s8"), -128);
    EXPECT_EQ(image->Text("text"), "ABC");
    // Tests that a selector came back, not its value: an optional holding 0 is true as well.
    EXPECT_TRUE(device.FetchSelector(60));

    // The update sends all eight bytes, so the other seven go back as they were fetched and only
    // ff becomes 07.
    image->SetByte("u8", 7);
    ASSERT_TRUE(device.UpdateNV(*image));
    EXPECT_EQ(device.FetchNV(60), Bytes("0780fffe2c414243"));
    ASSERT_TRUE(device.UpdateNV("nciTest", Bytes("0102030405060708")));
    EXPECT_EQ(device.FetchImage(60, "nciTest")->Word("u16"), 0x0304);

    // File 1, from offset 2, three bytes: 01 02 [03 04 05] 06 07 08.
    EXPECT_EQ(device.ReadMemoryFile(1, 2, 3), Bytes("030405"));
    std::optional<pluginkit::CConfigImage> file = device.ReadFileVariable("TestFile");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Word("head"), 0x0102);
    // "tail" is the last two bytes, so 0708 becomes beef and the six bytes before it must come
    // back unchanged.
    file->SetWord("tail", 0xbeef);
    ASSERT_TRUE(device.WriteFileVariable(*file));
    EXPECT_EQ(device.ReadMemoryFile(1, 0, 8), Bytes("010203040506beef"));
}

class DeviceAccessTest : public kittest::KitProject {
protected:
    // The domain opened has to be the one in the site text, and OpenComm returns 0 when it fails.
    // A failed ASSERT here keeps the test's body from running.
    void SetUp() override
    {
        KitProject::SetUp();
        std::string error;
        ASSERT_TRUE(devices.Load(kSite, error)) << error;
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
    }
    platform::VirtualClock clock;
    SimulatedDevices devices;
};

TEST_F(DeviceAccessTest, TheAnsweringDeviceIsReadAndWritten)
{
    AnsweringDevice();
}

TEST_F(DeviceAccessTest, SilentAndRefusingDevicesGiveNothing)
{
    for (const char* neuron : {"000000000006", "000000000007"}) {
        SCOPED_TRACE(neuron);
        CDeviceAccess device(neuron, kittest::kType);
        EXPECT_FALSE(device.QueryStatus());
        EXPECT_FALSE(device.FetchNV(60));
        EXPECT_FALSE(device.FetchImage("nciTest"));
        EXPECT_FALSE(device.FetchSelector(60));
        EXPECT_FALSE(device.UpdateNV("nciTest", Bytes("00")));
        EXPECT_FALSE(device.ReadMemoryFile(1, 0, 8));
        EXPECT_FALSE(device.ReadFileVariable("TestFile"));

        // Made only now, so it holds this one call's message. A device that refuses is told of in
        // the same words as one that is silent.
        platform::MessageRecorder messages;
        EXPECT_FALSE(device.QueryStatusOrTell());
        EXPECT_EQ(messages.texts(),
                  QStringList{"Node may be either offline or not responding, Aborting the operation."});
    }
    // FetchSelector is the device's first request. UpdateNV asks for the selector again as the
    // second, and its update is the third, where the silence begins.
    CDeviceAccess half("000000000008", kittest::kType);
    EXPECT_TRUE(half.FetchSelector(60));
    EXPECT_FALSE(half.UpdateNV("nciTest", Bytes("01"))) << "the selector answered, the update not";
    EXPECT_FALSE(half.FetchNV(60));

    // This device answers, so the failures below come from the names alone.
    CDeviceAccess device("000000000005", kittest::kType);
    EXPECT_FALSE(device.FetchImage("nciNothing")) << "a name the catalogue lacks is not fetched";
    EXPECT_FALSE(device.UpdateNV("nciNothing", Bytes("00")));
    EXPECT_FALSE(device.ReadFileVariable("NoFile"));
}

TEST_F(DeviceAccessTest, TheTellingCallsSayWhichStepFailed)
{
    CDeviceAccess device("000000000005", kittest::kType);
    {
        platform::MessageRecorder messages;
        EXPECT_EQ(device.FetchNV(QStringLiteral("nciTest")), Bytes("ff80fffe2c414243"));
        // "s16" is the fffe in bytes 2 and 3, thus -2. It has to be read before the updates below
        // overwrite it.
        EXPECT_EQ(device.FetchSignedWordOrTell("nciTest", "s16", "no read"), -2);
        EXPECT_TRUE(device.UpdateNVOrTell("nciTest", Bytes("0102030405060708"), "no selector", "no update"));
        // Fetched after the update above, so it starts from 0102030405060708 and ends as
        // 0902030405060708.
        pluginkit::CConfigImage image = *device.FetchImage("nciTest");
        image.SetByte("u8", 9);
        EXPECT_TRUE(device.UpdateNVOrTell(image, "no selector", "no update"));
        EXPECT_EQ(device.FetchNV(60), Bytes("0902030405060708"));
        EXPECT_EQ(messages.count(), 0);
    }
    CDeviceAccess half("000000000008", kittest::kType);
    ASSERT_TRUE(half.FetchSelector(60)); // the next selector answers, then the device goes silent
    // The copy of half shares the simulated device's count of requests: its selector is the second
    // request and its update the third. A name the catalogue lacks is told as a selector failure,
    // since nothing can be asked for without it.
    const struct {
        CDeviceAccess device;
        const char* nv;
        const char* told;
    } cases[] = {
        {CDeviceAccess("000000000006", kittest::kType), "nciTest", "no selector"}, // silent
        {CDeviceAccess("000000000007", kittest::kType), "nciTest", "no selector"}, // refuses
        {half, "nciTest", "no update"},
        {device, "nciNothing", "no selector"}, // not in the catalogue
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        CDeviceAccess access = c.device;
        platform::MessageRecorder messages;
        EXPECT_FALSE(access.UpdateNVOrTell(c.nv, Bytes("01"), "no selector", "no update"));
        EXPECT_EQ(messages.texts(), QStringList{c.told});
    }
    platform::MessageRecorder messages;
    EXPECT_FALSE(CDeviceAccess("000000000006", kittest::kType).FetchSignedWordOrTell("nciTest", "s16", "no read"));
    // The plain fetch by name fails without a word, which is why only "no read" was recorded.
    EXPECT_FALSE(device.FetchNV(QStringLiteral("nciNothing")));
    EXPECT_EQ(messages.texts(), QStringList{"no read"});
}

TEST(DeviceNameImageTest, EighteenBytesOfTheName)
{
    struct Case {
        const char* name;
        const char* image;
    };
    // The name is followed by a zero byte and then by spaces (0x20) up to 18 bytes. With 17
    // letters the zero is the last byte. With 18 there is no room for it, and longer names are
    // cut, so whoever reads the image must not count on a closing zero.
    const Case cases[] = {
        {"", "00202020202020202020202020202020 2020"},
        {"VAV_1", "5641565f310020202020202020202020 2020"},
        {"ABCDEFGHIJKLMNOPQ", "4142434445464748494a4b4c4d4e4f50 5100"},
        {"ABCDEFGHIJKLMNOPQR", "4142434445464748494a4b4c4d4e4f50 5152"},
        {"ABCDEFGHIJKLMNOPQRST", "4142434445464748494a4b4c4d4e4f50 5152"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDeviceAccess::DeviceNameImage(c.name).toHex(), QByteArray(c.image).replace(" ", "")) << c.name;
}

class DeviceAccessUdpTest : public kittest::KitProject {
protected:
    void SetUp() override
    {
        KitProject::SetUp();
        QString said;
        ASSERT_TRUE(simulator.Start(dir.path(), kSite, &said)) << said.toStdString();
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
    }
    void TearDown() override
    {
        // Stopped before the project is taken down, the reverse of the order in SetUp.
        simulator.Stop();
        KitProject::TearDown();
    }
    // Must stay declared before the clock, whose condition calls it: members are destroyed last to
    // first, so the clock goes while the simulator still exists.
    testsupport::LonsimConnection simulator;
    // Real time, but not while lonsim, left unscheduled by a loaded machine, still owes an answer.
    testsupport::PatientClock clock{[this] { return lonkit::answerAwaited() && simulator.Behind(); }};
};

TEST_F(DeviceAccessUdpTest, TheAnsweringDeviceIsReadAndWritten)
{
    AnsweringDevice();
    CDeviceAccess refusing("000000000007", kittest::kType);
    EXPECT_FALSE(refusing.FetchImage("nciTest"));
}

// The clock holds while lonsim may still answer: stopped (as a loaded machine may leave it) longer
// than the request's retries, it is waited for and its answer taken; once it has read a request for
// a device that is silent on purpose, it holds nothing and the request ends unanswered.
TEST_F(DeviceAccessUdpTest, AStoppedLonsimIsWaitedForAndASilentDeviceIsNot)
{
    const struct {
        const char* device;
        const char* neuronId;
        bool stopped;
        bool answered;
    } cases[] = {
        {"answering device, lonsim stopped", "000000000005", true, true},
        {"silent device", "000000000006", false, false},
    };
    const auto lonsim = pid_t(simulator.ProcessId());
    // kill() given 0 or a negative number would signal a whole group of processes and not just
    // lonsim.
    ASSERT_GT(lonsim, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Every thread of it stopped: one still running would answer at once.
        if (c.stopped) {
            // Stopped before the request starts, so that no answer can slip out first.
            ASSERT_TRUE(testsupport::stopProcess(lonsim));
        }
        // QueryStatus blocks until it is answered or gives up, so it runs on a thread of its own
        // while this one watches the clock's two conditions and later resumes lonsim.
        std::future<bool> answered = std::async(std::launch::async, [&] {
            return bool(CDeviceAccess(c.neuronId, kittest::kType).QueryStatus());
        });
        // The request's four tries of 256 ms are long over on real time before lonsim resumes: it stays
        // stopped 2 s after the request is seen held (a loaded machine may start the request late).
        bool held = false, released = false;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::optional<std::chrono::steady_clock::time_point> heldSince;
        // Ends 2 s after the first hold, when the request is over, or after 10 s at the latest.
        // The 1 ms wait on the future is also the pause between looks. For the silent device
        // heldSince is never set, so its request normally ends the loop.
        while (std::chrono::steady_clock::now() < limit
               && !(heldSince && std::chrono::steady_clock::now() - *heldSince > std::chrono::seconds(2))
               && answered.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            // Both conditions are read once per round, so held and released are judged on the same
            // reading.
            const bool awaited = lonkit::answerAwaited();
            const bool behind = simulator.Behind();
            held = held || (awaited && behind);
            released = released || (awaited && !behind);
            if (c.stopped && held && !heldSince)
                heldSince = std::chrono::steady_clock::now();
        }
        // Has to come before get(): with lonsim still stopped the clock would go on holding, and
        // get() would wait for a request that cannot end.
        if (c.stopped)
            ::kill(lonsim, SIGCONT);
        EXPECT_EQ(answered.get(), c.answered);
        if (c.stopped) {
            // Without this, the case would also pass if the clock never had to hold. The silent
            // device may or may not be seen held for a moment, so nothing is asked of it.
            EXPECT_TRUE(held);
        }
        // While stopped, lonsim cannot catch up, so no round may see an answer awaited with
        // nothing owed; for the silent device, one must.
        EXPECT_EQ(released, !c.stopped);
    }
}

} // namespace
