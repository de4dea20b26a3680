// The Alarm Logs dialog: opening and closing, the rows it lists and printing.
#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CAlarmLogsDlg.h"
#include "CSpreadSheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "TestSupport.h"

namespace alarmctl {
namespace {

QVariant list(const QStringList& texts)
{
    QVariantList elements;
    for (const QString& t : texts)
        elements << t;
    return elements;
}

const QStringList threeAlarms{
    "2$$9-20-1997$$13:05:09$$2$$Net$$AHU-1$$Supply Temp$$90$$95.5$$not assigned$$High limit$$",
    "3$$9-20-1997$$08:00:00$$1$$Net$$VAV-7$$Device lost$$",
    "1$$9-19-1997$$23:15:00$$2$$Net$$FCU-3$$Fan status$$Failed$$",
};

QString cell(pluginkit::CSpreadSheet* grid, int col, int row)
{
    grid->SetCol(col);
    grid->SetRow(row);
    return grid->Text();
}

using testsupport::screenshot;

class AlarmLogsDlgTest : public ::testing::Test {
protected:
    CAlarmCtrl control;
    void SetUp() override
    {
        ASSERT_TRUE(control.AddAlarmData(list(threeAlarms)));
        screenshot(&control, "alarm-control");
    }
};

TEST_F(AlarmLogsDlgTest, ListsThePendingAlarmsInTheirOrder)
{
    control.findChild<QPushButton*>(QString::number(IDC_VIEW_NEXT))->click();
    control.MultipleAlarms();
    CAlarmLogsDlg* dialog = control.AlarmLogsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Alarm Logs");
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(dialog->isVisible());
    pluginkit::CSpreadSheet* grid = dialog->Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->objectName(), "203");
    EXPECT_EQ(cell(grid, 1, 0), "Date & Time");
    EXPECT_EQ(cell(grid, 2, 0), "Priority");
    EXPECT_EQ(cell(grid, 3, 0), "Additional  Information");

    // The priority-1 alarm was acknowledged; the other two stay, newest first.
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(cell(grid, 1, 1), "09/20/1997\r\n01:05:09 pm");
    EXPECT_EQ(cell(grid, 2, 1), "  2");
    EXPECT_EQ(cell(grid, 3, 1), "Device Name    : AHU-1\r\n"
                                "Point Name     : Supply Temp\r\n"
                                "ExceededLimit  : 90  No Units  \r\n"
                                "Value          : 95.5  No Units  \r\n"
                                "Description    : High limit  ");
    EXPECT_EQ(grid->FontName(), "Courier New");
    EXPECT_EQ(cell(grid, 1, 2), "09/19/1997\r\n11:15:00 pm");
    EXPECT_EQ(cell(grid, 3, 2), "Device Name    : FCU-3\r\n"
                                "Point Name     : Fan status\r\n"
                                "Description    : Failed  ");
    // Rows are as high as their text and the columns as wide.
    grid->SetCol(3);
    grid->SetRow(1);
    EXPECT_GE(grid->RowHeight(1), grid->TextHeightNeeded() - 0.5);
    EXPECT_GE(grid->ColWidth(3), grid->TextWidthNeeded());
    screenshot(dialog, "alarm-logs");

    // Not refreshed while open, and a second call changes nothing.
    control.findChild<QPushButton*>(QString::number(IDC_VIEW_NEXT))->click();
    control.MultipleAlarms();
    EXPECT_EQ(control.AlarmLogsDialog(), dialog);
    EXPECT_EQ(grid->RowCount(), 2);

    // Single Alarm mode: gone; the next call opens a fresh dialog with what is pending now.
    dialog->findChild<QPushButton*>(QString::number(IDC_SINGLE_ALARM_MODE))->click();
    EXPECT_EQ(control.AlarmLogsDialog(), nullptr);
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    control.MultipleAlarms();
    ASSERT_NE(control.AlarmLogsDialog(), nullptr);
    EXPECT_EQ(control.AlarmLogsDialog()->Grid()->RowCount(), 1);

    // Escape does what Single Alarm mode does, so no hidden dialog blocks the next opening.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(control.AlarmLogsDialog(), &escape);
    EXPECT_EQ(control.AlarmLogsDialog(), nullptr);
}

TEST_F(AlarmLogsDlgTest, NothingPendingLeavesTheGridAsDesigned)
{
    CAlarmCtrl empty;
    empty.MultipleAlarms();
    ASSERT_NE(empty.AlarmLogsDialog(), nullptr);
    EXPECT_EQ(empty.AlarmLogsDialog()->Grid()->RowCount(), 0);
    EXPECT_EQ(cell(empty.AlarmLogsDialog()->Grid(), 3, 0), "Additional  Information");
}

TEST_F(AlarmLogsDlgTest, TheControlsEndTakesTheDialog)
{
    auto* owner = new CAlarmCtrl;
    owner->MultipleAlarms();
    QPointer<CAlarmLogsDlg> dialog = owner->AlarmLogsDialog();
    ASSERT_FALSE(dialog.isNull());
    delete owner;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(AlarmLogsDlgTest, PrintGivesAPdfOfTheList)
{
    control.MultipleAlarms();
    testsupport::TempDir dir;
    const QString pdf = dir.file("alarms.pdf");
    QString job;
    QMarginsF margins;
    pluginkit::SpreadPrinterProvider previous =
        pluginkit::SetSpreadPrinterProvider([&](QWidget*, const QString& name) {
            job = name;
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
    control.AlarmLogsDialog()->findChild<QPushButton*>(QString::number(IDC_PRINT))->click();
    pluginkit::SetSpreadPrinterProvider(previous);
    EXPECT_EQ(job, "ALARM INFORMATION");

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Alarm Information")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Page #1"));
    EXPECT_TRUE(printed.contains("AHU-1"));
    EXPECT_TRUE(printed.contains("Date & Time"));
}

} // namespace
} // namespace alarmctl
