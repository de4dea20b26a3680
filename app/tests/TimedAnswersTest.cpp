// Every dialog that answers by itself says which answer it will take and counts the seconds down to
// it on the platform clock; left alone it then takes that answer and leaves no timer behind.
#include "CCommissionOptionDlg.h"
#include "CCountdownLabel.h"
#include "CProjectNameDlg.h"
#include "CRestoreNameClashDlg.h"
#include "CSelectorDownloadErrorDlg.h"
#include "CUploadOptionDlg.h"
#include "Clock.h"
#include "ControllerModels.h"
#include "ProjectFixture.h"
#include "Screenshot.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// One dialog under test, with the text it must show and the answer it must give when nobody
// touches it.
struct Timed {
    const char* name;
    const char* shot;
    // Has to be whole seconds, because the test derives the later countdown texts from this value
    // divided by 1000.
    int milliseconds;
    QString line;                                  // the countdown as the dialog opens
    std::function<std::unique_ptr<QDialog>()> make;
    // Called after the dialog has closed. It casts to the concrete dialog class where needed, so
    // it must stand in the same row as the matching make.
    std::function<QString(QDialog&)> answer;       // what the dialog answered
    QString answered;
};

// Gives an empty string both when the label is missing and when it is hidden, so an empty result
// means that no countdown is on view.
QString countdownOf(const QDialog& dialog)
{
    const auto* line = dialog.findChild<platform::CCountdownLabel*>("countdown");
    return line && line->isVisible() ? line->text() : QString();
}

} // namespace

class TimedAnswersTest : public ProjectTest {};

TEST_F(TimedAnswersTest, ADialogThatAnswersByItselfCountsDownToTheAnswerItNames)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    const auto clash = [](bool batch) {
        auto dialog = std::make_unique<CRestoreNameClashDlg>();
        dialog->m_strProjectName = "PLANT1";
        // The decision is preset to 10. Left alone, the batch variant ends on 10 and the other on
        // 12, so the second shows that the time-out really writes the decision, and m_bLeftAlone
        // tells the first from an untouched preset.
        dialog->m_nDecision = 10;
        dialog->m_bOverwriteWhenLeftAlone = batch;
        return dialog;
    };
    const auto decision = [](QDialog& d) {
        auto& dialog = static_cast<CRestoreNameClashDlg&>(d);
        return QString::number(dialog.m_nDecision) + (dialog.m_bLeftAlone ? " left alone" : "");
    };
    const Timed cases[] = {
        {"a batch restore's name clash", "timed-restore-name-clash-batch", CRestoreNameClashDlg::TimeOut, "Answers \"OVERWRITE\" by itself in 45 s.",
         [&] { return clash(true); }, decision, "10 left alone"},
        {"a restore's name clash started by hand", "timed-restore-name-clash", CRestoreNameClashDlg::TimeOut,
         "Answers \"ABORT\" by itself in 45 s: the existing project is kept.", [&] { return clash(false); }, decision,
         "12 left alone"},
        {"a restore's project name", "timed-restore-project-name", CProjectNameDlg::TimeOut,
         "Answers \"OK\" by itself in 30 s: Restore project with the same name.",
         [] {
             auto dialog = std::make_unique<CProjectNameDlg>();
             dialog->m_strNewName = "PLANT2";
             dialog->m_nChoice = 0;
             return dialog;
         },
         [](QDialog& d) { return QString::number(static_cast<CProjectNameDlg&>(d).m_nChoice); }, "0"},
        {"the upload option", "timed-upload-option", CUploadOptionDlg::kTimeoutMs, "Answers \"No\" by itself in 45 s.",
         [] { return std::make_unique<CUploadOptionDlg>(ctype::VN36C); },
         [](QDialog& d) { return QString::number(d.result()); }, QString::number(CUploadOptionDlg::No)},
        {"the commission option", "timed-commission-option", CCommissionOptionDlg::kTimeoutMs, "Answers \"Quick Commission\" by itself in 45 s.",
         [] { return std::make_unique<CCommissionOptionDlg>(ctype::VN36A); },
         [](QDialog& d) { return QString::number(static_cast<CCommissionOptionDlg&>(d).m_nOption); }, "0"},
        {"the selector download error", "timed-selector-download-error", CSelectorDownloadErrorDlg::kTimeoutMs, "Answers \"Yes\" by itself in 40 s.",
         [] { return std::make_unique<CSelectorDownloadErrorDlg>(); },
         [](QDialog& d) { return QString::number(d.result()); }, QString::number(CSelectorDownloadErrorDlg::Yes)},
    };
    // The commission dialog takes its default from this global, so it is fixed before the dialog
    // is made; 0 is the option its countdown names as "Quick Commission".
    g_nCommissionOptionDefault = 0;
    for (const Timed& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        QStringList seen;
        // exec() blocks, so the steps are queued beforehand and run inside the dialog's own event
        // loop.
        QTimer::singleShot(0, dialog.get(), [&] {
            seen << countdownOf(*dialog);
            if (QTest::qWaitForWindowExposed(dialog.get()))
                testsupport::screenshot(dialog.get(), QString::fromLatin1(c.shot));
            m_clock.advance(10000);
            seen << countdownOf(*dialog);
            // Stops one millisecond short of the end: for 45000 ms, 10000 and then 34999 make
            // 44999. The line must still read 1 s and the dialog must still be open; the last
            // millisecond then triggers the answer, which ends exec().
            m_clock.advance(c.milliseconds - 10001);
            seen << countdownOf(*dialog);
            EXPECT_TRUE(dialog->isVisible()) << "not before its time";
            m_clock.advance(1);
        });
        dialog->exec();
        const int seconds = c.milliseconds / 1000;
        // The expected texts come from the opening line: " 45 s" becomes " 35 s" after ten seconds
        // and " 1 s" at the end. The blank in front makes the replacement match the whole number.
        QString later = c.line;
        later.replace(QStringLiteral(" %1 s").arg(seconds), QStringLiteral(" %1 s").arg(seconds - 10));
        QString last = c.line;
        last.replace(QStringLiteral(" %1 s").arg(seconds), QStringLiteral(" 1 s"));
        EXPECT_EQ(seen, (QStringList{c.line, later, last}));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(c.answer(*dialog), c.answered);
        EXPECT_EQ(countdownOf(*dialog), QString()) << "the line goes with the answer";
        // A timer left on the platform clock could still fire after the dialog has answered.
        EXPECT_EQ(m_clock.pendingTimers(), 0);
    }
}

// A choice stops the count: the line goes, and nothing answers later.
TEST_F(TimedAnswersTest, AChoiceStopsTheCount)
{
    ASSERT_NE(Create("Plant1"), nullptr);
    CProjectNameDlg dialog;
    dialog.m_strNewName = "PLANT2";
    dialog.m_nChoice = 0;
    // Shown without exec(), so that the test keeps control and can see the dialog stay open after
    // the choice.
    dialog.show();
    EXPECT_FALSE(countdownOf(dialog).isEmpty());
    dialog.findChild<QWidget*>("1030")->setFocus();
    // Clicks through the meta-object system, so the test needs no knowledge of the button's class.
    QMetaObject::invokeMethod(dialog.findChild<QObject*>("1030"), "click");
    EXPECT_EQ(countdownOf(dialog), QString());
    // Twice the time-out passes; a count that was still running would have answered and closed the
    // dialog by then.
    m_clock.advance(2 * CProjectNameDlg::TimeOut);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_clock.pendingTimers(), 0);
}
