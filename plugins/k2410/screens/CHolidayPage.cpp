#include "CHolidayPage.h"

#include "CK2410CSPropSheet.h"
#include "CMsacal70.h"
#include "Clock.h"
#include "DataExchange.h"
#include "EnumLists.h"
#include "FieldRules.h"
#include "K2410Strings.h"
#include "MessageBox.h"
#include "ScheduleFileDialogs.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace k2410 {

namespace {

using pluginkit::Named;

constexpr const char* kTenConfigured = "10 holidays are already configured.";
constexpr const char* kAlreadyConfigured = "Holiday already configured.";
constexpr const char* kNoMoreHolidays = "Ten holidays are already configured. No more holidays can be configured.";
constexpr const char* kNotAllLoaded =
    "All US holidays might not be loaded as the count along with the existing holidays reached the maximum holiday "
    "count.";

void Tell(const char* text)
{
    platform::MessageBox(QLatin1String(text), platform::MB_OK | platform::MB_ICONINFORMATION);
}

} // namespace

CHolidayPage::CHolidayPage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("Holidays"), LoadString(IDS_HOLIDAY_HELP)),
      m_table(std::make_unique<CHolidayTable>(sheet.Context().EnumTable()))
{
}

CHolidayPage::~CHolidayPage() = default;

bool CHolidayPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);

    auto* choice = new QGroupBox(QStringLiteral("Holiday"), page);
    auto* c = new QGridLayout(choice);
    c->addWidget(Named(new QRadioButton(QStringLiteral("Specific Date for every Year"), choice), IDC_DATE_MODE), 0, 0, 1, 2);
    c->addWidget(Named(new QRadioButton(QStringLiteral("Weekday/Month for every Year"), choice), IDC_WEEKDAY_MODE), 1, 0,
                 1, 2);
    c->addWidget(Named(new QLabel(choice), IDC_MONTH_LABEL), 2, 0, 1, 2);
    auto* month = Named(new QComboBox(choice), IDC_MONTH);
    c->addWidget(month, 3, 0, 1, 2);
    c->addWidget(Named(new QLabel(QStringLiteral("Select Holiday Start Day"), choice), IDC_WEEKDAY_LABEL), 4, 0, 1, 2);
    auto* weekday = Named(new QComboBox(choice), IDC_WEEKDAY);
    c->addWidget(weekday, 5, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Duration (days)"), choice), 6, 0);
    auto* duration = Named(new QLineEdit(choice), IDC_DURATION);
    pluginkit::ApplyTextRule(duration, pluginkit::WholeNumberRule(2));
    duration->setFixedWidth(44);
    c->addWidget(duration, 6, 1, Qt::AlignLeft);
    m_calendar = Named(new pluginkit::CMsacal70(choice), IDC_CALENDAR);
    c->addWidget(m_calendar, 7, 0, 1, 2);
    c->setRowStretch(8, 1);
    layout->addWidget(choice, 0, 0, 2, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Named(new QPushButton(QStringLiteral("Add>>"), page), IDC_ADD));
    buttons->addWidget(Named(new QPushButton(QStringLiteral("<<Sub"), page), IDC_SUB));
    buttons->addWidget(Named(new QPushButton(QStringLiteral("Load U.S. Holidays"), page), IDC_LOAD_US));
    buttons->addStretch();
    layout->addLayout(buttons, 0, 1);
    auto* listBox = new QGroupBox(QStringLiteral("Configured Holidays"), page);
    auto* l = new QVBoxLayout(listBox);
    m_list = Named(new QListWidget(listBox), IDC_HOLIDAYS);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumWidth(240);
    l->addWidget(m_list);
    layout->addWidget(listBox, 0, 2);
    auto* files = new QHBoxLayout;
    files->addStretch();
    files->addWidget(Named(new QPushButton(QStringLiteral("Save Holidays..."), page), IDC_SAVE));
    files->addWidget(Named(new QPushButton(QStringLiteral("Restore Holidays..."), page), IDC_RESTORE));
    layout->addLayout(files, 1, 1, 1, 2);
    layout->setColumnStretch(2, 1);

    for (const auto& [id, handler] : std::initializer_list<std::pair<int, void (CHolidayPage::*)()>>{
             {IDC_ADD, &CHolidayPage::OnAdd}, {IDC_SUB, &CHolidayPage::OnSub},
             {IDC_LOAD_US, &CHolidayPage::OnLoadUSHolidays}, {IDC_SAVE, &CHolidayPage::OnSaveHolidays},
             {IDC_RESTORE, &CHolidayPage::OnRestoreHolidays}})
        connect(Control<QPushButton>(id), &QPushButton::clicked, this, handler);
    connect(m_calendar, &pluginkit::CMsacal70::MonthChanged, this, [this](short, short) {
        m_month = Context().EnumTable().GetTextFromValue(m_calendar->GetMonth(), lists::Month());
        if (auto* months = Control<QComboBox>(IDC_MONTH))
            months->setCurrentIndex(months->findText(m_month));
    });

    m_mode = 0;
    m_duration = 1;
    m_table->Read(Context().m_CurrentController);
    for (int value = 1; value <= 12; ++value)
        month->addItem(Context().EnumTable().GetTextFromValue(value, lists::Month()));
    weekday->addItems(HolidayDayRules());
    ShowMode();
    FillHolidayList();
    return CK2410Page::OnInitDialog();
}

void CHolidayPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Radio({IDC_DATE_MODE, IDC_WEEKDAY_MODE}, m_mode);
    dx.ComboText(IDC_MONTH, m_month);
    dx.ComboText(IDC_WEEKDAY, m_weekday);
    dx.Text(IDC_DURATION, m_duration);
    dx.MinMaxInt(m_duration, 1, 99);
}

void CHolidayPage::ShowMode()
{
    const bool weekdays = m_mode == 1;
    m_calendar->setVisible(!weekdays);
    for (int id : {IDC_WEEKDAY, IDC_WEEKDAY_LABEL})
        GetDlgItem(id)->setVisible(weekdays);
    if (weekdays) {
        m_month = LoadString(IDS_JANUARY);
        m_weekday = HolidayDayRules().front();
        Control<QLabel>(IDC_MONTH_LABEL)->setText(LoadString(IDS_SELECT_START_MONTH));
    } else {
        const QDate today = platform::clock().now().date();
        m_calendar->SetDate(short(today.day()), short(today.month()), short(today.year()));
        m_month = Context().EnumTable().GetTextFromValue(today.month(), lists::Month());
        Control<QLabel>(IDC_MONTH_LABEL)->setText(LoadString(IDS_SELECT_START_DATE));
    }
}

void CHolidayPage::OnModeClicked()
{
    const int before = m_mode;
    if (!UpdateData(true)) {
        m_mode = before;
        UpdateData(false);
        return;
    }
    ShowMode();
    UpdateData(false);
}

void CHolidayPage::FillHolidayList()
{
    m_list->clear();
    for (int slot = 0; slot < kHolidaySlots; ++slot)
        if (const CHolidayEntry& entry = m_table->Slots()[std::size_t(slot)]; !entry.IsFree())
            InsertListItem(m_list->count(), slot, m_table->ListText(entry));
}

void CHolidayPage::InsertListItem(int position, int slot, const QString& text)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, slot);
    m_list->insertItem(std::min(position, m_list->count()), item);
}

bool CHolidayPage::OnCommand(int id, int code)
{
    if (HasWindow()) {
        if (code == pluginkit::BN_CLICKED && (id == IDC_DATE_MODE || id == IDC_WEEKDAY_MODE)) {
            OnModeClicked();
        } else if (code == pluginkit::SEL_CHANGE && id == IDC_MONTH) {
            auto* months = Control<QComboBox>(IDC_MONTH);
            m_month = months->currentText();
            m_calendar->SetMonth(short(months->currentIndex() + 1));
        }
    }
    return CK2410Page::OnCommand(id, code);
}

void CHolidayPage::OnAdd()
{
    if (!UpdateData(true))
        return;
    if (m_table->Configured() == kHolidaySlots) {
        Tell(kTenConfigured);
        return;
    }
    CHolidayEntry entry;
    entry.duration = m_duration;
    if (m_mode == 1) {
        entry.month = m_month;
        entry.day = m_weekday;
    } else {
        entry.month = Context().EnumTable().GetTextFromValue(m_calendar->GetMonth(), lists::Month());
        entry.day = QString::number(m_calendar->GetDay());
    }
    int slot = -1;
    switch (m_table->Add(entry, slot)) {
    case CHolidayTable::AddResult::Duplicate: Tell(kAlreadyConfigured); return;
    case CHolidayTable::AddResult::Full: Tell(kTenConfigured); return;
    case CHolidayTable::AddResult::NoFreeSlot: return;
    case CHolidayTable::AddResult::Added: break;
    }
    InsertListItem(slot, slot, m_table->ListText(entry));
    UpdateData(false);
}

void CHolidayPage::OnSub()
{
    for (QListWidgetItem* item : m_list->selectedItems()) {
        m_table->Clear(item->data(Qt::UserRole).toInt());
        delete item;
    }
}

void CHolidayPage::OnLoadUSHolidays()
{
    QList<int> taken;
    const CHolidayTable::LoadResult result = m_table->LoadUSHolidays(taken);
    if (result == CHolidayTable::LoadResult::Full) {
        Tell(kNoMoreHolidays);
        return;
    }
    FillHolidayList();
    if (result == CHolidayTable::LoadResult::Partly)
        Tell(kNotAllLoaded);
    UpdateData(false);
}

void CHolidayPage::OnSaveHolidays()
{
    SaveScheduleFile(Window(), ScheduleFileKind::Holiday, m_table->Encode().value_or(QString()));
}

void CHolidayPage::OnRestoreHolidays()
{
    if (platform::MessageBox(QLatin1String(kReplaceHolidays), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return;
    const QString payload = OpenScheduleFile(Window(), ScheduleFileKind::Holiday);
    if (payload.isEmpty())
        return;
    m_table->Decode(payload);
    FillHolidayList();
}

bool CHolidayPage::OnApply()
{
    if (!UpdateData(true))
        return false;
    return CK2410Page::OnApply();
}

bool CHolidayPage::StorePage()
{
    return m_table->Store(Images(), Context().m_CurrentController);
}

} // namespace k2410
