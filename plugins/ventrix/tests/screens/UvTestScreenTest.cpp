// The unit ventilator's test screen against the simulated device on the virtual clock: what its
// wiring enables, its readings, and the order on the wire at opening, on Set and on Close.
#include "CUvTestDlg.h"
#include "Screenshot.h"
#include "UvDeviceScreens.h"
#include "VentrixFixture.h"
#include "WireLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ventrix::CUvTestDlg;

namespace {

class UvTestScreen : public VentrixTest {
protected:
    // The device, configured, its nciIoSelect (bytes 6 to 18 of memory file 0) wired with two fan
    // speeds, heating stage 1, cooling PWM, economizer PWM, occupancy, aux economizer and free 1.
    void SetUp() override
    {
        PluginTest::SetUp();
        QByteArray file(103, '\0');
        const char wiring[] = {2, 4, 11, 14, 17, 18, 19, 0};
        for (int i = 0; i < 8; ++i)
            file[6 + i] = wiring[i];
        const QByteArray site = "device UV_001 type=19 neuron=04A5C1000713 state=4\n  nv 5 nroPgmVer 7 0000000001000a\n"
                                "  memfile 0 103 " + file.toHex() + "\n";
        ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, site));
        m_uv = Add(QLatin1String(kName), ctype::UnitVent, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_uv, nullptr);
        Begin();
        SetTemperatures(72 * 128, 55 * 128);
        Device().nvByName("nvoData1")->value[9] = 2;
        Device().log.clear();
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    void SetTemperatures(int space, int discharge)
    {
        lonproto::Bytes& v = Device().nvByName("nvoData2")->value;
        v[3] = std::uint8_t(space >> 8);
        v[4] = std::uint8_t(space);
        v[5] = std::uint8_t(discharge >> 8);
        v[6] = std::uint8_t(discharge);
    }
    QStringList Wire()
    {
        QStringList words = plugintest::WireWords(Device());
        Device().log.clear();
        return words;
    }
    void Run(int units, const std::function<void(CUvTestDlg&)>& steps)
    {
        Begin(units);
        Drive([&](QDialog& d) {
            steps(static_cast<CUvTestDlg&>(d));
            return d.result();
        });
        ventrix::RunTestScreen(context());
    }
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = w.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        if (auto* combo = w.findChild<QComboBox*>(QString::number(id)))
            return combo->currentText();
        return w.findChild<QLabel*>(QString::number(id))->text();
    }
    static bool Enabled(QWidget& w, int id) { return w.findChild<QWidget*>(QString::number(id))->isEnabled(); }
    static void Choose(QWidget& w, int id, const char* text)
    {
        auto* combo = w.findChild<QComboBox*>(QString::number(id));
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
        emit combo->activated(combo->currentIndex());
    }
    static void Press(QWidget& w, int id) { w.findChild<QPushButton*>(QString::number(id))->click(); }
    QString ManValue() { return QString::fromStdString(lonproto::hex(Device().nvByName("nviManValue")->value)).toLower(); }
};

const QStringList kRefresh = {"fetch nviManValue", "fetch nvoData1", "fetch nvoData2"};

TEST_F(UvTestScreen, OpeningShowsTheWiringAndTheReadings)
{
    Run(0, [&](CUvTestDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Test Screen of UV_001");
        EXPECT_EQ(Wire(), QStringList({"fetch nroFileDirectory", "read memory"}) + kRefresh +
                              QStringList{"fetch nviManualMode"});
        auto* fan = d.findChild<QComboBox*>("1005");
        EXPECT_EQ(fan->count(), 3) << "Off, Low, Medium";
        auto* mode = d.findChild<QComboBox*>("1006");
        ASSERT_EQ(mode->count(), 2);
        EXPECT_EQ(mode->itemText(0), "HEAT");
        EXPECT_EQ(mode->currentText(), "COOL") << "HeatCoolMode OFF on the device";
        // COOL: cooling PWM gives the position, no cooling stage.
        EXPECT_TRUE(Enabled(d, 1013));
        EXPECT_FALSE(Enabled(d, 1008));
        Choose(d, 1006, "HEAT");
        EXPECT_TRUE(Enabled(d, 1008));
        EXPECT_FALSE(Enabled(d, 1007));
        EXPECT_FALSE(Enabled(d, 1013));
        for (int id : {1014, 1020, 1021, 1022, 1005})
            EXPECT_TRUE(Enabled(d, id)) << id;
        EXPECT_EQ(Text(d, 1002), "72.00");
        EXPECT_EQ(Text(d, 1016), "Deg F");
        EXPECT_EQ(Text(d, 1004), "55.00");
        EXPECT_EQ(Text(d, 1015), "ST_MED");
        testsupport::screenshot(&d, QStringLiteral("ventrix-test-screen"));

        // Byte 9 of 5 keeps the status; a reading below zero is signed; out of range is "Invalid".
        Device().nvByName("nvoData1")->value[9] = 5;
        SetTemperatures(0xFF00, 0x7F00); // -2.00 °F, 254.00 °F
        Press(d, CUvTestDlg::IDC_REFRESH);
        EXPECT_EQ(Wire(), kRefresh);
        EXPECT_EQ(Text(d, 1015), "ST_MED");
        EXPECT_EQ(Text(d, 1002), "-2.00");
        EXPECT_EQ(Text(d, 1004), "Invalid");
        EXPECT_EQ(Text(d, 1019), " ");
        Press(d, CUvTestDlg::IDC_HELP);
        Press(d, CUvTestDlg::IDC_CLOSE);
    });
    EXPECT_EQ(messages().count(), 0) << "not in manual mode: no question";
    EXPECT_TRUE(HelpCalls().last().endsWith("|Unit Ventilator Diagnostics"));
}

TEST_F(UvTestScreen, ReadingsInTheProjectsUnitAndTheirRange)
{
    const struct {
        int units;
        int space, discharge;
        QStringList shown; // 1002, 1016, 1004, 1019
    } cases[] = {
        {0, 72 * 128, 0x7F00, {"72.00", "Deg F", "Invalid", " "}},
        {0, 0x4E20, 0x4E20, {"Invalid", " ", "156.25", "Deg F"}},
        {0, 0xFB00, 300 * 128, {"-10.00", "Deg F", "Invalid", " "}},
        {1, 100 * 128, 32 * 128, {"37.78", "Deg C", "0.00", "Deg C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join(' ').toStdString());
        SetTemperatures(c.space, c.discharge);
        Run(c.units, [&](CUvTestDlg& d) {
            EXPECT_EQ(QStringList({Text(d, 1002), Text(d, 1016), Text(d, 1004), Text(d, 1019)}), c.shown);
            Press(d, CUvTestDlg::IDC_CLOSE);
        });
    }
}

TEST_F(UvTestScreen, SetAndCloseOnTheWire)
{
    Run(0, [&](CUvTestDlg& d) {
        Wire();
        Choose(d, 1005, "Medium");
        Choose(d, 1006, "HEAT");
        Choose(d, 1008, "ON");
        d.findChild<QLineEdit*>("1014")->setText("40");
        Choose(d, 1021, "ON");
        const std::uint64_t before = m_clock.tickCount();
        Press(d, CUvTestDlg::IDC_SET);
        EXPECT_GE(m_clock.tickCount() - before, 2000u);
        EXPECT_EQ(Wire(), QStringList({"selector nviManualMode", "update nviManualMode", "fetch nviManValue",
                                       "selector nviManValue", "update nviManValue"}));
        EXPECT_EQ(Device().nvByName("nviManualMode")->value.at(0), 2);
        // Position 0, economizer 40, stage 1 ON, mode HEAT (ON), occupancy ON, fan Medium.
        EXPECT_EQ(ManValue(), "0028150200");

        // In manual mode now: a second Set sends no manual-mode write.
        Press(d, CUvTestDlg::IDC_SET);
        EXPECT_EQ(Wire(), QStringList({"fetch nviManValue", "selector nviManValue", "update nviManValue"}));

        d.findChild<QLineEdit*>("1013")->setText("101");
        Press(d, CUvTestDlg::IDC_SET);
        EXPECT_EQ(Wire(), QStringList()) << "a position out of range sends nothing";
        EXPECT_EQ(messages().texts(), QStringList{"H/C Position: Please enter an integer between 0 and 100."});
        messages().clear();

        messages().answer(platform::IDYES);
        Press(d, CUvTestDlg::IDC_CLOSE);
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(Wire(), QStringList({"selector nviManualMode", "update nviManualMode", "fetch nviInUse",
                                       "selector nviInUse", "update nviInUse"}));
    });
    EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
    EXPECT_EQ(Device().nvByName("nviManualMode")->value.at(0), 0);
}

TEST_F(UvTestScreen, ADeviceAlreadyInManualModeAsksAndAnotherToolsLockStays)
{
    Device().nvByName("nviManualMode")->value = {2};
    Device().nvByName("nviInUse")->value = {0x12, 0x34};
    Run(0, [&](CUvTestDlg& d) {
        Wire();
        Press(d, CUvTestDlg::IDC_SET);
        EXPECT_EQ(Wire(), QStringList({"fetch nviManValue", "selector nviManValue", "update nviManValue"}));
        messages().answer(platform::IDYES);
        Press(d, CUvTestDlg::IDC_CLOSE);
        EXPECT_EQ(Wire(), QStringList({"selector nviManualMode", "update nviManualMode", "fetch nviInUse"}));
    });
    EXPECT_EQ(lonproto::hex(Device().nvByName("nviInUse")->value), "1234");

    // No: the controller stays in manual mode.
    Device().nvByName("nviManualMode")->value = {2};
    messages().clear();
    Run(0, [&](CUvTestDlg& d) {
        messages().answer(platform::IDNO);
        Press(d, CUvTestDlg::IDC_CLOSE);
    });
    EXPECT_EQ(messages().count(), 1);
    EXPECT_EQ(Device().nvByName("nviManualMode")->value.at(0), 2);
}

TEST_F(UvTestScreen, ADeviceThatGoesSilentWhileOpen)
{
    Run(0, [&](CUvTestDlg& d) {
        Device().faults.noAnswer = true;
        Press(d, CUvTestDlg::IDC_REFRESH);
        EXPECT_EQ(Text(d, 1002), "Invalid");
        EXPECT_EQ(Text(d, 1004), "Invalid");
        EXPECT_EQ(Text(d, 1015), "");
        Press(d, CUvTestDlg::IDC_SET); // nviManValue cannot be fetched: nothing is sent
        Device().faults.noAnswer = false;
        EXPECT_EQ(Device().nvByName("nviManValue")->value, lonproto::Bytes(5, 0));
        EXPECT_EQ(messages().count(), 0) << "the failed writes are not told";
        // The screen may have put the controller in manual mode: leaving asks.
        messages().answer(platform::IDYES);
        Press(d, CUvTestDlg::IDC_CLOSE);
    });
    EXPECT_EQ(messages().texts(), QStringList{"Controller is in Manual Mode. Do you want to put to AutoMode ?"});
    EXPECT_EQ(Device().nvByName("nviManualMode")->value.at(0), 0);
}

} // namespace
