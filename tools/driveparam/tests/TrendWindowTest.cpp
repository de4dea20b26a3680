#include "FRM_Ports.h"
#include "FRM_Trend.h"
#include "MainWindowFixture.h"
#include "Printing.h"
#include "SUSERIAL.h"
#include "SpinButton.h"
#include "TestSupport.h"
#include "TrendRecorder.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <cmath>

namespace rotavel {
namespace {

using SUGLOBAL::Text;

// The signals of the authored application, by their place in the signal list.
enum Signal { OutputFrequency = 1, MotorCurrent, MotorTorque, MotorSpeed };

class TrendWindow : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        setDriveApplications();
        drive.setArea(3, 26, 900); // the current signal's maximum
        drive.setArea(2, 30, 200);
        drive.setArea(2, 31, 300);
        drive.setArea(2, 32, 3000);
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveUpload_Click();
        ASSERT_EQ(state().App.AppIdentity, "STANDRD1");
        window->MNU_WindowTrend_Click();
        ASSERT_TRUE(window->forms().trendLoaded());
        trend = &window->forms().trend();
        drive.setDataTelegramsPaused(true);
        pump(400);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        test::MainWindowTest::TearDown();
    }
    void choose(int channel, int signal)
    {
        trend->CMB_Channel->setCurrentIndex(channel);
        trend->CMB_Signal->setCurrentIndex(signal);
    }
    // One data telegram of the drive, taken in by the program.
    void dataTelegram(std::vector<std::pair<std::int16_t, std::int16_t>> values = {})
    {
        for (auto [item, value] : values)
            drive.setMonitoredValue(item, value);
        const auto before = state().LastDataTick;
        drive.sendDataTelegram();
        for (int i = 0; i < 200 && state().LastDataTick == before; ++i)
            pump(10);
        ASSERT_NE(state().LastDataTick, before) << "the telegram did not arrive";
    }
    void key(QWidget* target, int code, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    void typeAndEnter(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        key(field, Qt::Key_Return, "\r");
    }
    std::vector<std::int16_t> monitoredItems() const { return drive.monitoring().items; }
    TrendChannel& channel(int c) { return state().TrendChannels[size_t(c)]; }
    QStringList axisLabels() const
    {
        QStringList texts;
        for (QLabel* l : trend->LBL_Yk)
            texts << l->text();
        return texts;
    }

    FRM_Trend* trend = nullptr;
};

TEST_F(TrendWindow, LoadsWithItsChannelsSignalsAndGraph)
{
    EXPECT_EQ(trend->CMB_Channel->items(), (QStringList{" 1", " 2", " 3"}));
    EXPECT_EQ(trend->CMB_Signal->items(),
              (QStringList{"", "Output freq", "Motor current", "Motor torque", "Motor speed", "Motor temp"}));
    EXPECT_EQ(trend->CMB_Channel->currentIndex(), 0);
    EXPECT_EQ(trend->CMB_Signal->currentIndex(), 0);
    EXPECT_EQ(trend->windowTitle(), Text(109));
    EXPECT_EQ(trend->LBL_Max->text(), Text(113));
    EXPECT_EQ(state().TrendMarkerIndex, 99);
    EXPECT_EQ(trend->LBL_MarkerTimeValue->text(), "00:00:00");
    EXPECT_EQ(trend->MSK_Time->text(), "00:00:30");
    for (const TrendChannel& c : state().TrendChannels) {
        EXPECT_EQ(c.TimeSpanText, "00:00:30");
        EXPECT_EQ(c.SignalIndex, 0);
    }
    EXPECT_EQ(trend->PIC_Trend->ScaleHeight(), 420);
    EXPECT_EQ(trend->PIC_Trend->geometry(), twipsRect(720, 720, 6195, 2415, trend));
    EXPECT_EQ(trend->PIC_Marker->geometry(), twipsRect(720 + 62 * 99, 720, 45, 2415, trend));
    EXPECT_EQ(trend->PIC_Marker->palette().color(QPalette::Window), QColor(128, 255, 128));
    QMdiSubWindow* frame = window->forms().frameOf(trend);
    EXPECT_EQ(frame->size(), QSize(twipsToPixelsX(8300, trend), twipsToPixelsY(5200, trend)));
    EXPECT_TRUE(trend->GP3_Stop->isChecked());
    EXPECT_FALSE(trend->GP3_Start->isChecked());

    choose(0, OutputFrequency);
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        for (int i = 0; i <= 100; ++i)
            channel(0).Samples[size_t(i)] = float(2500 + 2000 * std::sin(i / 8.0));
        trend->RedrawGraph(5000);
        trend->PIC_Trend_MouseDown(1, 60);
        window->grab().save(QDir(shots).filePath("rotavel-trend.png"));
    }
}

TEST_F(TrendWindow, LimitKindsSetTheRangeTextsAndAxisLabels)
{
    struct Case {
        int signal;
        QString low, high;
        QStringList labels;
        QString unit;
    };
    const std::vector<Case> cases = {
        {OutputFrequency, "0.00 Hz", "50.00 Hz", {"0.00", "10.00", "20.00", "30.00", "40.00", "50.00"}, "Hz"},
        {MotorCurrent, "0.0 A", "90.0 A", {"0.0", "18.0", "36.0", "54.0", "72.0", "90.0"}, "A"},
        {MotorTorque, "20.0 %", "100.0 %", {"20.0", "36.0", "52.0", "68.0", "84.0", "100.0"}, "%"},
        {MotorSpeed, "300 rpm", "3000 rpm", {"300", "840", "1380", "1920", "2460", "3000"}, "rpm"},
    };
    testsupport::messages().clear();
    for (const char* locale : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(locale));
        for (const Case& c : cases) {
            // The drive's data telegrams are held back so that it receives only the window's requests;
            // one comes before each change, as they come every few hundred milliseconds, or the
            // program would find the link silent for five seconds and load the application again.
            dataTelegram();
            trend->CMB_Signal->setCurrentIndex(0);
            dataTelegram();
            drive.clearPayloads();
            trend->CMB_Signal->setCurrentIndex(c.signal);
            const bool comma = QString(locale) == "de_DE";
            auto local = [comma](QString text) { return comma ? text.replace('.', ',') : text; };
            QStringList labels;
            for (const QString& l : c.labels)
                labels << local(l);
            EXPECT_EQ(trend->TXT_Low_Limit->text(), local(c.low)) << locale << " " << c.signal;
            EXPECT_EQ(trend->TXT_High_Limit->text(), local(c.high)) << locale << " " << c.signal;
            EXPECT_EQ(axisLabels(), labels) << locale << " " << c.signal;
            EXPECT_EQ(trend->LBL_Y->text(), c.unit);
            EXPECT_EQ(channel(0).LowLimitText, trend->TXT_Low_Limit->text());
            EXPECT_EQ(trend->LBL_X1->text(), "00:00:15");
            EXPECT_EQ(trend->LBL_X2->text(), "00:00:30");
        }
    }
    // Both limits read from the drive: the maximum first.
    std::vector<int> reads;
    for (const QByteArray& p : drive.payloadsOfService(2))
        reads.push_back(std::uint8_t(p[3]));
    EXPECT_EQ(reads, (std::vector<int>{32, 31}));
    EXPECT_EQ(trend->PIC_Trend->ScaleHeight(), -2700);
    EXPECT_EQ(testsupport::messages().texts(), QStringList()) << "the link stayed up";

    trend->CMB_Signal->setCurrentIndex(0);
    for (QLabel* l : trend->LBL_Yk)
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(trend->TXT_High_Limit->text().isEmpty());
    EXPECT_TRUE(trend->LBL_X2->text().isEmpty());
    EXPECT_EQ(channel(0).HighLimitText, "3000 rpm") << "the record keeps the channel's texts";
}

TEST_F(TrendWindow, SamplesRedrawEveryThirdPointOfTheChannelOnView)
{
    choose(0, OutputFrequency);
    choose(1, MotorCurrent);
    choose(2, OutputFrequency);
    const auto items = monitoredItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), 0x200A), 1) << "two channels, one signal: the item once";
    EXPECT_EQ(std::count(items.begin(), items.end(), 0x200C), 1);
    choose(0, OutputFrequency);
    trend->GP3_Start->click();
    ASSERT_TRUE(state().TrendRunning);

    TrendGraph& graph = *trend->PIC_Trend;
    const int before = graph.fullRedraws;
    for (int i = 1; i <= 9; ++i) {
        dataTelegram({{0x200A, std::int16_t(100 * i)}, {0x200C, 7}});
        EXPECT_EQ(channel(0).Samples[99], 100 * i);
        EXPECT_EQ(graph.fullRedraws - before, i / 3) << "point " << i;
    }
    EXPECT_EQ(channel(2).Samples[99], 900) << "both channels of the signal take its values";
    EXPECT_EQ(channel(0).Samples[98], 800);
    ASSERT_EQ(graph.lastCurve.size(), 100u);
    EXPECT_EQ(graph.lastCurve[99], 900 - 5000) << "drawn below the scale maximum";
    EXPECT_EQ(channel(1).RedrawCounter, 3);

    choose(1, MotorCurrent);
    const int afterSwitch = graph.fullRedraws;
    dataTelegram();
    EXPECT_EQ(graph.fullRedraws, afterSwitch + 1) << "its first point after it came on view";
    dataTelegram();
    EXPECT_EQ(graph.fullRedraws, afterSwitch + 1);
}

TEST_F(TrendWindow, StartLocksTheFileCommandsUntilStopOrClose)
{
    choose(0, OutputFrequency);
    auto locked = [this] {
        return !window->MNU_FileOpen->isEnabled() && !window->MNU_FileSave->isEnabled()
            && !window->MNU_FileSaveas->isEnabled() && window->toolbarPicture(window->BT3_FileOpen) == 0
            && window->toolbarPicture(window->BT3_FileSave) == 1 && !trend->BT3_SaveTrendToFile->isEnabled();
    };
    auto unlocked = [this] {
        return window->MNU_FileOpen->isEnabled() && window->MNU_FileSave->isEnabled()
            && window->MNU_FileSaveas->isEnabled() && window->toolbarPicture(window->BT3_FileOpen) == 10
            && window->toolbarPicture(window->BT3_FileSave) == 11 && trend->BT3_SaveTrendToFile->isEnabled();
    };
    trend->GP3_Start->click();
    EXPECT_TRUE(locked());
    EXPECT_TRUE(trend->TIM_Graph.isEnabled());
    trend->GP3_Stop->click();
    EXPECT_TRUE(unlocked());
    EXPECT_FALSE(state().TrendRunning);
    EXPECT_FALSE(trend->TIM_Graph.isEnabled());

    trend->GP3_Start->click();
    window->forms().unload(trend);
    EXPECT_TRUE(unlocked());
    EXPECT_FALSE(state().TrendWindowLoaded);
    EXPECT_FALSE(state().TrendRunning);

    // Opened again: every channel without a signal; a fault puts the stop button down.
    window->MNU_WindowTrend_Click();
    trend = &window->forms().trend();
    EXPECT_EQ(channel(0).SignalIndex, 0);
    EXPECT_EQ(trend->LBL_MarkerValueValue->text(), "0") << "no signal: neither the last signal's unit nor its decimals";
    choose(0, OutputFrequency);
    trend->GP3_Start->click();
    ASSERT_TRUE(state().TrendWindowActive);
    drive.setArea(2, 41, 1);
    dataTelegram();
    EXPECT_TRUE(trend->GP3_Stop->isChecked());
    EXPECT_FALSE(state().TrendRunning);
    EXPECT_TRUE(unlocked());
}

TEST_F(TrendWindow, ReadOutsFollowTheSignalsDecimals)
{
    choose(0, MotorSpeed);
    channel(0).Samples[99] = 12.6f;
    trend->TIM_Graph_Timer();
    EXPECT_EQ(trend->LBL_MarkerValueValue->text(), "13 rpm") << "the timer shows a whole number";
    trend->CMB_Channel->setCurrentIndex(0);
    trend->CMB_Channel_Click();
    EXPECT_EQ(trend->LBL_MarkerValueValue->text(), "12.6 rpm");
    choose(0, OutputFrequency);
    channel(0).Samples[99] = 1234;
    trend->SPN_Marker_SpinDown();
    trend->SPN_Marker_SpinUp();
    EXPECT_EQ(trend->LBL_MarkerValueValue->text(), "12.34 Hz") << "the marker shows the signal's decimals";

    choose(0, 0);
    channel(0).Samples[99] = 7;
    trend->SPN_Marker_SpinDown();
    trend->SPN_Marker_SpinUp();
    EXPECT_EQ(trend->LBL_MarkerValueValue->text(), "7") << "no signal: no unit, no decimals";
}

TEST_F(TrendWindow, ScaleSpinsAndTypedLimits)
{
    choose(0, OutputFrequency); // 0 to 5000 raw, two decimals
    TrendGraph& graph = *trend->PIC_Trend;

    for (int i = 0; i < 25; ++i)
        trend->SPN_TrendMax_SpinDown();
    EXPECT_EQ(state().TrendScaleMax, 5000 - 70) << "20 steps of 1, then 5 of 10";
    EXPECT_EQ(trend->TXT_High_Limit->text(), "49.30 Hz");
    EXPECT_EQ(channel(0).ScaleMax, 4930);
    EXPECT_EQ(graph.ScaleHeight(), -4930);
    clock.advance(1500);
    key(trend->TXT_High_Limit, Qt::Key_Up);
    EXPECT_EQ(state().TrendScaleMax, 4931) << "after a pause the step is 1 again; the arrow key spins";

    struct Typed {
        QLineEdit* field;
        QString text;
        float max, min;
        QString shown;
    };
    const std::vector<Typed> typed = {
        {trend->TXT_High_Limit, "60", 5000, 0, "50.00 Hz"},   // above the signal: its maximum
        {trend->TXT_Low_Limit, "-5", 5000, 0, "0.00 Hz"},     // below the signal: its minimum
        {trend->TXT_Low_Limit, "10", 5000, 1000, "10.00 Hz"},
        {trend->TXT_High_Limit, "5", 1001, 1000, "10.01 Hz"}, // at or below the minimum: minimum + 1
        {trend->TXT_Low_Limit, "70", 1001, 1000, "10.00 Hz"}, // at or above the maximum: maximum − 1
        {trend->TXT_High_Limit, "20%", 2000, 1000, "20.00 Hz"},
    };
    for (const Typed& t : typed) {
        typeAndEnter(t.field, t.text);
        EXPECT_EQ(state().TrendScaleMax, t.max) << t.text.toStdString();
        EXPECT_EQ(state().TrendScaleMin, t.min) << t.text.toStdString();
        EXPECT_EQ(t.field->text(), t.shown) << t.text.toStdString();
    }
    EXPECT_EQ(axisLabels(), (QStringList{"10.00", "12.00", "14.00", "16.00", "18.00", "20.00"}));

    // At the smallest span the spin changes nothing, yet grid and curve are drawn again over the picture.
    typeAndEnter(trend->TXT_High_Limit, "0");
    ASSERT_EQ(state().TrendScaleMax, 1001);
    const int clears = graph.clears, grids = graph.grids, curves = graph.curves;
    clock.advance(1500);
    trend->SPN_TrendMax_SpinDown();
    EXPECT_EQ(state().TrendScaleMax, 1001);
    EXPECT_EQ(graph.clears, clears);
    EXPECT_EQ(graph.grids, grids + 1);
    EXPECT_EQ(graph.curves, curves + 1);
    trend->SPN_TrendMin_SpinUp();
    EXPECT_EQ(state().TrendScaleMin, 1000);

    trend->TXT_Low_Limit->clear();
    key(trend->TXT_Low_Limit, Qt::Key_Comma, ",");
    EXPECT_EQ(trend->TXT_Low_Limit->text(), ".") << "a comma turns into a point";

    // With one decimal and a minimum of 100 raw, a maximum of 5 becomes 101 raw.
    choose(0, MotorCurrent);
    typeAndEnter(trend->TXT_Low_Limit, "10");
    typeAndEnter(trend->TXT_High_Limit, "5");
    EXPECT_EQ(state().TrendScaleMax, 101);
    EXPECT_EQ(trend->TXT_High_Limit->text(), "10.1 A");
}

TEST_F(TrendWindow, TypedAndSteppedSpans)
{
    choose(0, OutputFrequency);
    struct Span {
        int code;
        QString typed, applied;
        int divisor;
    };
    const std::vector<Span> spans = {
        {3, "00:00:45", "00:00:30", 1},  {3, "00:00:00", "00:00:30", 1},   {3, "01:00:30", "01:00:30", 121},
        {3, "99:99:99", "23:59:30", 2879}, {12, "00:01:30", "00:02:00", 1}, {12, "00:05:00", "00:05:00", 2},
        {0, "00:00:10", "00:00:30", 1}, // an interval the drive does not know counts as the shortest
    };
    for (const Span& s : spans) {
        state().ProgramSettings.MInterval = std::int16_t(s.code);
        channel(0).Samples[50] = 7;
        typeAndEnter(trend->MSK_Time, s.typed);
        EXPECT_EQ(trend->MSK_Time->text(), s.applied) << s.typed.toStdString();
        EXPECT_EQ(channel(0).TimeSpanText, s.applied);
        EXPECT_EQ(channel(0).PointDivisor, s.divisor) << s.typed.toStdString();
        EXPECT_EQ(trend->LBL_X2->text(), s.applied);
        EXPECT_EQ(channel(0).Samples[50], 0) << "a new span empties the channel";
    }
    state().ProgramSettings.MInterval = 3;
    typeAndEnter(trend->MSK_Time, "00:01:30");
    EXPECT_EQ(trend->LBL_X1->text(), "00:00:45");
    key(trend->MSK_Time, Qt::Key_Down);
    EXPECT_EQ(trend->MSK_Time->text(), "00:01:00");
    trend->SPN_TrendTime_SpinDown();
    trend->SPN_TrendTime_SpinDown();
    trend->SPN_TrendTime_SpinDown();
    EXPECT_EQ(trend->MSK_Time->text(), "00:00:30") << "the shortest span stops the down step";
    typeAndEnter(trend->MSK_Time, "23:59:00");
    trend->SPN_TrendTime_SpinUp();
    channel(0).Samples[50] = 7;
    trend->SPN_TrendTime_SpinUp();
    EXPECT_EQ(trend->MSK_Time->text(), "23:59:30");
    EXPECT_EQ(trend->LBL_X1->text(), "11:59:45");
    EXPECT_EQ(channel(0).Samples[50], 0) << "emptied all the same";
    typeAndEnter(trend->MSK_Time, "01:00:00");
    trend->SPN_TrendTime_SpinDown();
    EXPECT_EQ(trend->MSK_Time->text(), "00:59:30");
}

TEST_F(TrendWindow, TheMarkerFollowsMouseAndSpin)
{
    choose(0, OutputFrequency);
    typeAndEnter(trend->MSK_Time, "00:05:00");
    struct Click {
        double x;
        int index;
    };
    for (const Click& c : std::vector<Click>{{50, 50}, {99.4, 50}, {98.6, 99}, {-0.2, 99}, {0.5, 0}, {2.5, 2}}) {
        trend->PIC_Trend_MouseDown(2, c.x);
        EXPECT_EQ(state().TrendMarkerIndex, c.index) << c.x;
    }
    trend->PIC_Trend_MouseDown(1, 50);
    EXPECT_EQ(trend->LBL_MarkerTimeValue->text(), "00:02:30");
    EXPECT_DOUBLE_EQ(trend->markerLeft(), 720 + 62 * 50);
    trend->SPN_Marker_SpinUp();
    EXPECT_EQ(state().TrendMarkerIndex, 51);
    EXPECT_DOUBLE_EQ(trend->markerLeft(), 720 + 62 * 50 + 61.95);
    trend->PIC_Trend_MouseMove(0, 10);
    EXPECT_EQ(state().TrendMarkerIndex, 51) << "a move without the left button leaves it";

    // A press on the picture itself: x in hundredths of its width.
    const QPointF at(trend->PIC_Trend->width() * 0.8, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, trend->PIC_Trend->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(trend->PIC_Trend, &press);
    EXPECT_EQ(state().TrendMarkerIndex, 80);
    for (int i = 0; i < 25; ++i)
        trend->SPN_Marker_SpinUp();
    EXPECT_EQ(state().TrendMarkerIndex, 99);
    EXPECT_EQ(trend->LBL_MarkerTimeValue->text(), "00:00:03");
}

TEST_F(TrendWindow, ARecordedRunWritesTheTrendFile)
{
    testsupport::TempDir dir;
    const QString path = dir.file("run.trd");
    choose(0, OutputFrequency);
    choose(1, MotorCurrent);
    chosenFile = path;
    trend->BT3_SaveTrendToFile->click();
    ASSERT_TRUE(state().TrendFileOpen);
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].filter, "*.trd|*.trd");
    EXPECT_EQ(fileRequests[0].fileName, "*.trd");
    EXPECT_EQ(fileRequests[0].flags, 2054);
    EXPECT_TRUE(state().MonitoringRunning);

    trend->GP3_Start->click();
    dataTelegram({{0x200A, 5000}, {0x200C, 123}});
    dataTelegram({{0x200A, 5010}, {0x200C, -4}});
    // A new interval while the file is open adds its line; the same interval adds nothing.
    auto ports = [this](int code) {
        onModal = [code](QDialog& dialog) {
            auto& d = dynamic_cast<FRM_Ports&>(dialog);
            (code == 6 ? d.OP3_600ms : d.OP3_300ms)->click();
            d.BTN_PortsOK_Click();
        };
        window->MNU_DrivePorts_Click();
        onModal = nullptr;
    };
    ports(6);
    ports(6);
    EXPECT_EQ(channel(1).PointDivisor, 1);
    dataTelegram({{0x200A, 0}, {0x200C, 5}});
    trend->GP3_Stop->click();
    trend->BT3_SaveTrendToFile->click();
    EXPECT_FALSE(state().TrendFileOpen);

    QString content = QString::fromLocal8Bit(test::readFile(path));
    content.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "<time>");
    const QString date = QLocale().toString(clock.now().date(), QLocale::ShortFormat);
    const QStringList lines = {date,          "<time>",    "Appl = Standard", "Counter = 1", "MIntv = 3",
                               "Start = <time>", "Appl = Standard", "Counter = 1", "MIntv = 3", "0; 50.00; ",
                               "1; 12.3; ",    "0; 50.10; ", "1; -0.4; ",  "MIntv = 6",   "0; 0.00; ",
                               "1; 0.5; ",     "End =<time>"};
    EXPECT_EQ(content, lines.join("\r\n") + "\r\n");
}

TEST_F(TrendWindow, TrendFileDialogCancelledOrFailing)
{
    choose(0, OutputFrequency);
    chosenFile.reset();
    drive.clearPayloads();
    trend->BT3_SaveTrendToFile->click();
    EXPECT_FALSE(state().TrendFileOpen);
    EXPECT_TRUE(state().MonitoringRunning) << "monitoring runs again after a cancelled dialog";
    EXPECT_EQ(drive.payloadsOfService(22).size(), 2u);

    testsupport::TempDir dir;
    chosenFile = dir.file("missing/run.trd");
    testsupport::messages().clear();
    trend->BT3_SaveTrendToFile->click();
    EXPECT_FALSE(state().TrendFileOpen);
    EXPECT_EQ(testsupport::messages().lastText(), Text(69)) << "the file-error message of a missing path";
    EXPECT_EQ(testsupport::messages().messages().back().caption, Text(54));
    EXPECT_TRUE(exits.empty()) << "the program goes on without the file";
    EXPECT_TRUE(state().MonitoringRunning);
    trend->GP3_Start->click();
    dataTelegram({{0x200A, 100}});
    EXPECT_EQ(channel(0).Samples[99], 100) << "and the recorder goes on";
}

TEST_F(TrendWindow, ClosingWritesTheEndLineAndKeepsTheFile)
{
    testsupport::TempDir dir;
    choose(0, OutputFrequency);
    chosenFile = dir.file("run.trd");
    trend->BT3_SaveTrendToFile->click();
    trend->GP3_Start->click();
    window->forms().unload(trend);
    EXPECT_TRUE(state().TrendFileOpen);
    EXPECT_TRUE(test::readFile(*chosenFile).endsWith("\r\n"));
    EXPECT_TRUE(QString(test::readFile(*chosenFile)).split("\r\n").contains(QRegularExpression("^End =\\d\\d:\\d\\d:\\d\\d$")));
    window->MNU_WindowTrend_Click();
    trend = &window->forms().trend();
    EXPECT_TRUE(trend->BT3_SaveTrendToFile->isEnabled());
    trend->BT3_SaveTrendToFile->click();
    EXPECT_FALSE(state().TrendFileOpen);
}

TEST_F(TrendWindow, PrintingTheWindow)
{
    testsupport::TempDir dir;
    const QString pdf = dir.file("trend.pdf");
    const PrinterProvider previous = SetPrinterProvider([pdf] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    choose(0, OutputFrequency);
    state().ActiveWindowName = "Trend";
    window->BT3_Printer_Click();
    SetPrinterProvider(previous);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(trend->LBL_TrendPrint->text().contains(
        QRegularExpression("^Standard, .*, STANDRD1, \\d{1,2}-\\d{1,2}-\\d{4} \\d\\d:\\d\\d:\\d\\d$")))
        << trend->LBL_TrendPrint->text().toStdString();
    EXPECT_EQ(window->forms().frameOf(trend)->height(), twipsToPixelsY(5200, trend));

    SetPrinterProvider([] { return std::unique_ptr<QPrinter>(); });
    window->BT3_Printer_Click();
    SetPrinterProvider(previous);
    EXPECT_EQ(testsupport::messages().lastText(), Text(55));
}

} // namespace
} // namespace rotavel
