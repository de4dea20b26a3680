// The log view: its date, time and value texts and chart scales, and the VN36C's runtime log read from
// its test plug-in. The building manager's kinds (tables, charts, files, printing, the view's life
// beside the Read Alarms & Logs dialog) are read from its shipped module in vn36a_e2e_tests.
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

} // namespace
} // namespace qenlogs
