#pragma once
// The test screen of a unit ventilator without its window: which output functions the device's
// wiring (its nciIoSelect memory file) carries and so which manual controls apply, the manual values
// the device holds (nviManValue), the supply-fan status and the space and discharge temperatures,
// and the manual mode, the manual values and the in-use release written to the device.
#include "CUvContext.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <memory>

namespace pluginkit {
class CDeviceAccess;
}

namespace ventrix {

struct WiringFlags {
    int heatStages = 0, coolStages = 0, fanSpeeds = 0;
    bool heatPwm = false, coolPwm = false, heatFloating = false, coolFloating = false;
    bool economizer = false, occupancy = false, free = false, auxEcon = false;
    bool HeatPresent() const { return heatStages > 0 || heatFloating || heatPwm; }
    bool CoolPresent() const { return coolStages > 0 || coolFloating || coolPwm; }
};
WiringFlags FlagsOf(const Terminals& terminals);

// Which controls the wiring enables, and the lists it gives.
struct TestControls {
    bool auxEcon = false, mode = false, position = false, stage1 = false, stage2 = false;
    bool economizer = false, occupancy = false, free = false, fan = false;
    QStringList modes, fans;
};
TestControls ControlsOf(const WiringFlags& flags);
// The stage and position controls for the chosen mode ("HEAT", "COOL", other: none).
void EnableForMode(const WiringFlags& flags, const QString& mode, TestControls& controls);

struct UvTestValues {
    QString fan = QStringLiteral("Off"), stage1 = QStringLiteral("OFF"), stage2 = QStringLiteral("OFF"), mode;
    QString auxEcon = QStringLiteral("OFF"), occupancy = QStringLiteral("OFF"), free = QStringLiteral("OFF");
    int heatCoolPosition = 0, econPosition = 0;
    QString fanStatus = QStringLiteral("OFF");
    float space = 0, discharge = 0;
    QString spaceText, dischargeText, spaceUnit, dischargeUnit;
};

inline constexpr const char* kUvManualQuestion = "Controller is in Manual Mode. Do you want to put to AutoMode ?";
inline constexpr const char* kUvUpdateFailed = "Failed in Update NV";
inline constexpr const char* kUvTestHelp = "Unit Ventilator Diagnostics";

class CUvTest {
public:
    CUvTest(const ControllerData& controller, bool metric);
    ~CUvTest();

    // The opening: the wiring and the controls it enables (the mode and fan the last of their lists), a
    // refresh, and whether the device is in manual mode.
    void Open();
    bool ReadOutputAssignments();
    // The manual values the device holds; false (nothing changed) when it does not answer.
    bool ReadManualValues();
    void Refresh();
    // Manual mode on when not yet, then the manual values; "Failed in Fetch NV Selector" or "Failed
    // in Update NV" when they did not go.
    void Set();
    void SetManualMode(bool on);
    bool SetInUse(int number);
    // Leaving: in manual mode, the question; Yes puts the controller back to automatic and releases
    // the in-use lock unless another tool holds it.
    void Close(const std::function<bool(const QString&)>& askYesNo);

    const QString& UnitName() const { return m_unitName; }
    Terminals terminals;
    WiringFlags flags;
    TestControls controls;
    UvTestValues values;
    bool manualMode = false;

private:
    std::optional<QByteArray> Fetch(const char* nv);
    void ShowSensorValue(float value, const char* field, QString& text, QString& unit);
    float FromFahrenheit(float value) const;

    ControllerData m_controller;
    std::unique_ptr<pluginkit::CDeviceAccess> m_device;
    QString m_unitName;
};

} // namespace ventrix
