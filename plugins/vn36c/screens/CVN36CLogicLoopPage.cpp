/*
 * Shows one logic loop at a time as a picture of block buttons with pin markers, and lets the user
 * rename the loop, configure its blocks and choose its two final outputs. Reading, registering and
 * writing the data is passed on to m_part, while the window code works on the loop numbered
 * m_current. A click on a block runs its modal dialog on the loop's own record, and the Refresh
 * methods then redraw the picture from that record. Refreshing is not purely display: it also
 * brings the OR and DCAO outputs into line with whether their block is in use. A typed loop name
 * stays pending until a focus change, page change, apply or write commits it.
 */
#include "CVN36CLogicLoopPage.h"

#include "CCommandButton.h"
#include "CExactMatchComboBox.h"
#include "CFilledButton.h"
#include "CIndexData.h"
#include "CLogicLoopSummaryDlg.h"
#include "CPointComboBox.h"
#include "CVN36CLogicBlockDialogs.h"
#include "CRoleNameTable.h"
#include "CVN36CPropertySheet.h"
#include "CWaitCursor.h"
#include "ControlRegistry.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {

constexpr std::uint32_t kInUseColour = pluginkit::OleColour(255, 255, 255);
// Highest code from an output box that OnOutputChosen stores in the loop; a higher one leaves the
// loop's field alone and just has the boxes redrawn.
constexpr std::uint16_t kSpecialCodes = 10000;
const QString kUnconfigured = QStringLiteral("UNCONFIGURED");

// Where each block stands in the picture, in pixels of the elements group.
struct BlockPlace {
    int id;
    const char* caption;
    int x, y, w, h;
};
// BuildControls makes one button per row and derives the marker positions from the same rectangle.
// Input markers stand to the left of x, so a block needs at least kPinWidth pixels free there:
// ACDO1 at x 60 has its markers from 46 to 60.
constexpr BlockPlace kBlocks[] = {
    {CVN36CLogicLoopPage::IDC_ACDO1, "ACDO1", 60, 36, 84, 44},  {CVN36CLogicLoopPage::IDC_ACDO2, "ACDO2", 60, 126, 84, 44},
    {CVN36CLogicLoopPage::IDC_ACDO3, "ACDO3", 60, 216, 84, 44}, {CVN36CLogicLoopPage::IDC_AND1, "AND1", 240, 36, 84, 50},
    {CVN36CLogicLoopPage::IDC_AND2, "AND2", 240, 126, 84, 50},  {CVN36CLogicLoopPage::IDC_AND3, "AND3", 240, 216, 84, 50},
    {CVN36CLogicLoopPage::IDC_OR, "OR", 420, 36, 84, 130},      {CVN36CLogicLoopPage::IDC_DCAO, "DCAO", 420, 196, 84, 70},
};

// The pin markers of each block: its inputs top to bottom, then its output (0 for none).
struct BlockPins {
    int block;
    std::array<int, 6> inputs;
    // How many entries of inputs are used; the rest are zero and must not be looked up as markers.
    int count;
    int output;
};
// The order of the ids is the order of the inputs in the block's record, not numeric order: AND3
// runs downwards from 1056, and DCAO has its digital input first, then the two analog ones.
// Swapping ids here would put a point's tip on the wrong pin. OR and DCAO have no output marker
// because an output box stands there instead.
constexpr BlockPins kPins[] = {
    {CVN36CLogicLoopPage::IDC_ACDO1, {1036, 1037}, 2, 1038},
    {CVN36CLogicLoopPage::IDC_ACDO2, {1039, 1040}, 2, 1041},
    {CVN36CLogicLoopPage::IDC_ACDO3, {1042, 1043}, 2, 1044},
    {CVN36CLogicLoopPage::IDC_AND1, {1045, 1046, 1047}, 3, 1051},
    {CVN36CLogicLoopPage::IDC_AND2, {1048, 1049, 1050}, 3, 1052},
    {CVN36CLogicLoopPage::IDC_AND3, {1056, 1055, 1054}, 3, 1053},
    {CVN36CLogicLoopPage::IDC_OR, {1057, 1058, 1059, 1060, 1061, 1062}, 6, 0},
    {CVN36CLogicLoopPage::IDC_DCAO, {1067, 1065, 1066}, 3, 0},
};
// The position in this array, and in kAndButtons, is the block's index in the loop's acdo or gates
// array. Loops up to kLogicBlocks index both, so their lengths must agree with it.
constexpr int kAcdoButtons[] = {CVN36CLogicLoopPage::IDC_ACDO1, CVN36CLogicLoopPage::IDC_ACDO2,
                                CVN36CLogicLoopPage::IDC_ACDO3};
constexpr int kAndButtons[] = {CVN36CLogicLoopPage::IDC_AND1, CVN36CLogicLoopPage::IDC_AND2,
                               CVN36CLogicLoopPage::IDC_AND3};
constexpr int kPinWidth = 14;
constexpr int kPinHeight = 5;

// An id without a row gets the first row rather than an error, so callers should pass ids taken
// from the block tables.
const BlockPins& PinsOf(int block)
{
    for (const BlockPins& pins : kPins)
        if (pins.block == block)
            return pins;
    return kPins[0];
}

// The tips the markers have until a loop is shown.
QString InitialTip(int block, int pin, bool output)
{
    if (output) {
        for (int k = 0; k < 3; ++k) {
            if (block == kAcdoButtons[k])
                return QStringLiteral("ACDO%1 Output").arg(k + 1);
            if (block == kAndButtons[k])
                return QStringLiteral("AND%1 Output").arg(k + 1);
        }
        return {};
    }
    // Pin 0 is the digital input, so the analog pins 1 and 2 already carry the right number and
    // need no + 1, unlike the digital inputs below.
    if (block == CVN36CLogicLoopPage::IDC_DCAO)
        return pin == 0 ? QStringLiteral("Digital Input") : QStringLiteral("Analog Input%1").arg(pin);
    for (int id : kAcdoButtons)
        if (block == id)
            return QStringLiteral("Analog Input1");
    return QStringLiteral("Digital Input%1").arg(pin + 1);
}

// The spaces are part of the text, as it is set directly between two point names. Any value other
// than Less or Equal reads as greater than.
const char* OperatorText(std::uint8_t op)
{
    switch (op) {
    case acdoop::Less: return " < ";
    case acdoop::Equal: return " = ";
    default: return " > ";
    }
}

} // namespace

// m_data is taken from m_part, so m_part has to stay declared before m_data in the class: members
// are initialised in order of declaration, not in the order written here.
CVN36CLogicLoopPage::CVN36CLogicLoopPage(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::LogicLoops),
      m_part(sheet), m_data(m_part.Data())
{
}

// --- The sheet's steps ---

int CVN36CLogicLoopPage::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CLogicLoopPage::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

void CVN36CLogicLoopPage::RegisterPointReferences()
{
    m_part.RegisterPointReferences();
}

int CVN36CLogicLoopPage::WriteToDatabase()
{
    // A name still being typed is committed first, so that the records are written with it.
    // Without a window there is no name box to read.
    if (HasWindow())
        CommitLoopName(true);
    return m_part.WriteToDatabase();
}

void CVN36CLogicLoopPage::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

std::uint16_t CVN36CLogicLoopPage::GetBlockOutputIndex(int blockType, int loop, int block)
{
    return m_part.GetBlockOutputIndex(blockType, loop, block);
}

// --- The window ---

pluginkit::CCommandButton* CVN36CLogicLoopPage::BlockButton(int id) const
{
    // Null for an id that is no block; OnCommand uses this to tell block clicks from other
    // buttons.
    const auto found = m_blocks.find(id);
    return found != m_blocks.end() ? found->second : nullptr;
}

// Null for an unknown id, and for every id until BuildControls has run. The Refresh methods use
// the result unchecked, so they depend on ids from kPins and on an existing window.
pluginkit::CFilledButton* CVN36CLogicLoopPage::Marker(int id) const
{
    const auto found = m_markers.find(id);
    return found != m_markers.end() ? found->second : nullptr;
}

void CVN36CLogicLoopPage::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();

    auto* selection = Named(new QGroupBox(QStringLiteral("Logic Loop Selection"), w), IDC_SELECTION_GROUP);
    auto* nameLabel = new QLabel(QStringLiteral("Loop Name"), selection);
    m_names = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, selection),
                    IDC_LOOP_NAMES);
    m_names->setEditable(true);
    // Enter must not add the typed text as a new item: the item number is used as the loop number,
    // and an extra item would break that match.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    ApplyNameRule(m_names->lineEdit(), kLogicNameLength);
    m_names->setMinimumContentsLength(kLogicNameLength + 2);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_loopNumber = Named(new QLabel(QStringLiteral("Loop #1"), selection), IDC_LOOP_NUMBER);
    // Room for the widest number is reserved at once, so the row does not shift when the loop
    // changes.
    m_loopNumber->setMinimumWidth(m_loopNumber->fontMetrics().horizontalAdvance(QStringLiteral("Loop # 32WW")));
    m_summary = Named(new QPushButton(QStringLiteral("&Display Summary"), selection), IDC_SUMMARY);
    auto* selectionLayout = new QHBoxLayout(selection);
    selectionLayout->addWidget(nameLabel);
    selectionLayout->addWidget(m_names);
    selectionLayout->addWidget(m_loopNumber);
    selectionLayout->addStretch();
    selectionLayout->addWidget(m_summary);

    auto* elements =
        Named(new QGroupBox(QStringLiteral("Logic Loop Elements - Click on Element to Configure"), w), IDC_ELEMENTS_GROUP);
    // The blocks are placed by fixed coordinates without a layout, so the group cannot work out
    // its own height. The lowest blocks end at 266 (AND3: 216 + 50; DCAO: 196 + 70), which 290
    // leaves room for.
    elements->setMinimumHeight(290);
    for (const BlockPlace& place : kBlocks) {
        // The block buttons are the forms command button, made by its class id.
        auto* button = qobject_cast<pluginkit::CCommandButton*>(
            platform::createControl(QLatin1String(pluginkit::CommandButtonClassId), elements));
        // The cast gives null both when no control was created and when it is of another class;
        // the button is then made directly.
        if (!button)
            button = new pluginkit::CCommandButton(elements);
        Named(button, place.id);
        button->SetCaption(QLatin1String(place.caption));
        button->setGeometry(place.x, place.y, place.w, place.h);
        button->setToolTip(kUnconfigured);
        connect(button, &pluginkit::CCommandButton::Click, this, [this, id = place.id] { OnBlock(id); });
        m_blocks[place.id] = button;

        const BlockPins& pins = PinsOf(place.id);
        for (int j = 0; j < pins.count; ++j) {
            auto* marker = Named(new pluginkit::CFilledButton(elements), pins.inputs[std::size_t(j)]);
            // Spreads the pins evenly over the block's height, with a gap above the first and
            // below the last. ACDO1 (y 36, height 44, two pins): 36 + 44 / 3 - 2 = 48 and 36 + 88
            // / 3 - 2 = 63. Multiplying before dividing keeps the integer rounding from adding up
            // over the six pins of OR.
            const int y = place.y + place.h * (j + 1) / (pins.count + 1) - kPinHeight / 2;
            marker->setGeometry(place.x - kPinWidth, y, kPinWidth, kPinHeight);
            marker->setToolTip(InitialTip(place.id, j, false));
            marker->hide();
            m_markers[pins.inputs[std::size_t(j)]] = marker;
        }
        if (pins.output) {
            auto* marker = Named(new pluginkit::CFilledButton(elements), pins.output);
            // Centred on the right edge: for ACDO1 that is x 60 + 84 = 144 and y 36 + 22 - 2 = 56.
            marker->setGeometry(place.x + place.w, place.y + place.h / 2 - kPinHeight / 2, kPinWidth, kPinHeight);
            marker->setToolTip(InitialTip(place.id, 0, true));
            marker->hide();
            m_markers[pins.output] = marker;
        }
    }
    // The two output boxes stand at the outputs of their blocks.
    const auto outputBox = [&](int id, int y, const char* label) {
        auto* caption = new QLabel(QLatin1String(label), elements);
        caption->setGeometry(540, y - 22, 200, 20);
        auto* box = Named(new CPointComboBox(Context(), elements), id);
        // No layout manages the box, so its height has to be taken from its size hint here.
        box->setGeometry(540, y, 200, box->sizeHint().height());
        connect(box, &CPointComboBox::PointChosen, this, &CVN36CLogicLoopPage::OnOutputChosen);
        pluginkit::ShowWideTextTips(box);
        return box;
    };
    m_orOutput = outputBox(IDC_OR_OUTPUT, 90, "Digital Output:");
    m_dcaoOutput = outputBox(IDC_DCAO_OUTPUT, 220, "Analog Output:");

    auto* layout = new QVBoxLayout(w);
    layout->addWidget(selection);
    layout->addWidget(elements, 1);

    // textEdited comes from the user's typing and not from text set by the program, so switching
    // loops does not leave a name pending.
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_namePending = true;
        SetModified(true);
    });
    // Both the combo box and its line edit are watched, as eventFilter checks for events of either
    // one.
    m_names->installEventFilter(this);
    m_names->lineEdit()->installEventFilter(this);
}

bool CVN36CLogicLoopPage::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    BuildControls();
    Context().WaitForSheetInitEvent();
    // Names are added in loop order, which makes the list's index the loop's index everywhere else
    // on the page.
    for (const LogicLoop& loop : m_data.m_loops)
        m_names->addItem(loop.name);
    m_names->setCurrentIndex(m_current);
    ShowLoopNumber();
    // The boxes are bound to the output fields of the current loop. After a switch
    // RefreshOutputBoxes hands them the new loop's fields, so they do not go on editing the old
    // one.
    m_dcaoOutput->Init(table::AnalogOutputs, &Loop().dcao.output, owner::LogicLoop);
    m_orOutput->Init(table::DigitalOutputs, &Loop().orBlock.output, owner::LogicLoop);
    RefreshBlocks();
    return CVN36CPage::OnInitDialog();
}

bool CVN36CLogicLoopPage::OnSetActive()
{
    // Redrawn on each activation, since point names shown in the tips may have changed while
    // another page was active.
    if (HasWindow())
        RefreshBlocks();
    Context().ShowExternallyUnconfiguredPoints();
    return CVN36CPage::OnSetActive();
}

bool CVN36CLogicLoopPage::OnKillActive()
{
    // A name typed and not yet taken is the loop's before another page lists its outputs.
    CommitLoopName(false);
    return CVN36CPage::OnKillActive();
}

bool CVN36CLogicLoopPage::OnApply()
{
    CommitLoopName(false);
    // Cleared after the commit, because committing a name can itself mark the page modified.
    SetModified(false);
    return CVN36CPage::OnApply();
}

bool CVN36CLogicLoopPage::IsChange(int, int) const
{
    // The page marks itself where an edit changes a loop.
    return false;
}

bool CVN36CLogicLoopPage::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (id == IDC_LOOP_NAMES && code == SEL_CHANGE) {
        OnSelectLoop();
        return true;
    }
    if (code == BN_CLICKED) {
        if (id == IDC_SUMMARY) {
            RunSummary();
            return true;
        }
        // Reported as handled without running anything: BuildControls has connected the click to
        // OnBlock, and a second call from here would open the dialog twice.
        if (BlockButton(id))
            return true; // its Click event runs the block
    }
    return CVN36CPage::OnCommand(id, code);
}

bool CVN36CLogicLoopPage::eventFilter(QObject* watched, QEvent* event)
{
    if (m_names && (watched == m_names || watched == m_names->lineEdit())) {
        // Focus lost to a popup, such as the box's own drop-down list, is not leaving the field,
        // and neither is a move that leaves the focus in the box. Committing then could rename or
        // switch the loop while the user is still choosing.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_names->hasFocus())
            CommitLoopName(false);
        // A typed name is taken quietly before the list drops down.
        if (watched == m_names && event->type() == QEvent::MouseButtonPress && m_namePending)
            CommitLoopName(true);
    }
    return CVN36CPage::eventFilter(watched, event);
}

void CVN36CLogicLoopPage::ShowLoopNumber()
{
    m_loopNumber->setText(QString::asprintf("Loop # %d", m_current + 1));
}

// --- The blocks ---

void CVN36CLogicLoopPage::ShowBlock(int id, bool inUse, const QString& tip)
{
    pluginkit::CCommandButton* button = BlockButton(id);
    button->SetBackColor(inUse ? kInUseColour : pluginkit::kButtonFaceColour);
    button->setToolTip(inUse ? tip : kUnconfigured);
}

// Index 0 means no point: the marker is hidden and keeps its old tip, so a tip may be read back
// for a nonzero input alone. A negated point gets "!" before its name.
void CVN36CLogicLoopPage::ShowMarker(int id, std::uint16_t index, short tableId, bool negated)
{
    pluginkit::CFilledButton* marker = Marker(id);
    marker->setVisible(index != 0);
    if (index != 0)
        marker->setToolTip((negated ? QStringLiteral("!") : QString()) + CIndexData(Context(), tableId).GetPointName(index));
}

void CVN36CLogicLoopPage::RefreshAcdo(int k)
{
    const AcdoBlock& block = Loop().acdo[std::size_t(k)];
    const BlockPins& pins = PinsOf(kAcdoButtons[k]);
    for (int j = 0; j < 2; ++j)
        ShowMarker(pins.inputs[std::size_t(j)], block.inputs[std::size_t(j)], table::AnalogPoints);
    const CIndexData analog(Context(), table::AnalogPoints);
    ShowBlock(kAcdoButtons[k], block.InUse(),
              QStringLiteral("if ") + analog.GetPointName(block.inputs[0]) + QLatin1String(OperatorText(block.op)) +
                  analog.GetPointName(block.inputs[1]));
    Marker(pins.output)->setVisible(block.InUse());
}

// The tip is put together from the marker tips, so ShowMarker has to run first for each input;
// that also brings the "!" along. With P1 in the first input, nothing in the second and P2 negated
// in the third, it reads "if P1 AND !P2".
void CVN36CLogicLoopPage::RefreshAnd(int k)
{
    const AndBlock& block = Loop().gates[std::size_t(k)];
    const BlockPins& pins = PinsOf(kAndButtons[k]);
    QStringList tips;
    for (int j = 0; j < kAndInputs; ++j) {
        const std::uint16_t input = block.inputs[std::size_t(j)];
        ShowMarker(pins.inputs[std::size_t(j)], input, table::DigitalPoints, block.negated[std::size_t(j)] == 1);
        if (input != 0)
            tips << Marker(pins.inputs[std::size_t(j)])->toolTip();
    }
    ShowBlock(kAndButtons[k], block.InUse(), QStringLiteral("if ") + tips.join(QStringLiteral(" AND ")));
    Marker(pins.output)->setVisible(block.InUse());
}

void CVN36CLogicLoopPage::RefreshOr()
{
    const OrBlock& block = Loop().orBlock;
    const BlockPins& pins = PinsOf(IDC_OR);
    QStringList tips;
    for (int j = 0; j < kOrInputs; ++j) {
        const std::uint16_t input = block.inputs[std::size_t(j)];
        ShowMarker(pins.inputs[std::size_t(j)], input, table::DigitalPoints, block.negated[std::size_t(j)] == 1);
        if (input != 0)
            tips << Marker(pins.inputs[std::size_t(j)])->toolTip();
    }
    ShowBlock(IDC_OR, block.InUse(), QStringLiteral("if ") + tips.join(QStringLiteral(" OR ")));
    // Keeps the output in step with the block: one no longer in use gives up its own output, and
    // one in use with no output gets its own. Another chosen output is left as it is. A change
    // made here goes through SetOrOutput, so just showing a loop can mark the page modified.
    if (!block.InUse() && block.output == kOwnOutputIndex)
        SetOrOutput(0);
    else if (block.InUse() && block.output == 0)
        SetOrOutput(kOwnOutputIndex);
    RefreshOutputBoxes();
}

void CVN36CLogicLoopPage::RefreshDcao()
{
    const DcaoBlock& block = Loop().dcao;
    const BlockPins& pins = PinsOf(IDC_DCAO);
    ShowMarker(pins.inputs[0], block.digitalInput, table::DigitalPoints);
    ShowMarker(pins.inputs[1], block.analogInputs[0], table::AnalogPoints);
    ShowMarker(pins.inputs[2], block.analogInputs[1], table::AnalogPoints);
    const CIndexData analog(Context(), table::AnalogPoints);
    // Reads as a choice by the digital input, for example "if D1 Then A1 else A2", with the first
    // analog input as the true branch.
    ShowBlock(IDC_DCAO, block.InUse(),
              QStringLiteral("if ") + CIndexData(Context(), table::DigitalPoints).GetPointName(block.digitalInput) +
                  QStringLiteral(" Then ") + analog.GetPointName(block.analogInputs[0]) + QStringLiteral(" else ") +
                  analog.GetPointName(block.analogInputs[1]));
    // The same rule as for OR: the block's own output comes and goes with its use, and any other
    // choice stays.
    if (block.InUse() && block.output == 0)
        SetDcaoOutput(kOwnOutputIndex);
    else if (!block.InUse() && block.output == kOwnOutputIndex)
        SetDcaoOutput(0);
    RefreshOutputBoxes();
}

void CVN36CLogicLoopPage::RefreshBlocks()
{
    if (!HasWindow())
        return;
    for (int k = 0; k < kLogicBlocks; ++k) {
        RefreshAcdo(k);
        RefreshAnd(k);
    }
    // RefreshOr already redraws both output boxes, but RefreshDcao may still change the DCAO
    // output afterwards and so redraws them again.
    RefreshOr();
    RefreshDcao();
}

void CVN36CLogicLoopPage::RefreshOutputBoxes()
{
    LogicLoop& loop = Loop();
    m_dcaoOutput->SetOwnOutputMode(loop.dcao.InUse());
    m_dcaoOutput->Refill(m_current, &loop.dcao.output);
    m_dcaoOutput->FillAndSelect(&loop.dcao.output, m_current, category::LogicAnalogOutputs, table::AnalogPoints);
    // An output that is neither none, the loop's own nor in a fixed category is added to the list
    // separately, so that the selection below has an entry to find.
    if (loop.dcao.output != 0 && loop.dcao.output != kOwnOutputIndex &&
        !m_dcaoOutput->Table().IsFixedCategoryIndex(loop.dcao.output))
        m_dcaoOutput->AddPoint(loop.dcao.output);
    m_orOutput->SetOwnOutputMode(loop.orBlock.InUse());
    m_orOutput->Refill(m_current, &loop.orBlock.output);
    m_orOutput->FillAndSelect(&loop.orBlock.output, m_current, category::LogicDigitalOutputs, table::DigitalPoints);
    if (loop.orBlock.output != 0 && loop.orBlock.output != kOwnOutputIndex &&
        !m_orOutput->Table().IsFixedCategoryIndex(loop.orBlock.output))
        m_orOutput->AddPoint(loop.orBlock.output);
    m_dcaoOutput->SelectPoint(loop.dcao.output);
    m_orOutput->SelectPoint(loop.orBlock.output);
    // Noted last, once the boxes show these values. OnOutputChosen needs the notes to know which
    // remote output was given up.
    m_shownDcaoOutput = loop.dcao.output;
    m_shownOrOutput = loop.orBlock.output;
}

// --- The outputs ---

void CVN36CLogicLoopPage::SetOrOutput(std::uint16_t index)
{
    std::uint16_t& output = Loop().orBlock.output;
    // An unchanged index ends here, so a refresh that finds nothing to correct does not mark the
    // page modified.
    if (index == output)
        return;
    CIndexData outputs(Context(), table::DigitalOutputs);
    // The reference belongs to the field's address. It is removed while the field still holds the
    // old index and added once it holds the new one; changing the field first would leave the
    // removal looking at the wrong point.
    outputs.RemoveReference(&output);
    output = index;
    outputs.AddReference(&output, short(m_current), role::OrOutput);
    SetModified(true);
    Context().UpdateSheetRemoteDigitalOutputs(1);
}

// Works as SetOrOutput does, with the analog table and the DCAO role: remove the reference, change
// the field, add the reference.
void CVN36CLogicLoopPage::SetDcaoOutput(std::uint16_t index)
{
    std::uint16_t& output = Loop().dcao.output;
    if (index == output)
        return;
    CIndexData outputs(Context(), table::AnalogOutputs);
    outputs.RemoveReference(&output);
    output = index;
    outputs.AddReference(&output, short(m_current), role::DcaoOutput);
    SetModified(true);
    PluginSheet().UpdateRemoteAnalogOutputs(1);
}

void CVN36CLogicLoopPage::OnOutputChosen(int controlId, quint16 index)
{
    // Index 0 is the choice of no output. The release subtracts the first remote index to get an
    // output number counted from 0, so a noted index three above the first releases number 3.
    if (index <= kSpecialCodes) {
        // A remote output the loop gives up is free again. The box has already marked what it showed
        // unconfigured, which clears the field: what it showed is the page's own note.
        if (index == 0 && controlId == IDC_OR_OUTPUT && m_shownOrOutput >= kFirstRemoteDigitalOutput &&
            m_shownOrOutput < kFirstRemoteDigitalOutput + CRemoteOutputTable::kOutputs)
            PluginSheet().ReleaseRemoteOutput(table::DigitalOutputs, m_shownOrOutput - kFirstRemoteDigitalOutput);
        if (index == 0 && controlId == IDC_DCAO_OUTPUT && m_shownDcaoOutput >= kFirstRemoteAnalogOutput &&
            m_shownDcaoOutput < kFirstRemoteAnalogOutput + CRemoteOutputTable::kOutputs)
            PluginSheet().ReleaseRemoteOutput(table::AnalogOutputs, m_shownDcaoOutput - kFirstRemoteAnalogOutput);
        if (controlId == IDC_OR_OUTPUT) {
            SetOrOutput(index);
            // Repeated although SetOrOutput does it too: when the box has already cleared the
            // field, SetOrOutput sees no change and returns before its update and its modified
            // mark.
            PluginSheet().UpdateRemoteDigitalOutputs(1);
        } else if (controlId == IDC_DCAO_OUTPUT) {
            SetDcaoOutput(index);
            PluginSheet().UpdateRemoteAnalogOutputs(1);
        }
        SetModified(true);
    }
    // Runs for refused codes as well, which puts the box back to the stored output. It must follow
    // the release, as it overwrites the notes of what was shown.
    RefreshOutputBoxes();
}

// --- The block dialogs ---

int CVN36CLogicLoopPage::RunBlockDialog(int id)
{
    // The dialogs get pointers into this loop's record and edit it in place. They are modal, so
    // both the record and m_current have to stay put until DoModal returns.
    LogicLoop& loop = Loop();
    for (int k = 0; k < kLogicBlocks; ++k) {
        if (id == kAcdoButtons[k]) {
            CVN36CACDODlg dialog(Context());
            dialog.SetLoopIndex(m_current);
            // Dialogs count blocks from 1, the arrays from 0: ACDO2 is block 2 at index 1.
            dialog.SetBlock(k + 1, &loop.acdo[std::size_t(k)]);
            return dialog.DoModal();
        }
        if (id == kAndButtons[k]) {
            CVN36CANDDlg dialog(Context());
            dialog.SetLoopIndex(m_current);
            dialog.SetBlock(k + 1, &loop.gates[std::size_t(k)]);
            return dialog.DoModal();
        }
    }
    if (id == IDC_OR) {
        COrBlockDlg dialog(Context());
        dialog.SetLoopIndex(m_current);
        dialog.SetBlock(&loop.orBlock);
        return dialog.DoModal();
    }
    if (id == IDC_DCAO) {
        CVN36CDCAODlg dialog(Context(), Window());
        // This dialog is given the whole set of loops besides its own block, and picks its loop by
        // the index set next.
        dialog.SetLogicRecords(&m_data.m_loops);
        dialog.SetLoopIndex(m_current);
        dialog.SetBlock(&loop.dcao);
        return dialog.DoModal();
    }
    // No block has this id; OnBlock takes 0 as nothing to redraw.
    return 0;
}

void CVN36CLogicLoopPage::OnBlock(int id)
{
    const int result = RunBlockDialog(id);
    if (result == 0)
        return;
    // Any nonzero result redraws, not just OK, while the modified mark further down is set for OK
    // alone. After an ACDO or AND dialog the whole loop is redrawn.
    if (id == IDC_OR) {
        RefreshOr();
        RefreshDcao();
    } else if (id == IDC_DCAO) {
        RefreshDcao();
    } else {
        RefreshBlocks();
    }
    if (result == pluginkit::IDOK_BUTTON)
        SetModified(true);
}

void CVN36CLogicLoopPage::RunSummary()
{
    RunLogicLoopSummary(m_data, m_current);
}

// --- Names ---

void CVN36CLogicLoopPage::SwitchTo(int loop)
{
    // Set before the list's index: should that change come back as a selection event, OnSelectLoop
    // finds the loop already current and stops instead of switching again.
    m_current = loop;
    if (m_names->currentIndex() != loop)
        m_names->setCurrentIndex(loop);
    ShowLoopNumber();
    RefreshBlocks();
}

void CVN36CLogicLoopPage::CommitLoopName(bool quiet)
{
    if (!HasWindow())
        return;
    // The function gives the name of loop n, so the typed text can be compared with the other
    // loops. A name that belongs to another loop switches to that loop; a new name renames the
    // current one and marks the page modified; other outcomes need nothing here.
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_names, m_current, Loop().name, kLogicLoopCount,
        [this](int n) { return m_data.m_loops[std::size_t(n)].name; }, quiet);
    if (typed.outcome == pluginkit::TypedName::Other)
        SwitchTo(typed.other);
    else if (typed.outcome == pluginkit::TypedName::Renamed)
        SetModified(true);
}

void CVN36CLogicLoopPage::OnSelectLoop()
{
    // Read before the commit, which may switch loops and move the list's index. With loop 2
    // current and 5 picked, the commit still concerns loop 2 and the switch then goes to 5.
    const int selected = m_names->currentIndex();
    CommitLoopName(false);
    // The index is -1 when nothing is selected. If the commit has already switched to the picked
    // loop, there is nothing left to do.
    if (selected < 0 || selected >= kLogicLoopCount || selected == m_current)
        return;
    SwitchTo(selected);
}

} // namespace vn36c
