#include "TidewireFixture.h"

#include "TWireDriver.h"

namespace {

class DriverTest : public TidewireTest {
protected:
    TWireAddress local()
    {
        TWireAddress a;
        a.addressingMode = 1;
        a.serviceType = 3;
        a.transmitTimer = 256;
        a.retryCount = 3;
        a.SetPortName("COM3");
        return a;
    }
    std::uint8_t requestCode(size_t frame) const { return std::uint8_t(sim.frames().at(frame).bytes[20]); }
};

TEST_F(DriverTest, NoInitOpensWithoutTraffic)
{
    useVirtualClock();
    for (const char* adapter : {"Serial COM3 115200 NOINIT", "serial,com3,115200,noInit"}) {
        SCOPED_TRACE(adapter);
        ASSERT_TRUE(TWireOpenAdapter("COM3", adapter));
        EXPECT_TRUE(TWireCloseAdapter("COM3"));
    }
    EXPECT_TRUE(sim.frames().empty());
    EXPECT_FALSE(TWireOpenAdapter("COM123456", "Serial COM3 115200 NOINIT"));
    EXPECT_EQ(TWireGetLastError(), TWIRE_INVALID_PARAMETERS);
    EXPECT_EQ(TWireConnectionMgr::Instance()->OpenCount("COM3"), 0);
}

TEST_F(DriverTest, OpeningBringsTheInterfaceOnLine)
{
    platform::VirtualClock& clock = useVirtualClock();
    ASSERT_TRUE(TWireOpenAdapter("COM3", "Serial COM3 115200"));
    ASSERT_EQ(sim.frames().size(), 1u); // already configured: one status query
    EXPECT_EQ(requestCode(0), 0x51);
    ASSERT_TRUE(TWireCloseAdapter("COM3"));

    sim.clearFrames();
    sim.setNodeState(2);
    const std::uint64_t start = clock.tickCount();
    ASSERT_TRUE(TWireOpenAdapter("COM3", "Serial COM3 115200"));
    EXPECT_GE(clock.tickCount() - start, 4000u);
    ASSERT_EQ(sim.frames().size(), 3u);
    EXPECT_EQ(requestCode(0), 0x51);
    EXPECT_EQ(requestCode(1), 0x6C);
    EXPECT_EQ(sim.frames()[1].bytes.mid(21, 2).toHex(), "0304");
    EXPECT_EQ(requestCode(2), 0x51);
    ASSERT_TRUE(TWireCloseAdapter("COM3"));

    // An interface that stays unconfigured is closed again.
    sim.setResponder([this](const QByteArray& request) -> std::optional<QByteArray> {
        if (std::uint8_t(request[20]) == 0x6C)
            return QByteArray::fromHex("2c");
        return sim.builtInAnswer(request);
    });
    sim.setNodeState(2);
    EXPECT_FALSE(TWireOpenAdapter("COM3", "Serial COM3 115200"));
    EXPECT_EQ(TWireConnectionMgr::Instance()->OpenCount("COM3"), 0);
}

TEST_F(DriverTest, FailureResponsesFailTheSend)
{
    useVirtualClock();
    ASSERT_TRUE(TWireOpenAdapter("COM3", "Serial COM3 115200 NOINIT"));
    struct Case {
        const char* what;
        TWireMessage* (*create)();
        const char* answer;
        bool sent;
        bool fetched;
    } cases[] = {
        {"status failed", [] { return TWireNewQueryStatusMsg(); }, "11", false, false},
        {"fetch failed", [] { return TWireNewNVFetchMsg(3); }, "13", false, false},
        {"fetch answered oddly", [] { return TWireNewNVFetchMsg(3); }, "20", true, false},
        {"fetch answered", [] { return TWireNewNVFetchMsg(3); }, "33" "03" "0102", true, true},
    };
    TWireAddress address = local();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.setResponder([&](const QByteArray&) { return QByteArray::fromHex(c.answer); });
        std::unique_ptr<TWireMessage, decltype(&TWireMsgFree)> m(c.create(), &TWireMsgFree);
        EXPECT_EQ(bool(TWireMsgSend(m.get(), &address)), c.sent);
        TWireNVValue value;
        EXPECT_EQ(TWireMsgRespIsNVFetch(m.get(), &value), c.fetched);
        EXPECT_EQ(m->address.PortName(), "COM3");
    }
    EXPECT_FALSE(TWireMsgSend(nullptr, &address));
    EXPECT_EQ(TWireGetLastError(), TWIRE_INVALID_POINTER);
}

TEST_F(DriverTest, DeviceCommands)
{
    useVirtualClock();
    ASSERT_TRUE(TWireOpenAdapter("COM3", "Serial COM3 115200 NOINIT"));
    TWireAddress device;
    device.addressingMode = 13;
    device.SetPortName("COM3");
    EXPECT_TRUE(TWireInstallHangupTimer(&device, 0x1E));
    ASSERT_EQ(sim.frames().size(), 1u);
    const QByteArray sent = sim.frames()[0].bytes;
    EXPECT_EQ(std::uint8_t(sent[2]), 0xB0);
    EXPECT_EQ(sent.mid(20, 4).toHex(), "12010d1e");

    sim.setResponder([](const QByteArray&) { return QByteArray::fromHex("1d"); });
    EXPECT_FALSE(TWireDeviceCommand0E(&device));
    EXPECT_FALSE(TWireDeviceCommand0E(nullptr));
}

TEST_F(DriverTest, IncomingMessagesAndErrors)
{
    EXPECT_FALSE(TWireNewClient(nullptr));
    EXPECT_EQ(TWireGetLastError(), TWIRE_INVALID_HANDLE);
    QObject window;
    EXPECT_EQ(TWireGetIncomingMsg(&window, 103), nullptr);
    EXPECT_EQ(TWireGetLastError(), TWIRE_DRIVER_NOT_SUPPORTED);
    EXPECT_EQ(TWireGetIncomingMsg(&window, 100), nullptr);
    EXPECT_EQ(TWireGetLastError(), TWIRE_CLIENT_NOT_REGISTERED);
    ASSERT_TRUE(TWireNewClient(&window));
    EXPECT_EQ(TWireGetIncomingMsg(&window, 100), nullptr);
    EXPECT_EQ(TWireGetLastError(), TWIRE_NO_INCOMING_MESSAGES);

    char buffer[CErrorReporter::kTextSize];
    EXPECT_STREQ(TWireGetLastErrorString(buffer), "There are no outstanding incoming messages\n");
    EXPECT_STREQ(TWireGetErrorString(buffer, 21), "Connection doesn't exist\n");
    TWireShutdown();
    EXPECT_EQ(TWireGetLastError(), -1);
    TWireInitialize();
    EXPECT_EQ(TWireGetLastError(), 0);
}

} // namespace
