/*
 * Opens the parameter, operating, trend, actual and fault windows from the main window's menu and
 * refreshes those already loaded. Except for the parameter window, a handler first passes
 * DriveCheck, which talks to the drive and decides whether the window may open. Results of the
 * exchanges come back in the shared state() records, so a status has to be tested before another
 * exchange replaces it. The waiting pointer and the disabled buttons span the whole exchange and
 * are undone whether or not the window opened.
 */
#include "FRM_Drivana.h"

#include "SUSERIAL.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
// Tests the shared read record rather than a return value, so it belongs directly after the read
// it asks about.
bool noAnswer()
{
    return state().ReadRequest.ReplyStatus == kStatusNoAnswer;
}
} // namespace

// Returns true when the drive answered, its version text is not "1", any loading that was needed
// ran without a cancel and, with operatingCheck, the application allows operating. A missing
// answer or a cancel returns false without a message from here.
bool FRM_Drivana::DriveCheck(bool operatingCheck)
{
    auto& s = state();
    SUSERIAL::ReadVersionItems();
    if (noAnswer())
        return false;
    // Callers have set the waiting pointer (11) by now, so it goes back to 0 before the message
    // box waits for the user.
    if (s.VersionText == "1") {
        SUGLOBAL::SetMousePointer(0);
        SUGLOBAL::ShowMessage(Text(105) + "\n" + Text(106), OkOnly, Text(54));
        return false;
    }
    SUSERIAL::ReadApplicationInfo();
    if (noAnswer())
        return false;
    // Cleared before the loading, so that a true value further down can only come from this
    // connection and not from an earlier cancel.
    s.ConnectCancelled = false;
    if (SUGLOBAL::ApplicationNeedsLoading()) {
        SUGLOBAL::ConnectAndLoadApplication();
        // Loading is judged by the write record as well as the read record; a missing answer in
        // either one ends the check.
        if (s.WriteRecord.Status == kStatusNoAnswer || noAnswer())
            return false;
    }
    // After a cancel the message is skipped, even with OperatingAllowed false: the next block then
    // returns false silently.
    if (operatingCheck && !s.App.OperatingAllowed && !s.ConnectCancelled) {
        SUGLOBAL::ShowMessage(Text(130), OkOnly, Text(54));
        return false;
    }
    // The cancel is used up here, so it does not linger in the shared state after this check.
    if (s.ConnectCancelled) {
        s.ConnectCancelled = false;
        return false;
    }
    return true;
}

// Centres the frame horizontally and puts its top at 400 twips; an area 1000 pixels wide and a
// frame of 600 give a left edge of 200. A form without an MDI frame is left alone. showNormal()
// comes first so that the geometry applies to a frame that was minimised or maximised.
void FRM_Drivana::placeDriveWindow(QWidget* form)
{
    if (QMdiSubWindow* frame = m_forms.frameOf(form)) {
        const int width = twipsToPixelsX(8300, this), height = twipsToPixelsY(5200, this);
        frame->showNormal();
        frame->setGeometry((mdiArea->width() - width) / 2, twipsToPixelsY(400, this), width, height);
    }
}

// Works without DriveCheck, but needs a parameter set: with no application identity yet, one has
// to be created through MNU_FileNew_Click first.
void FRM_Drivana::MNU_WindowParameters_Click()
{
    auto& s = state();
    if (s.App.AppIdentity.isEmpty()) {
        MNU_FileNew_Click();
        if (!s.NewSetCreated) {
            // Emptied again so that the next click takes the same path and does not treat an
            // abandoned new set as a loaded one.
            s.App.AppIdentity.clear();
            return;
        }
    } else {
        SUGLOBAL::RefreshMainWindowState();
    }
    FRM_Parameter& parameter = m_forms.parameter();
    parameter.setEnabled(true);
    m_forms.show(&parameter);
    MNU_FileNew->setEnabled(true);
    MNU_FilePrintTo->setEnabled(true);
    MNU_FilePrintPreview->setEnabled(true);
    MNU_Drive->setEnabled(true);
    // Opening and saving stay disabled while a trend is running.
    for (QAction* action : {MNU_FileOpen, MNU_FileSave, MNU_FileSaveas})
        action->setEnabled(!s.TrendRunning);
    setToolbarButton(BT3_Operating, true);
    s.ActiveWindowName = "Parameter";
}

void FRM_Drivana::MNU_WindowOperating_Click()
{
    auto& s = state();
    // All four are off while the drive is being asked, so that a click cannot start a second check
    // in the middle of this one.
    const std::array<QToolButton*, 4> buttons = {BT3_Actual, BT3_Trend, BT3_Operating, BT3_Parameters};
    for (QToolButton* button : buttons)
        button->setEnabled(false);
    SUGLOBAL::SetMousePointer(11);
    if (DriveCheck(true)) {
        FRM_Operating& operating = m_forms.operating();
        placeDriveWindow(&operating);
        operating.setEnabled(true);
        m_forms.show(&operating);
        SUSERIAL::RebuildMonitoring();
        const auto& app = s.App;
        // Looked at after RebuildMonitoring: without an answer the window stays open but shows the
        // lost connection, and its timers are not started here.
        if (s.WriteRecord.Status == kStatusNoAnswer) {
            operating.showConnection(false);
        } else {
            operating.showConnection(true);
            operating.TIM_Operating.setEnabled(true);
            operating.TIM_MotorAnimation.setEnabled(true);
            operating.FR3_Buttons->setEnabled(true);
            // Stops at the first definition that is 0, so the visible buttons form one run: with 1
            // to 3 defined and 4 zero, buttons 0 to 2 appear, whatever 5 holds.
            if (operating.OPT_Panel->isChecked())
                for (int i = 1; i <= 8 && app.ReferenceDefs.valueOr(i, 1) != 0; ++i)
                    operating.BT3_VirtualButton[size_t(i - 1)]->setVisible(true);
            // A missing OperatingChoice counts as 0 and the number is capped at 10: a value of 3
            // shows frames 0 to 2, a value of 12 shows ten.
            for (int i = 1; i <= std::min<int>(valueOr(app.OperatingChoice, 0), 10); ++i)
                operating.FR3_Reference[size_t(i - 1)]->setVisible(true);
        }
        s.ActiveWindowName = "Operating";
        applyOperatingTexts(operating);
        operating.FillReferenceNames();
        operating.CMB_OperatingReference->setCurrentIndex(0);
        SUGLOBAL::ClearCommandItem51();
    }
    for (QToolButton* button : buttons)
        button->setEnabled(true);
    SUGLOBAL::SetMousePointer(0);
}

void FRM_Drivana::MNU_WindowTrend_Click()
{
    BT3_Trend->setEnabled(false);
    SUGLOBAL::SetMousePointer(11);
    if (DriveCheck(false)) {
        FRM_Trend& trend = m_forms.trend();
        placeDriveWindow(&trend);
        state().ActiveWindowName = "Trend";
        applyTrendTexts(trend);
        m_forms.show(&trend);
    }
    BT3_Trend->setEnabled(true);
    SUGLOBAL::SetMousePointer(0);
}

void FRM_Drivana::applyOperatingTexts(FRM_Operating& operating)
{
    operating.setWindowTitle(Text(12));
    operating.FR3_Status->setTitle(Text(13));
    // The same default and cap as for the frames in MNU_WindowOperating_Click; the two have to
    // stay in step.
    const int references = std::min<int>(valueOr(state().App.OperatingChoice, 0), 10);
    for (int i = 0; i < references; ++i) {
        operating.LBL_Ref1Set[size_t(i)]->setText(Text(14));
        operating.LBL_Ref1Actual[size_t(i)]->setText(Text(15));
    }
    operating.OPT_Panel->setText(Text(139));
    operating.OPT_RS232->setText(Text(150));
    operating.FR3_Buttons->setTitle(operating.OPT_Panel->isChecked() ? Text(139) : Text(138));
}

void FRM_Drivana::applyTrendTexts(FRM_Trend& trend)
{
    trend.setWindowTitle(Text(109));
    const std::pair<QLabel*, int> texts[] = {{trend.LBL_Channel, 110},  {trend.LBL_Min, 112},
                                             {trend.LBL_Max, 113},      {trend.LBL_SignalName, 114},
                                             {trend.LBL_TimeText, 116}, {trend.LBL_MarkerTimeText, 115},
                                             {trend.LBL_MarkerValueText, 117}};
    for (const auto& [label, number] : texts)
        label->setText(Text(number));
}

// Refills the lists of windows that are loaded, for use after the application's texts have
// changed. The selection is kept by position, not by text, because the names themselves may differ
// after the refill.
void FRM_Drivana::refreshApplicationTexts()
{
    if (m_forms.operatingLoaded()) {
        FRM_Operating& operating = m_forms.operating();
        const int chosen = operating.CMB_OperatingReference->currentIndex();
        operating.FillReferenceNames();
        operating.CMB_OperatingReference->setCurrentIndexQuietly(chosen);
    }
    if (m_forms.trendLoaded()) {
        FRM_Trend& trend = m_forms.trend();
        const int chosen = trend.CMB_Signal->currentIndex();
        trend.FillTrendSignalList();
        trend.CMB_Signal->setCurrentIndexQuietly(chosen);
    }
    if (m_forms.actualLoaded()) {
        FRM_Actual& actual = m_forms.actual();
        // Stopped so that a tick cannot meet half-filled combos; afterwards the timer runs in any
        // case.
        actual.TIM_Actual.setEnabled(false);
        actual.FillActualCombos();
        actual.TIM_Actual.setEnabled(true);
    }
}

void FRM_Drivana::redrawTrend(double scaleMaximum)
{
    if (m_forms.trendLoaded())
        m_forms.trend().RedrawGraph(scaleMaximum);
}

void FRM_Drivana::resetTrendForNewInterval()
{
    if (m_forms.trendLoaded())
        m_forms.trend().ResetForNewInterval();
}

// Switches the menu entries and their toolbar buttons together; MNU_FileSaveas has no button in
// this pair.
void FRM_Drivana::setFileCommandsEnabled(bool enabled)
{
    for (QAction* action : {MNU_FileOpen, MNU_FileSave, MNU_FileSaveas})
        action->setEnabled(enabled);
    setToolbarButton(BT3_FileOpen, enabled);
    setToolbarButton(BT3_FileSave, enabled);
}

// Passes false to DriveCheck, so actual values can be viewed even when the application does not
// allow operating.
void FRM_Drivana::MNU_WindowActual_Click()
{
    const std::array<QToolButton*, 4> buttons = {BT3_Actual, BT3_Trend, BT3_Operating, BT3_Parameters};
    for (QToolButton* button : buttons)
        button->setEnabled(false);
    SUGLOBAL::SetMousePointer(11);
    if (DriveCheck(false)) {
        FRM_Actual& actual = m_forms.actual();
        placeDriveWindow(&actual);
        actual.setWindowTitle(Text(107));
        m_forms.show(&actual);
    }
    for (QToolButton* button : buttons)
        button->setEnabled(true);
    SUGLOBAL::SetMousePointer(0);
}

void FRM_Drivana::MNU_WindowFault_Click()
{
    // FRM_Fault::Form_Load sets this name. While it is set the drive is not asked again, and only
    // the pointer and the button are restored.
    if (state().ActiveWindowName != "Fault") {
        SUGLOBAL::SetMousePointer(11);
        BT3_Fault->setEnabled(false);
        if (DriveCheck(true)) {
            SUSERIAL::RebuildMonitoring();
            FRM_Fault& fault = m_forms.fault();
            m_forms.show(&fault);
            // Texts 123 to 125 are also set in FRM_Fault::applyTexts, so a changed number has to
            // be changed in both places.
            fault.setWindowTitle(Text(123));
            fault.FR3_FaultActive->setTitle(Text(124));
            fault.FR3_FaultHistory->setTitle(Text(125));
            SUGLOBAL::ShowActiveFaults();
            SUGLOBAL::ShowFaultHistory();
        }
    }
    SUGLOBAL::SetMousePointer(0);
    BT3_Fault->setEnabled(true);
}

} // namespace rotavel
