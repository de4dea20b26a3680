#pragma once
// The "Logic Functions" page: one of the eight logic functions at a time, its name, kind, operation
// and five inputs (own points or other controllers'), and an analog function's unit. The page keeps
// the functions' model (LogicFunctions.h) and writes the functions it showed into the sheet's images,
// with the unit record, when the sheet is accepted.
#include "CHmrPage.h"
#include "LogicFunctions.h"

#include <array>

namespace vn36a {

class CHmrLocalPointCombo;

class CHmrLogicFunctios : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_FUNCTION = 1003, IDC_NAME = 1000, IDC_CHANGE_NAME = 1233, IDC_FUNCTION_NUMBER = 1232,
        IDC_KIND_UNCONFIGURED = 1303, IDC_KIND_ANALOG = 1287, IDC_KIND_DIGITAL = 1288,
        IDC_OP_UNCONFIGURED = 1304, IDC_OP_1 = 1289, IDC_OP_2 = 1290, IDC_OP_3 = 1291, IDC_OP_NOT = 1341,
        IDC_OP_NAND = 1342, IDC_OP_NOR = 1343, IDC_OP_XNOR = 1344, IDC_MEASURES = 1069, IDC_UNITS = 1072,
        IDC_ADVANCED = 1070
    };
    static constexpr int kInputCombos[logic::kInputs] = {1292, 1293, 1294, 1295, 1296};
    static constexpr int kRemoteChecks[logic::kInputs] = {1348, 1039, 1040, 1041, 1042};
    static constexpr int kRemoteTexts[logic::kInputs] = {1001, 1002, 1004, 1005, 1006};
    static constexpr int kRemoteButtons[logic::kInputs] = {1297, 1298, 1299, 1300, 1301};

    explicit CHmrLogicFunctios(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    logic::LogicFunctions& Functions() { return m_functions; }
    int Selected() const { return m_selected; }

    void OnSelectFunction();
    // False when the name was refused.
    bool OnChangeName();
    void OnKind(int kind);
    void OnOperation(int radio);
    void OnRemoteCheck(int k);
    void OnRemoteInput(int k);
    void OnMeasureChanged();
    void OnAdvancedUnits();
    int CountConfiguredInputs() const;

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    bool* JustApplied() const override;

private:
    void ShowFunction(int i);
    void StoreCurrentFunction();
    void EnableOperationControls();
    void ConfigureOperationRadios(int kind, int i);
    void UpdateNotInputs();
    void ClearFunctionInputs(int i);
    void ShowRemoteInputs(int i);
    void ApplyOperationRule(int sourceId);
    void ShowUnits(int i);
    void SetUnitTexts(const QString& british, const QString& metric, const QString& native);

    logic::LogicFunctions m_functions;
    int m_selected = 0;
    bool m_switching = false;

    QString m_name;
    QString m_functionText;
    int m_kind = logic::Unconfigured;
    int m_operation = 0;
    std::array<int, logic::kInputs> m_remote{};
    std::array<QString, logic::kInputs> m_remoteText;
    QString m_units;

    std::array<CHmrLocalPointCombo*, logic::kInputs> m_inputs{};
};

} // namespace vn36a
