#pragma once
// The control-loops page (dialog 202 "Control  Loops"): one of the ten loops at a time, chosen or
// renamed in the loop list; its algorithm type and override priority; eight element buttons that open
// the loop's dialogs, white when the element is configured. The records and what the rest of the
// plug-in asks of them are the core's (FlexLoops.h, LoopOutputRules.h); the page and its dialogs edit
// them in place. Saving the page also saves the sheet's general-poll points and commits its remote
// outputs, between the loops' output checks and their records.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "FlexLoops.h"

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace pluginkit {
class CCommandButton;
class CExactMatchComboBox;
} // namespace pluginkit

namespace vn36c {

class CVN36CFlexLoops : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_SELECTION_GROUP = 1028,
        IDC_NAME_LABEL = 1029,
        IDC_LOOPS = 1016,
        IDC_LOOP_NUMBER = 1030,
        IDC_TYPE_GROUP = 1031,
        IDC_UNCONFIGURED = 1033,
        IDC_FLEX_PID = 1013,
        IDC_FLEX_NON_LINEAR = 1014,
        IDC_OCCUPANCY_GROUP = 1027,
        IDC_NETWORK_WINS = 1025,
        IDC_LAST_ONE_WINS = 1026,
        IDC_ELEMENTS_GROUP = 1032,
        IDC_INPUTS = 1017,
        IDC_RESET_RECOVERY = 1018,
        IDC_SETPOINTS = 1019,
        IDC_SETPOINT_OVERRIDES = 1020,
        IDC_GAINS = 1021,
        IDC_SEQUENCERS = 1022,
        IDC_SETPOINT_ALARM = 1023,
        IDC_OUTPUTS = 1024,
    };
    static constexpr int kFirstElement = IDC_INPUTS;
    static constexpr int kElements = 8;

    explicit CVN36CFlexLoops(CVN36CPropertySheet& sheet);

    FlexLoops& Data() { return m_data; }
    int CurrentLoop() const { return m_current; }
    // The algorithm type as the page's radios show it, stored into the loop first.
    int CurrentAlgorithmType();
    pluginkit::CCommandButton* ElementButton(int id) const;

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    std::vector<TablePoint> GetConfiguredOutputs(int loop) override;
    // The output check of a loop whose main sensor another dialog cleared: 264 when declined.
    int ApplyLoopOutputState(int loop) override;
    int CheckLoopOutputs(int loop);
    // Before a save: a save that would give up outputs of loops without main sensor asks first; No
    // shows the first such loop and answers false.
    bool MaySave() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsChange(int id, int code) const override;
    // The element's dialog run modally for the current loop: IDOK, IDCANCEL, or 0 while it has none.
    virtual int RunElementDialog(int id);

private:
    FlexLoopConfig& Config() { return m_data.m_configs[std::size_t(m_current)]; }
    FlexLoopParams& Params() { return m_data.m_params[std::size_t(m_current)]; }

    void BuildControls();
    void CheckShownLoopOutputs();
    void ShowCurrentLoop();
    void ShowRadioButtons();
    void StoreRadioButtons();
    void RefreshElements();
    void EnableElements();
    void ColourElement(int id);
    bool IsElementConfigured(int id, bool& keep) const;
    void CommitLoopName();
    void OnSelectLoop();
    void OnAlgorithmType();
    void OnOverridePriority();
    void OnUnconfigured();
    void OnElement(int id);

    CFlexLoopsPart m_part;
    FlexLoops& m_data; // the part's
    int m_current = 0;
    int m_typeValue = -1;
    int m_overrideValue = -1;
    bool m_namePending = false;
    bool m_leaving = false;

    pluginkit::CExactMatchComboBox* m_loops = nullptr;
    QLabel* m_loopNumber = nullptr;
    QButtonGroup* m_types = nullptr;
    QButtonGroup* m_overrides = nullptr;
    std::array<pluginkit::CCommandButton*, kElements> m_elements{};
};

} // namespace vn36c
