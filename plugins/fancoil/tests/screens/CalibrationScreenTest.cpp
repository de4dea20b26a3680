// The room-temperature calibration dialog of the three modules against simulated devices on the
// virtual clock: what goes on the wire at opening, at each refresh and on Calibrate and Clear, the
// offsets it writes (to the project's nciWallMod and, whole, to the device's), its range, its units,
// and a device that is silent at opening or goes silent while the dialog is open.
#include "CFcuCalibrationDlg.h"
#include "ScreensFixture.h"
#include "Screenshot.h"
#include "WireLog.h"

#include <QLabel>

using fancoil::CFcuCalibrationDlg;
using fancoil::Model;

namespace {

const char* const kSite = R"(
device FCU type=10 neuron=000000000010 state=4
device CHC type=22 neuron=000000000011 state=4
device HYD type=11 neuron=000000000012 state=4
)";

// The names must match those in kSite, because Device dereferences the result of the lookup
// without a check.
const char* DeviceOf(Model model)
{
    return model == Model::Fcu ? "FCU" : model == Model::Chc ? "CHC" : "HYD";
}

class CalibrationScreenTest : public fancoiltest::FamilyTest {
protected:
    void SetUp() override
    {
        site = plugintest::Site::InProcess;
        siteText = kSite;
        FamilyTest::SetUp();
    }
    lonsim::Device& Device(Model model) { return *Devices().device(DeviceOf(model)); }
    // The device's space temperature, in hundredths of a degree Celsius.
    void SetSpaceTemp(Model model, int hundredths)
    {
        const int at = model == Model::Chc ? 16 : 10;
        lonproto::NvEntry* sensor = Device(model).nvByName("nvoSensor");
        sensor->value[at] = std::uint8_t((hundredths >> 8) & 0xFF);
        sensor->value[at + 1] = std::uint8_t(hundredths & 0xFF);
    }
    // The first two bytes, high byte first, cast to a signed 16-bit number so that a negative
    // offset such as −500 comes back as one.
    std::int16_t DeviceOffset(Model model)
    {
        const lonproto::Bytes& v = Device(model).nvByName("nciWallMod")->value;
        return std::int16_t((v[0] << 8) | v[1]);
    }
    std::int16_t ProjectOffset() { return StoredImage("nciWallMod").SignedWord("si_space_temp_zero_cal"); }
    // Reading the log also empties it, so each call reports the traffic since the call before.
    // Some steps call it just to discard what came earlier.
    QStringList Wire(Model model)
    {
        QStringList words = plugintest::WireWords(Device(model));
        Device(model).log.clear();
        return words;
    }
    // The dialog of the module, opened as the export opens it; the steps work it while it is open.
    // False when it ended at its opening.
    bool Run(Model model, int units, const std::function<void(CFcuCalibrationDlg&)>& steps)
    {
        fancoil::FamilyContext& c = Use(model, units);
        bool shown = false;
        Drive([&](QDialog& dialog) {
            shown = true;
            steps(static_cast<CFcuCalibrationDlg&>(dialog));
            return 1;
        });
        CFcuCalibrationDlg dialog(c);
        dialog.Run();
        return shown;
    }
    // The project's nciWallMod is marked changed.
    int Marked()
    {
        const ControllerData& r = context->Controller();
        return Value("SELECT ChangedOrNot FROM Config_NV WHERE Network_ID=? AND Subnet_ID=? AND Controller_ID=? "
                     "AND NVName='nciWallMod'",
                     {r.Network_ID, r.Subnet_ID, r.Controller_ID})
            .toInt();
    }
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = w.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        auto* label = w.findChild<QLabel*>(QString::number(id));
        return label ? label->text() : QStringLiteral("<none>");
    }
};

const QStringList kRefresh = {"fetch nvoSensor", "fetch nciWallMod"};
// The last two entries are the refresh that follows each write, the same pair as in kRefresh.
const QStringList kWrite = {"selector nciWallMod", "update nciWallMod", "fetch nvoSensor", "fetch nciWallMod"};

TEST_F(CalibrationScreenTest, TheWireOrderOfOpeningRefreshCalibrateAndClear)
{
    for (Model model : fancoiltest::kModels) {
        SCOPED_TRACE(fancoiltest::NameOf(model));
        const char* configNv = fancoil::VariantOf(model).configNv;
        SetSpaceTemp(model, 2135);
        Device(model).log.clear();
        const bool shown = Run(model, 1, [&](CFcuCalibrationDlg& d) {
            // Opening fetches the module's configuration before the two variables of a refresh, as
            // it has to know first whether there is a room sensor.
            EXPECT_EQ(Wire(model), QStringList({QString("fetch ") + configNv, "fetch nvoSensor", "fetch nciWallMod"}));
            EXPECT_EQ(Text(d, 1077), "21.35");
            EXPECT_EQ(Text(d, 1078), "0.00");
            EXPECT_EQ(Text(d, 1079), "21.35");

            // The timer: the typed reference survives, the reading is fresh.
            fancoiltest::Type(d, 1079, "21.36");
            SetSpaceTemp(model, 2140);
            // One millisecond short of the period and nothing is sent; the next one brings the
            // tick.
            m_clock.advance(9999);
            EXPECT_EQ(Wire(model), QStringList());
            m_clock.advance(1);
            EXPECT_EQ(Wire(model), kRefresh);
            EXPECT_EQ(Text(d, 1077), "21.40");
            EXPECT_EQ(Text(d, 1079), "21.36");

            // Calibrate: the project first, the whole value to the device, 2000 ms, the refresh.
            fancoiltest::Type(d, 1079, "21.50");
            // The offset is the reference minus the reading plus the offset so far: 21.50 − 21.40
            // + 0 = 0.10, stored as 10.
            fancoiltest::Press(d, CFcuCalibrationDlg::IDC_CALIBRATE);
            const auto& log = Device(model).log;
            // Must stop the steps when it fails, as the entries are indexed below. The log is
            // looked at before Wire, which would empty it.
            ASSERT_EQ(log.size(), 4u);
            // From the update to the first fetch after it: the dialog waits before it reads the
            // device back.
            EXPECT_GE(log[2].at - log[1].at, 2000u);
            EXPECT_EQ(Wire(model), kWrite);
            EXPECT_EQ(ProjectOffset(), 10);
            EXPECT_EQ(DeviceOffset(model), 10);
            EXPECT_EQ(QString::fromStdString(lonproto::hex(Device(model).nvByName("nciWallMod")->value)).toLower(), Stored("nciWallMod"))
                << "the device holds the project's whole image";
            EXPECT_EQ(Text(d, 1078), "0.10");
            EXPECT_EQ(d.Timer().Ticks(), 1) << "no tick ran inside the write's wait";

            // Clear: offset 0, the reference becomes the new reading.
            SetSpaceTemp(model, 2130);
            fancoiltest::Press(d, fancoil::VariantOf(model).calibrationClearId);
            EXPECT_EQ(Wire(model), kWrite);
            EXPECT_EQ(ProjectOffset(), 0);
            EXPECT_EQ(DeviceOffset(model), 0);
            EXPECT_EQ(Text(d, 1078), "0.00");
            EXPECT_EQ(Text(d, 1079), "21.30");

            // Closing has to stop the timer, otherwise ticks would go on fetching for a dialog
            // that is gone.
            fancoiltest::Press(d, CFcuCalibrationDlg::IDC_CLOSE);
            EXPECT_EQ(d.result(), 1);
            EXPECT_FALSE(d.Timer().IsRunning());
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(messages().count(), 0) << messages().texts().join("; ").toStdString();
        // The device holds the project's image: nothing is left marked for the next commissioning.
        EXPECT_EQ(Marked(), 0);
    }
}

// Each row gives the device a reading and the project an offset, types a reference and expects
// typed − reading + previous offset: 21.00 − 20.00 + 2.00 gives 300. The limits of ±5.00 °C or
// ±9.00 DDF are themselves allowed. In British units the 9 DDF between 68 and 77 are stored as
// 500.
TEST_F(CalibrationScreenTest, TheOffsetsItWritesAndTheRange)
{
    const struct {
        int units;           // 0 British
        int reading;         // hundredths of a degree Celsius on the device
        int previous;        // the project's offset, raw
        const char* typed;
        // INT_MIN can mark a refusal because an offset is a signed 16-bit value and cannot reach
        // it.
        int written;         // raw; INT_MIN: refused
        const char* refusal;
    } cases[] = {
        {1, 2000, 0, "25.00", 500, nullptr},
        {1, 2000, 0, "15.00", -500, nullptr},
        {1, 2000, 0, "25.01", INT_MIN, "OffSet Value(5.01) should be within -5.00 and 5.00 Range"},
        {1, 2135, 0, "21.36", 1, nullptr},
        {1, 7000, 0, "70.10", 10, nullptr}, // the shown values, not 0.0999985
        {1, 2101, 0, "21.00", -1, nullptr},
        {1, 2000, 200, "21.00", 300, nullptr}, // the offset in force counts
        {0, 2000, 0, "77.00", 500, nullptr},   // 68.00 °F + 9 DDF
        {0, 2000, 0, "77.01", INT_MIN, "OffSet Value(9.01) should be within -9.00 and 9.00 Range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << c.typed);
        SetSpaceTemp(Model::Fcu, c.reading);
        Use(Model::Fcu);
        // Changes the project's offset and not the device's, so the row that starts from 200 shows
        // which of the two the dialog adds to. It has to happen before the dialog opens.
        Change("nciWallMod", [&](pluginkit::CConfigImage& image) {
            image.SetSignedWord("si_space_temp_zero_cal", std::int16_t(c.previous));
        });
        messages().clear();
        Run(Model::Fcu, c.units, [&](CFcuCalibrationDlg& d) {
            const QString shownOffset = Text(d, 1078);
            // Throws away the traffic of the opening, so the checks below see what Calibrate sent
            // and nothing else.
            Wire(Model::Fcu);
            fancoiltest::Type(d, 1079, QLatin1String(c.typed));
            fancoiltest::Press(d, CFcuCalibrationDlg::IDC_CALIBRATE);
            if (c.written == INT_MIN) {
                EXPECT_EQ(Wire(Model::Fcu), QStringList()) << "nothing is sent";
                EXPECT_EQ(messages().texts(), QStringList{QLatin1String(c.refusal)});
                // A refused value must leave everything as it was: the shown offset, the project's
                // value and the device.
                EXPECT_EQ(Text(d, 1078), shownOffset);
                EXPECT_EQ(ProjectOffset(), c.previous);
            } else {
                EXPECT_EQ(Wire(Model::Fcu), kWrite);
                EXPECT_EQ(ProjectOffset(), c.written);
                EXPECT_EQ(DeviceOffset(Model::Fcu), c.written);
                EXPECT_EQ(messages().count(), 0);
            }
        });
    }
}

// The middle label belongs to a difference and so reads DDC or DDF, while the outer two belong to
// temperatures. The two hidden controls differ from module to module.
TEST_F(CalibrationScreenTest, UnitsCaptionsAndHelp)
{
    const struct {
        Model model;
        int units;
        const char* caption;
        QStringList labels; // 1203, 1207, 1206
        const char* help;
        int hidden[2];
    } cases[] = {
        {Model::Fcu, 1, "Fcu2 Calibration For Room Temp Sensor", {"Deg C", "DDC", "Deg C"}, "FCU2 Calibration", {1037, 1045}},
        {Model::Fcu, 0, "Fcu2 Calibration For Room Temp Sensor", {"\u00b0F", "DDF", "\u00b0F"}, "FCU2 Calibration", {1037, 1045}},
        {Model::Chc, 0, "Chc1 Calibration For Room Temp Sensor", {"\u00b0F", "DDF", "\u00b0F"}, "CHC Calibration", {1039, 1041}},
        {Model::Hyd, 1, "Hyd2 Calibration For Room Temp Sensor", {"Deg C", "DDC", "Deg C"}, "HYD2 Calibration", {1039, 1048}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        SetSpaceTemp(c.model, 2000);
        Run(c.model, c.units, [&](CFcuCalibrationDlg& d) {
            EXPECT_EQ(d.windowTitle(), c.caption);
            EXPECT_EQ(d.objectName().toInt(), fancoil::VariantOf(c.model).calibrationDialog);
            EXPECT_EQ(QStringList({Text(d, 1203), Text(d, 1207), Text(d, 1206)}), c.labels);
            EXPECT_EQ(Text(d, 1077), c.units == 0 ? "68.00" : "20.00");
            // The controls must exist and be hidden; a missing one fails separately, with its
            // number.
            for (int id : c.hidden) {
                QLabel* status = d.findChild<QLabel*>(QString::number(id));
                ASSERT_NE(status, nullptr) << id;
                EXPECT_TRUE(status->isHidden());
            }
            fancoiltest::Press(d, CFcuCalibrationDlg::IDC_HELP);
            testsupport::screenshot(&d, QStringLiteral("%1-calibration-%2")
                                            .arg(fancoil::VariantOf(c.model).module)
                                            .arg(c.units == 0 ? "british" : "metric")
                                            .toLower());
        });
        ASSERT_FALSE(HelpCalls().isEmpty());
        // The calls add up over the rows, so the last one is this row's. Just the topic after the
        // bar is compared.
        EXPECT_TRUE(HelpCalls().last().endsWith(QString("|") + c.help)) << HelpCalls().last().toStdString();
    }
}

TEST_F(CalibrationScreenTest, NoSensorOrASilentDeviceEndsTheOpening)
{
    // Configured without a room sensor.
    Device(Model::Fcu).nvByName("nciFcuConfig")->value[0] = 0;
    // The configuration says there is no sensor, so the opening ends after that single fetch and
    // neither the sensor nor the offset is asked for.
    EXPECT_FALSE(Run(Model::Fcu, 1, [](CFcuCalibrationDlg&) {}));
    EXPECT_EQ(messages().texts(), QStringList{"No Room Temp. Sensor Connected"});
    EXPECT_EQ(Wire(Model::Fcu), QStringList{"fetch nciFcuConfig"});

    // Silent: nothing answers.
    messages().clear();
    Device(Model::Hyd).faults.noAnswer = true;
    EXPECT_FALSE(Run(Model::Hyd, 1, [](CFcuCalibrationDlg&) {}));
    // The failed fetch is reported first; without a configuration the opening then ends just as it
    // does for a device without a sensor.
    EXPECT_EQ(messages().texts(), QStringList({"Failed in Fetch NV Selector", "No Room Temp. Sensor Connected"}));
}

TEST_F(CalibrationScreenTest, ADeviceThatGoesSilentWhileOpen)
{
    SetSpaceTemp(Model::Fcu, 2200);
    Run(Model::Fcu, 1, [&](CFcuCalibrationDlg& d) {
        EXPECT_EQ(Text(d, 1077), "22.00");
        Device(Model::Fcu).faults.noAnswer = true;
        // A failing refresh neither closes the dialog nor stops the timer, which is why a later
        // tick can recover below.
        m_clock.advance(CFcuCalibrationDlg::kRefreshMs);
        // Both fetches fail and say so; nothing stale is shown.
        EXPECT_EQ(messages().texts(), QStringList({"Failed in Fetch NV Selector", "Failed in Fetch NV Selector"}));
        EXPECT_EQ(Text(d, 1077), "Invalid");
        EXPECT_EQ(Text(d, 1078), "Invalid");

        // Calibrate: the project holds the new offset, marked changed; the device has nothing.
        messages().clear();
        fancoiltest::Type(d, 1079, "1.00");
        fancoiltest::Press(d, CFcuCalibrationDlg::IDC_CALIBRATE);
        EXPECT_EQ(ProjectOffset(), 100) << "1.00 - 0 (unread) + 0";
        // The project is written before the device. When the device does not take the value the
        // mark stays, whereas a completed write leaves it at 0.
        EXPECT_EQ(Marked(), 1) << "the next commissioning brings it";
        EXPECT_EQ(DeviceOffset(Model::Fcu), 0);
        EXPECT_EQ(messages().texts().first(), "Failed in Fetch NV Selector");

        // The device answers again: the next tick shows it.
        Device(Model::Fcu).faults.noAnswer = false;
        messages().clear();
        // The tick fetches again and both fields lose their "Invalid". The device itself still
        // holds offset 0, as nothing has repeated the failed write.
        m_clock.advance(CFcuCalibrationDlg::kRefreshMs);
        EXPECT_EQ(messages().count(), 0);
        EXPECT_EQ(Text(d, 1077), "22.00");
        EXPECT_EQ(Text(d, 1078), "1.00") << "the project's offset";
    });
}

} // namespace
