#pragma once
// The Custom Wiring page (dialog 148): the functions of the eight output terminals (SharedConfig's)
// moved by hand through the kit's terminal pool, and on a "P2630C" the output currents of AO 1 to
// AO 3 (Advanced Output Settings, kept in extension record 100 and stored on OK). Leaving it with
// functions waiting asks whether to place them (No stays on the page).
#include "CAdvancedOutputDlg.h"
#include "CCVAHUPropSheet.h"
#include "CCustomWiringPage.h"
#include "CustomWiring.h"

namespace airhandler {

class CCVAHUCW : public CAhPage<pluginkit::CCustomWiringPage> {
    Q_OBJECT
public:
    enum ControlId { IDC_ADVANCED = 1015 };
    static constexpr int kDialogId = 148;

    explicit CCVAHUCW(CCVAHUPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

    CAdvancedOutputDlg& AdvancedDialog() { return m_dialog; }
    const AdvancedOutputSettings& Settings() const { return m_settings; }
    void OnAdvancedOutputSettings();

protected:
    pluginkit::CTerminalPoolRule WiringRule() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    void UpdateControlStates();

    CAdvancedOutputDlg m_dialog;
    AdvancedOutputSettings m_settings;
};

} // namespace airhandler
