#include "CWeeklyScheduleDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CGlobalSchedule.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "MessageBox.h"
#include "ScheduleGrids.h"
#include "VN36BStrings.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36b {

namespace {
enum ControlId {
    IDC_NAME = 212,
    IDC_RESET = 1051,
    IDC_APPLY_EVENT = 229,
    IDC_DAY_GRID = 1052,
    IDC_EVENT_GRID = 1046,
    IDC_SUMMARY = 1000,
    ID_COPY_DAY = 40002,
    ID_PASTE_DAY = 40003,
};
constexpr int kWeeklyLimit = 20;
constexpr int kDefaultStart = 480;  // 08:00 Occupied
constexpr int kDefaultEnd = 1020;   // 17:00 UnOccupied

bool IsDay(int row)
{
    return row >= 1 && row <= kWeeklyDays;
}
} // namespace

CWeeklyScheduleDlg::CWeeklyScheduleDlg(CGlobalSchedule& page, QWidget* parent)
    : CScheduleEditor(223, page, parent), m_pWorkWeekly(std::make_unique<CWeeklyConfig>())
{
    auto* group = new QGroupBox(QStringLiteral("Weekly Schedule"), this);
    m_pName = AddNameEdit(IDC_NAME);
    m_pName->setParent(group);
    m_pReset = AddStoreButtons(IDC_RESET);
    m_pApply = AddButton(IDC_APPLY_EVENT, QStringLiteral("Apply Event"));

    m_pDayGrid = new pluginkit::CSpreadSheet(group);
    m_pDayGrid->setObjectName(QString::number(IDC_DAY_GRID));
    QStringList days;
    for (const char* day : kDayRowHeadings)
        days << QString::fromLatin1(day);
    SetUpBarGrid(m_pDayGrid, days);

    m_pEventGrid = new pluginkit::CSpreadSheet(this);
    m_pEventGrid->setObjectName(QString::number(IDC_EVENT_GRID));
    SetUpEventGrid(m_pEventGrid, {QStringLiteral("Occupied"), QStringLiteral("UnOccupied"), QStringLiteral("StandBy"),
                                  QStringLiteral("No Event")});

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Weekly Schedule:"), group));
    nameRow->addWidget(m_pName, 1);
    for (QPushButton* button : {m_pCreate, m_pDelete, m_pReset, m_pUpdate}) {
        button->setParent(group);
        nameRow->addWidget(button);
    }
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(nameRow);
    groupLayout->addWidget(new HourStrip(m_pDayGrid, group));
    groupLayout->addWidget(m_pDayGrid);
    groupLayout->addWidget(HourLabels(m_pDayGrid, group));

    m_pSummary = new QGroupBox(QStringLiteral("Weekly Schedule Summary:"), this);
    m_pSummary->setObjectName(QString::number(IDC_SUMMARY));
    LayOutEventEditor(this, group, m_pSummary, m_pEventGrid, m_pApply, {1030, 1031, 1032, 1033});

    connect(m_pApply, &QPushButton::clicked, this, &CWeeklyScheduleDlg::OnApplyEvent);
    connect(m_pName, &QLineEdit::textEdited, this, &CWeeklyScheduleDlg::OnNameChanged);
    connect(m_pDayGrid, &pluginkit::CSpreadSheet::Click, this, &CWeeklyScheduleDlg::OnDayGridClick);
    connect(m_pDayGrid, &pluginkit::CSpreadSheet::RightClick, this, &CWeeklyScheduleDlg::OnDayGridRightClick);
    connect(m_pEventGrid, &pluginkit::CSpreadSheet::Click, this, &CWeeklyScheduleDlg::OnEventGridClick);
}

CWeeklyScheduleDlg::~CWeeklyScheduleDlg() = default;

void CWeeklyScheduleDlg::OnInitDialog()
{
    CScheduleEditor::OnInitDialog();
    ResetForm();
    if (Data().m_mapWeeklies.empty()) {
        EnableControls(false);
        m_pDelete->setEnabled(false);
        SetUpdateCaption(true);
        PaintDefaultWeek();
    } else {
        if (QTreeWidgetItem* selected = Page().Tree()->GetSelectedItem()) {
            Page().Tree()->SelectItem(selected);
            LoadWeekly(FindWeeklyByName(selected->text(0)));
        }
        EnableControls(true);
    }
    EnableUpdate(false);
}

void CWeeklyScheduleDlg::ResetForm()
{
    m_pName->clear();
    ResetEventRows(m_pEventGrid);
    m_pWorkWeekly = std::make_unique<CWeeklyConfig>();
    m_pName->setFocus();
    m_nCurrentDay = 1;
    m_pCreate->setEnabled(true);
    m_pDelete->setEnabled(true);
}

void CWeeklyScheduleDlg::PaintDefaultWeek()
{
    for (int day = 0; day < kWeeklyDays; ++day) {
        CDailyConfig& daily = m_pWorkWeekly->Days[day];
        daily.Reset();
        daily.Events[0].nStartTime = kDefaultStart;
        daily.Events[0].nMode = ModeCodeFromPosition(ModeOccupied);
        daily.Events[1].nStartTime = kDefaultEnd;
        daily.Events[1].nMode = ModeCodeFromPosition(ModeUnOccupied);
        PaintDay(day + 1);
    }
}

// The day's row from the working copy; empty events (9999) lie past the end of the day.
void CWeeklyScheduleDlg::PaintDay(int row)
{
    std::vector<BarEvent> events;
    for (const CScheduleEvent& event : m_pWorkWeekly->Days[row - 1].Events)
        events.push_back({event.nStartTime, ModePositionFromCode(event.nMode)});
    PaintBarRow(m_pDayGrid, row, PaintDayBar(events));
}

CWeeklyConfig* CWeeklyScheduleDlg::FindWeeklyByName(const QString& name) const
{
    for (const auto& [key, record] : Data().m_mapWeeklies)
        if (record && record->szWeeklyConfigName == name)
            return record.get();
    return nullptr;
}

int CWeeklyScheduleDlg::LoadByName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    if (CWeeklyConfig* record = FindWeeklyByName(name))
        LoadWeekly(record);
    return 1;
}

void CWeeklyScheduleDlg::LoadWeekly(const CWeeklyConfig* record)
{
    if (!record) {
        EnableUpdate(false);
        return;
    }
    ResetForm();
    *m_pWorkWeekly = *record;
    m_pName->setText(record->szWeeklyConfigName);
    m_strLoadedName = record->szWeeklyConfigName;
    for (int row = 1; row <= kWeeklyDays; ++row)
        PaintDay(row);
    OnDayGridClick(1, 1);
    SetUpdateCaption(false);
    EnableUpdate(false);
}

int CWeeklyScheduleDlg::EnableControls(bool enable)
{
    m_pEventGrid->setEnabled(enable);
    m_pDayGrid->setEnabled(enable);
    m_pName->setEnabled(enable);
    return 1;
}

void CWeeklyScheduleDlg::OnDayGridClick(int, int row)
{
    m_nCurrentDay = row;
    if (!IsDay(row))
        return;
    m_pSummary->setTitle(QStringLiteral("Summary Of %1:").arg(DayNames().at(row - 1)));
    for (int i = 1; i <= kEventRows; ++i)
        ShowEvent(m_pEventGrid, i, m_pWorkWeekly->Days[row - 1].Events[i - 1], ModeNoEvent);
}

void CWeeklyScheduleDlg::OnEventGridClick(int, int row)
{
    if (row >= 1 && row <= kEventRows)
        HighlightEventRow(m_pEventGrid, row);
}

void CWeeklyScheduleDlg::OnApplyEvent()
{
    // An event time the grid refused is told first: the grid holds what it showed.
    if (!pluginkit::CSpreadSheet::TellRefusedEntries(this))
        return;
    if (!IsDay(m_nCurrentDay)) {
        Message(IDS_SELECT_DAY, platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    for (int r = 1; r <= kEventRows; ++r)
        if (EventPosition(m_pEventGrid, r) == ModeNoEvent)
            SetEventTime(m_pEventGrid, r, QStringLiteral("00:00"));
    for (int i = 1; i <= kEventRows; ++i)
        for (int j = i + 1; j <= kEventRows; ++j) {
            const QString value = EventValue(m_pEventGrid, i);
            if (value != QLatin1String("000000") && EventValue(m_pEventGrid, j) == value) {
                Message(IDS_WEEKLY_DUPLICATE_TIMES, platform::MB_OK | platform::MB_ICONWARNING);
                return;
            }
        }
    CDailyConfig& day = m_pWorkWeekly->Days[m_nCurrentDay - 1];
    for (int i = 1; i <= kEventRows; ++i) {
        const std::optional<int> minutes = ValueMinutes(EventValue(m_pEventGrid, i));
        if (!minutes)
            continue;
        const int code = ModeCodeFromPosition(EventPosition(m_pEventGrid, i));
        day.Events[i - 1].nMode = code;
        day.Events[i - 1].nStartTime = code == 0 ? kNoStartTime : *minutes;
        day.uchSkip = 0;
    }
    // An event without a mode ends the one before it at its start: both bars show the same, as no
    // event keeps a time here but 00:00.
    PaintDay(m_nCurrentDay);
    MarkEdited();
}

void CWeeklyScheduleDlg::OnDayGridRightClick(int clickType, int, int row, int, int)
{
    if (clickType != 1 || row == 0 || !IsDay(m_nCurrentDay))
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("278"));
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    copy->setObjectName(QString::number(ID_COPY_DAY));
    QAction* paste = menu.addAction(QStringLiteral("Paste"));
    paste->setObjectName(QString::number(ID_PASTE_DAY));
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == copy)
        OnCopyDay();
    else if (chosen == paste)
        OnPasteDay();
}

void CWeeklyScheduleDlg::OnCopyDay()
{
    m_nCopyDay = m_pDayGrid->ActiveRow();
}

void CWeeklyScheduleDlg::OnPasteDay()
{
    m_nPasteDay = m_pDayGrid->ActiveRow();
    if (m_nPasteDay == m_nCopyDay || !IsDay(m_nPasteDay) || !IsDay(m_nCopyDay))
        return;
    m_pWorkWeekly->Days[m_nPasteDay - 1] = m_pWorkWeekly->Days[m_nCopyDay - 1];
    OnDayGridClick(1, m_nPasteDay);
    OnApplyEvent();
}

void CWeeklyScheduleDlg::OnNameChanged()
{
    MarkEdited();
}

ScheduleKind<CWeeklyConfig> CWeeklyScheduleDlg::Kind() const
{
    const ScheduleTable<CWeeklyConfig> table = WeeklyTable();
    return {Data().m_mapWeeklies,
            &CWeeklyConfig::szWeeklyConfigName,
            &CWeeklyConfig::WeeklyConfigArrayIndex,
            table.add,
            table.update,
            table.remove,
            IDS_WEEKLY_SCHEDULES,
            kWeeklyLimit,
            {IDS_WEEKLY_NAME_EXISTS, IDS_WEEKLY_RENAME_EXISTS, IDS_WEEKLY_LIMIT, IDS_WEEKLY_SAVE_FAILED,
             IDS_WEEKLY_UPDATE_FAILED, IDS_WEEKLY_NOT_SELECTED, IDS_WEEKLY_SAVE_FIRST, IDS_WEEKLY_IN_USE,
             IDS_CONFIRM_WEEKLY_DELETE, IDS_WEEKLY_NOT_SELECTED}};
}

// The ten days of the working copy under the name of the edit.
CWeeklyConfig CWeeklyScheduleDlg::BuildFromForm() const
{
    CWeeklyConfig record;
    for (int day = 0; day < kWeeklyDays; ++day)
        record.Days[day] = m_pWorkWeekly->Days[day];
    record.szWeeklyConfigName = m_pName->text();
    return record;
}

void CWeeklyScheduleDlg::OnUpdateOrSave()
{
    // An event time the grid refused is told first: the grid holds what it showed.
    if (!pluginkit::CSpreadSheet::TellRefusedEntries(this))
        return;
    if (!CheckName(m_pName, IDS_WEEKLY_NAME_EMPTY, IDS_WEEKLY_NAME_INVALID))
        return;
    if (IsSaveMode())
        StoreNew(Kind(), std::make_unique<CWeeklyConfig>(BuildFromForm()));
    else
        StoreUpdate(Kind(), std::optional<CWeeklyConfig>(BuildFromForm()));
}

void CWeeklyScheduleDlg::OnCreate()
{
    CScheduleEditor::OnCreate();
    PaintDefaultWeek();
}

void CWeeklyScheduleDlg::OnReset()
{
    CScheduleEditor::OnReset();
    // The bar shows what a Save now stores: a week without events.
    for (int row = 1; row <= kWeeklyDays; ++row)
        PaintDay(row);
}

void CWeeklyScheduleDlg::OnDelete()
{
    const CWeeklyConfig* loaded = FindWeeklyByName(m_strLoadedName);
    RemoveSchedule(Kind(), IsWeeklyInUse(Data().m_mapGlobalSchedules, loaded ? loaded->WeeklyConfigArrayIndex : 0));
    if (Data().m_mapWeeklies.empty())
        PaintDefaultWeek();
}

} // namespace vn36b
