// The model check before commissioning against a simulated K2410 on the virtual clock.
#include "K2410Fixture.h"
#include "PreCommission.h"

namespace {

// Fixture with simulated devices inside the test process. DeviceModel() sets the model a device
// reports, in byte 1 of its "nvoData1", and PreCommission() compares it with the model of the
// project.
class PreCommissionCheck : public K2410Test {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    void DeviceModel(std::uint8_t model) { Devices().device(kName)->nvByName("nvoData1")->value.at(1) = model; }
};

const char* kMismatch = "Mismatch in Model Type.Please select model type as %1 and try commissioning again";

TEST_F(PreCommissionCheck, TheDevicesModelAgainstTheProjects)
{
    // The message names the model that the project does not have: project 3 gives the H1017 even
    // when the device reports 9, so the name does not come from the device's value.
    const struct {
        int project;
        std::uint8_t device;
        int result;
        const char* named; // null: no message
    } cases[] = {
        {3, 3, 1, nullptr},
        {4, 4, 1, nullptr},
        {3, 4, 0, "K2410H1017"},
        {4, 3, 0, "K2410H1009"},
        {3, 9, 0, "K2410H1017"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.project << " against " << int(c.device));
        messages().clear();
        SetModel(c.project);
        DeviceModel(c.device);
        Begin();
        // The check must leave the context's help file as it found it, with or without a message.
        const QString help = context().m_strHelpFile;
        EXPECT_EQ(k2410::PreCommission(context().m_CurrentController), c.result);
        EXPECT_EQ(messages().texts(),
                  c.named ? QStringList{QString::fromLatin1(kMismatch).arg(QLatin1String(c.named))} : QStringList{});
        EXPECT_EQ(context().m_strHelpFile, help);
    }
}

TEST_F(PreCommissionCheck, ASilentDeviceStopsWithoutAWord)
{
    lonsim::Device* device = Devices().device(kName);
    // The device goes silent from the next entry of its log, so what it answered during the set-up
    // stays valid.
    device->faults.silentFrom = int(device->log.size()) + 1;
    // The result is 0 as for a mismatch, but without a message.
    EXPECT_EQ(k2410::PreCommission(context().m_CurrentController), 0);
    EXPECT_EQ(messages().count(), 0);
}

} // namespace
