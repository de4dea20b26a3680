/*
 * Resets the active fault by sending command 12 with 1 and then with 0, and afterwards restarts
 * monitoring for the windows that use it. The keyboard sends the 1 on press and the 0 on release,
 * so m_keyResetDown remembers an open press, and losing focus, deactivating or unloading the
 * window ends it through releaseResetKey(). The mouse sends both values from one handler with a
 * pause between them. Both paths meet in finishReset(), and the flags in state() keep repeated
 * presses from starting another reset.
 */
#include "FRM_Fault.h"

#include "DriveWindows.h"
#include "HeldKeyEvents.h"
#include "NamedWidget.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "Twips.h"

#include "Clock.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
constexpr int kSpaceBar = 32;
} // namespace

FRM_Fault::FRM_Fault() : DriveForm("FRM_Fault")
{
    FR3_FaultActive = named<QGroupBox>("FR3_FaultActive", this);
    FR3_FaultHistory = named<QGroupBox>("FR3_FaultHistory", this);
    LST_ActiveFaults = named<QListWidget>("LST_ActiveFaults", FR3_FaultActive);
    LST_FaultHistory = named<QListWidget>("LST_FaultHistory", FR3_FaultHistory);
    BTN_ResetActiveFault = named<QPushButton>("BTN_ResetActiveFault", FR3_FaultActive);
    BTN_ResetFaultHistory = named<QPushButton>("BTN_ResetFaultHistory", FR3_FaultHistory);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FR3_FaultActive, 2);
    layout->addWidget(FR3_FaultHistory, 3);
    for (auto [f, l, b] : {std::tuple{FR3_FaultActive, LST_ActiveFaults, BTN_ResetActiveFault},
                           std::tuple{FR3_FaultHistory, LST_FaultHistory, BTN_ResetFaultHistory}}) {
        auto* inner = new QVBoxLayout(f);
        inner->addWidget(l);
        inner->addWidget(b, 0, Qt::AlignRight);
    }
    // clicked would report only the completed press, while the reset needs the key's press and
    // release as separate events.
    auto* reset = new HeldKeyEvents(BTN_ResetActiveFault);
    reset->onKeyDown = [this](int key) { BTN_ResetActiveFault_KeyDown(key); };
    reset->onKeyUp = [this](int key) { BTN_ResetActiveFault_KeyUp(key); };
    reset->onMouseDown = [this] { BTN_ResetActiveFault_MouseDown(); };
    reset->onFocusLost = [this] { releaseResetKey(); };
    connect(BTN_ResetFaultHistory, &QPushButton::clicked, this, [this] { BTN_ResetFaultHistory_Click(); });
}

void FRM_Fault::Form_Load()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const int width = twipsToPixelsX(5190, this), height = twipsToPixelsY(3810, this);
        // Without an MDI area the frame's own width stands in, which makes the left edge 0.
        const int areaWidth = frame->mdiArea() ? frame->mdiArea()->width() : width;
        frame->setGeometry((areaWidth - width) / 2, twipsToPixelsY(400, this), width, height);
    }
    // Also when a fault indication opens it, the window carries its texts.
    applyTexts();
    // With this name set, MNU_WindowFault_Click does not check the drive and open the window
    // again.
    state().ActiveWindowName = "Fault";
    SUSERIAL::ReadAndShowFaults();
}

void FRM_Fault::applyTexts()
{
    setWindowTitle(Text(123));
    FR3_FaultActive->setTitle(Text(124));
    FR3_FaultHistory->setTitle(Text(125));
    BTN_ResetActiveFault->setText(Text(127));
    BTN_ResetFaultHistory->setText(Text(128));
}

void FRM_Fault::Form_Activate()
{
    state().FaultWindowActive = true;
}

// FaultWindowActive stays set here; Form_QueryUnload clears it, so it also covers a window that is
// open but not in front.
void FRM_Fault::Form_Deactivate()
{
    releaseResetKey();
}

// The held key is released first, as otherwise the drive would be left with command 12 at 1 and no
// window to end it.
void FRM_Fault::Form_QueryUnload()
{
    releaseResetKey();
    state().FaultWindowActive = false;
}

void FRM_Fault::BTN_ResetActiveFault_KeyDown(int key)
{
    auto& s = state();
    // A held key repeats its press. The first one disarms the flag, so the repeats send nothing
    // until a release arms it again.
    if (key == kSpaceBar && s.KeyPressArmed) {
        s.KeyPressArmed = false;
        m_keyResetDown = true;
        SUSERIAL::CommandTelegram(12, 0, 1);
        LST_ActiveFaults->clear();
        s.FaultDetected = false;
    }
    s.FaultsShown = false;
}

void FRM_Fault::BTN_ResetActiveFault_KeyUp(int)
{
    // A release arms the keyboard; it resets only after a press that was taken.
    state().KeyPressArmed = true;
    if (!m_keyResetDown)
        return;
    // Cleared before anything is sent: finishReset disables the button, and the focus loss this
    // can cause would otherwise run the release a second time.
    m_keyResetDown = false;
    SUSERIAL::CommandTelegram(12, 0, 0);
    finishReset(true);
}

void FRM_Fault::releaseResetKey()
{
    if (m_keyResetDown)
        BTN_ResetActiveFault_KeyUp(kSpaceBar);
}

void FRM_Fault::BTN_ResetActiveFault_MouseDown()
{
    auto& s = state();
    const std::uint64_t now = platform::clock().tickCount();
    // Ignores a press while a reset is still in its pause, or within 1000 ticks of the last
    // accepted one: after a reset at 5000, a press at 6000 is dropped and one at 6001 is taken.
    // The first press has no earlier time to wait for.
    if (s.MouseResetRunning || (m_lastMouseReset && now <= *m_lastMouseReset + 1000))
        return;
    m_lastMouseReset = now;
    s.MouseResetRunning = true;
    SUSERIAL::CommandTelegram(12, 0, 1);
    LST_ActiveFaults->clear();
    s.FaultsShown = false;
    SUSERIAL::PauseMilliseconds(100);
    SUSERIAL::CommandTelegram(12, 0, 0);
    s.MouseResetRunning = false;
    finishReset(false);
}

// Clears the stored fault codes, then restarts monitoring if a window needs it. Operating, actual
// and an active running trend count; the parameter window counts only while the mode caption
// equals text 11.
void FRM_Fault::finishReset(bool fromKeyboard)
{
    auto& s = state();
    s.ActiveFaultCodes.fill(0);
    if (fromKeyboard) {
        BTN_ResetActiveFault->setEnabled(false);
        BTN_ResetFaultHistory->setEnabled(false);
    }
    SUGLOBAL::ClearCommandItem52();
    const bool monitoringInUse = (s.ParameterWindowLoaded && windows().modeCaption() == Text(11))
        || (s.TrendRunning && s.TrendWindowActive) || s.ActualWindowActive || s.OperatingWindowActive;
    if (!monitoringInUse)
        return;
    SUSERIAL::StartMonitoring();
    // Time and tick are set to now before the connection timer starts, so that the time spent on
    // the reset is not counted as silence from the drive.
    s.LastDataTime = std::int32_t(std::lround(SUSERIAL::SecondsOfDay()));
    s.LastDataTick = platform::clock().tickCount();
    s.TIM_Connection.setEnabled(true);
    if (s.OperatingWindowActive)
        windows().resumeOperatingDisplay();
}

void FRM_Fault::BTN_ResetFaultHistory_Click()
{
    auto& s = state();
    // Only Yes clears: a closed box clears nothing either.
    if (SUGLOBAL::ShowMessage(Text(122), YesNo, Text(53)) != AnswerYes)
        return;
    BTN_ResetActiveFault->setEnabled(false);
    SUSERIAL::CommandTelegram(2, 44, 1);
    LST_FaultHistory->clear();
    // The stored codes are cleared together with the list, so the state and the display agree.
    s.FaultHistoryCodes.fill(0);
    BTN_ResetActiveFault->setEnabled(true);
}

} // namespace rotavel
