#pragma once
// A control loop's parameters, set points, recovery ramps and demand-limit values as the loop dialogs
// and the configuration report read them, and the units they are shown in: each value follows one of
// the loop's sensors (the control, reset or recovery sensor of its points), an absolute value with the
// unit's offset, a difference (a range, a reset amount, a ramp) without it. Everything here works
// without a window.
//
//     vn36a::FlexLoopParameters p;
//     vn36a::ReadFlexParameters(context, images, loop, p);
//     const vn36a::LoopSensor control(context, io, vn36a::MainSensor);
//     const float shown = control.Shown(p.throttlingRange, false);        // 3.6 Deg F for 2.0 Deg C
#include "CHmrPointUnit.h"
#include "ControlLoops.h"

#include <QString>

#include <map>

namespace pluginkit {
class CImageSet;
}

namespace vn36a {

class CHmrContext;

// The readers of one loop (index 0-5); each record comes back loaded, its changed flag left alone.
// The flexible parameters take the disable input as both the edited and the stored point; the
// thermostat's take none (the page keeps it).
void ReadFlexParameters(CHmrContext& context, pluginkit::CImageSet& images, int loopIndex, FlexLoopParameters& p);
void ReadThermostatParameters(pluginkit::CImageSet& images, int loopIndex, ThermostatParameters& p);
// The three set points of "nciFlexSetPt_<i>", and the reset values, bypass time and unoccupied flag.
void ReadFlexSetpoints(pluginkit::CImageSet& images, int loopIndex, FlexLoopSetpoints& s);
void ReadFlexResetParameters(pluginkit::CImageSet& images, int loopIndex, FlexLoopSetpoints& s);
// The six set points of "nciTempSetPts_<i>" in degrees C (hundredths stored), and the reset values
// and bypass time.
void ReadThermostatSetpoints(pluginkit::CImageSet& images, int loopIndex, ThermostatSetpoints& s);
void ReadThermostatResetParameters(pluginkit::CImageSet& images, int loopIndex, ThermostatSetpoints& s);
void ReadFlexRecovery(pluginkit::CImageSet& images, int loopIndex, FlexLoopRecovery& r);
void ReadThermostatRecovery(pluginkit::CImageSet& images, int loopIndex, ThermostatRecovery& r);
// "DlcBump_<n>" and the loop's load ("FTLoop_<i>" of the load assignment).
void ReadDlcSettings(pluginkit::CImageSet& images, int loopIndex, LoopDlcSettings& d);

// The text beside a difference shown in that display unit ("DDK", "DDF", "DKK", "DBP", nothing
// without a unit, else the unit's own name).
QString DifferenceText(int displayUnit, const QString& unitName);
// A ramp's unit: the per-hour name and decimals of a display unit.
struct PerHourUnit {
    QString name;
    int precision = 4;
};
// The value rounded to that many decimals as a ramp is shown ("%.*f" and read back).
float RoundedTo(float value, int precision);

// The units catalogue's codes the loop dialogs test.
namespace unitcode {
inline constexpr int Celsius = 62, Kelvin = 63, Fahrenheit = 64, None = 95;
}

// One of a loop's sensors as its values are shown: its point text (the remote text, the own point's
// name, "UNCONFIGURED" for none), its stored unit code and the descriptor between the stored and the
// display unit. A thermostat's sensor that is not configured counts as a temperature in degrees C
// shown in the project's temperature unit, so that the thermostat's degrees reach the record in the
// unit it keeps.
class LoopSensor {
public:
    LoopSensor(CHmrContext& context, const LoopIOPoints& points, LoopPoint which, bool thermostat = false);

    const QString& Name() const { return m_name; }
    bool Unconfigured() const { return m_unconfigured; }
    // The unit code its loop keeps for it; 95 for a sensor not configured.
    int StoredUnit() const { return m_storedUnit; }
    // The unit code the values show in (95 for none).
    int DisplayUnit() const { return m_displayUnit; }
    // The display unit's name; empty without one.
    QString UnitText() const { return m_unitText; }
    int Decimals() const { return m_decimals; }
    bool Converts() const { return m_converts; }
    // Stored to display unit, rounded to the unit's decimals; unchanged where it does not convert.
    float Shown(float stored, bool absolute) const;
    // Display back to stored unit, unrounded.
    float Stored(float shown, bool absolute) const;
    // The unit a difference per hour shows in ("Deg F/hr"); no name and 4 decimals where it does not
    // convert.
    PerHourUnit PerHour() const;

private:
    QString m_name;
    bool m_unconfigured = true;
    int m_storedUnit = unitcode::None;
    int m_nativeUnit = unitcode::None;
    int m_displayUnit = unitcode::None;
    QString m_unitText;
    int m_decimals = 4;
    bool m_converts = false;
};

// The values a dialog shows as they were read: a value still shown as it was opened goes back as the
// stored value it came from (no rounding through the display unit), a stored value that is no finite
// number stays until a number is typed over it.
class KeptValues {
public:
    void Keep(int id, float stored, float shown, int decimals);
    // A value the dialog put in place of the stored one (a preset, a replacement) goes back converted.
    void Forget(int id) { m_kept.erase(id); }
    // The stored value for what the edit holds now: the kept one while it shows as opened, else
    // converted.
    float Stored(int id, float shown, float converted) const;

private:
    struct Kept {
        float stored, shown;
        int decimals;
    };
    std::map<int, Kept> m_kept;
};

} // namespace vn36a
