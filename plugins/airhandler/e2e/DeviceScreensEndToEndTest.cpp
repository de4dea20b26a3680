// A DEZAD commissioned by the program, then calibrated and tested through the shipped module's
// screens (offscreen, driven) against the simulated device, in process and over UDP through lonsim:
// the node holds the project's nciConfig after a calibration and the manual values after a Set; a
// node that goes silent leaves the project's new offset marked for the next commissioning; a project
// that refuses the offset leaves the node as it was.
#include "AirhandlerFixture.h"
#include "CDeviceAccess.h"
#include "PluginExports.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

class DeviceScreensEndToEnd : public AirhandlerTest {
protected:
    // A P2630C commissioned before, at firmware 2.1.103, reading 72.00 °F in its space and a
    // discharge of 55.00 °F.
    QByteArray SiteText() const override
    {
        return QByteArray("device AHU_001 type=1 neuron=04A5C1000811 domain=123456 subnet=1 node=20\n"
                          "  nv 52 nvoIO 28 01002400") +
               QByteArray(46, '0') + "03\n  nv 5 nroPgmVer 6 000000020167\n  nv 26 nvoData2 10 00000000002400" +
               "1b800000\n";
    }
    void Configure()
    {
        SetModel(3);
        // HeatCool1, Fan, Cool1 and Free2 on 1 to 4, the rest unused; AI 1 a return sensor.
        ASSERT_TRUE(StoreNV("nciIoSelect", "130a011affffffff" "ffffffff" "04ffffff" "01" "00"));
    }
    void Show(const char* name, const std::function<void(QDialog&)>& steps)
    {
        ShowScreenThroughModule("Airhandler", name, Record(kName), 0, [&](QDialog& d) {
            steps(d);
            return d.result();
        });
    }
    void Calibrate(const char* reference)
    {
        Show(pluginexports::ShowCalibrationScreen, [&](QDialog& d) {
            d.findChild<QLineEdit*>("1079")->setText(QLatin1String(reference));
            d.findChild<QPushButton*>("1074")->click();
            d.findChild<QPushButton*>("8")->click();
        });
    }
    // Stage 1 on in cooling with the fan, then back to automatic on closing.
    void TestOutputs()
    {
        messages().answer(platform::IDYES);
        Show(pluginexports::ShowTestScreen, [&](QDialog& d) {
            auto choose = [&](const char* id, const char* text) {
                auto* combo = d.findChild<QComboBox*>(id);
                combo->setCurrentIndex(combo->findText(QLatin1String(text)));
                emit combo->activated(combo->currentIndex());
            };
            choose("1006", "Cool");
            choose("1008", "ON");
            choose("1005", "ON");
            d.findChild<QPushButton*>("1000")->click();
            const std::optional<QByteArray> held = pluginkit::CDeviceAccess(Ahu()).FetchNV(23);
            ASSERT_TRUE(held);
            heldManualValues = QString::fromLatin1(held->toHex());
            heldMode = pluginkit::CDeviceAccess(Ahu()).FetchNV(24).value_or(QByteArray("?")).toHex();
            d.findChild<QPushButton*>("2")->click();
        });
    }
    QString DeviceHex(const char* nv)
    {
        const std::optional<pluginkit::CConfigImage> held = pluginkit::CDeviceAccess(Ahu()).FetchImage(nv);
        return held ? held->Hex() : QStringLiteral("<silent>");
    }
    std::int16_t SpaceOffset()
    {
        return pluginkit::CConfigImage::NV(Ahu(), QStringLiteral("nciConfig")).SignedWord("SpaceTempZeroCal");
    }
    QStringList ChangedNVs()
    {
        const ControllerData r = Ahu();
        QStringList names, values;
        Db().GetChangedConfigNVs(r.Network_ID, r.Subnet_ID, r.Controller_ID, names, values);
        return names;
    }
    void CommissionCalibrateAndTest()
    {
        Configure();
        ASSERT_EQ(m_ahu->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        ExpectDeviceHoldsTheProject(Ahu());
        messages().clear();

        Calibrate("73.00");
        EXPECT_EQ(SpaceOffset(), 128);
        EXPECT_EQ(DeviceHex("nciConfig"), NV("nciConfig")) << "the node holds the calibrated image";

        TestOutputs();
        EXPECT_EQ(heldManualValues, "0100000101") << "NormalOp, cooling stage 1, the fan";
        EXPECT_EQ(heldMode, "02");
        EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
        EXPECT_EQ(pluginkit::CDeviceAccess(Ahu()).FetchNV(24).value_or(QByteArray("?")).toHex(), "00");
    }

    // The project refuses the offset: the screen says so once and the node is not told it.
    void ExpectARefusedOffsetReachesNoNode()
    {
        Configure();
        ASSERT_EQ(m_ahu->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
        messages().clear();
        RefuseWrites("Config_NV", "NEW.\"NVName\" = 'nciConfig'");
        Calibrate("73.00");
        AllowWrites();
        ASSERT_EQ(messages().count(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_TRUE(messages().lastText().startsWith(QLatin1String(kName) + ": "))
            << messages().lastText().toStdString();
        EXPECT_EQ(SpaceOffset(), 0);
        ExpectDeviceHoldsTheProject(Ahu());
    }

    QString heldManualValues, heldMode;
};

using ScreensInProcess = plugintest::AtSite<DeviceScreensEndToEnd, plugintest::Site::InProcess>;
using ScreensOverUdp = plugintest::AtSite<DeviceScreensEndToEnd, plugintest::Site::Udp>;

TEST_F(ScreensInProcess, TheNodeHoldsTheCalibrationAndTheManualValues)
{
    CommissionCalibrateAndTest();
}

TEST_F(ScreensOverUdp, TheNodeHoldsTheCalibrationAndTheManualValues)
{
    CommissionCalibrateAndTest();
}

TEST_F(ScreensInProcess, ARefusedOffsetReachesNoNode)
{
    ExpectARefusedOffsetReachesNoNode();
}

TEST_F(ScreensOverUdp, ARefusedOffsetReachesNoNode)
{
    ExpectARefusedOffsetReachesNoNode();
}

TEST_F(ScreensInProcess, ANodeThatGoesSilentKeepsTheNewOffsetForTheNextCommissioning)
{
    Configure();
    ASSERT_EQ(m_ahu->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    const QString before = NV("nciConfig");
    EXPECT_FALSE(ChangedNVs().contains("nciConfig"));
    messages().clear();
    Show(pluginexports::ShowCalibrationScreen, [&](QDialog& d) {
        Devices().device(kName)->faults.noAnswer = true;
        d.findChild<QLineEdit*>("1079")->setText(QStringLiteral("73.00"));
        d.findChild<QPushButton*>("1074")->click();
        d.findChild<QPushButton*>("8")->click();
    });
    EXPECT_EQ(messages().texts().first(), "Failed in Fetch NV Selector");
    EXPECT_EQ(SpaceOffset(), 128);
    EXPECT_EQ(QString::fromStdString(lonproto::hex(Devices().device(kName)->nvByName("nciConfig")->value)).toLower(),
              before);
    EXPECT_TRUE(ChangedNVs().contains("nciConfig")) << "marked for the next commissioning";

    Devices().device(kName)->faults.noAnswer = false;
    messages().clear();
    ASSERT_EQ(m_ahu->Commission(0, 0), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Ahu());
}

} // namespace
