// The control-loop dialogs opened from the control-loops page's element buttons: units shown and
// converted back, the Non-Linear layout and its question, Cancel putting the opening values back, the
// keys, and values the dialog shows as stored.
#include "CCommandButton.h"
#include "CConfigImage.h"
#include "CRangeNumericEdit.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CLoopParametersDlg.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CSetpointDialogs.h"
#include "LoopDialogFixture.h"
#include "LoopUnits.h"
#include "MessageBox.h"
#include "Screenshot.h"
#include "SheetPages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using namespace vn36c;

namespace {

using loopdialogs::LoopDialogs;
using loopdialogs::Page;

// Works the control-loop dialogs as a user would and checks what reaches the page's records. Apart
// from this first test, which calls the unit text functions directly, the tests go through Open:
// one callback prepares the page's Data(), the next types and presses in the dialog, and an
// optional last one reads Data() after the dialog has closed. The records hold native units while
// the boxes show the loop's display unit, so many expected numbers differ by a conversion. The
// dialog callback has to press OK or Cancel before it returns dialog.result().
TEST(LoopUnits, DeltaAndPerHourTexts)
{
    // Units 62 and 63 share one delta text, L/s keeps its plain name, and unit 95, which has no
    // delta text, gives an empty rate text too instead of a lone "/Hour".
    const struct {
        int unit;
        const char* delta;
        const char* perHour;
    } cases[] = {
        {62, "DDK", "DDK/Hour"},       {63, "DDK", "DDK/Hour"},           {64, "DDF", "DDF/Hour"},
        {125, "DkJ/kg", "DkJ/kg/Hour"}, {148, "DBTU/lb", "DBTU/lb/Hour"}, {95, "", ""},
        {87, "L/s", "L/s/Hour"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoopDeltaUnitText(c.unit), QLatin1String(c.delta)) << c.unit;
        EXPECT_EQ(LoopPerHourUnitText(c.unit), QLatin1String(c.perHour)) << c.unit;
    }
}

TEST_F(LoopDialogs, NonLinearShowsPercentGainsHidesTheDeadBandAndAsksBeforeAMaxDriveOfZero)
{
    Open(looptype::FlexNonLinear, Page::IDC_GAINS, {}, [&](CVN36CLoopDialog& dialog) {
        using D = CVN36CLoopParametersDlg;
        EXPECT_EQ(dialog.windowTitle(), "Control  Loop Parameters");
        // The boxes are shared between loop types and only relabelled: this same box reads
        // "Integral Time Secs" on a FlexPid loop.
        EXPECT_EQ(On<QLabel>(dialog, D::IDC_IGAIN_LABEL)->text(), "Max Drive%");
        EXPECT_EQ(On<QLabel>(dialog, D::IDC_DGAIN_LABEL)->text(), "Dead Band%");
        // isVisibleTo asks whether the group would show if the dialog did, so the check does not
        // depend on the dialog being on screen.
        EXPECT_FALSE(On<QGroupBox>(dialog, D::IDC_DEAD_BAND_GROUP)->isVisibleTo(&dialog));
        EXPECT_FALSE(On<QGroupBox>(dialog, D::IDC_BIAS_GROUP)->isVisibleTo(&dialog));
        auto* drive = On<pluginkit::CRangeNumericEdit>(dialog, D::IDC_IGAIN);
        EXPECT_EQ(drive->Maximum(), 100);
        EXPECT_EQ(On<pluginkit::CRangeNumericEdit>(dialog, D::IDC_DGAIN)->Maximum(), 100);
        EXPECT_EQ(On<pluginkit::CRangeNumericEdit>(dialog, D::IDC_RAMP_TIME)->Maximum(), 65530);
        testsupport::screenshot(&dialog, QStringLiteral("vn36c-loop-parameters-non-linear"));
        Type(dialog, D::IDC_IGAIN, "0");
        // The answer is set before OK is pressed, because the question is asked and answered
        // inside that click.
        messages().answer(platform::IDNO);
        Press(dialog, D::IDC_OK);
        EXPECT_EQ(messages().lastText(), "Max Drive value is 0 . Do you wish to continue ?");
        // A result of 0 means that neither OK nor Cancel has closed the dialog yet.
        EXPECT_EQ(dialog.result(), 0) << "No keeps the dialog open";
        Type(dialog, D::IDC_IGAIN, "42.5");
        Press(dialog, D::IDC_OK);
        // Still the one question from before: a drive of 42.5 is taken without asking.
        EXPECT_EQ(messages().count(), 1);
        return dialog.result();
    }, [](Page& page) { EXPECT_FLOAT_EQ(page.Data().m_params[0].IGain, 42.5f); });
}

TEST_F(LoopDialogs, AnEmptiedGainShowsItsValueAgainWhenLeftAnEmptiedSetpointStaysEmpty)
{
    const struct {
        int element;
        int edit;
        const char* shown; // after emptying and leaving
    } cases[] = {{Page::IDC_GAINS, CVN36CLoopParametersDlg::IDC_IGAIN, "300"},
                 {Page::IDC_SETPOINTS, CVN36CLoopSetpointsDlg::IDC_BYPASS, ""}};
    for (const auto& c : cases)
        Open(looptype::FlexPid, c.element,
             [](Page& page) {
                 // Both values are set for both cases, so the emptied box always had something to
                 // lose: 300 in the gains dialog, 90 in the setpoints dialog.
                 page.Data().m_params[0].IGain = 300;
                 page.Data().m_params[0].BypassTime = 90;
             },
             [&](CVN36CLoopDialog& dialog) {
                 QLineEdit* edit = On(dialog, c.edit);
                 edit->setFocus();
                 edit->selectAll();
                 QTest::keyClick(edit, Qt::Key_Delete);
                 // The focus event is sent straight to the box, so leaving it does not depend on
                 // the dialog being the active window.
                 QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                 QApplication::sendEvent(edit, &out);
                 EXPECT_EQ(edit->text(), QLatin1String(c.shown)) << c.element;
                 // Cancel ends the case without storing the emptied box.
                 Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
                 return dialog.result();
             });
}

TEST_F(LoopDialogs, ThrottlingRangeInDegreesFahrenheitAndAWholeNumberUnit)
{
    // Unit 64: the native delta is DDK, shown and typed in DDF.
    Open(looptype::FlexPid, Page::IDC_GAINS,
         [](Page& page) {
             page.Data().m_configs[0].EUIndexControlAI = 64;
             page.Data().m_params[0].Thrng = 5;
         },
         [&](CVN36CLoopDialog& dialog) {
             using D = CVN36CLoopParametersDlg;
             EXPECT_EQ(On<QLabel>(dialog, D::IDC_THROTTLING_UNIT)->text(), "DDF");
             EXPECT_EQ(On<QLabel>(dialog, D::IDC_BUMP_UNIT)->text(), "DDF");
             EXPECT_TRUE(On<QGroupBox>(dialog, D::IDC_DEAD_BAND_GROUP)->isVisibleTo(&dialog));
             EXPECT_EQ(On<QLabel>(dialog, D::IDC_IGAIN_LABEL)->text(), "Integral Time Secs");
             // A delta converts by the factor 9/5 alone, without the offset of 32: 5 is shown as
             // 9.0, and the 18 typed below is stored as 10.
             EXPECT_EQ(On(dialog, D::IDC_THROTTLING)->text(), "9.0");
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-loop-parameters"));
             Type(dialog, D::IDC_THROTTLING, "18");
             Press(dialog, D::IDC_OK);
             return dialog.result();
         },
         [](Page& page) { EXPECT_FLOAT_EQ(page.Data().m_params[0].Thrng, 10); });
    // L/s has no decimals: 2.5 shows and stores as 2.
    Open(looptype::FlexPid, Page::IDC_GAINS,
         [](Page& page) {
             page.Data().m_configs[0].EUIndexControlAI = 87;
             page.Data().m_params[0].Thrng = 2.5f;
         },
         [&](CVN36CLoopDialog& dialog) {
             // The value is halfway between two whole numbers and is shown as 2, not 3. OK then
             // stores what the box shows, although nothing was typed.
             EXPECT_EQ(On(dialog, CVN36CLoopParametersDlg::IDC_THROTTLING)->text(), "2");
             Press(dialog, CVN36CLoopParametersDlg::IDC_OK);
             return dialog.result();
         },
         [](Page& page) { EXPECT_FLOAT_EQ(page.Data().m_params[0].Thrng, 2); });
}

TEST_F(LoopDialogs, CancelPutsTheOpeningValuesBackExactly)
{
    // A value that does not survive a conversion there and back at the shown decimals.
    const float range = 1.23456f;
    // The range 1.23456 would be shown as 2.2 (1.23456 x 1.8 = 2.222), and 2.2 converts back to
    // about 1.2222. Cancel can therefore not rebuild the value from the text; it has to bring back
    // the one held at opening.
    for (int element : {Page::IDC_GAINS, Page::IDC_RESET_RECOVERY, Page::IDC_SETPOINT_ALARM, Page::IDC_SETPOINTS}) {
        FlexLoopParams before;
        FlexLoopSetpoints setpoints;
        Open(looptype::FlexPid, element,
             [&](Page& page) {
                 page.Data().m_configs[0].EUIndexControlAI = 64;
                 FlexLoopParams& p = page.Data().m_params[0];
                 // The same value goes into fields of different dialogs, and all of them are
                 // checked for every element, so a dialog that disturbs another one's field fails
                 // as well.
                 p.Thrng = p.DlcBump = p.ResetMaxAmount = p.RecMaxRampRate = p.SetPtDeltaHi = range;
                 // An absolute temperature loses digits too: 21.1234 is 70.022 in Fahrenheit,
                 // shown as 70.0, which converts back to about 21.111.
                 page.Data().m_setpoints[0].Occupied = 21.1234f;
                 // The copies are taken after the assignments above, so they hold what the dialog
                 // finds when it opens.
                 before = p;
                 setpoints = page.Data().m_setpoints[0];
             },
             [&](CVN36CLoopDialog& dialog) {
                 // Writes into every box, so that each field the dialog could store differs from
                 // its opening value.
                 for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                     edit->setText("3");
                 Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
                 return dialog.result();
             },
             [&](Page& page) {
                 const FlexLoopParams& p = page.Data().m_params[0];
                 // EXPECT_EQ and not EXPECT_FLOAT_EQ: the floats must come back exactly.
                 for (float value : {p.Thrng, p.DlcBump, p.ResetMaxAmount, p.RecMaxRampRate, p.SetPtDeltaHi})
                     EXPECT_EQ(value, range) << element;
                 EXPECT_EQ(p.BypassTime, before.BypassTime) << element;
                 EXPECT_EQ(p.SetPtPreDelay, before.SetPtPreDelay) << element;
                 EXPECT_EQ(page.Data().m_setpoints[0].Occupied, setpoints.Occupied) << element;
             });
    }
}

TEST_F(LoopDialogs, ResetAndRecoveryLabelsOnlyForConfiguredSensors)
{
    Open(looptype::FlexPid, Page::IDC_RESET_RECOVERY,
         [](Page& page) {
             FlexLoopConfig& c = page.Data().m_configs[0];
             c.EUIndexControlAI = 62;
             c.EUIndexResetAI = 64;
             // With no reset sensor the labels of that sensor's unit stay empty, even though unit
             // 64 is set for it above. The amounts and rates take the control sensor's unit 62
             // instead.
             c.ResetIndex = 0;
             page.Data().m_params[0].RecMaxRampRate = 2;
         },
         [&](CVN36CLoopDialog& dialog) {
             using D = CVN36CResetRecoveryDlg;
             // The cast relies on the element passed to Open: the reset and recovery button opens
             // this dialog class.
             auto& d = static_cast<D&>(dialog);
             EXPECT_EQ(d.UnitLabel(D::IDC_RESET_AMOUNT)->text(), "DDK");
             for (int id : {D::IDC_RECOVERY_MIN_RATE, D::IDC_RECOVERY_MAX_RATE, D::IDC_SETBACK_RATE})
                 EXPECT_EQ(d.UnitLabel(id)->text(), "DDK/Hour");
             EXPECT_EQ(d.UnitLabel(D::IDC_RESET_ZERO)->text(), "") << "no reset sensor";
             EXPECT_EQ(d.UnitLabel(D::IDC_RECOVERY_MIN)->text(), "");
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-reset-recovery"));
             // Unit 62 shows deltas in the native DDK, so the 4.5 is stored unconverted.
             Type(dialog, D::IDC_RECOVERY_MAX_RATE, "4.5");
             On<QAbstractButton>(dialog, D::IDC_STEP)->click();
             Press(dialog, D::IDC_OK);
             return dialog.result();
         },
         [](Page& page) {
             EXPECT_FLOAT_EQ(page.Data().m_params[0].RecMaxRampRate, 4.5f);
             EXPECT_EQ(page.Data().m_params[0].RecStep, 1);
         });
}

TEST_F(LoopDialogs, AlarmDelaysAboveTheRangeAreShownAsStoredAndTypingTheDeltaFlagsTheLoop)
{
    Open(looptype::FlexPid, Page::IDC_SETPOINT_ALARM,
         [](Page& page) {
             // Above 65460, the highest delay the box accepts when typed.
             page.Data().m_params[0].SetPtPreDelay = 65500;
             page.Data().m_configs[0].EUIndexControlAI = 95;
             // Cleared first, so that the 1 found afterwards can only come from this dialog.
             page.Data().m_setpointsChanged[0] = 0;
         },
         [&](CVN36CLoopDialog& dialog) {
             using D = CVN36CSetpointAlarmDlg;
             EXPECT_EQ(dialog.windowTitle(), "Setpoint  Alarm");
             EXPECT_EQ(On(dialog, D::IDC_PRE_DELAY)->text(), "65500");
             EXPECT_EQ(On<QLabel>(dialog, D::IDC_HIGH_UNIT)->text(), "") << "no unit";
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-setpoint-alarm"));
             Type(dialog, D::IDC_DELTA_HIGH, "3");
             // OK goes through with the delay still out of range, because that box was not
             // touched; the stored 65500 is neither refused nor cut down.
             Press(dialog, D::IDC_OK);
             return dialog.result();
         },
         [](Page& page) {
             EXPECT_EQ(page.Data().m_params[0].SetPtPreDelay, 65500);
             EXPECT_FLOAT_EQ(page.Data().m_params[0].SetPtDeltaHi, 3);
             EXPECT_EQ(page.Data().m_setpointsChanged[0], 1);
         });
}

// A value out of a box's range is told naming the box; what a box leaves out of what is typed is told
// with its real reason: a letter is no number, a decimal past the unit's, a minus below the range.
TEST_F(LoopDialogs, ARefusedValueNamesItsFieldAndALeftOutKeyItsReason)
{
    // A value out of range stays in the box and is told on leaving it, while a key that does not
    // fit is dropped at once with a tip. "12345678" meets both: the 8 is left out as the eighth
    // character, and the remaining 1234567 is above 100.
    const struct {
        int element;
        int edit;
        const char* typed;
        const char* kept;
        const char* tip;     // none: nothing left out as typed
        const char* message; // on leaving the box; none: nothing told
    } cases[] = {
        {Page::IDC_GAINS, CVN36CLoopParametersDlg::IDC_START_VALUE, "500", "500", nullptr,
         "Start Value Percent: Please enter a number between 0 and 100"},
        {Page::IDC_GAINS, CVN36CLoopParametersDlg::IDC_THROTTLING, "2x", "2", "This field takes a number only; \"x\" was left out.",
         nullptr},
        {Page::IDC_GAINS, CVN36CLoopParametersDlg::IDC_THROTTLING, "2.55", "2.5",
         "This field takes a number with at most 1 decimal only; \"5\" was left out.", nullptr},
        {Page::IDC_GAINS, CVN36CLoopParametersDlg::IDC_AUX_ON, "2x", "2", "This field takes a whole number only; \"x\" was left out.",
         nullptr},
        {Page::IDC_GAINS, CVN36CLoopParametersDlg::IDC_DEAD_BAND, "12345678", "1234567",
         "This field holds at most 7 characters; \"8\" was left out.", "% Of Throttling Range: Please enter a number between 0 and 100"},
        {Page::IDC_SETPOINTS, CVN36CLoopSetpointsDlg::IDC_BYPASS, "1081", "1081", nullptr,
         "Bypass Time: Please enter a number between 0 and 1080"},
        {Page::IDC_SETPOINT_ALARM, CVN36CSetpointAlarmDlg::IDC_PRE_DELAY, "65461", "65461", nullptr,
         "Alarm Pre Delay: Please enter a number between 0 and 65460"},
        {Page::IDC_RESET_RECOVERY, CVN36CResetRecoveryDlg::IDC_RECOVERY_MIN_RATE, "-2", "2",
         "This field takes a number of at least 0 only; \"-\" was left out.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.typed);
        // Degrees F: the throttling range takes one decimal.
        Open(looptype::FlexPid, c.element, [](Page& page) { page.Data().m_configs[0].EUIndexControlAI = 64; },
             [&](CVN36CLoopDialog& dialog) {
                 QLineEdit* edit = On(dialog, c.edit);
                 edit->setFocus();
                 edit->clear();
                 QStringList tips;
                 // Keys go in one at a time, so that a tip is read right after the key that raised
                 // it.
                 for (QChar key : QString::fromLatin1(c.typed)) {
                     QToolTip::hideText();
                     QTest::keyClicks(edit, QString(key));
                     // A text is collected once, since a tip may still be on screen when the next
                     // key is typed.
                     if (QToolTip::isVisible() && !tips.contains(QToolTip::text()))
                         tips << QToolTip::text();
                 }
                 EXPECT_EQ(edit->text(), c.kept);
                 EXPECT_EQ(tips, c.tip ? QStringList{c.tip} : QStringList{});
                 // Cleared before the box is left, so the list compared below holds only what
                 // leaving it tells.
                 messages().clear();
                 QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                 QApplication::sendEvent(edit, &out);
                 EXPECT_EQ(messages().texts(), c.message ? QStringList{c.message} : QStringList{});
                 // Cancel closes the dialog even with a refused value in the box.
                 Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
                 return dialog.result();
             });
    }
}

// A value out of its box's range is told once each time the user leaves the box: the click that takes
// the focus to another box tells it, and the window system giving the focus back to where the click
// went once the message box is answered tells nothing more; the focus comes back to the box. Leaving
// it again tells it again.
TEST_F(LoopDialogs, ARefusedValueIsToldOnceEachTimeTheUserLeavesIt)
{
    Open(looptype::FlexPid, Page::IDC_GAINS, {}, [&](CVN36CLoopDialog& dialog) {
        using D = CVN36CLoopParametersDlg;
        // This test needs real focus changes, which Qt makes only in an active window, so the
        // dialog is shown and activated first. The other tests send the focus event themselves.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* start = On(dialog, D::IDC_START_VALUE);
        QLineEdit* ramp = On(dialog, D::IDC_RAMP_TIME);
        start->setFocus();
        start->selectAll();
        QTest::keyClicks(start, "500");
        const QString told = QStringLiteral("Start Value Percent: Please enter a number between 0 and 100");
        for (int leaving = 1; leaving <= 2; ++leaving) {
            SCOPED_TRACE(leaving);
            messages().clear();
            QTest::mouseClick(ramp, Qt::LeftButton);
            // Plays the part of the window system, which gives the focus back to the clicked box
            // once the message box has closed.
            ramp->setFocus(Qt::ActiveWindowFocusReason);
            // Lets posted events run, so that a late second message or focus change would show in
            // the checks below.
            QCoreApplication::processEvents();
            EXPECT_EQ(messages().texts(), QStringList{told});
            // The focus is back on the refused box with its 500 still there, which is also the
            // state the second pass starts from.
            EXPECT_EQ(QApplication::focusWidget(), start);
        }
        Press(dialog, CVN36CLoopDialog::IDC_CANCEL);
        return dialog.result();
    });
}

TEST_F(LoopDialogs, SetpointsInTheControlUnitAndTheKeys)
{
    Open(looptype::FlexPid, Page::IDC_SETPOINTS,
         [](Page& page) {
             page.Data().m_configs[0].EUIndexControlAI = 64;
             page.Data().m_setpoints[0].Occupied = 20;
             page.Data().m_setpointsChanged[0] = 0;
         },
         [&](CVN36CLoopDialog& dialog) {
             using D = CVN36CLoopSetpointsDlg;
             QLineEdit* occupied = On(dialog, D::IDC_OCCUPIED);
             // An absolute temperature takes the offset as well: 20 x 9/5 + 32 = 68.0.
             EXPECT_EQ(occupied->text(), "68.0");
             testsupport::screenshot(&dialog, QStringLiteral("vn36c-loop-setpoints"));
             Type(dialog, D::IDC_OCCUPIED, "70");
             // Escape shows the stored value again; Enter moves on as Tab does.
             QTest::keyClick(occupied, Qt::Key_Escape);
             EXPECT_EQ(occupied->text(), "68.0");
             // Escape restored the box only; the dialog stays open, and Enter below does not press
             // OK either.
             EXPECT_EQ(dialog.result(), 0);
             QTest::keyClick(occupied, Qt::Key_Return);
             EXPECT_FALSE(occupied->hasFocus());
             EXPECT_EQ(dialog.result(), 0);
             // 77 converts back to (77 - 32) x 5/9 = 25, the value expected in the record. The
             // bypass time is stored as typed.
             Type(dialog, D::IDC_OCCUPIED, "77");
             Type(dialog, D::IDC_BYPASS, "90");
             Press(dialog, D::IDC_OK);
             return dialog.result();
         },
         [](Page& page) {
             EXPECT_FLOAT_EQ(page.Data().m_setpoints[0].Occupied, 25);
             EXPECT_EQ(page.Data().m_params[0].BypassTime, 90);
             // The flag was cleared during set-up, so storing the setpoints is what raised it for
             // this loop.
             EXPECT_EQ(page.Data().m_setpointsChanged[0], 1);
         });
}

} // namespace
