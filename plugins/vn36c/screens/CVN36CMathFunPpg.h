#pragma once
// The math functions page (dialog 1013): one function at a time, general purpose (30) or network (6),
// chosen or renamed in its name list; its operator, its six inputs and the unit of its output. A
// general-purpose function's inputs are points of table 5001; a network function's are outputs of
// other controllers, chosen through the network point dialog and bound when the page is written. The
// tests before the user may leave a function are the core's (MathFunctions.h); a refusal keeps the
// function shown and, on the sheet's OK, keeps the sheet open.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "MathFunctions.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace pluginkit {
class CComboBox;
class CExactMatchComboBox;
} // namespace pluginkit

namespace vn36c {

class CPointComboBox;

class CVN36CMathFunPpg : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_NAMES = 1004,
        IDC_NETWORK_NAMES = 1005,
        IDC_GENERAL = 1006,
        IDC_NETWORK = 1007,
        IDC_NUMBER = 1008,
        IDC_OPERATOR = 1012,
        IDC_INPUT1 = 1013,     // .. 1018
        IDC_NET_INPUT1 = 1019, // .. 1024
        IDC_UNIT1 = 208,       // .. 213
        IDC_MEASURE = 234,
        IDC_UNIT = 235,
        IDC_ADVANCED = 236,
        IDC_MEASURE_LABEL = 220,
        IDC_UNIT_LABEL = 221,
    };

    explicit CVN36CMathFunPpg(CVN36CPropertySheet& sheet);

    MathFunctions& Data() { return m_data; }
    int Mode() const { return m_mode; }
    int CurrentFunction() const { return m_current; }
    int CurrentNetworkFunction() const { return m_currentNetwork; }

    // How a network input's source is chosen (the network point dialog by default): the kind text and
    // the controllers the function already takes; true with the choice.
    using SourceChooser =
        std::function<bool(const QString& kind, const QStringList& excluded, QString& controller, QString& alias)>;
    void SetSourceChooser(SourceChooser chooser) { m_chooseSource = std::move(chooser); }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    std::uint16_t GetFunctionOutputIndex(int function) override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

    // The tests of leaving the shown function; false keeps it.
    bool ValidateCurrentFunction(bool network);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillOperatorCombo();
    void ShowCurrentFunction();
    void ShowModeControls();
    void UpdateInputEnabling();
    void FillInputPointCombos();
    void ShowInputUnits();
    void UpdateOutputUnit();
    void ShowUnitControls(bool shown, bool enabled);
    void ShowNetworkUnits();
    void ShowNetworkInput(int input);
    std::uint8_t ShownOperator() const;
    void StoreOperator();
    bool CheckAddSubtractUnits();

    void OnFunctionSelected();
    void OnNetworkFunctionSelected();
    void CommitName(bool network, bool dropping);
    void OnOperatorChanged();
    void OnPointChosen(int controlId, quint16 code);
    void OnNetworkInputChanged(int input);
    void OnModeClicked(int mode);
    void OnMeasureChanged();
    void OnAdvanced();
    void SetInput(int input, std::uint16_t index);

    MathFunction& Function() { return m_data.m_functions[std::size_t(m_current)]; }
    NetworkMathFunction& Network() { return m_data.m_network[std::size_t(m_currentNetwork)]; }

    CMathFunctionsPart m_part;
    MathFunctions& m_data; // the part's
    int m_mode = 0;
    int m_current = 0;
    int m_currentNetwork = 0;
    bool m_nameEdited = false;
    bool m_networkNameEdited = false;
    bool m_busy = false;
    bool m_filling = false;
    SourceChooser m_chooseSource;

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    pluginkit::CExactMatchComboBox* m_networkNames = nullptr;
    QRadioButton* m_general = nullptr;
    QRadioButton* m_network = nullptr;
    QLabel* m_number = nullptr;
    pluginkit::CComboBox* m_operators = nullptr;
    std::array<CPointComboBox*, kMathInputs> m_inputs{};
    std::array<pluginkit::CComboBox*, kMathInputs> m_networkInputs{};
    std::array<QLabel*, kMathInputs> m_unitLabels{};
    pluginkit::CComboBox* m_measures = nullptr;
    QLabel* m_unit = nullptr;
    QPushButton* m_advanced = nullptr;
    QLabel* m_measureLabel = nullptr;
    QLabel* m_unitLabel = nullptr;
};

} // namespace vn36c
