// A logic loop the project holds (two analog inputs compared, an AND of the comparison, an OR of the
// AND, a DCAO choosing between the inputs), renamed on the shipped module's logic loops page, its OR
// and ACDO blocks changed in their dialogs, saved with OK and commissioned by the program against the
// simulated VN36C, in process and over UDP through lonsim: the device's "Logic_Configuration4" is the
// project's bytes and an upload brings them back unchanged. A device that goes silent mid-run leaves
// the images as stored and marked.
#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"

namespace {

const QString kConfig = QStringLiteral("Logic_Configuration4");

class LogicLoopsEndToEnd : public PlantEndToEnd {
protected:
    void ExpectTheDeviceHoldsTheLoop()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        pluginkit::CDeviceAccess device(VN36C());
        const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(kConfig);
        ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read);
        EXPECT_EQ(read.bytes.toHex(), Project(kConfig).toHex());
        EXPECT_EQ(read.bytes.size(), 112);
    }
    void ExpectUploadBringsItBack()
    {
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kConfig});
    }
};

using LogicLoopsInProcess = plugintest::AtSite<LogicLoopsEndToEnd, plugintest::Site::InProcess>;
class LogicLoopsOverUdp : public plugintest::AtSite<LogicLoopsEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LogicLoopsInProcess, TheDeviceHoldsTheLoopAndAnUploadBringsItBack)
{
    ConfigureLogicLoop();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheLoop();
    ExpectUploadBringsItBack();
}

TEST_F(LogicLoopsInProcess, ADeviceThatGoesSilentMidRunLeavesTheLoopForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    ConfigureLogicLoop();
    const QString config = FV(kConfig);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    EXPECT_NE(Commission(), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kConfig), config);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheLoop();
}

TEST_F(LogicLoopsOverUdp, TheDeviceHoldsTheLoopAndAnUploadBringsItBack)
{
    ConfigureLogicLoop();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectTheDeviceHoldsTheLoop();
    ExpectUploadBringsItBack();
}

} // namespace
