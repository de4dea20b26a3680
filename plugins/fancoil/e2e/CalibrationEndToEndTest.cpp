// A fan-coil controller commissioned by the program, then calibrated through the shipped module's
// calibration screen (offscreen, driven) against the simulated device, in process and over UDP: the
// device's nciWallMod equals the project's, and the next commissioning has nothing to send for it; a
// device that goes silent while the screen is open leaves the offset marked for that commissioning; a
// project that refuses the offset leaves the device as it was.
#include "FamilyFixture.h"
#include "PluginExports.h"
#include "WireLog.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using fancoil::Model;

namespace {

// The FCU's sensor reads 21.00 °C (hardware code 4 in byte 1).
const char* const kSite = R"(
device FCU type=10 neuron=000000000010
  file 0 8
  nv 12 nvoSensor 12 000400000000000000000834 out
)";

class CalibrationEndToEnd : public fancoiltest::FamilyTest {
protected:
    void SetUp() override
    {
        site = SiteKind();
        siteText = kSite;
        FamilyTest::SetUp();
        Use(Model::Fcu);
        const ControllerData& r = context->Controller();
        ASSERT_TRUE(Db().UpdateControllerModelTypeInProjDbs(r.Network_ID, r.Subnet_ID, r.Controller_ID, 4));
    }
    virtual plugintest::Site SiteKind() const { return plugintest::Site::InProcess; }
    CController& Controller() { return *m_network->FindController(QStringLiteral("FCU_1")); }

    // The module's calibration screen: the reference typed, Calibrate, Close.
    void Calibrate(const char* reference)
    {
        bool shown = false;
        ShowScreenThroughModule("Fancoil", pluginexports::ShowCalibrationScreen, Record(QStringLiteral("FCU_1")), 1,
                                [&](QDialog& d) {
                                    shown = true;
                                    d.findChild<QLineEdit*>("1079")->setText(QLatin1String(reference));
                                    d.findChild<QPushButton*>("1074")->click();
                                    d.findChild<QPushButton*>("8")->click();
                                    return d.result();
                                });
        EXPECT_TRUE(shown);
    }
    std::int16_t ProjectOffset() { return StoredImage("nciWallMod").SignedWord("si_space_temp_zero_cal"); }
    // The project refuses the offset: the screen says so once and the device is not told it.
    void ExpectARefusedOffsetReachesNoDevice()
    {
        ASSERT_EQ(Controller().Commission(1, 0), 1) << messages().texts().join("; ").toStdString();
        messages().clear();
        RefuseWrites("Config_NV", "NEW.\"NVName\" = 'nciWallMod'");
        Calibrate("21.50");
        AllowWrites();
        ASSERT_EQ(messages().count(), 1) << messages().texts().join("; ").toStdString();
        EXPECT_TRUE(messages().lastText().startsWith("FCU_1: ")) << messages().lastText().toStdString();
        EXPECT_EQ(ProjectOffset(), 0);
        ExpectDeviceHoldsTheProject(Record("FCU_1"));
    }
};

TEST_F(CalibrationEndToEnd, TheDeviceHoldsTheCalibratedImageAndTheNextRunSendsNothingForIt)
{
    ASSERT_EQ(Controller().Commission(1, 0), 1) << messages().texts().join("; ").toStdString();
    lonsim::Device& device = *Devices().device("FCU");
    device.log.clear();

    Calibrate("21.50");
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    EXPECT_EQ(ProjectOffset(), 50);
    ExpectDeviceHoldsTheProject(Record("FCU_1"));
    EXPECT_TRUE(plugintest::WireWords(device).contains("update nciWallMod"));

    device.log.clear();
    ASSERT_EQ(Controller().Commission(0, 0), 1);
    EXPECT_FALSE(plugintest::WireWords(device).contains("update nciWallMod"));
}

TEST_F(CalibrationEndToEnd, ADeviceSilentWhileTheScreenIsOpenGetsTheOffsetAtTheNextRun)
{
    ASSERT_EQ(Controller().Commission(1, 0), 1) << messages().texts().join("; ").toStdString();
    lonsim::Device& device = *Devices().device("FCU");
    const lonproto::Bytes before = device.nvByName("nciWallMod")->value;
    // The opening's three fetches are answered, nothing after them.
    device.faults.silentFrom = int(device.log.size()) + 4;
    Calibrate("21.50");
    EXPECT_TRUE(messages().contains("Failed in Fetch NV Selector")) << messages().texts().join("; ").toStdString();
    EXPECT_EQ(ProjectOffset(), 50);
    EXPECT_EQ(device.nvByName("nciWallMod")->value, before);

    device.faults.silentFrom = 0;
    messages().clear();
    ASSERT_EQ(Controller().Commission(0, 0), 1) << messages().texts().join("; ").toStdString();
    ExpectDeviceHoldsTheProject(Record("FCU_1"));
}

TEST_F(CalibrationEndToEnd, ARefusedOffsetReachesNoDevice)
{
    ExpectARefusedOffsetReachesNoDevice();
}

using CalibrationOverUdp = plugintest::AtSite<CalibrationEndToEnd, plugintest::Site::Udp>;

TEST_F(CalibrationOverUdp, TheDeviceHoldsTheCalibratedImage)
{
    ASSERT_EQ(Controller().Commission(1, 0), 1) << messages().texts().join("; ").toStdString();
    Calibrate("20.75");
    EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
    EXPECT_EQ(ProjectOffset(), -25);
    ExpectDeviceHoldsTheProject(Record("FCU_1"));
}

TEST_F(CalibrationOverUdp, ARefusedOffsetReachesNoDevice)
{
    ExpectARefusedOffsetReachesNoDevice();
}

} // namespace
