/*
 * Runs the connection manager against the simulator: opening and closing, requests with their
 * responses, and messages that arrive unasked. A request goes out in a numbered slot, and the
 * answer comes back through the reading side into request.response. Unasked messages are stored
 * per registered window, which is told by a posted event and then fetches them with GetMessage.
 * Tests about waiting use the virtual clock, so long time-outs can be measured exactly, while
 * those about raw line input run in real time and poll with eventually.
 */
#include "TidewireFixture.h"

#include "TWirePortLock.h"

#include <QDir>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Stands in for a window: keeps the commands posted to it.
class RecordingWindow : public QObject {
public:
    // Takes only the command events and leaves others to QObject. Posted events need a running
    // event loop, so a test has to process events before it looks at commands.
    bool event(QEvent* e) override
    {
        if (e->type() != TWireCommandEvent::EventType())
            return QObject::event(e);
        commands.push_back(static_cast<TWireCommandEvent*>(e)->wParam);
        return true;
    }
    std::vector<quint32> commands;
};

class ConnectionMgrTest : public TidewireTest {
protected:
    // ASSERT in a helper leaves only the helper; the calling test goes on after a failed open.
    void open(const char* adapter = "Serial COM3 115200 NOINIT") { ASSERT_EQ(manager().Open("COM3", adapter), 0); }
    // The low five bits of the transaction byte are the slot number, 0 to 31. A frame that was
    // never sent makes at() throw.
    int slotOfFrame(size_t i) const { return std::uint8_t(sim.frames().at(i).bytes[3]) & 0x1F; }
};

TEST_F(ConnectionMgrTest, RequestGetsItsResponse)
{
    useVirtualClock();
    open();
    TWireMessage request = statusQuery();
    ASSERT_EQ(manager().SendAndWait(&request), 0);
    ASSERT_TRUE(request.response);
    EXPECT_EQ(request.response->frame[4], 0x31);
    EXPECT_EQ(request.response->frame[16], 4); // node state
    EXPECT_EQ(request.response->address.PortName(), "COM3");

    ASSERT_EQ(sim.frames().size(), 1u);
    const QByteArray sent = sim.frames()[0].bytes;
    // The length byte is 20, and a frame has two bytes more than that.
    EXPECT_EQ(sent.size(), 22);
    EXPECT_TRUE(sim.frames()[0].checksumOk);
    // The checksum brings the sum of the whole frame to a multiple of 256: 04 fb 60 40 00 61 adds
    // up to 0x200.
    unsigned sum = 0;
    for (char c : sent)
        sum += std::uint8_t(c);
    EXPECT_EQ(sum % 256, 0u);
    EXPECT_EQ(std::uint8_t(sent[3]), 0x41); // in a transaction, first slot after 0

    EXPECT_TRUE(traceText().contains("Creating new connection\n"));
    EXPECT_EQ(manager().Close("COM3"), 0);
    EXPECT_TRUE(traceText().contains("Closing connection\n"));
}

TEST_F(ConnectionMgrTest, TransactionNumbersRotate)
{
    useVirtualClock();
    open();
    // 34 rounds go past the end of the 32 slots: the frames carry 1 to 31, then 0, 1 and 2.
    for (int i = 0; i < 34; ++i) {
        TWireMessage request = statusQuery();
        ASSERT_EQ(manager().SendAndWait(&request), 0) << i;
    }
    ASSERT_EQ(sim.frames().size(), 34u);
    // Slot 0 is free all along, yet comes only after 31.
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(slotOfFrame(size_t(i)), (i + 1) % 32) << i;
}

TEST_F(ConnectionMgrTest, ThirtyThirdOutstandingRequestIsRefused)
{
    platform::VirtualClock& clock = useVirtualClock();
    open();
    // Multi-packet slots fill the table without putting a frame on the line, so the frame list
    // stays empty until a request gets through.
    std::vector<int> taken(32);
    for (int& slot : taken)
        ASSERT_EQ(manager().TakeMultiPacketSlot("COM3", &slot), 0);
    int extra = 0;
    // Taking a multi-packet slot does not wait, unlike the request below, which keeps trying for
    // 2000 ms.
    EXPECT_EQ(manager().TakeMultiPacketSlot("COM3", &extra), TWIRE_TOO_MANY_PENDING);

    TWireMessage request = statusQuery();
    const std::uint64_t start = clock.tickCount();
    EXPECT_EQ(manager().SendAndWait(&request), TWIRE_TOO_MANY_PENDING);
    EXPECT_GE(clock.tickCount() - start, 2000u);
    EXPECT_LT(clock.tickCount() - start, 2100u);
    EXPECT_EQ(lastError(), TWIRE_TOO_MANY_PENDING);
    EXPECT_TRUE(sim.frames().empty());

    // Slot 5 becomes the only free one. Releasing it again is an error because it is no longer in
    // use, and 32 lies outside the range altogether.
    ASSERT_EQ(manager().ReleaseSlot("COM3", 5), 0);
    EXPECT_EQ(manager().ReleaseSlot("COM3", 5), TWIRE_UNKNOWN_ERROR);
    EXPECT_EQ(manager().ReleaseSlot("COM3", 32), TWIRE_INVALID_PARAMETERS);
    ASSERT_EQ(manager().SendAndWait(&request), 0);
    EXPECT_EQ(slotOfFrame(0), 5);
}

TEST_F(ConnectionMgrTest, ASlotFreedDuringTheWaitIsTaken)
{
    platform::VirtualClock& clock = useVirtualClock();
    open();
    std::vector<int> taken(32);
    for (int& slot : taken)
        ASSERT_EQ(manager().TakeMultiPacketSlot("COM3", &slot), 0);
    // The request's wait for a slot must not run out on virtual time before the releasing thread
    // has had its turn, however loaded the machine.
    std::atomic<bool> released{false};
    // The hold keeps virtual time still until the slot is released; otherwise the 2000 ms could
    // pass at once.
    clock.setHold([this, &released] { return sim.busy() || !released; });
    std::thread releaser([this, &released] {
        // Once the request is waiting for a slot.
        eventually([] { return false; }, 20);
        manager().ReleaseSlot("COM3", 9);
        released = true;
    });
    TWireMessage request = statusQuery();
    EXPECT_EQ(manager().SendAndWait(&request), 0);
    releaser.join();
    // Slot 9 was the only one released, so the request must have waited for it.
    EXPECT_EQ(slotOfFrame(0), 9);
}

TEST_F(ConnectionMgrTest, NoResponseTimesOutAfterRetryPlusFiveTimesTimer)
{
    platform::VirtualClock& clock = useVirtualClock();
    open();
    sim.setSilent(true);
    // The wait is (retry + 5) * timer. The second row gives 7 * 2000 = 14000 ms. The first shows
    // the lower limits at work: 256 counts as 1024 and 0 retries as 3, so it is 8 * 1024 = 8192
    // ms.
    struct Case {
        int timer;
        int retry;
        std::uint64_t wait;
    } cases[] = {
        {256, 0, (3 + 5) * 1024},
        {2000, 2, (2 + 5) * 2000},
    };
    // Each request takes the next slot although the previous one is free again, so the number in
    // the trace grows with the cases.
    int slot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        TWireMessage request = statusQuery("COM3", c.timer, c.retry);
        const std::uint64_t start = clock.tickCount();
        EXPECT_EQ(manager().SendAndWait(&request), TWIRE_TIMED_OUT);
        const std::uint64_t elapsed = clock.tickCount() - start;
        // The line pause before the write comes on top.
        EXPECT_GE(elapsed, c.wait);
        // The 60 ms leave room for the 50 ms line pause.
        EXPECT_LE(elapsed, c.wait + 60);
        EXPECT_FALSE(request.response);
        EXPECT_EQ(lastError(), TWIRE_TIMED_OUT);
        EXPECT_TRUE(traceText().contains(QString("Timed out waiting on transaction = %1\n").arg(slot)));
        // The dump starts with the length pair 14 eb, a0, and the transaction byte 4x, whose last
        // digit is the slot.
        EXPECT_TRUE(traceText().contains("Failed request message - 14eba04" + QString::number(slot, 16)));
        ++slot;
    }
    // A response that comes after its slot was released finds nobody.
    sim.sendResponse(0x41, QByteArray::fromHex("31"));
    // 0x41 names slot 1, which the first case gave back when it timed out.
    EXPECT_TRUE(traceContains("Received unallocated single txn response - 1\n"));
}

TEST_F(ConnectionMgrTest, FailedResponsesAreTracedButDelivered)
{
    useVirtualClock();
    open();
    // Failure codes follow the request: 0x51 fails with 0x11 and 0x61 with 0x01. The same 0x01 in
    // answer to 0x51 is merely unexpected and is not traced.
    struct Case {
        std::uint8_t requestCode;
        std::uint8_t responseCode;
        bool traced;
    } cases[] = {
        {0x51, 0x11, true},
        {0x51, 0x31, false},
        {0x51, 0x00, false},
        {0x51, 0x01, false}, // code 1 is a failure only for a query ID
        {0x61, 0x01, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.responseCode));
        // Removes the trace of the previous case, so that the checks for absent text see only this
        // one.
        QFile::remove(platform::logFilePath("TWireTrace.txt"));
        sim.setResponder([&](const QByteArray&) { return QByteArray(1, char(c.responseCode)); });
        TWireMessage request = statusQuery();
        // Byte 20 holds the request code; the rest of the status query stays as it is.
        request.frame[20] = c.requestCode;
        // A failure reply is still a reply: the call succeeds, and judging the code is left to the
        // caller.
        ASSERT_EQ(manager().SendAndWait(&request), 0);
        ASSERT_TRUE(request.response);
        EXPECT_EQ(request.response->frame[4], c.responseCode);
        EXPECT_EQ(traceText().contains("Failed response code\n"), c.traced);
        EXPECT_EQ(traceText().contains("\t Request - 14eba04"), c.traced);
        EXPECT_EQ(traceText().contains("\t Response - 04fba04"), c.traced);
    }
}

TEST_F(ConnectionMgrTest, OpenCountsAndClose)
{
    useVirtualClock();
    open("Serial COM3 115200");
    // The same port in another spelling: lower case, commas and NOINIT do not make it a different
    // connection.
    open("serial,com3,115200,NOINIT");
    EXPECT_EQ(manager().OpenCount("com3"), 2);
    EXPECT_EQ(manager().Open("COM3", "Serial COM3 9600"), TWIRE_INVALID_PARAMETERS);
    EXPECT_EQ(manager().Open("COM3", "ethernet COM3 115200"), TWIRE_DRIVER_NOT_SUPPORTED);
    // The two refused opens were not counted, so two closes are enough to end the connection.
    EXPECT_EQ(manager().OpenCount("COM3"), 2);

    EXPECT_EQ(manager().Close("COM3"), 0);
    TWireMessage request = statusQuery();
    // One open is left after the first close, and the line still works.
    EXPECT_EQ(manager().SendAndWait(&request), 0);

    // The last close ends the connection; sending and closing then both report that there is none.
    EXPECT_EQ(manager().Close("com3"), 0);
    EXPECT_EQ(manager().OpenCount("COM3"), 0);
    EXPECT_EQ(manager().SendAndWait(&request), TWIRE_NO_CONNECTION);
    EXPECT_EQ(manager().Close("COM3"), TWIRE_NO_CONNECTION);
    EXPECT_EQ(manager().Close(nullptr), TWIRE_INVALID_PARAMETERS);

    // The port was let go: it opens again.
    open();
}

TEST_F(ConnectionMgrTest, OpenRefusals)
{
    struct Case {
        const char* name;
        const char* adapter;
        int error;
    } cases[] = {
        {nullptr, "Serial COM3 115200", 4},
        {"COM3", nullptr, 4},
        {"COM3", "ethernet COM3 115200", 6},
        {"COM3", "Serial COM3", 4},
        {"../COM3", "Serial COM3 115200", 4}, // the name also names the lock file
        {"COM3", "Serial COM3=999 115200", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter ? c.adapter : "null");
        EXPECT_EQ(manager().Open(c.name, c.adapter), c.error);
        // A refusal is both returned and recorded as the last error. Handle 999 parses correctly
        // and fails only when the port is started, hence 1 and not 4.
        EXPECT_EQ(lastError(), c.error);
    }
    EXPECT_EQ(manager().OpenCount("COM3"), 0);
}

TEST_F(ConnectionMgrTest, OpeningWaitsForThePortLockOfAnotherProcess)
{
    platform::VirtualClock& clock = useVirtualClock();
    const QString lockPath = TWirePortLock::FilePath("COM3");
    EXPECT_EQ(QFileInfo(lockPath).absolutePath(), QDir(platform::runtimeDirectory()).absolutePath());
    EXPECT_EQ(QFileInfo(lockPath).fileName(), "Velmora.PZRA.DMWT.Tidewire.Driver.Mutex.COM3");

    // Another process's hold looks the same: a lock on its own open of the file.
    int other = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    const std::uint64_t start = clock.tickCount();
    // The lower-case name must lead to the same lock file, or this open would not be held up.
    EXPECT_EQ(manager().Open("com3", "Serial COM3 115200"), TWIRE_TIMED_OUT);
    // The open keeps trying for 10 seconds of virtual time before it gives up.
    EXPECT_GE(clock.tickCount() - start, 10000u);
    EXPECT_EQ(manager().OpenCount("COM3"), 0);
    // Closing the descriptor releases the lock, so the next open succeeds.
    close(other);
    open();
}

// Without a run-time folder of the user's alone there is no port lock to take: the open fails with the
// driver's own error, and no lock is made in the working folder.
TEST_F(ConnectionMgrTest, WithoutARunTimeFolderTheOpenFailsAndMakesNoLock)
{
    testsupport::WithoutRunTimeFolder withoutFolder;
    EXPECT_EQ(manager().Open("COM3", "Serial COM3 115200"), TWIRE_SYSTEM_ERROR);
    EXPECT_EQ(lastError(), TWIRE_SYSTEM_ERROR);
    EXPECT_EQ(manager().OpenCount("COM3"), 0);
    // Read while withoutFolder is still alive, since the working folder it reports on is its own.
    EXPECT_EQ(withoutFolder.workingFolderEntries(), QStringList());
}

TEST_F(ConnectionMgrTest, FramesFromTheLine)
{
    open();
    RecordingWindow window;
    ASSERT_EQ(manager().AddnewClienttoMap(&window), 0);
    // Fetches the next stored application message, or null when there is none.
    auto stored = [&] {
        std::unique_ptr<TWireMessage> m;
        return manager().GetMessage(&window, TWireConnectionMgr::Application, &m) == 0 ? std::move(m) : nullptr;
    };
    // An unasked application message, then the same with its checksum off by one.
    QByteArray good = deviceFrame(QByteArray::fromHex("a000000000080200000000000000000000001077"));
    QByteArray bad = good;
    // One more in the last byte breaks the sum; the rest of the frame is still valid.
    bad[bad.size() - 1] = char(bad.back() + 1);

    // The bad frame goes first: had it been stored, two messages would be waiting below instead of
    // one.
    sim.sendRaw(bad);
    EXPECT_TRUE(traceContains("Recieved Invalid checksum Packet"));
    sim.sendRaw(good);
    ASSERT_TRUE(eventually([&] { return !window.commands.empty(); }));
    auto message = stored();
    ASSERT_TRUE(message);
    // Bytes 20 and 21 of the frame are the code 0x10 and its data 0x77, the end of the hex text
    // above.
    EXPECT_EQ(message->frame[21], 0x77);
    EXPECT_FALSE(stored()); // the bad one never arrived

    // Line noise: a length pair sharing bits, then a length the buffer cannot hold; the reader
    // finds the next frame once the line has been quiet.
    for (const char* noise : {"05fb60400061", "fe01a0400000"}) {
        SCOPED_TRACE(noise);
        // Emptied, so that the wait below ends on the new message and not on an earlier one.
        window.commands.clear();
        sim.sendRaw(QByteArray::fromHex(noise));
        // The condition is never true, so this is simply a quiet line for 100 ms. Without the
        // pause the good frame could be swallowed as part of the noise.
        eventually([] { return false; }, 100);
        sim.sendRaw(good);
        ASSERT_TRUE(eventually([&] { return !window.commands.empty(); }));
        EXPECT_TRUE(stored());
    }
    EXPECT_TRUE(traceText().contains("Length-Not Length corruption - = 05fb\n"));
    EXPECT_TRUE(traceText().contains("Frame longer than the receive buffer dropped - = fe01\n"));

    // Idle zero bytes pass as a length pair but hold no frame.
    sim.sendRaw(QByteArray::fromHex("0000"));
    // 00 and 00 share no bit and so pass the pair check, but a length of 0 leaves no room for a
    // message.
    EXPECT_TRUE(traceContains("Frame too short dropped - 0000\n"));

    // The example frame of a response to slot 0, which nobody asked for.
    sim.sendRaw(QByteArray::fromHex("04fb60400061"));
    // The transaction byte 0x40 has slot bits 0, and slot 0 is not in use.
    EXPECT_TRUE(traceContains("Received unallocated single txn response - 0\n"));
}

TEST_F(ConnectionMgrTest, UnaskedMessagesReachEveryWindow)
{
    open();
    RecordingWindow first, second;
    ASSERT_EQ(manager().AddnewClienttoMap(&first), 0);
    ASSERT_EQ(manager().AddnewClienttoMap(&second), 0);
    EXPECT_EQ(manager().AddnewClienttoMap(nullptr), TWIRE_INVALID_HANDLE);

    // The code decides the kind: up to 0x3E is an application message, 0x7F a service pin, and a
    // set bit 7 a network variable.
    struct Case {
        std::uint8_t code;
        int kind;
    } cases[] = {
        {0x10, TWireConnectionMgr::Application},
        {0x3E, TWireConnectionMgr::Application},
        {0x7F, TWireConnectionMgr::ServicePin},
        {0x90, TWireConnectionMgr::NetworkVariable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        first.commands.clear();
        second.commands.clear();
        sim.sendUnasked(c.code, QByteArray::fromHex("1234"));
        ASSERT_TRUE(eventually([&] { return !first.commands.empty() && !second.commands.empty(); }));
        // The command carries the kind in its upper 16 bits and 200 in the lower: kind 100 gives
        // 6553800.
        EXPECT_EQ(first.commands[0], quint32(c.kind) * 65536 + 200);
        EXPECT_EQ(second.commands[0], quint32(c.kind) * 65536 + 200);
        for (RecordingWindow* window : {&first, &second}) {
            std::unique_ptr<TWireMessage> message;
            ASSERT_EQ(manager().GetMessage(window, c.kind, &message), 0);
            EXPECT_EQ(message->frame[20], c.code);
            EXPECT_EQ(message->address.PortName(), "COM3");
            // Each window has its own copy to fetch. The first window's fetch leaves the second's
            // in place, and a further one finds nothing.
            EXPECT_EQ(manager().GetMessage(window, c.kind, &message), TWIRE_NO_INCOMING_MESSAGES);
        }
    }

    first.commands.clear();
    // 0x40 fits no kind: it is above 0x3E, is not 0x7F and has bit 7 clear.
    sim.sendUnasked(0x40, QByteArray::fromHex("01"));
    EXPECT_TRUE(eventually([&] { return lastError() == TWIRE_UNSUPPORTED_MESSAGE; }));
    // Delivers whatever is still queued, so that the empty list really means nothing was posted.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(first.commands.empty());

    std::unique_ptr<TWireMessage> message;
    // 103 is not a kind of message. The returned code and the recorded one differ here.
    EXPECT_EQ(manager().GetMessage(&first, 103, &message), TWIRE_INVALID_PARAMETERS);
    EXPECT_EQ(lastError(), TWIRE_INTERNAL_ERROR);
    RecordingWindow stranger;
    EXPECT_EQ(manager().GetMessage(&stranger, 100, &message), TWIRE_CLIENT_NOT_REGISTERED);
}

TEST_F(ConnectionMgrTest, AWindowThatWentAwayIsNotPosted)
{
    open();
    auto window = std::make_unique<RecordingWindow>();
    TWireWindow handle = window.get();
    ASSERT_EQ(manager().AddnewClienttoMap(handle), 0);
    // The window is destroyed while it is still registered. The manager has to notice this before
    // posting, because the handle now points to freed memory.
    window.reset();
    sim.sendUnasked(0x10, QByteArray::fromHex("01"));
    EXPECT_TRUE(eventually([&] { return lastError() == TWIRE_SYSTEM_ERROR; }));
    EXPECT_TRUE(traceText().contains("Failure in PostMessage"));
}

TEST_F(ConnectionMgrTest, ClosingDropsOnlyThatConnectionsMessages)
{
    tidewiresim::TidewireSimulator other;
    ASSERT_TRUE(other.isOpen());
    // COM1 is the beginning of COM12, so comparing only the start of the names would drop the
    // messages of both.
    platform::writeSetting(kTWirePortsKey, "COM1", sim.devicePath());
    platform::writeSetting(kTWirePortsKey, "COM12", other.devicePath());
    ASSERT_EQ(manager().Open("COM1", "Serial COM1 115200"), 0);
    ASSERT_EQ(manager().Open("COM12", "Serial COM12 115200"), 0);
    RecordingWindow window;
    ASSERT_EQ(manager().AddnewClienttoMap(&window), 0);
    sim.sendUnasked(0x10, QByteArray::fromHex("01"));
    other.sendUnasked(0x10, QByteArray::fromHex("0c"));
    // Both messages must be stored before COM1 is closed, or the check would prove nothing.
    ASSERT_TRUE(eventually([&] { return window.commands.size() == 2; }));

    EXPECT_EQ(manager().Close("COM1"), 0);
    std::unique_ptr<TWireMessage> message;
    ASSERT_EQ(manager().GetMessage(&window, 100, &message), 0);
    // The first message fetched is already the one from COM12: the one from COM1 went with its
    // connection.
    EXPECT_EQ(message->address.PortName(), "COM12");
    EXPECT_EQ(manager().GetMessage(&window, 100, &message), TWIRE_NO_INCOMING_MESSAGES);
    EXPECT_EQ(manager().Deletemessages(""), TWIRE_INVALID_PARAMETERS);
    EXPECT_EQ(manager().Close("COM12"), 0);
}

} // namespace

namespace {

// The exchange that brings an interface on line: status, set node mode to configured, status.
TEST_F(ConnectionMgrTest, DeviceComesOnLineThroughTheStatusExchange)
{
    useVirtualClock();
    // The device starts in state 2, so the 4 at the end can only come from the exchange.
    sim.setNodeState(2);
    open();
    TWireMessage status = statusQuery();
    ASSERT_EQ(manager().SendAndWait(&status), 0);
    EXPECT_EQ(status.response->frame[16], 2);

    TWireMessage setMode = statusQuery();
    // Two more data bytes raise the length from 20 to 22, and 0x16 needs its complement 0xE9
    // beside it. The data now fills bytes 20 to 22.
    setMode.frame[0] = 0x16;
    setMode.frame[1] = 0xE9;
    setMode.frame[8] = 3;
    setMode.frame[20] = 0x6C;
    setMode.frame[21] = 3;
    setMode.frame[22] = 4;
    ASSERT_EQ(manager().SendAndWait(&setMode), 0);
    // Success for 0x6C is 0x2C; its failure code would be 0x0C.
    EXPECT_EQ(setMode.response->frame[4], 0x2C);

    TWireMessage again = statusQuery();
    ASSERT_EQ(manager().SendAndWait(&again), 0);
    EXPECT_EQ(again.response->frame[16], 4);

    // The device-local query travels on the device-command path.
    TWireMessage local;
    // Length 5 stands for a frame of seven bytes. Only six are given, without the checksum at the
    // end.
    const std::uint8_t frame[] = {0x05, 0xFA, 0xB0, 0x40, 0x03, 0x83};
    std::memcpy(local.frame.data(), frame, sizeof frame);
    local.address.addressingMode = 13;
    local.address.SetPortName("COM3");
    ASSERT_EQ(manager().SendDeviceCommand(&local), 0);
    // The reply has the layout TWireMsgRespIsLocalId expects: code 0x01, then the six raw bytes of
    // the neuron ID from 5 on.
    EXPECT_EQ(local.response->frame[4], 0x01);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&local.response->frame[5]), 6), sim.neuronId());
}

} // namespace
