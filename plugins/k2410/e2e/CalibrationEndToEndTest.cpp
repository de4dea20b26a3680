// The sensor calibration through the shipped module against the simulated thermostat, in process and
// over UDP through lonsim: the offset is stored in the project before it is written into the device,
// so a store the project refuses tells the device nothing and the two stay alike; Calibrate again once
// the project takes it, and both hold the offset.
#include "K2410Fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Heat pump, two auxiliary heat and two compressor stages, display offset code 0.
constexpr const char* kConfig = "8b9001000100100200";
constexpr int kConfigFile = 2;

class CalibrationEndToEnd : public K2410Test, public ::testing::WithParamInterface<plugintest::Site> {
protected:
    plugintest::Site SiteKind() const override { return GetParam(); }
    // 72 F in the room.
    QByteArray SiteText() const override
    {
        return QByteArray("device RTU-1 type=46 neuron=04A5C1000746 state=4 domain=123456 subnet=1 node=20\n"
                          "  nv 8 nvoData1 12 010308ae04fe7fff7fff0000\n"
                          "  file 2 9 ") +
               kConfig + "\n";
    }
    int StoredOffsetCode() { return pluginkit::CConfigImage::FV(Thermostat(), "nciConfig").Bits("tempDispOffSet"); }
    template <class T> static T* Find(QDialog& dialog, int id) { return dialog.findChild<T*>(QString::number(id)); }
};

TEST_P(CalibrationEndToEnd, ARefusedStoreTellsTheDeviceNothing)
{
    EditConfig([](pluginkit::CConfigImage& c) { c.SetHex(kConfig); });
    RefuseWrites("Controller_File_Variable_Data", "NEW.\"FileVarName\" = 'nciConfig'");
    ShowScreenThroughModule("K2410CSdll", "ShowCalibrationScreen", Thermostat(), 0, [&](QDialog& dialog) {
        auto* offset = Find<QLineEdit>(dialog, 2219);
        auto* calibrate = Find<QPushButton>(dialog, 2222);
        Find<QLineEdit>(dialog, 2218)->setText("74.0");
        messages().clear();
        calibrate->click();
        EXPECT_EQ(messages().texts(),
                  QStringList{"RTU-1: the display offset could not be stored (refused). Nothing of this OK was stored."});
        EXPECT_EQ(offset->text(), "0.0") << "the screen as it was";
        EXPECT_EQ(StoredOffsetCode(), 0);
        ExpectDeviceFileHoldsTheProject(Thermostat(), kConfigFile);

        AllowWrites();
        messages().clear();
        calibrate->click();
        EXPECT_EQ(offset->text(), "2.0") << "read back from the device";
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(StoredOffsetCode(), 2);
    ExpectDeviceFileHoldsTheProject(Thermostat(), kConfigFile);
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Links, CalibrationEndToEnd,
                         ::testing::Values(plugintest::Site::InProcess, plugintest::Site::Udp),
                         [](const auto& info) { return info.param == plugintest::Site::Udp ? "Udp" : "InProcess"; });

} // namespace
