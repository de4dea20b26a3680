/*
 * Edits one math function at a time in two modes, m_mode 0 for general functions and 1 for network
 * ones, each with its own current index. OnCommand and the point lists' signal lead to handlers
 * that change the record, then refill the lists and work out the units again, since the units
 * depend on operator and inputs. m_filling marks changes made by code, which OnCommand then
 * ignores. The operator on screen can be ahead of the record, so StoreOperator has to run before
 * the index or the mode changes. Loading, saving and point registration go straight to m_part.
 */
#include "CVN36CMathFunPpg.h"

#include "CComboBox.h"
#include "CExactMatchComboBox.h"
#include "CIndexData.h"
#include "CNetworkPointDlg.h"
#include "CPointComboBox.h"
#include "CRoleNameTable.h"
#include "CSelectEnggUnitDlg.h"
#include "CUnitsDlg.h"
#include "CVN36CPropertySheet.h"
#include "CEngineeringUnit.h"
#include "MathStrings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "UnitNames.h"
#include "VN36CStrings.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {

// Positions in a network input's list. The first two items are there from BuildControls on; the
// third exists only while the input has a source.
constexpr int kUnconfiguredItem = 0;
constexpr int kRemoteItem = 1;
constexpr int kSourceItem = 2;

// True only for Yes, so any other way of closing the box counts as a refusal.
bool Asks(const QString& text)
{
    return platform::MessageBox(text, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

} // namespace

// m_data is obtained from m_part, so the class has to declare m_part first: members are
// initialised in the order of their declaration.
CVN36CMathFunPpg::CVN36CMathFunPpg(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::MathFunctions), m_part(sheet), m_data(m_part.Data())
{
    // The network point dialog in its math form: a controller the function does not take yet, and one
    // of its outputs of the kind.
    m_chooseSource = [this](const QString& kind, const QStringList& excluded, QString& controller, QString& alias) {
        CNetworkPointDlg dialog(Context(), kind, Window());
        dialog.AddControllerNames(&excluded);
        // GetSelection is asked only after OK, so a cancelled dialog leaves the caller's two
        // strings untouched.
        return dialog.DoModal() == CNetworkPointDlg::IDC_OK && dialog.GetSelection(controller, alias) != 0;
    };
}

int CVN36CMathFunPpg::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CMathFunPpg::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

void CVN36CMathFunPpg::RegisterPointReferences()
{
    m_part.RegisterPointReferences();
}

int CVN36CMathFunPpg::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

void CVN36CMathFunPpg::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

std::uint16_t CVN36CMathFunPpg::GetFunctionOutputIndex(int function)
{
    return m_part.GetFunctionOutputIndex(function);
}

// --- Controls ---

void CVN36CMathFunPpg::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();
    auto* selection = new QGroupBox(QStringLiteral("Math Function Selection"), w);
    m_general = Named(new QRadioButton(QStringLiteral("General Purpose"), selection), IDC_GENERAL);
    m_network = Named(new QRadioButton(QStringLiteral("Network Special"), selection), IDC_NETWORK);
    m_general->setChecked(true);
    auto* selectionLayout = new QHBoxLayout(selection);
    selectionLayout->addWidget(m_general);
    selectionLayout->addWidget(m_network);
    selectionLayout->addStretch();

    // Makes either name list. NoInsert keeps typed text from becoming a new item, so an item's
    // position stays the index of its function.
    const auto nameList = [&](int id, int length) {
        auto* list = Named(
            new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, w), id);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        ApplyNameRule(list->lineEdit(), length);
        list->setMinimumContentsLength(30);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The list and its line edit are separate widgets and either can get the focus event, so
        // eventFilter watches both.
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
        return list;
    };
    m_names = nameList(IDC_NAMES, kMathNameLength);
    m_networkNames = nameList(IDC_NETWORK_NAMES, 0);
    // textEdited comes only from the user's typing, not from text set by code, so showing another
    // function does not mark its name as edited.
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_nameEdited = true;
        SetModified(true);
    });
    connect(m_networkNames->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_networkNameEdited = true;
        SetModified(true);
    });
    m_number = Named(new QLabel(LoadMathString(IDS_FUNCTION_NUMBER).arg(1), w), IDC_NUMBER);
    m_operators = Named(new pluginkit::CComboBox(w), IDC_OPERATOR);
    m_operators->setMinimumContentsLength(16);
    m_operators->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Function Name:"), w), 0, 0);
    grid->addWidget(m_names, 0, 1);
    // Both name lists share one grid cell, as do the two kinds of input list below;
    // ShowModeControls leaves one of each pair visible.
    grid->addWidget(m_networkNames, 0, 1);
    grid->addWidget(m_number, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Select Operator:"), w), 1, 0);
    grid->addWidget(m_operators, 1, 1);
    for (int i = 0; i < kMathInputs; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Analog Input %1:").arg(i + 1), w), 2 + i, 0);
        // The ids run on from IDC_INPUT1, which lets OnPointChosen find the input by subtraction:
        // IDC_INPUT1 + 2 is input 2, the third list.
        auto* box = Named(new CPointComboBox(Context(), w), IDC_INPUT1 + i);
        box->setMinimumContentsLength(30);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        pluginkit::ShowWideTextTips(box);
        m_inputs[std::size_t(i)] = box;
        connect(box, &CPointComboBox::PointChosen, this, &CVN36CMathFunPpg::OnPointChosen);
        auto* network = Named(new pluginkit::CComboBox(w), IDC_NET_INPUT1 + i);
        network->setMinimumContentsLength(30);
        network->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        pluginkit::ShowWideTextTips(network);
        // These two must be added in this order to match kUnconfiguredItem and kRemoteItem.
        network->AddString(LoadString(IDS_UNCONFIGURED));
        network->AddString(LoadString(IDS_REMOTE));
        m_networkInputs[std::size_t(i)] = network;
        m_unitLabels[std::size_t(i)] = Named(new QLabel(w), IDC_UNIT1 + i);
        // The first pass has just created label 0, so its font can be measured in every pass.
        m_unitLabels[std::size_t(i)]->setMinimumWidth(m_unitLabels[0]->fontMetrics().horizontalAdvance("Not AssignedWW"));
        grid->addWidget(box, 2 + i, 1);
        grid->addWidget(network, 2 + i, 1);
        grid->addWidget(m_unitLabels[std::size_t(i)], 2 + i, 2);
    }
    grid->setColumnStretch(3, 1);

    auto* units = new QGroupBox(QStringLiteral("Output Engineering Unit"), w);
    m_measureLabel = Named(new QLabel(QStringLiteral("Measures:"), units), IDC_MEASURE_LABEL);
    m_measures = Named(new pluginkit::CComboBox(units), IDC_MEASURE);
    m_measures->setMinimumContentsLength(22);
    m_measures->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_unitLabel = Named(new QLabel(QStringLiteral("Units:"), units), IDC_UNIT_LABEL);
    m_unit = Named(new QLabel(units), IDC_UNIT);
    m_unit->setMinimumWidth(m_unit->fontMetrics().horizontalAdvance("[default] Not AssignedWWW"));
    m_advanced = Named(new QPushButton(QStringLiteral("Advanced.."), units), IDC_ADVANCED);
    auto* unitLayout = new QGridLayout(units);
    unitLayout->addWidget(m_measureLabel, 0, 0);
    unitLayout->addWidget(m_measures, 0, 1);
    unitLayout->addWidget(m_unitLabel, 1, 0);
    unitLayout->addWidget(m_unit, 1, 1);
    unitLayout->addWidget(m_advanced, 1, 2);
    unitLayout->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(w);
    layout->addWidget(selection);
    layout->addLayout(grid);
    layout->addWidget(units);
    layout->addStretch();
}

bool CVN36CMathFunPpg::OnInitDialog()
{
    BuildControls();
    for (const MathFunction& function : m_data.m_functions)
        m_names->addItem(function.name);
    for (const NetworkMathFunction& function : m_data.m_network)
        m_networkNames->addItem(function.name);
    // Init gets the fields of the function that is current now; Refill is handed the field again
    // whenever another function is shown.
    for (int i = 0; i < kMathInputs; ++i)
        m_inputs[std::size_t(i)]->Init(table::AnalogPoints, &Function().inputs[std::size_t(i)], owner::MathFunction);
    m_current = 0;
    m_currentNetwork = 0;
    m_names->setCurrentIndex(0);
    m_networkNames->setCurrentIndex(0);
    // The operators must be listed before ShowCurrentFunction, which selects one by its position
    // and then sets the inputs by the operator shown.
    FillOperatorCombo();
    ShowModeControls();
    FillInputPointCombos();
    ShowCurrentFunction();
    ShowInputUnits();
    UpdateOutputUnit();
    return CVN36CPage::OnInitDialog();
}

// Both modes take their names from the front of the same list, so an item's position can serve as
// the operator code when ShowCurrentFunction selects it. Only the number of names differs.
void CVN36CMathFunPpg::FillOperatorCombo()
{
    // Clearing and refilling move the selection. Without the flag OnCommand could take that for a
    // user's choice and run OnOperatorChanged, which reconfigures the output.
    m_filling = true;
    m_operators->clear();
    const QStringList names = MathOperatorNames();
    for (int i = 0; i < (m_mode ? mathop::NetworkCount : mathop::Count); ++i)
        m_operators->AddString(names[i]);
    m_filling = false;
}

void CVN36CMathFunPpg::ShowModeControls()
{
    const bool network = m_mode == 1;
    m_names->setVisible(!network);
    m_networkNames->setVisible(network);
    for (int i = 0; i < kMathInputs; ++i) {
        m_inputs[std::size_t(i)]->setVisible(!network);
        m_networkInputs[std::size_t(i)]->setVisible(network);
    }
    // Indexes count from 0 and the label from 1, so index 4 is shown as function 5.
    m_number->setText(LoadMathString(IDS_FUNCTION_NUMBER).arg((network ? m_currentNetwork : m_current) + 1));
}

// Reads the operator from the screen, because the record may still hold the earlier one. A text
// that matches no operator of the mode gives 0. The mode sets how many operators are searched, so
// the list must have been filled for the present m_mode.
std::uint8_t CVN36CMathFunPpg::ShownOperator() const
{
    const int code = MathOperatorCode(m_operators->currentText(), m_mode ? mathop::NetworkCount : mathop::Count);
    return std::uint8_t(code < 0 ? 0 : code);
}

void CVN36CMathFunPpg::ShowCurrentFunction()
{
    m_filling = true;
    if (m_mode == 1) {
        m_networkNames->setCurrentIndex(m_currentNetwork);
        m_operators->setCurrentIndex(Network().op);
        // ShowNetworkInput clears m_filling when it returns, so selections that need the flag have
        // to be made before this loop.
        for (int i = 0; i < kMathInputs; ++i)
            ShowNetworkInput(i);
    } else {
        m_names->setCurrentIndex(m_current);
        m_operators->setCurrentIndex(Function().op);
    }
    m_filling = false;
    m_number->setText(LoadMathString(IDS_FUNCTION_NUMBER).arg((m_mode ? m_currentNetwork : m_current) + 1));
    // Comes after the operator has been selected, because the enabling follows the operator on
    // screen.
    UpdateInputEnabling();
}

// Rebuilds one network list from the record, which also undoes a selection that was not accepted.
void CVN36CMathFunPpg::ShowNetworkInput(int input)
{
    pluginkit::CComboBox* list = m_networkInputs[std::size_t(input)];
    const NetworkMathInput& source = Network().inputs[std::size_t(input)];
    m_filling = true;
    // Drops an earlier source so that there is at most one: a list of 3 items loses item 2, and a
    // set source is then added again as item 2.
    while (list->count() > kSourceItem)
        list->removeItem(kSourceItem);
    if (source.IsSet()) {
        list->addItem(source.Text());
        list->setCurrentIndex(kSourceItem);
    } else {
        list->setCurrentIndex(kUnconfiguredItem);
    }
    m_filling = false;
}

// Does more than enable controls: in general mode an input that the operator does not use can be
// emptied in the record too, with its reference. Callers therefore run it before they work out
// units.
void CVN36CMathFunPpg::UpdateInputEnabling()
{
    const std::uint8_t op = ShownOperator();
    if (m_mode == 1) {
        for (pluginkit::CComboBox* list : m_networkInputs)
            list->setEnabled(op != mathop::Unconfigured);
        return;
    }
    for (int i = 0; i < kMathInputs; ++i) {
        const InputState state = MathInputState(op, i);
        // An input that is already 0 is skipped, so its reference and list are not redone for
        // nothing.
        if (state == InputState::Emptied && Function().inputs[std::size_t(i)] != 0)
            SetInput(i, 0);
        m_inputs[std::size_t(i)]->setEnabled(state == InputState::Enabled);
    }
}

// Changes an input together with its reference and its list. Code that writes the field directly
// would leave the reference on the old point.
void CVN36CMathFunPpg::SetInput(int input, std::uint16_t index)
{
    CIndexData points(Context(), table::AnalogPoints);
    std::uint16_t& field = Function().inputs[std::size_t(input)];
    // The order matters: the table gets only the field's address, so the old reference is removed
    // while the field holds the old index and the new one is added after the change.
    points.RemoveReference(&field);
    field = index;
    // Roles run in step with the inputs, so input 2 is referenced as MathInput1 + 2.
    points.AddReference(&field, short(m_current), short(role::MathInput1 + input));
    CPointComboBox* box = m_inputs[std::size_t(input)];
    box->Refill(m_current, &field);
    if (!points.IsFixedCategoryIndex(field))
        box->AddPoint(field);
    box->SelectPoint(field);
}

// Shows the fields of the current function without changing them or their references, so it can be
// called at any time to bring the lists up to date.
void CVN36CMathFunPpg::FillInputPointCombos()
{
    const CIndexData points(Context(), table::AnalogPoints);
    for (int i = 0; i < kMathInputs; ++i) {
        CPointComboBox* box = m_inputs[std::size_t(i)];
        std::uint16_t& field = Function().inputs[std::size_t(i)];
        box->Refill(m_current, &field);
        // Index 0 is an empty input and needs no item of its own. Another point outside the fixed
        // categories is listed first so that it can be selected.
        if (field != 0 && !points.IsFixedCategoryIndex(field))
            box->AddPoint(field);
        box->SelectPoint(field);
    }
}

// --- Units ---

void CVN36CMathFunPpg::ShowInputUnits()
{
    // Network inputs take their unit text from the function, not from a point of their own, so
    // they are handled apart.
    if (m_mode == 1) {
        ShowNetworkUnits();
        return;
    }
    for (int i = 0; i < kMathInputs; ++i)
        m_unitLabels[std::size_t(i)]->setText(Function().inputs[std::size_t(i)] != 0
                                                  ? ShownUnitName(m_data.InputUnit(m_current, i))
                                                  : QString());
}

// Advanced is shown or hidden with the rest, but its enabled state is left to the callers, which
// set it after this call.
void CVN36CMathFunPpg::ShowUnitControls(bool shown, bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_measures, m_unit, m_advanced, m_measureLabel, m_unitLabel})
        widget->setVisible(shown);
    m_measures->setEnabled(enabled);
    m_unit->setEnabled(enabled);
    m_measureLabel->setEnabled(enabled);
    m_unitLabel->setEnabled(enabled);
}

// Works out the unit of the current function, stores it in its row and then shows it. For square
// root, multiply and divide the row keeps the unit it has and the user may change the measure. It
// needs the operator list and the inputs to be up to date.
void CVN36CMathFunPpg::UpdateOutputUnit()
{
    if (m_mode == 1) {
        ShowNetworkUnits();
        return;
    }
    const std::uint8_t op = ShownOperator();
    const MathFunction& function = Function();
    const bool anyInput = std::any_of(function.inputs.begin(), function.inputs.end(), [](auto i) { return i != 0; });
    // The output follows its first input, or the operator's rule.
    if (op == mathop::Enthalpy) {
        // Enthalpy takes its unit from the metric setting alone, whatever the inputs measure.
        m_data.SetRowUnit(m_current, m_data.IsMetric() ? 125 : 148);
    } else if (op == mathop::Add || op == mathop::Subtract) {
        // No question is passed here, so a mere refresh does not ask the user through Asks;
        // CheckAddSubtractUnits does that when the function is left.
        int unit = 95;
        m_data.ResolveAddSubtractUnit(m_current, op, unit, false, {});
        m_data.SetRowUnit(m_current, unit);
    } else if (op != mathop::Unconfigured && function.inputs[0] != 0 && op != mathop::SquareRoot &&
               op != mathop::Multiply && op != mathop::Divide) {
        // With the first input empty this branch is not reached and the row keeps its unit, even
        // when a later input is set.
        m_data.SetRowUnit(m_current, m_data.InputUnit(m_current, 0));
    }
    const bool editable = op == mathop::SquareRoot || op == mathop::Multiply || op == mathop::Divide;
    ShowUnitControls(op != mathop::Unconfigured && anyInput, editable);
    // Without the flag, refilling the measures could reach OnMeasureChanged, which would replace
    // the row's unit with the default of the measure.
    m_filling = true;
    m_measures->clear();
    for (const QString& measure : ShownMeasures())
        m_measures->AddString(measure);
    CEngineeringUnit units;
    const QString name = m_data.ShownUnitName(m_current);
    const int code = UnitCodeOfShownName(name);
    // A unit that is not assigned has no group to look up, so the measure is chosen by its code
    // first.
    const QString measure = code == NoUnitCode() ? NotAssigned() : units.GetGroupName(name);
    m_measures->setCurrentIndex(m_measures->FindStringExact(-1, measure));
    m_filling = false;
    const QString marked = MarkedDefaultUnit(measure, m_data.IsMetric());
    // The mark appears only when the row's unit is the default of its measure; OnAdvanced takes it
    // off again.
    m_unit->setText(marked == kDefaultMark + name ? marked : name);
    // A measure with a single unit leaves nothing to choose in the Advanced dialog.
    m_advanced->setEnabled(UnitCount(measure) != 1);
}

// Goes by the selection in the lists, not by the record, so ShowNetworkInput has to run first
// after a source changes.
void CVN36CMathFunPpg::ShowNetworkUnits()
{
    bool any = false;
    for (int i = 0; i < kMathInputs; ++i) {
        const bool set = m_networkInputs[std::size_t(i)]->currentIndex() == kSourceItem;
        any = any || set;
        m_unitLabels[std::size_t(i)]->setText(set ? m_data.NetworkUnitText(m_currentNetwork) : NotAssigned());
    }
    // A network function sets its own output unit, so the controls only display it, and they are
    // hidden while no input has a source.
    ShowUnitControls(any, false);
    m_advanced->setEnabled(false);
    CEngineeringUnit units;
    const QString name = units.GetUnitName(m_data.NetworkOutputUnit(m_currentNetwork));
    m_filling = true;
    m_measures->clear();
    for (const QString& measure : ShownMeasures())
        m_measures->AddString(measure);
    m_measures->setCurrentIndex(m_measures->FindStringExact(-1, units.GetGroupName(name)));
    m_filling = false;
    m_unit->setText(name);
}

// A new measure starts with its default unit for the metric setting, and the row takes that unit
// at once. Not Assigned stores NoUnitCode instead.
void CVN36CMathFunPpg::OnMeasureChanged()
{
    const QString measure = m_measures->currentText();
    if (measure == NotAssigned()) {
        m_advanced->setEnabled(false);
        m_unit->setText(NotAssigned());
        m_data.SetRowUnit(m_current, NoUnitCode());
    } else {
        m_advanced->setEnabled(UnitCount(measure) != 1);
        const QString marked = MarkedDefaultUnit(measure, m_data.IsMetric());
        m_unit->setText(marked);
        m_data.SetRowUnit(m_current, UnitCodeOfShownName(marked));
    }
    SetModified(true);
}

void CVN36CMathFunPpg::OnAdvanced()
{
    pluginkit::CUnitsDlg units(VN36CUnitsForm(), m_data.IsMetric(), Window());
    units.m_strMeasure = CatalogueMeasure(m_measures->currentText());
    QString shown = m_unit->text();
    // The units dialog gets the plain name: kDefaultMark followed by a unit name is cut down to
    // the name alone.
    if (shown.startsWith(kDefaultMark))
        shown = shown.mid(kDefaultMark.size());
    units.m_strUnit = shown;
    // Cancel returns before the label or the row has changed.
    if (units.DoModal() != QDialog::Accepted)
        return;
    m_unit->setText(units.m_strUnit);
    m_data.SetRowUnit(m_current, UnitCodeOfShownName(units.m_strUnit));
    SetModified(true);
}

// --- Leaving a function ---

void CVN36CMathFunPpg::StoreOperator()
{
    // Writes to whichever function m_mode and its index name at this moment, so it must be called
    // before either of them moves.
    if (m_mode == 1)
        Network().op = ShownOperator();
    else
        Function().op = ShownOperator();
}

// The argument has to agree with m_mode, because ShownOperator reads the operator list by the
// mode. Without a window there is no operator list to read and the check passes.
bool CVN36CMathFunPpg::ValidateCurrentFunction(bool network)
{
    if (!HasWindow())
        return true;
    const std::uint8_t op = ShownOperator();
    return m_data.ValidateFunction(network ? m_currentNetwork : m_current, network, op, Asks);
}

// The counterpart of the silent call in UpdateOutputUnit: here the user can be asked. A false
// result stores nothing, and the callers then stay on the function.
bool CVN36CMathFunPpg::CheckAddSubtractUnits()
{
    const std::uint8_t op = ShownOperator();
    if (m_mode == 1 || (op != mathop::Add && op != mathop::Subtract))
        return true;
    int unit = 95;
    if (!m_data.ResolveAddSubtractUnit(m_current, op, unit, true, Asks))
        return false;
    // The unit goes into both the record and the row, so the saved value and the one on screen
    // agree.
    Function().nativeUnit = std::uint8_t(unit);
    m_data.SetRowUnit(m_current, unit);
    return true;
}

void CVN36CMathFunPpg::OnFunctionSelected()
{
    const int selected = m_names->currentIndex();
    // Picking an item replaces whatever was typed, so no typed name is left waiting to be
    // committed.
    m_nameEdited = false;
    if (selected < 0 || selected == m_current)
        return;
    // A refusal changes only the name list back; m_current has not moved yet, so the other
    // controls still fit the function.
    if (!ValidateCurrentFunction(false) || !CheckAddSubtractUnits()) {
        m_filling = true;
        m_names->setCurrentIndex(m_current);
        m_filling = false;
        return;
    }
    // The operator is stored while m_current still names the function being left. The unit comes
    // last because it reads the new function's operator and inputs from what the calls before it
    // have shown.
    StoreOperator();
    m_current = selected;
    FillInputPointCombos();
    ShowCurrentFunction();
    ShowInputUnits();
    UpdateOutputUnit();
}

void CVN36CMathFunPpg::OnNetworkFunctionSelected()
{
    const int selected = m_networkNames->currentIndex();
    m_networkNameEdited = false;
    if (selected < 0 || selected == m_currentNetwork)
        return;
    // There is no add and subtract check here, since CheckAddSubtractUnits passes everything in
    // network mode.
    if (!ValidateCurrentFunction(true)) {
        m_filling = true;
        m_networkNames->setCurrentIndex(m_currentNetwork);
        m_filling = false;
        return;
    }
    StoreOperator();
    m_currentNetwork = selected;
    ShowCurrentFunction();
    ShowNetworkUnits();
}

// Settles a typed name with the state of the chosen mode. When the text turns out to be another
// function's name, the page moves to that function as if it had been picked from the list.
void CVN36CMathFunPpg::CommitName(bool network, bool dropping)
{
    const auto nameAt = [this, network](int i) {
        return network ? m_data.m_network[std::size_t(i)].name : m_data.m_functions[std::size_t(i)].name;
    };
    m_filling = true;
    const pluginkit::TypedName typed = CommitTypedName(
        network ? m_networkNameEdited : m_nameEdited, network ? m_networkNames : m_names,
        network ? m_currentNetwork : m_current, network ? Network().name : Function().name,
        network ? kNetworkMathFunctions : kMathFunctions, nameAt, dropping);
    m_filling = false;
    if (typed.outcome == pluginkit::TypedName::Other) {
        // Comes before the index changes, or the operator on screen would be stored in the
        // function just named.
        StoreOperator();
        (network ? m_currentNetwork : m_current) = typed.other;
        if (!network)
            FillInputPointCombos();
        ShowCurrentFunction();
        ShowInputUnits();
        UpdateOutputUnit();
    }
}

void CVN36CMathFunPpg::OnOperatorChanged()
{
    m_busy = true;
    const std::uint8_t op = ShownOperator();
    const bool network = m_mode == 1;
    CIndexData points(Context(), table::AnalogPoints);
    // Asked before anything is changed, so that when unconfiguring is declined only the operator
    // list has to be put back.
    const int answer = points.SetConfigured(network ? category::NetworkMathOutputs : category::MathOutputs,
                                            network ? m_currentNetwork : m_current, op != mathop::Unconfigured, 1);
    if (op == mathop::Unconfigured && answer == status::Declined) {
        m_filling = true;
        // The record still holds the earlier operator here, because StoreOperator has not run
        // since the choice.
        m_operators->setCurrentIndex(network ? Network().op : Function().op);
        m_filling = false;
        m_busy = false;
        return;
    }
    if (network) {
        if (op == mathop::Unconfigured)
            for (int i = 0; i < kMathInputs; ++i) {
                // An empty controller and alias remove the source, and ShowNetworkInput then drops
                // its item from the list.
                m_data.SetNetworkSource(m_currentNetwork, i, {}, {});
                ShowNetworkInput(i);
            }
        // A network operator reaches the record at once; a general one stays on screen until a
        // later StoreOperator.
        StoreOperator();
        ShowNetworkUnits();
    } else {
        // Unconfiguring empties every input through SetInput, so no reference to a point is left
        // behind.
        if (op == mathop::Unconfigured)
            for (int i = 0; i < kMathInputs; ++i)
                SetInput(i, 0);
        FillInputPointCombos();
        // Drops the unit kept for the previous operator; CheckAddSubtractUnits starts from the
        // same value.
        Function().nativeUnit = 95;
        // Must precede the unit calls, as it can empty inputs that they read.
        UpdateInputEnabling();
        ShowInputUnits();
        UpdateOutputUnit();
    }
    UpdateInputEnabling();
    SetModified(true);
    m_busy = false;
}

void CVN36CMathFunPpg::OnPointChosen(int controlId, quint16 code)
{
    const int input = controlId - IDC_INPUT1;
    if (input < 0 || input >= kMathInputs)
        return;
    m_busy = true;
    // Codes from pointkind::AnalogInput up are not stored. The refill below then returns the list
    // to the point the field still holds.
    if (code < pointkind::AnalogInput) {
        SetInput(input, code);
        SetModified(true);
    }
    FillInputPointCombos();
    ShowInputUnits();
    UpdateOutputUnit();
    m_busy = false;
}

void CVN36CMathFunPpg::OnNetworkInputChanged(int input)
{
    if (m_filling)
        return;
    pluginkit::CComboBox* list = m_networkInputs[std::size_t(input)];
    const int item = list->currentIndex();
    if (item == kUnconfiguredItem) {
        // Only a list with a third item has a source to remove, so choosing this item on an empty
        // input does not mark the page modified.
        if (list->count() > kSourceItem) {
            m_data.SetNetworkSource(m_currentNetwork, input, {}, {});
            SetModified(true);
        }
        ShowNetworkInput(input);
    } else if (item == kRemoteItem) {
        // Controllers of the other inputs are not offered again, but this input's own one is: with
        // inputs 0 and 2 set, editing input 2 excludes only the controller of input 0.
        QStringList excluded;
        for (int j = 0; j < kMathInputs; ++j)
            if (j != input && Network().inputs[std::size_t(j)].IsSet())
                excluded << Network().inputs[std::size_t(j)].controller;
        QString controller, alias;
        if (m_chooseSource && m_chooseSource(NetworkMathKind(m_currentNetwork), excluded, controller, alias)) {
            // A point that another network function uses is turned down with a message naming that
            // function, and the input keeps its source.
            const int other = m_data.NetworkFunctionUsing(controller, alias, m_currentNetwork);
            if (other >= 0) {
                platform::MessageBox(LoadMathString(IDS_MATH_POINT_IN_USE)
                                         .arg(controller, alias, m_data.m_network[std::size_t(other)].name),
                                     platform::MB_OK);
            } else {
                m_data.SetNetworkSource(m_currentNetwork, input, controller, alias);
                CIndexData(Context(), table::AnalogPoints)
                    .SetConfigured(category::NetworkMathOutputs, m_currentNetwork, 1, 1);
                SetModified(true);
            }
        }
        // Runs after success, refusal and cancel alike, so the list shows the record's source and
        // does not stay on the remote item.
        ShowNetworkInput(input);
    }
    ShowNetworkUnits();
}

void CVN36CMathFunPpg::OnModeClicked(int mode)
{
    if (mode == m_mode)
        return;
    // The check mark has already moved when the click arrives, so a refusal has to set both
    // buttons back. Setting them by code gives no new click.
    if (!ValidateCurrentFunction(m_mode == 1) || (m_mode == 0 && !CheckAddSubtractUnits())) {
        m_general->setChecked(m_mode == 0);
        m_network->setChecked(m_mode == 1);
        return;
    }
    // The operator belongs to the old mode and is stored first; FillOperatorCombo then needs the
    // new m_mode to list the right operators.
    StoreOperator();
    m_mode = mode;
    FillOperatorCombo();
    ShowModeControls();
    if (m_mode == 0)
        FillInputPointCombos();
    ShowCurrentFunction();
    ShowInputUnits();
    UpdateOutputUnit();
}

// --- Sheet events ---

bool CVN36CMathFunPpg::OnSetActive()
{
    Context().ShowExternallyUnconfiguredPoints();
    // Points may have changed while another page was open, so the point lists and units are read
    // again. Network inputs show stored names, not points of the table, and need no refill.
    if (HasWindow() && m_mode == 0) {
        FillInputPointCombos();
        ShowInputUnits();
        UpdateOutputUnit();
    }
    return CVN36CPage::OnSetActive();
}

bool CVN36CMathFunPpg::OnKillActive()
{
    if (HasWindow()) {
        // The name comes first because it can switch to another function, and the checks must then
        // look at that one. A false result keeps the user on this page.
        CommitName(m_mode == 1, false);
        if (!ValidateCurrentFunction(m_mode == 1) || !CheckAddSubtractUnits())
            return false;
        StoreOperator();
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CMathFunPpg::OnApply()
{
    if (HasWindow()) {
        CommitName(m_mode == 1, false);
        StoreOperator();
        if (m_mode == 0) {
            const std::uint8_t op = Function().op;
            // For add and subtract the record's unit comes from CheckAddSubtractUnits; for the
            // other operators it is taken here from the unit name in the row.
            if (op != mathop::Add && op != mathop::Subtract)
                Function().nativeUnit = std::uint8_t(UnitCodeOfShownName(m_data.m_rows[std::size_t(m_current)].native));
        }
    }
    SetModified(false);
    return CVN36CPage::OnApply();
}

bool CVN36CMathFunPpg::OnCommand(int id, int code)
{
    using namespace pluginkit;
    // Reported as handled, so changes made by code do not reach the base page either.
    if (m_filling)
        return true;
    if (code == SEL_CHANGE && id == IDC_NAMES) {
        OnFunctionSelected();
        return true;
    }
    if (code == SEL_CHANGE && id == IDC_NETWORK_NAMES) {
        OnNetworkFunctionSelected();
        return true;
    }
    if (code == SEL_CHANGE && id == IDC_OPERATOR) {
        OnOperatorChanged();
        return true;
    }
    // The ids run on from IDC_NET_INPUT1, so the offset is the input number: IDC_NET_INPUT1 + 1
    // gives input 1.
    if (code == SEL_CHANGE && id >= IDC_NET_INPUT1 && id < IDC_NET_INPUT1 + kMathInputs) {
        OnNetworkInputChanged(id - IDC_NET_INPUT1);
        return true;
    }
    if (code == SEL_CHANGE && id == IDC_MEASURE) {
        OnMeasureChanged();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ADVANCED) {
        OnAdvanced();
        return true;
    }
    if (code == BN_CLICKED && (id == IDC_GENERAL || id == IDC_NETWORK)) {
        OnModeClicked(id == IDC_NETWORK ? 1 : 0);
        return true;
    }
    return CVN36CPage::OnCommand(id, code);
}

bool CVN36CMathFunPpg::eventFilter(QObject* watched, QEvent* event)
{
    for (const bool network : {false, true}) {
        pluginkit::CExactMatchComboBox* list = network ? m_networkNames : m_names;
        // Events can arrive during BuildControls, when the first list already has its filter and
        // the second does not exist yet.
        if (!list)
            continue;
        const bool mine = watched == list || watched == list->lineEdit();
        // Opening the drop-down also takes the focus, and so does a move between the list and its
        // own line edit. Neither means that the user has left the name, so neither commits it.
        if (mine && event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !list->hasFocus())
            CommitName(network, false);
        // A typed name is taken before the list drops down, without the message of a name in use.
        if (watched == list && event->type() == QEvent::MouseButtonPress)
            CommitName(network, true);
    }
    // The filter only looks on: the event still goes to the base page, so the list drops down and
    // loses focus as usual.
    return CVN36CPage::eventFilter(watched, event);
}

} // namespace vn36c
