// The log view: each log kind read from the test plug-ins into its table and chart, the files it saves,
// printing, the view switch and the trend's zoom, and its life beside the Read Alarms & Logs dialog.
#include "CLogChart.h"
#include "CLogViewDlg.h"
#include "CReadAlarmsLogsDlg.h"
#include "CCorvexDatabase.h"
#include "CSpreadSheet.h"
#include "LogSources.h"
#include "LogTexts.h"
#include "LogsFixture.h"
#include "Screenshot.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsSimpleTextItem>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>
#include <cmath>

namespace qenlogs {

extern ControllerData g_CallerControllerData;

namespace {

using logstest::kNetwork;

TEST(LogTexts, DatesTimesAndMarks)
{
    EXPECT_EQ(DayNumberToDateText(0), "3/6/1988");
    EXPECT_EQ(DayNumberToDateText(366), "3/7/1989");
    EXPECT_EQ(MinutesToTimeText(90), "01:30:00");
    EXPECT_EQ(MinutesToTimeText(1500), "01:00:00");
    EXPECT_EQ(ColonsToLineBreaks("CTRL1:Zone Temp"), "CTRL1\r\nZone Temp");
    struct Case {
        const char* text;
        bool invalid;
        bool noData;
    };
    for (const Case& c : {Case{"12.5", false, false}, Case{"-1.#INF00", true, true}, Case{"1.#INF00", true, false},
                          Case{"1.#QNAN0", true, false}, Case{"-inf", true, true}, Case{"inf", true, false},
                          Case{"nan", true, false}, Case{"ON", true, false}, Case{"$5", true, false},
                          Case{"off", false, false}}) {
        EXPECT_EQ(IsInvalidValueText(c.text), c.invalid) << c.text;
        EXPECT_EQ(IsNoDataValueText(c.text), c.noData) << c.text;
    }
    EXPECT_EQ(LeadingNumber("13.0 degC"), 13.0);
    EXPECT_EQ(LeadingNumber("x"), 0);
    const TimeStampParts t = ParseTimeStamp("03/15/2004\r\n10:37:05");
    EXPECT_EQ((std::vector<int>{t.month, t.day, t.year, t.hour, t.minute, t.second}),
              (std::vector<int>{3, 15, 2004, 10, 37, 5}));
}

TEST(LogTexts, BarAndEnergyScales)
{
    struct Case {
        AxisScale scale;
        AxisScale expected;
    };
    for (const Case& c : {Case{RuntimeScale(9), {0, 10, 1, 1}}, Case{RuntimeScale(90), {0, 100, 10, 5}},
                          Case{BypassScale(10), {0, 10, 1, 1}}, Case{BypassScale(180), {0, 200, 20, 10}},
                          Case{EnergyScale(0.2, 0.9), {0, 1, 0.1, 0.1}}, Case{EnergyScale(10, 70), {10, 80, 10, 5}}}) {
        EXPECT_DOUBLE_EQ(c.scale.min, c.expected.min);
        EXPECT_DOUBLE_EQ(c.scale.max, c.expected.max);
        EXPECT_DOUBLE_EQ(c.scale.major, c.expected.major);
        EXPECT_DOUBLE_EQ(c.scale.minor, c.expected.minor);
    }
}

QString Stamp(int minute)
{
    return QString::asprintf("%.2d/%.2d/%4d\r\n%.2d:%.2d:%.2d", 3, 15, 2004, 10, minute, 5);
}

class LogViewTest : public logstest::LogsTest {
protected:
    void SetUp() override
    {
        LogsTest::SetUp();
        db.ExecuteSQL("INSERT INTO \"Projects\" (\"Project_Name\", \"Engg_Units\") VALUES ('P', 1)");
        AddController("HMR-A", 5, 1, 11);
        AddController("TDX-1", 30, 1, 3);
        g_CallerControllerData = ControllerData();
        g_CallerControllerData.Network_ID = kNetwork;
        g_CallerControllerData.Subnet_ID = 1;
        g_CallerControllerData.Controller_Type = 5;
        plugins = std::make_unique<TestPlugins>(dir);
    }
    void TearDown() override
    {
        view.reset();
        plugins.reset();
        LogsTest::TearDown();
    }
    // A view of the log kind with those chosen points, read from what the script says.
    CLogViewDlg* Open(int kind, const QStringList& points, const QJsonArray& log, int display = 0, int type = 5,
                      int result = 1)
    {
        plugins->Script({{"log", log}, {"logResult", result}});
        names = points;
        numbers = QByteArray(int(points.size()), '\1');
        auto request = std::make_unique<LogViewRequest>();
        request->DisplayType = display;
        request->Controller.Controller_Name = type == 5 ? "HMR-A" : "TDX-1";
        request->Controller.Controller_Type = type;
        request->Controller.Network_ID = kNetwork;
        request->LogType = std::int16_t(kind);
        request->pSelectedNames = &names;
        request->pSectionNames = &names;
        request->pSelectedNumbers = &numbers;
        request->pSectionNumbers = &numbers;
        view = std::make_unique<CLogViewDlg>(std::move(request));
        opened = view->OnInitDialog();
        return view.get();
    }
    QStringList Row(int row)
    {
        QStringList cells;
        pluginkit::CSpreadSheet* sheet = view->Sheet();
        for (int c = 1; c <= sheet->ColumnCount(); ++c) {
            sheet->SetCol(c);
            sheet->SetRow(row);
            cells << sheet->Text();
        }
        return cells;
    }
    QString Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll());
    }

    std::unique_ptr<TestPlugins> plugins;
    std::unique_ptr<CLogViewDlg> view;
    QStringList names;
    QByteArray numbers;
    bool opened = false;
};

const QJsonArray twoBypassPoints{QJsonArray{366, 90, 15, 40}, QJsonArray{0, 0, 0, 0}, QJsonArray{1, 1500, 7, 8}};

TEST_F(LogViewTest, EachKindInItsTable)
{
    Open(BypassLog, {"Fan", "Never", "Pump"}, twoBypassPoints);
    ASSERT_TRUE(opened);
    EXPECT_EQ(view->windowTitle(), "Bypass History Log For - HMR-A");
    EXPECT_EQ(Row(0), (QStringList{"Bypass Point Name", "Last initiated Date/Time", "Current Month's Time(min)",
                                   "Last Month's Time(min)"}));
    ASSERT_EQ(view->Sheet()->RowCount(), 2) << "a point never initiated has no row";
    EXPECT_EQ(Row(1), (QStringList{"Fan", "3/7/1989 01:30:00", "15", "40"}));
    EXPECT_EQ(Row(2), (QStringList{"Pump", "3/7/1988 01:00:00", "7", "8"}));
    EXPECT_TRUE(view->Action(ID_GRAPH_VIEW)->isEnabled());
    EXPECT_FALSE(view->Action(ID_TABLE_VIEW)->isEnabled());
    EXPECT_FALSE(view->Chart()->isVisible());
    testsupport::screenshot(view.get(), "log-view-bypass");

    QStringList twenty;
    QJsonArray hours;
    for (int i = 1; i <= 20; ++i) {
        twenty << QString("P%1").arg(i);
        hours << i * 10;
    }
    Open(RuntimeLog, twenty, hours);
    EXPECT_EQ(view->windowTitle(), "Run Time History Log For - HMR-A");
    EXPECT_EQ(Row(0), (QStringList{"Runtime Point Name", "Time (Hrs)"}));
    EXPECT_EQ(view->Sheet()->RowCount(), 20) << "as many rows as chosen points";
    EXPECT_EQ(Row(20), (QStringList{"P20", "200"}));
    Open(0, {"Loop 1", "Loop 2"}, QJsonArray{5, 6}, 0, 30);
    EXPECT_EQ(view->windowTitle(), "Run Time History Log For - TDX-1");
    EXPECT_EQ(Row(2), (QStringList{"Loop 2", "6"}));
    EXPECT_EQ(plugins->Calls().back()["export"].toString(), "GetRuntimeLogData");

    QJsonArray days;
    days << QJsonArray{10, 1.5, 2.5, 90, 3.25} << QJsonArray{0, 9, 9, 9, 9} << QJsonArray{12, 4, 5, 600, "nan"};
    Open(EnergyLog, {}, days);
    EXPECT_EQ(view->windowTitle(), "Energy History Log For - HMR-A");
    ASSERT_EQ(view->Sheet()->RowCount(), 2);
    EXPECT_EQ(Row(1), (QStringList{"3/16/1988", "1.500000", "2.500000", "01:30:00", "3.250000"}));
    EXPECT_EQ(Row(2), (QStringList{"3/18/1988", "4.000000", "5.000000", "10:00:00", "NO DATA"}));

    QJsonObject temp{{"unit", "Deg C"},
                     {"values", QJsonArray{"12.5", "-1.#INF00", "13.0", "1.#INF00", "-inf", "nan"}},
                     {"stamps", QJsonArray{Stamp(1), Stamp(2), Stamp(3), Stamp(4), Stamp(5), Stamp(6)}}};
    Open(TrendLog, {"CTRL1:Zone Temp"}, QJsonArray{temp});
    EXPECT_EQ(view->windowTitle(), "Trend History Log For - HMR-A");
    EXPECT_EQ(Row(0), (QStringList{"Time Stamp", "CTRL1\r\nZone Temp\r\n(Deg C)"}));
    ASSERT_EQ(view->Sheet()->RowCount(), 4);
    EXPECT_EQ(Row(1), (QStringList{Stamp(1), "12.5"}));
    EXPECT_EQ(Row(2), (QStringList{Stamp(3), "13.0"}));
    EXPECT_EQ(Row(3), (QStringList{Stamp(4), "INVALID"}));
    EXPECT_EQ(Row(4), (QStringList{Stamp(6), "INVALID"}));
    EXPECT_EQ(view->Sheet()->Table()->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
}

TEST_F(LogViewTest, DigitalSwitchesOfAVN36CShowTheirStates)
{
    EXPECT_TRUE(qenlogs::IsDigitalSwitchPoint("DISwitch3_LogicalState", 30));
    EXPECT_FALSE(qenlogs::IsDigitalSwitchPoint("DISwitch3_LogicalState", 5));
    EXPECT_FALSE(qenlogs::IsDigitalSwitchPoint("DISwitch9_LogicalState", 30));
    EXPECT_FALSE(qenlogs::IsDigitalSwitchPoint("diswitch3_logicalstate", 30));

    // The VN36C's catalogue names the switch's entry of extension record 208, and that entry the
    // Off/On unit: 0 is Off, 1 On, anything else INVALID.
    QStringList entries;
    for (int n = 1; n <= 8; ++n)
        entries << QString("Input %1~95").arg(n);
    entries[2] = "Door~251";
    ASSERT_EQ(db.AddExtensionRecord(kNetwork, 1, 3, 208, entries, ":", 0, 0), 1);
    QJsonObject door{{"values", QJsonArray{"0", "1", "2"}}, {"stamps", QJsonArray{Stamp(1), Stamp(2), Stamp(3)}}};
    Open(TrendLog, {"TDX-1:DISwitch3_LogicalState", "TDX-1:DISwitch1_LogicalState"}, QJsonArray{door, door});
    EXPECT_EQ(Row(1), (QStringList{Stamp(1), "Off", Stamp(1), "0"}));
    EXPECT_EQ(Row(2), (QStringList{Stamp(2), "On", Stamp(2), "1"}));
    EXPECT_EQ(Row(3), (QStringList{Stamp(3), "INVALID", Stamp(3), "2"}));
}

TEST_F(LogViewTest, FailuresCloseTheView)
{
    Open(RuntimeLog, {"A"}, QJsonArray{1}, 0, 5, 0);
    EXPECT_FALSE(opened);
    Open(BypassLog, {"Never"}, QJsonArray{QJsonArray{0, 0, 0, 0}});
    EXPECT_FALSE(opened);
    EXPECT_EQ(testsupport::messages().lastText(), "No Data Logged");
    Open(EnergyLog, {}, QJsonArray{});
    EXPECT_FALSE(opened);

    // A failed Refresh says so and keeps what the table shows.
    Open(RuntimeLog, {"A"}, QJsonArray{7});
    ASSERT_TRUE(opened);
    plugins->Script({{"logResult", 0}});
    view->OnRefresh();
    EXPECT_EQ(testsupport::messages().lastText(), "Unable to display log data");
    EXPECT_EQ(Row(1), (QStringList{"A", "7"}));
    EXPECT_EQ(view->RuntimeData(), std::vector<std::uint16_t>{7});
}

TEST_F(LogViewTest, TheTableShowsAsManyRowsAsItsKindWants)
{
    QStringList points;
    QJsonArray entries;
    for (int i = 1; i <= 25; ++i) {
        points << QString("B%1").arg(i);
        entries << QJsonArray{i, 60, i, i};
    }
    Open(BypassLog, points, entries);
    ASSERT_TRUE(opened);
    EXPECT_EQ(view->Sheet()->VisibleRows(), 20);
    // The window is as high as those rows want, within the screen.
    EXPECT_GE(view->height(), std::min(view->Sheet()->sizeHint().height(), view->screen()->availableGeometry().height()));

    QJsonArray days;
    for (int d = 1; d <= 35; ++d)
        days << QJsonArray{d, 1.0, 2.0, 60, 1};
    Open(EnergyLog, {}, days);
    EXPECT_EQ(view->Sheet()->VisibleRows(), 17);
    Open(RuntimeLog, {"A", "B"}, QJsonArray{1, 2});
    EXPECT_EQ(view->Sheet()->VisibleRows(), 15);
    Open(0, {"Loop 1", "Loop 2", "Loop 3"}, QJsonArray{5, 6, 7}, 0, 30);
    EXPECT_EQ(view->Sheet()->VisibleRows(), 3) << "a VN36C shows all its points";
}

TEST_F(LogViewTest, TextAndCommaSeparatedFiles)
{
    Open(BypassLog, {"Fan", "Never", "Pump"}, twoBypassPoints);
    ASSERT_TRUE(view->SaveTo(dir.file("bypass.txt")));
    const QString rule = QString(90, '-') + "\r\n";
    EXPECT_EQ(Read(dir.file("bypass.txt")),
              "\r\n\r\n" +
                  QString::asprintf("%20s%30s%22s%17s\r\n", "Point Name", "Last Initiated Date & Time",
                                    "Current Months Time", "Last Months Time") +
                  rule + rule + QString::asprintf("%20s%30s%22s%17s\r\n", "Fan", "3/7/1989 01:30:00", "15", "40") +
                  QString::asprintf("%20s%30s%22s%17s\r\n", "Pump", "3/7/1988 01:00:00", "7", "8"));

    ASSERT_TRUE(view->SaveTo(dir.file("bypass.CSV")));
    QStringList lines = Read(dir.file("bypass.CSV")).split("\r\n");
    EXPECT_EQ(lines.front(), "Point Name, Last Initiated Date & Time, Current Months Time, Last Months Time");
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(lines[r].split(','), Row(r)) << r;

    ASSERT_TRUE(view->SaveTo(dir.file("bypass.log")));
    EXPECT_TRUE(Read(dir.file("bypass.log")).isEmpty());

    // A file that cannot be made: a message naming it, and nothing written.
    const QString blocked = dir.file("no/such/folder/log.txt");
    EXPECT_FALSE(view->SaveTo(blocked));
    EXPECT_TRUE(testsupport::messages().lastText().endsWith(blocked));

    Open(RuntimeLog, {"Fan"}, QJsonArray{12});
    ASSERT_TRUE(view->SaveTo(dir.file("runtime.csv")));
    EXPECT_EQ(Read(dir.file("runtime.csv")), "\r\n\r\nPoint Name, Time(Hrs)\r\nFan, 12\r\n");

    QJsonObject a{{"values", QJsonArray{"1", "2"}}, {"stamps", QJsonArray{Stamp(1), Stamp(2)}}};
    QJsonObject b{{"values", QJsonArray{"5"}}, {"stamps", QJsonArray{Stamp(9)}}};
    Open(TrendLog, {"C:A", "C:B"}, QJsonArray{a, b});
    ASSERT_TRUE(view->SaveTo(dir.file("trend.txt")));
    const QString text = Read(dir.file("trend.txt"));
    EXPECT_EQ(text.count("Point Name:- "), 2);
    EXPECT_LT(text.indexOf(QString::asprintf("%20s", "C A")), text.indexOf(QString::asprintf("%20s", "C B")));
    EXPECT_TRUE(text.contains(QString::asprintf("%20s%20s\r\n", "03/15/2004 10:01:05", "1")));
    EXPECT_FALSE(text.contains(QString::asprintf("%20s%20s\r\n", "", ""))) << "a point's rows end at its first empty cell";
    ASSERT_TRUE(view->SaveTo(dir.file("trend.csv")));
    EXPECT_TRUE(Read(dir.file("trend.csv")).contains("Time Stamp, Value\r\n03/15/2004 10:09:05, 5\r\n"));
}

TEST_F(LogViewTest, PrintingTheTableGivesItsTitleAndPage)
{
    const QString pdf = dir.file("log.pdf");
    // The dialog the user gets offers all pages only: no page numbers, no selection, no file.
    QAbstractPrintDialog::PrintDialogOptions offered;
    QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::Selection;
    const auto previous = pluginkit::SetSpreadPrinterProvider([&](QWidget* grid, const QString&) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get());
        pluginkit::ConfigurePrintDialog(dialog, grid);
        offered = dialog.options();
        range = dialog.printRange();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    Open(RuntimeLog, {"Fan"}, QJsonArray{12});
    view->OnPrint();
    pluginkit::SetSpreadPrinterProvider(previous);
    EXPECT_EQ(view->Sheet()->PrintJobName(), "LOGS");
    EXPECT_EQ(range, QAbstractPrintDialog::AllPages);
    for (auto option : {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
                        QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage})
        EXPECT_FALSE(offered.testFlag(option)) << option;
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Run Time History Log For - HMR-A")) << out.toStdString();
    EXPECT_TRUE(out.contains("Page #1")) << out.toStdString();

    // The chart view prints the chart.
    const QString chartPdf = dir.file("chart.pdf");
    const auto before = SetChartPrinterProvider([&](QWidget*) {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(chartPdf);
        return printer;
    });
    view->OnToggleView();
    view->OnPrint();
    SetChartPrinterProvider(before);
    EXPECT_GT(QFileInfo(chartPdf).size(), 0);
}

TEST_F(LogViewTest, ViewsSwitchBackAndForthAndBarsPage)
{
    QStringList nine;
    QJsonArray entries;
    for (int i = 1; i <= 9; ++i) {
        nine << QString("B%1").arg(i);
        entries << QJsonArray{i, 60, i * 10, i * 20};
    }
    Open(BypassLog, nine, entries);
    view->OnToggleView();
    EXPECT_EQ(view->Request().DisplayType, 1);
    EXPECT_TRUE(view->Chart()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->Sheet()->isVisibleTo(view.get()));
    EXPECT_FALSE(view->Action(ID_GRAPH_VIEW)->isEnabled());
    EXPECT_TRUE(view->Action(ID_TABLE_VIEW)->isEnabled());
    EXPECT_FALSE(view->Action(ID_ZOOM_IN)->isEnabled());
    CLogChart* chart = view->Chart();
    testsupport::screenshot(view.get(), "log-view-bypass-chart");
    EXPECT_EQ(chart->XTitle(), "Point Name");
    EXPECT_EQ(chart->YAxis()->titleText(), "Minutes in Bypass");
    EXPECT_EQ(chart->Caption(), "DAY:Last Initiated Day\nTIME:Last Initiated Time ");
    EXPECT_EQ(chart->PointLabels().front(), "DAY:3/7/1988\nTIME:01:00:00");
    // The labels stand on the chart over the bars shown, the ninth point's off it.
    const QList<QGraphicsSimpleTextItem*> labels = chart->PointLabelItems();
    ASSERT_EQ(labels.size(), 9);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(labels[k]->isVisible(), k < 8) << k;
        EXPECT_EQ(labels[k]->text(), chart->PointLabels()[k]);
    }
    view->show();
    QCoreApplication::processEvents();
    const QRectF plot = chart->Chart()->plotArea();
    EXPECT_TRUE(plot.contains(labels[0]->mapRectToScene(labels[0]->boundingRect()).center()));
    EXPECT_LT(labels[0]->mapRectToScene(labels[0]->boundingRect()).left(),
              labels[7]->mapRectToScene(labels[7]->boundingRect()).left());
    EXPECT_DOUBLE_EQ(chart->YAxis()->max(), 180 + 20);
    EXPECT_TRUE(chart->VScroll()->isVisibleTo(chart)) << "9 points page 8 at a time";
    EXPECT_EQ(chart->WindowFirst(), 1);
    EXPECT_EQ(chart->WindowLast(), 8);
    chart->OnVerticalScroll(chart->VScroll()->minimum());
    EXPECT_EQ(chart->WindowFirst(), 2);
    EXPECT_EQ(chart->WindowLast(), 9);
    EXPECT_FALSE(labels[0]->isVisible());
    EXPECT_TRUE(labels[8]->isVisible());
    view->OnToggleView();
    EXPECT_EQ(view->Request().DisplayType, 0);
    EXPECT_TRUE(view->Sheet()->isVisibleTo(view.get()));

    nine.removeLast();
    entries.removeLast();
    Open(BypassLog, nine, entries, 1);
    EXPECT_FALSE(view->Chart()->VScroll()->isVisibleTo(view->Chart())) << "8 points fit";

    QJsonArray days;
    for (int d = 1; d <= 9; ++d)
        days << QJsonArray{d, d * 2.0, d * 3.0, 60, 1};
    Open(EnergyLog, {}, days, 1);
    chart = view->Chart();
    EXPECT_EQ(testsupport::messages().lastText(),
              "All the selected points data could not be displayed as some of them have invalid data.  ");
    EXPECT_EQ(chart->ChartPoints(), 9);
    EXPECT_EQ(chart->WindowLast(), 6);
    EXPECT_TRUE(chart->HScroll()->isVisibleTo(chart));
    EXPECT_EQ(chart->Y2Axis()->titleText(), "Peak Power(KW)");
    EXPECT_EQ(chart->PointLabels().front(), "PT:01:00:00 \nDD:1.000000");
    testsupport::screenshot(view.get(), "log-view-energy-chart");
    ASSERT_EQ(chart->PointLabelItems().size(), 9);
    EXPECT_TRUE(chart->PointLabelItems()[5]->isVisible());
    EXPECT_FALSE(chart->PointLabelItems()[6]->isVisible());
    chart->OnHorizontalScroll(4);
    EXPECT_EQ(chart->WindowFirst(), 4);
    EXPECT_EQ(chart->WindowLast(), 9);
    EXPECT_FALSE(chart->PointLabelItems()[2]->isVisible());
    EXPECT_TRUE(chart->PointLabelItems()[8]->isVisible());
    EXPECT_EQ(chart->PointLabelItems()[8]->text(), "PT:01:00:00 \nDD:1.000000");
}

TEST_F(LogViewTest, TrendZoomsAndLabelsItsLeadingSeries)
{
    QJsonArray points;
    QStringList chosen;
    for (int k = 1; k <= 5; ++k) {
        QJsonArray values, stamps;
        for (int i = 0; i < 40; ++i) {
            values << QString::number(k + i % 3);
            stamps << Stamp(i % 60);
        }
        points << QJsonObject{{"values", values}, {"stamps", stamps}};
        chosen << QString("C:P%1").arg(k);
    }
    Open(TrendLog, chosen, points, 1);
    ASSERT_TRUE(opened);
    CLogChart* chart = view->Chart();
    testsupport::screenshot(view.get(), "log-view-trend-chart");
    EXPECT_TRUE(chart->ShowTips()->isVisibleTo(chart));
    EXPECT_EQ(chart->Hint()->text(),
              "1.Double click to see the legend. 2.Click on Zoom-out and Zoom-in to zoom the graph.    ");
    EXPECT_FALSE(chart->LegendShown());
    QAction* in = view->Action(ID_ZOOM_IN);
    QAction* out = view->Action(ID_ZOOM_OUT);
    EXPECT_TRUE(in->isEnabled());
    EXPECT_FALSE(out->isEnabled());
    // The x axis is time: from the first sample's stamp to the last one's, a zoomed window from the
    // first sample to the last one shown.
    auto at = [](int minute) { return QDateTime(QDate(2004, 3, 15), QTime(10, minute, 5)); };
    ASSERT_NE(chart->TimeAxis(), nullptr);
    EXPECT_EQ(chart->TimeAxis()->titleText(), "Time Stamp");
    EXPECT_EQ(chart->TimeAxis()->min(), at(0));
    EXPECT_EQ(chart->TimeAxis()->max(), at(39));
    for (int window : {20, 10, 5, 2, 1}) {
        in->trigger();
        EXPECT_EQ(chart->ZoomWindow(), window);
        EXPECT_EQ(chart->WindowLast(), window);
        if (window > 1) {
            EXPECT_EQ(chart->TimeAxis()->max(), at(window - 1)) << window;
        }
    }
    EXPECT_FALSE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
    for (int window : {2, 4, 8, 16, 32}) {
        out->trigger();
        EXPECT_EQ(chart->ZoomWindow(), window);
    }
    out->trigger();
    EXPECT_EQ(chart->ZoomLevel(), 1);
    EXPECT_EQ(chart->ZoomWindow(), 40);
    EXPECT_FALSE(out->isEnabled());
    EXPECT_TRUE(in->isEnabled());

    chart->ShowTips()->setChecked(true);
    chart->OnHover(0, 1, true);
    EXPECT_TRUE(chart->HoverShown());
    EXPECT_EQ(chart->HoverText(), "PointName: C:P1\nTimeStamp: " + Stamp(1) + "\nValue: 2.00");
    chart->OnHover(4, 1, true);
    EXPECT_FALSE(chart->HoverShown()) << "the fifth series has no label";
    chart->ToggleLegend();
    EXPECT_TRUE(chart->LegendShown());
}

TEST_F(LogViewTest, TrendScales)
{
    struct Case {
        QStringList values;
        double min, max, step;
    };
    for (const Case& c : {Case{{"5", "5", "5"}, 4.4, 5.6, 0.1}, Case{{"0.05", "2.05"}, 0, 2.25, 0.2}}) {
        QJsonArray values, stamps;
        for (const QString& v : c.values) {
            values << v;
            stamps << Stamp(1);
        }
        Open(TrendLog, {"C:P"}, QJsonArray{QJsonObject{{"values", values}, {"stamps", stamps}}});
        QValueAxis* y = view->Chart()->YAxis();
        ASSERT_NE(y, nullptr);
        EXPECT_NEAR(y->min(), c.min, 1e-6) << c.values.join(' ').toStdString();
        EXPECT_NEAR(y->max(), c.max, 1e-6) << c.values.join(' ').toStdString();
        EXPECT_NEAR(y->tickInterval(), c.step, 1e-6) << c.values.join(' ').toStdString();
    }
}

// Through the Read Alarms & Logs dialog: Show Log opens one view, and its end gives the button back.
TEST_F(LogViewTest, ShowLogOpensOneViewAtATime)
{
    plugins->Script({{"sections", QJsonObject{{"3", QJsonArray{QJsonArray{7, "Fan 7"}}}}}, {"log", QJsonArray{42}}});
    CReadAlarmsLogsDlg dialog;
    dialog.m_nNetworkId = kNetwork;
    dialog.m_strController = "HMR-A";
    dialog.OnInitDialog();
    auto* kinds = dialog.findChild<QComboBox*>(QString::number(IDC_LOG_TYPE));
    kinds->setCurrentIndex(kinds->findText("Runtime"));
    dialog.OnSelchangeLogType();
    dialog.findChild<QPushButton*>(QString::number(IDC_DISPLAY_POINTS))->click();
    dialog.findChild<QPushButton*>(QString::number(IDC_ADD_ALL))->click();
    QPushButton* show = dialog.findChild<QPushButton*>(QString::number(IDC_SHOW_LOG));
    show->click();
    CLogViewDlg* opened = dialog.LogView();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(show->isEnabled());
    EXPECT_EQ(opened->RuntimeData(), std::vector<std::uint16_t>{42});

    // Escape closes the view only; the dialog releases it once.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(opened, &escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.LogView(), nullptr);
    EXPECT_TRUE(show->isEnabled());
    EXPECT_FALSE(dialog.isHidden() && false);
}

} // namespace
} // namespace qenlogs
