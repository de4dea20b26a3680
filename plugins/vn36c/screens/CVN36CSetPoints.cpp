/*
 * Edits the set points in a grid of name, value and unit, with a measure list and a unit dialog
 * that act on the active row. LoadGrid copies the records into the cells and ReadGrid copies them
 * back when the page is left, applied or closed; unit choices also go into the records at once.
 * Between these, the grid's events check names and report each row's configured state to the point
 * index. They share m_editStart, the text to restore, and the flags m_invalid (a refused name
 * stands), m_escape and m_leaving (the page is being left), so the order in which they are set
 * matters.
 */
#include "CVN36CSetPoints.h"

#include "CAnalogEnggUnits.h"
#include "CComboBox.h"
#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CSelectEnggUnitDlg.h"
#include "CSpreadSheet.h"
#include "CUnitsDlg.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "UnitNames.h"
#include "VN36CStrings.h"

#include <QApplication>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vn36c {

namespace {

constexpr int kEscape = 27;
constexpr int kLeftKey = 37;
constexpr int kRightKey = 39;
constexpr int kCtrlMask = 2;
constexpr double kValueLimit = 99999;

const QString kEmptyName = QStringLiteral("Setpoint name cannot be empty");
const QString kDuplicateName = QStringLiteral("Duplicate name entered for Setpoint");
const QString kInvalidData = QStringLiteral("Setpoints's   Data  is  Invalid");

QString WithoutMark(const QString& text)
{
    return pluginkit::CUnitsDlg::WithoutDefaultMark(text);
}

bool IsNoUnitText(const QString& text)
{
    // A unit cell can show the text with or without the default mark; both mean no unit.
    return text == NotAssigned() || text == kDefaultMark + NotAssigned();
}

// The measure a shown unit belongs to.
QString MeasureOfUnitText(const QString& text)
{
    // The mark is taken off first, since the catalogue is searched by the plain unit name. An
    // empty or unknown unit counts as not assigned, so the result can be looked up in the measure
    // list.
    const QString unit = WithoutMark(text);
    if (unit.isEmpty() || unit == NotAssigned())
        return NotAssigned();
    const QString group = CEngineeringUnit().GetGroupName(unit);
    return group.isEmpty() ? NotAssigned() : group;
}

} // namespace

CVN36CSetPoints::CVN36CSetPoints(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::Setpoints), m_part(sheet), m_data(m_part.Data())
{
}

int CVN36CSetPoints::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CSetPoints::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

int CVN36CSetPoints::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

void CVN36CSetPoints::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

QString CVN36CSetPoints::CellText(int column, int row) const
{
    // Reading a cell moves the grid's current column and row, although the method is const. Code
    // that then works on the current cell must set the position again.
    m_grid->SetCol(column);
    m_grid->SetRow(row);
    return m_grid->Text();
}

void CVN36CSetPoints::SetCellText(int column, int row, const QString& text)
{
    m_grid->SetCol(column);
    m_grid->SetRow(row);
    m_grid->SetText(text);
}

QString CVN36CSetPoints::UnitCellText(int index) const
{
    QString name = m_data.DisplayUnitName(index);
    if (name.isEmpty())
        name = NotAssigned();
    // The name gets the mark only if it is the default unit of its own measure in the current unit
    // system; other units are shown as they are.
    const QString measure = MeasureOfUnitText(name);
    const QString marked = MarkedDefaultUnit(measure, m_data.IsMetric());
    return marked == kDefaultMark + WithoutMark(name) ? marked : name;
}

bool CVN36CSetPoints::OnInitDialog()
{
    using pluginkit::Named;
    QWidget* w = Window();
    m_grid = Named(new pluginkit::CSpreadSheet(w), IDC_GRID);
    m_grid->SetColumnCount(3);
    m_grid->SetRowCount(kSetpointCount);
    m_grid->SetSelectMode(pluginkit::SpreadSelectMode::Cell);
    const char* headings[] = {"Setpoint Name", "Value", "Engg Unit"};
    for (int c = 1; c <= 3; ++c) {
        m_grid->SetCol(c);
        m_grid->SetRow(0);
        m_grid->SetText(QLatin1String(headings[c - 1]));
    }
    m_grid->SetColWidth(kNameColumn, 30);
    m_grid->SetColWidth(kValueColumn, 20);
    m_grid->SetColWidth(kUnitColumn, 38);
    m_grid->SetVisibleRows(12);
    // Row 0 holds the headings, so set point i stands in row i + 1 and a row's record is at row -
    // 1 throughout this page.
    for (int row = 1; row <= kSetpointCount; ++row) {
        m_grid->SetCol(kNameColumn);
        m_grid->SetRow(row);
        m_grid->SetTextRule(NameFieldRule(kSetpointNameLength));
        m_grid->SetMaxTextLength(kSetpointNameLength);
        m_grid->SetCol(kValueColumn);
        m_grid->SetCellType(pluginkit::SpreadCellType::Numeric);
        m_grid->SetNumericLimits(-kValueLimit, kValueLimit);
        m_grid->SetCol(kUnitColumn);
        m_grid->SetCellType(pluginkit::SpreadCellType::Static);
    }
    auto* measuresLabel = Named(new QLabel(QStringLiteral("Measures:"), w), IDC_MEASURES_LABEL);
    m_measures = Named(new pluginkit::CComboBox(w), IDC_MEASURES);
    m_measures->addItems(ShownMeasures());
    m_measures->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_advanced = Named(new QPushButton(QStringLiteral("Advanced.."), w), IDC_ADVANCED);
    auto* measures = new QHBoxLayout;
    measures->addWidget(measuresLabel);
    measures->addWidget(m_measures);
    measures->addWidget(m_advanced);
    measures->addStretch();
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(m_grid, 1);
    layout->addLayout(measures);
    layout->addWidget(MakeAloneButtonRow(IDC_CLOSE, IDC_CANCEL, IDC_HELP, true));


    // A value the grid refuses names its set point.
    m_grid->SetCellNamer([this](int, int row) { return CellText(kNameColumn, row) + QStringLiteral(" Value"); });
    connect(m_grid, &pluginkit::CSpreadSheet::KeyPress, this, &CVN36CSetPoints::OnKeyPress);
    connect(m_grid, &pluginkit::CSpreadSheet::KeyDown, this, &CVN36CSetPoints::OnKeyDown);
    connect(m_grid, &pluginkit::CSpreadSheet::Change, this, &CVN36CSetPoints::OnChange);
    connect(m_grid, &pluginkit::CSpreadSheet::LeaveCell, this,
            [this](int col, int row, int, int, bool*) { OnLeaveCell(col, row); });
    connect(m_grid, &pluginkit::CSpreadSheet::Click, this, &CVN36CSetPoints::OnClick);
    connect(m_grid, &pluginkit::CSpreadSheet::EditMode, this, &CVN36CSetPoints::OnEditMode);

    // ShowMeasureOfRow reads the unit cell, so the grid must be filled first.
    LoadGrid();
    m_grid->SetActiveCell(kNameColumn, 1);
    ShowMeasureOfRow(1);
    return CVN36CPage::OnInitDialog();
}

void CVN36CSetPoints::LoadGrid()
{
    for (int i = 0; i < kSetpointCount; ++i) {
        const SetpointRecord& point = m_data.m_points[std::size_t(i)];
        SetCellText(kNameColumn, i + 1, point.name);
        SetCellText(kValueColumn, i + 1, point.value);
        // Colours the value cell, because the SetCellText call just before left the grid
        // positioned there; another cell access in between would colour the wrong one.
        if (point.unreadableValue)
            m_grid->SetBackColor(QColor(255, 200, 200));
        SetCellText(kUnitColumn, i + 1, UnitCellText(i));
    }
}

void CVN36CSetPoints::ShowMeasureOfRow(int row)
{
    if (row < 1 || row > kSetpointCount)
        return;
    const QString measure = MeasureOfUnitText(CellText(kUnitColumn, row));
    const int at = m_measures->FindStringExact(-1, measure);
    m_measures->setCurrentIndex(at);
    // The unit dialog is offered only where there is a choice: a measure with a single unit, or
    // none assigned, disables the button.
    m_advanced->setEnabled(measure != NotAssigned() && UnitCount(measure) != 1);
}

void CVN36CSetPoints::GetActiveCell(int* row, int* column) const
{
    // Either pointer may be null. Before the grid exists both results are 0, which ValidateCell
    // and EditCell take as no cell.
    if (row)
        *row = m_grid ? m_grid->ActiveRow() : 0;
    if (column)
        *column = m_grid ? m_grid->ActiveCol() : 0;
}

bool CVN36CSetPoints::NameIsValid(int row, const QString& text) const
{
    return NameProblem(row, text).isEmpty();
}

QString CVN36CSetPoints::NameProblem(int row, const QString& text) const
{
    // Expects trimmed text, as the callers pass it: a name of blanks only arrives here empty. The
    // other rows are trimmed before the comparison, which is case-sensitive, so "Fan" and "Fan "
    // clash but "Fan" and "fan" do not clash here.
    if (text.isEmpty())
        return kEmptyName;
    for (int r = 1; r <= kSetpointCount; ++r)
        if (r != row && CellText(kNameColumn, r).trimmed() == text)
            return kDuplicateName;
    // The record keeps the name last read from the grid until ReadGrid runs, so typing that name
    // back is not put to the context again.
    if (text != m_data.m_points[std::size_t(row - 1)].name)
        return Context().NameRefusal(text);
    return {};
}

int CVN36CSetPoints::CheckName(int row, const QString& text)
{
    const QString message = NameProblem(row, text);
    if (message.isEmpty()) {
        // Rows start at 1, so 0 means that no refused name is remembered.
        m_refusedRow = 0;
        return 1;
    }
    // The refusal is recorded before the message opens, so that grid events arriving while it is
    // shown already find it.
    m_invalid = true;
    m_refusedRow = row;
    m_refusedName = text;
    platform::MessageBox(message, platform::MB_OK);
    return 0;
}

int CVN36CSetPoints::ValidateCell(int row, int column)
{
    if (!m_grid || row < 1 || row > kSetpointCount)
        return 1;
    // The trimmed text is written back only if the check passes; a refused name stays in the cell
    // as typed. A position outside the set point rows counts as valid.
    const QString text = CellText(column, row).trimmed();
    if (column == kNameColumn && !CheckName(row, text))
        return 0;
    SetCellText(column, row, text);
    return 1;
}

void CVN36CSetPoints::EditCell(int row, int column)
{
    // The column check also stops the arrow keys at the edges: left from the name column or right
    // from the unit column does nothing.
    if (!m_grid || row < 1 || row > kSetpointCount || column < kNameColumn || column > kUnitColumn)
        return;
    m_grid->SetActiveCell(column, row);
    m_grid->SetCol(column);
    m_grid->SetRow(row);
    // The grid takes the focus before its editor opens: a focus that moves to it afterwards would
    // close the editor again, and the name check with it.
    m_grid->Table()->setFocus(Qt::OtherFocusReason);
    m_grid->EditCell();
}

bool CVN36CSetPoints::UpdateConfiguredState(int column, int row)
{
    // A row counts as configured as soon as one cell differs from its default. With the default
    // name, a value of 0 and no unit it is reported as 0; changing the value to 5 alone makes it
    // 1.
    const bool configured = CellText(kNameColumn, row) != DefaultSetpointName(row - 1) ||
                            SetpointNumber(CellText(kValueColumn, row)) != 0 ||
                            !IsNoUnitText(CellText(kUnitColumn, row));
    CIndexData analog(Context(), table::AnalogPoints);
    if (analog.SetConfigured(category::Setpoints, row - 1, configured ? 1 : 0, 1) != status::Declined)
        return true;
    // The change was declined, so the cell gets back m_editStart. Callers must therefore have
    // saved the old text there before altering the cell.
    m_grid->SetActiveCell(column, row);
    SetCellText(column, row, m_editStart);
    if (column == kNameColumn && m_grid->hasFocus())
        EditCell(row, column);
    return false;
}

void CVN36CSetPoints::CloseDeclined()
{
    if (!m_grid)
        return;
    int row = 0, column = 0;
    GetActiveCell(&row, &column);
    // The editor is reopened whether or not the cell passes; one that passes drops the flag again
    // at the end.
    m_invalid = true;
    const int valid = ValidateCell(row, column);
    EditCell(row, column);
    if (valid)
        m_invalid = false;
}

void CVN36CSetPoints::OnKeyPress(int* key)
{
    const int column = m_grid->ActiveCol();
    const int row = m_grid->ActiveRow();
    // Only noted here: OnEditMode acts on it when the name editor closes.
    if (*key == kEscape)
        m_escape = true;
    if (*key == kLeftKey || *key == kRightKey)
        EditCell(row, column + (*key == kLeftKey ? -1 : 1));
}

void CVN36CSetPoints::OnKeyDown(int* key, int shift)
{
    if ((*key == 'V' || *key == 'v') && (shift & kCtrlMask)) {
        // The text is saved before the editor opens. OnEditMode keeps a start text that is already
        // set, so a declined paste can be undone.
        m_editStart = CellText(m_grid->ActiveCol(), m_grid->ActiveRow());
        m_grid->SetCol(m_grid->ActiveCol());
        m_grid->SetRow(m_grid->ActiveRow());
        m_grid->EditCell();
    }
}

bool CVN36CSetPoints::CancelHasFocus() const
{
    // The button is recognised by its object name, so that name must stay in step with this text.
    // No focused widget counts as false.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->objectName() == QLatin1String("2");
}

void CVN36CSetPoints::OnChange(int /*column*/, int /*row*/)
{
    // Typing after Escape starts a new edit, which must not be undone by the earlier key.
    m_escape = false;
    if (m_closing)
        return;
    if (CancelHasFocus() && !m_leaving)
        m_invalid = false;
}

void CVN36CSetPoints::OnLeaveCell(int /*column*/, int /*row*/)
{
    if (m_closing)
        return;
    if (m_escape) {
        m_escape = false;
        return;
    }
    // Moving to Cancel gives up the edit, so a refused name no longer holds the user back. While
    // the page is being left, the mark is used up here instead.
    if (CancelHasFocus() && !m_leaving)
        m_invalid = false;
    else
        m_leaving = false;
}

void CVN36CSetPoints::OnClick(int /*column*/, int row)
{
    ShowMeasureOfRow(row);
}

void CVN36CSetPoints::OnEditMode(int column, int row, int mode, bool changeMade)
{
    if (mode != 0) {
        // A refused name reopens the editor, and the start text must survive that: if "Fan" was
        // changed to a duplicate "Duct", it stays "Fan" instead of becoming "Duct". It is taken
        // only when none is held.
        if (m_editStart.isEmpty())
            m_editStart = CellText(column, row);
        m_invalid = false;
        return;
    }
    const QString text = CellText(column, row);
    const bool changed = changeMade || text != m_editStart;
    // While the page is being left, OnKillActive reports the state itself. On a refusal the cell
    // has already been restored, so the name check is not needed.
    if (changed && !m_leaving && !UpdateConfiguredState(column, row))
        return;
    if (column == kNameColumn && !m_closing) {
        if (m_escape) {
            m_escape = false;
            SetCellText(column, row, m_editStart);
            m_invalid = false;
            m_editStart.clear();
            // The call above may already have reported the abandoned text, so the state is worked
            // out again from the restored name.
            UpdateConfiguredState(column, row);
            return;
        }
        if (CancelHasFocus() && !m_leaving) {
            m_invalid = false;
            return;
        }
        // OnKillActive has already checked the name when m_leaving is set, so it is not checked
        // and told a second time.
        if (m_leaving) {
            m_leaving = false;
        } else if (row == m_refusedRow && text.trimmed() == m_refusedName) {
            // The same name ended again: told once already, the cell takes back the name it held.
            m_refusedRow = 0;
            SetCellText(column, row, m_editStart);
            m_invalid = false;
        } else {
            // Cleared first, so that afterwards the flag tells the outcome of this check alone.
            m_invalid = false;
            ValidateCell(row, column);
        }
        if (m_invalid) {
            // Reopened once the grid has closed this editor: an editor opened while it closes one
            // is closed with it.
            QTimer::singleShot(0, this, [this, row, column] { EditCell(row, column); });
            return;
        }
    }
    // The edit is finished; an old text left here would be taken as the start of the next one.
    m_editStart.clear();
}

void CVN36CSetPoints::OnMeasureSelected()
{
    const int row = m_grid->ActiveRow();
    if (row < 1 || row > kSetpointCount)
        return;
    const int i = row - 1;
    const QString chosen = m_measures->currentText();
    const QString current = MeasureOfUnitText(CellText(kUnitColumn, row));
    // Choosing the measure already shown changes nothing, so a unit picked in the unit dialog is
    // not replaced by the measure's default.
    if (chosen == current)
        return;
    SetpointUnitNames& units = m_data.m_units[std::size_t(i)];
    if (chosen != NotAssigned()) {
        m_advanced->setEnabled(UnitCount(chosen) != 1);
        m_editStart = CellText(kUnitColumn, row);
        m_data.SetDefaultUnitsOfMeasure(i, chosen);
        SetCellText(kUnitColumn, row, MarkedDefaultUnit(chosen, m_data.IsMetric()));
        UpdateConfiguredState(kUnitColumn, row);
    } else {
        // Saved before the cell is overwritten, for UpdateConfiguredState to restore if the change
        // is declined.
        m_editStart = CellText(kUnitColumn, row);
        SetCellText(kUnitColumn, row, NotAssigned());
        if (!UpdateConfiguredState(kUnitColumn, row)) {
            // The cell has its old unit back; the list must follow it, and the record and unit
            // names are left as they were.
            m_measures->setCurrentIndex(m_measures->FindStringExact(-1, current));
            m_editStart.clear();
            return;
        }
        m_advanced->setEnabled(false);
        units = {NotAssigned(), NotAssigned(), NotAssigned(), NotAssigned()};
    }
    m_editStart.clear();
    // The code is taken from the cell rather than from the chosen measure, so it agrees with what
    // the grid shows.
    m_data.m_points[std::size_t(i)].displayUnit =
        std::uint8_t(UnitCodeOfShownName(WithoutMark(CellText(kUnitColumn, row))));
    SetModified(true);
    m_data.m_bModified = true;
}

void CVN36CSetPoints::OnAdvanced()
{
    const int row = m_grid->ActiveRow();
    if (row < 1 || row > kSetpointCount)
        return;
    pluginkit::CUnitsDlg units(VN36CUnitsForm(), Context().IsMetric(), Window());
    units.m_strMeasure = CatalogueMeasure(m_measures->currentText());
    units.m_strUnit = WithoutMark(CellText(kUnitColumn, row));
    if (units.DoModal() != QDialog::Accepted)
        return;
    SetCellText(kUnitColumn, row, units.m_strUnit);
    // The cell keeps the text as the dialog gave it, but the stored name and the code lookup need
    // it without the mark.
    const QString name = WithoutMark(units.m_strUnit);
    m_data.DisplayUnitName(row - 1) = name;
    m_data.m_points[std::size_t(row - 1)].displayUnit = std::uint8_t(UnitCodeOfShownName(name));
    SetModified(true);
    m_data.m_bModified = true;
}

void CVN36CSetPoints::ReadGrid()
{
    if (!m_grid)
        return;
    for (int i = 0; i < kSetpointCount; ++i) {
        SetpointRecord& point = m_data.m_points[std::size_t(i)];
        point.name = CellText(kNameColumn, i + 1);
        point.value = CellText(kValueColumn, i + 1);
        const QString unit = WithoutMark(CellText(kUnitColumn, i + 1));
        // An empty unit cell resets only the native unit; the record's type and display unit stay
        // as they were.
        if (unit.isEmpty()) {
            point.nativeUnit = std::uint8_t(NoUnitCode());
            continue;
        }
        int snvt = 0;
        // Not assigned is text for the screen, so the type is looked up under the catalogue's own
        // name for the no-unit code.
        CAnalogEnggUnits().GetIndexes(unit == NotAssigned() ? CEngineeringUnit().GetUnitName(NoUnitCode()) : unit,
                                      snvt);
        point.snvtType = std::uint8_t(snvt);
        QString nativeName;
        int native = NoUnitCode();
        if (unit != NotAssigned())
            CEngineeringUnit().GetDefaultNativeUnit(unit, nativeName, native);
        // Starts as the no-unit code and falls back to it if the lookup gives an index the
        // catalogue does not hold.
        point.nativeUnit = std::uint8_t(CEngineeringUnit().IsValidIndex(native) ? native : NoUnitCode());
        point.displayUnit = std::uint8_t(UnitCodeOfShownName(m_data.DisplayUnitName(i)));
    }
}

bool CVN36CSetPoints::OnKillActive()
{
    if (HasWindow()) {
        // Set before anything can close the editor, so that OnEditMode leaves the check to this
        // method. Each path that keeps the page clears it again, or the next edit would go
        // unchecked.
        m_leaving = true;
        const int row = m_grid->ActiveRow();
        const int column = m_grid->ActiveCol();
        const QString text = CellText(column, row).trimmed();
        if (column == kNameColumn && m_grid->IsEditing()) {
            // A name already refused is not told again: the page's data is.
            const bool refused = m_invalid;
            if (refused && !NameIsValid(row, text)) {
                platform::MessageBox(kInvalidData, platform::MB_OK);
                m_leaving = false;
                return false;
            }
            if (!refused && !CheckName(row, text)) {
                // The page stays: the cell's next close is checked again.
                m_leaving = false;
                return false;
            }
            if (m_invalid) {
                m_invalid = false;
                return CVN36CPage::OnKillActive();
            }
        }
        // An editor still open has not reported its change, and OnEditMode will not do so while
        // m_leaving is set, so it happens here before the records are read.
        if (m_grid->IsEditing() && text != m_editStart && !UpdateConfiguredState(column, row)) {
            m_invalid = true;
            m_leaving = false;
            return false;
        }
        ReadGrid();
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CSetPoints::OnApply()
{
    SetModified(false);
    if (HasWindow()) {
        // The grid is read only if no refused name stands; otherwise the records keep what they
        // held.
        if (m_invalid)
            platform::MessageBox(kInvalidData, platform::MB_OK);
        else
            ReadGrid();
    }
    return CVN36CPage::OnApply();
}

void CVN36CSetPoints::OnCancel()
{
    CVN36CPage::OnCancel();
}

bool CVN36CSetPoints::CloseAlone()
{
    // Refusing comes first, so that neither the records nor the context's changed mark are touched
    // by a close that does not go through.
    if (m_invalid) {
        platform::MessageBox(kInvalidData, platform::MB_OK);
        return false;
    }
    ReadGrid();
    Context().m_bConfigChanged = 1;
    return true;
}

bool CVN36CSetPoints::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (code == SEL_CHANGE && id == IDC_MEASURES) {
        OnMeasureSelected();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ADVANCED) {
        OnAdvanced();
        return true;
    }
    return CVN36CPage::OnCommand(id, code);
}

} // namespace vn36c
