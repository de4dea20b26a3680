#pragma once
// Dialog 145 "Configuration Of Output": the analog output (or the stages, "**Staged**") of each of a
// control loop's four modulating outputs, and its auxiliary digital output. A choice moves the field
// and its reference at once by the core's rules (LoopOutputRules.h); "**Staged**" runs the staging
// dialog for that output first. OK keeps the remote output assignments made meanwhile; Cancel puts the
// outputs, stages, staging times, the loop's own points and the remote outputs back as they were.
#include "CVN36CLoopDialog.h"
#include "RemoteOutputTable.h"

#include <array>

namespace vn36c {

class CPointComboBox;
class CVN36CPropertySheet;

class CVN36CLoopOutputsDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 145;
    enum {
        IDC_EPID_OUTPUT = 1123,
        IDC_SEQ1_OUTPUT = 1124,
        IDC_SEQ2_OUTPUT = 1125,
        IDC_SEQ3_OUTPUT = 1126,
        IDC_AUXILIARY = 1127,
        IDC_HELP = 1117,
    };
    explicit CVN36CLoopOutputsDlg(CVN36CFlexLoops& page);

    CPointComboBox* OutputList(int output) const { return m_outputs[std::size_t(output)]; }
    CPointComboBox* AuxiliaryList() const { return m_auxiliary; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The remote outputs of one table as the dialog found them.
    struct RemoteOutputsKept {
        std::array<RemoteOutputEntry, CRemoteOutputTable::kOutputs> entries;
        std::array<bool, CRemoteOutputTable::kOutputs> configured{};
    };
    static RemoteOutputsKept Keep(const CRemoteOutputTable& table);
    void PutBack(CRemoteOutputTable& table, const RemoteOutputsKept& kept);

    void Refill();
    void OnPointChosen(int controlId, quint16 code);
    void OnStagedChosen(int controlId);

    std::array<CPointComboBox*, kLoopOutputs> m_outputs{};
    CPointComboBox* m_auxiliary = nullptr;
    std::array<std::uint16_t, kLoopStages> m_keptStages{};
    FlexLoopParams m_keptParams;
    RemoteOutputsKept m_keptDigital;
    RemoteOutputsKept m_keptAnalog;
};

// A point list that leaves a remote output marks it unconfigured, which clears the field that named it
// before the dialog hears of the choice. The field gets the remote output back (with its reference), so
// that the loop's rules see the choice as the user made it: the remote output's number, or -1.
int TakeBackRemoteOutput(CPointComboBox* list, std::uint16_t& field, int loop, short role);
// The remote output taken back stays the field's after all (a refusal): its assignment comes back.
void KeepRemoteOutput(CVN36CPropertySheet& sheet, short table, int output);

} // namespace vn36c
