// The "Warning" window of the binding effect report.
#include "CBindingWarningDlg.h"
#include "CReferPointsDlg.h"
#include "Help.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kReport = "Following controllers will also receive NV updates from the given source controllers,even if "
                        "they are not explicitly assigned:\r\nFCU_1:Space Temperature->VAV_3:Remote Space "
                        "Temperature\r\n\r\nPlease refer to help for more details.";

TEST(BindingWarningDlg, ShowsTheReportReadOnlyWithOkAndHelp)
{
    CBindingWarningDlg dialog;
    dialog.m_strWarning = kReport;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Warning");
    auto* text = dialog.findChild<QPlainTextEdit*>("1409");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->toPlainText(), QString(kReport).replace("\r\n", "\n"));
    auto* ok = dialog.findChild<QPushButton*>("1");
    auto* help = dialog.findChild<QPushButton*>("1007");
    ASSERT_TRUE(ok && help);
    EXPECT_TRUE(ok->isDefault());
    // The buttons sit side by side below the text, inside the window.
    EXPECT_GT(ok->y(), text->geometry().bottom());
    EXPECT_EQ(ok->y(), help->y());
    EXPECT_LE(help->geometry().right(), dialog.width());
    EXPECT_LE(ok->geometry().bottom(), dialog.height());

    QString topic;
    platform::HelpHandler previous = platform::setHelpHandler([&](const QString&, const QString& keyword) { topic = keyword; });
    help->click();
    platform::setHelpHandler(previous);
    EXPECT_EQ(topic, "Invalid data sharing scenarios");

    if (const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        dialog.raise();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (QScreen* screen = dialog.screen())
            screen->grabWindow(dialog.winId()).save(dir + "/binding-warning.png");
    }
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(BindingWarningDlg, TheReportOpensIt)
{
    // The GUI's presenter runs the window modally with the report's text.
    QString shown;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<CBindingWarningDlg*>(window); dialog && dialog->isVisible()) {
                shown = dialog->findChild<QPlainTextEdit*>("1409")->toPlainText();
                dialog->accept();
            }
    });
    CReferPointsDlg::WarningPresenter presenter = CReferPointsDlg::SetWarningPresenter({});
    CReferPointsDlg::SetWarningPresenter(presenter);
    ASSERT_TRUE(presenter);
    presenter("one\r\ntwo");
    EXPECT_EQ(shown, "one\ntwo");
}

} // namespace
