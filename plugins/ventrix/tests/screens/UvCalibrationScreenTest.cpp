// The unit ventilator's sensor calibration screen against the simulated device on the virtual clock:
// the order on the wire at opening and on Calibrate, the offset in the project's nciConfig and the
// device's memory file, an unread firmware, and a device that goes silent while the screen is open.
#include "CSensorCalibrationDlg.h"
#include "Screenshot.h"
#include "UvDeviceScreens.h"
#include "VentrixFixture.h"
#include "WireLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using pluginkit::CSensorCalibrationDlg;

namespace {

class UvCalibrationScreen : public VentrixTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The device of the fixture, configured, its memory file zero but for an offset of 0.50 °F in its
    // nciConfig (which starts at byte 19 of the file; RmTempCal at its byte 11).
    void SetUp() override
    {
        PluginTest::SetUp();
        QByteArray file(103, '\0');
        file[31] = 0x40;
        const QByteArray site = "device UV_001 type=19 neuron=04A5C1000713 state=4\n  nv 5 nroPgmVer 7 0000000001000a\n"
                                "  memfile 0 103 " + file.toHex() + "\n";
        ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, site));
        m_uv = Add(QLatin1String(kName), ctype::UnitVent, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_uv, nullptr);
        Begin();
        // A space temperature of 72.00 °F.
        Device().nvByName("nvoIO")->value = {0x24, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
        Device().log.clear();
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    QString DeviceConfig()
    {
        const lonproto::Bytes file = Device().memoryFile(0);
        return QString::fromStdString(lonproto::hex(file.data() + 19, 21)).toLower();
    }
    QStringList Wire()
    {
        QStringList words = plugintest::WireWords(Device());
        Device().log.clear();
        return words;
    }
    void Run(int units, const std::function<void(QDialog&)>& steps)
    {
        Begin(units);
        Drive([&](QDialog& d) {
            steps(d);
            return 1;
        });
        ventrix::RunCalibrationScreen(context());
    }
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = w.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        return w.findChild<QLabel*>(QString::number(id))->text();
    }
    static void Type(QWidget& w, const char* text)
    {
        w.findChild<QLineEdit*>(QString::number(CSensorCalibrationDlg::IDC_EDIT_VALUE))->setText(QLatin1String(text));
    }
    static void Press(QWidget& w, int id) { w.findChild<QPushButton*>(QString::number(id))->click(); }
    QStringList ChangedFVs()
    {
        const ControllerData r = Record(kName);
        QStringList names, values;
        Db().GetChangedConfigFVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, values);
        return names;
    }
    std::int16_t ProjectOffset()
    {
        return pluginkit::CConfigImage::FV(Record(kName), QStringLiteral("nciConfig")).SignedWord("RmTempCal");
    }
};

const QStringList kRefresh = {"fetch nvoIO", "fetch nroFileDirectory", "read memory"};

TEST_F(UvCalibrationScreen, OpeningAndCalibrateOnTheWire)
{
    Run(0, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Sensor Calibration Screen for UV_001");
        EXPECT_EQ(Wire(), QStringList({"fetch nroPgmVer"}) + kRefresh);
        EXPECT_EQ(Text(d, 1077), "72.00");
        EXPECT_EQ(Text(d, 1078), "0.50");
        EXPECT_EQ(QStringList({Text(d, 1203), Text(d, 1206), Text(d, 1207)}), QStringList({"Deg F", "Deg F", "DDF"}));
        EXPECT_EQ(d.findChild<QComboBox*>("1005")->count(), 1);
        testsupport::screenshot(&d, QStringLiteral("ventrix-sensor-calibration"));

        Type(d, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        // Nothing read before the write; the whole project image goes to the device's memory.
        EXPECT_EQ(Wire(), QStringList({"fetch nroFileDirectory", "read memory", "write memory"}) + kRefresh);
        EXPECT_EQ(ProjectOffset(), 192);
        EXPECT_EQ(DeviceConfig(), FV("nciConfig"));
        EXPECT_FALSE(ChangedFVs().contains("nciConfig")) << "the device holds the project's image";
        EXPECT_EQ(Text(d, 1078), "1.50") << "read back from the device";

        Press(d, CSensorCalibrationDlg::IDC_REFRESH);
        EXPECT_EQ(Wire(), kRefresh);
        Press(d, CSensorCalibrationDlg::IDC_HELP);
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls().first().endsWith("/Lumetra.hlp|UV Calibration")) << HelpCalls().first().toStdString();
}

TEST_F(UvCalibrationScreen, AnUnreadFirmwareListsNothingButTheSpaceSensorCanBeCalibrated)
{
    Device().faults.refusals.push_back({0x73, 1, std::uint16_t(5)}); // the fetch of nroPgmVer
    Run(1, [&](QDialog& d) {
        EXPECT_EQ(d.findChild<QComboBox*>("1005")->count(), 0);
        EXPECT_EQ(Text(d, 1203), "Deg C");
        EXPECT_EQ(Text(d, 1207), "DDC");
        EXPECT_EQ(Text(d, 1077), "22.23");
        Type(d, "22.50");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
    });
    EXPECT_EQ(messages().texts(),
              QStringList({"Failed to read ProgramVersion from Controller", "Failed to read device version."}));
    // 22.50 - 22.23 + 0.28 = 0.55 °C: 128 x 0.55 / 0.5556 toward zero.
    EXPECT_EQ(ProjectOffset(), 126);
    EXPECT_EQ(DeviceConfig(), FV("nciConfig"));
}

TEST_F(UvCalibrationScreen, ADeviceThatGoesSilentWhileOpen)
{
    const QString before = DeviceConfig();
    Run(0, [&](QDialog& d) {
        Device().faults.noAnswer = true;
        Type(d, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        // The project holds the new offset, the failed write is told, the refresh shows nothing stale.
        EXPECT_EQ(ProjectOffset(), 192);
        EXPECT_EQ(messages().texts(), QStringList({"Unable to write nciConfig", "Failed in Fetch NV Selector"}));
        EXPECT_EQ(Text(d, 1077), "Invalid");
        EXPECT_EQ(Text(d, 1078), "0.00");
    });
    EXPECT_EQ(DeviceConfig(), before);
    EXPECT_TRUE(ChangedFVs().contains("nciConfig")) << "marked for the next commissioning";
}

} // namespace
