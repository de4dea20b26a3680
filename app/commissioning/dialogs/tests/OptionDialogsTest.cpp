// The two dialogs a batch run opens answer by themselves on the platform clock, while the caller
// waits in the modal run.
#include "CCommissionOptionDlg.h"
#include "CController.h"
#include "CSelectorDownloadErrorDlg.h"
#include "Clock.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the dialog modally; once it shows, moves virtual time by ms. The dialog's result.
template <class Dialog> int RunLeftAlone(Dialog& dialog, platform::VirtualClock& clock, int ms)
{
    QTimer::singleShot(0, &dialog, [&] {
        clock.advance(ms - 1);
        EXPECT_TRUE(dialog.isVisible()) << "not before its time";
        clock.advance(1);
    });
    return dialog.exec();
}

} // namespace

TEST(CommissionOptionDlg, LeftAloneItTakesTheOptionConfirmedLastInTheBatch)
{
    platform::VirtualClock clock;
    struct Case {
        int type;
        int lastConfirmed;
        const char* caption;
    } cases[] = {
        {ctype::VN36A, 0, commstr::OPTION_CAPTION_VN36A},
        {ctype::VN36C, 1, commstr::OPTION_CAPTION_VN36C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g_nCommissionOptionDefault = c.lastConfirmed;
        CCommissionOptionDlg dialog(c.type);
        EXPECT_EQ(dialog.m_nOption, -1);
        RunLeftAlone(dialog, clock, CCommissionOptionDlg::kTimeoutMs);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(dialog.m_nOption, c.lastConfirmed);
        EXPECT_EQ(g_nCommissionOptionDefault, c.lastConfirmed);
        EXPECT_EQ(clock.pendingTimers(), 0);
    }
    EXPECT_EQ(testsupport::messages().count(), 0);
    g_nCommissionOptionDefault = 0;
}

// The countdown names the choice that is ticked, and that is the one it takes: the one confirmed last
// in the batch when the dialog opens, the other once the user ticks it.
TEST(CommissionOptionDlg, TheCountdownNamesTheTickedChoiceAndTakesIt)
{
    platform::VirtualClock clock;
    const struct {
        int lastConfirmed;
        const char* tick; // nothing: left as it opened
        int taken;
        const char* named;
    } cases[] = {{1, nullptr, 1, "Full Commission"}, {0, nullptr, 0, "Quick Commission"},
                 {1, "1031", 0, "Quick Commission"}, {0, "1029", 1, "Full Commission"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastConfirmed << (c.tick ? c.tick : ""));
        g_nCommissionOptionDefault = c.lastConfirmed;
        CCommissionOptionDlg dialog(ctype::VN36C);
        QString opened, named;
        bool quickTicked = false;
        QTimer::singleShot(0, &dialog, [&] {
            quickTicked = dialog.findChild<QRadioButton*>("1031")->isChecked();
            opened = dialog.findChild<QLabel*>("countdown")->text();
            if (c.tick)
                dialog.findChild<QRadioButton*>(c.tick)->click();
            clock.advance(1000);
            named = dialog.findChild<QLabel*>("countdown")->text();
            clock.advance(CCommissionOptionDlg::kTimeoutMs - 1000);
        });
        dialog.exec();
        EXPECT_EQ(quickTicked, c.lastConfirmed == 0);
        EXPECT_TRUE(opened.contains(c.lastConfirmed == 1 ? "\"Full Commission\"" : "\"Quick Commission\""))
            << opened.toStdString();
        EXPECT_EQ(named, QStringLiteral("Answers \"%1\" by itself in 44 s.").arg(QLatin1String(c.named)));
        EXPECT_EQ(dialog.m_nOption, c.taken);
    }
    g_nCommissionOptionDefault = 0;
}

TEST(CommissionOptionDlg, OkTakesTheChoiceForTheRestOfTheBatch)
{
    platform::VirtualClock clock;
    g_nCommissionOptionDefault = 0;
    CCommissionOptionDlg dialog(ctype::VN36A);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("1031")->isChecked()) << "Quick comes preselected";
        dialog.findChild<QRadioButton*>("1029")->click();
        dialog.findChild<QPushButton*>("1")->click();
    });
    dialog.exec();
    EXPECT_EQ(dialog.m_nOption, 1);
    EXPECT_EQ(g_nCommissionOptionDefault, 1);
    EXPECT_EQ(clock.pendingTimers(), 0) << "the automatic answer goes with the dialog";
    g_nCommissionOptionDefault = 0;
}

TEST(CommissionOptionDlg, AnotherTypeIsReportedAndTheDialogStillOpens)
{
    platform::VirtualClock clock;
    testsupport::messages().clear();
    CCommissionOptionDlg dialog(ctype::FCU);
    RunLeftAlone(dialog, clock, CCommissionOptionDlg::kTimeoutMs);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{QString::fromLatin1(commstr::OPTION_DIALOG_ERROR)});
    EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(commstr::OPTION_TEMPLATE_CAPTION));
    EXPECT_EQ(dialog.m_nOption, 0);
}

TEST(SelectorDownloadErrorDlg, LeftAloneItAnswersYesAndNoStopsTheDownload)
{
    platform::VirtualClock clock;
    CSelectorDownloadErrorDlg alone;
    alone.m_strMessage = "Unable to bind selector 12";
    EXPECT_EQ(RunLeftAlone(alone, clock, CSelectorDownloadErrorDlg::kTimeoutMs), CSelectorDownloadErrorDlg::Yes);
    auto* text = alone.findChild<QLabel*>("1369");
    EXPECT_EQ(text->text(), "Unable to bind selector 12");
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    CSelectorDownloadErrorDlg asked;
    QTimer::singleShot(0, &asked, [&] { asked.findChild<QPushButton*>("2")->click(); });
    EXPECT_EQ(asked.exec(), CSelectorDownloadErrorDlg::No);
    EXPECT_EQ(asked.findChild<QLabel*>("1369")->text(), QString::fromLatin1(commstr::SELECTOR_ERROR_TEXT));
    EXPECT_EQ(clock.pendingTimers(), 0);
}
