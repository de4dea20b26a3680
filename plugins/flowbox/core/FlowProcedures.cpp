// The Zero, Maximum and Minimum calibrations of the flow calibration page.
#include "FlowCalibration.h"

#include "MessageBox.h"
#include "SensorCalibration.h"
#include "VavStrings.h"

#include <algorithm>
#include <cmath>

namespace flowbox {

namespace {

constexpr int kStepPeriod = 1000;
constexpr int kRefreshPeriod = 1500;
constexpr int kModeSettle = 2000;
constexpr int kFlowSettle = 2000;
constexpr int kReZeroWait = 3000;
// A raw step of the Mid point's actual velocity that makes the device re-zero (one ft/min).
constexpr int kNudge = 8;
constexpr int kStableTicks = 10;

int Truncated(double value)
{
    return int(pluginkit::ScaleTowardZero(value, 1.0));
}

// The travel's share of the motor's stroke time, a quarter more, in whole seconds.
int TravelTime(int motorSeconds, int travelPercent)
{
    return Truncated(double(motorSeconds) * travelPercent * 1.25 * 0.01);
}

} // namespace

float CFlowCalibrationModel::VelocityOfFlow(int flow) const
{
    return Units().VelocityOfFlow(float(flow), m_ductArea);
}

// --- Zero ---

void CFlowCalibrationModel::StartZero()
{
    panel.startText = QStringLiteral("&Stop");
    EnableActionButtons(false);
    ToControls();
    const Prepared prepared = PrepareForCalibration();
    if (prepared != Prepared::Go) {
        panel.startText = QStringLiteral("&Start");
        if (prepared == Prepared::Stop) {
            EnableActionButtons(true);
            EnableActionsByState(0);
        }
        ToControls();
        return;
    }
    const int damper = panel.damper;
    m_busy = true;
    panel.startEnabled = false;
    ToControls();
    WriteOverride(0, 5, 0, [this, damper](bool) {
        // The device is given time to take manual position control before it is asked.
        m_later.After(kModeSettle, [this, damper] {
            m_busy = false;
            panel.startEnabled = true;
            const std::optional<int> mode = ReadMode();
            if (!mode || *mode != mode::ManualPosition) {
                if (mode)
                    AppendModeStatus(IDS_NO_MANUAL_POSITION, *mode);
                panel.startText = QStringLiteral("&Start");
                EnableActionButtons(true);
                EnableActionsByState(0);
                if (mode)
                    RestoreControllerMode();
                else
                    Release();
                ToControls();
                return;
            }
            m_totalTime = TravelTime(m_device.ReadDamperMotorTime(), damper);
            StartTimer(kStepTimer, kStepPeriod);
            m_reachedCount = 0;
            panel.timeRemaining = m_totalTime + 8;
            m_calibrating = true;
            ToControls();
        });
    });
}

void CFlowCalibrationModel::StopZero()
{
    StopTimer(kStepTimer);
    panel.startText = QStringLiteral("&Start");
    m_calibrating = false;
    AppendStatus(IDS_ZERO_ABORTED);
    m_device.SetCalibrationFlag(0);
    EnableActionButtons(true);
    EnableActionsByState(0);
    RestoreControllerMode();
    ToControls();
}

void CFlowCalibrationModel::EndZeroUnfinished(bool restore)
{
    StopTimer(kStepTimer);
    AppendStatus(IDS_ZERO_ABORTED);
    m_device.SetCalibrationFlag(0);
    m_calibrating = m_busy = false;
    EnableActionButtons(true);
    panel.startText = QStringLiteral("&Start");
    panel.startEnabled = true;
    EnableActionsByState(0);
    if (restore)
        RestoreControllerMode();
    else
        Release();
    ToControls();
}

void CFlowCalibrationModel::StepZero()
{
    if (ReadFlowData())
        panel.measuredFlow = panel.displayedFlow;
    ToControls();
    const std::optional<int> mode = ReadMode();
    if (!mode) {
        EndZeroUnfinished(false);
        return;
    }
    if (*mode != mode::ManualPosition) {
        EndZeroUnfinished(true);
        return;
    }
    ReadFlowData();
    if (panel.timeRemaining > 0) {
        --panel.timeRemaining;
        AppendStatus(IDS_ZEROING);
        ToControls();
        return;
    }
    if (panel.damper != 0) {
        // The damper did not close in time.
        EndZeroUnfinished(true);
        return;
    }
    FinishZero();
}

void CFlowCalibrationModel::FinishZero()
{
    // The waits below run as deferred steps: the page cannot be left until the end.
    StopTimer(kStepTimer);
    m_busy = true;
    panel.startEnabled = false;
    m_later.After(kFlowSettle, [this] {
        ReadFlowData();
        panel.displayedFlow = 0;
        ToControls();
        const std::optional<CalibrationPoint> mid = m_device.ReadCalibrationPoint(CFlowDevice::Mid);
        if (!mid || !m_device.WriteCalibrationPoint(CFlowDevice::Mid, {mid->actual + kNudge, mid->apparent})) {
            AppendStatus(IDS_COMM_ERROR);
            EndZeroUnfinished(true);
            return;
        }
        m_later.After(kReZeroWait, [this, mid = *mid] {
            const std::optional<int> first = m_device.ReadZeroFlowCorrection();
            // The point goes back exactly as the device held it.
            if (!m_device.WriteCalibrationPoint(CFlowDevice::Mid, mid)) {
                AppendStatus(IDS_COMM_ERROR);
                EndZeroUnfinished(true);
                return;
            }
            m_later.After(kReZeroWait, [this, first] {
                const std::optional<int> second = m_device.ReadZeroFlowCorrection();
                m_busy = false;
                m_calibrating = false;
                panel.startEnabled = true;
                EnableActionButtons(true);
                if (!first || !second || *first != *second) {
                    AppendStatus(IDS_UNSTABLE_AIR_FLOW);
                    Release();
                    EnableActionsByState(0);
                } else {
                    AppendStatus(IDS_ZERO_COMPLETE);
                    m_device.SetCalibrationFlag(1);
                    EnableActionsByState(3);
                }
                RestoreControllerMode();
                panel.startText = QStringLiteral("&Start");
                ToControls();
            });
        });
    });
}

// --- Maximum and Minimum ---

void CFlowCalibrationModel::RunMinMaxCalibration(int action)
{
    if (m_stage == 1) {
        if (action == Maximum)
            FinishMaximum();
        else
            FinishMinimum();
    } else if (m_calibrating) {
        StopSeeking(action);
    } else {
        StartMinMax(action);
    }
}

void CFlowCalibrationModel::StartMinMax(int action)
{
    const Prepared prepared = PrepareForCalibration();
    if (prepared == Prepared::StartingUp)
        return;
    if (prepared == Prepared::Stop) {
        AppendStatus(action == Maximum ? IDS_MAX_TERMINATED : IDS_MIN_TERMINATED);
        panel.edits[RowMeasured] = false;
        EnableActionsByState(action == Maximum ? 3 : 4);
        ToControls();
        return;
    }
    EnableActionButtons(false);
    panel.startText = QStringLiteral("&Stop");
    AppendStatus(IDS_SEEKING);
    if (ReadFlowData())
        panel.measuredFlow = panel.displayedFlow;
    if (const std::optional<std::pair<int, int>> limits = m_device.ReadFlowLimits())
        m_targetFlow = action == Maximum ? limits->first : limits->second;
    else
        m_targetFlow = 0;
    m_busy = true;
    panel.startEnabled = false;
    ToControls();
    WriteOverride(1, 2, m_targetFlow, [this](bool) {
        m_busy = false;
        panel.startEnabled = true;
        // The damper closes when the box gives more than the target, else it opens.
        const int travel = panel.displayedFlow > m_targetFlow ? panel.damper : 100 - panel.damper;
        m_totalTime = std::max(25, TravelTime(m_device.ReadDamperMotorTime(), travel));
        ReadVelocities();
        m_driveVelocity = m_device.ReadDamperDriveVelocity();
        StartTimer(kStepTimer, kStepPeriod);
        panel.timeRemaining = m_totalTime;
        m_reachedCount = m_stableCount = 0;
        m_continueAnyway = false;
        m_calibrating = true;
        ToControls();
    });
}

void CFlowCalibrationModel::StopSeeking(int action)
{
    AppendStatus(action == Maximum ? IDS_MAX_TERMINATED : IDS_MIN_TERMINATED);
    panel.edits[RowMeasured] = false;
    EnableActionsByState(action == Maximum ? 3 : 4);
    RestoreControllerMode();
    StopTimer(kStepTimer);
    panel.startText = QStringLiteral("&Start");
    panel.calibrateEnabled = false;
    m_calibrating = false;
    ToControls();
}

void CFlowCalibrationModel::StopEntry()
{
    panel.startText = QStringLiteral("&Start");
    panel.calibrateEnabled = false;
    panel.edits[RowMeasured] = false;
    if (panel.action == Maximum) {
        AppendStatus(IDS_MAX_TERMINATED);
        EnableActionButtons(true);
        EnableActionsByState(3);
    } else {
        AppendStatus(IDS_MIN_TERMINATED);
        EnableActionsByState(4);
    }
    StopTimer(kStepTimer);
    m_calibrating = false;
    m_stage = 0;
    RestoreControllerMode();
    ToControls();
}

void CFlowCalibrationModel::EnterValues(int statusId)
{
    AppendStatus(statusId);
    panel.edits[RowMeasured] = true;
    panel.startText = QStringLiteral("&Stop");
    panel.calibrateEnabled = true;
    m_stage = 1;
    EnableActionButtons(false);
}

void CFlowCalibrationModel::StepMinMax()
{
    if (m_stage == 1) {
        // The engineer's entry stays as typed.
        FromControls();
        ReadFlowData();
        --panel.timeRemaining;
        ToControls();
        return;
    }
    if (ReadFlowData())
        panel.measuredFlow = panel.displayedFlow;
    ToControls();
    const float v = VelocityOfFlow(panel.displayedFlow);
    const float band = std::max(v, m_driveVelocity);
    ReadVelocities();
    bool entered = false;
    if ((m_stableCount > kStableTicks && m_reachedCount > kStableTicks) || m_continueAnyway) {
        EnterValues(IDS_STABLE_REACHED);
        entered = true;
    } else if (std::abs(panel.displayedFlow - m_targetFlow) < Units().FlowTolerance()) {
        ++m_reachedCount;
    }
    const float distance = float(Truncated(std::fabs(double(v) - double(m_sensorVelocity))));
    if (distance <= band)
        ++m_stableCount;
    else
        m_stableCount = 0;
    const int elapsed = m_totalTime - panel.timeRemaining;
    if (!entered && elapsed > 1.5 * m_totalTime) {
        StopTimer(kStepTimer);
        StopTimer(kRefreshTimer);
        m_calibrating = false;
        m_refresh = false;
        if (Ask(LoadString(IDS_STABLE_NOT_OBTAINED))) {
            EnterValues(IDS_STABLE_NOT_REACHED);
            m_continueAnyway = true;
            StartTimer(kStepTimer, kStepPeriod);
            StartTimer(kRefreshTimer, kRefreshPeriod);
            m_calibrating = true;
            m_refresh = true;
        } else {
            AppendStatus(IDS_COMPLETE_UNCHANGED);
            Release();
            panel.edits[RowMeasured] = false;
            panel.startText = QStringLiteral("&Start");
            EnableActionButtons(true);
            EnableActionsByState(panel.action == Maximum ? 3 : 4);
        }
    }
    --panel.timeRemaining;
    ToControls();
}

void CFlowCalibrationModel::CloseMinMax()
{
    m_stage = 0;
    panel.edits[RowMeasured] = false;
    StopTimer(kStepTimer);
    panel.startText = QStringLiteral("&Start");
    panel.calibrateEnabled = false;
    m_calibrating = false;
    ToControls();
}

void CFlowCalibrationModel::FailMinMax(int action, bool eeprom)
{
    if (eeprom) {
        Tell(LoadString(IDS_EEPROM_UPDATE_FAILED));
        AppendStatus(IDS_FIELD_CORRECTION_FAILED);
    }
    AppendStatus(action == Maximum ? IDS_MAX_TERMINATED : IDS_MIN_TERMINATED);
    panel.edits[RowMeasured] = false;
    EnableActionsByState(action == Maximum ? 3 : 4);
    // However it fails, the box is given back.
    Release();
    CloseMinMax();
}

void CFlowCalibrationModel::FinishMaximum()
{
    FromControls();
    const float v = VelocityOfFlow(panel.measuredFlow);
    const std::optional<CalibrationPoint> mid = m_device.ReadCalibrationPoint(CFlowDevice::Mid);
    const std::optional<CalibrationPoint> hi = m_device.ReadCalibrationPoint(CFlowDevice::Hi);
    if (!mid || !hi || !ReadVelocities()) {
        AppendStatus(IDS_COMM_ERROR);
        return;
    }
    const float u = m_uncorrectedVelocity;
    const float high = Units().HighVelocityLimit();
    if (v > high || u > high) {
        if (!Ask(LoadString(IDS_MAX_FAILED))) {
            FailMinMax(Maximum, false);
            return;
        }
        if (v > high)
            AppendStatus(IDS_FLOW_ABOVE_MAX);
        if (u > high)
            AppendStatus(IDS_UNCORRECTED_ABOVE_MAX);
        return;
    }
    const int hiActual = Truncated(v), hiApparent = Truncated(u);
    CalibrationPoint newMid = *mid;
    int midActual = Units().PointShown(mid->actual), midApparent = Units().PointShown(mid->apparent);
    if (hiActual <= midActual || hiApparent <= midApparent) {
        midActual = Truncated(v * 0.5);
        midApparent = Truncated(u * 0.5);
        newMid = {Units().PointRaw(midActual), Units().PointRaw(midApparent)};
        Tell(LoadString(IDS_MIN_ADJUSTED));
    }
    if (!IsPointBelow(hiActual, hiApparent, midActual, midApparent)) {
        FailMinMax(Maximum, true);
        return;
    }
    // One write: the device never holds the new Hi point with a Mid point above it.
    if (!m_device.WriteCalibrationPoints({{CFlowDevice::Hi, {Units().PointRaw(hiActual), Units().PointRaw(hiApparent)}},
                                          {CFlowDevice::Mid, newMid}})) {
        FailMinMax(Maximum, true);
        return;
    }
    RestoreControllerMode();
    AppendStatus(IDS_MAX_COMPLETED);
    m_device.SetCalibrationFlag(2);
    EnableActionsByState(4);
    CloseMinMax();
}

void CFlowCalibrationModel::FinishMinimum()
{
    FromControls();
    const float v = VelocityOfFlow(panel.measuredFlow);
    const std::optional<CalibrationPoint> lowRaw = m_device.ReadCalibrationPoint(CFlowDevice::Low);
    const std::optional<CalibrationPoint> hiRaw = m_device.ReadCalibrationPoint(CFlowDevice::Hi);
    if (!lowRaw || !hiRaw || !ReadVelocities()) {
        AppendStatus(IDS_COMM_ERROR);
        return;
    }
    const float u = m_uncorrectedVelocity;
    const CalibrationPoint low{Units().PointShown(lowRaw->actual), Units().PointShown(lowRaw->apparent)};
    const CalibrationPoint hi{Units().PointShown(hiRaw->actual), Units().PointShown(hiRaw->apparent)};
    const int a = Truncated(v), p = Truncated(u);
    if (a > low.actual && p > low.apparent && a < hi.actual && p < hi.apparent) {
        // Above the low velocity limit the pair moves down until its larger member is at the limit,
        // keeping the difference between the two.
        const float limit = Units().LowVelocityLimit();
        CalibrationPoint pair{a, p};
        if (u > limit || v > limit) {
            if (u > v)
                pair = {Truncated(limit - u + v), int(limit)};
            else
                pair = {int(limit), Truncated(limit - v + u)};
        }
        if (!IsPointBelow(hi.actual, hi.apparent, pair.actual, pair.apparent) ||
            !m_device.WriteCalibrationPoint(CFlowDevice::Mid,
                                            {Units().PointRaw(pair.actual), Units().PointRaw(pair.apparent)})) {
            FailMinMax(Minimum, true);
            return;
        }
        RestoreControllerMode();
        AppendStatus(IDS_MIN_COMPLETED);
        EnableActionsByState(4);
        CloseMinMax();
        return;
    }
    if (!Ask(LoadString(IDS_MIN_FAILED))) {
        FailMinMax(Minimum, false);
        return;
    }
    if (hi.actual <= v)
        AppendStatus(IDS_FLOW_ABOVE_MAX);
    if (hi.apparent <= u)
        AppendStatus(IDS_UNCORRECTED_ABOVE_MAX);
    if (low.actual >= v)
        AppendStatus(IDS_FLOW_BELOW_MIN);
    if (Units().HighVelocityLimit() <= u)
        AppendStatus(IDS_UNCORRECTED_ABOVE_MAX);
    if (low.apparent >= u)
        AppendStatus(IDS_UNCORRECTED_BELOW_MIN);
}

} // namespace flowbox
