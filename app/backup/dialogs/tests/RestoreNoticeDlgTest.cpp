// The closing notice of a restore and the log opened after it.
#include "CRestoreLogDlg.h"
#include "CRestoreNoticeDlg.h"
#include "Paths.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Presses OK of the notice once it is up, after checking what it shows.
void closeNoticeWhenShown(QStringList* shown)
{
    QTimer::singleShot(0, [shown] {
        auto* notice = qobject_cast<CRestoreNoticeDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(notice, nullptr);
        for (int i = 1; i <= 7; ++i)
            if (auto* label = notice->findChild<QLabel*>(QStringLiteral("text%1").arg(i)))
                *shown << label->text();
        const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QTest::qWait(100);
            notice->grab().save(dir + "/restore-notice.png");
        }
        notice->findChild<QPushButton*>(QString::number(1))->click();
    });
}
} // namespace

TEST(RestoreNotice, ShowsTheSevenTextsThenTheLog)
{
    CRestoreNoticeDlg notice;
    EXPECT_EQ(notice.windowTitle(), QString("Restore"));
    EXPECT_EQ(notice.objectName(), QString("365"));
    EXPECT_EQ(notice.findChildren<QPushButton*>().size(), 1);
    const QStringList texts = CRestoreNoticeDlg::Texts();
    ASSERT_EQ(texts.size(), 7);
    EXPECT_TRUE(texts[0].contains("identified.  Re-commission"));
    EXPECT_TRUE(texts[1].contains("\"Not-Commissioned\" state (blue)"));
    EXPECT_TRUE(texts[2].contains("\"Not-Commissioned\""));
    EXPECT_EQ(texts[3], QString("IMPORTANT NOTE:"));
    EXPECT_TRUE(texts[5].endsWith("DLC limit values. "));
    EXPECT_TRUE(texts[6].startsWith("Double-check and correct these fields (by entering correct values and units).  Recommission"));

    QStringList opened;
    const LogViewer previous = SetLogViewer([&opened](const QString& path) {
        opened << path;
        return true;
    });
    QStringList shown;
    closeNoticeWhenShown(&shown);
    ShowRestoreClosing(nullptr, "Plant1_Restore.log");
    EXPECT_EQ(shown, texts);
    EXPECT_EQ(opened, QStringList{platform::logFilePath("Plant1_Restore.log")});
    EXPECT_EQ(testsupport::messages().count(), 0);

    // No editor to open it in: the message says where the log is.
    SetLogViewer([](const QString&) { return false; });
    closeNoticeWhenShown(&shown);
    ShowRestoreClosing(nullptr, "Plant1_Restore.log");
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList{"Unable to open the log file. Please open the file Plant1_Restore.log from " +
                          QDir::toNativeSeparators(platform::logDirectory()) + " Directory"});
    SetLogViewer(previous);
}

// Without an editor in the settings the log opens in the program's own window, in front, with the
// log's lines as they stand; a desktop need not have an opener for text files.
TEST(RestoreNotice, WithoutAnEditorTheLogOpensInTheProgramsOwnWindow)
{
    const LogViewer previous = SetLogViewer({});
    QFile log(platform::logFilePath("Plant1_Restore.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write("Log File Created while restoring - Date: 01/02/24 Time: 10:11:12 am\r\n"
              "===================================================\r\n"
              "Restoring project - <b>Plant1</b> \r\n"
              "Restore operation completed succesfully.\r\n");
    log.close();
    QStringList shown;
    closeNoticeWhenShown(&shown);
    ShowRestoreClosing(nullptr, "Plant1_Restore.log");
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
    CRestoreLogDlg* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<CRestoreLogDlg*>(top); found && found->isVisible())
            window = found;
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal()) << "the log stays beside the program while the engineer corrects";
    EXPECT_EQ(window->windowTitle(), QString("Restore log - Plant1_Restore.log"));
    EXPECT_EQ(window->Text().split('\n').mid(1),
              (QStringList{QString(51, '='), "Restoring project - <b>Plant1</b> ", "Restore operation completed succesfully.",
                           ""}));
    const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QTest::qWait(100);
        window->grab().save(dir + "/restore-log-window.png");
    }
    window->close();
    SetLogViewer(previous);
}
