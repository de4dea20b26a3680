#pragma once
// The Outputs page (dialog 210): hardware model, equipment, heating, cooling, economizer, change-over
// relay and three optional points, laid out on the terminals when the page is left; the floating
// motor times and PWM timing. Its OK stores its fields and, with them, the sheet's shared
// configuration.
#include "CCVAHUPropSheet.h"
#include "CPluginPage.h"
#include "OutputRules.h"

namespace airhandler {

class CCVAHUOutput : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_MODEL = 1003,
        IDC_EQUIPMENT = 1100,
        IDC_HEATING = 1101,
        IDC_COOLING = 1102,
        IDC_ECONOMIZER = 1103,
        IDC_CHANGEOVER = 1104,
        IDC_OPTIONAL1 = 1110,
        IDC_OPTIONAL2 = 1111,
        IDC_OPTIONAL3 = 1112,
        IDC_HEAT_MOTOR = 1000,
        IDC_COOL_MOTOR = 1105,
        IDC_ECON_MOTOR = 1106,
        IDC_PERIOD = 1107,
        IDC_ZERO_SCALE = 1108,
        IDC_FULL_SCALE = 1109,
        IDC_HEATING_LABEL = 61502,
        IDC_COOLING_LABEL = 61503,
    };
    static constexpr int kDialogId = 210;

    explicit CCVAHUOutput(CCVAHUPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const COutputChoices& Choices() const { return m_choices; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    void FillChoiceCombos();
    void UpdateMotorAndPwmControls();
    void UpdateStageLabels();
    void CheckValueRanges();
    bool Ask(int stringId, unsigned icon);
    void OnModelChange(const QString& before);
    void OnEquipmentChange(const QString& before);
    // Heating, cooling or economizer: the old choice returns when the terminals fall short.
    void OnModulatingChange(QString& member, const QString& before);
    void OnCoolingChange(const QString& before);
    void OnOptionalChange(int index, const QString& before);

    COutputChoices m_choices;
};

} // namespace airhandler
