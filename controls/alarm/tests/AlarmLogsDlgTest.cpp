// The Alarm Logs dialog: opening and closing, the rows it lists and printing.
#include "AlarmIds.h"
#include "CAlarmCtrl.h"
#include "CAlarmLogsDlg.h"
#include "CSpreadSheet.h"
#include "DialogKeyHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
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

TEST_F(AlarmLogsDlgTest, EveryPendingAlarmIsListedWhereverItLies)
{
    const auto listed = [&] {
        control.CloseAlarmLogs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        control.MultipleAlarms();
        pluginkit::CSpreadSheet* grid = control.AlarmLogsDialog()->Grid();
        QStringList devices;
        for (int row = 1; row <= grid->RowCount(); ++row)
            devices << cell(grid, 3, row).section("\r\n", 0, 0).section(": ", 1);
        return devices;
    };
    auto* viewNext = control.findChild<QPushButton*>(QString::number(IDC_VIEW_NEXT));
    // One stored by AddAlarm, then one acknowledged: the index has moved past the first position.
    const QString single = "3$$9-21-1997$$10:00:00$$1$$Net$$RTU-2$$Lost$$";
    ASSERT_TRUE(control.AddAlarm(&single));
    EXPECT_EQ(listed(), (QStringList{"VAV-7", "AHU-1", "FCU-3", "RTU-2"}));
    viewNext->click();
    EXPECT_EQ(listed(), (QStringList{"AHU-1", "FCU-3", "RTU-2"}));
    // A later hand-over of one alarm lists it with all that still wait, in the order View Next shows.
    ASSERT_TRUE(control.AddAlarmData(list({"3$$9-22-1997$$07:00:00$$3$$Net$$UV-4$$Lost$$"})));
    EXPECT_EQ(listed(), (QStringList{"RTU-2", "AHU-1", "FCU-3", "UV-4"})) << "sorted again: priority 1 first";
    // Round the table: alarms at the last positions and again at the first are all listed.
    for (int i = 0; i < 58; ++i) {
        viewNext->click();
        const QString alarm = QString("3$$9-23-1997$$08:00:%1$$4$$Net$$X%1$$Lost$$").arg(i);
        ASSERT_TRUE(control.AddAlarm(&alarm));
    }
    EXPECT_EQ(control.PendingCount(), 4);
    EXPECT_EQ(listed().size(), 4);
    EXPECT_EQ(listed().back(), "X57");
}

TEST_F(AlarmLogsDlgTest, KeysGoThroughTheDialogsNavigationFirst)
{
    pluginkit::CDialogKeyHook& hook = CAlarmLogsDlg::KeyHook();
    EXPECT_FALSE(hook.IsInstalled());
    control.MultipleAlarms();
    CAlarmLogsDlg* dialog = control.AlarmLogsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(hook.IsInstalled());
    EXPECT_EQ(hook.Dialog(), dialog);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto press = [](QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, mods);
        QKeyEvent up(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(to, &down);
        QApplication::sendEvent(to, &up);
    };
    QTableWidget* table = dialog->Grid()->Table();
    auto* print = dialog->findChild<QPushButton*>(QString::number(IDC_PRINT));
    auto* single = dialog->findChild<QPushButton*>(QString::number(IDC_SINGLE_ALARM_MODE));
    table->setFocus();
    table->setCurrentCell(0, 0);
    // Tab leaves the grid for the next control instead of moving the grid's cell.
    press(table, Qt::Key_Tab);
    EXPECT_TRUE(print->hasFocus());
    EXPECT_EQ(table->currentColumn(), 0);
    press(print, Qt::Key_Right);
    EXPECT_TRUE(single->hasFocus());
    press(single, Qt::Key_Backtab);
    EXPECT_TRUE(print->hasFocus());

    // Another control's dialog takes the hook over; the first one's end leaves it with that one.
    CAlarmCtrl other;
    other.MultipleAlarms();
    EXPECT_EQ(hook.Dialog(), other.AlarmLogsDialog());
    control.CloseAlarmLogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hook.IsInstalled());
    EXPECT_EQ(hook.Dialog(), other.AlarmLogsDialog());
    // Enter with no button focused is OK, which ends the dialog as Single Alarm mode does; the hook
    // goes with it.
    press(other.AlarmLogsDialog()->Grid()->Table(), Qt::Key_Return);
    EXPECT_EQ(other.AlarmLogsDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hook.IsInstalled());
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
