#include "CGlobalScheduleDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CDlcSheetData.h"
#include "CGlobalSchedule.h"
#include "CListBox.h"
#include "CSelectScheduleDlg.h"
#include "CSpreadSheet.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "MessageBox.h"
#include "StoreUndo.h"
#include "ScheduleRules.h"
#include "VN36BStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36b {

namespace {
using pluginkit::CSpreadSheet;
using pluginkit::SpreadCellType;

enum ControlId {
    IDC_NAME = 216,
    IDC_TYPE = 210,
    IDC_CREATE = 212,
    IDC_UPDATE = 1029,
    IDC_RESET = 1049,
    IDC_GRID = 1059,
    IDC_WEEKLY_GROUP = 1060,
    IDC_SELECT_ALL = 214,
    IDC_DELETE_ROWS = 1061,
    IDC_MULTI_WEEKLY = 213,
    IDC_HOLIDAY_GROUP = 1062,
    IDC_HOLIDAYS = 1053,
    IDC_ASSIGN_HOLIDAY = 236,
    IDC_UNASSIGN_HOLIDAY = 222,
    IDC_TEMPORARIES = 221,
    IDC_ASSIGN_TEMPORARY = 225,
    IDC_UNASSIGN_TEMPORARY = 224,
    IDC_FOLLOW_MASTER = 1064,
    IDC_OCC_SHIFT = 1072,
    IDC_UNOCC_SHIFT = 1073,
    IDC_STANDBY_SHIFT = 1074,
    IDC_FOLLOW_TEMPORARIES = 223,
    IDC_ASSIGN_FOLLOW_TEMPORARY = 227,
    IDC_UNASSIGN_FOLLOW_TEMPORARY = 226,
};
constexpr int kGlobalLimit = 20;
constexpr int kCheckCol = 1;
constexpr int kWeeklyCol = 2;
constexpr int kMonthCol = 3;
constexpr int kDayCol = 4;
constexpr int kShiftRange = 60;
const char* const kMonthTexts[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QLabel* Label(const QString& text, int id, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (id)
        label->setObjectName(QString::number(id));
    return label;
}

QComboBox* DropDown(int id, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    return combo;
}

pluginkit::CListBox* SortedList(int id, QWidget* parent)
{
    auto* list = new pluginkit::CListBox(parent);
    list->setObjectName(QString::number(id));
    list->SetSorted(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// A label over a list with its Assign and UnAssign buttons beside it.
QLayout* AssignColumn(QLabel* label, pluginkit::CListBox* list, QPushButton* assign, QPushButton* unassign)
{
    list->setFixedSize(220, 120);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(assign);
    buttons->addWidget(unassign);
    buttons->addStretch();
    auto* layout = new QGridLayout;
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(list, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->setRowStretch(2, 1);
    return layout;
}

QStringList Texts(const pluginkit::CListBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->GetCount(); ++i)
        texts << list->GetText(i);
    return texts;
}

template <class Map> QStringList Names(const Map& map)
{
    QStringList names;
    for (const auto& [key, record] : map)
        if (record)
            names << key;
    return names;
}

// The key of the record of that name in one of the schedule collections.
template <class Map, class Index> std::optional<int> KeyOf(const Map& map, Index index, const QString& name)
{
    const auto found = map.find(name);
    if (found == map.end() || !found->second)
        return std::nullopt;
    return (*found->second).*index;
}

// The name of the first record whose key is that key.
template <class Map, class Index> QString NameOf(const Map& map, Index index, int key)
{
    if (key < 0)
        return {};
    for (const auto& [name, record] : map)
        if (record && (*record).*index == key)
            return name;
    return {};
}

// The names of the lists' keys that name a record, into the list.
template <class Map, class Index>
void ListKeys(pluginkit::CListBox* list, const Map& map, Index index, const int32_t* keys, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString name = NameOf(map, index, keys[i]);
        if (!name.isEmpty() && list->FindStringExact(-1, name) < 0)
            list->AddString(name);
    }
}

// The keys of the list's names that name a record, packed from the first.
template <class Map, class Index>
void PackKeys(const pluginkit::CListBox* list, const Map& map, Index index, int32_t* keys, int count)
{
    int next = 0;
    for (const QString& name : Texts(list))
        if (const std::optional<int> key = KeyOf(map, index, name); key && next < count)
            keys[next++] = *key;
}
} // namespace

CGlobalScheduleDlg::CGlobalScheduleDlg(CGlobalSchedule& page, QWidget* parent) : CScheduleEditor(227, page, parent)
{
    auto* group = new QGroupBox(QStringLiteral("Global Schedule"), this);
    m_pName = AddNameEdit(IDC_NAME);
    QPushButton* reset = AddStoreButtons(IDC_RESET, IDC_CREATE, IDC_UPDATE);
    reset->setDefault(true);
    m_cbType = DropDown(IDC_TYPE, group);

    // The Master's form.
    m_masterGroup = new QWidget(group);
    auto* weekly = new QGroupBox(QStringLiteral("Weekly Assignment"), m_masterGroup);
    weekly->setObjectName(QString::number(IDC_WEEKLY_GROUP));
    m_grid = new CSpreadSheet(weekly);
    m_grid->setObjectName(QString::number(IDC_GRID));
    m_grid->SetColumnCount(4);
    m_grid->SetRowHeadersShown(false);
    const char* headings[] = {"", "Weekly Configuration Name", "Start Month", "Start Day"};
    m_grid->SetRow(0);
    for (int c = 1; c <= 4; ++c) {
        m_grid->SetCol(c);
        m_grid->SetText(QString::fromLatin1(headings[c - 1]));
    }
    m_grid->SetRow(-1);
    m_grid->SetCol(kCheckCol);
    m_grid->SetCellType(SpreadCellType::CheckBox);
    for (int c = kWeeklyCol; c <= kDayCol; ++c) {
        m_grid->SetCol(c);
        m_grid->SetCellType(SpreadCellType::DropDownList);
    }
    m_grid->SetColWidth(kCheckCol, 3);
    m_grid->SetColWidth(kWeeklyCol, 36);
    m_grid->SetColWidth(kMonthCol, 12);
    m_grid->SetColWidth(kDayCol, 10);
    m_grid->setMinimumSize(400, 190);
    m_btnSelectAll = new QCheckBox(QStringLiteral("Select All"), weekly);
    m_btnSelectAll->setObjectName(QString::number(IDC_SELECT_ALL));
    m_btnDeleteRows = AddButton(IDC_DELETE_ROWS, QStringLiteral("Delete"));
    m_btnDeleteRows->setParent(weekly);
    auto* weeklyButtons = new QHBoxLayout;
    weeklyButtons->addWidget(m_btnSelectAll);
    weeklyButtons->addStretch();
    weeklyButtons->addWidget(m_btnDeleteRows);
    auto* weeklyLayout = new QVBoxLayout(weekly);
    weeklyLayout->addWidget(m_grid, 1);
    weeklyLayout->addLayout(weeklyButtons);
    m_btnMultiWeekly = new QCheckBox(QStringLiteral("Uses Multiple Weekly Schedules"), m_masterGroup);
    m_btnMultiWeekly->setObjectName(QString::number(IDC_MULTI_WEEKLY));

    auto* assigned = new QGroupBox(QStringLiteral("Holiday/Temporary"), m_masterGroup);
    assigned->setObjectName(QString::number(IDC_HOLIDAY_GROUP));
    m_lbHolidays = SortedList(IDC_HOLIDAYS, assigned);
    m_lbTemporaries = SortedList(IDC_TEMPORARIES, assigned);
    m_btnAssignHoliday = AddButton(IDC_ASSIGN_HOLIDAY, QStringLiteral("Assign"));
    QPushButton* unassignHoliday = AddButton(IDC_UNASSIGN_HOLIDAY, QStringLiteral("UnAssign"));
    m_btnAssignTemporary = AddButton(IDC_ASSIGN_TEMPORARY, QStringLiteral("Assign"));
    QPushButton* unassignTemporary = AddButton(IDC_UNASSIGN_TEMPORARY, QStringLiteral("UnAssign"));
    for (QPushButton* button : {m_btnAssignHoliday, unassignHoliday, m_btnAssignTemporary, unassignTemporary})
        button->setParent(assigned);
    auto* assignedLayout = new QHBoxLayout(assigned);
    assignedLayout->addLayout(AssignColumn(Label(QStringLiteral("Assign Holiday:"), 239, assigned), m_lbHolidays,
                                           m_btnAssignHoliday, unassignHoliday));
    assignedLayout->addSpacing(16);
    assignedLayout->addLayout(AssignColumn(Label(QStringLiteral("Assign Temporary:"), 240, assigned), m_lbTemporaries,
                                           m_btnAssignTemporary, unassignTemporary));
    assignedLayout->addStretch();
    auto* masterLayout = new QVBoxLayout(m_masterGroup);
    masterLayout->setContentsMargins(0, 0, 0, 0);
    masterLayout->addWidget(weekly, 1);
    masterLayout->addWidget(m_btnMultiWeekly);
    masterLayout->addWidget(assigned);

    // The Shifted and Follower form; the Follower's lacks the shift row.
    m_followGroup = new QWidget(group);
    m_cbFollowMaster = DropDown(IDC_FOLLOW_MASTER, m_followGroup);
    m_cbFollowMaster->setMinimumWidth(200);
    m_shiftRow = new QWidget(m_followGroup);
    m_cbOccShift = DropDown(IDC_OCC_SHIFT, m_shiftRow);
    m_cbUnOccShift = DropDown(IDC_UNOCC_SHIFT, m_shiftRow);
    m_cbStandByShift = DropDown(IDC_STANDBY_SHIFT, m_shiftRow);
    auto* shiftLayout = new QHBoxLayout(m_shiftRow);
    shiftLayout->setContentsMargins(0, 0, 0, 0);
    shiftLayout->addWidget(Label(QStringLiteral("Shift Events By: "), 1065, m_shiftRow));
    const std::tuple<const char*, int, QComboBox*, int> shifts[] = {{"Occupied :", 1066, m_cbOccShift, 1067},
                                                                    {"UnOccupied :", 1068, m_cbUnOccShift, 1071},
                                                                    {"StandBy :", 1069, m_cbStandByShift, 1070}};
    for (const auto& [text, labelId, combo, unitId] : shifts) {
        shiftLayout->addWidget(Label(QString::fromLatin1(text), labelId, m_shiftRow));
        shiftLayout->addWidget(combo);
        shiftLayout->addWidget(Label(QStringLiteral("min"), unitId, m_shiftRow));
    }
    shiftLayout->addStretch();
    m_lbFollowTemporaries = SortedList(IDC_FOLLOW_TEMPORARIES, m_followGroup);
    QPushButton* assignFollow = AddButton(IDC_ASSIGN_FOLLOW_TEMPORARY, QStringLiteral("Assign"));
    QPushButton* unassignFollow = AddButton(IDC_UNASSIGN_FOLLOW_TEMPORARY, QStringLiteral("UnAssign"));
    auto* separator = new QFrame(m_followGroup);
    separator->setObjectName(QStringLiteral("1075"));
    separator->setFrameShape(QFrame::HLine);
    auto* masterRow = new QHBoxLayout;
    masterRow->addWidget(Label(QStringLiteral("Follow Schedule Of:"), 1063, m_followGroup));
    masterRow->addWidget(m_cbFollowMaster);
    masterRow->addStretch();
    assignFollow->setParent(m_followGroup);
    unassignFollow->setParent(m_followGroup);
    auto* followList = new QHBoxLayout;
    followList->addLayout(AssignColumn(Label(QStringLiteral("Assign Temporary:"), 241, m_followGroup),
                                       m_lbFollowTemporaries, assignFollow, unassignFollow));
    followList->addStretch();
    auto* followLayout = new QVBoxLayout(m_followGroup);
    followLayout->setContentsMargins(0, 0, 0, 0);
    followLayout->addWidget(separator);
    followLayout->addLayout(masterRow);
    followLayout->addWidget(m_shiftRow);
    followLayout->addLayout(followList);
    followLayout->addStretch();

    auto* nameRow = new QGridLayout;
    nameRow->addWidget(Label(QStringLiteral("Global Schedule:"), 0, group), 0, 0);
    nameRow->addWidget(m_pName, 0, 1);
    nameRow->addWidget(Label(QStringLiteral("Type"), 0, group), 1, 0);
    nameRow->addWidget(m_cbType, 1, 1);
    nameRow->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_pCreate, m_pDelete, m_pUpdate, reset}) {
        button->setParent(group);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(nameRow, 1);
    top->addSpacing(12);
    top->addLayout(buttons);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(top);
    groupLayout->addWidget(m_masterGroup, 1);
    groupLayout->addWidget(m_followGroup, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    m_pName->setParent(group);
    // The size of the Master's form, whichever form is shown.
    setMinimumSize(sizeHint());

    connect(m_pName, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    connect(m_cbType, &QComboBox::activated, this, [this] { OnSelchangeType(); });
    connect(m_btnMultiWeekly, &QCheckBox::clicked, this, [this] { OnMultiWeekly(); });
    connect(m_btnSelectAll, &QCheckBox::clicked, this, [this] { OnSelectAll(); });
    connect(m_btnDeleteRows, &QPushButton::clicked, this, [this] { OnDeleteRows(); });
    connect(m_btnAssignHoliday, &QPushButton::clicked, this, [this] { OnAssignHoliday(); });
    connect(m_btnAssignTemporary, &QPushButton::clicked, this, [this] { OnAssignTemporary(); });
    connect(assignFollow, &QPushButton::clicked, this, [this] { OnAssignFollowTemporary(); });
    connect(unassignHoliday, &QPushButton::clicked, this, [this] { OnUnassign(m_lbHolidays); });
    connect(unassignTemporary, &QPushButton::clicked, this, [this] { OnUnassign(m_lbTemporaries); });
    connect(unassignFollow, &QPushButton::clicked, this, [this] { OnUnassign(m_lbFollowTemporaries); });
    for (QComboBox* combo : {m_cbOccShift, m_cbUnOccShift, m_cbStandByShift, m_cbFollowMaster})
        connect(combo, &QComboBox::activated, this, [this] { MarkEdited(); });
    connect(m_grid, &CSpreadSheet::Change, this, [this] { MarkEdited(); });
    connect(m_grid, &CSpreadSheet::ComboSelChange, this, &CGlobalScheduleDlg::OnGridComboSelChange);
}

CGlobalScheduleDlg::~CGlobalScheduleDlg() = default;

void CGlobalScheduleDlg::OnInitDialog()
{
    CScheduleEditor::OnInitDialog();
    ResetForm();
    if (Data().m_mapGlobalSchedules.empty()) {
        EnableControls(false);
        m_pDelete->setEnabled(false);
        SetUpdateCaption(true);
    } else {
        if (QTreeWidgetItem* selected = Page().Tree()->GetSelectedItem()) {
            Page().Tree()->SelectItem(selected);
            LoadRecord(FindGlobalByName(selected->text(0)));
        }
        EnableControls(true);
    }
    EnableUpdate(false);
}

const CGlobalScheduleConfig* CGlobalScheduleDlg::FindGlobalByName(const QString& name) const
{
    const auto found = Data().m_mapGlobalSchedules.find(name);
    return found == Data().m_mapGlobalSchedules.end() ? nullptr : found->second.get();
}

const CGlobalScheduleConfig* CGlobalScheduleDlg::FindGlobalByKey(int key) const
{
    return FindGlobalByName(NameOf(Data().m_mapGlobalSchedules, &CGlobalScheduleConfig::nGlobalSchedID, key));
}

QString CGlobalScheduleDlg::CellText(int col, int row) const
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    return m_grid->Text();
}

void CGlobalScheduleDlg::SelectCell(int col, int row, int index)
{
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    m_grid->SetListIndex(index);
}

void CGlobalScheduleDlg::SetGridRows(int rows)
{
    m_grid->SetRowCount(rows);
}

// Each row's lists afresh, with nothing chosen.
void CGlobalScheduleDlg::FillGridColumns()
{
    QStringList months, days;
    for (const char* month : kMonthTexts)
        months << QString::fromLatin1(month);
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    const std::pair<int, QStringList> columns[] = {
        {kWeeklyCol, Names(Data().m_mapWeeklies)}, {kMonthCol, months}, {kDayCol, days}};
    for (const auto& [col, items] : columns) {
        m_grid->SetCol(col);
        m_grid->SetRow(-1);
        m_grid->ClearList();
        m_grid->SetListItems(items);
        for (int row = 1; row <= m_grid->RowCount(); ++row)
            SelectCell(col, row, -1);
    }
}

void CGlobalScheduleDlg::ResetForm()
{
    m_pName->clear();
    m_nLoadedType = -1;
    m_cbType->clear();
    m_cbType->addItems({LoadString(IDS_MASTER), LoadString(IDS_SHIFTED), LoadString(IDS_FOLLOWER)});
    m_cbType->setCurrentIndex(CGlobalScheduleConfig::Master);
    m_btnMultiWeekly->setChecked(true);
    m_pName->setFocus();
    m_lbHolidays->clear();
    m_lbTemporaries->clear();
    m_lbFollowTemporaries->clear();
    ShowTypeForm(CGlobalScheduleConfig::Master);
    SetGridRows(CGlobalScheduleConfig::kWeeklyEntries);
    FillGridColumns();
    m_btnSelectAll->setEnabled(true);
}

void CGlobalScheduleDlg::ShowTypeForm(int type)
{
    // The Shifted and Follower forms share their controls: hide first, then show.
    const bool follows = type == CGlobalScheduleConfig::Shifted || type == CGlobalScheduleConfig::Follower;
    m_masterGroup->setVisible(type == CGlobalScheduleConfig::Master);
    m_followGroup->setVisible(follows);
    m_shiftRow->setVisible(type == CGlobalScheduleConfig::Shifted);
    if (type == CGlobalScheduleConfig::Shifted)
        FillShiftCombos();
    else if (type == CGlobalScheduleConfig::Follower)
        FillFollowMasterCombo();
}

void CGlobalScheduleDlg::FillShiftCombos()
{
    QStringList minutes;
    for (int shift = -kShiftRange; shift <= kShiftRange; ++shift)
        minutes << QString::number(shift);
    for (QComboBox* combo : {m_cbOccShift, m_cbUnOccShift, m_cbStandByShift}) {
        combo->clear();
        combo->addItems(minutes);
        combo->setCurrentIndex(kShiftRange);
    }
    FillFollowMasterCombo();
}

void CGlobalScheduleDlg::FillFollowMasterCombo()
{
    // A schedule cannot follow itself.
    const QString self = m_pName->text();
    m_cbFollowMaster->clear();
    for (const auto& [name, record] : Data().m_mapGlobalSchedules)
        if (record && record->nGlobalSchedType == CGlobalScheduleConfig::Master && !name.isEmpty() && name != self)
            m_cbFollowMaster->addItem(name);
    m_cbFollowMaster->setCurrentIndex(-1);
}

int CGlobalScheduleDlg::LoadByName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    LoadRecord(FindGlobalByName(name));
    return 1;
}

void CGlobalScheduleDlg::LoadRecord(const CGlobalScheduleConfig* record)
{
    if (!record)
        return;
    ResetForm();
    m_pName->setText(record->szGlobalScheduleName);
    m_strLoadedName = record->szGlobalScheduleName;
    m_nLoadedType = record->nGlobalSchedType;
    const CVN36BConfigData& data = Data();
    switch (record->nGlobalSchedType) {
    case CGlobalScheduleConfig::Master: {
        m_cbType->setCurrentIndex(CGlobalScheduleConfig::Master);
        ShowTypeForm(CGlobalScheduleConfig::Master);
        ListKeys(m_lbHolidays, data.m_mapHolidays, &CHolidayConfig::nHolidayArrayIndex, record->nHolidayArrayIndex,
                 CGlobalScheduleConfig::kHolidayKeys);
        ListKeys(m_lbTemporaries, data.m_mapTemporaries, &CTemporaryConfig::nTempArrayIndex,
                 record->nTemporaryArrayIndex, CGlobalScheduleConfig::kTemporaryKeys);
        const bool multiple = record->bMultipleWeeks == 1;
        m_btnMultiWeekly->setChecked(multiple);
        SetGridRows(multiple ? CGlobalScheduleConfig::kWeeklyEntries : 1);
        FillGridColumns();
        m_btnSelectAll->setEnabled(multiple);
        const QStringList weeklies = Names(data.m_mapWeeklies);
        for (int i = 0; i < CGlobalScheduleConfig::kWeeklyEntries && i < m_grid->RowCount(); ++i) {
            const CWeeklyMapEntry& entry = record->WeeklyMap[i];
            const QString weekly =
                NameOf(data.m_mapWeeklies, &CWeeklyConfig::WeeklyConfigArrayIndex, entry.nWeeklyArrayIndex);
            if (weekly.isEmpty())
                continue;
            SelectCell(kWeeklyCol, i + 1, int(weeklies.indexOf(weekly)));
            SelectCell(kMonthCol, i + 1, entry.nStartMonth - 1);
            SelectCell(kDayCol, i + 1, entry.nStartDay - 1);
        }
        break;
    }
    case CGlobalScheduleConfig::Shifted:
    case CGlobalScheduleConfig::Follower: {
        m_cbType->setCurrentIndex(record->nGlobalSchedType);
        ShowTypeForm(record->nGlobalSchedType);
        if (record->nGlobalSchedType == CGlobalScheduleConfig::Shifted) {
            const std::pair<QComboBox*, int> shifts[] = {{m_cbOccShift, record->Shift.nOccShift},
                                                         {m_cbUnOccShift, record->Shift.nUnOccShift},
                                                         {m_cbStandByShift, record->Shift.nStandByShift}};
            for (const auto& [combo, shift] : shifts)
                combo->setCurrentIndex(combo->findText(QString::number(shift)));
        }
        if (const CGlobalScheduleConfig* master = FindGlobalByKey(record->Shift.nMasterSchedID))
            m_cbFollowMaster->setCurrentIndex(m_cbFollowMaster->findText(master->szGlobalScheduleName));
        ListKeys(m_lbFollowTemporaries, data.m_mapTemporaries, &CTemporaryConfig::nTempArrayIndex,
                 record->nTemporaryArrayIndex, CGlobalScheduleConfig::kTemporaryKeys);
        break;
    }
    default:
        break;
    }
    SetUpdateCaption(false);
    m_pCreate->setEnabled(true);
    m_pDelete->setEnabled(true);
    EnableUpdate(false);
}

std::unique_ptr<CGlobalScheduleConfig> CGlobalScheduleDlg::BuildRecordFromForm() const
{
    auto record = std::make_unique<CGlobalScheduleConfig>();
    record->szGlobalScheduleName = m_pName->text();
    const CVN36BConfigData& data = Data();
    const int type = m_cbType->currentIndex();
    switch (type) {
    case CGlobalScheduleConfig::Master:
        record->nGlobalSchedType = CGlobalScheduleConfig::Master;
        record->bMultipleWeeks = m_btnMultiWeekly->isChecked() ? 1 : 0;
        for (int row = 1; row <= m_grid->RowCount() && row <= CGlobalScheduleConfig::kWeeklyEntries; ++row) {
            m_grid->SetCol(kWeeklyCol);
            m_grid->SetRow(row);
            if (m_grid->ListIndex() < 0)
                continue;
            const std::optional<int> key =
                KeyOf(data.m_mapWeeklies, &CWeeklyConfig::WeeklyConfigArrayIndex, m_grid->Text());
            if (!key)
                continue;
            CWeeklyMapEntry& entry = record->WeeklyMap[row - 1];
            entry.nWeeklyArrayIndex = *key;
            m_grid->SetCol(kMonthCol);
            entry.nStartMonth = uint16_t(m_grid->ListIndex() + 1);
            m_grid->SetCol(kDayCol);
            entry.nStartDay = uint16_t(m_grid->ListIndex() + 1);
        }
        PackKeys(m_lbHolidays, data.m_mapHolidays, &CHolidayConfig::nHolidayArrayIndex, record->nHolidayArrayIndex,
                 CGlobalScheduleConfig::kHolidayKeys);
        PackKeys(m_lbTemporaries, data.m_mapTemporaries, &CTemporaryConfig::nTempArrayIndex,
                 record->nTemporaryArrayIndex, CGlobalScheduleConfig::kTemporaryKeys);
        break;
    case CGlobalScheduleConfig::Shifted:
    case CGlobalScheduleConfig::Follower:
        record->nGlobalSchedType = type;
        record->Shift = {-1, 0, 0, 0};
        if (type == CGlobalScheduleConfig::Shifted) {
            const std::pair<QComboBox*, int16_t*> shifts[] = {{m_cbOccShift, &record->Shift.nOccShift},
                                                              {m_cbUnOccShift, &record->Shift.nUnOccShift},
                                                              {m_cbStandByShift, &record->Shift.nStandByShift}};
            for (const auto& [combo, shift] : shifts)
                if (combo->currentIndex() >= 0)
                    *shift = int16_t(combo->currentText().toInt());
        }
        if (m_cbFollowMaster->currentIndex() >= 0)
            if (const CGlobalScheduleConfig* master = FindGlobalByName(m_cbFollowMaster->currentText()))
                record->Shift.nMasterSchedID = master->nGlobalSchedID;
        PackKeys(m_lbFollowTemporaries, data.m_mapTemporaries, &CTemporaryConfig::nTempArrayIndex,
                 record->nTemporaryArrayIndex, CGlobalScheduleConfig::kTemporaryKeys);
        break;
    default:
        break;
    }
    return record;
}

int CGlobalScheduleDlg::EnableControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_pName, m_cbType, m_lbHolidays, m_lbTemporaries,
                                                           m_btnAssignHoliday, m_btnAssignTemporary})
        control->setEnabled(enable);
    return 1;
}

void CGlobalScheduleDlg::OnSelchangeType()
{
    const int type = m_cbType->currentIndex();
    const CGlobalScheduleConfig* record = FindGlobalByName(m_pName->text());
    if (type == m_nLoadedType) {
        // The stored record again, without the edits.
        LoadRecord(record);
        return;
    }
    if (record) {
        if (IsMasterFollowed(m_strLoadedName)) {
            Message(IDS_MASTER_TYPE_LOCKED, platform::MB_OK | platform::MB_ICONWARNING);
            m_cbType->setCurrentIndex(m_nLoadedType);
            return;
        }
        if (Message(IDS_CHANGE_SCHEDULE_TYPE, platform::MB_YESNO) != platform::IDYES) {
            m_cbType->setCurrentIndex(m_nLoadedType);
            return;
        }
    }
    MarkEdited();
    ShowTypeForm(type);
}

void CGlobalScheduleDlg::OnMultiWeekly()
{
    if (m_btnMultiWeekly->isChecked()) {
        SetGridRows(CGlobalScheduleConfig::kWeeklyEntries);
        FillGridColumns();
        m_btnSelectAll->setEnabled(true);
    } else {
        SetGridRows(1);
        m_btnSelectAll->setEnabled(false);
    }
    EnableUpdate(true);
}

void CGlobalScheduleDlg::OnSelectAll()
{
    m_grid->SetCol(kCheckCol);
    for (int row = 1; row <= m_grid->RowCount(); ++row) {
        m_grid->SetRow(row);
        m_grid->SetValue(m_btnSelectAll->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void CGlobalScheduleDlg::OnDeleteRows()
{
    // Rows are emptied, never removed.
    m_btnSelectAll->setChecked(false);
    for (int row = 1; row <= m_grid->RowCount(); ++row) {
        if (CellText(kCheckCol, row) != QLatin1String("1"))
            continue;
        for (int col = kWeeklyCol; col <= kDayCol; ++col)
            SelectCell(col, row, -1);
        m_grid->SetCol(kCheckCol);
        m_grid->SetValue(QStringLiteral("0"));
    }
    MarkEdited();
}

void CGlobalScheduleDlg::AssignThrough(CSelectScheduleDlg& dialog, pluginkit::CListBox* list)
{
    dialog.m_lstAssigned = Texts(list);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    list->clear();
    for (const QString& name : std::as_const(dialog.m_lstAssigned))
        if (!name.isEmpty() && list->FindStringExact(-1, name) < 0)
            list->AddString(name);
    if (dialog.m_bChanged == 1)
        MarkEdited();
}

void CGlobalScheduleDlg::OnAssignHoliday()
{
    CSelectHolidayDlg dialog(Names(Data().m_mapHolidays));
    AssignThrough(dialog, m_lbHolidays);
}

void CGlobalScheduleDlg::OnAssignTemporary()
{
    CSelectTemporaryDlg dialog(Names(Data().m_mapTemporaries));
    AssignThrough(dialog, m_lbTemporaries);
}

void CGlobalScheduleDlg::OnAssignFollowTemporary()
{
    CSelectTemporaryDlg dialog(Names(Data().m_mapTemporaries));
    AssignThrough(dialog, m_lbFollowTemporaries);
}

void CGlobalScheduleDlg::OnUnassign(pluginkit::CListBox* list)
{
    const int selected = list->GetCurSel();
    if (selected < 0)
        return;
    delete list->takeItem(selected);
    MarkEdited();
}

bool CGlobalScheduleDlg::IsValidStartDate(const QString& month, const QString& day)
{
    if (month.isEmpty() || day.isEmpty())
        return true;
    int monthNumber = 0;
    for (int i = 0; i < 12; ++i)
        if (month == QLatin1String(kMonthTexts[i]))
            monthNumber = i + 1;
    // The date has no year: 29 February passes.
    if (monthNumber == 0 || IsHolidayDateValid(monthNumber, day.toInt()))
        return true;
    Message(IDS_INVALID_START_DAY_MONTH, platform::MB_OK);
    return false;
}

void CGlobalScheduleDlg::OnGridComboSelChange(int col, int row)
{
    if (col != kMonthCol && col != kDayCol)
        return;
    const QString month = CellText(kMonthCol, row);
    const QString day = CellText(kDayCol, row);
    if (month.isEmpty() || day.isEmpty())
        return;
    // Only the rows above: a repeat below the edited row is found when that row is edited.
    for (int above = 1; above < row; ++above)
        if (CellText(kMonthCol, above) == month && CellText(kDayCol, above) == day) {
            Message(IDS_WEEKLY_DATE_EXISTS, platform::MB_OK | platform::MB_ICONWARNING);
            return;
        }
    IsValidStartDate(month, day);
}

bool CGlobalScheduleDlg::ValidateForm()
{
    if (!CheckName(m_pName, IDS_GLOBAL_NAME_EMPTY, IDS_GLOBAL_NAME_INVALID))
        return false;
    const int type = m_cbType->currentIndex();
    if (type == CGlobalScheduleConfig::Shifted || type == CGlobalScheduleConfig::Follower) {
        if (m_cbFollowMaster->currentIndex() < 0) {
            Message(IDS_MASTER_NOT_CHOSEN, platform::MB_OK);
            return false;
        }
        return true;
    }
    if (type != CGlobalScheduleConfig::Master)
        return true;
    for (int row = 1; row <= m_grid->RowCount(); ++row) {
        if (CellText(kWeeklyCol, row).isEmpty())
            continue;
        const QString month = CellText(kMonthCol, row);
        const QString day = CellText(kDayCol, row);
        if (month.isEmpty() || day.isEmpty()) {
            Message(IDS_INVALID_START_DAY_MONTH, platform::MB_OK);
            return false;
        }
        if (!IsValidStartDate(month, day))
            return false;
    }
    return true;
}

ScheduleKind<CGlobalScheduleConfig> CGlobalScheduleDlg::Kind() const
{
    const ScheduleTable<CGlobalScheduleConfig> table = GlobalTable();
    // The demand-limit control forgets a deleted schedule in the delete's own store.
    auto remove = [this, remove = table.remove](long vn36b, const QString& name) {
        const std::optional<int> key =
            KeyOf(Data().m_mapGlobalSchedules, &CGlobalScheduleConfig::nGlobalSchedID, name);
        return remove(vn36b, name) && (!key || ForgetDemandLimitSchedule(*key));
    };
    return {Data().m_mapGlobalSchedules,
            &CGlobalScheduleConfig::szGlobalScheduleName,
            &CGlobalScheduleConfig::nGlobalSchedID,
            table.add,
            table.update,
            remove,
            IDS_GLOBAL_SCHEDULES,
            kGlobalLimit,
            {IDS_GLOBAL_NAME_EXISTS, IDS_GLOBAL_NAME_EXISTS, IDS_GLOBAL_LIMIT, IDS_GLOBAL_SAVE_FAILED,
             IDS_GLOBAL_UPDATE_FAILED, IDS_GLOBAL_NOT_SELECTED, IDS_GLOBAL_SAVE_FIRST, IDS_GLOBAL_HAS_DEPENDANTS,
             IDS_CONFIRM_GLOBAL_DELETE, IDS_GLOBAL_HAS_DEPENDANTS}};
}

void CGlobalScheduleDlg::OnUpdateOrSave()
{
    if (!ValidateForm())
        return;
    const int type = m_cbType->currentIndex();
    if (IsSaveMode()) {
        if (StoreNew(Kind(), BuildRecordFromForm()))
            m_nLoadedType = type;
        return;
    }
    const QString oldName = m_strLoadedName;
    std::unique_ptr<CGlobalScheduleConfig> built = BuildRecordFromForm();
    const auto reload = [this](const CGlobalScheduleConfig& record) { LoadRecord(&record); };
    if (!StoreUpdate(Kind(), built ? std::optional<CGlobalScheduleConfig>(*built) : std::nullopt, reload))
        return;
    m_nLoadedType = type;
    // The devices follow the schedule under its new name, so that its delete still sees them.
    CScheduleAssignMap& assignments = Data().m_mapScheduleAssignments;
    if (const QString newName = m_strLoadedName; newName != oldName)
        if (auto entries = assignments.find(oldName); entries != assignments.end()) {
            CScheduleAssignList moved = std::move(entries->second);
            assignments.erase(entries);
            CScheduleAssignList& target = assignments[newName];
            for (auto& entry : moved)
                target.push_back(std::move(entry));
        }
}

bool CGlobalScheduleDlg::IsMasterFollowed(const QString& name) const
{
    const CGlobalScheduleConfig* master = name.isEmpty() ? nullptr : FindGlobalByName(name);
    if (!master || master->nGlobalSchedType != CGlobalScheduleConfig::Master)
        return false;
    for (const auto& [key, record] : Data().m_mapGlobalSchedules)
        if (record &&
            (record->nGlobalSchedType == CGlobalScheduleConfig::Shifted ||
             record->nGlobalSchedType == CGlobalScheduleConfig::Follower) &&
            record->Shift.nMasterSchedID == master->nGlobalSchedID)
            return true;
    return false;
}

bool CGlobalScheduleDlg::IsAssignedToDevices(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const auto found = Data().m_mapScheduleAssignments.find(name);
    return found != Data().m_mapScheduleAssignments.end() && !found->second.empty();
}

bool CGlobalScheduleDlg::IsUsedByDemandLimit(const QString& name)
{
    const CDlcSheetData* dlc = Context().m_pCurrentDlcSheet;
    const std::optional<int> key = dlc ? GlobalScheduleKey(ControllerIndex(), name) : std::nullopt;
    if (!key)
        return false;
    if (uint32_t(*key) != dlc->m_DlcData.m_nGlobalScheduleKey || dlc->m_DlcData.m_bServiceDisable != 0)
        return false;
    m_bDlcRefused = 1;
    return true;
}

void CGlobalScheduleDlg::OnDelete()
{
    const QString name = m_pName->text();
    RemoveSchedule(Kind(), std::function<int()>([this, &name] {
                       if (IsMasterFollowed(m_strLoadedName)) {
                           Message(IDS_GLOBAL_HAS_DEPENDANTS, platform::MB_OK | platform::MB_ICONWARNING);
                           m_cbType->setCurrentIndex(m_nLoadedType);
                           return int(IDS_GLOBAL_HAS_DEPENDANTS);
                       }
                       if (IsAssignedToDevices(m_strLoadedName)) {
                           Message(IDS_GLOBAL_ASSIGNED, platform::MB_OK | platform::MB_ICONWARNING);
                           return int(IDS_GLOBAL_ASSIGNED);
                       }
                       if (IsUsedByDemandLimit(name)) {
                           Message(IDS_DLC_IN_USE, platform::MB_OK | platform::MB_ICONWARNING);
                           return int(IDS_DLC_IN_USE);
                       }
                       return 0;
                   }));
}

bool CGlobalScheduleDlg::ForgetDemandLimitSchedule(int deletedKey) const
{
    // Only once the schedule is gone from the project: a schedule that exists stays named.
    CDlcSheetData* dlc = Context().m_pCurrentDlcSheet;
    if (!dlc || dlc->m_DlcData.m_nGlobalScheduleKey != uint32_t(deletedKey))
        return true;
    pluginkit::RestoreIfRefused(dlc->m_DlcData.m_nGlobalScheduleKey);
    dlc->m_DlcData.m_nGlobalScheduleKey = kDlcNoGlobalSchedule;
    return dlc->SaveDlcConfigFile() != 0;
}

} // namespace vn36b
