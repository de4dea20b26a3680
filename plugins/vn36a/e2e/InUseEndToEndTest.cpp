// The building manager's in-use NV after the operations that claim it, against the simulated device in
// process and over UDP: a log read and an upload that fails half-way give the device back, so that a
// Commission right after them takes it.
#include "HmrFixture.h"

#include "CController.h"
#include "CommissioningPrompts.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "PollingClock.h"

namespace {

// The upload's question before its file variables: the device drops off the channel for a moment
// there (its next request goes unanswered), and every file variable is to be read.
class DropOffBeforeTheFiles : public ICommissioningPrompts {
public:
    explicit DropOffBeforeTheFiles(std::function<void()> dropOff) : m_dropOff(std::move(dropOff)) {}
    int SelectorDownloadError(const QString&) override { return 0; }
    int UploadOption(int) override
    {
        m_dropOff();
        return 2;
    }

private:
    std::function<void()> m_dropOff;
};

class InUseEndToEnd : public HmrTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        return DeviceSiteText().replace("neuron=", "state=4 domain=123456 subnet=1 node=10 neuron=");
    }
    void TearDown() override
    {
        SetCommissioningPrompts(nullptr);
        HmrTest::TearDown();
    }
    void DropOff()
    {
        if (SiteKind() == plugintest::Site::Udp) {
            ASSERT_TRUE(LonsimSilence(kName, 1));
            return;
        }
        lonsim::Device& device = *Devices().device(kName);
        device.faults.silentFrom = int(device.log.size()) + 1;
        device.faults.silentFor = 1;
    }
    // In process, the device's in-use NV; over UDP nothing (lonsim's dump would tell it, the
    // Commission after it proves it).
    std::optional<int> InUse()
    {
        if (SiteKind() != plugintest::Site::InProcess)
            return std::nullopt;
        const lonproto::Bytes& value = Devices().device(kName)->nvByName("nviInUse")->value;
        return (value[0] << 8) | value[1];
    }
    void ExpectACommissionTakesTheDevice()
    {
        messages().clear();
        EXPECT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
        EXPECT_FALSE(messages().contains(
            "Attempting to commission a controller logged in (nviInUse) with another tool or workstation.  "
            "Aborting operation.\n"));
    }

    void LogReadThenCommission()
    {
        pluginkit::PluginCall module{QStringLiteral("HMRDLL")};
        ASSERT_TRUE(module.Load());
        auto readLog = module.Resolve<ReadLogsFromControllerFn>(pluginexports::ReadLogsFromController);
        ASSERT_NE(readLog, nullptr);
        for (int kind : {3, 1}) { // the runtime log, then the bypass log
            QString hex;
            ASSERT_EQ(readLog(kind, Hmr(), &hex), 1) << kind << messages().texts().join('\n').toStdString();
            if (const std::optional<int> held = InUse()) {
                EXPECT_EQ(*held, 0) << "after log " << kind;
            }
        }
        ExpectACommissionTakesTheDevice();
    }
    void FailedUploadThenCommission()
    {
        DropOffBeforeTheFiles prompts([this] { DropOff(); });
        SetCommissioningPrompts(&prompts);
        messages().clear();
        EXPECT_EQ(m_hmr->Upload(), 0) << "the claim before the first file variable went unanswered";
        SetCommissioningPrompts(nullptr);
        if (const std::optional<int> held = InUse()) {
            EXPECT_EQ(*held, 0);
        }
        ExpectACommissionTakesTheDevice();
    }
};

// Over UDP the transfers' waits run on a clock that polls the link.
class InUseOverUdp : public plugintest::AtSite<InUseEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(InUseEndToEnd, ALogReadGivesTheDeviceBackForTheCommissionAfterIt) { LogReadThenCommission(); }

TEST_F(InUseOverUdp, ALogReadGivesTheDeviceBackForTheCommissionAfterIt) { LogReadThenCommission(); }

TEST_F(InUseEndToEnd, AnUploadThatFailsHalfWayGivesTheDeviceBack) { FailedUploadThenCommission(); }

TEST_F(InUseOverUdp, AnUploadThatFailsHalfWayGivesTheDeviceBack) { FailedUploadThenCommission(); }

} // namespace
