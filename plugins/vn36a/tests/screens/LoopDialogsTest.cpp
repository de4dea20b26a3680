// The Control Loops page's set-point, parameter, recovery and demand-limit dialogs through the shipped
// module: loop 1 a slow PID loop on a temperature input ("Zone Temp", analog input 1, degrees C), loop 2
// a standard thermostat, loop 3 unconfigured (made a thermostat where a test needs a new one). British
// units unless a test says metric.
#include "CHmrControlLoops.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "NameTables.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using pluginkit::CConfigImage;
using pluginkit::ImageKind;
using pluginkit::PropertySheet;
constexpr int kPage = vn36a::page::ControlLoops;
// Numbers of the page buttons that open the four dialogs, for use with Run.
constexpr int kSetpoints = 1026, kParameters = 1173, kRecovery = 1036, kDlc = 1037;
constexpr int kMetric = 1, kBritish = 0;

// An edit passes through two stages. OK in a dialog hands the values to the loop kept by the page,
// and OK on the sheet writes them to the store, so a test has to press both before it reads
// anything back with Stored.
class LoopDialogsTest : public HmrSheetTest {
protected:
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        EditStored(Hmr(), ImageKind::FV, QStringLiteral("Analog_Input_Config"),
                   [](CConfigImage& i) { ASSERT_TRUE(i.SetBitsEnumName("Kind1", "20KNTC")); });
        nametables::UserAttributeTable table(Db(), Hmr());
        ASSERT_TRUE(table.Loaded());
        ASSERT_TRUE(table.SetName(1, "Zone Temp"));
        ASSERT_TRUE(table.SetUnit(1, 62));
        ASSERT_TRUE(table.Store());
        // 0x0001 is the point code of the first analog input: kind 1 in the low byte, index 0 in
        // the high byte. The unit is stored next to the sensor and has to agree with the 62 set in
        // the name table above.
        Edit("Flex_ThermSt_Config1", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 3));
            ASSERT_TRUE(i.SetWord("ControlSensor", 0x0001));
            ASSERT_TRUE(i.SetWord("RecoverySensor", 0x0001));
            ASSERT_TRUE(i.SetByte("EU_index_control_ai", 62));
            ASSERT_TRUE(i.SetByte("EU_index_recovery_ai", 62));
        });
        Edit("Flex_ThermSt_Config2", [](CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 5));
            // The valve setting is stored although the dialog doesn't show it for this type, so a
            // test can check that it survives an OK.
            ASSERT_TRUE(i.SetBits("rValve", 1));
            ASSERT_TRUE(i.SetBits("CyclesHeat", 4));
            ASSERT_TRUE(i.SetBits("CyclesCool", 5));
        });
    }
    void Edit(const char* name, const std::function<void(CConfigImage&)>& edit, ImageKind kind = ImageKind::FV)
    {
        EditStored(Hmr(), kind, QLatin1String(name), edit);
    }
    CConfigImage Stored(const QString& name, ImageKind kind = ImageKind::FV)
    {
        return CConfigImage::FromHex(ctype::VN36A, kind, name, kind == ImageKind::FV ? FV(name) : StoredNV(Hmr(), name));
    }
    // The steps have to close the sheet themselves through OK or Cancel; its result is passed back
    // as it stands afterwards. The cast relies on the module showing a PropertySheet.
    int ShowIn(int units, std::function<void(PropertySheet&)> steps)
    {
        return ShowConfigurationThroughModule(*m_module, plugintest::HostEntry(Hmr(), units), [steps](QDialog& shown) {
            auto& sheet = static_cast<PropertySheet&>(shown);
            steps(sheet);
            return sheet.result();
        });
    }
    // The index counts from 0, so 1 selects loop 2. The signal is sent by hand because
    // setCurrentIndex doesn't emit activated.
    static void Select(PropertySheet& sheet, int loop)
    {
        auto* combo = On<QComboBox>(sheet, kPage, 1003);
        combo->setCurrentIndex(loop);
        emit combo->activated(loop);
    }
    static void MakeThermostat(PropertySheet& sheet, int loop)
    {
        Select(sheet, loop);
        On<QAbstractButton>(sheet, kPage, 1140)->click();
    }
    // The dialog a page button opens, worked by steps; the number of dialogs run.
    static int Run(PropertySheet& sheet, int button, const std::function<void(QDialog&)>& steps)
    {
        int runs = 0;
        const pluginkit::ModalDriver previous = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
            ++runs;
            steps(dialog);
            // Still 0 if the steps left the dialog open, for instance after a refusal; the tests
            // use the same value to see that a dialog was kept.
            return dialog.result();
        });
        On<QPushButton>(sheet, kPage, button)->click();
        pluginkit::SetModalDriver(previous);
        return runs;
    }
    static QString Text(QDialog& d, int id)
    {
        QWidget* w = d.findChild<QWidget*>(QString::number(id));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        return w ? w->property("text").toString() : QStringLiteral("<none %1>").arg(id);
    }
    // setText goes past any validator, so values that could not be typed, such as "256", still
    // reach the check made on OK.
    static void Type(QDialog& d, int id, const QString& text) { d.findChild<QLineEdit*>(QString::number(id))->setText(text); }
    static void Press(QDialog& d, int id) { d.findChild<QPushButton*>(QString::number(id))->click(); }
    // Bits are compared where a value must come back untouched: a float that was converted and
    // back can look equal yet differ in its last bits, and a NaN is not equal even to itself.
    static std::uint32_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }
};

TEST_F(LoopDialogsTest, AThrottlingRangeShowsInDegreesFAndALeftAloneValueGoesBackAsStored)
{
    Edit("Flex_ThermSt_Runtime", [](CConfigImage& i) {
        // A range is a temperature difference, so only the factor applies, without the 32: 2.0 x
        // 1.8 = 3.6.
        ASSERT_TRUE(i.SetFloat("FlexThrng_1", 2.0f));
        ASSERT_TRUE(i.SetFloat("FlexIGain_1", 120.0f));
        ASSERT_TRUE(i.SetByte("MinOnTime_1", 7));
    });
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        EXPECT_EQ(Run(sheet, kParameters, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Control Loop Parameters");
            EXPECT_EQ(Text(d, 1253), "3.6");
            EXPECT_EQ(Text(d, 1055), "Deg F");
            EXPECT_EQ(Text(d, 1011), "Integral Time");
            EXPECT_EQ(Text(d, 1028), "Sec");
            EXPECT_EQ(Text(d, 1256), "7");
            testsupport::screenshot(&d, QStringLiteral("hmrdll-loop-parameters"));
            // Each check on the values as shown, the typed values kept.
            const struct {
                const char* throttling;
                const char* integral;
                const char* derivative;
                const char* message;
            } refusals[] = {{"0", "120", "0", "Throttling Range should be greater than 0."},
                            {"3.6", "-1", "0", "Integral gain should be greater than or equal to 0."},
                            {"3.6", "120", "-0.5", "Derivative gain should be greater than or equal to 0."}};
            for (const auto& r : refusals) {
                messages().clear();
                Type(d, 1253, r.throttling);
                Type(d, 1254, r.integral);
                Type(d, 1255, r.derivative);
                Press(d, 1);
                EXPECT_EQ(messages().texts(), QStringList{r.message});
                EXPECT_EQ(d.result(), 0) << "kept open";
                EXPECT_EQ(Text(d, 1254), r.integral);
            }
            // A remote disable input asked for and none picked.
            messages().clear();
            // Ticked, the box swaps the local list for the remote point's text and its button;
            // unticked, the local list 1252 comes back.
            auto* remote = d.findChild<QCheckBox*>("1357");
            remote->click();
            EXPECT_TRUE(d.findChild<QLineEdit*>("1356")->isVisibleTo(&d));
            EXPECT_TRUE(d.findChild<QPushButton*>("1231")->isEnabled());
            Press(d, 1);
            EXPECT_EQ(messages().texts(), QStringList{"Remote point not selected for Loop Disable Input"});
            EXPECT_EQ(d.result(), 0);
            // The box has to be off again before the next attempt, or the missing remote point
            // would be reported in place of the minimum time.
            remote->click();
            EXPECT_TRUE(d.findChild<QComboBox*>("1252")->isVisibleTo(&d));
            messages().clear();
            Type(d, 1256, "256");
            Press(d, 1);
            EXPECT_EQ(messages().count(), 1) << "a minimum time above 255";
            EXPECT_EQ(d.result(), 0);
            // Every field gets a valid value again; 1254 still holds the 120 of the last refusal.
            Type(d, 1256, "7");
            // The same text as first shown counts as left alone, so no conversion back to degrees
            // C takes place.
            Type(d, 1253, "3.6");
            Type(d, 1255, "0");
            Press(d, 1);
        }), 1);
        // Writes the runtime image that is checked below.
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
    EXPECT_EQ(BitsOf(runtime.Float("FlexThrng_1")), BitsOf(2.0f)) << "3.6 left alone: 2.0 as stored";
    EXPECT_FLOAT_EQ(runtime.Float("FlexIGain_1"), 120.0f);
    EXPECT_EQ(runtime.Byte("MinOnTime_1"), 7);
}

TEST_F(LoopDialogsTest, NonLinearCaptionsAndALoopWithoutAUnitStoreItsRangeUnconverted)
{
    Edit("Flex_ThermSt_Config1", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetBits("Type", 4));
        ASSERT_TRUE(i.SetWord("ControlSensor", 0));
        // 95 is the unit of an unconfigured point, and with it the unit caption stays empty.
        ASSERT_TRUE(i.SetByte("EU_index_control_ai", 95));
    });
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        Run(sheet, kParameters, [&](QDialog& d) {
            EXPECT_EQ(Text(d, 1011), "Max Motor Travel Time\nPer Controller Cycle");
            EXPECT_EQ(Text(d, 1012), "Dead Band");
            EXPECT_EQ(Text(d, 1028), "%");
            EXPECT_EQ(Text(d, 1055), "") << "no unit";
            const struct {
                int id;
                const char* typed;
                const char* kept;
            } precisions[] = {{1254, "1.23456", "1.234"}, {1253, "1.23456", "1.2345"}, {1255, "2.25", "2.25"}};
            for (const auto& p : precisions) {
                auto* edit = d.findChild<QLineEdit*>(QString::number(p.id));
                // keyClicks adds to what is there, so the old text has to go first. Real key
                // strokes are used because the limit on decimals works while typing: the extra
                // digits are dropped and not rounded, 1.23456 becoming 1.234.
                edit->clear();
                QTest::keyClicks(edit, QLatin1String(p.typed));
                EXPECT_EQ(edit->text(), p.kept) << p.id;
            }
            Press(d, 1);
        });
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
    // Stored as typed. Treated as degrees F it would have become 1.2345 / 1.8, about 0.686.
    EXPECT_FLOAT_EQ(runtime.Float("FlexThrng_1"), 1.2345f);
    EXPECT_FLOAT_EQ(runtime.Float("FlexIGain_1"), 1.234f);
    EXPECT_FLOAT_EQ(runtime.Float("FlexDGain_1"), 2.25f);
}

TEST_F(LoopDialogsTest, AThermostatsCyclesArePresetOnceAndAStandardOneKeepsItsValve)
{
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        Select(sheet, 1);
        Run(sheet, kParameters, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Thermostat Control Parameters");
            EXPECT_FALSE(d.findChild<QWidget*>("1048")->isVisibleTo(&d)) << "a standard thermostat has no valve";
            EXPECT_EQ(Text(d, 1006), "4 CYCLES PER HOUR") << "as stored";
            EXPECT_EQ(Text(d, 1266), "5 CYCLES PER HOUR");
            // The list starts at 2 cycles, so entry 10 is stored as 12, and entry 5 below shows as
            // 7.
            d.findChild<QComboBox*>("1006")->setCurrentIndex(10);
            Press(d, 1);
        });
        MakeThermostat(sheet, 2);
        // Checks the cycles shown on opening, then picks 7 for cooling and either accepts or
        // cancels.
        const auto newThermostat = [&](const char* heat, const char* cool, bool accept) {
            Run(sheet, kParameters, [&](QDialog& d) {
                EXPECT_EQ(Text(d, 1006), heat);
                EXPECT_EQ(Text(d, 1266), cool);
                d.findChild<QComboBox*>("1266")->setCurrentIndex(5);
                testsupport::screenshot(&d, QStringLiteral("hmrdll-thermostat-parameters"));
                Press(d, accept ? 1 : 2);
            });
        };
        // Cancel drops both the pick and the presets, so the second opening starts from 6 and 3
        // again. After OK the third one shows 7: the presets are not put in a second time.
        newThermostat("6 CYCLES PER HOUR", "3 CYCLES PER HOUR", false);
        newThermostat("6 CYCLES PER HOUR", "3 CYCLES PER HOUR", true);
        newThermostat("6 CYCLES PER HOUR", "7 CYCLES PER HOUR", true);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage loop2 = Stored("Flex_ThermSt_Config2");
    EXPECT_EQ(loop2.Bits("CyclesHeat"), 12);
    EXPECT_EQ(loop2.Bits("rValve"), 1) << "kept";
    const CConfigImage loop3 = Stored("Flex_ThermSt_Config3");
    EXPECT_EQ(loop3.Bits("CyclesHeat"), 6);
    EXPECT_EQ(loop3.Bits("CyclesCool"), 7);
}

TEST_F(LoopDialogsTest, ANewThermostatsSetPointsArePresetARefusedBypassKeepsTheDialogAndCancelLeavesTheLoop)
{
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        MakeThermostat(sheet, 2);
        // The reference points into the page's own loops, so it may be used only while the sheet
        // is open. Index 2 is loop 3.
        vn36a::ControlLoop& loop = static_cast<vn36a::CHmrControlLoops*>(sheet.GetPage(kPage))->Loops()[2];
        const auto presets = [&](QDialog& d) {
            const QStringList shown = {Text(d, 1243), Text(d, 1245), Text(d, 1247),
                                       Text(d, 1244), Text(d, 1246), Text(d, 1085)};
            // These are 21, 19, 16, 23, 25 and 28 degrees C in degrees F, for example 21 x 1.8 +
            // 32 = 69.8.
            EXPECT_EQ(shown, (QStringList{"69.8", "66.2", "60.8", "73.4", "77", "82.4"}));
            EXPECT_EQ(Text(d, 1251), "180");
            EXPECT_EQ(Text(d, 1372), "Deg F");
            EXPECT_EQ(Text(d, 1377), "DDF");
        };
        Run(sheet, kSetpoints, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Thermostat Setpoints");
            presets(d);
            testsupport::screenshot(&d, QStringLiteral("hmrdll-loop-setpoints"));
            Type(d, 1243, "70.7");
            // 1081 is one above the highest bypass time accepted, 1080.
            Type(d, 1251, "1081");
            Press(d, 1);
            EXPECT_EQ(messages().count(), 1);
            EXPECT_EQ(d.result(), 0) << "kept open";
            EXPECT_EQ(Text(d, 1251), "1081");
            EXPECT_EQ(Text(d, 1243), "70.7");
            Press(d, 2);
        });
        EXPECT_FALSE(loop.thermostatSetpoints.changed) << "Cancel stores nothing";
        // The snapshot records the loop type for which the presets were confirmed. As Cancel
        // leaves it different from the current type, the next opening puts the presets in again.
        EXPECT_NE(loop.snapshots[vn36a::SetpointDefaults], loop.type);
        Run(sheet, kSetpoints, [&](QDialog& d) {
            presets(d);
            Type(d, 1243, "70.7");
            Press(d, 1);
        });
        // Opened a third time just to read, and cancelled, so the accepted values go to the store
        // unchanged.
        Run(sheet, kSetpoints, [&](QDialog& d) {
            EXPECT_EQ(Text(d, 1243), "70.7") << "the record holds degrees C, shown again in degrees F";
            EXPECT_EQ(Text(d, 1245), "66.2");
            Press(d, 2);
        });
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage nv = Stored("nciTempSetPts_2", ImageKind::NV);
    // The set points are kept in hundredths of a degree C: 70.7 degrees F is 38.7 / 1.8 = 21.5
    // degrees C, stored as 2150.
    EXPECT_EQ(nv.SignedWord("OccHeatStPt"), 2150);
    EXPECT_EQ(nv.SignedWord("StbyHeatStPt"), 1900);
    EXPECT_EQ(nv.SignedWord("UnOccCoolStPt"), 2800);
    // Field names in the runtime image count loops from 1, the set-point images from 0, so
    // BypassTime_3 and nciTempSetPts_2 belong to the same loop.
    EXPECT_EQ(Stored("Flex_ThermSt_Runtime").Word("BypassTime_3"), 180);
}

TEST_F(LoopDialogsTest, AFlexibleLoopsSetPointsAndResetShowInItsSensorsUnits)
{
    // 21.5 degrees C shows as 70.7, with the offset of 32, whereas the reset amount of 2.0 is a
    // difference and shows as 3.6.
    Edit("nciFlexSetPt_0", [](CConfigImage& i) { ASSERT_TRUE(i.SetFloat("FlexSetPtOcc", 21.5f)); }, ImageKind::NV);
    Edit("Flex_ThermSt_Runtime", [](CConfigImage& i) {
        ASSERT_TRUE(i.SetFloat("FlexResetMaxAmount_1", 2.0f));
        ASSERT_TRUE(i.SetWord("BypassTime_1", 90));
    });
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        Run(sheet, kSetpoints, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Control Loop Setpoints");
            EXPECT_EQ(Text(d, 1235), "70.7");
            EXPECT_EQ(Text(d, 1367), "Deg F");
            EXPECT_EQ(Text(d, 1241), "3.6");
            EXPECT_EQ(Text(d, 1056), "DDF");
            EXPECT_EQ(Text(d, 1054), "") << "no reset sensor";
            EXPECT_EQ(Text(d, 1238), "90");
            Type(d, 1238, "1081");
            Press(d, 1);
            EXPECT_EQ(d.result(), 0);
            // 1080 is the limit itself and is accepted.
            Type(d, 1238, "1080");
            Type(d, 1236, "68");
            Press(d, 1);
        });
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage nv = Stored("nciFlexSetPt_0", ImageKind::NV);
    EXPECT_EQ(BitsOf(nv.Float("FlexSetPtOcc")), BitsOf(21.5f));
    // 68 degrees F is (68 - 32) / 1.8 = 20 degrees C.
    EXPECT_FLOAT_EQ(nv.Float("FlexSetPtStby"), 20.0f);
    const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
    EXPECT_EQ(BitsOf(runtime.Float("FlexResetMaxAmount_1")), BitsOf(2.0f));
    EXPECT_EQ(runtime.Word("BypassTime_1"), 1080);
}

TEST_F(LoopDialogsTest, AThermostatsRampOutsideItsRangeIsReplacedOnOpening)
{
    Edit("Flex_ThermSt_Runtime", [](CConfigImage& i) {
        // One value of each pair lies outside its range and the other inside, so the test shows
        // that replacement goes value by value. Metric units are used, so shown and stored numbers
        // can be compared directly.
        ASSERT_TRUE(i.SetFloat("ThermHeatMaxRamp_2", 30.0f));
        ASSERT_TRUE(i.SetFloat("ThermHeatMinRamp_2", 2.0f));
        ASSERT_TRUE(i.SetFloat("ThermCoolMaxSensor_2", 90.0f));
        ASSERT_TRUE(i.SetFloat("ThermCoolMinSensor_2", 25.0f));
    });
    ShowIn(kMetric, [&](PropertySheet& sheet) {
        Select(sheet, 1);
        Run(sheet, kRecovery, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Thermostat Recovery/Setback");
            EXPECT_EQ(Text(d, 1278), "4.44") << "30 lies outside 0 to 11.11";
            EXPECT_EQ(Text(d, 1274), "2") << "in range, as stored";
            EXPECT_EQ(Text(d, 1277), "21.11") << "the cooling maximum's replacement";
            EXPECT_EQ(Text(d, 1273), "25");
            EXPECT_EQ(Text(d, 1374), "K/hr");
            EXPECT_EQ(Text(d, 1373), "Deg C");
            testsupport::screenshot(&d, QStringLiteral("hmrdll-thermostat-recovery"));
            // The replacements were merely shown so far; accepting the dialog is what carries them
            // to the loop.
            Press(d, 1);
        });
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
    EXPECT_FLOAT_EQ(runtime.Float("ThermHeatMaxRamp_2"), 4.44f);
    EXPECT_EQ(BitsOf(runtime.Float("ThermHeatMinRamp_2")), BitsOf(2.0f));
    EXPECT_FLOAT_EQ(runtime.Float("ThermCoolMaxSensor_2"), 21.11f);
}

TEST_F(LoopDialogsTest, AThermostatRecoveryValueOutOfRangeIsToldWithTheFocusOnIt)
{
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        MakeThermostat(sheet, 2);
        vn36a::ControlLoop& loop = static_cast<vn36a::CHmrControlLoops*>(sheet.GetPage(kPage))->Loops()[2];
        Run(sheet, kRecovery, [&](QDialog& d) {
            // The presets of a new thermostat in degrees F.
            const QStringList shown = {Text(d, 1272), Text(d, 1273), Text(d, 1276), Text(d, 1277),
                                       Text(d, 1274), Text(d, 1278), Text(d, 1080)};
            // In the order read above: minimum and maximum sensor value for heating, then for
            // cooling, then three ramps.
            EXPECT_EQ(shown, (QStringList{"0", "90", "40", "70", "3", "8", "10"}));
            const struct {
                int id;
                const char* typed;
                const char* message;
            } refusals[] = {{1277, "120", "Value is out of range. Should be between 0 and 100"},
                            {1275, "21", "Value is out of range. Should be between 0 and 20"}};
            for (const auto& r : refusals) {
                messages().clear();
                Type(d, r.id, r.typed);
                Press(d, 1);
                EXPECT_EQ(messages().texts(), QStringList{r.message});
                EXPECT_EQ(d.result(), 0);
                // The focus must be on the refused field, so the user lands where the correction
                // is needed.
                EXPECT_EQ(d.focusWidget(), d.findChild<QWidget*>(QString::number(r.id)));
                // 20 lies within both ranges, so the field corrected here can't cause the refusal
                // expected for the next one.
                Type(d, r.id, "20");
            }
            Press(d, 2);
        });
        EXPECT_FALSE(loop.thermostatRecovery.changed) << "Cancel leaves the record";
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
    // The dialog was cancelled, yet OK on the sheet still gives the new thermostat its defaults:
    // 32.22 and 21.11 are 90 and 70 degrees F.
    EXPECT_FLOAT_EQ(runtime.Float("ThermCoolMinSensor_3"), 32.22f) << "the accept-time defaults";
    EXPECT_FLOAT_EQ(runtime.Float("ThermCoolMaxSensor_3"), 21.11f);
}

TEST_F(LoopDialogsTest, ANewThermostatsRecoveryPresetsInEachTemperatureUnit)
{
    // The kelvin row has to stay last, because it changes the project's default unit in the
    // database and nothing sets that back.
    const struct {
        int units;
        bool kelvin;
        QStringList shown; // heating and cooling minimum sensor value, heating setback ramp
        const char* sensorUnit;
        float heatMinimum, coolMinimum; // stored, degrees C
    } systems[] = {{kBritish, false, {"0", "90", "10"}, "Deg F", -17.78f, 32.22f},
                   {kMetric, false, {"-17.78", "32.22", "5.56"}, "Deg C", -17.78f, 32.22f},
                   // The kelvin presets are the degrees C ones plus 273.
                   {kMetric, true, {"255.22", "305.22", "5.56"}, "K", -17.93f, 32.07f}};
    for (const auto& s : systems) {
        // Loop 3 unconfigured again, to become a new thermostat each time.
        Edit("Flex_ThermSt_Config3", [](CConfigImage& i) { ASSERT_TRUE(i.SetBits("Type", 0)); });
        if (s.kelvin) {
            QStringList names;
            std::vector<unsigned char> types, british, metric;
            // The defaults are read and written as whole lists, so one unit is changed by fetching
            // the lists, replacing the entry at the index of "Temperature" and storing them again.
            ASSERT_TRUE(Db().GetAllDefaultUnits(names, types, british, metric));
            const qsizetype temperature = names.indexOf("Temperature");
            ASSERT_GE(temperature, 0);
            metric[std::size_t(temperature)] = 63;
            ASSERT_TRUE(Db().SetDefaultUnits(names, types, british, metric));
        }
        ShowIn(s.units, [&](PropertySheet& sheet) {
            MakeThermostat(sheet, 2);
            Run(sheet, kRecovery, [&](QDialog& d) {
                EXPECT_EQ((QStringList{Text(d, 1272), Text(d, 1273), Text(d, 1080)}), s.shown) << s.sensorUnit;
                EXPECT_EQ(Text(d, 1373), s.sensorUnit);
                Press(d, 1);
            });
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
        // The tolerance of 0.01 allows for rounding but still tells -17.78 from -17.93.
        EXPECT_NEAR(runtime.Float("ThermHeatMinSensor_3"), s.heatMinimum, 0.01f) << s.sensorUnit;
        EXPECT_NEAR(runtime.Float("ThermCoolMinSensor_3"), s.coolMinimum, 0.01f);
        EXPECT_NEAR(runtime.Float("ThermHeatSetBckRamp_3"), 5.56f, 0.01f);
    }
}

TEST_F(LoopDialogsTest, AFlexibleLoopsRampsShowPerHourAndAValueThatIsNoNumberIsKept)
{
    Edit("Flex_ThermSt_Runtime", [](CConfigImage& i) {
        // Values that don't survive a round trip: -17.78 shows as 0, which would come back as
        // -17.777..., and 1.67 shows as 3, which would come back as 1.666...
        ASSERT_TRUE(i.SetFloat("FlexRecMinSensor_1", -17.78f));
        ASSERT_TRUE(i.SetFloat("FlexRecMinRamp_1", 1.67f));
        ASSERT_TRUE(i.SetFloat("FlexSetBckRamp_1", std::numeric_limits<float>::quiet_NaN()));
    });
    // Taken from the store and not from the constant, so the comparison is with the NaN as the
    // image really holds it.
    const std::uint32_t nan = BitsOf(Stored("Flex_ThermSt_Runtime").Float("FlexSetBckRamp_1"));
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        Run(sheet, kRecovery, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Control Loop Recovery/Setback");
            EXPECT_EQ(Text(d, 1075), "0");
            EXPECT_EQ(Text(d, 1057), "Deg F");
            EXPECT_EQ(Text(d, 1076), "3");
            EXPECT_EQ(Text(d, 1058), "Deg F/hr");
            EXPECT_EQ(Text(d, 1079), "Invalid");
            testsupport::screenshot(&d, QStringLiteral("hmrdll-loop-recovery"));
            // 9 degrees F per hour is 5.0 K per hour. It is the one field typed into, so the one
            // expected to change.
            Type(d, 1078, "9");
            Press(d, 1);
        });
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    const CConfigImage runtime = Stored("Flex_ThermSt_Runtime");
    EXPECT_EQ(BitsOf(runtime.Float("FlexRecMinSensor_1")), BitsOf(-17.78f));
    EXPECT_EQ(BitsOf(runtime.Float("FlexRecMinRamp_1")), BitsOf(1.67f));
    EXPECT_EQ(BitsOf(runtime.Float("FlexSetBckRamp_1")), nan) << "kept until a number is typed";
    EXPECT_FLOAT_EQ(runtime.Float("FlexRecMaxRamp_1"), 5.0f);
}

// Two parts: a stored bump of loop 1 that must come back bit for bit, then the preset bump of a
// new thermostat in both unit systems.
TEST_F(LoopDialogsTest, TheDemandLimitLoadAndANewThermostatsBump)
{
    Edit("Flex_ThermSt_Runtime", [](CConfigImage& i) { ASSERT_TRUE(i.SetFloat("DlcBump_1", 1.0f)); });
    ShowIn(kBritish, [&](PropertySheet& sheet) {
        Run(sheet, kDlc, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Loop Demand Limit Control");
            EXPECT_EQ(Text(d, 1020), "UNCONFIGURED") << "load 0";
            EXPECT_EQ(Text(d, 1300), "1.8");
            EXPECT_EQ(Text(d, 1036), "DDF");
            testsupport::screenshot(&d, QStringLiteral("hmrdll-loop-dlc"));
            // Entry 33 is stored as 34, so a position in this list must not be taken for the load
            // number.
            d.findChild<QComboBox*>("1020")->setCurrentIndex(33);
            Press(d, 1);
        });
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_EQ(Stored("Load_Assignment_File").Byte("FTLoop_0"), 34);
    EXPECT_EQ(BitsOf(Stored("Flex_ThermSt_Runtime").Float("DlcBump_1")), BitsOf(1.0f));

    const struct {
        int units;
        const char* bump;
        const char* unit;
    } systems[] = {{kBritish, "3", "DDF"}, {kMetric, "1.67", "DDK"}};
    // 3 degrees F of difference is 1.67 K, the same preset in either system.
    for (const auto& s : systems)
        ShowIn(s.units, [&](PropertySheet& sheet) {
            MakeThermostat(sheet, 2);
            Run(sheet, kDlc, [&](QDialog& d) {
                EXPECT_EQ(Text(d, 1300), s.bump) << s.units;
                EXPECT_EQ(Text(d, 1036), s.unit);
                Press(d, 1);
            });
            // The second opening shows that the accepted bump is held by the loop and still reads
            // as before, without drift from the conversion.
            Run(sheet, kDlc, [&](QDialog& d) {
                EXPECT_EQ(Text(d, 1300), s.bump) << "confirmed, shown as entered";
                Press(d, 2);
            });
            // Cancel leaves loop 3 unconfigured in the store, so the metric pass begins with a new
            // thermostat again.
            sheet.Button(pluginkit::IDCANCEL_BUTTON)->click();
        });
}

} // namespace
