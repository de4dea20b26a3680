// The flow calibration page's state, views, timers, Setpoint and Reset, and the override protocol.
#include "FlowCalibration.h"

#include "MessageBox.h"
#include "VavStrings.h"

namespace flowbox {

namespace {

constexpr const char* kSelectorFailed = "Failed in Fetch NV Selector";
constexpr const char* kUpdateFailed = "Failed in Update NV";
constexpr int kRefreshPeriod = 1500;
constexpr int kStartUpPoll = 1500;
constexpr int kStartUpWait = 15000;
constexpr int kUpdateRetry = 4000;

} // namespace

int IsPointBelow(int upperActual, int upperApparent, int actual, int apparent)
{
    return 0 < actual && actual < upperActual && 0 < apparent && apparent < upperApparent ? 1 : 0;
}

CFlowCalibrationModel::CFlowCalibrationModel(const ControllerData& controller, FlowUnits units,
                                             std::function<void()> toControls, std::function<void()> fromControls)
    : m_device(controller, units), m_toControls(std::move(toControls)), m_fromControls(std::move(fromControls))
{
}

CFlowCalibrationModel::~CFlowCalibrationModel()
{
    Close();
}

void CFlowCalibrationModel::ToControls()
{
    if (m_toControls)
        m_toControls();
}

void CFlowCalibrationModel::FromControls()
{
    if (m_fromControls)
        m_fromControls();
}

bool CFlowCalibrationModel::Ask(const QString& question)
{
    // No tick runs while the question is open.
    pluginkit::CRefreshTimer::Hold step(m_stepTimer), startUp(m_startUpTimer), refresh(m_refreshTimer);
    return platform::MessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

void CFlowCalibrationModel::Tell(const QString& text)
{
    pluginkit::CRefreshTimer::Hold step(m_stepTimer), startUp(m_startUpTimer), refresh(m_refreshTimer);
    platform::MessageBox(text, platform::MB_OK);
}

void CFlowCalibrationModel::StartTimer(int id, int milliseconds)
{
    pluginkit::CRefreshTimer& timer =
        id == kStepTimer ? m_stepTimer : id == kStartUpTimer ? m_startUpTimer : m_refreshTimer;
    timer.Start(milliseconds, [this, id] { OnTimer(id); });
}

void CFlowCalibrationModel::StopTimer(int id)
{
    (id == kStepTimer ? m_stepTimer : id == kStartUpTimer ? m_startUpTimer : m_refreshTimer).Stop();
}

bool CFlowCalibrationModel::TimerRunning(int id) const
{
    return (id == kStepTimer ? m_stepTimer : id == kStartUpTimer ? m_startUpTimer : m_refreshTimer).IsRunning();
}

void CFlowCalibrationModel::AppendStatus(int id)
{
    if (id == m_lastStatusId)
        return;
    panel.status = LoadString(id) + QStringLiteral("\r\n") + panel.status;
    m_lastStatusId = id;
    ToControls();
}

void CFlowCalibrationModel::AppendModeStatus(int id, int mode)
{
    if (id == m_lastStatusId)
        return;
    panel.status = LoadString(id).replace(QLatin1String("%s"), ModeText(mode)) + QStringLiteral("\r\n") + panel.status;
    m_lastStatusId = id;
    ToControls();
}

void CFlowCalibrationModel::EnableActionButtons(bool enable)
{
    panel.radios.fill(enable);
}

void CFlowCalibrationModel::EnableActionsByState(int state)
{
    switch (state) {
    case 0:
        panel.radios[RadioMaximum] = panel.radios[RadioMinimum] = false;
        break;
    case 3:
        panel.radios = {true, false, true, true, true};
        break;
    case 4:
        panel.radios.fill(true);
        break;
    case 5:
        panel.calibrateEnabled = false;
        panel.startEnabled = false;
        panel.edits.fill(false);
        break;
    default:
        break;
    }
}

void CFlowCalibrationModel::EnableActionsByFlag(int flag)
{
    if (flag == 0)
        EnableActionsByState(0);
    else if (flag == 1)
        EnableActionsByState(3);
    else if (flag == 2)
        EnableActionsByState(4);
}

std::optional<int> CFlowCalibrationModel::ReadMode()
{
    const std::optional<int> mode = m_device.ReadControllerMode();
    if (!mode)
        AppendStatus(IDS_COMM_ERROR);
    return mode;
}

bool CFlowCalibrationModel::ReadFlowData()
{
    const std::optional<CFlowDevice::FlowData> data = m_device.ReadFlowData();
    if (!data) {
        AppendStatus(IDS_COMM_ERROR);
        return false;
    }
    panel.flowSetpoint = data->controlPoint;
    panel.displayedFlow = data->flow;
    panel.damper = data->damper;
    return true;
}

bool CFlowCalibrationModel::ReadVelocities()
{
    const std::optional<std::pair<float, float>> velocities = m_device.ReadFlowVelocities();
    if (!velocities) {
        AppendStatus(IDS_COMM_ERROR);
        return false;
    }
    std::tie(m_sensorVelocity, m_uncorrectedVelocity) = *velocities;
    return true;
}

bool CFlowCalibrationModel::Open()
{
    m_refresh = true;
    StartTimer(kRefreshTimer, kRefreshPeriod);
    const std::optional<int> mode = ReadMode();
    if (!mode)
        return false;
    if (*mode == mode::StartingUp) {
        EnableActionButtons(false);
        EnableActionsByState(5);
        m_startUpWait = true;
        StartTimer(kStartUpTimer, kStartUpPoll);
    } else {
        ShowSetpoint();
        EnableActionsByFlag(m_device.CalibrationFlag());
    }
    ToControls();
    return true;
}

void CFlowCalibrationModel::ShowCalibrationView(int action, View view, bool refusedWhileCalibrating)
{
    if (refusedWhileCalibrating && m_calibrating) {
        AppendStatus(IDS_CALIBRATION_CONTINUING);
        ToControls();
        return;
    }
    FromControls();
    panel.action = action;
    panel.view = view;
    panel.calibrateEnabled = false;
    panel.edits.fill(false);
    panel.startText = QStringLiteral("&Start");
    if (ReadFlowData())
        panel.measuredFlow = panel.displayedFlow;
    ToControls();
}

void CFlowCalibrationModel::ShowMaximum()
{
    ShowCalibrationView(Maximum, View::Maximum, true);
}

void CFlowCalibrationModel::ShowMinimum()
{
    ShowCalibrationView(Minimum, View::Minimum, true);
}

void CFlowCalibrationModel::ShowZero()
{
    // The action buttons are off while a calibration runs.
    ShowCalibrationView(Zero, View::Zero, false);
}

void CFlowCalibrationModel::ShowSetpoint()
{
    if (m_calibrating) {
        AppendStatus(IDS_CALIBRATION_CONTINUING);
        ToControls();
        return;
    }
    FromControls();
    panel.action = Setpoint;
    panel.view = View::Setpoint;
    panel.calibrateEnabled = false;
    panel.edits = {true, true, false, false, false};
    panel.startText = LoadString(IDS_SET);
    if (const std::optional<std::pair<int, int>> limits = m_device.ReadFlowLimits()) {
        panel.flowSetpoint = limits->first;
        panel.displayedFlow = limits->second;
    }
    ToControls();
}

void CFlowCalibrationModel::OnTimer(int id)
{
    switch (id) {
    case kRefreshTimer:
        if (m_refresh && !m_calibrating && !m_busy && panel.action != Setpoint && ReadFlowData()) {
            panel.measuredFlow = panel.displayedFlow;
            ToControls();
        }
        break;
    case kStartUpTimer:
        if (!m_startUpWait)
            break;
        if (const std::optional<int> mode = ReadMode()) {
            if (*mode == mode::StartingUp) {
                AppendStatus(IDS_REBOOTING);
            } else {
                AppendStatus(IDS_REBOOTED);
                m_startUpWait = false;
                StopTimer(kStartUpTimer);
                panel.startEnabled = true;
                EnableActionButtons(true);
                if (panel.action == Setpoint)
                    ShowSetpoint();
                EnableActionsByFlag(m_device.CalibrationFlag());
            }
        }
        ToControls();
        break;
    case kStepTimer:
        if (!m_calibrating || m_busy)
            break;
        if (panel.action == Maximum || panel.action == Minimum)
            StepMinMax();
        else if (panel.action == Zero)
            StepZero();
        break;
    default:
        break;
    }
}

bool CFlowCalibrationModel::MayLeave()
{
    if (!m_calibrating && !m_busy)
        return true;
    Tell(LoadString(IDS_CALIBRATION_IN_PROGRESS));
    return false;
}

void CFlowCalibrationModel::Close()
{
    m_stepTimer.Stop();
    m_startUpTimer.Stop();
    m_refreshTimer.Stop();
    m_later.CancelAll();
    m_calibrating = m_busy = false;
    if (m_underOverride && m_device.WriteManualOverride(0, 0, 0) == CFlowDevice::Sent::Done)
        m_underOverride = false;
}

void CFlowCalibrationModel::NoteOverride(int mode, int state)
{
    if (mode == 0 || mode == 1)
        m_underOverride = state != 0;
}

void CFlowCalibrationModel::WriteOverride(int mode, int state, int flow, std::function<void(bool)> then)
{
    const auto done = [then](bool taken) {
        if (then)
            then(taken);
    };
    switch (m_device.WriteManualOverride(mode, state, flow)) {
    case CFlowDevice::Sent::Done:
        NoteOverride(mode, state);
        done(true);
        return;
    case CFlowDevice::Sent::FetchFailed:
        AppendStatus(IDS_COMM_ERROR);
        done(false);
        return;
    case CFlowDevice::Sent::SelectorFailed:
        Tell(QLatin1String(kSelectorFailed));
        done(false);
        return;
    case CFlowDevice::Sent::UpdateFailed:
        AppendStatus(IDS_COMM_ERROR);
        // The update once more after a while; the page goes on meanwhile.
        m_later.After(kUpdateRetry, [this, mode, state, done] {
            if (m_device.ResendManualOverride()) {
                NoteOverride(mode, state);
                done(true);
                return;
            }
            Tell(QLatin1String(kUpdateFailed));
            done(false);
        });
        return;
    }
}

void CFlowCalibrationModel::WaitForStartUp(int milliseconds)
{
    m_startUpWait = true;
    StartTimer(kStartUpTimer, milliseconds);
    EnableActionButtons(false);
    EnableActionsByState(5);
    ToControls();
}

CFlowCalibrationModel::Prepared CFlowCalibrationModel::PrepareForCalibration()
{
    const std::optional<int> mode = ReadMode();
    if (!mode)
        return Prepared::Stop;
    m_savedMode = *mode;
    switch (*mode) {
    case mode::StartingUp:
        // Nothing starts until the device is up; the wait gives the actions back then.
        WaitForStartUp(kStartUpWait);
        return Prepared::StartingUp;
    case 0:
    case 6:
    case 7:
    case 12:
    case 13:
    case 15:
    case 16:
        AppendModeStatus(IDS_MODE_TERMINATED, *mode);
        panel.startText = QStringLiteral("&Start");
        EnableActionButtons(true);
        EnableActionsByState(0);
        ToControls();
        return Prepared::Stop;
    case mode::ManualPosition:
    case mode::ManualFlow:
        if (Ask(LoadString(IDS_OVERRIDE_QUESTION).replace(QLatin1String("%s"), ModeText(*mode)))) {
            const std::optional<std::uint8_t> state = m_device.ReadManualState();
            if (!state) {
                AppendStatus(IDS_COMM_ERROR);
                return Prepared::Stop;
            }
            m_savedState = *state;
            return Prepared::Go;
        }
        AppendStatus(IDS_ZERO_ABORTED);
        m_device.SetCalibrationFlag(0);
        return Prepared::Stop;
    default:
        return Prepared::Go;
    }
}

void CFlowCalibrationModel::RestoreControllerMode()
{
    if (!m_device.ReadManualState()) {
        AppendStatus(IDS_COMM_ERROR);
        return;
    }
    if (m_savedMode != mode::ManualPosition || Ask(LoadString(IDS_PUT_AUTO))) {
        Release();
        return;
    }
    // The device keeps the manual state it had before the calibration: it is its own again.
    switch (m_device.WriteManualState(m_savedState)) {
    case CFlowDevice::Sent::Done:
        m_underOverride = false;
        return;
    case CFlowDevice::Sent::FetchFailed:
        AppendStatus(IDS_COMM_ERROR);
        return;
    case CFlowDevice::Sent::SelectorFailed:
        Tell(QLatin1String(kSelectorFailed));
        return;
    case CFlowDevice::Sent::UpdateFailed:
        AppendStatus(IDS_COMM_ERROR);
        m_later.After(kUpdateRetry, [this] {
            if (m_device.ResendManualOverride())
                m_underOverride = false;
            else
                Tell(QLatin1String(kUpdateFailed));
        });
        return;
    }
}

void CFlowCalibrationModel::Start()
{
    if (m_busy)
        return;
    if (m_stage == 1) {
        StopEntry();
        return;
    }
    m_ductArea = m_device.ReadDuctArea();
    switch (panel.action) {
    case Maximum:
    case Minimum:
        RunMinMaxCalibration(panel.action);
        break;
    case Zero:
        if (m_calibrating)
            StopZero();
        else
            StartZero();
        break;
    case Setpoint:
        Set();
        break;
    default:
        break;
    }
}

void CFlowCalibrationModel::Calibrate()
{
    if (m_stage == 1 && !m_busy)
        RunMinMaxCalibration(panel.action);
}

void CFlowCalibrationModel::Set()
{
    FromControls();
    const int limit = Units().FlowLimitShown();
    const int maximum = panel.flowSetpoint, minimum = panel.displayedFlow;
    if (maximum < 0 || maximum > limit || minimum < 0 || minimum > limit || minimum > maximum) {
        Tell(LoadString(IDS_SETPOINT_OUT_OF_RANGE).replace(QLatin1String("%d"), QString::number(limit))
                 .replace(QLatin1String("%s"), Units().FlowUnitText()));
        return;
    }
    AppendStatus(m_device.WriteFlowLimits(maximum, minimum) ? IDS_SETPOINT_CONFIGURED : IDS_SETPOINT_NOT_STORED);
}

void CFlowCalibrationModel::Reset(bool checked)
{
    if (m_calibrating || m_busy) {
        AppendStatus(IDS_CALIBRATION_CONTINUING);
        ToControls();
        return;
    }
    if (!checked)
        return;
    if (Ask(LoadString(IDS_RESET_QUESTION)) && Ask(LoadString(IDS_RESET_WARNING))) {
        // 0, 820 and 3500 ft/min, each actual equal to its apparent.
        if (m_device.WriteFieldCalibration({0, 0}, {6560, 6560}, {28000, 28000})) {
            AppendStatus(IDS_RESET_DONE);
            m_device.SetCalibrationFlag(0);
            EnableActionsByState(0);
            panel.action = Setpoint;
        } else {
            AppendStatus(IDS_RESET_FAILED);
        }
    }
    ToControls();
    if (panel.action == Setpoint)
        ShowSetpoint();
}

} // namespace flowbox
