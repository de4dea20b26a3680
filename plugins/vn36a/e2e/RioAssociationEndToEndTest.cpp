// A remote I/O module associated with the building manager through the kit and a fan coil's input
// commanded from a command output as a remote point, then the three commissioned by the program
// against the simulated devices: each device's address table and NV selectors hold the bindings, the
// module's digital input reaches the VN36A's sensor input of its slot and the VN36A's command output
// the fan coil's input; over UDP an upload after the commission leaves every image as it was.
#include "HmrFixture.h"
#include "PollingClock.h"
#include "QueryRows.h"
#include "RemotePoints.h"
#include "RioAssociation.h"

#include "CController.h"

namespace {

constexpr const char* kModule = "RIO_1";
constexpr const char* kFanCoil = "FCU_1";

class RioEndToEnd : public HmrTest {
protected:
    QByteArray SiteText() const override
    {
        return QByteArray("device VN36A_1 type=5 neuron=") + kNeuron +
               "\n  file 1 7935\n  file 2 2952\n  file 3 272\n  file 4 560\n  file 5 30\n  file 6 3226\n"
               "  file 8 3303\n"
               "device RIO_1 type=6 neuron=04A5C1000B06\n  memfile 0 8\n  memfile 1 342\n  memfile 2 16\n"
               "device FCU_1 type=10 neuron=04A5C1000C10\n";
    }
    void SetUp() override
    {
        HmrTest::SetUp();
        m_module = Add(kModule, ctype::RIO, 20, 0, 1, QStringLiteral("04A5C1000B06"));
        ASSERT_NE(m_module, nullptr);
        pluginkit::CRioAssociation association;
        association.Init(Hmr(), Record(kModule), -102);
        ASSERT_EQ(association.Associate(), 1);
        ASSERT_EQ(association.Slot(), 0);
        m_fanCoil = Add(kFanCoil, ctype::FCU, 30, 0, 1, QStringLiteral("04A5C1000C10"));
        ASSERT_NE(m_fanCoil, nullptr);
        std::uint16_t code = 0;
        ASSERT_EQ(vn36a::CHmrRemotePoints().AssignRemotePoint("FCU_1:DLC Shed", "ALARMANNUNOUTPUT", code,
                                                              vn36a::kind::RioDigitalOutput,
                                                              vn36a::keyword::AlarmAnnunOutput),
                  1);
        ASSERT_EQ(code, 0x1716);
        messages().clear();
    }
    void CommissionBoth()
    {
        ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(m_module->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        ASSERT_EQ(m_fanCoil->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    }
    QStringList Images(const QString& name)
    {
        const ControllerData r = Record(name);
        QStringList all = testsupport::queryRows(
            Db(), "SELECT \"FileVarName\", \"FileVarData\" FROM \"Controller_File_Variable_Data\" WHERE \"Network_ID\" = ? "
                  "AND \"Subnet_ID\" = ? AND \"Controller_ID\" = ? ORDER BY \"FileVarName\"",
            {r.Network_ID, r.Subnet_ID, r.Controller_ID});
        all += testsupport::queryRows(
            Db(), "SELECT \"NVName\", \"NVValue\" FROM \"Config_NV\" WHERE \"Network_ID\" = ? AND \"Subnet_ID\" = ? AND "
                  "\"Controller_ID\" = ? ORDER BY \"NVName\"",
            {r.Network_ID, r.Subnet_ID, r.Controller_ID});
        return all;
    }

    // The same images; an uploaded NV is stored as the whole fetch buffer, the device's bytes followed
    // by zeros.
    static void ExpectSameImages(const QStringList& after, const QStringList& before)
    {
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            const QString& was = before[i];
            EXPECT_TRUE(after[i].startsWith(was) && after[i].mid(was.size()).count(QLatin1Char('0')) ==
                                                        after[i].size() - was.size())
                << was.left(60).toStdString() << " became " << after[i].left(60).toStdString();
        }
    }

    CController* m_module = nullptr;
    CController* m_fanCoil = nullptr;
};

using RioInProcess = plugintest::AtSite<RioEndToEnd, plugintest::Site::InProcess>;
// lonsim answers the windows of a file transfer from its own process: the program's polls for them
// take real time.
class RioOverUdp : public plugintest::AtSite<RioEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(RioInProcess, TheAssociationsBindingsReachBothDevices)
{
    CommissionBoth();
    lonsim::Device& hmr = *Devices().device(kName);
    lonsim::Device& module = *Devices().device(kModule);
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceHoldsTheProject(Record(kModule));
    ExpectDeviceHoldsTheProject(Record(kFanCoil));
    ASSERT_TRUE(module.setOutput("nvoRemoteDigIn[0]", {0xC8, 0x01}));
    EXPECT_EQ(lonproto::hex(hmr.nvByName("nviRemoteSensor_0")->value), "C801");
    ASSERT_TRUE(hmr.setOutput("nvoRemoteCmd_3", {0x64, 0x01}));
    EXPECT_EQ(lonproto::hex(module.nvByName("nviRemoteCmd[3]")->value), "6401");
    lonsim::Device& fanCoil = *Devices().device(kFanCoil);
    ASSERT_TRUE(hmr.setOutput("nvoRemoteCmd_23", {0x00, 0x02}));
    EXPECT_EQ(lonproto::hex(fanCoil.nvByName("nviDlcShed")->value), "0002");
}

TEST_F(RioOverUdp, ACommissionThenAnUploadLeavesEveryImageAsItWas)
{
    CommissionBoth();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceHoldsTheProject(Record(kModule));
    ExpectDeviceHoldsTheProject(Record(kFanCoil));
    const QStringList hmrImages = Images(kName), moduleImages = Images(kModule), fanCoilImages = Images(kFanCoil);
    ASSERT_EQ(m_hmr->Upload(), 1) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(m_module->Upload(), 1) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(m_fanCoil->Upload(), 1) << messages().texts().join('\n').toStdString();
    ExpectSameImages(Images(kName), hmrImages);
    ExpectSameImages(Images(kModule), moduleImages);
    ExpectSameImages(Images(kFanCoil), fanCoilImages);
}

} // namespace
