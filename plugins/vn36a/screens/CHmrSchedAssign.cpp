/*
 * Moves controllers between an unscheduled and a scheduled list and gives each scheduled one a
 * schedule value picked in a small dialog. CScheduleAssignment holds the data, and the lists
 * mirror it with the row's text as the key. Add and Remove change the data first and move the row
 * only if that succeeded. The dialog translates between list rows and stored values, with 0 for
 * unconfigured and kNone for no value so far. StorePage writes the assignment and reports the
 * bindings that failed.
 */
#include "CHmrSchedAssign.h"

#include "CConfigImage.h"
#include "CHmrContext.h"
#include "CItemTipListBox.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "StoreScope.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

namespace {

constexpr const char* kFV = "Schedule_Assignment_Table";
constexpr const char* kAssignHelp = "Configuring Vireon 36A Building Manager Schedule Assign";

} // namespace

// --- Select Schedule

CHmrSelectScheduleDlg::CHmrSelectScheduleDlg(const EntryNames& names, int current, int kind, QString helpFile,
                                             QWidget* parent)
    : CDialog(IDD, parent), m_current(current), m_kind(kind)
{
    setWindowTitle(kind == Schedule ? QStringLiteral("Select Schedule Number")
                                    : QStringLiteral("Select DLC Shed Priority"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle(), this));
    auto* list = pluginkit::Named(new QListWidget(this), IDC_LIST);
    if (kind == Schedule)
        for (const QString& name : names.ShownScheduleNames())
            list->addItem(name);
    else
        for (int k = 1; k <= 34; ++k)
            list->addItem(QString::number(k));
    // Has to stay the last line: OnInitDialog and OnOK find it as count() - 1. Shed priorities 1
    // to 34 fill rows 0 to 33, which puts it at row 34.
    list->addItem(QStringLiteral("Unconfigured"));
    layout->addWidget(list);
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this);
    connect(row.ok, &QPushButton::clicked, this, &CHmrSelectScheduleDlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &CHmrSelectScheduleDlg::OnCancel);
    connect(row.help, &QPushButton::clicked, this,
            [helpFile] { platform::showHelp(helpFile, QLatin1String(kAssignHelp)); });
    connect(list, &QListWidget::itemDoubleClicked, this, &CHmrSelectScheduleDlg::OnOK);
    layout->addWidget(row.box);
}

bool CHmrSelectScheduleDlg::OnInitDialog()
{
    auto* list = findChild<QListWidget*>(QString::number(IDC_LIST));
    const int unconfigured = list->count() - 1;
    // With no value so far, a schedule list starts on its first line, while a priority list starts
    // without a selection, so OK asks for one.
    if (m_kind == Schedule)
        list->setCurrentRow(0);
    else
        list->setCurrentRow(-1);
    if (m_current != kNone) {
        // Turns the stored value into a row: 0 is the last line, priority 5 is row 4, and a
        // schedule value counts from kFirstScheduleValue.
        const int line = m_current == 0 ? unconfigured : m_kind == Schedule ? m_current - kFirstScheduleValue
                                                                           : m_current - 1;
        // A value that falls outside the list selects nothing instead of a wrong line.
        list->setCurrentRow(line >= 0 && line <= unconfigured ? line : -1);
    }
    return true;
}

void CHmrSelectScheduleDlg::OnOK()
{
    auto* list = findChild<QListWidget*>(QString::number(IDC_LIST));
    const int line = list->currentRow();
    // A list can have a current row that is not selected, so both are checked.
    if (line < 0 || list->selectedItems().isEmpty()) {
        platform::MessageBox(QStringLiteral("Select Schedule Number"));
        return;
    }
    const int unconfigured = list->count() - 1;
    // The reverse of the mapping in OnInitDialog: priority row 4 gives 5, and the last row gives
    // 0.
    m_result = line == unconfigured ? 0 : m_kind == Schedule ? line + kFirstScheduleValue : line + 1;
    accept();
}

void CHmrSelectScheduleDlg::OnCancel()
{
    // Only a caller that passed an existing value has something to retain.
    if (m_current != kNone)
        platform::MessageBox(QStringLiteral("Retaining the Previously selected Schedule"));
    reject();
}

// --- Schedule Assign

CHmrSchedAssign::CHmrSchedAssign(CHmrPropSheet& sheet) : CHmrPage(sheet, page::ScheduleAssign) {}

CHmrSchedAssign::~CHmrSchedAssign() = default;

void CHmrSchedAssign::ReadImages()
{
    // A new object is made on each read, so edits held by the former one are dropped.
    m_assignment = std::make_unique<CScheduleAssignment>(Context());
    m_assignment->Read(Image(QLatin1String(kFV)));
}

bool CHmrSchedAssign::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Unscheduled Controllers :"), page), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Scheduled Controllers:"), page), 0, 2);
    auto* unscheduled = Named(new pluginkit::CItemTipListBox(page), IDC_UNSCHEDULED);
    // Only this list is sorted; the scheduled one shows its entries in the order of the
    // assignment, with new ones at the end.
    unscheduled->SetSorted(true);
    auto* scheduled = Named(new pluginkit::CItemTipListBox(page), IDC_SCHEDULED);
    layout->addWidget(unscheduled, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Named(new QPushButton(QStringLiteral("Add----->"), page), IDC_ADD));
    buttons->addWidget(Named(new QPushButton(QStringLiteral("Remove"), page), IDC_REMOVE));
    buttons->addStretch();
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(scheduled, 1, 2);
    auto* selected = Named(new QLabel(page), IDC_SELECTED);
    layout->addWidget(selected, 2, 0, 1, 3);
    auto* hint = Named(new QLabel(QStringLiteral("Double-click a scheduled controller to assign it another schedule."),
                                  page),
                       IDC_HINT);
    // Without this the label would not paint the grey set as its Window colour.
    hint->setAutoFillBackground(true);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    hint->setPalette(palette);
    layout->addWidget(hint, 3, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    connect(scheduled, &QListWidget::itemDoubleClicked, this, [this] { OnReassign(); });

    // The assignment used below is created in ReadImages, so the base call has to come first.
    const bool result = CHmrPage::OnInitDialog();
    for (const QString& name : m_assignment->UnscheduledNames())
        unscheduled->AddString(name);
    if (unscheduled->count() > 0)
        unscheduled->SetCurSel(0);
    m_assignment->Begin();
    // Empty entries are skipped, so a row number is not an entry's index. That is why the handlers
    // look items up by text.
    for (const AssignmentItem& item : m_assignment->Edited())
        if (!item.Empty())
            scheduled->addItem(item.text);
    if (scheduled->count() > 0)
        scheduled->SetCurSel(0);
    ShowScheduleLine();
    // Filling the lists and selecting rows can count as changes, so the mark is cleared last.
    SetModified(false);
    return result;
}

void CHmrSchedAssign::EnterPage()
{
    // The schedule's name may have changed on another page since the line was last written.
    if (m_assignment && Control<QListWidget>(IDC_SCHEDULED))
        ShowScheduleLine();
}

void CHmrSchedAssign::ShowScheduleLine()
{
    auto* scheduled = Control<QListWidget>(IDC_SCHEDULED);
    auto* line = Control<QLabel>(IDC_SELECTED);
    const QListWidgetItem* current = scheduled->currentItem();
    // Without a current row, or without an entry for its text, the line is left blank.
    const AssignmentItem* item = current ? m_assignment->Item(current->text()) : nullptr;
    line->setText(item ? QStringLiteral("%1's Selected Schedule : %2  ")
                             .arg(item->text, ScheduleNameOf(Context().m_names, item->value))
                       : QString());
}

int CHmrSchedAssign::ChooseSchedule(int current)
{
    CHmrSelectScheduleDlg dialog(Context().m_names, current, CHmrSelectScheduleDlg::Schedule, HelpFile(), Window());
    // Cancel gives -1, because 0 is a real answer, unconfigured. Callers therefore test for a
    // negative value.
    return dialog.DoModal() == QDialog::Accepted ? dialog.Result() : -1;
}

void CHmrSchedAssign::OnAdd()
{
    auto* unscheduled = Control<pluginkit::CItemTipListBox>(IDC_UNSCHEDULED);
    auto* scheduled = Control<QListWidget>(IDC_SCHEDULED);
    const int row = unscheduled->currentRow();
    if (row < 0)
        return;
    // Copied because the row is deleted further down, while the text is still needed for the other
    // list.
    const QString text = unscheduled->item(row)->text();
    const int value = ChooseSchedule(CHmrSelectScheduleDlg::kNone);
    if (value < 0)
        return;
    // Asked before either list is touched, so a refusal leaves the controller where it was.
    if (!m_assignment->Add(text, value)) {
        platform::MessageBox(
            QStringLiteral("Cannot Assign Schedule\nOnly 20 Objects/Controllers can be scheduled by this VN36A"));
        return;
    }
    // takeItem hands the item over to the caller, who has to delete it.
    delete unscheduled->takeItem(row);
    scheduled->addItem(text);
    if (unscheduled->count() > 0)
        unscheduled->SetCurSel(0);
    scheduled->setCurrentRow(scheduled->count() - 1);
    ShowScheduleLine();
}

void CHmrSchedAssign::OnRemove()
{
    auto* unscheduled = Control<pluginkit::CItemTipListBox>(IDC_UNSCHEDULED);
    auto* scheduled = Control<QListWidget>(IDC_SCHEDULED);
    const int row = scheduled->currentRow();
    if (row < 0)
        return;
    const QString text = scheduled->item(row)->text();
    // A refused removal leaves both lists unchanged.
    if (!m_assignment->Remove(text))
        return;
    unscheduled->AddString(text);
    delete scheduled->takeItem(row);
    // Cleared here because the line is written again only when a scheduled controller remains.
    Control<QLabel>(IDC_SELECTED)->clear();
    if (scheduled->count() > 0) {
        // Keeps the selection in place, or on the new last row: removing row 4 of five leaves four
        // rows, and min(4, 3) selects row 3.
        scheduled->setCurrentRow(std::min(row, scheduled->count() - 1));
        ShowScheduleLine();
    }
}

void CHmrSchedAssign::OnReassign()
{
    const QListWidgetItem* current = Control<QListWidget>(IDC_SCHEDULED)->currentItem();
    const AssignmentItem* item = current ? m_assignment->Item(current->text()) : nullptr;
    if (!item)
        return;
    // The item belongs to the assignment, so the key is copied before SetValue changes it.
    const QString text = item->text;
    const int value = ChooseSchedule(item->value);
    if (value >= 0) {
        m_assignment->SetValue(text, value);
        // A double-click does not reach IsChange as a button click, so the page is marked here,
        // and only when a schedule was chosen.
        SetModified(true);
    }
    ShowScheduleLine();
}

bool CHmrSchedAssign::IsChange(int, int code) const
{
    // The id is not looked at: clicks on Add and Remove mark the page through this test, and so
    // does a selection change.
    return code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE;
}

bool CHmrSchedAssign::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (code == pluginkit::BN_CLICKED && id == IDC_ADD)
        OnAdd();
    else if (code == pluginkit::BN_CLICKED && id == IDC_REMOVE)
        OnRemove();
    else if (code == pluginkit::SEL_CHANGE && id == IDC_SCHEDULED)
        ShowScheduleLine();
    return handled;
}

bool CHmrSchedAssign::StorePage()
{
    // A page that was not built has nothing to store and counts as stored.
    if (!m_assignment || !Control<QListWidget>(IDC_SCHEDULED))
        return true;
    pluginkit::CWaitCursor wait;
    // A binding that could not be made leaves its entry stored; it is told once the store is kept (a
    // store the project refused tells that instead).
    const QStringList refused = m_assignment->Store(Image(QLatin1String(kFV)));
    // The list is captured by value because the callback may run after this method has returned.
    // Only the part of the text before the first colon is told, so "Lobby:3" is reported as
    // "Lobby".
    pluginkit::WhenKept([refused] {
        for (const QString& text : refused)
            platform::MessageBox(QStringLiteral("Failed in creating schedule binding between HMR and %1")
                                     .arg(text.section(QLatin1Char(':'), 0, 0)));
    });
    return true;
}

} // namespace vn36a
