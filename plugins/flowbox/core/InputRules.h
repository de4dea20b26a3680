#pragma once
// The Input page without its window: Analog 1 and 2 and the three digital inputs of the summary, the
// lists by wall-module type, the Smart Actuator's greyed inputs, the corrections when the page is
// shown, the duplicate rule of a selection, and the page's report section.
#include "ConfigurationRules.h"

namespace flowbox {

enum InputControl {
    IDC_INPUT_DIGITAL1 = 1007,
    IDC_INPUT_ANALOG1 = 1010,
    IDC_INPUT_ANALOG2 = 1011,
    IDC_INPUT_DIGITAL2 = 1012,
    IDC_INPUT_DIGITAL3 = 1013,
    IDC_INPUT_ANALOG1_LABEL = 1015,
};

class CInputRules {
public:
    explicit CInputRules(CVavContext& context);

    QString m_strAnalog1, m_strAnalog2, m_strDigital1, m_strDigital2, m_strDigital3;
    // The combos' items (sorted as the page's sorted combos show them) and enabled states.
    std::map<int, ComboState> m_combos;
    QString m_strAnalog1Label;

    void FillDigitalInputLists();
    void FillAnalogInputLists();
    void EnableInputs();
    void CorrectInputs();
    // Activation: the summary's inputs, the lists, the enabling and the corrections.
    void OnSetActive();
    // A selection of the combo (the members already read; old: the member's text before): the
    // duplicate message when it is refused, the member back to old.
    std::optional<Notice> OnSelchange(int id, const QString& old);
    // Leaving: the members into the summary.
    void GiveShared();

    int WriteReport(platform::CReportWriter& writer) const;

private:
    QString* Member(int id);
    void Fill(int id, std::initializer_list<int> ids);

    CVavContext& m_context;
};

} // namespace flowbox
