#pragma once
// The Outputs page (dialog 166): each of the eight digital outputs' type (its function), its name,
// and the speed of a floating-open row or the three PWM times of a modulating row, which belong to
// the row's function. The type lists follow the take and release rules; OK refuses unpaired floating
// outputs, then stores the outputs and writes their names at the associated controller.
#include "CPluginPage.h"
#include "CRioPropSheet.h"
#include "OutputRules.h"
#include "RioOutputs.h"

class QComboBox;
class QLineEdit;

namespace remoteio {

class CRioOutput : public pluginkit::CPluginPageOf<CRioPropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 166;
    static constexpr int kTypeLists[8] = {1026, 1028, 1027, 1029, 1030, 1031, 1032, 1033};
    static constexpr int kNameEdits[8] = {1021, 1020, 1019, 1018, 1017, 1016, 1015, 1014};
    static constexpr int kSpeedEdits[8] = {1000, 1001, 1002, 1003, 1004, 1005, 1025, 1034};
    static constexpr int kPeriodEdits[8] = {1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058};
    static constexpr int kFullEdits[8] = {1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066};
    static constexpr int kZeroEdits[8] = {1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074};

    explicit CRioOutput(CRioPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    // Unpaired floating outputs keep the sheet open before anything is stored.
    bool OnApply() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    // The name edit of row left: true when the name was refused (the old one is back).
    bool ValidateOutputName(int row);
    bool IsOutputName(const QString& name) const { return m_outputs.IsOutputName(name); }
    const CRioOutputs& Outputs() const { return m_outputs; }
    const OutputLists& Lists() const { return m_lists; }

private:
    void FillLists();
    void ShowSettingFields();
    void StoreSettings();
    void TypeChanged(int row);

    CRioOutputs m_outputs;
    OutputLists m_lists;
    // What the rows show.
    std::array<int, 8> m_speed;
    std::array<double, 8> m_period, m_full, m_zero;
};

} // namespace remoteio
