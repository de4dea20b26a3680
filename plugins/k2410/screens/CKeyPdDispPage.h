#pragma once
// The sheet's "KeyPd/Display" page: keypad lockout, display units, clock format, fan and system switch.
#include "CK2410Page.h"
#include "KeypadSettings.h"

namespace k2410 {

class CKeyPdDispPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2002;
    enum ControlId { IDC_EMERG_HEAT = 2042 };
    explicit CKeyPdDispPage(CK2410CSPropSheet& sheet);

    KeypadSettings& Settings() { return m_settings; }
    void StoreConfigFields() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

protected:
    void LeavePage() override;
    bool StorePage() override;

private:
    KeypadSettings m_settings;
};

} // namespace k2410
