#pragma once
// What the flow calibration reads from and writes to the VAV II, and the units it shows them in: the
// box data (nvoData: flow set point, flow, damper, the controller mode in its second byte), the flow
// sensor's velocities (nvoIO), the manual override (nviManOverride, always a read-modify-write of
// the device's own value), the three-point field calibration and the other memory-file variables of
// the device, and the calibration flag the project keeps in "Vav2Miscellaneous". Calibration points
// stay in the device's raw eighths of ft/min; only what is shown is converted. Nothing is shown here:
// the calibration page reports.
//
//     CFlowDevice device(controller, FlowUnits{.metric = true, .litres = false});
//     if (const std::optional<CFlowDevice::FlowData> data = device.ReadFlowData())
//         shown = data->flow;                                   // m3/h
//     device.WriteManualOverride(1, 2, target);                 // hold the box at the target flow
#include "CDeviceAccess.h"
#include "ProjectRecords.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace flowbox {

namespace nv {
inline constexpr const char* Data = "nvoData";
inline constexpr const char* Io = "nvoIO";
inline constexpr const char* ManOverride = "nviManOverride";
inline constexpr const char* ManValue = "nviManValue";
inline constexpr const char* CtlDataG = "nvoCtlDataG";
inline constexpr const char* ManualMode = "nviManualMode";
} // namespace nv

namespace dfv {
inline constexpr const char* FieldCalibration = "nciFld3PtCal";
inline constexpr const char* ZeroOffset = "nciFlowVoltOffsetS12";
inline constexpr const char* MaxFlow = "nciMaxFlow";
inline constexpr const char* MinFlow = "nciMinFlow";
inline constexpr const char* DuctArea = "nciDuctArea";
inline constexpr const char* Aux2 = "nciAux2SetPt";
} // namespace dfv

// The controller modes the calibration knows by number.
namespace mode {
inline constexpr int ManualPosition = 9;
inline constexpr int ManualFlow = 10;
inline constexpr int StartingUp = 14;
} // namespace mode
// "in Heat", ... "not in Manual_Pos" for a mode without a text of its own.
QString ModeText(int mode);

// The units the calibration shows: CFM and ft/min, or m3/h (l/s with the metric flow unit) and m/s.
// Flows go to the nearest whole figure both ways; a calibration point's figures are truncated toward
// zero.
struct FlowUnits {
    bool metric = false;
    bool litres = false;

    int FlowShown(int litresPerSecond) const;
    int FlowToLitres(int shown) const;
    // A velocity of the device (ft/min) as shown.
    float Velocity(float feetPerMinute) const;
    // A calibration point's raw eighths of ft/min as shown, and back.
    int PointShown(int raw) const;
    int PointRaw(int shown) const;
    // The velocity of a flow in a duct of that area (square feet or square metres); with no area the
    // velocity is beyond every limit, so no check passes.
    float VelocityOfFlow(float flow, float area) const;
    // The device's duct area (1/5000 m2) as square metres or square feet.
    float DuctArea(int raw) const;
    QString FlowUnitText() const;
    int FlowTolerance() const;
    float HighVelocityLimit() const;
    float LowVelocityLimit() const;
    // The largest flow the device takes (65534 l/s) as shown.
    int FlowLimitShown() const;
};

// One point of the field calibration in the device's raw eighths of ft/min.
struct CalibrationPoint {
    int actual = 0;
    int apparent = 0;
    bool operator==(const CalibrationPoint&) const = default;
};

class CFlowDevice {
public:
    enum Point { Low, Mid, Hi };
    struct FlowData {
        int controlPoint = 0; // shown flow unit
        int flow = 0;
        int damper = 0;       // whole percent
    };
    // How a write of the override went.
    enum class Sent { Done, FetchFailed, SelectorFailed, UpdateFailed };

    CFlowDevice(const ControllerData& controller, FlowUnits units);

    const FlowUnits& Units() const { return m_units; }
    pluginkit::CDeviceAccess& Device() { return m_device; }

    std::optional<int> ReadControllerMode();
    std::optional<FlowData> ReadFlowData();
    // The sensor's and the uncorrected velocity as shown.
    std::optional<std::pair<float, float>> ReadFlowVelocities();
    std::optional<CalibrationPoint> ReadCalibrationPoint(int point);
    // The device's field calibration with the point replaced; the other points stay as the device
    // holds them. False when the device's image could not be read or the write was refused.
    bool WriteCalibrationPoint(int point, const CalibrationPoint& raw);
    // Several points replaced in one write, so that the device never holds some of them alone.
    bool WriteCalibrationPoints(std::initializer_list<std::pair<int, CalibrationPoint>> points);
    bool WriteFieldCalibration(const CalibrationPoint& low, const CalibrationPoint& mid, const CalibrationPoint& hi);
    // The device's maximum and minimum flow as shown; nothing when unread.
    std::optional<std::pair<int, int>> ReadFlowLimits();
    // Square feet (English) or square metres; 0 when unread.
    float ReadDuctArea();
    int ReadDamperMotorTime();
    // 10 m/s times the number of the first damper-drive flag set (100 m/s without one), as shown.
    float ReadDamperDriveVelocity();
    // The top four bits of "ZeroFlowCorrection"; nothing when unread.
    std::optional<int> ReadZeroFlowCorrection();
    // The first byte of the device's override: the state it is in.
    std::optional<std::uint8_t> ReadManualState();

    // Mode 0 or 1 sets "ManualState", 1 or 2 "ManualFlow" (a shown flow, into l/s): the device's value
    // fetched, changed and sent back through its selector.
    Sent WriteManualOverride(int mode, int state, int shownFlow);
    // The state alone into the device's override (what it had before a calibration).
    Sent WriteManualState(std::uint8_t state);
    // The update that failed last, sent again to the selector it had; false when there is none or it
    // failed again.
    bool ResendManualOverride();

    // The flows (shown units) into the project's "nciMaxFlow" and "nciMinFlow", in one store, and then
    // the device's; false when the store was refused (it told why) or either could not be written.
    bool WriteFlowLimits(int maximum, int minimum);

    // "CalibrationFlag" of the project's "Vav2Miscellaneous"; stored in a store of its own, false when
    // it was refused (it told why).
    int CalibrationFlag() const;
    bool SetCalibrationFlag(int flag);

private:
    Sent SendOverride(const QByteArray& value);

    ControllerData m_controller;
    FlowUnits m_units;
    pluginkit::CDeviceAccess m_device;
    std::optional<std::uint16_t> m_failedSelector;
    QByteArray m_failedValue;
};

} // namespace flowbox
