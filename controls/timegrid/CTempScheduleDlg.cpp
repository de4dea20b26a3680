#include "CTempScheduleDlg.h"

#include "CDateRangeDlg.h"
#include "CQENScheduleCtrl.h"
#include "CScheduleGridDlg.h"
#include "CSpreadSheet.h"
#include "MessageBox.h"
#include "ScheduleText.h"
#include "ScheduleTitles.h"
#include "TempDates.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace timegrid {

using pluginkit::CSpreadSheet;

namespace {
// The dialog offers no bypass.
constexpr int TempStateCount = 4;
const char* const TempButtonTexts[TempStateCount] = {"U&nconfigured", "&Occupied", "&Unoccupied", "&Standby"};
const char* const DesignRowTitles[MaxTempDays] = {"Tmp1", "Tmp2"};
} // namespace

CTempScheduleDlg::CTempScheduleDlg(QWidget* parent, const ScheduleSettings& settings, bool editable,
                                   const QString& tempPart, const ScheduleStateTable& states)
    : QDialog(parent), m_settings(settings), m_editable(editable), m_given(tempPart), m_tempPart(tempPart),
      m_states(states)
{
    m_settings.states = std::min(m_settings.states, TempStateCount);
    m_settings.tempDays = std::clamp(m_settings.tempDays, 0, MaxTempDays);
    for (QString& dates : m_dates)
        dates = QString::fromLatin1(NoTempDates);
    setObjectName(QString::number(IDD_TEMP_SCHEDULE));
    setWindowTitle(QStringLiteral("Temporary Schedules"));
    BuildControls();
    ConnectGrid();
    LoadTempCells();
    for (int day = 1; day <= MaxTempDays; ++day)
        ShowDates(day);
    qApp->installEventFilter(this);
}

CTempScheduleDlg::~CTempScheduleDlg() = default;

bool CTempScheduleDlg::PreTranslateMessage(QObject* receiver, QEvent* event) const
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || !isVisible() || (widget != this && !isAncestorOf(widget)))
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || !focus->isVisible();
}

bool CTempScheduleDlg::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateMessage(watched, event) || QDialog::eventFilter(watched, event);
}

void CTempScheduleDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    m_grid = new CSpreadSheet(this);
    m_grid->setObjectName(QString::number(IDC_TEMP_GRID));
    m_cells = std::make_unique<CScheduleCells>(m_grid, m_states);
    m_cells->SetShape(m_settings.tempDays, m_settings.events);
    m_grid->SetBlockMode(false);
    m_grid->SetCol(0);
    for (int r = 1; r <= m_settings.tempDays; ++r) {
        m_grid->SetRow(r);
        m_grid->SetText(QString::fromLatin1(DesignRowTitles[r - 1]));
    }
    m_grid->SetRow(0);
    for (int c = 1; c <= m_settings.events; ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(titles::ColTitle(m_settings.scheduleType, c));
    }
    m_grid->SetColWidth(-1, m_settings.colWidth);
    if (m_settings.rowHeight != 0)
        m_grid->SetRowHeight(-1, m_settings.rowHeight);
    m_cells->MakeTimeCells(m_settings.timeFormat);
    QTableWidget* table = m_grid->Table();
    // The grid as large as its cells: the days are few.
    m_grid->setMinimumWidth(table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + 4);
    m_grid->setFixedHeight(table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + 4);
    m_grid->SetScrollBars(pluginkit::SpreadScrollBars::None);
    layout->addWidget(m_grid);

    auto* middle = new QHBoxLayout;
    auto* status = new QGroupBox(QStringLiteral("Status"), this);
    auto* statusLayout = new QGridLayout(status);
    m_buttonGroup = new QButtonGroup(this);
    for (int s = 0; s < TempStateCount; ++s) {
        m_swatches[s] = new QLabel(status);
        m_swatches[s]->setObjectName(QString::number(TempSwatchIds[s]));
        m_swatches[s]->setPixmap(StateSwatch(m_states.Color(s)));
        m_stateButtons[s] = new QRadioButton(QString::fromLatin1(TempButtonTexts[s]), status);
        m_stateButtons[s]->setObjectName(QString::number(StateButtonIds[s]));
        m_buttonGroup->addButton(m_stateButtons[s], s);
        // State 0 last, as in the menu.
        const int line = s == Unconfigured ? TempStateCount - 1 : s - 1;
        statusLayout->addWidget(m_swatches[s], line, 0);
        statusLayout->addWidget(m_stateButtons[s], line, 1);
        const bool shown = s < m_settings.states;
        m_swatches[s]->setVisible(shown);
        m_stateButtons[s]->setVisible(shown);
        m_stateButtons[s]->setEnabled(m_editable);
    }
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, [this](int state) { SetCurrentState(state); });
    middle->addWidget(status);

    const int textIds[MaxTempDays] = {IDC_TEMP1_DATES, IDC_TEMP2_DATES};
    const int buttonIds[MaxTempDays] = {IDC_TEMP1_DATE_BUTTON, IDC_TEMP2_DATE_BUTTON};
    auto* datesColumn = new QVBoxLayout;
    for (int t = 0; t < MaxTempDays; ++t) {
        auto* group = new QGroupBox(QStringLiteral("Temporary%1").arg(t + 1), this);
        auto* groupLayout = new QHBoxLayout(group);
        m_dateTexts[t] = new QLabel(group);
        m_dateTexts[t]->setObjectName(QString::number(textIds[t]));
        m_dateTexts[t]->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(
            QStringLiteral("Stop Date :  September FOURTH_Wed EVERY_YEAR")));
        m_dateTexts[t]->setMinimumHeight(QFontMetrics(font()).lineSpacing() * 3);
        groupLayout->addWidget(m_dateTexts[t], 1);
        m_dateButtons[t] = new QPushButton(QStringLiteral("Temp&%1 Date").arg(t + 1), group);
        m_dateButtons[t]->setObjectName(QString::number(buttonIds[t]));
        m_dateButtons[t]->setAutoDefault(false);
        m_dateButtons[t]->setEnabled(m_editable);
        connect(m_dateButtons[t], &QPushButton::clicked, this, [this, t] { OnTempDate(t + 1); });
        groupLayout->addWidget(m_dateButtons[t], 0, Qt::AlignTop);
        // A day the schedule does not have has no dates to set.
        group->setVisible(t < m_settings.tempDays);
        datesColumn->addWidget(group);
    }
    middle->addLayout(datesColumn, 1);
    layout->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    m_organize = new QPushButton(QStringLiteral("Organize Times"), this);
    m_organize->setObjectName(QString::number(IDC_ORGANIZE_TIMES));
    m_organize->setVisible(m_settings.showOrganize == 1);
    m_organize->setEnabled(m_editable);
    m_organize->setAutoDefault(false);
    connect(m_organize, &QPushButton::clicked, this, &CTempScheduleDlg::OnOrganize);
    buttons->addWidget(m_organize);
    buttons->addStretch();
    const struct {
        int id;
        const char* text;
        void (CTempScheduleDlg::*run)();
    } commands[] = {{IDOK, "&OK", &CTempScheduleDlg::OnOK},
                    {IDCANCEL, "&Cancel", &QDialog::reject},
                    {IDC_TEMP_HELP, "&Help", &CTempScheduleDlg::OnHelp}};
    for (const auto& command : commands) {
        auto* button = new QPushButton(QString::fromLatin1(command.text), this);
        button->setObjectName(QString::number(command.id));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command.run);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    m_cells->SetLocked(!m_editable);
}

void CTempScheduleDlg::ConnectGrid()
{
    connect(m_grid, &CSpreadSheet::Change, this, &CTempScheduleDlg::CompleteTypedTime);
    connect(m_grid, &CSpreadSheet::Click, this, [this](int col, int row) {
        const int state = m_cells->State(row, col);
        if (state >= 0 && state < TempStateCount && m_stateButtons[state]->isVisible())
            m_stateButtons[state]->setChecked(true);
    });
    connect(m_grid, &CSpreadSheet::LeaveCell, this, [this](int col, int row, int newCol, int, bool* cancel) {
        if (newCol != -1 && m_cells->IsDuplicateInRow(row, col) &&
            platform::MessageBox(LoadString(IDS_TEMP_DUPLICATE_IN_ROW), platform::MB_YESNO) == platform::IDNO)
            *cancel = true;
    });
    m_cells->ConnectCommands(this, this);
}

void CTempScheduleDlg::LoadTempCells()
{
    const ScheduleDigits digits(m_tempPart);
    const int events = m_settings.events;
    for (int t = 0; t < m_settings.tempDays; ++t) {
        for (int c = 0; c < events; ++c) {
            const int at = 6 * ((events + 2) * t + c);
            const int state = m_states.IndexOfCode(digits.Byte(at + 4, 'f'));
            m_cells->ShowEvent(t + 1, c + 1, digits.Byte(at), digits.Byte(at + 2), state, m_settings.timeFormat);
        }
        const int datesAt = 6 * (events * (t + 1) + 2 * t);
        if (digits.Has(datesAt + 11))
            m_dates[t] = m_tempPart.mid(datesAt, 12);
    }
}

QString CTempScheduleDlg::BuildTempString()
{
    QString part;
    for (int t = 1; t <= m_settings.tempDays; ++t) {
        for (int c = 1; c <= m_settings.events; ++c) {
            const QString text = m_cells->Text(t, c);
            const ScheduleTime time = ParseScheduleTime(text);
            const int state = text.isEmpty() || !time.read ? Unconfigured : m_cells->State(t, c);
            part += HexByte(time.hour) + HexByte(time.minute) + HexByte(m_states.Code(state));
        }
        part += m_dates[t - 1];
    }
    return part;
}

void CTempScheduleDlg::SetDates(int day, const QString& digits)
{
    if (day < 1 || day > MaxTempDays)
        return;
    m_dates[day - 1] = digits;
    ShowDates(day);
}

void CTempScheduleDlg::ShowDates(int day)
{
    m_dateTexts[day - 1]->setText(FormatTempDates(day, m_dates[day - 1]));
}

void CTempScheduleDlg::SetCurrentState(int index)
{
    if (index < 0 || index >= TempStateCount)
        return;
    const auto [row, col] = m_cells->TakeTarget();
    for (const CellBlock& block : m_cells->SelectedBlocks())
        m_cells->SetBlockState(block, index);
    m_cells->SetCellState(row, col, index);
}

void CTempScheduleDlg::CompleteTypedTime(int col, int row)
{
    const QString text = m_cells->Text(row, col);
    if (!text.isEmpty())
        m_cells->SetText(row, col, CompleteTypedText(text, m_settings.timeFormat));
}

void CTempScheduleDlg::CopyCells()
{
    m_cells->CopyCells();
}

void CTempScheduleDlg::PasteCells()
{
    if (!m_editable)
        return;
    const auto result = m_cells->PasteCells([this](int row, int col, int copied) {
        m_cells->PaintState(row, col, copied);
        return true;
    });
    if (result.duplicate)
        platform::MessageBox(LoadString(IDS_DUPLICATE_CELLS));
}

QMenu* CTempScheduleDlg::CreateCellMenu()
{
    QList<QPair<int, QString>> entries;
    for (int i = 0; i < m_settings.states; ++i) {
        const int s = OfferedState(i, m_settings.states);
        const bool deletes = s == Unconfigured && m_settings.scheduleType == CalvaneSchedule;
        entries.append({s, deletes ? QStringLiteral("&Delete") : m_states[s].menuText});
    }
    return m_cells->CreateMenu(this, entries, m_editable, this);
}

void CTempScheduleDlg::OnTempDate(int day)
{
    CDateRangeDlg dialog(this, DecodeTempDates(m_dates[day - 1]));
    if (dialog.exec() == QDialog::Accepted)
        SetDates(day, EncodeTempDates(dialog.Dates()));
}

void CTempScheduleDlg::OnOrganize()
{
    m_cells->OrganizeRows(m_settings.tempDays, m_settings.events, m_settings.timeFormat);
}

void CTempScheduleDlg::OnHelp()
{
    if (CQENScheduleCtrl* newest = CQENScheduleCtrl::Newest())
        newest->FireTempSchedHelpButtonClicked();
}

void CTempScheduleDlg::OnOK()
{
    if (m_settings.autoOrganize != 0)
        OnOrganize();
    const QString part = BuildTempString();
    if (part != m_given) {
        m_changed = true;
        m_tempPart = part;
    }
    accept();
}

} // namespace timegrid
