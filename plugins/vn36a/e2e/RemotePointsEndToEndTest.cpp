// A fan coil's input commanded by two usages of the building manager, one of them given up, then the
// building manager commissioned against the simulated device in process and over UDP: the command
// output the other usage still holds reaches the device bound.
#include "DeviceProofs.h"
#include "HmrFixture.h"
#include "RemotePoints.h"

#include "CController.h"
#include "PollingClock.h"

namespace {

constexpr int kFcuNode = 30;
// Serves both as the index looked up on the device and as the base of the unbound selector it is
// compared with.
constexpr int kCommandOutput = 100; // nvoRemoteCmd_23

class RemotePointsEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override { return DeviceSiteText(); }
    // A failed assertion here ends SetUp before Begin, and the test body is then skipped.
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add(QStringLiteral("FCU_1"), ctype::FCU, kFcuNode), nullptr);
        Begin();
    }
    // Parses a fresh dump on each call, so the result is a snapshot owned by the caller: take it
    // after the commission whose effect is to be checked.
    std::unique_ptr<lonsim::Device> DeviceNow()
    {
        if (SiteKind() == plugintest::Site::Udp)
            return plugintest::DeviceFromDump(LonsimDump().toStdString(), kName);
        return plugintest::DeviceFromDump(Devices().dump(), kName);
    }

    // Returns void because the fatal ASSERT macros need it; both sites run these same steps.
    void ExpectTheOtherUsageKeepsItsOutputOnTheDevice()
    {
        vn36a::CHmrRemotePoints points;
        std::uint16_t first = 0, second = 0;
        ASSERT_EQ(points.AssignRemotePoint("FCU_1:DLC Shed", "ALARMANNUNOUTPUT", first,
                                           vn36a::kind::RioDigitalOutput, vn36a::keyword::AlarmAnnunOutput),
                  1);
        ASSERT_EQ(points.AssignRemotePoint("FCU_1:DLC Shed", "Remote Point 1", second, vn36a::kind::RioDigitalOutput,
                                           vn36a::keyword::AlarmAnnunOutput),
                  1);
        ASSERT_EQ(first, second) << "one command output for both";
        // Both usages hold the same code, so only the usage name tells which one is given up. The
        // second must still resolve to its text afterwards.
        points.UnassignRemotePoint(first, "FCU_1:DLC Shed", "ALARMANNUNOUTPUT", 0, vn36a::keyword::AlarmAnnunOutput);
        QString text;
        EXPECT_EQ(points.GetRemotePointText(second, "Remote Point 1", text, vn36a::keyword::AlarmAnnunOutput), 1);
        EXPECT_EQ(text, "FCU_1:DLC Shed");

        messages().clear();
        ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
        const std::unique_ptr<lonsim::Device> device = DeviceNow();
        ASSERT_NE(device, nullptr);
        const lonproto::NvEntry* output = device->nvByIndex(kCommandOutput);
        ASSERT_NE(output, nullptr);
        // An unbound network variable carries the selector 0x3FFF minus its index, here 0x3FFF -
        // 100 = 0x3F9B; any other value means a binding was written.
        EXPECT_NE(output->selector(), 0x3FFF - kCommandOutput) << "the command output is bound on the device";
        ExpectDeviceHoldsTheProject(Hmr());
    }
};

class RemotePointsOverUdp : public plugintest::AtSite<RemotePointsEndToEnd, plugintest::Site::Udp> {
protected:
    // Lonsim answers from its own process, so the program's polls must take real time while an
    // answer is awaited.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(RemotePointsEndToEnd, AUsageGivenUpLeavesTheSharedCommandOutputToTheOther)
{
    ExpectTheOtherUsageKeepsItsOutputOnTheDevice();
}

TEST_F(RemotePointsOverUdp, AUsageGivenUpLeavesTheSharedCommandOutputToTheOther)
{
    ExpectTheOtherUsageKeepsItsOutputOnTheDevice();
}

} // namespace
