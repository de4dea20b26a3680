#pragma once
// The "Keyboard and Display" page (dialog 104): temperature display and its units, heat/cool
// display, installer lockout, fan key, clock format, system switch and keypad lockout.
#include "CM5100PropertySheet.h"
#include "CPluginPage.h"
#include "KeyboardDisplay.h"

namespace m5100 {

class CKbdAndDisplay : public pluginkit::CPluginPageOf<CM5100PropertySheet> {
    Q_OBJECT
public:
    static constexpr int IDD = 104;
    enum ControlId {
        IDC_TIME_12 = 1001,
        IDC_TIME_24 = 1002,
        IDC_CENTIGRADE = 1003,
        IDC_KEYS_ENABLED = 1004,
        IDC_LOCK_PROGRAM_KEYS = 1005,
        IDC_PARTIAL_LOCKOUT = 1006,
        IDC_AUTO_ONLY = 1026,
        IDC_AUTO_MANUAL = 1027,
        IDC_FAN_KEY_ENABLE = 1028,
        IDC_FAN_KEY_DISABLE = 1029,
        IDC_FAHRENHEIT = 1031,
        IDC_DISPLAY_TEMPERATURE = 1036,
        IDC_SUPPRESS_HEAT_COOL = 1042,
        IDC_LOCKOUT_INSTALLER = 1043,
        IDC_DISPLAY_UNITS_GROUP = 1061,
        IDC_MANUAL_ONLY = 1066,
    };

    explicit CKbdAndDisplay(CM5100PropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    const KeyboardDisplay& Values() const { return m_values; }

protected:
    void ReadImages() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    // The display units are offered only while the temperature is displayed.
    void ApplyEnableRule();

    KeyboardDisplay m_values;
};

} // namespace m5100
