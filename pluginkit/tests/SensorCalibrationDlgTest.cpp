// The shared sensor calibration screen over rows of its own and a device stand-in: the list, the
// reading and its "Invalid", the units, the two questions and what Calibrate writes.
#include "CSensorCalibrationDlg.h"

#include "Clock.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ProjectRecords.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <limits>
#include <map>

using pluginkit::CSensorCalibrationDlg;

namespace {

struct Device {
    std::map<QString, int> raw;       // by reading field
    std::map<QString, int> rawOffset; // by offset field
    QStringList log;
};

// Builds a row from positional numbers: divisor, then the range of the value, then the range of
// the offset. The ranges are in display units, not raw ones, so 40 to 100 with divisor 128 means a
// raw reading of 5120 to 12800.
pluginkit::SensorRow Row(const char* text, const char* reading, const char* offset, const char* unit, int divisor,
                         float minimum, float maximum, float offsetLow, float offsetHigh)
{
    pluginkit::SensorRow row;
    row.listText = QLatin1String(text);
    row.readingField = QLatin1String(reading);
    row.offsetField = QLatin1String(offset);
    row.unitText = QLatin1String(unit);
    // One divisor serves both the reading and the offset here: raw 9216 shows as 72.00 and raw 64
    // as an offset of 0.50.
    row.divisor = row.offsetScale = divisor;
    row.minimum = minimum;
    row.maximum = maximum;
    row.offsetLow = offsetLow;
    row.offsetHigh = offsetHigh;
    return row;
}

class SensorCalibrationDlgTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture and look at device and silent when they are called, not
    // when the screen is built. A test can therefore change either one after calling this, or
    // while the dialog is open, and the next read sees the change.
    pluginkit::SensorCalibrationScreen Screen()
    {
        pluginkit::SensorCalibrationScreen s;
        s.caption = QStringLiteral("Sensor Calibration Screen for UV_1");
        s.rows = {Row("Wall Module", "Room", "RoomCal", "Deg F", 128, 40, 100, -5, 5),
                  Row("SpaceCo2", "Co2", "Co2Cal", "ppm", 1, 150, 2000, -500, 500)};
        s.readRaw = [this](const pluginkit::SensorRow& r) -> std::optional<int> {
            // Logged before the check for silence, so a read that fails still shows up in the log.
            device.log << "read " + r.readingField;
            if (silent)
                return std::nullopt;
            // A field that a test did not set reads as 0, because operator[] creates the entry. It
            // does not count as a failed read; for that, silent has to be set.
            return device.raw[r.readingField];
        };
        s.readRawOffset = [this](const pluginkit::SensorRow& r) -> std::optional<int> {
            device.log << "offset " + r.offsetField;
            if (silent)
                return std::nullopt;
            return device.rawOffset[r.offsetField];
        };
        s.writeRawOffset = [this](const pluginkit::SensorRow& r, std::int64_t raw) {
            device.log << QStringLiteral("write %1=%2").arg(r.offsetField).arg(raw);
            // Stored so that the read-back after a write returns the new offset, as the test that
            // expects 1.50 after Calibrate relies on.
            device.rawOffset[r.offsetField] = int(raw);
            return true;
        };
        s.help = [this] { device.log << "help"; };
        return s;
    }
    // Runs the screen; the steps work it while it is open.
    void Run(pluginkit::SensorCalibrationScreen screen, const std::function<void(CSensorCalibrationDlg&)>& steps)
    {
        // The driver stands in for the user while DoModal runs. The cast to the dialog class is
        // unchecked, so this dialog has to be the one modal dialog that reaches the driver during
        // Run.
        pluginkit::SetModalDriver([&](QDialog& shown) -> std::optional<int> {
            steps(static_cast<CSensorCalibrationDlg&>(shown));
            return 1;
        });
        CSensorCalibrationDlg dialog(std::move(screen));
        dialog.DoModal();
        // The driver holds references to locals of this call, such as steps, so it has to be taken
        // out before Run returns.
        pluginkit::SetModalDriver({});
    }
    // The dialog's widgets carry their control id in decimal as object name. An edit field is
    // looked for first and a label second; the id must belong to one of them, since the label is
    // used without a check.
    static QString Text(QWidget& w, int id)
    {
        if (auto* edit = w.findChild<QLineEdit*>(QString::number(id)))
            return edit->text();
        return w.findChild<QLabel*>(QString::number(id))->text();
    }
    // Replaces the whole content of the edit value, so the reading put there by the last refresh
    // is gone.
    static void Type(QWidget& w, const char* text)
    {
        w.findChild<QLineEdit*>(QString::number(CSensorCalibrationDlg::IDC_EDIT_VALUE))->setText(QLatin1String(text));
    }
    // Goes through QPushButton::click, which does nothing on a disabled button. A test that wants
    // to get past the disabled state has to call the handler itself, as one of the float tests
    // does with OnCalibrate.
    static void Press(QWidget& w, int id) { w.findChild<QPushButton*>(QString::number(id))->click(); }

    Device device;
    bool silent = false;
    platform::MessageRecorder messages;
};

TEST_F(SensorCalibrationDlgTest, OpensOnTheFirstRowAndShowsEachRowInItsUnits)
{
    // 72 * 128 is 9216 raw, which divisor 128 turns back into 72.00. Co2 has divisor 1, so its 100
    // is already in ppm and lies under the row's minimum of 150.
    device.raw = {{"Room", 72 * 128}, {"Co2", 100}};
    device.rawOffset = {{"RoomCal", 64}, {"Co2Cal", -20}};
    Run(Screen(), [&](CSensorCalibrationDlg& d) {
        auto* list = d.findChild<QComboBox*>("1005");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentText(), "Wall Module");
        EXPECT_EQ(d.windowTitle(), "Sensor Calibration Screen for UV_1");
        EXPECT_EQ(Text(d, 1077), "72.00");
        EXPECT_EQ(Text(d, 1079), "72.00");
        EXPECT_EQ(Text(d, 1078), "0.50");
        // The row names only Deg F, yet the offset is labelled DDF, a difference in degrees. For
        // the ppm row further down, the offset keeps the unit as it is.
        EXPECT_EQ(QStringList({Text(d, 1203), Text(d, 1206), Text(d, 1207)}), QStringList({"Deg F", "Deg F", "DDF"}));
        testsupport::screenshot(&d, QStringLiteral("kit-sensor-calibration"));

        list->setCurrentIndex(1);
        // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so the
        // test has to emit it for the dialog to load the other row.
        emit list->activated(1);
        EXPECT_EQ(Text(d, 1077), "Invalid") << "100 ppm lies below the row's range";
        EXPECT_EQ(Text(d, 1079), "100.00") << "the edit value still takes the reading";
        EXPECT_EQ(Text(d, 1078), "-20.00");
        EXPECT_EQ(Text(d, 1207), "ppm");
        Press(d, CSensorCalibrationDlg::IDC_HELP);
    });
    // One reading and one offset per row shown, value first: once on opening and once on the
    // change of row.
    EXPECT_EQ(device.log, QStringList({"read Room", "offset RoomCal", "read Co2", "offset Co2Cal", "help"}));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SensorCalibrationDlgTest, CalibrateWritesTheRawOffsetAndReadsBack)
{
    device.raw = {{"Room", 72 * 128}};
    device.rawOffset = {{"RoomCal", 64}};
    Run(Screen(), [&](CSensorCalibrationDlg& d) {
        // Drops the two reads made on opening, so that the log compared at the end holds just what
        // Calibrate caused.
        device.log.clear();
        Type(d, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        // The typed value less the reading is added to the offset already there: 0.50 + (73.00 -
        // 72.00) = 1.50, which times 128 is the 192 written.
        EXPECT_EQ(Text(d, 1078), "1.50");
        EXPECT_EQ(Text(d, 1079), "72.00") << "the refresh puts the reading back in the edit";
    });
    EXPECT_EQ(device.log, QStringList({"write RoomCal=192", "read Room", "offset RoomCal"}));
}

TEST_F(SensorCalibrationDlgTest, TheRangeQuestionsDecide)
{
    // Each case starts from a reading of 72.00 and an offset of 0, so the new offset is the typed
    // value less 72. For 30.00 the offset of -42.00 would be out of range too, but No to the first
    // question ends the matter before the second is asked. 80.00 passes the first range and gives
    // 8.00, raw 1024 if confirmed. 77.00 gives 5.00, raw 640, and shows that the limit itself
    // still counts as inside.
    const struct {
        const char* typed;
        std::initializer_list<int> answers;
        QStringList asked;
        const char* written; // nullptr: nothing
    } cases[] = {
        {"30.00", {platform::IDNO},
         {"Edit Value(30.00) should be within 40.00 and 100.00 Range. Do you want to continue the calibration?"},
         nullptr},
        {"80.00", {platform::IDNO},
         {"OffSet Value(8.00) should be within -5.00 and 5.00 Range. Do you want to continue the calibration?"},
         nullptr},
        {"80.00", {platform::IDYES},
         {"OffSet Value(8.00) should be within -5.00 and 5.00 Range. Do you want to continue the calibration?"},
         "write RoomCal=1024"},
        {"77.00", {}, {}, "write RoomCal=640"}, // 5.00 exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reading, offset, log and messages are set anew for each case. Otherwise the 1024 written
        // by the third case would stay as an offset of 8.00, and 77.00 would then come to 13.00
        // and raise a question.
        device.raw = {{"Room", 72 * 128}};
        device.rawOffset = {{"RoomCal", 0}};
        device.log.clear();
        messages.clear();
        Run(Screen(), [&](CSensorCalibrationDlg& d) {
            device.log.clear();
            // The answers have to be in place before Calibrate is pressed, because the questions
            // come up inside that click.
            messages.answer(c.answers);
            Type(d, c.typed);
            Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
            if (!c.written) {
                EXPECT_EQ(Text(d, 1078), "0.00") << "the offset shown goes back to the previous one";
            }
        });
        EXPECT_EQ(messages.texts(), c.asked);
        // Filtered to the writes, since a confirmed calibration also reads back and those lines do
        // not matter here.
        EXPECT_EQ(device.log.filter("write"), c.written ? QStringList{QLatin1String(c.written)} : QStringList());
    }
}

// A row that cannot be calibrated is listed but offers nothing; a row with an input label shows it;
// the write is given time on the clock before the screen reads back.
TEST_F(SensorCalibrationDlgTest, ARowWithoutCalibrationAndTheWaitAfterAWrite)
{
    platform::VirtualClock clock;
    device.raw = {{"Room", 72 * 128}, {"Co2", 800}};
    pluginkit::SensorCalibrationScreen screen = Screen();
    screen.rows[0].calibratable = false;
    screen.rows[1].inputLabel = QStringLiteral("Analog Input 5");
    screen.notCalibratable = QStringLiteral("Not for this one");
    screen.settleMilliseconds = 1000;
    // The tick at which the write happened. Measuring from here leaves out whatever came before
    // the write, so the difference covers just the wait ahead of the read-back.
    std::uint64_t written = 0;
    // Takes the place of the fixture's write so that it can note the time. It does not store the
    // offset, so the read-back returns the old one; the test checks the order of the calls and not
    // the offset shown.
    screen.writeRawOffset = [&](const pluginkit::SensorRow& r, std::int64_t raw) {
        device.log << QStringLiteral("write %1=%2").arg(r.offsetField).arg(raw);
        written = clock.tickCount();
        return true;
    };
    Run(std::move(screen), [&](CSensorCalibrationDlg& d) {
        // The message is already there when the steps begin, so it comes from opening on the first
        // row and not from a press of Calibrate.
        EXPECT_EQ(messages.texts(), QStringList{"Not for this one"});
        for (int id : {CSensorCalibrationDlg::IDC_ACTUAL, CSensorCalibrationDlg::IDC_EDIT_VALUE,
                       CSensorCalibrationDlg::IDC_REFRESH, CSensorCalibrationDlg::IDC_CALIBRATE})
            EXPECT_FALSE(d.findChild<QWidget*>(QString::number(id))->isEnabled()) << id;
        EXPECT_TRUE(device.log.isEmpty()) << "nothing is read for it";
        auto* list = d.findChild<QComboBox*>("1005");
        list->setCurrentIndex(1);
        emit list->activated(1);
        EXPECT_TRUE(d.findChild<QWidget*>("1074")->isEnabled());
        EXPECT_EQ(Text(d, 1352), "Analog Input 5");
        device.log.clear();
        Type(d, "850.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        EXPECT_GE(clock.tickCount() - written, 1000u) << "the refresh waits for the device";
    });
    // 850 - 800 = 50 with no earlier offset, and divisor 1 leaves it as it is. Both 850 and 50 are
    // inside the ranges of the row, so no question holds up the write.
    EXPECT_EQ(device.log, QStringList({"write Co2Cal=50", "read Co2", "offset Co2Cal"}));
}

TEST_F(SensorCalibrationDlgTest, ASilentDeviceReadsAsZeroAndNoRowsListedStillShowsTheFirst)
{
    silent = true;
    pluginkit::SensorCalibrationScreen screen = Screen();
    // Empties the list but leaves the rows in place, so the dialog can still fall back on the
    // first one and show its Deg F.
    screen.listed = 0;
    Run(std::move(screen), [&](CSensorCalibrationDlg& d) {
        EXPECT_EQ(d.findChild<QComboBox*>("1005")->count(), 0);
        // A failed read counts as 0 on this screen, and 0 lies below the row's minimum of 40.
        EXPECT_EQ(Text(d, 1077), "Invalid");
        EXPECT_EQ(Text(d, 1078), "0.00");
        EXPECT_EQ(Text(d, 1203), "Deg F");
    });
}

} // namespace

TEST_F(SensorCalibrationDlgTest, KeepingOnAFailedReadShowsTheLastValuesRead)
{
    device.raw = {{"Room", 72 * 128}};
    device.rawOffset = {{"RoomCal", 64}};
    pluginkit::SensorCalibrationScreen screen = Screen();
    screen.keepOnFailedRead = true;
    Run(std::move(screen), [&](CSensorCalibrationDlg& d) {
        // Set after the dialog has opened, so the first reads succeed and there are values to
        // keep. From here on, both reads fail.
        silent = true;
        Press(d, CSensorCalibrationDlg::IDC_REFRESH);
        EXPECT_EQ(Text(d, 1077), "72.00");
        EXPECT_EQ(Text(d, 1078), "0.50");
        Type(d, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        EXPECT_EQ(Text(d, 1078), "1.50") << "the new offset stays shown when the device does not read back";
    });
    // The kept values are also what Calibrate works with: 0.50 + (73.00 - 72.00) = 1.50, raw 192.
    // Had the failed refresh put zeros in their place, another offset would have been written.
    EXPECT_EQ(device.log.filter("write"), QStringList{"write RoomCal=192"});
}

// The wait after a write as a timer: Calibrate returns at once, and the read-back comes when the wait
// is over; meanwhile Calibrate and Refresh are off.
TEST_F(SensorCalibrationDlgTest, AWaitWithoutBlockingReadsBackWhenItsTimeIsUp)
{
    platform::VirtualClock clock;
    device.raw = {{"Room", 72 * 128}};
    pluginkit::SensorCalibrationScreen screen = Screen();
    screen.settleMilliseconds = 2000;
    screen.settleWithoutBlocking = true;
    Run(std::move(screen), [&](CSensorCalibrationDlg& d) {
        device.log.clear();
        Type(d, "73.00");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
        // The write itself is immediate; only the reads wait. No offset was set, so it starts at 0
        // and 73.00 - 72.00 gives 1.00, raw 128.
        EXPECT_EQ(device.log, QStringList{"write RoomCal=128"});
        EXPECT_EQ(clock.tickCount(), 0u) << "no time passed inside Calibrate";
        EXPECT_TRUE(d.Panel().Settling());
        for (int id : {CSensorCalibrationDlg::IDC_REFRESH, CSensorCalibrationDlg::IDC_CALIBRATE})
            EXPECT_FALSE(d.findChild<QWidget*>(QString::number(id))->isEnabled()) << id;
        // One millisecond short of the 2000 must leave the log at the write alone; the next one
        // brings both reads and turns the buttons on again.
        clock.advance(1999);
        EXPECT_EQ(device.log.size(), 1);
        clock.advance(1);
        EXPECT_EQ(device.log, QStringList({"write RoomCal=128", "read Room", "offset RoomCal"}));
        EXPECT_TRUE(d.findChild<QWidget*>("1074")->isEnabled());
        EXPECT_EQ(Text(d, 1078), "1.00");
    });
}

// Float inputs: the values in the screen's format, an offset the device did not give and a reading that
// is no number, the write of the native offset and a screen without any row.
class FloatCalibrationTest : public SensorCalibrationDlgTest {
protected:
    // The counterpart of Screen() for float rows. Its callbacks use the values and log of this
    // class, so the device and the silent flag of the base class have no effect on them.
    pluginkit::SensorCalibrationScreen FloatScreen()
    {
        pluginkit::SensorCalibrationScreen s;
        s.caption = QStringLiteral("Sensor Calibration Screen for HMR_1");
        // A gap in the numbers on purpose for the tests: the second entry of the list is input 2,
        // shown as "Input 3". Code that took the list position for the field number would read
        // AISensor_1, which has no value.
        for (int i : {0, 2}) {
            pluginkit::FloatSensorRow row;
            row.listText = QStringLiteral("Input %1").arg(i + 1);
            row.readingField = QStringLiteral("AISensor_%1").arg(i);
            row.offsetField = QStringLiteral("AiCalOffset_%1").arg(i);
            row.view = pluginkit::UnitView::Between(62, 64); // Deg C on the device, Deg F shown
            row.unitText = QStringLiteral("Deg F");
            row.offsetUnitText = QStringLiteral("DDF");
            s.floatRows.push_back(row);
        }
        s.readValue = [this](const pluginkit::FloatSensorRow& r) { return Read(r.readingField); };
        s.readOffset = [this](const pluginkit::FloatSensorRow& r) { return Read(r.offsetField); };
        // Takes the offset in the unit of the device, already converted back from the one shown.
        // Six significant digits in the log hide the rounding of the conversion, so a value next
        // to 1 is logged as 1.
        s.writeOffset = [this](const pluginkit::FloatSensorRow& r, float native) {
            log << QStringLiteral("write %1=%2").arg(r.offsetField).arg(double(native), 0, 'g', 6);
            values[r.offsetField] = native;
            return true;
        };
        s.calibrateText = QStringLiteral("C&alibrate");
        s.closeText = QStringLiteral("&Close");
        return s;
    }
    // Uses count and not operator[] alone, so a missing field is a failed read here and not a 0.
    // Leaving a field out of values is how a test makes the device give nothing for it.
    std::optional<float> Read(const QString& field)
    {
        log << "read " + field;
        if (!values.count(field))
            return std::nullopt;
        return values[field];
    }
    static bool Enabled(QWidget& w, int id) { return w.findChild<QWidget*>(QString::number(id))->isEnabled(); }

    std::map<QString, float> values;
    QStringList log;
};

TEST_F(FloatCalibrationTest, ShowsTheValuesConvertedAndWritesTheNativeOffset)
{
    // 20.0 shows as 20 * 1.8 + 32 = 68. The offset is a difference, so it is scaled without the
    // 32: 1.0 becomes 1.8. The 21.5 of the other input becomes 70.7.
    values = {{"AISensor_0", 20.0f}, {"AiCalOffset_0", 1.0f}, {"AISensor_2", 21.5f}, {"AiCalOffset_2", 0.0f}};
    Run(FloatScreen(), [&](CSensorCalibrationDlg& d) {
        EXPECT_EQ(Text(d, 1077), "68");
        EXPECT_EQ(Text(d, 1079), "68");
        EXPECT_EQ(Text(d, 1078), "1.8");
        EXPECT_EQ(QStringList({Text(d, 1203), Text(d, 1206), Text(d, 1207)}), QStringList({"Deg F", "Deg F", "DDF"}));
        EXPECT_EQ(d.findChild<QPushButton*>("1074")->text(), "C&alibrate");
        EXPECT_EQ(d.findChild<QPushButton*>("8")->text(), "&Close");
        EXPECT_TRUE(Enabled(d, CSensorCalibrationDlg::IDC_CALIBRATE));

        auto* list = d.findChild<QComboBox*>("1005");
        list->setCurrentIndex(1);
        emit list->activated(1);
        EXPECT_EQ(Text(d, 1077), "70.7");
        log.clear();
        // 72.5 - 70.7 = 1.8 in the unit shown, and 1.8 / 1.8 = 1 in the unit of the device, on top
        // of an offset of 0.
        Type(d, "72.5");
        Press(d, CSensorCalibrationDlg::IDC_CALIBRATE);
    });
    EXPECT_EQ(messages.count(), 0) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(log, QStringList({"write AiCalOffset_2=1", "read AiCalOffset_2", "read AISensor_2"}))
        << "1.8 DDF are 1 DDK; the offset is read back before the value";
}

TEST_F(FloatCalibrationTest, CalibrateWaitsForBothValuesAndANonNumberIsInvalid)
{
    // What the device gives and the three texts that follow from it. A value that was not given
    // leaves its field empty, while infinity and NaN were given and so read "Invalid". Neither is
    // put into the edit value, unlike a reading out of range on the raw screen.
    const struct {
        std::map<QString, float> values;
        const char* actual;
        const char* edit;
        const char* offset;
    } cases[] = {
        {{{"AISensor_0", 20.0f}}, "68", "68", ""},
        {{{"AiCalOffset_0", 1.0f}}, "", "", "1.8"},
        {{{"AISensor_0", std::numeric_limits<float>::infinity()}, {"AiCalOffset_0", 1.0f}}, "Invalid", "", "1.8"},
        {{{"AISensor_0", std::numeric_limits<float>::quiet_NaN()}, {"AiCalOffset_0", 1.0f}}, "Invalid", "", "1.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actual);
        values = c.values;
        log.clear();
        Run(FloatScreen(), [&](CSensorCalibrationDlg& d) {
            EXPECT_EQ(Text(d, 1077), c.actual);
            EXPECT_EQ(Text(d, 1079), c.edit);
            EXPECT_EQ(Text(d, 1078), c.offset);
            EXPECT_FALSE(Enabled(d, CSensorCalibrationDlg::IDC_CALIBRATE));
            EXPECT_TRUE(Enabled(d, CSensorCalibrationDlg::IDC_REFRESH));
            // Called directly because a click on the disabled button would do nothing. With the
            // log free of writes at the end, this shows that the handler itself holds back too.
            d.OnCalibrate();
            // Now the device gives both values, and one Refresh is enough to turn Calibrate on
            // without opening the screen again.
            values = {{"AISensor_0", 20.0f}, {"AiCalOffset_0", 1.0f}};
            Press(d, CSensorCalibrationDlg::IDC_REFRESH);
            EXPECT_TRUE(Enabled(d, CSensorCalibrationDlg::IDC_CALIBRATE)) << "both read now";
        });
        EXPECT_TRUE(log.filter("write").isEmpty());
    }
}

TEST_F(FloatCalibrationTest, AScreenWithoutRowsSaysSoAndOffersOnlyCloseAndHelp)
{
    pluginkit::SensorCalibrationScreen screen = FloatScreen();
    screen.floatRows.clear();
    screen.noRows = QStringLiteral("There are no configured Analog Inputs for this VN36A");
    Run(std::move(screen), [&](CSensorCalibrationDlg& d) {
        EXPECT_EQ(messages.texts(), QStringList{"There are no configured Analog Inputs for this VN36A"});
        for (int id : {CSensorCalibrationDlg::IDC_SENSOR_LIST, CSensorCalibrationDlg::IDC_EDIT_VALUE,
                       CSensorCalibrationDlg::IDC_REFRESH, CSensorCalibrationDlg::IDC_CALIBRATE})
            EXPECT_FALSE(Enabled(d, id)) << id;
        for (int id : {CSensorCalibrationDlg::IDC_CLOSE, CSensorCalibrationDlg::IDC_HELP})
            EXPECT_TRUE(Enabled(d, id)) << id;
        EXPECT_EQ(Text(d, 1078), "");
    });
    // With no row there is no field to ask for, so opening the screen must not call the device at
    // all.
    EXPECT_TRUE(log.isEmpty());
}

namespace {

// A global, because the three functions below are handed over as plain function pointers and have
// no object to keep a log in.
QStringList g_fieldCalls;

std::optional<int> ReadValue(const ControllerData& controller, const QString& field)
{
    g_fieldCalls << controller.Controller_Name + " value " + field;
    // A fixed number, so the test can tell that the result reaches the caller as it is, neither
    // scaled nor replaced.
    return 7;
}

std::optional<int> ReadOffset(const ControllerData& controller, const QString& field)
{
    g_fieldCalls << controller.Controller_Name + " offset " + field;
    // Stands for a failed read, which has to come out of readRawOffset still empty and not as 0.
    return std::nullopt;
}

bool WriteOffset(const ControllerData& controller, const QString& field, std::int64_t raw)
{
    g_fieldCalls << QStringLiteral("%1 write %2=%3").arg(controller.Controller_Name, field).arg(raw);
    return true;
}

TEST(FieldCalibrationScreen, CallsTheFieldFunctionsWithTheControllerAndTheRowsFields)
{
    // The log outlives a single test, so entries from an earlier run in the same process have to
    // go first.
    g_fieldCalls.clear();
    ControllerData controller;
    controller.Controller_Name = QStringLiteral("AHU_1");
    const pluginkit::SensorCalibrationScreen screen =
        pluginkit::FieldCalibrationScreen(controller, &ReadValue, &ReadOffset, &WriteOffset);
    EXPECT_EQ(screen.caption, "Sensor Calibration Screen for AHU_1");
    const pluginkit::SensorRow row = Row("Space", "Room", "RoomCal", "Deg F", 128, 40, 100, -5, 5);
    EXPECT_EQ(screen.readRaw(row), 7);
    EXPECT_EQ(screen.readRawOffset(row), std::nullopt);
    // The raw value is passed on with its sign and without the row's divisor: -64 arrives as -64,
    // although it stands for -0.50 in display units.
    EXPECT_TRUE(screen.writeRawOffset(row, -64));
    EXPECT_EQ(g_fieldCalls, QStringList({"AHU_1 value Room", "AHU_1 offset RoomCal", "AHU_1 write RoomCal=-64"}));
}

} // namespace
