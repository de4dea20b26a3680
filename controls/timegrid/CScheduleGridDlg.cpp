// The grid dialog's window, its layout, and the schedule string in and out of its cells.
#include "CScheduleGridDlg.h"

#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "ScheduleText.h"
#include "ScheduleTitles.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

namespace timegrid {

using pluginkit::CSpreadSheet;
using pluginkit::CWaitCursor;
using pluginkit::SpreadScrollBars;

namespace {
constexpr int RightMargin = 5;
constexpr int BelowGrid = 85;
constexpr int SelectorX = 368;
constexpr int SelectorWidth = 154;
constexpr int ButtonHeight = 24;
constexpr int RowStep = 21;
constexpr int MinWidth = 200;
constexpr int MinHeight = 100;
const int ResolutionMinutes[] = {120, 60, 45, 30, 20, 15};
const char* const StateButtonTexts[StateCount] = {"UnConfigured", "Occupied", "UnOccupied", "StandBy", "Bypass"};

bool largeFonts(const QWidget* widget)
{
    return QFontMetrics(widget->font()).height() > 16;
}
} // namespace

QPixmap StateSwatch(const QColor& color)
{
    QPixmap pixmap(14, 13);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, 13, 12);
    return pixmap;
}

CScheduleGridDlg::CScheduleGridDlg(QWidget* control) : QWidget(control)
{
    setObjectName(QString::number(IDD_SCHEDULE_GRID));
    hide();
    m_layoutKey = CurrentKey();
}

CScheduleGridDlg::~CScheduleGridDlg() = default;

bool CScheduleGridDlg::Create()
{
    if (m_grid)
        return true;
    if (!parentWidget() || !parentWidget()->parentWidget())
        return false;
    BuildControls();
    ConnectGrid();
    FitToControl(m_controlSize.width(), m_controlSize.height());
    RefreshGrid(true);
    SetEditable(m_editable);
    SetTempEnable(m_tempEnabled);
    LoadScheduleCells(m_stored);
    show();
    return true;
}

void CScheduleGridDlg::BuildControls()
{
    setAutoFillBackground(true);
    m_grid = new CSpreadSheet(this);
    m_grid->setObjectName(QString::number(IDC_GRID));
    m_cells = std::make_unique<CScheduleCells>(m_grid, m_states);
    m_stateGroup = new QGroupBox(QStringLiteral("State"), this);
    m_stateGroup->setObjectName(QString::number(IDC_STATE_GROUP));
    m_buttonGroup = new QButtonGroup(this);
    for (int s = 0; s < StateCount; ++s) {
        m_stateButtons[s] = new QRadioButton(QString::fromLatin1(StateButtonTexts[s]), m_stateGroup);
        m_stateButtons[s]->setObjectName(QString::number(StateButtonIds[s]));
        m_buttonGroup->addButton(m_stateButtons[s], s);
        m_swatches[s] = new QLabel(m_stateGroup);
        m_swatches[s]->setObjectName(QString::number(GridSwatchIds[s]));
        m_swatches[s]->setPixmap(StateSwatch(m_states.Color(s)));
        m_swatches[s]->setFixedSize(14, 13);
    }
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, [this](int state) { SetCurrentState(state); });
    m_organize = new QPushButton(QStringLiteral("&Organize Time"), this);
    m_organize->setObjectName(QString::number(IDC_ORGANIZE));
    connect(m_organize, &QPushButton::clicked, this, &CScheduleGridDlg::OnOrganize);
    m_tempButton = new QPushButton(QStringLiteral("Temp Schedule->"), this);
    m_tempButton->setObjectName(QString::number(IDC_TEMP_SCHEDULE));
    connect(m_tempButton, &QPushButton::clicked, this, &CScheduleGridDlg::OnTempSchedule);
    for (QPushButton* button : {m_organize, m_tempButton})
        button->setAutoDefault(false);
}

void CScheduleGridDlg::ApplySettings(const ScheduleSettings& settings)
{
    m_settings = settings;
    const int index = settings.timeResolution;
    m_settings.timeResolution = index >= 0 && index < int(std::size(ResolutionMinutes)) ? ResolutionMinutes[index] : 60;
    m_states.SetUnconfiguredCode(settings.scheduleType == K2410Schedule ? K2410UnconfiguredCode : UnconfiguredCode);
    m_stored = SettingsHeader() + m_stored.mid(10);
}

QString CScheduleGridDlg::SettingsHeader() const
{
    return HexByte(0) + HexByte(0) + HexByte(m_settings.specialDays) + HexByte(m_settings.tempDays) +
           HexByte(m_settings.events);
}

int CScheduleGridDlg::WeeklyDigits() const
{
    const int cellDigits = m_settings.scheduleType == K2410Schedule ? 4 : 6;
    return 10 + m_settings.Rows() * m_settings.events * cellDigits;
}

CScheduleGridDlg::LayoutKey CScheduleGridDlg::CurrentKey() const
{
    return {m_stored.mid(4, 6), m_settings.states, m_settings.timeFormat, m_settings.scheduleType};
}

std::array<int, 5> CScheduleGridDlg::PlacementSettings() const
{
    return {m_settings.showOrganize, m_settings.tempDays, m_settings.scrollBarType, m_settings.colWidth,
            m_settings.rowHeight};
}

void CScheduleGridDlg::FitToControl(int width, int height)
{
    m_controlSize = QSize(std::max(width, MinWidth), std::max(height, MinHeight));
    if (m_grid)
        setGeometry(0, 0, m_controlSize.width(), m_controlSize.height());
}

// --- Layout

void CScheduleGridDlg::RefreshGrid(bool force)
{
    if (!m_grid)
        return;
    const LayoutKey key = CurrentKey();
    const bool changed = key != m_layoutKey;
    m_layoutKey = key;
    std::optional<CWaitCursor> wait;
    if (force || changed) {
        wait.emplace();
        m_tempButton->hide();
        for (int s = 0; s < StateCount; ++s) {
            m_stateButtons[s]->hide();
            m_swatches[s]->hide();
        }
        m_cells->SetShape(m_settings.Rows(), m_settings.events);
    }
    WriteHeaders();
    PlaceGrid();
    if (!force && !changed && geometry() == m_lastRect && PlacementSettings() == m_placedBy)
        return;
    m_lastRect = geometry();
    m_placedBy = PlacementSettings();
    SizeCells();
    ShowScrollBars();
    m_shownStates = OfferedStates();
    PlaceStateSelector();
    PlaceButtons();
    if (force || changed) {
        m_cells->MakeTimeCells(m_settings.timeFormat);
        m_grid->show();
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    if (m_settings.scheduleType == CalvaneSchedule)
        m_stateGroup->hide();
}

void CScheduleGridDlg::WriteHeaders()
{
    if (!m_grid)
        return;
    m_grid->SetBlockMode(false);
    m_grid->SetCol(0);
    for (int r = 1; r <= m_cells->Rows(); ++r) {
        m_grid->SetRow(r);
        const bool holiday = m_settings.scheduleType == K2410Schedule && r == 8;
        m_grid->SetText(holiday ? LoadString(IDS_HOLIDAY_ROW) : titles::RowTitle(r));
    }
    m_grid->SetRow(0);
    for (int c = 1; c <= m_cells->Cols(); ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(titles::ColTitle(m_settings.scheduleType, c));
    }
}

int CScheduleGridDlg::SelectorLeft() const
{
    return std::max(MinWidth / 2, std::min(SelectorX, width() - SelectorWidth - RightMargin));
}

QRect CScheduleGridDlg::GridRect() const
{
    const bool selectorBelow = m_settings.scheduleType == GeneralSchedule;
    const bool buttonsBelow = m_settings.showOrganize == 1 || m_settings.tempDays > 0;
    const int right = m_settings.scheduleType == K2410Schedule ? SelectorLeft() : width();
    // Nothing below the grid: it takes the whole height.
    const int h = selectorBelow || buttonsBelow ? height() - BelowGrid : height();
    return QRect(0, 0, std::max(0, right - RightMargin), std::max(0, h));
}

void CScheduleGridDlg::PlaceGrid()
{
    m_grid->setGeometry(GridRect());
}

void CScheduleGridDlg::SizeCells()
{
    const double scale = largeFonts(this) ? 1.2 : 1.0;
    m_grid->SetColWidth(-1, m_settings.colWidth * scale);
    if (m_settings.rowHeight != 0)
        m_grid->SetRowHeight(-1, m_settings.rowHeight * scale);
}

void CScheduleGridDlg::ShowScrollBars()
{
    const QTableWidget* table = m_grid->Table();
    const QRect area = GridRect();
    const int frame = 2 * table->frameWidth();
    const int contentWidth = table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame;
    const int contentHeight = table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool horizontal = contentWidth > area.width();
    bool vertical = contentHeight > area.height();
    horizontal = horizontal || (vertical && contentWidth + bar > area.width());
    vertical = vertical || (horizontal && contentHeight + bar > area.height());
    const int needed = (horizontal ? 1 : 0) | (vertical ? 2 : 0);
    int bars = m_settings.scrollBarType;
    if (needed != 0)
        bars = m_settings.scrollBarType != 0 && m_settings.scrollBarType != needed ? 3 : needed;
    m_grid->SetScrollBars(SpreadScrollBars(std::clamp(bars, 0, 3)));
}

QList<int> CScheduleGridDlg::OfferedStates() const
{
    QList<int> states;
    for (int s = 0; s < std::min(m_settings.states, StateCount); ++s)
        states.append(s);
    return states;
}

QList<int> CScheduleGridDlg::ColumnChoices(int col) const
{
    QList<int> choices = OfferedStates();
    if (m_settings.scheduleType != K2410Schedule || col < 1 || col > 4)
        return choices;
    const int own = col % 2 == 1 ? Occupied : Unoccupied;
    choices.removeIf([own](int s) { return s != Unconfigured && s != own && s != Standby; });
    return choices;
}

void CScheduleGridDlg::ShowStateButtons(const QList<int>& states)
{
    m_shownStates = states;
    PlaceStateSelector();
}

void CScheduleGridDlg::PlaceStateSelector()
{
    for (int s = 0; s < StateCount; ++s) {
        m_stateButtons[s]->hide();
        m_swatches[s]->hide();
    }
    if (m_settings.scheduleType == CalvaneSchedule) {
        m_stateGroup->hide();
        return;
    }
    // State 0 goes last.
    QList<int> order;
    for (int s : m_shownStates)
        if (s != Unconfigured)
            order.append(s);
    if (m_shownStates.contains(Unconfigured))
        order.append(Unconfigured);
    const bool stacked = m_settings.scheduleType == K2410Schedule;
    const int top = QFontMetrics(m_stateGroup->font()).height() + 2;
    int columnWidth = 0;
    if (stacked) {
        const int rows = std::max<int>(int(OfferedStates().size()), 1);
        m_stateGroup->setTitle(LoadString(IDS_EVENT_STATE));
        m_stateGroup->setGeometry(SelectorLeft(), 0, SelectorWidth, top + rows * RowStep + 6);
        columnWidth = SelectorWidth - 10;
    } else {
        const QRect grid = GridRect();
        const int buttonsWidth = std::max(m_organize->sizeHint().width(), m_tempButton->sizeHint().width());
        const int groupWidth = std::max(120, width() - buttonsWidth - 3 * RightMargin - 5);
        m_stateGroup->setTitle(QStringLiteral("State"));
        m_stateGroup->setGeometry(5, grid.bottom() + 2, groupWidth, height() - grid.bottom() - 4);
        columnWidth = (groupWidth - 10) / 2;
    }
    for (int i = 0; i < order.size(); ++i) {
        const int s = order[i];
        const int column = stacked ? 0 : i % 2;
        const int line = stacked ? i : i / 2;
        const int x = 8 + column * columnWidth;
        const int y = top + line * RowStep;
        m_swatches[s]->move(x, y + 3);
        m_stateButtons[s]->setGeometry(x + 18, y, columnWidth - 20, RowStep - 1);
        m_swatches[s]->show();
        m_stateButtons[s]->show();
    }
    m_stateGroup->setVisible(!order.isEmpty());
    EnableButtons();
}

void CScheduleGridDlg::PlaceButtons()
{
    const int w = std::max({m_organize->sizeHint().width(), m_tempButton->sizeHint().width(), 110});
    const int x = width() - RightMargin - w;
    const bool temp = m_settings.tempDays > 0;
    m_tempButton->setGeometry(x, height() - ButtonHeight - 4, w, ButtonHeight);
    m_tempButton->setVisible(temp);
    m_organize->setGeometry(x, height() - (temp ? 2 : 1) * (ButtonHeight + 4), w, ButtonHeight);
    m_organize->setVisible(m_settings.showOrganize == 1);
}

void CScheduleGridDlg::SetTempEnable(bool enabled)
{
    m_tempEnabled = enabled;
    if (m_tempButton)
        m_tempButton->setEnabled(enabled);
}

void CScheduleGridDlg::SetEditable(bool editable)
{
    m_editable = editable;
    if (!m_grid)
        return;
    m_cells->SetLocked(!editable);
    EnableButtons();
}

void CScheduleGridDlg::EnableButtons()
{
    for (int s = 0; s < StateCount; ++s)
        m_stateButtons[s]->setEnabled(m_editable && s < m_settings.states);
    m_organize->setEnabled(m_editable);
}

// --- The schedule string

int CScheduleGridDlg::ColumnState(int col)
{
    if (col == 1 || col == 3)
        return Occupied;
    if (col == 2 || col == 4)
        return Unoccupied;
    return -1;
}

void CScheduleGridDlg::TakeScheduleString(const QString& schedule)
{
    m_stored = schedule;
    const int weekly = WeeklyDigits();
    if (m_settings.tempDays > 0 && schedule.size() > weekly)
        m_tempPart = schedule.mid(weekly);
}

void CScheduleGridDlg::LoadScheduleCells(const QString& schedule)
{
    if (!m_grid) {
        TakeScheduleString(schedule);
        return;
    }
    CWaitCursor wait;
    m_cells->ClearAll();
    RefreshGrid(false);
    const ScheduleDigits digits(schedule);
    const int events = m_settings.events;
    const bool k2410 = m_settings.scheduleType == K2410Schedule;
    for (int r = 0; r < m_cells->Rows(); ++r)
        for (int c = 0; c < m_cells->Cols(); ++c) {
            int hour, minute, code;
            if (k2410) {
                // A row holds its events last first; a missing digit reads as in "0007", no event.
                const int at = 10 + r * events * 4 + (events - 1 - c) * 4;
                const int low = digits.Byte(at);
                const int high = digits.Digit(at + 2, '0') * 16 + digits.Digit(at + 3, '7');
                const int minuteOfDay = (high >> 5) * 256 + low;
                hour = minuteOfDay / 60;
                minute = minuteOfDay % 60;
                code = high & 31;
            } else {
                const int at = 10 + 6 * (r * events + c);
                hour = digits.Byte(at);
                minute = digits.Byte(at + 2);
                code = digits.Byte(at + 4, 'f');
            }
            int state = m_states.IndexOfCode(code);
            if (m_settings.scheduleType == CalvaneSchedule && state != Unconfigured && ColumnState(c + 1) >= 0)
                state = ColumnState(c + 1);
            m_cells->ShowEvent(r + 1, c + 1, hour, minute, state, m_settings.timeFormat);
        }
    TakeScheduleString(schedule);
}

QString CScheduleGridDlg::BuildScheduleString()
{
    const QString stored = m_stored.left(10);
    QString result = stored + SettingsHeader().mid(stored.size());
    if (!m_grid)
        return result;
    const bool k2410 = m_settings.scheduleType == K2410Schedule;
    for (int r = 1; r <= m_cells->Rows(); ++r) {
        for (int i = 1; i <= m_cells->Cols(); ++i) {
            const int c = k2410 ? m_cells->Cols() + 1 - i : i;
            const QString text = m_cells->Text(r, c);
            const ScheduleTime time = ParseScheduleTime(text);
            if (k2410) {
                // The bypass colour is no K2410 state: such a cell keeps the state it had.
                int state = m_states.IndexOfColor(m_cells->BackColor(r, c), Unconfigured, Standby);
                if (state < 0)
                    state = m_cells->State(r, c);
                m_cells->SetStateIndex(r, c, state);
                int code = m_states.Code(state);
                if (code == UnconfiguredCode)
                    code = K2410UnconfiguredCode;
                const int minuteOfDay = time.hour * 60 + time.minute;
                result += HexByte(minuteOfDay % 256) + HexByte((minuteOfDay / 256) * 32 + (code & 31));
                continue;
            }
            // A cell without a time of day goes out as no event and counts as unconfigured from now
            // on; its colour stays, so a time typed into it later takes the state it shows.
            int state = Unconfigured;
            if (time.read) {
                state = m_states.IndexOfColor(m_cells->BackColor(r, c));
                if (state < 0)
                    state = m_cells->State(r, c);
            }
            m_cells->SetStateIndex(r, c, state);
            result += HexByte(time.hour) + HexByte(time.minute) + HexByte(m_states.Code(state));
        }
    }
    if (m_settings.tempDays > 0 && !m_tempPart.isEmpty())
        result += m_tempPart;
    return result;
}

void CScheduleGridDlg::ClearGrid()
{
    m_stored = m_stored.left(10);
    m_tempPart.clear();
    LoadScheduleCells(m_stored);
}

void CScheduleGridDlg::OrganizeRows(int rows, int events)
{
    if (!m_grid)
        return;
    CWaitCursor wait;
    m_cells->OrganizeRows(rows, events, m_settings.timeFormat);
}

void CScheduleGridDlg::OnOrganize()
{
    OrganizeRows(m_settings.Rows(), m_settings.events);
    const QString schedule = BuildScheduleString();
    if (schedule != m_stored)
        emit ScheduleChanged(schedule);
}

void CScheduleGridDlg::SetStateRange(int startRow, int startCol, int stopRow, int stopCol, int state)
{
    if (!m_grid || state < 0 || state >= Bypass)
        return;
    const int rows = m_cells->Rows(), cols = m_cells->Cols();
    const auto inRows = [rows](int r) { return r >= 1 && r <= rows; };
    CellBlock block;
    if (startRow == -1) {
        block.firstRow = 1;
        block.lastRow = rows;
    } else if (inRows(startRow)) {
        block.firstRow = startRow;
        block.lastRow = inRows(stopRow) && stopRow >= startRow ? stopRow : startRow;
    } else {
        block.firstRow = 1;
        block.lastRow = inRows(stopRow) ? stopRow : 1;
    }
    if (startCol == -1) {
        block.firstCol = 1;
        block.lastCol = cols;
    } else {
        block.firstCol = startCol >= 1 && startCol <= cols ? startCol : 1;
        block.lastCol = stopCol >= block.firstCol && stopCol <= cols ? stopCol : block.firstCol;
    }
    m_cells->SetBlockState(block, state);
}

int CScheduleGridDlg::GetState(int row, int col) const
{
    return m_grid ? m_cells->State(row, col) : -1;
}

} // namespace timegrid
