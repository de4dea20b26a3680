#pragma once
// The flow calibration page without its window: the actions (Maximum, Minimum, Zero, Setpoint and
// Reset) with the views they show, the status lines, the page's three timers on platform::clock()
// (1025 the one-second step of a running calibration and its countdown, 1026 the wait while the
// device starts up, 1027 the panel's refresh), the Setpoint and Reset actions, and the Zero, Maximum
// and Minimum calibrations against the device. Waits between steps run as deferred calls, so the
// window stays live. The device is under the tool's override from a calibration's start until its
// end, whichever way it ends, and is released when the page goes while it still is.
//
// The page mirrors Panel into its controls when told (toControls) and reads its edits back into it
// (fromControls); questions and messages go through platform::MessageBox.
#include "DeferredCalls.h"
#include "FlowCalibrationDevice.h"
#include "RefreshTimer.h"

#include <QString>

#include <array>
#include <functional>

namespace flowbox {

class CFlowCalibrationModel {
public:
    enum Action { Maximum = 0, Minimum = 1, Zero = 2, Setpoint = 3 };
    // The radio buttons in Panel::radios.
    enum Radio { RadioMaximum, RadioMinimum, RadioZero, RadioSetpoint, RadioReset, kRadios };
    // The value rows in Panel::edits: flow set point, displayed flow, measured flow, damper, time.
    enum Row { RowSetpoint, RowDisplayed, RowMeasured, RowDamper, RowTime, kRows };
    enum TimerId { kStepTimer = 1025, kStartUpTimer = 1026, kRefreshTimer = 1027 };
    enum class View { None, Maximum, Minimum, Zero, Setpoint };

    // What the page shows.
    struct Panel {
        int action = Setpoint;
        int flowSetpoint = 0;
        int displayedFlow = 0;
        int measuredFlow = 0;
        int damper = 0;
        int timeRemaining = 0;
        QString status;
        View view = View::None;
        std::array<bool, kRadios> radios{true, true, true, true, true};
        std::array<bool, kRows> edits{};
        QString startText = QStringLiteral("&Start");
        bool startEnabled = true;
        bool calibrateEnabled = false;
    };

    CFlowCalibrationModel(const ControllerData& controller, FlowUnits units, std::function<void()> toControls = {},
                          std::function<void()> fromControls = {});
    // Releases the override when the device is still under it.
    ~CFlowCalibrationModel();

    Panel panel;
    CFlowDevice& Device() { return m_device; }
    const FlowUnits& Units() const { return m_device.Units(); }
    bool Calibrating() const { return m_calibrating; }
    bool EntryStage() const { return m_stage == 1; }
    bool UnderOverride() const { return m_underOverride; }
    int TotalTime() const { return m_totalTime; }
    bool TimerRunning(int id) const;

    // The page opens: refresh timer, the device's mode, the Setpoint view and the actions the
    // calibration flag allows (or all held while the device starts up). False when the device did
    // not answer.
    bool Open();
    void ShowMaximum();
    void ShowMinimum();
    void ShowZero();
    void ShowSetpoint();
    // Reset clicked; checked: the radio is checked now.
    void Reset(bool checked = true);
    // Start (Stop, Set) and Calibrate.
    void Start();
    void Calibrate();
    void OnTimer(int id);
    // Leaving the page or closing the sheet: refused, after message 504, while a calibration runs.
    bool MayLeave();
    // The sheet closes: the timers stop, a pending step is dropped and the override is released.
    void Close();

    // The action states of the page (0 to 5) and the state of a calibration flag.
    void EnableActionsByState(int state);
    void EnableActionsByFlag(int flag);
    void EnableActionButtons(bool enable);
    void AppendStatus(int id);
    void AppendModeStatus(int id, int mode);

private:
    enum class Prepared { Go, Stop, StartingUp };
    void ToControls();
    void FromControls();
    bool Ask(const QString& question);
    void Tell(const QString& text);
    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

    // The device access with its statuses.
    std::optional<int> ReadMode();
    bool ReadFlowData();
    bool ReadVelocities();
    // The override written; then runs with whether the device took it (after the retry of a failed
    // update, 4000 ms later).
    void WriteOverride(int mode, int state, int flow, std::function<void(bool)> then = {});
    void Release() { WriteOverride(0, 0, 0); }
    void NoteOverride(int mode, int state);
    Prepared PrepareForCalibration();
    void RestoreControllerMode();
    void WaitForStartUp(int milliseconds);

    // The Maximum, Minimum or Zero view with the box's flow data.
    void ShowCalibrationView(int action, View view, bool refusedWhileCalibrating);
    void Set();
    // Zero calibration (FlowProcedures.cpp).
    void StartZero();
    void StopZero();
    void StepZero();
    void EndZeroUnfinished(bool restore);
    void FinishZero();
    // Maximum and Minimum.
    void RunMinMaxCalibration(int action);
    void StartMinMax(int action);
    void StopSeeking(int action);
    void StopEntry();
    void StepMinMax();
    void EnterValues(int statusId);
    void FinishMaximum();
    void FinishMinimum();
    void CloseMinMax();
    // A Maximum or Minimum that cannot be finished: told, the box released, closed.
    void FailMinMax(int action, bool eeprom);
    float VelocityOfFlow(int flow) const;

    CFlowDevice m_device;
    std::function<void()> m_toControls, m_fromControls;
    pluginkit::CRefreshTimer m_stepTimer, m_startUpTimer, m_refreshTimer;
    CDeferredCalls m_later;
    int m_lastStatusId = 0;
    bool m_calibrating = false;
    bool m_busy = false; // a wait between two steps of a procedure
    int m_stage = 0;
    bool m_refresh = false;
    bool m_startUpWait = false;
    bool m_underOverride = false;
    int m_savedMode = 0;
    std::uint8_t m_savedState = 0;
    // Procedure state.
    int m_totalTime = 90;
    int m_reachedCount = 0;
    int m_stableCount = 0;
    bool m_continueAnyway = false;
    float m_ductArea = 0;
    int m_targetFlow = 0;
    float m_driveVelocity = 0;
    float m_sensorVelocity = 0, m_uncorrectedVelocity = 0;
};

// 1 when 0 < actual < upper actual and 0 < apparent < upper apparent.
int IsPointBelow(int upperActual, int upperApparent, int actual, int apparent);

} // namespace flowbox
