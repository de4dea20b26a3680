/*
 * Shows the receiver's sensors in a grid and passes the user's changes to m_receiver, which does
 * the checking and storing. Grid rows run from 1 to m_rows, with row 0 for headings, and the
 * hidden last column gives each row's slot, so a row number must never be used as a slot number.
 * Choices of controller, additions and deletions reach m_receiver at once, while names, addresses
 * and the rate stay in the controls until OnApply reads them. The enabled state of the Apply
 * button doubles as the record of unapplied changes, which OnOK and OnCancel consult.
 */
#include "CWirelessReceiverDlg.h"

#include "CAddSensorsDlg.h"
#include "CCallContext.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "WavercvStrings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace wavercv {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(225, 225, 225);
const QColor kHighlight(0, 255, 255);
constexpr double kRowHeight = 15;
constexpr int kDropDownLines = 20;

using pluginkit::CSpreadSheet;
using pluginkit::SpreadCellType;

} // namespace

CWirelessReceiverDlg::CWirelessReceiverDlg(pluginkit::CCallContext& context, QWidget* parent)
    : CDialog(IDD_WIRELESS_RECEIVER, parent), m_context(context), m_receiver(context)
{
    m_grid = pluginkit::Named(new CSpreadSheet(this), IDC_SENSOR_GRID);
    SetUpGrid();

    m_rate = pluginkit::Named(new QLineEdit(this), IDC_REFRESH_RATE);
    pluginkit::ApplyTextRule(m_rate, pluginkit::WholeNumberRule(0));
    m_rate->setMaximumWidth(50);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(new QLabel(LoadString(IDS_REFRESH_RATE), this));
    rateRow->addWidget(m_rate);
    rateRow->addWidget(new QLabel(QStringLiteral("hrs (0 - 72)"), this));
    rateRow->addStretch();

    auto button = [this](int id, const QString& text) { return pluginkit::Named(new QPushButton(text, this), id); };
    m_ok = button(IDC_OK, QStringLiteral("OK"));
    m_cancel = button(IDC_CANCEL, QStringLiteral("Cancel"));
    m_apply = button(IDC_APPLY, QStringLiteral("&Apply"));
    m_add = button(IDC_ADD_SENSORS, QStringLiteral("A&dd Sensors..."));
    m_delete = button(IDC_DELETE_SENSORS, QStringLiteral("D&elete Sensors"));
    m_help = button(IDC_HELP, QStringLiteral("&Help"));
    m_ok->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_ok, m_cancel, m_apply})
        buttons->addWidget(b);
    buttons->addSpacing(16);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_help);

    connect(m_ok, &QPushButton::clicked, this, &CWirelessReceiverDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CWirelessReceiverDlg::OnCancel);
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(m_add, &QPushButton::clicked, this, &CWirelessReceiverDlg::OnAddSensors);
    connect(m_delete, &QPushButton::clicked, this, &CWirelessReceiverDlg::OnDeleteSensors);
    connect(m_help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_RECEIVER)); });
    // textEdited fires for the user's typing but not for setText, so filling in the rate at
    // start-up does not count as a change.
    connect(m_rate, &QLineEdit::textEdited, this, &CWirelessReceiverDlg::EnableChanges);

    connect(m_grid, &CSpreadSheet::Change, this, [this](int, int) { OnCellChanged(); });
    connect(m_grid, &CSpreadSheet::ComboSelChange, this, [this](int col, int row) {
        if (col == kAssignedCol && row >= 1 && row <= m_rows)
            ApplyChoice(row);
    });
    connect(m_grid, &CSpreadSheet::LeaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool*) { OnLeaveCell(col, row, newCol, newRow); });
    connect(m_grid, &CSpreadSheet::Click, this, [this](int, int row) {
        // A click on the row already highlighted is ignored. Otherwise the old row is cleared
        // first, because Highlight overwrites m_highlighted.
        if (row >= 1 && row <= m_rows && row != m_highlighted) {
            Unhighlight(m_highlighted);
            Highlight(row);
            FillAssignListForRow(row);
        }
    });

    auto* left = new QVBoxLayout;
    left->addWidget(m_grid, 1);
    left->addLayout(rateRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
}

// Prepares the columns while the grid has no rows. Columns count from 1 and the arrays from 0,
// hence the c - 1.
void CWirelessReceiverDlg::SetUpGrid()
{
    static const char* const headings[] = {"Sensor Name", "Sensor ID", "Assigned VN31", "Alarm Controller",
                                           "Sensor Index"};
    static const double widths[] = {22, 10, 22, 22, 6};
    m_grid->SetColumnCount(kSlotCol);
    m_grid->SetRowCount(0);
    m_grid->SetRow(0);
    for (int c = kNameCol; c <= kSlotCol; ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(QString::fromLatin1(headings[c - 1]));
        m_grid->SetColWidth(c, widths[c - 1]);
    }
    // Row -1 makes the settings that follow apply to the column rather than to one row.
    m_grid->SetRow(-1);
    m_grid->SetCol(kAddressCol);
    m_grid->SetCellType(SpreadCellType::Mask);
    m_grid->SetMask(QStringLiteral("H-HH-HH"));
    m_grid->SetCol(kAssignedCol);
    m_grid->SetCellType(SpreadCellType::DropDownList);
    m_grid->SetListLines(kDropDownLines);
    m_grid->SetCol(kAlarmCol);
    m_grid->SetCellType(SpreadCellType::Static);
    m_grid->SetLock(true);
    m_grid->SetBackColor(kGrey);
    m_grid->SetCol(kSlotCol);
    m_grid->SetCellType(SpreadCellType::Static);
    m_grid->SetColHidden(kSlotCol, true);
    m_grid->SetRowHeight(-1, kRowHeight);
    m_grid->SetVisibleRows(kSensorSlots);
    // Wide enough for the four columns the user sees.
    const QTableWidget* table = m_grid->Table();
    // Measured after the slot column is hidden, because a header's length() leaves out hidden
    // sections.
    m_grid->setMinimumWidth(table->horizontalHeader()->length() + table->verticalHeader()->sizeHint().width() +
                            table->verticalScrollBar()->sizeHint().width() + 4 * table->frameWidth());
}

bool CWirelessReceiverDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    setWindowTitle(LoadString(IDS_CAPTION).arg(m_context.m_CurrentController.Controller_Name));
    m_receiver.Load();
    FillSensorGrid();
    m_rate->setText(QString::number(m_receiver.RefreshRate()));
    // Disabled after the filling above, so the screen opens with nothing to apply and nothing to
    // delete.
    m_ok->setEnabled(false);
    m_apply->setEnabled(false);
    m_delete->setEnabled(false);
    return true;
}

void CWirelessReceiverDlg::FillSensorGrid()
{
    for (int slot : m_receiver.PrepareGrid())
        AddRow(slot);
    m_add->setEnabled(m_rows < kSensorSlots);
}

// Appends one row for the slot. m_rows grows first because the cells are written at the new last
// row, and the slot cell must be filled before FillAssignListForRow, which reads the slot back
// from it.
void CWirelessReceiverDlg::AddRow(int slot)
{
    const SensorSlot& s = m_receiver.Slot(slot);
    ++m_rows;
    m_grid->SetRowCount(m_rows);
    m_grid->SetRowHeight(m_rows, kRowHeight);
    SetCell(kNameCol, m_rows, s.name);
    SetCell(kAddressCol, m_rows, s.address);
    SetCell(kAlarmCol, m_rows, s.alarmManager.isEmpty() ? UnAssignedText() : s.alarmManager);
    SetCell(kSlotCol, m_rows, QString::number(slot));
    FillAssignListForRow(m_rows);
}

// Rebuilds the row's drop-down from the receiver's current state. It runs again whenever a row is
// entered, because a controller chosen for one sensor is no longer offered to the others.
void CWirelessReceiverDlg::FillAssignListForRow(int row)
{
    // SlotOfRow moves the grid's current cell, so it has to run before the column and row are set
    // below.
    const AssignList list = m_receiver.FillAssignListForRow(SlotOfRow(row));
    m_grid->SetCol(kAssignedCol);
    m_grid->SetRow(row);
    m_grid->SetListItems(list.items);
    m_grid->SetListIndex(list.selected);
}

// Hands the drop-down's text to the receiver and shows what comes back. It can run twice for one
// choice, on selection and again on leaving the cell; the repeat brings no second warning because
// the receiver already holds that choice.
void CWirelessReceiverDlg::ApplyChoice(int row)
{
    const Choice choice = m_receiver.ChooseController(SlotOfRow(row), Cell(kAssignedCol, row));
    if (!choice.warning.isEmpty())
        platform::MessageBox(choice.warning, platform::MB_OK | platform::MB_ICONWARNING);
    // No value means the alarm column keeps its present text.
    if (choice.alarmColumn)
        SetCell(kAlarmCol, row, *choice.alarmColumn);
    if (row != m_highlighted)
        Unhighlight(m_highlighted);
    Highlight(row);
}

// Colours the visible cells of a row and makes it the current one. It does not clear the previous
// row, so callers do that first. A row outside the grid is ignored and leaves m_highlighted as it
// was.
void CWirelessReceiverDlg::Highlight(int row)
{
    if (row < 1 || row > m_rows)
        return;
    m_grid->SetBlockMode(true);
    m_grid->SetCol(kNameCol);
    m_grid->SetCol2(kAlarmCol);
    m_grid->SetRow(row);
    m_grid->SetRow2(row);
    m_grid->SetBackColor(kHighlight);
    m_grid->SetBlockMode(false);
    m_highlighted = row;
    m_delete->setEnabled(true);
}

// Restores a row's resting colours without touching m_highlighted. Row 0, the value for no
// highlight, is ignored, so callers may pass m_highlighted unchecked.
void CWirelessReceiverDlg::Unhighlight(int row)
{
    if (row < 1 || row > m_rows)
        return;
    m_grid->SetBlockMode(true);
    m_grid->SetCol(kNameCol);
    m_grid->SetCol2(kAssignedCol);
    m_grid->SetRow(row);
    m_grid->SetRow2(row);
    m_grid->SetBackColor(kWhite);
    m_grid->SetBlockMode(false);
    // The alarm column rests on grey, not white, so it is coloured separately once block mode is
    // off.
    m_grid->SetCol(kAlarmCol);
    m_grid->SetRow(row);
    m_grid->SetBackColor(kGrey);
}

void CWirelessReceiverDlg::OnCellChanged()
{
    EnableChanges();
}

void CWirelessReceiverDlg::OnLeaveCell(int col, int row, int, int newRow)
{
    // The choice is applied before the new row's list is built, so that list already takes it into
    // account.
    if (col == kAssignedCol && row >= 1 && row <= m_rows)
        ApplyChoice(row);
    if (newRow >= 1 && newRow <= m_rows && newRow != row) {
        Unhighlight(row);
        Highlight(newRow);
        FillAssignListForRow(newRow);
    }
}

void CWirelessReceiverDlg::EnableChanges()
{
    m_apply->setEnabled(true);
    m_ok->setEnabled(true);
}

void CWirelessReceiverDlg::OnAddSensors()
{
    // With 9 rows in the grid and 14 slots, the room offered is 5.
    CAddSensorsDlg add(kSensorSlots - m_rows, this);
    if (add.DoModal() != QDialog::Accepted)
        return;
    QString refusal;
    const std::optional<std::vector<int>> chosen = m_receiver.AddSensors(add.Count(), m_rows, &refusal);
    // On a refusal no row is added and the buttons stay as they were.
    if (!chosen) {
        platform::MessageBox(refusal, platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    for (int slot : *chosen)
        AddRow(slot);
    EnableChanges();
    m_add->setEnabled(m_rows < kSensorSlots);
    m_delete->setEnabled(m_highlighted >= 1);
}

void CWirelessReceiverDlg::OnDeleteSensors()
{
    // A set, so rows in overlapping selections count once and come out in ascending order.
    std::set<int> rows;
    for (int i = 0; i < m_grid->SelectionCount(); ++i) {
        const pluginkit::SpreadBlock block = m_grid->Selection(i);
        // A block starting below row 1 stands for all rows. Otherwise its end is cut to m_rows, so
        // a block from 3 to 20 in a grid of 6 gives rows 3 to 6.
        const int first = block.row < 1 ? 1 : block.row;
        const int last = block.row < 1 ? m_rows : std::min(block.row2, m_rows);
        for (int r = first; r <= last; ++r)
            rows.insert(r);
    }
    if (rows.empty() && m_highlighted >= 1 && m_highlighted <= m_rows)
        rows.insert(m_highlighted);
    if (rows.empty()) {
        m_delete->setEnabled(false);
        return;
    }
    if (platform::MessageBox(LoadString(IDS_DELETE_SENSORS), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return;
    // Slots are collected while the rows still exist, since the hidden cells go with them.
    std::vector<int> chosen;
    for (int r : rows)
        chosen.push_back(SlotOfRow(r));
    m_receiver.DeleteSensors(chosen);
    // The highlight is dropped before any row goes, while its row number still fits the grid.
    Unhighlight(m_highlighted);
    m_highlighted = 0;
    // Deleted from the bottom up, because each deletion shifts the rows below it. For rows 2 and
    // 5, removing 2 first would turn 5 into 4.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        m_grid->DeleteRows(*r, 1);
    m_rows -= int(rows.size());
    m_grid->SetRowCount(m_rows);
    m_grid->ClearSelection();
    m_add->setEnabled(true);
    EnableChanges();
    m_delete->setEnabled(false);
}

// Checks the rate, then the rows, and only then stores. The first failure returns false with Apply
// still enabled, and the two flags tell OnOK whether it may close.
bool CWirelessReceiverDlg::OnApply()
{
    pluginkit::CWaitCursor wait;
    m_rateValid = m_namesValid = true;
    int rate = 0;
    {
        pluginkit::DataExchange dx(this, true);
        dx.Text(IDC_REFRESH_RATE, rate);
        dx.MinMaxInt(rate, 0, kMaxRefreshRate);
        m_rateValid = !dx.Failed();
    }
    if (!m_rateValid)
        return false;
    const std::vector<GridRow> rows = GridRows();
    if (const std::optional<Refusal> refusal = CWirelessReceiver::Check(rows)) {
        m_namesValid = false;
        platform::MessageBox(refusal->text,
                             platform::MB_OK | (refusal->stop ? platform::MB_ICONERROR : platform::MB_ICONWARNING));
        // The refusal's row is an index into the vector, counted from 0, so index 2 is grid row 3.
        m_grid->SetActiveCell(refusal->column, refusal->row + 1);
        return false;
    }
    const ApplyOutcome outcome = m_receiver.Apply(rows, rate);
    if (!outcome.applied) {
        m_namesValid = false;
        platform::MessageBox(outcome.error, platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    // This message is only a warning: the changes are already stored and the Apply still succeeds.
    if (!outcome.alarmMessage.isEmpty())
        platform::MessageBox(outcome.alarmMessage, platform::MB_OK | platform::MB_ICONWARNING);
    // Names are read back from the slots, so the grid shows what the receiver holds after storing.
    for (int r = 1; r <= m_rows; ++r)
        SetCell(kNameCol, r, m_receiver.Slot(SlotOfRow(r)).name);
    // Comes after the cells are rewritten. OK stays enabled, and then closes without applying
    // again.
    m_apply->setEnabled(false);
    return true;
}

void CWirelessReceiverDlg::OnOK()
{
    if (m_apply->isEnabled())
        OnApply();
    // The flags decide, not OnApply's result. With nothing to apply they are still true, from the
    // start or from the last successful Apply.
    if (m_rateValid && m_namesValid) {
        m_closing = true;
        accept();
    }
}

void CWirelessReceiverDlg::OnCancel()
{
    if (m_apply->isEnabled() &&
        platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
        return;
    m_closing = true;
    QDialog::reject();
}

// Once OnOK or OnCancel has settled the matter, m_closing lets a further reject through without
// asking again.
void CWirelessReceiverDlg::reject()
{
    if (m_closing)
        QDialog::reject();
    else
        OnCancel();
}

std::vector<GridRow> CWirelessReceiverDlg::GridRows() const
{
    std::vector<GridRow> rows;
    for (int r = 1; r <= m_rows; ++r)
        rows.push_back({SlotOfRow(r), Cell(kNameCol, r), Cell(kAddressCol, r)});
    return rows;
}

// Text that is not a number reads as 0 and larger values are clamped to the last slot, so the
// result is always a valid slot index.
int CWirelessReceiverDlg::SlotOfRow(int row) const
{
    return std::clamp(Cell(kSlotCol, row).toInt(), 0, kSensorSlots - 1);
}

// Although const, this moves the grid's current cell, so callers must set column and row again
// before using the grid directly.
QString CWirelessReceiverDlg::Cell(int col, int row) const
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    return m_grid->Text();
}

void CWirelessReceiverDlg::SetCell(int col, int row, const QString& text)
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    m_grid->SetText(text);
}

} // namespace wavercv
