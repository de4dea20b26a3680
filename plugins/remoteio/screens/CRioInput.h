#pragma once
// The Inputs page (dialog 167): the type of each of the six analog inputs, the active state and
// maintained/momentary mode of each of the four digital inputs, and the ten names, each checked
// against the controller's name and the other inputs' and outputs' names when it is left. Its OK
// stores the inputs with the module's settings and writes the inputs' entries at the associated
// controller.
#include "CPluginPage.h"
#include "CRioPropSheet.h"
#include "RioInputs.h"

class QComboBox;
class QLineEdit;

namespace remoteio {

class CRioInput : public pluginkit::CPluginPageOf<CRioPropSheet> {
    Q_OBJECT
public:
    static constexpr int kDialogId = 167;
    // The type lists AI1..AI6, the digital inputs' state and mode lists and the ten name edits.
    static constexpr int kAnalogLists[6] = {1003, 1005, 1004, 1006, 1017, 1007};
    static constexpr int kStateLists[4] = {1009, 1015, 1016, 1018};
    static constexpr int kModeLists[4] = {1010, 1019, 1020, 1021};
    static constexpr int kNameEdits[10] = {1022, 1023, 1024, 1026, 1027, 1028, 1029, 1030, 1031, 1032};

    explicit CRioInput(CRioPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool StorePage() override;
    bool OnCommand(int id, int code) override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;

    // The name edit of input index left: true when the name was refused (the old one is back).
    bool ValidateInputName(int index);
    void UpdateDigitalModeLists();
    bool IsInputName(const QString& name) const { return m_inputs.IsInputName(name); }
    const CRioInputs& Inputs() const { return m_inputs; }

private:
    QComboBox* List(int id) const;
    QLineEdit* NameEdit(int index) const;
    // The lists' texts into the inputs (names come by the data exchange).
    void ReadLists();

    CRioInputs m_inputs;
};

} // namespace remoteio
