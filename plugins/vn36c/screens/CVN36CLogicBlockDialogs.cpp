/*
 * Runs the modal dialogs that edit a loop's logic blocks: two analog inputs compared, digital
 * inputs joined by AND or OR, and a digital input paired with two analog ones. A chosen point goes
 * into the block's record at once through MovePoint, and the boxes are then refilled from the
 * record, while delays, NOT flags, operator and dead band wait in their controls until OK. Both
 * ways of closing therefore work on a record that may already have changed: OK has the block's
 * output point declared used or unused and may be declined, and Cancel first hands the input
 * fields back to their boxes.
 */
#include "CVN36CLogicBlockDialogs.h"

#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CPointComboBox.h"
#include "CRangeNumericEdit.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "FlexLoops.h"
#include "LoopUnits.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "VN36CStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace vn36c {

namespace {

// Codes up to and including this value are stored as points; a larger one leaves the record as it
// is.
constexpr std::uint16_t kSpecialCodes = 10000;
// The unit that counts as no unit: BlockUnit then turns to the second input, and the dead band's
// unit label stays empty.
constexpr int kNoUnit = 95;
const QString kHelpKeyword = QStringLiteral("Configure Vireon 36C Logic Loops");

// A row of the block's grid: its label, the control and what follows it.
void AddRow(QGridLayout* grid, int row, const QString& label, QWidget* control, const QString& after = {})
{
    // The labels get the grid's widget as parent, so the grid must already be installed on the
    // dialog body when rows are added; the constructors see to that by creating it with Body().
    QWidget* parent = grid->parentWidget();
    auto* name = new QLabel(label, parent);
    name->setBuddy(control); // names the field in its messages
    grid->addWidget(name, row, 0);
    grid->addWidget(control, row, 1);
    // Column 2 is filled only when there is a trailing text, which leaves it free for the dead
    // band's unit label and the NOT check boxes.
    if (!after.isEmpty())
        grid->addWidget(new QLabel(after, parent), row, 2);
}

// Rebuilds a box's list and selects the stored point again. The field's own point is added
// separately unless zero or in a fixed category, so that the selection has an entry to find.
void Refill(CPointComboBox* box, int loop, std::uint16_t* field)
{
    box->Refill(loop, field);
    if (*field != 0 && !box->Table().IsFixedCategoryIndex(*field))
        box->AddPoint(*field);
    box->SelectPoint(*field);
}

} // namespace

// Compares the types of the units, not the units themselves: two different units of one type pass
// without a question. Only differing types bring up the message, and then the answer is true on
// Yes alone.
bool AcceptUnitMismatch(CVN36CContext& /*context*/, int unit1, int unit2)
{
    CEngineeringUnit units;
    if (units.GetUnitType(static_cast<unsigned char>(unit1)) == units.GetUnitType(static_cast<unsigned char>(unit2)))
        return true;
    return platform::MessageBox(QStringLiteral("Mismatch in Analog Engineering Units . Do you wish to continue?"),
                                platform::MB_YESNO | platform::MB_ICONQUESTION,
                                QStringLiteral("AI Engineering Units Mismatch")) == platform::IDYES;
}

// --- What the four dialogs share ---

CLogicBlockDialog::CLogicBlockDialog(int dialogId, CVN36CContext& context, const QString& title, int helpId,
                                     QWidget* parent)
    : CVN36CEditDialog(dialogId, parent, helpId, kHelpKeyword, EscapeInEdit::Cancels), m_context(context)
{
    setWindowTitle(title);
}

// Builds a box for whole seconds from 0 to kMaxLogicDelay. The stored value comes as a function,
// not a number, because the box is built in the constructor and the record has to be read at the
// time the text is needed.
pluginkit::CRangeNumericEdit* CLogicBlockDialog::AddDelay(int id, std::function<std::uint16_t()> stored)
{
    auto* edit = pluginkit::Named(new pluginkit::CRangeNumericEdit(0, 0, float(kMaxLogicDelay), Body()), id);
    edit->setMaxLength(7);
    // Room for seven digits, the most that can be typed, plus two wide letters as margin for the
    // frame.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000WW")));
    KeepStored(edit, [stored = std::move(stored)] { return QString::number(stored()); });
    return edit;
}

// Fills two grid rows, the given one and the next. The boxes' callbacks go through m_storedDelays,
// so that function must stay set for as long as the boxes live.
void CLogicBlockDialog::AddDelays(QGridLayout* grid, int row, int onId, int offId, std::function<Delays()> stored)
{
    m_storedDelays = std::move(stored);
    m_onDelay = AddDelay(onId, [this] { return m_storedDelays().on; });
    m_offDelay = AddDelay(offId, [this] { return m_storedDelays().off; });
    AddRow(grid, row, QStringLiteral("On Delay Time:"), m_onDelay, QStringLiteral("Sec"));
    AddRow(grid, row + 1, QStringLiteral("Off Delay Time:"), m_offDelay, QStringLiteral("Sec"));
}

void CLogicBlockDialog::StoreDelays()
{
    // The members of Delays refer to the record's own fields, so assigning through this const
    // object changes the record. If they became plain values, the delays typed by the user would
    // no longer reach it.
    const Delays stored = m_storedDelays();
    stored.on = std::uint16_t(pluginkit::GetEditInt(m_onDelay));
    stored.off = std::uint16_t(pluginkit::GetEditInt(m_offDelay));
}

// The box is sized for 28 characters instead of its longest entry, so a long point name can't
// widen the dialog; the tip shows texts that don't fit.
CPointComboBox* CLogicBlockDialog::AddInput(int id)
{
    auto* box = pluginkit::Named(new CPointComboBox(m_context, Body()), id);
    box->setMinimumContentsLength(28);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TipWhenWide(box);
    return box;
}

void CLogicBlockDialog::TipWhenWide(QComboBox* list)
{
    pluginkit::ShowWideTextTips(list);
}

// Changes an input and its entry in the point index together. The old reference is removed while
// the field still holds the old point, and the new one is added once it holds the new point;
// assigning the field first would make the removal run against the wrong point.
void CLogicBlockDialog::MovePoint(std::uint16_t& field, short tableId, short role, std::uint16_t index)
{
    CIndexData points(m_context, tableId);
    points.RemoveReference(&field);
    field = index;
    points.AddReference(&field, short(m_loop), role);
}

// --- ACDO ---

CVN36CACDODlg::CVN36CACDODlg(CVN36CContext& context, QWidget* parent)
    : CLogicBlockDialog(135, context, QStringLiteral("Configuration of Analog Compare Digital Output(ACDO)"), IDC_HELP,
                        parent)
{
    auto* grid = new QGridLayout(Body());
    m_name = pluginkit::Named(new QLabel(Body()), IDC_BLOCK_NAME);
    grid->addWidget(m_name, 0, 0, 1, 3);
    m_inputs[0] = AddInput(IDC_INPUT1);
    m_inputs[1] = AddInput(IDC_INPUT2);
    m_compare = pluginkit::Named(new QComboBox(Body()), IDC_COMPARE);
    m_compare->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    TipWhenWide(m_compare);
    m_deadBand = pluginkit::Named(new pluginkit::CRangeNumericEdit(2, 0, 1e9f, Body()), IDC_DEADBAND);
    // The limit counts characters, so the decimal point takes one of the seven: 1234.56 just fits.
    m_deadBand->setMaxLength(7);
    m_unit = pluginkit::Named(new QLabel(Body()), IDC_DEADBAND_UNIT);
    AddRow(grid, 1, QStringLiteral("Analog Input_1:"), m_inputs[0]);
    AddRow(grid, 2, QStringLiteral("Analog Input_2:"), m_inputs[1]);
    AddRow(grid, 3, QStringLiteral("Analog Compare:"), m_compare);
    AddRow(grid, 4, QStringLiteral("Compare Deadband:"), m_deadBand);
    grid->addWidget(m_unit, 4, 2);
    AddDelays(grid, 5, IDC_ON_DELAY, IDC_OFF_DELAY, [this] { return Delays{m_record->onDelay, m_record->offDelay}; });
    // Unlike the other blocks' delay boxes, the ACDO's let one decimal be typed.
    for (pluginkit::CRangeNumericEdit* delay : DelayBoxes())
        delay->SetPrecision(1);
    for (CPointComboBox* box : m_inputs)
        connect(box, &CPointComboBox::PointChosen, this, &CVN36CACDODlg::OnPointChosen);
}

// The first input's unit decides, and the second counts only when the first has none. With 95 and
// 7 the result is 7, with 12 and 7 it is 12, and with two inputs without a unit it stays 95.
int CVN36CACDODlg::BlockUnit() const
{
    const int first = LoopSensorUnit(Context(), m_record->inputs[0]);
    return first == kNoUnit ? LoopSensorUnit(Context(), m_record->inputs[1]) : first;
}

bool CVN36CACDODlg::OnInitDialog()
{
    const int unit = BlockUnit();
    m_shownDeadBand = LoopShown(m_record->deadBand, unit, true);
    m_deadBand->SetPrecision(short(LoopUnitPrecision(LoopSensorUnit(Context(), m_record->inputs[0]))));
    const int precision = LoopUnitPrecision(LoopSensorUnit(Context(), m_record->inputs[0]));
    // Without decimals the value is cut toward zero, not rounded: 12.7 appears as 12. That is why
    // OnOK must not read back a box the user left alone, or the stored 12.7 would turn into 12.
    m_deadBand->setText(precision <= 0 ? QString::number(static_cast<long long>(std::trunc(m_shownDeadBand)))
                                       : m_deadBand->FormatValue(m_shownDeadBand));
    ShowStored();
    for (int j = 0; j < 2; ++j)
        m_inputs[std::size_t(j)]->Init(table::AnalogPoints, &m_record->inputs[std::size_t(j)], owner::LogicLoop);
    // Has to come before the operator is selected, since this call creates the list's entries.
    Refill();
    // A stored operator beyond the last known one is shown as the first entry, and OK then stores
    // that entry.
    m_compare->setCurrentIndex(m_record->op <= acdoop::Equal ? m_record->op : 0);
    m_name->setText(QStringLiteral("ACDO%1").arg(m_block));
    ShowUnit();
    return CLogicBlockDialog::OnInitDialog();
}

void CVN36CACDODlg::Refill()
{
    for (int j = 0; j < 2; ++j)
        vn36c::Refill(m_inputs[std::size_t(j)], LoopIndex(), &m_record->inputs[std::size_t(j)]);
    // Comes after both boxes are refilled, because the entries are built from the texts the boxes
    // show.
    RebuildCompare();
}

// With both inputs set, each entry spells out the comparison, such as "Room > Duct"; with one
// missing, only the bare sign is listed. The order of the signs is fixed because OnOK stores the
// list position as the operator.
void CVN36CACDODlg::RebuildCompare()
{
    // Read before clear(), which resets the position to -1. A chosen "<" at position 1 thus
    // survives a change of input, and the first fill, with nothing selected yet, ends on entry 0.
    const int position = m_compare->currentIndex();
    m_compare->clear();
    const bool both = m_record->inputs[0] != 0 && m_record->inputs[1] != 0;
    for (const char* op : {">", "<", "="})
        m_compare->addItem(both ? m_inputs[0]->currentText() + QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ') +
                                      m_inputs[1]->currentText()
                                : QLatin1String(op));
    m_compare->setCurrentIndex(position < 0 ? 0 : position);
}

void CVN36CACDODlg::ShowUnit()
{
    const int unit = BlockUnit();
    // The dead band is a difference between two readings, so the label names the unit for
    // differences, not that of the reading.
    m_unit->setText(unit == kNoUnit ? QString() : CEngineeringUnit().GetUnitName(LoopDeltaUnit(unit)));
}

void CVN36CACDODlg::OnPointChosen(int controlId, quint16 code)
{
    // For a code above the limit no point is moved, and the refill below puts the selection back
    // on the stored point.
    if (code <= kSpecialCodes) {
        const int j = controlId == IDC_INPUT1 ? 0 : 1;
        MovePoint(m_record->inputs[std::size_t(j)], table::AnalogPoints, role::AcdoInput(m_block - 1, j), code);
    }
    Refill();
    ShowUnit();
}

void CVN36CACDODlg::OnOK()
{
    if (!AcceptUnitMismatch(Context(), LoopSensorUnit(Context(), m_record->inputs[0]),
                            LoopSensorUnit(Context(), m_record->inputs[1])))
        return;
    CIndexData digital(Context(), table::DigitalPoints);
    // Whether the block is in use is taken from the record, which already holds the chosen inputs.
    // This comes before the other values are stored, so a decline leaves the dialog open with dead
    // band, delays and operator still unwritten.
    if (digital.SetConfigured(category::LogicBlockOutputs, OutputOffset(), m_record->InUse() ? 1 : 0, 1) ==
        status::Declined)
        return;
    // The dead band goes back to the native unit it was shown in. One the user left alone keeps its
    // stored value: the box shows it cut to the unit's decimals.
    if (m_deadBand->IsModified())
        m_record->deadBand = LoopNative(pluginkit::GetEditFloat(m_deadBand), BlockUnit(), true);
    StoreDelays();
    // An empty selection has position -1, which would become 255 in the unsigned byte; it is
    // stored as 0 instead.
    m_record->op = std::uint8_t(std::max(0, m_compare->currentIndex()));
    Context().UpdateSheetGeneralPollPoints(1);
    done(pluginkit::IDOK_BUTTON);
}

void CVN36CACDODlg::OnCancel()
{
    // The inputs were written to the record as they were picked, so closing alone would leave them
    // there. This must run before InUse() is read below, and with the same roles that
    // OnPointChosen uses.
    for (int j = 0; j < 2; ++j)
        m_inputs[std::size_t(j)]->CommitSelection(&m_record->inputs[std::size_t(j)], short(LoopIndex()),
                                                  role::AcdoInput(m_block - 1, j));
    CIndexData digital(Context(), table::DigitalPoints);
    const bool declined =
        digital.SetConfigured(category::LogicBlockOutputs, OutputOffset(), m_record->InUse() ? 1 : 0, 1) ==
        status::Declined;
    // A decline holds the dialog open only when the block is out of use; the boxes are then
    // redrawn from the record. A block still in use closes regardless.
    if (declined && !m_record->InUse()) {
        Refill();
        return;
    }
    Context().UpdateSheetGeneralPollPoints(0);
    done(pluginkit::IDCANCEL_BUTTON);
}

// --- AND ---

CVN36CANDDlg::CVN36CANDDlg(CVN36CContext& context, QWidget* parent)
    : CLogicBlockDialog(136, context, QStringLiteral("Configuration of AND"), IDC_HELP, parent)
{
    auto* grid = new QGridLayout(Body());
    auto* name = pluginkit::Named(new QLabel(Body()), IDC_BLOCK_NAME);
    grid->addWidget(name, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("NOT"), Body()), 0, 2);
    // Both id lists run in input order and hold three entries, so kAndInputs can't grow without
    // extending them and the id test in OnPointChosen.
    const int inputs[] = {IDC_INPUT1, IDC_INPUT2, IDC_INPUT3};
    const int nots[] = {IDC_NOT1, IDC_NOT2, IDC_NOT3};
    for (int j = 0; j < kAndInputs; ++j) {
        m_inputs[std::size_t(j)] = AddInput(inputs[j]);
        m_nots[std::size_t(j)] = pluginkit::Named(new QCheckBox(Body()), nots[j]);
        AddRow(grid, j + 1, QStringLiteral("Digital Input_%1:").arg(j + 1), m_inputs[std::size_t(j)]);
        grid->addWidget(m_nots[std::size_t(j)], j + 1, 2);
        connect(m_inputs[std::size_t(j)], &CPointComboBox::PointChosen, this, &CVN36CANDDlg::OnPointChosen);
    }
    // Inputs take rows 1 to 3, so the delays follow in rows 4 and 5.
    AddDelays(grid, 4, IDC_ON_DELAY, IDC_OFF_DELAY, [this] { return Delays{m_record->onDelay, m_record->offDelay}; });
}

bool CVN36CANDDlg::OnInitDialog()
{
    for (int j = 0; j < kAndInputs; ++j) {
        m_inputs[std::size_t(j)]->Init(table::DigitalPoints, &m_record->inputs[std::size_t(j)], owner::LogicLoop);
        m_inputs[std::size_t(j)]->SetBlockLevel(1);
        // Only a stored 1 counts as negated. OK writes back 1 or 0, so any other value becomes 0
        // there.
        m_nots[std::size_t(j)]->setChecked(m_record->negated[std::size_t(j)] == 1);
    }
    Refill();
    ShowStored();
    // The label isn't kept in a member but looked up by its id written as a decimal number. The
    // result is used without a test, so the constructor must have created it under that id.
    Body()->findChild<QLabel*>(QString::number(IDC_BLOCK_NAME))->setText(QStringLiteral("AND%1").arg(m_block));
    return CLogicBlockDialog::OnInitDialog();
}

void CVN36CANDDlg::Refill()
{
    for (int j = 0; j < kAndInputs; ++j)
        vn36c::Refill(m_inputs[std::size_t(j)], LoopIndex(), &m_record->inputs[std::size_t(j)]);
}

void CVN36CANDDlg::OnPointChosen(int controlId, quint16 code)
{
    if (code <= kSpecialCodes) {
        const int j = controlId == IDC_INPUT1 ? 0 : (controlId == IDC_INPUT2 ? 1 : 2);
        // Blocks are numbered from 1 for display but from 0 in the roles: the third input of AND2
        // has the role AndInput(1, 2).
        MovePoint(m_record->inputs[std::size_t(j)], table::DigitalPoints, role::AndInput(m_block - 1, j), code);
    }
    Refill();
}

void CVN36CANDDlg::OnOK()
{
    CIndexData digital(Context(), table::DigitalPoints);
    // Asked before the NOT flags and delays are copied, so a decline returns to the open dialog
    // without having stored them.
    if (digital.SetConfigured(category::LogicBlockOutputs, OutputOffset(), m_record->InUse() ? 1 : 0, 1) ==
        status::Declined)
        return;
    for (int j = 0; j < kAndInputs; ++j)
        m_record->negated[std::size_t(j)] = m_nots[std::size_t(j)]->isChecked() ? 1 : 0;
    StoreDelays();
    Context().UpdateSheetGeneralPollPoints(1);
    done(pluginkit::IDOK_BUTTON);
}

void CVN36CANDDlg::OnCancel()
{
    for (int j = 0; j < kAndInputs; ++j)
        m_inputs[std::size_t(j)]->CommitSelection(&m_record->inputs[std::size_t(j)], short(LoopIndex()),
                                                  role::AndInput(m_block - 1, j));
    // Follows the loop above because InUse() has to judge the inputs as that loop leaves them.
    CIndexData(Context(), table::DigitalPoints)
        .SetConfigured(category::LogicBlockOutputs, OutputOffset(), m_record->InUse() ? 1 : 0, 1);
    Context().UpdateSheetGeneralPollPoints(0);
    done(pluginkit::IDCANCEL_BUTTON);
}

// --- OR ---

COrBlockDlg::COrBlockDlg(CVN36CContext& context, QWidget* parent)
    : CLogicBlockDialog(137, context, QStringLiteral("Configuration of OR"), IDC_HELP, parent)
{
    auto* grid = new QGridLayout(Body());
    grid->addWidget(new QLabel(QStringLiteral("NOT"), Body()), 0, 2);
    // The position j ties together the box, its NOT check box, the record's slot and the role, so
    // kInputIds and kNotIds must keep the same order.
    for (int j = 0; j < kOrInputs; ++j) {
        m_inputs[std::size_t(j)] = AddInput(kInputIds[std::size_t(j)]);
        m_nots[std::size_t(j)] = pluginkit::Named(new QCheckBox(Body()), kNotIds[std::size_t(j)]);
        AddRow(grid, j + 1, QStringLiteral("Digital Input_%1:").arg(j + 1), m_inputs[std::size_t(j)]);
        grid->addWidget(m_nots[std::size_t(j)], j + 1, 2);
        connect(m_inputs[std::size_t(j)], &CPointComboBox::PointChosen, this, &COrBlockDlg::OnPointChosen);
    }
    // The delays sit at the fixed rows 7 and 8 while the inputs start at row 1, so more than six
    // inputs would run into them.
    AddDelays(grid, 7, IDC_ON_DELAY, IDC_OFF_DELAY, [this] { return Delays{m_record->onDelay, m_record->offDelay}; });
}

bool COrBlockDlg::OnInitDialog()
{
    ShowBlock();
    return CLogicBlockDialog::OnInitDialog();
}

// Used both on opening and after a declined OK: it binds the boxes to the record's fields again
// and shows what the record holds now.
void COrBlockDlg::ShowBlock()
{
    for (int j = 0; j < kOrInputs; ++j) {
        m_inputs[std::size_t(j)]->Init(table::DigitalPoints, &m_record->inputs[std::size_t(j)], owner::LogicLoop);
        m_inputs[std::size_t(j)]->SetBlockLevel(2);
        m_nots[std::size_t(j)]->setChecked(m_record->negated[std::size_t(j)] == 1);
    }
    Refill();
    ShowStored();
}

void COrBlockDlg::Refill()
{
    for (int j = 0; j < kOrInputs; ++j)
        vn36c::Refill(m_inputs[std::size_t(j)], LoopIndex(), &m_record->inputs[std::size_t(j)]);
}

void COrBlockDlg::OnPointChosen(int controlId, quint16 code)
{
    // The box's place in kInputIds gives both the slot and the role, so the OR roles must be
    // consecutive: the third box has j = 2 and the role OrInput1 + 2. The code test in the loop
    // condition skips the search for codes that aren't stored.
    for (int j = 0; j < kOrInputs && code <= kSpecialCodes; ++j)
        if (kInputIds[std::size_t(j)] == controlId)
            MovePoint(m_record->inputs[std::size_t(j)], table::DigitalPoints, short(role::OrInput1 + j), code);
    Refill();
}

void COrBlockDlg::PutInputsBack()
{
    for (int j = 0; j < kOrInputs; ++j)
        m_inputs[std::size_t(j)]->CommitSelection(&m_record->inputs[std::size_t(j)], short(LoopIndex()),
                                                  short(role::OrInput1 + j));
}

void COrBlockDlg::OnOK()
{
    for (int j = 0; j < kOrInputs; ++j)
        m_record->negated[std::size_t(j)] = m_nots[std::size_t(j)]->isChecked() ? 1 : 0;
    StoreDelays();
    CIndexData digital(Context(), table::DigitalPoints);
    // The output is addressed by the loop alone, without a block offset as for ACDO and AND.
    if (digital.SetConfigured(category::LogicDigitalOutputs, LoopIndex(), m_record->InUse() ? 1 : 0, 1) ==
        status::Declined) {
        PutInputsBack();
        Context().UpdateSheetGeneralPollPoints(0);
        // Needed because the dialog stays open: the inputs in the record have just been handled by
        // PutInputsBack, and the boxes must show the result.
        ShowBlock();
        return;
    }
    Context().UpdateSheetGeneralPollPoints(1);
    done(pluginkit::IDOK_BUTTON);
}

void COrBlockDlg::OnCancel()
{
    // Cancel deals with the inputs only, as the OR output's state is declared nowhere but in OnOK.
    PutInputsBack();
    Context().UpdateSheetGeneralPollPoints(0);
    done(pluginkit::IDCANCEL_BUTTON);
}

// --- DCAO ---

CVN36CDCAODlg::CVN36CDCAODlg(CVN36CContext& context, QWidget* parent)
    : CLogicBlockDialog(138, context, QStringLiteral("Configuration of Digital Compare Analog Output(DCAO)"), IDC_HELP,
                        parent)
{
    auto* grid = new QGridLayout(Body());
    m_digital = AddInput(IDC_DIGITAL_INPUT);
    m_analog[0] = AddInput(IDC_ANALOG_INPUT1);
    m_analog[1] = AddInput(IDC_ANALOG_INPUT2);
    AddRow(grid, 0, QStringLiteral("Digital Input:"), m_digital);
    AddRow(grid, 1, QStringLiteral("Analog Input_1:"), m_analog[0]);
    AddRow(grid, 2, QStringLiteral("Analog Input_2:"), m_analog[1]);
    AddDelays(grid, 3, IDC_ON_DELAY, IDC_OFF_DELAY, [this] { return Delays{m_record->onDelay, m_record->offDelay}; });
    for (CPointComboBox* box : {m_digital, m_analog[0], m_analog[1]})
        connect(box, &CPointComboBox::PointChosen, this, &CVN36CDCAODlg::OnPointChosen);
}

bool CVN36CDCAODlg::OnInitDialog()
{
    ShowBlock();
    return CLogicBlockDialog::OnInitDialog();
}

// Serves the opening and a declined OK alike. Each Init names the table its box draws on, digital
// for the first and analog for the other two, and has to precede the refill that lists the points.
void CVN36CDCAODlg::ShowBlock()
{
    m_digital->Init(table::DigitalPoints, &m_record->digitalInput, owner::LogicLoop);
    m_digital->SetBlockLevel(3);
    for (int j = 0; j < 2; ++j)
        m_analog[std::size_t(j)]->Init(table::AnalogPoints, &m_record->analogInputs[std::size_t(j)], owner::LogicLoop);
    Refill();
    ShowStored();
}

void CVN36CDCAODlg::Refill()
{
    vn36c::Refill(m_digital, LoopIndex(), &m_record->digitalInput);
    for (int j = 0; j < 2; ++j)
        vn36c::Refill(m_analog[std::size_t(j)], LoopIndex(), &m_record->analogInputs[std::size_t(j)]);
}

void CVN36CDCAODlg::OnPointChosen(int controlId, quint16 code)
{
    // Each box has its own table as well as its own role, so the control id is matched explicitly,
    // and an id that fits none moves nothing.
    if (code <= kSpecialCodes) {
        if (controlId == IDC_DIGITAL_INPUT)
            MovePoint(m_record->digitalInput, table::DigitalPoints, role::DcaoDigitalInput, code);
        else if (controlId == IDC_ANALOG_INPUT1)
            MovePoint(m_record->analogInputs[0], table::AnalogPoints, role::DcaoAnalogInput1, code);
        else if (controlId == IDC_ANALOG_INPUT2)
            MovePoint(m_record->analogInputs[1], table::AnalogPoints, short(role::DcaoAnalogInput1 + 1), code);
    }
    Refill();
}

// The field and role pairs must match those in OnPointChosen, since they name the same references.
// The second analog role is the first plus one.
void CVN36CDCAODlg::PutInputsBack()
{
    m_digital->CommitSelection(&m_record->digitalInput, short(LoopIndex()), role::DcaoDigitalInput);
    m_analog[0]->CommitSelection(&m_record->analogInputs[0], short(LoopIndex()), role::DcaoAnalogInput1);
    m_analog[1]->CommitSelection(&m_record->analogInputs[1], short(LoopIndex()), short(role::DcaoAnalogInput1 + 1));
}

void CVN36CDCAODlg::OnOK()
{
    if (!AcceptUnitMismatch(Context(), LoopSensorUnit(Context(), m_record->analogInputs[0]),
                            LoopSensorUnit(Context(), m_record->analogInputs[1])))
        return;
    // The loop's output takes the unit of the first analog input, even when the user accepted a
    // mismatch: with units 10 and 11 the output gets 10. It is set before the output point is
    // declared.
    Loop().outputUnit = LoopSensorUnit(Context(), m_record->analogInputs[0]);
    StoreDelays();
    CIndexData analog(Context(), table::AnalogPoints);
    if (analog.SetConfigured(category::LogicAnalogOutputs, LoopIndex(), m_record->InUse() ? 1 : 0, 1) ==
        status::Declined) {
        PutInputsBack();
        Context().UpdateSheetGeneralPollPoints(1);
        ShowBlock();
        return;
    }
    Context().UpdateSheetGeneralPollPoints(1);
    done(pluginkit::IDOK_BUTTON);
}

void CVN36CDCAODlg::OnCancel()
{
    PutInputsBack();
    Context().UpdateSheetGeneralPollPoints(0);
    // Derived again only after the inputs were handed back, so the output's unit matches the first
    // analog input that the record ends up with.
    Loop().outputUnit = LoopSensorUnit(Context(), m_record->analogInputs[0]);
    done(pluginkit::IDCANCEL_BUTTON);
}

} // namespace vn36c
