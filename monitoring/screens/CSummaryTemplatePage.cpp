/*
 * Shows a tab's points as grid rows and lets the user choose which of them are shown. The points
 * stand in two lists: m_tab.Points, which the grid mirrors row for row, and m_hidden, which the
 * hidden list box mirrors once it is filled. OnInitDialog builds the controls, reads the
 * controller's record and has Relabel sort the points and fill the grid. RefreshSummary then
 * writes values by position, so whatever changes the shown points must change the grid with them.
 * Two buttons change meaning with m_mode, and both "Save List" and OnApply store the choice
 * through SaveSummaryList.
 */
#include "CSummaryTemplatePage.h"

#include "CListBox.h"
#include "CMonitorPropSheet.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CWaitCursor.h"
#include "DialogUnits.h"
#include "ExtensionLists.h"
#include "K2410Labels.h"
#include "MessageBox.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"
#include "ProjectLookups.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "StoreScope.h"
#include "SummaryList.h"

#include <QLabel>
#include <QPushButton>

namespace monitoring {

namespace {

constexpr unsigned char kHiddenRow = 255;
const QColor kLabelColour(0, 255, 128);  // spring green
const QColor kValueColour(255, 255, 128); // light yellow
const QColor kUnitColour(128, 255, 255);  // light cyan

QPushButton* button(QWidget* page, int id, const QString& text, const QRect& units)
{
    auto* b = pluginkit::Named(new QPushButton(text, page), id);
    pluginkit::PlaceInDialogUnits(b, units);
    return b;
}

// The grid writes to its current cell, so column and row are set before the text. Both count from
// 1, and the current cell stays where this call left it.
void setCell(pluginkit::CSpreadSheet& grid, int col, int row, const QString& text)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetText(text);
}

// Empty when no controller is monitored or the field has no view; the unit cell then stays blank.
QString unitOf(const MonitorPointInfo& point)
{
    if (!g_pMonitoredController)
        return {};
    const std::optional<FieldView> view = PointAccess(*g_pMonitoredController).View(point.NVName, point.NVField);
    return view ? PointAccess::UnitText(view->displayUnit) : QString();
}

} // namespace

// The tab is held by reference, so moving points here changes the caller's TabInfo at once and the
// tab must outlive the page. Only the three ids of m_controller are set; OnInitDialog fetches the
// rest.
CSummaryTemplatePage::CSummaryTemplatePage(TabInfo& tab, int networkId, std::uint8_t subnetId, std::uint8_t controllerId)
    : CMonitorPage(kDialogId, tab.Title), m_tab(tab)
{
    m_controller.Network_ID = networkId;
    m_controller.Subnet_ID = subnetId;
    m_controller.Controller_ID = controllerId;
    SetHasHelp(true);
}

bool CSummaryTemplatePage::OnInitDialog()
{
    QWidget* page = PrepareWindow(QSize(535, 256));

    m_grid = pluginkit::Named(new pluginkit::CSpreadSheet(page), IDC_GRID);
    pluginkit::PlaceInDialogUnits(m_grid, QRect(7, 7, 300, 228));
    m_grid->SetColumnCount(3);
    m_grid->SetRowCount(0);
    m_grid->SetColHeadersShown(false);
    m_grid->SetRowHeadersShown(false);
    m_grid->SetSelectMode(pluginkit::SpreadSelectMode::Row);
    m_grid->SetColWidth(1, 36);
    m_grid->SetColWidth(2, 22);
    m_grid->SetColWidth(3, 13);
    m_modify = button(page, IDC_MODIFY, QString(), QRect(315, 7, 100, 14));
    m_copy = button(page, IDC_COPY, QString(), QRect(425, 7, 100, 14));
    m_instruction = pluginkit::Named(new QLabel(page), IDC_INSTRUCTION);
    m_instruction->setWordWrap(true);
    m_instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pluginkit::PlaceInDialogUnits(m_instruction, QRect(315, 27, 210, 26));
    m_moveButtons = {button(page, IDC_ADD, QStringLiteral("<<Add"), QRect(315, 58, 50, 14)),
                     button(page, IDC_ADD_ALL, QStringLiteral("<<Add All"), QRect(315, 78, 50, 14)),
                     button(page, IDC_REMOVE, QStringLiteral("Rem>>"), QRect(315, 98, 50, 14)),
                     button(page, IDC_REMOVE_ALL, QStringLiteral("Rem All>>"), QRect(315, 118, 50, 14))};
    m_hiddenList = pluginkit::Named(new pluginkit::CListBox(page), IDC_HIDDEN);
    m_hiddenList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pluginkit::PlaceInDialogUnits(m_hiddenList, QRect(372, 58, 153, 177));
    // This list covers the place of the move buttons and the hidden list: it runs from 315 to 525
    // across, and the hidden list from 372 to 525. SetMode therefore shows one group or the other.
    m_devices = pluginkit::Named(new pluginkit::CListBox(page), IDC_DEVICES);
    pluginkit::PlaceInDialogUnits(m_devices, QRect(315, 58, 210, 177));
    // In the dialog's layout; the page leaves it empty.
    pluginkit::Named(new pluginkit::CTreeCtrl(page), IDC_TREE)->hide();
    m_status = new QLabel(LoadString(IDS_REFRESHING), page);
    m_status->setObjectName(QString::number(Library().nextStaticId++));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pluginkit::PlaceInDialogUnits(m_status, StatusLinePlace());
    m_status->hide();
    // Comes after all the controls are made, because SetMode uses them without a null test. It
    // also gives the two mode buttons their first texts.
    SetMode(Mode::Normal);

    const bool result = PropertyPage::OnInitDialog();
    // The whole record has to be in place before Relabel, which passes it on for the labels. If
    // none is stored, the ids from the constructor are kept.
    if (const std::optional<ControllerData> stored = pluginkit::StoredController(m_controller))
        m_controller = *stored;
    {
        pluginkit::CWaitCursor wait;
        Relabel();
    }
    StartPollOnce();
    SetModified(false);
    return result;
}

// Taking a point out slides the next one into its index, so i advances only past points that stay.
// With RowNo 1, 255, 255, 2 the index stays at 1 for two removals and then meets the 2. Hidden
// points are appended to m_hidden, so a caller that reloads the points must empty it first, as
// CopyFrom does.
void CSummaryTemplatePage::Relabel()
{
    UpdateK2410SummaryLabels(m_controller, &m_tab);
    for (qsizetype i = 0; i < m_tab.Points.size();) {
        if (m_tab.Points[i].RowNo == kHiddenRow)
            m_hidden << m_tab.Points.takeAt(i);
        else
            ++i;
    }
    FillGrid();
}

void CSummaryTemplatePage::FillGrid()
{
    m_grid->SetRowCount(0);
    for (const MonitorPointInfo& point : m_tab.Points)
        AppendRow(point);
}

// The new row is the last one, so the point must also be the last of m_tab.Points. Column 2 is
// left empty for RefreshSummary to fill.
void CSummaryTemplatePage::AppendRow(const MonitorPointInfo& point)
{
    const int row = m_grid->RowCount() + 1;
    m_grid->SetRowCount(row);
    m_grid->SetRowHeight(row, 12);
    setCell(*m_grid, 1, row, point.Label);
    setCell(*m_grid, 3, row, unitOf(point));
    const QColor colours[3] = {kLabelColour, kValueColour, kUnitColour};
    for (int col = 1; col <= 3; ++col) {
        m_grid->SetCol(col);
        m_grid->SetRow(row);
        m_grid->SetBackColor(colours[col - 1]);
        m_grid->SetCellType(pluginkit::SpreadCellType::Static);
    }
}

// Changes texts and visibility only, never the point lists. OnModifyButton and OnCopyButton switch
// on the same m_mode, so a button's text here must agree with its action there: "Cancel" is the
// copy button in Modify mode but the modify button in Copy mode.
void CSummaryTemplatePage::SetMode(Mode mode)
{
    m_mode = mode;
    const bool modify = mode == Mode::Modify, copy = mode == Mode::Copy;
    m_modify->setText(modify ? QStringLiteral("Save List") : copy ? QStringLiteral("Cancel") : QStringLiteral("Modify Summary"));
    m_copy->setText(modify ? QStringLiteral("Cancel") : copy ? QStringLiteral("Copy") : QStringLiteral("Copy Summary"));
    m_instruction->setText(LoadString(modify ? IDS_SELECT_POINTS : IDS_SELECT_DEVICE));
    m_instruction->setVisible(modify || copy);
    m_hiddenList->setVisible(modify);
    for (QPushButton* b : m_moveButtons)
        b->setVisible(modify);
    m_devices->setVisible(copy);
}

bool CSummaryTemplatePage::OnSetActive()
{
    // Values are fetched anew at each activation. The result is ignored, so a failed read does not
    // keep the page from opening.
    RefreshSummary();
    return PropertyPage::OnSetActive();
}

// False means no values were fetched, which includes a tab without shown points. Without a window
// or a monitored controller the grid is left as it is.
bool CSummaryTemplatePage::RefreshSummary()
{
    if (!HasWindow() || !g_pMonitoredController)
        return false;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_status);
    PointAccess access(*g_pMonitoredController);
    const bool fetched = !m_tab.Points.isEmpty() && access.FetchTabValues(m_tab.NVList);
    m_status->hide();
    for (int i = 0; i < m_tab.Points.size() && i < m_grid->RowCount(); ++i) {
        const MonitorPointInfo& point = m_tab.Points[i];
        // After a failed fetch each row gets the failure text, so an earlier reading does not pass
        // for a current one.
        if (!fetched) {
            setCell(*m_grid, 2, i + 1, QLatin1String(kFail));
            setCell(*m_grid, 3, i + 1, QString());
            continue;
        }
        QString text;
        // Points are matched to the fetched entries by variable name, and the first match supplies
        // the value. With no match, or a value that cannot be formatted, the cell becomes empty.
        for (const MonitorNVInfo& entry : m_tab.NVList)
            if (entry.NVName == point.NVName) {
                text = access.FormatPointValue(point, entry, false).value_or(QString());
                break;
            }
        setCell(*m_grid, 2, i + 1, text);
    }
    return fetched;
}

// Stores the shown points in grid order, each with its variable, field and label; hidden points
// are not written. A trailing "unconfigured" text is cut from the label first, so that it is not
// stored as part of the name.
bool CSummaryTemplatePage::SaveSummaryList()
{
    const QString unconfigured = LoadString(IDS_UNCONFIGURED);
    QStringList items;
    for (const MonitorPointInfo& point : m_tab.Points) {
        QString label = point.Label;
        if (label.endsWith(unconfigured))
            label.chop(unconfigured.size());
        items << extlists::LabelItem{point.NVName, point.NVField, label}.Text();
    }
    // One store of the controller: refused, it is told once.
    return pluginkit::StoreProject(m_controller.Controller_Name, [&] {
        return StoreSummaryList(m_controller, m_tab.TemplateType, items);
    });
}

bool CSummaryTemplatePage::OnCommand(int id, int code)
{
    if (code != pluginkit::BN_CLICKED)
        return PropertyPage::OnCommand(id, code);
    switch (id) {
    case IDC_MODIFY: OnModifyButton(); return true;
    case IDC_COPY: OnCopyButton(); return true;
    case IDC_ADD: OnAdd(); return true;
    case IDC_ADD_ALL: OnAddAll(); return true;
    case IDC_REMOVE: OnRemove(); return true;
    case IDC_REMOVE_ALL: OnRemoveAll(); return true;
    default: return PropertyPage::OnCommand(id, code);
    }
}

void CSummaryTemplatePage::OnModifyButton()
{
    switch (m_mode) {
    case Mode::Normal:
        // Filled only when empty. From then on the add and remove handlers keep the box in step
        // with m_hidden, and filling it again would list the labels twice.
        if (m_hiddenList->count() == 0)
            for (const MonitorPointInfo& point : m_hidden)
                m_hiddenList->addItem(point.Label);
        SetMode(Mode::Modify);
        break;
    case Mode::Modify:
        // A list the project refused stays in modify mode, to be saved again.
        if (!SaveSummaryList())
            break;
        SetMode(Mode::Normal);
        SetModified(false);
        break;
    case Mode::Copy:
        SetMode(Mode::Normal);
        break;
    }
}

void CSummaryTemplatePage::OnCopyButton()
{
    switch (m_mode) {
    case Mode::Normal:
        // Offers the other controllers of the same type and network. The names are kept after the
        // first filling; an empty list is asked for again next time.
        if (m_devices->count() == 0) {
            for (const QString& name : pluginkit::ControllerNamesOfType(m_controller.Network_ID, m_controller.Controller_Type))
                if (name != m_controller.Controller_Name)
                    m_devices->addItem(name);
        }
        SetMode(Mode::Copy);
        break;
    case Mode::Modify:
        if (platform::MessageBox(LoadString(IDS_CANCEL_MODIFY), platform::MB_YESNO) == platform::IDYES)
            SetMode(Mode::Normal);
        break;
    case Mode::Copy: {
        const QListWidgetItem* chosen = m_devices->currentItem();
        // In Qt the current item need not be selected, so both are tested. With nothing chosen the
        // page stays in Copy mode.
        if (!chosen || !chosen->isSelected())
            return;
        if (platform::MessageBox(LoadString(IDS_REPLACE_LIST), platform::MB_YESNO) != platform::IDYES)
            return;
        // The copied choice is only in memory until it is saved, so the page counts as modified.
        SetModified(true);
        SetMode(Mode::Normal);
        CopyFrom(chosen->text());
        break;
    }
    }
}

// The source is looked up before anything is cleared, so a name that is not found leaves both
// lists and the grid untouched.
void CSummaryTemplatePage::CopyFrom(const QString& controllerName)
{
    const std::optional<ControllerData> source = pluginkit::ControllerNamed(m_controller.Network_ID, controllerName);
    if (!source) {
        platform::MessageBox(QLatin1String(kCopyFailed), platform::MB_OK | platform::MB_ICONINFORMATION);
        return;
    }
    pluginkit::CWaitCursor wait;
    m_tab.Points.clear();
    m_hidden.clear();
    // The hidden list is made afresh from the new hidden points when the user modifies next.
    m_hiddenList->clear();
    ReadSummaryListOf(*source, m_controller.Controller_Type, m_tab);
    Relabel();
}

void CSummaryTemplatePage::OnAdd()
{
    const QList<QListWidgetItem*> chosen = m_hiddenList->selectedItems();
    for (QListWidgetItem* item : chosen) {
        // The label is read before the item is deleted, since it is the key that finds the point
        // in m_hidden. Point and grid row are then appended together, which keeps their positions
        // equal.
        const QString label = item->text();
        delete m_hiddenList->takeItem(m_hiddenList->row(item));
        for (qsizetype i = 0; i < m_hidden.size(); ++i)
            if (m_hidden[i].Label == label) {
                m_tab.Points << m_hidden.takeAt(i);
                AppendRow(m_tab.Points.last());
                break;
            }
    }
}

// Relies on the list's extended selection mode; OnAdd then moves what is selected.
void CSummaryTemplatePage::OnAddAll()
{
    m_hiddenList->selectAll();
    OnAdd();
}

// Takes the first selected block, or the active row when nothing is selected. With neither, first
// becomes 1 and last stays -1, so the loop does not run. For rows 3 to 5 it runs three times and
// handles row 3 each time.
void CSummaryTemplatePage::OnRemove()
{
    int first = 0, last = -1;
    if (m_grid->SelectionCount() > 0) {
        const pluginkit::SpreadBlock block = m_grid->Selection(0);
        first = block.row;
        last = block.row2;
    } else if (m_grid->ActiveRow() > 0) {
        first = last = m_grid->ActiveRow();
    }
    first = std::max(first, 1);
    last = std::min(last, m_grid->RowCount());
    // Each removal moves the rows below up by one.
    for (int n = first; n <= last; ++n) {
        m_grid->SetCol(1);
        m_grid->SetRow(first);
        const QString label = m_grid->Text();
        for (qsizetype i = 0; i < m_tab.Points.size(); ++i)
            if (m_tab.Points[i].Label == label) {
                m_hidden << m_tab.Points.takeAt(i);
                break;
            }
        m_hiddenList->addItem(label);
        m_grid->DeleteRows(first, 1); // the grid's row count goes down with it
    }
    m_grid->ClearSelection();
}

// The labels go to the list box before the points are moved, because the loop reads them from
// m_tab.Points. The points join those already hidden.
void CSummaryTemplatePage::OnRemoveAll()
{
    m_grid->SetRowCount(0);
    for (const MonitorPointInfo& point : std::as_const(m_tab.Points))
        m_hiddenList->addItem(point.Label);
    m_hidden << m_tab.Points;
    m_tab.Points.clear();
}

// A refused store returns false and leaves the page marked as modified.
bool CSummaryTemplatePage::OnApply()
{
    if (CMonitorPropSheet* sheet = MonitorSheetOf(*this))
        sheet->m_bSkipRefreshNotice = true;
    if (!SaveSummaryList())
        return false;
    SetModified(false);
    return true;
}

void CSummaryTemplatePage::OnOK()
{
    // The poll is stopped before the base class handles the OK.
    StopPoll(*this);
    PropertyPage::OnOK();
}



} // namespace monitoring
