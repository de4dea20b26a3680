#include "CHolidayScheduleDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CGlobalSchedule.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "MessageBox.h"
#include "ReportHelpers.h"
#include "ScheduleRules.h"
#include "VN36BStrings.h"

#include <QComboBox>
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
    IDC_NAME = 1033,
    IDC_START_DAY = 1034,
    IDC_START_MONTH = 1035,
    IDC_FOLLOW = 1036,
    IDC_END_MONTH = 214,
    IDC_END_DAY = 213,
    IDC_RESET = 1032,
};
constexpr int kHolidayLimit = 50;

// The list's position of a stored value; a value with no place leaves the list without a selection.
void Select(QComboBox* list, int position)
{
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}
} // namespace

CHolidayScheduleDlg::CHolidayScheduleDlg(CGlobalSchedule& page, QWidget* parent) : CScheduleEditor(222, page, parent)
{
    auto* group = new QGroupBox(QStringLiteral("Holiday Schedule"), this);
    m_pName = AddNameEdit(IDC_NAME);
    m_pName->setParent(group);
    const QStringList days = HolidayDayTexts();
    const QStringList months = pluginkit::MonthNames();
    m_pStartDay = AddList(IDC_START_DAY, days);
    m_pStartMonth = AddList(IDC_START_MONTH, months);
    m_pFollow = AddList(IDC_FOLLOW, DayNames());
    m_pEndMonth = AddList(IDC_END_MONTH, months);
    m_pEndDay = AddList(IDC_END_DAY, days);
    QPushButton* reset = AddStoreButtons(IDC_RESET);
    reset->setDefault(true);

    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Holiday Schedule: "), group), 0, 0);
    grid->addWidget(m_pName, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Month"), group), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Day"), group), 1, 3);
    const struct {
        const char* label;
        QComboBox* month;
        QComboBox* day;
    } rows[] = {{"Select Start Date:", m_pStartMonth, m_pStartDay}, {"Select End Date:", m_pEndMonth, m_pEndDay}};
    int row = 2;
    for (const auto& r : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(r.label), group), row, 0);
        grid->addWidget(r.month, row, 1, 1, 2);
        grid->addWidget(r.day, row, 3, 1, 2);
        ++row;
    }
    grid->addWidget(new QLabel(QStringLiteral("Follow Schedule Of:"), group), row, 0);
    grid->addWidget(m_pFollow, row, 1, 1, 2);
    for (QComboBox* list : {m_pStartDay, m_pStartMonth, m_pFollow, m_pEndMonth, m_pEndDay})
        list->setParent(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_pCreate, m_pDelete, reset, m_pUpdate}) {
        button->setParent(group);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, row + 1, 0, 1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    setMinimumWidth(560);

    connect(m_pName, &QLineEdit::textEdited, this, &CHolidayScheduleDlg::MarkEdited);
    for (QComboBox* list : {m_pStartDay, m_pStartMonth, m_pFollow, m_pEndMonth, m_pEndDay})
        connect(list, &QComboBox::activated, this, &CHolidayScheduleDlg::MarkEdited);
}

QComboBox* CHolidayScheduleDlg::AddList(int id, const QStringList& items)
{
    auto* list = new QComboBox(this);
    list->setObjectName(QString::number(id));
    list->addItems(items);
    list->setMaxVisibleItems(16);
    return list;
}

void CHolidayScheduleDlg::OnInitDialog()
{
    CScheduleEditor::OnInitDialog();
    ResetForm();
    if (Data().m_mapHolidays.empty()) {
        EnableControls(false);
        m_pDelete->setEnabled(false);
        SetUpdateCaption(true);
    } else {
        if (QTreeWidgetItem* selected = Page().Tree()->GetSelectedItem())
            if (auto found = Data().m_mapHolidays.find(selected->text(0)); found != Data().m_mapHolidays.end())
                LoadHoliday(found->second.get());
        EnableControls(true);
    }
    EnableUpdate(false);
}

void CHolidayScheduleDlg::ResetForm()
{
    m_pName->clear();
    for (QComboBox* list : {m_pStartDay, m_pStartMonth, m_pFollow, m_pEndMonth, m_pEndDay})
        list->setCurrentIndex(0);
    m_pName->setFocus();
}

int CHolidayScheduleDlg::LoadByName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    if (auto found = Data().m_mapHolidays.find(name); found != Data().m_mapHolidays.end())
        LoadHoliday(found->second.get());
    return 1;
}

void CHolidayScheduleDlg::LoadHoliday(const CHolidayConfig* record)
{
    if (!record)
        return;
    ResetForm();
    m_pName->setText(record->szHolidayName);
    m_strLoadedName = record->szHolidayName;
    Select(m_pStartDay, record->nStartDay - 1);
    Select(m_pStartMonth, record->nStartMonth - 1);
    Select(m_pEndDay, record->nEndDay - 1);
    Select(m_pEndMonth, record->nEndMonth - 1);
    Select(m_pFollow, record->nFollowDay);
    SetUpdateCaption(false);
    EnableUpdate(false);
    m_pCreate->setEnabled(true);
    m_pDelete->setEnabled(true);
}

int CHolidayScheduleDlg::EnableControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_pStartDay, m_pStartMonth, m_pFollow, m_pEndMonth,
                                                           m_pEndDay, m_pName})
        control->setEnabled(enable);
    return 1;
}

CHolidayConfig CHolidayScheduleDlg::BuildHolidayFromForm() const
{
    // A list without a selection gives 0 again, as it was stored.
    CHolidayConfig record;
    record.szHolidayName = m_pName->text();
    record.nStartDay = static_cast<uint16_t>(m_pStartDay->currentIndex() + 1);
    record.nStartMonth = static_cast<uint16_t>(m_pStartMonth->currentIndex() + 1);
    record.nEndDay = static_cast<uint16_t>(m_pEndDay->currentIndex() + 1);
    record.nEndMonth = static_cast<uint16_t>(m_pEndMonth->currentIndex() + 1);
    record.nFollowDay = static_cast<uint16_t>(std::max(0, m_pFollow->currentIndex()));
    return record;
}

bool CHolidayScheduleDlg::ValidateHolidayForm()
{
    if (!CheckName(m_pName, IDS_HOLIDAY_NAME_EMPTY, IDS_HOLIDAY_NAME_INVALID))
        return false;
    const struct {
        QComboBox* month;
        QComboBox* day;
        int failId;
    } dates[] = {{m_pStartMonth, m_pStartDay, IDS_INVALID_START_DATE}, {m_pEndMonth, m_pEndDay, IDS_INVALID_END_DATE}};
    for (const auto& date : dates)
        if (date.month->currentIndex() >= 0 &&
            !IsHolidayDateValid(date.month->currentIndex() + 1, date.day->currentIndex() + 1)) {
            Message(date.failId, platform::MB_OK);
            date.day->setFocus();
            return false;
        }
    return true;
}

ScheduleKind<CHolidayConfig> CHolidayScheduleDlg::Kind() const
{
    const ScheduleTable<CHolidayConfig> table = HolidayTable();
    return {Data().m_mapHolidays,
            &CHolidayConfig::szHolidayName,
            &CHolidayConfig::nHolidayArrayIndex,
            table.add,
            table.update,
            table.remove,
            IDS_HOLIDAY_SCHEDULES,
            kHolidayLimit,
            {IDS_HOLIDAY_NAME_EXISTS, IDS_HOLIDAY_NAME_EXISTS, IDS_HOLIDAY_LIMIT, IDS_HOLIDAY_SAVE_FAILED,
             IDS_HOLIDAY_UPDATE_FAILED, IDS_HOLIDAY_NOT_SELECTED, IDS_HOLIDAY_SAVE_FIRST, IDS_HOLIDAY_IN_USE,
             IDS_CONFIRM_HOLIDAY_DELETE, IDS_HOLIDAY_NOT_SELECTED}};
}

void CHolidayScheduleDlg::OnUpdateOrSave()
{
    if (!ValidateHolidayForm())
        return;
    if (IsSaveMode())
        StoreNew(Kind(), std::make_unique<CHolidayConfig>(BuildHolidayFromForm()));
    else
        StoreUpdate(Kind(), std::optional<CHolidayConfig>(BuildHolidayFromForm()),
                    [this](const CHolidayConfig& stored) { LoadHoliday(&stored); });
}

void CHolidayScheduleDlg::OnDelete()
{
    const auto stored = Data().m_mapHolidays.find(m_pName->text());
    const bool found = stored != Data().m_mapHolidays.end() && stored->second;
    RemoveSchedule(Kind(), IsHolidayInUse(Data().m_mapGlobalSchedules, found ? stored->second->nHolidayArrayIndex : 0));
}

} // namespace vn36b
