#pragma once
// The Input page (dialog 321): the space temperature sensor and the eight optional inputs of
// nciIoSelect, a duplicate refused, an input usable only when the one before it is used; leaving it
// publishes the sensor flags and voltage kinds to the other pages and may warn of a missing
// discharge sensor. Its OK stores the nine fields while Apply is enabled.
#include "CPluginPage.h"
#include "CUvPropertySheet.h"
#include "InputRules.h"

namespace ventrix {

class CInput : public pluginkit::CPluginPageOf<CUvPropertySheet> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_SPACE = 1003,
        IDC_D1 = 1092, // to 1095 for D4, then resistive 1096, 1097 and voltage 1098, 1099
        IDC_VOLTAGE2 = 1099,
    };
    static constexpr int kDialogId = 321;

    explicit CInput(CUvPropertySheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const CInputSelections& Selections() const { return m_selections; }

private:
    void Enable(const std::array<bool, CInputSelections::kInputCount>& enabled);

    CInputSelections m_selections;
};

} // namespace ventrix
