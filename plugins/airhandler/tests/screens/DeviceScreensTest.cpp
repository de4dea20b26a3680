// The calibration and test screens against the simulated device in process on the virtual clock:
// the order on the wire, what they show and store, and a device that goes silent while they are open.
#include "AhDeviceScreens.h"
#include "AirhandlerFixture.h"
#include "CAhTestDlg.h"
#include "CConfigImage.h"
#include "CSensorCalibrationDlg.h"
#include "Clock.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QDateTime>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using airhandler::CAhTestDlg;
using pluginkit::CSensorCalibrationDlg;

namespace {

class DeviceScreen : public AirhandlerTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // A P2630C at firmware 2.1.103.
    QByteArray SiteText() const override { return Site(1, 3, true) + "  nv 5 nroPgmVer 6 000000020167\n"; }
    void SetUp() override
    {
        AirhandlerTest::SetUp();
        SetModel(3);
        Device().log.clear();
    }

    lonsim::Device& Device() { return *Devices().device(kName); }
    lonproto::Bytes& Held(const char* nv) { return Device().nvByName(nv)->value; }
    QString HeldHex(const char* nv) { return QString::fromStdString(lonproto::hex(Held(nv))).toLower(); }
    void Word(const char* nv, int at, int value)
    {
        Held(nv)[size_t(at)] = std::uint8_t(value >> 8);
        Held(nv)[size_t(at + 1)] = std::uint8_t(value);
    }
    QStringList Wire()
    {
        QStringList words = plugintest::WireWords(Device());
        Device().log.clear();
        return words;
    }
    template <typename Dialog>
    void Run(int units, void (*run)(airhandler::CAhContext&), const std::function<void(Dialog&)>& steps)
    {
        Begin(units);
        Drive([&](QDialog& d) {
            steps(static_cast<Dialog&>(d));
            return 1;
        });
        run(context());
    }
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = w.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        if (auto* combo = w.findChild<QComboBox*>(QString::number(id)))
            return combo->currentText();
        return w.findChild<QLabel*>(QString::number(id))->text();
    }
    static void Type(QWidget& w, int id, const char* text)
    {
        w.findChild<QLineEdit*>(QString::number(id))->setText(QLatin1String(text));
    }
    static void Press(QWidget& w, int id) { w.findChild<QPushButton*>(QString::number(id))->click(); }
    static bool Enabled(QWidget& w, int id) { return w.findChild<QWidget*>(QString::number(id))->isEnabled(); }
    static void Choose(QWidget& w, int id, const char* text)
    {
        auto* combo = w.findChild<QComboBox*>(QString::number(id));
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        emit combo->activated(combo->currentIndex());
    }
    std::int16_t ProjectWord(const char* nv, const char* field)
    {
        return pluginkit::CConfigImage::NV(Ahu(), QLatin1String(nv)).SignedWord(QLatin1String(field));
    }
};

class CalibrationScreen : public DeviceScreen {
protected:
    void SetUp() override
    {
        DeviceScreen::SetUp();
        // AI1 a return sensor (20K NTC), AI2 unused, AI3 a return humidity sensor.
        ASSERT_TRUE(StoreNV("nciIoSelect", "190a02010605ffffffffffff04ff00ff0100"));
        Word("nvoIO", 2, 72 * 128); // space 72.00 °F
        Word("nvoIO", 6, 65 * 128); // return 65.00 °F
        Word("nciConfig", 13, 64);  // the node's space offset 0.50 °F
        Device().log.clear();
    }
    void Run(int units, const std::function<void(CSensorCalibrationDlg&)>& steps)
    {
        DeviceScreen::Run<CSensorCalibrationDlg>(units, &airhandler::RunCalibrationScreen, steps);
    }
};

const QStringList kCalibrationRefresh = {"fetch nvoIO", "fetch nciConfig"};

TEST_F(CalibrationScreen, OpeningAndCalibrateOnTheWire)
{
    Run(0, [&](CSensorCalibrationDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Sensor Calibration Screen for AHU_001");
        EXPECT_EQ(Wire(), QStringList{"fetch nroPgmVer"} + kCalibrationRefresh);
        auto* list = d.findChild<QComboBox*>("1005");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(QStringList({list->itemText(0), list->itemText(1), list->itemText(2)}),
                  QStringList({"Wall Module", "RtnTemp20KNTC", "RtnHumidityS4420C"}));
        EXPECT_EQ(Text(d, 1077), "72.00");
        EXPECT_EQ(Text(d, 1078), "0.50");
        EXPECT_EQ(QStringList({Text(d, 1203), Text(d, 1206), Text(d, 1207)}), QStringList({"Deg F", "Deg F", "DDF"}));
        testsupport::screenshot(&d, QStringLiteral("airhandler-sensor-calibration"));

        Type(d, CSensorCalibrationDlg::IDC_EDIT_VALUE, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        // Nothing read before the write; the whole project image goes to the node.
        EXPECT_EQ(Wire(), QStringList({"selector nciConfig", "update nciConfig"}) + kCalibrationRefresh);
        EXPECT_EQ(ProjectWord("nciConfig", "SpaceTempZeroCal"), 192);
        EXPECT_EQ(HeldHex("nciConfig"), NV("nciConfig")) << "the node holds the project's image";
        EXPECT_EQ(Text(d, 1078), "1.50") << "read back from the node";

        Choose(d, 1005, "RtnTemp20KNTC");
        EXPECT_EQ(Wire(), kCalibrationRefresh);
        EXPECT_EQ(Text(d, 1077), "65.00");
        EXPECT_EQ(Text(d, 1078), "0.00");
        Press(d, CSensorCalibrationDlg::IDC_HELP);
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls().first().endsWith("|DEZAD Calibration")) << HelpCalls().first().toStdString();
}

TEST_F(CalibrationScreen, MetricReadingsAndTheOffsetQuestion)
{
    Word("nvoIO", 2, 9600); // 75 °F
    Run(1, [&](CSensorCalibrationDlg& d) {
        EXPECT_EQ(Text(d, 1077), "23.89");
        EXPECT_EQ(Text(d, 1207), "DDC");
        messages().answer(platform::IDNO);
        Type(d, CSensorCalibrationDlg::IDC_EDIT_VALUE, "30.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        EXPECT_EQ(Text(d, 1078), "0.28") << "the offset before the question";
    });
    EXPECT_EQ(messages().texts(), QStringList{"OffSet Value(6.39) should be within -2.78 and 2.78 Range. Do you want "
                                              "to continue the Calibration?"});
    EXPECT_EQ(ProjectWord("nciConfig", "SpaceTempZeroCal"), 0) << "nothing stored after No";
}

TEST_F(CalibrationScreen, AnUnreadFirmwareOpensAnEmptyList)
{
    Device().faults.refusals.push_back({0x73, 1, std::uint16_t(5)}); // the fetch of nroPgmVer
    Run(0, [&](CSensorCalibrationDlg& d) {
        EXPECT_EQ(d.findChild<QComboBox*>("1005")->count(), 0);
        EXPECT_EQ(Wire(), QStringList{"fetch nroPgmVer"}) << "no sensor is read";
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        EXPECT_EQ(Wire(), QStringList());
    });
    EXPECT_EQ(messages().texts(), QStringList{"Failed to read ProgramVersion from Controller"});
}

TEST_F(CalibrationScreen, ANodeThatGoesSilentWhileOpen)
{
    const QString before = HeldHex("nciConfig");
    Run(0, [&](CSensorCalibrationDlg& d) {
        Device().faults.noAnswer = true;
        Type(d, CSensorCalibrationDlg::IDC_EDIT_VALUE, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        // The project holds the new offset, each failure is told, the screen keeps what it showed.
        EXPECT_EQ(ProjectWord("nciConfig", "SpaceTempZeroCal"), 192);
        EXPECT_EQ(messages().texts(),
                  QStringList({"Failed in Fetch NV Selector", "Failed in Fetch NV Selector", "Failed in Fetch NV"}));
        EXPECT_EQ(Text(d, 1077), "72.00");
        EXPECT_EQ(Text(d, 1078), "1.50");
    });
    EXPECT_EQ(HeldHex("nciConfig"), before);
}

class TestScreen : public DeviceScreen {
protected:
    void SetUp() override
    {
        DeviceScreen::SetUp();
        // Heat pump: HeatCool1, HeatCool2, Heat1, Fan, Free2 on 1 to 5, HeatAO and EconAO on 6 and 7.
        ASSERT_TRUE(StoreNV("nciIoSelect", "1314050a1a1e1dff" "ffffffff" "ffffffff" "01" "01"));
        Word("nvoData2", 5, 72 * 128);
        Word("nvoData2", 7, 55 * 128);
        Held("nvoData1")[1] = 3;
        Held("nviManValue") = {1, 40, 0, 0x01, 0};
        Device().log.clear();
    }
    void Run(int units, const std::function<void(CAhTestDlg&)>& steps)
    {
        DeviceScreen::Run<CAhTestDlg>(units, &airhandler::RunTestScreen, steps);
    }
};

const QStringList kTestRefresh = {"fetch nviManValue", "fetch nvoData1", "fetch nvoData2"};

TEST_F(TestScreen, OpeningShowsWhatTheWiringCarriesAndTheReadings)
{
    Run(0, [&](CAhTestDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Test Screen of AHU_001");
        EXPECT_EQ(Wire(), kTestRefresh + QStringList{"fetch nviManualMode"});
        auto* mode = d.findChild<QComboBox*>("1006");
        ASSERT_EQ(mode->count(), 2);
        EXPECT_EQ(mode->currentText(), "Heat");
        // Heat on a heat pump: stages 1 and 2 from HeatCool1/2, auxiliary heat 1 from Heat1, HeatAO the position.
        for (int id : {CAhTestDlg::IDC_STAGE1, CAhTestDlg::IDC_STAGE2, CAhTestDlg::IDC_AUX_HEAT1,
                       CAhTestDlg::IDC_POSITION, CAhTestDlg::IDC_ECON_POSITION, CAhTestDlg::IDC_FREE2})
            EXPECT_TRUE(Enabled(d, id)) << id;
        for (int id : {CAhTestDlg::IDC_STAGE3, CAhTestDlg::IDC_AUX_HEAT2, CAhTestDlg::IDC_AUX_ECON,
                       CAhTestDlg::IDC_OCCUPANCY, CAhTestDlg::IDC_FREE1})
            EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_EQ(Text(d, 1013), "40");
        EXPECT_EQ(Text(d, 1008), "ON");
        EXPECT_EQ(Text(d, 1007), "OFF");
        EXPECT_EQ(Text(d, 1015), "ST_HIGH");
        EXPECT_EQ(Text(d, 1002), "72.00");
        EXPECT_EQ(Text(d, 1016), "Deg F");
        EXPECT_EQ(Text(d, 1004), "55.00");
        testsupport::screenshot(&d, QStringLiteral("airhandler-test-screen"));

        Choose(d, 1006, "Cool");
        EXPECT_EQ(Wire(), kTestRefresh) << "a new mode reads the values again";
        EXPECT_TRUE(Enabled(d, CAhTestDlg::IDC_STAGE1));
        EXPECT_FALSE(Enabled(d, CAhTestDlg::IDC_AUX_HEAT1));
        EXPECT_FALSE(Enabled(d, CAhTestDlg::IDC_POSITION));

        Word("nvoData2", 5, 200 * 128); // beyond the catalogue's 150 °F
        Press(d, CAhTestDlg::IDC_REFRESH);
        EXPECT_EQ(Text(d, 1002), "Invalid");
        EXPECT_EQ(Text(d, 1016), "");
        Press(d, CAhTestDlg::IDC_HELP);
    });
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls().first().endsWith("|DEZAD Diagnostics")) << HelpCalls().first().toStdString();
}

TEST_F(TestScreen, TwoSetsSwitchManualModeOnceAndNoOnCloseLeavesIt)
{
    Run(0, [&](CAhTestDlg& d) {
        Wire();
        Held("nviManValue") = {0, 0, 0, 0xFF, 0xFF}; // nothing of it goes back
        Type(d, CAhTestDlg::IDC_POSITION, "75");
        Choose(d, CAhTestDlg::IDC_STAGE2, "ON");
        const QDateTime start = platform::clock().now();
        Press(d, CAhTestDlg::IDC_SET);
        Press(d, CAhTestDlg::IDC_SET);
        EXPECT_EQ(start.msecsTo(platform::clock().now()), 2000) << "one wait for the mode";
        EXPECT_EQ(Wire(), QStringList({"selector nviManualMode", "update nviManualMode", "selector nviManValue",
                                       "update nviManValue", "selector nviManValue", "update nviManValue"}));
        EXPECT_EQ(Held("nviManualMode")[0], 2);
        // NormalOp, 75 %, the economizer at 0 as read, stages 1 and 2, heat mode.
        EXPECT_EQ(HeldHex("nviManValue"), "014b000320");
        messages().answer(platform::IDNO);
        Press(d, CAhTestDlg::IDC_CLOSE);
    });
    EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
    EXPECT_EQ(Held("nviManualMode")[0], 2);
    EXPECT_EQ(Wire(), QStringList());
}

TEST_F(TestScreen, ANodeInManualModeAsksOnCloseAndYesPutsItBack)
{
    Held("nviManualMode") = {2};
    messages().answer(platform::IDYES);
    Run(0, [&](CAhTestDlg& d) {
        Wire();
        Press(d, CAhTestDlg::IDC_CLOSE);
    });
    EXPECT_EQ(Wire(), QStringList({"selector nviManualMode", "update nviManualMode"}));
    EXPECT_EQ(Held("nviManualMode")[0], 0);
}

TEST_F(TestScreen, ASilentNodeIsToldAndSendsNothing)
{
    Device().faults.noAnswer = true;
    Run(0, [&](CAhTestDlg& d) {
        EXPECT_EQ(Text(d, 1002), "") << "nothing more read after nviManValue failed";
        EXPECT_EQ(Text(d, 1015), "OFF");
        Press(d, CAhTestDlg::IDC_SET);
        messages().answer(platform::IDNO);
        Press(d, CAhTestDlg::IDC_CLOSE);
    });
    // The manual-mode write is not examined: the screen takes the node as in manual mode.
    EXPECT_EQ(messages().texts(),
              QStringList({"Failed to Fetch NV Data", "Unable to Fetch Manual mode status",
                           "Failed in Fetch NV Selector", "Controller is in Manual Mode. Do you want to put to AutoMode ?"}));
    EXPECT_EQ(HeldHex("nviManValue"), "0128000100");
}

} // namespace
