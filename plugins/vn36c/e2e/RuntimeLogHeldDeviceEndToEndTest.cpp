// The plant controller's runtime log read through the shipped module from a device another tool
// holds (its marker in nviInUse), in process and over UDP: the read is refused with the lost-logon
// message, no file is asked for and the marker stays; a free device is read and given back free.
#include "DeviceProofs.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PollingClock.h"
#include "VN36CFixture.h"
#include "WireLog.h"

namespace {

// Runs one set of checks on a fixture whose site text puts a marker into the device before the
// module loads. The base fixture holds the marker, one subclass clears it and another repeats the
// refusal over UDP. ReadStage makes the module call, and the proof then comes from the device's
// dumped variables and, in process, from its log of what arrived.
class RuntimeLogHeldDevice : public VN36CTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        // File 4 is 320 bytes long: 10 loops of 16 stages with a two-byte count each. The marker
        // goes in as the value of nviInUse, so the device is held from the start.
        return QByteArray("device VN36C_1 type=30 state=4 domain=123456 subnet=1 node=12 neuron=") + kNeuron +
               "\n  nv 8 nviInUse 2 " + m_inUse + "\n  file 4 320\n";
    }
    void SetUp() override
    {
        VN36CTest::SetUp();
        ASSERT_TRUE(module.Load());
        readHours = module.Resolve<GetRuntimeLogDataFn>(pluginexports::GetRuntimeLogData);
        ASSERT_NE(readHours, nullptr);
        messages().clear();
    }
    // Asks for one stage, number 0x11 = 17 counted from 0: 17 / 16 = 1 and 17 % 16 = 1, so loop 2,
    // stage 2. The request keeps only the address of the numbers, so they must outlive the call.
    int ReadStage(std::uint16_t& hours)
    {
        LogViewRequest request;
        request.Controller = VN36C();
        QByteArray numbers("\x11", 1);
        request.pSelectedNumbers = &numbers;
        void* buffer = &hours;
        return readHours(&request, &buffer);
    }
    // The device as it is now: in process itself, over UDP as lonsim's dump tells it.
    std::unique_ptr<lonsim::Device> DeviceNow()
    {
        if (SiteKind() == plugintest::Site::Udp)
            return plugintest::DeviceFromDump(LonsimDump().toStdString(), kName);
        return plugintest::DeviceFromDump(Devices().dump(), kName);
    }
    static QString Hex(const lonproto::Bytes& bytes) { return QString::fromStdString(lonproto::hex(bytes)); }

    void ExpectTheHeldDeviceIsNeitherAskedNorWritten()
    {
        const std::size_t before = SiteKind() == plugintest::Site::InProcess ? Devices().device(kName)->log.size() : 0;
        std::uint16_t hours = 0xFFFF;
        EXPECT_EQ(ReadStage(hours), 0);
        EXPECT_EQ(hours, 0xFFFF);
        EXPECT_EQ(messages().texts(),
                  QStringList{"Some other external device has logged into the device and hence Lumetra has lost its "
                              "logon session with the device. Aborting file read operation... "});
        const std::unique_ptr<lonsim::Device> device = DeviceNow();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(Hex(device->nvByName("nviInUse")->value).toUpper(), "FA81") << "the marker stays";
        EXPECT_EQ(Hex(device->nvByName("nviFileReq")->value), QString(24, '0')) << "no file request";
        // The values above cannot show a write that put the same bytes back; the log can, but only
        // the in-process device has one here.
        if (SiteKind() == plugintest::Site::InProcess) {
            const QStringList words = plugintest::WireWords(*Devices().device(kName), before);
            EXPECT_FALSE(words.contains("update nviInUse")) << words.join(", ").toStdString();
            EXPECT_FALSE(words.contains("update nviFileReq")) << words.join(", ").toStdString();
        }
    }

    QByteArray m_inUse = "fa81";
    pluginkit::PluginCall module{QStringLiteral("VN36CController")};
    GetRuntimeLogDataFn readHours = nullptr;
};

class RuntimeLogFreeDevice : public RuntimeLogHeldDevice {
protected:
    // GoogleTest runs SetUp after the constructors, so SiteText already sees this value when the
    // device is set up.
    RuntimeLogFreeDevice() { m_inUse = "0000"; }
};

class RuntimeLogHeldDeviceOverUdp : public plugintest::AtSite<RuntimeLogHeldDevice, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(RuntimeLogHeldDevice, IsRefusedWithoutAFileRequestAndKeepsTheMarker)
{
    ExpectTheHeldDeviceIsNeitherAskedNorWritten();
}

TEST_F(RuntimeLogHeldDeviceOverUdp, IsRefusedWithoutAFileRequestAndKeepsTheMarker)
{
    ExpectTheHeldDeviceIsNeitherAskedNorWritten();
}

TEST_F(RuntimeLogFreeDevice, IsReadAndGivenBackFree)
{
    std::uint16_t hours = 0xFFFF;
    EXPECT_EQ(ReadStage(hours), 1) << messages().texts().join('\n').toStdString();
    const QStringList words = plugintest::WireWords(*Devices().device(kName));
    EXPECT_TRUE(words.contains("update nviFileReq"));
    // Must stop the test when it fails: with no words at all the next check would compare -1 with
    // -1 and pass.
    ASSERT_TRUE(words.contains("update nviInUse")) << "the transfer's claim";
    EXPECT_EQ(words.lastIndexOf("update nviInUse"), words.size() - 1) << "given back at the end";
    EXPECT_EQ(Hex(Devices().device(kName)->nvByName("nviInUse")->value), "0000");
}

} // namespace
