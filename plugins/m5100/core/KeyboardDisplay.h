#pragma once
// The keypad and display options of the M5100: eight fields of its configuration image. Radio
// choices are button indexes (-1: the stored value matches no button).
namespace pluginkit {
class CConfigImage;
}

namespace m5100 {

struct KeyboardDisplay {
    int displayTemperature = 0; // "NoTempDisplay" inverted
    int suppressHeatCool = 0;   // "NoHeatCoolDsply"
    int lockoutInstaller = 0;   // "LockOutInstaller"
    int fanKey = -1;            // "FanKeyDisabled": 0 enabled, 1 disabled
    int timeDisplay = -1;       // "Format24Hr": 0 12-hour, 1 24-hour
    int displayUnits = -1;      // "DegCTemp": 0 Fahrenheit, 1 Centigrade
    int systemSwitch = -1;      // "SystemSw": auto/manual, manual only, auto only
    int keyboard = -1;          // "KeyBdLockOut": enabled, partial lockout, program keys locked

    void Read(const pluginkit::CConfigImage& config);
    // A group without a choice leaves its field as stored; false when a field could not be written.
    bool Write(pluginkit::CConfigImage& config) const;
};

} // namespace m5100
