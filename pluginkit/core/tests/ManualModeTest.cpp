// The manual-mode write and read against simulated devices: the byte through the NV's selector, the
// wait on the clock whether or not the device answered.
#include "KitFixture.h"
#include "ManualMode.h"

#include "CCommunication.h"
#include "Clock.h"
#include "SimulatedDevices.h"

namespace {

const char* const kSite = R"(
device VAV type=3 neuron=000000000005 domain=123456 subnet=1 node=5
  nv 24 nviManualMode 1 00
device MUTE type=3 neuron=000000000006 domain=123456 subnet=1 node=6
  fault no-answer
)";

class ManualModeTest : public kittest::KitProject {
protected:
    void SetUp() override
    {
        KitProject::SetUp();
        std::string error;
        ASSERT_TRUE(devices.Load(kSite, error)) << error;
        ASSERT_NE(CCommunication().OpenComm("", "", 0, 0x123456, 3), 0);
    }
    std::uint8_t DeviceByte()
    {
        return devices.Simulator().device("VAV")->nvByName("nviManualMode")->value.at(0);
    }
    platform::VirtualClock clock;
    SimulatedDevices devices;
};

TEST_F(ManualModeTest, TheByteGoesThroughTheSelectorAndTheDeviceIsGivenTime)
{
    pluginkit::CDeviceAccess device("000000000005", kittest::kType);
    const std::uint64_t start = clock.tickCount();
    EXPECT_TRUE(pluginkit::WriteManualMode(device, true, 2000));
    EXPECT_GE(clock.tickCount() - start, 2000u);
    EXPECT_EQ(DeviceByte(), 2);
    EXPECT_EQ(pluginkit::ReadManualMode(device), true);

    EXPECT_TRUE(pluginkit::WriteManualMode(device, false, 0));
    EXPECT_EQ(DeviceByte(), 0);
    EXPECT_EQ(pluginkit::ReadManualMode(device), false);
}

TEST_F(ManualModeTest, ASilentDeviceIsStillWaitedFor)
{
    pluginkit::CDeviceAccess device("000000000006", kittest::kType);
    const std::uint64_t start = clock.tickCount();
    EXPECT_FALSE(pluginkit::WriteManualMode(device, true, 1000));
    EXPECT_GE(clock.tickCount() - start, 1000u);
    EXPECT_EQ(pluginkit::ReadManualMode(device), std::nullopt);
}

// The mode form: the disabled mode too, each failing step told apart, and no wait unless sent.
TEST_F(ManualModeTest, TheModeFormTellsTheFailingStepAndWaitsOnlyAfterASentMode)
{
    const pluginkit::ManualModeForm disabled{pluginkit::ManualModeForm::Disabled, -1, "nviManualMode"};
    pluginkit::CDeviceAccess device("000000000005", kittest::kType);
    std::uint64_t start = clock.tickCount();
    EXPECT_EQ(pluginkit::WriteManualMode(device, disabled, 2000), pluginkit::ModeWrite::Sent);
    EXPECT_GE(clock.tickCount() - start, 2000u);
    EXPECT_EQ(DeviceByte(), 1);

    pluginkit::CDeviceAccess mute("000000000006", kittest::kType);
    start = clock.tickCount();
    EXPECT_EQ(pluginkit::WriteManualMode(mute, disabled, 2000), pluginkit::ModeWrite::NoSelector);
    EXPECT_LT(clock.tickCount() - start, 2000u);
    const pluginkit::ManualModeForm unknown{pluginkit::ManualModeForm::Manual, 4};
    EXPECT_EQ(unknown.NvName(), "nviManualMode_4");
    EXPECT_EQ(pluginkit::WriteManualMode(device, unknown, 0), pluginkit::ModeWrite::NoSelector);

    lonsim::Refusal refusal;
    refusal.code = lonsim::kNvUpdateCode;
    devices.Simulator().device("VAV")->faults.refusals.push_back(refusal);
    EXPECT_EQ(pluginkit::WriteManualMode(device, {pluginkit::ManualModeForm::Manual, -1, "nviManualMode"}, 0),
              pluginkit::ModeWrite::NotTaken);
    EXPECT_EQ(DeviceByte(), 1);
}

} // namespace
