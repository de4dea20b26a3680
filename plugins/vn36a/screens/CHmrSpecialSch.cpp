/*
 * Edits the exceptions one at a time: a format, start and stop dates, a day assignment and the
 * schedules concerned. Dates and day assignment go into m_entries as soon as they are set, but the
 * format and the schedule boxes wait for StoreCurrentException, which runs before another entry is
 * shown and before the page is stored. m_format is the format now ticked, and m_lastFormat is the
 * one to return to when a date dialog is cancelled. m_switching keeps the filling of the controls
 * from being taken as input.
 */
#include "CHmrSpecialSch.h"

#include "CHmrContext.h"
#include "CHmrDateDialogs.h"
#include "CHmrNameCombo.h"
#include "CWaitCursor.h"
#include "DateCodes.h"
#include "EntryNames.h"
#include "PageUtilities.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vn36a {

namespace {

// The position of a button here is its ExceptionFormat value: CheckFormat compares the two and
// OnCommand casts one to the other. The order must therefore follow the enum, and so must the
// texts in OnInitDialog.
constexpr int kFormatRadios[4] = {CHmrSpecialSch::IDC_DATE, CHmrSpecialSch::IDC_DAY_OF_WEEK,
                                  CHmrSpecialSch::IDC_RECURRING, CHmrSpecialSch::IDC_UNCONFIGURED};

} // namespace

CHmrSpecialSch::CHmrSpecialSch(CHmrPropSheet& sheet) : CHmrPage(sheet, page::Exceptions) {}

void CHmrSpecialSch::ReadImages()
{
    m_entries = ReadExceptions(Image(QLatin1String(kExceptionsFV)));
}

bool CHmrSpecialSch::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Exception / Holiday:"), page));
    m_combo = Named(new CHmrNameCombo(Context(), this, [this] { OnSelectException(); }, page), IDC_NAME);
    m_combo->setMinimumWidth(200);
    top->addWidget(m_combo);
    top->addStretch();
    layout->addLayout(top);

    auto* formatBox = new QGroupBox(QStringLiteral("Format"), page);
    auto* formats = new QHBoxLayout(formatBox);
    const char* formatTexts[4] = {"Date ", "Day of Week of Month", "Recurring Date", "Unconfigured"};
    for (int k = 0; k < 4; ++k)
        formats->addWidget(Named(new QRadioButton(QLatin1String(formatTexts[k]), formatBox), kFormatRadios[k]));
    formats->addStretch();
    layout->addWidget(formatBox);

    auto* datesBox = new QGroupBox(QStringLiteral("Dates"), page);
    auto* dates = new QGridLayout(datesBox);
    dates->addWidget(new QLabel(QStringLiteral("Start Date:"), datesBox), 0, 0);
    dates->addWidget(Named(new QLabel(datesBox), IDC_START_TEXT), 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("Stop Date:"), datesBox), 1, 0);
    dates->addWidget(Named(new QLabel(datesBox), IDC_STOP_TEXT), 1, 1);
    dates->addWidget(Named(new QPushButton(QStringLiteral("Set Start/Stop Dates"), datesBox), IDC_SET_DATES), 0, 2,
                     2, 1);
    dates->setColumnStretch(1, 1);
    layout->addWidget(datesBox);

    auto* applyBox = new QGroupBox(QStringLiteral("Schedules"), page);
    auto* applies = new QGridLayout(applyBox);
    applies->addWidget(new QLabel(QStringLiteral("Day Assignment"), applyBox), 0, 0);
    auto* dayRow = Named(new QComboBox(applyBox), IDC_DAY_ROW);
    dayRow->addItems({"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SP1", "SP2",
                      "SP3"});
    applies->addWidget(dayRow, 0, 1);
    applies->addWidget(Named(new QCheckBox(QStringLiteral("All Schedules"), applyBox), IDC_ALL), 0, 2, 1, 2);
    // Two rows of four below the day assignment: box 5 goes to row 1 + 5 / 4 = 2, column 5 % 4 =
    // 1.
    for (int k = 0; k < 8; ++k)
        applies->addWidget(Named(new QCheckBox(applyBox), kScheduleChecks[k]), 1 + k / 4, k % 4);
    layout->addWidget(applyBox);
    layout->addStretch();

    // The base reads the images.
    const bool result = CHmrPage::OnInitDialog();
    m_shown = 0;
    m_combo->SetListType(CHmrNameCombo::Exceptions);
    ShowScheduleChecks(0);
    // The list has ten lines, 0 to 9. A stored value beyond that selects nothing and is kept,
    // because OnCommand ignores a row of -1.
    dayRow->setCurrentIndex(m_entries[0].dayRow < 10 ? m_entries[0].dayRow : -1);
    ShowException(0);
    LabelScheduleChecks();
    // ShowException has just set m_format from the entry.
    m_lastFormat = m_format;
    SetModified(false);
    return result;
}

void CHmrSpecialSch::EnterPage()
{
    // The schedules may have been renamed on another page.
    if (m_combo)
        LabelScheduleChecks();
}

void CHmrSpecialSch::LabelScheduleChecks()
{
    const auto names = Context().m_names.ShownScheduleNames();
    for (int k = 0; k < 8; ++k)
        Control<QCheckBox>(kScheduleChecks[k])->setText(names[std::size_t(k)]);
}

void CHmrSpecialSch::ShowScheduleChecks(int i)
{
    // Bit k stands for the schedule at position k, so 0x05 ticks the first and the third box. "All
    // Schedules" is ticked only for 0xff.
    const int bits = m_entries[i].schedules;
    for (int k = 0; k < 8; ++k)
        Control<QCheckBox>(kScheduleChecks[k])->setChecked(bits & (1 << k));
    Control<QCheckBox>(IDC_ALL)->setChecked(bits == 0xff);
}

void CHmrSpecialSch::TakeScheduleChecks(int i)
{
    // Builds the mask from the eight boxes alone; "All Schedules" is derived from them and not
    // stored.
    int bits = 0;
    for (int k = 0; k < 8; ++k)
        if (Control<QCheckBox>(kScheduleChecks[k])->isChecked())
            bits |= 1 << k;
    m_entries[i].schedules = std::uint8_t(bits);
}

void CHmrSpecialSch::ShowException(int i)
{
    const ExceptionEntry& e = m_entries[i];
    Control<QLabel>(IDC_START_TEXT)->setText(datecodes::DateText(e.startDay, e.startMonth, e.startYear));
    Control<QLabel>(IDC_STOP_TEXT)->setText(datecodes::DateText(e.endDay, e.endMonth, e.endYear));
    // The format comes from the entry itself, and an unconfigured one has its date and schedule
    // controls disabled.
    m_format = e.Format();
    CheckFormat(m_format);
    EnableEntryControls(m_format != ExceptionFormat::Unconfigured);
}

void CHmrSpecialSch::CheckFormat(ExceptionFormat format)
{
    for (int k = 0; k < 4; ++k)
        Control<QRadioButton>(kFormatRadios[k])->setChecked(k == int(format));
}

void CHmrSpecialSch::EnableEntryControls(bool enabled)
{
    for (int id : {int(IDC_SET_DATES), int(IDC_ALL), int(IDC_DAY_ROW), int(IDC_START_TEXT), int(IDC_STOP_TEXT)})
        Enable(id, enabled);
    for (int id : kScheduleChecks)
        Enable(id, enabled);
}

void CHmrSpecialSch::StoreCurrentException()
{
    // Choosing "Unconfigured" clears the whole entry here: dates, day assignment and schedules.
    // For the other formats only the boxes are left to fetch, the rest being in the entry already.
    if (m_format == ExceptionFormat::Unconfigured)
        m_entries[m_shown] = {};
    else
        TakeScheduleChecks(m_shown);
}

void CHmrSpecialSch::OnSelectException()
{
    const int index = m_combo->currentIndex();
    if (index < 0 || index >= int(m_entries.size()))
        return;
    m_switching = true;
    pluginkit::CWaitCursor wait;
    // Works on the old m_shown and m_format, so it has to run before either is changed for the new
    // entry.
    StoreCurrentException();
    m_shown = index;
    ShowScheduleChecks(index);
    Control<QComboBox>(IDC_DAY_ROW)->setCurrentIndex(m_entries[index].dayRow < 10 ? m_entries[index].dayRow : -1);
    ShowException(index);
    m_lastFormat = m_format;
    m_switching = false;
}

void CHmrSpecialSch::OnSetDates()
{
    ExceptionEntry& e = m_entries[m_shown];
    if (m_format == ExceptionFormat::Date) {
        // The dialog edits its own copies of the dates, so the entry changes only when it is
        // accepted.
        CHmrSelectDatesDlg dialog(HelpFile(), Window());
        dialog.m_nStartDay = e.startDay;
        dialog.m_nStartMonth = e.startMonth;
        dialog.m_nStartYear = e.startYear;
        dialog.m_nStopDay = e.endDay;
        dialog.m_nStopMonth = e.endMonth;
        dialog.m_nStopYear = e.endYear;
        if (dialog.DoModal() == QDialog::Accepted) {
            e.startDay = std::uint8_t(dialog.m_nStartDay);
            e.startMonth = std::uint8_t(dialog.m_nStartMonth);
            e.startYear = std::uint8_t(dialog.m_nStartYear);
            e.endDay = std::uint8_t(dialog.m_nStopDay);
            e.endMonth = std::uint8_t(dialog.m_nStopMonth);
            e.endYear = std::uint8_t(dialog.m_nStopYear);
            ShowException(m_shown);
            // ShowException works the format out from the entry; the format the dates were picked
            // for is then set over it, also as the one to return to.
            m_format = m_lastFormat = ExceptionFormat::Date;
            SetModified(true);
        } else {
            // Undoes a format ticked just before. If a dated entry was switched to "Recurring
            // Date" and the dialog is cancelled, the format is "Date" again.
            m_format = m_lastFormat;
        }
    } else if (m_format == ExceptionFormat::DayOfWeekOfMonth || m_format == ExceptionFormat::RecurringDate) {
        const bool weekly = m_format == ExceptionFormat::DayOfWeekOfMonth;
        CHmrRecurringDateDlg dialog(weekly ? CHmrRecurringDateDlg::DayOfWeekOfMonth : CHmrRecurringDateDlg::RecurringDate,
                                    CHmrRecurringDateDlg::kHideHours, HelpFile(), Window());
        dialog.m_nStartDay = e.startDay;
        dialog.m_nStartMonth = e.startMonth;
        dialog.m_nStopDay = e.endDay;
        dialog.m_nStopMonth = e.endMonth;
        if (dialog.DoModal() == QDialog::Accepted) {
            e.startDay = std::uint8_t(dialog.m_nStartDay);
            e.startMonth = std::uint8_t(dialog.m_nStartMonth);
            e.endDay = std::uint8_t(dialog.m_nStopDay);
            e.endMonth = std::uint8_t(dialog.m_nStopMonth);
            // Neither of these formats takes a year from the dialog, so both years are set to the
            // code for every year.
            e.startYear = e.endYear = datecodes::kEveryYear;
            ShowException(m_shown);
            m_format = m_lastFormat = weekly ? ExceptionFormat::DayOfWeekOfMonth : ExceptionFormat::RecurringDate;
            SetModified(true);
        } else {
            m_format = m_lastFormat;
        }
    }
    // After a cancel the ticked button may still be the abandoned format, so buttons and controls
    // are brought back in line with m_format.
    CheckFormat(m_format);
    EnableEntryControls(m_format != ExceptionFormat::Unconfigured);
}

bool CHmrSpecialSch::IsChange(int id, int code) const
{
    // Picking an exception only changes the view, and OnSetDates marks the page itself when dates
    // are accepted.
    if (m_switching || id == IDC_NAME || id == IDC_SET_DATES)
        return false;
    // A new day assignment alone is no change; it is stored with the entry.
    return code == pluginkit::BN_CLICKED || code == pluginkit::EN_CHANGE;
}

bool CHmrSpecialSch::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (m_switching || !m_combo)
        return handled;
    if (id == IDC_DAY_ROW && code == pluginkit::SEL_CHANGE) {
        const int row = Control<QComboBox>(IDC_DAY_ROW)->currentIndex();
        if (row >= 0)
            m_entries[m_shown].dayRow = std::uint8_t(row);
    } else if (code == pluginkit::BN_CLICKED) {
        if (id == IDC_ALL) {
            const bool all = Control<QCheckBox>(IDC_ALL)->isChecked();
            for (int check : kScheduleChecks)
                Control<QCheckBox>(check)->setChecked(all);
        } else if (std::find(std::begin(kScheduleChecks), std::end(kScheduleChecks), id) != std::end(kScheduleChecks)) {
            // One cleared box is enough to clear "All Schedules". Ticking the eighth box by hand
            // does not tick it; that happens when the entry is shown again.
            if (!Control<QCheckBox>(id)->isChecked())
                Control<QCheckBox>(IDC_ALL)->setChecked(false);
        } else if (const auto* radio = std::find(std::begin(kFormatRadios), std::end(kFormatRadios), id);
                   radio != std::end(kFormatRadios)) {
            // Only m_format changes here. The entry keeps its data until it is stored, so going to
            // "Unconfigured" and back before then loses nothing, and m_lastFormat stays available
            // for a cancelled dialog.
            m_format = ExceptionFormat(radio - std::begin(kFormatRadios));
            EnableEntryControls(m_format != ExceptionFormat::Unconfigured);
        } else if (id == IDC_SET_DATES) {
            OnSetDates();
        }
    }
    return handled;
}

void CHmrSpecialSch::LeavePage()
{
    // A refused name marks the page as not valid.
    if (m_combo && m_combo->ApplyEditedName() == 0)
        SetPageValid(false);
}

bool CHmrSpecialSch::ResetUnconfiguredNames()
{
    bool changed = false;
    std::array<QString, models::vn36a::kExceptions>& names = Context().m_names.m_strExceptionName;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        // Configured exceptions keep their names.
        if (m_entries[i].IsConfigured())
            continue;
        // The default name counts from 1, so the entry at index 2 becomes "EXCEPTION3".
        const QString name = QStringLiteral("EXCEPTION%1").arg(i + 1);
        // A name that differs only in case is left alone, and so is one whose default is already
        // used by another object, which avoids a duplicate.
        if (names[i].compare(name, Qt::CaseInsensitive) != 0 && !IsObjectNameInUse(Context(), name)) {
            names[i] = name;
            changed = true;
        }
    }
    return changed;
}

bool CHmrSpecialSch::StorePage()
{
    if (!m_combo)
        return true;
    // Comes first, so that an entry just set to "Unconfigured" is already cleared when the names
    // are reset and the entries are written.
    StoreCurrentException();
    // The list is refilled and the names are written only if one was reset.
    if (ResetUnconfiguredNames()) {
        m_combo->RefillList();
        WriteExceptionNames(Context());
    }
    return WriteExceptions(Image(QLatin1String(kExceptionsFV)), m_entries);
}

} // namespace vn36a
