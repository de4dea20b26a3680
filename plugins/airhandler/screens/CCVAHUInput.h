#pragma once
// The Inputs page (dialog 146): the space sensor kind and the functions of DI 1 to 4, AI 1 and 2
// (resistive) and AI 3 and 4 (voltage/current). The functions are SharedConfig's; the sensor kind is
// the page's own field, stored on OK.
#include "CCVAHUPropSheet.h"
#include "CPluginPage.h"
#include "InputRules.h"

namespace airhandler {

class CCVAHUInput : public CAhPage<> {
    Q_OBJECT
public:
    enum ControlId {
        IDC_SPACE_SENSOR = 1003,
        IDC_DI1 = 1092, // DI 1..4 1092..1095, AI 1..4 1096..1099
        IDC_AI1 = 1096,
    };
    static constexpr int kDialogId = 146;

    explicit CCVAHUInput(CCVAHUPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    const InputTexts& Inputs() const { return m_inputs; }
    const QString& SpaceSensor() const { return m_spaceSensor; }

protected:
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;

private:
    void UpdateControlStates();
    void FillInputLists();

    QString m_spaceSensor;
    InputTexts m_inputs;
};

} // namespace airhandler
