#include "CTemporaryScheduleDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CGlobalSchedule.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "Clock.h"
#include "MessageBox.h"
#include "PickerRules.h"
#include "ScheduleGrids.h"
#include "VN36BStrings.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36b {

namespace {
enum ControlId {
    IDC_NAME = 1042,
    IDC_START = 1007,
    IDC_END = 233,
    IDC_EVENT_GRID = 1046,
    IDC_TIME_BAR = 1047,
    IDC_RESET = 1032,
    IDC_APPLY_EVENT = 229,
};
constexpr int kTemporaryLimit = 50;

QDateEdit* DatePicker(int id, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::number(id));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    pluginkit::TellRefusedKeys(picker);
    return picker;
}
} // namespace

CTemporaryScheduleDlg::CTemporaryScheduleDlg(CGlobalSchedule& page, QWidget* parent)
    : CScheduleEditor(224, page, parent)
{
    auto* group = new QGroupBox(QStringLiteral("Temporary Schedule"), this);
    m_pName = AddNameEdit(IDC_NAME);
    m_pStart = DatePicker(IDC_START, group);
    m_pEnd = DatePicker(IDC_END, group);
    m_pReset = AddStoreButtons(IDC_RESET);
    m_pApply = AddButton(IDC_APPLY_EVENT, QStringLiteral("Apply Event"));

    m_pTimeBar = new pluginkit::CSpreadSheet(group);
    m_pTimeBar->setObjectName(QString::number(IDC_TIME_BAR));
    SetUpBarGrid(m_pTimeBar, {QStringLiteral("Temporary")});
    m_pEventGrid = new pluginkit::CSpreadSheet(this);
    m_pEventGrid->setObjectName(QString::number(IDC_EVENT_GRID));
    SetUpEventGrid(m_pEventGrid, {QStringLiteral("Occupied"), QStringLiteral("UnOccupied"), QStringLiteral("StandBy"),
                                  QStringLiteral("NoEvent")});

    auto* form = new QGridLayout;
    m_pName->setParent(group);
    form->addWidget(new QLabel(QStringLiteral("Temporary Schedule:"), group), 0, 0);
    form->addWidget(m_pName, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Select Start Date (MM/DD/YYYY):"), group), 1, 0);
    form->addWidget(m_pStart, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Select End Date (MM/DD/YYYY):"), group), 2, 0);
    form->addWidget(m_pEnd, 2, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_pCreate, m_pDelete, m_pReset, m_pUpdate}) {
        button->setParent(group);
        buttons->addWidget(button);
    }
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addSpacing(24);
    top->addLayout(buttons);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(top);
    groupLayout->addWidget(new HourStrip(m_pTimeBar, group));
    groupLayout->addWidget(m_pTimeBar);
    groupLayout->addWidget(HourLabels(m_pTimeBar, group));

    LayOutEventEditor(this, group, new QGroupBox(QStringLiteral("Summary Of Events:"), this), m_pEventGrid, m_pApply,
                      {1030, 1037, 1038, 1039});

    connect(m_pApply, &QPushButton::clicked, this, &CTemporaryScheduleDlg::OnApplyEvent);
    connect(m_pName, &QLineEdit::textEdited, this, &CTemporaryScheduleDlg::OnEdited);
    connect(m_pStart, &QDateEdit::dateChanged, this, &CTemporaryScheduleDlg::OnEdited);
    connect(m_pEnd, &QDateEdit::dateChanged, this, &CTemporaryScheduleDlg::OnEdited);
    connect(m_pEventGrid, &pluginkit::CSpreadSheet::Click, this, &CTemporaryScheduleDlg::OnEventGridClick);
}

void CTemporaryScheduleDlg::OnInitDialog()
{
    CScheduleEditor::OnInitDialog();
    ResetForm();
    if (!Data().m_mapTemporaries.empty()) {
        if (QTreeWidgetItem* selected = Page().Tree()->GetSelectedItem()) {
            Page().Tree()->SelectItem(selected);
            LoadTemporary(FindTemporaryByName(selected->text(0)));
        }
        EnableControls(true);
    } else {
        EnableControls(false);
        m_pDelete->setEnabled(false);
        SetUpdateCaption(true);
    }
    EnableUpdate(false);
}

void CTemporaryScheduleDlg::OnEdited()
{
    if (!m_settingForm)
        MarkEdited();
}

void CTemporaryScheduleDlg::ResetForm()
{
    m_settingForm = true;
    m_pName->clear();
    const QDate today = platform::clock().now().date();
    m_pStart->setDate(today);
    m_pEnd->setDate(today);
    ResetEventRows(m_pEventGrid);
    // Grey before 08:00, Occupied to 17:00, UnOccupied after.
    PaintBarRow(m_pTimeBar, 1, PaintDayBar({{480, ModeOccupied}, {1020, ModeUnOccupied}}));
    m_pName->setFocus();
    m_settingForm = false;
}

CTemporaryConfig* CTemporaryScheduleDlg::FindTemporaryByName(const QString& name) const
{
    auto found = Data().m_mapTemporaries.find(name);
    return found != Data().m_mapTemporaries.end() ? found->second.get() : nullptr;
}

int CTemporaryScheduleDlg::LoadByName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    if (CTemporaryConfig* record = FindTemporaryByName(name))
        LoadTemporary(record);
    return 1;
}

void CTemporaryScheduleDlg::LoadTemporary(const CTemporaryConfig* record)
{
    if (!record)
        return;
    ResetForm();
    m_settingForm = true;
    m_pName->setText(record->szTemporaryName);
    m_strLoadedName = record->szTemporaryName;
    m_pStart->setDate(QDate(record->nStartYear, record->nStartMonth, record->nStartDay));
    m_pEnd->setDate(QDate(record->nEndYear, record->nEndMonth, record->nEndDay));
    m_settingForm = false;
    for (int i = 1; i <= kEventRows; ++i) {
        const CScheduleEvent& event = record->Day.Events[i - 1];
        // A code outside 0-4 keeps the row's mode of the reset.
        ShowEvent(m_pEventGrid, i, event, EventPosition(m_pEventGrid, i));
    }
    PaintTimeBar(record);
    SetUpdateCaption(false);
    EnableUpdate(false);
    m_pCreate->setEnabled(true);
    m_pDelete->setEnabled(true);
}

int CTemporaryScheduleDlg::EnableControls(bool enable)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pStart, m_pEnd, m_pEventGrid, m_pTimeBar, m_pName})
        control->setEnabled(enable);
    return 1;
}

void CTemporaryScheduleDlg::PaintTimeBar(const CTemporaryConfig* record)
{
    std::vector<BarEvent> events;
    for (int i = 1; i <= kEventRows; ++i) {
        const std::optional<int> minutes = ValueMinutes(EventValue(m_pEventGrid, i));
        if (!minutes)
            continue;
        const int position = record ? ModePositionFromCode(record->Day.Events[i - 1].nMode)
                                    : EventPosition(m_pEventGrid, i);
        events.push_back({*minutes, position});
    }
    PaintBarRow(m_pTimeBar, 1, PaintDayBar(events));
}

void CTemporaryScheduleDlg::OnEventGridClick(int col, int row)
{
    if (row < 1 || row > kEventRows)
        return;
    if (col == kEventModeCol && EventPosition(m_pEventGrid, row) == ModeNoEvent)
        SetEventTime(m_pEventGrid, row, QStringLiteral("00:00"));
    HighlightEventRow(m_pEventGrid, row);
}

bool CTemporaryScheduleDlg::HasDuplicateTimes() const
{
    for (int i = 1; i <= kEventRows; ++i)
        for (int j = i + 1; j <= kEventRows; ++j)
            if (EventPosition(m_pEventGrid, j) != ModeNoEvent &&
                EventValue(m_pEventGrid, j) == EventValue(m_pEventGrid, i))
                return true;
    return false;
}

void CTemporaryScheduleDlg::OnApplyEvent()
{
    // An event time the grid refused is told first: the grid holds what it showed.
    if (!pluginkit::CSpreadSheet::TellRefusedEntries(this))
        return;
    if (HasDuplicateTimes()) {
        Message(IDS_TEMPORARY_DUPLICATE_TIMES, platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    PaintTimeBar();
    for (int r = 1; r <= kEventRows; ++r)
        if (EventPosition(m_pEventGrid, r) == ModeNoEvent)
            SetEventTime(m_pEventGrid, r, QStringLiteral("00:00"));
    MarkEdited();
}

std::optional<CTemporaryConfig> CTemporaryScheduleDlg::BuildTemporaryFromForm() const
{
    CTemporaryConfig record;
    record.szTemporaryName = m_pName->text();
    const QDate start = m_pStart->date(), end = m_pEnd->date();
    record.nStartYear = start.year();
    record.nStartMonth = static_cast<uint16_t>(start.month());
    record.nStartDay = static_cast<uint16_t>(start.day());
    record.nEndYear = end.year();
    record.nEndMonth = static_cast<uint16_t>(end.month());
    record.nEndDay = static_cast<uint16_t>(end.day());
    for (int i = 1; i <= kEventRows; ++i) {
        const QString value = EventValue(m_pEventGrid, i);
        const std::optional<int> minutes = value.isEmpty() ? std::optional<int>(0) : ValueMinutes(value);
        if (!minutes)
            return std::nullopt;
        CScheduleEvent& event = record.Day.Events[i - 1];
        event.nMode = ModeCodeFromPosition(EventPosition(m_pEventGrid, i));
        event.nStartTime = event.nMode == 0 ? kNoStartTime : *minutes;
    }
    return record;
}

bool CTemporaryScheduleDlg::ValidateTemporaryForm()
{
    if (!CheckName(m_pName, IDS_TEMPORARY_NAME_EMPTY, IDS_TEMPORARY_NAME_INVALID))
        return false;
    if (m_pStart->date() > m_pEnd->date()) {
        Message(IDS_TEMPORARY_DATE_ORDER, platform::MB_OK);
        m_pStart->setFocus();
        return false;
    }
    // Save and Update store the grid as it stands: the same check as Apply Event.
    if (HasDuplicateTimes()) {
        Message(IDS_TEMPORARY_DUPLICATE_TIMES, platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    return true;
}

ScheduleKind<CTemporaryConfig> CTemporaryScheduleDlg::Kind() const
{
    const ScheduleTable<CTemporaryConfig> table = TemporaryTable();
    return {Data().m_mapTemporaries,
            &CTemporaryConfig::szTemporaryName,
            &CTemporaryConfig::nTempArrayIndex,
            table.add,
            table.update,
            table.remove,
            IDS_TEMPORARY_SCHEDULES,
            kTemporaryLimit,
            {IDS_TEMPORARY_NAME_EXISTS, IDS_TEMPORARY_RENAME_EXISTS, IDS_TEMPORARY_LIMIT, IDS_TEMPORARY_SAVE_FAILED,
             IDS_TEMPORARY_UPDATE_FAILED, IDS_TEMPORARY_NOT_SELECTED, IDS_TEMPORARY_SAVE_FIRST, IDS_TEMPORARY_IN_USE,
             IDS_CONFIRM_TEMPORARY_DELETE, IDS_TEMPORARY_NOT_SELECTED}};
}

void CTemporaryScheduleDlg::OnUpdateOrSave()
{
    // An event time the grid refused is told first: the grid holds what it showed.
    if (!pluginkit::CSpreadSheet::TellRefusedEntries(this))
        return;
    if (!ValidateTemporaryForm())
        return;
    std::optional<CTemporaryConfig> built = BuildTemporaryFromForm();
    if (IsSaveMode())
        StoreNew(Kind(), built ? std::make_unique<CTemporaryConfig>(*built) : nullptr);
    else
        StoreUpdate(Kind(), built, [this](const CTemporaryConfig& stored) { LoadTemporary(&stored); });
}

void CTemporaryScheduleDlg::OnDelete()
{
    const CTemporaryConfig* stored = FindTemporaryByName(m_pName->text());
    RemoveSchedule(Kind(), IsTemporaryInUse(Data().m_mapGlobalSchedules, stored ? stored->nTempArrayIndex : 0));
}

} // namespace vn36b
