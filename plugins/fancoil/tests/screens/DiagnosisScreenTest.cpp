// The diagnosis screen of the three modules as the engineer works it against simulated devices on
// the virtual clock: its controls by resource id, the rows the configuration enables, a manual
// button and Set, the 10 s poll that keeps what was typed, Close with its question, and help.
#include "CFcuTestDlg.h"
#include "PluginCall.h"
#include "PluginExports.h"
#include "ScreensFixture.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QLabel>

using fancoil::CFcuTestDlg;
using fancoil::Model;

namespace {

const char* const kSite = R"(
device FCU type=10 neuron=000000000010 state=4
device CHC type=22 neuron=000000000011 state=4
device HYD type=11 neuron=000000000012 state=4
)";

const char* DeviceOf(Model model)
{
    return model == Model::Fcu ? "FCU" : model == Model::Chc ? "CHC" : "HYD";
}

class DiagnosisScreenTest : public fancoiltest::FamilyTest {
protected:
    void SetUp() override
    {
        site = plugintest::Site::InProcess;
        siteText = kSite;
        FamilyTest::SetUp();
    }
    lonsim::Device& Device(Model model) { return *Devices().device(DeviceOf(model)); }
    QString TestHex(Model model)
    {
        return QString::fromStdString(lonproto::hex(Device(model).nvByName("nviTest")->value)).toLower();
    }
    void Run(Model model, int units, const std::function<void(CFcuTestDlg&)>& steps)
    {
        fancoil::FamilyContext& c = Use(model, units);
        Drive([&](QDialog& dialog) {
            steps(static_cast<CFcuTestDlg&>(dialog));
            return dialog.result();
        });
        CFcuTestDlg dialog(c);
        dialog.DoModal();
    }
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = w.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        if (auto* label = w.findChild<QLabel*>(QString::number(id)))
            return label->text();
        if (auto* combo = w.findChild<QComboBox*>(QString::number(id)))
            return combo->currentText();
        return QStringLiteral("<none>");
    }
    static QWidget* Control(QWidget& w, int id) { return w.findChild<QWidget*>(QString::number(id)); }
};

TEST_F(DiagnosisScreenTest, EachModuleOpensWithItsRowsAndUnits)
{
    const struct {
        Model model;
        int units;
        const char* caption;
        QStringList captions; // 1002, 1003
        int manualButtons[2];
        const char* roomUnit;
        const char* knobUnit;
        int firmwareField;
    } cases[] = {
        {Model::Fcu, 1, "Diagnosis Screen for FCU2", {"#1 Heating", "#2 Cooling"}, {1027, 1028}, "\u00b0C", "DDC", 1054},
        {Model::Chc, 0, "Diagnosis Screen for CHC1", {"#1 Heating", "#2 Cooling"}, {1026, 1027}, "\u00b0F", "DDF", 1048},
        {Model::Hyd, 1, "Diagnosis Screen for HYD2", {"#1 Heating", "#2 Cooling"}, {1026, 1027}, "\u00b0C", "DDC", 1055},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Run(c.model, c.units, [&](CFcuTestDlg& d) {
            EXPECT_EQ(d.windowTitle(), c.caption);
            EXPECT_EQ(QStringList({Text(d, 1002), Text(d, 1003)}), c.captions);
            for (int id : c.manualButtons) {
                auto* button = d.findChild<QPushButton*>(QString::number(id));
                ASSERT_NE(button, nullptr) << id;
                EXPECT_TRUE(button->isEnabled());
                EXPECT_TRUE(button->isCheckable());
            }
            EXPECT_FALSE(Control(d, 1007)->isEnabled()) << "no output in manual";
            EXPECT_FALSE(Control(d, 1000)->isEnabled()) << "Set waits for a manual button";
            EXPECT_EQ(Text(d, 1022), c.roomUnit);
            EXPECT_EQ(Text(d, 1021), c.roomUnit);
            EXPECT_EQ(Text(d, 1025), c.knobUnit) << "the catalogue's wall module has a relative knob";
            EXPECT_TRUE(Control(d, c.firmwareField)->isHidden());
            EXPECT_TRUE(Text(d, c.firmwareField).startsWith(" Firmware Version "));
            testsupport::screenshot(&d, QStringLiteral("%1-diagnosis").arg(fancoil::VariantOf(c.model).module).toLower());
            fancoiltest::Press(d, CFcuTestDlg::IDC_HELP);
            messages().answer(platform::IDYES);
            fancoiltest::Press(d, CFcuTestDlg::IDC_CLOSE);
        });
        EXPECT_TRUE(HelpCalls().last().endsWith(fancoil::VariantOf(c.model).Text(fancoil::S::HelpDiagnostics)));
    }
}

TEST_F(DiagnosisScreenTest, TheKnobRowByTheWallModule)
{
    const struct {
        int wallByte8;
        int units;
        bool shown;
        const char* unit;
    } cases[] = {
        {0x08, 1, false, ""}, {0xC8, 1, true, "\u00b0C"}, {0xC8, 0, true, "\u00b0F"}, {0x88, 0, true, "DDF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallByte8);
        Device(Model::Hyd).nvByName("nciWallMod")->value[8] = std::uint8_t(c.wallByte8);
        Run(Model::Hyd, c.units, [&](CFcuTestDlg& d) {
            for (int id : {1031, 1012, 1025})
                EXPECT_EQ(Control(d, id)->isHidden(), !c.shown) << id;
            EXPECT_EQ(Text(d, 1025), c.unit);
            messages().answer(platform::IDYES);
            fancoiltest::Press(d, CFcuTestDlg::IDC_CLOSE);
        });
    }
}

TEST_F(DiagnosisScreenTest, ManualOutputSetPollAndClose)
{
    lonsim::Device& device = Device(Model::Fcu);
    device.nvByName("nvoFcuStatusP")->value[12] = 0x13; // output 1 at 24.40 % while automatic
    device.nvByName("nvoFcuStatusP")->value[13] = 0x10;
    Run(Model::Fcu, 1, [&](CFcuTestDlg& d) {
        EXPECT_EQ(Text(d, 1007), "24.40");
        EXPECT_EQ(Text(d, 1004), "Fan 3 Stages");
        EXPECT_EQ(d.findChild<QComboBox*>("1009")->count(), 4);
        fancoiltest::Press(d, 1027); // output 1 manual
        EXPECT_TRUE(Control(d, 1007)->isEnabled());
        EXPECT_TRUE(Control(d, 1000)->isEnabled());
        fancoiltest::Type(d, 1007, "33.33");
        fancoiltest::Press(d, CFcuTestDlg::IDC_SET);
        EXPECT_EQ(TestHex(Model::Fcu), "051a0a000000000000");
        EXPECT_EQ(device.nvByName("nviManualMode")->value.at(0), 2);

        // The poll leaves the manual value as typed and reads the rest.
        fancoiltest::Type(d, 1007, "40.00");
        device.nvByName("nvoSensor")->value[10] = 0x08;
        device.nvByName("nvoSensor")->value[11] = 0x98; // 22.00
        device.log.clear();
        m_clock.advance(CFcuTestDlg::kPollMs);
        EXPECT_EQ(plugintest::WireWords(device),
                  QStringList({"fetch nvoSensor", "fetch nvoFcuStatusP", "fetch nvoApplicMode"}));
        EXPECT_EQ(Text(d, 1007), "40.00");
        EXPECT_EQ(Text(d, 1011), "22.00");

        messages().answer(platform::IDYES);
        fancoiltest::Press(d, CFcuTestDlg::IDC_CLOSE);
        EXPECT_FALSE(d.Timer().IsRunning());
    });
    EXPECT_EQ(messages().texts(),
              QStringList{"One or more outputs are put to manual mode.Do you want to put them to auto mode?"});
    EXPECT_EQ(TestHex(Model::Fcu), "000000000000000000");
    EXPECT_EQ(device.nvByName("nviManualMode")->value.at(0), 0);
}

TEST_F(DiagnosisScreenTest, EachShippedModuleExportsBothDeviceScreens)
{
    for (Model model : fancoiltest::kModels) {
        const fancoil::Variant& v = fancoil::VariantOf(model);
        SCOPED_TRACE(v.module);
        pluginkit::PluginCall call(v.module);
        ASSERT_TRUE(call.Load());
        auto test = call.Resolve<ShowTestScreenFn>(pluginexports::ShowTestScreen);
        auto calibration = call.Resolve<ShowCalibrationScreenFn>(pluginexports::ShowCalibrationScreen);
        ASSERT_NE(test, nullptr);
        ASSERT_NE(calibration, nullptr);
        QStringList titles;
        Drive([&](QDialog& d) {
            titles << d.windowTitle();
            messages().answer(platform::IDYES);
            d.reject();
            return d.result();
        });
        test(Record(fancoiltest::NameOf(model)), 1);
        calibration(Record(fancoiltest::NameOf(model)), 1);
        pluginkit::SetModalDriver({});
        EXPECT_EQ(titles, QStringList({v.diagnosisCaption, v.calibrationCaption}));
        EXPECT_EQ(Device(model).nvByName("nviManualMode")->value.at(0), 0) << "closed with Yes";
    }
}

} // namespace
