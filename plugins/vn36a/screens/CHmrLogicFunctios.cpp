/*
 * Builds the logic function page and moves one function at a time between the controls, the page's
 * members and the m_functions model. Showing a function goes from model to members in ShowFunction
 * and on to the controls with UpdateData(false); storing goes back through UpdateData(true) and
 * StoreCurrentFunction. OnCommand first lets ApplyOperationRule fit the operation to the inputs,
 * then hands clicks to a handler that keeps members and controls in step. Names and unit texts
 * bypass the model and go straight into the context's tables. LeavePage stores the function on
 * show, and StorePage writes the model out, remote inputs before images.
 */
#include "CHmrLogicFunctios.h"

#include "HmrPageUtilities.h"
#include "AnalogInputSetup.h"
#include "CEngineeringUnit.h"
#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CHmrLocalPointCombo.h"
#include "CHmrRemotePointDlg.h"
#include "CHmrUnitsDlg.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PointTables.h"
#include "PointUnits.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36a {

namespace {

using pluginkit::Named;

// File-wide, so each instance of the page hands out the same flag through JustApplied.
bool s_justApplied = false;

// The position is the radio index held in m_operation. The radio list in DoDataExchange and the
// captions in OnInitDialog must keep this order. Positions 1 to 3 serve analog and digital
// functions under different captions; 4 to 7 are for digital functions.
constexpr int kOperationIds[logic::kOperationRadios] = {
    CHmrLogicFunctios::IDC_OP_UNCONFIGURED, CHmrLogicFunctios::IDC_OP_1,    CHmrLogicFunctios::IDC_OP_2,
    CHmrLogicFunctios::IDC_OP_3,            CHmrLogicFunctios::IDC_OP_NOT,  CHmrLogicFunctios::IDC_OP_NAND,
    CHmrLogicFunctios::IDC_OP_NOR,          CHmrLogicFunctios::IDC_OP_XNOR};
// The position doubles as the kind value: OnKind compares it with logic::Analog and the other
// kinds, so the order must match them.
constexpr int kKindIds[] = {CHmrLogicFunctios::IDC_KIND_UNCONFIGURED, CHmrLogicFunctios::IDC_KIND_ANALOG,
                            CHmrLogicFunctios::IDC_KIND_DIGITAL};
// Unit index LeavePage records for a digital function, and for a function the unit table has no
// entry for.
constexpr int kDigitalUnitIndex = 251;

// Gives the radio index for a control id, or -1 for another control. OnCommand uses that to pick a
// handler, ApplyOperationRule to see whether the command came from an operation radio.
int OperationRadioOf(int id)
{
    for (int r = 0; r < logic::kOperationRadios; ++r)
        if (kOperationIds[r] == id)
            return r;
    return -1;
}

int KindOf(int id)
{
    for (int k = 0; k < 3; ++k)
        if (kKindIds[k] == id)
            return k;
    return -1;
}

int IndexIn(const int (&ids)[logic::kInputs], int id)
{
    for (int k = 0; k < logic::kInputs; ++k)
        if (ids[k] == id)
            return k;
    return -1;
}

} // namespace

CHmrLogicFunctios::CHmrLogicFunctios(CHmrPropSheet& sheet) : CHmrPage(sheet, page::LogicFunctions) {}

bool* CHmrLogicFunctios::JustApplied() const
{
    return &s_justApplied;
}

void CHmrLogicFunctios::ReadImages()
{
    logic::ReadLogicConfiguration(Images(), m_functions);
}

// The controls are created and named by id first, since the exchange and the handlers find them by
// id. The first function is then shown in the same order as in OnSelectFunction, and the modified
// mark is cleared last, so that the page opens unmodified whatever the filling set off.
bool CHmrLogicFunctios::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Logic Function :"), page), 0, 0);
    auto* function = Named(
        new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::KeepSelection, page), IDC_FUNCTION);
    function->setMinimumContentsLength(18);
    top->addWidget(function, 0, 1);
    top->addWidget(Named(new QLabel(page), IDC_FUNCTION_NUMBER), 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Function Name :"), page), 1, 0);
    auto* name = Named(new QLineEdit(page), IDC_NAME);
    ApplyNameRule(name);
    top->addWidget(name, 1, 1);
    top->addWidget(Named(new QPushButton(QStringLiteral("Change Name"), page), IDC_CHANGE_NAME), 1, 2);
    // Both callbacks read m_selected when they are called, so they apply to the function on show
    // at that moment, not to the one shown when the page was built.
    TakeNameOnOK(
        name, [this] { return Context().m_points.m_strLogicName[std::size_t(m_selected)]; },
        [this] { return OnChangeName(); });
    top->setColumnStretch(3, 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* kind = new QGroupBox(QStringLiteral("Logic Function"), page);
    auto* kindRows = new QVBoxLayout(kind);
    auto* kinds = new QButtonGroup(page);
    const char* const kindTexts[] = {"Unconfigured", "Analog", "Digital"};
    for (int k = 0; k < 3; ++k) {
        auto* radio = Named(new QRadioButton(QLatin1String(kindTexts[k]), kind), kKindIds[k]);
        kinds->addButton(radio, k);
        kindRows->addWidget(radio);
    }
    kindRows->addStretch(1);
    middle->addWidget(kind);
    auto* operation = new QGroupBox(QStringLiteral("Logic Operation"), page);
    auto* opGrid = new QGridLayout(operation);
    auto* operations = new QButtonGroup(page);
    const char* const opTexts[] = {"Unconfigured", "Minimum", "Maximum", "Average", "NOT", "NAND", "NOR", "XNOR"};
    for (int r = 0; r < logic::kOperationRadios; ++r) {
        auto* radio = Named(new QRadioButton(QLatin1String(opTexts[r]), operation), kOperationIds[r]);
        // The width is fixed while the longer analog captions are in place, so the radios do not
        // shrink when ConfigureOperationRadios changes them to AND, OR and XOR.
        radio->setMinimumWidth(radio->sizeHint().width());
        operations->addButton(radio, r);
        // Fills two columns of four: radio 3 (Average) lands in row 3, column 0, and radio 5
        // (NAND) in row 1, column 1.
        opGrid->addWidget(radio, r % 4, r / 4);
    }
    middle->addWidget(operation);
    auto* units = new QGroupBox(QStringLiteral("Engineering Unit"), page);
    auto* unitRows = new QGridLayout(units);
    unitRows->addWidget(new QLabel(QStringLiteral("Measures :"), units), 0, 0);
    auto* measures = Named(new QComboBox(units), IDC_MEASURES);
    measures->addItems(ai::Measures());
    unitRows->addWidget(measures, 0, 1);
    unitRows->addWidget(new QLabel(QStringLiteral("Units :"), units), 1, 0);
    auto* unitText = Named(new QLineEdit(units), IDC_UNITS);
    unitText->setReadOnly(true);
    unitRows->addWidget(unitText, 1, 1);
    unitRows->addWidget(Named(new QPushButton(QStringLiteral("Advanced..."), units), IDC_ADVANCED), 2, 1, Qt::AlignRight);
    unitRows->setRowStretch(3, 1);
    middle->addWidget(units, 1);
    layout->addLayout(middle);

    auto* inputs = new QGroupBox(QStringLiteral("Inputs"), page);
    auto* grid = new QGridLayout(inputs);
    for (int k = 0; k < logic::kInputs; ++k) {
        grid->addWidget(new QLabel(QStringLiteral("Input %1 :").arg(k + 1), inputs), k, 0);
        m_inputs[std::size_t(k)] = Named(new CHmrLocalPointCombo(inputs), kInputCombos[k]);
        m_inputs[std::size_t(k)]->setMinimumContentsLength(18);
        grid->addWidget(m_inputs[std::size_t(k)], k, 1);
        // Shares the grid cell with the input's combo. One of the two is visible at a time,
        // depending on the Remote check box.
        auto* text = Named(new QLineEdit(inputs), kRemoteTexts[k]);
        text->setReadOnly(true);
        text->hide();
        grid->addWidget(text, k, 1);
        grid->addWidget(Named(new QCheckBox(QStringLiteral("Remote"), inputs), kRemoteChecks[k]), k, 2);
        grid->addWidget(Named(new QPushButton(QStringLiteral("Remote"), inputs), kRemoteButtons[k]), k, 3);
    }
    grid->setColumnStretch(4, 1);
    layout->addWidget(inputs);
    layout->addStretch(1);

    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // lists and showing a function do not run these handlers.
    connect(function, &QComboBox::activated, this, [this] { OnSelectFunction(); });
    connect(measures, &QComboBox::activated, this, [this] { OnMeasureChanged(); });

    const bool result = CHmrPage::OnInitDialog();
    for (const QString& n : Context().m_points.m_strLogicName)
        function->addItem(n);
    function->setCurrentIndex(0);
    ShowFunction(0);
    UpdateData(false);
    // Must follow UpdateData(false), because it reads the checked radios and not the members.
    UpdateNotInputs();
    SetModified(false);
    return result;
}

// The selected points of the input combos are not exchanged here: StoreCurrentFunction reads them
// from the combos, and ConfigureOperationRadios sets them from the model.
void CHmrLogicFunctios::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Text(IDC_NAME, m_name, 18);
    dx.ComboText(IDC_FUNCTION, m_functionText);
    dx.Radio({IDC_OP_UNCONFIGURED, IDC_OP_1, IDC_OP_2, IDC_OP_3, IDC_OP_NOT, IDC_OP_NAND, IDC_OP_NOR, IDC_OP_XNOR},
             m_operation);
    dx.Radio({IDC_KIND_UNCONFIGURED, IDC_KIND_ANALOG, IDC_KIND_DIGITAL}, m_kind);
    for (int k = 0; k < logic::kInputs; ++k) {
        dx.Check(kRemoteChecks[k], m_remote[std::size_t(k)]);
        dx.Text(kRemoteTexts[k], m_remoteText[std::size_t(k)]);
    }
    dx.Text(IDC_UNITS, m_units);
}

// Selects the measure that the stored native unit belongs to and puts the unit's text for the
// current unit system into m_units. The edit itself is not touched; the caller's UpdateData(false)
// fills it. An index beyond the unit table is shown with empty texts.
void CHmrLogicFunctios::ShowUnits(int i)
{
    const PointUnitTexts texts = i < Context().m_units.m_LogicUnits.GetSize() ? Context().m_units.m_LogicUnits.ElementAt(i)
                                                                              : PointUnitTexts{};
    const QString measure = ai::MeasureOfUnit(texts.native);
    auto* measures = Control<QComboBox>(IDC_MEASURES);
    // findText gives -1 for a measure that is not in the list; max turns that into the first
    // entry.
    measures->setCurrentIndex(std::max(0, measures->findText(measure, Qt::MatchExactly)));
    const bool metric = Context().Metric();
    const QString unit = metric ? texts.metric : texts.british;
    m_units = unit;
    // The mark belongs to the displayed text. The table holds the bare unit name, so
    // OnAdvancedUnits strips the mark before it compares or stores.
    if (unit != kNotAssigned && ai::IsDefaultUnit(unit, measure, metric))
        m_units = ai::kDefaultMark + unit;
}

// Replaces the selected function's texts together, with the measure derived from the native unit,
// so that the entry stays consistent. Does nothing when the table has no entry for the function.
void CHmrLogicFunctios::SetUnitTexts(const QString& british, const QString& metric, const QString& native)
{
    CPointUnitArray& table = Context().m_units.m_LogicUnits;
    if (m_selected >= table.GetSize())
        return;
    PointUnitTexts& texts = table.ElementAt(m_selected);
    texts.british = british;
    texts.metric = metric;
    texts.native = native;
    texts.measure = ai::MeasureOfUnit(native);
}

// Makes function i the selected one and loads the members from the model and the context. The
// caller must already have stored the previous function, and must follow with UpdateData(false)
// and then UpdateNotInputs, since the name, kind, operation and unit reach their controls only
// through the exchange.
void CHmrLogicFunctios::ShowFunction(int i)
{
    m_selected = i;
    logic::LogicFunction& f = m_functions[std::size_t(i)];
    m_name = m_functionText = Context().m_points.m_strLogicName[std::size_t(i)];
    m_kind = f.kind;
    ShowUnits(i);
    // Read back from the combo, so ShowUnits has to have selected the measure first.
    const QString measure = Control<QComboBox>(IDC_MEASURES)->currentText();
    switch (f.kind) {
    case logic::Unconfigured:
        m_operation = logic::OperationRadio(f.kind, f.operation);
        Enable(IDC_MEASURES, false);
        // Overrides what ShowUnits found: a function that is not analog shows no unit, and this
        // text also keeps the Advanced button disabled below.
        m_units = kNotAssigned;
        break;
    case logic::Analog:
        m_operation = logic::OperationRadio(f.kind, f.operation);
        Enable(IDC_MEASURES, true);
        break;
    case logic::Digital:
        m_operation = logic::OperationRadio(f.kind, f.operation);
        Enable(IDC_MEASURES, false);
        m_units = kNotAssigned;
        break;
    default:
        break;
    }
    // With a single unit for the measure there is nothing to choose from. A measure with three
    // units enables the button, provided that a unit is assigned.
    Enable(IDC_ADVANCED, ai::UnitCount(measure) != 1 && m_units != kNotAssigned);
    Control<QLabel>(IDC_FUNCTION_NUMBER)->setText(QStringLiteral("Function %1 of 8").arg(i + 1));
    EnableOperationControls();
    ConfigureOperationRadios(m_kind, i);
    ShowRemoteInputs(i);
}

// Works from m_kind, which must be set before the call. It enables the five inputs alike for a
// configured function, so the limits of NOT have to be applied afterwards by UpdateNotInputs. The
// remote buttons are left alone, as they follow their check boxes.
void CHmrLogicFunctios::EnableOperationControls()
{
    const bool e = m_kind != logic::Unconfigured;
    for (int id : {IDC_OP_UNCONFIGURED, IDC_OP_1, IDC_OP_2, IDC_OP_3})
        Enable(id, e);
    for (int k = 0; k < logic::kInputs; ++k) {
        Enable(kInputCombos[k], e);
        Enable(kRemoteChecks[k], e);
    }
    for (int id : {IDC_OP_NOT, IDC_OP_NAND, IDC_OP_NOR, IDC_OP_XNOR})
        Enable(id, e && m_kind == logic::Digital);
}

// Fits the captions, the visible radios and the lists of selectable points to the kind. For a
// digital function radios 1 to 3 read AND, OR, XOR and radios 4 to 7 appear. For an unconfigured
// one the captions stay as they were, which does no harm to the choice because
// EnableOperationControls disables the radios.
void CHmrLogicFunctios::ConfigureOperationRadios(int kind, int i)
{
    int listKind = list::AnalogInputs;
    const bool analog = kind == logic::Analog;
    if (kind == logic::Analog || kind == logic::Digital) {
        const char* const texts[] = {analog ? "Minimum" : "AND", analog ? "Maximum" : "OR", analog ? "Average" : "XOR"};
        for (int r = 1; r <= 3; ++r)
            Control<QRadioButton>(kOperationIds[r])->setText(QLatin1String(texts[r - 1]));
        for (int id : {IDC_OP_NOT, IDC_OP_NAND, IDC_OP_NOR, IDC_OP_XNOR})
            Control<QWidget>(id)->setVisible(!analog);
        listKind = analog ? list::AnalogSourcesWithBoth : list::OnOffSources;
    }
    const logic::LogicFunction& f = m_functions[std::size_t(i)];
    // Refills the combos with the point codes in the model, so a selection not yet stored there by
    // StoreCurrentFunction is lost.
    for (int k = 0; k < logic::kInputs; ++k)
        m_inputs[std::size_t(k)]->Initialize(std::uint8_t(listKind), f.inputs[std::size_t(k)].code, std::uint8_t(i),
                                             LocalPointOwner::LogicFunction, -1);
}

void CHmrLogicFunctios::ShowRemoteInputs(int i)
{
    logic::LogicFunction& f = m_functions[std::size_t(i)];
    m_remote.fill(0);
    for (QString& text : m_remoteText)
        text.clear();
    // Loading has to come before the loop below, which reads the slots it fills. It is skipped
    // once the function counts as visited, so that remote inputs edited on the page are not
    // replaced.
    if (!f.visited)
        logic::LoadRemoteInputs(m_functions, i);
    for (int k = 0; k < logic::kInputs; ++k) {
        const RemoteSlot& slot = f.inputs[std::size_t(k)];
        const bool remote = slot.remote != 0;
        m_remote[std::size_t(k)] = remote ? 1 : 0;
        m_remoteText[std::size_t(k)] = remote ? slot.text : QString();
        m_inputs[std::size_t(k)]->setVisible(!remote);
        Control<QLineEdit>(kRemoteTexts[k])->setVisible(remote);
        Enable(kRemoteButtons[k], remote);
    }
}

// Copies the function on show into the model. Kind, operation and remote inputs come from the
// members, the points directly from the combos, so the members must be current. A negative index,
// meaning that no radio is chosen, is stored as 0.
void CHmrLogicFunctios::StoreCurrentFunction()
{
    logic::LogicFunction& f = m_functions[std::size_t(m_selected)];
    f.kind = short(m_kind < 0 ? 0 : m_kind);
    // Needs the kind stored just above, because the same radio stands for different operations:
    // radio 1 is Minimum for an analog function and AND for a digital one.
    f.operation = short(logic::OperationCode(f.kind, m_operation < 0 ? 0 : m_operation));
    Context().m_points.m_strLogicKind[std::size_t(m_selected)] = logic::KindText(f.kind);
    for (int k = 0; k < logic::kInputs; ++k) {
        RemoteSlot& slot = f.inputs[std::size_t(k)];
        // The local point is stored for a remote input too; slot.remote tells which of the two
        // applies.
        slot.code = std::uint16_t(m_inputs[std::size_t(k)]->GetSelectedPoint());
        slot.remote = std::uint8_t(m_remote[std::size_t(k)]);
        slot.text = m_remoteText[std::size_t(k)];
    }
}

// Empties the inputs in the model, the members and the controls together. If one of them kept its
// old value, the next store or exchange would bring it back. The combos are left with a general
// analog list, which OnKind replaces through ConfigureOperationRadios when the new kind is a
// configured one.
void CHmrLogicFunctios::ClearFunctionInputs(int i)
{
    logic::LogicFunction& f = m_functions[std::size_t(i)];
    for (int k = 0; k < logic::kInputs; ++k) {
        RemoteSlot& slot = f.inputs[std::size_t(k)];
        slot.code = 0;
        slot.text.clear();
        slot.remote = 0;
        m_inputs[std::size_t(k)]->SelectEntry(kUnconfiguredPoint);
        m_inputs[std::size_t(k)]->Initialize(list::AnalogSources, 0, 255, LocalPointOwner::None, -1);
        m_inputs[std::size_t(k)]->show();
        auto* text = Control<QLineEdit>(kRemoteTexts[k]);
        text->clear();
        text->hide();
        Control<QCheckBox>(kRemoteChecks[k])->setChecked(false);
        Enable(kRemoteButtons[k], false);
        m_remote[std::size_t(k)] = 0;
        m_remoteText[std::size_t(k)].clear();
    }
}

// Reads the kind and operation from the radios, so these must already show the current function.
// For NOT it empties and disables inputs 2 to 5 in controls, members and model; for another
// digital operation it just enables their combos and check boxes. Functions of other kinds are
// left as they are.
void CHmrLogicFunctios::UpdateNotInputs()
{
    if (!Control<QRadioButton>(IDC_KIND_DIGITAL)->isChecked())
        return;
    const bool isNot = Control<QRadioButton>(IDC_OP_NOT)->isChecked();
    logic::LogicFunction& f = m_functions[std::size_t(m_selected)];
    for (int k = 1; k < logic::kInputs; ++k) {
        Enable(kInputCombos[k], !isNot);
        Enable(kRemoteChecks[k], !isNot);
        if (!isNot)
            continue;
        // NOT takes input 1 only.
        Control<QCheckBox>(kRemoteChecks[k])->setChecked(false);
        Control<QLineEdit>(kRemoteTexts[k])->hide();
        Control<QLineEdit>(kRemoteTexts[k])->clear();
        m_inputs[std::size_t(k)]->show();
        Enable(kRemoteButtons[k], false);
        m_inputs[std::size_t(k)]->SelectEntry(kUnconfiguredPoint);
        f.inputs[std::size_t(k)].code = 0;
        f.inputs[std::size_t(k)].text.clear();
        f.inputs[std::size_t(k)].remote = 0;
        m_remote[std::size_t(k)] = 0;
        m_remoteText[std::size_t(k)].clear();
    }
}

// Counts from the controls, so the result is right even before the members have caught up with a
// change. A remote input counts when its text is not empty, a local one when a point is selected:
// input 1 with a point and input 2 ticked Remote without a text give 1.
int CHmrLogicFunctios::CountConfiguredInputs() const
{
    int count = 0;
    for (int k = 0; k < logic::kInputs; ++k) {
        const bool remote = Control<QCheckBox>(kRemoteChecks[k])->isChecked();
        if (remote ? !Control<QLineEdit>(kRemoteTexts[k])->text().isEmpty()
                   : m_inputs[std::size_t(k)]->GetSelectedPoint() != 0)
            ++count;
    }
    return count;
}

// Keeps operation and inputs consistent: no inputs means Unconfigured, and a configured kind with
// an input needs an operation. When the first point is chosen for an analog function with
// operation 0, the count becomes 1 and the operation becomes 2, Maximum (OR for a digital one). An
// operation already chosen is kept as long as an input remains.
void CHmrLogicFunctios::ApplyOperationRule(int sourceId)
{
    const int count = CountConfiguredInputs();
    int kind = -1;
    for (int k = 0; k < 3; ++k)
        if (Control<QRadioButton>(kKindIds[k])->isChecked())
            kind = k;
    int operation = m_operation;
    if (count >= 1 && kind >= 1 && operation < 1)
        operation = 2;
    else if (count == 0)
        operation = 0;
    if (operation == m_operation)
        return;
    m_operation = operation;
    // A click on an operation radio leaves the radios to its handler.
    if (OperationRadioOf(sourceId) < 0)
        Control<QRadioButton>(kOperationIds[operation])->setChecked(true);
}

// Accepts Unconfigured only without inputs, and an operation only with at least one. A refused
// click leaves m_operation unchanged and shows a message. With two inputs and Maximum set,
// clicking Unconfigured is refused and Maximum is checked again.
void CHmrLogicFunctios::OnOperation(int radio)
{
    const bool clicked = Control<QRadioButton>(kOperationIds[radio])->isChecked();
    if (radio == 0) {
        if (CountConfiguredInputs() < 1) {
            m_operation = 0;
        } else if (clicked) {
            platform::MessageBox(logic::kInvalidUnconfigure);
            Control<QWidget>(IDC_OP_1)->setFocus();
        }
    } else if (CountConfiguredInputs() >= 1) {
        m_operation = radio;
    } else if (clicked) {
        platform::MessageBox(logic::kInvalidOperation);
        if (radio == 1)
            Control<QWidget>(IDC_OP_UNCONFIGURED)->setFocus();
    }
    // Puts the radios back in line with m_operation, which undoes a refused click. UpdateNotInputs
    // reads the radios and so has to come after.
    if (m_operation >= 0)
        Control<QRadioButton>(kOperationIds[m_operation])->setChecked(true);
    UpdateNotInputs();
}

void CHmrLogicFunctios::OnKind(int kind)
{
    const int previous = m_kind;
    // A click on the kind already set must not clear the inputs.
    if (kind == previous)
        return;
    m_kind = kind;
    // The points on offer depend on the kind, so inputs chosen for the old kind are dropped before
    // the lists are refilled from the model.
    ClearFunctionInputs(m_selected);
    if (kind == logic::Unconfigured) {
        m_operation = 0;
        Control<QRadioButton>(IDC_OP_UNCONFIGURED)->setChecked(true);
    } else {
        ConfigureOperationRadios(kind, m_selected);
    }
    EnableOperationControls();
    Enable(IDC_MEASURES, kind == logic::Analog);
    // Stays off for an analog function too, until OnMeasureChanged finds a measure with more than
    // one unit.
    Enable(IDC_ADVANCED, false);
    if (kind != logic::Analog) {
        m_units = kNotAssigned;
        Control<QComboBox>(IDC_MEASURES)->setCurrentIndex(0);
        Control<QLineEdit>(IDC_UNITS)->setText(kNotAssigned);
        SetUnitTexts(kNotAssigned, kNotAssigned, kNotAssigned);
    }
    UpdateNotInputs();
}

// Swaps the combo and the remote text without clearing either, so changing the check box back
// brings the earlier choice into view again.
void CHmrLogicFunctios::OnRemoteCheck(int k)
{
    const bool checked = Control<QCheckBox>(kRemoteChecks[k])->isChecked();
    m_remote[std::size_t(k)] = checked ? 1 : 0;
    m_inputs[std::size_t(k)]->setVisible(!checked);
    Control<QLineEdit>(kRemoteTexts[k])->setVisible(checked);
    Enable(kRemoteButtons[k], checked);
}

void CHmrLogicFunctios::OnRemoteInput(int k)
{
    const bool analog = Control<QRadioButton>(IDC_KIND_ANALOG)->isChecked();
    auto* text = Control<QLineEdit>(kRemoteTexts[k]);
    // The keyword follows the function's kind, so the dialog is asked for points of the matching
    // sort. Cancelling leaves the input as it was.
    CHmrRemotePointDlg dialog(Window(), QLatin1String(analog ? keyword::LogicAnalog : keyword::LogicDigital),
                              text->text());
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_remoteText[std::size_t(k)] = dialog.m_strSelection;
    text->setText(dialog.m_strSelection);
    SetModified(true);
}

void CHmrLogicFunctios::OnMeasureChanged()
{
    const QString measure = Control<QComboBox>(IDC_MEASURES)->currentText();
    if (measure == kNotAssigned) {
        Enable(IDC_ADVANCED, false);
        m_units = kNotAssigned;
        SetUnitTexts(kNotAssigned, kNotAssigned, kNotAssigned);
    } else {
        Enable(IDC_ADVANCED, ai::UnitCount(measure) != 1);
        // The default names of both unit systems are stored, whichever is on display, so that the
        // entry is complete for either.
        const QString british = ai::DefaultUnitName(measure, false);
        const QString metric = ai::DefaultUnitName(measure, true);
        m_units = ai::kDefaultMark + (Context().Metric() ? metric : british);
        SetUnitTexts(british, metric, ai::DefaultNativeUnit(measure));
    }
    Control<QLineEdit>(IDC_UNITS)->setText(m_units);
}

void CHmrLogicFunctios::OnAdvancedUnits()
{
    // Compared without the default mark, so that accepting the same unit again writes nothing.
    const QString previous = ai::WithoutDefaultMark(m_units);
    CHmrUnitsDlg dialog(HmrUnitsForm(), Context().m_nUnitsIndex, Window());
    dialog.m_strMeasure = Control<QComboBox>(IDC_MEASURES)->currentText();
    dialog.m_strUnit = m_units;
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_units = dialog.m_strUnit;
    Control<QLineEdit>(IDC_UNITS)->setText(m_units);
    const QString chosen = ai::WithoutDefaultMark(m_units);
    if (chosen == previous || m_selected >= Context().m_units.m_LogicUnits.GetSize())
        return;
    // The choice replaces the text of the current unit system alone; the other system's text, the
    // native unit and the measure stay.
    PointUnitTexts& texts = Context().m_units.m_LogicUnits.ElementAt(m_selected);
    (Context().Metric() ? texts.metric : texts.british) = chosen;
}

void CHmrLogicFunctios::OnSelectFunction()
{
    const int next = Control<QComboBox>(IDC_FUNCTION)->currentIndex();
    if (next < 0 || next == m_selected)
        return;
    // While set, OnCommand neither applies the operation rule nor runs click handlers, which would
    // otherwise act on a mix of the old and the new function.
    m_switching = true;
    // The old function must be read and stored before ShowFunction changes m_selected; the other
    // way round, its values would end up in the new function.
    UpdateData(true);
    StoreCurrentFunction();
    ShowFunction(next);
    UpdateData(false);
    UpdateNotInputs();
    m_switching = false;
}

// Writes an accepted name into the context at once. An empty name, or one that differs only in
// case, counts as no change: with "Fan" stored, typing "FAN" puts "Fan" back and returns true. A
// name already in use is refused with a message and the old one is restored.
bool CHmrLogicFunctios::OnChangeName()
{
    CHmrContext& context = Context();
    QString& current = context.m_points.m_strLogicName[std::size_t(m_selected)];
    auto* edit = Control<QLineEdit>(IDC_NAME);
    const QString name = edit->text().trimmed();
    if (name.isEmpty() || name.compare(current, Qt::CaseInsensitive) == 0) {
        edit->setText(current);
        return true;
    }
    if (IsObjectNameInUse(context, name)) {
        platform::MessageBox(LoadString(IDS_DUPLICATE_NAME));
        edit->setText(current);
        return false;
    }
    current = name;
    // Both members are updated as well, or the next UpdateData(false) would show the old name
    // again.
    m_name = m_functionText = name;
    Control<QComboBox>(IDC_FUNCTION)->setItemText(m_selected, name);
    edit->setText(name);
    return true;
}

bool CHmrLogicFunctios::OnCommand(int id, int code)
{
    const bool change = code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE || code == pluginkit::EN_CHANGE;
    // Choosing another function is no edit of the current one, and a click on a remote button has
    // not changed an input yet, so neither applies the rule. The combos do not exist until
    // OnInitDialog has created them, hence the pointer test.
    if (!m_switching && id != IDC_FUNCTION && change && IndexIn(kRemoteButtons, id) < 0 && m_inputs[0])
        ApplyOperationRule(id);
    // The result is the base class's answer, whether or not one of the handlers below runs.
    const bool handled = CHmrPage::OnCommand(id, code);
    if (code != pluginkit::BN_CLICKED || m_switching)
        return handled;
    if (const int radio = OperationRadioOf(id); radio >= 0)
        OnOperation(radio);
    else if (const int kind = KindOf(id); kind >= 0)
        OnKind(kind);
    else if (const int k = IndexIn(kRemoteChecks, id); k >= 0)
        OnRemoteCheck(k);
    else if (const int b = IndexIn(kRemoteButtons, id); b >= 0)
        OnRemoteInput(b);
    else if (id == IDC_CHANGE_NAME)
        OnChangeName();
    else if (id == IDC_ADVANCED)
        OnAdvancedUnits();
    return handled;
}

// Refills the point lists on each entry, with the selections taken from the model; LeavePage has
// stored them there. A page whose controls were not created has nothing to refill.
void CHmrLogicFunctios::EnterPage()
{
    if (!m_inputs[0])
        return;
    ConfigureOperationRadios(m_kind, m_selected);
}

void CHmrLogicFunctios::LeavePage()
{
    if (!m_inputs[0])
        return;
    // Comes first, so that the loop sees the current kind of the function on show.
    StoreCurrentFunction();
    CEngineeringUnit units;
    for (int i = 0; i < logic::kFunctions; ++i) {
        const logic::LogicFunction& f = m_functions[std::size_t(i)];
        if (const QString text = logic::KindText(f.kind); !text.isEmpty())
            Context().m_points.m_strLogicKind[std::size_t(i)] = text;
        // Stands for a digital function or one beyond the unit table; otherwise the index is
        // looked up from the native unit. LogicFunctionEntry takes the function's number counted
        // from 1, hence i + 1.
        int unit = kDigitalUnitIndex;
        if (f.kind != logic::Digital && i < Context().m_units.m_LogicUnits.GetSize())
            unit = units.GetUnitIndex(Context().m_units.m_LogicUnits.ElementAt(i).native);
        Context().m_points.m_byAttrUnit[std::size_t(LogicFunctionEntry(i + 1))] = std::uint8_t(unit);
    }
}

// Writes the model as it stands, so the function on show must have been stored before. A page that
// was not built has no changes and reports success.
bool CHmrLogicFunctios::StorePage()
{
    if (!m_inputs[0])
        return true;
    // Done first: when the remote inputs cannot be stored, the page returns false and the images
    // and the unit record are left untouched.
    if (!StoreRemotePoints(logic::kRemoteInputsNotWritten, [&] { return logic::StoreRemoteInputs(m_functions); }))
        return false;
    logic::WriteLogicConfiguration(Images(), m_functions);
    logic::WriteUnitExtensionRecord(Context());
    return true;
}

} // namespace vn36a
