// A UnitVent commissioned by the program, then calibrated through the shipped module's calibration
// screen (offscreen, driven) against the simulated device: the device's memory file holds the
// project's nciConfig, and the next commissioning writes nothing to it; a project that refuses the
// offset leaves the device as it was (in process and over UDP).
#include "PluginExports.h"
#include "VentrixFixture.h"
#include "WireLog.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

class UvCalibrationEndToEnd : public VentrixTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The project refuses the offset: the screen says so once and the device is not told it.
    void ExpectARefusedOffsetReachesNoDevice()
    {
        ASSERT_EQ(m_uv->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        const QString before = FV("nciConfig");
        // 72.00 °F: the offset of 73.00 lies in the range.
        if (SiteKind() == plugintest::Site::InProcess)
            Device().nvByName("nvoIO")->value = {0x24, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
        else
            ASSERT_TRUE(LonsimSetOutput(kName, "nvoIO", "24000000000000000000"));
        messages().clear();
        RefuseWrites("Controller_File_Variable_Data", "1");
        Calibrate("73.00");
        AllowWrites();
        const QStringList told = messages().texts();
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told.front().startsWith(QLatin1String(kName) + ": ")) << told.front().toStdString();
        EXPECT_EQ(FV("nciConfig"), before);
        ExpectDeviceFileHoldsTheProject(Record(kName), 0);
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    QString DeviceConfig()
    {
        const lonproto::Bytes file = Device().memoryFile(0);
        return QString::fromStdString(lonproto::hex(file.data() + 19, 21)).toLower();
    }
    void Calibrate(const char* reference)
    {
        ShowScreenThroughModule("Ventrix", pluginexports::ShowCalibrationScreen, Record(kName), 0, [&](QDialog& d) {
            d.findChild<QLineEdit*>("1079")->setText(QLatin1String(reference));
            d.findChild<QPushButton*>("1074")->click();
            d.findChild<QPushButton*>("8")->click();
            return d.result();
        });
    }
};

TEST_F(UvCalibrationEndToEnd, TheDeviceHoldsTheCalibratedFileAndTheNextRunWritesNothing)
{
    ASSERT_EQ(m_uv->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 0);
    Device().nvByName("nvoIO")->value = {0x24, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}; // 72.00 °F
    messages().clear();

    Calibrate("73.00");
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(pluginkit::CConfigImage::FV(Record(kName), QStringLiteral("nciConfig")).SignedWord("RmTempCal"),
              std::int16_t(128 + pluginkit::CConfigImage::FromHex(19, pluginkit::ImageKind::FV, "nciConfig",
                                                                   "ad00005a5a5a0a0603000000000000000000000000")
                                     .SignedWord("RmTempCal")));
    EXPECT_EQ(DeviceConfig(), FV("nciConfig"));

    Device().log.clear();
    ASSERT_EQ(m_uv->Commission(0, 0), 1) << messages().texts().join('\n').toStdString();
    EXPECT_FALSE(plugintest::WireWords(Device()).contains("write memory"));
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 0);
}

TEST_F(UvCalibrationEndToEnd, ARefusedOffsetReachesNoDevice)
{
    ExpectARefusedOffsetReachesNoDevice();
}

using UvCalibrationOverUdp = plugintest::AtSite<UvCalibrationEndToEnd, plugintest::Site::Udp>;

TEST_F(UvCalibrationOverUdp, ARefusedOffsetReachesNoDevice)
{
    ExpectARefusedOffsetReachesNoDevice();
}

} // namespace
